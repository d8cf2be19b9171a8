#pragma once

// The drop-down selectors of the admin editors: sport, content tier, outcome, country (searchable) and
// region. A selector is a button that shows the selected value (label and, for most, an image) and toggles
// a list of entries, one per value; an entry's click hands its value to the selector, which shows it and
// hides the list. Entries are made from the template `entry` into the list's content the first time they are
// needed and live as long as the selector.
//
// A value without an entry (a sport missing from a scene's entries, a country code outside the table, a
// region outside the list) shows "N/A" with no image; the country and region selectors then hold "N/A".

#include "admin/screens/selectors/SelectableEntries.h"
#include "common/database/dtos/Enumerations.h"
#include "common/ui/filtering/SearchFilter.h"
#include "framework/utility/functional/Result.h"
#include "platform/ui/ScrollRect.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace AdminApp::Selectors {

// What every selector shares: the list it toggles and the entries' template.
class AdminSelectorBase : public Common::Buttons::CustomButton {
public:
    Platform::Engine::Ref<Platform::Engine::GameObject> entry;

    // Shows or hides the list.
    void UpdateScrollRectVisibility(bool visible);
    bool IsListShown() const;
    // A click toggles the list, after the button's own click handling.
    void OnClickAction() override;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    // The scroll view among the children, inactive ones included, found once.
    Platform::UI::ScrollRect* ScrollView();
    // A new entry from the template, active, at the end of the list's content. The enumeration lists name each
    // entry by its value ("Win", "LockedWithVip"), so a script can pick one.
    template <class Entry>
    Entry* CreateEntry()
    {
        auto* object = InstantiateEntry();
        return object ? object->GetComponent<Entry>() : nullptr;
    }
    static void ShowImage(Platform::UI::Image* image, const Platform::UI::SpriteRef& sprite);

    Platform::Engine::Ref<Platform::UI::ScrollRect> _scrollRect;

private:
    Platform::Engine::GameObject* InstantiateEntry();
};

class SportTypeSelector : public Platform::Engine::Clonable<SportTypeSelector, AdminSelectorBase> {
public:
    using Callback = std::function<void(Common::Dtos::SportType)>;

    Common::Dtos::SportType defaultValue { Common::Dtos::SportType::Football };
    Common::Dtos::SportType selectedSport { Common::Dtos::SportType::Football };
    Platform::Engine::Ref<Platform::UI::Image> selectedSportImage;
    Platform::Engine::Ref<Platform::UI::Text> selectedSportNameText;

    // Builds the entries when there are none, else binds the present ones to this callback; selects the
    // initial sport, or defaultValue.
    void Initialise(std::optional<Common::Dtos::SportType> initial = std::nullopt, Callback onChanged = {});
    BrimwoodFramework::Utility::Functional::Result::Result<Common::Dtos::SportType> SportType() const;

    // "Table Tennis" for TableTennis, otherwise the value's name.
    static std::string Label(Common::Dtos::SportType sport);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void Select(Common::Dtos::SportType sport, const std::string& label, const Platform::UI::SpriteRef& sprite);
    Callback onChanged;
};

template <class Enum>
struct SpriteEnumData {
    Enum EnumValue {};
    Platform::UI::SpriteRef Sprite;
};

class LockingTypeSelector : public Platform::Engine::Clonable<LockingTypeSelector, AdminSelectorBase> {
public:
    Common::Dtos::LockingType defaultValue { Common::Dtos::LockingType::Free };
    Common::Dtos::LockingType selectedValue { Common::Dtos::LockingType::Free };
    Platform::Engine::Ref<Platform::UI::Text> selectedValueText;
    Platform::Engine::Ref<Platform::UI::Image> image;
    std::vector<SpriteEnumData<Common::Dtos::LockingType>> spriteList;

    // Builds the three entries once. The default is defaultValue for football, LockedWithVip for any other
    // sport or none; the initial value wins over it.
    void Initialise(std::optional<Common::Dtos::SportType> sport = std::nullopt,
        std::optional<Common::Dtos::LockingType> initial = std::nullopt);
    Common::Dtos::LockingType LockingType() const { return selectedValue; }

    static std::string Label(Common::Dtos::LockingType tier);
    static Platform::Engine::Color32 TierColour(Common::Dtos::LockingType tier);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void Select(Common::Dtos::LockingType tier, const std::string& label, const Platform::UI::SpriteRef& sprite,
        Platform::Engine::Color32 colour);
};

class WinStatusSelector : public Platform::Engine::Clonable<WinStatusSelector, AdminSelectorBase> {
public:
    Common::Dtos::WinStatus defaultValue { Common::Dtos::WinStatus::Undefined };
    Common::Dtos::WinStatus selectedValue { Common::Dtos::WinStatus::Undefined };
    Platform::Engine::Ref<Platform::UI::Text> selectedValueText;

    void Initialise(std::optional<Common::Dtos::WinStatus> initial = std::nullopt);
    Common::Dtos::WinStatus Status() const { return selectedValue; }

    static std::string Label(Common::Dtos::WinStatus status);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

class CountryAdminSelector : public Platform::Engine::Clonable<CountryAdminSelector, AdminSelectorBase> {
public:
    std::string countryCode { "N/A" };
    std::string country { "N/A" };
    Platform::Engine::Ref<Platform::UI::Text> selectedValueText;
    Platform::Engine::Ref<Platform::UI::Image> image;
    std::vector<Platform::Engine::Ref<CountryAdminSelectableEntry>> entries;

    // Builds the entries once ("N/A" first, then the country table by code), clears the search and selects the
    // entry whose code equals `code` ignoring case ("N/A" for none or empty).
    void Initialise(const std::optional<std::string>& code);
    // Shows the entries whose code or name holds every blank-separated term of the text, ignoring case.
    void FilterBySearchTerms(const std::string& text);

    // None for "N/A".
    std::optional<std::string> CountryCode() const;
    std::optional<std::string> Country() const;

    // Whether an entry with that code and name matches the search text.
    static bool Matches(std::string_view code, std::string_view name, std::string_view text);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void Select(const std::string& code, const std::string& name, const Platform::UI::SpriteRef& sprite);

    Platform::Engine::Ref<Common::Filtering::SearchFilter> _searchFilter;
};

class RegionAdminSelector : public Platform::Engine::Clonable<RegionAdminSelector, AdminSelectorBase> {
public:
    std::string regionName { "N/A" };
    Platform::Engine::Ref<Platform::UI::Text> selectedValueText;
    Platform::Engine::Ref<Platform::UI::Image> image;

    // Builds the entries when there are none ("N/A" then the regions); selects the entry whose label equals
    // the region exactly ("N/A" for none or empty).
    void Initialise(const std::optional<std::string>& region);
    // None for "N/A".
    std::optional<std::string> Region() const;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void Select(const std::string& label, const Platform::UI::SpriteRef& sprite);
};

} // namespace AdminApp::Selectors
