#pragma once

#include "board/GameState.h"
#include "board/HashKey.h"
#include "board/Move.h"
#include "engine/Evaluation.h"

#include <absl/container/flat_hash_map.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace voskell {

/// A search record as the table stores it. Score and depth keep only their low bits.
struct TranspositionEvaluation {
    explicit TranspositionEvaluation(const GameState& state);

    std::optional<Move> bestMove;
    std::int16_t score;
    std::int8_t depth;
    bool accurate;
};

static_assert(sizeof(HashKey) + sizeof(TranspositionEvaluation) == 16);

/// Search results by position, so that a position met again, by another order of moves or in the
/// next iteration, starts from what is known about it. It grows as needed and evicts nothing.
class TranspositionTable {
public:
    explicit TranspositionTable(std::size_t initialCapacity);

    /// Stores the position's record in place of any earlier one, even a deeper one.
    void put(const GameState& state);

    /// A new record for the position with the stored results, if there are any. The whole chain of
    /// best moves is rebuilt; where it returns to one of its own positions, it ends.
    std::optional<Evaluation> get(const GameState& state);

    /// The number of entries.
    std::size_t size() const { return hashtable.size(); }

private:
    // Most lookups miss, so this is kept out of the move list's flattened loop.
    [[gnu::noinline]] Evaluation rebuild(const GameState& state, TranspositionEvaluation entry);

    absl::flat_hash_map<HashKey, TranspositionEvaluation, HashKey::Hasher> hashtable;
    std::vector<HashKey> chain; ///< The positions whose records are being rebuilt.
};

} // namespace voskell
