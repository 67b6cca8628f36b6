/*
 * Drives input fields, dropdowns and buttons through fed input, the way a user would reach them.
 * The tests queue mouse, key, text and composition input, then step frames so that the event
 * system can pass it to the widget that is hit or selected. Callbacks append to lists in the
 * fixture, which lets a test check the order and number of notifications as well as the final
 * state. Input has to be fed before the step that is meant to see it.
 */
#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

// The headless screen is 1080 x 1920 and an overlay canvas without a scaler maps its units to pixels; widgets are
// placed by their centre's offset from the screen centre (540, 960).
class SelectionTest : public Testing::HeadlessRuntimeTest {
protected:
    // The base set-up comes first because the canvas is created in the runtime that it prepares.
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        auto& object = SceneObject::Create("canvas");
        object.AddComponent<RectTransform>();
        canvas = &object.AddComponent<Canvas>();
    }
    // The widget component goes on last, when the object already has its place under the canvas,
    // its rectangle and its image.
    template <class Widget>
    Widget& Make(const Vector2& offset, const Vector2& size) {
        auto& object = SceneObject::Create("widget");
        object.transform().SetParent(&canvas->transform(), false);
        auto& rect = object.AddComponent<RectTransform>();
        rect.sizeDelta(size);
        rect.anchoredPosition(offset);
        object.AddComponent<Image>();
        return object.AddComponent<Widget>();
    }
    // A field with a label that shows its text, at the screen centre.
    InputField& MakeField() {
        InputField& field = Make<InputField>({0, 0}, {400, 80});
        auto& label = SceneObject::Create("label");
        label.transform().SetParent(&field.transform(), false);
        label.AddComponent<RectTransform>();
        field.textComponent = &label.AddComponent<Text>();
        // Both callbacks write to the fixture's lists. Text set from code is reported here too, so
        // tests that preset a text clear the list before they type.
        field.onValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
        field.onEndEdit.Add([this](const std::string& text) { ends.push_back(text); });
        return field;
    }
    // Press and release go into separate frames, so each is seen as a change of its own. The
    // coordinates are screen pixels, unlike the centre offsets that Make takes: offset (0, 400) is
    // tapped at (540, 1360).
    void Tap(float x, float y) {
        Input::FeedMousePosition({x, y});
        Input::FeedMouseButton(0, true);
        Step();
        Input::FeedMouseButton(0, false);
        Step();
    }
    // The whole string arrives within one frame, so a field has to work through several
    // characters, backspaces or a return in a single update.
    void Type(std::string_view text) {
        Input::FeedText(text);
        Step();
    }
    // The key is released again before returning, so calling this repeatedly gives separate
    // presses and not one held key.
    void Press(KeyCode key) {
        Input::FeedKey(key, true);
        Step();
        Input::FeedKey(key, false);
        Step();
    }

    Canvas* canvas = nullptr;
    std::vector<std::string> changes, ends;
};

// The caret is traced by the edits. After "dmo/arch" it stands at 8, and seven steps left bring it
// to 1, so "e" gives "demo/arch" with the caret at 2. One step right and "m" give "demmo/arch",
// and the backspace takes that "m" away again.
TEST_F(SelectionTest, AClickedFieldTakesTypedTextAtItsCaretAndEndsOnReturn) {
    InputField& field = MakeField();
    field.text("dmo");
    // Setting the text above was itself reported, and the list compared at the end should hold
    // only typed changes.
    changes.clear();
    Type("x");
    EXPECT_EQ(field.text(), "dmo") << "not focused yet";
    Tap(540, 960);
    ASSERT_TRUE(field.isFocused());
    EXPECT_TRUE(Input::textInputActive()) << "the platform's text entry is asked for";
    Type("/arch");
    for (int i = 0; i < 7; ++i)
        Press(KeyCode::LeftArrow);
    Type("e");
    Press(KeyCode::RightArrow);
    Type("m");
    EXPECT_EQ(field.text(), "demmo/arch");
    Type("\b");
    EXPECT_EQ(field.text(), "demo/arch");
    EXPECT_EQ(field.textComponent->text, "demo/arch") << "the label shows the text";
    EXPECT_TRUE(ends.empty());
    // The return ends the edit in the middle of the fed string, so the rest of that string must be
    // dropped although it arrived in the same frame.
    Type("\nignored");
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_EQ(field.text(), "demo/arch") << "what follows the return is not typed";
    EXPECT_EQ(ends, std::vector<std::string>{"demo/arch"});
    // Each character counts as a change of its own: "/arch" came in one frame yet gives five
    // entries. The caret moves and the return add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"dmo/", "dmo/a", "dmo/ar", "dmo/arc", "dmo/arch", "demo/arch",
                                                 "demmo/arch", "demo/arch"}));
}

