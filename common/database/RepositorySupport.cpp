#include "common/database/RepositorySupport.h"

#include "framework/utility/EnumText.h"
#include "platform/firebase/firestore/FirestoreException.h"
#include "platform/tasks/Cancellation.h"

namespace Common::Database::Detail {

std::string ArgumentMissingMessage(std::string_view argumentName)
{
    return "Value cannot be null.\nParameter name: " + std::string(argumentName);
}

CaughtFailure Classify(std::exception_ptr exception)
{
    using Platform::Firebase::Firestore::ErrorCode;
    using Platform::Firebase::Firestore::FirestoreException;
    try {
        std::rethrow_exception(exception);
    } catch (const Platform::Tasks::OperationCanceledException&) {
        return { true, {} };
    } catch (const FirestoreException& failure) {
        // The token is never handed to the database client, so a cancelled call is the client's own
        // cancellation; it still reads as a cancellation, not as an error.
        if (failure.Code() == ErrorCode::Cancelled) return { true, {} };
        return { false, failure.what() };
    } catch (const std::exception& failure) {
        return { false, failure.what() };
    } catch (...) {
        return { false, "Unknown error." };
    }
}

std::string DefaultDateTimeText(const BrimwoodFramework::Utility::TimeUtils::DateTime& time)
{
    return time.ToString("MM/dd/yyyy HH:mm:ss");
}

std::string RegionName(Utility::DatabaseRegion region) { return BrimwoodFramework::Utility::EnumToString(region); }

} // namespace Common::Database::Detail
