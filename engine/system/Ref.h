#pragma once

#include <concepts>
#include <utility>

namespace engine {

class RefCounted;

/// Holds every new object until the end of the frame, so that factories can return plain pointers.
namespace pool {

/// Takes over the first reference of a new object; only make() calls it.
void add(const RefCounted* object);

/// Lets go of everything; the director does so after each frame.
void drain();

} // namespace pool

/// Base of everything that is counted by reference: nodes, actions, layouts, frames and textures. Such an object is
/// made with make() and dies as soon as its last Ref goes. The count belongs to the main thread.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

protected:
    RefCounted() = default;

private:
    template <class T>
    friend class Ref;
    friend void pool::add(const RefCounted* object);

    void retain() const { ++_references; }
    void release() const;

    // The first reference is the pool's. It is counted from the start so that a constructor may use a Ref to its
    // object.
    mutable int _references = 1;
};

/// Keeps a counted object alive. Converts to and from a plain pointer; T may be incomplete where a Ref is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other._object, other._counted) {}
    Ref(Ref&& other) noexcept
        : _object(std::exchange(other._object, nullptr)), _counted(std::exchange(other._counted, nullptr)) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    ~Ref() {
        if (_counted)
            _counted->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        std::swap(_counted, other._counted);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }

private:
    Ref(T* object, const RefCounted* counted) : _object(object), _counted(counted) {
        if (_counted)
            _counted->retain();
    }

    T* _object = nullptr;
    const RefCounted* _counted = nullptr;
};

/// Makes a counted object, which lives until the end of the frame unless something keeps it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    pool::add(object);
    return object;
}

} // namespace engine
