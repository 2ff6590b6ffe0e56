// The natural long-suit overcall of their one notrump, made for South (PBN, S.H.D.C).
#include <string>
#include <vector>

#include "engine/bidding/notrump_defence/long_suit_over_notrump.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/seats.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

enum class Vul { None, Unfavourable, Both };

struct LongSuitCase {
    std::string why;
    std::string hand;
    Vul vul;
    bool cappelletti;
    bool advanced;
    std::string expected;  // the auction after South's turn ("1t" alone: no call made)
};

class LongSuitOverNotrumpTest : public AuctionTest {
protected:
    // East opens one notrump; South tries the long-suit overcall with the suit's length plus
    // its playing tricks as the strength, as the defence's first step does.
    std::string southOverOneNotrump(const LongSuitCase& c, Flag& decided) {
        resetSharedGlobalForTests();
        g.nsVulnerable = c.vul == Vul::None ? 0 : 1;
        g.ewVulnerable = c.vul == Vul::Both ? 1 : 0;
        g.nsCappelletti = c.cappelletti ? 1 : 0;
        g.nsNatural = c.cappelletti ? 0 : 1;
        g.levelAdvanced = c.advanced ? 1 : 0;
        g.levelBasic = c.advanced ? 0 : 1;
        newBoard(kEast, "S:" + c.hand + " - - -");
        call(kEast, "1t");
        actAs(kSouth);
        loadBidderHighCardPoints();
        decided = 0;
        char strain = kNoStrain;
        longSuitOvercallOverNotrump(longestSuitLength() + playingTricksLongSuit(), decided, strain);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }
};

TEST_F(LongSuitOverNotrumpTest, LevelByLengthTricksAndLosers) {
    const std::vector<LongSuitCase> cases = {
        // Seven spades to the A-K-Q, six losers: four spades not vulnerable ...
        {"seven-card suit, not vulnerable", "AKQ8765.32.32.32", Vul::None, false, false, "1t 4s"},
        // ... three spades with both sides vulnerable (the four level allows five losers) ...
        {"seven-card suit, both vulnerable", "AKQ8765.32.32.32", Vul::Both, false, false, "1t 3s"},
        // ... and only two spades vulnerable against not (the three level allows five and a
        // half).
        {"seven-card suit, unfavourable", "AKQ8765.32.32.32", Vul::Unfavourable, false, false,
         "1t 2s"},
        // Six spades with four tricks (the nine-eight counts one) and six losers: the three-level
        // pre-empt.
        {"six-card suit with tricks", "AKQ987.A2.432.32", Vul::None, false, false, "1t 3s"},
        // A sound five-card suit with the king second and 16 points: two spades at the
        // Advanced level only.
        {"five-card suit, Advanced", "AK432.AQ2.K32.32", Vul::None, false, true, "1t 2s"},
        {"five-card suit, Basic", "AK432.AQ2.K32.32", Vul::None, false, false, "1t"},
        // Cappelletti claims the two level: the seven-card suit that would bid two stays out.
        {"two level left to Cappelletti", "AKQ8765.32.32.32", Vul::Unfavourable, true, false, "1t"},
        // Two six-card suits: no longest suit, no call.
        {"no longest suit", "AKQ987.AKQ987.2.", Vul::None, false, false, "1t"},
    };
    for (const LongSuitCase& c : cases) {
        SCOPED_TRACE(c.why);
        Flag decided = 0;
        EXPECT_EQ(southOverOneNotrump(c, decided), c.expected);
        EXPECT_EQ(decided != 0, c.expected != "1t");
    }
}

}  // namespace
