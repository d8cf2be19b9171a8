#pragma once

// The client app's single door to its data, and one of its start-up services.
//
// Start sequence (Initialize): loads and prunes the local unlock files, makes sure a Firebase user is signed
// in (anonymously when there is none), obtains the read repository (which chooses the regional database)
// and reports once: with the sign-in's outcome, or failed when the read repository could not be made.
//
// Reads: every read signs in again when needed, asks the read repository, converts the stored records into
// client records (local times, enumeration values, pictures) and returns a Result. No read throws: a
// cancellation, an exception or a read made before the start sequence has stored the read repository ends
// as the read's own failure ("GetMatchesAsync had an exception.") after an error log line; failures of the
// sign-in and of the database layer pass their first error on unchanged. Every call goes to the database;
// nothing is cached.
//
// Local files (the seen notifications and the unlocked predictions and tickets): see the section below.
// Picture lookups: the sport icons and the flags of countries and regions, by name.
//
// Ownership: the repository owns the read repository and the two unlock maps; every record it returns is
// new and belongs to the caller. Main thread only; several reads may run at once.

#include "client/repository/dtos/MatchClientDto.h"
#include "client/repository/dtos/NotificationClientDto.h"
#include "client/repository/dtos/PredictionClientDto.h"
#include "client/repository/dtos/TicketClientDto.h"
#include "client/repository/pictures/NamedPicture.h"
#include "common/database/abstractions/IReadFirestoreRepository.h"
#include "common/database/dtos/SportTypeIcon.h"
#include "common/database/utility/MatchesFilterInfo.h"
#include "common/database/utility/NotificationsFilterInfo.h"
#include "framework/services/common/BaseSingletonService.h"
#include "framework/utility/functional/Maybe.h"
#include "framework/utility/functional/Result.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ClientApp::Repository {

class ClientRepository : public BrimwoodFramework::Services::Common::Local::BaseSingletonService<ClientRepository> {
public:
    template <class T>
    using Result = BrimwoodFramework::Utility::Functional::Result::Result<T>;
    template <class T>
    using Maybe = BrimwoodFramework::Utility::Functional::Maybe::Maybe<T>;
    template <class T>
    using Task = Platform::Tasks::Task<T>;
    using CancellationToken = Platform::Tasks::CancellationToken;
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;
    using IReadFirestoreRepository = Common::Database::Abstractions::IReadFirestoreRepository;
    // Makes the read repository; the default chooses the region (ReadFirestoreRepository::CreateAsync).
    using ReadRepositoryFactory = std::function<Task<std::shared_ptr<const IReadFirestoreRepository>>()>;

    // The local folder and files, under the app's persistent data folder.
    static constexpr std::string_view MAIN_FOLDER = "92018302131";
    static constexpr std::string_view PREDICTIONS_FILE = "289173921.json";
    static constexpr std::string_view TICKETS_FILE = "9872613.json";
    static constexpr std::string_view NOTIFICATIONS_FILE = "21987321.json";

    // --- Settings (scene data) ---
    // Age limit, in days, of the unlock files' day keys.
    std::int32_t cleanupDays { 8 };
    std::vector<Common::Dtos::SportTypeIcon> iconsBySportType;
    // Country flags, each named by its two-letter code; region pictures, each named by the region text.
    std::vector<Pictures::NamedPicture> countryImages;
    std::vector<Pictures::NamedPicture> regionImages;
    // Tests put a factory of their own here (one that throws, say); empty means the default.
    ReadRepositoryFactory readRepositoryFactory;

    // --- Service ---
    void Initialize() override;
    // Whether the start sequence has ended with its one report (successful or not): reads made before then
    // fail, since the read repository is not there yet.
    bool StartEnded() const { return startEnded; }

