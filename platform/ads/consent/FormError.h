#pragma once

#include <string>

namespace Platform::Ads::Consent {

// What a consent call reports when it fails. Calls that may fail hand a std::optional, empty on success.
class FormError {
public:
    FormError() = default;
    FormError(int errorCode, std::string message)
        : errorCode(errorCode)
        , message(std::move(message))
    {
    }
    int ErrorCode() const { return errorCode; }
    const std::string& Message() const { return message; }
    std::string ToString() const { return message; }

private:
    int errorCode { 0 };
    std::string message;
};

namespace FormErrorCode {
inline constexpr int Internal = 1;
inline constexpr int Network = 2;
inline constexpr int Timeout = 3;
inline constexpr int Misuse = 4;
inline constexpr int Unavailable = 5;
} // namespace FormErrorCode

} // namespace Platform::Ads::Consent
