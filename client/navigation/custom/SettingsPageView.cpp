/*
 * Builds the settings tab as one column whose parts are created in the order they read from top to
 * bottom. AddRow and AddNotificationsCard build the visuals and return the button component, which
 * AddSettingsPage then configures. The page itself receives just the two buttons it shows and
 * hides; the links, mail, rating and social buttons go into the returned view.
 */
#include "client/navigation/custom/SettingsPageView.h"

#include "client/theme/ClientTheme.h"
#include "client/views/ViewLayout.h"
#include "framework/utility/EnumText.h"
#include "platform/engine/Time.h"
#include "platform/ui/UIObject.h"

namespace ClientApp::Navigation::Custom {

using ExternalLinks::Domain::EmailComposerType;
using ExternalLinks::Domain::PrivacyType;
using ExternalLinks::Domain::SocialMediaPlatform;
using Platform::Engine::GameObject;
using Platform::UI::TextAlignment;
using Theme::ColorToken;
using Theme::TypeRole;
using Views::Place;
namespace Metrics = Theme::Metrics;

namespace {

constexpr float BadgeSize = 80;
constexpr float RowIconSize = 44;
// Where a row's text starts: margin, badge, gap. The label and the divider both use it, so they
// stay aligned if the badge size changes.
constexpr float RowTextInset = Metrics::OuterMargin + BadgeSize + Metrics::SpaceMedium;

// A caption above a card, set in from the card's edge like the rows' icons.
void SectionLabel(GameObject* column, std::string name, std::string label)
{
    // The text sits in a holder because the column positions its direct children; the small left
    // inset has to be set one level below.
    GameObject* holder = Platform::UI::CreateUIObject(std::move(name), column);
    Views::SetLayoutHeight(holder, 64);
    auto* caption = Theme::AddText(holder, "Text", std::move(label), TypeRole::Caption, ColorToken::TextMuted);
    caption->SetFontStyle(Platform::UI::FontStyle::Bold);
    Views::Stretch(caption->gameObject())->SetOffsetMin({ Metrics::SpaceSmall, 0 });
}

GameObject* Section(GameObject* column, std::string name, std::string label)
{
    // `name` is read here before the next statement moves it away, so these two must not be
    // swapped. "Privacy" gives the siblings "PrivacyLabel" and "Privacy".
    SectionLabel(column, name + "Label", std::move(label));
    auto* card = Theme::AddPanel(column, std::move(name), ColorToken::Surface, Theme::CardSprite);
    Views::AddColumn(card->gameObject(), {}, 0);
    return card->gameObject();
}

// One tappable row of a card: an icon in a round badge, the title, a chevron; a divider above every row but
// the first.
template <class Button>
Button* AddRow(GameObject* card, std::string name, std::string_view icon, std::string title)
{
    // Counted before the row's own panel is added; afterwards the count would never be 0 and the
    // first row would get a divider too.
    bool first = card->childCount() == 0;
    auto* hit = Theme::AddPanel(card, std::move(name), ColorToken::Surface, {}, true);
    // With an alpha of 0 the panel still covers the whole row, while the card's rounded shape
    // shows through.
    hit->SetColor(Theme::Colour(ColorToken::Surface, 0));
    GameObject* row = hit->gameObject();
    Views::SetLayoutHeight(row, Metrics::RowHeight);

    if (!first) {
        auto* divider = Theme::AddPanel(row, "Divider", ColorToken::Divider);
        auto* rect = Platform::UI::RectTransform::Of(divider->gameObject());
        rect->SetAnchors({ 0, 1 }, { 1, 1 });
        rect->SetPivot({ 0.5f, 1 });
        // The anchors span the row, so a negative width delta shortens the line, and moving its
        // centre by half the inset keeps its right end at the row's edge. In a row 1000 wide with
        // an inset of 150, it is 850 wide, centred at 575, and runs from 150 to 1000.
        rect->SetSizeDelta({ -RowTextInset, Metrics::DividerHeight });
        rect->SetAnchoredPosition({ RowTextInset / 2, 0 });
    }
    auto* badge = Theme::AddRoundBadge(row, "Badge", Theme::Colour(ColorToken::SurfaceRaised), BadgeSize);
    // The offset leads to the badge's centre, so half its size is added to bring its left edge to
    // OuterMargin.
    Place(badge->gameObject(), { 0, 0.5f }, { Metrics::OuterMargin + BadgeSize / 2, 0 }, { BadgeSize, BadgeSize });
    auto* glyph = Theme::AddIcon(badge->gameObject(), "Icon", icon, ColorToken::Text, RowIconSize);
    Place(glyph->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { RowIconSize, RowIconSize });

    auto* label = Theme::AddText(row, "Title", std::move(title), TypeRole::Row, ColorToken::Text);
    auto* labelRect = Views::Stretch(label->gameObject());
    labelRect->SetOffsetMin({ RowTextInset, 0 });
    // The chevron covers 40 from OuterMargin inwards; reserving 48 plus SpaceSmall keeps a long
    // title clear of it.
    labelRect->SetOffsetMax({ -(Metrics::OuterMargin + 48 + Metrics::SpaceSmall), 0 });
    auto* chevron = Theme::AddIcon(row, "Chevron", "ChevronRight", ColorToken::TextMuted, 40);
    Place(chevron->gameObject(), { 1, 0.5f }, { -(Metrics::OuterMargin + 20), 0 }, { 40, 40 });
    return row->AddComponent<Button>();
}

// The card that asks for notifications: a bell, two lines and an "Enable" pill; the whole card is the button.
Common::Buttons::CustomButton* AddNotificationsCard(GameObject* column)
{
    constexpr float Height = 200;
    auto* card = Theme::AddPanel(column, "Notifications", ColorToken::Surface, Theme::CardSprite, true);
    GameObject* object = card->gameObject();
    Views::SetLayoutHeight(object, Height);
    auto* badge = Theme::AddRoundBadge(object, "Badge", Theme::Colour(ColorToken::Accent, 0.16f), 104);
    Place(badge->gameObject(), { 0, 0.5f }, { Metrics::OuterMargin + 52, 0 }, { 104, 104 });
    auto* bell = Theme::AddIcon(badge->gameObject(), "Icon", "Bell", ColorToken::Accent, 56);
    Place(bell->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 56, 56 });

