#include "engine/bidding/responder_rebid/fourth_call_closing_rules.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/rebid_block_fixture.h"

namespace {

class FourthCallClosingRulesTest : public RebidBlockTest {
protected:
    BlockOutcome run() {
        Flag decided = 0;
        Flag callMade = 0;
        char strain = kNoStrain;
        fourthCallClosingRules(decided, callMade, strain);
        return outcome(decided, 0, callMade, strain);
    }
};

// K57: over their two-level bid below hearts, 10 to 12 HCP with their clubs and the unbid
// diamonds stopped bid notrump at the level held; 13 HCP, or their hearts, leave the call open.
TEST_F(FourthCallClosingRulesTest, NotrumpOverTheirTwoLevelBid) {
    struct Row {
        const char* hand;
        const char* theirBid;
        Flag decided;
    };
    for (const Row row : {Row{"K5.Q873.K832.QJ5", "2cE", 1}, Row{"K5.K873.A832.QJ5", "2cE", 0},
                          Row{"K5.Q873.K832.QJ5", "2hE", 0}}) {
        SCOPED_TRACE(std::string(row.hand) + " " + row.theirBid);
        southHolds(row.hand, 11);
        ourCalls("1sN", "1sN", "1hS", "");
        g.sideSeatLetterMark[kEastWest] = 'E';
        eastBids(row.theirBid);
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, row.decided);
        EXPECT_EQ(out.callMade, 0);
        if (!row.decided) continue;
        EXPECT_EQ(out.strain, 't');
        EXPECT_EQ(out.level, '1');
    }
}

// K55 (c): after partner's opening, our 1NT and his 2NT in a quiet auction, a hand without a
// strictly longest suit bids notrump with as few as 7 HCP; 6 HCP, or a void, leave the call
// open.
TEST_F(FourthCallClosingRulesTest, NotrumpOverPartnersTwoNotrumpWithoutALongSuit) {
    struct Row {
        const char* hand;
        Flag decided;
    };
    for (const Row row :
         {Row{"Q873.K852.983.Q5", 1}, Row{"Q873.K852.983.J5", 0}, Row{"Q8732.K8532.Q83.", 0}}) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 10);
        ourCalls("2tN", "2tN", "1tS", "1cN");
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, row.decided);
        EXPECT_EQ(out.callMade, 0);
        if (!row.decided) continue;
        EXPECT_EQ(out.strain, 't');
        EXPECT_EQ(out.level, '1');
    }
}

// K56: partner's four-level minor over their bid is raised to five with four of it and a
// singleton, not with a void.
TEST_F(FourthCallClosingRulesTest, RaiseToFiveOfPartnersMinor) {
    struct Row {
        const char* hand;
        Flag decided;
    };
    for (const Row row : {Row{"5.KQ873.A832.Q52", 1}, Row{".KQ8732.A832.Q52", 0}}) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 12);
        setCall(g.ewLastBid, "2sE");
        g.ewLastBidStrain = 's';
        setCall(g.ewSavedCallA, "1sE");
        ourCalls("4dN", "4dN", "1hS", "2dN");
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, row.decided);
        if (!row.decided) continue;
        EXPECT_EQ(out.strain, 'd');
        EXPECT_EQ(out.level, '1');
        EXPECT_EQ(ourHighestSuitBid(), 'd');
        EXPECT_EQ(g.bidDecidedFlag, 1);
    }
}

// K1: partner's three-level minor over their hearts after our notrump, with no long suit and
// a singleton of his minor: the side stops (keepContractMark) without deciding, and the later
// rules still run: with their seat marked after one call, 12 HCP and the hearts stopped, K49
// bids notrump.
TEST_F(FourthCallClosingRulesTest, StopAfterPartnersMinorAndLaterRulesRun) {
    for (const bool theirSeatMarked : {false, true}) {
        SCOPED_TRACE(theirSeatMarked);
        southHolds("KQ73.A832.5.K752", 13);
        g.bidderPoints = 13;
        g.nsSideMarkF = 1;
        theirSuit('h');
        setCall(g.ewLastBid, "2hE");
        g.ewLastBidStrain = 'h';
        g.ewCallStage = 1;
        if (theirSeatMarked) g.sideSeatLetterMark[kEastWest] = 'E';
        ourCalls("3dN", "3dN", "1tS", "2dN");
        const BlockOutcome out = run();
        EXPECT_EQ(g.keepContractMark, 1);
        EXPECT_EQ(out.decided, theirSeatMarked ? 1 : 0);
        if (theirSeatMarked) {
            EXPECT_EQ(out.strain, 't');
        }
    }
}

