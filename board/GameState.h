#pragma once

#include "board/Board.h"
#include "board/Castling.h"
#include "board/Move.h"
#include "engine/Evaluation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace voskell {

class LegalMove;

/// A move that has passed the rules and need not be tested again. Only a position can make one.
class AcceptedMove : public Move {
    friend class GameState;
    explicit AcceptedMove(Move move) : Move(move) {}
};

/// One position. It never changes: playing a move builds a new position, and only the search record
/// that it carries is ever written to.
class GameState {
public:
    /// The initial position.
    GameState();

    /// Reads FEN. Only the form is checked, so the position may have no king, pawns on the back
    /// ranks, or rights that nothing can use. Throws `InvalidInputException`.
    explicit GameState(std::string_view fen);

    /// The position after a move, with the record that the current engine's transposition table
    /// holds for it. Throws `IllegalMoveException`.
    GameState(const GameState& prev, Move move);
    GameState(const GameState& prev, AcceptedMove move);

    /// A copy starts with a fresh record, while a moved position keeps the record that it had.
    GameState(const GameState& prev);
    GameState(GameState&& other) noexcept;
    GameState& operator=(const GameState&) = delete;
    GameState& operator=(GameState&&) = delete;
    ~GameState() = default;

    const Board& getBoard() const { return board; }
    Player getActivePlayer() const { return activePlayer; }
    bool isInCheck() const { return inCheck; }
    CastlingRights getCastlingRights() const { return rights; }
    bool canCastleWhiteKingside() const { return rights.has(Castlings::whiteKingside); }
    bool canCastleWhiteQueenside() const { return rights.has(Castlings::whiteQueenside); }
    bool canCastleBlackKingside() const { return rights.has(Castlings::blackKingside); }
    bool canCastleBlackQueenside() const { return rights.has(Castlings::blackQueenside); }
    /// The square that a pawn has just passed over, whether or not it can be taken there.
    std::optional<Square> getEnPassant() const { return enPassant; }
    /// Half-moves since the last capture or pawn move.
    int getHalfMoves() const { return halfMoves; }
    int getMoveNumber() const { return moveNumber; }
    const Evaluation& getEval() const { return eval; }
    Evaluation& getEval() { return eval; }

    /// Equal to `Zobrist::hash` of the position, but without its pass over the board.
    std::int64_t getKey() const;

    /// Whether the player attacks the square.
    bool isCoveredBy(Player player, Square square) const;
    /// Whether the player who is not to move attacks the square.
    bool isUnderAttack(Square square) const;

    /// Compares the pieces, the castling rights and the en passant square, but neither the side to
    /// move nor the clocks.
    bool equals(const GameState& other) const;

    /// Every legal move with its successor: piece by piece from a8 to h1, and for each piece in the
    /// order of its tables in `Moves`.
    std::vector<LegalMove> getLegalMoves() const;

    /// The six fields of FEN, a blank, and "+" if the side to move is in check.
    std::string toFEN() const;

    /// The score for the side to move, searched to `depth` unless the record holds it already.
    /// Counts the visit in the current engine and stores a new result in its table.
    int search(int depth, int alpha, int beta);

private:
    enum class Refusal : std::uint8_t {
        NoPiece,
        OutOfTurn,
        FriendlyTarget,
        BadMovement,
        CannotCastle,
        NoPromotion,
        KingInCheck,
    };

    // What is legal: Rules.cpp.
    AcceptedMove accept(Move move) const;
    std::optional<Refusal> refusalOf(Move move) const;
    bool followsMovement(Move move) const;
    bool followsPawnMovement(Move move) const;
    bool canCastle(const Castling& castling) const;
    bool leavesKingInCheck(Move move) const;
    bool mayExposeKing(Move move) const;

    // What a move does: Successor.cpp.
    const Castling* castlingOf(Move move) const;
    bool isPromotion(Move move) const;
    std::optional<Square> enPassantVictim(Move move) const;
    std::optional<Square> squarePassedOver(Move move) const;
    Board boardAfter(Move move) const;
    CastlingRights rightsAfter(Move move) const;
    int halfMovesAfter(Move move) const;

    // Defined with `search` in engine/Search.cpp, since both need the engine.
    void takeStoredRecord();

    Board board;
    Player activePlayer = Player::WHITE;
    bool inCheck = false;
    CastlingRights rights;
    std::optional<Square> enPassant;
    int halfMoves = 0;
    int moveNumber = 1;
    Evaluation eval{*this};
};

} // namespace voskell
