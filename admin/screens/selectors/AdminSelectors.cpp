/*
 * Builds the rows of five drop-down lists, shows the current choice on the button and hands it out
 * through getters. Initialise comes first: it finds rows already present or clones them from the
 * template, closes the list, then shows the row that matches the initial value. From then on a
 * click on the selector toggles the list, and a click on a row created here calls back into the
 * selector, which stores the value, redraws the button and closes the list. The shared base class
 * does the toggling and cloning.
 */
#include "admin/screens/selectors/AdminSelectors.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/utils/AdminCountriesData.h"
#include "common/database/utility/RegionsData.h"
#include "framework/utility/EnumText.h"
#include "framework/utility/text/CultureText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cctype>

namespace AdminApp::Selectors {

using AdminApp::Controller::AdminController;
using Sport = Common::Dtos::SportType;
using Tier = Common::Dtos::LockingType;
using Common::Dtos::WinStatus;
using Platform::Engine::Color32;
using Platform::UI::SpriteRef;

namespace {

constexpr std::string_view NullName = Common::Database::Utility::RegionsData::NullName;

// Used to compare country codes without regard to case. The lambda takes unsigned char because
// std::tolower has undefined behaviour for negative values, which a plain char can hold for
// non-ASCII bytes.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

void SetLabel(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text)
{
    if (auto* target = label.Get()) target->SetText(text);
}

} // namespace

// Common ------------------------------------------------------------------------------------------------------

Platform::UI::ScrollRect* AdminSelectorBase::ScrollView()
{
    if (!_scrollRect) _scrollRect = gameObject()->GetComponentInChildren<Platform::UI::ScrollRect>(true);
    return _scrollRect.Get();
}

void AdminSelectorBase::UpdateScrollRectVisibility(bool visible)
{
    if (auto* scroll = ScrollView()) {
        scroll->gameObject()->SetActive(visible);
        // The list draws above the editor's later fields.
        if (visible) gameObject()->SetAsLastSibling();
    }
}

// Looks only at the reference already found, since a const method cannot run the lookup; before
// ScrollView has run it reports false.
bool AdminSelectorBase::IsListShown() const
{
    auto* scroll = _scrollRect.Get();
    return scroll && scroll->gameObject()->activeSelf();
}

void AdminSelectorBase::OnClickAction()
{
    CustomButton::OnClickAction();
    // Finds the list before IsListShown reads the reference. Without this, a first click on a list
    // that is already open in the scene would read as closed and leave it open.
    ScrollView();
    UpdateScrollRectVisibility(!IsListShown());
}

// Returns null when the scroll view, its content or the template is absent, and CreateEntry passes
// that on, so the Initialise loops simply skip the row.
Platform::Engine::GameObject* AdminSelectorBase::InstantiateEntry()
{
    auto* scroll = ScrollView();
    auto* content = scroll ? scroll->content() : nullptr;
    auto* source = entry.Get();
    if (!content || !source) return nullptr;
    auto* object = Platform::Engine::GameObject::Instantiate(*source, content->gameObject());
    object->SetActive(true);
    return object;
}

// The image object is switched off when there is no sprite and on again when one comes back, so
// one choice without a picture does not affect the next.
void AdminSelectorBase::ShowImage(Platform::UI::Image* image, const SpriteRef& sprite)
{
    if (!image) return;
    image->gameObject()->SetActive(bool(sprite));
    image->SetSprite(sprite);
}

// Passes on the base class's references first, then this class's own. A new Ref field has to be
// added to the matching override, or the visitor never sees it.
void AdminSelectorBase::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    visitor(entry);
    visitor(_scrollRect);
}

// Sport -------------------------------------------------------------------------------------------------------

std::string SportTypeSelector::Label(Sport sport)
{
    return sport == Sport::TableTennis ? "Table Tennis" : BrimwoodFramework::Utility::EnumToString(sport);
}

