#include "board/GameState.h"

#include "board/Zobrist.h"

#include <utility>

namespace voskell {

GameState::GameState() : GameState("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1") {}

GameState::GameState(const GameState& prev)
    : board(prev.board), activePlayer(prev.activePlayer), inCheck(prev.inCheck),
      rights(prev.rights), enPassant(prev.enPassant), halfMoves(prev.halfMoves),
      moveNumber(prev.moveNumber) {}

// A record points back at its position, so it is the results that move, not the record itself.
// NOLINTNEXTLINE(performance-move-constructor-init): all else is plain bytes
GameState::GameState(GameState&& other) noexcept : GameState(std::as_const(other)) {
    eval.takeResults(std::move(other.eval));
}

std::int64_t GameState::getKey() const {
    return board.getKey() ^ Zobrist::ofStatus(activePlayer, rights, enPassant);
}

bool GameState::isCoveredBy(Player player, Square square) const {
    return board.isCoveredBy(player, square);
}

bool GameState::isUnderAttack(Square square) const {
    return isCoveredBy(opponent(activePlayer), square);
}

bool GameState::equals(const GameState& other) const {
    return board.hasSamePieces(other.board) && rights == other.rights &&
           enPassant == other.enPassant;
}

} // namespace voskell
