#pragma once

#include "board/Castling.h"
#include "board/MoveTable.h"
#include "board/Piece.h"
#include "board/Square.h"

#include <array>
#include <string>
#include <string_view>

namespace voskell {

class GameState;

/// The geometry of the board, worked out at compile time. North is towards rank 8 and east towards
/// the h-file. Moves are generated in the order of these tables and the search breaks ties by that
/// order, so reordering a table changes how the engine plays.
namespace Moves {

constexpr int toRank(Square square) { return 8 - square / 8; }
constexpr char toFile(Square square) { return static_cast<char>('a' + square % 8); }

/// The rank as the player counts it: 2 is where the pawns start, 8 where they promote.
constexpr int relativeRank(Player player, Square square) {
    return player == Player::WHITE ? toRank(square) : 9 - toRank(square);
}

/// The square on file 'a' to 'h' and rank 1 to 8.
constexpr Square toIndex(char file, int rank) {
    return static_cast<Square>(file - 'a' + 8 * (8 - rank));
}

/// The square that a text from "a1" to "h8" names. Throws if the text has no file or no rank.
Square toIndex(std::string_view text);

/// A square's name, such as "e4".
std::string toCoOrdinate(Square square);

inline constexpr MoveTable north = rayTable({0, 1});
inline constexpr MoveTable east = rayTable({1, 0});
inline constexpr MoveTable south = rayTable({0, -1});
inline constexpr MoveTable west = rayTable({-1, 0});
inline constexpr MoveTable northWest = rayTable({-1, 1});
inline constexpr MoveTable northEast = rayTable({1, 1});
inline constexpr MoveTable southEast = rayTable({1, -1});
inline constexpr MoveTable southWest = rayTable({-1, -1});

using Rays = std::array<const MoveTable*, 4>;
inline constexpr Rays straights{&north, &east, &south, &west};
inline constexpr Rays diagonals{&northWest, &northEast, &southEast, &southWest};

inline constexpr MoveTable knight =
    stepTable({{-2, 1}, {-2, -1}, {2, -1}, {2, 1}, {-1, 2}, {-1, -2}, {1, -2}, {1, 2}});

/// The squares that a king attacks.
inline constexpr MoveTable kingSteps =
    stepTable({{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}});

/// The squares that a king moves to: its steps, then from e1 and e8 the castling targets.
inline constexpr MoveTable king = [] {
    MoveTable table = kingSteps;
    for (const Castling& castling : Castlings::all) table[castling.kingFrom].add(castling.kingTo);
    return table;
}();

constexpr MoveTable pushTable(Player player, int forward) {
    MoveTable table = stepTable({{0, forward}});
    for (const Square from : SquareSet::all()) {
        if (relativeRank(player, from) == 2) table[from].add(*takeStep(from, {0, 2 * forward}));
    }
    return table;
}

inline constexpr MoveTable pawnW = pushTable(Player::WHITE, 1);
inline constexpr MoveTable pawnB = pushTable(Player::BLACK, -1);
inline constexpr MoveTable pawnWX = stepTable({{-1, 1}, {1, 1}});
inline constexpr MoveTable pawnBX = stepTable({{-1, -1}, {1, -1}});

constexpr const MoveTable& pawnPushes(Player player) {
    return player == Player::WHITE ? pawnW : pawnB;
}

constexpr const MoveTable& pawnCaptures(Player player) {
    return player == Player::WHITE ? pawnWX : pawnBX;
}

using SetTable = std::array<SquareSet, squareCount>;

constexpr SetTable unite(const Rays& rays) {
    SetTable lines{};
    for (const Square from : SquareSet::all()) {
        for (const MoveTable* ray : rays) lines[from] = lines[from] | (*ray)[from].asSet();
    }
    return lines;
}

/// What a rook and a bishop attack on an empty board.
inline constexpr SetTable straightLines = unite(straights);
inline constexpr SetTable diagonalLines = unite(diagonals);

/// `between[a][b]` holds the squares strictly between a and b; it is empty if they share no line.
extern const std::array<SetTable, squareCount> between;

/// Whether the table lists the move.
constexpr bool movable(const MoveTable& table, Square from, Square to) {
    return table[from].asSet().contains(to);
}

/// Whether the ray lists the move and nothing stands in its way. `to` itself may be occupied.
bool slideable(const MoveTable& ray, Square from, Square to, const GameState& state);

} // namespace Moves
} // namespace voskell
