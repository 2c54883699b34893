/*
 * Checks how the bake splits the level banner's text into letters, and where it refuses a text as
 * too long. Each case runs on a copy of the real table with one text replaced.
 */
#include "tools/bake/Lettering.h"

#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"
#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"

#include <gmock/gmock.h>

using namespace bake;
using namespace testing;

namespace {

/// The banner's letters when the game's table has `text` for it in `language`.
std::vector<bake::Values> BannerLetters(std::string_view language, const std::string& text) {
    // The search starts at the row's id, so the same words in earlier rows are left alone.
    const std::string original = Paths::Source() + "assets/loc/loc.csv";
    const std::string replaced = LocTable(original).Text("level_completed", language);
    std::string csv = ReadFile(original);
    csv.replace(csv.find(replaced, csv.find(",level_completed,")), replaced.size(), text);

    const TempFolder folder;
    const LocTable table(folder.Write("loc.csv", csv));
    return Lettering(table, Paths::Source() + "assets/fonts/faces.csv", language).BannerLetters();
}

TEST(Lettering, SpacesAndThaiMarksAreNoLettersOfTheirOwn) {
    // Eleven letters on each side of the space make 22, which is still accepted.
    EXPECT_THAT(BannerLetters("en", "abcdefghijk lmnopqrstuv"), SizeIs(22));
    // Six characters, but only two consonants; the marks belong to them.
    EXPECT_THAT(BannerLetters("th", "ที่นี่"), SizeIs(2));
}

TEST(Lettering, TooLongABannerIsRefused) {
    // One letter more than the banner accepted above.
    EXPECT_THAT([] { BannerLetters("de", std::string(23, 'a')); },
                ThrowsMessage<BakeError>(HasSubstr("loc.csv: \"level_completed\" has 23 letters in de")));
}

} // namespace
