/*
 * Keeps the list of regional databases and an index to the one used for reading, and saves the
 * chosen region in PlayerPrefs. Every access goes through registry(), which builds the list on
 * first use and again after an engine reset. A remembered choice is written as a region name and a
 * date; LastReadDatabaseRegion only returns it, so the caller has to pass it to SetReadDatabase
 * for it to take effect.
 */
#include "common/database/utility/DatabaseUtils.h"

#include "framework/utility/DateTime.h"
#include "framework/utility/EnumText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace Common::Database::Utility {

using BrimwoodFramework::Utility::TimeUtils::DateTime;
using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;
using Platform::Engine::PlayerPrefs;

namespace {

struct Registry {
    std::vector<DatabaseModel> available;
    std::size_t readIndex { 0 };
};

std::unique_ptr<Registry>& registrySlot()
{
    static std::unique_ptr<Registry> slot;
    return slot;
}

Registry& registry()
{
    auto& slot = registrySlot();
    if (slot) return *slot;
    // Outlives the registry, so rebuilding after a reset doesn't register the hook a second time.
    static bool resetHooked = false;
    if (!resetHooked) {
        auto dropRegistry = [] { registrySlot().reset(); };
        Platform::Engine::Engine::OnReset(dropRegistry);
        resetHooked = true;
    }
    auto built = std::make_unique<Registry>();
    built->available = {
        DatabaseModel("default", DatabaseRegion::Europe),
        DatabaseModel("africa", DatabaseRegion::Africa),
        DatabaseModel("unitedstates", DatabaseRegion::NorthAmerica),
        DatabaseModel("southamerica", DatabaseRegion::SouthAmerica),
        DatabaseModel("australia", DatabaseRegion::Australia),
        DatabaseModel("southasia", DatabaseRegion::SouthAsia),
        DatabaseModel("asia-northeast", DatabaseRegion::NorthEastAsia),
    };
    // The slot must be filled before SetReadDatabase runs, because that calls registry() again;
    // with an empty slot it would start another build and recurse without end.
    slot = std::move(built);
    DatabaseUtils::Databases::SetReadDatabase(DatabaseRegion::Europe, DatabaseUtils::Databases::Choice::ThisRun);
    return *slot;
}

} // namespace

// The reference is valid only until the registry is dropped, whereas ReadDatabase returns a copy.
const std::vector<DatabaseModel>& DatabaseUtils::Databases::Available() { return registry().available; }

DatabaseModel DatabaseUtils::Databases::ReadDatabase()
{
    auto& r = registry();
    return r.available[r.readIndex];
}

void DatabaseUtils::Databases::SetReadDatabase(DatabaseRegion region, Choice saveData)
{
    auto& r = registry();
    const auto& available = r.available;
    auto found = std::ranges::find(available, region, &DatabaseModel::Region);
    if (found == available.end()) {
        // Picks the lowest enum value present, which is Europe (0), and returns before saving, so
        // a fallback never replaces the remembered region.
        r.readIndex = std::size_t(std::ranges::min_element(available, {}, &DatabaseModel::Region) - available.begin());
        return;
    }
    r.readIndex = std::size_t(found - available.begin());
    if (saveData != Choice::Remembered) return;
    PlayerPrefs::SetString(_lastKnownReadRegionKey, BrimwoodFramework::Utility::EnumToString(region));
    PlayerPrefs::SetString(_lastSaveReadRegionDateKey, DateTime::UtcNow().ToString(SaveDateFormat));
}

std::optional<DatabaseRegion> DatabaseUtils::Databases::LastReadDatabaseRegion()
{
    if (!PlayerPrefs::HasKey(_lastKnownReadRegionKey) || !PlayerPrefs::HasKey(_lastSaveReadRegionDateKey))
        return std::nullopt;

    auto regionName = PlayerPrefs::GetString(_lastKnownReadRegionKey);
    auto region = BrimwoodFramework::Utility::TryParseEnum<DatabaseRegion>(regionName);
    auto savedOn =
        DateTime::TryParseExact(PlayerPrefs::GetString(_lastSaveReadRegionDateKey), SaveDateFormat, DateTimeKind::Utc);
    if (region && savedOn) {
        // Saved on the 1st, the region is still returned on the 7th (6 days) and is deleted on the
        // 8th (7 days).
        auto days = std::chrono::floor<std::chrono::days>(DateTime::UtcNow().Date() - savedOn->Date()).count();
        if (days < _savedDatabaseDaysDuration) return region;
    }
    PlayerPrefs::DeleteKey(_lastKnownReadRegionKey);
    PlayerPrefs::DeleteKey(_lastSaveReadRegionDateKey);
    return std::nullopt;
}

} // namespace Common::Database::Utility
