#pragma once

namespace Platform::Engine {
class Scene;
}

namespace AdminApp {

// Fills the admin's scene: the controller with its pictures, then the shell (sign-in, rail, pages, pop-up,
// toasts, busy overlay).
void BuildAdminStartScene(Platform::Engine::Scene& scene);

} // namespace AdminApp
