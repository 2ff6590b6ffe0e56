// The declaring side's notrump lead rules where the earlier rules meet, called on small deals
// after the first trick: a suit the leader holds entirely is cashed, the suit last led is
// continued while the side holds the top cards, declarer's singleton in dummy's solid suit is
// cashed, North's plan record is followed, and at the Advanced level the long suit to establish
// starts from its fourth card.
#include "engine/play/notrump/first_lead_running_suit_rules.h"

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/valuation.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/suit_plans.h"
#include "tests/engine/play/notrump/notrump_lead_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class FirstLeadRunningSuitRulesTest : public NotrumpLeadFixture {
protected:
    // South declares at three notrump, the first trick is played and South is on lead.
    void start(std::string_view pbn, const Trick& trick) {
        ASSERT_NO_FATAL_FAILURE(startSouthLead(pbn, '3', {trick}));
        ASSERT_EQ(g.lastTrickWinner.seat, kSouth);
        countPairLengthsAsDealt();
    }
    Flag run(std::int32_t tricks = 1) {
        Flag decided = 0;
        firstLeadRunningSuitRules(g.lastTrickWinner.suit, tricks, true, decided);
        return decided;
    }
};

// South holds ten spades to the ace; the other three went on the first trick. In the second
// deal South also holds the heart ace beside North's three hearts.
constexpr std::string_view kAllTheSpades =
    "N:4.654.76543.5432 3.T987.T98.T9876 AKQJT98765.32.2. 2.AKQJ.AKQJ.AKQJ";
constexpr std::string_view kSpadesAndHeartAce =
    "N:4.543.76543.5432 3.9876.T98.T9876 AKQJT98765.A2.2. 2.KQJT.AKQJ.AKQJ";

TEST_F(FirstLeadRunningSuitRulesTest, ASuitHeldEntirelyIsCashedUnlessPartnerWinsElsewhere) {
    struct Case {
        std::string_view deal;
        bool cashed;
    };
    for (const Case& c : {Case{kAllTheSpades, true}, Case{kSpadesAndHeartAce, false}}) {
        SCOPED_TRACE(c.deal);
        start(c.deal, {"S2", "S4", "S3", "SA"});
        const auto [suit, rank] = led(run());
        EXPECT_EQ(suit == kSpades && rank == kKing, c.cashed);
        // Cashed as it stands: no suit is remembered and no plan laid.
        if (c.cashed) {
            EXPECT_EQ(g.chosenSuitMemo, 0);
            EXPECT_EQ(g.planSuit, 0);
        }
    }
}

// South: A-7-6 of spades, K-3-2 of hearts, A-K-6 of diamonds, A-K-7-6 of clubs; North holds the
// heart ace and four small diamonds.
constexpr std::string_view kSpreadHonours =
    "N:5432.A54.5432.32 KQJ.QJT9.QJ7.QT9 A76.K32.AK6.AK76 T98.876.T98.J854";

