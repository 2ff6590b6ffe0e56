// The fourth hand's holding tests: honour combinations of a dealt holding, whether the top
// card leaves the second card master, and the count records a defender reads.
#include "engine/core/global.h"
#include "engine/play/east_west/count_signals.h"
#include "engine/play/east_west/fourth_hand_questions.h"
#include "tests/support/record_fixture.h"

namespace {

class FourthHandQuestionsTest : public RecordTest {
protected:
    void setDealt(Suit suit, std::initializer_list<Rank> ranks) {
        int slot = 1;
        for (Rank r : ranks) g.workHand[suit][slot++].rank = r;
        for (; slot <= 13; ++slot) g.workHand[suit][slot].rank = kNoCard;
    }
    void setHeld(Seat seat, Suit suit, std::initializer_list<Rank> ranks) {
        int slot = 1;
        for (Rank r : ranks) {
            g.handCards[seat][suit][slot].rank = r;
            g.handCards[seat][suit][slot++].suit = suit;
        }
    }
};

TEST_F(FourthHandQuestionsTest, HonourCombinationsThatMakeTricksTogether) {
    const struct {
        const char* name;
        std::initializer_list<Rank> dealt;
        bool expected;
    } cases[] = {
        {"ace-king", {kAce, kKing}, true},
        {"ace-queen doubleton", {kAce, kQueen}, false},
        {"ace-queen-small", {kAce, kQueen, 3}, true},
        {"ace-jack with two small", {kAce, kJack, 4, 3}, true},
        {"king-queen-small", {kKing, kQueen, 2}, true},
        {"king-jack with two small", {kKing, kJack, 4, 3}, false},
        {"king-jack-ten-small", {kKing, kJack, kTen, 3}, true},
        {"king-jack with three small", {kKing, kJack, 5, 4, 3}, true},
        {"queen-ten with two small", {kQueen, kTen, 4, 3}, true},
        {"jack-ten with two small", {kJack, kTen, 4, 3}, false},
        {"jack-ten with three small", {kJack, kTen, 5, 4, 3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setDealt(kHearts, c.dealt);
        EXPECT_EQ(workHandHonourCombination(kHearts), c.expected);
    }
    EXPECT_FALSE(workHandHonourCombination(0));
    EXPECT_FALSE(workHandHonourCombination(5));
}

TEST_F(FourthHandQuestionsTest, TopCardLeavesSecondMasterWithoutChangingPlayedCards) {
    g.curSeat = kEast;
    g.bidderSeat = kEast;
    g.curSuit = kSpades;
    g.suitCardsOut[kSpades][1].rank = kAce;
    g.suitCardsOut[kSpades][1].suit = kSpades;
    // King-queen after the ace: the queen is master once the king goes.
    setHeld(kEast, kSpades, {kKing, kQueen});
    EXPECT_TRUE(topCardLeavesSecondMaster());
    EXPECT_EQ(g.suitCardsOut[kSpades][1].rank, kAce);
    EXPECT_EQ(g.suitCardsOut[kSpades][2].rank, kNoCard);
    // King-jack after the ace: the queen is still out.
    setHeld(kEast, kSpades, {kKing, kJack});
    EXPECT_FALSE(topCardLeavesSecondMaster());
    EXPECT_EQ(g.suitCardsOut[kSpades][2].rank, kNoCard);
}

TEST_F(FourthHandQuestionsTest, PartnersCountIsReadFromPartnersOwnRecord) {
    // East showed an even count in spades (record 1); South owns record 2 with an odd count.
    g.ntDefenceInference[1].seat = kEast;
    g.ntDefenceInference[1].a[kSpades] = kSpades;
    g.ntDefenceInference[1].b[kSpades] = 2;
    g.ntDefenceInference[2].seat = kSouth;
    g.ntDefenceInference[2].a[kHearts] = kHearts;
    g.ntDefenceInference[2].b[kHearts] = 1;
    g.curSeat = kWest;
    g.curSuit = kSpades;
    EXPECT_TRUE(partnerShowedEven());
    EXPECT_FALSE(partnerShowedOdd());
    // The kind belongs to another suit.
    g.curSuit = kHearts;
    EXPECT_FALSE(partnerShowedEven());
    EXPECT_FALSE(partnerShowedOdd());
    // North's partner is South, whose record shows an odd count in hearts.
    g.curSeat = kNorth;
    EXPECT_TRUE(partnerShowedOdd());
    g.curSuit = 0;
    EXPECT_FALSE(partnerShowedOdd());
    EXPECT_EQ(partnerCountSignal(), -1);
}

}  // namespace
