// The contested-call routines on South's hand (PBN, spades.hearts.diamonds.clubs), over short
// auctions called seat by seat.
#include "engine/bidding/competitive_overcall/contested_call_routines.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class ContestedCallRoutinesTest : public AuctionTest {
protected:
    // Deals `hand` to South, makes the calls from `dealer` round to South and leaves South to act.
    void southOver(const std::string& hand, Seat dealer,
                   std::initializer_list<std::string_view> before) {
        newBoard(dealer, "S:" + hand + " - - -");
        calls(dealer, before);
        actAs(kSouth);
    }
};

TEST_F(ContestedCallRoutinesTest, APassMarksAPassedHandOnlyOverPartnersBid) {
    // Partner opened, the seat has not passed yet: this pass shows a hand too weak to respond.
    southOver("8432.Q74.952.943", kNorth, {"1h", "2c"});
    passWithKeepMark();
    EXPECT_EQ(history(), "1h 2c P");
    EXPECT_EQ(g.keepContractMark, 1);
    EXPECT_TRUE(isPassedHand());

    // Over our own opening the pass says nothing about the opening strength.
    southOver("AKJ54.K93.Q82.74", kSouth, {"1s", "2h", "P", "3h"});
    passWithKeepMark();
    EXPECT_EQ(history(), "1s 2h P 3h P");
    EXPECT_FALSE(isPassedHand());
}

struct RaiseCase {
    std::string why;
    std::string hand;
    std::vector<std::string_view> before;  // from North, the dealer
    bool advanced;
    bool jump, game, slam;
    std::string expected;  // South's call
};

