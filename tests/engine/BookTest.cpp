/*
 * Tests the opening book from the file to the console. A test writes the book first and then
 * either builds a Book to draw from or enters new, which makes the engine read the file. A book is
 * a sequence of records, each a line with a position followed by a line of weighted moves. When
 * the book gives no move or is faulty, the engine searches instead and prints the text in
 * searched.
 */
#include "engine/Book.h"
#include "engine/AI.h"
#include "tests/support/Fixture.h"

#include <map>

namespace voskell {
namespace {

using namespace std::string_literals;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;

const std::string start = Positions::initial + "\n";
const std::string searched = "1 50 _ 21 g1f3 \nmove g1f3\n";

class OpeningBook : public Fixture {
protected:
    /// How often each move is drawn from a line of moves.
    std::map<std::string, double> shares(const std::string& moves) {
        // For a share of one half the standard deviation over 20,000 draws is about 0.0035, and
        // the tolerance in about rests on that; fewer draws need a wider one.
        constexpr int draws = 20'000;
        directory.writeBook(start + moves);
        const Book book(AI::bookFileName);
        const GameState state;
        std::map<std::string, double> drawn;
        for (int i = 0; i < draws; ++i) {
            drawn[book.getMoveFrom(state).value().toString()] += 1.0 / draws;
        }
        return drawn;
    }

    /// Eight standard deviations either way, so that chance never fails the test.
    static auto about(double share) { return DoubleNear(share, 0.03); }
};

TEST_F(OpeningBook, DrawsMovesInProportionToTheirWeights) {
    // The weights add up to 4, so d2d4 gets 3 / 4. ElementsAre allows no further entry, so a
    // single draw of c2c4 would fail the test.
    EXPECT_THAT(shares("e2e4{1} c2c4{0} d2d4{3}"),
                ElementsAre(Pair("d2d4", about(0.75)), Pair("e2e4", about(0.25))));
    // The sum of these weights, 4294967294, does not fit into a signed 32-bit integer.
    EXPECT_THAT(shares("d2d4{2147483647} e2e4{2147483647}"),
                ElementsAre(Pair("d2d4", about(0.5)), Pair("e2e4", about(0.5))));
    // The rare a2a3 may or may not turn up, so just the one entry is checked.
    EXPECT_THAT(shares("a2a3{1} e2e4{2147483647}")["e2e4"], about(1));
}

TEST_F(OpeningBook, IsReadAtEveryNewGame) {
    const std::string e4 = "move e2e4\n";
    const auto lost = [](const std::string& why) {
        return "tellusererror " + why + "\n" + searched;
    };
    struct Case {
        std::string name, book, output;
    };
    // The suffix s keeps the zero bytes, at which a plain literal would end when turned into a
    // string. In the noise row only e2e4{3} counts: the other moves lack a plain number in braces
    // right behind them.
    const std::vector<Case> cases{
        {"line feeds", start + "e2e4{1}\n#END#\nnever read", e4},
        {"carriage returns", Positions::initial + "\re2e4{1}\r", e4},
        {"both", Positions::initial + "\r\ne2e4{1}\r\n", e4},
        {"noise around a move", start + "\xff\0 a2a3 {5} b2b3{} c2c3{+5} d2d4e2e4{3}{5}"s, e4},
        {"a promotion letter", start + "e2e4Q{0000000000001}", "move e2e4q\n"},
        {"the last record wins, whatever its clocks",
         start + "d2d4{999}\nrnbqkbnr/pppppppp/8888/PPPPPPPP/RNBQKBNR w KQkq - 7 9\ne2e4{1}", e4},
        {"an empty list wins too", start + "e2e4{1}\n" + start + "d2d4{0}", searched},
        {"#END# as a line of moves", start + "#END#\n" + start + "e2e4{1}", e4},
        {"another position", Positions::quiet + "\ne2e4{1}", searched},
        {"empty", "", searched},
        {"an illegal move", start + "e7e5{1}",
         lost("BOOK ERROR - Illegal move (Out of turn): e7e5")},
        {"a blank last line", start + "e2e4{1}\n\n",
         lost("InvalidInputException: Invalid input: ")},
        {"no FEN", start + "e2e4{1}\nno\0FEN\nmore\nfaults"s,
         lost("InvalidInputException: Invalid input: no\0FEN"s)},
        {"no line of moves", start + "e2e4{1}\n88888888 w - -\r\n",
         lost("MissingMovesException: Voskell.large.bk ends without a line of moves for "
              "88888888 w - -")},
        {"too heavy", start + "e2e4{1} d2d4{2147483648}",
         lost("InvalidWeightException: A book weight is above 2147483647: d2d4{2147483648}")},
    };
    for (const auto& [name, book, expected] : cases) {
        directory.writeBook(book);
        // The depth is set after new, because new restores the default depth as well as reading
        // the book.
        EXPECT_EQ(say("new\nsd 1\ngo"), expected) << name;
    }
}

TEST_F(OpeningBook, AReadErrorIsReported) {
    // A directory in the book's place makes the read fail.
    std::filesystem::create_directory(AI::bookFileName);
    EXPECT_EQ(say("new\nsd 1\ngo"),
              "tellusererror BookReadException: Voskell.large.bk cannot be read\n" + searched);
}

TEST_F(OpeningBook, AMatingMoveIsSentBeforeTheResultIsClaimed) {
    // This is the position after f2f3 e7e5 g2g4, entered below in force mode so that the engine
    // does not reply before go.
    directory.writeBook("rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3\nd8h4{1}");
    EXPECT_EQ(say("new\nforce\nf2f3\ne7e5\ng2g4\ngo"), "move d8h4\n0-1 {Black mates}\n");
    EXPECT_FALSE(Voskell::getAI().force);
}

} // namespace
} // namespace voskell
