/*
 * Checks the rules of chess moves through plain text: a position goes in as FEN, moves as pairs of
 * squares, and the outcome comes back as an exact message or as the FEN of the new position. The
 * tests play moves mainly through after, which builds one position from the other and throws at an
 * illegal move, while failureOf turns that exception into text. The rows of a table are
 * independent, and a row's name is printed when it fails.
 */
#include "board/LegalMove.h"
#include "tests/support/Fixture.h"

namespace voskell {
namespace {

using namespace Squares;
using Rules = Fixture;

// Some rows break two rules at once and so pin down which is reported. In "movement before
// promotion", a7b8 lacks both a piece to capture and a promotion letter, and the refusal must not
// ask for the letter.
TEST_F(Rules, EachRefusalHasItsMessageAndItsPrecedence) {
    const std::string noReason;
    const std::string castle = "Cannot castle";
    const std::string check = "Cannot leave King in check";
    struct Case {
        std::string name, fen, move, reason;
    };
    // Where no king stands on the board, check cannot be the cause of a refusal. With two kings of
    // a colour the first one from a8 onwards counts: b2a3 puts a king on a3, ahead of the one on
    // h3 and in line with the rook on a8. In "en passant opens the rank", d5e6 clears both d5 and
    // e5, so the rook on h5 reaches the king on a5.
    const std::vector<Case> cases{
        {"empty source", Positions::initial, "e3e2", "No piece on source square"},
        {"enemy piece", Positions::initial, "e7e2", "Out of turn"},
        {"own piece", Positions::initial, "a1b2", "Friendly piece on target square"},
        {"same square", Positions::initial, "e2e2", "Friendly piece on target square"},
        {"triple step", Positions::initial, "e2e5", noReason},
        {"pawn takes nothing", Positions::initial, "e2d3", noReason},
        {"blocked rook", Positions::initial, "a1a3", noReason},
        {"blocked bishop", Positions::initial, "f1d3", noReason},
        {"knight round the edge", Positions::initial, "g1a3", noReason},
        {"pawn takes ahead", "8/8/8/8/8/4n3/4P3/8 w - -", "e2e3", noReason},
        {"double step over a piece", "8/8/8/8/8/4n3/4P3/8 w - -", "e2e4", noReason},
        {"movement before promotion", "8/P7/8/8/8/8/8/8 w - -", "a7b8", noReason},
        {"promotion before check", "4r3/P7/8/8/8/8/8/4K3 w - -", "a7a8", "No promotion specified"},
        {"check before double step", "4r3/8/8/8/8/n7/P7/4K3 w - -", "a2a4", check},
        {"pinned", "4r3/8/8/8/8/8/4N3/4K3 w - -", "e2c3", check},
        {"king along the checking ray", "4r3/8/8/8/8/8/4K3/8 w - -", "e2e1", check},
        {"king next to king", "8/8/8/8/8/4k3/8/4K3 w - -", "e1e2", check},
        {"second king becomes first", "r7/8/8/8/8/7K/1K6/8 w - -", "b2a3", check},
        {"en passant opens the rank", "8/8/8/K2Pp2r/8/8/8/8 w - e6", "d5e6", check},
        {"en passant opens a diagonal", "7b/8/8/3Pp3/8/8/1K6/8 w - e6", "d5e6", check},
        {"en passant too late", "8/8/8/3Pp3/8/8/8/8 w - -", "d5e6", noReason},
        {"en passant on own king", "4k3/8/8/8/8/8/3PK3/8 w - e3", "d2e3", noReason},
        {"en passant on wrong rank", "8/8/8/8/8/8/3Pp3/8 w - e3", "d2e3", noReason},
        {"en passant on a knight", "8/8/8/3Pn3/8/8/8/8 w - e6", "d5e6", noReason},
        {"en passant on own pawn", "8/8/8/8/3pp3/8/8/8 b - e3", "d4e3", noReason},
        {"no right", "8/8/8/8/8/8/8/R3K2R w Q -", "e1g1", castle},
        {"out of check", "4r3/8/8/8/8/8/8/4K2R w K -", "e1g1", castle},
        {"through check", "5r2/8/8/8/8/8/8/4K2R w K -", "e1g1", castle},
        {"into check", "r3k3/8/8/8/8/8/8/2R5 b q -", "e8c8", castle},
        {"past a knight", "8/8/8/8/8/8/8/RN2K3 w Q -", "e1c1", castle},
        {"onto an enemy", "8/8/8/8/8/8/8/4K1nR w K -", "e1g1", castle},
        {"with no rook", "8/8/8/8/8/8/8/4K3 w K -", "e1g1", castle},
        {"with the enemy's knight", "4k3/8/8/8/8/8/8/4K2n w K -", "e1g1", castle},
        {"with own bishop", "8/8/8/8/8/8/8/4K2B w K -", "e1g1", castle},
        {"from the enemy's home", "8/8/8/8/8/8/8/4k2r b KQkq -", "e1g1", castle},
        {"from elsewhere", "8/8/8/8/8/8/8/3K3R w K -", "d1f1", noReason},
    };
    for (const Case& row : cases) {
        // An empty reason leaves out the brackets too: "Illegal move: e2e5" against "Illegal move
        // (Out of turn): e7e2".
        const std::string reason = row.reason.empty() ? "" : " (" + row.reason + ")";
        // A move that is accepted yields "no failure", which matches no expected message.
        EXPECT_EQ(failureOf([&] { after(row.fen, row.move); }),
                  "Illegal move" + reason + ": " + row.move)
            << row.name;
    }
}

TEST_F(Rules, AMoveGivesItsSuccessor) {
    const std::string corners = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 4 9";
    struct Case {
        std::string name, fen, moves, successor;
    };
    // A FEN without clocks starts at 0 1, so e7e5 d5e6 ends at 0 2. The expected text keeps the
    // blank after the last number, and a + follows when the side to move is in check. From the
    // corners, h1h8 costs White the right K and Black the right k, which leaves Qq.
    const std::vector<Case> cases{
        {"double step, letter ignored", "8/8/8/8/8/8/4P3/8 w - - 7 1", "e2e4q",
         "8/8/8/8/4P3/8/8/8 b - e3 0 1 "},
        {"en passant", "8/4p3/8/3P4/8/8/8/8 b - -", "e7e5 d5e6", "8/8/4P3/8/8/8/8/8 b - - 0 2 "},
        {"push onto the en passant square", "8/8/8/4P3/8/8/8/8 w - e6", "e5e6",
         "8/8/4P3/8/8/8/8/8 b - - 0 1 "},
        {"capture on the en passant square", "8/8/4n3/3Pp3/8/8/8/8 w - e6", "d5e6",
         "8/8/4P3/4p3/8/8/8/8 b - - 0 1 "},
        {"promotions", "8/P7/1k6/8/8/8/p7/8 w - -", "a7a8n b6b7 a8b6 a2a1b",
         "8/1k6/1N6/8/8/8/8/b7 w - - 0 3 "},
        {"castlings", corners, "e1g1 e8c8", "2kr3r/8/8/8/8/8/8/R4RK1 w - - 6 10 "},
        {"b1 may be attacked", "1r6/8/8/8/8/8/8/R3K3 w Q -", "e1c1",
         "1r6/8/8/8/8/8/8/2KR4 b - - 1 1 "},
        {"a rook returns", corners, "h1h2 a8a7 h2h1", "4k2r/r7/8/8/8/8/8/R3K2R b Qk - 7 10 "},
        {"rook takes rook", corners, "h1h8", "r3k2R/8/8/8/8/8/8/R3K3 b Qq - 0 9 +"},
        {"the enemy's stale rights stay", "R7/8/8/8/8/8/8/8 w kq -", "a8h8",
         "7R/8/8/8/8/8/8/8 b kq - 1 1 "},
        {"only the first king counts", "K3r3/1P6/8/8/8/8/8/4K3 w - -", "b7b8r",
         "KR2r3/8/8/8/8/8/8/4K3 b - - 0 1 "},
        {"the king is taken", "4k3/8/8/8/8/8/8/4R3 w - -", "e1e8", "4R3/8/8/8/8/8/8/8 b - - 0 1 "},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(after(row.fen, row.moves).toFEN(), row.successor) << row.name;
    }
}

TEST_F(Rules, APawnAskedToBecomeAKingOrAPawnBecomesAQueen) {
    for (const PieceType type : {PieceType::KING, PieceType::PAWN}) {
        const LegalMove move(GameState("8/P7/8/8/8/8/8/8 w - -"), a7, a8, type);
        EXPECT_EQ(move.getNewState().getBoard()[a8]->getChar(), 'Q');
    }
}

TEST_F(Rules, TheClocksCountPast127) {
    std::string moves;
    // Each round is four king moves, so no capture or pawn move resets the first clock: 68 + 15 *
    // 4 = 128. Black moves twice a round, which gives 98 + 15 * 2 = 128.
    for (int i = 0; i < 15; ++i) moves += "a1a2 a8a7 a2a1 a7a8 ";
    EXPECT_EQ(after("k7/8/8/8/8/8/8/K7 w - - 68 98", moves).toFEN(),
              "k7/8/8/8/8/8/8/K7 w - - 128 128 ");
}

TEST_F(Rules, AttacksAreGeometryAlone) {
    // Pawns cover empty squares diagonally, castling adds nothing, a line ends on the first piece
    // it meets, and the knight on a2 covers b4, c3 and c1 although it is pinned.
    const std::vector<std::pair<std::string, std::string>> attackedByWhite{
        {"8/8/8/8/P3P3/8/8/8 w - -", "b5 d5 f5 "},
        {"8/8/8/8/8/8/8/4K3 w KQ -", "d2 e2 f2 d1 f1 "},
        {"8/8/8/8/8/p1p5/8/Q1n5 w - -", "a3 c3 a2 b2 b1 c1 "},
        {"r7/8/8/8/8/8/N7/K7 w - -", "b4 c3 a2 b2 b1 c1 "},
    };
    for (const auto& [fen, expected] : attackedByWhite) {
        const GameState state(fen);
        std::string attacked;
        // The expected squares are listed from a8 to h1, the order in which this loop meets them.
        for (const Square square : SquareSet::all()) {
            if (state.isCoveredBy(Player::WHITE, square)) {
                attacked += Moves::toCoOrdinate(square) + " ";
            }
        }
        EXPECT_EQ(attacked, expected) << fen;
    }
}

TEST_F(Rules, EqualityIgnoresTheSideToMoveAndTheClocks) {
    EXPECT_TRUE(after(Positions::initial, "g1f3 g8f6 f3g1 f6g8").equals(GameState()));
    const GameState state("N7/8/8/8/8/8/8/8 w K e3");
    EXPECT_TRUE(state.equals(GameState("N7/8/8/8/8/8/8/8 b K e3 5 9")));
    // Each of these differs from the state in one point: the knight's colour, the kind of piece, a
    // castling right, the en passant square.
    for (const char* fen : {"n7/8/8/8/8/8/8/8 w K e3", "B7/8/8/8/8/8/8/8 w K e3",
                            "N7/8/8/8/8/8/8/8 w Kq e3", "N7/8/8/8/8/8/8/8 w K -"}) {
        EXPECT_FALSE(state.equals(GameState(fen))) << fen;
    }
}

} // namespace
} // namespace voskell
