// The declaring side's last notrump lead rules, called on small deals after the first trick:
// partner's suit when the leader is void in the remembered suit, a planned suit missing its ace,
// the honour-structure suit with a void about, the A-K long suit away from the last bidder, and
// the slam that stops while its plan is under way.
#include "engine/play/notrump/first_lead_last_resort_rules.h"

#include <array>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/types.h"
#include "engine/core/valuation.h"
#include "engine/play/support/dummy_hand_count.h"
#include "engine/play/support/play_cursor.h"
#include "tests/engine/play/notrump/notrump_lead_fixture.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class FirstLeadLastResortRulesTest : public NotrumpLeadFixture {
protected:
    // South declares at the level; the first trick is played and South is to lead.
    void start(std::string_view pbn, char level,
               const std::array<std::string_view, 4>& firstTrick) {
        ASSERT_TRUE(dealFromPbn(pbn));
        startPlayForTest(kSouth, kNoSuit, level);
        countDummyHand(true);
        ASSERT_TRUE(playTrick(firstTrick));
        g.curSuit = g.lastTrickWinner.suit;
        g.savedLeadSeat = kSouth;
        playAsSeat(kSouth);
        loadHandForEvaluation();
        countDealtSuitLengths();
        recountActingHand();
        refreshDummySuitCounts();
    }
    // The rules for South after the first trick; the decided flag.
    Flag run() {
        Flag decided = 0;
        firstLeadLastResortRules(g.lastTrickWinner.suit, 1, true, decided);
        return decided;
    }
    void plan(Suit suit) { g.solidSuitRunNsBySuit[suit].flag = 1; }
};

// South's A-K-J of spades opposite North's three small; East took the first trick.
constexpr std::string_view kAceKingJackInSlam =
    "N:T98.AKQ2.AKQ.432 Q765.JT9.JT9.JT9 AKJ.543.432.AKQ5 432.876.8765.876";

