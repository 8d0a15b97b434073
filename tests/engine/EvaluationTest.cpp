/*
 * Compares the static score of a position with fixed numbers, seen from the side to move: after
 * e2e4 it is Black's turn, so White's gain of 40 reads -40. Knights, bishops and queens placed
 * symmetrically still give 5, because their placement values are not mirrored.
 */
#include "tests/support/Fixture.h"

namespace voskell {
namespace {

using StaticScore = Fixture;

TEST_F(StaticScore, IsMaterialAndPlacementForTheSideToMove) {
    struct Case {
        std::string name, fen, moves;
        int score;
    };
    const std::vector<Case> cases{
        {"level", Positions::initial, "", 0},
        {"one whole army", "8/8/8/8/8/8/PPPPPPPP/RNBQKBNR w - -", "", 23905},
        {"for Black", Positions::initial, "e2e4", -40},
        {"pawns, rooks and kings are mirrored", "3r2k1/8/8/1P6/1p6/8/8/3R2K1 w - -", "", 0},
        {"knights are not", Positions::initial, "d2d4 d7d5 b1d2 b8d7", 5},
        {"nor bishops", "8/1b6/8/8/8/8/1B6/8 w - -", "", 5},
        {"nor queens", "8/2q5/8/8/8/8/2Q5/8 w - -", "", 5},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(after(row.fen, row.moves).getEval().evaluate(), row.score) << row.name;
    }
}

} // namespace
} // namespace voskell