// K20: partner opened, our long diamonds were raised and they bid hearts over it: a
// competitive double, made here with its alert. With partner's bid as the current call there
// is nothing to double: the rule does not apply and no double is recorded.
TEST_F(FourthCallClosingRulesTest, CompetitiveDoubleOverTheirMajor) {
    for (const bool theirBidStands : {true, false}) {
        SCOPED_TRACE(theirBidStands);
        southHolds("A5.Q73.KQ832.J52", 13);
        g.alertMaxOverCallDb = 1;
        g.sideSeatLetterMark[kNorthSouth] = 'N';
        ourSuit('d');
        theirSuit('h');
        setCall(g.ewLastBid, "1hW");
        g.ewLastBidStrain = 'h';
        ourCalls("2dN", "2dN", "1cN", "1dS");
        if (theirBidStands) eastBids("2hE");
        const BlockOutcome out = run();
        EXPECT_EQ(out.callMade, theirBidStands ? 1 : 0);
        EXPECT_EQ(lastHistoryCall() == "Db", theirBidStands);
        EXPECT_EQ(g.callAlertFlags[kAlertMaximalOvercallDouble], theirBidStands ? 1 : 0);
    }
}

// K14: partner's 2NT after our five diamonds in a quiet auction: 10 HCP bid the diamonds,
// also when our side has named no suit yet; 9 HCP without a void let the side stop.
TEST_F(FourthCallClosingRulesTest, MinorAfterPartnersTwoNotrump) {
    struct Row {
        const char* hand;
        Flag stop;
    };
    for (const Row row : {Row{"A5.Q73.KQ832.J52", 0}, Row{"95.Q73.KQ832.Q52", 1}}) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 12);
        ourCalls("2dS", "2tN", "1dS", "1hN");
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.level, '1');
        EXPECT_EQ(g.bidDecidedFlag, 1);
        EXPECT_EQ(g.keepContractMark, row.stop);
        if (!row.stop) {
            EXPECT_EQ(out.strain, 'd');
        }
    }
}

// K33: with 16 combined and partner's suit held short, a new five-card suit below the
// current bid jumps two levels above it and marks the side strong. Without a new five-card
// suit the rule does not apply: no call is ever left decided without a strain.
TEST_F(FourthCallClosingRulesTest, NewFiveCardSuitJumps) {
    struct Row {
        const char* hand;
        Flag newSuit;
    };
    for (const Row row : {Row{"52.5.AKJ83.AQ832", 1}, Row{"52.5.AKJ8.AQ8432", 0}}) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 16);
        setCall(g.ewLastBid, "2hE");
        g.ewLastBidStrain = 'h';
        ourCalls("3sN", "3sN", "2cS", "1sN");
        const BlockOutcome out = run();
        EXPECT_FALSE(out.decided && out.strain == kNoStrain);
        if (!row.newSuit) continue;
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, 'd');
        EXPECT_EQ(out.level, '5');
        EXPECT_TRUE(madeJumpShift());
        EXPECT_TRUE(ourSideFlagB());
    }
}

// K8: after partner's pass over their bid, our six hearts as our side's last bid and 1NT as
// call A, the natural rebid choice decides: the hearts again.
TEST_F(FourthCallClosingRulesTest, NaturalRebidAfterPartnersPass) {
    southHolds("K5.QT8732.83.A52", 10);
    ourCalls("1hS", "0bN", "1tS", "");
    eastBids("2cE");
    const BlockOutcome out = run();
    EXPECT_EQ(out.decided, 1);
    EXPECT_EQ(out.strain, 'h');
}

