#include "engine/bidding/contested_second/contested_second_call_rules.h"

#include <string>
#include <vector>

#include "engine/bidding/responses/second_call_after_suit_bid.h"
#include "engine/core/auction_position.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

// One row: North's hand, the auction from the dealer, North's combined points, and North's
// call ("none" when the routine leaves the call to its caller).
struct Row {
    std::string why;
    std::string north;
    std::vector<std::string> auction;
    int combined;
    std::string expected;
};

class ContestedSecondCallTest : public AuctionTest {
protected:
    // Deals the row, plays its calls from `dealer`, marks the opponents' two-level opening when
    // asked, and lets North make its contested second call.
    std::string northCall(Seat dealer, const Row& row, bool theyOpenedTwo = false) {
        newBoard(dealer, "N:" + row.north + " - - -");
        Seat seat = dealer;
        bool bidMade[5] = {};
        for (const std::string& text : row.auction) {
            // Every call is made as decided (no weak bid refused), and each bid or double noted
            // as its side's call and each bid as its side's last bid, as their rules note them.
            g.bidDecidedFlag = 1;
            call(seat, text);
            if (text != "P") recordContractAsSideBid();
            if (text[0] >= '1' && text[0] <= '7') {
                recordOurLastBid();
                bidMade[seat] = true;
            }
            // A seat that passes before it has bid is a passed hand.
            if (text == "P" && !bidMade[seat]) markPassedHand();
            seat = seat % 4 + 1;
        }
        EXPECT_EQ(seat, kNorth) << "the auction must end with North to call";
        if (theirHighestSuit != 0) {
            actAs(kEast);
            raiseOurHighestSuitBid(theirHighestSuit);
        }
        if (ourMarkedSeat != 0) {
            actAs(ourMarkedSeat);
            recordOurSeatMark();
        }
        actAs(kNorth);
        loadBidderHighCardPoints();
        g.bidDecidedFlag = 0;
        g.combinedPoints = row.combined;
        if (pointsOverride >= 0) g.bidderPoints = pointsOverride;
        if (notrumpMarkSeat != 0) g.auctionCharC = notrumpMarkSeat;
        if (theyOpenedTwo) g.nsSideMarkF = 1;
        const std::size_t before = g.auctionHistory.size();
        char strain = kNoStrain;
        contestedSecondCallRules(strain);
        EXPECT_EQ(g.logicErrorFlag, 0) << history();
        if (g.auctionHistory.size() == before) return "none";
        return g.auctionHistory.back();
    }

    int pointsOverride = -1;  // North's points when set, in place of the valuation's
    char notrumpMarkSeat = 0;  // the seat of the notrump-sequence mark when set
    char theirHighestSuit = 0;  // East-West's highest suit named, when set
    Seat ourMarkedSeat = 0;     // the North-South seat that carries our side's seat mark, when set

    void runRows(Seat dealer, const std::vector<Row>& rows, bool theyOpenedTwo = false) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.why);
            EXPECT_EQ(northCall(dealer, row, theyOpenedTwo), row.expected) << history();
        }
    }
};

// The opening filters: passed hands stay out, a doubled 2NT runs to the other minor, and
// partner's 3NT over their pre-empt is answered with Stayman.
TEST_F(ContestedSecondCallTest, OpeningFilters) {
    runRows(kNorth, {
        {"two passed hands leave partner's three clubs alone", "32.K32.KQ32.Q432",
         {"P", "P", "P", "1s", "P", "2s", "3c", "P"}, 12, "P"},
    });
    runRows(kEast, {
        {"six clubs and three diamonds run to diamonds", "2.32.Q32.KJ98765",
         {"1c", "2t", "X"}, 5, "3d"},
        {"six clubs and six diamonds also run to diamonds", "2..Q98765.KJ8765",
         {"1c", "2t", "X"}, 5, "3d"},
        {"three clubs and six diamonds run to clubs", "32.2.KJ98765.Q32",
         {"1c", "2t", "X"}, 5, "3c"},
        {"a five-card major and six points over their pre-empt: Stayman", "KJ987.32.Q32.432",
         {"3c", "3t", "P"}, 8, "4c"},
    });
}

// Their doubled 2NT rescue needs their double recorded as the call they stand on.
TEST_F(ContestedSecondCallTest, RescueNeedsTheirDoubleOfOurTwoNotrump) {
    const Row row{"the 2NT not doubled", "2.32.Q32.KJ98765", {"1c", "2t", "P"}, 5, ""};
    EXPECT_NE(northCall(kEast, row), "3d") << history();
}

