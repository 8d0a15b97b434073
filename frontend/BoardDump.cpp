/*
 * Prints the current position for a person to read, one `write` per line, from rank 8 down so that
 * White is at the bottom.
 */
#include "board/GameState.h"
#include "board/Moves.h"
#include "board/Zobrist.h"
#include "frontend/Game.h"
#include "frontend/Voskell.h"

#include <absl/strings/str_cat.h>

namespace voskell {

namespace {

std::string rankLine(const Board& board, int rank) {
    std::string line = absl::StrCat(rank, "| ");
    for (char file = 'a'; file <= 'h'; ++file) {
        const auto piece = board[Moves::toIndex(file, rank)];
        line += piece ? piece->getChar() : '-';
        line += ' ';
    }
    return line;
}

} // namespace

void Voskell::printBoard() {
    const GameState& state = getGame().getCurrentState();
    for (int rank = 8; rank >= 1; --rank) write(rankLine(state.getBoard(), rank));
    write("------------------");
    write(" | a b c d e f g h");
    // Evaluated afresh from the position alone, so it can differ from the score that a search has
    // left in the record.
    write(absl::StrCat("Evaluation: ", state.getEval().evaluate()));
    write(absl::StrCat("Hash: ", Zobrist::hash(state)));
}

} // namespace voskell
