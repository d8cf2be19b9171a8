#include "platform/firebase/crashlytics/FirebaseCrashlytics.h"

#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <unistd.h>

namespace Platform::Firebase::Crashlytics {

using Platform::Engine::Log;

namespace {

std::atomic<bool> reporting { false };
std::terminate_handler previousHandler = nullptr;
std::once_flag hookInstalled;

std::mutex& folderMutex()
{
    static std::mutex instance;
    return instance;
}

std::string& folder()
{
    static std::string path;
    return path;
}

std::string demangle(const char* name)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : name;
}

std::string utcText()
{
    std::time_t now = std::time(nullptr);
    std::tm tm {};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

[[noreturn]] void onTerminate()
{
    if (reporting.load()) {
        if (std::exception_ptr current = std::current_exception()) {
            std::string type = "unknown";
            if (const std::type_info* info = abi::__cxa_current_exception_type()) type = demangle(info->name());
            std::string message;
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& e) {
                message = e.what();
            } catch (...) {
            }
            auto path = FirebaseCrashlytics::WriteCrashReport(type, message);
            Log::Error("Crashlytics: fatal uncaught exception " + type + ": " + message +
                (path ? " (report " + *path + ")" : " (the report could not be written)"));
        }
    }
    if (previousHandler) previousHandler();
    std::abort();
}

} // namespace

void FirebaseCrashlytics::SetReportUncaughtExceptionsAsFatal(bool enabled)
{
    if (enabled) {
        {
            std::lock_guard lock(folderMutex());
            folder() = Platform::Engine::Application::persistentDataPath() + "/crashes";
        }
        std::call_once(hookInstalled, [] { previousHandler = std::set_terminate(onTerminate); });
    }
    reporting = enabled;
}

bool FirebaseCrashlytics::ReportUncaughtExceptionsAsFatal() { return reporting.load(); }

std::string FirebaseCrashlytics::CrashReportFolder()
{
    std::lock_guard lock(folderMutex());
    return folder().empty() ? Platform::Engine::Application::persistentDataPath() + "/crashes" : folder();
}

std::optional<std::string> FirebaseCrashlytics::WriteCrashReport(
    std::string_view exceptionType, std::string_view message)
{
    std::string time = utcText();
    std::string stamp = time;
    std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
    std::string path = CrashReportFolder() + "/crash-" + stamp + "-" + std::to_string(::getpid()) + ".json";
    nlohmann::json report { { "fatal", true }, { "time", time }, { "exception", std::string(exceptionType) },
        { "message", std::string(message) } };
    if (Platform::Engine::WriteFileAtomic(
            path, report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"))
        return std::nullopt;
    return path;
}

} // namespace Platform::Firebase::Crashlytics
