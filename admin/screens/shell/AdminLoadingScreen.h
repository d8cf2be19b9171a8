#pragma once

// The busy overlay: a dimmed window with a spinner that takes every tap while it shows. ShowLoading and
// DisableLoading switch it on and off; they do not count, so the last call wins.

#include "framework/utility/singleton/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace AdminApp::Shell {

class AdminLoadingScreen : public BrimwoodFramework::Utility::Singleton::Singleton<AdminLoadingScreen> {
public:
    Platform::Engine::Ref<Platform::Engine::GameObject> loading;

    void ShowLoading();
    void DisableLoading();
    bool IsLoading() const;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override { visitor(loading); }
};

// The spinner's arc: a ring drawn as a radial fill that grows and shrinks while its start walks round the
// four edges, one lap a second.
class AdminSpinner : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Image> ring;
    float lapSeconds { 1.0f };

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override { visitor(ring); }

protected:
    void OnEnable() override { elapsed = 0; }
    void Update() override;

private:
    float elapsed { 0 };
};

} // namespace AdminApp::Shell
