// The declaring side's notrump lead rules on the remembered suit at the Advanced level, called
// on small deals after the first trick: the leader's honour over partner's small cards is led
// from the top, a singleton plan suit of the leader's is cashed, a remembered suit partner is
// void in and the leader cannot win is given up, and a long one without the top honours is led
// low.
#include "engine/play/notrump/first_lead_remembered_suit_rules.h"

#include <string_view>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/valuation.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/dummy_hand_count.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/suit_plans.h"
#include "tests/engine/play/notrump/notrump_lead_fixture.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class FirstLeadRememberedSuitRulesTest : public NotrumpLeadFixture {
protected:
    // South declares three notrump at the Advanced level, the first trick is played, South is
    // on lead with the suit given remembered and noted.
    void start(std::string_view pbn, const Trick& trick, Suit memo) {
        ASSERT_NO_FATAL_FAILURE(startSouthLead(pbn, '3', {trick}));
        ASSERT_EQ(g.lastTrickWinner.seat, kSouth);
        g.levelAdvanced = 1;
        g.chosenSuitMemo = memo;
        g.suitChoiceFlags[1] = 1;
    }
    Flag run(std::int32_t tricks = 1) {
        Flag decided = 0;
        firstLeadRememberedSuitRules(g.lastTrickWinner.suit, tricks, true, decided);
        return decided;
    }
};

// South: A-7-6 of spades, K-3-2 of hearts, A-K-6 of diamonds, A-K-7-6 of clubs; North holds the
// heart ace, four small spades and four small diamonds.
constexpr std::string_view kSpreadHonours =
    "N:5432.A54.5432.32 KQJ.QJT9.QJ7.QT9 A76.K32.AK6.AK76 T98.876.T98.J854";

