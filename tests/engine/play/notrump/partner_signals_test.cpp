// What a defender on lead remembers: partner's signal cards read normally and reversed, the
// suits either defender has led, and the switch that marks partner's void suit as led.
#include "engine/play/notrump/partner_signals.h"

#include "engine/core/card_ranks.h"
#include "tests/engine/play/support/support_position.h"

namespace {

// East declares in notrump; South defends with North as partner, West is dummy.
class PartnerSignalsTest : public SupportPositionTest {
protected:
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kEast, kNoSuit, '3');
    }
    void partnerSignals(Suit suit, Rank first, Rank second) {
        g.playNoteTable[kNorth][suit][1].rank = first;
        g.playNoteTable[kNorth][suit][2].rank = second;
    }
};

TEST_F(PartnerSignalsTest, HighLowEncouragesUnlessSignalsAreReversed) {
    constexpr Rank kThree = 2;
    struct Case {
        Rank first, second;
        std::string_view played;
        bool reversed;
        bool encourages;
    };
    const Case cases[] = {
        {kEight + 1, kThree, "", false, true},    // the nine then the three: high-low
        {kEight + 1, kThree, "", true, false},
        {kThree, kEight + 1, "", false, false},   // low-high
        {kThree, kEight + 1, "", true, true},
        {kNoCard, kNoCard, "AKQJT", false, false},  // no signal, five cards gone
        {kNoCard, kNoCard, "AKQJT", true, true},
        {kNoCard, kNoCard, "AKQJ", true, false},    // only four cards gone
        {kSeven, kNoCard, "AKQJT", true, false},    // a single card above the five
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << "-" << c.second << " played " << c.played
                                        << (c.reversed ? " reversed" : " normal"));
        g.nsRevSign = c.reversed ? 1 : 0;
        partnerSignals(kClubs, c.first, c.second);
        setPlayed(kClubs, c.played);
        EXPECT_EQ(partnerSignalEncourages(kClubs), c.encourages);
    }
    EXPECT_FALSE(partnerSignalEncourages(kNoSuit));
}

TEST_F(PartnerSignalsTest, SuitLedByEitherDefender) {
    g.curSuit = kHearts;
    EXPECT_TRUE(suitNotLedBySide());
    g.seatLedSuit[seatIndexNSWE(kNorth)][kHearts] = 1;  // only partner led hearts
    EXPECT_FALSE(suitNotLedBySide());
    EXPECT_EQ(g.curSeat, kSouth);
    g.curSuit = kDiamonds;
    g.seatLedSuit[seatIndexNSWE(kSouth)][kDiamonds] = 1;
    EXPECT_FALSE(suitNotLedBySide());
    g.curSuit = kClubs;
    EXPECT_TRUE(suitNotLedBySide());
}

TEST_F(PartnerSignalsTest, SwitchMarksPartnersVoidSuitAsLed) {
    // The last trick was won in spades; partner (North) is void there.
    g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kSouth};
    setHolding(kSouth, kSpades, "K4");
    setHolding(kSouth, kHearts, "8532");
    setHolding(kSouth, kClubs, "J62");
    setHolding(kSouth, kDiamonds, "Q97");
    setHolding(kNorth, kHearts, "Q764");
    setHolding(kWest, kSpades, "Q85");
    setHolding(kWest, kHearts, "AK");
    setHolding(kWest, kClubs, "AKQ5");
    setHolding(kWest, kDiamonds, "8532");
    countHands();
    EXPECT_TRUE(chooseDefenceSwitchSuit());
    EXPECT_EQ(g.seatLedSuit[seatIndexNSWE(kNorth)][kSpades], 1);
    EXPECT_EQ(g.curSeat, kSouth);
    // South's first unled suit without dummy's master: spades are marked led by partner and
    // dummy holds the masters of hearts and clubs; diamonds are free.
    EXPECT_EQ(g.chosenSuit, kDiamonds);
}

TEST_F(PartnerSignalsTest, PartnerBeatBothOpponentsInTheLastTrick) {
    // Last trick led by West, North (partner) third.
    g.lastTrick[1] = TheDeckRec{kEight, kClubs, 0, kWest};
    g.lastTrick[2] = TheDeckRec{kTen, kClubs, 0, kNorth};
    g.lastTrick[3] = TheDeckRec{kNine, kClubs, 0, kEast};
    g.lastTrick[4] = TheDeckRec{kAce, kClubs, 0, kSouth};
    EXPECT_TRUE(partnerBeatOpponentsLastTrick());
    g.lastTrick[3].rank = kJack;
    EXPECT_FALSE(partnerBeatOpponentsLastTrick());
}

}  // namespace
