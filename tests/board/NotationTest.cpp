/*
 * Checks how moves and FEN positions are read from text and written back, and the exact message
 * when a text is refused. What is written is a normal form, so it may differ from what was read.
 */
#include "tests/support/Fixture.h"

namespace voskell {
namespace {

using namespace std::string_literals;
using namespace Squares;

TEST(MoveText, IsReadAndWritten) {
    const Move move("e7e8R");
    EXPECT_EQ(move.getSource(), e7);
    EXPECT_EQ(move.getDest(), e8);
    EXPECT_EQ(move.getPromotion(), PieceType::ROOK);
    EXPECT_EQ(move.toString(), "e7e8r");
    // Only the form counts here: a move that stays on its square or promotes on e4 is still a move
    // text.
    for (const char* text : {"a8h1", "h8a1", "a1a1", "e2e4q", "b2b1n", "b7c8b"}) {
        EXPECT_EQ(Move(text).toString(), text);
    }
}

TEST(MoveText, AnythingElseIsRefused) {
    // The `s` suffix keeps an embedded null byte as part of the text, which a plain literal would
    // cut off there.
    for (const std::string& text : {""s, "E2E4"s, "e2-e4"s, "e2e"s, "e9e4"s, "i2e4"s, "e7e8k"s,
                                    "e7e8qq"s, "e2e4 "s, "e2e4\n"s, "e2e4\0"s, "\xff\xfe"s}) {
        EXPECT_EQ(failureOf([&] { return Move(text); }),
                  "Invalid input: " + text + " is not a move");
    }
}

TEST(FEN, IsReadAndWritten) {
    EXPECT_EQ(GameState().toFEN(), Positions::initial + " ");
    // Slashes may be missing or repeated, "-" is one empty square, and neighbouring blanks merge,
    // so "44" comes back as 8. Missing counters become 0 and 1. The closing "+" appears when the
    // side to move is in check: the rook on e1 attacks the king on e8 in two cases, but only in
    // one is it Black's turn.
    const std::vector<std::pair<std::string, std::string>> cases{
        {Positions::castling, Positions::castling + " "},
        {"rnbqkbnrpppppppp8888PPPPPPPPRNBQKBNR w KQkq- -", Positions::initial + " "},
        {"---k----/44/8/8/8/8/8//71 b  ", "3k4/8/8/8/8/8/8/8 b - - 0 1 "},
        {"8/8/8/8/8/8/8/8 w Qk  07 99", "8/8/8/8/8/8/8/8 w Qk - 7 99 "},
        {"4k3/8/8/8/8/8/8/4R1K1 b - e3- 3 40", "4k3/8/8/8/8/8/8/4R1K1 b - e3 3 40 +"},
        {"P3k3/8/8/8/8/8/8/p3R1KK w Kq h8 0 0", "P3k3/8/8/8/8/8/8/p3R1KK w Kq h8 0 0 "},
        {std::string(100'000, '/') + "88888888 w - -", "8/8/8/8/8/8/8/8 w - - 0 1 "},
    };
    for (const auto& [fen, written] : cases) EXPECT_EQ(GameState(fen).toFEN(), written) << fen;
}

TEST(FEN, EachCastlingLetterGivesItsOwnRight) {
    const auto rights = [](const std::string& letters) {
        const GameState state("88888888 w " + letters + " -");
        return std::array{state.canCastleWhiteKingside(), state.canCastleWhiteQueenside(),
                          state.canCastleBlackKingside(), state.canCastleBlackQueenside()};
    };
    // Across these two cases each right has its own pair of answers, so letters that were mixed up
    // would show.
    EXPECT_EQ(rights("KQ"), (std::array{true, true, false, false}));
    EXPECT_EQ(rights("Kk"), (std::array{true, false, true, false}));
}

TEST(FEN, TheWrongFormIsRefusedWithTheText) {
    // The digits of "98888887" add up to 64, so it is the 9 itself that is refused. A move number
    // may have two digits, as in 99 above, but not three.
    for (const std::string& fen :
         {""s, " 88888888 w - -"s, "88888888 w - - 0 1 "s, "88888888 w -"s, "88888888 W - -"s,
          "88888888 w kK -"s, "88888888 w -KQ -"s, "88888888 w - e9"s, "88888888 w - - 5"s,
          "88888888 w - - 0 100"s, "88888888\tw - -"s, "98888887 w - -"s, "88888888 w - -\0"s,
          "8888888\xff w - -"s, std::string(100'000, 'p')}) {
        EXPECT_EQ(failureOf([&] { return GameState(fen); }), "Invalid input: " + fen);
    }
}

TEST(FEN, ThePlacementMustCoverExactly64Squares) {
    // 320 squares would pass for 64 in a count that is one byte wide.
    for (const std::string& placement :
         {"88888887"s, "88888888k"s, "88888888-"s, "/"s, std::string(320, 'Q')}) {
        // These have the right form and fail only in the count, here 63, 65, 65, 0 and 320, so the
        // message does not quote the text.
        EXPECT_EQ(failureOf([&] { return GameState(placement + " w - -"); }),
                  "Invalid input: Unexpected error")
            << placement;
    }
}

} // namespace
} // namespace voskell
