// What a move does to a position. These functions take the move on trust: when the rules ask one
// of them, they have already made the tests that it depends on.

#include "board/GameState.h"
#include "board/Moves.h"
#include "board/Zobrist.h"

#include <cassert>
#include <cstdlib>

namespace voskell {

using enum PieceType;

namespace {

// Whatever is not a knight, bishop or rook becomes a queen, be it no request at all or a pawn or
// king.
PieceType promotedType(std::optional<PieceType> asked) {
    return asked == KNIGHT || asked == BISHOP || asked == ROOK ? *asked : QUEEN;
}

} // namespace

// `accept` throws on an illegal move before the new position gets any member.
GameState::GameState(const GameState& prev, Move move) : GameState(prev, prev.accept(move)) {}

// The helpers run on `prev`, where `activePlayer` is still the side that moved. `inCheck` instead
// reads the new board and the new side to move, so those two members must be initialised before
// it.
GameState::GameState(const GameState& prev, AcceptedMove move)
    : board(prev.boardAfter(move)), activePlayer(opponent(prev.activePlayer)),
      inCheck(board.isInCheck(activePlayer)), rights(prev.rightsAfter(move)),
      enPassant(prev.squarePassedOver(move)), halfMoves(prev.halfMovesAfter(move)),
      moveNumber(prev.moveNumber + (prev.activePlayer == Player::BLACK ? 1 : 0)) {
    assert(getKey() == Zobrist::hash(*this));
    takeStoredRecord();
}

// The test for a king is needed because a rook may also go from e1 to g1. Rights and attacked
// squares are left to `canCastle`.
const Castling* GameState::castlingOf(Move move) const {
    if (board.typeOn(move.getSource()) != KING) return nullptr;
    return Castlings::find(move.getSource(), move.getDest());
}

bool GameState::isPromotion(Move move) const {
    return board.typeOn(move.getSource()) == PAWN &&
           Moves::relativeRank(activePlayer, move.getDest()) == 8;
}

// A set-up position may name any square for en passant, so it is not taken on trust.
std::optional<Square> GameState::enPassantVictim(Move move) const {
    const Square from = move.getSource();
    const Square to = move.getDest();
    // An empty `enPassant` differs from every square, so this also returns when no en passant is
    // on offer.
    if (to != enPassant || board.typeOn(from) != PAWN || board.isOccupied(to)) return std::nullopt;
    if (Moves::relativeRank(activePlayer, to) != 6) return std::nullopt;

    // The victim stands on the target's file and the capturing pawn's rank: e5 to d6 takes the
    // pawn on d5. Whether the step is a diagonal one is tested by `followsPawnMovement`.
    const Square victim = Moves::toIndex(Moves::toFile(to), Moves::toRank(from));
    if (!board.pieces(opponent(activePlayer), PAWN).contains(victim)) return std::nullopt;
    return victim;
}

std::optional<Square> GameState::squarePassedOver(Move move) const {
    const Square from = move.getSource();
    const Square to = move.getDest();
    const bool isDoubleStep =
        board.typeOn(from) == PAWN && std::abs(Moves::toRank(to) - Moves::toRank(from)) == 2;
    if (!isDoubleStep) return std::nullopt;
    // The middle index is the square between: e2 is 52 and e4 is 36, which gives 44, e3.
    return static_cast<Square>((from + to) / 2);
}

Board GameState::boardAfter(Move move) const {
    const Square from = move.getSource();
    const Square to = move.getDest();
    const PieceType type =
        isPromotion(move) ? promotedType(move.getPromotion()) : board.typeOn(from);

    Board after = board;
    // The victim goes first, since on an ordinary capture it stands where the moving piece is
    // about to be put. The questions about the move are put to `board`, not `after`, because they
    // need the piece still on its source square.
    if (const auto victim = board.isOccupied(to) ? to : enPassantVictim(move)) {
        after.remove(*victim, opponent(activePlayer));
    }
    after.remove(from, activePlayer);
    after.put(to, Piece(type, activePlayer));
    if (const Castling* castling = castlingOf(move)) {
        after.remove(castling->rookFrom, activePlayer);
        after.put(castling->rookTo, Piece(ROOK, activePlayer));
    }
    return after;
}

CastlingRights GameState::rightsAfter(Move move) const {
    const Square from = move.getSource();
    const Square to = move.getDest();
    const SquareSet homes = Castlings::homeSquares;
    if (!homes.contains(from) && !homes.contains(to)) return rights;

    CastlingRights after = rights;
    for (const Castling& castling : Castlings::all) {
        const bool leavesHome = from == castling.kingFrom || from == castling.rookFrom;
        const bool takesOnCorner = to == castling.rookFrom && board.isOccupied(to);
        // A king's move ends both rights of its side, a rook's move only its own. A rook going
        // from h1 to take on h8 ends a right on each side.
        if ((leavesHome && castling.player == activePlayer) || takesOnCorner) {
            after.revoke(castling);
        }
    }
    return after;
}

int GameState::halfMovesAfter(Move move) const {
    // An en passant capture finds its target square empty, but resets the count as a pawn move.
    const bool resets = board.typeOn(move.getSource()) == PAWN || board.isOccupied(move.getDest());
    return resets ? 0 : halfMoves + 1;
}

} // namespace voskell
