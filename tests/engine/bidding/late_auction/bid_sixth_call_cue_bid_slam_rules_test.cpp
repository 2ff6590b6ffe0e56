#include <cstddef>
#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/bid_sixth_call_fixture.h"

namespace {

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// One row of the cue-bid arm: South's hand, our side's records, the partnership estimate, the
// side flags, partner's marker (the third auction letter, the splinter bidder; ' ' none) and one
// of our convention switches turned on (nullptr none). Every first- and second-round control
// counts as shown.
struct CueRow {
    std::string_view note;
    std::string_view hand;
    LateAuction auction;
    int points;
    SixthCallFlags side;
    char marker;
    Flag AGlobal::*convention;
    std::string expected;
};

class BidSixthCallCueBidSlamTest : public BidSixthCallTest {
protected:
    // The whole cue-bid arm for the row: its first rules, then the control and slam rules. The
    // second auction letter is another seat noted by the bidding, blank unless given.
    std::string arm(const CueRow& r, char secondLetter = ' ') {
        reach(southHolds(r.hand), r.auction, r.points);
        flags(r.side);
        g.nsCueBidMade = 1;
        g.nsBlackwood = 1;
        g.nsRkc = 0;
        g.nsJacoby2NT = 0;
        g.nsZelInvMinorR = 0;
        g.nsForcing1NT = 0;
        g.nsLmtR = 0;
        g.levelAdvanced = 0;
        g.auctionLetters.fill(' ');
        g.auctionLetters[2] = secondLetter;
        g.auctionLetters[3] = r.marker;
        for (std::size_t suit = 1; suit <= 4; ++suit) {
            g.firstRoundControls[suit] = 0;
            g.secondRoundControls[suit] = 0;
        }
        if (r.convention != nullptr) g.*r.convention = 1;
        return groups({sixthCallCueBidOpeningAndNotrumpRules});
    }
};

// Partner's 4H after his spades over our two-over-one, every control shown: six spades with 18
// combined; with 17 the next cue bid, the diamond king, at five. Partner's 4D cue over our
// spades after his two-over-one: with his marker (he the splinter bidder on record) the 4NT ask,
// without it the heart king, also when his letter stands only as the second auction letter; with
// two aces and 18 combined the ask on the major fit.
TEST_F(BidSixthCallCueBidSlamTest, SixOrAskAfterATwoOverOne) {
    const LateAuction partnersSpades = {.current = "4hN",
                                        .lastCall = "4hN",
                                        .lastBid = "4hN",
                                        .savedA = "1dN",
                                        .savedD = "2cS",
                                        .savedE = "2sN",
                                        .highSuit = 's',
                                        .stage = 5};
    const LateAuction ourSpades = {.current = "4dN",
                                   .lastCall = "4dN",
                                   .lastBid = "4dN",
                                   .savedA = "1sS",
                                   .savedD = "2cN",
                                   .savedE = "3sS",
                                   .highSuit = 's',
                                   .stage = 5};
    const SixthCallFlags twoOverOne = {.twoOverOne = true};
    const CueRow rows[] = {
        {"1: 18 combined, the controls shown: six spades", "K32.A3.K2.AQJ432", partnersSpades, 18,
         twoOverOne, ' ', nullptr, "6s"},
        {"15.10: 17 combined: the diamond king cue-bid", "K32.A3.K2.AQJ432", partnersSpades, 17,
         twoOverOne, ' ', nullptr, "5d"},
        {"2: partner's marker: the 4NT ask", "AKJ3.K32.Q32.Q32", ourSpades, 16, twoOverOne, 'N',
         nullptr, "4t"},
        {"15.10: no marker: the heart king cue-bid", "AKJ3.K32.Q32.Q32", ourSpades, 16, twoOverOne,
         ' ', nullptr, "4h"},
        {"14: two aces and 18 combined on the major fit: the 4NT ask", "AKJ3.A32.Q32.Q32",
         ourSpades, 18, twoOverOne, ' ', nullptr, "4t"},
    };
    for (const CueRow& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        EXPECT_EQ(arm(r), r.expected);
    }
    const CueRow& noMarker = rows[3];  // the heart king with no marker
    SCOPED_TRACE("15.10: partner's letter only the second auction letter: the heart king");
    EXPECT_EQ(arm(noMarker, 'N'), noMarker.expected);
}

// Partner's 4D cue over our spades: with ace, king and queen of spades and a diamond void six
// spades; with the jack third instead of the queen, the club king cue-bid. After partner's jump
// shift, the ace of spades our only ace: six spades with 15 or 16 combined, three spades with
// more.
TEST_F(BidSixthCallCueBidSlamTest, SixWithTopTrumpsOrTheTrumpAce) {
    const LateAuction partnersCue = {.current = "4dN",
                                     .lastCall = "4dN",
                                     .lastBid = "4dN",
                                     .savedA = "1sS",
                                     .savedD = "2sN",
                                     .savedE = "3cS",
                                     .highSuit = 's',
                                     .stage = 5};
    const LateAuction partnersJumpShift = {.current = "3dN",
                                           .lastCall = "3dN",
                                           .lastBid = "3dN",
                                           .savedA = "1sS",
                                           .savedD = "3dN",
                                           .highSuit = 's',
                                           .stage = 5};
    const SixthCallFlags jumpShift = {.partnerJumpShift = true};
    const CueRow rows[] = {
        {"6: ace, king, queen of spades and a void: six spades", "AKQ32.A32..K5432", partnersCue,
         16, {}, ' ', nullptr, "6s"},
        {"15.10: the jack third: the club king", "AKJ32.A32..K5432", partnersCue, 16, {}, ' ',
         nullptr, "5c"},
        {"15.7: 16 combined and the ace of trumps: six spades", "A5432.QJ2.QJ2.32",
         partnersJumpShift, 16, jumpShift, ' ', nullptr, "6s"},
        {"15.16: 17 combined: three spades", "A5432.QJ2.QJ2.32", partnersJumpShift, 17, jumpShift,
         ' ', nullptr, "3s"},
    };
    for (const CueRow& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        EXPECT_EQ(arm(r), r.expected);
    }
}

// Partner's 4C cue over our spades, 24 combined, queen-jack of spades, a void and the controls
// shown: 5NT, the grand slam force, which ends our cue bidding and notes the asker; with
// key-card Blackwood played the same hand cue-bids its club king.
TEST_F(BidSixthCallCueBidSlamTest, GrandSlamForceOnlyWithoutKeyCards) {
    const LateAuction partnersClubs = {.current = "4cN",
                                       .lastCall = "4cN",
                                       .lastBid = "4cN",
                                       .savedA = "1sS",
                                       .savedD = "2hN",
                                       .savedE = "3sS",
                                       .highSuit = 's',
                                       .stage = 5};
    struct ForceRow {
        CueRow row;
        char asker;
        char alert;
        Flag cueBidMadeAfter;
    };
    const ForceRow rows[] = {
        {{"9: the grand slam force", "QJ5432.AK2..AK32", partnersClubs, 24, {}, ' ', nullptr,
          "5t"},
         'S', 1, 0},
        {{"15.10: key cards played: the club king", "QJ5432.AK2..AK32", partnersClubs, 24, {}, ' ',
          &AGlobal::nsRkc, "5c"},
         ' ', 0, 1},
    };
    for (const ForceRow& r : rows) {
        SCOPED_TRACE(std::string(r.row.note));
        g.grandSlamForceLetter() = ' ';
        g.alert5NTGrandSlamF = 1;
        g.callAlertFlags[kAlertGrandSlamForce] = 0;
        EXPECT_EQ(arm(r.row), r.row.expected);
        EXPECT_EQ(g.grandSlamForceLetter(), r.asker);
        EXPECT_EQ(g.callAlertFlags[kAlertGrandSlamForce], r.alert);
        EXPECT_EQ(g.nsCueBidMade, r.cueBidMadeAfter);
    }
}

// The pass in partner's 6NT over our diamonds with no ace and 11 HCP.
TEST_F(BidSixthCallCueBidSlamTest, PassInAMinorSlam) {
    const LateAuction partnersSixNotrump = {.current = "6tN",
                                            .lastCall = "6tN",
                                            .lastBid = "5dN",
                                            .savedA = "1dS",
                                            .savedD = "2cN",
                                            .savedE = "3dS",
                                            .highSuit = 'd',
                                            .stage = 5};
    const CueRow rows[] = {
        {"7: no ace, 11 HCP: pass", "K32.Q32.KJ5432.Q", partnersSixNotrump, 20, {}, ' ', nullptr,
         "P"},
    };
    for (const CueRow& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        EXPECT_EQ(arm(r), r.expected);
    }
}

// Partner's 3S cue after his inverted raise of our diamonds, no ace in our hand: six diamonds
// with at most one heart; with two hearts our diamonds at the cheapest level, or the singleton
// club first.
TEST_F(BidSixthCallCueBidSlamTest, InvertedMinorSixAndTheFallBacks) {
    const LateAuction invertedRaise = {.current = "3sN",
                                       .lastCall = "3sN",
                                       .lastBid = "3dN",
                                       .savedA = "1dN",
                                       .savedD = "2cS",
                                       .savedE = "3cN",
                                       .highSuit = 'd',
                                       .stage = 5};
    Flag AGlobal::*const inverted = &AGlobal::nsZelInvMinorR;
    const CueRow rows[] = {
        {"16.1: one heart: six diamonds", "Q32.K.KQJ2.KQJ32", invertedRaise, 16, {}, ' ', inverted,
         "6d"},
        {"17.1.3: two hearts: four diamonds", "Q2.K2.KQJ2.KQJ32", invertedRaise, 16, {}, ' ',
         inverted, "4d"},
        {"17.1.1: three hearts, a club singleton: four clubs", "QJ32.K32.KQJ32.K", invertedRaise,
         16, {}, ' ', inverted, "4c"},
    };
    for (const CueRow& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        EXPECT_EQ(arm(r), r.expected);
    }
}

// The fall-backs with no suit of ours named after partner's 3NT: a six-card suit bid at the
// cheapest level, else the pass; at the seventh call with our spades over partner's 4H cue:
// four spades, or six with a king doubleton and the club ace outside our suit.
TEST_F(BidSixthCallCueBidSlamTest, FallBacksWithoutOurSuitAndAtALaterStage) {
    const LateAuction partnersNotrump = {.current = "3tN",
                                         .lastCall = "3tN",
                                         .lastBid = "3tN",
                                         .savedA = "1tN",
                                         .savedD = "2cS",
                                         .savedE = "2dN",
                                         .stage = 5};
    const LateAuction seventhCall = {.current = "4hN",
                                     .lastCall = "4hN",
                                     .lastBid = "4hN",
                                     .savedA = "1sS",
                                     .savedD = "2cN",
                                     .savedE = "3sS",
                                     .highSuit = 's',
                                     .stage = 6};
    const CueRow rows[] = {
        {"17.2: six hearts: four hearts", "32.KQJ432.K32.32", partnersNotrump, 20, {}, ' ',
         nullptr, "4h"},
        {"17.3: flat: pass", "K32.KQ32.K32.Q32", partnersNotrump, 20, {}, ' ', nullptr, "P"},
        {"17.4: no king doubleton: four spades", "AQJ32.K32.Q32.32", seventhCall, 20, {}, ' ',
         nullptr, "4s"},
        {"17.4: heart king doubleton and the club ace: six spades", "AQJ32.K2.Q32.A32",
         seventhCall, 20, {}, ' ', nullptr, "6s"},
        {"17.4: king doubleton without the club ace: four spades", "AQJ32.K2.A32.Q32",
         seventhCall, 20, {}, ' ', nullptr, "4s"},
    };
    for (const CueRow& r : rows) {
        SCOPED_TRACE(std::string(r.note));
        EXPECT_EQ(arm(r), r.expected);
    }
}

}  // namespace
