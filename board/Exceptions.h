#pragma once

#include "board/Move.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace voskell {

/// A failure caused by input from outside, with a message that is meant for the user.
class Exception : public std::exception {
public:
    Exception(const char* kind, std::string message) : kind(kind), message(std::move(message)) {}

    /// The whole message. It may quote input that holds a NUL byte, where `what` would stop.
    const std::string& getMessage() const { return message; }
    const char* what() const noexcept override { return message.c_str(); }

    /// The kind of failure, followed by the message.
    std::string describe() const { return kind + (": " + message); }

private:
    const char* kind;
    std::string message;
};

/// A move that the rules refuse. The message has the form that xboard expects.
class IllegalMoveException : public Exception {
public:
    IllegalMoveException() : IllegalMoveException("Illegal move") {}
    explicit IllegalMoveException(Move move)
        : IllegalMoveException("Illegal move: " + move.toString()) {}
    IllegalMoveException(const std::string& reason, Move move)
        : IllegalMoveException("Illegal move (" + reason + "): " + move.toString()) {}

private:
    explicit IllegalMoveException(std::string message)
        : Exception("IllegalMoveException", std::move(message)) {}
};

/// Text that is not the move or the position that it should be.
class InvalidInputException : public Exception {
public:
    explicit InvalidInputException(std::string_view text = {})
        : Exception("InvalidInputException", std::string("Invalid input: ").append(text)) {}
};

} // namespace voskell
