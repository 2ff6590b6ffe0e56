// The play on the card table, driven as the user drives it: the computer plays its seats by
// itself on the run loop's clock, the user's seats are clicked, completed tricks are gathered
// with Return, and the deal ends with the score and handFinished().
#include "engine/core/final_contract.h"
#include "engine/game/undo_trick.h"
#include "ui/table/play/game_view_controller.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/game/start_of_play.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/responders.h"
#include "ui/logic/computer_card.h"
#include "ui/logic/game_commands.h"
#include "ui/logic/user_card.h"
#include "ui/platform/geometry.h"
#include "ui/platform/sound.h"
#include "ui/platform/text_field.h"
#include "ui/table/cards/card_view.h"
#include "ui/table/cards/hand_view.h"
#include "ui/table/play/game_hand_controller.h"
#include "ui/table/play/game_view.h"
#include "ui/table/play/trick_pile.h"

namespace {

constexpr double kStep = 0.1;

// West wins the first trick with its singleton ace of spades and then can only lead a club to
// the second, where South, fourth to play, holds none.
constexpr std::string_view kRevokeDeal =
    "N:5432.765.JT943.A KQJT98.T98432.2. 76.AKQJ.AKQ8765. A...KQJT98765432";

class PlayPhaseTest : public ::testing::Test {
protected:
    PlayPhaseTest() {
        table.awakeFromNib();
        QObject::connect(&table, &GameViewController::handFinished, [this] { ++finished; });
    }

    // The auction ends in `call` (e.g. "3t") bid by the declarer, who dealt, and three passes;
    // the contract is fixed, the play prepared and the table shown as at the end of an auction.
    void startContract(std::string_view deal, Seat declarer, const std::string& call) {
        ASSERT_TRUE(dealFromPbn(deal, declarer));
        clearTrickHistory();
        AGlobal& g = sharedGlobal();
        g.optHighlightCard = 0;
        g.optRevoke = 1;
        g.optAnimate = 1;
        g.auctionHistory = {call, "P", "P", "P"};
        setCurrentCall(call + seatLetter(declarer));
        g.doubleFactor = 1;
        recordFinalContract();
        g.trickPosition = 1;
        g.auctionOverFlag = 1;
        startPlayPhase();
        ASSERT_EQ(g.contractDeclarer, declarer);
        table.viewWillAppear(true);
        table.flashGameMsg(true);
    }

    // 3NT by South on the revoke deal: West leads the ace of spades (typed with "Force Lead
    // Card..."), dummy plays the two, and South is to play.
    void southToPlayToWestsSpadeAce() {
        startContract(kRevokeDeal, kSouth, "3t");
        sharedGlobal().forcedLeadCard = "AS";
        ASSERT_TRUE(runUntil([this] { return userSeatToPlay() == kNorth; }));
        ASSERT_TRUE(click(kNorth, "S2"));
        ASSERT_TRUE(runUntil([this] { return userSeatToPlay() == kSouth; }));
    }

    // The user's seat to play, when the table waits for it.
    int userSeatToPlay() const {
        const AGlobal& g = sharedGlobal();
        const int seat = ui_logic::seatToPlayByLaws();
        if (table.isDiscardPileFull() || ui_logic::completedTricks() == 13) return kNoSeat;
        if (!ui_logic::userPlaysSeat(seat) || g.nextSeatUi != seat) return kNoSeat;
        if (ui_logic::completedTricks() == 12) return kNoSeat;  // the last trick plays itself
        HandView* view = table.handViewForSeat(seat);
        return view && !view->clickDisabled() ? seat : kNoSeat;
    }

    // Clicks the card ("SA", "HT") in the seat's hand view; false when the view shows no such
    // card.
    bool click(int seat, std::string_view text) {
        const TestCard wanted = testCard(text);
        HandView* view = table.handViewForSeat(seat);
        if (!view) return false;
        view->layoutIfNeeded();
        for (CardView* cardView : view->cardViewsInHand()) {
            const CardRef& card = cardView->card();
            if (card && card->rank() == wanted.rank && card->suit() == wanted.suit) {
                ++clicks[static_cast<std::size_t>(seat)];
                view->cardClickAction(cardView);
                return true;
            }
        }
        return false;
    }

    // Clicks the seat's first card that follows suit (any card when it cannot).
    void clickLegalCard(int seat) {
        HandView* view = table.handViewForSeat(seat);
        ASSERT_NE(view, nullptr);
        view->layoutIfNeeded();
        const int led = ui_logic::suitLed();
        const bool follows = ui_logic::holdsSuit(seat, led);
        for (CardView* cardView : view->cardViewsInHand()) {
            const CardRef& card = cardView->card();
            if (!card || (follows && card->suit() != led)) continue;
            ++clicks[static_cast<std::size_t>(seat)];
            view->cardClickAction(cardView);
            return;
        }
        FAIL() << "no card to play for seat " << seat;
    }

    // Runs the clock until the condition holds (false after a minute of table time).
    bool runUntil(const std::function<bool()>& condition) {
        for (double t = 0; t < 60; t += kStep) {
            if (condition()) return true;
            clock.advance(kStep);
        }
        return condition();
    }

