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
// South holds every high card: the computer seats have nothing to bid with.
inline constexpr const char* kQuietDeal =
    "N:T98.JT9.JT9.JT98 765.876.876.7654 AKQJ.AKQ.AKQ.AKQ 432.5432.5432.32";

// The buttons' titles.
inline const QString kSpade = QStringLiteral("\u2660");
inline const QString kHeart = QStringLiteral("\u2665");
inline const QString kDiamond = QStringLiteral("\u2666");
inline const QString kClub = QStringLiteral("\u2663");
inline const QString kNT = QStringLiteral("N\nT");
inline const QString kPass = QStringLiteral("Pass");
inline const QString kDouble = QStringLiteral("Db");
inline const QString kClear = QStringLiteral("Clear");
inline const QString kEnter = QStringLiteral("Enter");

inline const QString kIncompleteBid =
    QStringLiteral("Hi computer buddy, you have made an incomplete bid.  Kindly bid again.");

// Records a bid for a computer seat as the bidding rules do (the stand-in for a stage routine
// in tests that need the opponents to bid): the seat acts and makeCall records the bid.
void computerSeatBids(Seat seat, char level, char strain);
void computerSeatPasses(Seat seat);

class BiddingBoxTest : public ::testing::Test {
protected:
    BiddingBoxTest();
    ~BiddingBoxTest() override;

    // Deals kEvenDeal with the options given and starts the auction as a new hand does: the
    // computer seats call from the dealer when the dealer is not South (unless the test
    // makes their calls itself).
    void startDeal(Seat dealer, bool fastPlay, bool quickBid = false, bool computerCalls = true,
                   const char* deal = kEvenDeal);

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
