#include "engine/bidding/rebid_general/third_call_general_rules.h"

#include <cstdint>

#include "engine/bidding/rebid_general/general_rules_context.h"
#include "engine/bidding/rebid_general/general_rules_groups.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// The working values, read once on entry in the order the rules name them.
void readWorkingValues(GeneralRulesContext& c) {
    c.longSuit = longestSuit();
    c.longLength = longestSuitLength();
    const CallChars bid = ourLastBidCopy();
    c.bidLevel = bid[kCallLevel];
    c.bidStrain = bid[kCallStrain];
    c.bidCaller = bid[kCallLetter];
    selectOurLastCallSuit(c.lastLength);
    c.lastLevel = ourLastCall(kCallLevel);
    c.lastStrain = ourLastCall(kCallStrain);
    c.lastIndex = ourLastCallStrainIndex();
    c.bidIndex = ourLastBidStrainIndex();
    char forcing = 0;
    c.gameForcing = ourSideGameForcing(forcing);
    c.bidSuitLength = lengthInOurLastBidSuit();
    c.theirLevel = theirLastBid(kCallLevel);
    c.theirStrain = theirLastBid(kCallStrain);
    c.theirBidder = theirLastBid(kCallLetter);
    c.theirSavedStrain = theirSavedCallA(kCallStrain);
    c.theirSavedCaller = theirSavedCallA(kCallLetter);
}

void passHere() {
    recordPass();
    countPassForLho();
}

}  // namespace

void thirdCallGeneralRules(Flag decided, char strain, std::int32_t stoppedCount,
                           std::int32_t stopperMode) {
    AGlobal& g = sharedGlobal();
    GeneralRulesContext c;
    c.decided = decided;
    c.strain = strain;
    c.stoppedCount = stoppedCount;
    c.stopperMode = stopperMode;
    readWorkingValues(c);

    // An opponent's double is pending: no bid, whatever the hand.
    if (!c.decided && g.doubleStateMark && g.doublerLetter != partnerLetter()) c.noBid();
    clearOurSideFlagB();

    if (contestedAndStrongHandRules(c)) return;
    longSuitsRaisesAndNewSuits(c);
    notrumpPreferenceAndLastResort(c);

    // Closing step 1: partner's four of a major stands unless the bid-rule flag is up.
    if (!g.auctionFlagD && c.lastLevel == '4' && isMajorLetter(c.lastStrain)) {
        passHere();
        return;
    }
    // Closing step 2: the bid chosen, below game; a new strain marks our side strong. A rule
    // that found no suit to name (a side suit or a second suit the hand does not hold) leaves
    // no bid to make, and the seat passes rather than call a strain that is none.
    if (!g.keepContractMark && !isGameContract() && namesStrain(c.strain)) {
        makeCall(c.strain);
        if (c.strain != c.lastStrain && c.strain != c.bidStrain) setOurSideFlagB();
        return;
    }
    // Closing step 3: pass.
    passHere();
}
