#include "engine/bidding/responses/second_call_after_suit_bid.h"

#include <cstdint>
#include <string>

#include "engine/bidding/contested_second/contested_second_call_rules.h"
#include "engine/bidding/framework/later_call_entry.h"
#include "engine/core/auction_position.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/stoppers.h"
#include "engine/bidding/responses/second_call_suit_rules.h"
#include "engine/bidding/responses/second_call_prior_rules.h"
#include "engine/bidding/responses/suit_opening_response_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/strain_letters.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

// No call from this seat.
void passHere() {
    recordPass();
    countPassForLho();
}

// A bid just made is noted as our side's bid, so that the declarer is found by who named
// the strain first.
void keepOurBidAsSideBid() {
    const AGlobal& g = sharedGlobal();
    if (g.auctionHistory.empty() || g.callBidder != g.actingLetter) return;
    recordContractAsSideBid();
}

// Partner's last call is a suit bid at the three to five level, not redoubled by partner, and
// our side's strong-bid mark F is clear.
bool partnersHighLevelSuitBid() {
    const AGlobal& g = sharedGlobal();
    const char level = ourLastCall(kCallLevel);
    return ourLastCall(kCallLetter) == partnerLetter() && level >= '3' && level <= '5' &&
           isSuitLetter(ourLastCall(kCallStrain)) && g.redoublerLetter != partnerLetter() &&
           !g.keepContractMark && !ourSideFlagF();
}


// The contested second call takes the auctions in which the opponents compete: partner's seat
// marked with our call below the four level or their bid at the three level, our 4NT over
// their high bids, or partner's notrump-sequence mark. It stays out after our 3NT over their
// notrump and when two passed hands face their three-level bid without 12 points.
bool contestedSecondCallApplies() {
    const AGlobal& g = sharedGlobal();
    const bool theyHaveCalled =
        isStrainChar(theirLastBid(kCallStrain)) || theirSavedCallA(kCallLetter) != kUnset;
    if (!theyHaveCalled || g.auctionCharsA[2] == g.actingLetter) return false;
    const char ourLevel = ourLastCall(kCallLevel);
    const char ourStrain = ourLastCall(kCallStrain);
    const bool ourFourNotrump = ourLevel == '4' && ourStrain == kNotrumpLetter;
    const char seat = g.auctionLetters[2];
    const bool entered =
        (ourSeatMark() == partnerLetter() &&
         (ourLevel < '4' || theirLastBid(kCallLevel) >= '3' ||
          (ourFourNotrump && theirLastBid(kCallLevel) == '1' &&
           theirSavedCallA(kCallLevel) == '1' && theirSavedCallA(kCallStrain) == kNotrumpLetter))) ||
        (ourFourNotrump && isSeatLetter(seat) && seat != partnerLetter() &&
         seat != g.actingLetter && theirStage() > 3) ||
        (g.auctionCharC == partnerLetter() &&
         !(ourStrain == kNotrumpLetter && ourLastCall(kCallLetter) == kDoubledMark &&
           partnerHasDoubled()));
    if (!entered) return false;
    if (ourLevel == '3' && ourStrain == kNotrumpLetter &&
        theirLastBid(kCallStrain) == kNotrumpLetter) {
        return false;
    }
    return !(isPassedHand() && partnerIsPassedHand() && g.callLevel >= '3' &&
             g.combinedPoints < 12);
}

}  // namespace

void bidSecondCallAfterSuitBid() {
    AGlobal& g = sharedGlobal();
    g.responseMeaningA = 0;
    const std::size_t callsAtEntry = g.auctionHistory.size();
    if (!startLaterCallAfterSuitBid()) return;

    Flag decided = 0;
    Flag minorJumpRaiseMark = 0;
    Flag cueRaiseMark = 0;
    Flag goodSuitMark = 0;
    Flag passRequested = 0;
    Flag callMade = 0;
    Flag continuationFlag = 0;
    char strain = kNoStrain;
    // Partner's slam bids, cue bids and the other exceptional cases come first, with the current
    // suit on our side's last call.
    std::int32_t partnersSuitLength = 0;
    selectOurLastCallSuit(partnersSuitLength);
    specialSecondCallRules(decided, passRequested, goodSuitMark, strain);
    // Partner's pre-empt or jump to the three, four or five level is answered, call and all,
    // by its own rules.
    if (!decided && !passRequested && partnersHighLevelSuitBid()) {
        secondCallSuitRules();
        return;
    }
    // The contested second call makes its call, or passes, or leaves the call to the rules
    // below.
    if (!decided && !passRequested && !g.keepContractMark && contestedSecondCallApplies()) {
        const std::size_t callsBefore = g.auctionHistory.size();
        char contestedStrain = kNoStrain;
        contestedSecondCallRules(contestedStrain);
        if (g.auctionHistory.size() != callsBefore) {
            saveContract();
            return;
        }
    }
    if (!decided && !passRequested && !g.keepContractMark) {
        suitOpeningResponseRules(stoppedSuitCount(false), decided, minorJumpRaiseMark,
                                 cueRaiseMark, goodSuitMark, passRequested, callMade,
                                 continuationFlag, strain);
    }
    if (callMade) {
        keepOurBidAsSideBid();
        return;
    }
    // A pass asked for, chosen, or nothing decided: the seat passes.
    if (passRequested || !decided || g.keepContractMark) {
        g.keepContractMark = 0;
        passHere();
        return;
    }
    // A double chosen above is the seat's call: its bookkeeping is closed, and a strain an
    // earlier rule left without deciding is not bid after it.
    if (g.doubleMark && g.auctionHistory.size() != callsAtEntry) {
        makeCall(kNoStrain);
        return;
    }
    // A strain that names no bid is a pass.
    if (!isSuitLetter(strain) && strain != kNotrumpLetter) {
        if (g.doubleMark) {
            makeCall(kNoStrain);
        } else {
            passHere();
        }
        return;
    }
    // The chosen bid at the level in newBidLevel.
    makeCall(strain);
    keepOurBidAsSideBid();
}
