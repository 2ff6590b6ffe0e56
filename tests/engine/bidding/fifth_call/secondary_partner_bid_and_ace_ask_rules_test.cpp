#include <string>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_secondary_late_groups_fixture.h"

namespace {

using SecondaryPartnerBidTest = FifthCallSecondaryLateTest;

// Their side has a seat mark (West's), with or without our support doubles.
void theirSeatMarked(AGlobal& g) { g.sideSeatLetterMark[2] = 'W'; }
void supportDoublesTheirSeatMarked(AGlobal& g) {
    theirSeatMarked(g);
    g.nsSupportDb = 1;
}

// Partner made our last bid in a new suit after we went back to our top suit: slam in his suit
// with five cards to the jack and 19 combined; a pass of his major; his minor raised to five
// with five cards, a pass with four, our major at the three level with 13 combined. Partner's
// doubled long diamonds over their four-level bid are raised with support doubles played. A
// penalty double of their higher suit with the trumps (also after slam values over partner's
// suit when their suit is not covered for the ace ask, which then makes no call); our long
// spades over their five-level bid from the marked seat; a pass otherwise, and no pass when
// partner has bid their suit. When South made our last bid the group does not apply.
TEST_F(SecondaryPartnerBidTest, PartnersLastBid) {
    const std::vector<std::string> heartsOverSpades = {"1s", "P", "1t", "P", "2h", "P"};
    const std::vector<std::string> diamondsAtThree = {"1s", "P", "2c", "P", "3d", "P"};
    const std::vector<std::string> theirFourSpades = {"1d", "P", "2d", "4s"};
    const Case cases[] = {
        // 42 Five hearts to the king, 20 combined: six hearts.
        {"A2.KJ432.AQ2.K32", 0, 20, heartsOverSpades, "2hN", "1sS", "2sN", "", 's', "", nullptr,
         "6h", false},
        // 44 The same hand with 15 combined: partner's major is left alone.
        {"A2.KJ432.AQ2.K32", 0, 15, heartsOverSpades, "2hN", "1sS", "2sN", "", 's', "", nullptr,
         "", true},
        // 44 Partner's diamonds at the three level, five of them, 12 combined: five diamonds.
        {"KQ432.2.QJ432.32", 0, 12, diamondsAtThree, "3dN", "1sS", "3sN", "", 's', "", nullptr,
         "5d", false},
        // 44 ... four diamonds: pass.
        {"KQ432.2.QJ43.432", 0, 12, diamondsAtThree, "3dN", "1sS", "3sN", "", 's', "", nullptr,
         "", true},
        // 44 ... 13 combined: our spades at the three level.
        {"KQ432.2.QJ43.432", 0, 13, diamondsAtThree, "3dN", "1sS", "3sN", "", 's', "", nullptr,
         "3s", false},
        // 46 Partner's doubled diamonds raised over their 4S, a singleton spade, support
        // doubles played: diamonds at the level held (5D); without them, pass (49).
        {"2.KQ432.QJ432.A2", 0, 17, theirFourSpades, "2dN", "1hS", "0bN", "2dD", 'h', "4sW",
         supportDoublesTheirSeatMarked, "5d", false},
        {"2.KQ432.QJ432.A2", 0, 17, theirFourSpades, "2dN", "1hS", "0bN", "2dD", 'h', "4sW",
         theirSeatMarked, "", true},
        // 44 Slam values over partner's diamonds, but three spades in their 4S: no ask, and
        // the rule makes no call; 47 doubles their 4S with the spade tricks.
        {"KQJ2.A32.A32.432", 0, 19, {"1h", "P", "3d", "P", "3h", "4s"}, "3dN", "1hS", "3hN", "",
         'h', "4sE", nullptr, "Db", false},
        // 47 Their 4S over our diamonds, KQJ of spades and 12 HCP: double.
        {"KQJ2.A32.Q32.432", 0, 14, theirFourSpades, "2dN", "1dN", "2dN", "", 'd', "4sW", nullptr,
         "Db", false},
        // 48 Their 5H over partner's diamonds from the marked seat, seven spades and a
        // singleton heart: our spades; without their seat mark, a pass (49).
        {"AKJ5432.2.K32.32", 0, 17, {"1d", "1h", "1s", "3h", "4d", "5h"}, "4dN", "1sS", "4dN",
         "", 's', "5hE", theirSeatMarked, "5s", false},
        {"AKJ5432.2.K32.32", 0, 17, {"1d", "1h", "1s", "3h", "4d", "5h"}, "4dN", "1sS", "4dN",
         "", 's', "5hE", nullptr, "", true},
        // 49 Partner back in our diamonds, nothing to add: pass.
        {"32.A32.5432.Q432", 0, 14, theirFourSpades, "2dN", "1dN", "2dN", "", 'd', "4sW", nullptr,
         "", true},
        // 49 Partner has bid their suit: the group goes on.
        {"32.A32.5432.Q432", 0, 14, {"1d", "2c", "P", "P", "3c", "P"}, "3cN", "1dN", "3cN", "",
         'd', "2cE", nullptr, "", false},
        // The group: South made our last bid.
        {"32.A32.5432.Q432", 0, 14, theirFourSpades, "2dS", "1dN", "2dN", "", 'd', "4sW", nullptr,
         "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.combined) + " " + c.lastBid +
                     " -> " + c.call);
        check(c, secondaryPartnerBidRules);
    }
}

void jumped(AGlobal&) { setOurJumpBid(); }
void jumpedWithForcingMeaning(AGlobal& g) {
    setOurJumpBid();
    setOurTwoOverOne();
    g.userCallMeaningA = 1;
}

// After our side's jump: the ace ask with 19 HCP in saved call D's one-level strain (16 after
// a two-level start); with partner's forcing meaning after our two-over-one, 16 combined asks.
// Without the jump nothing is asked.
TEST_F(SecondaryPartnerBidTest, AceAsksAfterOurJump) {
    const std::vector<std::string> jumpRaise = {"1h", "P", "1s", "P", "3s", "P"};
    const Case cases[] = {
        // 50 19 HCP after partner's one-level start: 4NT.
        {"AKQ2.K32.AQ2.K32", 0, 25, jumpRaise, "1sS", "1hN", "3sN", "1sS", 's', "", jumped,
         "4t", false},
        // 50 17 HCP: no ask ...
        {"AKQ2.J32.AQ2.J32", 0, 25, jumpRaise, "1sS", "1hN", "3sN", "1sS", 's', "", jumped, "",
         false},
        // ... nor without the jump.
        {"AKQ2.K32.AQ2.K32", 0, 25, jumpRaise, "1sS", "1hN", "3sN", "1sS", 's', "", nullptr, "",
         false},
        // 51 Partner's forcing meaning after our two-over-one in saved call D's strain.
        {"AQ32.K32.A32.432", 0, 17, {"1h", "P", "2d", "P", "3d", "P"}, "2dS", "1hN", "3dN",
         "2dS", 'h', "", jumpedWithForcingMeaning, "4t", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.combined) + " -> " + c.call);
        check(c, secondaryJumpAceAskRules);
    }
}

}  // namespace
