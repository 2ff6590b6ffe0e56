/*
 * Drives a hand view through layout, drawing, clicks and discards, with the deal and the state of
 * play held in the shared global state. A controller attached to the view supplies the cards,
 * layoutSubviews turns them into placed card views, and a click goes back through the view to the
 * controller. Globals, seat and style must be set before a layout to show in it, and a later
 * change needs another layout. Frames are y-up, view indices count from 0, and the controller's
 * indices and the deal table count from 1. A fake clock moves the animations on.
 */
#include "ui/table/cards/hand_view.h"

#include <gtest/gtest.h>

#include <QImage>

#include "engine/core/global.h"
#include "tests/support/deal_fixture.h"
#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/fake_play_phase.h"
#include "tests/ui/support/qt_printers.h"
#include "tests/ui/support/recording_canvas.h"
#include "tests/ui/support/responders.h"
#include "ui/platform/geometry.h"
#include "ui/platform/sound.h"
#include "ui/table/cards/card_view.h"
#include "ui/table/cards/hand_controller.h"

namespace {

AGlobal& g() {
    return sharedGlobal();
}

// North ♠AKQJ ♥T98 ♦765 ♣432, East ♠T98 ♥765 ♦432 ♣AKQJ, South ♠765 ♥432 ♦AKQJ ♣T98,
// West ♠432 ♥AKQJ ♦T98 ♣765.
constexpr const char* kDeal =
    "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";

// A data source that takes the user's clicks, as the table's hand controllers do.
class ClickingHandController : public HandController {
public:
    using HandController::HandController;
    // Answering true makes the view hand its card clicks to the method below.
    bool handlesCardClicks() const override { return true; }
    // Runs inside the view's handling of the click, so a mark set here is already there when the
    // view decides whether to disable further clicks.
    void handViewDidClickCardView(HandView* view, CardView* cardView) override {
        (void)view;
        clicked.append(cardView->card());
        // A refused card (a revoke warned) is marked for the hand view, as the table's
        // controllers mark it.
        if (refuses) sharedGlobal().penaltyCardPending = 1;
    }
    // Holds the clicks that got through, in order; a click the view swallows or rejects leaves no
    // entry.
    QList<CardRef> clicked;
    bool refuses = false;
};

// The trick pile as a delegate of the hand controllers.
class FakePile : public QObject, public HandControllerDelegate {
public:
    // Called when a flying card lands, so an empty list means that it is still on its way.
    void handControllerDidDiscardCard(HandController* controller, const CardRef& card) override {
        (void)controller;
        arrived.append(card);
    }
    QList<CardRef> arrived;
};

class HandViewTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dealFromPbn(kDeal, kSouth)); }

    // A view of 500 x 400 at a side of the screen, showing a seat's hand.
    HandView& showHand(int viewPosition, int seat, bool canSelect, bool faceUp = true) {
        // Each call replaces both the view and its controller, so card views taken from an earlier
        // call must not be used after it.
        view = std::make_unique<HandView>(QRectF(0, 0, 500, 400), nullptr);
        view->resize(500, 400);
        controller = std::make_unique<ClickingHandController>(view.get());
        controller->setPosition(seat);
        controller->setFaceUp(faceUp);
        view->setViewPosition(viewPosition);
        view->setCanSelectCards(canSelect);
        // Comes last because the layout reads the seat, the side, the face and the selection
        // setting made above.
        view->layoutSubviews();
        return *view;
    }

    // The index counts from 0, so the card the controller calls 5 is frameOf(4).
    QRectF frameOf(int index) const { return platform::frame(view->cardViewsInHand().at(index)); }

    std::unique_ptr<HandView> view;
    std::unique_ptr<ClickingHandController> controller;
};

