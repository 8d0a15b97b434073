#include "engine/TranspositionTable.h"

#include "board/LegalMove.h"

#include <absl/cleanup/cleanup.h>

#include <algorithm>

namespace voskell {

TranspositionEvaluation::TranspositionEvaluation(const GameState& state)
    : score(static_cast<std::int16_t>(state.getEval().getScore())),
      depth(static_cast<std::int8_t>(state.getEval().getDepth())),
      accurate(state.getEval().isAccurate()) {
    if (const Move* best = state.getEval().getBestMove()) bestMove = *best;
}

TranspositionTable::TranspositionTable(std::size_t initialCapacity) {
    hashtable.reserve(initialCapacity);
}

void TranspositionTable::put(const GameState& state) {
    hashtable.insert_or_assign(HashKey(state), TranspositionEvaluation(state));
}

std::optional<Evaluation> TranspositionTable::get(const GameState& state) {
    const auto found = hashtable.find(HashKey(state));
    if (found == hashtable.end()) return std::nullopt;
    return rebuild(state, found->second);
}

// Replaying the best move builds a position, which comes back to `get` for its own record. When
// both sides move a piece out and back, the stored moves form a circle that would never end.
Evaluation TranspositionTable::rebuild(const GameState& state, TranspositionEvaluation entry) {
    const HashKey key(state);
    if (std::ranges::find(chain, key) != chain.end()) entry.bestMove.reset();

    chain.push_back(key);
    const absl::Cleanup leaveChain = [this] { chain.pop_back(); };
    return {state, entry.depth, entry.score, entry.bestMove, entry.accurate};
}

} // namespace voskell
