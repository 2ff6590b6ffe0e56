// The defence's lead rule groups in a suit contract, each run on its own from small deals:
// when dummy can ruff, after partner's opening lead, partner's suit-preference lead, and going
// on with the suit of the last trick.
#include "engine/core/card_ranks.h"
#include "engine/play/north_defence/cashing_rules.h"
#include "engine/play/north_defence/closing_lead_rules.h"
#include "engine/play/north_defence/continuation_rules.h"
#include "engine/play/north_defence/discouraged_lead_rules.h"
#include "engine/play/north_defence/dummy_ruff_rules.h"
#include "engine/play/north_defence/last_suit_rules.h"
#include "engine/play/north_defence/main_block_rules.h"
#include "engine/play/north_defence/partner_lead_rules.h"
#include "engine/play/north_defence/partner_ruff_rules.h"
#include "engine/play/north_defence/partner_suit_rules.h"
#include "engine/play/north_defence/plan_suit_rules.h"
#include "engine/play/north_defence/shown_out_rules.h"
#include "tests/engine/play/north_defence/defence_lead_fixture.h"

namespace {

using DefenceLeadSectionsTest = DefenceLeadTest;

// West plays four spades; dummy East holds a singleton club and six diamonds. North has three
// low trumps, K-Q-x-x of hearts and A-9-8 of clubs.
constexpr std::string_view kDummyShortClubs =
    "N:432.KQ54.876.A98 Q65.876.AKQJT2.3 7.AJ32.9543.QJT7 AKJT98.T9..K6542";

TEST_F(DefenceLeadSectionsTest, UnderleadTheJackOnlyAfterPartnersEncouragement) {
    // North's king of hearts from K-J-x held; the second-trick rules underlead the jack to
    // partner's queen only when partner encouraged: the eight with normal signals, the two
    // with reversed ones.
    struct Case {
        const char* name;
        bool reversed;
        std::string_view partnerCard;
        bool underlead;
    };
    const Case cases[] = {
        {"normal, the eight encourages", false, "H8", true},
        {"normal, the two discourages", false, "H2", false},
        {"reversed, the two encourages", true, "H2", true},
        {"reversed, the eight discourages", true, "H8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(playFromDeal(
            "N:JT4.KJ5.32.Q8765 85.Q76.AKQ98.J43 63.T982.7654.T92 AKQ972.A43.JT.AK", kWest,
            {{"HK", "H6", c.partnerCard, "H3"}}, c.reversed));
        secondTrickLeadRules(terms, decided);
        EXPECT_EQ(decided && g.chosenSuit == kHearts && g.chosenCardIndex == 2, c.underlead);
    }
}

TEST_F(DefenceLeadSectionsTest, ContinueWithTheKingOnlyAfterAnEncouragingCard) {
    // North's ace of hearts from A-K-x held; the rules on the suit of trick one cash the king
    // after partner's encouraging eight, not after the two, and never with reversed signals.
    struct Case {
        const char* name;
        bool reversed;
        std::string_view partnerCard;
        bool cashKing;
    };
    const Case cases[] = {
        {"normal, the eight", false, "H8", true},
        {"normal, the two", false, "H2", false},
        {"reversed, the eight", true, "H8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(playFromDeal(
            "N:J432.AK5.Q3.8765 85.Q74.AKJ98.432 6.T982.76542.JT9 AKQT97.J63.T.AKQ", kWest,
            {{"HA", "H4", c.partnerCard, "H3"}}, c.reversed));
        trickOneSuitRules(terms, decided);
        EXPECT_EQ(decided && g.chosenSuit == kHearts && g.chosenCardIndex == 1, c.cashKing);
    }
}

TEST_F(DefenceLeadSectionsTest, DummyCanRuffTheSuitWon) {
    // After the heart king and the club ace, dummy is void in clubs: North leads a low trump
    // to cut dummy's ruffs. When clubs were North's own opening lead the trump switch is not
    // for this case: clubs are only marked as the suit to avoid. With dummy still holding the
    // suit won, the rules are not for this position at all.
    struct Case {
        const char* name;
        std::initializer_list<DefenceLeadTest::Trick> tricks;
        bool trumpLead;
        Suit target;
    };
    const Case cases[] = {
        {"heart king, then the club ace",
         {{"HK", "H6", "H2", "H9"}, {"CA", "C3", "C7", "C2"}},
         true,
         kNoSuit},
        {"the club ace led", {{"CA", "C3", "C7", "C2"}}, false, kClubs},
        {"dummy follows to hearts", {{"HK", "H6", "H2", "H9"}}, false, kNoSuit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(playFromDeal(kDummyShortClubs, kWest, c.tricks));
        ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
        dummyRuffRules(terms, decided);
        EXPECT_EQ(decided != 0, c.trumpLead);
        if (c.trumpLead) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 3);  // the two, North's lowest trump
        }
        EXPECT_EQ(terms.targetSuit, c.target);
    }
}

