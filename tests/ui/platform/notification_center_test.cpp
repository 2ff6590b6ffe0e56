/*
 * Checks that a post reaches its observers before it returns, in the order they registered and
 * filtered by sender, and that an observation ends when its observer is destroyed or removed. The
 * tests share the one default center, so a registration left behind would carry over into the next
 * test. Each observer is therefore a QObject local to its test, and its destruction also protects
 * the handlers, which capture other locals by reference.
 */
#include "ui/platform/notification_center.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/ui/support/qt_printers.h"

namespace {

using platform::Notification;
using platform::NotificationCenter;

NotificationCenter& center() {
    return NotificationCenter::defaultCenter();
}

TEST(NotificationCenterTest, ObserversHearPostsAtOnceAndInOrder) {
    QObject first, second, poster;
    QStringList heard;
    center().addObserver(&first, "penaltyPileViolation", nullptr,
                         [&](const Notification& n) { heard << "first " + n.name; });
    center().addObserver(&second, "penaltyPileViolation", nullptr, [&](const Notification& n) {
        EXPECT_EQ(n.object, &poster);
        heard << "second";
    });
    center().post("penaltyPileViolation", &poster);
    // The list is read with no turn of the event loop after the post, so queued delivery would
    // leave it empty here.
    EXPECT_EQ(heard, QStringList({"first penaltyPileViolation", "second"}));
}

TEST(NotificationCenterTest, ASenderFilterMatchesOnlyThatSender) {
    QObject observer, window, other;
    int heard = 0;
    center().addObserver(&observer, "ContentViewDidFinishAnimating", &window,
                         [&](const Notification&) { ++heard; });
    // Right name with the wrong sender, then right sender with the wrong name; only the third post
    // matches both.
    center().post("ContentViewDidFinishAnimating", &other);
    center().post("SomethingElse", &window);
    center().post("ContentViewDidFinishAnimating", &window);
    EXPECT_EQ(heard, 1);
}

TEST(NotificationCenterTest, AnObservationEndsWithItsObserver) {
    int heard = 0;
    auto observer = std::make_unique<QObject>();
    center().addObserver(observer.get(), "name", nullptr, [&](const Notification&) { ++heard; });
    // Counting one first shows that the zero below comes from the observer's end and not from a
    // registration that failed.
    EXPECT_EQ(center().observerCount("name"), 1);
    observer.reset();
    center().post("name");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(center().observerCount("name"), 0);
}

TEST(NotificationCenterTest, RemovingAnObserverByName) {
    QObject observer;
    QStringList heard;
    center().addObserver(&observer, "a", nullptr, [&](const Notification&) { heard << "a"; });
    center().addObserver(&observer, "b", nullptr, [&](const Notification&) { heard << "b"; });
    center().removeObserver(&observer, "a");
    center().post("a");
    center().post("b");
    center().removeObserver(&observer);
    center().post("b");
    EXPECT_EQ(heard, QStringList({"b"}));
}

}  // namespace
