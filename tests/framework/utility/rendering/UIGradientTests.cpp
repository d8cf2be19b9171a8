/*
 * Checks the vertex colours and mesh pieces that UIGradient produces for an image, and the
 * Gradient evaluation beneath them. The fixture puts the effect on a 200 x 100 image, and the
 * tests change its settings and read the mesh through Built(). A new blend mode or type waits for
 * the next rebuild while a new gradient causes one, so tests call SetEffectGradient last or mark
 * the vertices dirty. Expected colours come from evaluating the gradient, from the fixture's
 * formula or from fixed values, and the last test looks at rendered pixels.
 */
#include "framework/utility/rendering/UIGradient.h"

#include "platform/engine/Gradient.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIObject.h"
#include "platform/ui/UIRenderer.h"
#include "tests/framework/FrameworkTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using BrimwoodFramework::Utility::Rendering::UIGradient;
using Platform::Engine::Color;
using Platform::Engine::Gradient;
using namespace Platform::UI;

namespace {

// Alpha is 1 at both ends, so the colour keys alone decide what a test sees.
Gradient Keys(std::vector<Platform::Engine::GradientColorKey> colours)
{
    return Gradient(std::move(colours), { { 1, 0 }, { 1, 1 } });
}

void ExpectColor(Color actual, Color expected, const std::string& where = {})
{
    EXPECT_NEAR(actual.r, expected.r, 1e-4) << where;
    EXPECT_NEAR(actual.g, expected.g, 1e-4) << where;
    EXPECT_NEAR(actual.b, expected.b, 1e-4) << where;
    EXPECT_NEAR(actual.a, expected.a, 1e-4) << where;
}

Color Grey(float v) { return { v, v, v, 1 }; }

TEST(GradientTest, EvaluatesColourAndAlphaKeysSeparatelyAndClampsTime)
{
    // Colour and alpha have separate key lists. At 0.25 the colour is halfway from black at 0 to
    // red at 0.5, giving 0.5 red, while alpha has gone a quarter of the way from 1 to 0, giving
    // 0.75.
    Gradient g({ { Color::black, 0 }, { Color::red, 0.5f }, { Color::white, 1 } }, { { 1, 0 }, { 0, 1 } });
    ExpectColor(g.Evaluate(0.25f), { 0.5f, 0, 0, 0.75f });
    ExpectColor(g.Evaluate(0.5f), { 1, 0, 0, 0.5f });
    ExpectColor(g.Evaluate(-3), { 0, 0, 0, 1 });
    ExpectColor(g.Evaluate(7), { 1, 1, 1, 0 });
    // NaN compares false with everything, so a plain clamp would let it through; the expected
    // result is the value at time 0.
    ExpectColor(g.Evaluate(std::nanf("")), { 0, 0, 0, 1 });

    g.SetMode(Platform::Engine::GradientMode::Fixed);
    // Fixed mode takes the next key at or after the time without blending. At 0.25 that is red at
    // 0.5 for the colour and 0 at time 1 for alpha, and at exactly 0.5 the red key still applies.
    ExpectColor(g.Evaluate(0.25f), { 1, 0, 0, 0 });
    ExpectColor(g.Evaluate(0.5f), { 1, 0, 0, 0 });

    // Keys may come in any order, and an empty alpha list counts as opaque, since Grey expects
    // alpha 1.
    Gradient unsorted({ { Color::white, 1 }, { Color::black, 0 } }, {});
    ExpectColor(unsorted.Evaluate(0.5f), Grey(0.5f));
}

class UIGradientTest : public FrameworkTest {
protected:
    // A 200 x 100 image centred on its pivot: x from -100 to 100, y from -50 to 50.
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Platform::Engine::Screen::SetSize(1080, 2340);
        canvas = CreateCanvas("Canvas");
        image = CreateUIObject<Image>("Element", canvas->gameObject());
        image->rectTransform()->SetSizeDelta({ 200, 100 });
        gradient = image->gameObject()->AddComponent<UIGradient>();
    }

    // Call this again after changing a setting, as the tests do, instead of relying on a mesh read
    // earlier.
    const Mesh& Built() const { return image->GetMesh(); }