    constexpr float TextLeft = Metrics::OuterMargin + 104 + Metrics::SpaceMedium;
    constexpr float PillWidth = 176;
    auto* title = Theme::AddText(object, "Title", "Turn on notifications", TypeRole::Row, ColorToken::Text);
    title->SetFontStyle(Platform::UI::FontStyle::Bold);
    auto* titleRect = Views::Stretch(title->gameObject());
    // The title takes the upper half, from 100 to 172 above the card's lower edge, and the line
    // below it runs from 28 to 94, so 6 separates them. Both stop short of the pill with one
    // OuterMargin on each side of it.
    titleRect->SetOffsetMin({ TextLeft, Height / 2 });
    titleRect->SetOffsetMax({ -(PillWidth + 2 * Metrics::OuterMargin), -28 });
    auto* line = Theme::AddText(object, "Line", "Kick-off alerts and new tips", TypeRole::Caption,
        ColorToken::TextMuted, TextAlignment::TopLeft);
    auto* lineRect = Views::Stretch(line->gameObject());
    lineRect->SetOffsetMin({ TextLeft, 28 });
    lineRect->SetOffsetMax({ -(PillWidth + 2 * Metrics::OuterMargin), -(Height / 2 + 6) });

    auto* pill = Theme::AddPanel(object, "Enable", ColorToken::Accent, Theme::PillSprite);
    pill->SetPixelsPerUnitMultiplier(31.0f / 36);
    Place(pill->gameObject(), { 1, 0.5f }, { -(Metrics::OuterMargin + PillWidth / 2), 0 }, { PillWidth, 72 });
    auto* caption = Theme::AddText(
        pill->gameObject(), "Caption", "Enable", TypeRole::Caption, ColorToken::OnAccent, TextAlignment::Center);
    caption->SetFontStyle(Platform::UI::FontStyle::Bold);
    Views::Stretch(caption->gameObject());
    return object->AddComponent<Common::Buttons::CustomButton>();
}

struct SocialLook {
    SocialMediaPlatform platform;
    const char* sprite;
};

} // namespace

