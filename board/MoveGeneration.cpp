// The move list, by generate and test: the move tables propose candidates and the rules decide.

#include "board/GameState.h"
#include "board/LegalMove.h"
#include "board/Moves.h"

#include <absl/container/inlined_vector.h>

namespace voskell {

using enum PieceType;

namespace {

/// Every legal move of a position in order, among some that the rules will refuse.
class Candidates {
public:
    explicit Candidates(const GameState& state)
        : board(state.getBoard()), player(state.getActivePlayer()),
          pawnPrey(board.pieces(opponent(player))) {
        if (const auto square = state.getEnPassant()) pawnPrey.insert(*square);
        for (const Square from : board.pieces(player)) addPiece(from);
    }

    auto begin() const { return moves.begin(); }
    auto end() const { return moves.end(); }
    auto size() const { return moves.size(); }

private:
    void addPiece(Square from) {
        switch (board.typeOn(from)) {
        case PAWN: addPawn(from); break;
        case KNIGHT:
            for (const Square to : Moves::knight[from]) add(from, to);
            break;
        case BISHOP:
            for (const MoveTable* ray : Moves::diagonals) addRay(from, *ray);
            break;
        case ROOK:
            for (const MoveTable* ray : Moves::straights) addRay(from, *ray);
            break;
        case QUEEN:
            for (std::size_t i = 0; i < Moves::diagonals.size(); ++i) {
                addRay(from, *Moves::diagonals[i]);
                addRay(from, *Moves::straights[i]);
            }
            break;
        case KING:
            for (const Square to : Moves::king[from]) add(from, to);
            break;
        }
    }

    void addPawn(Square from) {
        for (const Square to : Moves::pawnPushes(player)[from]) {
            if (board.isOccupied(to)) break;
            addPawnMove(from, to);
        }
        // As a set the captures keep their table's order: the one nearer the a-file comes first.
        for (const Square to : Moves::pawnCaptures(player)[from].asSet() & pawnPrey) {
            addPawnMove(from, to);
        }
    }

    void addPawnMove(Square from, Square to) {
        if (Moves::relativeRank(player, from) == 7) {
            for (const PieceType type : {QUEEN, ROOK, BISHOP, KNIGHT}) {
                moves.emplace_back(from, to, type);
            }
        } else {
            moves.emplace_back(from, to);
        }
    }

    void addRay(Square from, const MoveTable& ray) {
        for (const Square to : ray[from]) {
            add(from, to);
            if (board.isOccupied(to)) break;
        }
    }

    void add(Square from, Square to) {
        if (!board.pieces(player).contains(to)) moves.emplace_back(from, to);
    }

    const Board& board;
    Player player;
    SquareSet pawnPrey;                  ///< The only squares on which a pawn might capture.
    absl::InlinedVector<Move, 80> moves; // goes to the heap in the rare position that has more
};

} // namespace

// This loop is where the search spends its time. Flattening has the compiler inline the rules and
// the successor's constructor, which ask many of the same small questions about a move.
[[gnu::flatten]] std::vector<LegalMove> GameState::getLegalMoves() const {
    const Candidates candidates(*this);
    std::vector<LegalMove> moves;
    moves.reserve(candidates.size());
    for (const Move move : candidates) {
        if (!refusalOf(move)) moves.emplace_back(*this, AcceptedMove(move));
    }
    return moves;
}

} // namespace voskell
