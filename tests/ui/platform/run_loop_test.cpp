/*
 * Checks the delayed messages of the main run loop: when they run, in what order, and what holds
 * or drops them. Except in the last test, a FakeClock stands in for real time, and messages run
 * only when advance is called, even those due at once. The loop is shared by the tests and the
 * messages capture locals by reference, so each test runs, cancels or drops its own messages
 * before it returns.
 */
#include "ui/platform/run_loop.h"

#include <gtest/gtest.h>

#include "tests/ui/support/qt_printers.h"

#include <QEventLoop>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

#include "tests/ui/support/fake_clock.h"

namespace {

using platform::ModalPolicy;
using platform::RunLoop;

TEST(RunLoopTest, AMessageAtZeroSecondsIsQueuedNotRunAtOnce) {
    FakeClock clock;
    bool ran = false;
    RunLoop::main().performAfter(0, nullptr, [&] { ran = true; });
    EXPECT_FALSE(ran);
    clock.advance(0);
    EXPECT_TRUE(ran);
}

TEST(RunLoopTest, MessagesRunInDueOrderThenInTheOrderSent) {
    FakeClock clock;
    QStringList order;
    RunLoop& loop = RunLoop::main();
    loop.performAfter(1.0, nullptr, [&] { order << "late"; });
    loop.performAfter(0.5, nullptr, [&] { order << "first at 0.5"; });
    loop.performAfter(0.5, nullptr, [&] { order << "second at 0.5"; });
    loop.performAfter(0, nullptr, [&] { order << "now"; });
    // This reaches the messages due at 0 and 0.5 but not the one at 1.0, which was sent first and
    // still needs the further 0.3. The two at 0.5 tie, and sending order decides.
    clock.advance(0.7);
    EXPECT_EQ(order, QStringList({"now", "first at 0.5", "second at 0.5"}));
    clock.advance(0.3);
    EXPECT_EQ(order.last(), "late");
}

TEST(RunLoopTest, EachMessageSeesTheClockAtItsOwnDueTime) {
    FakeClock clock;
    QList<double> seen;
    // A message that schedules the next one: the chain keeps its own spacing.
    std::function<void()> step = [&] {
        seen << clock.elapsed();
        if (seen.size() < 3) RunLoop::main().performAfter(0.9, nullptr, step);
    };
    RunLoop::main().performAfter(0.4, nullptr, step);
    // One call covers the whole chain, yet each step must see its own due time: 0.4, then 0.4 +
    // 0.9 = 1.3, then 2.2. If the clock jumped straight to 5 before running anything, the first
    // step would note 5.
    clock.advance(5);
    ASSERT_EQ(seen.size(), 3);
    EXPECT_NEAR(seen[0], 0.4, 1e-9);
    EXPECT_NEAR(seen[1], 1.3, 1e-9);
    EXPECT_NEAR(seen[2], 2.2, 1e-9);
}

TEST(RunLoopTest, ModalSessionsHoldDelayedMessagesAndReleaseThemInOrder) {
    FakeClock clock;
    QStringList order;
    RunLoop& loop = RunLoop::main();
    loop.performAfter(0.2, nullptr, [&] { order << "delayed 1"; });
    loop.performAfter(0.3, nullptr, [&] { order << "delayed 2"; });
    loop.performAfter(
        0.25, nullptr, [&] { order << "animation"; }, ModalPolicy::RunDuringModal);

    loop.beginModalSession();
    // All three messages come due within this second. The one at 0.25 runs, while those at 0.2 and
    // 0.3 are kept, not discarded, and later run in their due order.
    clock.advance(1.0);
    EXPECT_EQ(order, QStringList({"animation"}));  // only what runs during modal sessions
    loop.endModalSession();
    clock.advance(0);
    EXPECT_EQ(order, QStringList({"animation", "delayed 1", "delayed 2"}));
}

TEST(RunLoopTest, NestedModalSessionsHoldUntilTheOutermostEnds) {
    FakeClock clock;
    bool ran = false;
    RunLoop& loop = RunLoop::main();
    loop.performAfter(0, nullptr, [&] { ran = true; });
    loop.beginModalSession();
    loop.beginModalSession();
    // Two sessions were begun and one ended, so one is still open and the message, though overdue,
    // stays held.
    loop.endModalSession();
    clock.advance(0.1);
    EXPECT_FALSE(ran);
    loop.endModalSession();
    clock.advance(0);
    EXPECT_TRUE(ran);
}

TEST(RunLoopTest, AMessageOfADestroyedContextIsDropped) {
    FakeClock clock;
    bool ran = false;
    auto context = std::make_unique<QObject>();
    RunLoop::main().performAfter(0.1, context.get(), [&] { ran = true; });
    context.reset();
    // The clock goes well past the due time of 0.1, so the message's silence cannot be put down to
    // its not being due yet.
    clock.advance(1);
    EXPECT_FALSE(ran);
}

TEST(RunLoopTest, CancelledMessagesDoNotRun) {
    FakeClock clock;
    int runs = 0;
    const auto id = RunLoop::main().performAfter(0.5, nullptr, [&] { ++runs; });
    EXPECT_TRUE(RunLoop::main().isPending(id));
    RunLoop::main().cancel(id);
    EXPECT_FALSE(RunLoop::main().isPending(id));
    RunLoop::main().cancel(id);  // a second cancel is harmless
    clock.advance(1);
    EXPECT_EQ(runs, 0);
}

TEST(RunLoopTest, NegativeDelaysCountAsZero) {
    FakeClock clock;
    bool ran = false;
    RunLoop::main().performAfter(-3, nullptr, [&] { ran = true; });
    EXPECT_FALSE(ran);
    clock.advance(0);
    EXPECT_TRUE(ran);
}

TEST(RunLoopTest, RealTimeDeliversThroughTheEventLoop) {
    QEventLoop wait;
    bool ran = false;
    RunLoop::main().performAfter(0.01, nullptr, [&] {
        ran = true;
        wait.quit();
    });
    // Ends the wait after two seconds if the message never arrives, so a failure shows in the
    // check below and not as a hang.
    QTimer::singleShot(2000, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_TRUE(ran);
}

}  // namespace
