/*
 * Draws the random bit strings and builds position keys from them. `ofRights` is computed from
 * `bitStrings`, so it must stay below it: globals of one source file are initialised in order.
 * `hash` joins the status share with that of every square, empty ones included.
 */
#include "board/Zobrist.h"

#include "board/GameState.h"
#include "board/Random.h"

namespace voskell::Zobrist {

const BitStrings bitStrings = [] {
    std::mt19937_64 generator = clockSeededGenerator();
    BitStrings drawn{};
    for (std::int64_t& bits : drawn) bits = static_cast<std::int64_t>(generator());
    return drawn;
}();

namespace {

/// Each right has one bit string for "held" and one for "lost". These are their XORs, worked out
/// once for every combination.
const auto ofRights = [] {
    std::array<std::int64_t, CastlingRights::combinations> keys{};
    for (unsigned bits = 0; bits < keys.size(); ++bits) {
        for (const Castling& castling : Castlings::all) {
            const std::size_t lost = CastlingRights(bits).has(castling) ? 0 : 1;
            keys[bits] ^= bitStrings[castlingOffset + 2 * castling.index + lost];
        }
    }
    return keys;
}();

} // namespace

std::int64_t ofStatus(Player activePlayer, CastlingRights rights, std::optional<Square> enPassant) {
    // The first en passant string means "none", so a square's string lies one further on: a8,
    // number 0, uses `enPassantOffset + 1`.
    return bitStrings[playerOffset + ordinal(activePlayer)] ^ ofRights[rights.getBits()] ^
           bitStrings[enPassant ? enPassantOffset + 1 + *enPassant : enPassantOffset];
}

std::int64_t hash(const GameState& state) {
    std::int64_t key =
        ofStatus(state.getActivePlayer(), state.getCastlingRights(), state.getEnPassant());
    for (const Square square : SquareSet::all()) key ^= ofSquare(square, state.getBoard()[square]);
    return key;
}

} // namespace voskell::Zobrist
