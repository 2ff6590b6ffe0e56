// A fixture for the fourth call's competitive and passed-hand rules: South acts with North as
// partner and East-West as the opponents. The side call records are written from short texts
// such as "2hN" (level, strain, caller; "1dD" a doubled call record), the current call is the
// last call of the auction, and the block's out-flags are read back as one decision text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bidding/responder_rebid/fourth_call_competitive_rules.h"
#include "engine/bidding/responder_rebid/passed_hand_fourth_call.h"
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"
#include "tests/support/auction_state.h"

// One situation of South's fourth call. Blank texts leave a record blank.
struct FourthCallSituation {
    std::string_view hand;        // South's hand, spades.hearts.diamonds.clubs
    std::string_view ourBid;      // our side's last bid
    std::string_view ourCallA;    // our saved call A
    std::string_view ourCall;     // our side's last call
    std::string_view theirBid;    // the opponents' last bid (its strain is their last strain)
    std::string_view theirCallA;  // the opponents' saved call A
    std::string_view current;     // the current call
    char ourTopSuit = kNoStrain;  // our side's highest suit named
};

class CompetitiveRulesTest : public BiddingTest {
protected:
    // Deals South the hand and writes the auction's records.
    void southIn(const FourthCallSituation& s) {
        ASSERT_TRUE(actWithHand(s.hand));
        setCall(g.nsLastBid, s.ourBid);
        setCall(g.nsSavedCallA, s.ourCallA);
        setCall(g.nsLastCall, s.ourCall);
        setCall(g.ewLastBid, s.theirBid);
        g.ewLastBidStrain = s.theirBid.size() > 1 ? s.theirBid[1] : kUnset;
        setCall(g.ewSavedCallA, s.theirCallA);
        setCurrentCall(s.current);
        if (s.ourTopSuit != kNoStrain) raiseOurHighestSuitBid(s.ourTopSuit);
        g.newBidLevel = '1';
        g.auctionHistory.clear();
    }

    // The calls of the auction so far (the current call last), for blocks that make a call.
    void history(const std::vector<std::string>& calls) { g.auctionHistory = calls; }

    // Partner's jump-shift flag.
    void partnerJumpShifted() {
        actAsTestSeat(kNorth);
        setJumpShift(kNotrumpLetter);
        actAsTestSeat(kSouth);
    }

    // Passed hands: North (partner), South (the acting seat), West (right-hand opponent).
    void passed(bool north, bool south = false, bool west = false) {
        g.seatFlagA[1] = north ? 1 : 0;
        g.seatFlagA[2] = south ? 1 : 0;
        g.seatFlagA[3] = west ? 1 : 0;
    }

    Flag ready = 0;
    Flag pass = 0;
    Flag made = 0;
    char strain = kNoStrain;

    // The decision as text: "made:" and the call recorded ("none" when no call was); "P" for a
    // pass; the level char and strain of a chosen bid ("4h"); "none" when nothing is decided.
    std::string decision() const {
        if (made) {
            return "made:" + (g.auctionHistory.size() > callsBefore_ ? g.auctionHistory.back()
                                                                     : std::string("none"));
        }
        if (pass) return "P";
        if (ready) return std::string{g.newBidLevel, strain};
        return "none";
    }

    std::string competitiveCall() {
        callsBefore_ = g.auctionHistory.size();
        fourthCallCompetitiveRules(ready, pass, made, strain);
        return decision();
    }

    // The passed-hand block: its decided marker counts as `ready` for the text, and a chosen
    // strain without the marker is a bid too.
    std::string passedHandCall() {
        callsBefore_ = g.auctionHistory.size();
        strain = kNoStrain;
        passedHandFourthCallRules(ready, pass, made, strain);
        if (!made && !pass && strain != kNoStrain) return std::string{g.newBidLevel, strain};
        return decision();
    }

private:
    std::size_t callsBefore_ = 0;
};
