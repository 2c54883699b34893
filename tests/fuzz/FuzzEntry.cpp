#include "tests/fuzz/FuzzTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

/// The game's log store keeps every report, and the drivers what the application sends out, so it is started afresh
/// before that fills the memory. The targets forget the engine's log after each input, as one input may log thousands
/// of lines.
constexpr int INPUTS_PER_LAUNCH = 20000;

const FuzzTarget::Kind& ChooseKind() {
    const char* name = std::getenv("BROX_FUZZ_TARGET");
    const auto kinds = FuzzTarget::GetKinds();
    if (const auto found = std::ranges::find(kinds, name ? name : "", &FuzzTarget::Kind::name); found != kinds.end())
        return *found;

    std::cerr << "BROX_FUZZ_TARGET must be one of:";
    for (const FuzzTarget::Kind& kind : kinds)
        std::cerr << ' ' << kind.name;
    std::cerr << '\n';
    std::_Exit(EXIT_FAILURE);
}

std::unique_ptr<FuzzTarget> target;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A failed expectation has to end the process for libFuzzer to keep the input.
    GTEST_FLAG_SET(throw_on_failure, true);
    target = ChooseKind().make();
    // Registered after the statics that the application has just made, so that it goes before them.
    std::atexit([] { target.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int nbInputs = 0;
    if (++nbInputs % INPUTS_PER_LAUNCH == 0) {
        target.reset();
        target = ChooseKind().make();
    }
    target->Feed({data, data + size});
    return 0;
}
