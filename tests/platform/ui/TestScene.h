/*
 * Builds a whole canvas tree in code and hands back pointers to the parts a caller may want to
 * reach. Small factories make one object each: Panel and Label are the base, and MakeButton and
 * MakeField are composed from them. The factories leave the root object's position and size alone,
 * so BuildTestScene follows each call with Place, StretchToParent, its own anchors or a layout
 * group. Two mesh modifiers, attached to images as components, rewrite vertices to give gradients
 * that a single tint can't. Outside the tree, building also sets the default sprite asset on Text
 * itself, which is not tied to one scene.
 */
#pragma once

// The UI layer's own showcase: texts in several sizes with wrapping and ellipsis, images (tinted, sliced,
// filled), a gradient header with a soft shadow, a half-transparent group, a scroll view over a layout group,
// buttons, input fields, a toggle and a dropdown. Built on the test fixture's 1080 x 2340 canvas.

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/Mesh.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIObject.h"

#include <string>

namespace Platform::UI::Testing {

using Engine::Color;
using Engine::GameObject;

// Colours each vertex by its x: `left` at the mesh's left edge, `right` at its right edge; with `cuts` it
// first splits the quad into that many vertical strips, as a gradient effect with several keys does.
class HorizontalGradient final : public Engine::Clonable<HorizontalGradient>, public IMeshModifier {
public:
    Color left { Color::black };
    Color right { Color::white };
    // Zero alpha means there is no middle colour, and the gradient then runs straight from left to
    // right. A fully transparent middle therefore can't be asked for.
    Color middle { Color::clear };
    // With 1 the mesh keeps its own vertices and is only recoloured. A middle colour needs at
    // least 2 on a plain quad, whose corners lie only at the two ends.
    int cuts { 1 };

