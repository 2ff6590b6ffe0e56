// The entry of the fifth call's early rules: the working values read once, the exits the groups
// share, and the groups tried in their order.
#include "engine/bidding/fifth_call/fifth_call_early_rules.h"

#include "engine/bidding/fifth_call/fifth_call_early_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

// Takes one snapshot of the auction and hand into a context, then runs seven rule groups over it
// until one settles the turn. The groups test these stored values, and a stored value such as
// `highSuit` is not refreshed when a rule changes the auction records. Rules make their calls
// through the two bid helpers, which set the shared `decided` and `strain`.
void readFifthCallEarlyValues(FifthCallEarlyContext& c) {
    c.highSuit = ourHighestSuitBid();
    c.lastCallLevel = ourLastCall(kCallLevel);
    c.lastCallStrain = ourLastCall(kCallStrain);
    c.lastCallBidder = ourLastCall(kCallLetter);
    const CallChars lastBid = ourLastBidCopy();
    c.lastBidLevel = lastBid[kCallLevel];
    c.lastBidStrain = lastBid[kCallStrain];
    c.lastBidBidder = lastBid[kCallLetter];
    c.savedDLevel = ourSavedCallD(kCallLevel);
    c.savedDStrain = ourSavedCallD(kCallStrain);
    c.savedDLetter = ourSavedCallD(kCallLetter);
    c.ltc = losingTrickCount();
    c.savedALevel = ourSavedCallA(kCallLevel);
    c.savedAStrain = ourSavedCallA(kCallStrain);
    c.savedALetter = ourSavedCallA(kCallLetter);
    c.theirBidLevel = theirLastBid(kCallLevel);
    c.theirBidStrain = theirLastBid(kCallStrain);
    c.theirBidLetter = theirLastBid(kCallLetter);
    c.recordedLen = lengthInOurRecordedStrain();
    // The length comes back through the argument; starting at 0 gives `lastCallLen` a defined
    // value even if nothing is written.
    std::int32_t length = 0;
    selectOurLastCallSuit(length);
    c.lastCallLen = length;
    ourSideGameForcing(c.gameForcing);
    c.flagB = ourSideFlagB() != 0;
    c.slamState = ourSlamAskState();
    c.theirStrain = theirLastBidStrain();
    c.longLen = longestSuitLength();
    c.longIdx = longestSuit();
    // With two suits equally longest there is no long suit (strainChar(0) would be notrump).
    c.longSuit = c.longIdx == 0 ? kNoStrain : strainChar(c.longIdx);
}

// With 16 HCP either convention is enough, with 15 only `myT16_18` is, and from 19 neither is
// needed.
bool notrumpRangeSlamValues() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    return hcp >= 19 || (hcp >= 16 && hcp <= 18 && ourConvention("myT15_17")) ||
           (hcp >= 15 && hcp <= 18 && ourConvention("myT16_18"));
}

// Leaves `newBidLevel` as it stands; a rule that needs a particular level uses `earlyBidAt`.
void earlyBid(FifthCallEarlyContext& c, char strain) {
    c.strain = strain;
    c.decided = 1;
    makeCall(strain);
}

void earlyBidAt(FifthCallEarlyContext& c, char level, char strain) {
    // Must be stored first, because `earlyBid` makes the call at once.
    sharedGlobal().newBidLevel = level;
    earlyBid(c, strain);
}

void fifthCallEarlyRules(Flag& decided, Flag& passWanted, Flag& returnAtOnce, char& strain) {
    decided = 0;
    passWanted = 0;
    returnAtOnce = 0;
    strain = kNoStrain;
    // The context works on the caller's four variables, so nothing is copied back at the end.
    FifthCallEarlyContext c(decided, passWanted, returnAtOnce, strain);
    readFifthCallEarlyValues(c);
    earlyFirstGroups(c);
    earlyNotrumpDefenceAndMinorRules(c);
    earlyConventionContinuationsAndReplies(c);
    earlyNotrumpSlamsAndSlamTries(c);
    earlyAcolAndSettlingRules(c);
    earlyNotrumpRebidAndSupportDoubleRules(c);
    earlyClosingRules(c);
}
