/*
 * Checks how a hand controller turns the shared deal into the thirteen cards a hand view asks for
 * by index. The fixture deals a known board into the global state and seats one controller at
 * South; the tests then change globals, the seat or the view passed in, and read the cards back.
 * Most views here are not attached to the controller, so what depends on the view comes through
 * the argument alone. Trumps, review flag and deal must be set before the cards are asked for.
 */
#include "ui/table/cards/hand_controller.h"

#include <gtest/gtest.h>

#include "engine/core/global.h"
#include "tests/support/deal_fixture.h"
#include "tests/ui/support/qt_printers.h"
#include "ui/platform/sound.h"
#include "ui/table/cards/hand_view.h"

namespace {

AGlobal& g() {
    return sharedGlobal();
}

// South holds ♠AK52 ♥QJ3 ♦T98 ♣A74.
constexpr const char* kDeal =
    "S:AK52.QJ3.T98.A74 QJT9.AK2.AKQ2.Q2 8763.T984.J7.KJ3 4.765.6543.T9865";

// The cards of a list as "AS KS ..." (rank, then the suit letter), the null entry left out.
QString cardsOf(const QList<CardRef>& cards) {
    // The suit number is the position in this string: 1 gives S and 4 gives D, with the underscore
    // filling place 0 for no suit.
    static const QString suits = QStringLiteral("_SHCD");
    QStringList names;
    for (const CardRef& card : cards) {
        if (!card) continue;
        QString rank = card->stringValueOfRank();
        // The ten is the one rank with two characters; as T it keeps each card at two letters.
        if (rank == QLatin1String("10")) rank = QStringLiteral("T");
        names.append(rank + suits.mid(card->suit(), 1));
    }
    return names.join(QLatin1Char(' '));
}

QString cardsShownBy(HandController& controller, const HandView& view) {
    QList<CardRef> cards;
    // Card indices run from 1 to the hand's size, not from 0. A missing card comes back null and
    // cardsOf drops it, so a gap shows as a shorter list.
    for (int index = 1; index <= controller.numberOfCardsInHand(); ++index) {
        cards.append(controller.cardForIndex(&view, index));
    }
    return cardsOf(cards);
}

class HandControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The controller gets no copy of the deal here, only a seat; its cards come from the
        // global state when asked for.
        ASSERT_TRUE(dealFromPbn(kDeal, kSouth));
        controller.setPosition(kSouth);
        controller.setFaceUp(true);
    }

    HandController controller;
};

TEST_F(HandControllerTest, TheTrumpSuitLeadsOnlyInDummysLayout) {
    struct Case {
        Flag trumpContract;
        Suit trumpSuit;
        int viewStyle;
        const char* cards;
    };
    const Case cases[] = {
        // Before the auction ends, and in notrump, spades, hearts, clubs, diamonds.
        {0, kNoSuit, HandView::kDummyStyle, "AS KS 5S 2S QH JH 3H AC 7C 4C TD 9D 8D"},
        {1, kNoSuit, HandView::kDummyStyle, "AS KS 5S 2S QH JH 3H AC 7C 4C TD 9D 8D"},
        {1, kSpades, HandView::kDummyStyle, "AS KS 5S 2S QH JH 3H AC 7C 4C TD 9D 8D"},
        // Dummy shows its trumps first, then the other suits alternating in colour.
        {1, kHearts, HandView::kDummyStyle, "QH JH 3H AS KS 5S 2S TD 9D 8D AC 7C 4C"},
        {1, kClubs, HandView::kDummyStyle, "AC 7C 4C AS KS 5S 2S QH JH 3H TD 9D 8D"},
        {1, kDiamonds, HandView::kDummyStyle, "TD 9D 8D AS KS 5S 2S QH JH 3H AC 7C 4C"},
        // A fanned hand keeps the usual order whatever the trumps.
        {1, kDiamonds, HandView::kFannedStyle, "AS KS 5S 2S QH JH 3H AC 7C 4C TD 9D 8D"},
    };
    for (const Case& c : cases) {
        g().trumpContract = c.trumpContract;
        g().trumpSuit = c.trumpSuit;
        HandView view;
        view.setViewStyle(c.viewStyle);
        EXPECT_EQ(cardsShownBy(controller, view), c.cards)
            << "trumps " << c.trumpSuit << " style " << c.viewStyle;
    }
    // A card that can't be found beeps, so silence means that each order above was complete.
    EXPECT_EQ(platform::beepCount(), 0);
}