TEST_F(DefenceLeadSectionsTest, BackToPartnersHonourLeadUnlessNorthHasAPlan) {
    // East plays four spades; South leads the heart jack through dummy's K-Q-x and North wins
    // with the ace. Dummy's K-Q still guard the suit, so North returns its lowest heart for
    // partner; a plan of North's own for clubs comes first and hands the plan to partner.
    struct Case {
        const char* name;
        Suit plan;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        {"no plan: the heart four", kNoSuit, kHearts, 2},
        {"North's club plan: the club nine", kClubs, kClubs, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            playFromDeal("N:654.A94.K873.982 AKT92.52.T92.J54 87.JT876.QJ4.AT3 QJ3.KQ3.A65.KQ76",
                         kEast, {{"HJ", "H3", "HA", "H2"}}));
        ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
        g.defencePlanSuit = c.plan;
        g.defencePlanSeat = c.plan == kNoSuit ? 0 : kNorth;
        EXPECT_FALSE(partnerLeadRules(terms, decided));
        ASSERT_TRUE(decided);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        if (c.plan != kNoSuit) {
            EXPECT_EQ(g.leadMemo, kClubs);
            EXPECT_EQ(g.defencePlanSeat, kSouth);
        }
    }
}

TEST_F(DefenceLeadSectionsTest, NorthsFirmPlanSuitLowFromLengthTopFromADoubleton) {
    // North's own firm plan is led: the lowest card from three diamonds, the top card from the
    // 9-8 of clubs left after the ace.
    struct Case {
        const char* name;
        std::initializer_list<DefenceLeadTest::Trick> tricks;
        Suit plan;
        int index;
    };
    const Case cases[] = {
        {"diamonds 8-7-6", {{"HK", "H6", "H2", "H9"}}, kDiamonds, 3},
        {"clubs 9-8", {{"HK", "H6", "H2", "H9"}, {"CA", "C3", "C7", "C2"}}, kClubs, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(playFromDeal(kDummyShortClubs, kWest, c.tricks));
        g.defencePlanSuit = c.plan;
        g.defencePlanSeat = kNorth;
        g.defencePlanFlag = 1;
        planSuitRules(terms, decided);
        ASSERT_TRUE(decided);
        EXPECT_EQ(g.chosenSuit, c.plan);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(DefenceLeadSectionsTest, PartnersLeadToARuffedTrickAsksForASuit) {
    // Both opponents ruffed partner's spade: a high spot asks for the higher side suit, a low
    // one for the lower, by the trump suit. Dummy holds the ace and North the king in every
    // side suit, so North leads its king where asked; a spade with spades trumps reads nothing,
    // and partner never asks for trumps.
    struct Case {
        const char* name;
        Suit trumps;
        TheDeckRec lead;
        Suit asked;  // kNoSuit: nothing read
    };
    const Case cases[] = {
        {"hearts trumps, the six of spades", kHearts, {5, kSpades, 0, kSouth}, kDiamonds},
        {"clubs trumps, the six of spades", kClubs, {5, kSpades, 0, kSouth}, kHearts},
        {"hearts trumps, the two of spades", kHearts, {1, kSpades, 0, kSouth}, kClubs},
        {"spades trumps, the six of spades", kSpades, {5, kSpades, 0, kSouth}, kNoSuit},
        {"spades trumps, the six of hearts", kSpades, {5, kHearts, 0, kSouth}, kNoSuit},
        {"the queen is no signal", kHearts, {kQueen, kSpades, 0, kSouth}, kNoSuit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            playFromDeal("N:43.K54.K873.K982 Q65.A76.A65.A763 9872.JT98.QJ4.T4 AKJT.Q32.T92.QJ5",
                         kWest, {}, false, c.trumps));
        g.lastTrick[1] = c.lead;
        g.chosenSuit = kNoSuit;
        followSuitPreferenceOfLastLead(kClubs, decided);
        EXPECT_EQ(decided != 0, c.asked != kNoSuit);
        if (c.asked != kNoSuit) {
            EXPECT_EQ(g.chosenSuit, c.asked);
            EXPECT_EQ(g.chosenCardIndex, 1);
        } else if (c.lead.rank < kQueen) {
            EXPECT_EQ(g.curSuit, kClubs);
        }
    }
}

TEST_F(DefenceLeadSectionsTest, OnWithTheSuitWonByPartnersAttitude) {
    // North cashed the heart ace from A-K-x-x, dummy keeping 8-6. Partner's two discourages
    // with normal signals: hearts become the suit to avoid and nothing is led. With reversed
    // signals the two encourages, and so does the nine with normal ones: North cashes the king.
    struct Case {
        const char* name;
        bool reversed;
        std::string_view partnerCard;
        bool cashKing;
    };
    const Case cases[] = {
        {"normal, the two", false, "H2", false},
        {"reversed, the two", true, "H2", true},
        {"normal, the nine", false, "H9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            playFromDeal("N:54.AK75.Q843.962 QJ3.863.AK7.AKQ4 982.QJ942.JT9.JT AKT76.T.652.8753",
                         kWest, {{"HA", "H3", c.partnerCard, "HT"}}, c.reversed));
        lastSuitRules(terms, decided);
        EXPECT_EQ(decided != 0, c.cashKing);
        if (c.cashKing) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        } else {
            EXPECT_EQ(g.defenceTarget, kHearts);
            EXPECT_EQ(terms.targetSuit, kHearts);
        }
    }
}

TEST_F(DefenceLeadSectionsTest, CashTheMasterBeforeGivingPartnerItsRuff) {
    // North leads the diamond ace and partner shows out. With the king now master North cashes
    // it first; once the king is gone too (dummy's queen still out) it gives the ruff with its
    // lowest diamond.
    struct Case {
        const char* name;
        std::initializer_list<DefenceLeadTest::Trick> tricks;
        int index;
    };
    const Case cases[] = {
        {"the king is master", {{"DA", "D4", "H3", "D2"}}, 1},
        {"after the king", {{"DA", "D4", "H3", "D2"}, {"DK", "DJ", "H6", "D5"}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            playFromDeal("N:762.854.AK873.52 Q53.AQ7.QJ4.KQ84 984.KJT963..J976 AKJT.2.T9652.AT3",
                         kWest, c.tricks));
        ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
        partnerRuffLeadRules(decided);
        ASSERT_TRUE(decided);
        EXPECT_EQ(g.chosenSuit, kDiamonds);
        EXPECT_EQ(g.chosenCardIndex, c.index);
    }
}

TEST_F(DefenceLeadSectionsTest, TrumpsFirstWhenDummyWouldRuffPartnersSuit) {
    // Partner's recorded suit is clubs and dummy has just played its only club under North's
    // ace: dummy's three trumps would ruff partner's winners, so at the Advanced level North
    // leads a trump (its lowest) to draw them.
    ASSERT_TRUE(playFromDeal(kDummyShortClubs, kWest, {{"CA", "C3", "C7", "C2"}}));
    g.levelAdvanced = 1;
    terms.partnerSuit = kClubs;
    partnerSuitRules(terms, decided);
    ASSERT_TRUE(decided);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(DefenceLeadSectionsTest, TrumpLeadAgainstDummysVoidLeavesTheSuitWonUnmarked) {
    // East plays four spades; partner led the heart queen to declarer's ace and North won the
    // club king with its ace. Partner's recorded suit is diamonds, where dummy is void with
    // three trumps: North leads a trump to cut dummy's ruffs. The closing rules then go on with
    // the trump suit current, so the clubs North won are not marked as a suit to avoid.
    ASSERT_TRUE(
        playFromDeal("N:876.54.K732.A632 AKQJT.AK8.A654.K 92.QJT9.QJT98.54 543.7632..QJT987", kEast,
                     {{"HQ", "H2", "H4", "HA"}, {"CK", "C4", "C7", "CA"}}));
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    g.levelAdvanced = 1;
    terms.partnerSuit = kDiamonds;
    const bool atMarker = partnerSuitRules(terms, decided);
    ASSERT_TRUE(decided);
    EXPECT_TRUE(atMarker);
    EXPECT_EQ(g.chosenSuit, kSpades);
    closingLeadRules(terms, decided, atMarker);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.defenceTarget, kNoSuit);
    EXPECT_EQ(terms.targetSuit, kNoSuit);
}

TEST_F(DefenceLeadSectionsTest, CashTheSecondTopHonourBeforeDummysLongSuitRuns) {
    // North's honour from A-K-x held the first trick and dummy still has five hearts headed by
    // Q-J-10: the suit will soon give declarer discards, so North cashes its other top heart.
    struct Case {
        const char* name;
        std::string_view lead;
    };
    for (const Case& c : {Case{"ace led", "HA"}, Case{"king led", "HK"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            playFromDeal("N:862.AK4.Q873.952 QJ3.QJT987.A4.K3 97.65.KJT92.QJT4 AKT54.32.65.A876",
                         kWest, {{c.lead, "H7", "H6", "H2"}}));
        northDefenceContinuationRules(kNoSuit, decided);
        ASSERT_TRUE(decided);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, 1);
    }
}

}  // namespace

namespace {

TEST_F(DefenceLeadSectionsTest, LateMasterOverDummysSingletonFromTheHandOnLead) {
    // East plays four spades with West's single heart in dummy. North takes the first four
    // tricks with its clubs and then cashes the heart ace over dummy's singleton: the top card
    // of the suit, from the hand on lead, at the cursor.
    ASSERT_TRUE(playFromDeal("N:432.A54.432.AKQJ AKT98.KQJ.76.654 76.T98763.T98.32 QJ5.2.AKQJ5.T987",
                             kEast,
                             {{"C2", "C7", "CA", "C4"},
                              {"CK", "C5", "C3", "C8"},
                              {"CQ", "C6", "D8", "C9"},
                              {"CJ", "D7", "D9", "CT"}}));
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    g.curCardIndex = 3;
    closingLeadRules(terms, decided, false);
    ASSERT_TRUE(decided);
    EXPECT_EQ(g.curSeat, kNorth);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.curCardIndex, 1);
}

}  // namespace

