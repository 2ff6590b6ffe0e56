#include "engine/bidding/continuations/takeout_response_rules.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/auction_records.h"
#include "engine/core/seat_order.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// The notes a row writes after the deal (South acting, partner North, East on South's right).
void nothing(AGlobal&) {}
void ourMarkSouth(AGlobal& g) {
    g.sideSeatLetterMark[1] = 'S';
}
void theirMarkEast(AGlobal& g) {
    g.sideSeatLetterMark[2] = 'E';
}
void westPassedHand(AGlobal& g) {
    g.seatFlagA[seatIndexNSWE(kWest)] = 1;
}
void eastPassedSinceOurBid(AGlobal& g) {
    g.southPassCount = 1;
}
// North 1NT, East 3H: South to call.
void markAndWestPassed(AGlobal& g) {
    ourMarkSouth(g);
    westPassedHand(g);
    g.auctionHistory = {"1t", "3h"};
}
void markAndEastPassed(AGlobal& g) {
    ourMarkSouth(g);
    eastPassedSinceOurBid(g);
}
void theyJumped(AGlobal& g) {
    g.sideFlagE[2] = 1;
}
void levelReached(AGlobal& g) {
    g.levelAdvanced = 1;
    theirMarkEast(g);
}
// North 1S, East 3H: South to call.
void theyAreVulnerable(AGlobal& g) {
    g.ewVulnerable = 1;
    g.auctionHistory = {"1s", "3h"};
}
void cueBidWithAlerts(AGlobal& g) {
    eastPassedSinceOurBid(g);
    g.alertConsultM = 1;
}

// A row: South's hand, our side's records, the partnership's points, South's own points, the
// opponents' last bid and saved call A, the notes, whether the caller arrives with a bid
// already chosen -> the outcome: "P" a pass recommended, "<level><strain>" a bid chosen (the
// level as newBidLevel holds it, '1' the cheapest), "P+<bid>" both, "X" our double recorded,
// "none" neither.
struct Row {
    const char* why;
    const char* hand;
    LateAuction auction;
    int points;
    int ownPoints;
    const char* theirBid;
    const char* theirCallA;
    void (*setup)(AGlobal&);
    bool decidedOnEntry;
    const char* expected;
};

class TakeoutResponseRulesTest : public LateCallTest {
protected:
    std::string run(const Row& r) {
        resetSharedGlobalForTests();
        reach(southHolds(r.hand), r.auction, r.points);
        theirCalls(r.theirBid, r.theirCallA);
        r.setup(g);
        handPoints = r.ownPoints;
        preamble();
        g.newBidLevel = '1';
        Flag decided = r.decidedOnEntry ? 1 : 0;
        Flag passWanted = 0;
        Flag doubleMade = 0;
        char strain = kNoStrain;
        const std::size_t before = g.auctionHistory.size();
        takeoutResponseRules(decided, passWanted, doubleMade, strain);
        const std::size_t after = g.auctionHistory.size();
        const std::string recorded = after == before + 1 ? g.auctionHistory.back()
                                     : after == before   ? "none"
                                                         : "many";
        if (doubleMade) return recorded == "Db" ? "X" : "X recorded as " + recorded;
        if (recorded != "none") return "recorded " + recorded;
        const std::string bid{g.newBidLevel, strain};
        if (passWanted && decided) return "P+" + bid;
        if (passWanted) return "P";
        if (decided) return bid;
        return "none";
    }
    void check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.why);
            EXPECT_EQ(run(r), r.expected);
        }
    }
};

// South's own 1NT over East's 1C, East has passed since.
const LateAuction kOwnNotrump{"1tS", "1tS", "1tS", "", "", "", "", 'b', 2};
// Partner's 1NT, East's 3H over it (West a passed hand).
const LateAuction kPartnersNotrumpThreeHearts{"3hE", "1tN", "1tN", "", "", "", "", 'b', 2};
// Partner's 1S, East's 4H over it.
const LateAuction kPartnersSpadesFourHearts{"4hE", "1sN", "1sN", "", "", "", "", 's', 2};
const LateAuction kPartnersNotrumpThreeHeartsDoubled{"3hD", "1tN", "1tN", "", "", "", "", 'b', 2};

// Partner's 1NT over our conventional call passes with 15 points and no long suit; with 16
// the hand goes on (here to a good unbid suit). Their three-level bid over partner's call is
// doubled, but not when the caller has already chosen, and never once it stands doubled. Over
// a four-level bid the hand with our seat mark passes even with our suit named.
TEST_F(TakeoutResponseRulesTest, EarlyPassesAndThePenaltyDouble) {
    check({
        {"A1 15 points pass", "KQJ2.A32.K32.Q32", kOwnNotrump, -1, 15, "1cE", "", markAndEastPassed,
         false, "P"},
        {"A1 16 points goes on: N8 spades", "KQJ2.A32.K32.Q32", kOwnNotrump, -1, 16, "1cE", "",
         markAndEastPassed, false, "1s"},
        {"A2 penalty double", "K32.AQ102.K32.Q32", kPartnersNotrumpThreeHearts, -1, 16, "3hE", "",
         markAndWestPassed, false, "X"},
        {"A2 skipped when decided on entry: A3 passes", "K32.AQ102.K32.Q32",
         kPartnersNotrumpThreeHearts, -1, 16, "3hE", "", markAndWestPassed, true, "P+1b"},
        {"A2 no double of a doubled contract", "K32.AQ102.K32.Q32",
         kPartnersNotrumpThreeHeartsDoubled, -1, 16, "3hE", "", markAndWestPassed, false, "P"},
        {"A3 four level passes with our suit named", "KJ32.A32.K32.Q32", kPartnersSpadesFourHearts,
         20, 14, "4hE", "", ourMarkSouth, false, "P"},
        {"A4 their jump at the three level", "K32.AQ102.K32.Q32", kPartnersNotrumpThreeHearts, -1,
         14, "3hE", "", theyJumped, false, "P"},
    });
}