    // Works in two steps: rebuild the quad as strips if asked, then colour every vertex from its
    // x. The bounds are taken before Clear, since they are the only record of the old shape the
    // rebuild has.
    void ModifyMesh(Mesh& mesh) override
    {
        Rect bounds = mesh.Bounds();
        // A mesh without width has no left-to-right range, and the division by the width below
        // would not give a usable number. Such a mesh is left untouched.
        if (bounds.width <= 0) return;
        if (cuts > 1) {
            mesh.Clear();
            // One more column than strips, hence the <=. Each column adds its bottom vertex and
            // then its top one, so column i owns indices 2i and 2i + 1, which the triangles rely
            // on. With cuts 2 and a width of 1080 the columns stand at 0, 540 and 1080 from the
            // left edge.
            for (int i = 0; i <= cuts; ++i) {
                float x = bounds.xMin() + bounds.width * float(i) / float(cuts);
                mesh.AddVert({ x, bounds.yMin(), 0 }, Color::white, { 0, 0 });
                mesh.AddVert({ x, bounds.yMax(), 0 }, Color::white, { 0, 1 });
            }
            for (int i = 0; i < cuts; ++i) {
                // Strip i lies between columns i and i + 1. For i = 0 the triangles are 0, 1, 3
                // and 3, 2, 0: both wind the same way and share the diagonal from 0 to 3.
                mesh.AddTriangle(2 * i, 2 * i + 1, 2 * i + 3);
                mesh.AddTriangle(2 * i + 3, 2 * i + 2, 2 * i);
            }
        }
        // The colour is replaced, not multiplied, so an earlier tint or alpha is lost. This covers
        // all vertices in the mesh at this point, whichever step or modifier added them.
        for (auto& v : mesh.vertices()) {
            float t = (v.position.x - bounds.xMin()) / bounds.width;
            v.color = ColorAt(t);
        }
    }

private:
    // Expects t from 0 at the left edge to 1 at the right. Nothing is clamped here; the range
    // holds because ModifyMesh measures t against the bounds of the same mesh.
    Color ColorAt(float t) const
    {
        auto mix = [](Color a, Color b, float u) {
            return Color { a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u };
        };
        if (middle.a == 0) return mix(left, right, t);
        // Each half is stretched to its own 0..1 range: t = 0.25 is halfway from left to middle, t
        // = 0.75 halfway from middle to right. At 0.5 both halves give exactly middle, so there is
        // no jump.
        return t < 0.5f ? mix(left, middle, t * 2) : mix(middle, right, (t - 0.5f) * 2);
    }
};

// A fan around the centre: white in the middle, the graphic's colour at the corners (a diamond gradient).
class CentreGlow final : public Engine::Clonable<CentreGlow>, public IMeshModifier {
public:
    void ModifyMesh(Mesh& mesh) override
    {
        Rect b = mesh.Bounds();
        // Must be read before Clear. The first vertex stands for the whole graphic, so differing
        // corner colours would be reduced to that one; an empty mesh falls back to black.
        Color edge = mesh.vertices().empty() ? Color::black : mesh.vertices()[0].color;
        mesh.Clear();
        mesh.AddVert({ b.xMin(), b.yMin(), 0 }, edge, {});
        mesh.AddVert({ b.xMin(), b.yMax(), 0 }, edge, {});
        mesh.AddVert({ b.xMax(), b.yMax(), 0 }, edge, {});
        mesh.AddVert({ b.xMax(), b.yMin(), 0 }, edge, {});
        mesh.AddVert({ b.center().x, b.center().y, 0 }, Color::white, {});
        // The corners go round the outline as 0 to 3 and the centre is 4. The modulo closes the
        // fan: the last triangle is 3, 0, 4.
        for (int i = 0; i < 4; ++i) mesh.AddTriangle(i, (i + 1) % 4, 4);
    }
};

// Pins an object to one point of its parent. Both anchors are the same point, so the size delta is
// the size itself and does not follow the parent. With anchor and pivot both { 0, 1 }, position is
// the object's top-left corner measured from the parent's: x grows to the right, and y is negative
// going down.
inline RectTransform* Place(GameObject* object, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size)
{
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Labels are not raycast targets, so a caption lying over a button or field doesn't take the
// pointer from the graphic beneath it.
inline Text* Label(GameObject* parent, const std::string& name, const std::string& content, float size, Color color,
    TextAlignment alignment = TextAlignment::Left)
{
    auto* text = CreateUIObject<Text>(name, parent);
    text->SetText(content);
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

// Sliced drawing is switched on only when a sprite is named here. Icons and filled images leave
// the argument out and set their sprite afterwards, which keeps the type free for them to choose.
inline Image* Panel(GameObject* parent, const std::string& name, Color color, const char* sprite = nullptr)
{
    auto* image = CreateUIObject<Image>(name, parent);
    image->SetColor(color);
    if (sprite) {
        image->SetSprite(sprite);
        image->SetType(Image::Type::Sliced);
    }
    return image;
}

// The Button sits on the background object, with the caption as its child. Placing the returned
// button's object therefore moves and sizes the whole, and the stretched caption follows.
inline Button* MakeButton(GameObject* parent, const std::string& name, const std::string& caption, Color color)
{
    Image* background = Panel(parent, name, color, "RoundedRect");
    auto* button = background->gameObject()->AddComponent<Button>();
    Text* label = Label(background->gameObject(), "Label", caption, 40, Color::white, TextAlignment::Center);
    label->rectTransform()->StretchToParent();
    label->SetFontStyle(FontStyle::Bold);
    return button;
}

// Builds the text and the placeholder as two children with the same inset, so the hint stands
// where typed text will start. The InputField is on the background object and gets both children
// at the end.
inline InputField* MakeField(GameObject* parent, const std::string& name, const std::string& hint)
{
    Image* background = Panel(parent, name, Color::white, "RoundedRect");
    background->gameObject()->AddComponent<Outline>()->SetEffectColor(Color::FromBytes(180, 186, 196));
    auto* field = background->gameObject()->AddComponent<InputField>();
    Text* text = Label(background->gameObject(), "Text", "", 38, Color::FromBytes(30, 30, 40), TextAlignment::Left);
    text->rectTransform()->StretchToParent();
    // Stretched anchors make the offsets insets from the parent's edges: 28 in from the left and,
    // being negative, 28 in from the right. A field 490 wide leaves 434 for text.
    text->rectTransform()->SetOffsetMin({ 28, 0 });
    text->rectTransform()->SetOffsetMax({ -28, 0 });
    text->SetEnableWordWrapping(false);
    Text* placeholder =
        Label(background->gameObject(), "Placeholder", hint, 38, Color::FromBytes(150, 155, 165), TextAlignment::Left);
    placeholder->rectTransform()->StretchToParent();
    placeholder->rectTransform()->SetOffsetMin({ 28, 0 });
    placeholder->rectTransform()->SetOffsetMax({ -28, 0 });
    placeholder->SetFontStyle(FontStyle::Italic);
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    return field;
}

// Plain pointers into the built tree. The struct owns and frees nothing, so they are good only as
// long as the objects under the canvas live.
struct TestScene {
    Image* header {};
    Text* ellipsis {};
    CanvasGroup* faded {};
    ScrollRect* scroll {};
    RectTransform* content {};
    Button* primary {};
    Button* disabled {};
    InputField* email {};
    InputField* password {};
    InputField* empty {};
    Toggle* toggle {};
    Dropdown* dropdown {};
    Image* card {};
};

// Sections run from top to bottom at fixed offsets from the canvas's top-left corner. Heights are
// not computed from one another, so making one section taller means moving those below it by hand.
inline TestScene BuildTestScene(GameObject* canvasObject)
{
    TestScene scene;
    const Color ink = Color::FromBytes(33, 37, 48);
    Panel(canvasObject, "Background", Color::FromBytes(242, 243, 246))->rectTransform()->StretchToParent();

    // Header: a gradient bar with a soft shadow and a centred title.
    scene.header = Panel(canvasObject, "Header", Color::white);
    Place(scene.header->gameObject(), { 0, 1 }, { 0, 1 }, { 0, 0 }, { 1080, 220 });
    auto* gradient = scene.header->gameObject()->AddComponent<HorizontalGradient>();
    gradient->left = Color::FromBytes(94, 53, 177);
    gradient->middle = Color::FromBytes(30, 136, 229);
    gradient->right = Color::FromBytes(0, 172, 193);
    // Two strips put a column at t = 0.5, where the middle colour is reached. With one, the quad's
    // corners would show only left and right.
    gradient->cuts = 2;
    auto* shadow = scene.header->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectDistance({ 0, -8 });
    shadow->SetBlur(18);
    shadow->SetEffectColor({ 0, 0, 0, 0.35f });
    Text* title = Label(scene.header->gameObject(), "Title", "UI test scene", 64, Color::white, TextAlignment::Center);
    title->rectTransform()->StretchToParent();
    title->SetFontStyle(FontStyle::Bold);

    // Texts: sizes, wrapping, ellipsis, rich text with an inline sprite.
    Text::SetDefaultSpriteAsset({
        Sprite::FromSvg("Win",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="30" fill="#43A047"/>)"
            R"(<path d="M18 33 L28 43 L47 22" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/></svg>)"),
        Sprite::FromSvg("Loss",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="30" fill="#E53935"/>)"
            R"(<path d="M22 22 L42 42 M42 22 L22 42" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/></svg>)"),
    });
    // Measured down from the canvas top: 40 below the header, which ends at 220.
    float y = -260;
    Text* small = Label(canvasObject, "Small",
        "Small text at 28 units wraps onto a second line when the box is narrow enough for it.", 28, ink);
    Place(small->gameObject(), { 0, 1 }, { 0, 1 }, { 40, y }, { 480, 120 });
    Text* large = Label(canvasObject, "Large", "Large 56", 56, ink);
    Place(large->gameObject(), { 0, 1 }, { 0, 1 }, { 560, y }, { 480, 80 });
    large->SetFontStyle(FontStyle::Bold);
    scene.ellipsis =
        Label(canvasObject, "Ellipsis", "This single line is far too long to fit and ends in an ellipsis", 40, ink);
    Place(scene.ellipsis->gameObject(), { 0, 1 }, { 0, 1 }, { 40, y - 140 }, { 1000, 56 });
    scene.ellipsis->SetEnableWordWrapping(false);
    scene.ellipsis->SetOverflowMode(TextOverflowMode::Ellipsis);
    // The sprite tags pick by position from the default sprite list set above: 0 is Win, 1 is
    // Loss. Reordering that list changes this text.
    Text* rich = Label(canvasObject, "Rich",
        "Rich: <color=#E53935FF>red</color>, <b>bold</b> and sprites <sprite=0> <sprite=1>", 40, ink);
    Place(rich->gameObject(), { 0, 1 }, { 0, 1 }, { 40, y - 210 }, { 1000, 60 });

    // Images: tinted icons, a sliced card, a radial fill and a progress bar.
    y = -560;
    const char* icons[] = { "Circle", "Star", "Check", "ArrowRight", "Close", "Search" };
    Color tints[] = { Color::FromBytes(30, 136, 229), Color::FromBytes(255, 179, 0), Color::FromBytes(67, 160, 71), ink,
        Color::FromBytes(229, 57, 53), ink };
    // Names and tints are paired by index, and the count is written out here, so all three change
    // together. A step of 110 puts the last icon at x 590 to 680; a seventh would run into the
    // radial image at 720.
    for (int i = 0; i < 6; ++i) {
        Image* icon = Panel(canvasObject, std::string("Icon") + icons[i], tints[i]);
        icon->SetSprite(icons[i]);
        icon->SetPreserveAspect(true);
        Place(icon->gameObject(), { 0, 1 }, { 0, 1 }, { 40 + float(i) * 110, y }, { 90, 90 });
    }
    Image* radial = Panel(canvasObject, "Radial", Color::FromBytes(142, 36, 170));
    radial->SetSprite("Circle");
    radial->SetType(Image::Type::Filled);
    radial->SetFillMethod(Image::FillMethod::Radial360);
    radial->SetFillOrigin(Image::Origin::Top);
    // 65 % of a full turn, 234 degrees, starting from the top.
    radial->SetFillAmount(0.65f);
    Place(radial->gameObject(), { 0, 1 }, { 0, 1 }, { 720, y }, { 90, 90 });
    Image* glow = Panel(canvasObject, "Glow", Color::FromBytes(0, 96, 100));
    // The glow takes its corner colour from the panel's tint through the first vertex, and only
    // the centre is white.
    glow->gameObject()->AddComponent<CentreGlow>();
    Place(glow->gameObject(), { 0, 1 }, { 0, 1 }, { 840, y }, { 200, 90 });
    Image* track = Panel(canvasObject, "Track", Color::FromBytes(220, 223, 230), "RoundedRectSmall");
    Place(track->gameObject(), { 0, 1 }, { 0, 1 }, { 40, y - 120 }, { 1000, 28 });
    Image* progress = Panel(track->gameObject(), "Progress", Color::FromBytes(67, 160, 71), "RoundedRectSmall");
    // The fraction lives in the right anchor: with a zero size delta the bar covers 0.4 of the
    // track, 400 of 1000 units, at its full height.
    progress->rectTransform()->SetAnchors({ 0, 0 }, { 0.4f, 1 });
    progress->rectTransform()->SetSizeDelta({});

    // A card: a white sliced box with a soft shadow.
    scene.card = Panel(canvasObject, "Card", Color::white, "RoundedRect");
    Place(scene.card->gameObject(), { 0, 1 }, { 0, 1 }, { 40, -750 }, { 1000, 250 });
    auto* cardShadow = scene.card->gameObject()->AddComponent<Shadow>();
    cardShadow->SetEffectDistance({ 0, -6 });
    cardShadow->SetBlur(14);
    cardShadow->SetEffectColor({ 0, 0, 0, 0.25f });
    Text* cardTitle = Label(scene.card->gameObject(), "CardTitle", "Weekend tips", 48, ink);
    Place(cardTitle->gameObject(), { 0, 1 }, { 0, 1 }, { 36, -28 }, { 700, 64 });
    cardTitle->SetFontStyle(FontStyle::Bold);
    Text* cardBody = Label(scene.card->gameObject(), "CardBody",
        "A description that wraps over two lines inside the card and is cut with an ellipsis when it runs out of room "
        "for more.",
        32, Color::FromBytes(90, 96, 110));
    Place(cardBody->gameObject(), { 0, 1 }, { 0, 1 }, { 36, -100 }, { 920, 80 });
    cardBody->SetOverflowMode(TextOverflowMode::Ellipsis);
    Image* badge = Panel(scene.card->gameObject(), "Badge", Color::FromBytes(255, 179, 0), "RoundedRect");
    // Anchored to the card's top-right corner, so negative offsets move it inwards. It covers x
    // 790 to 970 of the card, clear of the title box, which ends at 736.
    Place(badge->gameObject(), { 1, 1 }, { 1, 1 }, { -30, -30 }, { 180, 64 });
    Text* badgeText = Label(badge->gameObject(), "Label", "3 / 3", 34, Color::white, TextAlignment::Center);
    badgeText->rectTransform()->StretchToParent();

    // A half-transparent group: everything inside at half alpha.
    RectTransform* group = RectTransform::Of(CreateUIObject("Faded", canvasObject));
    Place(group->gameObject(), { 0, 1 }, { 0, 1 }, { 40, -1040 }, { 1000, 160 });
    scene.faded = group->gameObject()->AddComponent<CanvasGroup>();
    scene.faded->SetAlpha(0.5f);
    Image* solid = Panel(group->gameObject(), "Solid", Color::FromBytes(229, 57, 53));
    // Inside the group the anchors are at the bottom left, so here a positive y goes up, unlike in
    // the sections around it.
    Place(solid->gameObject(), { 0, 0 }, { 0, 0 }, { 0, 0 }, { 480, 160 });
    Text* fadedText = Label(group->gameObject(), "Caption", "Half-transparent group", 40, ink, TextAlignment::Left);
    Place(fadedText->gameObject(), { 0, 0 }, { 0, 0 }, { 520, 50 }, { 480, 60 });

    // A scroll view over a vertical layout group, scrolled a little.
    Image* frame = Panel(canvasObject, "List", Color::FromBytes(228, 231, 237), "RoundedRectSmall");
    Place(frame->gameObject(), { 0, 1 }, { 0, 1 }, { 40, -1240 }, { 1000, 560 });
    scene.scroll = frame->gameObject()->AddComponent<ScrollRect>();
    scene.scroll->SetHorizontal(false);
    RectTransform* viewport = RectTransform::Of(CreateUIObject("Viewport", frame->gameObject()));
    viewport->StretchToParent();
    viewport->gameObject()->AddComponent<RectMask2D>()->SetPadding({ 12, 12, 12, 12 });
    scene.content = RectTransform::Of(CreateUIObject("Content", viewport->gameObject()));
    // Anchored along the viewport's top edge, the content takes its width from the viewport. The
    // pivot at the top makes it grow downwards when the fitter sets the height, so the first row
    // stays put.
    scene.content->SetAnchors({ 0, 1 }, { 1, 1 });
    scene.content->SetPivot({ 0.5f, 1 });
    scene.content->SetSizeDelta({});
    auto* rows = scene.content->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Together with the rows this makes the content 1332 high: 48 of padding, 12 rows of 96 and 11
    // gaps of 12. The view is 560 high, which leaves 772 to scroll.
    rows->SetPadding({ 24, 24, 24, 24 });
    rows->SetSpacing(12);
    rows->SetChildForceExpandHeight(false);
    scene.content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 12; ++i) {
        Image* row = Panel(scene.content->gameObject(), "Row " + std::to_string(i),
            i % 2 ? Color::white : Color::FromBytes(237, 242, 255), "RoundedRectSmall");
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(96);
        row->gameObject()->AddComponent<Button>();
        Text* rowText = Label(row->gameObject(), "Label", "Row " + std::to_string(i) + " of the list", 36, ink);
        rowText->rectTransform()->StretchToParent();
        rowText->rectTransform()->SetOffsetMin({ 32, 0 });
        rowText->SetAlignment(TextAlignment::Left);
        Image* arrow = Panel(row->gameObject(), "Arrow", Color::FromBytes(150, 155, 165));
        arrow->SetSprite("ArrowRight");
        // Panel leaves raycasts as they are, unlike Label, so the arrow is taken out by hand to
        // let the row's button get the press.
        arrow->SetRaycastTarget(false);
        Place(arrow->gameObject(), { 1, 0.5f }, { 1, 0.5f }, { -24, 0 }, { 48, 48 });
    }
    scene.scroll->SetViewport(viewport);
    scene.scroll->SetContent(scene.content);
    // A positive y moves the content up. Row 0 spans 24 to 120 and is wholly out of view at 150;
    // row 1 starts at 132 and is cut at the top, so the clipping can be seen.
    scene.content->SetAnchoredPosition({ 0, 150 });