    // The user plays the first legal card at each turn and gathers each trick with Return.
    void playOut() {
        for (double t = 0; t < 600 && finished == 0; t += kStep) {
            clock.advance(kStep);
            if (finished) break;
            if (table.isDiscardPileFull() && sharedGlobal().cardViewFlag) {
                // Each trick on the table is whole and rightly won before it is gathered.
                EXPECT_TRUE(playInvariantsHold()) << "trick " << ui_logic::completedTricks();
                table.returnKeyPressed();
                continue;
            }
            if (const int seat = userSeatToPlay()) clickLegalCard(seat);
        }
    }

    // The whole deal is on record: thirteen tricks in the history, every seat's thirteen cards
    // played, the deal scored (each trick was checked whole as it waited on the table). With
    // the deal over no seat is lit on the compass and the message line asks for nothing.
    void expectDealPlayedOut() {
        const AGlobal& g = sharedGlobal();
        EXPECT_EQ(finished, 1);
        for (int seat = kNorth; seat <= kWest; ++seat) {
            EXPECT_NE(table.positionLabel(seat)->backgroundColor(), QColor(Qt::yellow)) << seat;
        }
        EXPECT_EQ(table.gameMsgTextField()->stringValue(), QString());
        EXPECT_EQ(g.tricksPlayed, 13);
        EXPECT_EQ(ui_logic::completedTricks(), 13);
        for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(g.seatCardsPlayed[seat], 13);
        // The deal was scored: the side that won the hand is known.
        EXPECT_TRUE(g.handWinnerSide == 1 || g.handWinnerSide == 2) << g.handWinnerSide;
        EXPECT_FALSE(table.isDiscardPileFull());
    }

