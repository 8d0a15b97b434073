#pragma once

#include "board/Piece.h"
#include "board/Square.h"

#include <array>
#include <cstddef>

namespace voskell {

/// One of the four ways to castle.
struct Castling {
    std::size_t index; ///< Its right's place in `CastlingRights` and among the Zobrist bit strings.
    char letter;       ///< Its right's letter in FEN.
    Player player;
    Square kingFrom, kingTo;
    Square rookFrom, rookTo;
};

namespace Castlings {

using namespace Squares;

inline constexpr Castling whiteKingside{0, 'K', Player::WHITE, e1, g1, h1, f1};
inline constexpr Castling blackKingside{1, 'k', Player::BLACK, e8, g8, h8, f8};
inline constexpr Castling whiteQueenside{2, 'Q', Player::WHITE, e1, c1, a1, d1};
inline constexpr Castling blackQueenside{3, 'q', Player::BLACK, e8, c8, a8, d8};

/// In the order in which FEN lists the rights and the king's moves are generated.
inline constexpr std::array all{whiteKingside, whiteQueenside, blackKingside, blackQueenside};

/// The squares on which a move can cost a right.
inline constexpr SquareSet homeSquares = [] {
    SquareSet squares;
    for (const Castling& castling : all) {
        squares.insert(castling.kingFrom);
        squares.insert(castling.rookFrom);
    }
    return squares;
}();

/// The castling that a king means by this move, or null for an ordinary step.
constexpr const Castling* find(Square kingFrom, Square kingTo) {
    for (const Castling& castling : all) {
        if (castling.kingFrom == kingFrom && castling.kingTo == kingTo) return &castling;
    }
    return nullptr;
}

} // namespace Castlings

/// The castlings that are still allowed, with one bit for each.
class CastlingRights {
public:
    static constexpr unsigned combinations = 1U << Castlings::all.size();

    constexpr CastlingRights() = default;
    constexpr explicit CastlingRights(unsigned bits) : bits(bits) {}

    constexpr bool has(const Castling& castling) const { return (bits & bit(castling)) != 0; }
    constexpr void grant(const Castling& castling) { bits |= bit(castling); }
    constexpr void revoke(const Castling& castling) { bits &= ~bit(castling); }

    /// A number below `combinations`.
    constexpr unsigned getBits() const { return bits; }
    constexpr bool operator==(const CastlingRights&) const = default;

private:
    static constexpr unsigned bit(const Castling& castling) { return 1U << castling.index; }

    unsigned bits = 0;
};

} // namespace voskell
