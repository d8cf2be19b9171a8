#pragma once

// The client's picture tables as the start scene configures them:
// - sport icons: our own SVGs under data/sprites/, named by the SportType name ("Football"), loaded when
//   the table is made (ten small drawings);
// - region pictures: our own SVGs under data/sprites/, named by the region text that competitions carry
//   ("Europe", "North America");
// - country flags: one entry for every ISO 3166-1 alpha-2 code (Debian's iso-codes list, plus any other
//   two-letter flag installed), named by the code in lower case ("gb") and drawn from the flag-icons SVGs
//   that the setup installs under data/sprites/flags/; a code without a flag file shows a round badge with
//   the code.

#include "client/repository/pictures/NamedPicture.h"
#include "common/database/dtos/SportTypeIcon.h"

#include <string>
#include <vector>

namespace ClientApp::Repository::Pictures {

class ClientPictures {
public:
    // The folder of the installed flags, under the sprite folder.
    static constexpr std::string_view FlagsFolder = "flags";

    static std::vector<Common::Dtos::SportTypeIcon> SportIcons();
    static std::vector<NamedPicture> RegionImages();
    static std::vector<NamedPicture> CountryImages();

    // The ISO 3166-1 alpha-2 codes in lower case, from the iso-codes list at `isoCodesFile` (empty when it
    // cannot be read; logged).
    static std::vector<std::string> IsoCountryCodes(
        const std::string& isoCodesFile = "/usr/share/iso-codes/json/iso_3166-1.json");
};

} // namespace ClientApp::Repository::Pictures