TEST_F(FirstLeadRunningSuitRulesTest, NorthsPlanRecordIsFollowed) {
    struct Case {
        const char* what;
        NorthPlanRecord record;
        std::string_view winner;  // South's card on the first trick
        Suit suit;                // the lead, kNoSuit for none
        Rank rank;
        Flag advanced = 0;
    };
    const Case cases[] = {
        // Partner's plan marked high in hearts: the top of South's hearts.
        {"partner high", {kHearts, kNorth, 'H', 0, 'b'}, "DA", kHearts, kKing},
        {"partner low", {kHearts, kNorth, 'L', 0, 'b'}, "DA", kNoSuit, kNoCard},
        // At the Advanced level partner's low plan is followed: the two of hearts.
        {"partner low, advanced", {kHearts, kNorth, 'L', 0, 'b'}, "DA", kHearts, kTwo, 1},
        // South's own low plan in the cursor suit after a king won, partner's ace there: low.
        {"own low after king", {kHearts, kSouth, 'L', 0, 'L'}, "DK", kHearts, kTwo},
        {"own low after ace", {kHearts, kSouth, 'L', 0, 'L'}, "DA", kNoSuit, kNoCard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(kSpreadHonours, {"DT", "D2", "DJ", c.winner});
        g.northPlanRecord = c.record;
        g.levelAdvanced = c.advanced;
        // South's own plan is in the cursor suit; partner's in another suit.
        if (c.record.seat == kSouth) g.curSuit = kHearts;
        EXPECT_EQ(led(run()), std::make_pair(c.suit, c.rank));
    }
}

TEST_F(FirstLeadRunningSuitRulesTest, EarlyAtThreeNotrumpTheLeadersFlaggedPlanIsLedLow) {
    // The plan record is South's own in hearts, the suit South plans to lead: partner's low plan
    // does not apply, and with South's plan flagged the two of hearts goes.
    struct Case {
        const char* what;
        Flag flag;
        std::int32_t tricks;
        Suit suit;
        Rank rank;
    };
    const Case cases[] = {
        {"flagged", 1, 1, kHearts, kTwo},
        {"not flagged", 0, 1, kNoSuit, kNoCard},
        {"later", 1, 6, kNoSuit, kNoCard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(kSpreadHonours, {"DT", "D2", "DJ", "DA"});
        g.levelAdvanced = 1;
        g.northPlanRecord = {kHearts, kSouth, 'L', 0, 'L'};
        card_action::notePlan(kHearts, kSouth, c.flag);
        g.chosenSuitMemo = kHearts;
        EXPECT_EQ(led(run(c.tricks)), std::make_pair(c.suit, c.rank));
    }
}

TEST_F(FirstLeadRunningSuitRulesTest, WithTheTopCardsTheSuitLastLedIsContinued) {
    // The side holds the top cards of a suit: South's lowest card of the diamonds West led.
    for (const Flag topCards : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(int(topCards));
        start(kSpreadHonours, {"DT", "D2", "DJ", "DA"});
        g.ledCardSuit = kDiamonds;
        g.playFlagsE[1] = topCards;
        const auto lead = led(run());
        // The six of diamonds is rank 5.
        EXPECT_EQ(lead, topCards != 0 ? std::make_pair(kDiamonds, Rank{5})
                                      : std::make_pair(kNoSuit, kNoCard));
    }
}

// North holds twelve hearts to the king, South the bare ace: every heart is the side's.
constexpr std::string_view kDummysHearts =
    "N:2.KQJT98765432.. T987..QJT98.KQJT AKQJ.A.AK65.A765 6543..7432.98432";

TEST_F(FirstLeadRunningSuitRulesTest, DeclarersSingletonInDummysSolidLongSuitIsCashed) {
    // With the hearts as the counted longest suit South cashes its ace; otherwise not this rule.
    for (const Suit longest : {kHearts, Suit{0}}) {
        SCOPED_TRACE(longest);
        start(kDummysHearts, {"D2", "S2", "D8", "DA"});
        g.curSuit = kHearts;
        g.countedLongestSuit = longest;
        const auto lead = led(run());
        EXPECT_EQ(lead == std::make_pair(kHearts, kAce), longest == kHearts);
    }
}

// South's A-7-6-5 of clubs opposite North's Q-J fifth, the king out.
constexpr std::string_view kClubsToEstablish =
    "N:543.A54.32.QJ432 KQJT.QJT.QJT.K98 A7.K32.AK65.A765 9862.9876.9874.T";

TEST_F(FirstLeadRunningSuitRulesTest, AtTheAdvancedLevelTheSuitToEstablishStartsFromItsFourth) {
    for (const Flag advanced : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(int(advanced));
        start(kClubsToEstablish, {"D4", "D2", "DT", "DA"});
        g.levelAdvanced = advanced;
        g.establishSuit = kClubs;
        g.countedLongestSuit = kClubs;
        const Flag decided = run(2);
        EXPECT_EQ(decided != 0 && g.chosenSuit == kClubs && g.chosenCardIndex == 4, advanced != 0);
        // The five of clubs is rank 4.
        if (advanced != 0) {
            EXPECT_EQ(chosenRank(), 4);
        }
    }
}

// South's A-10-7-6 of spades opposite North's K-5-4-3; South's plan is in hearts.
constexpr std::string_view kAceTenOppositeKing =
    "N:K543.A54.5432.32 QJ9.QJT9.QJ7.QT9 AT76.K32.AK6.AK7 82.876.T98.J8654";

TEST_F(FirstLeadRunningSuitRulesTest, AtTheAdvancedLevelAceTenOppositeKingLeadsTheTen) {
    struct Case {
        const char* what;
        std::int32_t memoC;
        PlanMemo memoB;
        bool ten;  // the spade ten, North's plan recorded in spades
    };
    const Case cases[] = {
        {"plain", 1, {}, true},
        {"partner's flagged memo plan in spades", 1, {kNorth, kSpades, 1}, false},
        {"no noted suit count", 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(kAceTenOppositeKing, {"DT", "D2", "DJ", "DA"});
        g.levelAdvanced = 1;
        g.playMemoSuitC = c.memoC;
        g.planMemoB = c.memoB;
        card_action::notePlan(kHearts, kSouth, 0);
        g.chosenSuitMemo = kHearts;
        const auto lead = led(run());
        EXPECT_EQ(lead == std::make_pair(kSpades, kTen), c.ten);
        if (c.ten) {
            EXPECT_EQ(g.northPlanRecord.suit, kSpades);
            EXPECT_EQ(g.northPlanRecord.seat, kNorth);
        }
    }
}

// South's A-Q of spades opposite North's K-J-3, both spades and clubs planned, the club queen
// out.
constexpr std::string_view kPlannedTopFour =
    "N:KJ3.A54.5432.432 T987.QJT9.QJ7.QT AQ.K32.AK6.AK765 6542.876.T98.J98";

TEST_F(FirstLeadRunningSuitRulesTest, AtALowLevelThePlannedSuitWithFourTopCardsIsLedLow) {
    // At the Advanced level South leads its lower spade honour and notes the spades; below it,
    // not this rule.
    for (const Flag advanced : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(int(advanced));
        start(kPlannedTopFour, {"DT", "D2", "DJ", "DA"});
        g.levelAdvanced = advanced;
        card_action::notePlan(kHearts, kSouth, 0);
        g.chosenSuitMemo = kHearts;
        planSuitForSide(kClubs);
        planSuitForSide(kSpades);
        const auto lead = led(run());
        EXPECT_EQ(lead == std::make_pair(kSpades, kQueen), advanced != 0);
        EXPECT_EQ(g.chosenSuitMemo == kSpades && g.suitChoiceFlags[1] != 0, advanced != 0);
    }
}

TEST_F(FirstLeadRunningSuitRulesTest, WithTheCashingRulesOffThePlansLeadSuitIsHandedOver) {
    struct Case {
        std::int32_t leadPlanSuit;
        Suit memo;  // the suit remembered afterwards
        Suit suit;  // the lead, kNoSuit for none
        Rank rank;
    };
    const Case cases[] = {
        // The plan's lead suit is hearts: the declaring side's card rules lead South's king.
        {kHearts, kHearts, kHearts, kKing},
        // No lead suit planned yet for the deal: nothing is remembered and nothing led.
        {-1, 0, kNoSuit, kNoCard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leadPlanSuit);
        start(kSpreadHonours, {"DT", "D2", "DJ", "DA"});
        g.trumpPlanFlags[3] = 1;
        g.leadPlanSuit = c.leadPlanSuit;
        EXPECT_EQ(led(run()), std::make_pair(c.suit, c.rank));
        EXPECT_EQ(g.chosenSuitMemo, c.memo);
    }
}

}  // namespace
