/*
 * Loads the opening book into a map from positions to weighted moves and draws moves from it at
 * random. The constructor reads lines in pairs and hands the second of each to `readMoves`, which
 * cuts it up match by match. Faults are thrown, so a `Book` exists only once its file has been
 * read through to the end mark or the last line.
 */
#include "engine/Book.h"

#include "board/Random.h"
#include "frontend/CommunicationProtocol.h"
#include "frontend/Voskell.h"
#include "text/Integer.h"
#include "text/LineReader.h"

#include <absl/strings/str_cat.h>
#include <re2/re2.h>

#include <fstream>
#include <string_view>

namespace voskell {

namespace {

constexpr std::size_t initialCapacity = 120'000;

/// Cuts the next weighted move, and whatever stands before it, off the line.
std::optional<std::string_view> takeWeightedMove(std::string_view& line) {
    static const RE2 weightedMovePattern(R"(([a-h][1-8])([a-h][1-8])([qrnbQRNB])?\{(\d+)\})",
                                         RE2::Latin1);
    const re2::StringPiece rest(line.data(), line.size());
    re2::StringPiece match;
    // The search is unanchored, so text that does not fit the pattern is skipped without a report.
    if (!weightedMovePattern.Match(rest, 0, rest.size(), RE2::UNANCHORED, &match, 1)) {
        return std::nullopt;
    }
    // Drops everything up to the end of the match, so the next call starts behind it. The returned
    // view still points into the caller's text.
    line.remove_prefix(static_cast<std::size_t>(match.data() + match.size() - line.data()));
    return std::string_view(match.data(), match.size());
}

WeightedMove readWeightedMove(std::string_view text) {
    const std::size_t brace = text.find('{');
    // The length leaves out both braces: "e2e4{40}" has 8 characters and its brace at 4, so 8 - 4
    // - 2 = 2 digits remain.
    const auto weight = parseInteger<std::int32_t>(text.substr(brace + 1, text.size() - brace - 2));
    if (!weight) {
        throw Exception("InvalidWeightException",
                        "A book weight is above 2147483647: " + std::string(text));
    }
    return {Move(text.substr(0, brace)), *weight};
}

std::vector<WeightedMove> readMoves(std::string_view line) {
    std::vector<WeightedMove> moves;
    while (const auto text = takeWeightedMove(line)) {
        const WeightedMove move = readWeightedMove(*text);
        // Without zero weights, a list that is not empty has a positive total, which `drawBelow`
        // needs for a valid range.
        if (move.getWeight() > 0) moves.push_back(move);
    }
    return moves;
}

std::int64_t drawBelow(std::int64_t limit) {
    static std::mt19937_64 generator = clockSeededGenerator();
    return std::uniform_int_distribution<std::int64_t>(0, limit - 1)(generator);
}

} // namespace

Book::Book(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) throw NoBookException(fileName);

    LineReader reader(file);
    const auto nextLine = [&] {
        auto line = reader.readLine();
        // A failed read must not pass for the end of the file, which would leave a shortened book.
        if (file.bad()) throw Exception("BookReadException", fileName + " cannot be read");
        return line;
    };

    hashtable.reserve(initialCapacity);
    for (auto fen = nextLine(); fen && *fen != "#END#"; fen = nextLine()) {
        const GameState position(*fen);
        const auto moves = nextLine();
        if (!moves) {
            throw Exception("MissingMovesException",
                            absl::StrCat(fileName, " ends without a line of moves for ", *fen));
        }
        // If a position occurs twice, the later line of moves replaces the earlier.
        hashtable.insert_or_assign(HashKey(position), readMoves(*moves));
    }
}

std::optional<Move> Book::getMoveFrom(const GameState& state) const {
    const auto found = hashtable.find(HashKey(state));
    if (found == hashtable.end() || found->second.empty()) return std::nullopt;
    const std::vector<WeightedMove>& moves = found->second;

    // Summed in 64 bits, because a few large 32-bit weights would overflow a 32-bit total.
    std::int64_t total = 0;
    for (const WeightedMove& move : moves) total += move.getWeight();

    std::int64_t ticket = drawBelow(total);
    for (const WeightedMove& move : moves) {
        // Each move owns as many tickets as its weight. With weights 40 and 35, ticket 50 falls to
        // 10, then to -25, and picks the second move.
        ticket -= move.getWeight();
        if (ticket < 0) return move;
    }
    Voskell::getProtocol().error("Unexpected Error by book randomizer");
    return std::nullopt;
}

} // namespace voskell