void SportTypeSelector::Initialise(std::optional<Sport> initial, Callback callback)
{
    // Stored before the rows are bound. Their callback reads the member at click time, so it calls
    // the latest one given to Initialise.
    onChanged = std::move(callback);
    // A click updates the selector before it reports, so the callback already reads the new sport
    // from SportType(). Clicking the sport already selected reports it again.
    auto select = [this](Sport sport, const std::string& label, const SpriteRef& sprite) {
        Select(sport, label, sprite);
        if (onChanged) onChanged(sport);
        UpdateScrollRectVisibility(false);
    };
    ScrollView();
    // The true argument includes inactive objects. Initialise leaves the list closed, so without
    // it a second call would miss the existing rows and create another set.
    auto entries = gameObject()->GetComponentsInChildren<SportTypeSelectableEntry>(true);
    if (entries.empty()) {
        for (Sport sport : BrimwoodFramework::Utility::EnumValues<Sport>())
            if (auto* created = CreateEntry<SportTypeSelectableEntry>()) {
                created->Initialise(sport, Label(sport), AdminController::Instance()->SpriteBySportType(sport), select);
                created->gameObject()->SetName(BrimwoodFramework::Utility::EnumToString(sport));
                entries.push_back(created);
            }
    } else {
        // Rows already there keep their own sport and get only a fresh label, sprite and callback,
        // so a scene can offer fewer sports than the enumeration.
        for (auto* existing : entries)
            existing->Initialise(existing->SportType(), Label(existing->SportType()),
                AdminController::Instance()->SpriteBySportType(existing->SportType()), select);
    }
    UpdateScrollRectVisibility(false);
    selectedSport = initial.value_or(defaultValue);
    // The match goes straight to Select, so the initial choice does not trigger onChanged.
    for (auto* candidate : entries)
        if (candidate->SportType() == selectedSport) {
            Select(selectedSport, candidate->LabelText(), candidate->Sprite());
            return;
        }
    // No row stands for this sport. selectedSport keeps it all the same, so SportType() still
    // returns it while the button shows N/A.
    Select(selectedSport, std::string(NullName), nullptr);
}

void SportTypeSelector::Select(Sport sport, const std::string& label, const SpriteRef& sprite)
{
    selectedSport = sport;
    SetLabel(selectedSportNameText, label);
    ShowImage(selectedSportImage.Get(), sprite);
}

BrimwoodFramework::Utility::Functional::Result::Result<Sport> SportTypeSelector::SportType() const
{
    return selectedSport;
}

void SportTypeSelector::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    AdminSelectorBase::VisitReferences(visitor);
    visitor(selectedSportImage);
    visitor(selectedSportNameText);
}

// Tier --------------------------------------------------------------------------------------------------------

std::string LockingTypeSelector::Label(Tier tier)
{
    switch (tier) {
    case Tier::Free:
        return "<color=#05E200FF>Free</color>";
    case Tier::LockedWithAd:
        return "<color=#FA2229FF>Rewarded Ad</color>";
    case Tier::LockedWithVip:
        return "<color=#FFC44BFF>VIP only</color>";
    }
    return std::string(NullName);
}

// Holds the same colours as the markup in Label, as numbers: Free is #05E200FF there and 5, 226,
// 0, 255 here. Change both together. A value outside the enumeration gives white.
Color32 LockingTypeSelector::TierColour(Tier tier)
{
    switch (tier) {
    case Tier::Free:
        return { 0x05, 0xE2, 0x00, 0xFF };
    case Tier::LockedWithAd:
        return { 0xFA, 0x22, 0x29, 0xFF };
    case Tier::LockedWithVip:
        return { 0xFF, 0xC4, 0x4B, 0xFF };
    }
    return { 0xFF, 0xFF, 0xFF, 0xFF };
}

void LockingTypeSelector::Initialise(std::optional<Sport> sport, std::optional<Tier> initial)
{
    ScrollView();
    auto entries = gameObject()->GetComponentsInChildren<LockingTypeSelectableEntry>(true);
    if (entries.empty()) {
        auto select = [this](Tier tier, const std::string& label, const SpriteRef& sprite, Color32 colour) {
            Select(tier, label, sprite, colour);
            UpdateScrollRectVisibility(false);
        };
        for (Tier tier : BrimwoodFramework::Utility::EnumValues<Tier>()) {
            SpriteRef sprite;
            for (const auto& pair : spriteList)
                if (pair.EnumValue == tier) {
                    sprite = pair.Sprite;
                    break;
                }
            if (auto* created = CreateEntry<LockingTypeSelectableEntry>()) {
                created->Initialise(tier, Label(tier), sprite, TierColour(tier), select);
                created->gameObject()->SetName(BrimwoodFramework::Utility::EnumToString(tier));
                entries.push_back(created);
            }
        }
    }
    UpdateScrollRectVisibility(false);
    // Comparing an empty optional with a value gives false, so no sport takes the LockedWithVip
    // branch. With TableTennis and no initial tier the result is LockedWithVip; with TableTennis
    // and an initial Free it is Free.
    Tier fallback = sport == Sport::Football ? defaultValue : Tier::LockedWithVip;
    selectedValue = initial.value_or(fallback);
    for (auto* candidate : entries)
        if (candidate->LockingType() == selectedValue) {
            Select(selectedValue, candidate->LabelText(), candidate->Sprite(), candidate->Color());
            return;
        }
    // N/A carries no colour markup, so the text takes the grey passed here. The tier itself is
    // kept, and LockingType() still returns it.
    Select(selectedValue, std::string(NullName), nullptr, { 0x66, 0x70, 0x85, 0xFF });
}

