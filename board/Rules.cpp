// Which moves a position accepts, and why it refuses the others.

#include "board/Exceptions.h"
#include "board/GameState.h"
#include "board/Moves.h"

namespace voskell {

using enum PieceType;

namespace {

bool slidesAlong(const Moves::Rays& rays, Move move, const GameState& state) {
    for (const MoveTable* ray : rays) {
        if (Moves::slideable(*ray, move.getSource(), move.getDest(), state)) return true;
    }
    return false;
}

} // namespace

AcceptedMove GameState::accept(Move move) const {
    const auto refusal = refusalOf(move);
    if (!refusal) return AcceptedMove(move);
    switch (*refusal) {
    case Refusal::NoPiece: throw IllegalMoveException("No piece on source square", move);
    case Refusal::OutOfTurn: throw IllegalMoveException("Out of turn", move);
    case Refusal::FriendlyTarget:
        throw IllegalMoveException("Friendly piece on target square", move);
    case Refusal::CannotCastle: throw IllegalMoveException("Cannot castle", move);
    case Refusal::NoPromotion: throw IllegalMoveException("No promotion specified", move);
    case Refusal::KingInCheck: throw IllegalMoveException("Cannot leave King in check", move);
    case Refusal::BadMovement: break;
    }
    throw IllegalMoveException(move);
}

// A move may break several rules; the order of the tests decides which one the user is told of.
// Each test also relies on those before it: the king's test plays the move on a scratch board.
std::optional<GameState::Refusal> GameState::refusalOf(Move move) const {
    const SquareSet ownPieces = board.pieces(activePlayer);
    if (!board.isOccupied(move.getSource())) return Refusal::NoPiece;
    if (!ownPieces.contains(move.getSource())) return Refusal::OutOfTurn;
    if (ownPieces.contains(move.getDest())) return Refusal::FriendlyTarget;
    if (!followsMovement(move)) return Refusal::BadMovement;

    const Castling* castling = castlingOf(move);
    if (castling && !canCastle(*castling)) return Refusal::CannotCastle;
    if (isPromotion(move) && !move.getPromotion()) return Refusal::NoPromotion;
    if (leavesKingInCheck(move)) return Refusal::KingInCheck;

    const auto passed = squarePassedOver(move);
    if (passed && board.isOccupied(*passed)) return Refusal::BadMovement;
    return std::nullopt;
}

bool GameState::followsMovement(Move move) const {
    const Square from = move.getSource();
    const Square to = move.getDest();
    switch (board.typeOn(from)) {
    case PAWN: return followsPawnMovement(move);
    case KNIGHT: return Moves::movable(Moves::knight, from, to);
    case BISHOP: return slidesAlong(Moves::diagonals, move, *this);
    case ROOK: return slidesAlong(Moves::straights, move, *this);
    case QUEEN:
        return slidesAlong(Moves::straights, move, *this) ||
               slidesAlong(Moves::diagonals, move, *this);
    case KING: return Moves::movable(Moves::king, from, to);
    }
    return false;
}

bool GameState::followsPawnMovement(Move move) const {
    const bool captures = board.isOccupied(move.getDest()) || enPassantVictim(move);
    const MoveTable& table =
        captures ? Moves::pawnCaptures(activePlayer) : Moves::pawnPushes(activePlayer);
    return Moves::movable(table, move.getSource(), move.getDest());
}

// In a set-up position the right alone proves nothing about whose king and rook stand there.
bool GameState::canCastle(const Castling& castling) const {
    return rights.has(castling) && castling.player == activePlayer &&
           board.pieces(activePlayer, ROOK).contains(castling.rookFrom) &&
           board.isClearBetween(castling.kingFrom, castling.rookFrom) && !inCheck &&
           !isUnderAttack(castling.rookTo) && !isUnderAttack(castling.kingTo);
}

bool GameState::leavesKingInCheck(Move move) const {
    return mayExposeKing(move) && boardAfter(move).isInCheck(activePlayer);
}

// A king that is safe stays safe unless a king moves, or a piece leaves the line between it and an
// enemy slider. This spares most moves the board that the full test needs.
bool GameState::mayExposeKing(Move move) const {
    const Square from = move.getSource();
    if (inCheck || board.typeOn(from) == KING || enPassantVictim(move)) return true;
    for (const Square king : board.pieces(activePlayer, KING)) {
        for (const Square slider : board.slidersAimedAt(opponent(activePlayer), king)) {
            if (Moves::between[king][slider].contains(from)) return true;
        }
    }
    return false;
}

} // namespace voskell
