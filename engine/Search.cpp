// Fixed-depth negamax with alpha-beta pruning. A position's score is the best of its successors'
// scores, negated. `alpha` is what the side to move is sure of already and `beta` the most that
// its opponent will allow, so once alpha reaches beta the remaining moves cannot matter.

#include "board/GameState.h"
#include "board/LegalMove.h"
#include "engine/AI.h"
#include "engine/Evaluation.h"
#include "frontend/Voskell.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace voskell {

namespace {

const Evaluation& recordAfter(const LegalMove& move) { return move.getNewState().getEval(); }

bool wasSearched(const LegalMove& move) { return recordAfter(move).getDepth() >= 0; }

/// The order in which to try the moves: the one that left the opponent worst off in an earlier
/// search comes first. It is an insertion sort in which a move passes every successor that scored
/// higher and every one that was never searched. That is no strict weak order, so a library sort
/// would give another list, and with it other node counts and other moves.
std::vector<LegalMove*> sort(std::vector<LegalMove>& moves) {
    std::vector<LegalMove*> order; // last move first, because most moves pass all the others
    order.reserve(moves.size());
    int lowestSearched = std::numeric_limits<int>::max();
    for (LegalMove& move : moves) {
        const int score = recordAfter(move).getScore();
        const auto staysAhead = [score](const LegalMove* other) {
            return wasSearched(*other) && recordAfter(*other).getScore() <= score;
        };
        if (score < lowestSearched) {
            order.push_back(&move);
        } else {
            order.insert(std::find_if(order.begin(), order.end(), staysAhead), &move);
        }
        if (wasSearched(move)) lowestSearched = std::min(lowestSearched, score);
    }
    std::ranges::reverse(order);
    return order;
}

} // namespace

void GameState::takeStoredRecord() {
    if (auto stored = Voskell::getAI().transpositionTable.get(*this)) {
        eval.takeResults(std::move(*stored));
    }
}

int GameState::search(int depth, int alpha, int beta) {
    AI& ai = Voskell::getAI();
    ++ai.nodeCount;
    if (!eval.isSettled(depth)) {
        eval.search(depth, alpha, beta);
        ai.transpositionTable.put(*this);
        ++ai.evalCount;
    }
    return eval.getScore();
}

void Evaluation::search(int wantedDepth, int alpha, int beta) {
    if (isSettled(wantedDepth)) return;
    depth = wantedDepth;
    accurate = true;
    if (depth <= 0) {
        score = evaluate();
    } else {
        searchMoves(alpha, beta);
    }
}

void Evaluation::searchMoves(int alpha, int beta) {
    std::vector<LegalMove> moves = state.getLegalMoves();
    if (moves.empty()) {
        score = state.isInCheck() ? -mateScore : 0;
        return;
    }

    LegalMove* best = nullptr;
    score = -mateScore;
    for (LegalMove* move : sort(moves)) {
        const int value = -move->getNewState().search(depth - 1, -beta, -alpha);
        if (value > score) {
            best = move;
            score = value;
            alpha = std::max(alpha, value);
        }
        if (alpha >= beta) {
            accurate = false;
            score = alpha;
            break;
        }
    }
    // When every move is mated, the best move of an earlier search, if there was one, stands.
    if (best) bestMove = std::make_unique<LegalMove>(std::move(*best));
}

} // namespace voskell
