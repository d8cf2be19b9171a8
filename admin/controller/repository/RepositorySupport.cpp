#include "admin/controller/repository/RepositorySupport.h"

#include "platform/engine/Log.h"

#include <exception>
#include <stdexcept>

namespace AdminApp::Controller::Repository::Detail {

namespace {

std::string CurrentExceptionMessage()
{
    try {
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception.";
    }
}

} // namespace

Error CaughtException(std::string_view logPrefix, std::string title)
{
    std::string message = CurrentExceptionMessage();
    Platform::Engine::Log::Error(std::string(logPrefix) + message);
    return Error(std::move(title), std::move(message));
}

Error TitleOnly(const BrimwoodFramework::Utility::Functional::Result::Result<>& failed)
{
    return Error(failed.FirstError().Title(), std::nullopt);
}

void ThrowMissingValue() { throw std::invalid_argument("Value cannot be null."); }

} // namespace AdminApp::Controller::Repository::Detail
