#pragma once

// A marker component the scenes put on buttons that scroll a list to an element; it holds nothing and does
// nothing itself.

#include "platform/engine/Component.h"

class ScrollToTargetButton : public Platform::Engine::Clonable<ScrollToTargetButton> { };
