/*
 * Draws image files that the fixture writes for itself and checks which colour lands where in the
 * screenshot. The tests cover a sprite in the world, sliced and filled images on a canvas, an
 * image that cannot be decoded, and a texture that scrolls from frame to frame. Objects in the
 * world need MakeCamera first, while MakeImage brings its own canvas. Most checks count matching
 * pixels in a small square, so blending at an edge does not decide them.
 */
#include "Scripts/Custom/Utility/MeshTextureOffsetUpdaterUtility.hpp"
#include "engine/core/AssetDatabase.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/TestImages.hpp"
#include "tests/window/WindowRenderTest.hpp"

#include <fstream>

namespace Engine::Testing {
namespace {

// Any two of these differ by at least 255 summed over the channels, as red and yellow do, so the
// default tolerance of 60 in Count cannot take one for another.
const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255), yellow(255, 255, 0, 255);

// The test's own assets: a 4 x 4 image in quarters (red, green over blue, yellow), an 8 x 8 frame (a green border
// two pixels wide round red) with a sprite asset that slices it, two stripes (red left, blue right) and an image
// that cannot be read.
class TextureRenderTest : public WindowRenderTest {
protected:
    std::filesystem::path AssetsRoot() const override { return assets.path(); }
    // The files are written before the base SetUp prepares the window and the renderer, so they
    // are in place before anything is drawn. A failed write returns here and the base step does
    // not run.
    void SetUp() override {
        const auto sprites = assets.path() / "Sprites";
        // Rows are counted from the top: x 0 in row 0 is red, x 3 in row 3 is yellow.
        ASSERT_TRUE(WritePng(sprites / "quarters.png", 4, 4,
                             [](int x, int row) { return row < 2 ? (x < 2 ? red : green) : (x < 2 ? blue : yellow); }));
        ASSERT_TRUE(WritePng(sprites / "frame.png", 8, 8,
                             [](int x, int row) { return x < 2 || x >= 6 || row < 2 || row >= 6 ? green : red; }));
        ASSERT_TRUE(WritePng(sprites / "stripes.png", 2, 1, [](int x, int) { return x == 0 ? red : blue; }));
        // Five pixels per unit: the 2-pixel border stays 40 canvas units wide, whatever the image's size.
        std::ofstream(sprites / "frame.json") << R"({"type": "Sprite", "fields": {
            "texture": {"asset": "Sprites/frame.png"}, "border": [2, 2, 2, 2], "pixelsPerUnit": 5}})";
        std::ofstream(sprites / "broken.png") << "not an image";
        WindowRenderTest::SetUp();
    }
    // The distance of 5 units to the plane z = 0 sets how many pixels a unit takes, and the pixel
    // offsets in the tests rely on it.
    Camera& MakeCamera() {
        SceneObject& object = SceneObject::Create("Camera");
        Camera& camera = object.AddComponent<Camera>();
        camera.backgroundColor = Color(0, 0, 0, 1);
        object.transform().position(Vector3(0, 0, -5));
        return camera;
    }
    // An image on a canvas drawn over the screen, whose units are pixels: centre offset from the screen centre.
    Image& MakeImage(const std::string& sprite, Image::Type type, const Vector2& offset, const Vector2& size) {
        // The first image of a test creates the canvas and later ones share it. Each test gets a
        // fresh fixture, so the pointer starts out null.
        if (!canvas) {
            canvas = &SceneObject::Create("Canvas");
            canvas->AddComponent<RectTransform>();
            canvas->AddComponent<Canvas>();
        }
        SceneObject& object = SceneObject::Create(sprite);
        object.transform().SetParent(&canvas->transform(), false);
        auto& rect = object.AddComponent<RectTransform>();
        // A positive y moves the image up, against the direction of picture rows: an offset of 300
        // puts its centre 300 rows above the screen's.
        rect.anchoredPosition(offset);
        rect.sizeDelta(size);
        Image& image = object.AddComponent<Image>();
        image.sprite = sprite;
        image.type = type;
        return image;
    }

    // Being a member, the folder is there before SetUp writes into it.
    ScopedTempFolder assets{"window-assets"};
    SceneObject* canvas = nullptr;
};

