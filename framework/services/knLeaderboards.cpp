/*
 * Turns leaderboard calls into commands on knGPG's channel. InitLeaderboards has to come first, as
 * scores are dropped while the list is empty.
 */
#include "framework/services/knLeaderboards.h"

#include "framework/services/knGPG.h"

void knLeaderboards::SubmitScore(unsigned index, std::uint64_t score) {
    if (index < _ids.size())
        _CallGPG("SubmitScore", _ids[index], std::to_string(score));
}

void knLeaderboards::OpenUI() {
    _CallGPG("OpenUI", _ids.size() == 1 ? _ids.front() : std::string());
}

bool knLeaderboards::IsConnected() const {
    return knGPG::Get && knGPG::Get->IsConnected();
}

void knLeaderboards::_CallGPG(const std::string& command, const std::string& a, const std::string& b,
                              const std::string& c) {
    // The prefix makes "OpenUI" into "knLeaderboards_OpenUI". Four texts are always sent, with
    // unused arguments left empty.
    knGPG::Send({"knLeaderboards_" + command, a, b, c});
}