// K34: over their 2C after our 1NT call A and partner's diamonds, with East a passed hand and
// five hearts headed by the queen and ten (their suit too): another good suit shows a strong
// hand. When neither a good suit nor the longer suit nobody has named can be found, the rule
// does not apply: no call is left decided without a strain.
TEST_F(FourthCallClosingRulesTest, SecondSuitBesideFiveCardSuit) {
    struct Row {
        const char* hand;
        char strain;
    };
    for (const Row row : {Row{"KJ75.QT873.8.A52", 's'}, Row{"AK5.QT873.8.J532", kNoStrain}}) {
        SCOPED_TRACE(row.hand);
        southHolds(row.hand, 10);
        actAsTestSeat(kEast);
        markPassedHand();
        actAs(kSouth);
        setCall(g.ewSavedCallA, "1hW");
        ourCalls("1dN", "1dN", "1tS", "");
        eastBids("2cE");
        const BlockOutcome out = run();
        EXPECT_FALSE(out.decided && out.strain == kNoStrain);
        if (row.strain == kNoStrain) continue;
        EXPECT_EQ(out.decided, 1);
        EXPECT_EQ(out.strain, row.strain);
        EXPECT_TRUE(ourSideFlagB());
    }
}

// The closing rules for an auction the opponents have left alone, each shown where it fires and
// again after East's earlier 1NT overcall, a bid that records no suit of theirs, where it no
// longer does: the stop in partner's 2NT with a weak hand and our minor (K14, for an auction
// where they have no last bid) and the good six-card suit over partner's 1NT (K41). East's
// take-out double is no bid, and K41 still fires after it; it fills their last-bid record with
// East's letter, so K14, which asks for no last bid of theirs, wants 12 points after it.
TEST_F(FourthCallClosingRulesTest, QuietAuctionRulesWantTheOpponentsSilent) {
    struct Row {
        const char* name;
        const char* hand;
        std::int32_t combined;
        std::string_view calls;  // last bid, last call, call A and call D
        char strain;             // the call of the quiet auction at its level, or a stop
        char level;
        Flag stop;
        bool afterDouble;  // the call is made after East's take-out double
    };
    const Row rows[] = {
        {"K14 stop", "95.Q73.KQ832.Q52", 12, "2dS 2tN 1dS 1hN", kNoStrain, '1', 1, false},
        {"K41 long suit", "52.KJ9852.Q86.62", 8, "1tN 1tN 1cS 1cS", 'h', '1', 0, true},
    };
    for (const Row& row : rows) {
        for (const EastEarlier east :
             {EastEarlier::Silent, EastEarlier::Notrump, EastEarlier::Doubled}) {
            SCOPED_TRACE(std::string(row.name) + eastEarlierText(east));
            southHolds(row.hand, row.combined);
            g.keepContractMark = 0;
            eastEarlier(east);
            ourCalls(row.calls);
            const BlockOutcome out = run();
            const bool quietCall = out.decided && g.keepContractMark == row.stop &&
                                   (row.stop || out.strain == row.strain) && out.level == row.level;
            EXPECT_EQ(quietCall, east == EastEarlier::Silent ||
                                     (east == EastEarlier::Doubled && row.afterDouble));
        }
    }
}