TEST_F(ContestedCallRoutinesTest, RaisesOfPartnersSuitByTheAuction) {
    const std::vector<RaiseCase> cases = {
        // Their three-level bid and no Advanced level: the cheapest raise.
        {"over three clubs", "K843.Q74.952.943", {"1s", "3c"}, false, true, true, false, "3s"},
        // A jump over their bid below our suit goes one level up over it.
        {"jump over their clubs", "K843.Q74.952.943", {"1s", "2c"}, false, true, false, false,
         "3s"},
        // Over their bid in a higher suit the jump goes two levels up.
        {"jump over their spades", "843.KQ74.952.943", {"1h", "2s"}, false, true, false, false,
         "4h"},
        // Game over their low overcall.
        {"game over two clubs", "843.KQ74.A52.943", {"1h", "2c"}, false, false, true, false,
         "4h"},
        // A slam try over their low bid: the five level.
        {"slam over two clubs", "843.KQ74.A52.943", {"1h", "2c"}, false, false, false, true,
         "5h"},
        // Five clubs at the Advanced level: five trumps and 9 points below game.
        {"long clubs, Advanced", "843.4.A52.KQ9432", {"2c", "2s"}, true, false, false, false,
         "5c"},
        {"long clubs, Intermediate", "843.4.A52.KQ9432", {"2c", "2s"}, false, false, false,
         false, "3c"},
        // Partner passed after its bid and East bid again: our last call names no strain, so
        // the suit raised is partner's.
        {"partner's 1h after partner's pass", "843.KQ74.952.943",
         {"1h", "P", "P", "1s", "P", "2s"}, false, false, false, false, "3h"},
        // Our side has bid no suit at all: nothing to raise, the seat passes.
        {"no bid of ours", "843.KQ74.952.943", {"P", "1s", "P", "2s", "P", "P"}, false, false,
         false, false, "P"},
    };
    for (const RaiseCase& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        g.levelAdvanced = c.advanced ? 1 : 0;
        newBoard(kNorth, "S:" + c.hand + " - - -");
        Seat seat = kNorth;
        for (std::string_view text : c.before) {
            call(seat, text);
            // Each side's rules note the highest suit it has named.
            if (text != "P") raiseOurHighestSuitBid(text[1]);
            seat = seat % 4 + 1;
        }
        actAs(kSouth);
        const std::size_t callsBefore = g.auctionHistory.size();
        char strain = 'b';
        raiseOurCallSuit(c.jump, c.game, c.slam, strain);
        if (c.expected != "P") {
            EXPECT_EQ(strain, c.expected[1]);
        }
        // South makes one call, and it is the one expected.
        EXPECT_EQ(g.auctionHistory.size(), callsBefore + 1);
        EXPECT_EQ(g.auctionHistory.back(), c.expected);
        EXPECT_EQ(g.bidDecidedFlag, 1);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

struct LengthRaiseCase {
    std::string why;
    bool theyHaveCall;
    bool vulnerable;
    int length;
    char strain;
    char level;
};

TEST_F(ContestedCallRoutinesTest, RaisesByFitLengthAndVulnerability) {
    const std::vector<LengthRaiseCase> cases = {
        {"seven-card fit, not vulnerable", true, false, 7, 'h', '6'},
        {"seven-card fit, vulnerable", true, true, 7, 'h', '4'},
        {"a minor, not vulnerable", true, false, 5, 'd', '5'},
        {"a major, not vulnerable", true, false, 5, 'h', '4'},
        {"no call of theirs, five-card fit", false, false, 5, 'h', '4'},
        {"no call of theirs, vulnerable", false, true, 5, 'h', '3'},
        {"no call of theirs, four cards", false, false, 4, 'h', '3'},
    };
    for (const LengthRaiseCase& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        newBoard(kNorth, "S:843.KQ74.A5432.9 - - -");
        g.nsVulnerable = c.vulnerable ? 1 : 0;
        if (c.theyHaveCall) {
            calls(kNorth, {"1h", "2c"});
            setCall(g.ewSavedCallA, "2cE");
        } else {
            calls(kNorth, {"2h", "P"});
        }
        actAs(kSouth);
        competitiveRaiseByLength(c.length, c.strain);
        EXPECT_EQ(g.auctionHistory.back(), (std::string{c.level, c.strain}));
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

TEST_F(ContestedCallRoutinesTest, SuitChoices) {
    struct Case {
        std::string hand;
        std::string theirs;  // their last bid
        char fourCard, overTheirSuit, otherMajor;
    };
    const std::vector<Case> cases = {
        // Four diamonds and four clubs: diamonds come first; three spades are shorter than
        // either minor.
        {"KQ3.A2.K432.Q432", "1hE", 'd', 's', 'b'},
        // Four spades, as long as the longer minor, over their hearts.
        {"KQ32.A2.K43.Q432", "1hE", 's', 's', 's'},
        // Over their spades: hearts as long as their (spade) suit counts as zero.
        {"A2.KQ3.K432.Q432", "1sE", 'd', 'h', 'b'},
        // Over their hearts with five hearts: their suit, spades being shorter.
        {"A2.KQ432.K432.Q4", "1hE", 'd', 'h', 'b'},
        // No four-card suit; spades shorter than our hearts: their own suit.
        {"A2.KQ3.K4325.Q43", "1hE", 'b', 'h', 'b'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand + " over " + c.theirs);
        resetSharedGlobalForTests();
        newBoard(kEast, "S:" + c.hand + " - - -");
        actAs(kSouth);
        setCall(g.ewLastBid, c.theirs);
        g.ewLastBidStrain = c.theirs[1];
        EXPECT_EQ(firstFourCardSuit(), c.fourCard);
        EXPECT_EQ(majorOverTheirSuit(), c.overTheirSuit);
        EXPECT_EQ(otherMajorOverTheirMajor(), c.otherMajor);
    }
}

TEST_F(ContestedCallRoutinesTest, KingSecondFiveCardSuitOutsideTheirs) {
    struct Case {
        std::string hand;
        char theirs;  // their highest suit, 'b' none
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        // No suit of theirs: nothing to look past.
        {"AK843.A2.AK754.2", 'b', 0},
        // A-K-8 of spades: the king second over a small third card.
        {"AK843.A2.AK754.2", 'h', kSpades},
        // Their spades: the diamonds are next.
        {"AK843.A2.AK754.2", 's', kDiamonds},
        // A-K-J: the third card is not below the jack.
        {"AKJ43.A2.AK754.2", 'h', kDiamonds},
        // Four cards only, and the king first.
        {"AK84.A2.K7543.32", 'h', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand + " over " + c.theirs);
        resetSharedGlobalForTests();
        newBoard(kEast, "S:" + c.hand + " - - -");
        actAs(kEast);
        raiseOurHighestSuitBid(c.theirs);
        actAs(kSouth);
        g.curSuit = kHearts;
        EXPECT_EQ(kingSecondSuitOutsideTheirs(), c.expected);
        EXPECT_EQ(g.curSuit, kHearts);
    }
}

}  // namespace
