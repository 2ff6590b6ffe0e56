// The defender third to play after partner's lead and dummy's card, late in the cascade:
// ruffing partner's winner when it sets the contract, ruffing dummy's winner high, the card
// under partner's winner that is as good as ours, and the second rule block that reads
// partner's lead. South declares, North is dummy, West leads and East plays third.
#include <string_view>

#include "engine/core/global.h"
#include "tests/engine/play/defender_third_hand/after_dummy_position.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class AfterDummyCoverTest : public RecordTest {};

// 4S by South. West cashes three clubs (dummy discards on the third) and leads the heart king;
// East, void in hearts, holds the spade five-four-three.
constexpr std::string_view kSettingRuffDeal =
    "N:KQJ6.8762.765.JT 543..KQJT98.7652 AT987.A543.A.983 2.KQJT9.432.AKQ4";

TEST_F(AfterDummyCoverTest, RuffsPartnersWinnerWhenItSetsTheContract) {
    ASSERT_TRUE(dealFromPbn(kSettingRuffDeal));
    startPlayForTest(kSouth, kSpades, '4');
    ASSERT_TRUE(playTrick({"CA", "CJ", "C2", "C3"}));
    ASSERT_TRUE(playTrick({"CK", "CT", "C5", "C8"}));
    ASSERT_TRUE(playTrick({"CQ", "D5", "C6", "C9"}));
    ASSERT_TRUE(playCard("HK"));
    ASSERT_TRUE(playCard("H2"));
    EXPECT_EQ(afterDummyCard(), 1);
    ASSERT_TRUE(cursorCardIsLegal());
    // The fourth defensive trick sets four spades: ruff with the lowest trump.
    EXPECT_EQ(cursorCardName(), "S3");
}

struct CoverCase {
    const char* name;
    std::string_view deal;
    Suit trumps;
    char level;
    const char* lead;
    const char* dummyCard;
    bool reversed;
    const char* expected;
};

TEST_F(AfterDummyCoverTest, FirstTrickCards) {
    const CoverCase cases[] = {
        // Dummy's club ace wins and East, void, holds the heart king doubleton over dummy's
        // nine-high trumps: ruff with the king.
        {"ruff dummy's ace high",
         "N:AK54.953.A765.A2 QJ9876.K4.KQJ98. .AQJT8.4.T987643 T32.762.T32.KQJ5", kHearts, '4',
         "C5", "CA", false, "HK"},
        // Partner's spade king holds over dummy's discard; East's queen is as good as the
        // king, so the low card with reversed signals.
        {"queen under partner's king",
         "N:.AK54.A7654.AK32 Q53.JT98.KQJ2.T9 AJT98.762.T9.QJ5 K7642.Q3.83.8764", kNoSuit, '3',
         "SK", "D4", true, "S3"},
        // Three low cards under partner's lead: the middle card.
        {"three low cards", "N:AK5.AK54.7654.AK 962.JT98.KQJ2.T9 JT8.762.T9.QJ765 Q743.Q3.A83.8432",
         kNoSuit, '3', "S3", "S5", false, "S6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.deal));
        startPlayForTest(kSouth, c.trumps, c.level);
        g.ewReverseSignals = c.reversed ? 1 : 0;
        ASSERT_TRUE(playCard(c.lead));
        ASSERT_TRUE(playCard(c.dummyCard));
        EXPECT_EQ(afterDummyCard(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

TEST_F(AfterDummyCoverTest, SecondBlockReadsPartnersQueenLead) {
    // 3NT by South. West leads the spade queen and dummy plays low; East was dealt T-8-3.
    const struct {
        const char* name;
        bool reversed;
        const char* expected;
    } cases[] = {
        // With the ten on top the second card shows it.
        {"normal signals", false, "S8"},
        // Reversed signals: the plain low card.
        {"reversed signals", true, "S3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(
            dealFromPbn("N:764.AK54.A76.AK2 T83.JT98.KQJ2.T9 AK2.762.T954.QJ5 QJ95.Q3.83.87643"));
        startPlayForTest(kSouth, kNoSuit, '3');
        g.ewReverseSignals = c.reversed ? 1 : 0;
        ASSERT_TRUE(playCard("SQ"));
        ASSERT_TRUE(playCard("S4"));
        EXPECT_EQ(afterDummyCard(), 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(cursorCardName(), c.expected);
    }
}

}  // namespace
