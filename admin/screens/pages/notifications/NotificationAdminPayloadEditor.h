#pragma once

// One link row of the notification composer: an input field holding a payload URL and a remove button that
// destroys the row. The field is the one on the row's own object, found at start or by the first
// SetTextData, whichever comes first.

#include "common/ui/buttons/CustomButton.h"
#include "platform/engine/Component.h"
#include "platform/ui/InputField.h"

#include <string>

namespace AdminApp::Pages::Custom::Notifications {

class NotificationAdminPayloadEditor : public Platform::Engine::Clonable<NotificationAdminPayloadEditor> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Common::Buttons::CustomButton> removeButton;
    Platform::Engine::Ref<Platform::UI::InputField> inputField;

    // The field's text (empty without a field).
    std::string PayloadUrl() const;
    void SetTextData(const std::string& text);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
};

} // namespace AdminApp::Pages::Custom::Notifications