    // The colour the formula gives at a coordinate along the axis, for an element from `min` over `size`.
    float FormulaT(float p, float min, float size) const
    {
        // The result is not clamped, and Zoom must not be 0 because of the division. For Zoom 4
        // and Offset 0.5, zoomOffset is 0.375 and the shift is 0.5 * 0.625 - 0.375 = -0.0625, so
        // the element runs from 0.0625 to 0.25 + 0.0625 = 0.3125.
        float zoom = gradient->Zoom(), offset = gradient->Offset();
        float zoomOffset = (1 - 1 / zoom) * 0.5f;
        return (p - min) / size / zoom - (offset * (1 - zoomOffset) - zoomOffset);
    }

    Canvas* canvas { nullptr };
    Image* image { nullptr };
    UIGradient* gradient { nullptr };
};

TEST_F(UIGradientTest, DefaultsGiveBlackAtTheLeftAndWhiteAtTheRightOfAWhiteElement)
{
    EXPECT_EQ(gradient->GradientType(), UIGradient::Type::Horizontal);
    EXPECT_EQ(gradient->BlendMode(), UIGradient::Blend::Multiply);
    EXPECT_TRUE(gradient->ModifyVertices());
    EXPECT_EQ(gradient->Zoom(), 1);
    EXPECT_EQ(gradient->Offset(), 0);

    const Mesh& mesh = Built();
    ASSERT_EQ(mesh.currentVertCount(), 4) << "keys at the ends cut nothing";
    // The image is white, so Multiply leaves the gradient's own colour on each vertex.
    for (const UIVertex& v : mesh.vertices()) ExpectColor(v.color, v.position.x < 0 ? Color::black : Color::white);
}

// Every vertex follows t = (p - min) / size / Zoom - shift, so Zoom 2 shows the middle half of the gradient
// (0.25 to 0.75) across the whole element.
TEST_F(UIGradientTest, VertexColoursFollowTheFormulaForZoomAndOffset)
{
    // Override takes the image's colour out of the result. With ModifyVertices off no vertices are
    // added between the edges, which lets the check below treat each one as lying at either the
    // first or the last end.
    gradient->SetBlendMode(UIGradient::Blend::Override);
    gradient->SetModifyVertices(false);
    struct Case {
        UIGradient::Type type;
        float zoom, offset;
        float first, last;
    };
    for (const Case& c : std::vector<Case> {
             { UIGradient::Type::Horizontal, 1, 0, 0, 1 },
             { UIGradient::Type::Horizontal, 2, 0, 0.25f, 0.75f },
             { UIGradient::Type::Horizontal, 4, 0.5f, 0.0625f, 0.3125f },
             { UIGradient::Type::Horizontal, 1, -0.25f, 0.25f, 1 },
             { UIGradient::Type::Vertical, 2, 0, 0.25f, 0.75f },
             { UIGradient::Type::Vertical, 0.8f, 0.1f, 0, 1 },
         }) {
        gradient->SetGradientType(c.type);
        gradient->SetZoom(c.zoom);
        gradient->SetOffset(c.offset);
        // Set after type, zoom and offset, because the new gradient triggers the rebuild that
        // picks them up.
        gradient->SetEffectGradient(Keys({ { Color::black, 0 }, { Color::white, 1 } }));
        bool vertical = c.type == UIGradient::Type::Vertical;
        float min = vertical ? -50 : -100, size = vertical ? 100 : 200;
        for (const UIVertex& v : Built().vertices()) {
            float p = vertical ? v.position.y : v.position.x;
            float t = std::clamp(FormulaT(p, min, size), 0.0f, 1.0f);
            ExpectColor(v.color, Grey(t), "zoom " + std::to_string(c.zoom) + " offset " + std::to_string(c.offset));
            EXPECT_NEAR(t, p == min ? c.first : c.last, 1e-5);
        }
    }
}