// The closing rules that ask whether the opponents have bid, each run four ways: East silent,
// after their notrump bid (it records no suit of theirs, but it is a bid), after East's take-out
// double and after their suit bid. A row gives its rule's call and the auctions in which it is
// made: K15, K19 and K24 want the opponents to have no last bid at all (their double is one;
// K24's 1NT is partner's, not East's 1NT as the current bid); K18 wants them to have a last bid,
// their double included; K6 is for an auction they have bid in (a double is no bid). After
// partner's 2NT, a hand with support that K14 turns down for want of 12 points once they have a
// last bid (their notrump and their double count there) does not reach K16's four-level long
// suit; without support it does, whatever East did.
TEST_F(FourthCallClosingRulesTest, RulesAskingWhetherTheOpponentsBidSeeTheirNotrump) {
    struct Row {
        const char* name;
        const char* hand;
        std::int32_t combined;
        std::string_view calls;    // last bid, last call, call A and call D
        const char* theirNotrump;  // the opponents' notrump bid
        const char* theirSuit;     // and their suit bid
        bool theirBidNow;          // the current bid, else an earlier one
        char strain;               // the rule's call
        char level;
        char mark;              // and its mark: 'F' firm, 'B' our side marked strong, ' ' none
        const char* madeAfter;  // 'Y' or 'N': silent, their notrump, East's double, their suit
        bool advanced;
        bool acol;
        bool supportDoubles;
        char ourMajor;  // our side's agreed suit, 'b' none
        bool flagD;     // a notrump-flagged sequence of ours
        bool eastPassed;
    };
    const Row rows[] = {
        {"K15 long suit", "8.Q976532.5.J852", 8, "3dN 3dN 1tS 1dN", "2tE", "2cE", false, 'h', '1',
         'F', "YNNN", true, false, false, 'b', false, false},
        {"K19 new suit", "KJ83.52.AQJ5.852", 20, "3hN 3hN 1sN 2sS", "1tE", "2cE", false, 'd', '1',
         'B', "YNNN", true, false, false, 's', false, false},
        {"K24 notrump", "Q83.K52.A83.Q852", 10, "1dN 1tN 1dN 1hS", "1tE", "2cE", true, 't', '1',
         ' ', "YNNN", false, true, false, 'b', false, false},
        {"K18 our suit", "K85.Q53.9832.KQ5", 10, "1hN 1tN 1hN 1sS", "2tE", "2cE", true, 'h', '1',
         ' ', "NYYY", false, false, false, 'b', false, false},
        {"K16 with support", "KQ8652.5.Q832.52", 8, "2dN 2tN 1dN 1sS", "1tE", "1hE", false, 's',
         '4', 'F', "NNNN", true, false, false, 'b', true, false},
        {"K16 without support", "KQ8652.532.83.52", 8, "2dN 2tN 1dN 1sS", "1tE", "1hE", false, 's',
         '4', 'F', "YYYY", true, false, false, 'b', true, false},
        // Last: East stays a passed hand for the rest of the test.
        {"K6 new suit", "AKJ85.Q5.KQ83.52", 15, "2dS 2hD 1cN 1dS", "1tW", "1hW", false, 's', '1',
         'B', "NYNY", false, false, true, 'b', false, true},
    };
    for (const Row& row : rows) {
        for (std::size_t east = 0; east < 4; ++east) {
            static const char* const kEastText[] = {", quiet", ", their notrump", ", East's double",
                                                    ", their suit"};
            SCOPED_TRACE(std::string(row.name) + kEastText[east]);
            southHolds(row.hand, row.combined);
            g.keepContractMark = 0;
            g.bidDecidedFlag = 0;
            g.nsStrongBidMark = 0;
            g.levelAdvanced = row.advanced ? 1 : 0;
            g.nsAcol = row.acol ? 1 : 0;
            g.nsSupportDb = row.supportDoubles ? 1 : 0;
            ourSuit(row.ourMajor);
            g.auctionFlagD = row.flagD ? 1 : 0;
            g.nsBidRuleMark = row.flagD ? 1 : 0;
            if (row.eastPassed) {
                actAsTestSeat(kEast);
                markPassedHand();
                actAs(kSouth);
            }
            ourCalls(row.calls);
            setCall(g.ewLastBid, "");
            const char* theirBid = east == 1 ? row.theirNotrump : row.theirSuit;
            if (east == 2) {
                eastDoubledEarlier();
            } else if (east != 0 && row.theirBidNow) {
                eastBids(theirBid);
            } else if (east != 0) {
                setCall(g.ewLastBid, theirBid);
            }
            // Their last-bid strain records suit bids only.
            g.ewLastBidStrain = east == 3 ? callChar(theirBid, 1) : kUnset;
            const BlockOutcome out = run();
            const bool made = out.decided && !out.callMade && out.strain == row.strain &&
                              out.level == row.level &&
                              (row.mark != 'F' || g.bidDecidedFlag == 1) &&
                              (row.mark != 'B' || ourSideFlagB());
            EXPECT_EQ(made, row.madeAfter[east] == 'Y');
        }
    }
}

