#pragma once

#include "board/Moves.h"
#include "board/Piece.h"
#include "board/Square.h"
#include "board/Zobrist.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>

namespace voskell {

/// Where the pieces stand. It answers both "what is on this square?" and "where are the white
/// knights?" without a scan, and keeps its share of the Zobrist key up to date.
class Board {
public:
    /// An empty board.
    Board();

    SquareSet occupied() const { return pieces(Player::WHITE) | pieces(Player::BLACK); }
    SquareSet pieces(Player player) const { return byPlayer[ordinal(player)]; }
    SquareSet pieces(PieceType type) const { return byType[ordinal(type)]; }
    SquareSet pieces(Player player, PieceType type) const { return pieces(player) & pieces(type); }

    bool isOccupied(Square square) const { return occupied().contains(square); }
    bool isClearBetween(Square from, Square to) const {
        return (Moves::between[from][to] & occupied()).empty();
    }

    std::optional<Piece> operator[](Square square) const {
        if (!isOccupied(square)) return std::nullopt;
        const bool isWhite = pieces(Player::WHITE).contains(square);
        return Piece(typeOn(square), isWhite ? Player::WHITE : Player::BLACK);
    }

    PieceType typeOn(Square square) const {
        assert(isOccupied(square));
        return types[square];
    }

    /// Whether a piece of the player attacks the square. A pinned piece attacks like any other.
    bool isCoveredBy(Player player, Square square) const;

    /// Whether the player's king is attacked. A set-up position may have no king, which is never in
    /// check, or several, of which only the first from a8 on counts.
    bool isInCheck(Player player) const;

    /// The player's bishops, rooks and queens that would attack the square if nothing were between.
    SquareSet slidersAimedAt(Player player, Square square) const;

    bool hasSamePieces(const Board& other) const {
        return byPlayer == other.byPlayer && byType == other.byType;
    }

    std::int64_t getKey() const { return key; }

    void put(Square square, Piece piece) {
        assert(!isOccupied(square));
        types[square] = piece.getType();
        byPlayer[ordinal(piece.getPlayer())].insert(square);
        byType[ordinal(piece.getType())].insert(square);
        toggleKey(square, piece);
    }

    void remove(Square square, Player owner) {
        assert(pieces(owner).contains(square));
        const PieceType type = typeOn(square);
        byPlayer[ordinal(owner)].erase(square);
        byType[ordinal(type)].erase(square);
        toggleKey(square, Piece(type, owner));
    }

private:
    void toggleKey(Square square, Piece piece) {
        key ^= Zobrist::ofSquare(square, std::nullopt) ^ Zobrist::ofSquare(square, piece);
    }

    std::array<PieceType, squareCount> types{}; ///< Has no meaning on an empty square.
    std::array<SquareSet, values<Player>().size()> byPlayer{};
    std::array<SquareSet, values<PieceType>().size()> byType{};
    std::int64_t key = 0;
};

// The search copies a board for every move that it lists.
static_assert(sizeof(Board) == 136);

} // namespace voskell
