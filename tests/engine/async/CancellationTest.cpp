/*
 * Checks how cancellation travels from a source through its tokens to callbacks and linked
 * sources. The source and its tokens share one state, so a token taken earlier sees a later
 * Cancel, and a linked source hears from its parents but tells them nothing.
 */
#include "engine/async/CancellationTokenSource.hpp"
#include "engine/async/OperationCanceledError.hpp"
#include "engine/core/Errors.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

TEST(CancellationTest, CancelRunsEachCallbackOnceInRegistrationOrder) {
    CancellationTokenSource source;
    std::vector<int> calls;
    // The returned registration is discarded, yet the callback must still run: dropping the handle
    // does not unregister, Dispose does.
    source.Token().Register([&] { calls.push_back(1); });
    auto removed = source.Token().Register([&] { calls.push_back(2); });
    source.Token().Register([&] { calls.push_back(3); });
    removed.Dispose();
    source.Cancel();
    // The second call must not run the callbacks again, which would give 1, 3, 1, 3.
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_TRUE(source.Token().IsCancellationRequested());
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), OperationCanceledError);
}

TEST(CancellationTest, RegisterOnACancelledTokenRunsAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    int calls = 0;
    source.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(CancellationTest, AThrowingCallbackDoesNotStopTheOthers) {
    CancellationTokenSource source;
    int calls = 0;
    // Registered first, so that a Cancel stopping at the first error would leave calls at 0. The
    // error still reaches the caller, after the remaining callback has run.
    source.Token().Register([] { throw std::runtime_error("callback"); });
    source.Token().Register([&] { ++calls; });
    EXPECT_THROW(source.Cancel(), std::runtime_error);
    EXPECT_EQ(calls, 1);
}

TEST(CancellationTest, NoneIsNeverCancelled) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_TRUE(CancellationToken::Cancelled().IsCancellationRequested());
}

TEST(CancellationTest, LinkedSourceFollowsEitherParentButNotTheOtherWay) {
    // Cancels one parent per pass, with fresh sources each time, so that neither link can hide a
    // missing other one.
    for (int cancelled : {0, 1}) {
        CancellationTokenSource a;
        CancellationTokenSource b;
        auto linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
        (cancelled == 0 ? a : b).Cancel();
        EXPECT_TRUE(linked.IsCancellationRequested()) << cancelled;
    }
    CancellationTokenSource parent;
    auto child = CancellationTokenSource::CreateLinkedTokenSource(parent.Token(), CancellationToken::None());
    child.Cancel();
    EXPECT_FALSE(parent.IsCancellationRequested());
}

TEST(CancellationTest, LinkedToAnAlreadyCancelledTokenStartsCancelled) {
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(CancellationToken::Cancelled(), {});
    EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST(CancellationTest, DisposedLinkedSourceNoLongerFollowsItsParent) {
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    // Taken before Dispose, so the state can still be observed after the link to the parent is
    // cut.
    CancellationToken token = linked.Token();
    linked.Dispose();
    parent.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_THROW(linked.Cancel(), InvalidOperationError);
}

TEST(CancellationTest, ForgottenLinkedSourceIsNotKeptByItsParent) {
    CancellationTokenSource parent;
    std::weak_ptr<Detail::CancellationState> child;
    {
        auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
        // A weak pointer does not extend the state's life, so it expires with the inner scope
        // unless the parent holds an owning reference. Cancelling the parent afterwards must cope
        // with the child being gone.
        child = linked.Token().state();
    }
    EXPECT_TRUE(child.expired());
    EXPECT_NO_THROW(parent.Cancel());
}

} // namespace
} // namespace Engine