TEST_F(FirstLeadRememberedSuitRulesTest, OnlyAtTheAdvancedLevelWithANotedSuitTheLeaderHolds) {
    struct Case {
        const char* what;
        Flag advanced;
        Flag noted;
        Suit suit;
        Rank rank;
    };
    const Case cases[] = {
        // South's ace over North's small spades: the ace.
        {"advanced and noted", 1, 1, kSpades, kAce},
        {"not advanced", 0, 1, kNoSuit, kNoCard},
        {"not noted", 1, 0, kNoSuit, kNoCard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(kSpreadHonours, {"DT", "D2", "DJ", "DA"}, kSpades);
        g.levelAdvanced = c.advanced;
        g.suitChoiceFlags[1] = c.noted;
        EXPECT_EQ(led(run()), std::make_pair(c.suit, c.rank));
    }
}

TEST_F(FirstLeadRememberedSuitRulesTest, ALongRememberedSuitWithoutTheTopHonoursIsLedLow) {
    // South's K-3-2 of hearts under North's ace: the two, and the hearts stay remembered.
    start(kSpreadHonours, {"DT", "D2", "DJ", "DA"}, kHearts);
    EXPECT_EQ(led(run()), std::make_pair(kHearts, kTwo));
    EXPECT_EQ(g.chosenSuitMemo, kHearts);
}

// North is void in hearts; South holds J-4-3-2 under East's A-K-Q-10.
constexpr std::string_view kHeartsPartnerVoid =
    "N:5432..5432.98765 QJT9.AKQT.QJ7.QT AK6.J432.AK6.AK2 87.98765.T98.J43";

TEST_F(FirstLeadRememberedSuitRulesTest, ASuitPartnerIsVoidInWithoutItsMasterIsGivenUp) {
    start(kHeartsPartnerVoid, {"DT", "D2", "DJ", "DA"}, kHearts);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(g.chosenSuitMemo, 0);
    EXPECT_EQ(g.suitChoiceFlags[1], 0);
}

// North holds twelve hearts to the king, South the bare ace and A-K-Q-J of spades.
constexpr std::string_view kBareHeartAce =
    "N:2.KQJT98765432.. T987..QJT98.KQJT AKQJ.A.AK65.A765 6543..7432.98432";

TEST_F(FirstLeadRememberedSuitRulesTest, TheLeadersSingletonPlanSuitIsCashedFirst) {
    struct Case {
        Seat planSeat;
        Suit suit;
    };
    // The hearts planned for South: the bare ace. Planned for North: the remembered spades.
    for (const Case& c : {Case{kSouth, kHearts}, Case{kNorth, kSpades}}) {
        SCOPED_TRACE(c.planSeat);
        start(kBareHeartAce, {"D2", "S2", "D8", "DA"}, kSpades);
        g.planSuit = kHearts;
        g.planSeat = c.planSeat;
        EXPECT_EQ(led(run()), std::make_pair(c.suit, kAce));
    }
}

// South's K-Q-7-6 of spades opposite North's bare jack, the ace out; South holds the heart ace.
constexpr std::string_view kKingQueenOppositeJack =
    "N:J.654.5432.65432 AT98.KQJ.QJ7.QJT KQ76.A32.AK6.AK7 5432.T987.T98.98";

TEST_F(FirstLeadRememberedSuitRulesTest, EarlyTheHonoursOverPartnersEqualSingletonStartLow) {
    struct Case {
        std::int32_t tricks;
        Rank rank;         // South's spade
        bool planChanged;  // partner's plan in South's other master suit
    };
    // Early: the six, and the plan moves to North in the heart suit South holds the master of.
    // Later: the king from the top.
    for (const Case& c : {Case{1, Rank{5}, true}, Case{5, kKing, false}}) {
        SCOPED_TRACE(c.tricks);
        start(kKingQueenOppositeJack, {"DT", "D2", "DJ", "DA"}, kSpades);
        EXPECT_EQ(led(run(c.tricks)), std::make_pair(kSpades, c.rank));
        EXPECT_EQ(g.planSeat == kNorth && g.planSuit == g.chosenSuitMemo &&
                      g.chosenSuitMemo != kSpades && g.chosenSuitMemo != 0,
                  c.planChanged);
    }
}

// South's Q-10-7-6 of spades under North's A-5-4-3, the king out.
constexpr std::string_view kQueenUnderPartnersAce =
    "N:A543.654.5432.32 KJ9.QJT9.QJ7.QT9 QT76.K32.AK6.AK7 82.A87.T98.J8654";

TEST_F(FirstLeadRememberedSuitRulesTest, TheQueenUnderPartnersAceInAnEightCardSuit) {
    struct Case {
        std::int32_t memoC;
        Rank rank;
    };
    // With a noted suit count the queen leads towards the ace; without it, the six.
    for (const Case& c : {Case{1, kQueen}, Case{0, Rank{5}}}) {
        SCOPED_TRACE(c.memoC);
        start(kQueenUnderPartnersAce, {"DT", "D2", "DJ", "DA"}, kSpades);
        g.playMemoSuitC = c.memoC;
        EXPECT_EQ(led(run()), std::make_pair(kSpades, c.rank));
    }
}

// Declarer's flat A-Q-7-2 of spades after the ace won the first spade trick, North's J-9-5-4;
// North's one master is the heart ace.
constexpr std::string_view kFlatMasterPartnerOneAce =
    "N:J954.A64.Q32.Q54 K86.KQJ7.JT9.AJ6 AQ72.532.AK4.K32 T3.T98.8765.T987";
// The same with the heart ace East's: North holds no master.
constexpr std::string_view kFlatMasterPartnerNoAce =
    "N:J954.764.Q32.Q54 K86.AKQJ.JT9.AJ6 AQ72.532.AK4.K32 T3.T98.8765.T987";
// The same with North holding the club ace as well: two masters.
constexpr std::string_view kFlatMasterPartnerTwoAces =
    "N:J954.A64.Q32.A54 K86.KQJ7.JT9.QJ6 AQ72.532.AK4.K32 T3.T98.8765.T987";

TEST_F(FirstLeadRememberedSuitRulesTest, AFlatDeclarerWithPartnersOneMasterBesideLeadsLow) {
    struct Case {
        const char* what;
        std::string_view deal;
        bool low;  // the two of spades
    };
    // With partner's one master in another suit the two; with none or two, not this rule.
    const Case cases[] = {
        {"one master", kFlatMasterPartnerOneAce, true},
        {"no master", kFlatMasterPartnerNoAce, false},
        {"two masters", kFlatMasterPartnerTwoAces, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.deal, {"S3", "S4", "SK", "SA"}, kSpades);
        g.countedLongestSuit = 0;
        EXPECT_EQ(led(run()) == std::make_pair(kSpades, kTwo), c.low);
    }
}

// South's T-2 of hearts after the ace won the first heart trick, North's J-3, the king out;
// North's A-Q-7-6-5-4 of clubs opposite South's bare king.
constexpr std::string_view kBareKingOfDummysClubs =
    "N:32.J43.32.AQ7654 QJT9.KQ98.QJT.JT AK54.AT2.AK654.K 876.765.987.9832";

TEST_F(FirstLeadRememberedSuitRulesTest, DeclarerUnblocksTheBareKingOfPartnersPlannedLongSuit) {
    // Four hearts gone under North's jack: with the clubs planned South cashes the bare club
    // king, the clubs become its flagged plan and the remembered suit.
    for (const bool planned : {true, false}) {
        SCOPED_TRACE(planned);
        start(kBareKingOfDummysClubs, {"H5", "H4", "HQ", "HA"}, kHearts);
        g.countedLongestSuit = kClubs;
        if (planned) planSuitForSide(kClubs);
        EXPECT_EQ(led(run()), std::make_pair(kClubs, kKing));
        EXPECT_EQ(g.planSuit == kClubs && g.planSeat == kSouth && g.planFlag == 1 &&
                      g.chosenSuitMemo == kClubs && g.declarerPlayNoteFlag == 1,
                  planned);
    }
}

// South's planned A-9 of spades opposite North's Q-8-7, the king out; North holds Q-J-10-9 of
// hearts and the club ace, South two small hearts.
constexpr std::string_view kAceNineBesideQueenTen =
    "N:Q87.QJT9.632.A54 KJT6.AK87.QJT.T9 A9.32.AK54.KQJ32 5432.654.987.876";
// The same with North's hearts Q-J-9-8: no queen-ten suit.
constexpr std::string_view kAceNineNoQueenTen =
    "N:Q87.QJ98.632.A54 KJT6.AKT7.QJT.T9 A9.32.AK54.KQJ32 5432.654.987.876";

TEST_F(FirstLeadRememberedSuitRulesTest, PartnersQueenTenSuitFoundEarlyIsTheSuitLedAfterwards) {
    // The early test of South's own spade plan finds North's Q-J-10 of hearts and fails on
    // North's club ace: the hearts stay chosen and South leads its low heart. Without the
    // queen-ten suit the spades are led.
    struct Case {
        std::string_view deal;
        Suit suit;
    };
    for (const Case& c :
         {Case{kAceNineBesideQueenTen, kHearts}, Case{kAceNineNoQueenTen, kSpades}}) {
        SCOPED_TRACE(c.deal);
        start(c.deal, {"D9", "D2", "DQ", "DA"}, kSpades);
        g.countedLongestSuit = 0;
        card_action::notePlan(kSpades, kSouth, 0);
        const auto [suit, rank] = led(run());
        EXPECT_EQ(suit, c.suit);
        if (c.suit == kHearts) {
            EXPECT_EQ(rank, kTwo);
        }
    }
}

// South declares 3NT with the bare jack of spades under dummy's Q-3-2, East holding A-K;
// West leads a heart to dummy's ace. Dummy on lead with the spades remembered leads its lowest
// spade, so that declarer's jack wins the trick and declarer goes on with his master suit,
// now planned for him; dummy's queen would overtake the jack and leave the lead in dummy.
TEST_F(FirstLeadRememberedSuitRulesTest, DummyLeadsLowToDeclarersBareEqualCard) {
    ASSERT_TRUE(dealFromPbn(
        "N:Q32.AK2.5432.432 AK987.QJT.T98.T8 J.543.AKQJ.AKQJ9 T654.9876.76.765"));
    startPlayForTest(kSouth, kNoSuit, '3');
    countDummyHand(true);
    ASSERT_TRUE(playTrick({"H9", "HA", "HT", "H3"}));
    ASSERT_EQ(g.lastTrickWinner.seat, kNorth);
    g.curSuit = g.lastTrickWinner.suit;
    g.savedLeadSeat = kNorth;
    playAsSeat(kNorth);
    loadHandForEvaluation();
    countDealtSuitLengths();
    // Dummy plays with declarer's counts.
    g.bidderSeat = kSouth;
    recountActingHand();
    refreshDummySuitCounts();
    g.levelAdvanced = 1;
    g.chosenSuitMemo = kSpades;
    g.suitChoiceFlags[1] = 1;
    Flag decided = 0;
    firstLeadRememberedSuitRules(kHearts, 1, false, decided);
    EXPECT_EQ(led(decided), std::make_pair(kSpades, kTwo));
    EXPECT_EQ(g.planSeat, kSouth);
}

}  // namespace
