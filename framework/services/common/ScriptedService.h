#pragma once

// A service whose start-up is scripted: it reports at once, after a delay, fails, throws from Initialize,
// or never reports. It stands in for services in start scenes under test and in the start-up demo. Each N
// is its own singleton type, like each real service.

#include "framework/services/common/BaseSingletonService.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Scheduler.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace BrimwoodFramework::Services::Common::Local {

enum class Behaviour { Succeed, Fail, SucceedLater, FailLater, Throw, Never };

// The types whose Initialize ran, in call order (tests and the demo read it).
inline std::vector<std::string>& StartLog()
{
    static std::vector<std::string> log;
    return log;
}

template <int N>
class ScriptedService : public BaseSingletonService<ScriptedService<N>> {
public:
    Behaviour behaviour { Behaviour::Succeed };
    double delay { 0.5 };
    int initializeCalls { 0 };

    void Initialize() override
    {
        ++initializeCalls;
        StartLog().push_back(BrimwoodFramework::Utility::EnumToString(this->GetServiceType()));
        switch (behaviour) {
        case Behaviour::Succeed:
            Report(true);
            break;
        case Behaviour::Fail:
            Report(false);
            break;
        case Behaviour::SucceedLater:
            Platform::Tasks::Forget(ReportLater(true));
            break;
        case Behaviour::FailLater:
            Platform::Tasks::Forget(ReportLater(false));
            break;
        case Behaviour::Throw:
            throw std::runtime_error("scripted failure");
        case Behaviour::Never:
            break;
        }
    }

private:
    void Report(bool success)
    {
        this->isInitialized = success;
        this->ServiceInitialized();
    }
    Platform::Tasks::Task<void> ReportLater(bool success)
    {
        Platform::Engine::Ref<ScriptedService> self(this);
        co_await Platform::Tasks::Delay(delay);
        if (self) Report(success);
    }
};

template <int N>
ScriptedService<N>* AddScriptedService(
    Domain::ServiceType type, Behaviour behaviour, Platform::Engine::GameObject* parent = nullptr)
{
    auto* object = Platform::Engine::GameObject::Create(BrimwoodFramework::Utility::EnumToString(type), parent);
    auto* service = object->AddComponent<ScriptedService<N>>();
    service->SetServiceType(type);
    service->behaviour = behaviour;
    return service;
}

} // namespace BrimwoodFramework::Services::Common::Local
