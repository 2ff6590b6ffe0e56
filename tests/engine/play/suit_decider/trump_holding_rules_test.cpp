// The suit decider's rules on the trump holdings of declarer and dummy: South declares in
// hearts and is on play, North is dummy.
#include <string_view>

#include "engine/play/suit_decider/decider_entry.h"
#include "tests/engine/play/suit_decider/decider_position.h"
#include "tests/support/whole_deal.h"

namespace {

class TrumpHoldingRulesTest : public DeciderPositionTest {
protected:
    void SetUp() override {
        DeciderPositionTest::SetUp();
        g.planTrickTarget = 8;
        g.tricksPlayed = 3;
        g.levelAdvanced = 0;
        g.levelBasic = 1;
    }

    // The rules run on their own, with curSuit and chosenSuit at trumps as the stage starts.
    Flag run() {
        dealHoldings();
        const suit_decider::DeciderEntry e = suit_decider::readDeciderEntry();
        g.curSuit = kHearts;
        g.chosenSuit = kHearts;
        Flag decided = 0;
        suit_decider::runTrumpHoldingRules(e, decided);
        return decided;
    }
};

TEST_F(TrumpHoldingRulesTest, DrawsTrumpsFromTheHandPlannedForItWhenDummyCanRuffTheLastSideSuit) {
    // Declarer's Q-J-10-9 of trumps beside dummy's ace, the king out, and clubs declarer's only
    // side suit with dummy void: with trumps planned from declarer's hand the top trump is led;
    // planned from dummy, nothing here decides.
    struct Row {
        const char* what;
        Seat planSeat;
        bool drawsTrumps;
    };
    const Row rows[] = {
        {"trumps planned from declarer", kSouth, true},
        {"trumps planned from dummy", kNorth, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        trumps("QJT9", "A65", "", "K4", "8732");
        setHolding(kSouth, kClubs, "532");
        setHolding(kNorth, kSpades, "AK97");
        setHolding(kNorth, kDiamonds, "Q86");
        g.planMemoB = {row.planSeat, kHearts, 1};
        const Flag decided = run();
        EXPECT_EQ(decided == 1 && g.chosenSuit == kHearts && g.chosenCardIndex == 1,
                  row.drawsTrumps);
        EXPECT_EQ(decided, row.drawsTrumps ? 1 : 0);
    }
}

TEST_F(TrumpHoldingRulesTest, DeclarerRuffsLowWhileDummyCannotOverruff) {
    // Every trump played but declarer's three small and dummy's K-2, a side suit of three in
    // declarer's hand: declarer, able to ruff under dummy's king, plays its lowest trump. When
    // the seat on play is not declarer, at the Basic level, or with a trump still out and dummy
    // holding a second trump, the rule does not apply.
    struct Row {
        const char* what;
        char acting;
        Flag advanced;
        const char* trumpsPlayed;
        const char* westTrumps;
        bool ruffsLow;
    };
    const Row rows[] = {
        {"declarer at the Advanced level", 'S', 1, "AQJT8543", "", true},
        {"another seat's letter", 'N', 1, "AQJT8543", "", false},
        {"Basic level", 'S', 0, "AQJT8543", "", false},
        {"a trump out and dummy's second trump", 'S', 1, "AQJT854", "3", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.strainCharA = 'S';
        g.actingLetter = row.acting;
        g.levelAdvanced = row.advanced;
        trumps("976", "K2", row.trumpsPlayed, "", row.westTrumps);
        g.ewTrumpsPlayed = static_cast<std::int32_t>(std::string_view(row.trumpsPlayed).size());
        setHolding(kSouth, kSpades, "K42");
        setHolding(kSouth, kDiamonds, "A3");
        setHolding(kNorth, kSpades, "Q5");
        setHolding(kNorth, kClubs, "AJ9");
        const Flag decided = run();
        EXPECT_EQ(decided, row.ruffsLow ? 1 : 0);
        if (row.ruffsLow) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 3);
        }
    }
}

}  // namespace

namespace {

TEST_F(TrumpHoldingRulesTest, DeclarerRuffsLowWhenItsSecondLowestTrumpIsBelowDummysLast) {
    // One trump out with West, declarer's 9-8-6 beside dummy's K-10: declarer's eight sits
    // below dummy's ten, so declarer ruffs with the six. Beside dummy's K-10-4 (three trumps)
    // it does not.
    struct Row {
        const char* what;
        const char* northHearts;
        const char* played;
        bool ruffsLow;
    };
    const Row rows[] = {
        {"dummy's K-10", "KT", "AQJ7543", true},
        {"dummy's K-10-4", "KT4", "AQJ753", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.strainCharA = 'S';
        g.levelAdvanced = 1;
        trumps("986", row.northHearts, row.played, "", "2");
        g.ewTrumpsPlayed = static_cast<std::int32_t>(std::string_view(row.played).size());
        setHolding(kSouth, kSpades, "K42");
        setHolding(kSouth, kDiamonds, "A3");
        setHolding(kNorth, kSpades, "J5");
        setHolding(kNorth, kClubs, "AJ9");
        const Flag decided = run();
        EXPECT_EQ(decided, row.ruffsLow ? 1 : 0);
        if (row.ruffsLow) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 3);
        }
    }
}