    // --- Reads ---
    virtual Task<Result<std::vector<Dtos::NotificationClientDto>>> GetNotificationsAsync(
        Common::Database::Utility::NotificationsFilterInfo filterInfo, CancellationToken cancellationToken);
    // With filterInfo.HasVipPredictions() every match keeps only its LockedWithVip predictions (possibly
    // none; it stays in the list).
    virtual Task<Result<std::vector<Dtos::MatchClientDto>>> GetMatchesAsync(
        Common::Database::Utility::MatchesFilterInfo filterInfo, CancellationToken cancellationToken);
    // Success with an empty Maybe when there is no such match.
    virtual Task<Result<Maybe<Dtos::MatchClientDto>>> GetMatchByIdAsync(
        std::string id, CancellationToken cancellationToken);
    Task<Result<Maybe<Dtos::TicketClientDto>>> GetTicketByIdAsync(std::string id, CancellationToken cancellationToken);
    virtual Task<Result<std::vector<Dtos::TicketClientDto>>> GetTicketsByDateAsync(
        DateTime localDate, CancellationToken cancellationToken);

    // --- Local files ---
    // The seen notifications: read from the file on each call; a missing or damaged file gives none (the
    // damage logged). A save replaces the list; an empty list leaves the file as it is.
    virtual std::vector<std::string> GetSeenNotificationIds();
    virtual void SaveSeenNotificationIds(const std::vector<std::string>& notificationIds);
    // The unlocked predictions and tickets, filed by the UTC day of the match start (prediction) or of the
    // period end (ticket); a lookup searches every day. A save of an unlocked item does nothing.
    virtual bool IsPredictionUnlocked(const Dtos::PredictionClientDto& prediction);
    virtual void SavePredictionUnlocked(const Dtos::PredictionClientDto& prediction);
    virtual bool IsTicketUnlocked(const Dtos::TicketClientDto& ticket);
    virtual void SaveTicketUnlocked(const Dtos::TicketClientDto& ticket);

    // --- Pictures (never fail; null means no picture) ---
    Platform::UI::SpriteRef SpriteBySportType(Common::Dtos::SportType type) const;
    // Names and codes compare trimmed of blanks and in lower case; the empty code finds nothing.
    Platform::UI::SpriteRef SpriteByCountryCode(std::string_view countryCodeIso2Letters) const;
    Platform::UI::SpriteRef SpriteByRegionCode(std::string_view regionCodeIso2Letters) const;
    // One pair per sport in declaration order (always ten), each with its icon or null.
    std::vector<std::pair<Platform::UI::SpriteRef, Common::Dtos::SportType>> GetSportData() const;

    // The day key of the unlock files: the UTC day of `time` at midnight, "yyyy-MM-ddTHH:mm:ssZ".
    static std::string DayKey(const DateTime& time);

private:
    using DayLists = std::map<std::string, std::vector<std::string>>;
    struct UnlockFile;
    static const UnlockFile& PredictionsFile();
    static const UnlockFile& TicketsFile();

    Task<void> InitializeAsync();
    Task<Result<void>> EnsureFirebaseAuthenticatedAsync(CancellationToken cancellationToken);
    // The shared shape of the five reads (see the class comment).
    template <class Value, class Stored, class Call, class Convert>
    Task<Result<Value>> ReadAsync(
        std::string operation, std::string logPrefix, CancellationToken cancellationToken, Call call, Convert convert);

    void LoadAndCleanupPredictions();
    void LoadAndCleanupTickets();
    void LoadAndCleanup(const UnlockFile& file, DayLists& data);
    static bool IsUnlocked(const DayLists& data, std::string_view id);
    void SaveUnlocked(const UnlockFile& file, DayLists& data, std::string_view id, const DateTime& time);

    static std::string FilePath(std::string_view file);
    static Platform::UI::SpriteRef FindPicture(
        const std::vector<Pictures::NamedPicture>& pictures, std::string_view name);

    std::shared_ptr<const IReadFirestoreRepository> _readFirestore;
    bool startEnded { false };
    DayLists _predictionsData;
    DayLists _ticketsData;
};

} // namespace ClientApp::Repository
