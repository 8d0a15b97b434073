/*
 * Builds the table of squares between any two on a shared line, and converts squares to and from
 * text.
 */
#include "board/Moves.h"

#include "board/GameState.h"
#include "text/Integer.h"

#include <stdexcept>

namespace voskell::Moves {

namespace {

constexpr SetTable squaresPassed(Square from) {
    SetTable passedOnTheWayTo{};
    for (const Rays& rays : {straights, diagonals}) {
        for (const MoveTable* ray : rays) {
            SquareSet passed;
            for (const Square to : (*ray)[from]) {
                // Stored before the square itself is added, so neither end counts as between: a1
                // to a4 gives a2 and a3, and neighbours give an empty set.
                passedOnTheWayTo[to] = passed;
                passed.insert(to);
            }
        }
    }
    return passedOnTheWayTo;
}

} // namespace

constexpr std::array<SetTable, squareCount> between = [] {
    std::array<SetTable, squareCount> table{};
    for (const Square from : SquareSet::all()) table[from] = squaresPassed(from);
    return table;
}();

Square toIndex(std::string_view text) {
    const char file = text.at(0);
    const auto rank = parseInteger<std::int8_t>(text.substr(1));
    if (!rank) throw std::invalid_argument("a square's rank must be a number");
    return toIndex(file, *rank);
}

std::string toCoOrdinate(Square square) {
    return {toFile(square), static_cast<char>('0' + toRank(square))};
}

bool slideable(const MoveTable& ray, Square from, Square to, const GameState& state) {
    // Squares that share no line also have an empty set between them and would pass as clear, so
    // movable has to be asked too.
    return movable(ray, from, to) && state.getBoard().isClearBetween(from, to);
}

} // namespace voskell::Moves
