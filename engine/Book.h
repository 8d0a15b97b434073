#pragma once

#include "board/Exceptions.h"
#include "board/GameState.h"
#include "board/HashKey.h"
#include "board/Move.h"

#include <absl/container/flat_hash_map.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace voskell {

class WeightedMove : public Move {
public:
    WeightedMove(Move move, std::int32_t weight) : Move(move), weight(weight) {}

    std::int32_t getWeight() const { return weight; }

private:
    std::int32_t weight;
};

/// The book's file does not exist or cannot be opened.
class NoBookException : public Exception {
public:
    explicit NoBookException(const std::string& fileName)
        : Exception("NoBookException", fileName + " cannot be opened") {}
};

/// An opening book. Its file holds records of two lines: a position in FEN, then moves with their
/// weights, such as "e2e4{40} d2d4{35}". "#END#" in place of a position ends the book.
class Book {
public:
    /// Reads the whole file. Throws `NoBookException`, or another `Exception` that says what is
    /// wrong with the file.
    explicit Book(const std::string& fileName);

    /// One of the position's moves, drawn with a chance in proportion to its weight. The move has
    /// not been checked against the rules.
    std::optional<Move> getMoveFrom(const GameState& state) const;

private:
    absl::flat_hash_map<HashKey, std::vector<WeightedMove>, HashKey::Hasher> hashtable;
};

} // namespace voskell
