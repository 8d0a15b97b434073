/*
 * Chooses the engine's move, from the opening book if it lists a playable one and otherwise by a
 * search that deepens ply by ply. The search results live in the records of the positions: `root`
 * owns its best move, whose new position holds the next one, and so on down the principal
 * variation. Pointers to searched moves therefore last only as long as `root` and its record keep
 * them.
 */
#include "engine/AI.h"

#include "board/Exceptions.h"
#include "frontend/CommunicationProtocol.h"
#include "frontend/Game.h"
#include "frontend/Voskell.h"

#include <absl/strings/str_cat.h>

#include <string>

namespace voskell {

namespace {

constexpr std::size_t firstTableCapacity = 1'000'000;
constexpr std::size_t searchTableCapacity = 30'000;

std::optional<Book> readBook() {
    try {
        return Book(AI::bookFileName);
    } catch (const NoBookException&) {
        return std::nullopt;
    } catch (const Exception& failure) {
        Voskell::getProtocol().error(failure.describe());
        return std::nullopt;
    }
}

std::string principalVariation(const LegalMove* move) {
    std::string text;
    // Follows the best move of each position in turn and ends at a record that has none.
    for (; move; move = move->getNewState().getEval().getBestMove()) {
        absl::StrAppend(&text, move->toString(), " ");
    }
    return text;
}

} // namespace

AI::AI(Game& game) : transpositionTable(firstTableCapacity), game(game), book(readBook()) {}

void AI::go() {
    force = false;
    transpositionTable = TranspositionTable(searchTableCapacity);
    GameState root = game.getCurrentState();

    if (const auto listed = bookMove(root)) {
        play(*listed);
    } else if (const LegalMove* searched = searchedMove(root)) {
        play(*searched);
    } else {
        Voskell::getProtocol().error("nothing to play");
    }
}

std::optional<LegalMove> AI::bookMove(const GameState& root) const {
    const auto move = book ? book->getMoveFrom(root) : std::nullopt;
    if (!move) return std::nullopt;
    try {
        // Book moves are unchecked, so building the `LegalMove` tests this one; a refusal makes
        // `go` fall back on the search.
        return LegalMove(root, *move);
    } catch (const IllegalMoveException& refusal) {
        Voskell::getProtocol().error("BOOK ERROR - " + refusal.getMessage());
        return std::nullopt;
    }
}

// Iterative deepening: each depth leaves scores in the table that order the moves of the next.
const LegalMove* AI::searchedMove(GameState& root) {
    nodeCount = 0;
    evalCount = 0;
    const Clock::time_point start = Clock::now();
    for (int depth = 1;; ++depth) {
        const LegalMove* best = findBestMove(root, depth, start);
        // Only the last depth's pointer is returned, since a later search may replace the move
        // that an earlier one points to.
        if (depth >= searchDepth) return best;
    }
}

const LegalMove* AI::findBestMove(GameState& root, int depth, Clock::time_point start) const {
    // The window spans the whole range of scores, from being mated to giving mate.
    const int score = root.search(depth, -mateScore, mateScore);
    const LegalMove* best = root.getEval().getBestMove();
    if (post) {
        const auto elapsed = (Clock::now() - start) / std::chrono::milliseconds(1);
        Voskell::getProtocol().showThinking(depth, score, static_cast<int>(elapsed), nodeCount,
                                            principalVariation(best));
    }
    return best;
}

// The move goes out first: an interface that hears a mate claimed before the mating move scores
// the false claim as a forfeit.
void AI::play(const LegalMove& move) {
    Voskell::getProtocol().AIMove(move);
    game.doMove(move);
}

} // namespace voskell
