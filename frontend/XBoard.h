#pragma once

#include "frontend/CommunicationProtocol.h"

namespace voskell {

/// The xboard engine protocol, version 2. It keeps no state: commands act on the current game and
/// engine. A line that is neither a known command nor a move gets no reply.
class XBoard : public CommunicationProtocol {
public:
    void showThinking(int ply, int score, int milliseconds, std::int64_t nodes,
                      std::string_view variation) override;
    void processCommand(std::string_view line) override;
    void notify(std::string_view text) override;
    void error(std::string_view text) override;
    void AIMove(const LegalMove& move) override;

private:
    void go();
    void setBoard(std::string_view fen);
    void setDepth(std::string_view text);
};

} // namespace voskell
