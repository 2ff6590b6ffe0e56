// The overcall rules on South's hand (PBN, spades.hearts.diamonds.clubs) over East's or West's
// bid, and the first call that hands South's call to them.
#include "engine/bidding/overcalls/overcall_rules.h"

#include <string>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/valuation.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

struct OvercallCase {
    std::string why;
    std::string hand;
    Seat dealer;
    std::vector<std::string_view> before;  // the calls from the dealer up to South
    bool vulnerable;
    std::string expected;  // a bid "2d", a recorded double "Db", "pass" by decision, "none"
};

class OvercallRulesTest : public AuctionTest {
protected:
    void SetUp() override {
        AuctionTest::SetUp();
        useConventions();
    }

    // Standard methods for both sides: weak twos, strong notrump, negative doubles, Michaels.
    void useConventions() {
        g.levelAdvanced = 1;
        g.nsTwoWeakBid = 1;
        g.ewWeakTwoBids = 1;
        g.nsT15To17 = 1;
        g.ewNtRange15to17 = 1;
    }

    void southToAct(const OvercallCase& c) {
        newBoard(c.dealer, "S:" + c.hand + " - - -");
        g.nsVulnerable = c.vulnerable ? 1 : 0;
        Seat seat = c.dealer;
        for (std::string_view text : c.before) {
            call(seat, text);
            // A pass before the side has bid shows a hand too weak to open.
            if (text == "P") markPassedHand();
            seat = seat % 4 + 1;
        }
        actAs(kSouth);
        loadBidderHighCardPoints();
        bidderHonourTricks(g.bidderExtraPoints);
        g.newBidLevel = g.callLevel;
    }

    // South's decision as the caller would record it.
    std::string southOvercalls(const OvercallCase& c) {
        southToAct(c);
        return southDecides();
    }

    std::string southDecides() {
        const std::size_t calls = g.auctionHistory.size();
        Flag decided = 0;
        char strain = 'b';
        const bool madeHere = overcallRules(decided, strain);
        if (madeHere || g.auctionHistory.size() > calls) return g.auctionHistory.back();
        if (!decided) return strain == 'b' ? "none" : "undecided with a strain";
        if (g.keepContractMark) return "pass";
        makeCall(strain);
        return g.auctionHistory.back();
    }
};

TEST_F(OvercallRulesTest, OverTheirNotrumpAndAboveTheFiveLevel) {
    const std::vector<OvercallCase> cases = {
        // A strong balanced hand doubles their strong notrump for penalties.
        {"16 balanced over 1NT", "AQ84.KJ3.K95.K82", kEast, {"1t"}, false, "Db"},
        // A solid seven-card suit jumps: to three not vulnerable, to two vulnerable.
        {"AKQ seven spades", "AKQ8765.32.54.32", kEast, {"1t"}, false, "3s"},
        {"AKQ seven spades, vulnerable", "AKQ8765.32.54.32", kEast, {"1t"}, true, "2s"},
        // A weak hand over their notrump decides nothing.
        {"nothing over 1NT", "8765.432.J54.432", kEast, {"1t"}, false, "none"},
        // Over their slam a hand without a void passes.
        {"no void over six hearts", "AQ84.K3.Q95.K872", kEast, {"6h"}, false, "pass"},
    };
    for (const OvercallCase& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        useConventions();
        EXPECT_EQ(southOvercalls(c), c.expected);
    }
}

