#pragma once

// ISO 8601 date-times as outside services write them: "2026-03-07", "2026-03-07T18:45", "2026-03-07T18:45:00",
// with an optional fraction of a second (".5", ".123456789", cut to the microsecond), an optional "Z" or
// offset ("+02:00", "-0330", "+02"), and "T" or a blank between date and time. Reading and writing are
// strict and never throw.

#include "framework/utility/DateTime.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace BrimwoodFramework::Utility::TimeUtils {

struct Iso8601Time {
    // The calendar fields as written, Unspecified.
    DateTime Fields;
    // The zone designator: 0 for "Z", the offset east of UTC otherwise; empty when the text has none.
    std::optional<std::chrono::minutes> Offset;

    // The moment in the process's time zone when the text named one (a "Z" or an offset); otherwise the
    // fields as written, still Unspecified.
    DateTime ToLocalWhenZoned() const;
};

class Iso8601 {
public:
    // Empty when the text is not one of the forms above or names no calendar date.
    static std::optional<Iso8601Time> TryParse(std::string_view text);
    // "2026-03-07T18:45:00+02:00": the time converted to local time (an Unspecified one is read as local) with
    // the process zone's offset at that moment, and microseconds when there are any.
    static std::string FormatLocalWithOffset(const DateTime& time);
};

} // namespace BrimwoodFramework::Utility::TimeUtils