TEST_F(FirstLeadLastResortRulesTest, ASlamStopsWhileItsPlanIsUnderWay) {
    struct Case {
        const char* name;
        Suit memo;       // the remembered suit
        Suit memoBSuit;  // the leader's memo plan
        bool decided;    // the spade ace is led, the spades planned for North
    };
    const Case cases[] = {
        {"one trick from defeat, the A-K-J tripleton", 0, 0, true},
        {"a suit still remembered", kClubs, 0, false},
        {"a memo plan pending", 0, kHearts, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(kAceKingJackInSlam, '6', {"C8", "C2", "CJ", "C5"});
        g.playMemoSuitC = 1;
        g.planSuit = kHearts;
        g.chosenSuitMemo = c.memo;
        g.planMemoB.suit = c.memoBSuit;
        ASSERT_EQ(run() != 0, c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(chosenRank(), kAce);
        EXPECT_EQ(g.planSuit, kSpades);
        EXPECT_EQ(g.planSeat, kNorth);
    }
}

// The A-K-8-7-6 of spades opposite the J-10-9 with the heart ace beside the K-Q: South's hand
// or North's. East won the first trick with the club ace.
constexpr std::string_view kAceKingLongSuitSouth =
    "N:JT9.KQ5.AKQ2.K62 Q54.JT98.JT9.AQJ AK876.A43.43.543 32.762.8765.T987";
constexpr std::string_view kAceKingLongSuitNorth =
    "N:AK876.A43.43.543 Q54.JT98.JT9.AQJ JT9.KQ5.AKQ2.K62 32.762.8765.T987";

TEST_F(FirstLeadLastResortRulesTest, TheAceKingLongSuitIsLedAwayFromTheLastBidder) {
    struct Case {
        std::string_view deal;
        const char* bid;  // the opponents' last bid
        Rank rank;        // South's spade, the spades noted; no card when nothing is decided
    };
    // East, South's right-hand opponent, bid last: South's own A-K long suit. West bid last:
    // North's.
    const Case cases[] = {
        {kAceKingLongSuitSouth, "1sE", kAce},
        {kAceKingLongSuitSouth, "1sW", kNoCard},
        {kAceKingLongSuitNorth, "1sW", kJack},
        {kAceKingLongSuitNorth, "1sE", kNoCard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.deal << " " << c.bid);
        const std::array<std::string_view, 4> trick =
            c.deal == kAceKingLongSuitSouth
                ? std::array<std::string_view, 4>{"C7", "C2", "CA", "C3"}
                : std::array<std::string_view, 4>{"C7", "C3", "CA", "C2"};
        start(c.deal, '1', trick);
        setCall(g.ewLastBid, c.bid);
        ASSERT_EQ(run() != 0, c.rank != kNoCard);
        if (c.rank == kNoCard) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(chosenRank(), c.rank);
        EXPECT_EQ(g.chosenSuitMemo, kSpades);
    }
}

// North-South own the spades after the first trick (South Q-J-10-9-8, North A-K-7-6); South is
// void in diamonds where North holds the ace, and holds no ace.
constexpr std::string_view kOwnedSuitBesideVoid =
    "N:AK763.765.A2.876 4.AKQJ.KQJT9.AKQ QJT985.432..5432 2.T98.876543.JT9";

TEST_F(FirstLeadLastResortRulesTest,
       TheHonourStructureSuitIsLedFromTheTopUnlessTheLeaderHoldsThePlan) {
    struct Case {
        Seat planSeat;
        bool decided;  // the spade queen
    };
    for (const Case& c : {Case{0, true}, Case{kSouth, false}}) {
        SCOPED_TRACE(testing::Message() << "plan seat " << c.planSeat);
        start(kOwnedSuitBesideVoid, '3', {"S2", "S3", "S4", "S5"});
        g.levelAdvanced = 1;
        g.planSeat = c.planSeat;
        ASSERT_EQ(run() != 0, c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(chosenRank(), kQueen);
    }
}

// Spades and hearts planned: the spade ace is out, and North holds the heart ace third opposite
// South's 8-7, the king out; South's diamond ace is an entry beside it.
constexpr std::string_view kPartnersShortAce =
    "N:765.A32.KQ5.5432 AKQ.KQJT.JT9.T98 432.87.A432.AKQJ JT98.9654.876.76";

TEST_F(FirstLeadLastResortRulesTest, PartnersShortAceOfAPlannedSuitIsReachedAndNoted) {
    struct Case {
        bool heartsPlanned;
        bool decided;  // a heart, the hearts noted
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "hearts planned " << c.heartsPlanned);
        start(kPartnersShortAce, '3', {"C7", "C2", "C8", "CA"});
        plan(kSpades);
        if (c.heartsPlanned) plan(kHearts);
        ASSERT_EQ(run() != 0, c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenSuitMemo, kHearts);
        EXPECT_NE(g.suitChoiceFlags[1], 0);
    }
}

// North's A-K-Q-J-9 of hearts, South void there; South's A-K-3 of spades opposite North's
// Q-5-4. East won the first trick with the diamond ace.
constexpr std::string_view kVoidInPartnersSuit =
    "N:Q54.AKQJ9.432.92 JT9.T876.AKQ.AKQ AK3..8765.876543 8762.5432.JT9.JT";

TEST_F(FirstLeadLastResortRulesTest,
       VoidInTheRememberedSuitTheLeaderCashesAndLeavesThePlanToPartner) {
    for (const bool noted : {true, false}) {
        SCOPED_TRACE(testing::Message() << "hearts noted " << noted);
        start(kVoidInPartnersSuit, '3', {"DJ", "D2", "DA", "D5"});
        g.levelAdvanced = 1;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = noted ? 1 : 0;
        // Noted: the spade three towards North's queen; the hearts become North's plan and the
        // spades the remembered suit. Without the note nothing is decided here.
        ASSERT_EQ(run() != 0, noted);
        EXPECT_EQ(g.planSuit, noted ? kHearts : 0);
        EXPECT_EQ(g.planSeat, noted ? kNorth : 0);
        EXPECT_EQ(g.chosenSuitMemo, noted ? kSpades : kHearts);
        if (!noted) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(chosenRank(), kTwo + 1);  // the three
    }
}

TEST_F(FirstLeadLastResortRulesTest, PartnersSingletonInTheRememberedSuitKeepsItOnlyAsAMaster) {
    struct Case {
        std::string_view deal;
        bool kept;  // the hearts stay noted
    };
    // North's singleton heart: the ace keeps the note; the two gives it up.
    const Case cases[] = {
        {"N:QJ54.A.5432.AKT9 T98.KQJT92.AKQ.Q AK3..876.8765432 762.876543.JT9.J", true},
        {"N:QJ54.2.5432.AKT9 T98.AKQJT9.AKQ.Q AK3..876.8765432 762.876543.JT9.J", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deal);
        start(c.deal, '3', {"DJ", "D2", "DA", "D6"});
        g.levelAdvanced = 1;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        run();
        EXPECT_EQ(g.suitChoiceFlags[1] != 0, c.kept);
        if (!c.kept) {
            EXPECT_EQ(g.chosenSuitMemo, 0);
        }
    }
}

TEST_F(FirstLeadLastResortRulesTest, TheLeadersOwnPlanSuitIsNotedAgainBesideTheSuitMissingItsAce) {
    for (const bool remembered : {true, false}) {
        SCOPED_TRACE(testing::Message() << "diamonds remembered " << remembered);
        start(kPartnersShortAce, '3', {"C7", "C2", "C8", "CA"});
        plan(kSpades);
        g.sideValue[sideValueIndex(kEast)] = kSpades;
        g.planSuit = kDiamonds;
        g.planSeat = kSouth;
        g.playMemoI = remembered ? kDiamonds : 0;
        g.planMemoB = PlanMemo{kSouth, kHearts, 1};
        run();
        // The leader's diamonds are noted again and the memo plan on the hearts is dropped.
        EXPECT_EQ(g.chosenSuitMemo, remembered ? kDiamonds : 0);
        EXPECT_EQ(g.planMemoB.suit, remembered ? 0 : kHearts);
        EXPECT_EQ(g.planMemoB.seat, remembered ? 0 : kSouth);
    }
}

TEST_F(FirstLeadLastResortRulesTest,
       OverPartnersSingletonKingTheAceIsCashedUnlessPartnersSuitRuns) {
    struct Case {
        std::string_view deal;
        Rank rank;  // the spade led
    };
    // South's A-Q-3 of spades opposite North's singleton king, South void in North's hearts.
    // With North's A-Q-J the ace is cashed from the top; with North's A-K-J the card for the
    // seat leads low to the king.
    const Case cases[] = {
        {"N:K.AQJ982.432.T92 JT98.KT76.AKQ.AK AQ3..8765.876543 76542.543.JT9.QJ", kAce},
        {"N:K.AKJ982.432.T92 JT98.QT76.AKQ.AK AQ3..8765.876543 76542.543.JT9.QJ", kTwo + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deal);
        start(c.deal, '3', {"DJ", "D2", "DA", "D5"});
        g.levelAdvanced = 1;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        ASSERT_NE(run(), 0);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(chosenRank(), c.rank);
        // Either way the hearts become North's plan and the spades the remembered suit.
        EXPECT_EQ(g.planSuit, kHearts);
        EXPECT_EQ(g.planSeat, kNorth);
        EXPECT_EQ(g.chosenSuitMemo, kSpades);
    }
}

// North's A-K-J-10-9-8-7-6-5 of hearts after East's queen won the first heart; South, void,
// holds A-Q-3 of spades opposite the king.
constexpr std::string_view kPartnersLongSuitQueenGone =
    "N:K.AKJT98765.432. JT98.Q4.AKQ.AKQJ AQ3..8765.876543 76542.32.JT9.T92";

TEST_F(FirstLeadLastResortRulesTest, PartnersLongSuitWithItsQueenGoneIsReachedWithALowCard) {
    start(kPartnersLongSuitQueenGone, '3', {"H2", "H5", "HQ", "C3"});
    g.levelAdvanced = 1;
    g.chosenSuitMemo = kHearts;
    g.suitChoiceFlags[1] = 1;
    // Low to North's king; declarer's play is noted and no plan is handed to North yet.
    ASSERT_NE(run(), 0);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(chosenRank(), kTwo + 1);
    EXPECT_EQ(g.declarerPlayNoteFlag, 1);
    EXPECT_EQ(g.planSuit, 0);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
}

// After the first trick the side owns the spades: South's 9-8-7-6-5-4-3-2 under North's
// singleton ten. South is void in diamonds, where North holds the ace, and holds no ace.
constexpr std::string_view kSpadesUnderPartnersTen =
    "N:JT.AKQ.AKQJ.AKQJ K.JT98.T987.T987 Q98765432.432..5 A.765.65432.6432";

TEST_F(FirstLeadLastResortRulesTest, UnderPartnersTouchingSingletonTheOwnedSuitIsLedLow) {
    start(kSpadesUnderPartnersTen, '3', {"SA", "SJ", "SK", "SQ"});
    g.levelAdvanced = 1;
    ASSERT_NE(run(), 0);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(chosenRank(), kTwo);
}

TEST_F(FirstLeadLastResortRulesTest, TheAceOfTheSuitWeBidIsKeptOverPartnersKing) {
    // South bid the diamonds, A-4-3-2 opposite North's K-Q-5; the spade ace is out.
    for (const int memo : {2, 1}) {
        SCOPED_TRACE(testing::Message() << "play memo " << memo);
        start(kPartnersShortAce, '3', {"C7", "C2", "C8", "CA"});
        plan(kSpades);
        g.seatSuitMarksD[seatIndexNSEW(kSouth)][kDiamonds] = 'S';
        g.playMemoSuitC = memo;
        ASSERT_EQ(run() != 0, memo > 1);
        if (memo == 1) continue;
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(chosenRank(), kTwo);
    }
}

// Spades and diamonds planned, the spade king and the diamond ace out: North's A-8-7-6-5-4
// of spades opposite South's Q-2, South's A-K of hearts an entry.
constexpr std::string_view kQueenUnderPartnersAce =
    "N:A87654.54.QJ.AKQ KJT.QJT9.AT98.JT Q2.AK3.K32.76543 93.8762.7654.982";

TEST_F(FirstLeadLastResortRulesTest, TheQueenIsLedUnderPartnersAceOfALongPlannedSuit) {
    start(kQueenUnderPartnersAce, '3', {"C9", "CA", "CT", "C3"});
    plan(kSpades);
    plan(kDiamonds);
    ASSERT_NE(run(), 0);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(chosenRank(), kQueen);
    EXPECT_EQ(g.chosenSuitMemo, kSpades);
}

TEST_F(FirstLeadLastResortRulesTest, OfTwoPlannedSuitsMissingTheirAcesTheLongerIsDeveloped) {
    struct Case {
        std::string_view deal;
        Suit suit;  // the suit led
        Rank rank;  // its card
        Suit memo;  // the remembered suit afterwards
    };
    // Spades and hearts planned, both missing the ace and king; South holds 3-2 of spades and
    // Q-3-2 of hearts. Five cards each: the hearts, the queen first under North's small
    // doubleton, low towards North's J-4. North's four spades make them the longer suit: they
    // are developed and remembered.
    const Case cases[] = {
        {"N:654.54.QJT9.5432 AKQJ.AKJT.876.T9 32.Q32.AK32.AKQJ T987.9876.54.876", kHearts, kQueen,
         0},
        {"N:654.J4.QJT9.5432 AKQJ.AKT5.876.T9 32.Q32.AK32.AKQJ T987.9876.54.876", kHearts, kTwo, 0},
        {"N:7654.54.QJT.5432 AKQJ.AKJT.987.T9 32.Q32.AK32.AKQJ T98.9876.654.876", kSpades, kNoCard,
         kSpades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deal);
        start(c.deal, '3', {"C8", "C2", "C9", "CA"});
        plan(kSpades);
        plan(kHearts);
        ASSERT_NE(run(), 0);
        EXPECT_EQ(g.chosenSuit, c.suit);
        if (c.rank != kNoCard) {
            EXPECT_EQ(chosenRank(), c.rank);
        }
        EXPECT_EQ(g.chosenSuitMemo, c.memo);
    }
}

// South's A-Q-3 of spades opposite North's K-5, South void in North's A-K-Q-J-9-8 of hearts.
constexpr std::string_view kMasterOverPartnersKing =
    "N:K5.AKQJ98.432.92 JT98.T76.AKQ.AKQ AQ3..8765.876543 7642.5432.JT9.JT";

TEST_F(FirstLeadLastResortRulesTest, TheMasterOverPartnersTouchingKingIsPlayedForTheSeat) {
    start(kMasterOverPartnersKing, '3', {"DJ", "D2", "DA", "D5"});
    g.levelAdvanced = 1;
    g.chosenSuitMemo = kHearts;
    g.suitChoiceFlags[1] = 1;
    // The seat's card of the spades, the three to the king; declarer's play is noted and the
    // hearts stay remembered, no plan handed to North.
    ASSERT_NE(run(), 0);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(chosenRank(), kTwo + 1);
    EXPECT_EQ(g.declarerPlayNoteFlag, 1);
    EXPECT_EQ(g.planSuit, 0);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
}

}  // namespace