    // Buttons.
    scene.primary = MakeButton(canvasObject, "Primary", "Primary", Color::FromBytes(30, 136, 229));
    Place(scene.primary->gameObject(), { 0, 1 }, { 0, 1 }, { 40, -1840 }, { 320, 110 });
    Button* secondary = MakeButton(canvasObject, "Secondary", "Secondary", Color::FromBytes(96, 104, 120));
    Place(secondary->gameObject(), { 0, 1 }, { 0, 1 }, { 380, -1840 }, { 320, 110 });
    // Same colour as the primary button, so a difference between the two comes from the
    // interactable state alone.
    scene.disabled = MakeButton(canvasObject, "Disabled", "Disabled", Color::FromBytes(30, 136, 229));
    Place(scene.disabled->gameObject(), { 0, 1 }, { 0, 1 }, { 720, -1840 }, { 320, 110 });
    scene.disabled->SetInteractable(false);

    // Input fields: filled, password, empty with its placeholder.
    scene.email = MakeField(canvasObject, "Email", "E-mail");
    Place(scene.email->gameObject(), { 0, 1 }, { 0, 1 }, { 40, -1980 }, { 490, 100 });
    scene.email->SetContentType(InputField::ContentType::EmailAddress);
    scene.email->SetText("fan@zentor.app");
    scene.password = MakeField(canvasObject, "Password", "Password");
    Place(scene.password->gameObject(), { 0, 1 }, { 0, 1 }, { 550, -1980 }, { 490, 100 });
    scene.password->SetContentType(InputField::ContentType::Password);
    scene.password->SetText("hunter2!");
    scene.empty = MakeField(canvasObject, "Search", "Search matches");
    Place(scene.empty->gameObject(), { 0, 1 }, { 0, 1 }, { 40, -2110 }, { 490, 100 });

