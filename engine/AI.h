#pragma once

#include "board/GameState.h"
#include "board/LegalMove.h"
#include "engine/Book.h"
#include "engine/TranspositionTable.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace voskell {

class Game;

/// The engine of one game. The search counts into the engine that `Voskell::getAI` gives and uses
/// that engine's table, so only that one can play.
class AI {
public:
    static constexpr const char* bookFileName = "Voskell.large.bk";

    /// Reads the book from the working directory, if there is one. A faulty book is reported
    /// through the front end, and the engine plays without it.
    explicit AI(Game& game);

    /// Any depth is taken, but the search always looks at least one ply ahead.
    void setSearchDepth(int depth) { searchDepth = depth; }

    /// Leaves force mode, then chooses, announces and plays a move for the side to move.
    void go();

    std::int64_t nodeCount = 0; ///< Positions visited by the last search.
    std::int64_t evalCount = 0; ///< Those of them that had to be searched and stored.
    TranspositionTable transpositionTable;
    bool post = true;   ///< Report the thinking after each depth.
    bool force = false; ///< Do not answer the opponent's moves.

private:
    using Clock = std::chrono::steady_clock;

    std::optional<LegalMove> bookMove(const GameState& root) const;
    const LegalMove* searchedMove(GameState& root);
    const LegalMove* findBestMove(GameState& root, int depth, Clock::time_point start) const;
    void play(const LegalMove& move);

    Game& game;
    int searchDepth = 4;
    std::optional<Book> book;
};

} // namespace voskell
