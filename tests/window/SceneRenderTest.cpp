/*
 * Builds a small scene in code and takes its picture in three states: the quad hidden, the quad
 * shown, and a label added on a canvas. Single pixels at the centre and near a corner tell the
 * quad from the background, and a count of bright pixels finds the text. Each state builds on the
 * one before, so the order of the steps matters.
 */
#include "engine/core/Application.hpp"
#include "engine/core/Objects.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "tests/window/WindowRenderTest.hpp"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using SceneRenderTest = WindowRenderTest;

// Makes a 2 x 2 square in the plane z = 0 with one colour at all corners. Its normals face a
// camera on the negative z side, and the corners run clockwise as seen from there; the two
// triangles share the diagonal from corner 0 to corner 2.
std::shared_ptr<Mesh> Quad(const Color& color) {
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->vertices({Vector3(-1, -1, 0), Vector3(-1, 1, 0), Vector3(1, 1, 0), Vector3(1, -1, 0)});
    mesh->normals(std::vector<Vector3>(4, Vector3::back));
    mesh->colors(std::vector<Color>(4, color));
    const int indices[] = {0, 1, 2, 0, 2, 3};
    mesh->triangles(indices);
    return mesh;
}

TEST_F(SceneRenderTest, DrawsMeshesThroughTheCameraAndTextOverIt) {
    SceneObject& cameraObject = SceneObject::Create("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = Color(0, 0, 0, 1);
    cameraObject.transform().position(Vector3(0, 0, -5));

    SceneObject& quad = SceneObject::Create("Quad");
    quad.AddComponent<MeshFilter>().sharedMesh = Quad(Color::red);
    quad.AddComponent<MeshRenderer>();

    // Hides the quad for one picture and shows it again, so that both pictures come from the same
    // scene and differ by the quad alone.
    const Picture empty = [&] {
        quad.SetActive(false);
        Picture p = Shoot();
        quad.SetActive(true);
        return p;
    }();
    const Picture drawn = Shoot();
    ASSERT_FALSE(drawn.pixels.empty());
    const int cx = drawn.width / 2, cy = drawn.height / 2;
    EXPECT_LT(empty.At(cx, cy)[0], 10) << "background where nothing is drawn";
    EXPECT_GT(drawn.At(cx, cy)[0], 100) << "the lit red quad fills the screen centre";
    EXPECT_LT(drawn.At(2, 2)[0], 10) << "the quad does not reach the corner";

    SceneObject& canvasObject = SceneObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    SceneObject& label = SceneObject::Create("Label");
    auto& rect = label.AddComponent<RectTransform>();
    label.transform().SetParent(&canvasObject.transform(), false);
    // The anchors span the full width and the top fifth of the canvas, and a zero size delta adds
    // nothing to that, so the label fills the same fifth that is scanned below: 192 of 960 rows.
    rect.anchorMin(Vector2(0, 0.8f));
    rect.anchorMax(Vector2(1, 1));
    rect.sizeDelta(Vector2::zero);
    auto& text = label.AddComponent<Text>();
    text.text = "LEVEL 1";
    text.fontSize = 60;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = Color::white;
    const Picture withText = Shoot();
    // Counts by the green channel, which white letters have and the black background and the red
    // quad lack.
    int lit = 0;
    for (int y = 0; y < withText.height / 5; ++y)
        for (int x = 0; x < withText.width; ++x)
            lit += withText.At(x, y)[1] > 200 ? 1 : 0;
    EXPECT_GT(lit, 200) << "the text's strokes are drawn in the top fifth";
    EXPECT_LT(withText.At(2, 2)[1], 10) << "but not over the whole band";
}

} // namespace
} // namespace Engine::Testing
