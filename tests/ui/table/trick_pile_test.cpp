// The trick pile: where each card lies, the gathered stack, and the clearing of a trick.
#include "ui/table/play/trick_pile.h"

#include <gtest/gtest.h>

#include "engine/core/types.h"
#include "tests/ui/support/fake_clock.h"
#include "tests/ui/support/qt_printers.h"
#include "ui/platform/geometry.h"
#include "ui/platform/user_defaults.h"
#include "ui/platform/view_animation.h"
#include "ui/table/cards/card_view.h"

namespace {

// A pile 300 x 330: a card's corner can move 203 across and 170 up.
class TrickPileTest : public ::testing::Test {
protected:
    TrickPileTest() {
        view.resize(300, 330);
        pile.setView(&view);
    }

    // The West, North, East and South cards of a trick, played from the left, top, right and
    // bottom of the screen.
    void playTrick() {
        pile.setCard(makeCard(12, kHearts), 4);
        pile.setCard(makeCard(13, kHearts), 1);
        pile.setCard(makeCard(2, kHearts), 2);
        pile.setCard(makeCard(5, kHearts), 3);
        view.layoutIfNeeded();
    }

    QList<QPointF> origins() const {
        QList<QPointF> result;
        for (CardView* card : view.cardViews()) result.append(platform::frame(card).topLeft());
        return result;
    }

    FakeClock clock;
    DiscardPileView view;
    DiscardPileController pile;
};

TEST_F(TrickPileTest, EachCardLiesAtTheEdgeOfTheSideItCameFrom) {
    playTrick();
    EXPECT_TRUE(pile.isFull());
    ASSERT_EQ(view.cardViews().size(), 4);
    EXPECT_EQ(origins(), (QList<QPointF>{{0, 90}, {106.5, 170}, {203, 80}, {96.5, 0}}));
    // In the order played, each on top of the one before.
    EXPECT_EQ(view.cardViews()[0]->card()->rank(), 12);
    EXPECT_EQ(view.cardViews()[3]->card()->rank(), 5);
    for (CardView* card : view.cardViews()) EXPECT_TRUE(card->card()->isFaceUp());
}

TEST_F(TrickPileTest, TheCompleteTrickIsGatheredTurnedOverAndFadesAway) {
    platform::UserDefaults::standard().setBool(QStringLiteral("TWAnimate"), true);
    playTrick();
    pile.gatherAndClearTrick();

    // The stack: from (101.5, 158), each card 3 right of and 3 below the one before.
    EXPECT_EQ(origins(), (QList<QPointF>{{104.5, 155}, {107.5, 152}, {110.5, 149}, {113.5, 146}}));
    EXPECT_FALSE(view.readyToClearDiscard());
    EXPECT_TRUE(pile.cards().isEmpty());
    EXPECT_FALSE(pile.isFull());
    for (CardView* card : view.cardViews()) {
        EXPECT_FALSE(card->card()->isFaceUp());
        EXPECT_FALSE(card->isHidden());
    }

    // 0.8 s later the stack fades out over 0.45 s.
    clock.advance(0.79);
    EXPECT_EQ(platform::viewAlpha(view.cardViews()[0]), 1.0);
    clock.advance(0.25);
    EXPECT_LT(platform::viewAlpha(view.cardViews()[0]), 1.0);
    EXPECT_FALSE(view.cardViews()[0]->isHidden());
    clock.advance(0.25);
    for (CardView* card : view.cardViews()) EXPECT_TRUE(card->isHidden());
}

TEST_F(TrickPileTest, WithoutAnimationTheTrickVanishesAfterThePause) {
    platform::UserDefaults::standard().setBool(QStringLiteral("TWAnimate"), false);
    playTrick();
    pile.gatherAndClearTrick();
    clock.advance(0.79);
    EXPECT_FALSE(view.cardViews()[0]->isHidden());
    clock.advance(0.02);
    for (CardView* card : view.cardViews()) {
        EXPECT_TRUE(card->isHidden());
        EXPECT_FALSE(card->card()->isFaceUp());
    }
}

TEST_F(TrickPileTest, ResetEmptiesThePileWithoutTurningTheCards) {
    pile.setCard(makeCard(9, kClubs), 3);
    view.layoutIfNeeded();
    const CardRef played = view.cardViews()[0]->card();
    pile.resetDiscardPile();
    view.layoutIfNeeded();
    EXPECT_TRUE(view.cardViews().isEmpty());
    EXPECT_TRUE(played->isFaceUp());
}

TEST_F(TrickPileTest, EntriesAreFoundByIndexOnly) {
    EXPECT_FALSE(pile.dictionaryForIndex(0).has_value());
    CardRef card = makeCard(7, kSpades);
    card->setSelected(true);
    pile.setCard(card, 1);
    ASSERT_TRUE(pile.dictionaryForIndex(0).has_value());
    EXPECT_EQ(pile.dictionaryForIndex(0)->position, 1);
    EXPECT_FALSE(card->isSelected()) << "a played card is no longer selected";
    EXPECT_FALSE(pile.dictionaryForIndex(1).has_value());
    EXPECT_FALSE(pile.dictionaryForIndex(4).has_value());
    EXPECT_FALSE(pile.dictionaryForIndex(-1).has_value());
}

}  // namespace
