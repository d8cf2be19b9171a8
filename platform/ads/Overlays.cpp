// The test ads on screen, drawn with the UI layer: one canvas above the app's (sorting order 32000) that
// holds the banner strips, the full-screen ad with its close button, the ad inspector and the consent form.
// The canvas measures in dp (its scale is the device scale), as the SDK's native views do. It is made on
// first use, kept across scenes, and switched off while it shows nothing, so it neither draws nor answers
// taps then. Paths for scripts: "AdsSdkOverlay/FullScreenAd/CloseButton", "AdsSdkOverlay/ConsentForm/
// ConsentButton" and so on.
//
// Sections: the overlay canvas; building blocks; full-screen ads; banners; inspector and consent form; the
// app's focus.

#include "platform/ads/internal/Overlays.h"

#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/TestAds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace Platform::Ads::Internal::Overlays {

namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Object;
using Platform::Engine::Ref;
using Platform::UI::Vector2;
namespace UI = Platform::UI;

constexpr int OverlaySortingOrder = 32000;
constexpr const char* RootName = "AdsSdkOverlay";

// The live pieces of the overlay. An empty reference means that piece is not on screen, except for
// root and banners, which are made together and stay while the canvas is switched off.
struct OverlayState {
    Ref<GameObject> root;
    Ref<GameObject> banners;
    Ref<GameObject> fullScreen;
    Ref<GameObject> inspector;
    Ref<GameObject> consentForm;
};

// Inside this namespace the name hides Internal::State, which holds the test ads' own state.
OverlayState& State()
{
    static OverlayState state;
    return state;
}

// The overlay canvas ------------------------------------------------------------------------------------

GameObject* Root()
{
    auto& s = State();
    if (GameObject* root = s.root.Get()) {
        // The scale is set again on each use because it can change after the canvas was made, and
        // sizes given in dp depend on it.
        root->GetComponent<UI::CanvasScaler>()->SetScaleFactor(MobileAds::GetDeviceScale());
        return root;
    }
    GameObject* root = GameObject::Create(RootName);
    // Without this a scene change would take the canvas, and any ad on it, away.
    Platform::Engine::DontDestroyOnLoad(root);
    root->AddComponent<UI::RectTransform>();
    auto* scaler = root->AddComponent<UI::CanvasScaler>();
    scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(MobileAds::GetDeviceScale());
    root->AddComponent<UI::Canvas>()->SetSortingOrder(OverlaySortingOrder);
    // Banners get a container of their own so that BannersChanged can clear the strips without
    // touching the panels beside it. Made before any panel, it also comes first among the root's
    // children.
    GameObject* banners = GameObject::Create("Banners", root);
    banners->AddComponent<UI::RectTransform>()->StretchToParent();
    s.root = root;
    s.banners = banners;
    return root;
}

// On while anything is shown, off otherwise.
void RefreshActive()
{
    // Call this after each change to the references or the strips, since it reads them to decide.
    // It does nothing before the canvas exists.
    auto& s = State();
    GameObject* root = s.root.Get();
    if (!root) return;
    bool anything = s.fullScreen || s.inspector || s.consentForm;
    // The container itself is always there, so its children are what count.
    if (GameObject* banners = s.banners.Get()) anything = anything || banners->childCount() > 0;
    root->SetActive(anything);
}

// Building blocks ---------------------------------------------------------------------------------------

UI::RectTransform* Rect(GameObject* object) { return object->AddComponent<UI::RectTransform>(); }

// A coloured rectangle that fills its parent, used as the background of the full-screen ad, the
// inspector and the consent form. The caller stores the result in OverlayState.
GameObject* Panel(const std::string& name, GameObject* parent, Color color)
{
    GameObject* object = GameObject::Create(name, parent);
    Rect(object)->StretchToParent();
    auto* image = object->AddComponent<UI::Image>();
    image->SetColor(color);
    return object;
}

