// This file is built with the log switch on, as a debug build is.
#define DEBUG_LOG
#include "Scripts/Custom/Converter/DebugCvt.hpp"

#include "engine/core/SceneObject.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantor::Testing {
namespace {

using Engine::LogLevel;

class DebugCvtOnTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Stores the log's entries in the fixture so that the returned reference outlives this call;
    // the next call replaces them, so don't hold an earlier reference across it. A wrong count is
    // a non-fatal failure, hence the static blank entry, which avoids calling front() on an empty
    // vector.
    const Engine::LogEntry& Only() {
        entries = log().entries();
        EXPECT_EQ(entries.size(), 1u);
        static const Engine::LogEntry none{};
        return entries.empty() ? none : entries.front();
    }
    std::vector<Engine::LogEntry> entries;
};

TEST_F(DebugCvtOnTest, EachLevelForwardsWithItsContext) {
    Engine::SceneObject& context = Engine::SceneObject::Create("Player");
    const struct {
        LogLevel level;
        // A macro can't be stored in a table, so each call is wrapped in a lambda without
        // captures, which converts to a plain function pointer.
        void (*plain)(const Engine::Object*);
    } cases[] = {
        {LogLevel::Info, [](const Engine::Object* c) { VANTOR_DEBUGCVT(Log("message", c)); }},
        {LogLevel::Warning, [](const Engine::Object* c) { VANTOR_DEBUGCVT(Warning("message", c)); }},
        {LogLevel::Error, [](const Engine::Object* c) { VANTOR_DEBUGCVT(Error("message", c)); }},
    };
    for (const auto& row : cases) {
        // Only() expects exactly one entry, so what the previous row logged has to go first.
        log().Clear();
        row.plain(&context);
        const Engine::LogEntry& entry = Only();
        EXPECT_EQ(entry.level, row.level);
        EXPECT_EQ(entry.message, "message");
        EXPECT_EQ(entry.context, "Player");
    }
}

TEST_F(DebugCvtOnTest, FormattedCallsComposeTheirArguments) {
    Engine::SceneObject& context = Engine::SceneObject::Create("Stage");
    VANTOR_DEBUGCVT(LogFormat("{0} of {1} ({2})", 3, 10, true));
    EXPECT_EQ(Only().message, "3 of 10 (True)");
    log().Clear();
    // A width of 4 aligns to the right, so "ab" gets two leading spaces.
    VANTOR_DEBUGCVT(ErrorFormat(&context, "[{0,4}]", "ab"));
    EXPECT_EQ(Only().message, "[  ab]");
    EXPECT_EQ(Only().level, LogLevel::Error);
    EXPECT_EQ(Only().context, "Stage");
    log().Clear();
    // The text is still treated as a format when no arguments follow, so doubled braces shrink to
    // single ones.
    VANTOR_DEBUGCVT(WarningFormat("no arguments {{}}"));
    EXPECT_EQ(Only().message, "no arguments {}");
}

TEST_F(DebugCvtOnTest, FormatPartsApplyToTheArgumentsThemselves) {
    // Each row fixes one formatting rule: N2 groups thousands, F0 rounds the half in 2.5 away from
    // zero to 3, and E1 writes a three-digit exponent. "1.2E+001" has eight characters, so a width
    // of 10 adds two spaces.
    const struct {
        const char* format;
        double value;
        const char* expected;
    } rows[] = {{"{0:N2}", 1234.5, "1,234.50"}, {"{0:F0}", 2.5, "3"}, {"{0,10:E1}", 12.0, "  1.2E+001"}};
    for (const auto& row : rows) {
        log().Clear();
        VANTOR_DEBUGCVT(LogFormat(row.format, row.value));
        EXPECT_EQ(Only().message, row.expected) << row.format;
    }
    log().Clear();
    VANTOR_DEBUGCVT(Log(100000.0));
    EXPECT_EQ(Only().message, "100000");
}

TEST_F(DebugCvtOnTest, AssertionTwinsLogOnlyWhenTheConditionIsFalse) {
    Engine::SceneObject& context = Engine::SceneObject::Create("Body");
    // A leading bool is read as a condition and not as the message. All four calls hold, so one
    // check of the empty log covers them together.
    VANTOR_DEBUGCVT(Log(true, "held"));
    VANTOR_DEBUGCVT(Warning(true, "held", &context));
    VANTOR_DEBUGCVT(ErrorFormat(true, &context, "{0}", "held"));
    VANTOR_DEBUGCVT(LogFormat(true, "{0}", "held"));
    EXPECT_TRUE(log().entries().empty());

    VANTOR_DEBUGCVT(Error(false, "broken", &context));
    EXPECT_EQ(Only().level, LogLevel::Error);
    EXPECT_EQ(Only().context, "Body");
    log().Clear();
    VANTOR_DEBUGCVT(WarningFormat(false, "{0} broken", 2));
    EXPECT_EQ(Only().message, "2 broken");
    EXPECT_EQ(Only().level, LogLevel::Warning);
}

TEST_F(DebugCvtOnTest, JapaneseTextsReachTheLogByteForByte) {
    // Written as escaped bytes, six characters of three bytes each, so the expected text does not
    // depend on how the compiler reads the source encoding.
    const std::string message =
        "\xE3\x82\xB9\xE3\x83\x86\xE3\x83\xBC\xE3\x82\xB8\xE9\x96\x8B\xE5\xA7\x8B"; // ステージ開始
    VANTOR_DEBUGCVT(Log(message));
    EXPECT_EQ(Only().message, message);
    log().Clear();
    VANTOR_DEBUGCVT(LogFormat("{0}をクリア", "ステージ"));
    EXPECT_EQ(Only().message, "ステージをクリア");
}

TEST_F(DebugCvtOnTest, WithTheSwitchEachArgumentIsEvaluatedOnce) {
    int evaluated = 0;
    // A macro that expanded its argument twice would leave the counter at 2.
    VANTOR_DEBUGCVT(LogFormat("{0}", ++evaluated));
    EXPECT_EQ(evaluated, 1);
    EXPECT_EQ(Only().message, "1");
}

} // namespace
} // namespace Vantor::Testing