TEST_F(UIGradientTest, ModifyVerticesCutsTheMeshWhereAKeyIsReached)
{
    gradient->SetEffectGradient(Keys({ { Color::black, 0 }, { Color::red, 0.25f }, { Color::white, 1 } }));
    const Mesh& mesh = Built();

    // The key at 0.25 lies at x = -100 + 0.25 * 200 = -50.
    int onCut = 0;
    float area = 0;
    for (const UIVertex& v : mesh.vertices()) {
        // The cut position is computed in floats, so it is matched with a tolerance.
        if (std::fabs(v.position.x + 50) < 1e-3f) {
            ++onCut;
            ExpectColor(v.color, Color::red, "on the cut");
        }
        ExpectColor(v.color, gradient->EffectGradient().Evaluate((v.position.x + 100) / 200));
    }
    // A vertical cut crosses the top and bottom edges, which takes at least two vertices;
    // neighbouring pieces may repeat them.
    EXPECT_GE(onCut, 2);
    const auto& verts = mesh.vertices();
    const auto& index = mesh.indices();
    for (std::size_t i = 0; i + 2 < index.size(); i += 3) {
        auto a = verts[index[i]].position, b = verts[index[i + 1]].position, c = verts[index[i + 2]].position;
        // Half the absolute cross product of two edges is the triangle's area, whatever its
        // winding. A gap lowers the sum and an overlap raises it.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    EXPECT_NEAR(area, 200 * 100, 1e-2) << "the pieces cover the element exactly";

    // With Zoom 2 a key at 0.5 gives the stop (0.5 - 0.25) x 2 = 0.5 of the width: the middle.
    gradient->SetZoom(2);
    gradient->SetEffectGradient(Keys({ { Color::black, 0 }, { Color::red, 0.5f }, { Color::white, 1 } }));
    int middle = 0;
    for (const UIVertex& v : Built().vertices())
        if (std::fabs(v.position.x) < 1e-3f) ++middle, ExpectColor(v.color, Color::red, "middle at zoom 2");
    EXPECT_GE(middle, 2);
}

TEST_F(UIGradientTest, StopsCloserThanTwoUnitsMakeOneCut)
{
    gradient->SetModifyVertices(true);
    // Counts cuts as distinct x positions, less the two outer edges. Rounding to hundredths merges
    // repeated vertices. The red key lies at x = 0; a second key at 0.505 lies at x = 1 and is
    // merged, one at 0.52 lies at x = 4 and gets its own cut.
    auto cuts = [&](float second) {
        gradient->SetEffectGradient(
            Keys({ { Color::black, 0 }, { Color::red, 0.5f }, { Color::blue, second }, { Color::white, 1 } }));
        std::set<float> xs;
        for (const UIVertex& v : Built().vertices()) xs.insert(std::round(v.position.x * 100) / 100);
        return int(xs.size()) - 2;
    };
    EXPECT_EQ(cuts(0.505f), 1);
    EXPECT_EQ(cuts(0.52f), 2);
}

TEST_F(UIGradientTest, BlendModesCombineTheElementsColourWithTheGradient)
{
    image->SetColor({ 0.5f, 0.4f, 0.2f, 0.8f });
    // Both ends have the same colour and alpha, so a vertex's position has no influence. For red,
    // Add gives 0.5 + 0.2 = 0.7 and Multiply 0.5 * 0.2 = 0.1. Sums above 1 are kept, as in alpha
    // 0.8 + 0.5 = 1.3.
    gradient->SetEffectGradient(
        Gradient({ { { 0.2f, 0.5f, 1, 1 }, 0 }, { { 0.2f, 0.5f, 1, 1 }, 1 } }, { { 0.5f, 0 }, { 0.5f, 1 } }));
    struct Case {
        UIGradient::Blend blend;
        Color expected;
    };
    for (const Case& c : std::vector<Case> {
             { UIGradient::Blend::Override, { 0.2f, 0.5f, 1, 0.5f } },
             { UIGradient::Blend::Add, { 0.7f, 0.9f, 1.2f, 1.3f } },
             { UIGradient::Blend::Multiply, { 0.1f, 0.2f, 0.2f, 0.4f } },
         }) {
        gradient->SetBlendMode(c.blend);
        // SetBlendMode does not rebuild the mesh by itself, so the image is marked dirty for the
        // new mode to show.
        image->SetVerticesDirty();
        for (const UIVertex& v : Built().vertices())
            ExpectColor(v.color, c.expected, "blend " + std::to_string(int(c.blend)));
    }
}

TEST_F(UIGradientTest, DiamondRebuildsTheMeshAsAFanAroundTheCentre)
{
    gradient->SetGradientType(UIGradient::Type::Diamond);
    gradient->SetEffectGradient(Keys({ { Color::black, 0 }, { Color::white, 1 } }));
    const Mesh& mesh = Built();

    ASSERT_EQ(mesh.currentVertCount(), 5);
    // Vertices 0 to 3 are the corners and 4 is the centre; each triangle joins two neighbouring
    // corners to the centre.
    EXPECT_EQ(mesh.indices(), (std::vector<int> { 0, 1, 4, 1, 2, 4, 2, 3, 4, 0, 3, 4 }));
    const UIVertex& centre = mesh.vertices()[4];
    EXPECT_EQ(centre.position, (Vector3 { 0, 0, 0 }));
    EXPECT_EQ(centre.uv0, (Vector2 { 0.5f, 0.5f }));
    ExpectColor(centre.color, Color::black, "white centre times the gradient at 0");
    // Corners are sqrt(100^2 + 50^2) = 111.8 from the centre; t = 111.8 / 100 clamps to white.
    for (int i = 0; i < 4; ++i) ExpectColor(mesh.vertices()[i].color, Color::white);

    // The centre point is (radius, radius) with radius half the bounds' vertical centre: for an element whose
    // pivot is its bottom-left corner that is (25, 25).
    image->rectTransform()->SetPivot({ 0, 0 });
    gradient->SetOffset(0.1f);
    // Handing back the same gradient still forces a rebuild, which applies the new offset.
    gradient->SetEffectGradient(gradient->EffectGradient());
    const UIVertex& moved = Built().vertices()[4];
    EXPECT_EQ(moved.position, (Vector3 { 25, 25, 0 }));
    const UIVertex& corner = Built().vertices()[0];
    // Corner 0 lies at (0, 0), which is 35.36 from the centre (25, 25). Divided by the height of
    // 100 and less the offset of 0.1, that gives t = 0.254.
    ExpectColor(corner.color, Grey(std::sqrt(25.0f * 25 + 25 * 25) / 100 - 0.1f));
}

TEST_F(UIGradientTest, AZoomOfZeroLeavesTheMeshAsItIs)
{
    image->SetColor({ 0.3f, 0.6f, 0.9f, 1 });
    for (auto type : { UIGradient::Type::Horizontal, UIGradient::Type::Vertical, UIGradient::Type::Diamond }) {
        gradient->SetGradientType(type);
        gradient->SetZoom(0);
        // The key at 0.5 would normally cut the mesh, so four vertices in the image's own colour
        // show that the effect did nothing at all.
        gradient->SetEffectGradient(Keys({ { Color::black, 0 }, { Color::red, 0.5f }, { Color::white, 1 } }));
        const Mesh& mesh = Built();
        ASSERT_EQ(mesh.currentVertCount(), 4);
        for (const UIVertex& v : mesh.vertices()) ExpectColor(v.color, { 0.3f, 0.6f, 0.9f, 1 });
    }
}

TEST_F(UIGradientTest, OnlyANewGradientRebuildsAtOnceAndADisabledEffectDrawsNothing)
{
    // Builds the mesh with the default settings first, so that the setters below act on an
    // existing mesh.
    Built();
    gradient->SetBlendMode(UIGradient::Blend::Override);
    gradient->SetGradientType(UIGradient::Type::Vertical);
    ExpectColor(Built().vertices()[0].color, Color::black, "settings wait for the next rebuild");
    gradient->SetEffectGradient(Keys({ { Color::red, 0 }, { Color::red, 1 } }));
    ExpectColor(Built().vertices()[0].color, Color::red);

    // No gradient is set after this, so disabling alone has to bring back the image's plain white.
    gradient->SetEnabled(false);
    for (const UIVertex& v : Built().vertices()) ExpectColor(v.color, Color::white);
}

TEST_F(UIGradientTest, TheRendererPaintsTheVertexColours)
{
    gradient->SetEffectGradient(Keys({ { Color::black, 0 }, { Color::red, 0.5f }, { Color::white, 1 } }));
    // The picture has the element's size, so pixel 100 falls on the red key in the middle. The
    // side samples sit a few pixels inside the edges, where the colour is already slightly
    // blended, hence the loose limits.
    auto picture = UIRenderer::RenderSubtree(*image->rectTransform(), 200, 100);
    auto left = picture.PixelAt(2, 50), middle = picture.PixelAt(100, 50), right = picture.PixelAt(197, 50);
    EXPECT_LT(left.r, 20);
    EXPECT_GT(middle.r, 240);
    EXPECT_LT(middle.g, 15);
    EXPECT_GT(right.g, 235);
}

} // namespace
