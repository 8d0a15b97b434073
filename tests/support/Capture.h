#pragma once

#include <ostream>
#include <sstream>
#include <string>

namespace voskell {

/// Collects what is written to a stream for as long as the object lives.
class Capture {
public:
    explicit Capture(std::ostream& stream) : stream(stream), original(stream.rdbuf(&buffer)) {}
    Capture(const Capture&) = delete;
    ~Capture() { stream.rdbuf(original); }

    /// What was written since the last call.
    std::string take() {
        std::string text = buffer.str();
        buffer.str("");
        return text;
    }

private:
    std::stringbuf buffer;
    std::ostream& stream;
    std::streambuf* original;
};

} // namespace voskell