    FakeClock clock;
    TestResponder responder;
    GameViewController table;
    int finished = 0;
    std::array<int, 5> clicks{};
};

// ---- A whole deal, by each declarer ------------------------------------------------------------

TEST_F(PlayPhaseTest, SouthDeclaresAndPlaysItsOwnAndDummysCards) {
    startContract(kFourSolidSuits, kSouth, "3t");
    // North, dummy, face up in dummy's columns at the top; South at the bottom.
    EXPECT_EQ(table.topHandView()->controller()->position(), kNorth);
    EXPECT_EQ(table.topHandView()->viewStyle(), HandView::kDummyStyle);
    EXPECT_TRUE(table.topHandView()->controller()->isFaceUp());
    EXPECT_EQ(table.bottomHandView()->controller()->position(), kSouth);
    EXPECT_FALSE(table.leftHandView()->controller()->isFaceUp());
    EXPECT_EQ(table.bottomHandPositionLabel()->stringValue(), QStringLiteral("S"));

    // West leads by itself half a second after the table appears.
    clock.advance(0.45);
    EXPECT_EQ(ui_logic::cardsInCurrentTrick(), 0);
    ASSERT_TRUE(runUntil([] { return ui_logic::cardsInCurrentTrick() == 1; }));
    EXPECT_EQ(sharedGlobal().currentTrick[1].seat, kWest);

    playOut();
    expectDealPlayedOut();
    // The user played North's and South's cards but the last, which the table played.
    EXPECT_EQ(clicks[kNorth], 12);
    EXPECT_EQ(clicks[kSouth], 12);
    EXPECT_EQ(clicks[kEast] + clicks[kWest], 0);
    EXPECT_TRUE(responder.alerts().isEmpty()) << responder.alertMessages().join('\n').toStdString();

    // "Replay Cards" from the score sheet: the same table again, its prompt back.
    ui_logic::startReplayOfCards();
    table.viewWillAppear(true);
    ui_logic::endReplayOfCards();
    EXPECT_EQ(table.gameMsgTextField()->stringValue(),
              QStringLiteral("Use cursor to select a card and press the mouse button."));
}

TEST_F(PlayPhaseTest, NorthDeclaresWithTheTableTurned) {
    // Behind the notice of the turned table the compass lights the seat that plays next, and
    // that seat alone: dummy (South) once East has led.
    QList<int> litBehindNotice;
    int cardsBehindNotice = -1;
    responder.whenAlertShows([&](const TestResponder::AlertRecord&) {
        for (int seat = kNorth; seat <= kWest; ++seat) {
            if (table.positionLabel(seat)->backgroundColor() == QColor(Qt::yellow)) {
                litBehindNotice.append(seat);
            }
        }
        cardsBehindNotice = ui_logic::cardsInCurrentTrick();
    });
    startContract(kFourSolidSuits, kNorth, "3t");
    // North plays from the bottom, South is dummy at the top, East on the left.
    EXPECT_EQ(table.bottomHandView()->controller()->position(), kNorth);
    EXPECT_TRUE(table.bottomHandView()->controller()->isFaceUp());
    EXPECT_EQ(table.topHandView()->controller()->position(), kSouth);
    EXPECT_EQ(table.topHandView()->viewStyle(), HandView::kDummyStyle);
    EXPECT_EQ(table.leftHandView()->controller()->position(), kEast);
    EXPECT_EQ(table.rightHandView()->controller()->position(), kWest);
    responder.acceptAlerts(1);
    playOut();
    expectDealPlayedOut();
    // The compass turned at the first card: N at the bottom, S at the top, E on the left, W on the
    // right.
    EXPECT_EQ(table.bottomHandPositionLabel()->stringValue(), QStringLiteral("N"));
    EXPECT_EQ(platform::frame(table.positionLabel(kNorth)), QRectF(942, 557, 30, 29));
    EXPECT_EQ(platform::frame(table.positionLabel(kSouth)), QRectF(942, 617, 30, 29));
    EXPECT_EQ(platform::frame(table.positionLabel(kEast)), QRectF(910, 585, 30, 29));
    EXPECT_EQ(platform::frame(table.positionLabel(kWest)), QRectF(975, 585, 30, 29));

    EXPECT_EQ(clicks[kNorth], 12);
    EXPECT_EQ(clicks[kSouth], 12);
    // The notice of the turned table came once in the deal.
    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_EQ(responder.alerts()[0].message,
              QStringLiteral("South will be the Dummy at the top of your screen."));
    EXPECT_EQ(responder.alerts()[0].informative,
              QStringLiteral("The Declarer is North at the bottom of your screen."));
    EXPECT_EQ(cardsBehindNotice, 1);
    EXPECT_EQ(sharedGlobal().trickHistory[1][1].seat, kEast);
    EXPECT_EQ(litBehindNotice, QList<int>{kSouth});
}

TEST_F(PlayPhaseTest, EastWestDeclareAndTheUserDefendsWithSouth) {
    for (const Seat declarer : {kEast, kWest}) {
        SCOPED_TRACE(declarer == kEast ? "East declares" : "West declares");
        finished = 0;
        clicks = {};
        startContract(kFourSolidSuits, declarer, "2c");
        // Dummy face up on its side; North face down at the top.
        HandView* dummyView = declarer == kEast ? table.leftHandView() : table.rightHandView();
        EXPECT_EQ(dummyView->viewStyle(), HandView::kDummyStyle);
        EXPECT_TRUE(dummyView->controller()->isFaceUp());
        EXPECT_FALSE(table.topHandView()->controller()->isFaceUp());
        if (declarer == kEast) {
            // South leads: the table waits for the user, South's compass label marked.
            clock.advance(1.0);
            EXPECT_EQ(ui_logic::cardsInCurrentTrick(), 0);
            EXPECT_EQ(sharedGlobal().nextSeatUi, kSouth);
            EXPECT_EQ(table.positionLabel(kSouth)->backgroundColor(), QColor(Qt::yellow));
        }
        playOut();
        expectDealPlayedOut();
        EXPECT_EQ(clicks[kSouth], 12);
        EXPECT_EQ(clicks[kNorth], 0);  // North defends by itself
    }
}

// A lead typed with "Force Lead Card..." is led by a computer seat; when East declares, South
// leads its own card and the command is off.
TEST_F(PlayPhaseTest, ALeadCanBeTypedOnlyForAComputerSeat) {
    for (const Seat declarer : {kNorth, kEast, kSouth, kWest}) {
        SCOPED_TRACE(seatLetter(declarer));
        startContract(kFourSolidSuits, declarer, "2c");
        EXPECT_EQ(sharedGlobal().menuEnabled["Force Lead Card..."], declarer != kEast);
    }
}

// ---- Tricks, messages, the status ----------------------------------------------------------

TEST_F(PlayPhaseTest, ACompletedTrickWaitsForReturnAndTheCountersFollow) {
    startContract(kFourSolidSuits, kSouth, "3t");
    ASSERT_TRUE(runUntil([this] { return userSeatToPlay() == kNorth; }));
    clickLegalCard(kNorth);
    ASSERT_TRUE(runUntil([this] { return userSeatToPlay() == kSouth; }));
    clickLegalCard(kSouth);
    ASSERT_TRUE(runUntil([this] { return table.isDiscardPileFull(); }));
    clock.advance(1.0);
    // The trick stays: the message asks for a click or Return, "Hint" is off, and the opening
    // lead, now a trick's, can no longer be typed.
    EXPECT_TRUE(table.isDiscardPileFull());
    EXPECT_TRUE(sharedGlobal().cardViewFlag);
    EXPECT_FALSE(table.clearDiscardButton()->isHidden());
    EXPECT_EQ(table.gameMsgTextField()->stringValue(),
              QStringLiteral("Press the mouse button or enter key to continue."));
    EXPECT_FALSE(sharedGlobal().menuEnabled["Hint"]);
    EXPECT_FALSE(sharedGlobal().menuEnabled["Force Lead Card..."]);
    // Return gathers it; the counters show the trick.
    table.returnKeyPressed();
    table.returnKeyPressed();  // a second press does not gather twice
    clock.advance(0.2);
    EXPECT_FALSE(table.isDiscardPileFull());
    EXPECT_EQ(table.gameMsgTextField()->stringValue(),
              QStringLiteral("Use cursor to select a card and press the mouse button."));
    const AGlobal& g = sharedGlobal();
    EXPECT_EQ(table.gameScoreWon()->stringValue(), QString::number(g.nsTricksWon));
    EXPECT_EQ(table.gameScoreLost()->stringValue(), QString::number(1 - g.nsTricksWon));
    EXPECT_EQ(table.gameScoreContract()->stringValue(), QStringLiteral("3NT"));
    EXPECT_EQ(ui_logic::completedTricks(), 1);
    // The next move, 0.9 s on, makes the last trick available for review.
    clock.advance(1.0);
    EXPECT_TRUE(sharedGlobal().menuEnabled["Last Trick"]);
}

TEST_F(PlayPhaseTest, TheContractShowsItsDoubledMarkInRed) {
    struct Case {
        const char* call;
        int factor;
        const char* text;
        int tail;
    };
    for (const Case& c :
         {Case{"4s", 2, "4S Db", 3}, Case{"3t", 4, "3NT RDb", 4}, Case{"1t", 2, "1NT Db", 3},
          Case{"2h", 1, "2H", 0}}) {
        AGlobal& g = sharedGlobal();
        setCurrentCall(std::string(c.call) + "S");
        recordFinalContract();
        g.doubleFactor = c.factor;
        int tail = -1;
        EXPECT_EQ(GameViewController::contractText(&tail), QString::fromLatin1(c.text));
        EXPECT_EQ(tail, c.tail);
    }
}

TEST_F(PlayPhaseTest, TheKeyboardChoosesAndPlaysACard) {
    startContract(kFourSolidSuits, kEast, "2c");
    ASSERT_TRUE(runUntil([this] { return userSeatToPlay() == kSouth; }));
    // South leads: Right chooses the first card, Right again the second, Left goes back.
    table.chooseCardByKey(1);
    table.chooseCardByKey(1);
    table.chooseCardByKey(-1);
    HandView* south = table.bottomHandView();
    ASSERT_NE(south->selectedCardView(), nullptr);
    const CardRef chosen = south->selectedCardView()->card();
    EXPECT_TRUE(isSameCard(chosen, south->cardViewsInHand().first()->card()));
    table.returnKeyPressed();
    EXPECT_EQ(sharedGlobal().currentTrick[1].rank, chosen->rank());
    EXPECT_EQ(sharedGlobal().currentTrick[1].suit, chosen->suit());
    EXPECT_EQ(sharedGlobal().currentTrick[1].seat, kSouth);
}

// ---- The table's layout ------------------------------------------------------------------

// Where a card view's card lies on the table, in the table's y-up coordinates (a card on its
// side lies in the top 97 units of its square view).
QRectF cardOnTable(const HandView* hand, const CardView* card) {
    QRectF frame = platform::frame(card).translated(platform::frame(hand).topLeft());
    if (card->rotated()) {
        frame = QRectF(frame.x(), frame.y() + frame.height() - CardView::kWidth, frame.width(),
                       CardView::kWidth);
    }
    return frame;
}

TEST_F(PlayPhaseTest, NothingCoversTheTrickOrALabel) {
    struct Case {
        const char* what;
        std::string_view deal;
        Seat declarer;
        const char* call;
    };
    // Dummy with a long suit in the column or row that runs nearest the trick.
    const Case cases[] = {
        {"North's dummy, eight diamonds", "N:32.2.AKQJT987.32 AJ85.KT74.52.Q96 KT74.Q963.4.AJ85 "
                                          "Q96.AJ85.63.KT74", kSouth, "4s"},
        {"North's dummy, thirteen diamonds", "N:..AKQJT98765432. AJ852.Q963..KT74 "
                                             "KT74.AJ852..Q963 Q963.KT74..AJ852", kSouth, "4s"},
        {"North's dummy, thirteen hearts", "N:.AKQJT98765432.. AJ852..Q963.KT74 "
                                           "KT74..AJ852.Q963 Q963..KT74.AJ852", kSouth, "4s"},
        {"North's dummy, thirteen clubs", "N:...AKQJT98765432 AJ852.Q963.KT74. "
                                          "KT74.AJ852.Q963. Q963.KT74.AJ852.", kSouth, "4s"},
        {"South's dummy, the table turned", "N:AJ85.KT74.52.Q96 KT74.Q963.4.AJ85 "
                                            "32.2.AKQJT987.32 Q96.AJ85.63.KT74", kNorth, "4s"},
        {"West's dummy, twelve clubs", "N:AJ852.Q963.KT74. KT74.AJ852.Q963. Q963.KT74.AJ85.2 "
                                       "..2.AKQJT9876543", kEast, "4h"},
        {"East's dummy, twelve clubs", "N:AJ852.Q963.KT74. ..2.AKQJT9876543 "
                                       "KT74.AJ852.Q963. Q963.KT74.AJ85.2", kWest, "4h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startContract(c.deal, c.declarer, c.call);
        responder.acceptAlerts(1);  // the turned table's notice, if it comes
        table.setPositionOnScreen();
        sharedGlobal().doubleFactor = 4;
        table.updateGameScore();
        GameView* view = table.gameView();

        // What must stay in sight: the four places of the trick, the penalty pile and every
        // label of the table (compass, contract, vulnerability, tricks, message, seat letter).
        DiscardPileView* pile = table.discardPileController()->pileView();
        ASSERT_NE(pile, nullptr);
        QList<QRectF> trick;
        for (int side = 1; side <= 4; ++side) {
            trick.append(QRectF(pile->originForHandPosition(side) + platform::frame(pile).topLeft(),
                                QSizeF(CardView::kWidth, CardView::kHeight)));
        }
        for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b) {
                EXPECT_FALSE(trick[a].intersects(trick[b])) << "trick places " << a + 1 << ", " << b + 1;
            }
        }
        QList<QRectF> shown = trick;
        shown.append(platform::frame(table.penaltyPileView()));
        for (const platform::Label* label :
             view->findChildren<platform::Label*>(Qt::FindDirectChildrenOnly)) {
            shown.append(platform::frame(label));
        }

        for (HandView* hand : {table.topHandView(), table.rightHandView(), table.bottomHandView(),
                               table.leftHandView()}) {
            hand->layoutIfNeeded();
            for (const CardView* card : hand->cardViewsInHand()) {
                const QRectF place = cardOnTable(hand, card);
                EXPECT_TRUE(QRectF(QPointF(0, 0), GameView::kSize).contains(place))
                    << card->card()->description().toStdString();
                for (const QRectF& kept : shown) {
                    EXPECT_FALSE(place.intersects(kept))
                        << card->card()->description().toStdString() << " of the hand at side "
                        << hand->viewPosition() << " covers (" << kept.x() << ", " << kept.y()
                        << ", " << kept.width() << ", " << kept.height() << ")";
                }
            }
        }
        // A dummy's suit that closed up still shows each card's index (at least its rank).
        for (HandView* hand : {table.topHandView(), table.rightHandView(), table.leftHandView()}) {
            if (hand->viewStyle() != HandView::kDummyStyle) continue;
            const QList<CardView*>& cards = hand->cardViewsInHand();
            for (int k = 1; k < cards.size(); ++k) {
                if (cards[k]->card()->suit() != cards[k - 1]->card()->suit()) continue;
                const QPointF apart = platform::frame(cards[k]).topLeft() -
                                      platform::frame(cards[k - 1]).topLeft();
                EXPECT_GE(std::abs(apart.x()) + std::abs(apart.y()), 12);
            }
        }
    }
}

