#pragma once

// What an ads call reports when it fails: a numeric code, a message for the log and the domain that raised
// it. Load failures come as LoadAdError, show failures and ad-inspector failures as AdError. Values; calls
// that may fail hand a std::optional, empty on success.

#include <string>

namespace Platform::Ads {

class AdError {
public:
    AdError() = default;
    AdError(int code, std::string message, std::string domain = "com.zentor.ads")
        : code(code)
        , message(std::move(message))
        , domain(std::move(domain))
    {
    }

    int GetCode() const { return code; }
    const std::string& GetMessage() const { return message; }
    const std::string& GetDomain() const { return domain; }
    // The message: what the app's log lines append.
    std::string ToString() const { return message; }

private:
    int code { 0 };
    std::string message;
    std::string domain;
};

class LoadAdError : public AdError {
public:
    using AdError::AdError;
};

// The error codes the test ads report.
namespace AdErrorCode {
inline constexpr int InternalError = 0;
inline constexpr int InvalidRequest = 1;
inline constexpr int NoFill = 3;
inline constexpr int AdAlreadyUsed = 19;
inline constexpr int NotReady = 20;
} // namespace AdErrorCode

} // namespace Platform::Ads
