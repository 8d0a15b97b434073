#pragma once

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace voskell {

namespace Squares {

/// Squares are numbered as a diagram is read, from a8 = 0 to h1 = 63, and index arrays directly.
// clang-format off
enum Square : std::uint8_t {
    a8, b8, c8, d8, e8, f8, g8, h8,
    a7, b7, c7, d7, e7, f7, g7, h7,
    a6, b6, c6, d6, e6, f6, g6, h6,
    a5, b5, c5, d5, e5, f5, g5, h5,
    a4, b4, c4, d4, e4, f4, g4, h4,
    a3, b3, c3, d3, e3, f3, g3, h3,
    a2, b2, c2, d2, e2, f2, g2, h2,
    a1, b1, c1, d1, e1, f1, g1, h1,
};
// clang-format on

} // namespace Squares

using Squares::Square;

inline constexpr std::size_t squareCount = 64;

/// A set of squares with one bit for each: a bitboard. A loop over it runs from a8 to h1.
class SquareSet {
public:
    static constexpr SquareSet all() { return SquareSet(~std::uint64_t{0}); }

    constexpr SquareSet() = default;

    constexpr bool empty() const { return bits == 0; }
    constexpr bool contains(Square square) const { return ((bits >> square) & 1) != 0; }
    constexpr Square first() const {
        assert(!empty());
        return static_cast<Square>(std::countr_zero(bits));
    }

    constexpr void insert(Square square) { bits |= std::uint64_t{1} << square; }
    constexpr void erase(Square square) { bits &= ~(std::uint64_t{1} << square); }

    constexpr SquareSet operator&(SquareSet other) const { return SquareSet(bits & other.bits); }
    constexpr SquareSet operator|(SquareSet other) const { return SquareSet(bits | other.bits); }
    constexpr bool operator==(const SquareSet&) const = default;

    // The set is its own iterator: each step drops the first square, until none is left.
    constexpr SquareSet begin() const { return *this; }
    static constexpr SquareSet end() { return {}; }
    constexpr Square operator*() const { return first(); }
    constexpr void operator++() { bits &= bits - 1; }

private:
    constexpr explicit SquareSet(std::uint64_t bits) : bits(bits) {}

    std::uint64_t bits = 0;
};

} // namespace voskell
