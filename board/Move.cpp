/*
 * Converts moves between coordinate notation and squares, refusing malformed text before any of it
 * is cut up.
 */
#include "board/Move.h"

#include "board/Exceptions.h"
#include "board/Moves.h"

#include <re2/re2.h>

namespace voskell {

namespace {

Move parse(std::string_view text) {
    static const RE2 coordinatePattern("([a-h][1-8])([a-h][1-8])([qrnbQRNB])?", RE2::Latin1);
    if (!RE2::FullMatch({text.data(), text.size()}, coordinatePattern)) {
        throw InvalidInputException(std::string(text) + " is not a move");
    }
    const Square source = Moves::toIndex(text.substr(0, 2));
    const Square dest = Moves::toIndex(text.substr(2, 2));
    if (text.size() == 4) return {source, dest};
    // The full match leaves only four or five characters, and a fifth is one of the pattern's
    // piece letters, so fromChar has a value here. Either case is accepted, while toString writes
    // lower case.
    return {source, dest, Piece::fromChar(text.back())->getType()};
}

} // namespace

Move::Move(std::string_view text) : Move(parse(text)) {}

std::string Move::toString() const {
    std::string text = Moves::toCoOrdinate(source) + Moves::toCoOrdinate(dest);
    if (const auto type = getPromotion()) text += getLowerChar(*type);
    return text;
}

} // namespace voskell
