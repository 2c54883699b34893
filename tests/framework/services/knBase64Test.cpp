/*
 * Checks the Base64 codec both ways on fixed texts, then the texts that decoding must refuse with
 * `nullopt`.
 */
#include "framework/services/knBase64.h"

#include <gtest/gtest.h>

TEST(knBase64Test, KnownTextsGoBothWays) {
    const std::pair<engine::Bytes, std::string> cases[] = {
        {{}, ""},
        {{'B'}, "Qg=="},
        {{'B', 'r'}, "QnI="},
        {{'B', 'r', 'o', 'x'}, "QnJveA=="},
        {{0xFB, 0xFF, 0xBF, 0, 0, 0}, "+/+/AAAA"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(knBase64::Encode(bytes), text);
        EXPECT_EQ(knBase64::Decode(text), bytes) << text;
    }
    // Line breaks after a group of four and at the end are skipped, whereas the space in "Qn I"
    // below is refused.
    EXPECT_EQ(knBase64::Decode("QnJv\r\neA==\n"), (engine::Bytes{'B', 'r', 'o', 'x'}));
}

TEST(knBase64Test, AnythingElseIsRefused) {
    // Among these are missing padding, text after padding and the URL-safe alphabet.
    for (const char* text : {"Q", "QnJveA", "Q===", "====", "Qg==Qg==", "Qn I", "-_-_", "Qn\xC3\xA9"})
        EXPECT_EQ(knBase64::Decode(text), std::nullopt) << text;
}
