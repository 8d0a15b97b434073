/*
 * Times four workloads: replaying a file of commands with searches, counting move-tree leaves,
 * reading a generated book and starting a new game. The setup in main comes first, because the
 * search and perft benchmarks reach into the engine behind Voskell::getAI, and its state carries
 * over from one benchmark to the next.
 */
#include "engine/AI.h"
#include "engine/Book.h"
#include "frontend/Voskell.h"
#include "frontend/XBoard.h"
#include "tests/support/Capture.h"
#include "tests/support/Perft.h"
#include "tests/support/ScratchDirectory.h"

#include <absl/strings/str_cat.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>

namespace voskell {
namespace {

using benchmark::Counter;

void search(benchmark::State& run) {
    const Capture silence(std::cout);
    std::int64_t nodes = 0;
    for ([[maybe_unused]] auto iteration : run) {
        // Opened anew in each iteration, so that every pass replays the commands from the first
        // line.
        std::ifstream commands(VOSKELL_SEARCHES);
        for (std::string line; std::getline(commands, line);) {
            Voskell::handleLine(line);
            if (line == "go") nodes += Voskell::getAI().nodeCount;
        }
    }
    run.counters["nodes"] = Counter(static_cast<double>(nodes), Counter::kIsRate);
}

void perftFromTheStart(benchmark::State& run) {
    // Building a successor consults the engine's transposition table, so the table's size bears on
    // this timing.
    Voskell::getAI().transpositionTable = TranspositionTable(0);
    std::int64_t leaves = 0;
    for ([[maybe_unused]] auto iteration : run) leaves += perft(GameState(), 5);
    run.counters["leaves"] = Counter(static_cast<double>(leaves), Counter::kIsRate);
}

/// Adds a record with four moves for each position of the move tree, until none are `left` to add.
void addRecords(std::string& book, const GameState& state, int depth, int& left) {
    // The budget is shared by reference across the recursion, so once it is spent the remaining
    // siblings at every level return here.
    if (left == 0) return;
    --left;
    const std::string fen = state.toFEN();
    const std::vector<LegalMove> moves = state.getLegalMoves();
    // The text from toFEN ends in a blank, then "+" if in check. Cutting at the last blank drops
    // both and keeps the six fields.
    absl::StrAppend(&book, fen.substr(0, fen.rfind(' ')), "\n");
    for (std::size_t i = 0; i < std::min<std::size_t>(moves.size(), 4); ++i) {
        // The weights fall with the move's place in the list: 100, 80, 60, 40.
        absl::StrAppend(&book, moves[i].toString(), "{", 100 - 20 * i, "} ");
    }
    book += '\n';
    if (depth == 0) return;
    for (const LegalMove& move : moves) addRecords(book, move.getNewState(), depth - 1, left);
}

void readBook(benchmark::State& run) {
    constexpr int records = 120'000;
    std::string text;
    int left = records;
    // Four plies hold 1 + 20 + 400 + 8902 + 197281 positions, enough to use up the budget; three
    // would give only 9323.
    addRecords(text, GameState(), 4, left);
    const ScratchDirectory directory;
    directory.writeBook(text);

    for ([[maybe_unused]] auto iteration : run) benchmark::DoNotOptimize(Book(AI::bookFileName));
    // Records times iterations over time, inverted: the seconds spent on one record.
    run.counters["perRecord"] =
        Counter(records, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void newGameWithoutBook(benchmark::State& run) {
    for ([[maybe_unused]] auto iteration : run) Voskell::newGame();
}

BENCHMARK(search)->Unit(benchmark::kMillisecond);
BENCHMARK(perftFromTheStart)->Unit(benchmark::kMillisecond);
BENCHMARK(readBook)->Unit(benchmark::kMillisecond);
BENCHMARK(newGameWithoutBook)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace voskell

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape): terminating is fine here
    using namespace voskell;
    benchmark::Initialize(&argc, argv);
    const ScratchDirectory noBook;
    Voskell::setProtocol(std::make_unique<XBoard>());
    Voskell::newGame();
    benchmark::RunSpecifiedBenchmarks();
}
