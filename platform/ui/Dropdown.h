#pragma once

// A choice among options: shows the chosen option's text (and image) in captionText; a tap opens a list of
// all options over everything else (a canvas of its own at sorting order 30000, under the root canvas) with a
// full-screen blocker beneath it. Tapping an option chooses it and closes the list; tapping the blocker closes
// it without a change. The list is built from the dropdown's settings each time it opens:
//
//   <root canvas>/Dropdown Blocker
//   <root canvas>/Dropdown List/Viewport/Content/Item 0 … Item N-1   (each with a Button and a "Label" Text)
//
// so scripts can tap "Canvas/Dropdown List/Viewport/Content/Item 2". onValueChanged is raised when the value
// changes (also through SetValue; SetValueWithoutNotify raises nothing).

#include "platform/engine/Color.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Uncopied.h"

#include "platform/ui/forward.h"
#include <string>
#include <vector>

namespace Platform::UI {

class Dropdown final : public Engine::Clonable<Dropdown, Selectable>,
                       public IPointerClickHandler,
                       public ISubmitHandler {
public:
    struct OptionData {
        std::string text;
        SpriteRef image;
    };

    UIEvent<int> onValueChanged;

    // Options --------------------------------------------------------------------------------------------------
    const std::vector<OptionData>& options() const { return optionList; }
    void SetOptions(std::vector<OptionData> value);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return valueIndex; }
    // Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();

    // Parts and look ---------------------------------------------------------------------------------------------
    Text* captionText() const;
    void SetCaptionText(Text* value);
    Image* captionImage() const;
    void SetCaptionImage(Image* value);
    // Shown in the caption while there are no options.
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* value);
    // Height of one row of the list (0: the dropdown's own height) and the list's largest height.
    float itemHeight() const { return rowHeight; }
    void SetItemHeight(float value) { rowHeight = value; }
    float maxListHeight() const { return listHeight; }
    void SetMaxListHeight(float value) { listHeight = value; }
    Engine::Color listColor() const { return listBackground; }
    void SetListColor(Engine::Color value) { listBackground = value; }
    Engine::Color itemTextColor() const { return itemText; }
    void SetItemTextColor(Engine::Color value) { itemText = value; }
    Engine::Color selectedItemColor() const { return selectedRow; }
    void SetSelectedItemColor(Engine::Color value) { selectedRow = value; }

    // The list ---------------------------------------------------------------------------------------------------
    bool IsExpanded() const { return bool(*list); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void VisitReferences(Engine::ReferenceVisitor& visitor) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);
    void Choose(int index);

    std::vector<OptionData> optionList;
    int valueIndex { 0 };
    Engine::Ref<Text> caption;
    Engine::Ref<Image> captionPicture;
    Engine::Ref<Graphic> placeholderGraphic;
    float rowHeight { 0 };
    float listHeight { 600 };
    Engine::Color listBackground { Engine::Color::white };
    Engine::Color itemText { 0.196f, 0.196f, 0.196f, 1 };
    Engine::Color selectedRow { 0.86f, 0.9f, 1, 1 };
    // The open list belongs to this dropdown only; a copy starts closed.
    Detail::Uncopied<Engine::Ref<Engine::GameObject>> list;
    Detail::Uncopied<Engine::Ref<Engine::GameObject>> blocker;
};

} // namespace Platform::UI