namespace {

TEST_F(DefenceLeadSectionsTest, NoTrumpThroughDummyWithoutAVoidKeepsTheSuitInHand) {
    // East plays four spades. Partner led the heart ace, which North cannot follow, and North
    // has won its club and diamond aces. Back to partner's hearts finds no card, so hearts are
    // the suit in hand; dummy has no void to ruff in, so the trump rule leaves them there.
    ASSERT_TRUE(playFromDeal("N:32..A876.A987654 AK9876.5432.T92. 54.AKQJT9.KQJ.32 QJT.876.543.KQJT",
                             kEast,
                             {{"HA", "H6", "C4", "H2"},
                              {"C2", "CT", "CA", "D2"},
                              {"DA", "D9", "DJ", "D3"}}));
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    g.countedLongestSuit = kSpades;
    closingLeadRules(terms, decided, false);
    EXPECT_FALSE(decided);
    EXPECT_EQ(g.curSuit, kHearts);
}

TEST_F(DefenceLeadSectionsTest, TheClosingTestForAnotherMasterLeavesTheCardDecided) {
    // North led the king of clubs and partner followed with the ten; North also holds the heart
    // ace, a master in another suit, so the closing rule's cash of the club ace does not apply.
    // Its search leaves hearts in the answer's suit: a card decided before it (the two of clubs,
    // the fourth slot) follows to the fourth heart when North holds one, and keeps its own suit
    // when North holds three hearts; with nothing decided, hearts stays named.
    struct Row {
        const char* deal;
        Flag decided;  // the two of clubs decided before the closing rule
        Suit suit;     // the answer's suit after it
    };
    const Row rows[] = {
        {"N:J32.AT9.T8.AK432 K64.873.KQJ76.75 T9.Q654.A5432.T6 AQ875.KJ2.9.QJ98", 1, kClubs},
        {"N:J3.AT92.T8.AK432 K64.873.KQJ76.75 T9.Q654.A5432.T6 AQ8752.KJ.9.QJ98", 1, kHearts},
        {"N:J32.AT9.T8.AK432 K64.873.KQJ76.75 T9.Q654.A5432.T6 AQ875.KJ2.9.QJ98", 0, kHearts},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(playFromDeal(row.deal, kWest, {{"CK", "C5", "CT", "C8"}})) << row.deal;
        ASSERT_EQ(g.curSuit, kClubs);
        decided = row.decided;
        g.chosenSuit = kClubs;
        g.chosenCardIndex = 4;
        shownOutRules(terms, decided);
        EXPECT_EQ(decided, row.decided) << row.deal;
        EXPECT_EQ(g.chosenSuit, row.suit) << row.deal;
        EXPECT_EQ(g.chosenCardIndex, 4) << row.deal;
        if (decided) {
            EXPECT_NE(heldRank(kNorth, g.chosenSuit, g.chosenCardIndex), kNoCard) << row.deal;
        }
    }
}

TEST_F(DefenceLeadSectionsTest, ThePlanRulesAnswerACardTheSeatHolds) {
    // North's singleton heart king, led and held at trick one, was its short honour in dummy's
    // long hearts: with the king gone North has no heart, so its club plan is led instead.
    ASSERT_TRUE(
        playFromDeal("N:K53.K.7632.J9765 Q72.QT953.4.K842 64.A864.AQJT98.3 AJT98.J72.K5.AQT", kWest,
                     {{"HK", "H3", "H8", "H2"}}));
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    g.countedLongestSuit = kHearts;
    g.defencePlanSuit = kClubs;
    g.defencePlanSeat = kNorth;
    planSuitRules(terms, decided);
    ASSERT_TRUE(decided);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(DefenceLeadSectionsTest, TheSideSingletonAfterTheTwoLeadKeepsALowerCardDecided) {
    // South plays three diamonds; West leads the two of trumps and East wins with the ace from
    // A-8-7-6-5-4-3, dummy keeping K-Q. East's singleton club replaces a card decided before
    // only when that card was its first: the three of diamonds, its sixth, stays.
    struct Case {
        const char* name;
        int decidedIndex;
        Suit suit;
        int index;
    };
    const Case cases[] = {
        {"the three of diamonds stays", 6, kDiamonds, 6},
        {"the top diamond gives way to the club jack", 1, kClubs, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            playFromDeal("N:42.JT532.KQT.A87 AJ8.A6.A876543.J K653.84.J9.T9654 QT97.KQ97.2.KQ32",
                         kSouth, {{"D2", "DT", "DA", "DJ"}}, false, kDiamonds));
        ASSERT_EQ(g.lastTrickWinner.seat, kEast);
        g.levelAdvanced = 1;
        g.chosenSuit = kDiamonds;
        g.chosenCardIndex = c.decidedIndex;
        decided = 1;
        planSuitRules(terms, decided);
        ASSERT_TRUE(decided);
        EXPECT_EQ(g.chosenSuit, c.suit);
        EXPECT_EQ(g.chosenCardIndex, c.index);
        EXPECT_NE(heldRank(kEast, g.chosenSuit, g.chosenCardIndex), kNoCard);
    }
}

TEST_F(DefenceLeadSectionsTest, TheSuitPreferenceCardAfterTheTwoLeadIsACardOfTheLastTrick) {
    // South plays three hearts; West leads the singleton two of clubs and East wins with the
    // ace from A-J-10-9-8-7, dummy holding K-Q-6-4. East's singleton spade is the suit it asks
    // for: East leads the ten of clubs, a high card of the suit of the last trick, and the
    // answer names clubs at that slot, not "the second spade" of its singleton.
    ASSERT_TRUE(
        playFromDeal("N:Q72.8743.J5.KQ64 3.65.KQ98.AJT987 AT4.AKT9.AT43.53 KJ9865.QJ2.762.2",
                     kSouth, {{"C2", "C4", "CA", "C5"}}, false, kHearts));
    ASSERT_EQ(g.lastTrickWinner.seat, kEast);
    g.levelAdvanced = 1;
    planSuitRules(terms, decided);
    ASSERT_TRUE(decided);
    EXPECT_EQ(g.signalSuit, kSpades);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 2);  // the ten
    EXPECT_NE(heldRank(kEast, g.chosenSuit, g.chosenCardIndex), kNoCard);
}

TEST_F(DefenceLeadSectionsTest, TheShortSuitForARuffNeedsACardOfItLeft) {
    // East plays four spades. South cashes the club ace and goes on with the two; North's ten
    // and six, its dealt doubleton, win the second round with the six, a discouraging card.
    // The short suit for a ruff is spent: North has no club to lead, and no other rule of the
    // set applies at the third trick.
    ASSERT_TRUE(
        playFromDeal("N:K9764.KT65.A7.T6 Q2.QJ.KQT6.K8753 A85.98432.J32.A2 JT3.A7.9854.QJ94", kEast,
                     {{"CA", "C9", "CT", "C7"}, {"C2", "C4", "C6", "C5"}}));
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    northDefenceDiscouragedLeadRules(decided);
    EXPECT_FALSE(decided);
}

TEST_F(DefenceLeadSectionsTest, NorthsPlanSuitNeedsACardOfIt) {
    // South plays five diamonds. West leads the trump jack through dummy's K-Q-8 and East wins
    // with the ace. East's plan names clubs, which it is void in: there is no club to lead, so
    // East returns its lowest trump to partner, as with no plan.
    ASSERT_TRUE(
        playFromDeal("N:864.AT.KQ82.8754 AQT5.K764.A9743. K97.J952..QJT962 J32.Q83.JT65.AK3", kSouth,
                     {{"DJ", "D2", "DA", "H2"}}, false, kDiamonds));
    ASSERT_EQ(g.lastTrickWinner.seat, kEast);
    g.defencePlanSuit = kClubs;
    g.defencePlanSeat = kEast;
    partnerLeadRules(terms, decided);
    ASSERT_TRUE(decided);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 4);  // the three
}

