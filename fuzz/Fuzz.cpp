// An input is console lines, then optionally "%%" and the text of a book file. Besides crashes and
// what the sanitizers see, the fuzzer looks for a refused line that changes the game, and for any
// failure that is not an orderly refusal.

#include "engine/AI.h"
#include "frontend/Game.h"
#include "frontend/Voskell.h"
#include "frontend/XBoard.h"
#include "tests/support/Capture.h"
#include "tests/support/ScratchDirectory.h"
#include "text/LineReader.h"

#include <cassert>
#include <csignal>
#include <iostream>
#include <sstream>
#include <utility>

namespace voskell {
namespace {

constexpr int searchDepth = 2;

bool isRefusal(const std::string& reply) {
    return reply.starts_with("Illegal move") || reply.starts_with("tellusererror Cannot parse");
}

void converse(const std::string& commands) {
    Capture output(std::cout);
    std::istringstream input(commands);
    LineReader reader(input);
    while (const auto line = reader.readLine()) {
        Voskell::getAI().setSearchDepth(searchDepth); // whatever "sd" has asked for
        const std::string before = Voskell::getGame().getCurrentState().toFEN();
        if (!Voskell::handleLine(*line)) break;

        const GameState& state = Voskell::getGame().getCurrentState();
        const bool refused = isRefusal(output.take());
        assert(!refused || state.toFEN() == before);
        assert(state.getKey() == Zobrist::hash(state));
    }
}

void consultBook() {
    try {
        Book(AI::bookFileName).getMoveFrom(GameState());
    } catch (const Exception&) {
        // An orderly refusal.
    }
}

// Under AddressSanitizer a new engine's table costs as much as many inputs, so a new engine is
// built only when there is none yet, or the last one may have read a book.
void reset(bool needsNewEngine) {
    if (needsNewEngine) {
        Voskell::setProtocol(std::make_unique<XBoard>());
        Voskell::newGame();
    }
    AI& ai = Voskell::getAI();
    ai.force = false;
    ai.post = true;
    ai.transpositionTable = TranspositionTable(0);
    Voskell::getGame().setGameState(GameState());
    std::signal(SIGINT, SIG_DFL); // after an "xboard" line, Ctrl-C would no longer stop the fuzzer
}

void run(std::string_view input) {
    const std::size_t divide = input.find("%%");
    const bool hasBook = divide != std::string_view::npos;
    const std::string commands(input.substr(0, divide));

    const ScratchDirectory directory;
    static bool needsNewEngine = true;
    reset(std::exchange(needsNewEngine, hasBook && commands.find("new") != std::string::npos));

    Capture dumps(std::cerr);
    if (hasBook) {
        directory.writeBook(input.substr(divide + 2));
        consultBook();
    }
    converse(commands);
    assert(dumps.take().empty());
}

} // namespace
} // namespace voskell

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    voskell::run({reinterpret_cast<const char*>(data), size});
    return 0;
}
