#pragma once

// Shared fixture of the Firestore tests: a fresh storage root in a temporary folder for every test, the
// engine reset around it, and completions delivered on the frame clock so every await takes a known
// number of frames.

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/firebase/firestore/Firestore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace FirestoreTest {

using namespace Platform::Firebase::Firestore;
using Platform::Engine::Engine;
using Platform::Tasks::Task;

inline std::string MakeTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zentor-firestore-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    if (!made) throw std::runtime_error("cannot make a temporary folder");
    return made;
}

// Runs frames until the task ends (frame-clock delivery makes that the next task phase) and returns it.
template <class T>
T Await(Task<T>& task, double maxSeconds = 5.0)
{
    bool ended = Engine::RunUntil([&] { return task.IsCompleted(); }, maxSeconds);
    if (!ended) throw std::runtime_error("the task did not end");
    if constexpr (std::is_void_v<T>)
        task.GetResult();
    else
        return task.GetResult();
}

template <class T>
T Await(Task<T>&& task, double maxSeconds = 5.0)
{
    Task<T> owned = std::move(task);
    return Await(owned, maxSeconds);
}

// The code of the task's failure; fails the test when the task succeeded or threw something else.
template <class T>
ErrorCode FailureCode(Task<T>&& task, std::string* message = nullptr)
{
    try {
        Await(std::move(task));
    } catch (const FirestoreException& e) {
        if (message) *message = e.what();
        return e.Code();
    }
    ADD_FAILURE() << "the task succeeded";
    return ErrorCode::Ok;
}

inline std::vector<std::string> Ids(const QuerySnapshot& snapshot)
{
    std::vector<std::string> ids;
    for (auto& document : snapshot.Documents()) ids.push_back(document.Id());
    return ids;
}

class FirestoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::Engine::Log::SetConsoleEnabled(false);
        Engine::Reset();
        root = MakeTempFolder();
        Firestore::SetStorageRoot(root);
        Firestore::SetDefaultLatency(0);
        db = Firestore::GetInstance();
    }

    void TearDown() override
    {
        Engine::Reset();
        db = {};
        Firestore::SetStorageRoot({});
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void Put(const std::string& collection, const std::string& id, MapFieldValue fields)
    {
        Await(db.Collection(collection).Document(id).Set(std::move(fields)));
    }

    std::vector<std::string> Run(const Query& query) { return Ids(Await(query.Get())); }

    std::string root;
    Firestore db;
};

inline FieldValue Ts(std::int64_t seconds, std::int64_t nanos = 0)
{
    return FieldValue::Timestamp(Timestamp(seconds, nanos));
}
inline FieldValue Str(std::string text) { return FieldValue::String(std::move(text)); }
inline FieldValue Int(std::int64_t value) { return FieldValue::Integer(value); }
inline FieldValue Dbl(double value) { return FieldValue::Double(value); }
inline FieldValue Bool(bool value) { return FieldValue::Boolean(value); }

} // namespace FirestoreTest
