/*
 * Checks the helpers that call, combine and measure callbacks which may be empty. Delegates hold
 * several members and run them in the order they were added; the tests record calls or count them
 * to see which members ran. Where no sensible answer exists, the helpers throw NullReferenceError.
 */
#include "Scripts/Custom/Extension/ActionExt.hpp"
#include "Scripts/Custom/Extension/FuncExt.hpp"
#include "Scripts/Custom/Extension/MulticastDelegateExt.hpp"

#include "engine/core/Delegate.hpp"
#include "engine/core/Errors.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vantor::Testing {
namespace {

using Engine::Delegate;

TEST(ActionExtTest, CallRunsOnlyASetCallbackAndFallsBackOtherwise) {
    std::vector<std::string> calls;
    Delegate<void(int, int)> empty;
    ActionExt::Call(empty, 1, 2); // nothing, no error
    Delegate<void(int, int)> pair([&](int a, int b) { calls.push_back(std::to_string(a + b)); });
    pair += [&](int a, int b) { calls.push_back(std::to_string(a * b)); };
    ActionExt::Call(pair, 3, 4);
    // Both members ran in order: 3 + 4, then 3 * 4.
    EXPECT_EQ(calls, (std::vector<std::string>{"7", "12"}));

    std::function<void()> fallback = [&] { calls.push_back("fallback"); };
    // The callback is empty, so the fallback runs instead, without the argument 5. The next call
    // has a callback and leaves the fallback alone.
    ActionExt::CallOrDefault(std::function<void(int)>{}, 5, fallback);
    ActionExt::CallOrDefault(std::function<void(int)>([&](int v) { calls.push_back(std::to_string(v)); }), 5, fallback);
    EXPECT_EQ(calls.back(), "5");
    EXPECT_EQ(calls[calls.size() - 2], "fallback");
    // With the fallback empty as well there is nothing left to run, and that is an error.
    EXPECT_THROW(ActionExt::CallOrDefault(Delegate<void()>{}, std::function<void()>{}), Engine::NullReferenceError);
}

TEST(FuncExtTest, CallAnswersTheLastMemberOrTheGivenResult) {
    int firstCalls = 0;
    Delegate<int(int)> twice([&](int v) {
        ++firstCalls;
        return v + 1;
    });
    twice += [](int v) { return v * 10; };
    // Both members run, but just the last result comes back: 4 * 10 = 40, while the first member's
    // 5 is discarded.
    EXPECT_EQ(FuncExt::Call(twice, 4, -1), 40);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(FuncExt::Call(Delegate<int(int)>{}, 4, -1), -1);
    EXPECT_EQ(FuncExt::Call(std::function<std::string()>{}, std::string("none")), "none");
    // A text literal as the fallback of a callback answering a string.
    EXPECT_EQ(FuncExt::Call(Delegate<std::string()>{}, "fallback"), "fallback");
    EXPECT_EQ(FuncExt::Call(Delegate<std::string()>([] { return std::string("set"); }), "fallback"), "set");
    EXPECT_EQ(FuncExt::Call(Delegate<std::string(int)>{}, 1, "fallback"), "fallback");
}

TEST(FuncExtTest, AllAndAnyStopAtTheDecidingMember) {
    struct Case {
        std::vector<bool> answers;
        bool all;
        int callsForAll;
        bool any;
        int callsForAny;
    };
    // For the answers false, true, All is decided by the first member after one call, while Any
    // has to go on to the second.
    const Case cases[] = {
        {{false, true}, false, 1, true, 2},
        {{true, false}, false, 2, true, 1},
        {{true, true}, true, 2, true, 1},
        {{false, false}, false, 1, false, 2},
    };
    for (const Case& c : cases) {
        int calls = 0;
        Delegate<bool(int)> test;
        // The answer is captured by value, because the loop variable ends with each turn. The
        // counter is captured by reference, so all members add to the same one.
        for (bool answer : c.answers)
            test += [&calls, answer](int value) {
                ++calls;
                // Comparing with 7 also proves that the argument reaches the members.
                return value == 7 && answer;
            };
        EXPECT_EQ(FuncExt::All(test, 7), c.all);
        EXPECT_EQ(calls, c.callsForAll);
        calls = 0;
        EXPECT_EQ(FuncExt::Any(test, 7), c.any);
        EXPECT_EQ(calls, c.callsForAny);
    }
    // No members means no answer here: both throw, where TrueForAll and Exists on an empty list
    // return true and false.
    EXPECT_THROW(FuncExt::All(Delegate<bool()>{}), Engine::NullReferenceError);
    EXPECT_THROW(FuncExt::Any(Delegate<bool(int, int)>{}, 1, 2), Engine::NullReferenceError);
}

TEST(MulticastDelegateExtTest, LengthsOfNullEmptyAndFilledCallbacks) {
    Delegate<void()> one([] {});
    Delegate<void()> empty;
    // A bare nullptr gives the compiler nothing to deduce the signature from, so it is spelled
    // out.
    EXPECT_EQ(MulticastDelegateExt::GetLengthIfNotNull<void()>(nullptr), 0);
    EXPECT_EQ(MulticastDelegateExt::GetLengthIfNotNull(&one), 1);
    one += [] {};
    EXPECT_EQ(MulticastDelegateExt::GetLength(&one), 2);
    // GetLength refuses null, where GetLengthIfNotNull answers 0.
    EXPECT_THROW(MulticastDelegateExt::GetLength<void()>(nullptr), Engine::NullReferenceError);
    EXPECT_FALSE(MulticastDelegateExt::IsNullOrEmpty(&one));
    // A delegate that exists but has no members counts as empty, just like a null pointer.
    EXPECT_TRUE(MulticastDelegateExt::IsNullOrEmpty(&empty));
    EXPECT_TRUE(MulticastDelegateExt::IsNotNullOrEmpty(&one));
}

} // namespace
} // namespace Vantor::Testing
