// Positions as text, in Forsyth-Edwards Notation.

#include "board/Exceptions.h"
#include "board/GameState.h"
#include "board/Moves.h"
#include "text/Integer.h"

#include <absl/strings/str_cat.h>
#include <re2/re2.h>

#include <algorithm>

namespace voskell {

namespace {

bool isFEN(std::string_view text) {
    static const RE2 FENPattern(R"(([pnbrqkPNBRQK\-\/1-8]+) ([wb]) (K)?(Q)?(k)?(q)?\-? )"
                                R"(([a-h][1-8])?\-?(?: (\d{1,2}) (\d{1,2}))?)",
                                RE2::Latin1);
    return RE2::FullMatch({text.data(), text.size()}, FENPattern);
}

/// Cuts the next field and its blank off the text.
std::string_view takeField(std::string_view& text) {
    const std::string_view field = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

// Slashes are only decoration, and a dash is one empty square.
Board readPlacement(std::string_view field) {
    Board board;
    std::size_t index = 0;
    for (const char letter : field) {
        if (letter == '/') continue;
        const auto piece = Piece::fromChar(letter);
        if (piece && index < squareCount) board.put(static_cast<Square>(index), *piece);
        index += piece || letter == '-' ? 1 : static_cast<std::size_t>(letter - '0');
    }
    if (index != squareCount) throw InvalidInputException("Unexpected error");
    return board;
}

CastlingRights readRights(std::string_view field) {
    CastlingRights rights;
    for (const Castling& castling : Castlings::all) {
        if (field.find(castling.letter) != std::string_view::npos) rights.grant(castling);
    }
    return rights;
}

std::optional<Square> readEnPassant(std::string_view field) {
    if (field.empty() || field == "-") return std::nullopt;
    return Moves::toIndex(field.substr(0, 2));
}

std::string writePlacement(const Board& board) {
    std::string text;
    for (const Square square : SquareSet::all()) {
        const bool startsRank = Moves::toFile(square) == 'a';
        if (startsRank && !text.empty()) text += '/';

        if (const auto piece = board[square]) {
            text += piece->getChar();
        } else if (!startsRank && text.back() >= '1' && text.back() <= '7') {
            ++text.back(); // the run of empty squares grows by one
        } else {
            text += '1';
        }
    }
    return text;
}

std::string writeRights(CastlingRights rights) {
    std::string text;
    for (const Castling& castling : Castlings::all) {
        if (rights.has(castling)) text += castling.letter;
    }
    return text.empty() ? "-" : text;
}

} // namespace

// The pattern vouches for the form, so the fields can be cut at the blanks. That is many times
// faster than capturing its groups, and a book has a position on every other line.
GameState::GameState(std::string_view fen) {
    if (!isFEN(fen)) throw InvalidInputException(fen);
    board = readPlacement(takeField(fen));
    activePlayer = takeField(fen) == "w" ? Player::WHITE : Player::BLACK;
    rights = readRights(takeField(fen));
    enPassant = readEnPassant(takeField(fen));
    halfMoves = parseInteger<int>(takeField(fen)).value_or(0);
    moveNumber = parseInteger<int>(takeField(fen)).value_or(1);
    inCheck = board.isInCheck(activePlayer);
}

std::string GameState::toFEN() const {
    return absl::StrCat(writePlacement(board), activePlayer == Player::WHITE ? " w " : " b ",
                        writeRights(rights), " ", enPassant ? Moves::toCoOrdinate(*enPassant) : "-",
                        " ", halfMoves, " ", moveNumber, " ", inCheck ? "+" : "");
}

} // namespace voskell
