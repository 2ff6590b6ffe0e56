// The rules for the kept notrump suit: partner's ace-jack over the seat's ten, the memo suit's
// touching top cards, and the suit beside a king stopper.
#include <string_view>

#include "engine/play/notrump/kept_suit_rules.h"
#include "tests/engine/play/notrump/declarer_lead_fixture.h"

namespace {

class KeptSuitRulesTest : public DeclarerLeadFixture {};

// South K-Q-4 of spades, 7-3-2 of hearts, A-8-7-6 of diamonds and K-Q of clubs once its ace
// has won West's club lead.
constexpr std::string_view kKingQueenSpades =
    "N:J32.A654.K54.432 A98.KQJ.QJT9.JT9 KQ4.732.A876.AKQ T765.T98.32.8765";
// East holds the heart ace too: spades and hearts are both open for the side.
constexpr std::string_view kTwoOpenSuits =
    "N:J32.Q654.K54.432 A98.AKJ.QJT9.JT9 KQ4.732.A876.AKQ T765.T98.32.8765";
// North's A-J-3 of spades over South's T-4-2.
constexpr std::string_view kAceJackOverTen =
    "N:AJ3.Q654.K54.432 K98.AKJ.QJT9.JT9 T42.732.A876.AKQ Q765.T98.32.8765";

TEST_F(KeptSuitRulesTest, MemoSuitTopTwoTouchBelowTheRunOrFromTheKing) {
    struct Case {
        Suit memo;
        bool touching;
    };
    // K-Q of spades; K-Q of clubs below the played ace; 7-3-2 and A-8-7-6 do not qualify.
    for (const Case& c :
         {Case{kSpades, true}, Case{kClubs, true}, Case{kHearts, false}, Case{kDiamonds, false}}) {
        SCOPED_TRACE(c.memo);
        start(kKingQueenSpades, '3', {{"C8", "C2", "C9", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.playMemoSuitB = c.memo;
        const Suit cur = g.curSuit;
        EXPECT_EQ(memoSuitTopTwoTouching(), c.touching);
        EXPECT_EQ(g.curSuit, cur);
    }
}

TEST_F(KeptSuitRulesTest, TheSuitBesideAKingStopperNeedsExactlyTwoOpenSuits) {
    struct Case {
        std::string_view pbn;
        bool found;
    };
    // Two open suits: hearts beside the spade king. Only spades open: nothing.
    for (const Case& c : {Case{kTwoOpenSuits, true}, Case{kKingQueenSpades, false}}) {
        SCOPED_TRACE(c.pbn);
        start(c.pbn, '3', {{"C8", "C2", "C9", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.chosenSuit = kNoSuit;
        const Suit cur = g.curSuit;
        EXPECT_EQ(findSuitBesideKingStopper(), c.found);
        EXPECT_EQ(g.chosenSuit == kHearts, c.found);
        EXPECT_EQ(g.curSuit, cur);
    }
}

TEST_F(KeptSuitRulesTest, OnceTheLongHonourRulesRunTheTenIsLedUnderPartnersAceJack) {
    for (Flag ntPlay : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(static_cast<int>(ntPlay));
        start(kAceJackOverTen, '3', {{"C8", "C2", "C9", "CA"}});
        ASSERT_EQ(g.curSeat, kSouth);
        g.notrumpLeadSuit = kSpades;
        g.ntPlayFlag = ntPlay;
        Flag decided = 0;
        playKeptNotrumpSuitRules(decided);
        EXPECT_EQ(decided != 0 && g.chosenSuit == kSpades && chosenRank() == kTen, ntPlay != 0);
        EXPECT_EQ(g.ntPlayFlag, ntPlay);
    }
}

TEST_F(KeptSuitRulesTest, WithNoKeptSuitTheRulesGoBackToTheSuitWonLast) {
    start(kAceJackOverTen, '3', {{"C8", "C2", "C9", "CA"}});
    ASSERT_EQ(g.curSeat, kSouth);
    g.notrumpLeadSuit = 0;
    Flag decided = 0;
    playKeptNotrumpSuitRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kClubs);
}

}  // namespace
namespace {

// Diamonds kept, South's A-8-7-6 under North's K-5-4: the ace and king are the side's but
// South is the longer hand, so the suit is not cashed from the top: the lowest card is led.
TEST_F(KeptSuitRulesTest, TheKeptSuitWithTheTopCardsOursIsLedLowFromTheLongerHand) {
    start(kKingQueenSpades, '3', {{"C8", "C2", "C9", "CA"}});
    ASSERT_EQ(g.curSeat, kSouth);
    g.notrumpLeadSuit = kDiamonds;
    Flag decided = 0;
    playKeptNotrumpSuitRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(chosenRank(), kSeven - 1);  // the six
}

}  // namespace
