// The declaring side's notrump lead rules for entries and suit development, called on a small
// deal after the first trick: the leader's own unflagged plan suit, jack-doubleton under
// partner's ace with the queen unseen, is started with the jack.
#include "engine/play/notrump/first_lead_development_rules.h"

#include <string_view>

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/valuation.h"
#include "engine/play/support/dummy_hand_count.h"
#include "engine/play/support/play_cursor.h"
#include "tests/engine/play/notrump/notrump_lead_fixture.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

// North holds the ace of spades with two small, South the jack doubleton; West leads a diamond
// to South's ace.
constexpr std::string_view kJackUnderAce =
    "N:A43.432.5432.432 KQT9.QJ6.QJ7.JT9 J5.AK5.AK6.AKQ87 8762.T987.T98.65";

class FirstLeadDevelopmentRulesTest : public NotrumpLeadFixture {
protected:
    void start() { startWith(kJackUnderAce, '3', "D2"); }
    // South declares at the level given and wins West's diamond ten with the ace, North playing
    // the card given.
    void startWith(std::string_view pbn, char level, const char* northCard) {
        ASSERT_NO_FATAL_FAILURE(startSouthLead(pbn, level, {{"DT", northCard, "DJ", "DA"}}));
        ASSERT_EQ(g.lastTrickWinner.seat, kSouth);
    }
};

TEST_F(FirstLeadDevelopmentRulesTest, TheJackUnderPartnersAceStartsTheLeadersOwnPlan) {
    struct Case {
        Seat planSeat;
        Flag planFlag;
        Flag decides;
    };
    // South's own plan without the flag: the jack. Partner's plan, or a flagged plan: not this
    // rule.
    for (const Case& c : {Case{kSouth, 0, 1}, Case{kNorth, 0, 0}, Case{kSouth, 1, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << "plan seat " << c.planSeat << " flag " << int(c.planFlag));
        start();
        g.planSuit = kSpades;
        g.planSeat = c.planSeat;
        g.planFlag = c.planFlag;
        Flag decided = 0;
        EXPECT_FALSE(firstLeadDevelopmentRules(kDiamonds, 1, true, decided));
        EXPECT_EQ(decided, c.decides);
        if (c.decides != 0) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(chosenRank(), kJack);
        }
    }
}

// South holds exactly Q-J-10-9 of spades opposite North's eight-seven; in the second deal the
// hands swap spades, South holding the eight-seven.
constexpr std::string_view kBlockInHand =
    "N:87.5432.5432.432 AK65.QJ6.QJ7.JT9 QJT9.AK7.AK6.AKQ 432.T98.T98.8765";
constexpr std::string_view kBlockInDummy =
    "N:QJT9.5432.543.43 AK65.QJ6.QJ7.JT9 87.AK7.AK62.AKQ2 432.T98.T98.8765";

TEST_F(FirstLeadDevelopmentRulesTest, AQueenJackTenNineBlockIsStartedEarlyAtALowLevel) {
    struct Case {
        std::string_view pbn;
        const char* northCard;
        char level;
        int tricks;
        Rank card;  // the spade led by this rule, kNoCard when it stands aside
    };
    // The block in South's hand: the queen from the top. The block opposite: South's low spade
    // so as not to block it. Above three notrump, or from the third trick on, not this rule.
    for (const Case& c :
         {Case{kBlockInHand, "D2", '3', 1, kQueen}, Case{kBlockInHand, "D2", '3', 2, kQueen},
          Case{kBlockInDummy, "D3", '3', 1, kSeven}, Case{kBlockInHand, "D2", '4', 1, kNoCard},
          Case{kBlockInHand, "D2", '3', 3, kNoCard}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " tricks " << c.tricks);
        startWith(c.pbn, c.level, c.northCard);
        Flag decided = 0;
        const bool toStageFive = firstLeadDevelopmentRules(kDiamonds, c.tricks, true, decided);
        if (c.card != kNoCard) {
            EXPECT_FALSE(toStageFive);
            ASSERT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(chosenRank(), c.card);
            EXPECT_EQ(g.chosenSuitMemo, kSpades);
        } else {
            EXPECT_FALSE(decided != 0 && g.chosenSuit == kSpades &&
                         (chosenRank() == kQueen || chosenRank() == kSeven));
        }
    }
}

