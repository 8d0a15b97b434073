// What the built program says to its peer, byte for byte.

#include "tests/support/Fixture.h"
#include "tests/support/Process.h"

namespace voskell {
namespace {

// One run of the program: the whole of its input and the whole of its output, with _ for times.
struct Conversation {
    std::string name, input, output;
};

const std::string initialFEN = Positions::initial + " \n";
// The en passant square is given after the double step although no black pawn can capture there.
const std::string afterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1 \n";
// force lets the moves of both sides be entered without an answer from the engine; d8h4 is mate.
const std::string foolsMate = "force\nf2f3\ne7e5\ng2g4\nd8h4\n";
const std::string depthOne = "1 50 _ 21 g1f3 \nmove g1f3\n";
const std::string badDepth = "tellusererror Invalid Search Depth\n";
const std::string badFEN = "tellusererror Cannot parse FEN string\n";

// Several rows rest on small rules of the input. The character after a command word is skipped
// unseen, so sdx1 sets depth 1 and setboard:4k3 starts a position, while a second blank or a sign
// makes a depth invalid. Depths below one search to depth 1, and 2147483648 is refused because it
// exceeds a signed 32-bit integer. undo with nothing left does nothing, remove takes back two
// moves or the one there is, and undo does not reopen a finished game.
const std::vector<Conversation> conversations{
    {"silence", "", ""},
    {"handshake", "xboard\nprotover 2\n",
     "\nfeature myname=\"Voskell\" setboard=1 analyze=0 variants=\"normal\" colors=0 done=1\n"},
    {"unknown lines",
     "\nprotover 3\nlevel 40 5 0\ntime 100\nQUIT\nquit \n go\nbd \nE2E4\ne2-e4\nfen\n", initialFEN},
    {"quit", "quit\r\nfen\n", ""},
    {"last line without an end", "force\re2e4\r\nfen", afterE4},

    {"new restores the defaults", "force\nnopost\nsd 1\ne2e4\nresign\nnew\ngo\n",
     "1-0 {Black resigns}\n1 50 _ 21 g1f3 \n2 0 _ 136 b1c3 g8f6 \n3 50 _ 1199 b1c3 b8c6 g1f3 \n"
     "4 0 _ 4178 b1c3 b8c6 g1f3 g8f6 \nmove b1c3\n"},
    {"new leaves force mode", "force\nnew\nnopost\nsd 1\ne2e4\n", "move g8f6\n"},
    {"go leaves force mode", "nopost\nsd 1\nforce\ne2e4\ngo\nd2d4\n", "move g8f6\nmove f6e4\n"},
    {"post", "sd 1\nnopost\npost\ngo\n", depthOne},
    {"each search starts afresh", "sd 1\ngo\nundo\ngo\n", depthOne + depthOne},
    {"depths below one", "sd 0\ngo\nundo\nsd -2147483648\ngo\n", depthOne + depthOne},
    {"bad depths", "sdx1\nsd\nsd x\nsd  6\nsd +6\nsd 6 \nsd 2147483648\ngo\n",
     badDepth + badDepth + badDepth + badDepth + badDepth + badDepth + depthOne},

    {"a refused move gets no answer", "e2e5\ne7e8Q\nfen\n",
     "Illegal move: e2e5\nIllegal move (Out of turn): e7e8q\n" + initialFEN},
    {"undo", "force\ne2e4\ne7e5\nundo\nfen\nundo\nundo\nfen\n", afterE4 + initialFEN},
    {"remove", "force\ne2e4\ne7e5\ng1f3\nremove\nfen\nremove\nfen\n", afterE4 + initialFEN},
    {"setboard drops the history", "force\ne2e4\nsetboard:4k3/888888/4R3 b - -\nundo\nfen\n",
     "4k3/8/8/8/8/8/8/4R3 b - - 0 1 +\n"},
    {"bad positions", "force\ne2e4\nsetboard\nsetboard 8/8 w - -\nsetboard " + initialFEN + "fen\n",
     badFEN + badFEN + badFEN + afterE4},

    {"a finished game stays finished", foolsMate + "a2a3\ngo\nundo\nd8h4\n",
     "0-1 {Black mates}\nIllegal move (Game Over): a2a3\ntellusererror Game Over\n"
     "Illegal move (Game Over): d8h4\n"},
    {"until setboard", "sd 1\nresign\nresign\nsetboard " + Positions::initial + "\ngo\n",
     "0-1 {White resigns}\n0-1 {White resigns}\n" + depthOne},
    {"the engine is mated", "setboard k7/8/1K6/8/8/8/8/7R w - -\nh1h8\n", "1-0 {White mates}\n"},
    {"the engine mates", "nopost\nsetboard k7/2P5/1K6/8/8/8/8/8 w - -\nsd 2\ngo\n",
     "move c7c8q\n1-0 {White mates}\n"},
    {"stalemate", "setboard k7/8/8/1Q6/8/8/8/7K w - -\nb5b6\n", "1/2-1/2 {Stalemate}\n"},
    {"set up as mated", "setboard k6R/8/1K6/8/8/8/8/8 b - -\nsd 2\ngo\n",
     "1 -32000 _ 1 \n2 -32000 _ 2 \ntellusererror nothing to play\n"},
    {"mated whatever is played", "nopost\nsetboard k7/8/1K6/8/8/8/8/7R b - -\ngo\n", "move a8b8\n"},
};

TEST(Conversation, EveryReplyIsExact) {
    // Without a book go has to search, which the expected thinking lines rely on.
    const ScratchDirectory noBook;
    for (const auto& [name, input, expected] : conversations) {
        // Each row gets a new process, so that no mode, depth or game carries over.
        Process program;
        program.send(input);
        // finish closes the input, which ends the program in the rows that send no quit.
        const auto [output, errors, status] = program.finish();
        EXPECT_EQ(withoutTimes(output), expected) << name;
        // Refusals belong to the normal output, so even bad input must leave the error stream
        // empty.
        EXPECT_EQ(errors, "") << name;
        EXPECT_EQ(status, 0) << name;
    }
}

using BoardDump = Fixture;

TEST_F(BoardDump, ShowsThePiecesTheStaticScoreAndTheKey) {
    // force keeps the engine from replying, so that e2e4 is the last move on the board.
    say("force\ne2e4");
    // The key is computed here rather than written out, so the test does not depend on the values
    // of the bit strings.
    const std::int64_t key = Zobrist::hash(Voskell::getGame().getCurrentState());
    EXPECT_EQ(say("bd"), "8| r n b q k b n r \n"
                         "7| p p p p p p p p \n"
                         "6| - - - - - - - - \n"
                         "5| - - - - - - - - \n"
                         "4| - - - - P - - - \n"
                         "3| - - - - - - - - \n"
                         "2| P P P P - P P P \n"
                         "1| R N B Q K B N R \n"
                         "------------------\n"
                         " | a b c d e f g h\n"
                         "Evaluation: -40\n"
                         "Hash: " +
                             std::to_string(key) + "\n");
}

} // namespace
} // namespace voskell
