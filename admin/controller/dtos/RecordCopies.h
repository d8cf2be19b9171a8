#pragma once

// Null-safe steps the admin records share when they copy or store the records they hold.

#include <memory>
#include <optional>
#include <utility>

namespace AdminApp::Controller::Dtos::Detail {

// The record's Clone, or null for no record.
template <class Record>
std::shared_ptr<Record> CloneOrNull(const std::shared_ptr<Record>& record)
{
    return record ? record->Clone() : nullptr;
}

// The record's stored form, or absent for no record.
template <class Record, class Stored = decltype(std::declval<Record>().ToDb())>
std::optional<Stored> ToDbOrAbsent(const std::shared_ptr<Record>& record)
{
    if (!record) return std::nullopt;
    return record->ToDb();
}

} // namespace AdminApp::Controller::Dtos::Detail