// Over their weak notrump passed round to South, a solid five-card spade suit beside three
// hearts to the king jumps in spades, both on the overcall rules' own decision and as South's
// whole first call; the protective take-out double is for a hand with both majors and no
// solid suit.
TEST_F(OvercallRulesTest, SolidSuitJumpOverTheirWeakNotrumpComesBeforeTheProtectiveDouble) {
    const auto weakNotrumpOpponents = [this] {
        resetSharedGlobalForTests();
        useConventions();
        g.ewNtRange15to17 = 0;
        g.ewNtRange12to14 = 1;
    };
    const std::vector<OvercallCase> cases = {
        {"AKQ54 jumps to three", "AKQ54.K32.32.432", kWest, {"1t", "P", "P"}, false, "3s"},
        {"AKQ54 vulnerable jumps to two", "AKQ54.K32.32.432", kWest, {"1t", "P", "P"}, true,
         "2s"},
        // KJ954 is no solid suit: with the king of hearts the hand doubles for take-out.
        {"KJ954 doubles", "KJ954.K32.32.AQ2", kWest, {"1t", "P", "P"}, false, "Db"},
    };
    for (const OvercallCase& c : cases) {
        SCOPED_TRACE(c.why);
        weakNotrumpOpponents();
        EXPECT_EQ(southOvercalls(c), c.expected);
    }

    weakNotrumpOpponents();
    newBoard(kWest, "S:AKQ54.K32.32.432 - - -");
    for (Seat seat : {kWest, kNorth, kEast}) {
        call(seat, seat == kWest ? "1t" : "P");
        if (seat != kWest) markPassedHand();
    }
    actAs(kSouth);
    chooseCallNorthSouth();
    EXPECT_EQ(history(), "1t P P 3s");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

TEST_F(OvercallRulesTest, OverTheirSuitBid) {
    const std::vector<OvercallCase> cases = {
        // A balanced 13 with a diamond guard and no five-card suit: 1NT over their 1D.
        {"1NT over 1D", "K84.QJ3.AQ5.J842", kEast, {"1d"}, false, "1t"},
        // Six diamonds headed K-J with 11 HCP: the overcall jumps while the auction has not come
        // round to South ...
        {"six diamonds direct", "A32.54.KJ9865.K2", kEast, {"1h"}, false, "3d"},
        // ... and is a simple overcall in the pass-out seat.
        {"six diamonds protective", "A32.54.KJ9865.K2", kWest, {"1h", "P", "P"}, false, "2d"},
        // Over their three-level pre-empt no overcall rule runs.
        {"over a three-level pre-empt", "A32.54.KJ9865.K2", kEast, {"3h"}, false, "pass"},
        // Four of a long major with playing strength over their one club.
        {"seven spades", "AKJ9876.A2.K32.2", kEast, {"1c"}, false, "4s"},
        // A strong hand doubles their four-level bid.
        {"strong double of four hearts", "AK84.3.AQ95.KJ82", kEast, {"4h"}, false, "Db"},
    };
    for (const OvercallCase& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        useConventions();
        EXPECT_EQ(southOvercalls(c), c.expected);
    }
}

// The suit search finds four good spades over their one diamond, but the free six-card club
// suit is bid instead, at the cheapest level, whatever level the rules of an earlier call left.
TEST_F(OvercallRulesTest, TheLongSuitBidInsteadOfTheSearchedSuitIsTheCheapest) {
    southToAct({"clubs for spades", "QT84.32.5.KJ8765", kEast, {"1d"}, false, ""});
    g.newBidLevel = '4';
    EXPECT_EQ(southDecides(), "2c");
}

// In the pass-out seat over their one-level opening the first call hands the call to the
// overcall rules; directly over the opening the competitive overcall rules make it: the
// six-card diamond suit with 11 HCP overcalls at the two level.
TEST_F(OvercallRulesTest, TheFirstCallOvercallsInThePassOutSeat) {
    newBoard(kWest, "S:A32.54.KJ9865.K2 - - -");
    for (Seat seat : {kWest, kNorth, kEast}) {
        call(seat, seat == kWest ? "1h" : "P");
        if (seat != kWest) markPassedHand();
    }
    actAs(kSouth);
    chooseCallNorthSouth();
    EXPECT_EQ(history(), "1h P P 2d");
    EXPECT_EQ(g.logicErrorFlag, 0);

    resetSharedGlobalForTests();
    useConventions();
    newBoard(kEast, "S:A32.54.KJ9865.K2 - - -");
    call(kEast, "1h");
    actAs(kSouth);
    chooseCallNorthSouth();
    EXPECT_EQ(history(), "1h 2d");
    EXPECT_EQ(g.nsLastBid[kCallStrain], 'd');
}

}  // namespace

// D.O.N.T. over their one notrump: the overcall rules make the whole call themselves. Five
// spades with tricks bid two spades with the D.O.N.T. alert; a hand with no call passes at
// once as a passed hand. Without D.O.N.T. neither happens here.
TEST_F(OvercallRulesTest, DontOverTheirNotrumpMakesTheWholeCall) {
    struct Case {
        std::string why;
        std::string hand;
        bool dont;
        bool madeHere;
        std::string expected;  // the auction after South's turn
    };
    const std::vector<Case> cases = {
        {"spades alone", "KQJ98.32.K32.432", true, true, "1t 2s"},
        {"nothing to show", "8765.432.J54.432", true, true, "1t P"},
        {"spades, natural defence", "KQJ98.32.K32.432", false, false, "1t"},
        {"nothing, natural defence", "8765.432.J54.432", false, false, "1t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        resetSharedGlobalForTests();
        useConventions();
        g.nsDont = c.dont ? 1 : 0;
        g.nsNatural = c.dont ? 0 : 1;
        southToAct({c.why, c.hand, kEast, {"1t"}, false, ""});
        Flag decided = 0;
        char strain = kNoStrain;
        EXPECT_EQ(overcallRules(decided, strain), c.madeHere);
        EXPECT_EQ(history(), c.expected);
        EXPECT_EQ(g.callAlertFlags[kAlertDont] != 0, c.expected == "1t 2s");
        EXPECT_EQ(isPassedHand(), c.expected == "1t P");
    }
}

// With the opponents silent and partner's one-level opening the current call, D.O.N.T. (a
// defence to their notrump) makes no call: the overcall rules go on as without it.
TEST_F(OvercallRulesTest, DontLeavesPartnersOpeningAlone) {
    resetSharedGlobalForTests();
    useConventions();
    g.nsDont = 1;
    southToAct({"partner opened", "KQJ98.32.K32.432", kNorth, {"1h", "P"}, false, ""});
    Flag decided = 0;
    char strain = kNoStrain;
    EXPECT_FALSE(overcallRules(decided, strain));
    EXPECT_EQ(history(), "1h P");
    EXPECT_EQ(g.callAlertFlags[kAlertDont], 0);
}