TEST_F(HandControllerTest, CardsAlreadyPlayedStillAppear) {
    loadHandsForPlay();
    // Emptying the hands in play after loading them shows that the controller does not take its
    // cards from there.
    g().handCards = {};  // every card of the deal played
    HandView view;
    EXPECT_EQ(cardsShownBy(controller, view), "AS KS 5S 2S QH JH 3H AC 7C 4C TD 9D 8D");
}

TEST_F(HandControllerTest, TheReviewOfThePreviousBoardShowsItsCards) {
    // dealFromPbn overwrites the current deal, so it is saved, the second board is moved to the
    // review's table, and the first is put back. The two boards differ at South, so the expected
    // cards can come from the review table alone.
    const DealTable current = g().dealtHands;
    ASSERT_TRUE(
        dealFromPbn("N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765"));
    g().printBoardDeal = g().dealtHands;
    g().dealtHands = current;
    g().reviewWindowFlag = 1;
    HandView view;
    EXPECT_EQ(cardsShownBy(controller, view), "7S 6S 5S 4H 3H 2H TC 9C 8C AD KD QD JD");
}

TEST_F(HandControllerTest, WithoutADealEveryCardIsMissingWithABeep) {
    // Wipes the deal that SetUp made, while the controller keeps its seat.
    resetSharedGlobalForTests();
    HandView view;
    for (int index = 1; index <= 13; ++index)
        EXPECT_EQ(controller.cardForIndex(&view, index), nullptr);
    EXPECT_EQ(platform::beepCount(), 13);
}

TEST_F(HandControllerTest, AnIndexOutsideTheHandGivesNoCard) {
    HandView view;
    // 0 and 14 are the nearest misses on either side of the range 1 to 13.
    for (int index : {0, 14, -1})
        EXPECT_EQ(controller.cardForIndex(&view, index), nullptr) << index;
}

TEST_F(HandControllerTest, FindsTheIndexOfACardByRankAndSuit) {
    HandView view;
    // Spades take indices 1 to 4 and hearts 5 to 7, so the first club is 8.
    EXPECT_EQ(controller.indexOfCard(&view, makeCard(kAce, kClubs)), 8);
    EXPECT_EQ(controller.indexOfCard(&view, makeCard(kTwo, kSpades)), 4);
    // North's ace of hearts is not South's.
    EXPECT_EQ(controller.indexOfCard(&view, makeCard(kAce, kHearts)), HandController::kNotFound);
    EXPECT_EQ(controller.indexOfCard(&view, CardRef()), HandController::kNotFound);
}

TEST_F(HandControllerTest, SeatNamesAndLetters) {
    const struct {
        int position;
        const char* letter;
        const char* word;
    } cases[] = {{1, "N", "North"}, {2, "E", "East"},  {3, "S", "South"},
                 {4, "W", "West"},  {0, "_", "error"}, {5, "", "error"}};
    for (const auto& c : cases) {
        controller.setPosition(c.position);
        EXPECT_EQ(controller.positionAsLetter(), c.letter) << c.position;
        EXPECT_EQ(controller.positionAsWord(), c.word) << c.position;
    }
}

TEST_F(HandControllerTest, ANewControllerHasNoPickedCardAndIsVisible) {
    HandController fresh;
    EXPECT_EQ(fresh.selectedCardIndex(), -1);
    EXPECT_TRUE(fresh.visible());
    EXPECT_EQ(fresh.numberOfCardsInHand(), 13);
}

TEST_F(HandControllerTest, GivingTheControllerAViewWiresTheViewToIt) {
    HandView view;
    HandController wired(&view);
    EXPECT_EQ(view.controller(), &wired);
    EXPECT_EQ(wired.view(), &view);
}

}  // namespace
