#pragma once

// One side of a match as the admin app holds it. Only the icon changes after creation: it is never stored and
// is loaded after the record is made (from the local team images).

#include "admin/controller/dtos/forward.h"
#include "common/database/domain/Team.h"

#include <cstdint>

namespace AdminApp::Controller::Dtos {

class TeamAdminDto {
public:
    TeamAdminDto(std::string id, std::string name, std::int32_t score, SpriteRef teamIcon = nullptr);

    // The provider's team id as text, or one typed by the editor.
    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    std::int32_t Score() const { return score; }
    // Null until a logo is loaded.
    const SpriteRef& TeamIcon() const { return teamIcon; }
    void SetTeamIcon(SpriteRef icon) { teamIcon = std::move(icon); }
    void UpdateTeamIcon(SpriteRef icon) { SetTeamIcon(std::move(icon)); }

    // A new team with the same values; the icon object is shared.
    TeamAdminDtoRef Clone() const;

    // Id, name and score; no icon. The stored image address is not read.
    static TeamAdminDtoRef FromDb(const Common::Database::Domain::Team& team);
    // Id, name and score; the image address is always written absent.
    Common::Database::Domain::Team ToDb() const;

private:
    std::string id;
    std::string name;
    std::int32_t score { 0 };
    SpriteRef teamIcon;
};

} // namespace AdminApp::Controller::Dtos
