#include "board/Zobrist.h"

#include "board/GameState.h"
#include "board/Random.h"

namespace voskell::Zobrist {

BitStrings drawBitStrings() {
    std::mt19937_64 generator = clockSeededGenerator();
    BitStrings drawn{};
    for (std::int64_t& bits : drawn) bits = static_cast<std::int64_t>(generator());
    return drawn;
}

std::int64_t ofStatus(Player activePlayer, CastlingRights rights, std::optional<Square> enPassant) {
    std::int64_t key = bitStrings[playerOffset + ordinal(activePlayer)];
    for (const Castling& castling : Castlings::all) {
        key ^= bitStrings[castlingOffset + 2 * castling.index + (rights.has(castling) ? 0 : 1)];
    }
    return key ^ bitStrings[enPassant ? enPassantOffset + 1 + *enPassant : enPassantOffset];
}

std::int64_t hash(const GameState& state) {
    std::int64_t key =
        ofStatus(state.getActivePlayer(), state.getCastlingRights(), state.getEnPassant());
    for (const Square square : SquareSet::all()) key ^= ofSquare(square, state.getBoard()[square]);
    return key;
}

} // namespace voskell::Zobrist