TEST_F(TextureRenderTest, ASpriteRendererDrawsItsPngTheRightWayUp) {
    MakeCamera();
    SceneObject& object = SceneObject::Create("Sprite");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.sprite = "quarters";
    sprite.size = Vector2(4, 4);
    const Picture shot = Shoot();
    ASSERT_FALSE(shot.pixels.empty());
    // The camera sees about 5.8 units of height: the quarters' centres lie about 166 pixels from the centre.
    const int cx = shot.width / 2, cy = shot.height / 2, d = 160;
    // Each square lies 155 to 165 pixels off the centre on both axes, well clear of the seams
    // between the quarters, and more than 90 of its 100 pixels have to match.
    const struct {
        int dx, dy;
        Color32 expected;
    } quarters[] = {{-d, -d, red}, {d, -d, green}, {-d, d, blue}, {d, d, yellow}};
    for (const auto& q : quarters)
        EXPECT_GT(shot.Count(cx + q.dx - 5, cy + q.dy - 5, cx + q.dx + 5, cy + q.dy + 5, q.expected.r, q.expected.g,
                             q.expected.b),
                  90)
            << "quarter at " << q.dx << ", " << q.dy;
    // Four units cover about 665 of 960 rows, so the sprite starts near row 147 and row 2 shows
    // the background.
    EXPECT_LT(shot.At(2, 2)[0] + shot.At(2, 2)[1], 20) << "the sprite is its size, not the screen";

    // The same square that held green before now has to hold red.
    sprite.flipX = true;
    const Picture flipped = Shoot();
    EXPECT_GT(flipped.Count(cx + d - 5, cy - d - 5, cx + d + 5, cy - d + 5, 255, 0, 0), 90) << "red moves right";
}

TEST_F(TextureRenderTest, ASlicedImageKeepsItsBorderAndAFilledOneShowsItsShare) {
    // 400 x 200 pixels: top-left corner at (x0, y0) of the screen.
    MakeImage("frame", Image::Type::Sliced, {0, 300}, {400, 200});
    Image& filled = MakeImage("quarters", Image::Type::Filled, {0, -300}, {400, 200});
    filled.fillAmount(0.5f);
    const Picture shot = Shoot();
    ASSERT_FALSE(shot.pixels.empty());
    // At 540 x 960 this is (70, 80): half the screen less half the image, and 300 rows up.
    const int x0 = shot.width / 2 - 200, y0 = shot.height / 2 - 300 - 100;
    // True only if all 25 pixels of the 5 x 5 block around the point match, so a block lying
    // across an edge fails.
    auto greenAt = [&](int x, int y) { return shot.Count(x - 2, y - 2, x + 3, y + 3, 0, 255, 0) == 25; };
    auto redAt = [&](int x, int y) { return shot.Count(x - 2, y - 2, x + 3, y + 3, 255, 0, 0) == 25; };
    EXPECT_TRUE(greenAt(x0 + 20, y0 + 100)) << "left border";
    EXPECT_TRUE(greenAt(x0 + 380, y0 + 100)) << "right border";
    EXPECT_TRUE(greenAt(x0 + 200, y0 + 20)) << "top border";
    EXPECT_TRUE(greenAt(x0 + 200, y0 + 180)) << "bottom border";
    // Stretched whole, the border would be 100 pixels wide and 50 high.
    EXPECT_TRUE(redAt(x0 + 80, y0 + 100)) << "the border keeps its 40 pixels";
    // This is 80 pixels from the right edge, within the 100 that a stretched border would cover,
    // so red here rules stretching out.
    EXPECT_TRUE(redAt(x0 + 320, y0 + 100));
    EXPECT_TRUE(redAt(x0 + 200, y0 + 70));
    EXPECT_TRUE(redAt(x0 + 200, y0 + 100)) << "the centre stretches";

    const int fx = shot.width / 2 - 200, fy = shot.height / 2 + 300 - 100;
    // Each source pixel becomes 100 x 50 here, so red fills the first 200 columns of the top 100
    // rows. The square holds 400 pixels, of which over 350 have to match.
    EXPECT_GT(shot.Count(fx + 40, fy + 40, fx + 60, fy + 60, 255, 0, 0), 350) << "the left quarter of the image";
    EXPECT_GT(shot.Count(fx + 140, fy + 140, fx + 160, fy + 160, 0, 0, 255), 350);
    // Half of 400 ends at column 200; starting at 240 keeps the cut itself out of the count. The
    // region spans the green and the yellow quarter, and Count matches one colour at a time, hence
    // two checks.
    EXPECT_EQ(shot.Count(fx + 240, fy + 40, fx + 400, fy + 160, 0, 255, 0), 0) << "the unfilled half is not drawn";
    EXPECT_EQ(shot.Count(fx + 240, fy + 40, fx + 400, fy + 160, 255, 255, 0), 0);
}

