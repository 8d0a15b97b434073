#include "text/LineReader.h"

#include <utility>

namespace voskell {

std::optional<std::string> LineReader::readLine() {
    std::string line;
    for (char byte = 0; input.get(byte);) {
        // Looking ahead for the LF of a CR LF would block on a peer that ends its lines with CR
        // alone, so the line is handed out at the CR and the LF is dropped when it comes.
        const bool followsCarriageReturn = std::exchange(afterCarriageReturn, byte == '\r');
        if (byte == '\n' && followsCarriageReturn) continue;
        if (byte == '\n' || byte == '\r') return line;
        line.push_back(byte);
    }
    if (line.empty() || input.bad()) return std::nullopt;
    return line;
}

} // namespace voskell