TEST_F(HandViewTest, FannedHandsLieInRowsOrColumnsThirtyUnitsApart) {
    struct Case {
        int viewPosition;
        int seat;
        bool canSelect;
        QRectF first;
        QPointF step;
        bool rotated;
    };
    // The view is 500 x 400: a card 160 high starts 240 up; a sideways card is 160 x 160.
    const Case cases[] = {
        {3, kSouth, false, QRectF(0, 240, 97, 160), QPointF(30, 0), false},
        // A bottom hand that can raise a card keeps 210 units below it.
        {3, kSouth, true, QRectF(0, 30, 97, 160), QPointF(30, 0), false},
        {1, kNorth, false, QRectF(0, 240, 97, 160), QPointF(30, 0), false},
        {1, kNorth, true, QRectF(15, 240, 97, 160), QPointF(30, 0), false},
        // East and West: columns of sideways cards from the top edge (20 lower to select).
        {4, kWest, false, QRectF(0, 240, 160, 160), QPointF(0, -30), true},
        {4, kWest, true, QRectF(0, 220, 160, 160), QPointF(0, -30), true},
        {2, kEast, true, QRectF(340, 220, 160, 160), QPointF(0, -30), true},
        // The turned table: East's cards at the bottom lie upright in a row.
        {3, kEast, false, QRectF(0, 240, 97, 160), QPointF(30, 0), false},
    };
    for (const Case& c : cases) {
        showHand(c.viewPosition, c.seat, c.canSelect);
        ASSERT_EQ(view->cardViewsInHand().size(), 13) << c.viewPosition;
        EXPECT_EQ(frameOf(0), c.first) << "view " << c.viewPosition << " seat " << c.seat;
        // Twelve steps separate the first and last card: a row starting at x 0 ends with a card at
        // x 360, and a column starting at y 240 ends at y -120.
        EXPECT_EQ(frameOf(12), c.first.translated(12 * c.step)) << "view " << c.viewPosition;
        EXPECT_EQ(view->cardViewsInHand().at(0)->rotated(), c.rotated) << c.viewPosition;
    }
}

TEST_F(HandViewTest, SouthsHandShowsItsCardsFaceUpInSuitOrder) {
    showHand(3, kSouth, false);
    QStringList shown;
    for (CardView* card : view->cardViewsInHand()) {
        EXPECT_TRUE(card->card()->isFaceUp());
        // Rank text and suit number are simply joined, so "103" below is the ten of suit 3, not a
        // three-digit rank.
        shown.append(card->card()->stringValueOfRank() + QString::number(card->card()->suit()));
    }
    // ♠765 ♥432 ♣T98 ♦AKQJ
    EXPECT_EQ(shown.join(' '), "71 61 51 42 32 22 103 93 83 A4 K4 Q4 J4");
    // The same fan with the controller's face-up flag off: the flag reaches the card of each view.
    showHand(1, kNorth, false, false);
    for (CardView* card : view->cardViewsInHand()) EXPECT_FALSE(card->card()->isFaceUp());
}

TEST_F(HandViewTest, DummyWithHeartsTrumpsShowsHeartsInTheFirstColumn) {
    g().trumpContract = 1;
    g().trumpSuit = kHearts;
    g().penaltyCardState = 0;  // the play has started
    // showHand would lay the cards out before the dummy style could be set, so its steps are
    // repeated here with the style added ahead of the single layout.
    view = std::make_unique<HandView>(QRectF(0, 0, 500, 400), nullptr);
    view->resize(500, 400);
    controller = std::make_unique<ClickingHandController>(view.get());
    controller->setPosition(kNorth);
    controller->setFaceUp(true);
    view->setViewPosition(1);
    view->setCanSelectCards(false);
    view->setViewStyle(HandView::kDummyStyle);
    view->layoutSubviews();
    ASSERT_EQ(view->cardViewsInHand().size(), 13);
    // North ♥T98 at x 15, ♠AKQJ at 132, ♦765 at 249, ♣432 at 366; each column from the top
    // edge down, 23 units a card.
    const struct {
        // Hearts take indices 0 to 2, spades 3 to 6, diamonds 7 to 9 and clubs 10 to 12. Columns
        // are 117 apart, a card's 97 plus a gap of 20. The fourth spade stands at 240 - 3 * 23 =
        // 171.
        int index;
        QPointF origin;
    } cards[] = {{0, {15, 240}},  {2, {15, 194}},  {3, {132, 240}},  {6, {132, 171}},
                 {7, {249, 240}}, {9, {249, 194}}, {10, {366, 240}}, {12, {366, 194}}};
    for (const auto& card : cards)
        EXPECT_EQ(frameOf(card.index).topLeft(), card.origin) << card.index;
}

