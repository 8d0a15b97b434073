#pragma once

#include <istream>
#include <optional>
#include <string>

namespace voskell {

/// Splits a stream into lines that end in LF, CR or CR LF. Every other byte is kept as it is.
class LineReader {
public:
    explicit LineReader(std::istream& input) : input(input) {}

    /// The next line without its end mark, which the last line need not have. Gives nothing once
    /// the input has ended or failed; the stream's `bad()` tells which.
    std::optional<std::string> readLine();

private:
    std::istream& input;
    bool afterCarriageReturn = false;
};

} // namespace voskell