// A card the user plays, from South's hand or from dummy's, flies from where its hand shows it
// to the place where the trick shows it, whichever way the table is laid out: dummy at the top
// (South declares), the table turned (North declares), South defending (East declares).
TEST_F(PlayPhaseTest, APlayedCardFliesFromItsHandToItsPlaceInTheTrick) {
    constexpr double kTick = 1.0 / 120;
    for (const Seat declarer : {kSouth, kNorth, kEast}) {
        SCOPED_TRACE(seatLetter(declarer));
        startContract(kFourSolidSuits, declarer, "3t");
        responder.acceptAlerts(1);  // the turned table's notice, if it comes
        DiscardPileView* pile = table.discardPileController()->pileView();
        ASSERT_NE(pile, nullptr);
        const auto cardsOnPile = [pile] {
            pile->layoutIfNeeded();
            return pile->cardViews().size();
        };
        // The user's cards of the first trick, each followed from the click to the pile.
        while (!table.isDiscardPileFull()) {
            ASSERT_TRUE(runUntil([this] { return userSeatToPlay() || table.isDiscardPileFull(); }));
            const int seat = userSeatToPlay();
            if (seat == kNoSeat) break;
            HandView* hand = table.handViewForSeat(seat);
            hand->layoutIfNeeded();
            const int led = ui_logic::suitLed();
            const bool follows = ui_logic::holdsSuit(seat, led);
            CardView* chosen = nullptr;
            for (CardView* cardView : hand->cardViewsInHand()) {
                if (!follows || cardView->card()->suit() == led) chosen = cardView;
            }
            ASSERT_NE(chosen, nullptr);
            const QPointF handOrigin = platform::frame(hand).topLeft();
            const QPointF shown = platform::frame(chosen).topLeft() + handOrigin;
            const qsizetype before = cardsOnPile();
            QPointer<CardView> flying = chosen;
            hand->cardClickAction(chosen);
            QList<QPointF> path;
            for (double t = 0; t < 2 && cardsOnPile() == before; t += kTick) {
                clock.advance(kTick);
                if (flying) path.append(platform::frame(flying).topLeft() + handOrigin);
            }
            ASSERT_EQ(cardsOnPile(), before + 1) << "seat " << seat;
            ASSERT_GE(path.size(), 2) << "seat " << seat;
            const QPointF pileOrigin = platform::frame(pile).topLeft();
            const QPointF landed = platform::frame(pile->cardViews().last()).topLeft() + pileOrigin;
            const QPointF start = path.first() - shown;
            const QPointF end = path.last() - landed;
            EXPECT_LT(std::abs(start.x()) + std::abs(start.y()), 1.0) << "seat " << seat;
            EXPECT_LT(std::abs(end.x()) + std::abs(end.y()), 0.01) << "seat " << seat;
        }
    }
}

