// The responder over the opponents' defence to partner's 1NT (PBN, spades.hearts.diamonds.clubs):
// North opens 1NT in the range North-South play, East comes in with a call of East-West's
// defence, and South's choice is read: the call, whether it passes, and the Lebensohl alert.
#include <string>
#include <vector>

#include "engine/bidding/notrump_defence/defence_over_partners_notrump.h"
#include "tests/engine/bidding/notrump_defence/defence_fixture.h"

namespace {

enum class Range { Weak, Strong };

struct ResponderCase {
    std::string why;
    std::string hand;
    Range partnersRange;
    std::string theirDefence;
    std::string theirCall;
    int combined;          // combined points to read (0: as valued)
    std::string expected;  // "2s" a bid (level char, strain), "Db" a double, "pass", "none"
    bool alert;            // the Lebensohl alert
};

class DefenceOverPartnersNotrumpTest : public DefenceTest {
protected:
    // The auction before South's call: North's 1NT and East's call unless given.
    std::string southAnswers(const ResponderCase& c,
                             std::initializer_list<std::string_view> before = {}) {
        resetSharedGlobalForTests();
        playDefences("myNaturalF", c.theirDefence);
        g.nsT12To14 = c.partnersRange == Range::Weak ? 1 : 0;
        g.nsT15To17 = c.partnersRange == Range::Strong ? 1 : 0;
        g.nsT16To18 = 0;
        theirRange(false);
        if (before.size() == 0) {
            southToAct(c.hand, kNorth, {"1t", c.theirCall});
        } else {
            southToAct(c.hand, kNorth, before);
        }
        if (c.combined != 0) g.combinedPoints = c.combined;
        g.newBidLevel = '0';
        Flag decided = 0;
        Flag passChosen = 0;
        char strain = kNoStrain;
        const std::size_t calls = g.auctionHistory.size();
        defenceOverPartnersNotrumpRules(decided, passChosen, strain);
        EXPECT_EQ(g.logicErrorFlag, 0);
        if (g.auctionHistory.size() > calls) return g.auctionHistory.back();
        if (!decided) return "none";
        if (passChosen) return "pass";
        return std::string{g.newBidLevel, strain};
    }
};

TEST_F(DefenceOverPartnersNotrumpTest, ChoicesByRangeAndDefence) {
    const std::vector<ResponderCase> cases = {
        // Opposite 15-17, a balanced 10 with two cards in their three-level suit doubles.
        {"penalty double at the three level", "K432.32.KJ2.K432", Range::Strong, "myNaturalF", "3h",
         0, "Db", true},
        // Over Landy's two clubs (hearts shown) a balanced 14 with four spades and no club
        // stopper bids notrump, cheapest.
        {"notrump with four spades", "AQ87.K87.KQ87.32", Range::Strong, "myLandyF", "2c", 0, "1t",
         true},
        // Opposite 12-14, eight HCP, five spades headed below the queen and 12 combined points:
        // two spades, unalerted.
        {"weak five-card spades", "J8765.K32.Q32.Q2", Range::Weak, "myLandyF", "2c", 12, "1s",
         false},
        // Over Astro's two notrump the same kind of hand has no room to show spades: a pass.
        {"weak spades over their 2NT", "KJ876.32.Q32.432", Range::Weak, "myAstroF", "2t", 12,
         "pass", false},
        // Over Astro's two clubs, seven HCP opposite 12-14 with five diamonds to the K-J: two
        // diamonds.
        {"diamonds over their clubs", "32.432.KJ987.K32", Range::Weak, "myAstroF", "2c", 0, "1d",
         true},
        // A weak hand with their clubs stopped and nothing to say leaves the choice to the
        // caller.
        {"nothing fits", "8765.432.J54.A32", Range::Strong, "myLandyF", "2c", 0, "none", false},
    };
    for (const ResponderCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(southAnswers(c), c.expected);
        EXPECT_EQ(g.callAlertFlags[kAlertLebensohl] != 0, c.alert);
    }
}

// The balanced double is made only of a call we may double: with partner's own two-level bid
// standing after their overcall, the balanced eleven has no double and the choice goes on.
TEST_F(DefenceOverPartnersNotrumpTest, NoDoubleOfPartnersOwnCall) {
    const ResponderCase c{"partner's 2d after their 2c", "KJ2.432.K432.KJ2", Range::Weak,
                          "myNaturalF", "2c", 0, "none", false};
    EXPECT_EQ(southAnswers(c, {"1t", "2c", "P", "P", "2d", "P"}), c.expected);
}

// The suit their last bid shows under transfers over 1NT.
TEST_F(DefenceOverPartnersNotrumpTest, SuitTheirTransferShows) {
    const std::vector<std::pair<std::string_view, std::int32_t>> cases = {
        {"2c", kDiamonds}, {"2d", kHearts}, {"2h", kSpades}, {"2s", kClubs}, {"2t", kHearts},
    };
    for (const auto& [theirCall, shown] : cases) {
        SCOPED_TRACE(std::string(theirCall));
        resetSharedGlobalForTests();
        playDefences("myNaturalF", "myTransf_overF");
        southToAct("8765.432.J54.432", kNorth, {"1t", theirCall});
        EXPECT_EQ(oppStrainCode(), shown);
    }
}

}  // namespace
