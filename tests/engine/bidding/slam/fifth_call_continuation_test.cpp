#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/slam/fifth_call_continuation.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

class FifthCallContinuationTest : public LateCallTest {
protected:
    // South's hand alone matters; the rest of the pack goes round the other seats.
    static std::string southHolds(std::string_view hand) {
        return "N:- - " + std::string(hand) + " -";
    }

    // North-South's records and South's hand valued, as the slam step leaves them.
    void reachFifth(std::string_view hand, const LateAuction& a, int points, bool forcing) {
        reach(southHolds(hand), a, points);
        g.nsCallStage = 4;
        preamble();
        setOurSideGameForcing(forcing ? 1 : 0);
    }

    // The call South makes, and the strain the routine hands back.
    std::string run() {
        strain = 'b';
        fifthCallContinuation(strain);
        return madeCall();
    }

    // North's jump shift in `suit`, marked for South to see.
    static void partnerJumpShifted(char suit) {
        actAs(kNorth);
        setJumpShift(suit);
        actAs(kSouth);
    }

    // North a passed hand, marked for South to see.
    static void partnerPassedHand() {
        actAs(kNorth);
        markPassedHand();
        actAs(kSouth);
    }

    char strain = 'b';
};

// Their game over our minor: a seven-card suit with shortness bids on; without the length the
// game is left to them.
TEST_F(FifthCallContinuationTest, BidsOnOverTheirGameWithALongMinor) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"2.32.AKJ9876.Q32", "5c"},
        {"2.432.AKJ987.Q32", "P"},  // six clubs: a game reached without forcing values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachFifth(c.hand,
                   {.current = "4sE", .lastCall = "3cN", .lastBid = "3cN", .savedA = "1cS",
                    .highSuit = 'c'},
                   20, false);
        setCall(g.ewLastBid, "4sE");
        EXPECT_EQ(run(), c.expected);
    }
}

// Partner's game in spades and a good six-card heart suit of ours: five hearts, unless he
// raised our two-level spades over their bid with two spades here (a pass), or the suit's
// fourth card is below the ten.
TEST_F(FifthCallContinuationTest, LongSuitOverPartnersGame) {
    struct Case {
        std::string_view hand;
        bool theyBid;
        std::string expected;
        char strain;
    };
    const Case cases[] = {
        {"32.AKJT98.K3.Q32", false, "5h", 'h'},
        {"32.AKJT98.K3.Q32", true, "P", 'h'},  // partner's raise of our spades over their bid
        {"32.AKJ876.K3.Q32", false, "P", 'b'},  // the fourth heart too low: his game stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachFifth(c.hand,
                   {.current = "4sN", .lastCall = "4sN", .lastBid = "4sN", .savedA = "2sS"}, 17,
                   false);
        if (c.theyBid) setCall(g.ewLastBid, "3dE");
        EXPECT_EQ(run(), c.expected);
        EXPECT_EQ(strain, c.strain);
    }
}

// Partner's 3NT over our one-level minor, three aces and a long club suit: Gerber, with the
// side's slam switches suspended; short of values or aces it passes.
TEST_F(FifthCallContinuationTest, GerberOverPartnersThreeNotrump) {
    struct Case {
        std::string_view hand;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"A32.A2.AKQ987.32", 19, "4c"},
        {"A32.A2.AKQ987.32", 18, "P"},
        {"K32.A2.AQJ987.32", 19, "P"},  // two aces, no king on top of clubs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.points);
        reachFifth(c.hand,
                   {.current = "3tN", .lastCall = "3tN", .lastBid = "3tN", .savedA = "1cS",
                    .savedD = "1hN"},
                   c.points, false);
        EXPECT_EQ(run(), c.expected);
    }
}

