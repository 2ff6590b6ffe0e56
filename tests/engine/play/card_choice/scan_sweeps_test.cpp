// The candidate scan's guard keeping: a suit held for partner's entry is set aside for the
// sweeps that follow. The seat's card comes from the general chooser, as in play.
#include "engine/play/card_choice/scan_sweeps.h"

#include <array>
#include <string_view>

#include "engine/core/global.h"
#include "engine/play/card_choice/general_chooser.h"
#include "tests/engine/play/following/following_position.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class ScanSweepsTest : public RecordTest {};

// 3NT by South. West leads the club jack to dummy's ace and South, void in clubs, discards
// with the heart king doubleton opposite dummy's A-4. While fewer than four hearts have gone
// (East showed out on West's heart queen) the hearts are kept for the entry to dummy; with four
// gone they are not.
TEST_F(ScanSweepsTest, KeepsTheKingDoubletonOppositeDummysAceForTheEntry) {
    const struct {
        const char* name;
        const char* pbn;
        std::array<std::string_view, 4> heartTrick;
        bool kept;
    } cases[] = {
        {"three hearts played: kept",
         "N:762.A43.54.AKQ65 T9853..32.987432 KQ4.K52.AKQJ876. AJ.QJT9876.T9.JT",
         {"HQ", "H3", "S3", "H2"}, true},
        {"four hearts played: not kept",
         "N:762.A43.54.AKQ65 T985.6.32.987432 KQ4.K52.AKQJ876. AJ3.QJT987.T9.JT",
         {"HQ", "H3", "H6", "H2"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        ASSERT_TRUE(dealFromPbn(c.pbn));
        startPlayForTest(kSouth, kNoSuit, '3');
        ASSERT_TRUE(playTrick(c.heartTrick));
        ASSERT_TRUE(playCard("CJ"));
        ASSERT_TRUE(playCard("CA"));
        ASSERT_TRUE(playCard("C2"));
        playAsSeat(kSouth);
        g.curSuit = kClubs;
        Flag decided = 0;
        chooseCardToPlayInSuit(decided);
        EXPECT_EQ(decided, 1);
        ASSERT_TRUE(cursorCardIsLegal());
        EXPECT_EQ(g.cardChoiceMemo == kHearts, c.kept) << "memo " << g.cardChoiceMemo;
    }
}

}  // namespace
