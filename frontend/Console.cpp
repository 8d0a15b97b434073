// The console loop, where every failure ends up.

#include "board/Exceptions.h"
#include "frontend/Voskell.h"
#include "frontend/XBoard.h"
#include "text/LineReader.h"

#include <csignal>
#include <cstdlib>
#include <cxxabi.h>
#include <iostream>
#include <memory>
#include <new>
#include <typeinfo>

namespace voskell {

namespace {

std::string kindOf(const std::exception& failure) {
    const char* mangled = typeid(failure).name();
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : mangled;
}

void dump(const std::exception& failure, std::string_view line) {
    constexpr std::size_t longestQuote = 200;
    std::cerr << "voskell: " << kindOf(failure) << ": " << failure.what() << '\n'
              << "    while handling: " << line.substr(0, longestQuote) << '\n';
}

// Called in place of throwing: a hash map that failed to grow is not safe even to destroy.
[[noreturn]] void dieOutOfMemory() {
    std::cerr << "voskell: std::bad_alloc: out of memory\n";
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int Voskell::main() {
    std::set_new_handler(dieOutOfMemory);
    std::signal(SIGPIPE, SIG_IGN);
    std::cin.tie(nullptr); // `write` flushes each line; no need to flush again for each byte read

    LineReader input(std::cin);
    setProtocol(std::make_unique<XBoard>());
    newGame();
    while (const auto line = input.readLine()) {
        if (!handleLine(*line)) break;
    }
    return EXIT_SUCCESS;
}

bool Voskell::handleLine(std::string_view line) {
    if (line == "quit") return false;
    try {
        if (line == "new") {
            newGame();
        } else {
            getProtocol().processCommand(line);
        }
    } catch (const IllegalMoveException& refusal) {
        write(refusal.getMessage());
    } catch (const std::exception& failure) {
        dump(failure, line);
    }
    return true;
}

} // namespace voskell
