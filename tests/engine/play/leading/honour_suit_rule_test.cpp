// The honour-suit rule's flagged suit: the first suit the seat holds that the start-of-play
// estimate found without the ace on top in either hand of the declaring side, and the card
// the rule plays in it when North declares.
#include <array>
#include <string_view>

#include "engine/core/final_contract.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/leading/honour_suit_rule.h"
#include "engine/play/north_defence/play_start_estimate.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class HonourSuitRuleTest : public RecordTest {
protected:
    // North declares 3NT on this deal; the declarer's estimate runs before the opening lead
    // as at the table, with North's hand loaded and South as dummy.
    void northDeclares(std::string_view deal) {
        ASSERT_TRUE(dealFromPbn(deal));
        startPlayForTest(kNorth, kNoSuit, '3');
        loadNorthHandForPlay();
        planPlayAtStart();
        playAsSeat(kEast);
    }
};

TEST_F(HonourSuitRuleTest, FlaggedSuitIsTheFirstHeldSuitWithoutTheAceOnTop) {
    // The order is spades, hearts, clubs, diamonds, over North's holding.
    struct Case {
        const char* name;
        std::string_view deal;
        Suit flagged;
    };
    const Case cases[] = {
        {"hearts K-x opposite Q-x-x, the other suits headed by an ace",
         "N:AK43.K5.K65.A762 QT8.AT84.QT82.T4 765.Q73.A3.KQJ98 J92.J962.J974.53", kHearts},
        {"clubs and diamonds both without the ace: clubs",
         "N:AK43.A5.K65.K762 QT8.KT84.AT82.A5 765.Q73.Q3.QJ984 J92.J962.J974.T3", kClubs},
        {"diamonds alone without the ace",
         "N:AK43.A5.K65.A762 QT8.KT84.AT82.Q5 765.Q73.Q3.KJ984 J92.J962.J974.T3", kDiamonds},
        {"hearts without the ace but North void in them: clubs",
         "N:AK432..A765.K762 QT8.KT85.QT32.T4 765.Q732.K8.QJ98 J9.AJ964.J94.A53", kClubs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        northDeclares(c.deal);
        playAsSeat(kNorth);
        g.curSuit = kSpades;
        EXPECT_EQ(firstFlaggedHeldSuit(), c.flagged);
        EXPECT_EQ(g.curSuit, kSpades);
        EXPECT_EQ(g.curSeat, kNorth);
    }
}

TEST_F(HonourSuitRuleTest, NorthDeclarerPlaysTheFlaggedHeartsByTheHonours) {
    // North wins the first trick and then plays hearts, where the side lacks the ace.
    struct Case {
        const char* name;
        std::string_view deal;
        std::array<std::string_view, 4> firstTrick;  // from East, the opening leader
        int cardIndex;                               // North's heart, from the top
    };
    const Case cases[] = {
        // North's nine wins East's low heart lead: dummy's queen tops the card that won, yet
        // the short hand's touching honour goes at once.
        {"K-x opposite Q-x-x: the king",
         "N:AK4.K95.K65.A762 QT82.J42.J972.84 765.Q763.A3.KQJ9 J93.AT8.QT84.T53",
         {"H4", "H3", "H8", "H9"},
         1},
        {"K-Q-J-x-x opposite x-x: the king",
         "N:AK4.KQJ52.K65.A7 QT8.A97.QT82.T53 7653.43.A3.KQJ98 J92.T86.J974.642",
         {"D2", "D3", "D4", "DK"},
         1},
        {"K-Q-J-x opposite x-x, the ace out: the king",
         "N:AK4.KQJ4.K65.A76 QT82.T83.QT82.T4 765.65.A3.KQJ983 J93.A972.J974.52",
         {"D2", "D3", "D4", "DK"},
         1},
        {"K-x opposite J-x-x: the low card towards the jack",
         "N:AK43.K5.K65.A762 QT8.AT84.AJ92.T4 765.J73.83.KQJ98 J92.Q962.QT74.53",
         {"D2", "D3", "D4", "DK"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        northDeclares(c.deal);
        ASSERT_TRUE(playTrick(c.firstTrick));
        ASSERT_EQ(seatToPlay(), kNorth);
        playAsSeat(kNorth);
        recountActingHand();
        g.curSuit = kHearts;
        Flag decided = 0;
        playHonourSuitRule(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuit, kHearts);
        EXPECT_EQ(g.chosenCardIndex, c.cardIndex);
    }
}

}  // namespace
