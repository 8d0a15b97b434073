#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace voskell {

/// Reads an optional minus sign and decimal digits. Gives nothing if the text holds anything else,
/// a blank or a plus sign included, or if the value does not fit.
template <std::signed_integral Integer>
std::optional<Integer> parseInteger(std::string_view text) {
    Integer value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

} // namespace voskell
