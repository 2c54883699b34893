#include "framework/debug/knConsole.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;

TEST(knConsole, GivesEachIdOneLineAndReportsASecondConsole) {
    LogCapture log;
    knConsole console;
    for (const char* id : {"b", "a", "b"})
        console.LogFixed(id, "%d", 1);
    EXPECT_THAT(console.GetFixedLines(), ElementsAre(Pair("a", 1), Pair("b", 0)));

    const knConsole second;
    EXPECT_EQ(knConsole::Get, &second);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("already exising knConsole"));
}