// The later closing rules read "the opponents have not bid" as no bid of theirs at all, not even
// notrump: each quiet-auction rule fires in a silent auction and after East's earlier take-out
// double (a double is no bid), but not after East's earlier 1NT, a bid that records no suit of
// theirs. The rules that want the opponents to have "no last bid" stand aside after the double
// as well: it is their last call on record. The rules for an auction they have bid in fire after
// that 1NT and in neither of the others (over their notrump there is no suit of theirs to stop).
TEST_F(FourthCallClosingRulesTest, LaterRulesReadTheirNotrumpAsABid) {
    struct Row {
        const char* name;
        const char* hand;
        std::int32_t combined;
        std::string_view calls;  // last bid, last call, call A and call D
        char ourHigh;            // our side's highest suit, 'b' none
        bool rhoPassed;          // East passed since South's last bid
        char strain;             // the rule's call, at the level held
        bool contested;          // a rule for an auction the opponents have bid in
        bool noLastBid;          // a quiet-auction rule that wants no last bid of theirs
    };
    const Row rows[] = {
        // After East's double K31 stands aside, but K38 bids the same 1NT for a flat 11 over
        // partner's 1NT in an auction where they have not bid.
        {"K31 1NT", "KQ5.J85.K852.QJ5", 11, "1cN 1tN 1cN    ", kNoStrain, true, 't', false, false},
        {"K44 void", "KJ8752.Q852..K52", 10, "2dN 2dN 1dN 1hS", kNoStrain, false, 's', false,
         false},
        {"K47 suit", "K52.Q5.AQJ83.852", 12, "1hN 1hN 1cN    ", kNoStrain, true, 'd', false, false},
        {"K50 hearts", "K52.AQJ82.K852.5", 12, "2cN 2cN 1cN 1sS", kNoStrain, false, 'h', false,
         true},
        {"K52 suit", "KT9852.5.A52.Q52", 10, "1hN 1tN 1hN    ", kNoStrain, true, 's', false, true},
        {"K54 suit", "AJ852.Q5.K52.852", 10, "1dS 1hN 1hN    ", kNoStrain, true, 's', false, false},
        {"K55(b) 2NT", "K52.Q5.AQ852.J52", 10, "2tN 2tN 1tS 1cN", kNoStrain, false, 't', false,
         true},
        {"K55(c) 2NT", "Q873.K852.983.Q5", 10, "2tN 2tN 1tS 1cN", kNoStrain, false, 't', false,
         true},
        {"K43 new suit", "AKJ82.Q5.K52.Q52", 12, "3dN 3dN 2dN 2hS", kNoStrain, false, 's', true,
         false},
        {"K45 notrump", "K52.Q852.K52.Q52", 10, "2tN 2tN 2dN    ", kNoStrain, false, 't', true,
         false},
        {"K51 our suit", "K52.Q5.K852.Q852", 12, "3dN 3dN 2dN    ", 'd', false, 'd', true, false},
    };
    for (const Row& row : rows) {
        for (const EastEarlier east :
             {EastEarlier::Silent, EastEarlier::Notrump, EastEarlier::Doubled}) {
            SCOPED_TRACE(std::string(row.name) + eastEarlierText(east));
            southHolds(row.hand, row.combined);
            ourSuit(row.ourHigh);
            g.southPassCount = row.rhoPassed ? 1 : 0;
            eastEarlier(east);
            ourCalls(row.calls);
            const BlockOutcome out = run();
            const bool ruleCall = out.decided && out.strain == row.strain && out.level == '1';
            EXPECT_EQ(ruleCall, (east == EastEarlier::Notrump) == row.contested &&
                                    !(east == EastEarlier::Doubled && row.noLastBid));
        }
    }
}

