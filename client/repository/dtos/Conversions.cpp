/*
 * Passes each picture lookup on to the client repository of the moment and answers null when there
 * is none, so records can be converted without one.
 */
#include "client/repository/dtos/Conversions.h"

#include "client/repository/ClientRepository.h"

namespace ClientApp::Repository::Dtos::Conversions {

namespace {

// The scene's repository, without making one: conversions outside a client scene get no pictures.
const ClientRepository* Repository()
{
    // Instance() is reached only after HasInstance() has said yes, which keeps a lookup from being
    // what creates the service.
    return ClientRepository::HasInstance() ? ClientRepository::Instance() : nullptr;
}

} // namespace

Platform::UI::SpriteRef SportIcon(Common::Dtos::SportType type)
{
    // Null covers both a missing repository and a missing picture.
    auto* repository = Repository();
    return repository ? repository->SpriteBySportType(type) : nullptr;
}

Platform::UI::SpriteRef CountryFlag(std::string_view code)
{
    auto* repository = Repository();
    return repository ? repository->SpriteByCountryCode(code) : nullptr;
}

Platform::UI::SpriteRef RegionPicture(std::string_view region)
{
    auto* repository = Repository();
    return repository ? repository->SpriteByRegionCode(region) : nullptr;
}

} // namespace ClientApp::Repository::Dtos::Conversions
