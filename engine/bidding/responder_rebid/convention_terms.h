// The small terms and the endings the groups of the fourth call's convention rules share: who
// made a call, the shape of a suit, and the ways a rule ends (a bid made here, a call made by a
// service, a pass wanted, a double).
#pragma once

#include <cstdint>

#include "engine/bidding/responder_rebid/convention_context.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"

namespace convention_rules {

inline bool isPartner(char letter) {
    return letter == partnerLetter();
}
inline bool isActing(char letter) {
    return letter == sharedGlobal().actingLetter;
}
// A strain that ranks below hearts: a minor, 'b' or blank.
inline bool belowMajors(char strain) {
    return strain <= 'g';
}
// The suit holds five cards or more.
inline bool hasFiveCards(char strain) {
    return cardOf(strain, 5) != kNoCard;
}
// A void, or a singleton that is not the king, queen or jack.
inline bool lowOrAceShortness() {
    return hasVoid() || (hasSingleton() && !singletonHonourNotAce());
}
// Two aces, or one with the king of our agreed suit.
inline bool enoughAcesForAsk() {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces >= 1 && holdsKingInOurHighestSuit());
}
// The partnership's points lie between the two figures.
inline bool combinedBetween(std::int32_t low, std::int32_t high) {
    const std::int32_t points = sharedGlobal().combinedPoints;
    return points >= low && points <= high;
}

// Support doubles are on and we answered in a major at the one or two level.
bool supportDoubleStart(const ConventionContext& c);
// After that start the opponents doubled partner's bid, and the double stands below game.
bool theirDoubleStands(const ConventionContext& c);

// Exit Call: the bid in `strain` at the level held in newBidLevel, kept as our saved call E.
ConventionRoute bidAndEnd(ConventionContext& c, char strain);
// Exit Call at the level given ('1' the cheapest legal level).
ConventionRoute bidAndEnd(ConventionContext& c, char level, char strain);
// Pass wanted: the side stops, and the block returns.
ConventionRoute passAndReturn(ConventionContext& c);
// Pass wanted, and the tail rules still run from the rule given (they test the flag).
ConventionRoute passThenTail(ConventionContext& c, std::int32_t rule);
// A penalty double made here: with `markDoubler` the doubler's has-doubled flag is set first;
// with `saveAsF` the double is kept as our saved call F. Exit Decided. A double the auction
// does not allow is no call: the block goes on with its next group.
ConventionRoute doubleAndEnd(ConventionContext& c, bool markDoubler, bool saveAsF);
// The ending after a rule block that only chooses (Drury, forcing 1NT, the slam rules): a pass
// wanted returns; no call chosen (or a choice that names no strain) goes on with the tail from
// its three-level rules; otherwise the chosen strain is bid at the level the block left.
ConventionRoute handOffEnding(ConventionContext& c);

}  // namespace convention_rules
