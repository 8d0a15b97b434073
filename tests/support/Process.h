#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace voskell {

/// The built program at the other end of three pipes. A read that would hang throws instead.
class Process {
public:
    struct Outcome {
        std::string output;
        std::string errors;
        int status; ///< As a shell reports it: 128 + N after death by signal N.
    };

    /// Runs a shell command, such as a `ulimit`, before the program takes the shell's place.
    explicit Process(const std::string& preparation = "true");
    Process(const Process&) = delete;
    ~Process();

    void send(std::string_view text) const;
    std::string readLine() const;
    void interrupt() const;
    void stopListening();

    /// Ends the input and waits for the program to exit.
    Outcome finish();

private:
    pid_t pid = 0;
    int input = -1;
    int output = -1;
    int errors = -1;
};

} // namespace voskell
