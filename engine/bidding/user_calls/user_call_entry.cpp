#include "engine/bidding/user_calls/user_call_entry.h"

#include <cstddef>

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/user_calls/user_call_snapshot.h"
#include "engine/bidding/user_calls/user_call_terms.h"
#include "engine/bidding/user_calls/user_fifth_call.h"
#include "engine/bidding/user_calls/user_first_call.h"
#include "engine/bidding/user_calls/user_fourth_call.h"
#include "engine/bidding/user_calls/user_later_call.h"
#include "engine/bidding/user_calls/user_second_call.h"
#include "engine/bidding/user_calls/user_third_call.h"
#include "engine/core/auction_records.h"
#include "engine/core/bid_prompt_alerts.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/strain_letters.h"

namespace {

// auctionLetterPair[2]: the seat that asked for aces with Blackwood.
constexpr std::size_t kBlackwoodAsker = 2;

bool userBidSixInMinorOtherThan(char highestSuit) {
    const AGlobal& g = sharedGlobal();
    return g.userCallLevel == '6' && isMinorLetter(g.userCallStrain) &&
           g.userCallStrain != highestSuit;
}

// Step 3. Partner's cue bid answered by the user's Blackwood 4NT: the cue bidding is over.
void endCueBiddingOnBlackwood(const UserCallSnapshot& s) {
    const AGlobal& g = sharedGlobal();
    if (s.cueBidMade && ourConvention("myBlackWoodF") && g.userCallLevel == '4' &&
        g.userCallStrain == kNotrumpLetter) {
        clearSideCueBidMade();
    }
}

// Step 4. A six-level bid in a new minor after an ace ask is alerted, unless the minor is
// the club ask of the Blackwood asker's own auction.
void markSixLevelMinorAfterAsk(const UserCallSnapshot& s, bool advanced) {
    AGlobal& g = sharedGlobal();
    if (!advanced || !s.suitNamed() || s.askState != '0' || !ourConvention("myBlackWoodF") ||
        g.userCallLevel != '6') {
        return;
    }
    const char strain = g.userCallStrain;
    const char asker = g.auctionLetterPair[kBlackwoodAsker];
    if (strain == s.highestSuit || !isMinorLetter(strain) || strain == s.ourLastBid[kCallStrain]) {
        return;
    }
    if (asker == s.savedCallA[kCallLetter] && s.savedCallA[kCallStrain] == kClubLetter) return;
    if (asker == s.ourLastBid[kCallLetter] && s.savedCallD[kCallStrain] == kClubLetter) return;
    g.alertAskerLetters[kSixLevelMinorMark] = 'S';
}

// Step 6. The six-level minor mark after the stage's rules: a six-level bid in a minor other
// than our suit keeps it while its alert is pending; any other call drops North's mark.
void settleSixLevelMinorMark(const UserCallSnapshot& s, bool advanced) {
    AGlobal& g = sharedGlobal();
    char& mark = g.alertAskerLetters[kSixLevelMinorMark];
    if (!advanced || !s.suitNamed() || !ourConvention("myBlackWoodF") ||
        (mark != 'S' && mark != 'N') || g.userCallStrain == kNotrumpLetter) {
        return;
    }
    if (userBidSixInMinorOtherThan(s.highestSuit)) {
        // With no alert pending the check drops the mark.
        if (!g.optStopConvAlerts) isBidPromptBlocked();
        return;
    }
    if (mark != 'S') mark = kUnset;
}

}  // namespace

void interpretUserCall() {
    AGlobal& g = sharedGlobal();

    // Step 1. The side's records as they stand now, for every rule that follows.
    const UserCallSnapshot snapshot = takeUserCallSnapshot();
    const bool advanced = g.levelAdvanced != 0;

    // Step 2. No rule has decided the call yet; South acts.
    g.bidDecidedFlag = 0;
    g.actingLetter = 'S';

    endCueBiddingOnBlackwood(snapshot);
    markSixLevelMinorAfterAsk(snapshot, advanced);

    // Step 5. The call is read by the side's stage, counted with the user's call.
    switch (ourStage()) {
        case 1:
            // The side's first call.
            if (interpretSideFirstCall(snapshot)) return;
            break;
        case 2:
            // The side's second call.
            if (interpretSideSecondCall(snapshot)) return;
            break;
        case 3:
            // The side's third call: asks, jump raises, splinters and answers, then jump bids,
            // reverses, the notrump continuation and the closing record.
            if (interpretSideThirdCall(snapshot)) return;
            break;
        case 4:
            // The side's fourth call: asks, jumps and splinters, then fourth-suit forcing and
            // the rules for a bid.
            if (interpretSideFourthCall(snapshot)) return;
            break;
        case 5:
            // The side's fifth call.
            if (interpretSideFifthCall(snapshot)) return;
            break;
        default:
            // Before the side's first bid (a pass), and the sixth and later calls.
            if (interpretSideLaterCall(snapshot)) return;
            break;
    }

    settleSixLevelMinorMark(snapshot, advanced);
}
