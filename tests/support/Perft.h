#pragma once

#include "board/GameState.h"
#include "board/LegalMove.h"

#include <cstdint>

namespace voskell {

/// The number of legal move sequences of the given length.
inline std::int64_t perft(const GameState& state, int depth) {
    if (depth == 0) return 1;
    std::int64_t count = 0;
    for (const LegalMove& move : state.getLegalMoves()) {
        count += perft(move.getNewState(), depth - 1);
    }
    return count;
}

} // namespace voskell
