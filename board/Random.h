#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace voskell {

/// A generator whose sequence differs from run to run.
inline std::mt19937_64 clockSeededGenerator() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto seed = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return std::mt19937_64(static_cast<std::uint64_t>(seed));
}

} // namespace voskell
