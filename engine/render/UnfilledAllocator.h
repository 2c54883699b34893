#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace engine {

/// Gives a container memory that it leaves as it was found when it is made to a size: for the bytes of a picture that
/// a reader is about to write one by one. Filling them first costs the whole picture, in time and in memory, before
/// the first row is read, also when the file is cut short after it. An element given a value, or a copy, gets it.
///
/// The memory comes from malloc, whose null is made the std::bad_alloc that a container expects. The address sanitizer
/// may be told to have malloc answer null past a size, where its operator new would end the program, so there a
/// picture that can't be had is refused as it is in the game as people play it.
template <class T>
struct UnfilledAllocator {
    using value_type = T;

    UnfilledAllocator() = default;
    template <class U>
    UnfilledAllocator(const UnfilledAllocator<U>&) {}

    T* allocate(std::size_t count) {
        if (count > SIZE_MAX / sizeof(T))
            throw std::bad_array_new_length();
        if (void* memory = std::malloc(count * sizeof(T)))
            return static_cast<T*>(memory);
        throw std::bad_alloc();
    }

    void deallocate(T* memory, std::size_t) { std::free(memory); }

    /// Made without a value, an element keeps what the memory held.
    template <class U>
    void construct(U* element) {
        ::new (static_cast<void*>(element)) U;
    }

    template <class U, class... Arguments>
    void construct(U* element, Arguments&&... arguments) {
        ::new (static_cast<void*>(element)) U(std::forward<Arguments>(arguments)...);
    }

    template <class U>
    bool operator==(const UnfilledAllocator<U>&) const {
        return true;
    }
};

} // namespace engine
