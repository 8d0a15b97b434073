/*
 * Checks the legal moves of a position in three ways: by the size of whole move trees, by the
 * exact list in small positions, and by a position with a huge number of moves.
 */
#include "board/LegalMove.h"
#include "tests/support/Fixture.h"
#include "tests/support/Perft.h"

namespace voskell {
namespace {

using MoveGeneration = Fixture;

TEST_F(MoveGeneration, MatchesThePublishedMoveTreeCounts) {
    EXPECT_EQ(perft(GameState(), 5), 4'865'609);
    EXPECT_EQ(perft(GameState(Positions::castling), 4), 4'085'603);
    EXPECT_EQ(perft(GameState(Positions::rookEnding), 5), 674'624);
    EXPECT_EQ(perft(GameState(Positions::inCheck), 4), 422'333);
    EXPECT_EQ(perft(GameState(Positions::promotion), 4), 2'103'487);
}

TEST_F(MoveGeneration, KeepsItsOrder) {
    // The order matters beyond this test: the search's `sort` starts from it, so another order can
    // change node counts and the move chosen. Many boards lack a king, and pawns may stand on the
    // outer ranks: the Black pawn on a8 takes a single step, and the one on h1 has no move. The
    // last case is stalemate.
    const std::vector<std::pair<std::string, std::string>> cases{
        {Positions::initial, "a2a3 a2a4 b2b3 b2b4 c2c3 c2c4 d2d3 d2d4 e2e3 e2e4 f2f3 f2f4 g2g3 "
                             "g2g4 h2h3 h2h4 b1a3 b1c3 g1f3 g1h3 "},
        {"8/8/8/8/4N3/8/8/8 w - -", "e4c5 e4c3 e4g3 e4g5 e4d6 e4d2 e4f2 e4f6 "},
        {"8/8/8/8/4K3/8/8/8 w - -", "e4e5 e4e3 e4d4 e4f4 e4d5 e4f5 e4d3 e4f3 "},
        {"8/8/8/8/3p4/8/1B6/8 w - -", "b2a3 b2c3 b2d4 b2c1 b2a1 "},
        {"8/8/8/8/1p6/8/1Rp5/8 w - -", "b2b3 b2b4 b2c2 b2b1 b2a2 "},
        {"8/8/8/8/8/1pp5/1Qp5/8 w - -", "b2a3 b2b3 b2c3 b2c2 b2c1 b2b1 b2a1 b2a2 "},
        {"r3k2r/N6N/8/8/8/8/8/8 b - -", "a8b8 a8c8 a8d8 a8a7 e8e7 e8d8 e8d7 e8f7 h8h7 h8g8 h8f8 "},
        {"8/8/8/8/8/p6p/P6P/R3K2R w KQ -",
         "a1b1 a1c1 a1d1 e1e2 e1d1 e1f1 e1d2 e1f2 e1g1 e1c1 h1g1 h1f1 "},
        {"r7/1P6/8/8/8/8/8/8 w - -", "b7b8q b7b8r b7b8b b7b8n b7a8q b7a8r b7a8b b7a8n "},
        {"8/8/5n2/3pP3/8/8/8/8 w - d6", "e5e6 e5d6 e5f6 "},
        {"p7/4p3/3N1N2/8/8/8/8/7p b - -", "a8a7 e7e6 e7e5 e7d6 e7f6 "},
        {"k7/8/1Q6/8/8/8/8/7K b - -", ""},
    };
    for (const auto& [fen, expected] : cases) {
        std::string moves;
        // A blank follows each move, the last one too, hence the blank that ends each non-empty
        // list above.
        for (const LegalMove& move : GameState(fen).getLegalMoves()) moves += move.toString() + " ";
        EXPECT_EQ(moves, expected) << fen;
    }
}

TEST_F(MoveGeneration, HasNoLimit) {
    // 265 moves are more than a one-byte count could hold.
    const GameState queens("QQQQQQBk/Q6B/Q6Q/Q6Q/Q6Q/Q6Q/Q6Q/KQQQQQQQ w - -");
    EXPECT_EQ(queens.getLegalMoves().size(), 265U);
}

} // namespace
} // namespace voskell
