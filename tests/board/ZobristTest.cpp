/*
 * Checks that a position's key is the xor of one bit string per fact, that playing a move keeps
 * the key equal to one computed from scratch, and that HashKey does not depend on the order of
 * moves.
 */
#include "board/Zobrist.h"
#include "board/HashKey.h"
#include "board/LegalMove.h"
#include "tests/support/Fixture.h"

namespace voskell {
namespace {

using Keys = Fixture;
using Zobrist::bitStrings;

// A square, numbered from a8, owns 13 strings, the first for being empty; the side to move, the
// four rights and the en passant square follow from 832. White's king on e1, square 60, thus swaps
// 780 for 786, and e3, square 44, swaps 842 for 843 + 44 = 887.
TEST_F(Keys, EachFactHasItsOwnBitString) {
    ASSERT_EQ(bitStrings.size(), 907U);
    std::int64_t empty = 0;
    for (std::size_t square = 0; square < 64; ++square) empty ^= bitStrings[13 * square];
    for (const std::size_t i : {832U, 835U, 837U, 839U, 841U, 842U}) empty ^= bitStrings[i];
    EXPECT_EQ(Zobrist::hash(GameState("88888888 w - - 12 34")), empty);

    const std::vector<std::tuple<std::string, std::size_t, std::size_t>> changes{
        {"88888884K3 w - -", 780, 786}, {"84p3888888 w - -", 156, 163},
        {"88888888 b - -", 832, 833},   {"88888888 w K -", 835, 834},
        {"88888888 w k -", 837, 836},   {"88888888 w Q -", 839, 838},
        {"88888888 w q -", 841, 840},   {"88888888 w - e3", 842, 887},
    };
    for (const auto& [fen, out, in] : changes) {
        EXPECT_EQ(Zobrist::hash(GameState(fen)), empty ^ bitStrings[out] ^ bitStrings[in]) << fen;
    }
}

void expectKeysFromScratch(const GameState& state, int depth) {
    ASSERT_EQ(state.getKey(), Zobrist::hash(state)) << state.toFEN();
    if (depth == 0) return;
    for (const LegalMove& move : state.getLegalMoves()) {
        // An ASSERT leaves just the function it stands in, so this passes the first mismatch up
        // and ends the whole recursion.
        ASSERT_NO_FATAL_FAILURE(expectKeysFromScratch(move.getNewState(), depth - 1));
    }
}

TEST_F(Keys, AMoveUpdatesTheKeyToWhatItIsFromScratch) {
    expectKeysFromScratch(GameState(Positions::castling), 3);
    expectKeysFromScratch(GameState(Positions::inCheck), 3);
    expectKeysFromScratch(GameState("P3k2R/1p5k/8/3pP3/8/8/K5p1/r3K2p w KQkq d6"), 3);
}

TEST_F(Keys, TranspositionsShareAHashKey) {
    const GameState state = after(Positions::initial, "g1f3 g8f6 b1c3");
    EXPECT_EQ(HashKey(state), HashKey(after(Positions::initial, "b1c3 g8f6 g1f3")));
    EXPECT_NE(HashKey(state), HashKey(GameState()));

    const auto bits = static_cast<std::uint64_t>(Zobrist::hash(state));
    // Quotient and remainder by 2^32 are the upper and lower halves of the key, which the hash
    // code must combine by xor.
    EXPECT_EQ(static_cast<std::uint32_t>(HashKey(state).hashCode()),
              (bits / 0x1'0000'0000) ^ (bits % 0x1'0000'0000));
}

} // namespace
} // namespace voskell
