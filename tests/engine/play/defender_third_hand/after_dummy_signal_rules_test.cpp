// The defender third to play after partner's lead and dummy's card, beside partner's winning
// card: the card under partner's ace, the signal by the agreement, and the honours that
// touch partner's card. South declares, North is dummy, West leads and East plays third.
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/defender_third_hand/defence_after_dummy.h"
#include "engine/play/east_west/card_setters.h"
#include "tests/engine/play/defender_third_hand/after_dummy_position.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

struct SignalCase {
    const char* name;
    std::string_view deal;
    Suit trumps;
    char level;
    const char* lead;
    const char* dummyCard;
    bool reversed;
    const char* expected;
    bool advanced = false;
};

class AfterDummySignalTest : public RecordTest {};

TEST_F(AfterDummySignalTest, CardBesidePartnersWinningCard) {
    const SignalCase cases[] = {
        // Queen third under partner's ace, dummy's J-x left: the middle card, whatever the
        // agreement.
        {"queen third over dummy's jack",
         "N:KQ3.A43.J54.K873 876.765.Q73.AQJ5 AJ2.KQT98.K6.T42 T954.J2.AT982.96", kHearts, '4',
         "DA", "D4", false, "D7"},
        {"queen third, reversed signals",
         "N:KQ3.A43.J54.K873 876.765.Q73.AQJ5 AJ2.KQT98.K6.T42 T954.J2.AT982.96", kHearts, '4',
         "DA", "D4", true, "D7"},
        // Notrump, king third under partner's ace: reversed signals give the plain low card.
        {"king third, reversed signals",
         "N:KQ3.642.A54.K873 8765.K83.Q73.AJ5 AJ2.QJ.KJ6.QT942 T94.AT975.T982.6", kNoSuit, '3',
         "HA", "H2", true, "H3"},
        // Jack-ten third under partner's queen: the third card, and the suit is our plan.
        {"jack-ten under the queen",
         "N:KQ3.752.A54.K873 8765.JT6.Q73.AJ5 AJ2.A8.KJ6.QT942 T94.KQ943.T982.6", kNoSuit, '3',
         "HQ", "H2", false, "H6"},
        // Partner's king over our ace third: the second card with normal signals, else low.
        {"ace third under the king",
         "N:KQ3.A43.752.K873 876.765.A94.T542 AJ2.KQT98.Q6.AQJ T954.J2.KJT83.96", kHearts, '4',
         "DK", "D2", false, "D9"},
        {"ace third, reversed signals",
         "N:KQ3.A43.752.K873 876.765.A94.T542 AJ2.KQT98.Q6.AQJ T954.J2.KJT83.96", kHearts, '4',
         "DK", "D2", true, "D4"},
        // Partner's diamond ace, East's J-4 doubleton with the trump queen third: the low card,
        // keeping the jack.
        {"doubleton under the ace, queen third of trumps",
         "N:AK2.AK54.765.AKQ 8765.Q32.J4.8765 J93.T86.Q93.J932 QT4.J97.AKT82.T4", kHearts, '4',
         "DA", "D5", false, "D4"},
        // Notrump, low cards under partner's ace: the count card.
        {"count under the ace",
         "N:Q75.AK5.A43.AK54 863.JT98.KQJ2.T9 J92.742.975.J732 AKT4.Q63.T86.Q86", kNoSuit, '3',
         "SA", "S5", false, "S3"},
        // Partner's king over East's ace doubleton: an Advanced player overtakes; otherwise
        // the low card lets the king hold.
        {"ace doubleton under the king, Advanced",
         "N:J95.A54.7654.AK2 A3.872.9832.T986 T74.KJ93.KJ.Q743 KQ862.QT6.AQT.J5", kHearts, '4',
         "SK", "S5", false, "SA", true},
        {"ace doubleton under the king",
         "N:J95.A54.7654.AK2 A3.872.9832.T986 T74.KJ93.KJ.Q743 KQ862.QT6.AQT.J5", kHearts, '4',
         "SK", "S5", false, "S3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, c.trumps, c.level);
        g.ewReverseSignals = c.reversed ? 1 : 0;
        g.levelAdvanced = c.advanced ? 1 : 0;
        ASSERT_TRUE(playCard(c.lead));
        ASSERT_TRUE(playCard(c.dummyCard));
        const Flag decided = afterDummyCard();
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

TEST_F(AfterDummySignalTest, JackTenUnderPartnersQueenPlansTheSuit) {
    ASSERT_TRUE(
        dealFromPbn("N:KQ3.752.A54.K873 8765.JT6.Q73.AJ5 AJ2.A8.KJ6.QT942 T94.KQ943.T982.6"));
    startPlayForTest(kSouth, kNoSuit, '3');
    ASSERT_TRUE(playCard("HQ"));
    ASSERT_TRUE(playCard("H2"));
    EXPECT_EQ(afterDummyCard(), 1);
    EXPECT_EQ(g.defencePlanSuit, kHearts);
    EXPECT_EQ(g.defencePlanSeat, kEast);
}

// The pairs of rules where the agreement swaps the signal for the plain card: normal signals
// signal, reversed signals give the plain card (the lowest when partner's card holds).
TEST_F(AfterDummySignalTest, ReversedSignalsGiveThePlainCard) {
    struct AgreementCase {
        const char* name;
        std::string_view deal;
        Suit trumps;
        const char* lead;
        bool reversed;
        const char* expected;
        bool spadePlan = false;
    };
    // Notrump, partner's king over our A-10-9, dummy's low doubleton left.
    constexpr std::string_view kAceTenNine =
        "N:762.AK54.KQ4.987 AT9.876.98765.42 43.QJ93.AJ3.AKQ6 KQJ85.T2.T2.JT53";
    // Notrump, partner's queen over our K-8-3.
    constexpr std::string_view kKingThird =
        "N:762.AK54.KQ4.987 K83.876.98765.42 A4.QJ93.AJ3.AKQ6 QJT95.T2.T2.JT53";
    // Hearts, partner's king over our A-8-6-3 with the club ace, dummy's three left.
    constexpr std::string_view kAceFourth =
        "N:AK3.T84.9742.KQ2 94.765.A863.A987 QJ876.AKQJ9.T.JT T52.32.KQJ5.6543";
    // Notrump, partner's queen holds over our low cards in the suit we planned.
    constexpr std::string_view kPlannedSuit =
        "N:762.AK54.KQ4.987 84.8763.98765.42 AK3.QJ9.AJ3.AKQ6 QJT95.T2.T2.JT53";
    const AgreementCase cases[] = {
        {"ace-ten-nine, normal signals", kAceTenNine, kNoSuit, "SK", false, "ST"},
        {"ace-ten-nine, reversed signals", kAceTenNine, kNoSuit, "SK", true, "S9"},
        {"king third, normal signals", kKingThird, kNoSuit, "SQ", false, "S8"},
        {"king third, reversed signals", kKingThird, kNoSuit, "SQ", true, "S3"},
        {"ace fourth, normal signals", kAceFourth, kHearts, "DK", false, "D8"},
        {"planned suit, normal signals", kPlannedSuit, kNoSuit, "SQ", false, "S8", true},
        {"planned suit, reversed signals", kPlannedSuit, kNoSuit, "SQ", true, "S4", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, c.trumps, c.trumps == kNoSuit ? '3' : '4');
        g.ewReverseSignals = c.reversed ? 1 : 0;
        if (c.spadePlan) g.defencePlanTable[seatIndexNSEW(kEast)][suitIndexSHDC(kSpades)] = 1;
        ASSERT_TRUE(playCard(c.lead));
        ASSERT_TRUE(playCard(c.trumps == kNoSuit ? "S2" : "D2"));
        EXPECT_EQ(afterDummyCard(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

// Partner's king over our ace fourth: the suit is planned for our seat.
TEST_F(AfterDummySignalTest, AceFourthUnderPartnersKingPlansTheSuit) {
    ASSERT_TRUE(
        dealFromPbn("N:AK3.T84.9742.KQ2 94.765.A863.A987 QJ876.AKQJ9.T.JT T52.32.KQJ5.6543"));
    startPlayForTest(kSouth, kHearts, '4');
    ASSERT_TRUE(playCard("DK"));
    ASSERT_TRUE(playCard("D2"));
    EXPECT_EQ(afterDummyCard(), 1);
    EXPECT_EQ(g.defencePlanSuit, kDiamonds);
    EXPECT_EQ(g.defencePlanSeat, kEast);
}

// Partner's ace at the first trick: a doubleton with a trump over dummy's signals whatever the
// agreement; the king signals with normal signals and with reversed signals gives the plain
// card, at the Basic level noting the suit as our signal.
TEST_F(AfterDummySignalTest, CardUnderPartnersAce) {
    struct AceCase {
        const char* name;
        std::string_view deal;
        Suit trumps;
        const char* lead;
        const char* dummyCard;
        bool reversed;
        const char* expected;
        Suit signalled;
        bool basic = false;
    };
    // Hearts: East's Q-4 with the trump ten over dummy's nine, dummy's 7-3.
    constexpr std::string_view kDoubleton =
        "N:AK54.985.73.AK76 9876.T62.Q4.9854 QJT.AKQJ43.8652. 32.7.AKJT9.QJT32";
    // Notrump: East's K-8-7 under partner's ace.
    constexpr std::string_view kKingThird =
        "N:642.AK54.KQ4.987 K87.876.98765.42 T3.QJ93.AJ3.AKQ6 AQJ95.T2.T2.JT53";
    const AceCase cases[] = {
        {"doubleton, normal signals", kDoubleton, kHearts, "DA", "D3", false, "D4", kNoSuit},
        {"doubleton, reversed signals", kDoubleton, kHearts, "DA", "D3", true, "D4", kNoSuit},
        {"king third, normal signals", kKingThird, kNoSuit, "SA", "S2", false, "S8", kNoSuit},
        {"king third, reversed signals", kKingThird, kNoSuit, "SA", "S2", true, "S7", kNoSuit},
        {"king third, reversed signals, Basic", kKingThird, kNoSuit, "SA", "S2", true, "S7",
         kSpades, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, c.trumps, c.trumps == kNoSuit ? '3' : '4');
        g.ewReverseSignals = c.reversed ? 1 : 0;
        g.levelBasic = c.basic ? 1 : 0;
        ASSERT_TRUE(playCard(c.lead));
        ASSERT_TRUE(playCard(c.dummyCard));
        EXPECT_EQ(afterDummyCard(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
        EXPECT_EQ(g.signalSuit, c.signalled);
    }
}

TEST_F(AfterDummySignalTest, LongHonoursTouchingPartnersJack) {
    // 3NT by South. West leads the spade jack and dummy plays low from A-5-4; East's K-Q-8-7-6
    // touches the jack: the third card with normal signals, the plain low card with reversed.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(
            "N:A54.AK54.KQ4.987 KQ876.98.987.432 3.QJT3.AJT2.AKQJ JT92.762.653.T65"));
        startPlayForTest(kSouth, kNoSuit, '3');
        g.ewReverseSignals = reversed ? 1 : 0;
        ASSERT_TRUE(playCard("SJ"));
        ASSERT_TRUE(playCard("S4"));
        EXPECT_EQ(afterDummyCard(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), reversed ? "S6" : "S8");
    }
}

// Spades by South after West's two-diamond overcall over a strong sequence. West leads the
// diamond ace; East's K-7-3 under it, with the club ace-king to show: the lead rules ask for
// clubs and play the lowest diamond, not the king the cursor was left on.
TEST_F(AfterDummySignalTest, OurTwoLevelSuitUnderPartnersAceShowsTheSwitchWithTheLowestCard) {
    ASSERT_TRUE(dealFromPbn(
        "N:KQ76.AQ4.865.QJ7 42.8652.K73.AK94 AJT9.KT3.2.T8532 853.J97.AQJT94.6"));
    startPlayForTest(kSouth, kSpades, '4');
    g.ewLastBid[kCallLevel] = '2';
    g.ewLastBid[kCallStrain] = 'd';
    g.ewLastBid[kCallLetter] = 'W';
    g.nsSideMarkF = 1;
    ASSERT_TRUE(playCard("DA"));
    ASSERT_TRUE(playCard("D5"));
    EXPECT_EQ(afterDummyCard(), 1);
    ASSERT_TRUE(cursorCardIsLegal());
    EXPECT_EQ(cursorCardName(), "D3");
    EXPECT_EQ(g.signalSuit, kClubs);
}

}  // namespace
