#include "common/database/utility/DatabaseModel.h"

#include <algorithm>
#include <string_view>

namespace Common::Database::Utility {

namespace {

bool IsDefaultName(std::string_view name)
{
    constexpr std::string_view defaultName = "default";
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(name, defaultName, {}, lower);
}

} // namespace

DatabaseModel::DatabaseModel(std::string name, DatabaseRegion region)
    : name(std::move(name))
    , region(region)
{
    using Platform::Firebase::Firestore::Firestore;
    firestore = IsDefaultName(this->name) ? Firestore::GetInstance() : Firestore::GetInstance(this->name);
}

} // namespace Common::Database::Utility
