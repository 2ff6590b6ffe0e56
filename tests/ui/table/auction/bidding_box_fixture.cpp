/*
 * Puts a bidding box in a window of its own, deals a hand and drives the auction by clicking the
 * box's buttons. The constructor turns the controller's signals into counters a test can read,
 * startDeal prepares the auction, and press then works through the real buttons. The auction
 * itself lives in the record sharedGlobal returns, not in the fixture, so computerSeatBids and
 * computerSeatPasses can add calls to it without a fixture object.
 */
#include "tests/ui/table/auction/bidding_box_fixture.h"

#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/game/auction_loop.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "ui/platform/text_field.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/table/auction/bid_buttons.h"

namespace {

// The seat acts, with its hand under evaluation.
void actAs(Seat seat) {
    actAsTestSeat(seat);
    loadHandForEvaluation();
}

}  // namespace

void computerSeatBids(Seat seat, char level, char strain) {
    actAs(seat);
    // makeCall is given only the strain, so the level has to be in the shared record before it
    // runs.
    sharedGlobal().newBidLevel = level;
    makeCall(strain);
}

void computerSeatPasses(Seat seat) {
    actAs(seat);
    recordPass();
    countPassForLho();
}

BiddingBoxTest::BiddingBoxTest() {
    window = std::make_unique<platform::Window>();
    box = std::make_unique<BidButtonsController>();
    window->setContentView(box->bidButtonsView());
    // The provider looks the window up through the fixture at each call, so the fixture must
    // outlive the controller's use of it.
    box->setWindowProvider([this] { return window.get(); });
    QObject::connect(box.get(), &BidButtonsController::gameViewRequested,
                     [this] { ++gameViewRequests; });
    QObject::connect(box.get(), &BidButtonsController::enterBidMessageRequested,
                     [this] { ++promptRequests; });
    QObject::connect(box.get(), &BidButtonsController::newHandRequested,
                     [this] { ++newHandRequests; });
    QObject::connect(box.get(), &BidButtonsController::rebidHandRequested,
                     [this] { ++rebidRequests; });
    QObject::connect(box.get(), &BidButtonsController::reDoRequested, [this] { ++reDoRequests; });
}

BiddingBoxTest::~BiddingBoxTest() {
    // The controller goes first, while the window its provider returns still exists.
    box.reset();
    window.reset();
}

void BiddingBoxTest::startDeal(Seat dealer, bool fastPlay, bool quickBid, bool computerCalls,
                               const char* deal) {
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    defaults.setBool(QStringLiteral("TWFastPlay"), fastPlay);
    defaults.setBool(QStringLiteral("TWQuickBid"), quickBid);
    AGlobal& g = sharedGlobal();
    g.optFastPlay = fastPlay;
    g.optQuickBid = quickBid;
    // A failed assertion returns from startDeal only; the calling test runs on with the auction
    // not set up.
    ASSERT_TRUE(dealFromPbn(deal, dealer));
    // What a new hand's start leaves for the auction.
    g.computerCalledMark = 0;
    g.auctionStartedByUser = 0;
    g.callEntryFlag = 0;
    g.hintRequested = 0;
    g.doubleMark = 0;
    g.logicErrorFlag = 0;
    g.newHandOnNextBidClick = 0;
    g.lastBidderSeat = dealer;
    g.auctionOverFlag = 0;
    g.auctionOverByDealer = {};
    g.tableHoldFlags = {};
    g.callEntryState = 0;
    g.misBidMark = 0;
    g.penaltyCardState = -1;
    g.userCallLevel = ' ';
    g.userCallStrain = ' ';
    g.userCallMark = ' ';
    g.auctionHistory.clear();
    // The resets above come first because these calls are added to the history just cleared. With
    // East dealing, the auction may already hold "1c" before the first press; with South dealing
    // it starts empty.
    if (dealer != kSouth && computerCalls) runComputerBids();
    box->populateBidStatusViewDataSource(false);
    clock.advance(0);
}

void BiddingBoxTest::press(const QStringList& titles) {
    // The buttons are looked up once for the whole list, so they must survive every click in it.
    const QList<QAbstractButton*> buttons = box->bidButtonsView()->findChildren<QAbstractButton*>();
    for (const QString& title : titles) {
        QAbstractButton* target = nullptr;
        for (QAbstractButton* button : buttons) {
            // The title must match exactly, line break included, as in "N\nT"; if two buttons
            // shared a title, the later one found would be clicked.
            if (button->text() == title) target = button;
        }
        ASSERT_NE(target, nullptr) << "no button " << title.toStdString();
        target->click();
        // Zero-delay work queued by one click runs before the next, so {"1", kSpade, kEnter} acts
        // as three separate presses.
        clock.advance(0);
    }
}

QStringList BiddingBoxTest::auction() {
    QStringList calls;
    for (const CallString& call : sharedGlobal().auctionHistory)
        calls.append(QString::fromStdString(call));
    return calls;
}

QStringList BiddingBoxTest::gridCells() const {
    QStringList cells;
    for (const StyledString& cell : box->largeBidStatusView()->dataSource())
        cells.append(plainText(cell));
    return cells;
}

QString BiddingBoxTest::shown() const {
    return box->bidTextField()->stringValue();
}