TEST_F(TrumpHoldingRulesTest, CashesDummysQueenSuitOnceAnOpponentHasShownOutOfTrumps) {
    // Declarer's 9-7-6 of trumps beside dummy's K-2 with one trump still out, East marked void
    // in trumps: declarer, able to ruff under dummy's king, cashes the top of its spades beside
    // dummy's Q-5. With dummy's J-5 there is no queen suit, and dummy could overruff: nothing.
    struct Row {
        const char* what;
        const char* northSpades;
        bool cashesSpades;
    };
    const Row rows[] = {
        {"dummy's Q-5 of spades", "Q5", true},
        {"dummy's J-5 of spades", "J5", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.strainCharA = 'S';
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        trumps("976", "K2", "AQJT854", "", "3");
        g.ewTrumpsPlayed = 7;
        g.trickShownOut[seatIndexNSEW(kEast)][kHearts] = 1;
        setHolding(kSouth, kSpades, "K42");
        setHolding(kSouth, kDiamonds, "A3");
        setHolding(kNorth, kSpades, row.northSpades);
        setHolding(kNorth, kClubs, "AJ9");
        const Flag decided = run();
        EXPECT_EQ(decided, row.cashesSpades ? 1 : 0);
        if (row.cashesSpades) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(TrumpHoldingRulesTest, LeadsLowInTheSuitPartnerCanRuffUnlessTrumpsAreToBeDrawnFirst) {
    // Declarer's Q-J-10-9 of trumps and 5-3-2 of clubs, dummy void in clubs with the A-6-5 of
    // trumps, at the Advanced level: a low club for dummy to ruff. With the plan to draw trumps
    // from declarer's hand (plan flag C, the plan naming hearts and declarer), no club.
    struct Row {
        const char* what;
        Flag planFlagC;
        Seat planSeat;
        bool leadsClub;
    };
    const Row rows[] = {
        {"no trump plan", 0, kNoSeat, true},
        {"trumps planned from declarer's hand", 1, kSouth, false},
        {"trumps planned from dummy", 1, kNorth, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        g.playRuleFlagC = row.planFlagC;
        g.planSuit = row.planSeat == kNoSeat ? kNoSuit : kHearts;
        g.planSeat = row.planSeat;
        trumps("QJT9", "A65", "", "K4", "8732");
        setHolding(kSouth, kClubs, "532");
        setHolding(kNorth, kSpades, "AK97");
        setHolding(kNorth, kDiamonds, "Q86");
        const Flag decided = run();
        EXPECT_EQ(decided, row.leadsClub ? 1 : 0);
        if (row.leadsClub) {
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, 3);
        }
    }
}

TEST_F(TrumpHoldingRulesTest, WithTenTrumpsSafeTheMasterOfTheSuitPartnerRuffsGoesToTheSideCards) {
    // The fifth trick, ten trumps between the hands and the trump safety flag: declarer holds
    // the ace of clubs with eight clubs played and dummy void, so trumps are remembered for the
    // side's card rules (which decide from there). Without the safety flag nothing is
    // remembered.
    struct Row {
        const char* what;
        Flag safety;
        bool remembersTrumps;
    };
    const Row rows[] = {
        {"trumps safe", 1, true},
        {"trumps not safe", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.tricksPlayed = 5;
        g.planTrickTarget = 10;
        g.trumpSafetyFlag = row.safety;
        trumps("QJT9", "A65", "", "K4", "8732");
        setHolding(kSouth, kClubs, "A32");
        setPlayed(kClubs, "KQJT9876");
        setHolding(kEast, kClubs, "54");
        setHolding(kNorth, kSpades, "AK97");
        setHolding(kNorth, kDiamonds, "Q86");
        run();
        EXPECT_EQ(g.chosenSuitMemo == kHearts, row.remembersTrumps);
    }
}

}  // namespace

namespace {

TEST_F(TrumpHoldingRulesTest, SlamCrossRuffPlannedDrawsTrumpsWithPartnersJackThird) {
    // Six hearts, the seventh trick: declarer holds only hearts and clubs, dummy only hearts
    // and spades, and the plan is trumps from declarer's hand. With dummy's K-Q-J of trumps
    // declarer draws trumps from the top; with K-Q-9 nothing here decides. Once this rule's
    // plan holds, the later trump rules are not tried: with dummy's Q-10-9 the ace is not
    // cashed by the split-honour rule either.
    struct Row {
        const char* what;
        const char* northHearts;
        const char* eastHearts;
        const char* played;
        bool drawsTrumps;
    };
    const Row rows[] = {
        {"dummy's K-Q-J", "KQJ", "92", "T8543", true},
        {"dummy's K-Q-9", "KQ9", "J2", "T8543", false},
        {"dummy's Q-10-9", "QT9", "KJ", "85432", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.callLevel = '6';
        g.tricksPlayed = 6;
        g.planTrickTarget = 10;
        g.levelBasic = 0;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagC = 1;
        g.planSuit = kHearts;
        g.planSeat = kSouth;
        trumps("A76", row.northHearts, row.played, row.eastHearts, "");
        setHolding(kSouth, kClubs, "Q32");
        setHolding(kNorth, kSpades, "AKQ");
        const Flag decided = run();
        EXPECT_EQ(decided, row.drawsTrumps ? 1 : 0);
        if (row.drawsTrumps) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

}  // namespace

namespace {

class PlanRecordRulesTest : public DeciderPositionTest {
protected:
    Flag run() {
        dealHoldings();
        const suit_decider::DeciderEntry e = suit_decider::readDeciderEntry();
        g.curSuit = kHearts;
        g.chosenSuit = kHearts;
        Flag decided = 0;
        suit_decider::runPlanRecordRules(e, decided);
        return decided;
    }
};

TEST_F(PlanRecordRulesTest, ElevenTrumpsCountedPartnersTrumpsOverTheLeftHandOpponentsSetUpASuit) {
    // Dummy's 10-8-7 of trumps, five trumps played and East holding the last two, West void.
    // Every club out is ours, but the clubs have been played, so they are not the suit to
    // mark; the next suit to cash, diamonds, is led low. With no second suit to cash,
    // declarer's Q-J-9 draws trumps from the top, while declarer's master trump lets it lead
    // a low club.
    struct Row {
        const char* what;
        const char* southHearts;
        const char* eastHearts;
        const char* southDiamonds;
        Suit suit;
        int index;
    };
    const Row rows[] = {
        {"A-5 of diamonds opposite the king: a low diamond", "QJ9", "AK", "A5", kDiamonds, 2},
        {"7-5 of diamonds opposite the king: trumps", "QJ9", "AK", "75", kHearts, 1},
        {"the master trump and only clubs to cash: a low club", "AJ9", "KQ", "75", kClubs, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        g.planTrickTarget = 9;
        g.tricksPlayed = 5;
        trumps(row.southHearts, "T87", "65432", row.eastHearts, "");
        g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = 1;
        setHolding(kSouth, kClubs, "AK32");
        setHolding(kNorth, kClubs, "QJT9");
        setPlayed(kClubs, "87654");
        setHolding(kSouth, kDiamonds, row.southDiamonds);
        setHolding(kNorth, kDiamonds, "K6");
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(PlanRecordRulesTest, ElevenTrumpsCountedTheOnlySuitToSetUpIsCashedAndMarked) {
    // Dummy's A-K-Q-4 of diamonds over declarer's J-3-2, the ten and nine out and no diamond
    // played, the side planning diamonds: declarer cashes the jack and marks the plan for the
    // later tricks. Without the side's diamond plan, declarer draws trumps.
    struct Row {
        const char* what;
        bool diamondsPlanned;
        Suit suit;
    };
    const Row rows[] = {
        {"diamonds planned: the jack, marked", true, kDiamonds},
        {"diamonds not planned: trumps", false, kHearts},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        g.planTrickTarget = 9;
        g.tricksPlayed = 5;
        trumps("QJ9", "T87", "65432", "AK", "");
        g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = 1;
        setHolding(kSouth, kClubs, "32");
        setHolding(kNorth, kClubs, "54");
        setHolding(kSouth, kDiamonds, "J32");
        setHolding(kNorth, kDiamonds, "AKQ4");
        if (row.diamondsPlanned) markStarted(kDiamonds);
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, 1);
        EXPECT_EQ(g.callAlertFlags[kAlertUntitled17], row.diamondsPlanned ? 1 : 0);
    }
}

// Rule 2.2 a(ii) counts the lowest trump in the acting hand, which for dummy on play is
// declarer's: West, dummy in East's four spades, holds two trumps at the ninth trick while East
// holds three. The third trump is no card of West's, so the rule does not apply there.
using TrumpHoldingDealsTest = WholeDealTest;

TEST_F(TrumpHoldingDealsTest, DummysLowestTrumpCountedInDeclarersHandIsNoCard) {
    expectEveryAnswerPlayable("N:.KJ54.AKQJ32.K43 KQJ72.6.T74.QT62 T843.Q872.95.J95 A965.AT93.86.A87",
                              kSpades, '4', kEast);
}

}  // namespace
