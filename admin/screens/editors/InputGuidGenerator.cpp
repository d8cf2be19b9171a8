#include "admin/screens/editors/InputGuidGenerator.h"

#include "admin/controller/utils/TextUtils.h"
#include "framework/utility/Guid.h"
#include "framework/utility/text/TextEncoding.h"
#include "platform/engine/GameObject.h"

namespace AdminApp::Editors {

namespace TextUtils = Controller::Utils;

void InputGuidGenerator::Start()
{
    CustomButton::Start();
    _currentInputField = gameObject()->GetComponentInParent<Platform::UI::InputField>();
}

std::string InputGuidGenerator::IdentifierFor(const std::string* dependentText)
{
    if (dependentText && !dependentText->empty()) {
        std::string seed = TextUtils::RemoveWhiteSpace(TextUtils::ToLowerAscii(TextUtils::Trim(*dependentText)));
        if (!seed.empty()) return BrimwoodFramework::Utility::Text::TextEncoding::ToBase64(seed);
    }
    return BrimwoodFramework::Utility::Guid::NewGuidText();
}

void InputGuidGenerator::OnClickAction()
{
    CustomButton::OnClickAction();
    if (!_currentInputField) _currentInputField = gameObject()->GetComponentInParent<Platform::UI::InputField>();
    auto* target = _currentInputField.Get();
    if (!target) return;
    auto* dependent = dependentField.Get();
    target->SetText(IdentifierFor(dependent ? &dependent->text() : nullptr));
}

void InputGuidGenerator::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    visitor(dependentField);
    visitor(_currentInputField);
}

} // namespace AdminApp::Editors
