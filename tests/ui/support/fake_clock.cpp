/*
 * Puts the main run loop on a manual clock for the object's lifetime and delivers Qt's posted
 * events around each move of it.
 */
#include "tests/ui/support/fake_clock.h"

#include <QCoreApplication>

#include "ui/platform/run_loop.h"

FakeClock::FakeClock() {
    platform::RunLoop::main().setManualClock(true);
    m_start = platform::RunLoop::main().now();
}

FakeClock::~FakeClock() {
    platform::RunLoop::main().reset();
    platform::RunLoop::main().setManualClock(false);
}

void FakeClock::advance(double seconds) {
    // Events already queued are handled before time moves; the second call delivers those posted
    // by the messages that ran.
    QCoreApplication::sendPostedEvents();
    platform::RunLoop::main().advanceBy(seconds);
    QCoreApplication::sendPostedEvents();
}

double FakeClock::elapsed() const {
    return platform::RunLoop::main().now() - m_start;
}
