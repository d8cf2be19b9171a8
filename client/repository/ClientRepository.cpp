/*
 * Gives the client's pages their data and pictures. InitializeAsync prepares local data, signs in
 * and stores the read repository; from then on each Get method passes a fetch and a conversion to
 * ReadAsync, which signs in if needed, runs both and turns exceptions into failure results. Code
 * that resumes after a wait must check that the repository still exists before it touches a
 * member. The picture lookups work on the configured lists alone and need no sign-in.
 */
#include "client/repository/ClientRepository.h"

#include "common/database/ReadFirestoreRepository.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/firebase/auth/Auth.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

namespace ClientApp::Repository {

using BrimwoodFramework::Utility::Functional::Primitives::Error;
using Common::Database::Domain::Match;
using Common::Database::Domain::Notification;
using Common::Database::Domain::Ticket;
using Platform::Engine::Log;
using Platform::Engine::Ref;
using Platform::Firebase::Auth::Auth;

// --- Start sequence -----------------------------------------------------------------------------------------

void ClientRepository::Initialize() { Platform::Tasks::Forget(InitializeAsync()); }

ClientRepository::Task<void> ClientRepository::InitializeAsync()
{
    // The object may be destroyed while the coroutine waits; this reference then becomes empty,
    // and the checks after the waits end the start without touching members.
    Ref<ClientRepository> self(this);
    LoadAndCleanupPredictions();
    LoadAndCleanupTickets();

    // A failed sign-in doesn't stop the start. The read repository is still made, so later reads,
    // which try to sign in again, can succeed.
    auto signIn = co_await EnsureFirebaseAuthenticatedAsync({});
    if (!self) co_return;

    // Making the read repository has no failure value of its own; an exception there still ends in the one
    // report every service gives, as a failed start.
    std::shared_ptr<const IReadFirestoreRepository> reader;
    std::string failure;
    try {
        reader = readRepositoryFactory ? co_await readRepositoryFactory()
                                       : co_await Common::Database::ReadFirestoreRepository::CreateAsync();
        // A factory that returns null is treated like one that throws.
        if (!reader) failure = "no read repository was made";
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown exception";
    }
    if (!self) co_return;
    if (!failure.empty()) {
        Log::Error("Error creating the read repository: " + failure);
        // The flags are set before ServiceInitialized is called, so whoever reacts to it finds
        // their final values. startEnded becomes true on failure too; isInitialized tells the two
        // outcomes apart.
        isInitialized = false;
        startEnded = true;
        ServiceInitialized();
        co_return;
    }
    _readFirestore = std::move(reader);
    // After a failed sign-in this is false although the read repository is stored.
    isInitialized = signIn.IsSuccess();
    startEnded = true;
    ServiceInitialized();
}

// Returns at once when a user is already signed in, so calling it before each read costs a sign-in
// only when there is none. Failures come back as results, never as exceptions from the calls
// inside the try block.
ClientRepository::Task<ClientRepository::Result<void>> ClientRepository::EnsureFirebaseAuthenticatedAsync(
    CancellationToken)
{
    std::string exceptionMessage;
    try {
        auto& auth = Auth::DefaultInstance();
        if (auth.CurrentUser()) co_return Result<void>::Success();
        Log::Info("No authenticated user found. Attempting to sign in anonymously...");
        auto user = co_await auth.SignInAnonymouslyAsync();
        // A sign-in can finish without throwing and still give no user; an empty Uid marks that
        // case.
        if (!user.Uid().empty()) {
            Log::Info("User authenticated successfully.");
            co_return Result<void>::Success();
        }
        Log::Error("Failed to authenticate with Firebase.");
        co_return Result<void>::Failure(Error(std::string("Failed to authenticate with Firebase."), std::nullopt));
    } catch (const std::exception& e) {
        exceptionMessage = e.what();
    } catch (...) {
        exceptionMessage = "unknown exception";
    }
    Log::Error("Error during Firebase authentication: " + exceptionMessage);
    co_return Result<void>::Failure(Error(std::string("Authentication error."), exceptionMessage));
}

// --- Reads --------------------------------------------------------------------------------------------------

template <class Value, class Stored, class Call, class Convert>
ClientRepository::Task<ClientRepository::Result<Value>> ClientRepository::ReadAsync(
    std::string operation, std::string logPrefix, CancellationToken cancellationToken, Call call, Convert convert)
{
    // Stored is what the read repository delivers and Value what the caller receives; call fetches
    // the one and convert makes the other from it. A failure result from the sign-in or the fetch
    // is passed on with its own error, while an exception gets a new error built from the
    // operation's name.
    Ref<ClientRepository> self(this);
    std::string message;
    try {
        cancellationToken.ThrowIfCancellationRequested();
        auto signIn = co_await EnsureFirebaseAuthenticatedAsync(cancellationToken);
        // This check must come before _readFirestore is read, because the object may have gone
        // during the sign-in.
        if (!self) throw std::runtime_error("ClientRepository: the repository was destroyed during the read");
        if (signIn.IsFailure()) co_return Result<Value>::FailureFrom(signIn);
        // Checked, not assumed: a page may read before the start sequence has stored the read repository.
        std::shared_ptr<const IReadFirestoreRepository> reader = _readFirestore;
        if (!reader) throw std::logic_error("ClientRepository: the read repository is not ready yet");
        // The local shared pointer keeps the read repository alive during this wait, even if the
        // ClientRepository is destroyed meanwhile. No member is used after this point.
        Result<Stored> stored = co_await call(*reader, cancellationToken);
        if (stored.IsFailure()) co_return Result<Value>::FailureFrom(stored);
        // The conversion runs inside the try block, so a record that makes it throw fails the
        // whole read instead of reaching the page as an exception.
        co_return Result<Value>::Success(convert(std::move(stored).Value()));
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown exception";
    }
    // Reached only after an exception, which includes a cancelled token; failure results have
    // returned above without a log entry here.
    Log::Error(logPrefix + message);
    // For the matches read the error's text is "GetMatchesAsync had an exception.", with the
    // exception's own message as its second part.
    co_return Result<Value>::Failure(Error(operation + " had an exception.", message));
}

ClientRepository::Task<ClientRepository::Result<std::vector<Dtos::NotificationClientDto>>>
ClientRepository::GetNotificationsAsync(
    Common::Database::Utility::NotificationsFilterInfo filterInfo, CancellationToken cancellationToken)
{
    // This method isn't a coroutine and returns while the read may still be running, so the lambda
    // must capture the filter by value; a reference to the parameter would dangle. The same holds
    // for the other reads.
    return ReadAsync<std::vector<Dtos::NotificationClientDto>, std::vector<Notification>>(
        "GetNotificationsAsync", "Error retrieving notifications: ", cancellationToken,
        [filterInfo](const IReadFirestoreRepository& reader, CancellationToken token) {
            return reader.GetNotificationsAsync(filterInfo, token);
        },
        [](std::vector<Notification> stored) {
            std::vector<Dtos::NotificationClientDto> notifications;
            notifications.reserve(stored.size());
            for (auto& notification : stored)
                notifications.push_back(Dtos::NotificationClientDto::FromDb(notification));
            return notifications;
        });
}

ClientRepository::Task<ClientRepository::Result<std::vector<Dtos::MatchClientDto>>> ClientRepository::GetMatchesAsync(
    Common::Database::Utility::MatchesFilterInfo filterInfo, CancellationToken cancellationToken)
{
    // The flag is read here because the conversion sees only the stored matches, not the filter.
    bool vipOnly = filterInfo.HasVipPredictions();
    return ReadAsync<std::vector<Dtos::MatchClientDto>, std::vector<Match>>(
        "GetMatchesAsync", "Error retrieving matches: ", cancellationToken,
        [filterInfo](const IReadFirestoreRepository& reader, CancellationToken token) {
            return reader.GetMatchesAsync(filterInfo, token);
        },
        [vipOnly](std::vector<Match> stored) {
            std::vector<Dtos::MatchClientDto> matches;
            // The stored count is an upper limit: with five records, one of which can't be
            // converted, the result holds four matches and the read still succeeds.
            matches.reserve(stored.size());
            for (auto& record : stored)
                if (auto match = Dtos::MatchClientDto::TryFromDb(record))
                    matches.push_back(vipOnly ? match->ToVipOnlyPredictions() : std::move(*match));
            return matches;
        });
}

ClientRepository::Task<ClientRepository::Result<ClientRepository::Maybe<Dtos::MatchClientDto>>>
ClientRepository::GetMatchByIdAsync(std::string id, CancellationToken cancellationToken)
{
    // The caller has three outcomes to tell apart: a failure when the read went wrong, a success
    // holding None when there is no match to show, and a success holding the match.
    return ReadAsync<Maybe<Dtos::MatchClientDto>, Maybe<Match>>(
        "GetMatchByIdAsync", "Error retrieving match: ", cancellationToken,
        [id](const IReadFirestoreRepository& reader, CancellationToken token) {
            return reader.GetMatchByIdAsync(id, token);
        },
        [](Maybe<Match> stored) {
            if (stored.HasNoValue()) return Maybe<Dtos::MatchClientDto>::None();
            // A stored match that cannot be shown is reported as not found (logged by the conversion).
            auto match = Dtos::MatchClientDto::TryFromDb(stored.Value());
            return match ? Maybe<Dtos::MatchClientDto>::From(std::move(*match)) : Maybe<Dtos::MatchClientDto>::None();
        });
}

ClientRepository::Task<ClientRepository::Result<ClientRepository::Maybe<Dtos::TicketClientDto>>>
ClientRepository::GetTicketByIdAsync(std::string id, CancellationToken cancellationToken)
{
    return ReadAsync<Maybe<Dtos::TicketClientDto>, Maybe<Ticket>>(
        "GetTicketByIdAsync", "Error retrieving ticket: ", cancellationToken,
        [id](const IReadFirestoreRepository& reader, CancellationToken token) {
            return reader.GetTicketByIdAsync(id, token);
        },
        [](Maybe<Ticket> stored) {
            // An absent ticket is a success without a value, so it must be checked before Value()
            // is taken.
            if (stored.HasNoValue()) return Maybe<Dtos::TicketClientDto>::None();
            return Maybe<Dtos::TicketClientDto>::From(Dtos::TicketClientDto::FromDb(stored.Value()));
        });
}

ClientRepository::Task<ClientRepository::Result<std::vector<Dtos::TicketClientDto>>>
ClientRepository::GetTicketsByDateAsync(DateTime localDate, CancellationToken cancellationToken)
{
    return ReadAsync<std::vector<Dtos::TicketClientDto>, std::vector<Ticket>>(
        "GetTicketsByDateAsync", "Error retrieving tickets: ", cancellationToken,
        [localDate](const IReadFirestoreRepository& reader, CancellationToken token) {
            return reader.GetTicketsByDateAsync(localDate, token);
        },
        [](std::vector<Ticket> stored) {
            std::vector<Dtos::TicketClientDto> tickets;
            tickets.reserve(stored.size());
            // Each stored ticket gives one entry, in the order the read repository delivered them.
            for (auto& ticket : stored) tickets.push_back(Dtos::TicketClientDto::FromDb(ticket));
            return tickets;
        });
}

// --- Pictures -----------------------------------------------------------------------------------------------

namespace {

// Brings names to one form for comparison, so that " GB " and "gb" are equal. Text made of blanks
// alone becomes empty.
std::string TrimmedLower(std::string_view text)
{
    // The cast is needed because std::isspace is undefined for negative values other than EOF,
    // which a plain char can hold.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

} // namespace

// Searches from the front, so of two pictures whose names differ only in case or outer blanks the
// first one wins.
Platform::UI::SpriteRef ClientRepository::FindPicture(
    const std::vector<Pictures::NamedPicture>& pictures, std::string_view name)
{
    // Without this an empty name would match a picture whose own name is empty or blank.
    if (name.empty()) return nullptr;
    std::string wanted = TrimmedLower(name);
    for (auto& picture : pictures)
        if (TrimmedLower(picture.Name()) == wanted) return picture.Sprite();
    return nullptr;
}

Platform::UI::SpriteRef ClientRepository::SpriteBySportType(Common::Dtos::SportType type) const
{
    return Common::Dtos::SportTypeIcon::Find(iconsBySportType, type);
}

Platform::UI::SpriteRef ClientRepository::SpriteByCountryCode(std::string_view countryCodeIso2Letters) const
{
    return FindPicture(countryImages, countryCodeIso2Letters);
}

Platform::UI::SpriteRef ClientRepository::SpriteByRegionCode(std::string_view regionCodeIso2Letters) const
{
    return FindPicture(regionImages, regionCodeIso2Letters);
}

std::vector<std::pair<Platform::UI::SpriteRef, Common::Dtos::SportType>> ClientRepository::GetSportData() const
{
    std::vector<std::pair<Platform::UI::SpriteRef, Common::Dtos::SportType>> data;
    // A sport is added whether or not an icon was found for it, so the result has one entry per
    // enum value.
    for (auto type : BrimwoodFramework::Utility::EnumValues<Common::Dtos::SportType>())
        data.emplace_back(SpriteBySportType(type), type);
    return data;
}

} // namespace ClientApp::Repository
