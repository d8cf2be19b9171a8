#pragma once

namespace Platform::Ads::Consent {

// The user's consent state as the consent SDK reports it:
//   Unknown      never updated on this device (or reset);
//   NotRequired  the device is where no consent is asked for;
//   Required     consent is needed and the user has not answered the form yet;
//   Obtained     the user has answered the form (consenting or not).
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

inline const char* ConsentStatusName(ConsentStatus status)
{
    switch (status) {
    case ConsentStatus::Unknown:
        return "Unknown";
    case ConsentStatus::NotRequired:
        return "NotRequired";
    case ConsentStatus::Required:
        return "Required";
    case ConsentStatus::Obtained:
        return "Obtained";
    }
    return "Unknown";
}

} // namespace Platform::Ads::Consent