TEST_F(PlayPhaseTest, TheTrickLiesNearTheMiddleOfTheTableAndDummyTakesEveryClick) {
    struct Case {
        const char* what;
        std::string_view deal;
        Seat declarer;
        const char* call;
    };
    // Dummy at the top (North-South declare) and at either side, with its longest suit in an
    // outer and in an inner column.
    const Case cases[] = {
        {"North's dummy, thirteen diamonds", "N:..AKQJT98765432. AJ852.Q963..KT74 "
                                             "KT74.AJ852..Q963 Q963.KT74..AJ852", kSouth, "4s"},
        {"North's dummy, thirteen hearts", "N:.AKQJT98765432.. AJ852..Q963.KT74 "
                                           "KT74..AJ852.Q963 Q963..KT74.AJ852", kSouth, "4s"},
        {"South's dummy, the table turned", "N:AJ85.KT74.52.Q96 KT74.Q963.4.AJ85 "
                                            "32.2.AKQJT987.32 Q96.AJ85.63.KT74", kNorth, "4s"},
        {"West's dummy", "N:AJ852.Q963.KT74. KT74.AJ852.Q963. Q963.KT74.AJ85.2 "
                         "..2.AKQJT9876543", kEast, "4h"},
        {"East's dummy", "N:AJ852.Q963.KT74. ..2.AKQJT9876543 KT74.AJ852.Q963. "
                         "Q963.KT74.AJ85.2", kWest, "4h"},
    };
    const QPointF middle(GameView::kSize.width() / 2.0, GameView::kSize.height() / 2.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startContract(c.deal, c.declarer, c.call);
        responder.acceptAlerts(1);  // the turned table's notice, if it comes
        table.setPositionOnScreen();
        GameView* view = table.gameView();

        // The four places of the trick, taken together, centre within half a card's width of
        // the middle of the table, across and up.
        DiscardPileView* pile = table.discardPileController()->pileView();
        ASSERT_NE(pile, nullptr);
        QRectF trick;
        for (int side = 1; side <= 4; ++side) {
            trick |= QRectF(pile->originForHandPosition(side) + platform::frame(pile).topLeft(),
                            QSizeF(CardView::kWidth, CardView::kHeight));
        }
        EXPECT_LE(std::abs(trick.center().x() - middle.x()), CardView::kWidth / 2)
            << "the trick's centre lies at x " << trick.center().x();
        EXPECT_LE(std::abs(trick.center().y() - middle.y()), CardView::kWidth / 2)
            << "the trick's centre lies at y " << trick.center().y();

        // With dummy at the top, a click on the part of each of its cards in sight reaches
        // that card: the middle of the strip above the next card of the suit, which lies over
        // it, or the middle of a suit's last card.
        HandView* top = table.topHandView();
        if (top->viewStyle() != HandView::kDummyStyle) continue;
        top->layoutIfNeeded();
        const QList<CardView*>& cards = top->cardViewsInHand();
        for (int k = 0; k < cards.size(); ++k) {
            const QRectF card = cardOnTable(top, cards[k]);
            qreal y = card.y() + CardView::kHeight / 2;
            if (k + 1 < cards.size() && cards[k + 1]->card()->suit() == cards[k]->card()->suit()) {
                const qreal nextTop = cardOnTable(top, cards[k + 1]).y() + CardView::kHeight;
                y = (nextTop + card.y() + CardView::kHeight) / 2;
            }
            const QPoint at(qRound(card.x() + CardView::kWidth / 2),
                            qRound(GameView::kSize.height() - y));
            EXPECT_EQ(view->childAt(at), cards[k]) << cards[k]->card()->description().toStdString();
        }
    }
}

