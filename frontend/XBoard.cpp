#include "frontend/XBoard.h"

#include "board/Exceptions.h"
#include "engine/AI.h"
#include "frontend/Game.h"
#include "frontend/Voskell.h"
#include "text/Integer.h"

#include <absl/strings/str_cat.h>

#include <algorithm>
#include <csignal>

namespace voskell {

namespace {

constexpr std::string_view features =
    R"(feature myname="Voskell" setboard=1 analyze=0 variants="normal" colors=0 done=1)";

/// If the line begins with the word: what follows the word and one more byte, normally a blank.
std::optional<std::string_view> argumentOf(std::string_view word, std::string_view line) {
    if (!line.starts_with(word)) return std::nullopt;
    return line.substr(std::min(word.size() + 1, line.size()));
}

void greet() {
    // xboard interrupts an engine that it believes to be pondering; the default action would kill
    // us. Until now there may have been a person at a terminal, who needs Ctrl-C.
    std::signal(SIGINT, SIG_IGN);
    Voskell::write("");
}

void takeBackBothMoves(Game& game) {
    game.undo();
    game.undo();
}

void playOpponentMove(std::string_view line) {
    Game& game = Voskell::getGame();
    AI& ai = Voskell::getAI();
    try {
        game.doMove(Move(line));
        if (!ai.force && !game.isGameOver()) ai.go();
    } catch (const InvalidInputException&) {
        // No move, so one of the many commands that we do without: "time", "level", "hard", ...
    }
}

} // namespace

void XBoard::processCommand(std::string_view line) {
    Game& game = Voskell::getGame();
    AI& ai = Voskell::getAI();

    // clang-format off
    if      (line == "bd")         Voskell::printBoard();
    else if (line == "fen")        Voskell::write(game.getCurrentState().toFEN());
    else if (line == "xboard")     greet();
    else if (line == "protover 2") Voskell::write(features);
    else if (line == "resign")     game.resign();
    else if (line == "go")         go();
    else if (line == "force")      ai.force = true;
    else if (line == "undo")       game.undo();
    else if (line == "remove")     takeBackBothMoves(game);
    else if (line == "post")       ai.post = true;
    else if (line == "nopost")     ai.post = false;
    else if (const auto fen = argumentOf("setboard", line)) setBoard(*fen);
    else if (const auto depth = argumentOf("sd", line))     setDepth(*depth);
    else playOpponentMove(line);
    // clang-format on
}

void XBoard::go() {
    if (Voskell::getGame().isGameOver()) {
        error("Game Over");
    } else {
        Voskell::getAI().go();
    }
}

void XBoard::setBoard(std::string_view fen) {
    try {
        Voskell::getGame().setGameState(GameState(fen));
    } catch (const InvalidInputException&) {
        error("Cannot parse FEN string");
    }
}

void XBoard::setDepth(std::string_view text) {
    if (const auto depth = parseInteger<std::int32_t>(text)) {
        Voskell::getAI().setSearchDepth(*depth);
    } else {
        error("Invalid Search Depth");
    }
}

void XBoard::showThinking(int ply, int score, int milliseconds, std::int64_t nodes,
                          std::string_view variation) {
    const int centiseconds = milliseconds / 10;
    Voskell::write(
        absl::StrCat(ply, " ", score, " ", centiseconds, " ", nodes, " ").append(variation));
}

void XBoard::notify(std::string_view /*text*/) {}

void XBoard::error(std::string_view text) {
    Voskell::write(std::string("tellusererror ").append(text));
}

void XBoard::AIMove(const LegalMove& move) { Voskell::write("move " + move.toString()); }

} // namespace voskell
