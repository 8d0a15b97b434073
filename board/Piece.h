/*
 * Defines the two sides, the kinds of piece, and the pair of both that makes up a piece. The order
 * of the constants carries meaning, because `ordinal` turns a constant into an index for the
 * letter strings here and for the Zobrist bit strings. `Piece` converts to and from its FEN letter
 * through those strings.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace voskell {

enum class Player : std::uint8_t { WHITE, BLACK };
enum class PieceType : std::uint8_t { PAWN, KNIGHT, BISHOP, ROOK, QUEEN, KING };

/// All constants of an enumeration, in order.
template <typename Enumeration>
constexpr auto values();

template <>
constexpr auto values<Player>() {
    return std::array{Player::WHITE, Player::BLACK};
}

template <>
constexpr auto values<PieceType>() {
    using enum PieceType;
    return std::array{PAWN, KNIGHT, BISHOP, ROOK, QUEEN, KING};
}

constexpr std::size_t ordinal(Player player) { return static_cast<std::size_t>(player); }
constexpr std::size_t ordinal(PieceType type) { return static_cast<std::size_t>(type); }

constexpr Player opponent(Player player) {
    return player == Player::WHITE ? Player::BLACK : Player::WHITE;
}

// The letters follow the order of `PieceType`: KNIGHT has ordinal 1 and gives 'N'. Change both
// together.
constexpr char getUpperChar(PieceType type) { return "PNBRQK"[ordinal(type)]; }
constexpr char getLowerChar(PieceType type) { return "pnbrqk"[ordinal(type)]; }

class Piece {
public:
    constexpr Piece(PieceType type, Player player) : player(player), type(type) {}

    /// The inverse of `getChar`.
    static constexpr std::optional<Piece> fromChar(char letter) {
        // For 'n', both pawn letters fail, then the lower-case knight letter matches and gives a
        // black knight.
        for (const PieceType type : values<PieceType>()) {
            if (letter == getUpperChar(type)) return Piece(type, Player::WHITE);
            if (letter == getLowerChar(type)) return Piece(type, Player::BLACK);
        }
        return std::nullopt;
    }

    constexpr Player getPlayer() const { return player; }
    constexpr PieceType getType() const { return type; }

    /// The piece's letter in FEN: upper case for White, lower case for Black.
    constexpr char getChar() const {
        return player == Player::WHITE ? getUpperChar(type) : getLowerChar(type);
    }

private:
    Player player;
    PieceType type;
};

} // namespace voskell
