#pragma once

// How the repository's match reads put team logos on the matches they return. The local team images module
// provides the loader (its LoadMatchImagesAsync: the logo of each side from the sport's images folder, or the
// sport's icon when there is none); the controller hands it to the repository when it creates it. Kept as a
// plain callable so the repository depends on what it calls, not on where the logos live.
//
// `forceFetchImage` reloads a side that already has an icon; the repository's reads always force, so a logo
// changed on disk shows on the next read. The loader touches only the match it was given.

#include "admin/controller/dtos/forward.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <functional>

namespace AdminApp::Controller::Repository {

using MatchImagesLoader = std::function<Platform::Tasks::Task<void>(Dtos::SportType type, Dtos::MatchAdminDtoRef match,
    bool forceFetchImage, Platform::Tasks::CancellationToken token)>;

} // namespace AdminApp::Controller::Repository
