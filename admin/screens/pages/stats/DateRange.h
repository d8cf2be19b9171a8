/*
 * Pairs the period enum with the name table that the framework's enum text helpers use.
 */
#pragma once

// The periods a statistics panel can show.

#include "framework/utility/EnumText.h"

namespace AdminApp::Pages::Custom::Stats::Domain {

enum class DateRange { LastYear, CurrentYear, LastMonth, CurrentMonth, LastWeek, CurrentWeek };

} // namespace AdminApp::Pages::Custom::Stats::Domain

template <>
struct BrimwoodFramework::Utility::EnumNames<AdminApp::Pages::Custom::Stats::Domain::DateRange> {
    // Must follow the enumerators' order: LastMonth has the value 2 and is named by Names[2].
    static constexpr std::array<std::string_view, 6> Names { "LastYear", "CurrentYear", "LastMonth", "CurrentMonth",
        "LastWeek", "CurrentWeek" };
};
