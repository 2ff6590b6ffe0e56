#include <string>
#include <string_view>

#include "engine/bidding/late_auction/bid_ninth_call.h"
#include "engine/bidding/slam/slam_ask_state.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

using NinthCallTest = LateCallTest;

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// A queen ask of either side without key cards ends our bidding; with key cards, or no such
// ask, partner's 4NT after our cue bids is answered.
TEST_F(NinthCallTest, QueenAskOfEitherSideWithoutKeyCardsPasses) {
    struct Case {
        bool keyCards;
        char theirState;
        std::string expected;
    };
    const Case cases[] = {
        {false, '3', "P"},
        {false, ' ', "5h"},   // two aces
        {true, '3', "5h"},    // key cards: two of them, no trump queen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theirState);
        reach(southHolds("A432.A5432.32.32"), {.current = "4tN", .lastCall = "4tN",
                                                .lastBid = "4tN", .highSuit = 'h', .stage = 8});
        g.nsRkc = c.keyCards ? 1 : 0;
        g.nsBlackwood = 1;
        g.nsCueBidMade = 1;
        g.nsSlamAskState = ' ';
        g.ewSlamAskState = c.theirState;
        g.auctionLetterPair[2] = 'N';
        EXPECT_EQ(routineCall(bidNinthCall), c.expected);
    }
}

// 19: our jump shift in hearts, the hearts agreed, cue bids made, and partner's four-level ask
// answered only while he is on record as the asker. His 4NT: the Blackwood answer (one ace:
// 5D) with the 4NT asker on record; without, the later rules bid our hearts. His 4C: the
// Gerber answer (no ace: 4D) while he is on record as the Gerber asker, or as the Blackwood
// asker where the user's 4C is noted while Blackwood is played; with no asker on record his 4C
// is a cue bid: the later rules bid our hearts.
TEST_F(NinthCallTest, PartnersFourLevelAskAfterOurJumpShiftAnsweredOnlyAsAnAsk) {
    struct Case {
        const char* why;
        const char* hand;
        const char* ask;
        bool blackwood;
        char gerberAsker, blackwoodAsker;  // the seats on record as the askers, 'b' none
        const char* call;
    };
    const Case cases[] = {
        {"4NT, his ace ask", "A432.K5432.32.32", "4tN", true, kNoStrain, 'N', "5d"},
        {"4NT, no asker on record: our hearts", "A432.K5432.32.32", "4tN", true, kNoStrain,
         kNoStrain, "5h"},
        {"4C, his Gerber ask", "K432.KQ432.32.32", "4cN", false, 'N', kNoStrain, "4d"},
        {"4C noted as the Blackwood asker's", "K432.KQ432.32.32", "4cN", true, kNoStrain, 'N',
         "4d"},
        {"4C, his cue bid, no asker on record: our hearts", "K432.KQ432.32.32", "4cN", false,
         kNoStrain, kNoStrain, "4h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        reach(southHolds(c.hand), {.current = c.ask, .lastCall = c.ask, .lastBid = c.ask,
                                   .highSuit = 'h', .stage = 8});
        g.nsRkc = 0;
        g.nsBlackwood = c.blackwood ? 1 : 0;
        g.nsGerber = 1;
        g.nsCueBidMade = 1;
        g.nsSlamAskState = ' ';
        g.ewSlamAskState = ' ';
        setJumpShift(kHeartLetter);
        g.auctionLetterPair[1] = c.gerberAsker;
        g.auctionLetterPair[2] = c.blackwoodAsker;
        EXPECT_EQ(routineCall(bidNinthCall), c.call);
    }
}

