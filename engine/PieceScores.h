/*
 * Gives the worth of a piece on a square as a single number, found in `pieceWorth` by player,
 * piece type and square. The White tables are written out; `mirrored` turns those for pawn, rook
 * and king upside down for Black, `piecePositionalScore` gathers both sides, and `pieceWorth` adds
 * the base values. All of it is computed at compile time, so using it costs only a lookup.
 * `pieceValue` and the rows of `piecePositionalScore` must list the piece types in the same order,
 * because one index serves both.
 */
#pragma once

#include "board/Square.h"

#include <array>

namespace voskell {

inline constexpr int pawnValue = 100;
inline constexpr int knightValue = 320;
inline constexpr int bishopValue = 330;
inline constexpr int rookValue = 500;
inline constexpr int queenValue = 900;
// Outweighs all else that one side can own in a normal game: nine queens, two rooks, two bishops
// and two knights come to 10400.
inline constexpr int kingValue = 20000;

/// By piece type.
inline constexpr std::array pieceValue{pawnValue, knightValue, bishopValue,
                                       rookValue, queenValue,  kingValue};

/// What a piece earns on each square on top of its value, laid out with White at the bottom.
using PositionalScore = std::array<int, squareCount>;

// clang-format off
inline constexpr PositionalScore pawnWPositionalScore{
      0,   0,   0,   0,   0,   0,   0,   0,
     50,  50,  50,  50,  50,  50,  50,  50,
     10,  10,  20,  30,  30,  20,  10,  10,
      5,   5,  10,  25,  25,  10,   5,   5,
      0,   0,   0,  20,  20,   0,   0,   0,
      5,  -5, -10,   0,   0, -10,  -5,   5,
      5,  10,  10, -20, -20,  10,  10,   5,
      0,   0,   0,   0,   0,   0,   0,   0,
};

// Not the same from top to bottom: a White knight on d2 gets 5, but a Black one on d7 gets 0.
inline constexpr PositionalScore knightPositionalScore{
    -50, -40, -30, -30, -30, -30, -40, -50,
    -40, -20,   0,   0,   0,   0, -20, -40,
    -30,   0,  10,  15,  15,  10,   0, -30,
    -30,   5,  15,  20,  20,  15,   5, -30,
    -30,   0,  15,  20,  20,  15,   0, -30,
    -30,   5,  10,  15,  15,  10,   5, -30,
    -40, -20,   0,   5,   5,   0, -20, -40,
    -50, -40, -30, -30, -30, -30, -40, -50,
};

inline constexpr PositionalScore bishopPositionalScore{
    -20, -10, -10, -10, -10, -10, -10, -20,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   5,   5,  10,  10,   5,   5, -10,
    -10,   0,  10,  10,  10,  10,   0, -10,
    -10,  10,  10,  10,  10,  10,  10, -10,
    -10,   5,   0,   0,   0,   0,   5, -10,
    -20, -10, -10, -10, -10, -10, -10, -20,
};

inline constexpr PositionalScore rookWPositionalScore{
      0,   0,   0,   0,   0,   0,   0,   0,
      5,  10,  10,  10,  10,  10,  10,   5,
     -5,   0,   0,   0,   0,   0,   0,  -5,
     -5,   0,   0,   0,   0,   0,   0,  -5,
     -5,   0,   0,   0,   0,   0,   0,  -5,
     -5,   0,   0,   0,   0,   0,   0,  -5,
     -5,   0,   0,   0,   0,   0,   0,  -5,
      0,   3,   4,   5,   5,   4,   3,   0,
};

// Not symmetrical from left to right either: b3 and c2 earn 5, g3 and f2 nothing.
inline constexpr PositionalScore queenPositionalScore{
    -20, -10, -10,  -5,  -5, -10, -10, -20,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
     -5,   0,   5,   5,   5,   5,   0,  -5,
     -5,   0,   5,   5,   5,   5,   0,  -5,
    -10,   5,   5,   5,   5,   5,   0, -10,
    -10,   0,   5,   0,   0,   0,   0, -10,
    -20, -10, -10,  -5,  -5, -10, -10, -20,
};

// Castling kingside takes the king from e1 to g1 for 30 points, and the rook's way from h1 to f1
// adds 4 from its own table.
inline constexpr PositionalScore kingWPositionalScore{
    -30, -40, -40, -50, -50, -40, -40, -30,
    -30, -40, -40, -50, -50, -40, -40, -30,
    -30, -40, -40, -50, -50, -40, -40, -30,
    -30, -40, -40, -50, -50, -40, -40, -30,
    -20, -30, -30, -40, -40, -30, -30, -20,
    -10, -20, -20, -20, -20, -20, -20, -10,
     20,  20,   0,   0,   0,   0,  20,  20,
     20,  30,  10,   0,   0,  10,  30,  20,
};
// clang-format on

constexpr PositionalScore mirrored(const PositionalScore& white) {
    PositionalScore black{};
    for (std::size_t square = 0; square < squareCount; ++square) {
        // Flips the rows and keeps the column: square 12, e7, is in row 1 and column 4, so it
        // reads 8 * 6 + 4 = 52, e2, and a Black pawn there gets the same -20.
        black[square] = white[8 * (7 - square / 8) + square % 8];
    }
    return black;
}

inline constexpr PositionalScore pawnBPositionalScore = mirrored(pawnWPositionalScore);
inline constexpr PositionalScore rookBPositionalScore = mirrored(rookWPositionalScore);
inline constexpr PositionalScore kingBPositionalScore = mirrored(kingWPositionalScore);

/// By player and piece type. Both sides read the knight, bishop and queen tables as they stand,
/// unmirrored, so the evaluation is not quite the same for White and Black.
inline constexpr std::array piecePositionalScore{
    std::array{pawnWPositionalScore, knightPositionalScore, bishopPositionalScore,
               rookWPositionalScore, queenPositionalScore, kingWPositionalScore},
    std::array{pawnBPositionalScore, knightPositionalScore, bishopPositionalScore,
               rookBPositionalScore, queenPositionalScore, kingBPositionalScore},
};

/// By player, piece type and square: value and placement together.
inline constexpr auto pieceWorth = [] {
    auto worth = piecePositionalScore;
    for (auto& side : worth) {
        for (std::size_t type = 0; type < side.size(); ++type) {
            // A White pawn on e4 comes to 100 + 20 = 120, a White king on g1 to 20000 + 30 =
            // 20030.
            for (int& score : side[type]) score += pieceValue[type];
        }
    }
    return worth;
}();

} // namespace voskell