    // A toggle with its check mark, and a dropdown.
    Image* box = Panel(canvasObject, "Remember", Color::FromBytes(30, 136, 229), "RoundedRectSmall");
    // Centred on the row of fields: 2128 plus half of 64 is 2160, the middle of the 100-high boxes
    // that start at 2110.
    Place(box->gameObject(), { 0, 1 }, { 0, 1 }, { 560, -2128 }, { 64, 64 });
    Image* check = Panel(box->gameObject(), "Check", Color::white);
    check->SetSprite("Check");
    check->rectTransform()->StretchToParent();
    scene.toggle = box->gameObject()->AddComponent<Toggle>();
    scene.toggle->SetGraphic(check);
    scene.toggle->SetIsOn(true);
    Text* remember = Label(canvasObject, "RememberLabel", "Remember", 36, ink);
    Place(remember->gameObject(), { 0, 1 }, { 0, 1 }, { 640, -2135 }, { 200, 56 });
    Image* choice = Panel(canvasObject, "Sport", Color::white, "RoundedRect");
    Place(choice->gameObject(), { 0, 1 }, { 0, 1 }, { 840, -2110 }, { 200, 100 });
    choice->gameObject()->AddComponent<Outline>()->SetEffectColor(Color::FromBytes(180, 186, 196));
    // Left empty here, as the text is the dropdown's to fill once it has the caption and its
    // options.
    Text* caption = Label(choice->gameObject(), "Label", "", 34, ink, TextAlignment::Center);
    caption->rectTransform()->StretchToParent();
    scene.dropdown = choice->gameObject()->AddComponent<Dropdown>();
    scene.dropdown->SetCaptionText(caption);
    scene.dropdown->AddOptions({ "Football", "Tennis", "Hockey" });
    return scene;
}

} // namespace Platform::UI::Testing