// Over their one notrump: our long major jumps, partner's suit is raised with a fit, and a
// second notrump of theirs is passed.
TEST_F(ContestedSecondCallTest, OverTheirNotrump) {
    runRows(kEast, {
        {"six spades with the ten fourth: game", "KQJT98.2.Q32.432", {"1t", "2c", "P"}, 9,
         "4s"},
        {"six spades with a small fourth card: three", "KQ9432.2.AJ2.432", {"1t", "2c", "P"},
         10, "3s"},
        {"four hearts raise partner's overcall", "32.K432.Q432.432", {"1t", "2h", "P"}, 5,
         "3h"},
        {"five hearts and twelve points: game", "32.KJ432.A432.32", {"1t", "2h", "P"}, 12,
         "4h"},
        {"no fit and few points: pass", "5432.2.Q432.K432", {"1t", "2h", "P"}, 6, "P"},
        {"their 2NT is passed even with a fit", "32.K432.Q432.432", {"1t", "2h", "2t"}, 5,
         "P"},
    });
}

// Partner's notrump over their two-level opening: slam, the cue bid for the other major and
// 3NT with a balanced hand.
TEST_F(ContestedSecondCallTest, OverTheirTwoLevelOpening) {
    runRows(kEast,
            {
                {"seventeen balanced points: six notrump", "AQ2.KQ32.KJ2.Q32",
                 {"2s", "2t", "P"}, 20, "6t"},
                {"four good spades over their hearts: the cue bid", "KQ32.432.A32.432",
                 {"2h", "2t", "P"}, 10, "3h"},
                {"nine points without a major: 3NT", "Q32.432.A32.K432", {"2s", "2t", "P"}, 9,
                 "3t"},
            },
            true);
}

// Partner's unusual 2NT over their major: the longer minor (clubs on equal length), five with
// an ace outside, four over their raise, and a weak hand left to the caller.
TEST_F(ContestedSecondCallTest, MinorAfterOurUnusualNotrump) {
    runRows(kEast, {
        {"equal minors: clubs", "32.432.AQ32.5432", {"1s", "2t", "P"}, 13, "3c"},
        {"the ace of spades and five diamonds: five", "A2.432.Q5432.432", {"1s", "2t", "P"},
         13, "5d"},
        {"their raise with values: four of the minor", "32.432.AQ32.5432", {"1s", "2t", "3s"}, 13,
         "4c"},
        {"a weak hand over their one-level major: left to the caller", "32.432.AQ32.5432",
         {"1s", "2t", "P"}, 8, "none"},
    });
}

// Partner's major overcall over their new suit: game with five cards and twelve points, the
// jump with twelve, the simple raise, and a pass below six HCP.
TEST_F(ContestedSecondCallTest, RaisesOfPartnersMajor) {
    runRows(kEast, {
        {"five hearts and twelve points: game", "Q32.KQ432.A32.32", {"1c", "1h", "1s"}, 12,
         "4h"},
        {"four hearts and twelve points: the jump", "Q32.K432.A32.Q32", {"1c", "1h", "1s"}, 12,
         "3h"},
        {"four hearts and eight points: the simple raise", "Q32.K432.Q32.432",
         {"1c", "1h", "1s"}, 8, "2h"},
        {"four hearts and three HCP: pass", "5432.K432.32.432", {"1c", "1h", "1s"}, 4, "P"},
    });
}

// Partner's minor overcall: their cue bid of our suit lets five cards bid game, a weak hand
// with a good fit raises, and fewer than five points pass.
TEST_F(ContestedSecondCallTest, SupportForPartnersMinor) {
    runRows(kEast, {
        {"they bid our clubs: five cards go on", "32.432.A32.Q5432", {"1h", "2c", "3c"}, 8,
         "4c"},
        {"a weak hand with five good clubs raises", "Q32.32.432.K5432", {"1h", "2c", "2h"}, 6,
         "3c"},
        {"fewer than five points pass", "5432.Q32.432.432", {"1h", "2c", "2h"}, 3, "P"},
        // Four small clubs over their two-level raise: five points are a moderate hand that
        // raises; four points pass.
        {"four small clubs and five points raise", "5432.Q2.K32.8765", {"1h", "2c", "2h"}, 5,
         "3c"},
        {"four small clubs and four points pass", "5432.J2.K32.8765", {"1h", "2c", "2h"}, 5,
         "P"},
    });
}

