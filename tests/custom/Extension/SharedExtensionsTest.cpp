#include "Scripts/Custom/Extension/ArrayExt.hpp"
#include "Scripts/Custom/Extension/ComponentExt.hpp"
#include "Scripts/Custom/Extension/Coord.hpp"
#include "Scripts/Custom/Extension/EnumExt.hpp"
#include "Scripts/Custom/Extension/FloatExt.hpp"
#include "Scripts/Custom/Extension/IListExt.hpp"
#include "Scripts/Custom/Extension/SceneObjectExt.hpp"

#include "engine/core/Objects.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Vantor::Testing {
namespace {

using Engine::Testing::HeadlessRuntimeTest;

class Marker : public Engine::Component {};
class OtherMarker : public Engine::Component {};

using ComponentExtensionsTest = HeadlessRuntimeTest;

TEST_F(ComponentExtensionsTest, SetActiveSwitchesTheObjectNotTheComponentAndChains) {
    Engine::SceneObject& object = Engine::SceneObject::Create("holder");
    Marker& marker = object.AddComponent<Marker>();
    Marker& returned = ComponentExt::SetActive(marker, false);
    EXPECT_EQ(&returned, &marker);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_TRUE(marker.enabled()) << "the component's own flag is left as it was";
    ComponentExt::SetActive(marker, true);
    EXPECT_TRUE(object.activeSelf());
}

TEST_F(ComponentExtensionsTest, GetOrAddComponentAddsOnceAndReturnsTheExistingOne) {
    Engine::SceneObject& object = Engine::SceneObject::Create("holder");
    Marker& added = SceneObjectExt::GetOrAddComponent<Marker>(object);
    Marker& again = SceneObjectExt::GetOrAddComponent<Marker>(object);
    EXPECT_EQ(&added, &again);
    EXPECT_EQ(object.GetComponents<Marker>().size(), 1u);

    Engine::SceneObject& other = Engine::SceneObject::Create("other");
    Marker& existing = other.AddComponent<Marker>();
    EXPECT_EQ(&SceneObjectExt::GetOrAddComponent<Marker>(other), &existing);
    EXPECT_EQ(other.GetComponents<Marker>().size(), 1u);
}

TEST_F(ComponentExtensionsTest, GetOrAddComponentIgnoresChildrenAndDestroyedComponents) {
    Engine::SceneObject& parent = Engine::SceneObject::Create("parent");
    Engine::SceneObject& child = Engine::SceneObject::Create("child");
    child.transform().SetParent(&parent.transform());
    Marker& inChild = child.AddComponent<Marker>();
    Marker& own = SceneObjectExt::GetOrAddComponent<Marker>(parent);
    EXPECT_NE(&own, &inChild);
    EXPECT_EQ(&own.sceneObject(), &parent);

    Engine::DestroyImmediate(own);
    Marker& replacement = SceneObjectExt::GetOrAddComponent<Marker>(parent);
    EXPECT_TRUE(replacement.IsAlive());
    EXPECT_EQ(parent.GetComponents<Marker>().size(), 1u);
}

TEST(FloatExtTest, ToVec3IsUniform) {
    EXPECT_EQ(FloatExt::ToVec3(2.5f), Engine::Vector3(2.5f, 2.5f, 2.5f));
    EXPECT_EQ(FloatExt::ToVec3(-1.f), Engine::Vector3(-1.f, -1.f, -1.f));
}

TEST(ArrayExtTest, ForEachVisitsInIndexOrderAndSeesLaterChanges) {
    std::array<int, 4> values{1, 2, 3, 4};
    std::vector<int> seen;
    auto& returned = ArrayExt::ForEach(values, [&](int& value) {
        seen.push_back(value);
        if (value == 1) values[2] = 30; // a later slot is read only when its turn comes
    });
    EXPECT_EQ(&returned, &values);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 30, 4}));
}

TEST(ArrayExtTest, AnEmptyCallbackFailsOnlyAtTheFirstElement) {
    std::vector<int> empty;
    std::function<void(int&)> none;
    EXPECT_EQ(&ArrayExt::ForEach(empty, none), &empty);
    std::vector<int> one{1};
    EXPECT_THROW(ArrayExt::ForEach(one, none), Engine::NullReferenceError);
    void (*nullPointer)(int&) = nullptr;
    EXPECT_THROW(ArrayExt::ForEach(one, nullPointer), Engine::NullReferenceError);
}

TEST(IListExtTest, MaxAndMinReturnKeysAndTheSeedForEmptyLists) {
    const auto key = [](int value) { return value; };
    int calls = 0;
    const auto counting = [&](int value) {
        ++calls;
        return value;
    };
    const std::vector<int> empty;
    EXPECT_EQ(IListExt::Max(empty, counting), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(IListExt::Min(empty, counting), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(calls, 0);

    EXPECT_EQ(IListExt::Max(std::vector<int>{-5, -3}, key), -3);
    EXPECT_EQ(IListExt::Min(std::vector<int>{7}, key), 7);
    EXPECT_EQ(IListExt::Max(std::vector<int>{4, 9, 2}, key), 9);
    EXPECT_EQ(IListExt::Min(std::vector<int>{4, 9, 2}, key), 2);

    struct Item {
        int weight;
    };
    const std::vector<Item> items{{3}, {-8}, {5}};
    EXPECT_EQ(IListExt::Max(items, [](const Item& item) { return item.weight; }), 5);
    EXPECT_EQ(IListExt::Min(items, [](const Item& item) { return item.weight; }), -8);
}

TEST(IListExtTest, AnEmptySelectorOverAnEmptyListReturnsTheSeed) {
    std::function<int(int)> none;
    EXPECT_EQ(IListExt::Max(std::vector<int>{}, none), std::numeric_limits<std::int32_t>::min());
    EXPECT_THROW(IListExt::Min(std::vector<int>{1}, none), Engine::NullReferenceError);
}

enum class Wide : std::int64_t { Low = -3, High = 1LL << 40 };
enum class Unsigned : std::uint32_t { Big = 0x80000000u };
enum class Small : std::int8_t { Negative = -7 };

TEST(EnumExtTest, ToIntGivesTheUnderlyingValueOrOverflows) {
    EXPECT_EQ(EnumExt::ToInt(Coord::Axis3DFlags::Z), 4);
    EXPECT_EQ(EnumExt::ToInt(Wide::Low), -3);
    EXPECT_EQ(EnumExt::ToInt(Small::Negative), -7);
    EXPECT_THROW(EnumExt::ToInt(Wide::High), std::overflow_error);
    EXPECT_THROW(EnumExt::ToInt(Unsigned::Big), std::overflow_error);
}

TEST(CoordTest, TablesListEveryAxisWithItsValue) {
    EXPECT_EQ(enumTable<Coord::Axis3D>.names, (std::array<std::string_view, 3>{"X", "Y", "Z"}));
    EXPECT_EQ(enumTable<Coord::Axis2DFlags>.values, (std::array{Coord::Axis2DFlags::X, Coord::Axis2DFlags::Y}));
    EXPECT_EQ(EnumExt::ToInt(Coord::Axis2DFlags::Y), 2);
    EXPECT_EQ(EnumExt::ToInt(Coord::Dimension2D::XZ), 1);
    EXPECT_EQ(enumTable<Coord::Dimension2D>.names[1], "XZ");
}

} // namespace
} // namespace Vantor::Testing