TEST_F(SelectionTest, EditsWorkOnWholeCharactersAndSkipControls) {
    InputField& field = MakeField();
    Tap(540, 960);
    struct Case {
        const char* typed;
        const char* text;
    };
    // The cases run in order on one field, and each starts from the text the previous one left.
    // The fifth, for example, begins with "az", adds one character and takes three away.
    const Case cases[] = {
        {"\b", ""},                 // nothing before the caret: nothing changes
        {"a\xC3\xA9", "a\xC3\xA9"}, // a two-byte character
        {"\b", "a"},                // goes whole
        {"\t\x7F\x01z", "az"},      // tab, delete and other controls are not text
        {"\xE3\x81\x8B\b\b\b", ""}, // a three-byte character, then the rest
        {"\xE2\x82", "\xE2\x82"},   // a cut-off sequence is kept as it came
    };
    for (const Case& c : cases) {
        Type(c.typed);
        EXPECT_EQ(field.text(), c.text) << "after typing " << c.typed;
    }
    // The caret stands behind the cut-off two-byte sequence, and a single step has to cross both
    // bytes to reach 0.
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(field.caretPosition(), 0u) << "the caret steps over the whole sequence";
}

// With the caret between "a" and "b", the shown text is "a" + "ka" + "b" and the shown caret is 1
// + 2 = 3. The stored text stays "ab" until text is committed.
TEST_F(SelectionTest, ACompositionShowsAtTheCaretUntilItIsCommitted) {
    InputField& field = MakeField();
    field.text("ab");
    changes.clear();
    Tap(540, 960);
    Press(KeyCode::LeftArrow);
    Input::FeedComposition("ka");
    Step();
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(field.shownText(), "akab");
    EXPECT_EQ(field.shownCaretPosition(), 3u);
    EXPECT_EQ(field.textComponent->text, "akab");
    EXPECT_TRUE(changes.empty()) << "a composition is no change yet";
    // The committed text and the emptied composition are fed before the same step, so the field
    // never shows both and reports a single change.
    Input::FeedText("\xE3\x81\x8B");
    Input::FeedComposition("");
    Step();
    // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
    // one: joined, it would be read as part of the last escape.
    EXPECT_EQ(field.text(), "a\xE3\x81\x8B"
                            "b");
    EXPECT_EQ(field.shownText(), field.text());
    EXPECT_EQ(changes.size(), 1u);
}

// The composition "k" is still open when the button is pressed. It must not end up in the text, so
// the edit is reported as "ab" and not as "abk".
TEST_F(SelectionTest, APressElsewhereEndsTheEditOnceAndTypingStops) {
    InputField& field = MakeField();
    Button& other = Make<Button>({0, 400}, {200, 100});
    int clicks = 0;
    other.onClick.Add([&] { ++clicks; });
    Tap(540, 960);
    Type("ab");
    Input::FeedComposition("k");
    Step();
    Tap(540, 1360);
    EXPECT_EQ(clicks, 1) << "the press goes on to the widget it lands on";
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(field.compositionString(), "") << "an unfinished composition is dropped";
    EXPECT_EQ(Input::compositionString(), "");
    // A further press on an empty corner must not report the end a second time, and the typing
    // after it has no field to go to.
    Tap(20, 20);
    Type("c");
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(ends, std::vector<std::string>{"ab"});
}

