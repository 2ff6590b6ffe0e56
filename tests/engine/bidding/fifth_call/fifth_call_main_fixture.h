// A fixture for the fifth call's main rules, run group by group: South holds the hand with
// North as partner; the auction so far is called from North as dealer, the current call being
// its last bid; our side's records (last bid, saved calls A and D, last call, highest suit) and
// the opponents' last bid are written from short texts such as "1hN". The group runs on the
// working values read as the main rules' entry reads them, with newBidLevel holding '1' (the
// held level of earlier call-making) and no pass kept.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/fifth_call/fifth_call_main_context.h"
#include "engine/core/global.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/responder_rebid/main_rules_fixture.h"

class FifthCallMainTest : public MainRulesTest {
public:
    // The position the fifth call's main rules start from.
    struct Position {
        std::string_view hand;      // South's hand, PBN s.h.d.c
        std::int32_t combined = 0;  // combinedPoints
        std::vector<std::string> calls = {"1s", "P", "2c", "P", "2t", "P"};  // from North
        std::string_view lastBid = {}, savedA = {}, lastCall = {};  // our side's records, "1hN"
        std::string_view savedD = {}, theirBid = {};                // "" blank
        char highSuit = kNoStrain;                   // our side's highest suit named
        bool weJumpShifted = false;                  // South has made a jump shift
        std::int32_t points = -1, hcp = -1;          // bidderPoints, bidderHcp (-1 as dealt)
        std::function<void(AGlobal&)> extra = {};    // switches and marks of the row
        bool partnerJumpShifted = false;             // North has made a jump shift
    };

    // What a group did: the call South made ("4t", "P", "" none), the fifth call's decided
    // flag, and whether a rule ended the rule set.
    struct Outcome {
        std::string call;
        bool decided = false;
        bool ended = false;
    };

    // A fresh record for every position, so that no switch or mark of an earlier row stays.
    void place(const Position& p) {
        BiddingTest::SetUp();
        southHolds(p.hand, p.combined);
        auctionSoFar(p.calls);
        ourRecords(p.lastBid, p.savedA, p.lastCall);
        setCall(g.nsSavedCallD, p.savedD);
        if (!p.theirBid.empty()) theyBid(p.theirBid);
        g.sideHighestSuitNamed[1] = p.highSuit;
        if (p.weJumpShifted) setJumpShift(kClubLetter);
        if (p.partnerJumpShifted) partnerJumpShifted();
        if (p.points >= 0) g.bidderPoints = p.points;
        if (p.hcp >= 0) g.bidderHcp = p.hcp;
        if (p.extra) p.extra(g);
        g.newBidLevel = '1';
        g.keepContractMark = 0;
    }

    Outcome run(void (*group)(FifthCallMainContext&)) {
        Flag decided = 0;
        FifthCallMainContext ctx(decided);
        readFifthCallMainValues(ctx);
        group(ctx);
        return {madeCall(), decided != 0, ctx.ended != 0};
    }
};
