/*
 * Checks push streams without a runtime: a subject delivers within OnNext itself, so each test can
 * compare the recorded values straight after the call. It first settles the rules of a
 * subscription, such as who gets a value when others come, go or throw during delivery, then runs
 * operators over subjects, and last ends subscriptions through groups and tokens. HasObservers
 * serves throughout as proof that an ended chain has let go of its source, which a test of the
 * values alone would not show.
 */
#include "engine/rx/Subject.hpp"
#include "engine/async/CancellationTokenSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/rx/CompositeDisposable.hpp"
#include "engine/rx/Observables.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

// The second subscriber joins between 1 and 2 and so gets only 2. Subscribing on the subject and
// through its observable leads to the same source.
TEST(SubjectTest, IsHotLaterSubscribersGetNoEarlierValues) {
    Subject<int> subject;
    std::vector<int> early, late;
    subject.Subscribe(Observer<int>{[&](const int& v) { early.push_back(v); }, nullptr, nullptr});
    subject.OnNext(1);
    subject.AsObservable().Subscribe([&](const int& v) { late.push_back(v); });
    subject.OnNext(2);
    EXPECT_EQ(early, (std::vector<int>{1, 2}));
    EXPECT_EQ(late, (std::vector<int>{2}));
}

// Completion is final: the value 2 and the second OnCompleted are ignored. A subscriber who comes
// afterwards is told within Subscribe itself, which raises completed from 1 to 2.
TEST(SubjectTest, CompletingEndsEverySubscriptionAndTellsLaterOnesAtOnce) {
    Subject<int> subject;
    int completed = 0;
    std::vector<int> values;
    Disposable handle =
        subject.AsObservable().Subscribe([&](const int& v) { values.push_back(v); }, nullptr, [&] { ++completed; });
    subject.OnNext(1);
    subject.OnCompleted();
    subject.OnNext(2);
    subject.OnCompleted();
    EXPECT_EQ(values, (std::vector<int>{1}));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(handle.IsDisposed());
    EXPECT_FALSE(subject.HasObservers());
    subject.AsObservable().Subscribe([](const int&) {}, nullptr, [&] { ++completed; });
    EXPECT_EQ(completed, 2);
}

