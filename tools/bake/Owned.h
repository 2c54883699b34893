#pragma once

#include <memory>
#include <type_traits>

namespace bake {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

/// Holds what a C library hands out as the pointer `Handle`, and gives it back through `Free`.
template <class Handle, auto Free>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, FreeWith<Free>>;

} // namespace bake
