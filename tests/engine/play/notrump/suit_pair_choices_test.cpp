// The suit predicates and two-suit choices of the declaring side's notrump lead: the noted suits
// in their own order, a playable chosen suit, partner's unbroken run in the memo suit, the suit
// to establish of a two-suiter, and partner's strictly longest suit as dealt.
#include "engine/play/notrump/suit_pair_choices.h"

#include <string_view>

#include "tests/engine/play/support/support_position.h"
#include "tests/support/deal_fixture.h"

namespace {

using SuitPairChoicesTest = SupportPositionTest;

TEST_F(SuitPairChoicesTest, NotedSuitsAreReadSpadesHeartsDiamondsClubs) {
    EXPECT_EQ(firstNotedSuit(), 0);
    g.suitFlagsF[kClubs] = 1;
    EXPECT_EQ(firstNotedSuit(), kClubs);
    g.suitFlagsF[kDiamonds] = 1;
    EXPECT_EQ(firstNotedSuit(), kDiamonds);
    g.suitFlagsF[kHearts] = 1;
    EXPECT_EQ(firstNotedSuit(), kHearts);
}

TEST_F(SuitPairChoicesTest, ChosenSuitPlayableOnlyWhenTheLeaderHoldsIt) {
    setHolding(kNorth, kHearts, "AK");
    g.chosenSuit = kHearts;
    g.curSuit = kSpades;
    EXPECT_FALSE(chosenSuitPlayable());  // partner's master is no help from a void
    setHolding(kSouth, kHearts, "4");
    EXPECT_TRUE(chosenSuitPlayable());   // the pair hold the top cards
    EXPECT_EQ(g.curSuit, kSpades);
    setHolding(kNorth, kHearts, "Q3");
    EXPECT_FALSE(chosenSuitPlayable());
}

TEST_F(SuitPairChoicesTest, PartnersMemoSuitRunsUnbrokenAboveTheLeader) {
    g.playMemoSuitD = kClubs;
    struct Case {
        std::string_view north;
        std::string_view south;
        bool solid;
    };
    const Case cases[] = {
        {"KQJ", "5", true},   // an unbroken run, South far below
        {"KQ9", "5", false},  // a gap
        {"KQJ", "T", false},  // South's ten touches the jack from below
        {"A", "", true},      // a single card is a run of its own
        {"", "A", false},     // partner void
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.north);
        setHolding(kNorth, kClubs, c.north);
        setHolding(kSouth, kClubs, c.south);
        countHands();
        EXPECT_EQ(partnerMemoSuitSolidSequence(), c.solid);
        EXPECT_EQ(g.curSeat, kSouth);
    }
}

TEST_F(SuitPairChoicesTest, BlockedDoubletonHonourBelowThePlayedCards) {
    // South's Q-J doubleton of diamonds under the played ace, the king out, partner short.
    struct Case {
        std::string_view north;
        std::string_view played;
        bool blocked;
    };
    const Case cases[] = {
        {"2", "A543", true},
        {"2", "AK43", false},  // the queen is master now
        {"2", "A54", false},   // only three cards played
        {"72", "A543", false}, // partner holds two
    };
    setHolding(kSouth, kDiamonds, "QJ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        setHolding(kNorth, kDiamonds, c.north);
        setPlayed(kDiamonds, c.played);
        EXPECT_EQ(hasBlockedDoubletonSuit(), c.blocked);
    }
}

TEST_F(SuitPairChoicesTest, PartnersStrictlyLongestSuitAsDealt) {
    // North holds five spades beside four hearts; then five spades and five hearts.
    ASSERT_TRUE(dealHandTo(kNorth, "AKQ32.5432.432.3"));
    g.curSeat = kSouth;
    EXPECT_EQ(partnerStrictlyLongestSuit(), kSpades);
    EXPECT_EQ(g.workHandSeat, kSouth);
    EXPECT_EQ(g.bidderSeat, kSouth);
    ASSERT_TRUE(dealHandTo(kNorth, "AKQ32.65432.32.2"));
    g.curSeat = kSouth;
    EXPECT_EQ(partnerStrictlyLongestSuit(), 0);
    g.curSeat = 0;
    EXPECT_EQ(partnerStrictlyLongestSuit(), 0);
}

TEST_F(SuitPairChoicesTest, TwoSuiterChoosesTheSuitWithAceKingQueenOrFewerOut) {
    struct Case {
        std::string_view spades;
        std::string_view hearts;
        std::string_view heartsPlayed;
        std::string_view leaderSpades;  // the leader's (South's) spades as dealt
        Suit choice;                    // kClubs: the fallback, nothing chosen
    };
    // North, the hand under evaluation, five-five in the majors. Both suits headed by the ace
    // and king: at equal counts the suit with the queen too; with hearts further under way,
    // hearts. Both or neither with the queen, or one suit without the king: no choice. The
    // honours count as dealt to the partnership: North's A-Q-x-x-x opposite South's king is
    // A-K-Q dealt, and with hearts further under way hearts are chosen.
    for (const Case& c :
         {Case{"AKQ32", "AK432", "", "", kSpades}, Case{"AK432", "AKQ32", "", "", kHearts},
          Case{"AKQ32", "AK432", "T98", "", kHearts}, Case{"AKQ32", "AKQ32", "", "", kClubs},
          Case{"AQ432", "AKQ32", "", "", kClubs}, Case{"AQ432", "AKQ32", "T98", "K5", kHearts}}) {
        SCOPED_TRACE(testing::Message() << c.spades << " " << c.hearts << " " << c.heartsPlayed
                                        << " " << c.leaderSpades);
        setWorkHolding(kSpades, c.spades);
        setWorkHolding(kHearts, c.hearts);
        setWorkHolding(kClubs, "32");
        setWorkHolding(kDiamonds, "2");
        g.workSuitLengths[kSpades] = 5;
        g.workSuitLengths[kHearts] = 5;
        g.workSuitLengths[kClubs] = 2;
        g.workSuitLengths[kDiamonds] = 1;
        // The same cards as dealt (North's from the holdings above, South's spades).
        g.dealtHands[kNorth] = {};
        g.dealtHands[kSouth] = {};
        int slot = 1;
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            for (int k = 1; k <= 13 && g.workHand[suit][k].rank != kNoCard; ++k) {
                g.dealtHands[kNorth][slot] = g.workHand[suit][k];
                g.dealtHands[kNorth][slot++].seat = kNorth;
            }
        }
        const auto leader = suitSlots(kSpades, c.leaderSpades, kSouth);
        for (int k = 1; k <= 13 && leader[k].rank != kNoCard; ++k)
            g.dealtHands[kSouth][k] = leader[k];
        setPlayed(kHearts, c.heartsPlayed);
        bool found = false;
        choosePartnerTwoSuiterSuit(kClubs, found);
        EXPECT_EQ(found, c.choice != kClubs);
        EXPECT_EQ(g.curSuit, c.choice);
    }
}

}  // namespace