// South holds Q-10-5 of spades opposite North's jack doubleton; every other suit is headed by the
// ace or already played.
constexpr std::string_view kMiddleHonours =
    "N:J4.5432.5432.543 AK98.QJ6.QJ7.JT9 QT5.AK7.AK6.AKQ2 7632.T98.T98.876";

TEST_F(FirstLeadDevelopmentRulesTest, AMiddleHonourSuitIsStartedLowAtTrickOneBelowGame) {
    constexpr Rank kFive = 4;
    struct Case {
        char level;
        int tricks;
        std::int32_t memoSuitC;
        Flag decides;
    };
    // Below three notrump at trick one with the play note set: the spade five. At game, later,
    // or without the note: not this rule.
    for (const Case& c :
         {Case{'2', 1, 1, 1}, Case{'3', 1, 1, 0}, Case{'2', 2, 1, 0}, Case{'2', 1, 0, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << " tricks " << c.tricks << " note " << c.memoSuitC);
        startWith(kMiddleHonours, c.level, "D2");
        g.playMemoSuitC = c.memoSuitC;
        Flag decided = 0;
        EXPECT_FALSE(firstLeadDevelopmentRules(kDiamonds, c.tricks, true, decided));
        const bool spadeFive = decided != 0 && g.chosenSuit == kSpades && chosenRank() == kFive;
        EXPECT_EQ(spadeFive, c.decides != 0);
    }
}

// South holds K-6-5 of hearts opposite North's Q-4-3-2, the ace with East.
constexpr std::string_view kSuitToEstablish =
    "N:J4.Q432.5432.543 AK98.AJ7.QJ7.JT9 QT5.K65.AK6.AKQ2 7632.T98.T98.876";

TEST_F(FirstLeadDevelopmentRulesTest, TheSuitToEstablishIsStartedLowWhenNothingIsNoted) {
    struct Case {
        Suit establish;
        Suit memo;
        int tricks;
        bool heartFive;
    };
    // Hearts to establish, no suit noted, early: the heart five. Another suit to establish, a
    // suit already noted, or from the fifth trick on: not this rule.
    for (const Case& c : {Case{kHearts, kNoSuit, 1, true}, Case{kHearts, kNoSuit, 4, true},
                          Case{kClubs, kNoSuit, 1, false}, Case{kHearts, kClubs, 1, false},
                          Case{kHearts, kNoSuit, 5, false}}) {
        SCOPED_TRACE(testing::Message() << "establish " << c.establish << " memo " << c.memo
                                        << " tricks " << c.tricks);
        startWith(kSuitToEstablish, '3', "D2");
        g.establishSuit = c.establish;
        g.chosenSuitMemo = c.memo;
        Flag decided = 0;
        firstLeadDevelopmentRules(kDiamonds, c.tricks, true, decided);
        constexpr Rank kFive = 4;
        EXPECT_EQ(decided != 0 && g.chosenSuit == kHearts && chosenRank() == kFive, c.heartFive);
    }
}

// South, leading for the side as dummy would in slam, holds six spades and a singleton heart under
// North's seven hearts.
constexpr std::string_view kSlamPlanBesideSixCards =
    "N:6.AKQJT98.543.43 QJT9.432.QJ7.JT9 AK5432.5.AK6.AK2 87.76.T982.Q8765";

TEST_F(FirstLeadDevelopmentRulesTest, InSlamThePlanSuitBesideTheSixCardSuitIsLedFromTheTop) {
    struct Case {
        char level;
        Seat planSeat;
        bool heart;
    };
    // Six notrump, South's own plan in North's seven hearts: the heart. Below slam, or the plan
    // made for North: not this rule.
    for (const Case& c :
         {Case{'6', kSouth, true}, Case{'5', kSouth, false}, Case{'6', kNorth, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " plan seat " << c.planSeat);
        startWith(kSlamPlanBesideSixCards, c.level, "D3");
        g.countedLongestSuit = kSpades;
        g.planSuit = kHearts;
        g.planSeat = c.planSeat;
        g.planFlag = 1;
        g.playMemoSuitC = 1;
        Flag decided = 0;
        firstLeadDevelopmentRules(kDiamonds, 1, false, decided);
        EXPECT_EQ(decided != 0 && g.chosenSuit == kHearts && g.chosenCardIndex == 1, c.heart);
    }
}

// South won the heart king with the ace out and keeps a low singleton heart under North's
// Q-J-8; South's spades are A-K-Q-x-x.
constexpr std::string_view kSingletonUnderPartner =
    "N:432.QJ83.543.432 JT9.A94.QJ72.QJT AKQ65.K2.AK6.AK7 87.T765.T98.9865";

TEST_F(FirstLeadDevelopmentRulesTest, DeclarersLowSingletonGoesOverToPartnersHonours) {
    // With the solid spades as the long suit the heart two crosses to North's honours; without a
    // long suit noted this rule stands aside.
    for (const Suit longest : {kSpades, kNoSuit}) {
        SCOPED_TRACE(testing::Message() << "long suit " << longest);
        startSouthLead(kSingletonUnderPartner, '3', {{"H5", "H3", "H4", "HK"}});
        ASSERT_EQ(g.lastTrickWinner.seat, kSouth);
        ASSERT_EQ(g.curSuit, kHearts);
        g.countedLongestSuit = longest;
        Flag decided = 0;
        firstLeadDevelopmentRules(kHearts, 1, true, decided);
        if (longest == kSpades) {
            ASSERT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(chosenRank(), kTwo);
        } else {
            EXPECT_FALSE(decided != 0 && g.chosenSuit == kHearts);
        }
    }
}

// North's bare heart ace opposite South's K-Q-2, the spade ace-king an entry to South.
constexpr std::string_view kPartnerSingletonAce =
    "N:432.A.5432.J9876 QJT9.JT98.QJ7.QT AK5.KQ2.AK6.AK54 876.76543.T98.32";

TEST_F(FirstLeadDevelopmentRulesTest, LowToPartnersSingletonWithAnEntryBack) {
    // Below slam: the heart two to North's ace, South's entries to come back to the hearts.
    startWith(kPartnerSingletonAce, '3', "D2");
    Flag decided = 0;
    EXPECT_FALSE(firstLeadDevelopmentRules(kDiamonds, 1, true, decided));
    ASSERT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(chosenRank(), kTwo);
}

// South holds three aces and K-4-3-2 of clubs opposite North's Q-J-7-6-5.
constexpr std::string_view kThreeAces =
    "N:Q52.K43.32.QJ765 KJ9.QJT9.KQJ.AT9 A43.A52.A76.K432 T876.876.T9854.8";

TEST_F(FirstLeadDevelopmentRulesTest, ThreeAcesEarlyStartASuitBothHandsHoldThreeOf) {
    // By the second trick: the club two, the clubs planned for South. Later: not this rule.
    for (const int tricks : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "tricks " << tricks);
        startWith(kThreeAces, '3', "D2");
        Flag decided = 0;
        firstLeadDevelopmentRules(kDiamonds, tricks, true, decided);
        const bool planned = decided != 0 && g.chosenSuit == kClubs && chosenRank() == kTwo &&
                             g.planSuit == kClubs && g.planSeat == kSouth;
        EXPECT_EQ(planned, tricks == 2);
    }
}

}  // namespace

namespace {

TEST_F(FirstLeadDevelopmentRulesTest, PartnersAceWithTheKingOutInAPlannedSuit) {
    // The spades planned for the side, North's ace with the king out: South's jack doubleton
    // is noted and led from the top. Not planned: not this rule.
    for (const Flag planned : {Flag{1}, Flag{0}}) {
        SCOPED_TRACE(testing::Message() << "planned " << int(planned));
        startWith(kJackUnderAce, '1', "D2");
        g.solidSuitRunNsBySuit[kSpades].flag = planned;
        Flag decided = 0;
        firstLeadDevelopmentRules(kDiamonds, 1, true, decided);
        const bool jack = decided != 0 && g.chosenSuit == kSpades && chosenRank() == kJack &&
                          g.chosenSuitMemo == kSpades;
        EXPECT_EQ(jack, planned != 0);
    }
}

}  // namespace