TEST(SubjectTest, DisposingInsideItsOwnCallbackStopsFurtherValues) {
    Subject<int> subject;
    std::vector<int> values;
    // Declared ahead of the subscription so that the callback can refer to it. It is filled when
    // Subscribe returns, before the first value is sent.
    Disposable handle;
    handle = subject.AsObservable().Subscribe([&](const int& v) {
        values.push_back(v);
        handle.Dispose();
        // Disposing twice has to be harmless, even inside the running callback.
        handle.Dispose();
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(values, (std::vector<int>{1}));
    EXPECT_FALSE(subject.HasObservers());
}

// The first subscriber is served first and ends the second one during the same delivery, so the
// second must not get even the value on its way.
TEST(SubjectTest, DisposingAnotherSubscriptionWhileEmittingSkipsIt) {
    Subject<int> subject;
    int second = 0;
    Disposable other;
    // Captures other by reference, since it is still empty here and gets its subscription on the
    // next line.
    subject.AsObservable().Subscribe([&](const int&) { other.Dispose(); });
    other = subject.AsObservable().Subscribe([&](const int&) { ++second; });
    subject.OnNext(1);
    EXPECT_EQ(second, 0);
}

// The inner subscription is made while 1 is being delivered, so it must miss 1 and start with 2.
TEST(SubjectTest, SubscribingWhileEmittingWaitsForTheNextValue) {
    Subject<int> subject;
    std::vector<int> inner;
    bool added = false;
    subject.AsObservable().Subscribe([&](const int&) {
        // Without this guard the value 2 would add a second inner subscription.
        if (added) return;
        added = true;
        subject.AsObservable().Subscribe([&](const int& v) { inner.push_back(v); });
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(inner, (std::vector<int>{2}));
}

// The exception still reaches the caller of OnNext, but only after the remaining subscribers have
// had the value.
TEST(SubjectTest, AThrowingSubscriberDoesNotKeepOthersFromTheValue) {
    Subject<int> subject;
    int calls = 0;
    subject.AsObservable().Subscribe([](const int&) { throw std::runtime_error("subscriber"); });
    subject.AsObservable().Subscribe([&](const int&) { ++calls; });
    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    EXPECT_EQ(calls, 1);
}

// The observable outlives its subject. Subscribing to it then completes at once instead of waiting
// for values that cannot come.
TEST(SubjectTest, SubscriptionsOfADestroyedSubjectEnd) {
    int completed = 0;
    Observable<int> view;
    {
        Subject<int> subject;
        view = subject.AsObservable();
    }
    view.Subscribe([](const int&) {}, nullptr, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
}

TEST(SubjectTest, ErrorsWithoutAHandlerAreLogged) {
    // Has to exist before the error is raised, as its count covers what is logged during its
    // lifetime.
    LogCapture capture;
    Subject<int> subject;
    subject.AsObservable().Subscribe([](const int&) {});
    subject.OnError(std::make_exception_ptr(std::runtime_error("stream broke")));
    EXPECT_EQ(capture.Count(LogLevel::Error, "stream broke"), 1);
}

// Of 1, 2, 3, 4, 6 the even ones pass and become "0:2", "1:4" and "2:6"; Skip(1) drops the first.
// The index counts the values that reach Select, not those the source sent.
TEST(OperatorTest, WhereSelectSkipAndIndexes) {
    Subject<int> subject;
    std::vector<std::string> out;
    subject.AsObservable()
        .Where([](const int& v) { return v % 2 == 0; })
        .Select([](const int& v, int index) { return std::to_string(index) + ":" + std::to_string(v); })
        .Skip(1)
        .Subscribe([&](const std::string& s) { out.push_back(s); });
    for (int v : {1, 2, 3, 4, 6})
        subject.OnNext(v);
    EXPECT_EQ(out, (std::vector<std::string>{"1:4", "2:6"}));
}

// Three values are sent in every case, more than any of them takes, so completing and letting go
// of the source must come from the operator. Take(0) completes without a single value.
TEST(OperatorTest, TakeAndFirstCompleteAndLetGoOfTheSource) {
    struct Case {
        const char* name;
        std::function<Observable<int>(Observable<int>)> apply;
        std::vector<int> expected;
    };
    const std::vector<Case> cases{
        {"Take(2)", [](Observable<int> s) { return s.Take(2); }, {1, 2}},
        {"Take(0)", [](Observable<int> s) { return s.Take(0); }, {}},
        {"First", [](Observable<int> s) { return s.First(); }, {1}},
    };
    for (const Case& c : cases) {
        // A new subject for each case, so observers left by one case cannot show up in the next.
        Subject<int> subject;
        std::vector<int> values;
        int completed = 0;
        Disposable handle = c.apply(subject.AsObservable())
                                .Subscribe([&](const int& v) { values.push_back(v); }, nullptr, [&] { ++completed; });
        for (int v : {1, 2, 3})
            subject.OnNext(v);
        EXPECT_EQ(values, c.expected) << c.name;
        EXPECT_EQ(completed, 1) << c.name;
        EXPECT_FALSE(subject.HasObservers()) << c.name;
        EXPECT_TRUE(handle.IsDisposed()) << c.name;
    }
}

TEST(OperatorTest, FirstOfAStreamThatEndsEmptyFails) {
    Subject<int> subject;
    std::string error;
    subject.AsObservable().First().Subscribe([](const int&) {},
                                             [&](std::exception_ptr e) {
                                                 try {
                                                     // An exception_ptr can be examined only by throwing
                                                     // it again. Any other type would leave this handler
                                                     // uncaught and fail the test.
                                                     std::rethrow_exception(e);
                                                 } catch (const InvalidOperationError& failure) {
                                                     error = failure.what();
                                                 }
                                             });
    subject.OnCompleted();
    EXPECT_FALSE(error.empty());
}

// The value 1 reaches both, 2 comes after stop and reaches only the token's chain, and 3 comes
// after the cancel and reaches neither.
TEST(OperatorTest, TakeUntilAStreamOrAToken) {
    Subject<int> subject;
    Subject<Unit> stop;
    CancellationTokenSource source;
    std::vector<int> byStream, byToken;
    subject.AsObservable().TakeUntil(stop.AsObservable()).Subscribe([&](const int& v) { byStream.push_back(v); });
    subject.AsObservable().TakeUntil(source.Token()).Subscribe([&](const int& v) { byToken.push_back(v); });
    subject.OnNext(1);
    stop.OnNext(Unit{});
    subject.OnNext(2);
    source.Cancel();
    subject.OnNext(3);
    EXPECT_EQ(byStream, (std::vector<int>{1}));
    EXPECT_EQ(byToken, (std::vector<int>{1, 2}));
    EXPECT_FALSE(subject.HasObservers());
    // The operator also listens to the stop stream and has to give up that subscription too.
    EXPECT_FALSE(stop.HasObservers());
}

// Duplicates are judged after merging and only against the last value let through: the 1 from b is
// dropped after the 1 from a, while the final 1 follows a 2 and passes. The merged stream
// completes only when both sources have.
TEST(OperatorTest, DistinctUntilChangedAndMerge) {
    Subject<int> a, b;
    std::vector<int> out;
    int completed = 0;
    Observables::Merge(a.AsObservable(), b.AsObservable())
        .DistinctUntilChanged()
        .Subscribe([&](const int& v) { out.push_back(v); }, nullptr, [&] { ++completed; });
    a.OnNext(1);
    b.OnNext(1);
    b.OnNext(2);
    a.OnNext(1);
    a.OnCompleted();
    EXPECT_EQ(completed, 0);
    b.OnCompleted();
    EXPECT_EQ(out, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(completed, 1);
}

// Each value of down opens an inner stream that lasts until up. Tick 0 comes before any is open
// and tick 3 after the first has ended, so both are lost; ticks 1 and 2 give 101 and 102, and tick
// 4 under id 2 gives 204.
TEST(OperatorTest, SelectManyMergesInnerStreamsUntilTheyEnd) {
    Subject<int> down, ticks;
    Subject<Unit> up;
    std::vector<int> out;
    down.AsObservable()
        .SelectMany([&](const int& id) {
            return ticks.AsObservable()
                .Select([id](const int& t) { return id * 100 + t; })
                .TakeUntil(up.AsObservable());
        })
        .Subscribe([&](const int& v) { out.push_back(v); });
    ticks.OnNext(0);
    down.OnNext(1);
    ticks.OnNext(1);
    ticks.OnNext(2);
    up.OnNext(Unit{});
    ticks.OnNext(3);
    down.OnNext(2);
    ticks.OnNext(4);
    EXPECT_EQ(out, (std::vector<int>{101, 102, 204}));
}

// Clear ends the members but leaves the group usable, so the second subscription counts the value
// 2. After Dispose, anything added is disposed at once, as the late handle shows.
TEST(CompositeDisposableTest, ClearDisposesAndKeepsTheGroupDisposeEndsIt) {
    Subject<int> subject;
    CompositeDisposable group;
    int calls = 0;
    subject.AsObservable().Subscribe([&](const int&) { ++calls; }).AddTo(group);
    group.Clear();
    subject.OnNext(1);
    EXPECT_EQ(calls, 0);
    subject.AsObservable().Subscribe([&](const int&) { ++calls; }).AddTo(group);
    subject.OnNext(2);
    EXPECT_EQ(calls, 1);
    group.Dispose();
    Disposable late = subject.AsObservable().Subscribe([&](const int&) { ++calls; }).AddTo(group);
    subject.OnNext(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(late.IsDisposed());
}

// Cancelling the token's source disposes the subscription, so 2 is not counted and the subject is
// left without observers.
TEST(CompositeDisposableTest, BindingToATokenDisposesOnCancel) {
    Subject<int> subject;
    CancellationTokenSource source;
    int calls = 0;
    Disposable link = subject.AsObservable().Subscribe([&](const int&) { ++calls; }).AddTo(source.Token());
    subject.OnNext(1);
    source.Cancel();
    subject.OnNext(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(subject.HasObservers());
}

} // namespace
} // namespace Engine