SettingsPageView AddSettingsPage(Shell::ClientShell& shell, int index, std::string title)
{
    auto tab = shell.AddTabPage<SettingsPage>(index, std::move(title));
    SettingsPageView view;
    view.page = tab.page;
    view.column = Platform::UI::CreateUIObject("Column", tab.content);
    Views::Stretch(view.column);
    Views::AddColumn(
        view.column, { Metrics::OuterMargin, Metrics::OuterMargin, Metrics::SpaceSmall, 0 }, Metrics::SpaceSmall);

    view.page->enableNotifications = AddNotificationsCard(view.column);

    GameObject* privacy = Section(view.column, "Privacy", "Privacy");
    view.privacyPolicy =
        AddRow<ExternalLinks::Local::PrivacyButton>(privacy, "PrivacyPolicy", "Shield", "Privacy policy");
    // AddRow returns a bare component, so the type is set afterwards; it is the one setting that
    // tells the two PrivacyButton rows apart here.
    view.privacyPolicy->privacyType = PrivacyType::PrivacyPolicy;
    view.terms = AddRow<ExternalLinks::Local::PrivacyButton>(privacy, "Terms", "Document", "Terms and conditions");
    view.terms->privacyType = PrivacyType::TermsAndConditions;
    // The page may hide this row. A divider belongs to the row below it, so it disappears along
    // with the row and leaves no stray line at the card's end.
    view.page->privacySettings =
        AddRow<Common::Buttons::CustomButton>(privacy, "PrivacySettings", "Sliders", "Ad privacy choices");

    GameObject* support = Section(view.column, "Support", "Support");
    view.contact = AddRow<ExternalLinks::Local::EmailComposerButton>(support, "Contact", "Mail", "Contact us");
    view.contact->type = EmailComposerType::Contact;
    view.bugReport = AddRow<ExternalLinks::Local::EmailComposerButton>(support, "BugReport", "Bug", "Report a problem");
    view.bugReport->type = EmailComposerType::BugReport;
    view.rateUs = AddRow<ExternalLinks::Local::RateUsButton>(support, "RateUs", "StarOutline", "Rate Zentor");

    SectionLabel(view.column, "SocialLabel", "Follow us");
    GameObject* social = Platform::UI::CreateUIObject("Social", view.column);
    Views::SetLayoutHeight(social, Metrics::MinTapSize + Metrics::SpaceSmall);
    Views::AddCentredRow(social, 40);
    const SocialLook looks[] = {
        { SocialMediaPlatform::Instagram, "Instagram" },
        { SocialMediaPlatform::TwitterX, "TwitterX" },
        { SocialMediaPlatform::TikTok, "TikTok" },
        { SocialMediaPlatform::Facebook, "Facebook" },
        { SocialMediaPlatform::Telegram, "Telegram" },
        { SocialMediaPlatform::YouTube, "YouTube" },
    };
    for (const auto& look : looks) {
        // The object is named after the enum value, not the sprite, so the name follows the
        // platform even if the icon changes.
        std::string name = BrimwoodFramework::Utility::EnumToString(look.platform);
        auto* circle = Theme::AddRoundBadge(social, name, Theme::Colour(ColorToken::Surface), Metrics::MinTapSize);
        // The circle is the tap target here, so it is made to receive raycasts before the button
        // is added to the same object.
        circle->SetRaycastTarget(true);
        auto* glyph = Theme::AddIcon(circle->gameObject(), "Icon", look.sprite, ColorToken::Text, 52);
        Place(glyph->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 52, 52 });
        auto* button = circle->gameObject()->AddComponent<ExternalLinks::Local::SocialMediaButton>();
        button->platform = look.platform;
        // The view lists the buttons in the order of `looks`, which is also their order in the
        // row.
        view.socialMedia.push_back(button);
    }

    // The version is read once, when the tab is built.
    auto* version =
        Theme::AddText(view.column, "Version", "Zentor " + std::string(Platform::Engine::Application::version()),
            TypeRole::Caption, ColorToken::TextMuted, TextAlignment::Center);
    Views::SetLayoutHeight(version->gameObject(), 88);
    return view;
}

} // namespace ClientApp::Navigation::Custom
