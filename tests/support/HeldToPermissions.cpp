#include "tests/support/HeldToPermissions.h"

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Both rights let their holder read what the permissions forbid; they are given up as rights in use only, so that
// they can be taken up again.
constexpr unsigned PASSING_PERMISSIONS = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

} // namespace

HeldToPermissions::HeldToPermissions() {
    EXPECT_EQ(::syscall(SYS_capget, &_header, _before), 0);
    __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3];
    std::copy(std::begin(_before), std::end(_before), held);
    held[0].effective &= ~PASSING_PERMISSIONS;
    EXPECT_EQ(::syscall(SYS_capset, &_header, held), 0);
}

HeldToPermissions::~HeldToPermissions() {
    ::syscall(SYS_capset, &_header, _before);
}
