#pragma once

#include <cstdint>
#include <string_view>

namespace voskell {

class LegalMove;

/// How the program talks to a chess interface.
class CommunicationProtocol {
public:
    virtual ~CommunicationProtocol() = default;

    /// Reports a finished depth of the search. The score is in centipawns for the side to move.
    virtual void showThinking(int ply, int score, int milliseconds, std::int64_t nodes,
                              std::string_view variation) = 0;

    /// Handles a line of input. Throws `IllegalMoveException` for a move that is refused.
    virtual void processCommand(std::string_view line) = 0;

    /// Passes a notice on to the user.
    virtual void notify(std::string_view text) = 0;

    /// Shows the user an error.
    virtual void error(std::string_view text) = 0;

    /// Announces the engine's move.
    virtual void AIMove(const LegalMove& move) = 0;
};

} // namespace voskell
