#include "engine/bidding/overcalls/first_call_overcalls.h"

#include "engine/bidding/competitive_overcall/competitive_overcall_rules.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/overcalls/competitive_entries.h"
#include "engine/bidding/overcalls/competitive_jumps_and_cues.h"
#include "engine/bidding/overcalls/first_competitive_rules.h"
#include "engine/bidding/overcalls/over_their_high_bids.h"
#include "engine/bidding/overcalls/over_their_suit_bid.h"
#include "engine/bidding/overcalls/overcall_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

namespace {

// Group 9: the overcall rules in the seat the auction has come round to, below their two-level
// bid.
void overcallWhenPassedRound(FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    const bool levelAllows = g.callLevel <= '2' ||
                             (s.theirBidLevel >= '3' && partnerIsPassedHand() && rhoIsPassedHand());
    if (s.decided || s.theirBidLevel == '2' || g.auctionLetters[3] != kUnset || g.levelBasic ||
        !levelAllows || !compareAuctionRecords() ||
        (ourSideFlagF() && s.theirBidStrain == kClubLetter)) {
        return;
    }
    // 9.1 The overcall rules; 9.2 over their 1NT with D.O.N.T. they have made the call.
    if (overcallRules(s.decided, s.bidStrain)) {
        s.callMade = true;
        return;
    }
    // 9.3 Our call over their bid is noted as our seat's.
    if (s.decided && isStrainChar(s.theirBidStrain)) recordOurSeatMark();
}

// With values to compete and none of the jump, cue-bid or double rules fitting, the competitive
// overcall rules make the whole call; a bid of ours stands as our side's first bid.
void handOffToCompetitiveOvercall(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    competitiveOvercallRules(s.stoppedSuits);
    s.callMade = true;
    if (g.auctionFlagD || s.ourCallLevel != kNoLevel || g.keepContractMark || hasDoubled()) return;
    // After a pass the current call is still theirs: it is not our side's bid.
    if (g.callBidder != g.actingLetter) return;
    recordOurLastBid();
    g.lastCallerLetter = g.actingLetter;
}

}  // namespace

void firstCallOverTheirBid(FirstCallState& s) {
    overcallWhenPassedRound(s);
    if (s.callMade) return;
    firstCallReentryRules(s);
    if (!s.decided && overTheirSuitGateHolds(s)) firstCallOverTheirSuit(s);
    firstCallHighContractDoubles(s);
    if (s.passNow) return;
    if (!firstCompetitiveRules(s) || s.callMade) return;
    // A pre-emptive overcall (or a call over their weak two) goes on to the later rules, whose
    // doubles and cue bids may replace it.
    bool ruleApplied = false;
    if (competitiveOvercallEntryHolds(s)) {
        if (!competitiveJumpsAndCues(s)) handOffToCompetitiveOvercall(s);
        ruleApplied = s.decided != 0;
    } else {
        ruleApplied = competitiveEntries(s);
    }
    if (ruleApplied || s.passNow || s.openingBlockNext || s.callMade) return;
    firstCallOverHighBids(s);
}
