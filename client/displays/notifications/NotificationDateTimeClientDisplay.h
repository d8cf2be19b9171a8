#pragma once

// The date mark of an inbox row ("d MMM") and its seen styling. A notification that arrives unseen keeps
// the unseen look for the whole first visit of the page and takes the seen look from the next visit on:
// the first enabling only notes that it was seen once, the second applies the seen style.
//
//   state    gradient   image colour         date text colour
//   unseen   enabled    255, 255, 255, 255   25, 21, 22, 255
//   seen     disabled   36, 35, 39, 255      255, 255, 255, 255
//
// The gradient and the image on the mark's object are optional; so is the unseen marker, an object shown
// with the unseen style only (the row's accent bar).

#include "client/repository/dtos/NotificationClientDto.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace ClientApp::DisplayElements::Notifications {

class NotificationDateTimeClientDisplay
    : public Platform::Engine::Clonable<NotificationDateTimeClientDisplay, Platform::Engine::Component> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> dateText;
    Platform::Engine::Ref<Platform::Engine::GameObject> unseenMarker;

    // Shows the record's local date and takes its seen state and style.
    void Initialise(const Repository::Dtos::NotificationClientDto& data);

    bool IsSeen() const { return isSeen; }
    bool FirstTimeSeen() const { return firstTimeSeen; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void OnEnable() override;

private:
    void ApplyStyle();

    bool firstTimeSeen { false };
    bool isSeen { false };
};

} // namespace ClientApp::DisplayElements::Notifications