// After partner's pass over our side's bid: notrump with a good side suit above ours while the
// opponents are silent; our suit again when its third card is the queen (a major needs a
// fifth card).
TEST_F(TakeoutResponseRulesTest, EarlyNotrumpAndOwnSuit) {
    const LateAuction clubsPassed{"1cN", "0bN", "1cN", "", "", "", "", 'c', 2};
    const LateAuction spadesPassedTwoHearts{"2hE", "0bN", "1sN", "", "", "", "", 's', 2};
    check({
        {"A9 side spades above clubs", "KJ32.AQ1032.2.K32", clubsPassed, -1, -1, "", "", nothing,
         false, "1t"},
        {"A10 five spades headed AKQ", "AKQ32.32.432.432", spadesPassedTwoHearts, -1, -1, "2hE", "",
         nothing, false, "1s"},
        {"A10 four spades: N5 finds nothing, pass", "AKQ2.432.432.432", spadesPassedTwoHearts, -1,
         -1, "2hE", "", nothing, false, "P"},
    });
}

// Our own six-card suit once the level has been reached: a single jump after partner's pass
// with 13 points, the cheapest level after partner's notrump or with 12 points.
TEST_F(TakeoutResponseRulesTest, LongSuitAtTheLevelReached) {
    const LateAuction partnerPassed{"2cE", "0bN", "1tN", "1tN", "", "", "", 'b', 2};
    const LateAuction partnersNotrump{"2cE", "1tN", "1tN", "1tN", "", "", "", 'b', 2};
    check({
        {"N2 jump after pass", "AKJ432.K32.32.32", partnerPassed, -1, 13, "2cE", "", levelReached,
         false, "3s"},
        {"N2 12 points no jump", "AKJ432.K32.32.32", partnerPassed, -1, 12, "2cE", "", levelReached,
         false, "1s"},
        {"N2 after partner's notrump no jump", "AKJ432.K32.32.32", partnersNotrump, -1, 13, "2cE",
         "", levelReached, false, "1s"},
    });
}

// Partner passed at the two level: our own long minor again, jumping to the four level with
// 16 combined points.
TEST_F(TakeoutResponseRulesTest, LongMinorAfterPartnersPass) {
    const LateAuction ourDiamonds{"2hE", "0bN", "1dS", "", "", "", "", 'b', 2};
    check({
        {"N5 15 combined", "A32.K2.KQ432.432", ourDiamonds, 15, -1, "2hE", "", ourMarkSouth, false,
         "1d"},
        {"N5 16 combined jumps", "A32.K2.KQ432.432", ourDiamonds, 16, -1, "2hE", "", ourMarkSouth,
         false, "4d"},
    });
    EXPECT_EQ(ourHighestSuitBid(), 'd');
    EXPECT_EQ(ourSideMadeJumpBid(), 1);
}

// Partner's bid and their three-level bid: 3NT with a balanced 13 and their suit stopped
// against non-vulnerable opponents; vulnerable ones are doubled, unless the contract already
// stands doubled.
TEST_F(TakeoutResponseRulesTest, NotrumpOrDoubleOverTheirThreeLevelBid) {
    const LateAuction partnersSpades{"3hE", "0bN", "1sN", "", "", "", "", 's', 2};
    const LateAuction partnersSpadesDoubled{"3hD", "0bN", "1sN", "", "", "", "", 's', 2};
    check({
        {"N6 not vulnerable 3NT", "K32.AQ102.K32.Q32", partnersSpades, -1, 13, "3hE", "", nothing,
         false, "1t"},
        {"N6 vulnerable double", "K32.AQ102.K32.Q32", partnersSpades, -1, 13, "3hE", "",
         theyAreVulnerable, false, "X"},
        {"N6 doubled contract passes", "K32.AQ102.K32.Q32", partnersSpadesDoubled, -1, 13, "3hE",
         "", theyAreVulnerable, false, "P"},
    });
}

