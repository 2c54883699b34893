/*
 * Replays stored inputs through each fuzz target as ordinary tests, one instance per entry of
 * FuzzTarget::GetKinds, reading the folder that bears the entry's name.
 */
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

using CorpusTest = testing::TestWithParam<FuzzTarget::Kind>;

// Also supplies the test's name suffix, so kind names must be unique and hold only letters, digits
// and underscores.
void PrintTo(const FuzzTarget::Kind& kind, std::ostream* out) {
    *out << kind.name;
}

TEST_P(CorpusTest, SurvivesItsInputs) {
    const fs::directory_iterator folder(Paths::Source() + "tests/fuzz/corpus/" + GetParam().name);
    // Sorted, because directory order is unspecified and one target takes all the inputs in turn.
    const std::set<fs::path> inputs(begin(folder), end(folder));
    ASSERT_FALSE(inputs.empty());

    const std::unique_ptr<FuzzTarget> target = GetParam().make();
    target->Feed("");
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        std::ifstream file(input, std::ios::binary);
        target->Feed({std::istreambuf_iterator<char>(file), {}});
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, CorpusTest,
                         testing::ValuesIn(FuzzTarget::GetKinds().begin(), FuzzTarget::GetKinds().end()),
                         testing::PrintToStringParamName());