TEST_F(DefenceLeadSectionsTest, TheTestForAnAceToCashLeavesTheCardDecided) {
    // South plays six diamonds; West led the two of hearts and East won with the king, all
    // thirteen hearts now placed, one more trick setting the slam. East holds the club ace, so
    // the second-trick cash of the heart master after partner's low lead does not apply; its
    // search for an ace names clubs, where East holds one card. The four of hearts decided
    // before it (the seventh slot) keeps its suit: East is not sent to "the seventh club".
    ASSERT_TRUE(playFromDeal("N:QT7654.8.7543.J2 .AKT97654.AQT6.A AKJ.J.KJ2.KQT875 9832.Q32.98.9643",
                             kSouth, {{"H2", "H8", "HK", "HJ"}}, false, kDiamonds));
    g.callLevel = '6';
    ASSERT_EQ(g.curSeat, kEast);
    ASSERT_EQ(g.curSuit, kHearts);
    decided = 1;
    g.chosenSuit = kHearts;
    g.chosenCardIndex = 7;
    shownOutRules(terms, decided);
    EXPECT_TRUE(decided);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 7);
    EXPECT_NE(heldRank(kEast, g.chosenSuit, g.chosenCardIndex), kNoCard);
}

}  // namespace

namespace {

TEST_F(DefenceLeadSectionsTest, AnAnswerDecidedKeepsItsSuitPastTheAceSearch) {
    // South plays seven diamonds. West leads the trump five, dummy's king falls to East's ace
    // under South's queen. East's trial lead of its lowest trump is decided when the rules on
    // an opponent's show-out look for an ace to cash: East's heart ace is found, the rule does
    // not apply, and the trump stays the card to lead (East holds only five hearts). South is
    // on record as out of trumps, so the rule reaches its ace search.
    ASSERT_TRUE(playFromDeal(
        "N:Q8.T742.K93.AK96 .AJ653.AJT8642.3 KJ97.Q8.Q7.J8542 AT65432.K9.5.QT7", kSouth,
        {{"D5", "DK", "DA", "DQ"}}, false, kDiamonds));
    ASSERT_EQ(g.lastTrickWinner.seat, kEast);
    g.callLevel = '7';
    g.trickShownOut[seatIndexNSEW(kSouth)][kDiamonds] = 1;
    g.chosenSuit = kDiamonds;
    g.chosenCardIndex = 6;
    decided = 1;
    shownOutRules(terms, decided);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 6);  // the two
}

}  // namespace

