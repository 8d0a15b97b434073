/*
 * Runs the program under test as a child process with a pipe for each of its standard streams. The
 * constructor starts it, send and readLine talk to it, and finish ends its input, collects the
 * rest of its output and reaps it. The destructor kills and reaps a child for which finish was not
 * called. Streams closed early are marked by -1 and a reaped child by pid 0.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace voskell {

namespace {

void require(bool succeeded, const char* failure) {
    if (!succeeded) throw std::runtime_error(failure);
}

struct Pipe {
    Pipe() {
        require(pipe(ends.data()) == 0, "no pipe");
        // The copies made by dup2 survive exec, but these do not; otherwise the child would hold
        // the writing end of its own input and never see it end.
        for (const int end : ends) fcntl(end, F_SETFD, FD_CLOEXEC);
    }

    std::array<int, 2> ends{};
};

bool readByte(int descriptor, std::string& text) {
    constexpr int patienceInMilliseconds = 60'000;
    pollfd request{descriptor, POLLIN, 0};
    require(poll(&request, 1, patienceInMilliseconds) == 1, "the program does not answer");
    char byte = 0;
    // Reading one byte at a time lets readLine take nothing beyond its line.
    if (read(descriptor, &byte, 1) != 1) return false;
    text += byte;
    return true;
}

std::string readAll(int descriptor) {
    std::string text;
    while (descriptor >= 0 && readByte(descriptor, text)) {
    }
    return text;
}

} // namespace

Process::Process(const std::string& preparation) {
    // The program's path arrives as $0, and exec puts the program in the shell's place, so that
    // signals sent to pid reach it.
    const std::string command = preparation + " && exec \"$0\" --arguments are ignored";
    const Pipe in;
    const Pipe out;
    const Pipe err;
    // Writing to a child that has gone then returns an error for send to report, instead of
    // killing the test.
    std::signal(SIGPIPE, SIG_IGN);
    pid = fork();
    require(pid >= 0, "no process");
    if (pid == 0) {
        // A signal that we ignore would stay ignored, and hide that the program does not do so.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGPIPE, SIG_DFL);
        dup2(in.ends[0], STDIN_FILENO);
        dup2(out.ends[1], STDOUT_FILENO);
        dup2(err.ends[1], STDERR_FILENO);
        execl("/bin/sh", "sh", "-c", command.c_str(), VOSKELL_PROGRAM, nullptr);
        _exit(127);
    }
    // If the parent kept the writing ends open, readAll would not reach the end of the output.
    for (const int end : {in.ends[0], out.ends[1], err.ends[1]}) close(end);
    input = in.ends[1];
    output = out.ends[0];
    errors = err.ends[0];
}

Process::~Process() {
    for (const int end : {input, output, errors}) close(end);
    // pid is 0 after finish, and kill with 0 would hit the test's own process group.
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

void Process::send(std::string_view text) const {
    while (!text.empty()) {
        const ssize_t written = write(input, text.data(), text.size());
        require(written > 0, "the program does not listen");
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string Process::readLine() const {
    std::string line;
    while (!line.ends_with('\n') && readByte(output, line)) {
    }
    return line;
}

void Process::interrupt() const { kill(pid, SIGINT); }

void Process::stopListening() { close(std::exchange(output, -1)); }

Process::Outcome Process::finish() {
    close(std::exchange(input, -1));
    Outcome outcome{readAll(output), readAll(errors), 0};
    int status = 0;
    waitpid(std::exchange(pid, 0), &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

} // namespace voskell
