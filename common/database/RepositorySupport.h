#pragma once

// What the read and the write repository share: how a caught exception becomes a cancellation or an
// exception outcome, the texts of a bad argument, and the text forms of dates and regions in their log lines.
// Internal to the database library; the apps see only Result values.

#include "common/database/utility/DatabaseRegion.h"
#include "framework/utility/DateTime.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Common::Database::Detail {

// "Value cannot be null." + line break + "Parameter name: <name>": the message of a missing or empty
// argument.
std::string ArgumentMissingMessage(std::string_view argumentName);

// Raised inside an operation for a missing argument, so it ends in the operation's exception outcome with
// the argument-missing message.
class ArgumentMissingException : public std::invalid_argument {
public:
    explicit ArgumentMissingException(std::string_view argumentName)
        : std::invalid_argument(ArgumentMissingMessage(argumentName))
    {
    }
};

// How an operation ended when something was thrown: cancelled (the token, a cancelled wait, or a database
// call that ended as cancelled), or failed with the exception's message.
struct CaughtFailure {
    bool canceled { false };
    std::string message;
};
CaughtFailure Classify(std::exception_ptr exception);

// A time as the log lines show dates and times: "MM/dd/yyyy HH:mm:ss" (the default date-and-time text of
// the invariant culture, which is the only culture the apps format with). No conversion of kind.
std::string DefaultDateTimeText(const BrimwoodFramework::Utility::TimeUtils::DateTime& time);

// The region's name as log lines and error titles show it ("Europe").
std::string RegionName(Utility::DatabaseRegion region);

} // namespace Common::Database::Detail
