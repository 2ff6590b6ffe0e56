/*
 * Checks which call one group of bidding rules makes at our sixth turn, by giving it hand-written
 * auctions, hands and switches and comparing the call it returns as text. Most tests loop over a
 * local table: reachSixth builds the position, the row's switches are then written into the global
 * state g, and sixthGroupCall runs the group on the result. That order matters because the group
 * reads g as it stands when it runs. The last two tests hand rows labelled with rule numbers to
 * checkRows instead, so several rules can share one auction. In both styles "none" means the group
 * made no call, while "pass" is a call it chose.
 */
#include <string>
#include <string_view>

#include "tests/engine/bidding/late_auction/sixth_call_rule_set_groups_fixture.h"

namespace {

using SixthCallInvertedMinorAndDefenceTest = SixthCallGroupTest;

// Our inverted-raise clubs again after partner's diamonds twice and his four spades: six with at
// most one heart, else five; without inverted minors neither.
TEST_F(SixthCallInvertedMinorAndDefenceTest, OurMinorAfterPartnersMajor) {
    // A hand lists spades, hearts, diamonds and clubs in that order, split by dots, so
    // "A32.2.K432.KQ432" has a single heart and five clubs.
    struct Case {
        std::string_view hand;
        bool invertedMinors;
        std::string expected;
    };
    // The first and third rows hold the same hand, so the switch alone turns "6c" into "none". The
    // second row keeps the same honours and moves one small card from spades to hearts, which
    // makes two hearts and lowers the answer to five.
    const Case cases[] = {
        {"A32.2.K432.KQ432", true, "6c"},
        {"A3.32.K432.KQ432", true, "5c"},
        {"A32.2.K432.KQ432", false, "none"},
    };
    for (const Case& c : cases) {
        // The trace lasts until the end of the loop body, so a failure inside reachSixth is
        // labelled with its row too. EXPECT_EQ does not stop the test, and the rows after a failed
        // one still run.
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.invertedMinors);
        // Calls are written as level, strain and seat, with 't' for notrump. The stage counts from
        // zero, so 5 is the sixth call. The closing 15 is supplied by the test and is not the
        // plain honour count: both hands hold 12 by the 4-3-2-1 scale.
        reachSixth(c.hand,
                   {.current = "4sN",
                    .lastCall = "4sN",
                    .lastBid = "2cS",
                    .savedA = "1cS",
                    .savedD = "1dN",
                    .savedE = "2dN",
                    .highSuit = 'c',
                    .stage = 5},
                   15);
        // Written in both directions, so a row that wants the switch off does not rely on what was
        // there before. It has to stand between reachSixth and sixthGroupCall to be seen by the
        // group.
        g.nsZelInvMinorR = c.invertedMinors ? 1 : 0;
        EXPECT_EQ(sixthGroupCall(sixthCallInvertedMinorAndDefenceRules), c.expected);
    }
}

// Partner's diamonds agreed with four aces: seven with every king and the trump queen, else six;
// the rule does not read the inverted-minor switch. At the seventh call the group is not tried.
TEST_F(SixthCallInvertedMinorAndDefenceTest, SlamInPartnersMinorWithFourAces) {
    struct Case {
        std::string_view hand;
        bool invertedMinors;
        int stage;
        std::string expected;
    };
    // The second hand keeps the trump queen but lacks the diamond and club kings, which is enough
    // to drop from seven to six. The third row differs from it in the switch alone and the fourth
    // in the stage alone, so each of those inputs is tested by itself.
    const Case cases[] = {
        {"AK2.AK2.AKQ2.AK2", false, 5, "7d"},
        {"AK2.AK2.AQ32.A32", false, 5, "6d"},
        {"AK2.AK2.AQ32.A32", true, 5, "6d"},
        {"AK2.AK2.AQ32.A32", false, 6, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hand << " " << c.invertedMinors << " " << c.stage);
        // Both hands get the same 19 points although their honours count 30 and 24, so the choice
        // between six and seven must come from the cards held and not from this number.
        reachSixth(c.hand,
                   {.current = "4dN",
                    .lastCall = "4dN",
                    .lastBid = "2cS",
                    .savedA = "1hS",
                    .savedD = "2dN",
                    .savedE = "3dN",
                    .highSuit = 'd',
                    .stage = c.stage},
                   19);
        g.nsZelInvMinorR = c.invertedMinors ? 1 : 0;
        EXPECT_EQ(sixthGroupCall(sixthCallInvertedMinorAndDefenceRules), c.expected);
    }
}

