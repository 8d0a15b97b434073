#pragma once

#include "board/GameState.h"
#include "board/Move.h"

#include <optional>
#include <type_traits>

namespace voskell {

/// A move together with the position that it leads to.
class LegalMove : public Move {
public:
    /// Plays the move in `state`. Throws `IllegalMoveException`.
    LegalMove(const GameState& state, Move move) : Move(move), newState(state, move) {}
    LegalMove(const GameState& state, Square source, Square dest,
              std::optional<PieceType> promotion = std::nullopt)
        : LegalMove(state, Move(source, dest, promotion)) {}

    LegalMove(const GameState& state, AcceptedMove move) : Move(move), newState(state, move) {}

    const GameState& getNewState() const { return newState; }
    GameState& getNewState() { return newState; }

private:
    GameState newState;
};

// Or a growing list would copy its moves, and their successors would lose their records.
static_assert(std::is_nothrow_move_constructible_v<LegalMove>);

} // namespace voskell
