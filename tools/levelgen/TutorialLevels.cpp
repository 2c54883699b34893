#include "tools/levelgen/TutorialLevels.h"

namespace levelgen {

// In the pictures, @ is a full bulb and o an empty one, # is mercury, and an arrow is an empty piece of tube.
// Each glazik is {x, y, direction, length, filled}.
std::vector<Draft> GetTutorialLevels() {
    using enum Direction;
    constexpr int SIZE = 4;

    // The numbers count the mercury. They alone give away the three cells.
    //     1 1 1 0
    //   0 < < < o
    //   3 @ # # >
    //   0 o o > ^
    //   0 v < o o
    const Draft numbers{SIZE,
                        {{3, 0, Left, 4, 0},
                         {0, 1, Right, 4, 3},
                         {0, 2, Down, 2, 0},
                         {1, 2, Right, 2, 0},
                         {2, 3, Left, 2, 0},
                         {3, 3, Up, 2, 0}}};

    // Mercury starts at the bulb. By the numbers alone, the top glazik's could as well sit at its tip.
    //     1 1 2 1
    //   2 ^ @ # >
    //   0 ^ o < o
    //   0 ^ v o >
    //   3 @ v # @
    const Draft fromTheBulb{SIZE,
                            {{1, 0, Right, 3, 2},
                             {1, 1, Down, 3, 0},
                             {3, 1, Left, 2, 0},
                             {2, 2, Right, 2, 0},
                             {0, 3, Up, 4, 1},
                             {3, 3, Left, 2, 2}}};

    // Mercury further up fills the glazik down to its bulb. Do that from the full column, and the level is done.
    //     1 2 4 1
    //   3 @ # # >
    //   2 ^ @ # >
    //   1 ^ o @ >
    //   2 o v # @
    const Draft backToTheBulb{SIZE,
                              {{0, 0, Right, 4, 3},
                               {1, 1, Right, 3, 2},
                               {1, 2, Down, 2, 0},
                               {2, 2, Right, 2, 1},
                               {0, 3, Up, 3, 0},
                               {3, 3, Left, 2, 2}}};

    // Marking cells empty. The 0 cuts through four glaziks, and all that lies beyond the cut is empty too.
    //     2 2 1 2
    //   4 @ # # @
    //   2 @ ^ o @
    //   0 v ^ v v
    //   1 v @ v v
    const Draft markEmpty{SIZE,
                          {{0, 0, Right, 2, 2},
                           {3, 0, Left, 2, 2},
                           {0, 1, Down, 3, 1},
                           {2, 1, Down, 3, 0},
                           {3, 1, Down, 3, 1},
                           {1, 3, Up, 3, 1}}};

    return {numbers, fromTheBulb, backToTheBulb, markEmpty};
}

} // namespace levelgen
