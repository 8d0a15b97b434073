#pragma once

#include "board/Move.h"
#include "board/Piece.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace voskell {

class GameState;
class LegalMove;

/// Scores are in centipawns, for the side to move. A mated side scores `-mateScore`, however far
/// away the mate is.
inline constexpr int mateScore = 32000;

/// What the search has found out about one position. Every position carries such a record.
class Evaluation {
public:
    /// A record that has never been searched. The position must outlive it.
    explicit Evaluation(const GameState& state);

    /// A record rebuilt from the transposition table. The best move is played again, and so its
    /// successor is looked up in turn. A move that does not fit is reported and left out.
    Evaluation(const GameState& state, std::int8_t depth, std::int16_t score,
               std::optional<Move> bestMove, bool accurate);

    Evaluation(Evaluation&& other) noexcept;
    ~Evaluation();

    int getScore() const { return score; }
    /// The depth of the last search, or -1 if there was none.
    int getDepth() const { return depth; }
    /// False if the last search was cut off, so that the score is only a lower bound.
    bool isAccurate() const { return accurate; }
    /// The best move, or null. Its successor's record continues the principal variation.
    const LegalMove* getBestMove() const { return bestMove.get(); }

    /// Takes over what another record has found out about the same position.
    void takeResults(Evaluation&& other) noexcept;

    /// The static score: material and placement, without looking at any move.
    int evaluate() const;

    /// Whether the score can stand in for a search to the given depth.
    bool isSettled(int wantedDepth) const { return accurate && depth >= wantedDepth; }

    /// Negamax alpha-beta search, which leaves its results in this record.
    void search(int wantedDepth, int alpha, int beta);

private:
    int analyseMaterial(Player player) const;
    void searchMoves(int alpha, int beta);

    const GameState& state;
    std::unique_ptr<LegalMove> bestMove;
    int score = 0;
    int depth = -1;
    bool accurate = true;
};

} // namespace voskell
