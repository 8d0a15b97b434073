/*
 * Pins down what the search finds and how it counts. Some tests go through the console, where
 * setboard, sd and go give a thinking line per depth and then the move. Others call
 * GameState::search directly, to inspect the record that the state keeps and the counters in AI.
 * Those counters outlive a single search, so the direct tests compare them with values they have
 * just read or set.
 */
#include "engine/AI.h"
#include "tests/support/Fixture.h"

#include <absl/strings/str_cat.h>
#include <absl/strings/str_join.h>

namespace voskell {
namespace {

using Search = Fixture;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// If one of these lines changes, the engine plays differently: the change was no refactoring.
TEST_F(Search, GivesThePinnedScoresNodeCountsAndVariations) {
    // A thinking line holds depth, score, time as _, nodes and variation, and ends in a blank. The
    // lines run from depth 1 without a gap, so the length of the list is also the depth to search.
    struct Case {
        std::string name, fen;
        std::vector<std::string> thinking;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"initial", Positions::initial, {
            "1 50 _ 21 g1f3 ",
            "2 0 _ 136 b1c3 g8f6 ",
            "3 50 _ 1199 b1c3 b8c6 g1f3 ",
            "4 0 _ 4178 b1c3 b8c6 g1f3 g8f6 ",
            "5 70 _ 117358 e2e4 b8c6 f1b5 c6d4 b5d7 ",
        }},
        {"middlegame castling", Positions::castling, {
            "1 445 _ 49 f3f6 ",
            "2 80 _ 219 e2a6 b4c3 ",
            "3 410 _ 6318 e2a6 b4c3 f3f6 ",
            "4 60 _ 12677 e2a6 b4c3 d2c3 h3g2 ",
            "5 325 _ 270519 d5e6 b4c3 e6f7 e8f8 f3f6 ",
        }},
        {"rook ending", Positions::rookEnding, {
            "1 90 _ 15 b4f4 ",
            "2 90 _ 45 b4f4 h4g5 ",
            "3 130 _ 301 b4f4 h4g5 e2e4 ",
            "4 10 _ 888 b4f4 h4g3 e2e3 g3g2 ",
            "5 110 _ 7112 b4f4 h4g3 f4f7 g3g2 f7c7 ",
            "6 0 _ 67049 b4f4 h4g3 f4f7 g3g2 f7c7 h5b5 ",
            "7 130 _ 307773 b4f4 h4g3 f4c4 d6d5 c4c7 g3g2 e2e4 ",
        }},
        {"middlegame quiet", Positions::quiet, {
            "1 340 _ 47 g5f6 ",
            "2 0 _ 183 g5f6 g4f3 ",
            "3 245 _ 3928 c3d5 c5f2 e2f2 ",
            "4 -105 _ 11473 c3d5 c5f2 e2f2 f6d5 ",
        }},
        {"promotion", Positions::promotion, {
            "1 1125 _ 45 d7c8q ",
            "2 240 _ 197 d7c8q d8c8 ",
            "3 560 _ 9283 d7c8q d8c8 e1f2 ",
            "4 275 _ 20951 d7c8q f2d1 c8d8 e7d8 ",
            "5 565 _ 106763 d7c8q f2d1 c8d8 e7d8 e1d1 ",
        }},
        {"black en passant",
         "rnbqkbnr/ppp1pppp/8/8/3pP3/5N2/PPPP1PPP/RNBQKB1R b KQkq e3 0 3", {
            "1 80 _ 31 d4e3 ",
            "2 -70 _ 338 d4e3 d2e3 ",
            "3 45 _ 2275 d4e3 f2e3 d8d2 ",
            "4 -105 _ 15166 d4e3 f1b5 c7c6 d2e3 ",
        }},
        {"mate in two", "k7/8/2K5/8/8/8/8/7R w - - 0 1", {
            "1 445 _ 22 h1d1 ",
            "2 443 _ 65 h1b1 a8a7 ",
            "3 450 _ 542 h1b1 a8a7 b1b7 ",
            "4 32000 _ 951 c6c7 a8a7 h1d1 ",
            "5 32000 _ 955 c6c7 a8a7 h1a1 ",
        }},
        {"mated whatever is played", "k7/8/1K6/8/8/8/8/7R b - - 0 1", {
            "1 -430 _ 2 a8b8 ",
            "2 -440 _ 23 a8b8 b6a5 ",
            "3 -32000 _ 61 a8b8 b6a5 ",
            "4 -32000 _ 64 a8b8 b6a5 ",
        }},
        {"stalemated", "k7/8/1Q6/8/8/8/8/7K b - - 0 1", {
            "1 0 _ 1 ",
            "2 0 _ 2 ",
        }},
        {"best move cycle", "8/K7/8/8/8/8/k7/8 w - - 0 1", {
            "1 0 _ 6 a7a6 ",
            "2 0 _ 24 a7a8 a2a1 ",
            "3 0 _ 116 a7a8 a2a3 a8a7 ",
            "4 0 _ 226 a7a8 a2a3 a8a7 a3a2 a7a8 a2a3 a8a7 ",
            "5 0 _ 569 a7a8 a2a3 a8a7 a3a4 a7a6 ",
        }},
        {"fail low reused", "8/8/3p4/4k3/8/5R2/K7/8 w - - 0 1", {
            "1 470 _ 20 a2b1 ",
            "2 450 _ 96 f3f7 e5e6 ",
            "3 540 _ 534 f3d3 e5f6 d3d6 ",
            "4 434 _ 2132 a2b1 e5e6 f3f1 e6d7 ",
            "5 510 _ 10012 f3d3 e5f6 d3d6 f6g7 a2b1 ",
        }},
    };
    // clang-format on
    for (const auto& [name, fen, thinking] : cases) {
        // The expected text ends in a line feed, which makes the last line complete; the move or
        // message after it is left open.
        EXPECT_THAT(say(absl::StrCat("setboard ", fen, "\nsd ", thinking.size(), "\ngo")),
                    StartsWith(absl::StrJoin(thinking, "\n") + "\n"))
            << name;
    }
}

TEST_F(Search, ReusesARecordThatIsDeepEnoughUnlessItWasCutOff) {
    const AI& ai = Voskell::getAI();
    GameState state;
    // The score at depth 2 is 0, far above the upper bound of -500, so the search is cut off and
    // its record is no exact score.
    state.search(2, -mateScore, -500);
    EXPECT_FALSE(state.getEval().isAccurate());
    // The deeper record is inaccurate and must not be used: the 50 comes from a new search to
    // depth 1, whose record replaces it.
    EXPECT_EQ(state.search(1, -mateScore, mateScore), 50);
    EXPECT_EQ(state.getEval().getDepth(), 1);

    const std::int64_t nodes = ai.nodeCount;
    const std::int64_t evals = ai.evalCount;
    EXPECT_EQ(state.search(0, -mateScore, mateScore), 50); // the static score would be 0
    // Answering from the record counts as a visit to one node, but needs no static evaluation.
    EXPECT_EQ(ai.nodeCount, nodes + 1);
    EXPECT_EQ(ai.evalCount, evals);
}

TEST_F(Search, CountsPast32Bits) {
    AI& ai = Voskell::getAI();
    // One search of 21 nodes, the root and White's 20 moves, takes both counters from 4294967295
    // to 4294967316.
    ai.nodeCount = ai.evalCount = UINT32_MAX;
    GameState().search(1, -mateScore, mateScore);
    EXPECT_EQ(ai.nodeCount, 4'294'967'316);
    EXPECT_EQ(ai.evalCount, 4'294'967'316);

    // The time is printed in hundredths of a second, with the last digit dropped: 2468 becomes
    // 246.
    Voskell::getProtocol().showThinking(5, -37, 2468, ai.nodeCount, "e2e4 e7e5 ");
    EXPECT_EQ(output.take(), "5 -37 246 4294967316 e2e4 e7e5 \n");
}

TEST_F(Search, FollowsAForcedLineToDepth2000) {
    // The pawns are locked and the bishops shut in, so each side has a single legal move, its
    // king's step to and fro. The tree is one line, which makes depth 2000 affordable.
    const std::string said = say("setboard 5b1k/4p1p1/4P1P1/8/8/1p1p4/1P1P4/K1B5 w - -\n"
                                 "sd 2000\ngo");
    EXPECT_THAT(said, HasSubstr("\n2000 "));
    EXPECT_THAT(said, EndsWith("\nmove a1b1\n"));
}

// Under the sanitizers this is also the test that a game leaks nothing.
TEST_F(Search, PlaysAWholeGame) {
    say("nopost");
    std::string last;
    // The limit ends a game that reaches no result, and the last check then fails.
    for (int ply = 0; ply < 400 && !Voskell::getGame().isGameOver(); ++ply) {
        // go plays for whichever side is to move: White searches to depth 4 and Black to depth 1,
        // so White is expected to win.
        last = say(ply % 2 == 0 ? "sd 4\ngo" : "sd 1\ngo");
        ASSERT_THAT(last, StartsWith("move "));
    }
    EXPECT_THAT(last, EndsWith("\n1-0 {White mates}\n"));
}

} // namespace
} // namespace voskell