// Escape does not restore the earlier text: the edit ends with "ab" kept and reported, as it would
// be after a return.
TEST_F(SelectionTest, EscapeLeavesTheFieldWithWhatWasTyped) {
    InputField& field = MakeField();
    Tap(540, 960);
    Type("ab");
    Press(KeyCode::Escape);
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_EQ(ends, std::vector<std::string>{"ab"});
}

TEST_F(SelectionTest, AFieldThatIsDisabledWhileFocusedEndsItsEdit) {
    InputField& field = MakeField();
    Tap(540, 960);
    Type("ab");
    // The edit has to end inside this call, as the two checks below run before any frame. Only the
    // selection is checked after a step.
    field.enabled(false);
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_EQ(ends, std::vector<std::string>{"ab"});
    Step();
    EXPECT_EQ(EventSystem::current().currentSelected(), nullptr);
}

// Adds a dropdown with three options, so an open list is three rows of 100 high, and records the
// values it reports.
class DropdownListTest : public SelectionTest {
protected:
    Dropdown& MakeDropdown(const Vector2& offset) {
        Dropdown& dropdown = Make<Dropdown>(offset, {300, 100});
        auto& caption = SceneObject::Create("caption");
        caption.transform().SetParent(&dropdown.transform(), false);
        caption.AddComponent<RectTransform>();
        dropdown.captionText = &caption.AddComponent<Text>();
        dropdown.AddOptions({"demo/arch", "demo/figure", "demo/tower"});
        dropdown.onValueChanged.Add([this](int value) { chosen.push_back(value); });
        return dropdown;
    }
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the rectangle.
    static Vector2 Centre(const std::array<Vector2, 4>& c) { return (c[0] + c[2]) * 0.5f; }

    std::vector<int> chosen;
};

// The dropdown is 100 high around y 960, so its lower edge is at 910. Row 2 starts two rows
// further down and spans 710 to 610. The first click only opens the list and reports no value.
TEST_F(DropdownListTest, AClickOpensTheListBelowAndASecondClickChoosesARow) {
    Dropdown& dropdown = MakeDropdown({0, 0});
    Tap(540, 960);
    ASSERT_TRUE(dropdown.isExpanded());
    EXPECT_TRUE(chosen.empty());
    const auto row2 = dropdown.ItemCorners(2);
    EXPECT_FLOAT_EQ(row2[1].y, 910.f - 200.f) << "rows as tall as the dropdown, from its lower edge down";
    EXPECT_FLOAT_EQ(row2[0].y, 910.f - 300.f);
    EXPECT_EQ(dropdown.ItemAt(Centre(row2)), 2);
    EXPECT_EQ(dropdown.ItemAt({540, 960}), -1) << "the dropdown itself is no row";
    EXPECT_TRUE(EventSystem::IsPointerOverSceneObject()) << "the open list holds the pointer";

    Tap(Centre(row2).x, Centre(row2).y);
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(dropdown.captionText->text, "demo/tower");
}