TEST_F(HandViewTest, DummyOnTheRightShowsEachSuitsHighestCardOnTop) {
    g().trumpContract = 0;
    g().penaltyCardState = 0;
    view = std::make_unique<HandView>(QRectF(0, 0, 500, 400), nullptr);
    view->resize(500, 400);
    controller = std::make_unique<ClickingHandController>(view.get());
    controller->setPosition(kEast);
    controller->setFaceUp(true);
    view->setViewPosition(2);
    view->setCanSelectCards(false);
    view->setViewStyle(HandView::kDummyStyle);
    view->layoutSubviews();
    // East ♠T98 in the row at y 288, from the right edge leftwards.
    EXPECT_EQ(frameOf(0), QRectF(403, 288, 97, 160));
    EXPECT_EQ(frameOf(1), QRectF(380, 288, 97, 160));
    // Qt paints sibling widgets in the order of the child list, later ones on top. The ten must
    // therefore come after the nine, although it is first in the hand.
    const QObjectList stack = view->children();
    EXPECT_GT(stack.indexOf(view->cardViewsInHand().at(0)),
              stack.indexOf(view->cardViewsInHand().at(1)));
    // Notrump: spades, hearts, clubs, diamonds from the top row down.
    EXPECT_EQ(frameOf(3).y(), 248);   // ♥765
    EXPECT_EQ(frameOf(6).y(), 208);   // ♣AKQJ
    EXPECT_EQ(frameOf(10).y(), 168);  // ♦432
}

TEST_F(HandViewTest, AWestDummyStaysHiddenUntilTheCardAfterTheLead) {
    // Must be set before showHand, whose layout already decides whether the hand is hidden.
    g().dummyLetter = 'W';
    showHand(4, kWest, false);
    EXPECT_TRUE(view->isHidden());
    // One card in the trick is not enough. The view looks at the trick again at each layout, hence
    // the call after each card.
    g().currentTrick[1] = TheDeckRec{kAce, kSpades, 0, kNorth};
    view->layoutSubviews();
    EXPECT_TRUE(view->isHidden());
    g().currentTrick[2] = TheDeckRec{kTwo, kSpades, 0, kEast};
    view->layoutSubviews();
    EXPECT_FALSE(view->isHidden());
}

TEST_F(HandViewTest, AtTheEndOfTheDealDummyIsAFanAgain) {
    g().penaltyCardState = 0;
    showHand(1, kNorth, false);
    view->setViewStyle(HandView::kDummyStyle);
    // Reaching thirteen in this one entry is enough to end the dummy layout. The layout itself
    // changes the view's style, so the fan stays in force afterwards.
    g().seatCardsPlayed[2] = 13;
    view->layoutSubviews();
    EXPECT_EQ(view->viewStyle(), HandView::kFannedStyle);
}

TEST_F(HandViewTest, AnImpossibleCardDuringThePlayStopsTheLayout) {
    showHand(3, kSouth, false);
    // The list holds pointers, so equality later on means that the old card views were kept, not
    // rebuilt with the same cards.
    const QList<CardView*> before = view->cardViewsInHand();
    g().penaltyCardState = 0;
    // The ace is rank 13, so 14 is the first impossible rank.
    g().dealtHands[kSouth][5].rank = 14;
    view->layoutSubviews();
    EXPECT_EQ(view->cardViewsInHand(), before);
    EXPECT_EQ(g().logicErrorFlag, 1);
    EXPECT_EQ(platform::beepCount(), 1);
}

TEST_F(HandViewTest, TheReviewBoardWritesEachSuitOnOneLine) {
    // The dash leaves the fourth hand, East's, unspecified; South's thirteen cards are all this
    // drawing needs.
    ASSERT_TRUE(dealFromPbn("S:AKT52.Q3.J987.AK QJ987.KJ.AK.QJT9 643.A9876.QT5.32 -", kSouth));
    showHand(3, kSouth, false);
    view->setDisplaySmall(true);
    RecordingCanvas canvas(400);
    view->drawRect(canvas, view->bounds());
    // Lines are drawn from the bottom up, clubs first, each as a suit symbol followed by its
    // ranks. The ten is written "10", so AKT52 appears as "AK1052".
    EXPECT_EQ(canvas.textStrings(), QStringList({"\u2663 ", "AK", "\u2666 ", "J987", "\u2665 ",
                                                 "Q3", "\u2660 ", "AK1052"}));
    const QList<DrawCall> texts = canvas.texts();
    // Four lines at 22 units each: clubs at y 1, then 23, 45 and spades at 67.
    EXPECT_EQ(texts.at(6).origin, QPointF(1, 67));  // spades on the top line
    EXPECT_EQ(texts.at(0).origin, QPointF(1, 1));
    EXPECT_EQ(texts.at(2).color, QColor(Qt::red));
    EXPECT_GT(texts.at(7).origin.x(), texts.at(6).origin.x());
    EXPECT_EQ(texts.at(7).font.pointSizeF(), 20);
}