// Moderate hands (five to seven points) with a long suit of their own. Over their raise after
// partner's take-out double our side has bid no suit, so there is no shortness in "our bid
// suit" to show with a good five-card suit: a hand with no void and no singleton is not bid
// on that ground. A suit of eight cards in the hand goes to the long-suit overcall, whatever
// the length in the suit our side named.
TEST_F(ContestedSecondCallTest, ModerateHandsWithASuitOfTheirOwn) {
    runRows(kWest, {
        {"no suit bid by our side: K-J-x-x-x and no shortness go on", "KJ432.432.Q32.32",
         {"1h", "P", "P", "X", "2h"}, 6, "P"},
    });
    // Eight spades and six points opposite partner's heart overcall: the long-suit overcall
    // pre-empts to game.
    pointsOverride = 6;
    runRows(kEast, {
        {"eight spades of its own over their raise of their clubs", "KQT98765.2.432.2",
         {"1c", "1h", "2c"}, 6, "4s"},
    });
}

// Eight-point hands without a fit for partner's suit: a good six-card major above it at the one
// level is bid, a hand with nothing to show passes.
TEST_F(ContestedSecondCallTest, EightPointHands) {
    pointsOverride = 8;
    runRows(kEast, {
        {"six spades with the jack second over their hearts", "KJ9876.32.2.Q432",
         {"1c", "1d", "1h"}, 8, "1s"},
        {"a singleton in partner's hearts and five clubs: pass", "Q32.2.KJ32.Q5432",
         {"1c", "1h", "1s"}, 8, "P"},
    });
}

