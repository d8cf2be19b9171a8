#pragma once

// The recorded provider answers moved in time, so the admin's embedded default has fixtures around today
// whatever day it runs on. The recordings were made around RecordedAnchorDay; a copy shifted by whole days
// puts that day on `today`, its neighbours on today's neighbours:
//
//   file names    date=2026-03-09 and day=20260309 (in any file's name, its ".meta" sidecar included)
//   JSON bodies   every string that starts with a calendar date ("2026-03-09", "2026-03-09T18:00:00+02:00"),
//                 and Unix times (seconds, as numbers or digit strings) under the keys "time" and "timestamp"
//
// Everything else is copied byte for byte: logos, sidecars' contents, and bodies that are not JSON (the
// recordings of malformed answers stay malformed). The copy is written beside its final folder and renamed
// into place, so a folder that exists is whole; a folder already made for the same day is reused.

#include "framework/utility/functional/Result.h"

#include <date/date.h>

#include <string>

namespace AdminApp::Controller::ExternalApis {

inline constexpr date::year_month_day RecordedAnchorDay { date::year { 2026 }, date::month { 3 }, date::day { 7 } };

// The copy of `source` for `today` in `<cacheFolder>/<yyyy-mm-dd>`; its path. Older days' copies in
// `cacheFolder` are removed.
BrimwoodFramework::Utility::Functional::Result::Result<std::string> RedatedReplayCopy(
    const std::string& source, const std::string& cacheFolder, date::year_month_day today);

// One JSON body or file name shifted by `days` (exposed for tests). A body that is not JSON comes back as it is.
std::string ShiftJsonDates(const std::string& body, int days);
std::string ShiftNameDates(const std::string& name, int days);

} // namespace AdminApp::Controller::ExternalApis