namespace {

TEST_F(DefenceLeadSectionsTest, TheSwitchAfterADiscouragingCardNeedsACardOfTheNewSuit) {
    // South plays three clubs. West leads the heart king and holds the trick, East's four
    // discouraging. West's heart ace is the master to cash; the switch after the discouraging
    // card finds dummy's Q-10-2 of spades, but West is void in spades: it has no spade to lead,
    // so the ace stays the card.
    ASSERT_TRUE(playFromDeal("N:QT2.T85.KT42.QT6 K954.QJ74.Q6.K72 AJ8763.62.A87.A5 .AK93.J953.J9843",
                             kSouth, {{"HK", "H5", "H4", "H2"}}, false, kClubs));
    g.callLevel = '3';
    ASSERT_EQ(g.lastTrickWinner.seat, kWest);
    northDefenceContinuationRules(terms.targetSuit, decided);
    ASSERT_TRUE(decided);
    EXPECT_NE(heldRank(kWest, g.chosenSuit, g.chosenCardIndex), kNoCard);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);  // the ace
}

}  // namespace

// Four spades by East after Stayman, West dummy with a singleton diamond and the Q-8 of clubs.
// South leads the heart two to North's ace; North holds A-7-5 of trumps and is void in diamonds.
// The switch to a short suit goes to dummy's shortest suit only when North holds a card of it:
// here the clubs under dummy's low doubleton, North's lowest club.
TEST_F(DefenceLeadSectionsTest, TheShortSuitSwitchIsASuitNorthHolds) {
    ASSERT_TRUE(playFromDeal(
        "N:A75.AJ54..KJ7543 JT98.3.AKQJT.AT9 .QT72.9865432.62 KQ6432.K986.7.Q8", kEast,
        {{"H2", "H6", "HA", "H3"}}));
    g.ewAskedStayman = 1;
    terms.ourLast[kCallLetter] = kUnset;
    EXPECT_TRUE(secondTrickLeadRules(terms, decided));
    ASSERT_NE(decided, 0);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.handCards[kNorth][kClubs][g.chosenCardIndex].rank, 2);  // the three
}

