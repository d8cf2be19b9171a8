/*
 * Builds the two prompt sheets in code: each function asks the shell for a modal frame, fills its
 * body and stores the created objects in the page's fields, which the modal's own code uses later.
 * Texts and badges are placed by fixed distances from the top, so moving one means checking those
 * below it. The rate-us body stacks three full-size panels in the same place, and only the request
 * panel starts active. The feedback and enable buttons sit at the bottom edge instead.
 */
#include "client/modals/custom/PromptModalsView.h"

#include "client/theme/ClientTheme.h"
#include "client/views/ViewLayout.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIObject.h"

namespace ClientApp::ModalsElements::Custom {

using Platform::Engine::GameObject;
using Platform::UI::TextAlignment;
using Theme::ColorToken;
using Theme::TypeRole;
using Views::Place;
namespace Metrics = Theme::Metrics;

namespace {

constexpr float RateUsSheetHeight = 660;
constexpr float NotificationsSheetHeight = 1060;
constexpr float StarSize = Metrics::MinTapSize;

// Gives each panel its own CanvasGroup, so RateUsModal can fade the panel's whole content through
// one alpha.
Platform::UI::CanvasGroup* Panel(GameObject* body, std::string name)
{
    GameObject* panel = Platform::UI::CreateUIObject(std::move(name), body);
    Views::Stretch(panel);
    return panel->AddComponent<Platform::UI::CanvasGroup>();
}

// A text across the panel, `height` tall, its top `top` below the panel's top.
Platform::UI::Text* Line(
    GameObject* panel, std::string name, std::string text, TypeRole role, ColorToken colour, float top, float height)
{
    auto* line = Theme::AddText(panel, std::move(name), std::move(text), role, colour, TextAlignment::Top, true);
    auto* rect = Platform::UI::RectTransform::Of(line->gameObject());
    rect->SetAnchors({ 0, 1 }, { 1, 1 });
    rect->SetPivot({ 0.5f, 1 });
    // The anchors span the parent's width, so a width delta of 0 means full width and only the
    // height is given.
    rect->SetSizeDelta({ 0, height });
    rect->SetAnchoredPosition({ 0, -top });
    return line;
}

void Badge(GameObject* panel, std::string_view icon, ColorToken colour, float top, float size)
{
    auto* badge = Theme::AddRoundBadge(panel, "Badge", Theme::Colour(colour, 0.16f), size);
    // The offset goes to the badge's centre, hence half the size: top 0 and size 160 give -80.
    Place(badge->gameObject(), { 0.5f, 1 }, { 0, -(top + size / 2) }, { size, size });
    auto* glyph = Theme::AddIcon(badge->gameObject(), "Icon", icon, colour, size * 0.5f);
    Place(glyph->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { size * 0.5f, size * 0.5f });
}

} // namespace

RateUsModalView AddRateUsModal(Shell::ClientShell& shell, std::string objectName)
{
    auto frame = shell.AddModal<RateUsModal>(
        Domain::ModalName::RequestReview, std::move(objectName), "Enjoying Zentor?", RateUsSheetHeight);
    RateUsModalView view;
    view.modal = frame.page;
    RateUsModal* modal = frame.page;
    // Set before the star loop below, which paints each star with the unselected sprite and
    // colour.
    modal->unselectedStar = Platform::UI::Sprites::Get("StarOutline");
    modal->selectedStar = Platform::UI::Sprites::Get("Star");
    modal->unselectedStarColor = Theme::Colour(ColorToken::TextMuted);
    modal->selectedStarColor = Theme::Colour(ColorToken::Vip);

    auto* request = Panel(frame.body, "Request");
    modal->requestReviewObject = request;
    Line(request->gameObject(), "Text", "Tap a star to tell us how the tips work for you.", TypeRole::Body,
        ColorToken::TextMuted, 0, 110);
    GameObject* stars = Platform::UI::CreateUIObject("Stars", request->gameObject());
    // The row is as wide as five stars and the four gaps between them, and its top lies 150 below
    // the panel's top, 40 under the text that ends at 110.
    Place(stars, { 0.5f, 1 }, { 0, -(150 + StarSize / 2) }, { 5 * StarSize + 4 * Metrics::SpaceMedium, StarSize });
    Views::AddCentredRow(stars, Metrics::SpaceMedium);
    for (int i = 1; i <= 5; ++i) {
        auto* image = Platform::UI::CreateUIObject<Platform::UI::Image>("Star" + std::to_string(i), stars);
        image->SetSprite(modal->unselectedStar);
        image->SetColor(modal->unselectedStarColor);
        image->SetPreserveAspect(true);
        image->rectTransform()->SetSizeDelta({ StarSize, StarSize });
        // Star1 becomes entry 0, the index that SelectStar receives. The button goes on the
        // image's own object because ShowStar looks the image up there.
        modal->stars.push_back(image->gameObject()->AddComponent<Common::Buttons::CustomButton>());
    }
    Line(request->gameObject(), "Hint", "Your rating helps other fans find Zentor.", TypeRole::Caption,
        ColorToken::TextMuted, 150 + StarSize + Metrics::SpaceLarge, 60);

    auto* thanks = Panel(frame.body, "ThankYou");
    modal->thankYouObject = thanks;
    Badge(thanks->gameObject(), "Success", ColorToken::Accent, 0, 160);
    // The badge ends at 160, the title spans 190 to 254, and the text starts at 270.
    Line(thanks->gameObject(), "Title", "Thank you!", TypeRole::Section, ColorToken::Text, 190, 64);
    Line(thanks->gameObject(), "Text", "Your rating keeps the tips coming.", TypeRole::Body, ColorToken::TextMuted, 270,
        110);

    auto* feedback = Panel(frame.body, "ShareFeedback");
    modal->shareFeedbackObject = feedback;
    Line(feedback->gameObject(), "Title", "How can we do better?", TypeRole::Section, ColorToken::Text, 0, 64);
    Line(feedback->gameObject(), "Text", "Tell the team what to improve. Every message is read.", TypeRole::Body,
        ColorToken::TextMuted, 84, 110);
    view.feedback = Shell::AddPrimaryButton<ExternalLinks::Local::EmailComposerButton>(
        feedback->gameObject(), "Feedback", "Send feedback", 1080 - 2 * (Metrics::OuterMargin + 16));
    view.feedback->type = ExternalLinks::Domain::EmailComposerType::Contact;
    // Anchored to the bottom, with an offset of half the height so that the button's lower edge
    // meets the panel's.
    Place(view.feedback->gameObject(), { 0.5f, 0 }, { 0, Metrics::MinTapSize / 2 },
        { 1080 - 2 * (Metrics::OuterMargin + 16), Metrics::MinTapSize });
    // Both lie over the request panel, so they stay inactive until a rating activates one of them.
    thanks->gameObject()->SetActive(false);
    feedback->gameObject()->SetActive(false);
    return view;
}

RequestNotificationsModal* AddRequestNotificationsModal(Shell::ClientShell& shell, std::string objectName)
{
    auto frame = shell.AddModal<RequestNotificationsModal>(
        Domain::ModalName::RequestNotifications, std::move(objectName), "Stay in the game", NotificationsSheetHeight);
    GameObject* body = frame.body;
    Badge(body, "Bell", ColorToken::Accent, 0, 200);
    Line(body, "Text", "Hear what matters the moment it happens.", TypeRole::Body, ColorToken::TextMuted, 240, 110);

    struct Point {
        const char* name;
        const char* text;
    };
    const Point points[] = {
        { "KickOff", "Kick-off reminders for your matches" },
        { "Tips", "New tips and tickets the moment they drop" },
        { "Results", "Final results of your predictions" },
    };
    float top = 390;
    for (const auto& point : points) {
        GameObject* row = Platform::UI::CreateUIObject(point.name, body);
        auto* rect = Platform::UI::RectTransform::Of(row);
        rect->SetAnchors({ 0, 1 }, { 1, 1 });
        rect->SetPivot({ 0.5f, 1 });
        rect->SetSizeDelta({ 0, 80 });
        rect->SetAnchoredPosition({ 0, -top });
        auto* check = Theme::AddIcon(row, "Check", "Check", ColorToken::Accent, 44);
        // Centred at 22 with a width of 44, so it fills the row from 0 to 44; the text starts one
        // medium space after it.
        Place(check->gameObject(), { 0, 0.5f }, { 22, 0 }, { 44, 44 });
        auto* text = Theme::AddText(row, "Text", point.text, TypeRole::Row, ColorToken::Text);
        auto* textRect = Views::Stretch(text->gameObject());
        textRect->SetOffsetMin({ 44 + Metrics::SpaceMedium, 0 });
        // Row height plus a small space: the rows start at 390, 470 + SpaceSmall and 550 + 2 *
        // SpaceSmall.
        top += 80 + Metrics::SpaceSmall;
    }

    auto* enable =
        Shell::AddPrimaryButton(body, "Enable", "Enable notifications", 1080 - 2 * (Metrics::OuterMargin + 16));
    Place(enable->gameObject(), { 0.5f, 0 }, { 0, Metrics::MinTapSize / 2 },
        { 1080 - 2 * (Metrics::OuterMargin + 16), Metrics::MinTapSize });
    // Start reads this field to attach the click and gives up when it is empty, so it must be set
    // before Start runs.
    frame.page->enableNotificationsButton = enable;
    return frame.page;
}

} // namespace ClientApp::ModalsElements::Custom
