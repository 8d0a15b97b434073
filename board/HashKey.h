#pragma once

#include "board/GameState.h"

#include <cstddef>
#include <cstdint>

namespace voskell {

/// A position's Zobrist key, as the key of a hash map.
class HashKey {
public:
    explicit HashKey(const GameState& state) : hash(state.getKey()) {}

    bool equals(HashKey other) const { return hash == other.hash; }
    bool operator==(const HashKey& other) const { return equals(other); }

    /// The key folded to 32 bits.
    std::int32_t hashCode() const { return static_cast<std::int32_t>(hash ^ (hash >> 32)); }

    /// The hash function for maps. The key's bits are random already and need no mixing.
    struct Hasher {
        std::size_t operator()(HashKey key) const { return static_cast<std::size_t>(key.hash); }
    };

private:
    std::int64_t hash;
};

} // namespace voskell
