#include "frontend/Voskell.h"

#include "engine/AI.h"
#include "frontend/CommunicationProtocol.h"
#include "frontend/Game.h"

#include <cassert>
#include <iostream>
#include <utility>

namespace voskell {

std::unique_ptr<CommunicationProtocol> Voskell::protocol;
std::unique_ptr<Game> Voskell::game;
std::unique_ptr<AI> Voskell::ai;

CommunicationProtocol& Voskell::getProtocol() {
    assert(protocol);
    return *protocol;
}

Game& Voskell::getGame() {
    assert(game);
    return *game;
}

AI& Voskell::getAI() {
    assert(ai);
    return *ai;
}

void Voskell::setProtocol(std::unique_ptr<CommunicationProtocol> newProtocol) {
    protocol = std::move(newProtocol);
}

// The engine refers to its game, so the old game stays until the new engine is complete.
void Voskell::newGame() {
    auto nextGame = std::make_unique<Game>();
    ai = std::make_unique<AI>(*nextGame);
    game = std::move(nextGame);
}

void Voskell::write(std::string_view line) {
    std::cout << line << '\n' << std::flush;
    std::cout.clear(); // or one failed write would silence all later ones
}

} // namespace voskell
