#include "framework/utility/functional/Result.h"

namespace BrimwoodFramework::Utility::Functional::Result {

Result<void>::Result(bool isSuccess, Error error)
    : isSuccess(isSuccess)
{
    // A null error is not None, so it may go into a failure but never into a success.
    bool isNone = error == Error::None();
    if (isSuccess != isNone) throw InvalidOperationException();
    errors.push_back(std::move(error));
}

Result<void> Result<void>::Success() { return Result(true, Error::None()); }
Result<void> Result<void>::Failure(Error error) { return Result(false, std::move(error)); }
Result<void> Result<void>::Failure(std::vector<Error> errors) { return Result(false, std::move(errors)); }
Result<void> Result<void>::FailureFrom(const Result& failed) { return Result(false, PassedOnErrors(failed)); }

std::vector<Result<void>::Error> Result<void>::PassedOnErrors(const Result& failed)
{
    if (failed.IsSuccess()) throw InvalidOperationException();
    // Only the first error travels on; a failure that carried none passes on none rather than inventing one.
    if (failed.errors.empty()) return {};
    return { failed.errors.front() };
}

} // namespace BrimwoodFramework::Utility::Functional::Result
