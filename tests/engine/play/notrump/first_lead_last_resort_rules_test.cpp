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
#include "tests/engine/play/notrump/notrump_lead_fixture.h"
#include "tests/support/auction_state.h"
#include "tests/support/record_fixture.h"

namespace {

class FirstLeadLastResortRulesTest : public NotrumpLeadFixture {
protected:
    // South declares at the level; the first trick is played and South is to lead.
    void start(std::string_view pbn, char level, const Trick& firstTrick) {
        startSouthLead(pbn, level, {firstTrick});
    }
    // The rules for South after the first trick; the decided flag.
    Flag run(bool declarer = true) {
        Flag decided = 0;
        firstLeadLastResortRules(g.lastTrickWinner.suit, 1, declarer, decided);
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

// Declarer's long suit is the remembered hearts: the plan moves to North only while North's
// top hearts leave the suit in need of South's entry.
TEST_F(FirstLeadLastResortRulesTest, DeclarersLongRememberedSuitKeepsItsNoteOverPartnersMaster) {
    struct Case {
        const char* name;
        std::string_view deal;
        bool declarer;
        Suit planSuit;  // the plan afterwards (North's when set)
        Suit memo;      // the remembered suit afterwards
    };
    const Case cases[] = {
        // North's touching A-K: declarer changes nothing.
        {"declarer, touching top hearts", kVoidInPartnersSuit, true, 0, kHearts},
        // Dummy on lead: the hearts become North's plan and the spades are remembered.
        {"dummy, touching top hearts", kVoidInPartnersSuit, false, kHearts, kSpades},
        // North's A-Q broken: the plan goes to North, the hearts stay remembered while North
        // holds their master and South none.
        {"declarer, broken top hearts",
         "N:Q54.AQJ98.432.92 JT9.KT76.AKQ.AKQ AK3..8765.876543 8762.5432.JT9.JT", true, kHearts,
         kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.deal, '3', {"DJ", "D2", "DA", "D5"});
        g.levelAdvanced = 1;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        g.countedLongestSuit = kHearts;
        ASSERT_NE(run(c.declarer), 0);
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.planSuit, c.planSuit);
        EXPECT_EQ(g.planSeat, c.planSuit != 0 ? kNorth : 0);
        EXPECT_EQ(g.chosenSuitMemo, c.memo);
    }
}

// Spades and hearts planned, both missing the ace; South's hearts are K-J-2 or K-3-2 beside
// the A-K-Q-J of clubs.
TEST_F(FirstLeadLastResortRulesTest, TheLongerSuitMissingItsAceIsStartedTowardsPartnersHonours) {
    struct Case {
        const char* name;
        std::string_view deal;
        bool redoubled;  // South redoubled and East bid last
        Suit suit;       // the suit led
        Rank rank;
        Suit planSuit;  // North's plan afterwards
        Suit remembered;
    };
    const Case cases[] = {
        // K-J-2 dealt opposite North's queen fifth: low towards the queen, the hearts the last
        // suit remembered.
        {"K-J-2 opposite the queen fifth",
         "N:654.Q7654.Q.5432 AKQJ.AT9.JT98.T9 32.KJ2.AK32.AKQJ T987.83.7654.876", false, kHearts,
         kTwo, 0, kHearts},
        // K-3-2 opposite North's Q-J-4: low in the hearts; as the redoubler after East's bid,
        // low in the diamonds instead, the spades planned for North.
        {"K-3-2 opposite Q-J-4",
         "N:654.QJ4.QT9.5432 AKQJ.AT9.J876.T9 32.K32.AK32.AKQJ T987.8765.54.876", false, kHearts,
         kTwo, 0, 0},
        {"K-3-2 opposite Q-J-4, redoubled",
         "N:654.QJ4.QT9.5432 AKQJ.AT9.J876.T9 32.K32.AK32.AKQJ T987.8765.54.876", true, kDiamonds,
         kTwo, kSpades, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.deal, '3', {"C8", "C2", "C9", "CA"});
        plan(kSpades);
        plan(kHearts);
        if (c.redoubled) {
            g.redoublerLetter = 'S';
            setCall(g.ewLastBid, "1sE");
        }
        ASSERT_NE(run(), 0);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(chosenRank(), c.rank);
        EXPECT_EQ(g.planSuit, c.planSuit);
        EXPECT_EQ(g.planSeat, c.planSuit != 0 ? kNorth : 0);
        EXPECT_EQ(g.playMemoL, c.remembered);
    }
}

// North is void in clubs and holds the Q-7-6-5-4 of hearts opposite South's K-J-2; spades and
// hearts planned, both missing the ace.
constexpr std::string_view kKingJackOppositeClubVoid =
    "N:654.Q7654.QT987. AKQJ.AT9.J.T9543 32.KJ2.AK32.AKQJ T987.83.654.8762";

TEST_F(FirstLeadLastResortRulesTest,
       AtTheFirstTrickDeclarersShortHonoursInPartnersLongSuitAreLedLow) {
    struct Case {
        const char* name;
        Suit counted;   // the counted longest suit
        Suit planSuit;  // South's plan afterwards
        Suit remembered;
    };
    // The hearts counted longest: South's lowest heart, the hearts South's plan and remembered.
    // Otherwise the K-J-2 is led low towards the queen and the hearts are the last suit.
    const Case cases[] = {
        {"hearts counted longest", kHearts, kHearts, 0},
        {"diamonds counted longest", kDiamonds, 0, kHearts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(kKingJackOppositeClubVoid, '3', {"C8", "D7", "C9", "CA"});
        plan(kSpades);
        plan(kHearts);
        g.countedLongestSuit = c.counted;
        ASSERT_NE(run(), 0);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(chosenRank(), kTwo);
        EXPECT_EQ(g.planSuit, c.planSuit);
        EXPECT_EQ(g.planSeat, c.planSuit != 0 ? kSouth : 0);
        EXPECT_EQ(g.chosenSuitMemo, c.planSuit);
        EXPECT_EQ(g.cardChoiceMemoB, c.planSuit);
        EXPECT_EQ(g.playMemoL, c.remembered);
    }
}

// South's K-Q-J-10-9-8-7-6-5 of spades after the first round, the ace with East; North is void
// there and holds the K-Q-J-10 under South's heart ace.
constexpr std::string_view kLongSuitPartnerVoid =
    "N:.KQJT.AKQJT.AKQJ A4.9876.9876.T98 KQJT987652.A2..2 3.543.5432.76543";

TEST_F(FirstLeadLastResortRulesTest, DummysLongSuitMissingOnlyItsAceIsLedLowFromDummy) {
    for (const bool declarer : {false, true}) {
        SCOPED_TRACE(testing::Message() << "declarer " << declarer);
        start(kLongSuitPartnerVoid, '3', {"S3", "DT", "S4", "S2"});
        plan(kSpades);
        g.countedLongestSuit = kSpades;
        // Dummy on lead: the five of spades. Declarer's rules leave the choice open.
        ASSERT_EQ(run(declarer) != 0, !declarer);
        if (declarer) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(chosenRank(), kTwo + 3);
    }
}

// North's long hearts and the diamond ace; South, void in hearts, holds the A-K of spades where
// North is void.
constexpr std::string_view kMastersBesidePartnersSuit =
    "N:.AKQJ98765.A432. QJT9.T4.KQJ.AKQJ AK432..8765.5432 8765.32.T9.T9876";

TEST_F(FirstLeadLastResortRulesTest, VoidInTheRememberedSuitTheLeaderExitsFromTheTop) {
    start(kMastersBesidePartnersSuit, '3', {"DT", "D2", "DJ", "D5"});
    g.levelAdvanced = 1;
    g.chosenSuitMemo = kHearts;
    g.suitChoiceFlags[1] = 1;
    ASSERT_NE(run(), 0);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(chosenRank(), kAce);
}

// South's 3-2 of spades opposite North's A-5-4 and South void in North's hearts; the diamond
// honours fell on the first trick.
constexpr std::string_view kShortCashingSuit =
    "N:A54.AKQJ9.Q32.92 JT9.T876.AK.AKQJ 32..87654.876543 KQ876.5432.JT9.T";

TEST_F(FirstLeadLastResortRulesTest, TheSuitToEstablishIsRememberedBesideAShortCashingSuit) {
    for (const Suit establish : {kDiamonds, kNoSuit}) {
        SCOPED_TRACE(testing::Message() << "suit to establish " << establish);
        start(kShortCashingSuit, '3', {"DJ", "DQ", "DA", "D4"});
        g.levelAdvanced = 1;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        g.establishSuit = establish;
        countPairLengthsAsDealt();
        run();
        // With a suit to establish it is remembered and the card handed to the declaring
        // side's rules; without, the spades are remembered and the hearts become North's plan.
        EXPECT_EQ(g.chosenSuitMemo, establish != kNoSuit ? kDiamonds : kSpades);
        EXPECT_EQ(g.planSuit, establish != kNoSuit ? 0 : kHearts);
    }
}

// North's A-K-Q-9-8-7 of hearts, the jack out, and A-J-8-7 of clubs opposite South's K-6-5-4-3-2,
// the queen out; South is void in both majors and North in spades.
constexpr std::string_view kPartnersAceJackBesideVoids =
    "N:.AKQ987.KQJ.AJ87 AKQJT.JT4.T9.QT9 ..A876543.K65432 98765432.6532.2.";

TEST_F(FirstLeadLastResortRulesTest, DeclarersLongRememberedSuitHandsOverToPartnersAceJack) {
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(testing::Message() << "West marked in hearts " << marked);
        start(kPartnersAceJackBesideVoids, '3', {"D2", "DJ", "DT", "DA"});
        g.levelAdvanced = 1;
        g.chosenSuitMemo = kHearts;
        g.suitChoiceFlags[1] = 1;
        g.establishSuit = 0;
        g.countedLongestSuit = kHearts;
        g.trickShownOut[seatIndexNSEW(kWest)][kHearts] = marked ? 1 : 0;
        countPairLengthsAsDealt();
        ASSERT_NE(run(), 0);
        // West marked in the hearts: the clubs are played, remembered and noted for the
        // declaring side's rules. Otherwise the card for the seat leaves the hearts remembered.
        EXPECT_EQ(g.chosenSuit, kClubs);
        EXPECT_EQ(g.chosenSuitMemo, marked ? kClubs : kHearts);
        EXPECT_EQ(g.playMemoI, marked ? kClubs : 0);
        EXPECT_EQ(g.playRuleFlagF, marked ? 1 : 0);
    }
}

// North runs three top hearts from A-K-Q-J-10-9-8, South void; North's A-5-4 of spades and A-4-3
// of clubs opposite South's small cards.
constexpr std::string_view kPartnersHeartsRun =
    "N:A54.AKQJT98..A43 KQJT.765.AKQ.KQJ 32..8765432.7652 9876.432.JT9.T98";

TEST_F(FirstLeadLastResortRulesTest, AfterPartnersSuitRanTheShortSuitBesideItIsLedLow) {
    startSouthLead(kPartnersHeartsRun, '3',
                   {{"H2", "HA", "H5", "D2"}, {"HK", "H6", "D3", "H3"}, {"HQ", "H7", "D4", "H4"}});
    g.levelAdvanced = 1;
    g.chosenSuitMemo = kHearts;
    g.suitChoiceFlags[1] = 1;
    g.establishSuit = 0;
    g.countedLongestSuit = 0;
    countPairLengthsAsDealt();
    // The spades found to cash are short and without the ace-king: the club two, low towards
    // North's ace; the hearts stay remembered and no plan is handed to North.
    ASSERT_NE(run(), 0);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(chosenRank(), kTwo);
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
    EXPECT_EQ(g.planSuit, 0);
}

TEST_F(FirstLeadLastResortRulesTest, UnderPartnersSingletonNextToOurTouchingPairTheSuitIsLedLow) {
    // Two rounds of spades leave South the 9-8-6-5-4 over North's singleton seven.
    startSouthLead("N:KT7.AKQ.AKQJ.AKQ Q.JT98.T987.JT98 9865432.432..543 AJ.765.65432.762", '3',
                   {{"SA", "SK", "SQ", "S2"}, {"SJ", "ST", "H8", "S3"}});
    g.levelAdvanced = 1;
    ASSERT_NE(run(), 0);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(chosenRank(), kTwo + 2);  // the four
}

// Spades and hearts planned, seven cards each between the hands: South's K-Q-3-2 of spades
// opposite North's J-5-4, the ace out, and South's K-3-2 of hearts opposite the A-Q-5-4.
constexpr std::string_view kTwoPlannedLongSuits =
    "N:J54.AQ54.K54.A65 AT98.JT9.QJT.KQJ KQ32.K32.A32.432 76.876.9876.T987";

TEST_F(FirstLeadLastResortRulesTest, OfTwoPlannedLongSuitsTheFirstUntouchedIsPlayed) {
    struct Case {
        const char* name;
        bool heartsPlanned;
        Trick firstTrick;
        bool decided;  // a spade, the spades remembered
    };
    const Case cases[] = {
        {"both planned, spades untouched", true, {"CT", "C5", "CJ", "C2"}, true},
        {"only the spades planned", false, {"CT", "C5", "CJ", "C2"}, false},
        {"both planned, a round of spades played", true, {"S7", "S4", "S8", "S2"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(kTwoPlannedLongSuits, '3', c.firstTrick);
        plan(kSpades);
        if (c.heartsPlanned) plan(kHearts);
        countPairLengthsAsDealt();
        ASSERT_EQ(run() != 0, c.decided);
        if (!c.decided) continue;
        EXPECT_EQ(g.chosenSuit, kSpades);
        EXPECT_EQ(g.chosenSuitMemo, kSpades);
    }
}

}  // namespace
