#pragma once

namespace Platform::Engine {
class Scene;
}

namespace ClientApp {

// Fills the client's start scene: the frame-rate controller and the services initializer with the client's
// services, their prerequisites and the mandatory list.
void BuildStartScene(Platform::Engine::Scene& scene);

} // namespace ClientApp