// Partner's jump overcall in hearts: four cards raise it below the three level.
TEST_F(ContestedSecondCallTest, AdvancingPartnersJumpOvercall) {
    newBoard(kEast, "N:K32.Q432.A32.432 - - -");
    calls(kEast, {"1c", "2h", "P"});
    actAs(kSouth);
    setJumpShift(kHeartLetter);
    g.weakJumpOvercallLetter() = 'S';
    actAs(kNorth);
    loadBidderHighCardPoints();
    g.bidderPoints = 9;
    g.combinedPoints = 10;
    char strain = kNoStrain;
    contestedSecondCallRules(strain);
    EXPECT_EQ(g.auctionHistory.back(), "3h") << history();
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// A strong hand with a very long suit of its own jump-shifts into it.
TEST_F(ContestedSecondCallTest, StrongHandWithAVeryLongSuit) {
    pointsOverride = 14;
    runRows(kEast, {
        {"eight spades headed by four honours over their hearts", "AKQJ9876.2.32.32",
         {"1c", "1d", "1h"}, 14, "2s"},
    });
    EXPECT_TRUE(partnerMadeJumpShift() == 0);
    actAs(kSouth);
    EXPECT_NE(partnerMadeJumpShift(), 0) << "North's jump shift is marked for South to see";
}

// Three spades for partner's overcall with ten points: the simple raise up to eleven combined
// points, the jump raise with thirteen.
TEST_F(ContestedSecondCallTest, StrongHandsRaisePartnersMajor) {
    pointsOverride = 10;
    runRows(kEast, {
        {"eleven combined points: the simple raise", "Q32.K432.A32.432", {"1c", "1s", "2c"}, 11,
         "2s"},
        {"thirteen combined points: the jump", "Q32.K432.A32.432", {"1c", "1s", "2c"}, 13,
         "3s"},
    });
}

// A passed hand's flat thirteen with three cards for partner's fourth-seat 1s, the opponents
// having only passed: at the Advanced level the cue bid of their suit has no suit to name, and
// the hand raises (it once made a call with no strain, a logic error).
TEST_F(ContestedSecondCallTest, FlatThirteenRaisesWhenTheyHaveNoSuit) {
    g.levelAdvanced = 1;
    runRows(kWest, {
        {"no suit of theirs: the raise", "A85.A73.JT64.KJ2", {"P", "P", "P", "1s", "P"}, 13,
         "2s"},
    });
}

// The hand's own suit after partner's two-level bid in the pass-out seat, with eleven HCP and
// twelve combined points: with the longest suits tied (four spades and four clubs) the strain is
// notrump, so 2NT; with a single longest suit that suit is bid.
TEST_F(ContestedSecondCallTest, OwnLongSuitWithTheLongestSuitsTiedIsNotrump) {
    runRows(kWest, {
        {"four spades and four clubs: 2NT", "AQ83.962.84.KQ64", {"1h", "P", "P", "2d", "P"}, 12,
         "2t"},
        {"five clubs: three clubs", "AQ8.962.84.KQ643", {"1h", "P", "P", "2d", "P"}, 12, "3c"},
    });
}

// Partner's notrump overcall raised in notrump by a 4-4-3-2 hand over their raise: 2NT with
// twelve points, 3NT with fifteen.
TEST_F(ContestedSecondCallTest, StrongHandsOverPartnersNotrump) {
    const std::vector<Row> rows = {
        {"twelve points: two notrump", "Q432.K432.A3.K32", {"1c", "1t", "2c"}, 12, "2t"},
        {"fifteen points: three notrump", "Q432.KJ32.A3.KQ2", {"1c", "1t", "2c"}, 15, "3t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        pointsOverride = row.combined;
        notrumpMarkSeat = 'S';
        EXPECT_EQ(northCall(kEast, row), row.expected) << history();
    }
}

// Partner's weak jump to three clubs, their game in hearts: with four clubs and fourteen combined
// points neither side vulnerable the hand cannot beat them and passes; with sixteen it bids on.
TEST_F(ContestedSecondCallTest, WeakJumpOvercallMinorAgainstTheirGame) {
    struct Case {
        int combined;
        std::string expected;
    };
    for (const Case& c : {Case{14, "P"}, Case{16, "5c"}}) {
        SCOPED_TRACE(c.combined);
        newBoard(kEast, "N:K32.32.A432.Q432 - - -");
        calls(kEast, {"1h", "3c", "4h"});
        g.nsWeakOvercall = 1;
        actAs(kSouth);
        setJumpShift(kClubLetter);
        g.weakJumpOvercallLetter() = 'S';
        actAs(kNorth);
        loadBidderHighCardPoints();
        g.bidderPoints = 9;
        g.combinedPoints = c.combined;
        char strain = kNoStrain;
        contestedSecondCallRules(strain);
        EXPECT_EQ(g.auctionHistory.back(), c.expected) << history();
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// The second-call stage hands partner's overcall over their notrump to these rules. Runs once
// the situation group that holds the contested second call is in the second call's search.
TEST_F(ContestedSecondCallTest, SecondCallStageRaisesPartnersOvercall) {
    newBoard(kEast, "N:32.K432.Q432.432 - - -");
    calls(kEast, {"1t", "2h", "P"});
    actAs(kSouth);
    recordOurSeatMark();
    actAs(kNorth);
    bidSecondCallAfterSuitBid();
    EXPECT_EQ(g.auctionHistory.back(), "3h") << history();
    EXPECT_EQ(g.logicErrorFlag, 0);
}



// Partner's 3NT doubled at the Advanced level: with the values to defend the redouble is the
// one call made, not followed by a pass.
TEST_F(ContestedSecondCallTest, RedoubleOfPartnersDoubledThreeNotrumpIsTheOnlyCall) {
    g.levelAdvanced = 1;
    const Row row{"partner's 3NT doubled, three suits held", "KQ2.KJ2.Q32.5432", {"3t", "X"}, 20,
                  "RD"};
    EXPECT_EQ(northCall(kSouth, row), row.expected) << history();
    EXPECT_EQ(g.auctionHistory.size(), 3U) << history();
}

// Partner's 2NT over their notrump and transfer: with equal minors a weak hand cue-bids the
// transfer suit as decided, not refused as a weak bid.
TEST_F(ContestedSecondCallTest, EqualMinorsCueBidTheirTransferSuit) {
    newBoard(kEast, "N:32.2.QJ532.KJ532 - - -");
    for (const auto& [seat, text] : {std::pair{kEast, "1t"}, std::pair{kSouth, "2t"}}) {
        g.bidDecidedFlag = 1;
        call(seat, text);
        recordContractAsSideBid();
        recordOurLastBid();
    }
    call(kWest, "P");
    g.ewLastBidStrain = kHeartLetter;
    g.auctionFlagC = 1;
    actAs(kNorth);
    loadBidderHighCardPoints();
    g.bidDecidedFlag = 0;
    g.combinedPoints = 9;
    char strain = kNoStrain;
    contestedSecondCallRules(strain);
    EXPECT_EQ(g.auctionHistory.back(), "3s") << history();
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// Twelve to fifteen points opposite partner's minor overcall: three cards headed by the jack
// are no support for the raise (only four cards are), so the strong-hand raise is not made.
TEST_F(ContestedSecondCallTest, ThreeCardsAreNoSupportForPartnersMinor) {
    const Row row{"three diamonds to the jack, twelve points", "32.AQ32.J32.KQ32",
                  {"1s", "2d", "P"}, 14, ""};
    EXPECT_NE(northCall(kEast, row), "4d") << history();
}

// Our 4NT over their four-level spades: partner's 4NT asks for the other major below the five
// level; with their bid already at five the hand passes.
TEST_F(ContestedSecondCallTest, OurFourNotrumpOverTheirMajor) {
    theirHighestSuit = kSpadeLetter;
    runRows(kEast, {
        {"partner's 4NT over their four spades: five hearts", "2.QJ32.K432.5432",
         {"4s", "4t", "P"}, 8, "5h"},
        {"their five hearts over partner's 4NT: pass", "2.QJ32.K432.5432", {"4s", "4t", "5h"}, 8,
         "P"},
    });
}

// Partner's 3NT over their three clubs with transfers on: the transfer is chosen into the
// caller's strain buffer. With their hearts also on record no transfer fits the five hearts,
// and the strain the caller left there is the one bid.
TEST_F(ContestedSecondCallTest, TransferOverTheirPreemptStartsFromTheCallersStrain) {
    newBoard(kEast, "N:32.KJ987.432.432 - - -");
    calls(kEast, {"3c", "3t", "P"});
    actAs(kNorth);
    loadBidderHighCardPoints();
    g.nsJtb = 1;
    g.ewLastBid[kCallStrain] = kHeartLetter;
    g.newBidLevel = '1';
    char strain = kHeartLetter;
    contestedSecondCallRules(strain);
    EXPECT_EQ(g.auctionHistory.back(), "4h") << history();
    EXPECT_EQ(strain, kHeartLetter);
}

// Their 3NT at the Advanced level. With our weak twos partner's cheapest diamond shows five
// spades and the cheapest club five hearts (fewer than four of the minor bid): we bid the major,
// short in it too, doubled or not, and never leave partner in the minor. Without weak twos
// partner's four diamonds is his own suit: short in spades we pass, once.
TEST_F(ContestedSecondCallTest, OverTheirThreeNotrumpAtTheAdvancedLevel) {
    g.levelAdvanced = 1;
    g.nsTwoWeakBid = 1;
    runRows(kEast, {
        {"three spades: four spades", "Q32.5432.32.5432", {"3t", "4d", "P"}, 6, "4s"},
        {"two spades: four spades all the same", "32.65432.32.5432", {"3t", "4d", "P"}, 6, "4s"},
        {"one heart: four hearts", "Q32.5.6432.65432", {"3t", "4c", "P"}, 6, "4h"},
        {"one heart, four clubs doubled: four hearts", "Q32.5.6432.65432", {"3t", "4c", "X"}, 6,
         "4h"},
    });
    g.levelAdvanced = 1;
    g.nsTwoWeakBid = 0;
    const Row row{"two spades without weak twos: one pass", "32.65432.32.5432", {"3t", "4d", "P"},
                  6, "P"};
    EXPECT_EQ(northCall(kEast, row), row.expected) << history();
    EXPECT_EQ(g.auctionHistory.size(), 4U) << history();
}

// With our weak twos, partner's four-level minor over their 3NT that marked his seat is not the
// artificial one (that marks no seat) but his own long suit: short in the major we pass it, as
// without weak twos; with three spades four diamonds still turns into four spades.
TEST_F(ContestedSecondCallTest, OverTheirThreeNotrumpPartnersMarkedMinorIsHisOwn) {
    g.levelAdvanced = 1;
    g.nsTwoWeakBid = 1;
    ourMarkedSeat = kSouth;
    runRows(kEast, {
        {"two spades: pass", "32.65432.32.5432", {"3t", "4d", "P"}, 6, "P"},
        {"one heart, doubled: pass", "Q32.5.6432.65432", {"3t", "4c", "X"}, 6, "P"},
        {"three spades: four spades", "Q32.5432.32.5432", {"3t", "4d", "P"}, 6, "4s"},
    });
}

}  // namespace