// After our strong two, with every king located, the grand slam comes only from a queen;
// without one the call is the cheapest bid in the strain chosen.
TEST_F(NinthCallTest, StrongTwoWithEveryKingLocated) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    const Case cases[] = {
        {"K432.KQ32.K32.K2", "7h"},   // the heart queen
        {"K432.K432.K32.K2", "5h"},   // no queen anywhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "5dN", .lastCall = "5dN", .lastBid = "5dN",
                                   .savedE = "3hS", .highSuit = 'h', .stage = 8});
        g.nsTwoWeakBid = 1;
        g.nsGerber = 0;
        g.ewSideMarkF = 1;  // our side opened at the two level
        g.nsSlamAskState = '1';
        g.kingsShownA = 0;
        EXPECT_EQ(groupCall(ninthCallStrongTwoProcedure), c.expected);
        EXPECT_EQ(g.nsSlamAskState, '3');
    }
}

// The second group closes the turn: with cue bids made and partner out of our suit, the
// cheapest bid in our suit (six with the values and every control); without cue bids, a pass.
TEST_F(NinthCallTest, SecondGroupClosesTheTurn) {
    struct Case {
        bool cueBids;
        int points;
        std::string expected;
    };
    const Case cases[] = {
        {true, 14, "4s"},
        {true, 22, "6s"},   // every suit controlled by a cue bid or the hand, a singleton
        {false, 22, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        reach(southHolds("A5432.K432.Q32.2"), {.current = "4hN", .lastCall = "4hN",
                                               .lastBid = "3sS", .highSuit = 's', .stage = 8},
              c.points);
        g.nsCueBidMade = c.cueBids ? 1 : 0;
        g.nsSlamAskState = ' ';
        for (int i = 1; i <= 4; ++i) g.firstRoundControls[i] = 0;
        EXPECT_EQ(groupCall(ninthCallSecondGroup), c.expected);
    }
}

// Partner back in our suit after our cue bids, the values and a short suit: six when every suit
// is controlled, or when only one control is missing once the hand's own aces and voids have
// been counted (the spade ace here leaves clubs the one suit missing).
TEST_F(NinthCallTest, SixWithOneControlMissingAfterTheHandIsCounted) {
    struct Case {
        std::string_view missing;  // suits whose first-round control was not shown
        std::string expected;
    };
    const Case cases[] = {
        {"sc", "6h"},   // the spade ace shown by the hand, clubs alone missing
        {"cd", "P"},    // two controls still missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        reach(southHolds("A.KQ543.K432.432"), {.current = "5hN", .lastCall = "5hN",
                                               .lastBid = "5hN", .highSuit = 'h', .stage = 8},
              20);
        g.nsCueBidMade = 1;
        g.nsSlamAskState = ' ';
        g.auctionFlagA = 1;
        // The control flags are kept spades, hearts, diamonds, clubs.
        const std::string_view order = "shdc";
        for (int i = 1; i <= 4; ++i) {
            g.firstRoundControls[i] =
                c.missing.find(order[static_cast<std::size_t>(i - 1)]) != std::string_view::npos;
        }
        EXPECT_EQ(groupCall(ninthCallSecondGroup), c.expected);
    }
}

// After our strong two, kings not all located, an eight-card suit of our own with the tricks:
// below our agreed suit it is bid at the six level, even over the opponents' bid in it; above
// our suit, with the current bid in it, we pass.
TEST_F(NinthCallTest, StrongTwoLongSuitOfOurOwn) {
    struct Case {
        std::string_view hand;
        char highSuit;
        std::string expected;
    };
    const Case cases[] = {
        {"K32.2.AKQ65432.2", 's', "6d"},   // diamonds below our spades
        {"2.K32.AKQ65432.2", 'c', "P"},    // diamonds above our clubs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        reach(southHolds(c.hand), {.current = "5dE", .lastCall = "5sN", .lastBid = "5sN",
                                   .highSuit = c.highSuit, .stage = 8},
              20);
        g.nsSlamAskState = '1';
        g.kingsShownA = 0;
        EXPECT_EQ(groupCall(ninthCallStrongTwoProcedure), c.expected);
    }
}