void LockingTypeSelector::Select(Tier tier, const std::string& label, const SpriteRef& sprite, Color32 colour)
{
    selectedValue = tier;
    if (auto* text = selectedValueText.Get()) {
        text->SetText(label);
        text->SetColor(colour.ToColor());
    }
    if (auto* picture = image.Get()) {
        ShowImage(picture, sprite);
        picture->SetColor(colour.ToColor());
    }
}

void LockingTypeSelector::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    AdminSelectorBase::VisitReferences(visitor);
    visitor(selectedValueText);
    visitor(image);
}

// Outcome -----------------------------------------------------------------------------------------------------

std::string WinStatusSelector::Label(WinStatus status)
{
    switch (status) {
    case WinStatus::Undefined:
        return "<color=#AA5FFFFF>Undefined</color>";
    case WinStatus::Win:
        return "<color=#05E200FF>Win</color>";
    case WinStatus::Loss:
        return "<color=#FA2229FF>Loss</color>";
    }
    return std::string(NullName);
}

void WinStatusSelector::Initialise(std::optional<WinStatus> initial)
{
    ScrollView();
    auto entries = gameObject()->GetComponentsInChildren<WinStatusSelectableEntry>(true);
    if (entries.empty()) {
        // Outcome rows have no picture, so the callback sets the value and label itself, with no
        // separate Select method.
        auto select = [this](WinStatus status, const std::string& label) {
            selectedValue = status;
            SetLabel(selectedValueText, label);
            UpdateScrollRectVisibility(false);
        };
        for (WinStatus status : BrimwoodFramework::Utility::EnumValues<WinStatus>())
            if (auto* created = CreateEntry<WinStatusSelectableEntry>()) {
                created->Initialise(status, Label(status), select);
                created->gameObject()->SetName(BrimwoodFramework::Utility::EnumToString(status));
                entries.push_back(created);
            }
    }
    UpdateScrollRectVisibility(false);
    selectedValue = initial.value_or(defaultValue);
    std::string label(NullName);
    for (auto* candidate : entries)
        if (candidate->Status() == selectedValue) {
            label = candidate->LabelText();
            break;
        }
    SetLabel(selectedValueText, label);
}

void WinStatusSelector::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    AdminSelectorBase::VisitReferences(visitor);
    visitor(selectedValueText);
}

// Country -----------------------------------------------------------------------------------------------------

void CountryAdminSelector::Initialise(const std::optional<std::string>& code)
{
    // The scroll view and the search field are looked up whenever one is missing; the rows are made only
    // while there are no entries, so a scene without a search field never gets a second set.
    ScrollView();
    if (!_searchFilter) {
        _searchFilter = gameObject()->GetComponentInChildren<Common::Filtering::SearchFilter>(true);
        if (auto* filter = _searchFilter.Get())
            filter->Initialise([this](const std::string& text) { FilterBySearchTerms(text); });
    }
    if (entries.empty()) {
        for (auto* existing : gameObject()->GetComponentsInChildren<CountryAdminSelectableEntry>(true))
            entries.emplace_back(existing);
    }
    if (entries.empty()) {
        auto select = [this](const std::string& selectedCode, const std::string& name, const SpriteRef& sprite) {
            Select(selectedCode, name, sprite);
            UpdateScrollRectVisibility(false);
        };
        std::vector<std::pair<std::string, std::string>> rows { { std::string(NullName), std::string(NullName) } };
        std::vector<std::pair<std::string, std::string>> table;
        for (const auto& row : AdminApp::Controller::Utils::AdminCountriesData::CountryCodeToName())
            table.emplace_back(std::string(row.Code), std::string(row.Name));
        // Pairs compare by code first, then by name. N/A is already in rows and takes no part in
        // the sort, so codes US and DE give N/A, DE, US.
        std::sort(table.begin(), table.end());
        rows.insert(rows.end(), table.begin(), table.end());
        for (const auto& [rowCode, name] : rows)
            if (auto* created = CreateEntry<CountryAdminSelectableEntry>()) {
                created->Initialise(rowCode, name, AdminController::Instance()->SpriteByCountryCode(rowCode), select);
                entries.emplace_back(created);
            }
    }

    UpdateScrollRectVisibility(false);
    if (auto* filter = _searchFilter.Get()) filter->Reset();
    // The given spelling is kept: for "us" the comparison finds a row with code US, shows its name
    // and picture, and CountryCode() returns "us". A later click on that row stores US.
    countryCode = code && !code->empty() ? *code : std::string(NullName);
    const std::string wanted = Lower(countryCode);
    for (auto& candidate : entries)
        if (candidate && Lower(candidate->CountryCode()) == wanted) {
            Select(countryCode, candidate->Country(), candidate->Sprite());
            return;
        }
    // Unlike the sport, tier and outcome selectors, an unknown value is dropped here. With "ZZ"
    // and no such row, the code becomes N/A and CountryCode() returns none.
    Select(std::string(NullName), std::string(NullName), nullptr);
}

