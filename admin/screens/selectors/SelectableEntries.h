#pragma once

// The entries of the selectors' lists. Each is a button that, after its own click handling, hands its value,
// its label text and, where it has one, its sprite (and colour for tiers) to the selection callback it was
// initialised with.

#include "common/database/dtos/Enumerations.h"
#include "common/ui/buttons/CustomButton.h"
#include "platform/engine/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

namespace AdminApp::Selectors {

// The parts every entry shows: a label and, for most, an image.
class SelectableEntryBase : public Common::Buttons::CustomButton {
public:
    Platform::Engine::Ref<Platform::UI::Image> image;
    Platform::Engine::Ref<Platform::UI::Text> textEntry;

    const Platform::Engine::Ref<Platform::UI::Text>& TextEntry() const { return textEntry; }
    std::string LabelText() const;
    Platform::UI::SpriteRef Sprite() const;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    // Writes the label and shows the sprite, or hides the image when there is none.
    void Fill(const std::string& label, const Platform::UI::SpriteRef& sprite);
};

class SportTypeSelectableEntry : public Platform::Engine::Clonable<SportTypeSelectableEntry, SelectableEntryBase> {
public:
    using Callback = std::function<void(Common::Dtos::SportType, const std::string&, const Platform::UI::SpriteRef&)>;
    Common::Dtos::SportType sportType { Common::Dtos::SportType::Football };

    void Initialise(Common::Dtos::SportType sport, const std::string& label, const Platform::UI::SpriteRef& sprite,
        Callback onSelected);
    Common::Dtos::SportType SportType() const { return sportType; }
    void OnClickAction() override;

private:
    Callback _onSelected;
};

class LockingTypeSelectableEntry : public Platform::Engine::Clonable<LockingTypeSelectableEntry, SelectableEntryBase> {
public:
    using Callback = std::function<void(
        Common::Dtos::LockingType, const std::string&, const Platform::UI::SpriteRef&, Platform::Engine::Color32)>;
    Common::Dtos::LockingType lockingType { Common::Dtos::LockingType::Free };

    // The icon and the label are tinted with `colour`.
    void Initialise(Common::Dtos::LockingType tier, const std::string& label, const Platform::UI::SpriteRef& sprite,
        Platform::Engine::Color32 colour, Callback onSelected);
    Common::Dtos::LockingType LockingType() const { return lockingType; }
    Platform::Engine::Color32 Color() const;
    void OnClickAction() override;

private:
    Callback _onSelected;
};

class WinStatusSelectableEntry : public Platform::Engine::Clonable<WinStatusSelectableEntry, SelectableEntryBase> {
public:
    using Callback = std::function<void(Common::Dtos::WinStatus, const std::string&)>;
    Common::Dtos::WinStatus status { Common::Dtos::WinStatus::Undefined };

    void Initialise(Common::Dtos::WinStatus value, const std::string& label, Callback onSelected);
    Common::Dtos::WinStatus Status() const { return status; }
    void OnClickAction() override;

private:
    Callback _onSelected;
};

class CountryAdminSelectableEntry
    : public Platform::Engine::Clonable<CountryAdminSelectableEntry, SelectableEntryBase> {
public:
    using Callback = std::function<void(const std::string&, const std::string&, const Platform::UI::SpriteRef&)>;
    std::string countryCode;
    std::string country;

    void Initialise(
        const std::string& code, const std::string& name, const Platform::UI::SpriteRef& sprite, Callback onSelected);
    const std::string& CountryCode() const { return countryCode; }
    const std::string& Country() const { return country; }
    void OnClickAction() override;

private:
    Callback _onSelected;
};

class RegionAdminSelectableEntry : public Platform::Engine::Clonable<RegionAdminSelectableEntry, SelectableEntryBase> {
public:
    using Callback = std::function<void(const std::string&, const Platform::UI::SpriteRef&)>;

    void Initialise(const std::string& label, const Platform::UI::SpriteRef& sprite, Callback onSelected);
    void OnClickAction() override;

private:
    Callback _onSelected;
};

} // namespace AdminApp::Selectors
