// This file is built without the log switch, as a device build is.
#include "Scripts/Custom/Converter/DebugCvt.hpp"

#include "engine/core/SceneObject.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>

#ifdef DEBUG_LOG
#error "These tests check the build without DEBUG_LOG"
#endif

namespace Vantor::Testing {
namespace {

using DebugCvtOffTest = Engine::Testing::HeadlessRuntimeTest;

TEST_F(DebugCvtOffTest, WithoutTheSwitchNoCallRunsAndNoArgumentIsEvaluated) {
    int evaluated = 0;
    // Counts its own calls, so a macro that dropped the log call but still evaluated the argument
    // would be caught by the final count.
    const auto touch = [&evaluated] {
        ++evaluated;
        return std::string("evaluated");
    };
    Engine::SceneObject& context = Engine::SceneObject::Create("context");
    VANTOR_DEBUGCVT(Log(touch()));
    VANTOR_DEBUGCVT(Log(touch(), &context));
    VANTOR_DEBUGCVT(LogFormat("{0}", touch()));
    // A false condition would log if the switch were on, so the silence here comes from the switch
    // and not from the condition.
    VANTOR_DEBUGCVT(Warning(false, touch()));
    VANTOR_DEBUGCVT(WarningFormat(&context, "{0}", touch()));
    VANTOR_DEBUGCVT(Error(touch()));
    VANTOR_DEBUGCVT(ErrorFormat(false, &context, "{0} {1}", touch(), touch()));
    VANTOR_DEBUGCVT(Break());
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(log().entries().empty());
    EXPECT_FALSE(DebugCvt::IsEditor());
}

// These calls bypass the macro, so their arguments are evaluated as usual. The functions must
// still exist and accept the same forms in this build, but leave the log empty.
TEST_F(DebugCvtOffTest, DirectCallsCompileAndLogNothing) {
    Engine::SceneObject& context = Engine::SceneObject::Create("context");
    DebugCvt::Warning("direct");
    DebugCvt::Error(false, "direct", &context);
    DebugCvt::LogFormat("{0}", "direct");
    DebugCvt::ErrorFormat(&context, "{0}", 1);
    EXPECT_TRUE(log().entries().empty());
}

} // namespace
} // namespace Vantor::Testing
