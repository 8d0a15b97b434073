// Hostile input, signals and failures.

#include "tests/support/Fixture.h"
#include "tests/support/Process.h"

#include <absl/base/config.h>

#include <csignal>

namespace voskell {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using Console = Fixture;

const std::string initialFEN = Positions::initial + " \n";

TEST_F(Console, AnswersALoneCarriageReturnAtOnce) {
    const Process program;
    // The input stays open and no line feed follows, so the program must answer on the carriage
    // return itself.
    program.send("fen\r");
    EXPECT_EQ(program.readLine(), initialFEN);
}

TEST_F(Console, ReportsAFaultyBookAtStartUp) {
    directory.writeBook("oops");
    EXPECT_EQ(Process().readLine(), "tellusererror InvalidInputException: Invalid input: oops\n");
}

TEST_F(Console, HugeLinesAndStrayBytesChangeNothing) {
    const std::string twentyMegabytes(20'000'000, '8'); // NOLINT(bugprone-string-constructor)
    Process program;
    // Each round expects just three replies: the garbled move is passed over in silence, and the
    // position is still the initial one at fen.
    for (const std::string& junk : {twentyMegabytes, "\0"s, "\xc3\x28\xff"s}) {
        program.send("e2e4" + junk + "\n");
        program.send("setboard " + junk + " w - -\n");
        program.send("sd 1" + junk + "\nfen\n");
        EXPECT_EQ(program.readLine(), "tellusererror Cannot parse FEN string\n");
        EXPECT_EQ(program.readLine(), "tellusererror Invalid Search Depth\n");
        EXPECT_EQ(program.readLine(), initialFEN);
    }
    EXPECT_EQ(program.finish().status, 0);
}

TEST_F(Console, AnInterruptEndsTheProgramOnlyUntilXboardHasSpoken) {
    // 128 + SIGINT means death by the signal. After xboard the signal has no effect, and status 0
    // comes from the end of input in finish.
    for (const auto& [line, status] : {std::pair{"fen\n", 128 + SIGINT}, {"xboard\nnew\n", 0}}) {
        Process program;
        program.send(line);
        // Waiting for a reply ensures that the program has handled its first line before the
        // signal arrives.
        program.readLine();
        program.interrupt();
        EXPECT_EQ(program.finish().status, status) << line;
    }
}

TEST_F(Console, OutlivesItsOutput) {
    Process program;
    // With the reading end closed, the program's replies cannot be written.
    program.stopListening();
    program.send("fen\nbd\ngo\n");
    EXPECT_EQ(program.finish().status, 0);
}

TEST_F(Console, RunningOutOfMemoryEndsWithADump) {
#ifdef ABSL_HAVE_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer cannot start with its address space limited";
#endif
    // The shell sets the limit and the program inherits it.
    Process program("ulimit -v 80000");
    program.send("sd 20\ngo\n");
    const auto [said, errors, status] = program.finish();
    // The thinking line for depth 5 shows that the search was under way when memory ran out.
    EXPECT_THAT(said, HasSubstr("\n5 70 "));
    EXPECT_THAT(errors, HasSubstr("out of memory"));
    EXPECT_EQ(status, 1);
}

/// A front end that fails in the middle of every search.
class BreaksAtDepthThree : public XBoard {
    void showThinking(int ply, int /*score*/, int /*milliseconds*/, std::int64_t /*nodes*/,
                      std::string_view /*variation*/) override {
        if (ply == 3) throw std::runtime_error("broken");
    }
};

TEST_F(Console, AnyOtherFailureIsDumpedAndTheLoopGoesOn) {
    Capture errors(std::cerr);
    Voskell::setProtocol(std::make_unique<BreaksAtDepthThree>());
    // The exception at depth 3 comes long before this limit, so it is what ends the search.
    say("sd 2147483647");
    EXPECT_TRUE(Voskell::handleLine("go"));
    EXPECT_THAT(errors.take(), HasSubstr("std::runtime_error: broken"));
    // The position must be as it was before the failed search.
    EXPECT_EQ(say("fen"), initialFEN);
}

} // namespace
} // namespace voskell
