#include "engine/system/Device.h"

#include "tests/support/ScopedVariable.h"

#include <gtest/gtest.h>

TEST(DeviceTest, TheLanguageIsTwoLettersOrEnglish) {
    const ScopedVariable noPreferences("LANGUAGE", "");
    const std::pair<const char*, const char*> cases[] = {{"de_AT.UTF-8", "de"}, {"nb_NO.UTF-8", "no"}, {"nn_NO", "no"},
                                                         {"C.UTF-8", "en"},     {"POSIX", "en"},       {"", "en"}};
    for (const auto& [locale, code] : cases) {
        const ScopedVariable language("LANG", locale);
        EXPECT_EQ(engine::device::getLanguageCode(), code) << locale;
    }
}
