#pragma once

#include "board/Square.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace voskell {

/// The squares that a piece could reach from one square: an ordered list for generating moves,
/// and the same squares as a set for testing them.
class Targets {
public:
    constexpr void add(Square square) {
        list.at(count++) = square;
        set.insert(square);
    }

    constexpr const Square* begin() const { return list.data(); }
    constexpr const Square* end() const { return list.data() + count; }
    constexpr SquareSet asSet() const { return set; }

private:
    SquareSet set;
    std::array<Square, 8> list{};
    std::uint8_t count = 0;
};

using MoveTable = std::array<Targets, squareCount>;

/// A displacement, positive towards the h-file and towards rank 8.
struct Step {
    int files;
    int ranks;
};

/// Where a step leads, unless it leaves the board.
constexpr std::optional<Square> takeStep(Square from, Step step) {
    const int column = from % 8 + step.files;
    const int row = from / 8 - step.ranks;
    if (column < 0 || column >= 8 || row < 0 || row >= 8) return std::nullopt;
    return static_cast<Square>(8 * row + column);
}

/// The table of a piece that takes any one of the steps, in their order.
constexpr MoveTable stepTable(std::initializer_list<Step> steps) {
    MoveTable table{};
    for (const Square from : SquareSet::all()) {
        Targets targets;
        for (const Step step : steps) {
            if (const auto to = takeStep(from, step)) targets.add(*to);
        }
        table[from] = targets;
    }
    return table;
}

/// The table of a piece that repeats one step up to the edge, nearest square first.
constexpr MoveTable rayTable(Step step) {
    MoveTable table{};
    for (const Square from : SquareSet::all()) {
        Targets targets;
        for (auto to = takeStep(from, step); to; to = takeStep(*to, step)) targets.add(*to);
        table[from] = targets;
    }
    return table;
}

} // namespace voskell
