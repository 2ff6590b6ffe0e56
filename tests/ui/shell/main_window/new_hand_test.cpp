// New hands: the dealer, the Chicago sets and their vulnerability, the deck, the menus.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/chicago.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/game/auction_loop.h"
#include "tests/support/deal_fixture.h"
#include "tests/ui/support/fake_clock.h"
#include "ui/platform/user_defaults.h"
#include "ui/shell/app/app_controller.h"
#include "ui/shell/main_window/bidding_view.h"
#include "ui/shell/main_window/main_window_controller.h"
#include "ui/shell/prefs/prefs_window_controller.h"
#include "ui/shell/prefs/settings_registry.h"
#include "ui/table/auction/auction_grid.h"

namespace {

AGlobal& g() {
    return sharedGlobal();
}

// The program as it stands after start-up, before the window is shown.
class NewHandTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.awakeFromNib();
        window = app.mainWindowController();
    }

    // As the score window does after the first hand: later deals move the dealer on.
    void afterTheFirstHand() { g().allowNewHand = 0; }

    FakeClock clock;
    AppController app;
    MainWindowController* window = nullptr;
};

TEST_F(NewHandTest, SouthDealsFirstThenTheDealMovesClockwise) {
    window->startGame();
    EXPECT_EQ(g().dealerSeat, kSouth);
    afterTheFirstHand();
    const Seat expected[] = {kWest, kNorth, kEast, kSouth, kWest};
    for (Seat dealer : expected) {
        window->startGame();
        EXPECT_EQ(g().dealerSeat, dealer);
        EXPECT_EQ(g().lastBidderSeat, dealer);
    }
}

TEST_F(NewHandTest, UntilAHandIsFinishedEveryNewDealIsSouths) {
    window->startGame();
    window->startGame();
    EXPECT_EQ(g().dealerSeat, kSouth);
}

TEST_F(NewHandTest, TheDealerStaysForARebidOrAPassedOutDealDealtAgain) {
    window->startGame();
    afterTheFirstHand();
    window->startGame();  // West deals
    g().newDealReady = 1;
    window->startGame();
    EXPECT_EQ(g().dealerSeat, kWest);
    g().newDealReady = 0;
    g().scoreShownFlags[1] = 1;  // "Rebid" on the pass-out sheet
    window->startGame();
    EXPECT_EQ(g().dealerSeat, kWest);
    g().handInProgress = 1;  // ... unless the hand went on
    window->startGame();
    EXPECT_EQ(g().dealerSeat, kNorth);
}

TEST_F(NewHandTest, ChicagoSetsOfFourDealsWithTheirVulnerability) {
    g().scoringMode = 1;
    struct Deal {
        Seat dealer;
        int number;
        Flag nsVulnerable;
        Flag ewVulnerable;
    };
    // Deal 1 nobody, deals 2 and 3 the dealer's side, deal 4 both; each set's first dealer is
    // the seat after the last set's.
    const Deal deals[] = {
        {kSouth, 1, 0, 0}, {kWest, 2, 0, 1}, {kNorth, 3, 1, 0}, {kEast, 4, 1, 1},  {kWest, 1, 0, 0},
        {kNorth, 2, 1, 0}, {kEast, 3, 0, 1}, {kSouth, 4, 1, 1}, {kNorth, 1, 0, 0},
    };
    for (std::size_t index = 0; index < std::size(deals); ++index) {
        window->startGame();
        afterTheFirstHand();
        const Deal& deal = deals[index];
        EXPECT_EQ(g().dealerSeat, deal.dealer) << "deal " << index + 1;
        EXPECT_EQ(g().chicagoState[kChicagoDealNumber], deal.number) << "deal " << index + 1;
        EXPECT_EQ(g().nsVulnerable, deal.nsVulnerable) << "deal " << index + 1;
        EXPECT_EQ(g().ewVulnerable, deal.ewVulnerable) << "deal " << index + 1;
    }
}

TEST_F(NewHandTest, TheNewYorkVariantMakesTheSideNotDealingVulnerable) {
    g().scoringMode = 1;
    g().optNY = 1;
    window->startGame();
    afterTheFirstHand();
    g().chicagoState[kChicagoFirstDealer] = kNorth;
    g().dealerSeat = kNorth;
    window->startGame();  // deal 2, dealt by East
    EXPECT_EQ(g().dealerSeat, kEast);
    EXPECT_EQ(g().nsVulnerable, 1);
    EXPECT_EQ(g().ewVulnerable, 0);
}