// The later closing rules that want the opponents to have a last bid take any last bid of
// theirs: their notrump bid, which records no suit of theirs, and their take-out double, its
// letter alone. Each row runs quiet, after East's 1NT and after East's double (their seat mark,
// stage and call A written as their call left them; the double here also sets East's has-doubled
// flag, which only a penalty double sets). Where the rule goes on to
// read their suit, a notrump bid or a double names none: no length of theirs to be short in (K32),
// no suit of theirs for our long suit to avoid (K34), nothing of theirs to stop (K48, K49).
TEST_F(FourthCallClosingRulesTest, RulesWantingALastBidOfTheirsTakeTheirNotrumpAndDouble) {
    struct Row {
        const char* name;
        const char* hand;
        std::int32_t combined;
        std::string_view calls;  // last bid, last call, call A and call D
        bool eastPassedHand;
        char strain;            // the rule's call
        char level;             // at this level ('1' the cheapest)
        const char* madeAfter;  // 'Y' or 'N': quiet, East's 1NT, East's double
    };
    const Row rows[] = {
        {"K32 3NT", "KQ852.K85.Q52.85", 10, "1cN 1tN 1cN    ", false, 't', '3', "NYY"},
        // East a passed hand: in play the 1NT or the double is West's, the same last bid.
        {"K34 long suit", "QT9852.AJ2.5.K52", 10, "2dN 2dN 1dN    ", true, 's', '1', "NYY"},
        {"K48 flat 3NT", "KJ5.Q852.K52.Q52", 10, "3dN 3dN 1dN    ", false, 't', '1', "NYY"},
        {"K49 3NT", "KJ5.AQ852.5.Q852", 12, "3dN 3dN 1dN    ", false, 't', '1', "NYY"},
        // With East's has-doubled flag set K56 stands aside: it wants no double of theirs. After
        // a take-out double alone it raises (the test after this one).
        {"K56 five of the minor", "KQ852.5.Q852.852", 12, "4dN 4dN 1dN    ", false, 'd', '1',
         "NYN"},
    };
    for (const Row& row : rows) {
        for (const EastEarlier east :
             {EastEarlier::Silent, EastEarlier::Notrump, EastEarlier::Doubled}) {
            SCOPED_TRACE(std::string(row.name) + eastEarlierText(east));
            southHolds(row.hand, row.combined);
            ourSuit(kNoStrain);
            g.bidDecidedFlag = 0;
            g.southPassCount = 1;
            if (row.eastPassedHand) {
                actAsTestSeat(kEast);
                markPassedHand();
                actAs(kSouth);
            }
            eastEarlier(east);
            if (east == EastEarlier::Doubled) {
                actAsTestSeat(kEast);
                recordDouble();
                actAs(kSouth);
            }
            const bool eastCalled = east != EastEarlier::Silent;
            g.sideSeatLetterMark[kEastWest] = eastCalled ? 'E' : kUnset;
            g.ewCallStage = eastCalled ? 1 : 0;
            setCall(g.ewSavedCallA, east == EastEarlier::Notrump   ? "1tE"
                                    : east == EastEarlier::Doubled ? "  E"
                                                                   : "");
            ourCalls(row.calls);
            const BlockOutcome out = run();
            const bool made =
                out.decided && !out.callMade && out.strain == row.strain && out.level == row.level;
            EXPECT_EQ(made, row.madeAfter[static_cast<std::size_t>(east)] == 'Y');
        }
    }
}

// K22: partner's three-level diamonds under our agreed hearts and East's 3NT over them. When
// they bid clubs earlier, a suit below ours, our hearts go on at the four level; when 3NT is
// their only bid they have named no suit, and the rule does not bid the hearts.
TEST_F(FourthCallClosingRulesTest, OurSuitOverTheirThreeLevelBidWantsASuitOfTheirs) {
    struct Row {
        char theirEarlierSuit;  // 'b': none
        bool hearts;
    };
    for (const Row row : {Row{'c', true}, Row{kNoStrain, false}}) {
        SCOPED_TRACE(row.theirEarlierSuit);
        southHolds("K5.Q8732.Q83.J52", 10);
        ourSuit('h');
        theirSuit(row.theirEarlierSuit);
        ourCalls("3dN", "3dN", "1hS", "");
        eastBids("3tE");
        g.ewLastBidStrain = row.theirEarlierSuit == kNoStrain ? kUnset : row.theirEarlierSuit;
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided && out.strain == 'h', row.hearts);
    }
}