// ---- Revokes and the penalty pile --------------------------------------------------------

TEST_F(PlayPhaseTest, ARevokeIsWarnedThenTakenIntoThePenaltyPileAndPlayedOut) {
    // West leads the ace of spades (typed with "Force Lead Card..."), then a club to the second
    // trick.
    southToPlayToWestsSpadeAce();
    AGlobal& g = sharedGlobal();

    // "TWRevoke" on: the heart is refused with the warning and stays in the hand.
    responder.acceptAlerts(1);
    const int beeps = platform::beepCount();
    ASSERT_TRUE(click(kSouth, "HJ"));
    EXPECT_GT(platform::beepCount(), beeps);
    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_EQ(responder.alerts()[0].message,
              QStringLiteral("A revoke will occur. You MUST select a card from the Spade suit."));
    EXPECT_EQ(g.currentTrick[4].rank, 0);
    EXPECT_FALSE(g.menuEnabled["Undo"]);

    // "TWRevoke" off: the revoke stands; the heart goes to the penalty pile, South still to play.
    g.optRevoke = 0;
    responder.acceptAlerts(1);
    ASSERT_TRUE(click(kSouth, "HJ"));
    ASSERT_EQ(responder.alerts().size(), 2);
    EXPECT_TRUE(responder.alerts()[1].message.startsWith(
        QStringLiteral("A Revoke has occurred! You MUST play a suit card that has been led "
                       "(Spade).")));
    EXPECT_FALSE(table.penaltyPileView()->isHidden());
    ASSERT_TRUE(table.penaltyPileView()->card());
    EXPECT_EQ(table.penaltyPileView()->card()->rank(), kJack);
    EXPECT_EQ(g.penaltyCard.seat, kSouth);
    EXPECT_EQ(table.penaltyPileSeat(), kSouth);
    EXPECT_EQ(g.currentTrick[4].rank, 0);
    EXPECT_EQ(ui_logic::seatToPlayByLaws(), kSouth);
    EXPECT_TRUE(playInvariantsHold());

    // South follows with a spade; West wins and leads a club.
    ASSERT_TRUE(click(kSouth, "S7"));
    ASSERT_TRUE(runUntil([this] { return table.isDiscardPileFull(); }));
    table.returnKeyPressed();
    ASSERT_TRUE(runUntil([this] { return userSeatToPlay() == kNorth; }));
    EXPECT_EQ(g.currentTrick[1].suit, kClubs);
    ASSERT_TRUE(click(kNorth, "CA"));
    ASSERT_TRUE(runUntil([this] { return userSeatToPlay() == kSouth; }));

    // South has no club: the heart in the pile must be played, and another heart is refused.
    responder.acceptAlerts(1);
    ASSERT_TRUE(click(kSouth, "HA"));
    ASSERT_EQ(responder.alerts().size(), 3);
    EXPECT_TRUE(responder.alerts()[2].message.startsWith(
        QStringLiteral("You MUST play the card in the Penalty Pile.")));
    EXPECT_EQ(g.currentTrick[4].rank, 0);

    // A click on the pile plays it, fourth to the trick; North's ace wins. The heart refused
    // for it goes back down unmarked: no card of South's stays picked into the next trick.
    table.penaltyPileView()->click();
    HandView* south = table.handViewForSeat(kSouth);
    south->layoutIfNeeded();
    EXPECT_EQ(south->selectedCardView(), nullptr);
    for (CardView* cardView : south->cardViewsInHand()) {
        EXPECT_FALSE(cardView->card()->isSelected()) << cardView->card()->description().toStdString();
    }
    EXPECT_EQ(g.currentTrick[4].rank, 0);  // the full trick lives on in the history
    EXPECT_EQ(g.trickHistory[2][4].rank, kJack);
    EXPECT_EQ(g.trickHistory[2][4].suit, kHearts);
    EXPECT_EQ(g.trickWinners[2], kNorth);
    EXPECT_TRUE(table.penaltyPileView()->isHidden());
    EXPECT_EQ(g.penaltyCard.rank, 0);
    // The played-cards table knows the card played from the pile.
    bool recorded = false;
    for (int slot = 1; slot <= 13; ++slot) {
        recorded = recorded || g.suitCardsOut[kHearts][slot].rank == kJack;
    }
    EXPECT_TRUE(recorded);
    EXPECT_TRUE(playInvariantsHold());

    playOut();
    expectDealPlayedOut();
    EXPECT_EQ(responder.unusedAnswers(), 0);
}

