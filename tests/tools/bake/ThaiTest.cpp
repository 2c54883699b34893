#include "tools/bake/Thai.h"

#include <gtest/gtest.h>

TEST(Thai, MarksTakeTheFormThatSuitsTheirNeighbours) {
    const std::pair<std::u32string, std::u32string> cases[] = {
        {U"ที่", U"ที่"},                    // A tone above a vowel stays high,
        {U"น้ำ", U"น้ำ"},                  // and above the ring of the vowel that follows.
        {U"ไม่", U"ไม\uF70A"},            // On a bare consonant it comes down.
        {U"ปี่ดี", U"ป\uF702\uF713ดี"},      // Beside a tall stem everything moves left.
        {U"ปุ่ม", U"ปุ\uF705ม"},            // A vowel below leaves the place above free.
        {U"ญูฎุ", U"\uF70F\u0E39ฎ\uF718"}, // It replaces a tail, or passes under one.
        {U"Élan", U"Élan"},
    };
    for (const auto& [plain, placed] : cases)
        EXPECT_EQ(bake::PlaceThaiMarks(plain), placed);
}