// Partner's notrump in a game-forcing auction: 3NT passed unless his jump shift meets our
// two-suiter with a major (his suit); 4NT answered as an ace ask when he is on record as its
// asker, else (his natural 4NT) notrump at the cheapest level; below game a jump to four of our
// major after a conventional 2NT, else notrump.
TEST_F(FifthCallContinuationTest, PartnersNotrumpInAGameForcingAuction) {
    struct Case {
        std::string_view label;
        std::string_view hand;
        std::string_view current;
        std::string_view savedD;
        char highSuit;
        bool jumpShift;
        bool meaningA;
        std::string expected;
        char blackwoodAsker = 'N';  // the 4NT asker on record
    };
    const Case cases[] = {
        {"3NT passed", "AK5432.KQ432.3.2", "3tN", "2dN", 'b', false, false, "P"},
        {"3NT after his jump shift", "AK5432.KQ432.3.2", "3tN", "2dN", 'b', true, false, "4d"},
        {"4NT: two aces", "A5432.A5432.32.2", "4tN", "2dN", 's', false, false, "5h"},
        {"4NT not on record as an ask: 5NT, no 5H step", "A5432.A5432.32.2", "4tN", "2dN", 's',
         false, false, "5t", kNoStrain},
        {"2NT: four of our major", "A5432.K5432.32.2", "2tN", "2dN", 'h', false, true, "4h"},
        {"2NT: notrump", "A5432.K5432.32.2", "2tN", "2dN", 'h', false, false, "3t"},
        // A saved call D the side never made names no strain: a pass, not an empty turn.
        {"3NT, no saved call D", "AK5432.KQ432.3.2", "3tN", "", 'b', true, false, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        reachFifth(c.hand,
                   {.current = c.current, .lastCall = c.current, .lastBid = c.current,
                    .savedA = "1sS", .savedD = c.savedD, .highSuit = c.highSuit},
                   26, true);
        g.nsBlackwood = 1;
        g.nsRkc = 0;
        g.auctionLetterPair[2] = c.blackwoodAsker;
        g.userCallMeaningA = c.meaningA ? 1 : 0;
        if (c.jumpShift) partnerJumpShifted(kDiamondLetter);
        EXPECT_EQ(run(), c.expected);
        EXPECT_EQ(ourSideMadeJumpBid() != 0, c.expected == "4h");
    }
}

// Partner back in the suit we raised, game forcing: eight cards make game in it, fewer turn
// to notrump.
TEST_F(FifthCallContinuationTest, PartnersSuitRepeatedInAGameForcingAuction) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"2.AKJ98765.32.32", "4h"},
        {"2.AKJ9876.432.32", "3t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reachFifth(c.hand,
                   {.current = "3hN", .lastCall = "3hN", .lastBid = "3hN", .savedA = "1sS",
                    .savedD = "2hS", .highSuit = 's'},
                   26, true);
        EXPECT_EQ(run(), c.expected);
    }
}

// Partner's 3NT after his jump shift into diamonds, unopposed: a plain minimum passes under
// Acol; with sixteen points the six-card diamonds return to his suit, unless Acol disagrees
// with our major first suit and the hand is a plain six-card minor.
TEST_F(FifthCallContinuationTest, PartnersThreeNotrumpAfterHisJumpShift) {
    struct Case {
        bool acol;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {true, 15, "P"},
        {true, 16, "4d"},
        {false, 16, "P"},  // a game reached without forcing values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.acol << " " << c.points);
        reachFifth("A2.K2.AQJ987.K32",
                   {.current = "3tN", .lastCall = "3tN", .lastBid = "2dN", .savedA = "1hS",
                    .savedD = "2dN"},
                   c.points, false);
        g.nsAcol = c.acol ? 1 : 0;
        partnerJumpShifted(kDiamondLetter);
        EXPECT_EQ(run(), c.expected);
    }
}

// Partner's 3NT over the diamonds we raised, after our own jump: a long strong major with two
// aces goes back to his suit, his jump shift or not; without the jump, or short of values,
// his game stands.
TEST_F(FifthCallContinuationTest, OurJumpAndALongMajorUnderPartnersThreeNotrump) {
    struct Case {
        bool ourJump;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {true, 19, "4d"},
        {false, 19, "P"},
        {true, 18, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ourJump << " " << c.points);
        reachFifth("A2.AKQ8765.K2.32",
                   {.current = "3tN", .lastCall = "3tN", .lastBid = "2dN", .savedA = "1hS",
                    .savedD = "2dN"},
                   c.points, false);
        if (c.ourJump) setOurJumpBid();
        EXPECT_EQ(run(), c.expected);
    }
}

