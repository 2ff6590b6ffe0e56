// The trump plan and the trump majority: the seat with ace, king and queen draws with the ace,
// the trump majority counts the trumps still out, and the target of top trumps grows with the
// fit.
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/leading/honour_suit_rule.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/trump_holding_tests.h"
#include "tests/engine/play/north_play/declarer_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class TrumpPlanTest : public RecordTest {
protected:
    // South declares four spades; the seat is made the acting seat before the second trick.
    void spadeGame(std::string_view deal, Seat seat, std::int32_t fit) {
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(kSouth, kSpades, '4');
        g.trumpFitLength = fit;
        playAsSeat(seat);
        recountActingHand();
        refreshDummySuitCounts();
        g.savedLeadSeat = seat;
    }
};

TEST_F(TrumpPlanTest, AceKingQueenOfTrumpsDrawWithTheAce) {
    // Declarer or dummy with the three top trumps and nothing earlier to do leads the ace.
    struct Case {
        const char* name;
        std::string_view deal;
        Seat seat;
    };
    const Case cases[] = {
        {"declarer", "N:7654.432.AK2.543 - AKQ2.A98.QJT9.AK -", kSouth},
        {"dummy", "N:AKQ2.432.AK2.543 - 7654.A98.QJT9.AK -", kNorth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        spadeGame(c.deal, c.seat, 8);
        Flag decided = 0;
        planTrumpPlay(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, 1);
        // A trump decision marks the plan for the next call.
        EXPECT_EQ(g.playRuleFlagC, 1);
    }
}

TEST_F(TrumpPlanTest, TrumpMajorityCountsTheTrumpsStillOut) {
    // Our eight trumps against their five: a majority. Four against nine: none.
    struct Case {
        const char* name;
        std::string_view deal;
        bool majority;
    };
    const Case cases[] = {
        {"eight trumps", "N:7654.432.AK2.543 - AKQ2.A98.QJT9.AK -", true},
        {"four trumps", "N:7.5432.AK32.Q543 - AKQ.A98.QJT9.AK2 -", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        spadeGame(c.deal, kSouth, 8);
        g.curSuit = kHearts;
        EXPECT_EQ(trumpsOutstandingMore(), c.majority);
        EXPECT_EQ(g.curSuit, kHearts);
        EXPECT_EQ(g.moreTrumpsOutFlag, 0);  // fewer than nine trumps between the hands
    }
}

TEST_F(TrumpPlanTest, TopTrumpTargetGrowsWithTheFit) {
    // South A-K-Q-2 opposite North 7-6-5-4: three trumps of the jack or higher fall short of
    // the four an eight- or nine-card fit asks for, and meet the three queens or better of a
    // ten-card fit; a seven-card fit has no target.
    spadeGame("N:7654.432.AK2.543 - AKQ2.A98.QJT9.AK -", kSouth, 8);
    struct Case {
        std::int32_t fit;
        bool meets;
    };
    for (const Case& c : {Case{7, false}, Case{8, false}, Case{9, false}, Case{10, true}}) {
        g.trumpFitLength = c.fit;
        EXPECT_EQ(trumpHonoursMeetTarget(), c.meets) << "fit " << c.fit;
    }
}

TEST_F(TrumpPlanTest, SuitPartnerIsVoidInIsFoundWithoutMovingTheAnswer) {
    // North is void in hearts; South holds three of them.
    spadeGame("N:J6543..AK2.Q5432 - AKQ2.A98.QJT9.AK -", kSouth, 9);
    g.chosenSuit = kClubs;
    EXPECT_EQ(suitPartnerVoidSeatHolds(), kHearts);
    EXPECT_EQ(g.chosenSuit, kClubs);
    // South's ace of hearts with partner void: cashed, the plan noting the suit current before.
    g.curSuit = kDiamonds;
    Flag decided = 0;
    cashAceWherePartnerVoid(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.planSuit, kDiamonds);
    EXPECT_EQ(g.planSeat, kSouth);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

TEST_F(TrumpPlanTest, HonourSuitRuleHoldsTheMasterTrumpBesideTheJack) {
    // In trumps South holds the ace with the jack third while the queen is out: no card yet.
    // With ace, king and queen the ace is played.
    struct Case {
        const char* name;
        std::string_view deal;
        bool decides;
    };
    const Case cases[] = {
        {"ace-king-jack, the queen out", "N:7654.432.AK2.543 - AKJ2.A98.QJT9.AK -", false},
        {"ace-king-queen", "N:7654.432.AK2.543 - AKQ2.A98.QJT9.AK -", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        spadeGame(c.deal, kSouth, 8);
        g.curSuit = kSpades;
        Flag decided = 0;
        playHonourSuitRule(decided);
        EXPECT_EQ(decided != 0, c.decides);
        if (c.decides) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(TrumpPlanTest, NoTopTrumpFromADummyWithoutTrumpsAgainstTheirNotrump) {
    // The opponents' last bid was notrump and one trump is out; declarer South holds the ace
    // and dummy North, on lead, holds no trump. Dummy has no top trump to lead, so the rule of
    // the trump ace against notrump bidders does not name a spade for it.
    resetSharedGlobalForTests();
    spadeGame("N:.AK43.AK32.AK432 - AKQJT9876543.2.. -", kNorth, 12);
    g.levelAdvanced = 1;
    g.ewLastBid[kCallLevel] = '2';
    g.ewLastBid[kCallStrain] = kNotrumpLetter;
    Flag decided = 0;
    planTrumpPlay(decided);
    EXPECT_FALSE(decided && g.chosenSuit == kSpades);
}

class TrumpPlanRuleTest : public DeclarerPositionTest {};

TEST_F(TrumpPlanRuleTest, UnblockingQueenWaitsOnlyForARuffOverPartnersHonour) {
    // Four spades by South at the Advanced level: South's K-Q-2 of trumps under dummy's ace,
    // void in hearts with the queen and the two of hearts played. Dummy's heart jack beaten by
    // the queen gives South a ruff to take first: the low trump. Dummy's ten is no honour to
    // ruff over, so South unblocks with the king of trumps.
    struct Row {
        const char* what;
        std::string_view northHearts;
        int index;  // South's trump: 1 the king, 3 the two
    };
    const Row rows[] = {
        {"dummy's jack beaten: the ruff first, the low trump", "J54", 3},
        {"dummy's ten: no ruff over it, the king unblocks", "T54", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '4');
        g.levelAdvanced = 1;
        setHandPbn(kSouth, "KQ2..8765.A8765");
        setHandPbn(kNorth, std::string("A543.") + std::string(row.northHearts) + ".432.432");
        setHolding(kWest, kSpades, "JT9");
        setHolding(kEast, kSpades, "876");
        setPlayed(kHearts, "Q2");
        setWorkHolding(kSpades, "KQ2");
        dealHoldings();
        g.trumpFitLength = 7;
        g.tricksPlayed = 1;
        g.savedLeadSeat = kSouth;
        Flag decided = 0;
        planTrumpPlay(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(TrumpPlanRuleTest, EightTrumpsBelowPartnersHonourLeadTheTopUnlessTheLeftBid) {
    // Four spades by South with Q-4-3-2 of trumps opposite dummy's K-7-6-5, the ace, jack and
    // ten out: South leads the queen towards the king, unless the opponents' last bid came
    // from West, on South's left. A double that stood for West's side's first bid, its strain
    // blank and their bid-rule mark clear, is no last bid of theirs; with the mark set it is.
    struct Row {
        const char* what;
        const char* theirLastBid;
        Flag theirBidRuleMark;
        int index;  // South's trump: 1 the queen, 4 the two
    };
    const Row rows[] = {
        {"West bid hearts last: the low trump", "1hW", 0, 4},
        {"East bid hearts last: the queen", "1hE", 0, 1},
        {"West's first-call double, their mark clear: the queen", "  W", 0, 1},
        {"West's conventional call, their mark set: the low trump", "  W", 1, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        contract(kSouth, kSpades, '4');
        setHandPbn(kSouth, "Q432..8765.A8765");
        setHandPbn(kNorth, "K765.J54.432.432");
        setHolding(kWest, kSpades, "AJT");
        setHolding(kEast, kSpades, "98");
        setWorkHolding(kSpades, "Q432");
        dealHoldings();
        setCall(g.ewLastBid, row.theirLastBid);
        g.ewBidRuleMark = row.theirBidRuleMark;
        g.trumpFitLength = 8;
        g.savedLeadSeat = kSouth;
        Flag decided = 0;
        planTrumpPlay(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

}  // namespace
