/*
 * Builds the selectors' object trees in code. A Make function first calls MakeSelector, which
 * creates the field, its list and the selector component, and returns the visible parts through a
 * Frame. It then takes the row template from EntryTemplate and stores both the template and the
 * Frame's parts in the selector's own fields. The selector has no callback yet when it is
 * returned, so the caller still has to initialise it.
 */
#include "admin/screens/selectors/SelectorPrefabs.h"

#include "admin/screens/theme/AdminTheme.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Effects.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

namespace AdminApp::Selectors {

using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;

namespace {

constexpr float Width = 360;
constexpr float EntryHeight = 44;
// Height of the list without a search field; a searchable list is made taller by the search
// field's share, so the rows keep the same room.
constexpr float ListHeight = 280;

// An entry template: a row with an optional image and a label, carrying the entry component.
// Icons (sports, regions) are white line drawings tinted with the text colour; flags keep their own colours.
template <class Entry>
GameObject* EntryTemplate(const std::string& name, bool withImage, bool tintImage = false)
{
    // Templates are shared by name: the first call builds the row and later calls return it
    // unchanged, ignoring their image flags. A name must therefore stay tied to one entry type and
    // one set of flags.
    GameObject* templates = Theme::TemplatesRoot();
    if (GameObject* made = templates->Find(name)) return made;
    auto* row = Theme::AddPanel(templates, name, ColorToken::Surface, {}, true);
    GameObject* object = row->gameObject();
    // The width of -1 states no preference, since the list's layout group sets the row width; only
    // the height of 44 counts.
    Theme::Prefer(object, -1, EntryHeight);
    auto* entry = object->AddComponent<Entry>();
    entry->animateImages = false;
    float textLeft = 16;
    if (withImage) {
        auto* image = Theme::AddIcon(object, "Image", {}, ColorToken::Text, 24);
        // White leaves the sprite's own colours as they are, where the text colour would tint
        // them.
        if (!tintImage) image->SetColor(Platform::Engine::Color::white);
        Theme::Place(image->gameObject(), { 0, 0.5f }, { 14, 0 }, { 28, 24 });
        entry->image = image;
        // The label starts after the image: offset 14 plus width 28 plus a gap of 10 gives 52.
        // Without an image it starts at 16.
        textLeft = 52;
    }
    auto* label = Theme::AddText(object, "Label", "", TypeRole::Row, ColorToken::Text);
    Theme::Fill(label->gameObject(), textLeft, 0, 12, 0);
    entry->textEntry = label;
    return object;
}

// Carries the parts from MakeSelector to the Make function that wires them up. The image stays
// null when the selector is built without one.
struct Frame {
    GameObject* object { nullptr };
    Platform::UI::Image* image { nullptr };
    Platform::UI::Text* label { nullptr };
};

// The selector's field, its chevron and, below it, the list (hidden until the first click).
template <class Selector>
Selector* MakeSelector(
    GameObject* parent, const std::string& name, bool withImage, bool searchable, Frame& frame, bool tintImage = false)
{
    auto* field = Theme::AddPanel(parent, name, ColorToken::SurfaceSunken, Theme::BadgeSprite, true);
    frame.object = field->gameObject();
    RectTransform::Of(frame.object)->SetSizeDelta({ Width, Metrics::FieldHeight });
    field->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    float textLeft = 16;
    if (withImage) {
        frame.image = Theme::AddIcon(frame.object, "Image", {}, ColorToken::Text, 24);
        if (!tintImage) frame.image->SetColor(Platform::Engine::Color::white);
        Theme::Place(frame.image->gameObject(), { 0, 0.5f }, { 14, 0 }, { 28, 24 });
        textLeft = 52;
    }
    frame.label = Theme::AddText(frame.object, "Label", "", TypeRole::Body, ColorToken::Text);
    Theme::Fill(frame.label->gameObject(), textLeft, 0, 44, 0);
    auto* chevron = Theme::AddIcon(frame.object, "Chevron", "ArrowDown", ColorToken::TextMuted, 20);
    Theme::Place(chevron->gameObject(), { 1, 0.5f }, { -14, 0 }, { 20, 20 });

    auto* listImage = Theme::AddPanel(frame.object, "List", ColorToken::Surface, Theme::BadgeSprite, true);
    GameObject* list = listImage->gameObject();
    list->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    auto* listRect = RectTransform::Of(list);
    // Anchored to the field's bottom edge with its pivot at the top, the list hangs downwards. A
    // width delta of 0 makes it as wide as the field, and the offset of -6 leaves a small gap
    // between them.
    listRect->SetAnchors({ 0, 0 }, { 1, 0 });
    listRect->SetPivot({ 0.5f, 1 });
    // The extra height equals what the viewport gives up below. In both forms the viewport is 272
    // high: 280 less 4 at the top and 4 at the bottom.
    float searchHeight = searchable ? Metrics::FieldHeight + 8 : 0;
    listRect->SetSizeDelta({ 0, ListHeight + searchHeight });
    listRect->SetAnchoredPosition({ 0, -6 });
    if (searchable) {
        auto* search = Theme::AddInputField(list, "Search", "Search countries");
        // The last inset is what remains under the search field, which makes the field exactly
        // FieldHeight tall: 280 + FieldHeight + 8 - 6 - FieldHeight = 282.
        Theme::Fill(search->gameObject(), 6, 6, 6, ListHeight + searchHeight - 6 - Metrics::FieldHeight);
        search->gameObject()->AddComponent<Common::Filtering::SearchFilter>();
    }
    GameObject* viewport = Platform::UI::CreateUIObject("Viewport", list);
    Theme::Fill(viewport, 4, 4 + searchHeight, 4, 4);
    viewport->AddComponent<Platform::UI::RectMask2D>();
    GameObject* content = Platform::UI::CreateUIObject("Content", viewport);
    auto* contentRect = RectTransform::Of(content);
    // The content is pinned to the viewport's top edge and grows downwards; its height starts at 0
    // and comes from the size fitter.
    contentRect->SetAnchors({ 0, 1 }, { 1, 1 });
    contentRect->SetPivot({ 0.5f, 1 });
    contentRect->SetSizeDelta({ 0, 0 });
    auto* layout = content->AddComponent<Platform::UI::VerticalLayoutGroup>();
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    // Rows keep their preferred height instead of stretching to fill the content. Ten rows ask for
    // 440, more than the viewport's 272, so the list scrolls.
    layout->SetChildForceExpandHeight(false);
    content->AddComponent<Platform::UI::ContentSizeFitter>()->SetVerticalFit(
        Platform::UI::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = list->AddComponent<Platform::UI::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetViewport(RectTransform::Of(viewport));
    scroll->SetContent(contentRect);
    list->SetActive(false);

    // Added last, so the label, image and list already exist below the field when the component
    // starts.
    auto* selector = frame.object->AddComponent<Selector>();
    selector->animateImages = false;
    return selector;
}

} // namespace

// The sprites are looked up by name on each call and the vector is returned by value, so a caller
// can change its list without affecting another.
std::vector<SpriteEnumData<Common::Dtos::LockingType>> TierSpriteList()
{
    return { { Common::Dtos::LockingType::Free, Platform::UI::Sprites::Get("Check") },
        { Common::Dtos::LockingType::LockedWithAd, Platform::UI::Sprites::Get("TabVipEmpty") },
        { Common::Dtos::LockingType::LockedWithVip, Platform::UI::Sprites::Get("Star") } };
}

SportTypeSelector* MakeSportTypeSelector(GameObject* parent, const std::string& name)
{
    Frame frame;
    // The tint flag has to match the one given to the template, or the chosen sport would look
    // different in the field and in its row.
    auto* selector = MakeSelector<SportTypeSelector>(parent, name, true, false, frame, true);
    selector->entry = EntryTemplate<SportTypeSelectableEntry>("SportTypeEntry", true, true);
    selector->selectedSportImage = frame.image;
    selector->selectedSportNameText = frame.label;
    return selector;
}

LockingTypeSelector* MakeLockingTypeSelector(GameObject* parent, const std::string& name)
{
    Frame frame;
    auto* selector = MakeSelector<LockingTypeSelector>(parent, name, true, false, frame);
    selector->entry = EntryTemplate<LockingTypeSelectableEntry>("LockingTypeEntry", true);
    selector->selectedValueText = frame.label;
    selector->image = frame.image;
    selector->spriteList = TierSpriteList();
    return selector;
}

WinStatusSelector* MakeWinStatusSelector(GameObject* parent, const std::string& name)
{
    Frame frame;
    // Without an image the Frame holds only the label, so there is no image to wire up.
    auto* selector = MakeSelector<WinStatusSelector>(parent, name, false, false, frame);
    selector->entry = EntryTemplate<WinStatusSelectableEntry>("WinStatusEntry", false);
    selector->selectedValueText = frame.label;
    return selector;
}

CountryAdminSelector* MakeCountryAdminSelector(GameObject* parent, const std::string& name, bool searchable)
{
    Frame frame;
    auto* selector = MakeSelector<CountryAdminSelector>(parent, name, true, searchable, frame);
    // Searchable and bare selectors share this template; the search field belongs to the list, not
    // to the rows.
    selector->entry = EntryTemplate<CountryAdminSelectableEntry>("CountryEntry", true);
    selector->selectedValueText = frame.label;
    selector->image = frame.image;
    return selector;
}

RegionAdminSelector* MakeRegionAdminSelector(GameObject* parent, const std::string& name)
{
    Frame frame;
    auto* selector = MakeSelector<RegionAdminSelector>(parent, name, true, false, frame, true);
    selector->entry = EntryTemplate<RegionAdminSelectableEntry>("RegionEntry", true, true);
    selector->selectedValueText = frame.label;
    selector->image = frame.image;
    return selector;
}

} // namespace AdminApp::Selectors
