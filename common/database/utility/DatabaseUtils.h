#pragma once

// The registry of the seven regional databases, the read database that every read uses, the region
// remembered on the device, and the collection names.
//
// The registry is process-wide state on the main thread, built on first use: the seven databases in the
// order of Available (also the order in which writes fan out and their failures rank), then Europe as the
// read database. Firebase must be up before that first use. Engine::Reset drops the registry (a fresh
// process, for tests); the next use builds it again from the current Firestore storage.

#include "common/database/utility/DatabaseModel.h"
#include "common/database/utility/DatabaseRegion.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Common::Database::Utility {

class DatabaseUtils {
public:
    class Databases {
    public:
        // Days for which a probed region is remembered.
        static constexpr int _savedDatabaseDaysDuration = 7;
        // Stored settings: the remembered region's name, and the UTC date (dd-MM-yyyy, invariant culture) on
        // which it was stored.
        static constexpr std::string_view _lastKnownReadRegionKey = "LastKnownRegion";
        static constexpr std::string_view _lastSaveReadRegionDateKey = "LastKnownRegionSaveDate";
        static constexpr std::string_view SaveDateFormat = "dd-MM-yyyy";

        // "default" Europe, "africa" Africa, "unitedstates" NorthAmerica, "southamerica" SouthAmerica,
        // "australia" Australia, "southasia" SouthAsia, "asia-northeast" NorthEastAsia.
        static const std::vector<DatabaseModel>& Available();
        // The database every read uses at this moment; changed only by SetReadDatabase.
        static DatabaseModel ReadDatabase();

        // ThisRun: the choice lasts until the app quits. Remembered: it is also saved for later starts.
        enum class Choice { ThisRun, Remembered };

        // Makes the database of `region` the read database; a region with no database gives Europe. Only when
        // the region has a database and `saveData` is Remembered, it is remembered with today's UTC date.
        static void SetReadDatabase(DatabaseRegion region, Choice saveData);
        // The remembered region while it is valid: both settings present, the name of a region (ignoring
        // case), a dd-MM-yyyy date, and fewer than 7 whole days from it to today's UTC date (a date in the
        // future counts as fewer). When only one setting is present nothing changes; when the values do not
        // read or have expired, both settings are deleted.
        static std::optional<DatabaseRegion> LastReadDatabaseRegion();
    };

    class Collections {
    public:
        static constexpr std::string_view Notifications = "notifications";
        static constexpr std::string_view Matches = "matches";
        static constexpr std::string_view Tickets = "tickets";
        static constexpr std::string_view MatchesStats = "daily-stats";
        static constexpr std::string_view TicketsStats = "daily-ticket-stats";
        // Read only by the region probe; maintained outside the apps.
        static constexpr std::string_view Latency = "latency";
    };
};

} // namespace Common::Database::Utility