// Four spades by West; North leads the heart ace from A-K-7-3, partner encourages with the
// eight and North has noted hearts as its plan. The trial play is kept for opponents whose
// saved calls D and A named the same suit; with no saved calls at all the strains do not match,
// and North cashes the king, its master.
TEST_F(DefenceLeadSectionsTest, NoSavedCallsAreNoMatchingStrainsForTheTrialPlay) {
    ASSERT_TRUE(playFromDeal(
        "N:852.AK73.964.J83 AQ4.965.AKQJ3.74 76.Q842.875.AT96 KJT93.JT.T2.KQ52", kWest,
        {{"HA", "H5", "H8", "HT"}}));
    g.levelAdvanced = 1;
    g.leadMemo = kHearts;
    g.defencePlanSuit = kHearts;
    g.defencePlanSeat = kNorth;
    EXPECT_TRUE(trickOneSuitRules(terms, decided));
    ASSERT_NE(decided, 0);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.handCards[kNorth][kHearts][g.chosenCardIndex].rank, kKing);
}

// Four spades by West; North leads the heart ace and then the club ace, partner following to
// the heart with the eight or the two. Partner's single eight under the ace encourages (its
// second slot is empty, so below the first, as under the other honours): the opening suit
// counts as encouraged. Partner's two does not encourage, and North cashes the heart king from
// K-Q over dummy's 9-6.
TEST_F(DefenceLeadSectionsTest, OneHighCardAfterTheAceEncourages) {
    const struct {
        const char* partnersHeart;
        bool encouraged;
    } cases[] = {
        {"H8", true},
        {"H2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.partnersHeart);
        ASSERT_TRUE(playFromDeal(
            "N:852.AKQ3.964.A83 764.965.J873.764 93.8742.T52.QJT9 AKQJT.JT.AKQ.K52", kWest,
            {{"HA", "H5", c.partnersHeart, "HT"}, {"CA", "C4", "C9", "C2"}}));
        g.levelAdvanced = 1;
        EXPECT_EQ(partnerEncouragedOpeningSuit(), c.encouraged);
        const bool ledRule = laterTrickLeadRules(terms, decided);
        const bool cashedKing = ledRule && decided != 0 && g.chosenSuit == kHearts &&
                                g.handCards[kNorth][kHearts][g.chosenCardIndex].rank == kKing;
        EXPECT_EQ(cashedKing, !c.encouraged);
    }
}

// The same deal, North's plan suit hearts reached by the plan-suit rules with a suit noted.
// The trial play is kept for opponents whose saved calls D and A named the same suit; with no
// saved calls the blank records name none, and North leads the plan suit's top card, the king.
TEST_F(DefenceLeadSectionsTest, NoSavedCallsKeepThePlanSuitFromTheTrialPlay) {
    ASSERT_TRUE(playFromDeal(
        "N:852.AK73.964.J83 AQ4.965.AKQJ3.74 76.Q842.875.AT96 KJT93.JT.T2.KQ52", kWest,
        {{"HA", "H5", "H8", "HT"}}));
    g.levelAdvanced = 1;
    g.suitChoiceFlags[1] = 1;
    g.leadMemo = kHearts;
    g.defencePlanSuit = kHearts;
    g.defencePlanSeat = kNorth;
    planSuitRules(terms, decided, true);
    ASSERT_NE(decided, 0);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.handCards[kNorth][kHearts][g.chosenCardIndex].rank, kKing);
}

