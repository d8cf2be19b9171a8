#pragma once

// Where the providers live and how they let us in: the sports-statistics provider's base URL per sport and its
// API key, the betting-events provider's base URL and its access token, and the request time-out. None of it
// is in the source: it comes from the admin's settings file (<admin data folder>/providers.json) and from
// the environment, which wins:
//
//   ZENTOR_SPORTS_API_KEY            the sports-statistics key, 32 lowercase hexadecimal characters
//   ZENTOR_SPORTS_<SPORT>_URL        a sport's base URL, <SPORT> one of FOOTBALL NFL HOCKEY HANDBALL
//                                    BASKETBALL VOLLEYBALL BASEBALL
//   ZENTOR_BETS_URL                  the betting-events provider's base URL (scheme and host)
//   ZENTOR_BETS_TOKEN                its token: 6 digits, a hyphen, then 14 letters and digits
//   ZENTOR_PROVIDER_TIMEOUT          seconds per request (default 30)
//
//   providers.json: { "SportsApiKey": "...", "SportsBaseUrls": { "Football": "https://...", ... },
//                     "BetsBaseUrl": "https://...", "BetsToken": "...", "TimeoutSeconds": 30 }
//
// Base URLs are https, with no trailing slash, query or user information; plain http is accepted only for
// the loopback host (the replay server). A key or token is never logged and never part of an error text:
// Describe shows them as ***.

#include "common/database/dtos/Enumerations.h"
#include "framework/utility/functional/Result.h"

#include <map>
#include <optional>
#include <string>

namespace AdminApp::Controller::ExternalApis {

struct ProviderSettings {
    static constexpr double DefaultTimeoutSeconds = 30.0;

    std::string SportsApiKey;
    std::map<Common::Dtos::SportType, std::string> SportsBaseUrls;
    std::string BetsBaseUrl;
    std::string BetsToken;
    double TimeoutSeconds { DefaultTimeoutSeconds };

    // The settings file's path.
    static std::string FilePath();
    // The file (when present) with the environment over it, checked. A value that is present but malformed
    // fails, naming the setting and never its value; absent values stay empty (that provider is then not
    // configured).
    static BrimwoodFramework::Utility::Functional::Result::Result<ProviderSettings> Load();
    // The same checks for settings made in code (the replay default, tests).
    BrimwoodFramework::Utility::Functional::Result::Result<void> Validate() const;

    // A key and at least one base URL.
    bool HasSportsProvider() const;
    // A base URL and a token.
    bool HasBetsProvider() const;

    // For a log line: URLs as they are, the key and token as *** (or "none").
    std::string Describe() const;
};

} // namespace AdminApp::Controller::ExternalApis
