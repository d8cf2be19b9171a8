#pragma once

// RepositoryTest: the store fixture with what the repository tests share: the seven regional databases,
// seeding documents straight into them (bypassing the repositories), reading them back, a record of every
// database operation with the frame time it started at, and the outcome of a Result as plain values.

#include "DatabaseTest.h"

#include "common/database/domain/StoredDocument.h"
#include "common/database/utility/DatabaseUtils.h"
#include "framework/utility/functional/Result.h"
#include "platform/engine/Time.h"
#include "platform/firebase/firestore/Firestore.h"
#include "platform/tasks/Cancellation.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RepositoryTest : public StoreTest {
protected:
    using DatabaseRegion = Common::Database::Utility::DatabaseRegion;
    using DatabaseModel = Common::Database::Utility::DatabaseModel;
    using Databases = Common::Database::Utility::DatabaseUtils::Databases;
    using Firestore = Platform::Firebase::Firestore::Firestore;
    using FirestoreOperation = Platform::Firebase::Firestore::FirestoreOperation;
    using OpKind = FirestoreOperation::Kind;
    using ErrorCode = Platform::Firebase::Firestore::ErrorCode;
    using CancellationToken = Platform::Tasks::CancellationToken;
    using CancellationTokenSource = Platform::Tasks::CancellationTokenSource;

    static inline const std::vector<DatabaseRegion> kRegions { DatabaseRegion::Europe, DatabaseRegion::Africa,
        DatabaseRegion::NorthAmerica, DatabaseRegion::SouthAmerica, DatabaseRegion::Australia,
        DatabaseRegion::SouthAsia, DatabaseRegion::NorthEastAsia };

    // What a test sees of a Result: success, or the first error's title and message.
    struct Outcome {
        bool success { false };
        std::string title;
        std::optional<std::string> message;
    };
    static Outcome OutcomeOf(const BrimwoodFramework::Utility::Functional::Result::Result<>& result)
    {
        if (result.IsSuccess()) return { true, {}, {} };
        EXPECT_EQ(result.Errors().size(), 1u);
        auto error = result.FirstError();
        return { false, error.TitleText(), error.Message() };
    }

    // One database operation as the store saw it, with the scaled frame time at which it started.
    struct SeenOperation {
        FirestoreOperation operation;
        double time { 0 };
    };

    void SetUp() override
    {
        StoreTest::SetUp();
        seen = std::make_shared<std::vector<SeenOperation>>();
    }

    static Firestore Db(DatabaseRegion region) { return Databases::Available()[std::size_t(region)].Firestore(); }
    static std::string DbId(DatabaseRegion region) { return Db(region).DatabaseId(); }

    // Starts recording every operation of every regional database, from an empty record. Install it before
    // any real fault: a recording predicate never fails an operation, and the store asks the faults in the
    // order they came. Each database gets one recorder: calling again only empties the record, and a
    // recorder is installed anew only where the injections were cleared since (a reset, ClearFaults).
    void RecordOperations()
    {
        seen->clear();
        for (auto region : kRegions) {
            auto& installed = recorders[region];
            if (!installed.expired()) continue;
            auto marker = std::make_shared<int>(0);
            installed = marker;
            auto log = seen;
            Firestore::InjectFault(DbId(region), ErrorCode::Unknown, [log, marker](const FirestoreOperation& operation) {
                log->push_back({ operation, Platform::Engine::Time::time() });
                return false;
            });
        }
    }
    int Operations(DatabaseRegion region, std::optional<OpKind> kind = std::nullopt) const
    {
        int count = 0;
        for (const auto& entry : *seen)
            if (entry.operation.databaseId == DbId(region) && (!kind || entry.operation.kind == *kind)) ++count;
        return count;
    }
    int AllOperations() const { return int(seen->size()); }

    // Writes the records under their Ids into each of `regions`, in batches the store accepts.
    template <class Record>
    static void Seed(std::string_view collection, const std::vector<Record>& records,
        const std::vector<DatabaseRegion>& regions = kRegions)
    {
        for (auto region : regions) {
            auto db = Db(region);
            for (std::size_t first = 0; first < records.size(); first += 500) {
                auto batch = db.Batch();
                for (std::size_t i = first; i < std::min(records.size(), first + 500); ++i)
                    batch.Set(db.Collection(std::string(collection)).Document(*records[i].Id),
                        Common::Database::Domain::ToDocument(records[i]));
                Await(batch.Commit());
            }
        }
    }
    // The stored document of `id`, read back as a record; none when it does not exist.
    template <class Record>
    static std::optional<Record> Stored(DatabaseRegion region, std::string_view collection, const std::string& id)
    {
        auto snapshot = Await(Db(region).Collection(std::string(collection)).Document(id).Get());
        if (!snapshot.Exists()) return std::nullopt;
        return Common::Database::Domain::FromDocument<Record>(snapshot.GetData());
    }
    static std::size_t Count(DatabaseRegion region, std::string_view collection)
    {
        return Await(Db(region).Collection(std::string(collection)).Get()).Size();
    }

    static CancellationToken Cancelled()
    {
        CancellationTokenSource source;
        source.Cancel();
        return source.Token();
    }

    std::shared_ptr<std::vector<SeenOperation>> seen;
    // Per database, a marker its recorder holds: expired once the injections dropped the recorder.
    std::map<DatabaseRegion, std::weak_ptr<int>> recorders;
};