// Partner's 5NT ask after his mark, no cue bids and no conversation running, our suit named:
// the six-level answer by our trump honours (seven at the Intermediate level with two top
// honours); without his mark the answer does not come from here.
TEST_F(NinthCallTest, PartnersFiveNotrumpAfterHisMarkAnsweredByTrumpHonours) {
    struct Case {
        std::string_view hand;
        bool hisMark;
        bool intermediate;
        std::string expected;
    };
    const Case cases[] = {
        {"AK432.K32.Q32.32", true, false, "6s"},
        {"AK432.K32.Q32.32", true, true, "7s"},
        {"A5432.K32.Q32.32", true, true, "6s"},
        {"AK432.K32.Q32.32", false, true, "P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hand) + (c.hisMark ? " his mark" : " no mark"));
        reach(southHolds(c.hand), {.current = "5tN", .lastCall = "5tN", .lastBid = "3sS",
                                   .highSuit = 's', .stage = 8});
        g.nsCueBidMade = 0;
        g.nsSlamAskState = ' ';
        g.grandSlamForceLetter() = 'N';
        g.auctionCharD = c.hisMark ? 'N' : ' ';
        g.levelBasic = c.intermediate ? 0 : 1;
        g.levelIntermediate = c.intermediate ? 1 : 0;
        g.levelAdvanced = 0;
        EXPECT_EQ(groupCall(ninthCallSecondGroup), c.expected);
    }
}

// A slam conversation running at the ninth call: partner's 5NT king ask pending is answered by
// the slam-ask dispatch (two kings: six hearts; with key cards one side king: six diamonds),
// through the first group's rule 11 without key cards and through opening test 3 with them.
TEST_F(NinthCallTest, RunningConversationTakesTheTurn) {
    struct Case {
        bool keyCards;
        std::string expected;
    };
    // With key cards the king reply counts the kings outside the agreed spades: the heart
    // king alone, six diamonds.
    const Case cases[] = {{false, "6h"}, {true, "6d"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyCards);
        reach(southHolds("K432.K32.Q32.432"), {.current = "5tN", .lastCall = "5tN",
                                                .lastBid = "5tN", .highSuit = 's', .stage = 8});
        g.nsRkc = c.keyCards ? 1 : 0;
        g.nsBlackwood = 1;
        g.nsCueBidMade = 0;
        g.nsSlamAskState = '1';
        g.ewSlamAskState = ' ';
        EXPECT_EQ(routineCall(bidNinthCall), c.expected);
    }
}

// Our hearts named, partner's 3C cue bid after the 3NT on record, nothing but hearts left to
// cue-bid and two side suits' first-round controls shown (spades still open): the club king
// and the diamond king show the second-round control in diamonds, and the later calls are told.
// Without the 3NT, or with clubs still open as well, the cheapest bid in hearts.
TEST_F(NinthCallTest, SecondRoundCueAfterPartnersCallWithTwoControlsShown) {
    struct Case {
        std::string_view savedF;
        std::string_view open;  // side suits whose first-round control was not shown
        std::string expected;
        Flag noted;
    };
    const Case cases[] = {
        {"3tN", "s", "3d", 1},
        {"3dN", "s", "3h", 0},   // no 3NT on record
        {"3tN", "sc", "3h", 0},  // clubs still open too, its king a cue bid of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.savedF) + " " + std::string(c.open));
        const LateAuction auction{.current = "3cN",
                                  .lastCall = "3cN",
                                  .lastBid = "3hS",
                                  .savedF = c.savedF,
                                  .highSuit = 'h',
                                  .stage = 8};
        reach(southHolds("Q32.AKJ32.K32.K2"), auction, 17);
        g.nsCueBidMade = 1;
        g.nsSlamAskState = ' ';
        g.laterCallFlag = 0;
        // The control flags are kept spades, hearts, diamonds, clubs.
        const std::string_view order = "shdc";
        for (int i = 1; i <= 4; ++i) {
            g.firstRoundControls[i] =
                c.open.find(order[static_cast<std::size_t>(i - 1)]) != std::string_view::npos;
        }
        EXPECT_EQ(groupCall(ninthCallSecondGroup), c.expected);
        EXPECT_EQ(g.laterCallFlag, c.noted);
    }
}

}  // namespace
