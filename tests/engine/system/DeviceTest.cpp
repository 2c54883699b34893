#include "engine/system/Device.h"

#include "tests/support/ScopedVariable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAreArray;

TEST(DeviceTest, TheLanguagesFollowTheOrderOfTheDesktopsOwnPrograms) {
    const std::pair<LocaleVariables, std::vector<std::string>> cases[] = {
        // The locale is the first of these that is set.
        {{"", "", "de_AT.UTF-8", ""}, {"de"}},
        {{"de_DE.UTF-8", "", "en_US.UTF-8", ""}, {"de"}},
        {{"", "de_DE.UTF-8", "en_US.UTF-8", ""}, {"de"}},
        {{"fr_FR", "de_DE", "en_US", ""}, {"fr"}},
        // The list of languages comes first, unless the locale is C or POSIX. A C locale with a codeset is a locale of
        // its own, with which the desktop's programs read the list.
        {{"", "", "en_US.UTF-8", "xx:de"}, {"xx", "de", "en"}},
        {{"", "", "C", "de"}, {}},
        {{"POSIX", "", "de_DE.UTF-8", "fr"}, {}},
        {{"C", "de_DE", "", ""}, {}},
        {{"", "", "", "de"}, {}},
        {{"", "", "C.UTF-8", "de"}, {"de"}},
        {{"C.utf8", "", "", "fr:de"}, {"fr", "de"}},
        {{"", "", "de_DE.UTF-8", "C.UTF-8:POSIX:it"}, {"it", "de"}},
        // Territories, codesets and modifiers are not part of the language; empty entries are no language.
        {{"", "", "nb_NO.UTF-8", "nn::pt_BR:"}, {"no", "pt", "no"}},
        {{"", "", "sr_RS@latin", "zh_TW.Big5"}, {"zh", "sr"}},
        {{"", "", "DE_de.UTF-8@euro", ""}, {"de"}},
    };
    for (const auto& [variables, codes] : cases) {
        const ScopedLocale locale(variables);
        EXPECT_THAT(engine::device::getLanguageCodes(), ElementsAreArray(codes))
            << "LC_ALL=" << variables.all << " LC_MESSAGES=" << variables.messages << " LANG=" << variables.lang
            << " LANGUAGE=" << variables.languages;
    }
}
