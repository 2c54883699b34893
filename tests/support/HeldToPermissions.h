#pragma once

#include <linux/capability.h>

/// Holds this thread to the files' permissions for as long as it lives, as they hold a plain user, also when the tests
/// run as root: a file whose owner may not read it can then be read by nobody. Only the thread that makes it is held,
/// and its rights come back when it goes.
class HeldToPermissions {
public:
    HeldToPermissions();
    ~HeldToPermissions();
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _before[_LINUX_CAPABILITY_U32S_3]{};
};
