#pragma once

// Steps the admin repository's sources share: turning a caught exception into the operation's failure,
// passing a read's first error on, and comparing local days.

#include "framework/utility/DateTime.h"
#include "framework/utility/functional/Error.h"
#include "framework/utility/functional/Result.h"

#include <string>
#include <string_view>

namespace AdminApp::Controller::Repository::Detail {

using Error = BrimwoodFramework::Utility::Functional::Primitives::Error;
using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

// Inside a catch handler: logs `logPrefix` and the caught exception's message as an error, and gives the
// Error titled `title` with that message. Any exception type is accepted.
Error CaughtException(std::string_view logPrefix, std::string title);

// The first error of a failed result, with its title only.
Error TitleOnly(const BrimwoodFramework::Utility::Functional::Result::Result<>& failed);

// Whether the time falls on the calendar day `day` (both read by their calendar fields).
inline bool IsOnDay(const DateTime& time, const DateTime& day) { return time.Date() == day.Date(); }

[[noreturn]] void ThrowMissingValue();

// Throws std::invalid_argument ("Value cannot be null.") when `record` is null.
template <class Pointer>
void RequireRecord(const Pointer& record)
{
    if (!record) ThrowMissingValue();
}

} // namespace AdminApp::Controller::Repository::Detail