// West declares 3NT, wins North's king of spades with the singleton ace and holds ten hearts.
// South, Q-9-4 of hearts, revokes the heart nine on the spade lead; when a heart is led South
// must play the nine, by the hint or by a click on the penalty pile.
constexpr std::string_view kDefendersPenaltyCardDeal =
    "N:KQJT9..8765.JT98 8765..432.765432 432.Q94.QJT9.AKQ A.AKJT876532.AK.";

TEST_F(PlayPhaseTest, SouthsPenaltyCardOnTheSuitLedIsRecordedAsTheCardPlayed) {
    struct Case {
        const char* name;
        bool byHint;  // the program plays it on the hint; else the user clicks the pile
    };
    for (const Case& c : {Case{"on the hint", true}, Case{"from the pile", false}}) {
        SCOPED_TRACE(c.name);
        finished = 0;
        clicks = {};
        startContract(kDefendersPenaltyCardDeal, kWest, "3t");
        AGlobal& g = sharedGlobal();
        g.optRevoke = 0;
        g.forcedLeadCard = "KS";
        // North leads the king of spades and dummy follows: South revokes the heart nine into
        // the penalty pile, then follows with a spade.
        ASSERT_TRUE(runUntil([this] { return userSeatToPlay() == kSouth; }));
        responder.acceptAlerts(1);
        ASSERT_TRUE(click(kSouth, "H9"));
        ASSERT_EQ(g.penaltyCard.rank, kNine);
        ASSERT_TRUE(click(kSouth, "S2"));
        // South follows suit until declarer leads a heart.
        bool heartLed = false;
        for (double t = 0; t < 120 && !heartLed; t += kStep) {
            clock.advance(kStep);
            if (table.isDiscardPileFull() && g.cardViewFlag) {
                table.returnKeyPressed();
                continue;
            }
            if (userSeatToPlay() != kSouth) continue;
            heartLed = ui_logic::suitLed() == kHearts;
            if (!heartLed) {
                ASSERT_TRUE(ui_logic::holdsSuit(kSouth, ui_logic::suitLed()));
                clickLegalCard(kSouth);
            }
        }
        ASSERT_TRUE(heartLed);
        const int trick = ui_logic::completedTricks() + 1;
        ASSERT_LE(trick, 6);
        ASSERT_TRUE(ui_logic::penaltyCardMustBePlayed(kSouth));
        ASSERT_EQ(g.seatSignalSuit[seatIndexNEWS(kSouth)], 0);

        // The defence's reading of the play last noted diamonds; a signal note copies that
        // suit for the seat that signals.
        g.signalSuit = kDiamonds;
        if (c.byHint) {
            ASSERT_TRUE(static_cast<const PlayTableController&>(table).waitsForUsersCard());
            ASSERT_TRUE(ui_logic::requestHintInPlay());
            table.nextMove();
        } else {
            table.penaltyPileView()->click();
        }
        // The nine is South's card in the trick; the queen and four stay in the hand.
        EXPECT_EQ(g.trickHistory[trick][4].rank, kNine);
        EXPECT_EQ(g.trickHistory[trick][4].suit, kHearts);
        EXPECT_EQ(g.trickHistory[trick][4].seat, kSouth);
        EXPECT_EQ(g.handCards[kSouth][kHearts][1].rank, kQueen);
        EXPECT_EQ(g.handCards[kSouth][kHearts][2].rank, kTwo + 2);
        EXPECT_TRUE(table.penaltyPileView()->isHidden());
        EXPECT_EQ(g.penaltyCard.rank, 0);
        // Played by the program, the nine above the four is South's signal, noted for North's
        // defence as for any card of the user's; played from the pile it carries no note.
        // On the hint South is the acting defender when the card is read, and the first
        // signal card of South's hearts is the nine.
        if (c.byHint) {
            EXPECT_EQ(g.seatSignalSuit[seatIndexNEWS(kSouth)], kDiamonds);
            EXPECT_EQ(g.signalCardTable[kSouth][kHearts][1].rank, kNine);
        } else {
            EXPECT_EQ(g.seatSignalSuit[seatIndexNEWS(kSouth)], 0);
        }
        EXPECT_TRUE(playInvariantsHold());

        playOut();
        expectDealPlayedOut();
        EXPECT_EQ(responder.unusedAnswers(), 0);
    }
}

// ---- Undo --------------------------------------------------------------------------------

