#pragma once

// The client's match rows and prediction rows paint their outcome light with the framework's one step.

#include "framework/utility/rendering/OutcomeLight.h"

namespace ClientApp::DisplayElements::Matches {

using BrimwoodFramework::Utility::Rendering::PaintOutcomeLight;

} // namespace ClientApp::DisplayElements::Matches
