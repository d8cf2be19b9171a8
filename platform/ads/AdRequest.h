#pragma once

// One ad request: targeting the app may attach to a load. The app shares one empty request between its
// units; the test ads ignore its contents but record that a request was made.

#include <map>
#include <string>
#include <vector>

namespace Platform::Ads {

class AdRequest {
public:
    std::vector<std::string> Keywords;
    std::map<std::string, std::string> Extras;
};

} // namespace Platform::Ads
