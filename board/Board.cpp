#include "board/Board.h"

namespace voskell {

using enum PieceType;

Board::Board() {
    for (const Square square : SquareSet::all()) key ^= Zobrist::ofSquare(square, std::nullopt);
}

// Attacks are found backwards: a knight attacks the square if a knight on the square would attack
// it. The same goes for every piece, except that a pawn must look the other way.
bool Board::isCoveredBy(Player player, Square square) const {
    const SquareSet steppers =
        (Moves::kingSteps[square].asSet() & pieces(KING)) |
        (Moves::knight[square].asSet() & pieces(KNIGHT)) |
        (Moves::pawnCaptures(opponent(player))[square].asSet() & pieces(PAWN));
    if (!(steppers & pieces(player)).empty()) return true;

    for (const Square slider : slidersAimedAt(player, square)) {
        if (isClearBetween(square, slider)) return true;
    }
    return false;
}

bool Board::isInCheck(Player player) const {
    const SquareSet kings = pieces(player, KING);
    return !kings.empty() && isCoveredBy(opponent(player), kings.first());
}

SquareSet Board::slidersAimedAt(Player player, Square square) const {
    const SquareSet diagonal = Moves::diagonalLines[square] & (pieces(BISHOP) | pieces(QUEEN));
    const SquareSet straight = Moves::straightLines[square] & (pieces(ROOK) | pieces(QUEEN));
    return (diagonal | straight) & pieces(player);
}

} // namespace voskell
