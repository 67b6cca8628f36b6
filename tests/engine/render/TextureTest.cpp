/*
 * Checks how image bytes become textures and sprites: straight through Texture2D::LoadImage, then
 * by path through AssetDatabase::Load and by name through Sprite::Find. The fixture writes a small
 * assets folder before the base class sets up, and the tests work on those files. A failed decode
 * has to leave the texture as it was, while a failed load or find has to give null with exactly
 * one warning and no error.
 */
#include "engine/core/AssetDatabase.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/support/TestImages.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Engine {
namespace {

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// An assets folder of the test's own: a 3 x 2 image whose top row is red, green, blue and bottom row is white,
// a file that only claims to be an image, and a sliced sprite over the image.
class TextureTest : public Testing::HeadlessRuntimeTest {
protected:
    std::filesystem::path AssetsRoot() const override { return assets.path(); }
    // The files are written before the base SetUp runs, so they are already in place when it sets
    // up over AssetsRoot().
    void SetUp() override {
        // The callback counts rows from the top of the file, so row 1 is the white bottom row.
        // Blue gets alpha 128 so that a decoder that drops alpha would show.
        ASSERT_TRUE(Testing::WritePng(assets.path() / "Sprites/flag.png", 3, 2, [](int x, int row) {
            if (row == 1) return Color32(255, 255, 255, 255);
            return x == 0 ? Color32(255, 0, 0, 255) : x == 1 ? Color32(0, 255, 0, 255) : Color32(0, 0, 255, 128);
        }));
        // One pixel wider than MaxSize, and a single row high to keep the file small.
        ASSERT_TRUE(Testing::WritePng(assets.path() / "Sprites/wide.png", Texture2D::MaxSize + 1, 1,
                                      [](int, int) { return Color32(0, 0, 0, 255); }));
        // Starts like the PNG signature but goes on as plain text, so a check of the first four
        // bytes alone would be fooled.
        WriteText(assets.path() / "Sprites/broken.png", "\x89PNG but nothing after it");
        WriteText(
            assets.path() / "Sprites/panel.json",
            R"({"type": "Sprite", "fields": {"texture": {"asset": "Sprites/flag.png"}, "border": [1, 0, 1, 1]}})");
        // A well-formed sprite asset that names no texture, so there is nothing to draw.
        WriteText(assets.path() / "Sprites/empty.json", R"({"type": "Sprite", "fields": {}})");
        HeadlessRuntimeTest::SetUp();
    }

    Testing::ScopedTempFolder assets{"texture-assets"};
};

// Rows are flipped on loading: with a height of 2, file row 1 (white) becomes y 0 and file row 0
// (red, green, blue) becomes y 1.
TEST_F(TextureTest, APngDecodesWithItsBottomRowFirst) {
    Texture2D texture;
    std::string error;
    ASSERT_TRUE(texture.LoadImage(ReadAll(assets.path() / "Sprites/flag.png"), error)) << error;
    EXPECT_EQ(texture.width(), 3);
    EXPECT_EQ(texture.height(), 2);
    EXPECT_EQ(Color32(texture.GetPixel(0, 0)), Color32(255, 255, 255, 255)) << "the file's last row is row 0";
    EXPECT_EQ(Color32(texture.GetPixel(0, 1)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(texture.GetPixel(2, 1)), Color32(0, 0, 255, 128)) << "alpha is kept";
}

// Only a growing revision is asked for, not a step of one, so a load may raise it by more.
TEST_F(TextureTest, EveryChangeOfThePixelsMovesTheRevisionOn) {
    Texture2D texture(2, 2);
    const auto start = texture.revision();
    texture.SetPixel(1, 1, Color::red);
    EXPECT_GT(texture.revision(), start);
    const auto painted = texture.revision();
    std::string error;
    ASSERT_TRUE(texture.LoadImage(ReadAll(assets.path() / "Sprites/flag.png"), error));
    EXPECT_GT(texture.revision(), painted);
}

TEST_F(TextureTest, BytesThatAreNoImageLeaveTheTextureAsItWas) {
    // In order: no bytes at all, a false signature, a true signature whose header chunk announces
    // 13 bytes and then stops, and a valid file beyond the size limit.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        ReadAll(assets.path() / "Sprites/broken.png"),
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'},
        ReadAll(assets.path() / "Sprites/wide.png"), // a real image, too large to draw
    };
    for (const auto& bytes : cases) {
        // A new 1 x 1 red texture for each case, so that a partial load would show in its size,
        // its pixel or its revision.
        Texture2D texture(1, 1);
        texture.SetPixel(0, 0, Color::red);
        const auto revision = texture.revision();
        std::string error;
        EXPECT_FALSE(texture.LoadImage(bytes, error)) << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(texture.width(), 1);
        EXPECT_EQ(texture.GetPixel(0, 0), Color::red);
        EXPECT_EQ(texture.revision(), revision);
    }
}

TEST_F(TextureTest, APngOfTheAssetsLoadsAsATextureOnceAndCached) {
    auto texture = AssetDatabase::Load<Texture2D>("Sprites/flag.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "flag");
    EXPECT_EQ(texture->width(), 3);
    // Compares pointers: the second load must give the same object, not an equal copy.
    EXPECT_EQ(AssetDatabase::Load<Texture2D>("Sprites/flag.png"), texture);
}

TEST_F(TextureTest, AnUnreadableImageIsAWarningAndNoTexture) {
    // The last path climbs out of the assets folder and has to end just like a missing file.
    for (const char* path : {"Sprites/broken.png", "Sprites/missing.png", "../outside.png"}) {
        log().Clear();
        EXPECT_EQ(AssetDatabase::Load<Texture2D>(path), nullptr) << path;
        EXPECT_EQ(log().Count(LogLevel::Warning), 1) << path;
        EXPECT_EQ(log().Count(LogLevel::Error), 0) << path;
    }
}

// "flag" has only an image, so its border is zero, while "panel" is found through its JSON file,
// which brings the border.
TEST_F(TextureTest, ASpriteIsFoundByNameAsAnAssetOrAsAPlainImage) {
    auto plain = Sprite::Find("flag");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(plain->texture, nullptr);
    EXPECT_EQ(plain->texture->width(), 3);
    EXPECT_EQ(plain->border.x, 0.f);

    auto sliced = Sprite::Find("panel");
    ASSERT_NE(sliced, nullptr);
    // Holds only if both sprites get their image through the shared cache.
    EXPECT_EQ(sliced->texture, plain->texture) << "both name the same image";
    EXPECT_EQ(sliced->border.x, 1.f);
    EXPECT_EQ(sliced->border.w, 1.f);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0);
}

TEST_F(TextureTest, ASpriteThatCannotBeDrawnIsAWarningAndNoSprite) {
    // Three ways to fail: no file of that name, an image that does not decode, and a sprite
    // without a texture.
    for (const char* name : {"missing", "broken", "empty"}) {
        log().Clear();
        EXPECT_EQ(Sprite::Find(name), nullptr) << name;
        // A count of exactly 1 also means that one failure is not reported twice, once for the
        // image and again for the sprite.
        EXPECT_EQ(log().Count(LogLevel::Warning), 1) << name;
        EXPECT_EQ(log().Count(LogLevel::Error), 0) << name;
    }
}

} // namespace
} // namespace Engine