// K35 (Advanced): partner opened, our two-level diamonds and his 2NT, 12 HCP. After our cue
// bid of their hearts the rule bids notrump at the level held; in a quiet auction, where call
// A was never saved, the blank call A and their blank last bid do not make a cue-bid auction.
TEST_F(FourthCallClosingRulesTest, NotrumpOverPartnersTwoNotrumpWantsTheirSuitCueBid) {
    struct Row {
        bool cueBid;
    };
    for (const Row row : {Row{true}, Row{false}}) {
        SCOPED_TRACE(row.cueBid);
        southHolds("AQ5.KJ873.98.Q52", 24);
        g.levelAdvanced = 1;
        g.sideSeatLetterMark[kNorthSouth] = 'N';
        ourCalls("2dS", "2tN", row.cueBid ? "2hS" : "", "1sN");
        if (row.cueBid) {
            setCall(g.ewLastBid, "1hE");
            g.ewLastBidStrain = 'h';
            theirSuit('h');
        }
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided && out.strain == 't' && out.level == '1', row.cueBid);
    }
}


// K36 (Advanced): after our 1S and partner's raise to 3S, four spades and 7 points compete in
// spades over the opponents' three-level first call, their 3NT as well as their 3H (a notrump
// bid records no suit of theirs, but it is a bid). East's take-out double, no bid, and a
// silent East leave the rule aside.
TEST_F(FourthCallClosingRulesTest, RaiseAgainOverTheirThreeLevelCallSeesTheirNotrump) {
    struct Row {
        const char* east;  // East's first call, made over partner's 3S; "" silent
        bool raised;       // K36 bids spades again
    };
    const Row rows[] = {{"3tE", true}, {"3hE", true}, {"  E", false}, {"", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("East: ") + row.east);
        southHolds("KJ85.Q52.J852.52", 14);
        g.levelAdvanced = 1;
        g.southPassCount = 1;
        ourSuit(kSpadeLetter);
        ourCalls("1sS", "3sN", "1sS", "");
        const std::string_view east = row.east;
        if (east == "  E") {
            eastDoubledEarlier();
            setCall(g.ewSavedCallA, east);
        } else if (!east.empty()) {
            setCall(g.ewSavedCallA, east);
            eastBids(east);
            // Their last-bid strain records suit bids only.
            if (east[1] == kNotrumpLetter) g.ewLastBidStrain = kUnset;
        }
        const BlockOutcome out = run();
        EXPECT_EQ(out.decided && out.strain == kSpadeLetter && out.level == '1', row.raised);
    }
}

// K56 after their take-out double: East doubles North's 1D through the take-out double, which
// puts East's letter in their last-bid record and sets no has-doubled flag (only a penalty
// double sets it). Their saved call A is written by hand, as K56 wants it set. Over partner's
// 4D South, with five spades, four diamonds and a singleton, raises to 5D as over their suit
// bid. The raise stands aside when an opponent's has-doubled flag is set, as after West's
// penalty double.
TEST_F(FourthCallClosingRulesTest, RaiseToFiveOfPartnersMinorAfterTheirTakeoutDouble) {
    struct Row {
        const char* name;
        bool westPenaltyDouble;
        bool raised;
    };
    for (const Row row : {Row{"East's take-out double", false, true},
                          Row{"and West's penalty double", true, false}}) {
        SCOPED_TRACE(row.name);
        southHolds("KQ852.5.Q852.852", 12);
        ourSuit(kNoStrain);
        g.bidDecidedFlag = 0;
        g.southPassCount = 1;
        // 1D by North, doubled by East.
        g.auctionHistory = {"1d"};
        setCurrentCall("1dN");
        actAsTestSeat(kEast);
        Flag doubled = 0;
        decideTakeoutDouble(doubled);
        ASSERT_EQ(doubled, 1);
        if (row.westPenaltyDouble) {
            actAsTestSeat(kWest);
            recordDouble();
        }
        actAs(kSouth);
        g.sideSeatLetterMark[kEastWest] = 'E';
        g.ewCallStage = 1;
        setCall(g.ewSavedCallA, "  E");
        ourCalls("4dN", "4dN", "1dN", "");
        const BlockOutcome out = run();
        const bool raised = out.decided && !out.callMade && out.strain == 'd' && out.level == '1';
        EXPECT_EQ(raised, row.raised);
    }
}

}  // namespace
