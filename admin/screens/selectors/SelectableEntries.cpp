/*
 * Implements the rows of the drop-down lists: each one keeps its value, shows it, and hands it to
 * a callback when clicked. Initialise has to run before a click has any effect beyond the base
 * button's, because it stores the callback. The selector reads the same row back through getters
 * such as LabelText and Sprite to show its initial choice, so a click and a preset give the same
 * look.
 */
#include "admin/screens/selectors/SelectableEntries.h"

#include "platform/engine/GameObject.h"

namespace AdminApp::Selectors {

std::string SelectableEntryBase::LabelText() const
{
    auto* label = textEntry.Get();
    return label ? label->text() : std::string();
}

// Returns null when the picture is switched off, which is how Fill marks a row without a sprite.
// It tests the picture's own active flag, so a closed list does not make its rows lose their
// sprites.
Platform::UI::SpriteRef SelectableEntryBase::Sprite() const
{
    auto* picture = image.Get();
    return picture && picture->gameObject()->activeSelf() ? picture->sprite() : nullptr;
}

void SelectableEntryBase::Fill(const std::string& label, const Platform::UI::SpriteRef& sprite)
{
    if (auto* text = textEntry.Get()) text->SetText(label);
    if (auto* picture = image.Get()) {
        picture->gameObject()->SetActive(bool(sprite));
        picture->SetSprite(sprite);
    }
}

void SelectableEntryBase::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    visitor(image);
    visitor(textEntry);
}

void SportTypeSelectableEntry::Initialise(
    Common::Dtos::SportType sport, const std::string& label, const Platform::UI::SpriteRef& sprite, Callback onSelected)
{
    sportType = sport;
    Fill(label, sprite);
    _onSelected = std::move(onSelected);
}

void SportTypeSelectableEntry::OnClickAction()
{
    CustomButton::OnClickAction();
    if (_onSelected) _onSelected(sportType, LabelText(), Sprite());
}

void LockingTypeSelectableEntry::Initialise(Common::Dtos::LockingType tier, const std::string& label,
    const Platform::UI::SpriteRef& sprite, Platform::Engine::Color32 colour, Callback onSelected)
{
    lockingType = tier;
    Fill(label, sprite);
    if (auto* picture = image.Get()) picture->SetColor(colour.ToColor());
    if (auto* text = textEntry.Get()) text->SetColor(colour.ToColor());
    _onSelected = std::move(onSelected);
}

// Reads the tier colour back from the picture, where Initialise put it; a row with no picture
// reports white, whatever its text colour is.
Platform::Engine::Color32 LockingTypeSelectableEntry::Color() const
{
    auto* picture = image.Get();
    return picture ? picture->color().ToColor32() : Platform::Engine::Color32 { 255, 255, 255, 255 };
}

void LockingTypeSelectableEntry::OnClickAction()
{
    CustomButton::OnClickAction();
    if (_onSelected) _onSelected(lockingType, LabelText(), Sprite(), Color());
}

void WinStatusSelectableEntry::Initialise(Common::Dtos::WinStatus value, const std::string& label, Callback onSelected)
{
    status = value;
    Fill(label, nullptr);
    _onSelected = std::move(onSelected);
}

void WinStatusSelectableEntry::OnClickAction()
{
    CustomButton::OnClickAction();
    if (_onSelected) _onSelected(status, LabelText());
}

void CountryAdminSelectableEntry::Initialise(
    const std::string& code, const std::string& name, const Platform::UI::SpriteRef& sprite, Callback onSelected)
{
    countryCode = code;
    country = name;
    Fill(name, sprite);
    _onSelected = std::move(onSelected);
}

void CountryAdminSelectableEntry::OnClickAction()
{
    CustomButton::OnClickAction();
    // Hands over the stored name, not the label text, so the name survives a row without a text
    // component.
    if (_onSelected) _onSelected(countryCode, country, Sprite());
}

void RegionAdminSelectableEntry::Initialise(
    const std::string& label, const Platform::UI::SpriteRef& sprite, Callback onSelected)
{
    Fill(label, sprite);
    _onSelected = std::move(onSelected);
}

void RegionAdminSelectableEntry::OnClickAction()
{
    CustomButton::OnClickAction();
    // The label is the region's only copy in the row, so changing the displayed text changes the
    // value handed over.
    if (_onSelected) _onSelected(LabelText(), Sprite());
}

} // namespace AdminApp::Selectors
