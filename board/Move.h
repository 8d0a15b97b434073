#pragma once

#include "board/Piece.h"
#include "board/Square.h"

#include <optional>
#include <string>
#include <string_view>

namespace voskell {

/// Two squares and perhaps a promotion. Whether that is legal is for a position to say.
class Move {
public:
    constexpr Move(Square source, Square dest, std::optional<PieceType> promotion = std::nullopt)
        : promotion(promotion.value_or(noPromotion)), source(source), dest(dest) {}

    /// Reads coordinate notation, such as "e2e4" or "e7e8q". Throws `InvalidInputException`.
    explicit Move(std::string_view text);

    constexpr Square getSource() const { return source; }
    constexpr Square getDest() const { return dest; }
    constexpr std::optional<PieceType> getPromotion() const {
        if (promotion == noPromotion) return std::nullopt;
        return promotion;
    }

    /// The move in coordinate notation.
    std::string toString() const;

private:
    // An optional would take a fourth byte, for which a transposition table entry has no room.
    static constexpr PieceType noPromotion{0xff};

    PieceType promotion;
    Square source;
    Square dest;
};

static_assert(sizeof(Move) == 3);

} // namespace voskell
