#pragma once

// Four display texts with rich-text colour tags: one per content tier and a total. The match, ticket and
// statistics pages show them in their header blocks. Fixed at creation.
//
// Every block shows a count, the win rate "WR: n%" over the decided items (wins / (wins + losses), a whole
// number with halves going away from zero, 0 when nothing is decided), the pair "wins/decided", and the
// number of undecided items when there are any.

#include <string>

namespace AdminApp::Controller::Dtos {

class StatsSummaryDto {
public:
    StatsSummaryDto(std::string freeText, std::string adsText, std::string vipText, std::string totalText)
        : freeText(std::move(freeText))
        , adsText(std::move(adsText))
        , vipText(std::move(vipText))
        , totalText(std::move(totalText))
    {
    }

    const std::string& FreeText() const { return freeText; }
    const std::string& AdsText() const { return adsText; }
    const std::string& VipText() const { return vipText; }
    const std::string& TotalText() const { return totalText; }

private:
    std::string freeText;
    std::string adsText;
    std::string vipText;
    std::string totalText;
};

} // namespace AdminApp::Controller::Dtos
