#pragma once

/// What a host that runs inside a virtual machine hands to native libraries. Such a host sets the handles before it
/// starts the application; anywhere else they stay null.
namespace engine::host {

using Handle = void*;

inline Handle virtualMachine = nullptr;
inline Handle activity = nullptr;

} // namespace engine::host
