/*
 * Checks the straight run of cells from a start to an end, both included, and the empty, logged
 * answer when either end is invalid.
 */
#include "game/model/Coords.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

// From {2, 3} to {4, 0} no column is shared, so the line stays in row 3 and ignores the end's own
// row.
TEST(Coords, ALineRunsAlongTheRowUnlessBothEndsShareAColumn) {
    const struct {
        Coords to;
        std::vector<Coords> line;
    } cases[] = {
        {{2, 3}, {{2, 3}}},         {{4, 0}, {{2, 3}, {3, 3}, {4, 3}}},
        {{1, 3}, {{2, 3}, {1, 3}}}, {{2, 1}, {{2, 3}, {2, 2}, {2, 1}}},
        {{2, 4}, {{2, 3}, {2, 4}}},
    };
    for (const auto& [to, line] : cases)
        EXPECT_EQ((Coords{2, 3}.FindListOfCoordsInLine(to)), line) << to;
}

TEST(Coords, ALineWithAnInvalidEndIsReportedAndEmpty) {
    LogCapture log;
    EXPECT_THAT(Coords::Invalid.FindListOfCoordsInLine({1, 1}), testing::IsEmpty());
    EXPECT_THAT(Coords{}.FindListOfCoordsInLine(Coords::Invalid), testing::IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Invalid parameters", "Invalid parameters"));
}
