#pragma once

#include <memory>
#include <string_view>

namespace voskell {

class AI;
class CommunicationProtocol;
class Game;

/// The running program: its front end, its game and the engine of that game, within reach of all
/// other code. Before a move is played anywhere, `setProtocol` and `newGame` must have been called.
class Voskell {
public:
    Voskell() = delete;

    /// Serves standard input until "quit" or its end, and gives the exit status.
    static int main();

    /// Handles one line of input and reports whatever goes wrong with it. False after "quit".
    static bool handleLine(std::string_view line);

    static CommunicationProtocol& getProtocol();
    static Game& getGame();
    static AI& getAI();

    static void setProtocol(std::unique_ptr<CommunicationProtocol> newProtocol);

    /// Replaces the game and the engine, which reads the book again.
    static void newGame();

    /// Writes a line to standard output at once. A failure of the output is ignored.
    static void write(std::string_view line);

    /// Writes a diagram of the current position, with its static score and its key.
    static void printBoard();

private:
    static std::unique_ptr<CommunicationProtocol> protocol;
    static std::unique_ptr<Game> game;
    static std::unique_ptr<AI> ai;
};

} // namespace voskell
