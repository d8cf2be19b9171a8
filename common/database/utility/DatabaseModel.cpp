/*
 * Binds a regional database's name and region to its Firestore instance, choosing between the
 * default and a named database at construction.
 */
#include "common/database/utility/DatabaseModel.h"

#include "framework/utility/TextCompare.h"

#include <algorithm>
#include <string_view>

namespace Common::Database::Utility {

namespace {

bool IsDefaultName(std::string_view name) { return BrimwoodFramework::Utility::EqualsIgnoringCase(name, "default"); }

} // namespace

DatabaseModel::DatabaseModel(std::string name, DatabaseRegion region)
    : name(std::move(name))
    , region(region)
{
    using Platform::Firebase::Firestore::Firestore;
    // `this->name` is needed: plain `name` is the parameter, already moved from.
    firestore = IsDefaultName(this->name) ? Firestore::GetInstance() : Firestore::GetInstance(this->name);
}

} // namespace Common::Database::Utility