TEST_F(DropdownListTest, AClickElsewhereClosesTheListAndReachesNothingBeneath) {
    Dropdown& dropdown = MakeDropdown({0, 0});
    Button& below = Make<Button>({0, 600}, {200, 100});
    int clicks = 0;
    below.onClick.Add([&] { ++clicks; });
    // The three points are the button, the dropdown itself and an empty corner. Each tap must
    // close the list and do nothing more: the button gets no click, and the dropdown does not open
    // again from the tap that closed it.
    for (const Vector2 elsewhere : {Vector2(540, 1560), Vector2(540, 960), Vector2(20, 20)}) {
        Tap(540, 960);
        ASSERT_TRUE(dropdown.isExpanded());
        Tap(elsewhere.x, elsewhere.y);
        EXPECT_FALSE(dropdown.isExpanded()) << elsewhere.x << ", " << elsewhere.y;
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(dropdown.value(), 0);
    Tap(540, 1560);
    EXPECT_EQ(clicks, 1) << "once closed, the button is reached again";
}

// Row 0 is already the value, so choosing it closes the list without a notification.
TEST_F(DropdownListTest, ChoosingTheShownRowChangesNothing) {
    Dropdown& dropdown = MakeDropdown({0, 0});
    Tap(540, 960);
    const Vector2 row0 = Centre(dropdown.ItemCorners(0));
    Tap(row0.x, row0.y);
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_TRUE(chosen.empty());
}

// The dropdown spans 30 to 130, which leaves 30 pixels below it for rows that need 300. The list
// therefore starts at the upper edge and row 0 stays nearest to the dropdown, with row 1 above it
// from 230 to 330.
TEST_F(DropdownListTest, NearTheBottomOfTheScreenTheListOpensUpwards) {
    Dropdown& dropdown = MakeDropdown({0, -880});
    Tap(540, 80);
    ASSERT_TRUE(dropdown.isExpanded());
    const auto row0 = dropdown.ItemCorners(0);
    EXPECT_FLOAT_EQ(row0[0].y, 130.f);
    EXPECT_FLOAT_EQ(row0[1].y, 230.f);
    Tap(Centre(dropdown.ItemCorners(1)).x, Centre(dropdown.ItemCorners(1)).y);
    EXPECT_EQ(chosen, std::vector<int>{1});
}

TEST_F(DropdownListTest, ADropdownWithoutOptionsOrInteractionNeverOpens) {
    Dropdown& empty = MakeDropdown({0, 0});
    empty.ClearOptions();
    Tap(540, 960);
    EXPECT_FALSE(empty.isExpanded());

    Dropdown& locked = MakeDropdown({0, 400});
    Tap(540, 1360);
    ASSERT_TRUE(locked.isExpanded());
    // This is a plain field write that tells nobody, so the list can close only when the next
    // frame notices it.
    locked.interactable = false;
    Step();
    EXPECT_FALSE(locked.isExpanded()) << "it loses the selection, and its list with it";
    // The pointer still rests on the locked dropdown, so it is moved to an empty corner. A closed
    // list that went on holding the pointer would show up there.
    Input::FeedMousePosition({20, 20});
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverSceneObject());
}

// A component with a handler that scene data can bind a button to.
class ClickCounter : public Component {
public:
    int clicks = 0;
    void Count() { ++clicks; }
};
// Makes the method available under the name "Count", which is how the bindings in the next test
// refer to it.
ENGINE_REGISTER_HANDLER(ClickCounter, Count);

TEST_F(SelectionTest, AButtonRunsTheHandlersBoundToIt) {
    Button& button = Make<Button>({0, 0}, {200, 100});
    auto& counter = SceneObject::Create("counter").AddComponent<ClickCounter>();
    auto& gone = SceneObject::Create("gone").AddComponent<ClickCounter>();
    // Four bindings, of which two can run: the second names no registered handler and the third
    // loses its target below. The first and last are equal and both count, which gives 2 clicks.
    button.onClickCalls = {{&counter, "Count"}, {&counter, "Missing"}, {&gone, "Count"}, {&counter, "Count"}};
    Destroy(gone.sceneObject());
    // Lets the destruction take effect before the click, so that the binding meets a target that
    // is gone.
    Step();
    Tap(540, 960);
    EXPECT_EQ(counter.clicks, 2) << "a broken binding does not stop the others";
    EXPECT_EQ(log().Count(LogLevel::Warning, "Missing"), 1);
    EXPECT_EQ(log().Count(LogLevel::Warning, "no target"), 1);
}

} // namespace
} // namespace Engine