// Two over one, our minor agreed with two aces and slam values: five of it below the five level,
// pass above the four level.
TEST_F(SixthCallInvertedMinorAndDefenceTest, TwoOverOneMinorWithTwoAces) {
    struct Case {
        std::string_view current;
        std::string expected;
    };
    // Five diamonds would still be a legal bid over five clubs, so the second row shows that the
    // rule goes by the level reached and not by whether the bid is available.
    const Case cases[] = {
        {"4hN", "5d"},
        {"5cN", "pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // The agreed suit is given by highSuit, here diamonds, even though our saved call A is in
        // hearts. The hand is fixed with its two aces, and the twoOverOne flag is set directly
        // instead of being read out of the calls listed here.
        reachSixth("A32.A32.K432.432",
                   {.current = c.current,
                    .lastCall = c.current,
                    .lastBid = "2cN",
                    .savedA = "1hS",
                    .highSuit = 'd',
                    .stage = 5},
                   19, {.twoOverOne = true});
        EXPECT_EQ(sixthGroupCall(sixthCallInvertedMinorAndDefenceRules), c.expected);
    }
}

// Partner's jump shift and his 2NT, our major: bid it from 8 combined points, from 7 with a
// strong notrump range and from 6 with the 16-18 range.
TEST_F(SixthCallInvertedMinorAndDefenceTest, OurMajorAfterPartnersJumpShiftAndNotrump) {
    struct Case {
        int points;
        char range;  // '2' 12-14, '5' 15-17, '6' 16-18
        std::string expected;
    };
    // Neighbouring rows change one input at a time. Six points bid with '6' but not with '5';
    // seven bid with '5' but not with '2'; eight are enough with '2'. Moving a threshold by one
    // point therefore breaks a row, except that no row goes below six for the 16-18 range.
    const Case cases[] = {
        {6, '6', "3s"}, {6, '5', "none"}, {7, '5', "3s"},
        {7, '6', "3s"}, {7, '2', "none"}, {8, '2', "3s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " " << c.range);
        // The hand stays the same and holds only 5 honour points, so it is the number passed in
        // c.points, together with the range, that decides between "3s" and "none".
        reachSixth("Q5432.32.K32.432",
                   {.current = "3dN",
                    .lastCall = "3dN",
                    .lastBid = "1dN",
                    .savedA = "1sS",
                    .savedD = "2tN",
                    .highSuit = 's',
                    .stage = 5},
                   c.points, {.partnerJumpShift = true});
        // All three range flags are written for every row, which leaves exactly one of them at 1.
        // Setting just the wanted flag would let a second range stay on if one were already set.
        g.nsT12To14 = c.range == '2' ? 1 : 0;
        g.nsT15To17 = c.range == '5' ? 1 : 0;
        g.nsT16To18 = c.range == '6' ? 1 : 0;
        EXPECT_EQ(sixthGroupCall(sixthCallInvertedMinorAndDefenceRules), c.expected);
    }
}

// After the opponents' defence to our 1NT, a void and a seven-card suit bid our suit on: Becker
// shows a major, Landy diamonds or a major; a club or a notrump bid of theirs is no such
// defence.
TEST_F(SixthCallInvertedMinorAndDefenceTest, OurSuitOnAfterTheirDefenceToOurNotrump) {
    // The two conventions belong to the opponents, hence the ew switches they are copied to below.
    // No row turns on both, so each result can be traced to one convention.
    struct Case {
        bool becker;
        bool landy;
        std::string_view theirBid;
        std::string expected;
    };
    // The first and last rows have the same spade bid by West and differ only in the Becker
    // switch, so the bid by itself does not trigger the rule. Clubs are tried under Becker and
    // notrump under Landy, and both give "none".
    const Case cases[] = {
        {true, false, "2sW", "5h"},   {true, false, "2cW", "none"},  {false, true, "2dW", "5h"},
        {false, true, "2tW", "none"}, {false, false, "2sW", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.becker << c.landy << " " << c.theirBid);
        // The void is in spades and the seven-card suit is hearts, the suit named by highSuit.
        // Partner's last call is already 4h, so bidding the suit on means 5h.
        reachSixth(
            ".AKJ5432.K432.32",
            {.current = "4hN", .lastCall = "4hN", .lastBid = "1tS", .highSuit = 'h', .stage = 5},
            17, {.their = c.theirBid});
        g.ewBecker = c.becker ? 1 : 0;
        g.ewLandy = c.landy ? 1 : 0;
        // Cleared after the position is built, so the group starts with 0 here whatever value the
        // set-up left behind.
        g.auctionFlagB = 0;
        EXPECT_EQ(sixthGroupCall(sixthCallInvertedMinorAndDefenceRules), c.expected);
    }
}

// Partner's jump shift and his minor again: cue-bid an ace above it; with no ace to cue, the
// suit of our singleton; with neither the seat passes rather than bid no strain.
TEST_F(SixthCallInvertedMinorAndDefenceTest, CueBidOrSingletonAfterPartnersJumpShift) {
    struct Case {
        std::string_view hand;
        std::string expected;
    };
    // The spade ace can be cued at the three level because spades rank above diamonds. The
    // singleton in the second hand is a club, which ranks below diamonds, so over 3d it has to be
    // bid at the four level. The third hand has neither an ace nor a singleton, and its result is
    // "pass", not "none": the group does make a call.
    const Case cases[] = {
        {"A432.K32.Q2.5432", "3s"},
        {"K432.KJ432.Q32.2", "4c"},
        {"K432.K432.Q2.432", "pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        // No highSuit is given, so this auction names no agreed suit. The jump shift and the game
        // force come in as flags, and 12 points are used for all three hands, leaving the cards as
        // the sole difference.
        reachSixth(c.hand, {.current = "3dN", .lastCall = "3dN", .lastBid = "2dN", .stage = 5}, 12,
                   {.partnerJumpShift = true, .gameForcing = true});
        EXPECT_EQ(sixthGroupCall(sixthCallInvertedMinorAndDefenceRules), c.expected);
    }
}

// More rules of the group, each with a row where it does not fire.
TEST_F(SixthCallInvertedMinorAndDefenceTest, InvertedRaisesWeakRebidsAndMajorRaises) {
    const LateAuction inverted = {.current = "3cN",
                                  .lastCall = "3cN",
                                  .lastBid = "2cS",
                                  .savedA = "1cS",
                                  .highSuit = 'c',
                                  .stage = 5};
    // Shared by rules 91 and 92 at the same 14 points. With one diamond the expected call is
    // "pass"; moving a small spade to diamonds makes a doubleton and the expected call becomes
    // "4d".
    const LateAuction afterOurNotrump = {.current = "3dN",
                                         .lastCall = "3dN",
                                         .lastBid = "2dN",
                                         .savedD = "1dN",
                                         .savedE = "2tS",
                                         .stage = 5};
    const LateAuction hisMajorAgain = {
        .current = "3hN", .lastCall = "3hN", .lastBid = "2hN", .savedD = "1dN", .stage = 5};
    const LateAuction ourMajorAgreed = {
        .current = "3sN", .lastCall = "3sN", .lastBid = "1sN", .highSuit = 's', .stage = 5};
    // These calls do not carry the jump by themselves: the two rows for rule 101 use the same
    // auction, and only the one with the jumpBid flag expects "4s".
    const LateAuction ourJumpedMajor = {.current = "3sN",
                                        .lastCall = "3sN",
                                        .lastBid = "2sS",
                                        .savedA = "1sS",
                                        .savedD = "2dN",
                                        .highSuit = 's',
                                        .stage = 5};
    // Given as a row's extra to turn on the inverted-minor switch. The row after it is identical
    // but has no extra and expects "none", so the setting must not carry over from one row to the
    // next.
    const auto inverts = [](AGlobal& r) { r.nsZelInvMinorR = 1; };
    // Rules 86, 93, 96 and 101 come in pairs that differ in one input: the switch, 8 against 5
    // points, 22 against 21 points, and the jumpBid flag. When changing a pair, keep the other
    // fields equal, or the "none" row may fail to fire for a different reason than the one it
    // tests.
    checkRows(sixthCallInvertedMinorAndDefenceRules, {
                                                         {.rule = "86",
                                                          .hand = "A32.K32.K32.Q432",
                                                          .auction = inverted,
                                                          .points = 16,
                                                          .extra = inverts,
                                                          .expected = "5c"},
                                                         {.rule = "86",
                                                          .hand = "A32.K32.K32.Q432",
                                                          .auction = inverted,
                                                          .points = 16,
                                                          .expected = "none"},
                                                         {.rule = "91",
                                                          .hand = "AK32.K432.2.Q432",
                                                          .auction = afterOurNotrump,
                                                          .points = 14,
                                                          .expected = "pass"},
                                                         {.rule = "92",
                                                          .hand = "AK3.K432.32.Q432",
                                                          .auction = afterOurNotrump,
                                                          .points = 14,
                                                          .expected = "4d"},
                                                         {.rule = "93",
                                                          .hand = "K32.Q2.K5432.432",
                                                          .auction = hisMajorAgain,
                                                          .points = 8,
                                                          .expected = "4h"},
                                                         {.rule = "93",
                                                          .hand = "K32.Q2.K5432.432",
                                                          .auction = hisMajorAgain,
                                                          .points = 5,
                                                          .expected = "none"},
                                                         {.rule = "96",
                                                          .hand = "AK32.K32.K32.Q32",
                                                          .auction = ourMajorAgreed,
                                                          .points = 22,
                                                          .expected = "4t"},
                                                         {.rule = "96",
                                                          .hand = "AK32.K32.K32.Q32",
                                                          .auction = ourMajorAgreed,
                                                          .points = 21,
                                                          .expected = "none"},
                                                         {.rule = "101",
                                                          .hand = "AQ5432.32.K32.32",
                                                          .auction = ourJumpedMajor,
                                                          .points = 10,
                                                          .flags = {.jumpBid = true},
                                                          .expected = "4s"},
                                                         {.rule = "101",
                                                          .hand = "AQ5432.32.K32.32",
                                                          .auction = ourJumpedMajor,
                                                          .points = 10,
                                                          .expected = "none"},
                                                     });
}

// Partner raised our jump-rebid hearts below game: the ace ask with 16 and two aces; with 15 the
// raise rule bids hearts over his minor.
TEST_F(SixthCallInvertedMinorAndDefenceTest, SlamTryOrGameAfterOurJumpRebid) {
    const LateAuction raised = {.current = "3hN",
                                .lastCall = "3hN",
                                .lastBid = "2cN",
                                .savedA = "1hS",
                                .savedD = "2cN",
                                .highSuit = 'h',
                                .stage = 5};
    // One hand with two aces serves all three rows. At 16 points rule 100 asks with 4t; one point
    // less gives rule 101's 4h; taking away the jumpBid flag at the same 15 points leaves no call
    // at all.
    checkRows(sixthCallInvertedMinorAndDefenceRules, {
                                                         {.rule = "100",
                                                          .hand = "A32.KQ32.A32.432",
                                                          .auction = raised,
                                                          .points = 16,
                                                          .flags = {.jumpBid = true},
                                                          .expected = "4t"},
                                                         {.rule = "101",
                                                          .hand = "A32.KQ32.A32.432",
                                                          .auction = raised,
                                                          .points = 15,
                                                          .flags = {.jumpBid = true},
                                                          .expected = "4h"},
                                                         {.rule = "101",
                                                          .hand = "A32.KQ32.A32.432",
                                                          .auction = raised,
                                                          .points = 15,
                                                          .expected = "none"},
                                                     });
}

}  // namespace