TEST_F(NewHandTest, APassedOutChicagoDealIsDealtAgainAlike) {
    g().scoringMode = 1;
    window->startGame();
    afterTheFirstHand();
    window->startGame();          // deal 2, West, East-West vulnerable
    g().scoreShownFlags[2] = 1;  // "Continue" on the pass-out sheet
    window->startGame();
    EXPECT_EQ(g().dealerSeat, kWest);
    EXPECT_EQ(g().chicagoState[kChicagoDealNumber], 2);
    EXPECT_EQ(g().ewVulnerable, 1);
    EXPECT_EQ(g().nsVulnerable, 0);

    // The redealt deal's auction clears the sheet's answer: the set goes on to deal 3.
    runComputerBids();
    EXPECT_EQ(g().scoreShownFlags[2], 0);
    window->startGame();
    EXPECT_EQ(g().dealerSeat, kNorth);
    EXPECT_EQ(g().chicagoState[kChicagoDealNumber], 3);
}

TEST_F(NewHandTest, RubberScoringLeavesTheVulnerabilityToTheScore) {
    g().nsVulnerable = 1;
    window->startGame();
    EXPECT_EQ(g().nsVulnerable, 1);
    EXPECT_EQ(g().ewVulnerable, 0);
}

TEST_F(NewHandTest, ANewDealSetsTheMenus) {
    afterTheFirstHand();
    g().menuEnabled["Undo"] = true;
    g().menuEnabled["Claim..."] = true;
    window->startGame();
    const char* on[] = {"Hint",
                        "Replay Saved Hand...",
                        "Partner's Hand",
                        "Opponents' Hands",
                        "Reverse Hands",
                        "Flip Positions",
                        "Review Bids",
                        "Print/Review Current Board",
                        "Save a Hand...",
                        "New Rubber",
                        "Score",
                        "Current Score",
                        "Review Tricks",
                        "Rebid Hand",
                        "New Hand",
                        "Print/Review Previous Board",
                        "Print Previous Board",  // the File menu's twin of the View item
                        "Print Trick Review"};
    const char* off[] = {"Claim...",        "Replay Cards",    "Undo",
                         "Current NS Hand", "Current EW Hand", "Last Trick",
                         "Force Lead Card..."};
    for (const char* title : on) EXPECT_TRUE(g().menuEnabled[title]) << title;
    for (const char* title : off) EXPECT_FALSE(g().menuEnabled[title]) << title;
}

TEST_F(NewHandTest, TheFirstDealOfARunHasNoPreviousBoardAndChicagoKeepsNewHandOff) {
    g().scoringMode = 1;
    g().menuEnabled["New Hand"] = false;
    window->startGame();
    EXPECT_FALSE(g().menuEnabled["Print/Review Previous Board"]);
    EXPECT_FALSE(g().menuEnabled["Print Previous Board"]);
    EXPECT_FALSE(g().menuEnabled["New Hand"]);
    EXPECT_EQ(g().menuEnabled.count("Print Trick Review"), 0u);
}

TEST_F(NewHandTest, EveryNewHandDealsFreshCardsAndValuesThem) {
    window->playNewHand();
    EXPECT_TRUE(dealIsWhole());
    const DealTable first = g().dealtHands;
    int points = 0;
    for (std::size_t seat = 1; seat <= 4; ++seat) points += g().seatHcp[seat];
    EXPECT_EQ(points, 40);
    window->playNewHand();
    EXPECT_TRUE(dealIsWhole());
    EXPECT_NE(g().dealtHands, first);
}

TEST_F(NewHandTest, ARebidKeepsTheCards) {
    window->playNewHand();
    const DealTable dealt = g().dealtHands;
    const Seat dealer = g().dealerSeat;
    afterTheFirstHand();
    g().newDealReady = 1;
    g().freshHandMark = 1;
    window->playNewHand();
    EXPECT_EQ(g().dealtHands, dealt);
    EXPECT_EQ(g().dealerSeat, dealer);
}

TEST_F(NewHandTest, ASecondNewHandDuringThePauseDealsOnce) {
    afterTheFirstHand();
    g().dealerSeat = kSouth;
    // The bidding view is still fading in, so each deal waits 3 s.
    window->newHandAction();
    clock.advance(1);
    window->newHandAction();
    clock.advance(5);
    EXPECT_EQ(g().dealerSeat, kWest);
    EXPECT_TRUE(dealIsWhole());
}

