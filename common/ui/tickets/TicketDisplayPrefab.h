#pragma once

// The ticket card's scene content, built in code: the four fixed rows (name; counts; badge and date;
// identifier), the inactive templates of the separator line and of the competition, match and prediction
// blocks, and the win and loss marks of the prediction rows. Both apps and the ticket images use it, so the
// card looks the same everywhere; TicketDisplay fills it.
//
// The card is a vertical stack that grows with its content (a size fitter on the card), `width` canvas units
// wide, anchored at its parent's top-left corner.

#include "common/ui/tickets/TicketDisplay.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"

namespace Common::Tickets {

class TicketDisplayPrefab {
public:
    static constexpr float DefaultWidth = 1000;

    // A new, empty card under `parent`.
    static TicketDisplay* Create(Platform::Engine::GameObject* parent, float width = DefaultWidth);

    // The marks the prediction rows draw for <sprite=0> (won) and <sprite=1> (lost).
    static Platform::UI::SpriteRef WinMark();
    static Platform::UI::SpriteRef LossMark();
};

} // namespace Common::Tickets
