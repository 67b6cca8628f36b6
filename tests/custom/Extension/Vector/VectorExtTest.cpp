#include "Scripts/Custom/Core/Utf16.hpp"
#include "Scripts/Custom/Extension/CultureScope.hpp"
#include "Scripts/Custom/Extension/Vector/Vector2Ext.hpp"
#include "Scripts/Custom/Extension/Vector/Vector2IntExt.hpp"
#include "Scripts/Custom/Extension/Vector/Vector3Ext.hpp"
#include "Scripts/Custom/Extension/Vector/Vector3IntExt.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using namespace Vantor;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;

void ExpectExact(const Vector3& a, const Vector3& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

TEST(VectorExt, ClampPerComponent) {
    const Vector2 c = Vector2Ext::Clamp({5, -5}, {0, 0}, {3, 3});
    EXPECT_EQ(c.x, 3);
    EXPECT_EQ(c.y, 0);
    EXPECT_EQ(Vector2IntExt::Clamp({5, 1}, {0, 0}, {3, 3}), Vector2Int(3, 1));
    ExpectExact(Vector3Ext::Clamp({-1, 2, 9}, {0, 0, 0}, {3, 3, 3}), {0, 2, 3});
    EXPECT_EQ(Vector3IntExt::Clamp({-1, 2, 9}, {0, 0, 0}, {3, 3, 3}), Vector3Int(0, 2, 3));
}

TEST(VectorExt, SettersSumsAndExtremes) {
    ExpectExact(Vector3Ext::SetY({1, 2, 3}, 9), {1, 9, 3});
    ExpectExact(Vector3Ext::AddZ({1, 2, 3}, 1), {1, 2, 4});
    ExpectExact(Vector3Ext::Add({1, 2, 3}, 1, 1, 1), {2, 3, 4});
    ExpectExact(Vector3Ext::Min({1, 5, 3}, {2, 4, 3}), {1, 4, 3});
    ExpectExact(Vector3Ext::Max({1, 5, 3}, {2, 4, 3}), {2, 5, 3});
    EXPECT_EQ(Vector2IntExt::AddX({1, 2}, 3), Vector2Int(4, 2));
    EXPECT_EQ(Vector3IntExt::Add({1, 2, 3}, {1, 1, 1}), Vector3Int(2, 3, 4));
    EXPECT_EQ(Vector2IntExt::Max({1, 5}, {2, 4}), Vector2Int(2, 5));
    const Vector2 v = Vector2Ext::Add(Vector2Ext::SetX({1, 2}, 7), Vector2{1, 1});
    EXPECT_EQ(v.x, 8);
    EXPECT_EQ(v.y, 3);
}

TEST(VectorExt, TolerantEqualityAndUniformity) {
    EXPECT_TRUE(Vector3Ext::SafeEquals({1, 1.0005f, 0.9995f}, 1.f));
    EXPECT_FALSE(Vector3Ext::SafeEquals({1, 1, 1.1f}, 1.f));
    EXPECT_TRUE(Vector2Ext::SafeEquals({1, 2}, Vector2{1.0005f, 2.f}));
    EXPECT_FALSE(Vector2Ext::SafeEquals({1, 2}, Vector2{1.f, 2.1f}));
    EXPECT_TRUE(Vector3Ext::IsUniform({2, 2, 2}));
    EXPECT_FALSE(Vector3Ext::IsUniform({2, 2, 2.001f}));
    EXPECT_FALSE(Vector2Ext::IsUniform({0, 1e-3f}));
    EXPECT_TRUE(Vector2Ext::IsUniform({0, 0}));
}

TEST(VectorExt, ConversionsAndSwizzles) {
    EXPECT_EQ(Vector2Ext::To({-1.7f, 2.7f}).Int(), Vector2Int(-1, 2));
    EXPECT_EQ(Vector2IntExt::To({1, 2}).YX(), Vector2Int(2, 1));
    ExpectExact(Vector3Ext::To({1, 2, 3}).ZXY(), {3, 1, 2});
    ExpectExact(Vector3Ext::To({1, 2, 3}).YZX(), {2, 3, 1});
    EXPECT_EQ(Vector3Ext::To({1.9f, -2.9f, 3}).Int(), Vector3Int(1, -2, 3));
    // NaN and out-of-range components give the smallest 32-bit integer instead of undefined behaviour.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Vector2Ext::To({nan, 3e9f}).Int(), Vector2Int(INT32_MIN, INT32_MIN));
    EXPECT_EQ(Vector3Ext::To({-3e9f, std::numeric_limits<float>::infinity(), 2147483520.f}).Int(),
              Vector3Int(INT32_MIN, INT32_MIN, 2147483520));
    EXPECT_EQ(Vector3Ext::To({1, 2, 3}).XZ().y, 3);
    EXPECT_EQ(Vector3IntExt::To({1, 2, 3}).XZY(), Vector3Int(1, 3, 2));
    EXPECT_EQ(Vector3IntExt::To({1, 2, 3}).XZ(), Vector2Int(1, 3));
    ExpectExact(Vector3IntExt::To({1, 2, 3}).Float(), {1, 2, 3});
}

TEST(VectorExt, StringToVector3) {
    const CultureScope scope(Culture::Invariant());
    struct Row {
        const char16_t* text;
        Vector3 expected;
    };
    for (const auto& [text, expected] :
         {Row{u"(1.5, 2, x)", {1.5f, 2, 0}}, Row{u"", {0, 0, 0}}, Row{u"(1,2,3,4)", {1, 2, 3}},
          Row{u"((-4))", {-4, 0, 0}}, Row{u"(, 5)", {0, 5, 0}}}) {
        SCOPED_TRACE(Utf16::ToUtf8(text));
        ExpectExact(Vector3Ext::StringToVector3(text), expected);
    }
    const CultureScope german(Culture::Named("de-DE"));
    ExpectExact(Vector3Ext::StringToVector3(u"(1,5)"), {1, 5, 0});
}

} // namespace