TEST_F(NewHandTest, TheOpponentsSlamSwitchesComeBackWithoutTouchingOurGerber) {
    // North-South play Gerber, from their stored settings or chosen during the run; East's
    // slam auction switched East-West to Gerber for its rest. The next deal puts East-West's
    // Blackwood and splinters back and leaves North-South on Gerber.
    struct Case {
        const char* how;
        void (*chooseGerber)(PrefsWindowController&);
    };
    const Case cases[] = {
        {"stored setting",
         [](PrefsWindowController&) {
             platform::UserDefaults::standard().setInteger("TWBlackWood_Gerber", 1);
             setCPPPrefstoCocoaPrefValues();
         }},
        {"chosen in the preferences",
         [](PrefsWindowController& prefs) {
             prefs.TWBlackWood_GerberRadioAction(PrefsSide::NorthSouth, 1);
         }},
    };
    PrefsWindowController windowless;
    app.setPrefsWindowController(&windowless);
    for (const Case& c : cases) {
        platform::UserDefaults::standard().setInteger("TWBlackWood_Gerber", 0);
        setCPPPrefstoCocoaPrefValues();
        c.chooseGerber(windowless);
        ASSERT_EQ(g().nsGerber, 1) << c.how;
        g().bidderSeat = kEast;
        g().actingLetter = 'E';
        suspendConventionSwitches();
        window->playNewHand();
        EXPECT_EQ(g().nsGerber, 1) << c.how;
        EXPECT_EQ(g().nsBlackwood, 0) << c.how;
        EXPECT_EQ(g().ewBlackwood, 1) << c.how;
        EXPECT_EQ(g().ewGerber, 0) << c.how;
        EXPECT_EQ(g().ewSplinter, 1) << c.how;
        EXPECT_FALSE(conventionSwitchesSuspended()) << c.how;
    }
}

TEST_F(NewHandTest, NewHandClearsTheReverseAndFlipStates) {
    g().reverseHandsOn = 1;
    g().flipPositionsOn = 1;
    g().noScoreMode = 1;
    g().auctionHistory = {"1c", "P"};
    window->newHandAction();
    EXPECT_EQ(g().reverseHandsOn, 0);
    EXPECT_EQ(g().flipPositionsOn, 0);
    EXPECT_EQ(g().noScoreMode, 0);
    EXPECT_TRUE(g().auctionHistory.empty());
    EXPECT_TRUE(g().menuEnabled["Play Previous Board"]);
}

}  // namespace

namespace {

TEST_F(NewHandTest, ARebidBidsTheSameDealAgainFromAFreshAuction) {
    window->startGame();
    afterTheFirstHand();
    window->startGame();  // West deals
    const DealTable dealt = g().dealtHands;
    // The deal was passed out.
    g().auctionHistory = {"P", "P", "P", "P"};
    g().auctionOverByDealer[kWest] = 1;
    g().auctionEndedMark = 1;

    window->displayRebidHand();
    clock.advance(1.0);

    EXPECT_EQ(g().dealerSeat, kWest);
    EXPECT_EQ(g().dealtHands, dealt);
    EXPECT_EQ(g().auctionOverByDealer[kWest], 0);
    // West, North and East call again before South's turn (they pass until they have rules).
    EXPECT_EQ(g().auctionHistory.size(), 3u);
    for (const auto& call : g().auctionHistory) EXPECT_EQ(call, "P");
}

}  // namespace

namespace {

// The text of the auction grid's cells that hold a call.
QStringList gridCalls(MainWindowController* window) {
    QStringList calls;
    auto* grid = window->biddingView()->findChild<BidStatusView*>();
    if (!grid) return calls;
    for (const StyledString& cell : grid->dataSource()) {
        QString text;
        for (const StyledRun& run : cell) text += run.text;
        if (!text.trimmed().isEmpty()) calls << text.trimmed();
    }
    return calls;
}

TEST_F(NewHandTest, TheGridShowsTheComputersCallsBeforeSouthsFirstTurn) {
    window->contentViewDidFinishAnimating();  // past the start-up fade
    window->playNewHand();
    afterTheFirstHand();
    window->playNewHand();  // West deals: West, North and East call before South
    ASSERT_EQ(g().dealerSeat, kWest);
    // The computer seats have called from West on, now by their rules: the grid shows every
    // call made, its passes among them.
    const auto& history = g().auctionHistory;
    ASSERT_FALSE(history.empty());
    ASSERT_LE(history.size(), 3u);
    const QStringList shown = gridCalls(window);
    EXPECT_EQ(shown.size(), static_cast<qsizetype>(history.size()));
    EXPECT_EQ(shown.count(QStringLiteral("P")),
              static_cast<qsizetype>(std::count(history.begin(), history.end(), "P")));
}

}  // namespace
