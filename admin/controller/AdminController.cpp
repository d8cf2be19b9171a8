#include "admin/controller/AdminController.h"

#include "admin/controller/repository/AdminRepository.h"
#include "admin/controller/services/CloudServices.h"
#include "admin/controller/utils/TextUtils.h"

namespace AdminApp::Controller {

using Platform::UI::SpriteRef;

namespace {

// The first sprite whose name, normalised by `key`, equals the normalised `wanted`; null for blank text.
template <class Key>
SpriteRef FindByName(const std::vector<SpriteRef>& sprites, const std::optional<std::string>& wanted, Key key)
{
    if (!wanted || Utils::IsNullOrWhiteSpace(*wanted)) return nullptr;
    const std::string target = key(*wanted);
    for (const auto& sprite : sprites)
        if (sprite && key(sprite->name()) == target) return sprite;
    return nullptr;
}

} // namespace

SpriteRef AdminController::SpriteBySportType(Common::Dtos::SportType type) const
{
    return Common::Dtos::SportTypeIcon::Find(iconsBySportType, type);
}

SpriteRef AdminController::SpriteByCountryCode(const std::optional<std::string>& countryCodeIso2Letters) const
{
    return FindByName(countryImages, countryCodeIso2Letters,
        [](std::string_view text) { return Utils::ToLowerAscii(Utils::Trim(text)); });
}

SpriteRef AdminController::SpriteByRegion(const std::optional<std::string>& region) const
{
    return FindByName(
        regionImages, region, [](std::string_view text) { return Utils::ToLowerAscii(Utils::RemoveWhiteSpace(text)); });
}

AdminController::~AdminController() = default;

Repository::IAdminRepository& AdminController::AdminRepository()
{
    if (!m_adminRepository) {
        if (!m_cloudServices) m_cloudServices = std::make_shared<Services::CloudServices>();
        m_adminRepository = std::make_shared<Repository::AdminRepository>(m_cloudServices);
    }
    return *m_adminRepository;
}

Platform::Tasks::Task<BrimwoodFramework::Utility::Functional::Result::Result<std::vector<Dtos::DailyStatsAdminDtoRef>>>
AdminController::GetMatchesStatsAsync(
    Common::Database::Utility::StatsFilterInfo filterInfo, Platform::Tasks::CancellationToken cancellationToken)
{
    return AdminRepository().GetMatchesStatsAsync(std::move(filterInfo), std::move(cancellationToken));
}

Platform::Tasks::Task<
    BrimwoodFramework::Utility::Functional::Result::Result<std::vector<Dtos::TicketsStatsAdminDtoRef>>>
AdminController::GetTicketStatsAsync(
    Common::Database::Utility::StatsFilterInfo filterInfo, Platform::Tasks::CancellationToken cancellationToken)
{
    return AdminRepository().GetTicketsStatsAsync(std::move(filterInfo), std::move(cancellationToken));
}

} // namespace AdminApp::Controller
