// The defender's lead after the plan suit and partner's suit: partner's untouched recorded
// suit (top from an honour, else low), the jack second returned after partner's low lead, and
// a weak leader's lead against three notrump in a suit dummy is short and low in.
#include "engine/play/notrump/defence_switch_rules.h"

#include <string_view>

#include "tests/engine/play/support/support_position.h"

namespace {

class DefenceSwitchRulesTest : public SupportPositionTest {
protected:
    Flag run() {
        countHands();
        Flag decided = 0;
        notrumpDefenceSwitchRules(decided, t);
        return decided;
    }

    // South defends three notrump with dummy on its left (East declares, West is dummy).
    void dummyOnTheLeft() {
        contract(kEast, kNoSuit, '3');
        g.savedLeadSeat = kSouth;
        setHolding(kWest, kSpades, "AK3");
        setHolding(kWest, kHearts, "T53");
        setHolding(kWest, kDiamonds, "85");
        setHolding(kWest, kClubs, "Q76");
        setHolding(kSouth, kSpades, "T42");
    }

    NotrumpLeadTerms t;
};

TEST_F(DefenceSwitchRulesTest, PartnersUntouchedRecordedSuitOncePartnerIsOutOfTheLastSuit) {
    struct Case {
        std::string_view south;
        std::string_view played;  // diamonds played, by declarer
        int card;
        Suit memo;
    };
    // Untouched: the queen leads, a lower top card gives way to the lowest card. Once declarer
    // has played a diamond the suit is no longer untouched, and early in the play the jack over
    // small cards is led from partner's suit.
    for (const Case c : {Case{"Q62", "", 1, kDiamonds}, Case{"J62", "", 3, kNoSuit},
                         Case{"J62", "A", 1, kNoSuit}}) {
        SCOPED_TRACE(testing::Message() << c.south << " played " << c.played);
        dummyOnTheLeft();
        g.leadMemo = kNoSuit;
        setHolding(kNorth, kDiamonds, "K9");
        setHolding(kSouth, kDiamonds, c.south);
        setPlayed(kDiamonds, c.played);
        g.suitCardsOut[kDiamonds][1].seat = kEast;
        // Partner has no club left; clubs won the last trick.
        g.lastTrickWinner.suit = kClubs;
        g.curSuit = kClubs;
        t.lastWinnerSuit = kClubs;
        t.partnerRecorded = kDiamonds;
        t.tricks = 3;
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, c.card);
        EXPECT_EQ(g.leadMemo, c.memo);
    }
}

TEST_F(DefenceSwitchRulesTest, JackSecondReturnedAfterPartnersLowLead) {
    struct Case {
        std::string_view dealt;
        std::string_view dummy;
        Rank partnersLead;
        bool returned;
    };
    // K-J-4 won the first trick under partner's low heart and dummy's ten: the jack goes back
    // and hearts become the leader's plan. Not from A-J-x, not over dummy's queen, not after
    // partner's ten.
    for (const Case c : {Case{"KJ4", "T53", 3, true}, Case{"AJ4", "T53", 3, false},
                         Case{"KJ4", "Q53", 3, false}, Case{"KJ4", "T53", 9, false}}) {
        SCOPED_TRACE(testing::Message() << c.dealt << " dummy " << c.dummy);
        dummyOnTheLeft();
        g.leadMemo = kNoSuit;
        g.defencePlanSuit = kNoSuit;
        g.defencePlanSeat = kNoSeat;
        g.leaderLetter = 'N';
        g.ledCardSuit = kHearts;
        g.ledCardRank = c.partnersLead;
        setWorkHolding(kHearts, c.dealt);
        setHolding(kSouth, kHearts, c.dealt.substr(1));
        setHolding(kWest, kHearts, c.dummy);
        g.lastTrickWinner.suit = kHearts;
        g.lastTrickWinner.rank = c.dealt[0] == 'K' ? kKing : kAce;
        g.curSuit = kHearts;
        t.lastWinnerSuit = kHearts;
        t.tricks = 1;
        run();
        if (c.returned) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_EQ(g.leadMemo, kHearts);
            EXPECT_EQ(g.defencePlanSuit, kHearts);
            EXPECT_EQ(g.defencePlanSeat, kSouth);
        } else {
            EXPECT_NE(g.leadMemo, kHearts);
            EXPECT_NE(g.defencePlanSuit, kHearts);
        }
    }
}

TEST_F(DefenceSwitchRulesTest, WeakLeaderAgainstThreeNotrumpLeadsDummysShortLowSuit) {
    struct Case {
        std::string_view clubs;
        Suit openingLead;
        char ourCall;  // the caller's letter of our saved call A
        Flag decided;
        int card;
    };
    // West declares, East is dummy with 9-5 of clubs: from K-10-4 the ten, from 8-5-4 the
    // lowest. Not when the opening-lead suit still promises (four cards to the queen-jack over
    // dummy's ten doubleton, led low), nor when our side has called.
    for (const Case c : {Case{"KT4", kSpades, kUnset, 1, 2}, Case{"854", kSpades, kUnset, 1, 3},
                         Case{"KT4", kDiamonds, kUnset, 0, 0}, Case{"KT4", kSpades, 'N', 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.clubs << " lead " << c.openingLead);
        contract(kWest, kNoSuit, '3');
        g.savedLeadSeat = kSouth;
        g.chosenCardIndex = 0;
        g.defencePlanSuit = kNoSuit;
        setHolding(kEast, kSpades, "AK3");
        setHolding(kEast, kHearts, "KQ2");
        setHolding(kEast, kClubs, "95");
        setHolding(kEast, kDiamonds, "T3");
        setHolding(kSouth, kSpades, "J8");
        setHolding(kSouth, kHearts, "J3");
        setHolding(kSouth, kClubs, c.clubs);
        setWorkHolding(kClubs, c.clubs);
        setHolding(kSouth, kDiamonds, "QJ5");
        setWorkHolding(kDiamonds, "QJ52");
        setPlayed(kDiamonds, "2");
        g.ledCardSuit = c.openingLead;
        g.ledCardRank = 1;
        g.leaderLetter = 'S';
        g.nsSavedCallA[kCallLetter] = c.ourCall;
        g.sideSeatLetterMark[1] = kUnset;  // no seat mark for either side
        g.sideSeatLetterMark[2] = kUnset;
        g.lastTrickWinner.suit = kHearts;
        g.curSuit = kHearts;
        t.lastWinnerSuit = kHearts;
        t.tricks = 3;
        EXPECT_EQ(run(), c.decided);
        if (c.decided) {
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, c.card);
            EXPECT_EQ(g.defencePlanSuit, kClubs);
            EXPECT_EQ(g.defencePlanSeat, kSouth);
        }
    }
}

}  // namespace
