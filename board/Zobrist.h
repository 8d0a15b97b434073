#pragma once

#include "board/Castling.h"
#include "board/Piece.h"
#include "board/Square.h"

#include <array>
#include <cstdint>
#include <optional>

namespace voskell {

class GameState;

/// Zobrist hashing. Every fact about a position, such as "a white pawn stands on e4" or "Black is
/// to move", has a random bit string, and a position's key is the XOR of those of its facts. A move
/// changes few facts, so it updates the key with few XORs. Keys differ from run to run.
namespace Zobrist {

inline constexpr std::size_t contentsPerSquare = 1 + 6 + 6; // empty, white pieces, black pieces
inline constexpr std::size_t playerOffset = contentsPerSquare * squareCount;
inline constexpr std::size_t castlingOffset = playerOffset + 2;
inline constexpr std::size_t enPassantOffset = castlingOffset + 2 * Castlings::all.size();

using BitStrings = std::array<std::int64_t, enPassantOffset + 1 + squareCount>;

/// Drawn as the program starts, so no position may be built before `main`.
extern const BitStrings bitStrings;

inline std::int64_t ofSquare(Square square, std::optional<Piece> piece) {
    const std::size_t contents =
        piece ? 1 + ordinal(piece->getType()) + 6 * ordinal(piece->getPlayer()) : 0;
    return bitStrings[contentsPerSquare * square + contents];
}

/// The share of the key that is not about the squares.
std::int64_t ofStatus(Player activePlayer, CastlingRights rights, std::optional<Square> enPassant);

/// A position's key, computed from scratch. The clocks have no share in it.
std::int64_t hash(const GameState& state);

} // namespace Zobrist
} // namespace voskell
