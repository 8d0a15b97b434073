#pragma once

#include "board/Exceptions.h"
#include "board/GameState.h"
#include "frontend/Game.h"
#include "frontend/Voskell.h"
#include "frontend/XBoard.h"
#include "tests/support/Capture.h"
#include "tests/support/Positions.h"
#include "tests/support/ScratchDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <re2/re2.h>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace voskell {

/// Output with "_" for the time in each thinking line.
inline std::string withoutTimes(std::string output) {
    static const RE2 thinking(R"((?m)^(\d+ -?\d+) \d+ )", RE2::Latin1);
    RE2::GlobalReplace(&output, thinking, R"(\1 _ )");
    return output;
}

/// The position after moves that are separated by blanks.
inline GameState after(const std::string& fen, const std::string& moves) {
    std::optional<GameState> state(fen);
    std::istringstream words(moves);
    for (std::string word; words >> word;) state.emplace(GameState(*state, Move(word)));
    return std::move(*state);
}

/// The message with which the action fails.
std::string failureOf(const auto& action) {
    try {
        action();
    } catch (const Exception& failure) {
        return failure.getMessage();
    }
    return "no failure";
}

/// A freshly started program inside the test's process.
class Fixture : public testing::Test {
protected:
    Fixture() {
        Voskell::setProtocol(std::make_unique<XBoard>());
        Voskell::newGame();
    }

    /// Enters lines at the console, and gives all output since the last call.
    std::string say(const std::string& lines) {
        std::istringstream input(lines);
        for (std::string line; std::getline(input, line);) Voskell::handleLine(line);
        return withoutTimes(output.take());
    }

    ScratchDirectory directory;
    Capture output{std::cout};
};

} // namespace voskell