// The cue bid of their suit sets our side's game force whether or not the alert is on; the
// alert is raised only with it on.
TEST_F(TakeoutResponseRulesTest, CueBidForcesToGame) {
    const LateAuction partnersSpades{"1hE", "0bN", "1sN", "", "", "", "", 's', 2};
    for (const auto setup : {eastPassedSinceOurBid, cueBidWithAlerts}) {
        const Row row{"N7", "K32.AQ102.K32.Q32", partnersSpades, -1, 13, "1hE", "", setup, false,
                      "1h"};
        EXPECT_EQ(run(row), "1h");
        char forcing = 0;
        EXPECT_EQ(ourSideGameForcing(forcing), 1);
        EXPECT_EQ(g.callAlertFlags[kAlertConsultManual], setup == cueBidWithAlerts ? 1 : 0);
    }
}

void partnerPassedHand(AGlobal& g) {
    g.seatFlagA[seatIndexNSWE(kNorth)] = 1;
}
void partnerPassedSince(AGlobal& g) {
    g.seatFlagD[seatIndexNSWE(kNorth)] = 1;
}
void weJumped(AGlobal& g) {
    g.sideFlagE[1] = 1;
}
void weJumpedAndEastPassed(AGlobal& g) {
    weJumped(g);
    eastPassedSinceOurBid(g);
}

// Four-card support for partner's spades over their two-level bid: exactly 12 points opposite a
// passed hand pass; otherwise the raise, a jump with 16 combined points, a pass with 16 once our
// right-hand opponent has passed. A partner who has passed since goes to the other rules.
TEST_F(TakeoutResponseRulesTest, FourCardSupportForPartnersSuit) {
    const LateAuction partnersSpades{"2hW", "1sN", "1sN", "", "", "", "", 's', 2};
    const char* hand = "KQ32.32.A432.432";
    check({
        {"S2 12 points", hand, partnersSpades, 15, 12, "2hW", "1hE", partnerPassedHand, false, "P"},
        {"S2 11 points: S3k", hand, partnersSpades, 15, 11, "2hW", "1hE", partnerPassedHand, false,
         "1s"},
        {"S2 13 points: S3k", hand, partnersSpades, 15, 13, "2hW", "1hE", partnerPassedHand, false,
         "1s"},
        {"S3k jump with 16", hand, partnersSpades, 16, 9, "2hW", "1hE", nothing, false, "3s"},
        {"S3h 16 after east passed", hand, partnersSpades, 16, 9, "2hW", "1hE",
         eastPassedSinceOurBid, false, "P"},
        {"S3k 17 after east passed", hand, partnersSpades, 17, 9, "2hW", "1hE",
         eastPassedSinceOurBid, false, "3s"},
        {"partner passed since: S4, the take-out answer", hand, partnersSpades, 15, 9, "2hW", "1hE",
         partnerPassedSince, false, "1d"},
    });
}

// Over their three-level bid the tail recommends a pass, even with partner's suit chosen, unless
// our right-hand opponent has passed since our bid.
TEST_F(TakeoutResponseRulesTest, TailPassOverThreeLevel) {
    const LateAuction partnersSpades{"3hW", "1sN", "1sN", "", "", "", "", 's', 2};
    const char* hand = "KQ32.32.A432.432";
    check({
        {"S3a then tail", hand, partnersSpades, 15, 9, "3hW", "1hE", weJumped, false, "P+1s"},
        {"S3a east passed: end", hand, partnersSpades, 15, 9, "3hW", "1hE", weJumpedAndEastPassed,
         false, "1s"},
    });
}

// The take-out answer: a 4-4-4-1 hand answers spades at the one level before any other suit,
// and it stands above our suit and the current call. At the two level it stands over partner's
// own call; over their bid below it, it is withdrawn and, nothing else fitting, a pass is
// recommended.
TEST_F(TakeoutResponseRulesTest, TakeoutAnswerAndItsChecks) {
    const LateAuction oneLevel{"1dN", "1dN", "1cS", "", "", "", "", 'b', 2};
    const LateAuction twoLevelOurs{"2dN", "2dN", "1cS", "", "", "", "", 'b', 2};
    const LateAuction twoLevelTheirs{"2dW", "1dN", "1cS", "", "", "", "", 'b', 2};
    const char* hand = "KQ32.A432.2.K432";
    check({
        {"T1 spades, P2 stands", hand, oneLevel, -1, 12, "", "", eastPassedSinceOurBid, false,
         "1s"},
        {"T2 over partner's two-level call stands", hand, twoLevelOurs, -1, 12, "", "",
         eastPassedSinceOurBid, false, "1h"},
        {"T2 over their two-level bid withdrawn: F3 pass", hand, twoLevelTheirs, -1, 12, "2dW", "",
         eastPassedSinceOurBid, false, "P"},
    });
}

// The fallback puts our own six-card suit back in place of a take-out answer below hearts
// while the opponents are silent; with five cards the answer stands.
TEST_F(TakeoutResponseRulesTest, OwnSixCardSuitReplacesTheAnswer) {
    const LateAuction partnersClubs{"1cN", "1cN", "1sS", "", "", "", "", 'b', 2};
    check({
        {"F14 six spades", "AKJ432.2.Q432.32", partnersClubs, -1, -1, "", "", nothing, false, "1s"},
        {"five spades: the answer stands", "AKJ43.2.Q432.432", partnersClubs, -1, -1, "", "",
         nothing, false, "1d"},
    });
}

}  // namespace
