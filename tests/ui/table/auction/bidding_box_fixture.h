// A fixture for the bidding box: the controller inside a window of its own (alerts and the
// pass-out sheet belong to it), a fake clock, scripted answers to alerts, and a deal whose
// auction starts as a new hand's does.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>

#include "engine/core/types.h"
#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/responders.h"
#include "ui/table/auction/bid_buttons_controller.h"

namespace platform {
class Window;
}

// North ♠AKQJ ♥T98 ♦765 ♣432, East ♠T98 ♥765 ♦432 ♣AKQJ, South ♠765 ♥432 ♦AKQJ ♣T98,
// West ♠432 ♥AKQJ ♦T98 ♣765: ten points each.
inline constexpr const char* kEvenDeal =
    "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";

class BiddingBoxTest : public ::testing::Test {
protected:
    BiddingBoxTest();
    ~BiddingBoxTest() override;

    // Deals kEvenDeal with the options given and starts the auction as a new hand does: the
    // computer seats call from the dealer when the dealer is not South.
    void startDeal(Seat dealer, bool fastPlay, bool quickBid = false);

    // Presses the buttons of these titles in turn ("1".."7", "♠", "♥", "♦", "♣", "N\nT",
    // "Pass", "Db", "Clear", "Enter"); each press is followed by the run loop's 0 s messages.
    void press(const QStringList& titles);
    void press(const QString& title) { press(QStringList{title}); }
    // The auction so far, as recorded.
    static QStringList auction();
    // The large grid's cells as plain text.
    QStringList gridCells() const;

    QString shown() const;  // the field under the buttons

    FakeClock clock;
    TestResponder responder;
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<BidButtonsController> box;
    int gameViewRequests = 0;
    int promptRequests = 0;
    int newHandRequests = 0;
    int rebidRequests = 0;
    int reDoRequests = 0;
};