// Partner's three of our opened spades after his two diamonds: sixteen points and three
// spades make game with partner unpassed; with partner passed a balanced hand bids notrump;
// fifteen points let the call stand.
TEST_F(FifthCallContinuationTest, PartnersRepeatOfOurMajor) {
    struct Case {
        std::string_view label;
        int points;
        bool partnerPassed;
        std::string expected;
    };
    const Case cases[] = {
        {"game with a fit", 16, false, "4s"},
        {"partner passed: notrump", 16, true, "3t"},
        {"fifteen points: pass", 15, false, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        handPoints = c.points;
        reachFifth("K32.AK2.AQ32.432",
                   {.current = "3sN", .lastCall = "3sN", .lastBid = "3sN", .savedA = "1sS",
                    .savedD = "2dN"},
                   16, false);
        if (c.partnerPassed) {
            partnerPassedHand();
            preamble();
        }
        EXPECT_EQ(run(), c.expected);
    }
}

// Partner's three of our opened diamonds after his two clubs: eighteen points and three
// diamonds bid five; sixteen points with a doubleton want a pass that the later rules keep.
TEST_F(FifthCallContinuationTest, PartnersRepeatOfOurMinor) {
    struct Case {
        std::string_view hand;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"A32.AK2.QJ32.K32", 18, "5d"},
        {"AKJ54.AQ432.32.2", 16, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        handPoints = c.points;
        reachFifth(c.hand,
                   {.current = "3dN", .lastCall = "3dN", .lastBid = "3dN", .savedA = "1dS",
                    .savedD = "2cN"},
                   c.points, false);
        EXPECT_EQ(run(), c.expected);
    }
}

// No suit named by the side and partner back in our first major with our last suit shown
// again: short in his major a minimum bids 2NT with the unbid suits held, or passes with
// fourteen combined; a strong 4-4-4-1 with a singleton king asks for aces at the three level
// (with seventeen combined it goes back to his major), sixteen points bid 3NT.
TEST_F(FifthCallContinuationTest, PartnersMajorWithNoSuitNamed) {
    struct Case {
        std::string_view label;
        std::string_view hand;
        std::string_view current;
        int points;
        int combined;
        std::string expected;
    };
    const Case cases[] = {
        {"minimum: 2NT", "2.KQ32.A5432.KJ2", "2sN", 15, 15, "2t"},
        {"fourteen combined: pass", "2.KQ32.A5432.KJ2", "2sN", 15, 14, "P"},
        {"strong 4-4-4-1: the ace ask", "K.AKJ5.AQ43.K432", "3sN", 19, 16, "4t"},
        {"seventeen combined: his major again", "K.AKJ5.AQ43.K432", "3sN", 19, 19, "4s"},
        {"sixteen: 3NT", "2.AKJ5.AQ43.K432", "3sN", 16, 16, "3t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        handPoints = c.points;
        reachFifth(c.hand,
                   {.current = c.current, .lastCall = c.current, .lastBid = c.current,
                    .savedA = "1sS", .savedD = "2dN", .savedE = "1sS"},
                   c.combined, false);
        g.nsBlackwood = 1;
        EXPECT_EQ(run(), c.expected);
    }
}

// Partner back in our first major with no suit agreed: a bid in his suit agrees it. With 5-5
// in the majors and a minimum of our own, rule 11's other five-card suit is his hearts; with
// six spades, the side's seat mark ours and too little for game, rule 12g bids his spades
// again.
TEST_F(FifthCallContinuationTest, BidInPartnersRepeatedMajorAgreesIt) {
    struct Case {
        std::string_view label;
        std::string_view hand;
        LateAuction auction;
        int points;
        int combined;
        bool ourSeatMark;
        std::string expected;
        char agreed;
    };
    const Case cases[] = {
        {"rule 11: the other five-card suit is his", "AKJ43.AQ432.32.2",
         {.current = "3hN", .lastCall = "3hN", .lastBid = "3hN", .savedA = "1hS",
          .savedD = "1tN", .savedE = "1hS"},
         15, 20, false, "4h", 'h'},
        {"rule 12g: our six-card suit again", "AQJ432.K2.32.432",
         {.current = "3sN", .lastCall = "3sN", .lastBid = "3sN", .savedA = "1sS",
          .savedD = "2dN"},
         12, 15, true, "4s", 's'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        handPoints = c.points;
        reachFifth(c.hand, c.auction, c.combined, false);
        g.levelAdvanced = 0;
        if (c.ourSeatMark) recordOurSeatMark();
        EXPECT_EQ(run(), c.expected);
        EXPECT_EQ(ourHighestSuitBid(), c.agreed);
    }
}

// One club, one heart, then partner's two clubs in a game-forcing auction: sixteen points with
// a doubleton club want a pass, which stands over the four clubs the last raise rule chooses;
// that choice still notes clubs as the side's suit.
TEST_F(FifthCallContinuationTest, PassWantedStandsOverTheLastRaiseOfPartnersMinor) {
    handPoints = 16;
    reachFifth("AKJ54.AQ43.32.32",
               {.current = "2cN", .lastCall = "2cN", .lastBid = "2cN", .savedA = "1cS",
                .savedD = "1hN"},
               20, true);
    EXPECT_EQ(run(), "P");
    EXPECT_EQ(ourHighestSuitBid(), 'c');
}

// Partner's three of the heart suit he raised, hearts agreed: thirteen points and three
// hearts bid game; twelve points leave his three hearts.
TEST_F(FifthCallContinuationTest, GameInPartnersRaisedMajor) {
    struct Case {
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {14, "4h"},
        {12, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        handPoints = c.points;
        reachFifth("A32.K32.Q432.K32",
                   {.current = "3hN", .lastCall = "3hN", .lastBid = "3hN", .savedA = "1hS",
                    .savedD = "2hN", .highSuit = 'h'},
                   c.points + 10, false);
        EXPECT_EQ(run(), c.expected);
    }
}

// One heart, two diamonds, two hearts, three diamonds, no suit agreed and no game force: a
// minimum passes; sixteen points with four diamonds raise to four, with three they pass, or
// bid 3NT while the side's strong-bid mark stands (the mark then served).
TEST_F(FifthCallContinuationTest, PartnersRepeatedMinorWithoutAFit) {
    struct Case {
        std::string_view hand;
        int points;
        bool strongMark;
        std::string expected;
    };
    const Case cases[] = {
        {"A2.AKJ32.Q432.32", 15, false, "P"},
        {"A2.AKJ32.Q432.32", 16, false, "4d"},
        {"A32.AKJ32.Q43.32", 16, false, "P"},
        {"A32.AKJ32.Q43.32", 16, true, "3t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.points);
        handPoints = c.points;
        reachFifth(c.hand,
                   {.current = "3dN", .lastCall = "3dN", .lastBid = "3dN", .savedA = "1hS",
                    .savedD = "2dN", .savedE = "2hS"},
                   c.points + 8, false);
        if (c.strongMark) setOurSideFlagB();
        EXPECT_EQ(run(), c.expected);
        EXPECT_FALSE(ourSideFlagB());
    }
}

// Our 1NT raised to 2NT, then partner's three hearts: sixteen points and four hearts raise
// to game.
TEST_F(FifthCallContinuationTest, FourHeartsOverPartnersHeartsAfterOurNotrump) {
    handPoints = 16;
    reachFifth(
        "AK2.Q432.K32.A32",
        {.current = "3hN", .lastCall = "3hN", .lastBid = "3hN", .savedA = "1tS", .savedD = "2tN"},
        24, false);
    EXPECT_EQ(run(), "4h");
}

// Our 1NT raised to 2NT, then partner's three clubs: four clubs raise with sixteen points and
// pass with a minimum and no four-card suit outside; four spades bid them with sixteen, and a
// minimum with them bids 3NT, a jump to three over his suit bid at the three level.
TEST_F(FifthCallContinuationTest, PartnersClubsAfterOurRaisedNotrump) {
    struct Case {
        std::string_view hand;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"AK3.KQ3.KJ3.Q432", 16, "4c"},
        {"AK3.KQ3.KJ3.Q432", 14, "P"},
        {"AK32.KQ3.KJ3.Q32", 16, "3s"},
        {"AK32.KQ3.KJ3.Q32", 14, "3t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.points);
        handPoints = c.points;
        reachFifth(c.hand,
                   {.current = "3cN", .lastCall = "3cN", .lastBid = "3cN", .savedA = "1tS",
                    .savedD = "2tN"},
                   c.points + 8, false);
        EXPECT_EQ(run(), c.expected);
    }
}

// Partner's game in hearts after their 2h over our opening, with six clubs of ours and no
// game-forcing values. Where we opened hearts their 2h was artificial (Michaels: spades and a
// minor) and the suit stays ours: partner's 4h is natural and is passed. Where they bid hearts
// over our clubs, partner's 4h is a cue bid of their suit, forcing: we bid our clubs.
TEST_F(FifthCallContinuationTest, PartnersGameInTheSuitTheyBidOverOurOpening) {
    struct Case {
        const char* name;
        std::vector<CallString> auction;
        std::string_view savedA;
        char highSuit;
        std::string expected;
    };
    const Case cases[] = {
        {"our 1h, their Michaels 2h: partner's game", {"1h", "2h", "3h", "3s", "4c", "P", "4h", "P"},
         "1hS", 'h', "P"},
        {"our 1c, their 2h: partner's cue bid", {"1c", "2h", "3h", "3s", "4c", "P", "4h", "P"},
         "1cS", 'c', "5c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reachFifth("2.AKJ32.4.AQJ432",
                   {.current = "4hN", .lastCall = "4hN", .lastBid = "4hN", .savedA = c.savedA,
                    .highSuit = c.highSuit},
                   20, false);
        setCall(g.ewLastBid, "3sE");
        g.auctionHistory = c.auction;
        noteCallsSoFar();
        EXPECT_EQ(run(), c.expected);
    }
}

}  // namespace

// One diamond, partner's 2NT, no game force, our side's take-out double marked: twenty
// high-card points with the first unbid suit stopped bid 3NT at once when the opponents have
// a seat mark, so the side's strong-bid mark stays for the next call; without the seat mark
// the hand bids game in diamonds and the close clears the mark.
TEST_F(FifthCallContinuationTest, TwentyPointsOverPartnersTwoNotrumpAfterOurMinor) {
    struct Case {
        bool theirSeatMark;
        std::string expected;
        bool markKept;
    };
    const Case cases[] = {
        {true, "3t", true},
        {false, "4d", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theirSeatMark);
        handPoints = 22;
        reachFifth("AK2.KQ2.AKJ3.Q32",
                   {.current = "2tN", .lastCall = "2tN", .lastBid = "2tN", .savedA = "1dS",
                    .savedD = "2tN", .highSuit = 'd'},
                   30, false);
        g.auctionFlagD = 1;
        if (c.theirSeatMark) {
            actAs(kEast);
            recordOurSeatMark();
            actAs(kSouth);
        }
        setOurSideFlagB();
        EXPECT_EQ(run(), c.expected);
        EXPECT_EQ(ourSideFlagB(), c.markKept);
    }
}

// One club, partner's one heart and then 2NT, unopposed, no suit agreed and our side's
// take-out double marked: fifteen points with six clubs bid 3NT; a point less leaves nothing
// to say and the seat passes.
TEST_F(FifthCallContinuationTest, LongMinorOverPartnersTwoNotrumpWithNoSuitAgreed) {
    struct Case {
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {15, "3t"},
        {14, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        handPoints = c.points;
        reachFifth("K2.Q2.K32.AQJ432",
                   {.current = "2tN", .lastCall = "2tN", .lastBid = "2tN", .savedA = "1cS",
                    .savedD = "1hN", .savedE = "2cS"},
                   c.points + 11, false);
        g.auctionFlagD = 1;
        EXPECT_EQ(run(), c.expected);
    }
}

// One club, one diamond, one heart, one spade: all four suits named by the side, unopposed,
// our side's take-out double marked. Four spades raise them, a jump to three with sixteen
// points.
TEST_F(FifthCallContinuationTest, PartnersSpadesWithAllFourSuitsNamed) {
    struct Case {
        std::string_view hand;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {"KJ32.AQ32.2.KJ32", 16, "3s"},
        {"KJ32.AQ32.2.KJ32", 14, "2s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.points);
        handPoints = c.points;
        reachFifth(c.hand,
                   {.current = "1sN", .lastCall = "1sN", .lastBid = "1sN", .savedA = "1cS",
                    .savedD = "1dN", .savedE = "1hS"},
                   c.points + 8, false);
        g.auctionFlagD = 1;
        EXPECT_EQ(run(), c.expected);
    }
}

// Partner's one diamond, our one heart, partner's one spade, with our clubs as the last bid of
// our own: all four suits named, and short in spades the hand bids notrump with no suit longer
// than four, its clubs again with five.
TEST_F(FifthCallContinuationTest, ShortInPartnersSpadesAfterClubsDiamondsHearts) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"K32.AQ32.32.KJ32", "1t"},
        {"K32.AQ3.32.KJ432", "2c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        handPoints = 14;
        reachFifth(c.hand,
                   {.current = "1sN", .lastCall = "1sN", .lastBid = "1cS", .savedA = "1dN",
                    .savedD = "1hS", .savedE = "1sN"},
                   22, false);
        EXPECT_EQ(run(), c.expected);
    }
}

// One heart, partner's two diamonds raised, then his four diamonds, our side's take-out
// double marked: sixteen points go on to five diamonds after our jump, and pass without it.
TEST_F(FifthCallContinuationTest, PartnersFourOfOurRaisedMinor) {
    struct Case {
        bool ourJump;
        std::string expected;
    };
    const Case cases[] = {
        {true, "5d"},
        {false, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ourJump);
        handPoints = 16;
        reachFifth("A2.AKJ32.Q432.32",
                   {.current = "4dN", .lastCall = "4dN", .lastBid = "4dN", .savedA = "1hS",
                    .savedD = "2dN", .highSuit = 'd'},
                   26, false);
        g.auctionFlagD = 1;
        if (c.ourJump) setOurJumpBid();
        EXPECT_EQ(run(), c.expected);
    }
}
