#pragma once

// The component on a search field of either app. It reports every change of the search text to its page,
// gives the page the present term, focuses, empties or re-labels the field, and after the keyboard reports
// a cancel puts back the text that preceded the field's latest change.
//
// That last rule exists because a cancelled keyboard makes the field throw the edit away: the input field
// brings back the text it had when editing began (a change like any other), and the filter then restores
// the text before that change, so the user's search stays in the field. The field reports a cancel through
// its keyboard status when editing ends (Escape on the desktop); OnKeyboardStatusChanged is the same step for
// a field that reports the status on its own.
//
// The matching itself belongs to the page that owns the list.

#include "platform/engine/Component.h"
#include "platform/ui/InputField.h"

#include <functional>
#include <optional>
#include <string>

namespace Common::Filtering {

class SearchFilter : public Platform::Engine::Component {
public:
    using Callback = std::function<void(const std::string& text)>;

    // Takes the input field on its own object (without one it does nothing more) and listens to its text
    // changes and the end of editing. Called once, when the page starts or opens; calling it again replaces
    // the callback and the listeners.
    void Initialise(Callback onTextChanged);

    // The field's present text; none when there is no field.
    std::optional<std::string> SearchTerm() const;
    // Selects the field and starts editing (the keyboard opens on a phone).
    void Focus();
    // Forgets the remembered texts and the pending cancel and empties the field, which reports the empty text
    // as a change.
    void Reset();
    // Sets the placeholder's text when the placeholder is a text element.
    void UpdatePlaceholderText(const std::string& text);
    // The bookkeeping of a change (the previous and the new text) without calling the page.
    void Editing(const std::string& text);

    // Keyboard steps -------------------------------------------------------------------------------------------
    // A cancel is remembered until editing ends; other statuses change nothing.
    void OnKeyboardStatusChanged(Platform::UI::InputField::KeyboardStatus status);
    // After a cancel: the text before the latest change goes back into the field (reported as a change).
    void OnEditingEnded();

protected:
    void OnDestroy() override;

private:
    void OnTextChanged(const std::string& text);
    void RemoveListeners();

    Platform::Engine::Ref<Platform::UI::InputField> _inputField;
    bool _keepOldTextInField { false };
    std::string _oldEditText;
    std::string _editText;

    Callback onTextChanged;
    Platform::UI::UIEvent<const std::string&>::ListenerId valueChangedListener { 0 };
    Platform::UI::UIEvent<const std::string&>::ListenerId endEditListener { 0 };
};

} // namespace Common::Filtering
