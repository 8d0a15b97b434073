/*
 * Keeps the positions of a game on a stack with the current one on top. Text moves become a
 * `LegalMove` first, so a refused move throws before anything is pushed.
 */
#include "frontend/Game.h"

#include "board/Exceptions.h"
#include "frontend/Voskell.h"

#include <utility>

namespace voskell {

Game::Game() { states.emplace(); }

void Game::doMove(Move move) {
    if (gameOver) throw IllegalMoveException("Game Over", move);
    doMove(LegalMove(getCurrentState(), move));
}

void Game::doMove(LegalMove move) {
    states.push(std::move(move.getNewState()));
    if (!getCurrentState().getLegalMoves().empty()) return;

    // The push has passed the turn, so the side to move is the one that is mated.
    if (getCurrentState().isInCheck()) {
        result(isWhiteToMove() ? "0-1 {Black mates}" : "1-0 {White mates}");
    } else {
        result("1/2-1/2 {Stalemate}");
    }
}

void Game::undo() {
    // The starting position stays, because `getCurrentState` needs a top.
    if (states.size() > 1) states.pop();
}

void Game::resign() { result(isWhiteToMove() ? "0-1 {White resigns}" : "1-0 {Black resigns}"); }

void Game::setGameState(GameState state) {
    states = {};
    states.push(std::move(state));
    gameOver = false;
}

void Game::result(std::string_view text) {
    gameOver = true;
    Voskell::write(text);
}

} // namespace voskell
