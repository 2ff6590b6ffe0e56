// Terms and exits that the two halves of the convention tail share.
#pragma once

#include <cstdint>

#include "engine/bidding/responder_rebid/convention_context.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"

// What a tail rule hands back: go on with the next rule, jump on to a later rule, or end.
struct ConventionTailStep {
    enum class Kind { Next, JumpTo, Ended };
    Kind kind = Kind::Next;
    std::int32_t rule = 0;

    static ConventionTailStep next() { return {}; }
    static ConventionTailStep jumpTo(std::int32_t rule) { return {Kind::JumpTo, rule}; }
    static ConventionTailStep ended() { return {Kind::Ended, 0}; }
};

using ConventionTailRule = ConventionTailStep (*)(ConventionContext&);

// Neither a pass nor a call has been chosen yet.
inline bool tailOpen(const ConventionContext& c) {
    return !c.passWanted && !c.callChosen;
}

inline bool isPartnerLetter(char letter) {
    return letter == partnerLetter();
}
inline bool isActingLetter(char letter) {
    return letter == sharedGlobal().actingLetter;
}

// A void, or a singleton that is not the king, queen or jack (any singleton with the points
// given).
inline bool slamShortness(std::int32_t pointsForAnySingleton) {
    return hasVoid() ||
           (hasSingleton() &&
            (!singletonHonourNotAce() || sharedGlobal().combinedPoints >= pointsForAnySingleton));
}

// Exit Call: the bid in `strain` (level as newBidLevel holds), saved as our saved call E.
ConventionTailStep conventionTailCall(ConventionContext& c, char strain);
// The same at the level given ('1' the cheapest legal level).
ConventionTailStep conventionTailCall(ConventionContext& c, char level, char strain);

// The rules of the second half: help-suit tries, slam sequences and closing rules.
ConventionTailStep answerHelpSuitTryRule(ConventionContext& c);                // R105
ConventionTailStep weakHelpSuitTryRule(ConventionContext& c);                  // R106
ConventionTailStep helpSuitReplyAfterOurTwoNotrumpRule(ConventionContext& c);  // R107
ConventionTailStep grandOrSmallSlamRule(ConventionContext& c);                 // R108
ConventionTailStep ourSuitOverTheirFourLevelRule(ConventionContext& c);        // R109
ConventionTailStep supportRulesStep(ConventionContext& c);                     // R110
ConventionTailStep slamAskDispatchRule(ConventionContext& c);                  // R111
ConventionTailStep stopAfterOurDoubleRule(ConventionContext& c);               // R112
ConventionTailStep acolContinuationRule(ConventionContext& c);                 // R113
ConventionTailStep cueBidAfterRedoubleSequenceRule(ConventionContext& c);      // R114
ConventionTailStep rebidOurSuitCheapestRule(ConventionContext& c);             // R115
ConventionTailStep cueBidAfterPartnersRedoubleRule(ConventionContext& c);      // R116
ConventionTailStep stopOverTransferSequenceRule(ConventionContext& c);         // R117
ConventionTailStep notrumpInTransferSequenceRule(ConventionContext& c);        // R118
ConventionTailStep partnersJumpInOurMinorRule(ConventionContext& c);           // R119
ConventionTailStep newMinorWithSingletonHonourRule(ConventionContext& c);      // R120
ConventionTailStep keyCardAskWithLongMinorRule(ConventionContext& c);          // R121
ConventionTailStep newMinorWithLongSuitRule(ConventionContext& c);             // R122
ConventionTailStep cueBidOverTheirTwoNotrumpRule(ConventionContext& c);        // R123
ConventionTailStep newMinorWithShortnessRule(ConventionContext& c);            // R124
ConventionTailStep afterPartnersFiveNotrumpReplyRule(ConventionContext& c);    // R125
