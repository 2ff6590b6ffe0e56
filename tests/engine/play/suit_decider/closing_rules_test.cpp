// The suit decider's closing rules: which trump the seat plays and the last leads before the
// planned suit's card. South declares four hearts and is on play, North is dummy.
#include <string_view>

#include "engine/core/card_ranks.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/suit_decider/decider_entry.h"
#include "tests/engine/play/suit_decider/decider_position.h"

namespace {

class ClosingRulesTest : public DeciderPositionTest {
protected:
    // Runs the closing rules with chosenSuit at trumps, as the earlier stages leave it.
    Flag run() {
        dealHoldings();
        // The hand under evaluation is the seat's.
        for (Suit suit = 1; suit <= 4; ++suit) {
            for (int k = 1; k <= 13; ++k) g.workHand[suit][k] = g.handCards[g.curSeat][suit][k];
        }
        const suit_decider::DeciderEntry e = suit_decider::readDeciderEntry();
        g.chosenSuit = kHearts;
        g.chosenCardIndex = 0;
        Flag decided = 0;
        suit_decider::runClosingRules(e, decided);
        return decided;
    }
};

TEST_F(ClosingRulesTest, WhichTrumpTheJackOnTopTheSecondUnderTheKingTheTopFromGoodSpots) {
    // Spades are the suit in play (the last trick was won by a low spade), the spade queen is
    // out and the seat holds the spade ace; partner holds the trump ace; nine trumps.
    struct Row {
        const char* what;
        std::string_view south, north, east;
        int card;
    };
    const Row rows[] = {
        // The jack is the seat's top trump: the jack.
        {"jack on top", "J65", "A43", "KQ", 1},
        // Q-J-x below the king: the second trump, the jack.
        {"queen-jack", "QJ5", "A43", "K7", 2},
        // K-J-x opposite A-T-x, both hands' spot cards good and nine trumps: the king.
        {"king over good spots", "KJ5", "AT4", "Q7", 1},
        // K-J-x opposite A-x-x: the jack, keeping the king.
        {"king over small spots", "KJ5", "A43", "Q7", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.planTrickTarget = 9;
        g.levelAdvanced = 1;
        g.playRuleFlagE = 1;
        trumps(row.south, row.north, "982", row.east, "");
        setHolding(kSouth, kSpades, "AJ32");
        setHolding(kNorth, kSpades, "T54");
        setHolding(kEast, kSpades, "KQ9");
        g.lastTrickWinner = {kNine, kSpades, 0, kWest};
        ASSERT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, row.card);
        EXPECT_EQ(g.playMemoI, kHearts);
    }
}

TEST_F(ClosingRulesTest, TheTrumpTenUnderPartnersAceAndJack) {
    // The ten at the top of four trumps, partner's A-K-J, no trump played yet: the ten. With
    // the safety flag on, the rule is not for this hand and nothing decides.
    struct Row {
        const char* what;
        Flag safety;
        Flag decided;
    };
    const Row rows[] = {{"no safety play", 0, 1}, {"safety play", 1, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.planTrickTarget = 7;
        g.trumpSafetyFlag = row.safety;
        trumps("T432", "AKJ", "", "Q98", "765");
        setHolding(kSouth, kClubs, "K5");
        setHolding(kNorth, kClubs, "A4");
        g.lastTrickWinner = {kAce, kDiamonds, 0, kWest};
        EXPECT_EQ(run(), row.decided);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(ClosingRulesTest, PartnersAceOverTheSeatsQueenWithTheKingGone) {
    // The club king played, partner holds the ace and the seat the queen: lead a low club
    // towards the ace.
    g.levelAdvanced = 1;
    g.playRuleFlagE = 1;
    g.planTrickTarget = 8;
    trumps("AK5", "Q43", "", "JT9", "8762");
    setHolding(kSouth, kClubs, "Q73");
    setHolding(kNorth, kClubs, "A65");
    setPlayed(kClubs, "K");
    g.lastTrickWinner = {kAce, kDiamonds, 0, kWest};
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(ClosingRulesTest, TheLastSideSuitHeadedByTheAceKingThirdOppositePartnersSmallCards) {
    // The seat holds only trumps and A-K-x of spades, partner three small spades: the top
    // spade, spades remembered. Opposite partner's queen the rule does not apply.
    struct Row {
        const char* what;
        std::string_view northSpades;
        std::int32_t memoC;
        bool cashed;
    };
    const Row rows[] = {{"partner's small spades", "876", 1, true},
                        {"no side suit recorded", "876", 0, true},
                        {"partner's queen", "Q76", 1, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.planTrickTarget = 6;
        g.levelBasic = 1;
        g.playMemoSuitC = row.memoC;
        g.chosenSuitMemo = kNoSuit;
        trumps("Q65", "AK4", "32", "JT9", "87");
        setHolding(kSouth, kSpades, "AK3");
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kEast, kSpades, "JT9");
        g.lastTrickWinner = {kAce, kHearts, 0, kNorth};
        const Flag decided = run();
        if (row.cashed) {
            ASSERT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
            EXPECT_EQ(g.chosenSuitMemo, kSpades);
        } else {
            EXPECT_NE(g.chosenSuitMemo, kSpades);
        }
    }
}

TEST_F(ClosingRulesTest, SmallSlamAfterOneTrickDummyPlaysTheTrumpAtItsOwnCount) {
    // Six hearts after one trick, dummy (North) on play and void in diamonds where declarer
    // holds the jack third; declarer's A-K-Q-x of trumps, the club ace over dummy's queen and
    // the spades solid with dummy's A-K-Q-10-9: dummy's trump at the slot of its own trump
    // count, declarer's hand noted for the plan.
    contract(kSouth, kHearts, '6');
    markStarted(kHearts);
    g.curSeat = kNorth;
    g.planTrickTarget = 8;
    g.levelAdvanced = 1;
    g.playMemoSuitC = 2;
    g.tricksPlayed = 1;
    g.nsTricksWon = 1;  // the first trick ours
    g.countedLongestSuit = kSpades;
    g.ledCardSuit = kClubs;
    trumps("AKQ2", "T543", "", "J98", "76");
    setHolding(kNorth, kSpades, "AKQT9");
    setHolding(kSouth, kSpades, "J2");
    setHolding(kNorth, kClubs, "QT");
    setHolding(kSouth, kClubs, "A2");
    setHolding(kSouth, kDiamonds, "J32");
    setHolding(kEast, kClubs, "KJ4");
    g.lastTrickWinner = {kNine, kClubs, 0, kNorth};
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 4);
    EXPECT_EQ(g.playMemoG, kSouth);
    EXPECT_EQ(g.chosenSuitMemo, kClubs);
    EXPECT_EQ(g.playRuleFlagA, 1);
}

TEST_F(ClosingRulesTest, TrumpsPlannedForTheSeatWithEightTrumpsTheTopTrump) {
    // Eight trumps, the trump play planned for the seat (South) with the plan's flag clear:
    // South's K-Q with dummy's ace, the jack out, is the side's three top trumps: the king.
    // With the plan's flag set the rule does not apply.
    struct Row {
        const char* what;
        Flag planFlag;
        bool king;
    };
    const Row rows[] = {{"plan flag clear", 0, true}, {"plan flag set", 1, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.planTrickTarget = 8;
        g.planMemoB = {kSouth, kHearts, row.planFlag};
        trumps("KQ65", "A43", "", "J98", "T7");
        setHolding(kSouth, kClubs, "K5");
        setHolding(kNorth, kClubs, "A4");
        g.lastTrickWinner = {kTen, kHearts, 0, kSouth};
        const Flag decided = run();
        const bool king = decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1;
        EXPECT_EQ(king, row.king);
    }
}

TEST_F(ClosingRulesTest, FiveTrumpHonoursBetweenTheHandsCashTheAceOverPartnersSingleton) {
    // A-K-Q opposite J-10 in trumps, only the nine played; the seat's club ace over partner's
    // singleton club, no other singleton beside it: cash the club ace.
    g.planTrickTarget = 7;
    trumps("AKQ5", "JT4", "9", "876", "32");
    setHolding(kSouth, kClubs, "A65");
    setHolding(kNorth, kClubs, "7");
    setHolding(kSouth, kSpades, "K4");
    setHolding(kNorth, kSpades, "Q98");
    setHolding(kSouth, kDiamonds, "32");
    setHolding(kNorth, kDiamonds, "654");
    g.lastTrickWinner = {kNine, kHearts, 0, kSouth};
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(ClosingRulesTest, FiveTrumpHonoursTheLowTrumpTowardsPartnersKingJackOnlyFromAHeldTrump) {
    // Six hearts by South; West bid diamonds last. The seat holds the club ace over partner's
    // singleton club and a small singleton diamond under partner's K-J. With the seat's lowest
    // trump held at the slot of the acting hand's trump count, it plays that trump. Dummy (North)
    // on play holds fewer trumps than declarer, whose count the acting hand carries: no trump
    // there, so the seat cashes the club ace rather than name an empty slot.
    struct Row {
        const char* what;
        Seat seat;
        std::string_view seatTrumps, partnerTrumps;
        Suit suit;
        int card;
    };
    const Row rows[] = {
        {"declarer, the lowest trump", kSouth, "AKQ5", "JT4", kHearts, 4},
        {"dummy short in trumps, the club ace", kNorth, "JT", "AKQ54", kClubs, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kHearts, '6');
        markStarted(kHearts);
        g.curSeat = row.seat;
        const Seat partner = partnerOf(row.seat);
        g.planTrickTarget = 7;
        const bool south = row.seat == kSouth;
        trumps(south ? row.seatTrumps : row.partnerTrumps,
               south ? row.partnerTrumps : row.seatTrumps, "9", "876", "32");
        setHolding(row.seat, kClubs, "A65");
        setHolding(partner, kClubs, "7");
        setHolding(row.seat, kDiamonds, "4");
        setHolding(partner, kDiamonds, "KJ2");
        setHolding(row.seat, kSpades, "K43");
        setHolding(partner, kSpades, "Q98");
        g.ewLastBid[kCallLevel] = '2';
        g.ewLastBid[kCallStrain] = 'd';
        g.ewLastBid[kCallLetter] = seatLetter(rhoOf(row.seat));
        g.sideSeatLetterMark[2] = seatLetter(rhoOf(row.seat));
        g.lastTrickWinner = {kNine, kHearts, 0, kSouth};
        ASSERT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.card);
        EXPECT_NE(heldRank(row.seat, g.chosenSuit, g.chosenCardIndex), kNoCard);
    }
}

TEST_F(ClosingRulesTest, EarlyTheSeatsLongSuitWithTheQueenThirdIsCashedAndPlanned) {
    // Early in four hearts, the seat's A-K-Q-x of spades opposite partner's singleton: the top
    // spade, spades planned for the seat.
    g.planTrickTarget = 8;
    g.levelAdvanced = 1;
    trumps("8765", "AKJT", "", "Q943", "2");
    setHolding(kSouth, kSpades, "AKQ2");
    setHolding(kNorth, kSpades, "3");
    setHolding(kSouth, kClubs, "32");
    setHolding(kNorth, kClubs, "AK54");
    g.lastTrickWinner = {kAce, kDiamonds, 0, kNorth};
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.planSuit, kSpades);
    EXPECT_EQ(g.planSeat, kSouth);
    EXPECT_EQ(g.planFlag, 1);
}

}  // namespace
