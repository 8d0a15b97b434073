#pragma once

#include "board/GameState.h"
#include "board/LegalMove.h"
#include "board/Move.h"

#include <stack>
#include <string_view>

namespace voskell {

/// The game being played: its positions so far, and whether it has ended. It ends by checkmate,
/// stalemate or resignation only, and then writes its result line.
class Game {
public:
    /// A game in the initial position.
    Game();

    const GameState& getCurrentState() const { return states.top(); }
    bool isGameOver() const { return gameOver; }

    /// Plays a move. Throws `IllegalMoveException` if it is illegal or the game is over.
    void doMove(Move move);
    /// Plays a move that was made from the current position of a game in play.
    void doMove(LegalMove move);

    /// Takes the last move back, if there is one. A finished game stays finished.
    void undo();

    /// Gives the game up for the side to move.
    void resign();

    /// Starts over from a position. The game is in play again, even if there is no legal move.
    void setGameState(GameState state);

    /// Ends the game with the given result line.
    void result(std::string_view text);

private:
    bool isWhiteToMove() const { return getCurrentState().getActivePlayer() == Player::WHITE; }

    std::stack<GameState> states;
    bool gameOver = false;
};

} // namespace voskell
