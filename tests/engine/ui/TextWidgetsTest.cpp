/*
 * Calls a dropdown and an input field directly, without a canvas, fed input or frame steps, so
 * each effect must be there when the call returns. The recorded callbacks show which calls notify
 * and which stay silent.
 */
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

class TextWidgetsTest : public Testing::HeadlessRuntimeTest {};

TEST_F(TextWidgetsTest, ADropdownKeepsItsValueAmongItsOptionsAndShowsTheChoice) {
    auto& object = SceneObject::Create("dropdown");
    auto& dropdown = object.AddComponent<Dropdown>();
    auto& caption = object.AddComponent<Text>();
    dropdown.captionText = &caption;
    std::vector<int> reported;
    dropdown.onValueChanged.Add([&](int v) { reported.push_back(v); });

    dropdown.value(3);
    EXPECT_EQ(dropdown.value(), 0) << "no options: only 0";
    dropdown.AddOptions({"castle", "tower", "bridge"});
    EXPECT_EQ(caption.text, "castle");
    dropdown.value(7);
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(caption.text, "bridge");
    // The value is already 2, so nothing is reported. The -1 after it is limited to 0, which is a
    // real change and the second report.
    dropdown.value(2);
    dropdown.value(-1);
    EXPECT_EQ(reported, (std::vector<int>{2, 0}));
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(caption.text, "tower");
    // The value falls from 1 to 0 here, yet the list of reports stays at two: clearing is silent.
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(caption.text, "");
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(TextWidgetsTest, AnInputFieldReportsChangesAndTheEndOfAnEdit) {
    auto& field = SceneObject::Create("field").AddComponent<InputField>();
    std::vector<std::string> changes, ends;
    field.onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.Add([&](const std::string& t) { ends.push_back(t); });
    field.text("model");
    // Repeating the same text is no change and adds no entry.
    field.text("model");
    field.DeactivateInputField();
    EXPECT_TRUE(ends.empty()) << "no edit was going on";
    // The click starts an edit without any event system, so the deactivation below now has an edit
    // to report.
    field.OnPointerClick({});
    EXPECT_TRUE(field.isFocused());
    field.text("model2");
    field.DeactivateInputField();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"model", "model2"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"model2"}));
}

} // namespace
} // namespace Engine
