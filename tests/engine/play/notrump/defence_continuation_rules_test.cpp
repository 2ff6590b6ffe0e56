// The defender's continuations in notrump: the honour touching the card that won the first
// trick (ducked under dummy's king with the jack), and partner's signal in the memo suit, which
// replaces a choice an earlier rule made.
#include "engine/play/notrump/defence_continuation_rules.h"

#include <string_view>

#include "tests/engine/play/support/support_position.h"

namespace {

class DefenceContinuationRulesTest : public SupportPositionTest {
protected:
    // South defends three notrump, East declares and West is dummy; partner North led a low
    // heart.
    void SetUp() override {
        SupportPositionTest::SetUp();
        contract(kEast, kNoSuit, '3');
        g.savedLeadSeat = kSouth;
        g.leaderLetter = 'N';
        g.ledCardSuit = kHearts;
        g.ledCardRank = 3;  // the four
        setHolding(kWest, kSpades, "AK3");
        setHolding(kWest, kDiamonds, "QJ5");
        setHolding(kWest, kClubs, "KQJ97");
        setHolding(kSouth, kSpades, "T42");
        setHolding(kSouth, kDiamonds, "K74");
        setHolding(kSouth, kClubs, "82");
    }

    Flag run(Flag decided = 0) {
        countHands();
        notrumpDefenceContinuationRules(decided, t);
        return decided;
    }

    NotrumpLeadTerms t;
};

TEST_F(DefenceContinuationRulesTest, TouchingHonourAfterWinningPartnersLead) {
    struct Case {
        std::string_view south;  // after the first trick
        std::string_view dummy;
        int card;
    };
    // South won the first trick with the queen and holds the jack touching it: the jack
    // follows, except under dummy's king over a low card, where the low card waits.
    for (const Case c : {Case{"J6", "K5", 2}, Case{"J6", "85", 1}}) {
        SCOPED_TRACE(testing::Message() << c.south << " dummy " << c.dummy);
        setHolding(kSouth, kHearts, c.south);
        setHolding(kWest, kHearts, c.dummy);
        setPlayed(kHearts, "Q432");
        g.lastTrick[3] = {kQueen, kHearts, 0, kSouth};
        g.lastTrickWinner = g.lastTrick[3];
        g.curSuit = kHearts;
        t.lastWinnerSuit = kHearts;
        t.tricks = 1;
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.card);
    }
}

TEST_F(DefenceContinuationRulesTest, PartnersSignalInTheMemoSuitReplacesAnEarlierChoice) {
    struct Case {
        Rank signal;
        Suit chosen;
        int card;
    };
    // Partner's first diamond was the three: diamonds are asked for and their top card
    // replaces the spade an earlier rule chose. Partner's nine asks for nothing.
    for (const Case c : {Case{2, kDiamonds, 1}, Case{8, kSpades, 3}}) {
        SCOPED_TRACE(testing::Message() << "signal rank " << c.signal);
        setHolding(kSouth, kHearts, "");
        g.playNoteTable[kNorth][kDiamonds][1].rank = c.signal;
        g.leadMemo = kDiamonds;
        g.chosenSuit = kSpades;
        g.chosenCardIndex = 3;
        g.lastTrickWinner.suit = kClubs;
        g.curSuit = kClubs;
        t.lastWinnerSuit = kClubs;
        t.tricks = 2;
        EXPECT_EQ(run(1), 1);
        EXPECT_EQ(g.chosenSuit, c.chosen);
        EXPECT_EQ(g.chosenCardIndex, c.card);
    }
}

}  // namespace