// West plays four spades; North has cashed the heart ace-king and the diamond ace, partner
// dropping the diamond king under it, and holds A-7-6-5 of clubs beside dummy's six clubs.
// Partner's suit is hearts, where North is now void: its low heart finds no card, and the
// working suit stays on partner's hearts. The rules after it test the hearts: North holds none,
// so it does not go on with the diamonds won, and nothing is decided.
TEST_F(DefenceLeadSectionsTest, ALowLeadInPartnersSuitFromAVoidMovesTheWorkingSuit) {
    ASSERT_TRUE(playFromDeal(
        "N:432.AK.AQ54.A765 Q6.J2.J32.KQJT98 5.T987654.K876.3 AKJT987.Q3.T9.42", kWest,
        {{"HA", "H2", "H4", "H3"}, {"HK", "HJ", "H5", "HQ"}, {"DA", "D2", "DK", "D9"}}));
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    terms.partnerSuit = kHearts;
    cashingRules(terms, decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kHearts);
}

// West plays four spades; North has cashed three top clubs while dummy, void in them with four
// trumps, threw hearts and a diamond. Partner's three-level overcall against their notrump, our
// side vulnerable and the diamonds the defence's target: North's low card in the unbid suit,
// the hearts, finds none, and the working suit is left on the hearts. The rules after it test
// the hearts: dummy ruffing them is what North leads into, so the hearts, not the clubs won,
// are the suit to avoid.
TEST_F(DefenceLeadSectionsTest, AnUnbidSuitNorthIsVoidInBecomesTheSuitToAvoid) {
    ASSERT_TRUE(playFromDeal(
        "N:..T987654.AKQ432 AK32.AKQJT.AKQJ. 54.987654.32.JT9 QJT9876.32..8765", kWest,
        {{"CA", "HT", "C9", "C5"}, {"CK", "HJ", "CT", "C6"}, {"CQ", "DJ", "CJ", "C7"}}));
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    g.levelAdvanced = 1;
    g.nsVulnerable = 1;
    g.sideSeatLetterMark[1] = 'S';
    g.defenceTarget = kDiamonds;
    terms.ourLast[kCallLevel] = '3';
    terms.ourLast[kCallLetter] = 'S';
    terms.theirLast[kCallStrain] = kNotrumpLetter;
    dummyRuffRules(terms, decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(terms.targetSuit, kHearts);
}

namespace {

TEST_F(DefenceLeadSectionsTest, AHighLowUnderTheAceKingAsksForTheThirdRoundOnlyWithTwoCardsKept) {
    // Rule 5. West plays three spades; North cashes the heart ace and king, dummy showing out
    // on the king, and North holds the club ace besides. When partner followed eight then two,
    // a high-low with both cards kept, North leads its low heart for the ruff. When partner
    // played the eight and then discarded, there is no second heart to read: the rule does not
    // lead the third round, and nothing is decided.
    struct Row {
        const char* what;
        const char* deal;
        DefenceLeadTest::Trick first, second;
        bool lowHeart;
    };
    const Row rows[] = {
        {"eight then two: the low heart",
         "N:32.AK73.9876.A32 Q54.4.AKQJ.KQJ54 876.J982.T543.76 AKJT9.QT65.2.T98",
         {"HA", "H4", "H8", "H5"},
         {"HK", "C4", "H2", "H6"},
         true},
        {"eight then a discard: nothing",
         "N:32.AK73.9876.A32 Q54.4.AKQJ.KQJ54 876.8.T5432.9876 AKJT9.QJT9652..T",
         {"HA", "H4", "H8", "H2"},
         {"HK", "C4", "D2", "H5"},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(playFromDeal(row.deal, kWest, {row.first, row.second}));
        ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
        g.callLevel = '3';
        g.trickShownOut[seatIndexNSEW(kEast)][kHearts] = 1;
        shownOutRules(terms, decided);
        EXPECT_EQ(decided != 0, row.lowHeart);
        if (row.lowHeart) {
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 2);  // the three
        }
    }
}

}  // namespace