// The pivot equals the anchor, so the offset is measured from the anchor point to the matching
// point of the box. With anchor { 0.5, 1 } and offset { 0, -60 }, the box's top edge lies 60 dp
// below the parent's top, centred.
UI::Text* Label(const std::string& name, GameObject* parent, const std::string& text, float size, Color color,
    Vector2 anchor, Vector2 boxSize, Vector2 offset = {})
{
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = Rect(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(boxSize);
    rect->SetAnchoredPosition(offset);
    auto* label = object->AddComponent<UI::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(UI::TextAlignment::Center);
    label->SetEnableWordWrapping(true);
    // Text takes no taps, so a label lying over a button does not block it.
    label->SetRaycastTarget(false);
    return label;
}

// Placed by the same anchor rule as Label. Anchor { 1, 1 } with offset { -12, -12 } leaves a 12 dp
// margin at the top and right edges.
GameObject* TextButton(const std::string& name, GameObject* parent, const std::string& text, Vector2 anchor,
    Vector2 size, Vector2 offset, Color background, Color foreground, std::function<void()> click)
{
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = Rect(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    object->AddComponent<UI::Image>()->SetColor(background);
    auto* button = object->AddComponent<UI::Button>();
    button->onClick.AddListener(object, std::move(click));
    // The label's box is as large as the button, so the text is centred on it and wraps within its
    // width.
    Label("Label", object, text, 16, foreground, { 0.5f, 0.5f }, size);
    return object;
}

// Clears the reference as well as destroying the object, so that a RefreshActive straight
// afterwards counts the piece as gone. An empty reference is accepted.
void DestroyIfAny(Ref<GameObject>& object)
{
    if (GameObject* held = object.Get()) Object::Destroy(held);
    object = nullptr;
}

// Full-screen ads ---------------------------------------------------------------------------------------

std::string Describe(const FullScreenAd& ad)
{
    return ad.Format() == AdFormat::Rewarded ? "Rewarded test ad: watch it to the end to earn the reward."
                                             : "Interstitial test ad.";
}

} // namespace

// Builds the ad's panel and its close button. FullScreenAd::ShowInternal calls it after taking the
// showing slot, so one ad at a time gets here; a leftover panel is replaced.
void FullScreenOpened(FullScreenAd& ad)
{
    auto& s = State();
    DestroyIfAny(s.fullScreen);
    GameObject* root = Root();
    GameObject* panel = Panel("FullScreenAd", root, Color::FromBytes(18, 24, 38));
    const Color white = Color::white;
    // Offsets count from the panel's centre. The title spans 30 to 90 dp above it, the description
    // runs from 20 above to 40 below, and the unit id from 48 to 72 below, so the three do not
    // overlap.
    Label("Title", panel, "Test Ad", 40, white, { 0.5f, 0.5f }, { 300, 60 }, { 0, 60 });
    Label("Description", panel, Describe(ad), 18, white, { 0.5f, 0.5f }, { 300, 60 }, { 0, -10 });
    Label("AdUnit", panel, ad.GetAdUnitID(), 12, Color::FromBytes(170, 180, 200), { 0.5f, 0.5f }, { 320, 24 },
        { 0, -60 });
    // Weak, because the app owns the ad and the button must not prolong its life. A click locks it
    // for the length of CloseByUser, which comes back through FullScreenEnded to remove this
    // panel.
    std::weak_ptr<FullScreenAd> weak = ad.weak_from_this();
    TextButton("CloseButton", panel, "Close", { 1, 1 }, { 80, 36 }, { -12, -12 }, Color::FromBytes(255, 255, 255, 230),
        Color::FromBytes(18, 24, 38), [weak] {
            if (auto shown = weak.lock()) shown->CloseByUser();
        });
    // Last among its siblings, the panel is drawn over the banners and over an inspector or
    // consent form opened earlier.
    panel->SetAsLastSibling();
    // Must come before RefreshActive, which would otherwise not count the new panel and could
    // leave the canvas off.
    s.fullScreen = panel;
    RefreshActive();
}

// The ad is not compared with the panel, as no more than one ad shows at a time.
void FullScreenEnded(const FullScreenAd&)
{
    DestroyIfAny(State().fullScreen);
    RefreshActive();
}

// Banners -----------------------------------------------------------------------------------------------

namespace {

// Gives a point used as both anchor and pivot, with { 0, 0 } at the bottom left and { 1, 1 } at
// the top right. For TopRight, the strip's own top right corner meets the screen's.
Vector2 AnchorOf(AdPosition position)
{
    switch (position) {
    case AdPosition::Top:
        return { 0.5f, 1 };
    case AdPosition::Bottom:
        return { 0.5f, 0 };
    case AdPosition::TopLeft:
        return { 0, 1 };
    case AdPosition::TopRight:
        return { 1, 1 };
    case AdPosition::BottomLeft:
        return { 0, 0 };
    case AdPosition::BottomRight:
        return { 1, 0 };
    case AdPosition::Center:
        return { 0.5f, 0.5f };
    }
    // Reached only by a value outside the enum, which is treated as Bottom.
    return { 0.5f, 0 };
}

void AddBannerStrip(GameObject* parent, const BannerView& view, int index)
{
    float scale = MobileAds::GetDeviceScale();
    // The view reports pixels while the canvas measures in dp. At a scale of 3, a banner of 960 by
    // 150 pixels becomes a strip of 320 by 50.
    Vector2 size { view.GetWidthInPixels() / scale, view.GetHeightInPixels() / scale };
    GameObject* strip =
        GameObject::Create("Banner" + std::to_string(index) + AdPositionName(view.GetPosition()), parent);
    auto* rect = Rect(strip);
    Vector2 anchor = AnchorOf(view.GetPosition());
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    strip->AddComponent<UI::Image>()->SetColor(Color::FromBytes(250, 204, 21));
    std::string text =
        "Test Ad  " + std::to_string(view.GetAdSize().Width()) + " x " + std::to_string(view.GetAdSize().Height());
    Label("Label", strip, text, 14, Color::FromBytes(30, 30, 30), { 0.5f, 0.5f }, size);
}

} // namespace

// Rebuilds the strips from scratch out of the current views, so a load, hide, move or destroy
// needs no separate handling. Strips are not kept between calls: do not hold pointers to them.
void BannersChanged()
{
    auto& s = State();
    auto views = TestAds::Banners();
    bool anyOnScreen = false;
    for (BannerView* view : views) anyOnScreen = anyOnScreen || view->IsOnScreen();
    // With nothing to show, a canvas is not created just for this. If one exists the work goes on,
    // because old strips may have to be removed.
    if (!anyOnScreen && !s.root) return;
    // Called for its effects: it creates the canvas if needed, and with it the container read
    // next, or brings the scale up to date.
    Root();
    // The loop below takes the last child each time and relies on Destroy lowering the child count
    // before it returns.
    GameObject* banners = s.banners.Get();
    while (banners->childCount() > 0) Object::Destroy(banners->GetChild(banners->childCount() - 1));
    // Counts drawn strips, not views. If the first of three views is hidden, the other two are
    // still numbered 0 and 1.
    int index = 0;
    for (BannerView* view : views)
        if (view->IsOnScreen()) AddBannerStrip(banners, *view, index++);
    RefreshActive();
}

// Inspector and consent form ----------------------------------------------------------------------------

void InspectorOpened(std::function<void()> close)
{
    // The close button only calls the given function. The panel stays until InspectorClosed is
    // called, which MobileAds does for the button and the timer alike.
    auto& s = State();
    DestroyIfAny(s.inspector);
    GameObject* panel = Panel("AdInspector", Root(), Color::FromBytes(245, 247, 250, 250));
    Label("Title", panel, "Ad Inspector", 28, Color::FromBytes(20, 20, 20), { 0.5f, 1 }, { 320, 50 }, { 0, -60 });
    // Composed once on opening; loads that finish while the inspector is up do not change it. The
    // banner count includes views that are hidden or not loaded.
    std::string summary = "Test ads: " + std::to_string(TestAds::Banners().size()) + " banner(s), " +
        std::to_string(TestAds::LiveFullScreenAds()) + " full-screen ad(s) loaded.";
    Label("Summary", panel, summary, 16, Color::FromBytes(60, 60, 60), { 0.5f, 1 }, { 320, 60 }, { 0, -120 });
    TextButton("CloseButton", panel, "Close", { 1, 1 }, { 80, 36 }, { -12, -12 }, Color::FromBytes(20, 20, 20),
        Color::white, std::move(close));
    s.inspector = panel;
    RefreshActive();
}

// Harmless when no inspector is open, or when no canvas was ever made.
void InspectorClosed()
{
    DestroyIfAny(State().inspector);
    RefreshActive();
}

// Puts up the consent question and reports the answer, true for consent and false for refusal.
// Answering does not remove the form; that takes a call to ConsentFormClosed.
void ConsentFormOpened(std::function<void(bool)> answer)
{
    auto& s = State();
    DestroyIfAny(s.consentForm);
    // The half-transparent shade covers the screen and is the parent of the card, so destroying
    // the shade removes the whole form.
    GameObject* shade = Panel("ConsentForm", Root(), Color::FromBytes(0, 0, 0, 150));
    GameObject* card = GameObject::Create("Card", shade);
    auto* rect = Rect(card);
    rect->SetAnchors({ 0.5f, 0.5f }, { 0.5f, 0.5f });
    rect->SetSizeDelta({ 320, 300 });
    card->AddComponent<UI::Image>()->SetColor(Color::white);
    const Color ink = Color::FromBytes(20, 20, 20);
    // In the 300 dp high card the title takes 16 to 66 dp from the top and the body 70 to 190. The
    // buttons count from the bottom, at 64 to 104 and 16 to 56, which leaves 6 dp between the body
    // and the upper button.
    Label("Title", card, "Zentor asks for your consent", 20, ink, { 0.5f, 1 }, { 290, 50 }, { 0, -16 });
    Label("Body", card,
        "We and our partners use your data to show personalised ads and to measure them. You can change your "
        "choice at any time in the app's settings.",
        14, Color::FromBytes(70, 70, 70), { 0.5f, 1 }, { 290, 120 }, { 0, -70 });
    // Both buttons share one callable, so any state it carries is common to the two answers.
    auto reply = std::make_shared<std::function<void(bool)>>(std::move(answer));
    TextButton("ConsentButton", card, "Consent", { 0.5f, 0 }, { 290, 40 }, { 0, 64 }, Color::FromBytes(26, 115, 232),
        Color::white, [reply] { (*reply)(true); });
    TextButton("DoNotConsentButton", card, "Do not consent", { 0.5f, 0 }, { 290, 40 }, { 0, 16 },
        Color::FromBytes(232, 234, 237), ink, [reply] { (*reply)(false); });
    s.consentForm = shade;
    RefreshActive();
}

void ConsentFormClosed()
{
    DestroyIfAny(State().consentForm);
    RefreshActive();
}

} // namespace Platform::Ads::Internal::Overlays

// The app's focus -----------------------------------------------------------------------------------------

namespace Platform::Ads::Internal {

// Hands the UI layer's focus signal on to the ads code, so that its callers need not include the
// input header. The returned Connection stands for the subscription.
Platform::Engine::Connection ConnectApplicationFocus(std::function<void(bool)> changed)
{
    return Platform::UI::Input::ApplicationFocusChanged().Connect(std::move(changed));
}

bool ApplicationFocused() { return Platform::UI::Input::applicationFocused(); }

} // namespace Platform::Ads::Internal

namespace Platform::Ads {

// Tells the overlay's objects from the app's own: true for the canvas root and anything below it,
// false for null.
bool TestAds::IsSdkOverlay(const Platform::Engine::GameObject* object)
{
    // Reads the stored reference and not Root(), so that asking never creates the canvas.
    const Platform::Engine::GameObject* root = Internal::Overlays::State().root.Get();
    if (!root || !object) return false;
    return object == root || object->IsChildOf(*root);
}

} // namespace Platform::Ads