void CountryAdminSelector::Select(const std::string& code, const std::string& name, const SpriteRef& sprite)
{
    countryCode = code;
    country = name;
    SetLabel(selectedValueText, name);
    ShowImage(image.Get(), sprite);
}

// Terms may match different fields: "gb king" finds code GB with name United Kingdom, since the
// first term is in the code and the second in the name.
bool CountryAdminSelector::Matches(std::string_view code, std::string_view name, std::string_view text)
{
    return BrimwoodFramework::Utility::Text::CultureText::MatchesEveryWord(text, { code, name });
}

// Switches the row objects themselves on and off and leaves the selection alone, even when the
// selected row is hidden. The N/A row is filtered like the others.
void CountryAdminSelector::FilterBySearchTerms(const std::string& text)
{
    for (auto& candidate : entries)
        if (candidate)
            candidate->gameObject()->SetActive(Matches(candidate->CountryCode(), candidate->Country(), text));
}

std::optional<std::string> CountryAdminSelector::CountryCode() const
{
    if (countryCode == NullName) return std::nullopt;
    return countryCode;
}

std::optional<std::string> CountryAdminSelector::Country() const
{
    if (country == NullName) return std::nullopt;
    return country;
}

void CountryAdminSelector::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    AdminSelectorBase::VisitReferences(visitor);
    visitor(selectedValueText);
    visitor(image);
    visitor(entries);
    visitor(_searchFilter);
}

// Region ------------------------------------------------------------------------------------------------------

void RegionAdminSelector::Initialise(const std::optional<std::string>& region)
{
    ScrollView();
    auto entries = gameObject()->GetComponentsInChildren<RegionAdminSelectableEntry>(true);
    if (entries.empty()) {
        auto select = [this](const std::string& label, const SpriteRef& sprite) {
            Select(label, sprite);
            UpdateScrollRectVisibility(false);
        };
        std::vector<std::string> rows { std::string(NullName) };
        for (auto& name : Common::Database::Utility::RegionsData::Regions()) rows.push_back(name);
        for (const auto& name : rows)
            if (auto* created = CreateEntry<RegionAdminSelectableEntry>()) {
                created->Initialise(name, AdminController::Instance()->SpriteByRegion(name), select);
                entries.push_back(created);
            }
    }
    UpdateScrollRectVisibility(false);
    regionName = region && !region->empty() ? *region : std::string(NullName);
    // The label doubles as the region's value, so the match is case-sensitive and depends on the
    // row's displayed text. A region with no row is replaced by N/A below, and Region() then
    // returns none.
    for (auto* candidate : entries)
        if (candidate->LabelText() == regionName) {
            Select(regionName, candidate->Sprite());
            return;
        }
    Select(std::string(NullName), nullptr);
}

void RegionAdminSelector::Select(const std::string& label, const SpriteRef& sprite)
{
    regionName = label;
    SetLabel(selectedValueText, label);
    ShowImage(image.Get(), sprite);
}

std::optional<std::string> RegionAdminSelector::Region() const
{
    if (regionName == NullName) return std::nullopt;
    return regionName;
}

void RegionAdminSelector::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    AdminSelectorBase::VisitReferences(visitor);
    visitor(selectedValueText);
    visitor(image);
}

} // namespace AdminApp::Selectors