class HandViewClickTest : public HandViewTest {
protected:
    void SetUp() override {
        HandViewTest::SetUp();
        // With highlighting on, a card takes two clicks to play: one to raise it, one to confirm.
        g().optHighlightCard = 1;
        // South must be the hand to move, or clicks on this view count as stray ones.
        g().nextSeatUi = kSouth;
        showHand(3, kSouth, true);
    }
    void click(int index) { view->cardViewsInHand().at(index)->click(); }

    // Time stands still until a test calls advance, so a card in motion can be checked at a chosen
    // moment.
    FakeClock clock;
};

TEST_F(HandViewClickTest, TheFirstClickRaisesTheCardAndTheSecondPlaysIt) {
    click(4);
    ASSERT_EQ(controller->clicked.size(), 1);
    EXPECT_EQ(view->selectedCardView(), view->cardViewsInHand().at(4));
    EXPECT_TRUE(view->cardViewsInHand().at(4)->card()->isSelected());
    // The controller's index is one more than the view's, 5 for the card at 4.
    EXPECT_EQ(controller->selectedCardIndex(), 5);
    // Long enough for the raise to finish; the frame is read only after it.
    clock.advance(0.35);
    EXPECT_EQ(frameOf(4), QRectF(120, 50, 97, 160));  // raised by 20
    EXPECT_FALSE(view->clickDisabled());

    // Another card: the first goes back, the second rises.
    click(6);
    clock.advance(0.35);
    EXPECT_EQ(frameOf(4), QRectF(120, 30, 97, 160));
    EXPECT_EQ(frameOf(6), QRectF(180, 50, 97, 160));
    EXPECT_FALSE(view->cardViewsInHand().at(4)->card()->isSelected());

    // The second click on the raised card plays it: further clicks only beep.
    click(6);
    EXPECT_TRUE(view->clickDisabled());
    click(0);
    // The clicks on 4, 6 and 6 got through. The one on 0 came after the play and was turned away
    // with the single beep.
    EXPECT_EQ(controller->clicked.size(), 3);
    EXPECT_EQ(platform::beepCount(), 1);
}

TEST_F(HandViewClickTest, WithoutHighlightOneClickPlays) {
    // Switched off after the hand is laid out, so the option is read at the click and not at the
    // layout.
    g().optHighlightCard = 0;
    click(2);
    EXPECT_EQ(view->selectedCardView(), view->cardViewsInHand().at(2));
    EXPECT_TRUE(view->clickDisabled());
}

// A second click that the data source refuses leaves the hand's clicks enabled; the mark
// serves that click only, and the next second click on the raised card plays it.
TEST_F(HandViewClickTest, ARefusedSecondClickKeepsTheClicksForThatClickOnly) {
    click(4);
    controller->refuses = true;
    click(4);
    EXPECT_FALSE(view->clickDisabled());
    // The view takes the mark back to 0 once it has acted on it; left at 1, it would spare the
    // next click as well.
    EXPECT_EQ(g().penaltyCardPending, 0);
    controller->refuses = false;
    click(4);
    EXPECT_TRUE(view->clickDisabled());
}

TEST_F(HandViewClickTest, EveryThirdStrayClickRemindsTheUserWhichHandIsToMove) {
    TestResponder responder;
    g().nextSeatUi = kWest;
    responder.acceptAlerts(1);
    // The reminder comes with the third click, after which the count starts again from 0.
    for (int clicks = 0; clicks < 3; ++clicks) click(0);
    EXPECT_EQ(platform::beepCount(), 6);  // West to play: each click also beeps for that
    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_EQ(responder.alerts().at(0).message,
              "Hi Computer Buddy, would ya' be more careful in placing the cursor! Kindly change "
              "your cursor position to the West hand and choose a card.");
    EXPECT_EQ(responder.alerts().at(0).buttons, QStringList({"OK"}));
    EXPECT_EQ(g().strayClickCount, 0);
    EXPECT_TRUE(controller->clicked.isEmpty());
}

TEST_F(HandViewClickTest, AClickWhileTheFullTrickWaitsClearsItAndPicksNothing) {
    FakePlayPhase table;
    table.full = true;
    view->setGameViewController(&table);
    click(3);
    // The click is used up by clearing the trick: it neither reaches the controller nor raises a
    // card.
    EXPECT_EQ(table.clears, 1);
    EXPECT_TRUE(controller->clicked.isEmpty());
    EXPECT_EQ(view->selectedCardView(), nullptr);
}

