// The entry of the sixth call's rule set: the working values read once, then the rule groups
// in the order the cascade tries them.
#include "engine/bidding/late_auction/sixth_call_rule_set.h"

#include "engine/bidding/late_auction/sixth_call_rule_set_context.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"

void readSixthCallRuleSetValues(SixthCallRuleSetContext& c) {
    c.stage = ourStage();
    // A few rules (139, 157, 169, 184) ask for our side's jump afresh; every rule of the set
    // that marks a jump also makes its call, so the fresh answer is still this entry value.
    c.jumpBid = ourSideMadeJumpBid();
    c.partnerJumpShift = partnerMadeJumpShift();
    c.highSuit = ourHighestSuitBid();
    const CallChars bid = ourLastBidCopy();
    c.lastBid = {bid[kCallLevel], bid[kCallStrain], bid[kCallLetter]};
    c.lastCall = {ourLastCall(static_cast<std::int32_t>(kCallLevel)),
                  ourLastCall(static_cast<std::int32_t>(kCallStrain)), kUnset};
    c.savedE = {ourSavedCallE(static_cast<std::int32_t>(kCallLevel)),
                ourSavedCallE(static_cast<std::int32_t>(kCallStrain)), kUnset};
    // The current suit moves to our last call's strain and stays there for the rules.
    selectOurLastCallSuit(c.lastCallLen);
    c.savedD = readLateCallRecord(ourSavedCallD);
    c.longIdx = longestSuit();
    c.savedA = {kUnset, ourSavedCallA(static_cast<std::int32_t>(kCallStrain)), kUnset};
    c.longLen = longestSuitLength();
    c.lastBidLen = lengthInOurLastBidSuit();
    c.twoOverOne = ourSideMadeTwoOverOne();
    ourSideGameForcing(c.gameForcing);
    c.longSuit = strainChar(c.longIdx);
    c.theirBid = readLateCallRecord(theirLastBid);
}

void sixthCallRuleSet(Flag& decided, Flag& passWanted) {
    SixthCallRuleSetContext c(decided, passWanted);
    readSixthCallRuleSetValues(c);
    sixthCallFirstRules(c);
    sixthCallNoSuitAndSlamTryRules(c);
    sixthCallAceAskAndNotrumpRebidRules(c);
    sixthCallInvertedMinorAndDefenceRules(c);
    sixthCallInterferenceAndPreferenceRules(c);
    sixthCallRaiseAndMinorSlamRules(c);
    sixthCallJumpReplyAndLongSuitRules(c);
    sixthCallSplinterAndLastSlamRules(c);
}
