// The bidding box driven through its buttons and keys: whole auctions at both paces, the
// refusals (incomplete bids, insufficient bids, doubles that cannot stand, calls out of turn),
// Quick Bid, and the end of the auction.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "engine/core/global.h"
#include "engine/game/auction_loop.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/table/auction/bidding_box_fixture.h"
#include "ui/platform/application.h"
#include "ui/platform/sound.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/window.h"
#include "ui/table/auction/bid_buttons.h"

namespace {

AGlobal& g() {
    return sharedGlobal();
}

QStringList passes(int count) {
    QStringList calls;
    for (int i = 0; i < count; ++i) calls.append(QStringLiteral("P"));
    return calls;
}

using BidEntryTest = BiddingBoxTest;

// ---- Whole auctions ------------------------------------------------------------------------

TEST_F(BidEntryTest, FastPlayAuctionWithTheMouseEndsInSouthsContract) {
    // North deals; North and East pass before South's turn. South holds every high card, so
    // partner has no raise of South's 1♠ and the auction ends at once.
    startDeal(kNorth, true, false, true, kQuietDeal);
    ASSERT_EQ(auction(), passes(2));

    press({QStringLiteral("1"), kSpade});
    EXPECT_EQ(shown(), QStringLiteral("1S"));
    EXPECT_TRUE(auction() == passes(2)) << "nothing is recorded before Enter";

    press(kEnter);
    // South's 1♠, then West, North and East pass at once: the auction is over.
    EXPECT_EQ(auction(), (QStringList{"P", "P", "1s", "P", "P", "P"}));
    EXPECT_TRUE(g().auctionOverFlag);
    EXPECT_EQ(g().finalContract[kCallLevel], '1');
    EXPECT_EQ(g().finalContract[kCallStrain], 's');
    EXPECT_EQ(shown(), QString());
    // The grid: two empty cells put North's pass under North, South's bid starts row two.
    EXPECT_EQ(gridCells(), (QStringList{"", "", "P", "P", "1\u2660", "P", "P", "P"}));
    // The table view follows 0.2 s later, once.
    clock.advance(0.19);
    EXPECT_EQ(gameViewRequests, 0);
    clock.advance(0.02);
    EXPECT_EQ(gameViewRequests, 1);
    EXPECT_EQ(responder.alerts().size(), 0);
}

TEST_F(BidEntryTest, FastPlayRunsTheComputerSeatsToSouthsNextTurn) {
    // The opponents compete: the loop's first run stands in for their bidding rules (West
    // overcalls 2♣, North and East pass); later runs are the game core's own.
    int loopRuns = 0;
    box->setComputerBids([&loopRuns] {
        if (loopRuns++ > 0) {
            runComputerBids();
            return;
        }
        computerSeatBids(kWest, '2', 'c');
        computerSeatPasses(kNorth);
        computerSeatPasses(kEast);
    });
    startDeal(kSouth, true);
    press({QStringLiteral("1"), kHeart, kEnter});
    // One Enter: every computer seat has called and the box waits for South.
    EXPECT_EQ(auction(), (QStringList{"1h", "2c", "P", "P"}));
    EXPECT_FALSE(g().auctionOverFlag);
    EXPECT_EQ(gridCells(), (QStringList{"1\u2665", "2\u2663", "P", "P"}));
    EXPECT_EQ(shown(), QString());

    // One Enter again: South's 2s, a reverse, is forcing; West passes, North raises to game,
    // East passes, and the box waits for South once more.
    press({QStringLiteral("2"), kSpade, kEnter});
    EXPECT_EQ(auction(), (QStringList{"1h", "2c", "P", "P", "2s", "P", "4s", "P"}));
    EXPECT_FALSE(g().auctionOverFlag);
    EXPECT_EQ(loopRuns, 2);
    EXPECT_TRUE(responder.alerts().isEmpty());
}

TEST_F(BidEntryTest, StepByStepEachEnterLetsOneComputerSeatCall) {
    // West deals; only West has called.
    startDeal(kWest, false);
    ASSERT_EQ(auction(), passes(1));

    press(kEnter);  // North
    EXPECT_EQ(auction(), passes(2));
    press(kEnter);  // East: now it is South's turn
    EXPECT_EQ(auction(), passes(3));
    EXPECT_GT(promptRequests, 0);

    press({QStringLiteral("2"), kNT});
    EXPECT_EQ(shown(), QStringLiteral("2NT"));
    press(kEnter);  // South's 2NT, and West answers at once
    EXPECT_EQ(auction(), (QStringList{"P", "P", "P", "2t", "P"}));
    EXPECT_FALSE(g().auctionOverFlag);
    press(kEnter);  // North
    EXPECT_FALSE(g().auctionOverFlag);
    press(kEnter);  // East: three passes after the bid
    EXPECT_EQ(auction(), (QStringList{"P", "P", "P", "2t", "P", "P", "P"}));
    EXPECT_TRUE(g().auctionOverFlag);
    EXPECT_EQ(gridCells().mid(1), (QStringList{"P", "P", "P", "2N", "P", "P", "P"}));
    clock.advance(0.2);
    EXPECT_EQ(gameViewRequests, 1);
    EXPECT_EQ(responder.alerts().size(), 0);
}

// Step by step, the Enter that lets East open leaves nothing typed: South's first press at
// its turn is taken, whichever call it is, and after South's call the prompt asks for Enter
// while West has called.
TEST_F(BidEntryTest, StepByStepSouthsFirstPressAfterEnterIsTaken) {
    // East opens 1♠ with fifteen points; South holds a take-out double of spades.
    constexpr const char* kEastOpens =
        "N:8763.765.876.A76 AKJ54.K32.A32.32 2.AQJ4.KQ54.KQ54 QT9.T98.JT9.JT98";
    struct Case {
        QStringList presses;  // South's call at its turn
        QString recorded;
    };
    const Case cases[] = {
        {{kDouble}, QStringLiteral("Db")},
        {{QStringLiteral("2"), kHeart, kEnter}, QStringLiteral("2h")},
        {{kPass, kEnter}, QStringLiteral("P")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses.join(QLatin1Char(' ')).toStdString());
        startDeal(kWest, false, false, true, kEastOpens);
        press(kEnter);  // North
        press(kEnter);  // East
        ASSERT_EQ(auction(), (QStringList{"P", "P", "1s"}));
        const int promptsBefore = promptRequests;
        press(c.presses);
        EXPECT_TRUE(responder.alerts().isEmpty());
        ASSERT_EQ(auction().size(), 5);
        EXPECT_EQ(auction()[3], c.recorded);
        // West has answered: the prompt now asks for Enter ("Select Enter or Return to
        // Continue." for any seat but East), and a call typed now is out of turn.
        EXPECT_GT(promptRequests, promptsBefore);
        EXPECT_EQ(g().nextBidderLetter, 'W');
        EXPECT_EQ(g().userCallLevel, ' ');
    }
}

// Step by step, West deals and passes, North opens 1♠ and East passes: South's pass brings
// West's pass at once, the third, and the auction is over. Were West passed over, the next
// Enter would let North call in West's place, and the auction would go on to refuse South's
// next call as incomplete.
TEST_F(BidEntryTest, StepByStepSouthsPassOverPartnersOpeningEndsTheAuction) {
    // North ♠AKQ52 ♥AK4 ♦Q72 ♣82 opens; East (10 points, no five-card suit), South (5) and
    // West (7) pass.
    constexpr const char* kPartnerOpens =
        "N:AKQ52.AK4.Q72.82 JT9.832.T98.AKQ3 4.Q765.K654.7654 8763.JT9.AJ3.JT9";
    startDeal(kWest, false, false, true, kPartnerOpens);
    press(kEnter);  // North
    press(kEnter);  // East
    ASSERT_EQ(auction(), (QStringList{"P", "1s", "P"}));
    press({kPass, kEnter});
    EXPECT_EQ(auction(), (QStringList{"P", "1s", "P", "P", "P"}));
    EXPECT_TRUE(g().auctionOverFlag);
    EXPECT_EQ(g().contractDeclarer, kNorth);
    EXPECT_TRUE(responder.alerts().isEmpty());
    clock.advance(0.2);
    EXPECT_EQ(gameViewRequests, 1);
}

TEST_F(BidEntryTest, AWholeAuctionWithTheKeyboard) {
    window->resize(420, 280);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    startDeal(kNorth, false);
    ASSERT_EQ(auction(), passes(1));

    auto key = [this](Qt::Key k) {
        QTest::keyClick(window.get(), k);
        clock.advance(0);
    };
    key(Qt::Key_Return);  // East calls
    EXPECT_EQ(auction(), passes(2));
    key(Qt::Key_3);
    key(Qt::Key_H);
    EXPECT_EQ(shown(), QStringLiteral("3H"));
    key(Qt::Key_Backspace);  // "Clear"
    EXPECT_EQ(shown(), QString());
    key(Qt::Key_4);
    key(Qt::Key_S);
    key(Qt::Key_Enter);  // the keypad's Enter enters too
    EXPECT_EQ(auction(), (QStringList{"P", "P", "4s", "P"}));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_EQ(auction(), (QStringList{"P", "P", "4s", "P", "P", "P"}));
    EXPECT_TRUE(g().auctionOverFlag);
}

TEST_F(BidEntryTest, TheKeysPressTheirButtons) {
    struct Case {
        Qt::Key key;
        QString title;
    };
    const Case cases[] = {{Qt::Key_Return, kEnter}, {Qt::Key_1, "1"},        {Qt::Key_7, "7"},
                          {Qt::Key_C, kClub},       {Qt::Key_D, kDiamond},   {Qt::Key_H, kHeart},
                          {Qt::Key_S, kSpade},      {Qt::Key_N, kNT},        {Qt::Key_P, kPass},
                          {Qt::Key_X, kDouble},     {Qt::Key_Escape, kClear}};
    for (const Case& c : cases) {
        BidButton* button = box->buttonForKey(c.key);
        ASSERT_NE(button, nullptr) << c.title.toStdString();
        EXPECT_EQ(button->text(), c.title);
    }
    EXPECT_EQ(box->buttonForKey(Qt::Key_8), nullptr);
}

// ---- Refusals ------------------------------------------------------------------------------

TEST_F(BidEntryTest, IncompleteEntriesAreRefusedAndNothingIsRecorded) {
    struct Case {
        const char* name;
        QStringList presses;
        bool fastPlay;
    };
    const Case cases[] = {
        {"a suit before a level", {kSpade}, true},
        {"notrump before a level", {kNT}, true},
        {"a level without a strain", {QStringLiteral("3"), kEnter}, true},
        {"a level without a strain, step by step", {QStringLiteral("3"), kEnter}, false},
        {"two levels under Fast Play", {QStringLiteral("1"), QStringLiteral("2")}, true},
        {"a pass after a level under Fast Play", {QStringLiteral("1"), kPass}, true},
        {"two passes", {kPass, kPass}, true},
        {"Enter with nothing typed at South's turn", {kEnter}, false},
        {"Enter with nothing typed under Fast Play", {kEnter}, true},
        {"a double with no bid to double", {kDouble}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startDeal(kSouth, c.fastPlay);
        const int beeps = platform::beepCount();
        const int alertsBefore = static_cast<int>(responder.alerts().size());
        responder.answerNextAlert(QStringLiteral("OK"));
        press(c.presses);
        ASSERT_EQ(responder.alerts().size(), alertsBefore + 1);
        EXPECT_EQ(responder.alerts().last().message, kIncompleteBid);
        EXPECT_EQ(responder.alerts().last().buttons, QStringList{"OK"});
        EXPECT_EQ(platform::beepCount(), beeps + 1);
        EXPECT_TRUE(auction().isEmpty());
        EXPECT_EQ(shown(), QString());
        EXPECT_EQ(g().userCallLevel, ' ');
        EXPECT_EQ(g().userCallStrain, ' ');
    }
}

TEST_F(BidEntryTest, StepByStepHintIsOfferedAtSouthsTurnAndEnterAloneNeverPassesForSouth) {
    // With Fast Play off "Hint" makes South's call, so it is offered exactly when the calls have
    // come round to South, whoever dealt; "Enter" with nothing typed there is refused, and
    // leaves both the auction and the hint as they were.
    struct Case {
        Seat dealer;
        int entersToSouth;  // the computer seats still to call after the deal
    };
    for (const Case c : {Case{kSouth, 0}, Case{kWest, 2}, Case{kNorth, 1}, Case{kEast, 0}}) {
        SCOPED_TRACE(c.dealer);
        startDeal(c.dealer, false);
        for (int k = 0; k < c.entersToSouth; ++k) {
            EXPECT_FALSE(g().menuEnabled["Hint"]) << "before computer call " << k + 1;
            press(kEnter);
        }
        EXPECT_TRUE(g().menuEnabled["Hint"]);
        const QStringList calls = auction();
        const int alertsBefore = static_cast<int>(responder.alerts().size());
        responder.answerNextAlert(QStringLiteral("OK"));
        press(kEnter);
        ASSERT_EQ(responder.alerts().size(), alertsBefore + 1);
        EXPECT_EQ(responder.alerts().last().message, kIncompleteBid);
        EXPECT_EQ(auction(), calls);
        EXPECT_TRUE(g().menuEnabled["Hint"]);
        EXPECT_FALSE(g().menuEnabled["Claim..."]);
    }
}

TEST_F(BidEntryTest, NotrumpTakesThreeCharactersAndAThirdCharacterOtherwiseIsRefused) {
    startDeal(kSouth, false);
    press({QStringLiteral("1"), kNT});
    EXPECT_EQ(shown(), QStringLiteral("1NT"));
    EXPECT_EQ(g().userCallStrain, 't');
    EXPECT_TRUE(responder.alerts().isEmpty());
}

TEST_F(BidEntryTest, AnInsufficientBidIsRefusedUntilCorrectedInItsStrain) {
    // East opens 2♦ (the opponents' bid stands in for their bidding rules).
    startDeal(kEast, true, false, false);
    computerSeatBids(kEast, '2', 'd');
    ASSERT_EQ(auction(), QStringList{"2d"});

    // 1♥ does not outrank 2♦: the misbid alert names hearts; nothing is recorded.
    const int beeps = platform::beepCount();
    responder.answerNextAlert(QStringLiteral("OK"));
    press({QStringLiteral("1"), kHeart, kEnter});
    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_EQ(responder.alerts()[0].message,
              QStringLiteral("You have misbid.  Without penalty you may Pass or bid your last "
                             "declared bid [Hearts] at the proper level."));
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    EXPECT_EQ(auction(), QStringList{"2d"});
    EXPECT_EQ(shown(), QString());

    // Another strain, even a sufficient bid, brings the alert again.
    responder.answerNextAlert(QStringLiteral("OK"));
    press({QStringLiteral("2"), kSpade, kEnter});
    ASSERT_EQ(responder.alerts().size(), 2);
    EXPECT_TRUE(responder.alerts()[1].message.contains(QStringLiteral("[Hearts]")));
    EXPECT_EQ(auction(), QStringList{"2d"});

    // Hearts at a sufficient level stands, and the others call on.
    press({QStringLiteral("2"), kHeart, kEnter});
    EXPECT_EQ(auction(), (QStringList{"2d", "2h", "P", "3t", "P"}));
    EXPECT_EQ(responder.alerts().size(), 2);
}

TEST_F(BidEntryTest, TheMisbidAlertNamesTheStrainOfTheLastDeclaredBid) {
    struct Case {
        char strain;
        const char* name;
    };
    const Case cases[] = {
        {'c', "Clubs"},  {'d', "Diamonds"}, {'h', "Hearts"},
        {'s', "Spades"}, {'t', "No-Trump"}, {'x', "This is an illegal bid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g().userCallCheckDigits[2] = c.strain;
        g().misBidMark = 1;
        responder.answerNextAlert(QStringLiteral("OK"));
        box->MisBidAlert();
        ASSERT_FALSE(responder.alerts().isEmpty());
        EXPECT_EQ(responder.alerts().last().message,
                  QStringLiteral("You have misbid.  Without penalty you may Pass or bid your last "
                                 "declared bid [%1] at the proper level.")
                      .arg(QLatin1String(c.name)));
        EXPECT_EQ(responder.alerts().last().informative, QString());
        EXPECT_EQ(responder.alerts().last().buttons, QStringList{"OK"});
        EXPECT_EQ(g().misBidMark, 0);
    }
}

TEST_F(BidEntryTest, APassIsAcceptedAfterAMisbid) {
    startDeal(kEast, true, false, false);
    computerSeatBids(kEast, '3', 'c');
    responder.answerNextAlert(QStringLiteral("OK"));
    press({QStringLiteral("2"), kSpade, kEnter});
    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_TRUE(responder.alerts()[0].message.contains(QStringLiteral("[Spades]")));

    press({kPass, kEnter});
    EXPECT_EQ(auction(), (QStringList{"3c", "P", "P", "P"}));
    EXPECT_TRUE(g().auctionOverFlag);
}

TEST_F(BidEntryTest, SouthDoublesTheOpponentsBidAndNotPartnersOrOwn) {
    // Over East's 1♥ the double stands, and the computer seats call on after it.
    startDeal(kEast, true, false, false);
    computerSeatBids(kEast, '1', 'h');
    press(kDouble);
    ASSERT_GE(auction().size(), 3);
    EXPECT_EQ(auction().mid(0, 2), (QStringList{"1h", "Db"}));
    EXPECT_TRUE(responder.alerts().isEmpty());

    // Over partner's opening a double is refused.
    startDeal(kNorth, true, false, false);
    computerSeatBids(kNorth, '1', 'c');
    computerSeatPasses(kEast);
    responder.answerNextAlert(QStringLiteral("OK"));
    press(kDouble);
    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_EQ(responder.alerts()[0].message, kIncompleteBid);
    EXPECT_EQ(auction(), (QStringList{"1c", "P"}));
}

TEST_F(BidEntryTest, EnterWithACallOutOfTurnIsRefusedAndTheNextSeatCalls) {
    // Step by step, West dealt and has called: North is next, not South.
    const QStringList outOfTurn[] = {{QStringLiteral("1"), kSpade, kEnter}, {kPass, kEnter}};
    for (const QStringList& presses : outOfTurn) {
        SCOPED_TRACE(presses.join(QLatin1Char(' ')).toStdString());
        startDeal(kWest, false);
        ASSERT_EQ(auction(), passes(1));
        const int alertsBefore = static_cast<int>(responder.alerts().size());
        responder.answerNextAlert(QStringLiteral("OK"));
        press(presses);
        ASSERT_EQ(responder.alerts().size(), alertsBefore + 1);
        EXPECT_EQ(responder.alerts().last().message,
                  QStringLiteral("You cannot bid in this position. 'Enter' has been "
                                 "automatically selected."));
        EXPECT_EQ(responder.alerts().last().informative,
                  QStringLiteral("Please follow the directions in yellow at the bottom of the "
                                 "screen."));
        // The press counted as a plain Enter: North called, South's call was not recorded.
        EXPECT_EQ(auction(), passes(2));
        EXPECT_EQ(shown(), QString());
    }
}

// Step by step, "Db" after West's call, with North to call, is out of turn too: the alert says
// "Enter" has been selected, and the press lets North call as "Enter" would.
TEST_F(BidEntryTest, ADoubleOutOfTurnIsRefusedAndTheNextSeatCalls) {
    // East opens 1♠ with fifteen points; South passes and West answers.
    constexpr const char* kEastOpens =
        "N:8763.765.876.A76 AKJ54.K32.A32.32 2.AQJ4.KQ54.KQ54 QT9.T98.JT9.JT98";
    startDeal(kWest, false, false, true, kEastOpens);
    press(kEnter);  // North
    press(kEnter);  // East
    press({kPass, kEnter});
    ASSERT_EQ(auction().size(), 5);
    ASSERT_EQ(g().nextBidderLetter, 'W');
    const QStringList before = auction();

    responder.answerNextAlert(QStringLiteral("OK"));
    press(kDouble);
    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_EQ(responder.alerts()[0].message,
              QStringLiteral("You cannot bid in this position. 'Enter' has been automatically "
                             "selected."));
    // North has called; no double was recorded for South.
    ASSERT_EQ(auction().size(), 6);
    EXPECT_EQ(auction().mid(0, 5), before);
    EXPECT_NE(auction()[5], QStringLiteral("Db"));
    EXPECT_EQ(shown(), QString());
}

TEST_F(BidEntryTest, AfterTheAuctionNoCallIsTaken) {
    startDeal(kNorth, true, false, true, kQuietDeal);
    press({QStringLiteral("1"), kClub, kEnter});
    ASSERT_TRUE(g().auctionOverFlag);
    const QStringList ended = auction();
    press({QStringLiteral("7"), kNT, kEnter});
    EXPECT_EQ(auction(), ended);
    clock.advance(0.2);
    EXPECT_EQ(gameViewRequests, 1) << "one table view, however many presses";
}

// ---- Quick Bid -----------------------------------------------------------------------------

TEST_F(BidEntryTest, QuickBidEntersTheCallOnTheCompletingButton) {
    startDeal(kSouth, true, true, true, kQuietDeal);
    EXPECT_FALSE(box->bidButtonEnter()->isEnabled());

    press(QStringLiteral("2"));
    EXPECT_EQ(shown(), QStringLiteral("2"));
    EXPECT_TRUE(auction().isEmpty());

    press(kHeart);
    ASSERT_FALSE(auction().isEmpty());
    EXPECT_EQ(auction(), (QStringList{"2h", "P", "4h", "P"}));
    // The call stays in the field for 0.5 s.
    EXPECT_EQ(shown(), QStringLiteral("2H"));
    clock.advance(0.49);
    EXPECT_EQ(shown(), QStringLiteral("2H"));
    clock.advance(0.02);
    EXPECT_EQ(shown(), QString());
    EXPECT_EQ(g().userCallLevel, ' ');
}

TEST_F(BidEntryTest, QuickBidFollowsTheSetting) {
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    defaults.setBool(QStringLiteral("TWQuickBid"), true);
    EXPECT_FALSE(box->bidButtonEnter()->isEnabled());
    defaults.setBool(QStringLiteral("TWQuickBid"), false);
    EXPECT_TRUE(box->bidButtonEnter()->isEnabled());
}

TEST_F(BidEntryTest, QuickBidPassesAtOnce) {
    startDeal(kNorth, true, true);
    ASSERT_EQ(auction(), passes(2));
    responder.answerNextAlert(QStringLiteral("Continue"));
    press(kPass);
    // North, East, South and West have passed: the deal is passed out.
    clock.advance(0);
    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_EQ(responder.alerts()[0].message, QStringLiteral("All positions have passed."));
}

// ---- The pass-out sheet --------------------------------------------------------------------

TEST_F(BidEntryTest, FourPassesBringThePassOutSheet) {
    struct Case {
        QString answer;
        int newHands;
        int rebids;
        bool quits;
    };
    // "Quit" keeps the auction: the exit window may yet be cancelled.
    const Case cases[] = {{"Continue", 1, 0, false}, {"Rebid", 0, 1, false}, {"Quit", 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        platform::Application::shared().resetForTesting();
        newHandRequests = 0;
        rebidRequests = 0;
        reDoRequests = 0;
        startDeal(kWest, true);
        ASSERT_EQ(auction(), passes(3));
        const int beeps = platform::beepCount();
        const int alertsBefore = static_cast<int>(responder.alerts().size());
        responder.answerNextAlert(c.answer);
        press({kPass, kEnter});
        clock.advance(0);

        ASSERT_EQ(responder.alerts().size(), alertsBefore + 1);
        const TestResponder::AlertRecord& sheet = responder.alerts().last();
        EXPECT_EQ(sheet.message, QStringLiteral("All positions have passed."));
        EXPECT_EQ(
            sheet.informative,
            QStringLiteral("If you wish to proceed with a new game, please click 'Continue'."));
        EXPECT_EQ(sheet.buttons, (QStringList{"Continue", "Rebid", "Quit"}));
        EXPECT_EQ(platform::beepCount(), beeps + 1);
        EXPECT_EQ(auction(), c.quits ? passes(4) : QStringList()) << "the answer empties it";
        EXPECT_EQ(newHandRequests, c.newHands);
        EXPECT_EQ(rebidRequests, c.rebids);
        EXPECT_EQ(reDoRequests, c.rebids);
        EXPECT_EQ(platform::Application::shared().isTerminationPending() ||
                      platform::Application::shared().hasTerminated(),
                  c.quits);
        if (c.answer == QLatin1String("Continue")) {
            EXPECT_TRUE(g().handInProgress);
            EXPECT_TRUE(g().tableHoldFlags[1] && g().tableHoldFlags[2]);
        }
        if (c.answer == QLatin1String("Rebid")) {
            EXPECT_TRUE(g().scoreShownFlags[1]);
        }
    }
}

// Whoever deals, the grid and the field show the whole auction (South's pass too) before the
// pass-out sheet opens over them.
TEST_F(BidEntryTest, ThePassOutSheetOpensOverTheWholeAuction) {
    struct Case {
        Seat dealer;
        QStringList grid;  // South, West, North, East from the dealer's column on
    };
    const Case cases[] = {
        {kSouth, {"P", "P", "P", "P"}},
        {kWest, {"", "P", "P", "P", "P"}},
        {kNorth, {"", "", "P", "P", "P", "P"}},
        {kEast, {"", "", "", "P", "P", "P", "P"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid.join(QLatin1Char(' ')).toStdString());
        startDeal(c.dealer, true);
        QStringList gridBehindSheet;
        QString fieldBehindSheet = QStringLiteral("unseen");
        responder.whenAlertShows([&](const TestResponder::AlertRecord&) {
            gridBehindSheet = gridCells();
            fieldBehindSheet = shown();
        });
        responder.answerNextAlert(QStringLiteral("Continue"));
        press({kPass, kEnter});
        clock.advance(0);
        responder.whenAlertShows(nullptr);
        EXPECT_EQ(gridBehindSheet, c.grid);
        EXPECT_EQ(fieldBehindSheet, QString());
    }
}

// "Quit" on the pass-out sheet, then Cancel in the exit window: the deal stays passed out and
// the sheet asks again, whether the answer came later or at once.
TEST_F(BidEntryTest, CancellingTheQuitOffersThePassOutSheetAgain) {
    using Reply = platform::Application::TerminateReply;
    for (const Reply reply : {Reply::Later, Reply::Cancel}) {
        SCOPED_TRACE(reply == Reply::Later ? "the exit window cancelled" : "cancelled at once");
        platform::Application& application = platform::Application::shared();
        application.resetForTesting();
        application.setShouldTerminate([reply] { return reply; });
        rebidRequests = 0;
        startDeal(kSouth, true);
        const int alertsBefore = static_cast<int>(responder.alerts().size());
        QList<QStringList> gridsBehindSheets;
        responder.whenAlertShows(
            [&](const TestResponder::AlertRecord&) { gridsBehindSheets.append(gridCells()); });
        responder.answerNextAlert(QStringLiteral("Quit"));
        responder.answerNextAlert(QStringLiteral("Rebid"));
        press({kPass, kEnter});
        clock.advance(0);
        if (reply == Reply::Later) {
            ASSERT_TRUE(application.isTerminationPending());
            EXPECT_EQ(responder.alerts().size(), alertsBefore + 1);
            EXPECT_EQ(auction(), passes(4));
            application.replyToApplicationShouldTerminate(false);
            clock.advance(0);
        }
        responder.whenAlertShows(nullptr);

        ASSERT_EQ(responder.alerts().size(), alertsBefore + 2);
        EXPECT_EQ(responder.alerts().last().message, QStringLiteral("All positions have passed."));
        EXPECT_EQ(gridsBehindSheets, QList<QStringList>(2, passes(4)));
        EXPECT_FALSE(application.hasTerminated());
        // The second answer is acted on as the first would have been.
        EXPECT_EQ(rebidRequests, 1);
        EXPECT_TRUE(auction().isEmpty());
    }
    platform::Application::shared().resetForTesting();
}

// ---- The box's own state ---------------------------------------------------------------------

TEST_F(BidEntryTest, ClearEmptiesTheEntry) {
    startDeal(kSouth, true);
    press({QStringLiteral("5"), kClear});
    EXPECT_EQ(shown(), QString());
    EXPECT_EQ(g().userCallLevel, ' ');
    press({QStringLiteral("1"), kDiamond, kEnter});
    EXPECT_EQ(auction().first(), QStringLiteral("1d"));
}

TEST_F(BidEntryTest, APressFirstAnswersANewSetOrALogicError) {
    startDeal(kSouth, true);
    g().newHandOnNextBidClick = 1;
    press(QStringLiteral("1"));
    EXPECT_EQ(newHandRequests, 1);
    EXPECT_FALSE(g().newHandOnNextBidClick);
    EXPECT_EQ(shown(), QString());

    int logicErrors = 0;
    QObject::connect(box.get(), &BidButtonsController::logicErrorWindowRequested,
                     [&logicErrors] { ++logicErrors; });
    g().logicErrorFlag = 1;
    press(QStringLiteral("1"));
    EXPECT_EQ(logicErrors, 1);
    EXPECT_FALSE(g().logicErrorFlag);
    EXPECT_EQ(shown(), QString());
}

}  // namespace