TEST_F(HandViewClickTest, APlayedCardFliesToThePileAndTheHandClosesUp) {
    FakePile pile;
    controller->setDelegate(&pile);
    g().optAnimate = 1;
    CardView* played = view->cardViewsInHand().at(9);  // the ace of diamonds
    // Sets up by hand what a playing click leaves behind: the card picked and further clicks
    // disabled.
    view->setSelectedCardView(played);
    view->setClickDisabled(true);
    // The table counts from 1, so entry 10 goes with view index 9. It is emptied before the flight
    // so that the layout after landing finds twelve cards.
    g().dealtHands[kSouth][10] = TheDeckRec{};  // gone from the hand's source
    view->animateDiscard(played);
    // The card is still flying at 0.2 seconds and has landed by 0.45.
    clock.advance(0.2);
    EXPECT_TRUE(pile.arrived.isEmpty());
    clock.advance(0.25);
    ASSERT_EQ(pile.arrived.size(), 1);
    EXPECT_EQ(*pile.arrived.at(0), Card(kAce, kDiamonds));
    EXPECT_TRUE(played->isHidden());
    // Landing ends the turn for the view: clicks work again and the remaining cards are laid out
    // anew.
    EXPECT_FALSE(view->clickDisabled());
    EXPECT_EQ(view->cardViewsInHand().size(), 12);
}

TEST_F(HandViewClickTest, CardViewsAreFoundByRankAndSuit) {
    EXPECT_EQ(view->cardViewIndexForRank(kKing, kDiamonds), 10);
    EXPECT_EQ(platform::beepCount(), 0);
    // The ace of spades is North's. A miss returns 0, which is also the index of the first card,
    // so only the beep and the error flag tell the two apart.
    EXPECT_EQ(view->cardViewIndexForRank(kAce, kSpades), 0);
    EXPECT_EQ(platform::beepCount(), 1);
    EXPECT_EQ(g().logicErrorFlag, 1);
}

TEST(HandViewOffsetsTest, EachSideOfTheScreenHasItsRaisedCardRoomAndItsWayToThePile) {
    struct Case {
        int viewPosition;
        QPointF cardOrigin;
        QPointF selectedCardOffset;
        QPointF discardPileCardOrigin;
    };
    // The card origin is subtracted from the plain place of a hand: at the bottom 240 - 210 = 30,
    // at the top 0 - (-15) = 15. A raised bottom card then goes up by its offset, from 30 to 50.
    // Positions 0 and 5 lie outside the four sides and give zeros.
    const Case cases[] = {
        {1, {-15, 0}, {-15, 0}, {210, 80}}, {2, {0, 20}, {0, 20}, {100, 200}},
        {3, {0, 210}, {0, 20}, {201, 210}}, {4, {0, 20}, {0, 20}, {300, 200}},
        {0, {0, 0}, {0, 0}, {0, 0}},        {5, {0, 0}, {0, 0}, {0, 0}},
    };
    HandView view;
    for (const Case& c : cases) {
        // The position alone decides all three points; no deal, controller or layout is needed.
        view.setViewPosition(c.viewPosition);
        EXPECT_EQ(view.cardOrigin(), c.cardOrigin) << c.viewPosition;
        EXPECT_EQ(view.selectedCardOffset(), c.selectedCardOffset) << c.viewPosition;
        EXPECT_EQ(view.discardPileCardOrigin(), c.discardPileCardOrigin) << c.viewPosition;
    }
}

TEST(HandViewNamesTest, PositionsAndSuits) {
    EXPECT_EQ(HandView::stringForPosition(1), "North");
    EXPECT_EQ(HandView::stringForPosition(4), "West");
    // A position without a seat gives a single space, unlike the controller's positionAsWord,
    // which gives "error".
    EXPECT_EQ(HandView::stringForPosition(0), " ");
    EXPECT_EQ(HandView::suitStringAsUnicode(1), "\u2660");
    EXPECT_EQ(HandView::suitStringAsUnicode(4), "\u2666");
    EXPECT_EQ(HandView::colorForSuit(2), QColor(Qt::red));
    EXPECT_EQ(HandView::colorForSuit(3), QColor(Qt::black));
}

}  // namespace