TEST_F(TextureRenderTest, AnImageThatCannotBeReadIsDrawnInItsColourWithOneWarning) {
    Image& broken = MakeImage("broken", Image::Type::Simple, {0, 0}, {200, 200});
    broken.color = Color(1, 0, 1, 1);
    // This picture is dropped; the second drawing is there so that a warning given on every
    // drawing would be counted twice.
    Shoot();
    const Picture second = Shoot();
    ASSERT_FALSE(second.pixels.empty());
    const int cx = second.width / 2, cy = second.height / 2;
    // Magenta is the image's own colour, and 9500 of the 100 x 100 pixels have to show it.
    EXPECT_GT(second.Count(cx - 50, cy - 50, cx + 50, cy + 50, 255, 0, 255), 9500);
    EXPECT_EQ(log().Count(LogLevel::Warning, "broken"), 1) << "once, not every frame";
}

TEST_F(TextureRenderTest, AMaterialsTextureScrollsBetweenTwoFrames) {
    MakeCamera();
    SceneObject& object = SceneObject::Create("Plane");
    auto mesh = std::make_shared<Mesh>("plane");
    mesh->vertices({Vector3(-2, -2, 0), Vector3(-2, 2, 0), Vector3(2, 2, 0), Vector3(2, -2, 0)});
    mesh->normals(std::vector<Vector3>(4, Vector3::back));
    // The texture spans the plane exactly once, so the red stripe covers its left half and the
    // blue its right.
    mesh->uv({Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
    const int indices[] = {0, 1, 2, 0, 2, 3};
    mesh->triangles(indices);
    object.AddComponent<MeshFilter>().sharedMesh = mesh;
    auto& meshRenderer = object.AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>();
    material->SetTexture("_MainTex", AssetDatabase::Load<Texture2D>("Sprites/stripes.png"));
    meshRenderer.sharedMaterial(material);
    // Half the texture per frame: the stripes trade places every frame. The scroller speaks of the main texture by
    // its other name.
    Vantor::MeshTextureOffsetUpdaterUtility scroller(&meshRenderer, "_BaseMap");
    scroller.RegistUpdate({0.5f, 0.f});

    // Takes red minus blue, so the sign tells the stripes apart even where lighting dims them.
    auto redness = [](const Picture& p, int x, int y) { return p.At(x, y)[0] - p.At(x, y)[2]; };
    const Picture before = Shoot();
    ASSERT_FALSE(before.pixels.empty());
    const int left = before.width / 2 - 60, right = before.width / 2 + 60, y = before.height / 2;
    // Shoot draws without advancing a frame, so this one step is what moves the texture. The
    // probes lie at about u 0.41 and 0.59; half a texture further they read 0.91, which is blue,
    // and 1.09, which wraps round to red.
    Step();
    const Picture after = Shoot();
    EXPECT_GT(redness(before, left, y), 60) << "red on the left";
    EXPECT_LT(redness(before, right, y), -60);
    EXPECT_LT(redness(after, left, y), -60) << "blue on the left one frame later";
    EXPECT_GT(redness(after, right, y), 60);
    // Ends the scroller while the renderer it points to still exists.
    scroller.Dispose();
}

} // namespace
} // namespace Engine::Testing