TEST_F(PlayPhaseTest, UndoOfTheTrickOfARevokeEmptiesThePenaltyPile) {
    // South revokes the jack of hearts on West's ace of spades, then follows with a spade; the
    // trick is complete and waits on the table.
    southToPlayToWestsSpadeAce();
    AGlobal& g = sharedGlobal();
    g.optRevoke = 0;
    responder.acceptAlerts(1);
    ASSERT_TRUE(click(kSouth, "HJ"));
    ASSERT_FALSE(table.penaltyPileView()->isHidden());
    ASSERT_TRUE(click(kSouth, "S7"));
    ASSERT_TRUE(runUntil([this] { return table.isDiscardPileFull(); }));
    ASSERT_EQ(ui_logic::completedTricks(), 1);
    ASSERT_EQ(g.penaltyCard.rank, kJack);

    // "Undo" takes the trick back, the revoke with it: the jack is in South's hand again and
    // no longer shown in the penalty pile.
    table.undoLastTrick();
    EXPECT_EQ(ui_logic::completedTricks(), 0);
    EXPECT_EQ(g.penaltyCard.rank, 0);
    EXPECT_TRUE(table.penaltyPileView()->isHidden());
    EXPECT_EQ(table.penaltyPileSeat(), 0);
    EXPECT_TRUE(handsInPlayAgreeWithDeal());
    EXPECT_EQ(responder.unusedAnswers(), 0);
}

TEST_F(PlayPhaseTest, UndoTakesTheLastTrickBackAndThePlayGoesOn) {
    startContract(kFourSolidSuits, kSouth, "3t");
    AGlobal& g = sharedGlobal();
    // Before any trick is complete "Undo" only beeps.
    const int beeps = platform::beepCount();
    table.undoLastTrick();
    EXPECT_EQ(platform::beepCount(), beeps + 1);

    // Two tricks played; the second waits on the table.
    while (ui_logic::completedTricks() < 2 || !table.isDiscardPileFull()) {
        clock.advance(kStep);
        if (table.isDiscardPileFull() && g.cardViewFlag && ui_logic::completedTricks() < 2) {
            table.returnKeyPressed();
        }
        if (const int seat = userSeatToPlay()) clickLegalCard(seat);
        ASSERT_LT(clock.elapsed(), 120.0);
    }
    const int secondLeader = g.trickWinners[1];

    // "Undo" takes the second trick back into the hands.
    table.undoLastTrick();
    EXPECT_EQ(ui_logic::completedTricks(), 1);
    EXPECT_TRUE(handsInPlayAgreeWithDeal());
    EXPECT_EQ(g.trickHistory[2][1].rank, 0);
    // The first trick's four cards, and the leader's card again when the computer leads.
    EXPECT_EQ(
        g.seatCardsPlayed[1] + g.seatCardsPlayed[2] + g.seatCardsPlayed[3] + g.seatCardsPlayed[4],
        4 + ui_logic::cardsInCurrentTrick());
    EXPECT_FALSE(table.isDiscardPileFull());
    EXPECT_TRUE(table.clearDiscardButton()->isHidden());

    // The leader of the trick taken back leads it again, and the deal plays out.
    EXPECT_EQ(g.lastTrickWinner.seat, secondLeader);
    if (ui_logic::userPlaysSeat(secondLeader)) {
        EXPECT_EQ(g.nextSeatUi, secondLeader);
    } else {
        EXPECT_EQ(ui_logic::cardsInCurrentTrick(), 1);  // led again at once
        EXPECT_EQ(g.currentTrick[1].seat, secondLeader);
    }
    playOut();
    expectDealPlayedOut();
}

TEST_F(PlayPhaseTest, UndoAfterTheComputerLedTakesBackTheLastCompleteTrickToo) {
    // West declares spades; the defending user plays South's cards only.
    startContract(kRevokeDeal, kWest, "4s");
    AGlobal& g = sharedGlobal();
    // Play on until, after two complete tricks, a computer seat has led and South is to play.
    const auto computerLedToSouth = [this, &g] {
        return ui_logic::completedTricks() >= 2 && ui_logic::cardsInCurrentTrick() > 0 &&
               !ui_logic::userPlaysSeat(g.currentTrick[1].seat) && userSeatToPlay() == kSouth;
    };
    for (double t = 0; t < 600 && !computerLedToSouth(); t += kStep) {
        clock.advance(kStep);
        if (computerLedToSouth()) break;
        if (table.isDiscardPileFull() && g.cardViewFlag) {
            table.returnKeyPressed();
            continue;
        }
        if (const int seat = userSeatToPlay()) clickLegalCard(seat);
    }
    ASSERT_TRUE(computerLedToSouth());
    const int complete = ui_logic::completedTricks();
    const int lastLeader = g.trickWinners[complete - 1];

    // Taking back the computer's lead alone would change nothing; the last complete trick goes
    // back too, and its leader leads it again.
    table.undoLastTrick();
    EXPECT_EQ(ui_logic::completedTricks(), complete - 1);
    EXPECT_TRUE(handsInPlayAgreeWithDeal());
    EXPECT_EQ(g.lastTrickWinner.seat, lastLeader);
    int played = 0;
    for (int seat = 1; seat <= 4; ++seat) played += g.seatCardsPlayed[seat];
    EXPECT_EQ(played, 4 * (complete - 1) + ui_logic::cardsInCurrentTrick());
    playOut();
    expectDealPlayedOut();
}

}  // namespace
