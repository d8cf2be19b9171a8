#pragma once

// One regional database: its Firestore database id, its region and the client instance of that database.
// Read-only after construction; a cheap copy (the instance is a shared handle).

#include "common/database/utility/DatabaseRegion.h"
#include "platform/firebase/firestore/Firestore.h"

#include <string>

namespace Common::Database::Utility {

class DatabaseModel {
public:
    // Obtains the instance: the project's default database when `name` is "default" (ignoring case),
    // otherwise the database whose id is `name`.
    DatabaseModel(std::string name, DatabaseRegion region);

    // The Firestore database id within the project ("default" for the default database).
    const std::string& Name() const { return name; }
    DatabaseRegion Region() const { return region; }
    const Platform::Firebase::Firestore::Firestore& Firestore() const { return firestore; }

private:
    std::string name;
    DatabaseRegion region { DatabaseRegion::Europe };
    Platform::Firebase::Firestore::Firestore firestore;
};

} // namespace Common::Database::Utility
