/*
 * Draws the date mark and moves it from the unseen to the seen look. Initialise takes the state
 * from the record, OnEnable advances it, and both end in ApplyStyle, which derives the whole look
 * from isSeen alone.
 */
#include "client/displays/notifications/NotificationDateTimeClientDisplay.h"

#include "framework/utility/rendering/UIGradient.h"
#include "platform/ui/Image.h"

namespace ClientApp::DisplayElements::Notifications {

using Platform::Engine::Color;

namespace {

constexpr Color UnseenImage = Color::FromBytes(255, 255, 255, 255);
constexpr Color UnseenText = Color::FromBytes(25, 21, 22, 255);
constexpr Color SeenImage = Color::FromBytes(36, 35, 39, 255);
constexpr Color SeenText = Color::FromBytes(255, 255, 255, 255);

} // namespace

void NotificationDateTimeClientDisplay::Initialise(const Repository::Dtos::NotificationClientDto& data)
{
    if (auto* text = dateText.Get()) text->SetText(data.LocalDateTime().ToString("d MMM"));
    // Replaces the state that OnEnable reached, but firstTimeSeen is kept: after one enabling, a
    // newer record that is still unseen turns seen at the very next enabling.
    isSeen = data.IsSeen();
    ApplyStyle();
}

void NotificationDateTimeClientDisplay::OnEnable()
{
    if (isSeen) return;
    if (!firstTimeSeen) {
        firstTimeSeen = true;
        return;
    }
    // The change stays in this component; the record was passed by const reference and is not
    // told.
    isSeen = true;
    ApplyStyle();
}

void NotificationDateTimeClientDisplay::ApplyStyle()
{
    // Both components are looked up on the mark's own object at each call, and either may be
    // missing. Every part is set for both states, so the style can also go back from seen to
    // unseen.
    if (auto* gradient = gameObject()->GetComponent<BrimwoodFramework::Utility::Rendering::UIGradient>())
        gradient->SetEnabled(!isSeen);
    if (auto* image = gameObject()->GetComponent<Platform::UI::Image>())
        image->SetColor(isSeen ? SeenImage : UnseenImage);
    if (auto* text = dateText.Get()) text->SetColor(isSeen ? SeenText : UnseenText);
    if (auto* marker = unseenMarker.Get()) marker->SetActive(!isSeen);
}

void NotificationDateTimeClientDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(dateText);
    visitor(unseenMarker);
}

} // namespace ClientApp::DisplayElements::Notifications
