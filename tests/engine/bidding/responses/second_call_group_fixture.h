// A fixture for the situation groups of the second call: a seat holds a hand, the calls
// before its turn are made, and its working values are loaded as the second call's entry
// loads them; a group then runs on them alone. Hands in PBN (spades.hearts.diamonds.clubs).
#pragma once

#include <vector>
#include <string>
#include <string_view>

#include "engine/bidding/responses/second_call_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "tests/engine/core/auction_fixture.h"

// The entry of the second call: the call's flags cleared, the hand valued, the auction's facts
// read, the support value and the length in our side's last-call suit.
inline void loadSecondCallEntry(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    ctx = SecondCallContext{};
    g.responseMeaningA = 0;
    g.doubleMark = 0;
    g.keepContractMark = 0;
    loadHandForEvaluation();
    countDealtSuitLengths();
    loadBidderHighCardPoints();
    loadBidderHandPoints();
    bidderHonourTricks(g.bidderExtraPoints);
    ctx.theirCallLevel = theirLastCall(1);
    ctx.theirCallStrain = theirLastCall(2);
    ctx.theirCaller = theirLastCall(3);
    ctx.theirStrain = theirLastBidStrain();
    ctx.theirStrainIndex = strainIndex(ctx.theirStrain);
    ctx.theirSavedLevel = theirSavedCallA(1);
    ctx.theirSavedStrain = theirSavedCallA(2);
    ctx.theirSavedCaller = theirSavedCallA(3);
    ctx.theirBidLevel = theirLastBid(1);
    ctx.theirBidStrain = theirLastBid(2);
    ctx.theirBidder = theirLastBid(3);
    CallChars ours{};
    ourLastBid(ours);
    ctx.ourBidLevel = ours[kCallLevel];
    ctx.ourBidStrain = ours[kCallStrain];
    ctx.ourBidder = ours[kCallLetter];
    ctx.ourCallLevel = ourLastCall(1);
    ctx.ourCallStrain = ourLastCall(2);
    ctx.ourCaller = ourLastCall(3);
    ctx.longestSuit = longestSuit();
    ctx.longestStrain = strainChar(ctx.longestSuit);
    ctx.longestSuitLength = longestSuitLength();
    storeSuitQualityForSeat();
    loadBidderSupportValue();
    selectOurLastCallSuit(ctx.supportLength);
    g.responseMeaningA = 0;
}

class SecondCallGroupTest : public AuctionTest {
protected:
    // `seat` holds `hand` (the other hands are empty); the calls run from the dealer, every
    // bid as a decided one so that none is refused for want of points. A seat that passes
    // before its side has bid is a passed hand, as the first call notes it. The Advanced level.
    void bidTo(Seat seat, std::string_view hand, Seat dealer,
               const std::vector<std::string_view>& calls) {
        const char letter = "0NESW"[seat];
        newBoard(dealer, std::string(1, letter) + ":" + std::string(hand) + " - - -");
        g.levelAdvanced = 1;
        g.levelBasic = 0;
        Seat caller = dealer;
        for (std::string_view text : calls) {
            const bool sideHasBid = isNorthSouth(caller) ? g.nsCallStage > 0 : g.ewCallStage > 0;
            g.bidDecidedFlag = 1;
            call(caller, text);
            if (text == "P" && !sideHasBid) markPassedHand();
            caller = caller % 4 + 1;
        }
        g.bidDecidedFlag = 0;
    }

    // South holds the hand.
    void bidTo(std::string_view hand, Seat dealer, const std::vector<std::string_view>& calls) {
        bidTo(kSouth, hand, dealer, calls);
    }

    // The seat's working values as the second call's entry loads them.
    SecondCallContext enterAs(Seat seat = kSouth) {
        actAs(seat);
        SecondCallContext ctx;
        loadSecondCallEntry(ctx);
        return ctx;
    }

    // Notes a seat's letter as its side's seat mark.
    void markSeat(Seat seat) {
        actAs(seat);
        recordOurSeatMark();
    }

    // What the group left: the call it made ("made Db"), a double chosen ("X"), no bid, the
    // chosen bid as level and strain ("1h"; the level is newBidLevel), or "open".
    std::string outcome(const SecondCallContext& ctx) const {
        if (ctx.callMade) return "made " + g.auctionHistory.back();
        if (!ctx.decided) return "open";
        if (g.doubleMark) return "X";
        if (g.keepContractMark) return "no bid";
        return {g.newBidLevel, ctx.strain};
    }
};
