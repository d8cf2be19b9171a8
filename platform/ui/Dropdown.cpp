#include "platform/ui/Dropdown.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIObject.h"

#include <algorithm>

namespace Platform::UI {

void Dropdown::SetOptions(std::vector<OptionData> value)
{
    optionList = std::move(value);
    valueIndex = std::clamp(valueIndex, 0, std::max(0, int(optionList.size()) - 1));
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (auto& text : texts) optionList.push_back({ text, nullptr });
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    optionList.clear();
    valueIndex = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify)
{
    if (optionList.empty()) return;
    value = std::clamp(value, 0, int(optionList.size()) - 1);
    if (value == valueIndex) return;
    valueIndex = value;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(valueIndex);
}

void Dropdown::RefreshShownValue()
{
    const OptionData* shown = optionList.empty() ? nullptr : &optionList[std::size_t(valueIndex)];
    if (Text* text = caption.Get()) text->SetText(shown ? shown->text : std::string());
    if (Image* picture = captionPicture.Get()) {
        picture->SetSprite(shown ? shown->image : nullptr);
        picture->SetEnabled(shown && shown->image);
    }
    if (Graphic* hint = placeholderGraphic.Get()) hint->SetEnabled(optionList.empty());
}

void Dropdown::SetCaptionText(Text* value)
{
    caption = value;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* value)
{
    captionPicture = value;
    RefreshShownValue();
}

void Dropdown::SetPlaceholder(Graphic* value)
{
    placeholderGraphic = value;
    RefreshShownValue();
}

void Dropdown::Show()
{
    if (IsExpanded() || !IsActive() || !IsInteractable() || optionList.empty()) return;
    auto* own = RectTransform::Of(gameObject());
    Canvas* root = own ? own->RootCanvas() : nullptr;
    if (!root) return;
    Engine::GameObject* top = root->gameObject();
    Rect world = own->WorldRect();

    // The blocker takes every tap outside the list and closes it.
    Engine::GameObject* shield = CreateUIObject("Dropdown Blocker", top);
    RectTransform::Of(shield)->StretchToParent();
    auto* shieldCanvas = shield->AddComponent<Canvas>();
    shieldCanvas->SetOverrideSorting(true);
    shieldCanvas->SetSortingOrder(29999);
    shield->AddComponent<Image>()->SetColor(Engine::Color::clear);
    auto* close = shield->AddComponent<Button>();
    close->SetTransition(Selectable::Transition::None);
    close->onClick.AddListener(this, [this] { Hide(); });
    *blocker = shield;

    float row = rowHeight > 0 ? rowHeight : std::max(40.0f, world.height);
    float height = std::min(listHeight, row * float(optionList.size()));
    Engine::GameObject* panel = CreateUIObject("Dropdown List", top);
    auto* panelRect = RectTransform::Of(panel);
    panelRect->SetAnchors({ 0, 0 }, { 0, 0 });
    bool below = world.yMin() - height >= 0;
    panelRect->SetPivot(below ? Vector2 { 0, 1 } : Vector2 { 0, 0 });
    panelRect->SetAnchoredPosition({ world.xMin(), below ? world.yMin() : world.yMax() });
    panelRect->SetSizeDelta({ world.width, height });
    auto* panelCanvas = panel->AddComponent<Canvas>();
    panelCanvas->SetOverrideSorting(true);
    panelCanvas->SetSortingOrder(30000);
    panel->AddComponent<Image>()->SetColor(listBackground);
    auto* shadow = panel->AddComponent<Shadow>();
    shadow->SetEffectDistance({ 0, -6 });
    shadow->SetBlur(16);
    shadow->SetEffectColor({ 0, 0, 0, 0.3f });
    auto* scroll = panel->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);

    Engine::GameObject* viewport = CreateUIObject("Viewport", panel);
    RectTransform::Of(viewport)->StretchToParent();
    viewport->AddComponent<RectMask2D>();
    Engine::GameObject* content = CreateUIObject("Content", viewport);
    auto* contentRect = RectTransform::Of(content);
    contentRect->SetAnchors({ 0, 1 }, { 1, 1 });
    contentRect->SetPivot({ 0.5f, 1 });
    contentRect->SetSizeDelta({ 0, row * float(optionList.size()) });
    auto* rows = content->AddComponent<VerticalLayoutGroup>();
    rows->SetChildForceExpandHeight(false);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(RectTransform::Of(viewport));
    scroll->SetContent(contentRect);

    float fontSize = caption ? caption->fontSize() : row * 0.45f;
    for (std::size_t i = 0; i < optionList.size(); ++i) {
        Engine::GameObject* item = CreateUIObject("Item " + std::to_string(i), content);
        auto* background = item->AddComponent<Image>();
        background->SetColor(int(i) == valueIndex ? selectedRow : Engine::Color { 1, 1, 1, 0 });
        item->AddComponent<LayoutElement>()->SetPreferredHeight(row);
        auto* button = item->AddComponent<Button>();
        int index = int(i);
        button->onClick.AddListener(this, [this, index] { Choose(index); });
        auto* label = CreateUIObject<Text>("Label", item);
        auto* labelRect = label->rectTransform();
        labelRect->StretchToParent();
        labelRect->SetOffsetMin({ 24, 0 });
        labelRect->SetOffsetMax({ -24, 0 });
        label->SetText(optionList[i].text);
        label->SetRichText(false);
        label->SetFontSize(fontSize);
        label->SetColor(itemText);
        label->SetAlignment(TextAlignment::Left);
        label->SetEnableWordWrapping(false);
        label->SetOverflowMode(TextOverflowMode::Ellipsis);
        label->SetRaycastTarget(false);
    }
    *list = panel;
}

void Dropdown::Hide()
{
    if (auto* panel = list->Get()) Engine::Object::Destroy(panel);
    if (auto* shield = blocker->Get()) Engine::Object::Destroy(shield);
    *list = nullptr;
    *blocker = nullptr;
}

void Dropdown::Choose(int index)
{
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& data)
{
    if (data.button != InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnDisable()
{
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

void Dropdown::VisitReferences(Engine::ReferenceVisitor& visitor)
{
    Selectable::VisitReferences(visitor);
    visitor(caption);
    visitor(captionPicture);
    visitor(placeholderGraphic);
}

Text* Dropdown::captionText() const { return caption.Get(); }
Image* Dropdown::captionImage() const { return captionPicture.Get(); }
Graphic* Dropdown::placeholder() const { return placeholderGraphic.Get(); }

} // namespace Platform::UI
