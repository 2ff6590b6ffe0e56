/*
 * Gathers the seat, trump and trick facts once into a FallbackRules value and passes it through
 * the stages in a fixed order, ending in the tail. The stages share the caller's decided flag by
 * reference and the suits kept in the global state, so their order matters. The small helpers give
 * those stages common tests and card plays.
 */
#include "engine/play/declarer_rules/fallback_rules.h"

#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/declarer_rules/fallback_rules_state.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace fallback_rules {

bool grandSlam() {
    // The level is held as a character, so it is compared with '7', not the number 7.
    return sharedGlobal().callLevel == '7';
}
bool oppSet(std::int32_t k) {
    return opponentsWouldSetWith(k, false);
}
bool partnerHolds(Suit suit) {
    return partnerRankIn(suit, 1) != kNoCard;
}
bool isSideSuit(const FallbackRules& f, Suit suit) {
    // The range test comes first because an unset suit would also differ from trumps.
    return inSuitRange(suit) && suit != f.trumps;
}
int seatTrumpCount(const FallbackRules& f) {
    return f.declarer ? trumpHeldCount() : dummyTrumpCount();
}
Rank ownLowestTrump(const FallbackRules& f) {
    // Cards are indexed from 1 at the top, so the count is also the lowest card's index: with
    // three trumps, card 3.
    return seatRankIn(f.trumps, seatTrumpCount(f));
}
bool playInCurrent(FallbackRules& f) {
    return card_action::playInCurrent(f.decided);
}
bool topOfCurrent(FallbackRules& f) {
    return card_action::resumeTop(f.decided);
}
bool lowestOfChosen(FallbackRules& f) {
    return card_action::lowestOfChosen(f.decided);
}
bool trumpTwoSuiter(const FallbackRules& f, std::int32_t& a, std::int32_t& b) {
    return longSuitsPattern(a, b) && (a == f.trumps || b == f.trumps);
}

}  // namespace fallback_rules

void northDeclarerFallbackRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided) return;
    FallbackRules f(decided);
    f.trumpsLocated = trumpsAccountedFor();
    f.tricks = completedTrickCount();
    f.partner = partnerSeat();
    f.declarer = isCurrentSeatDeclarer();
    f.trumps = g.trumpSuit;
    f.trumpMajority = trumpsOutstandingMore();
    f.saved = g.lastTrickWinner.suit;
    g.curSuit = f.saved;
    // Without a trump suit the rules stop here, with curSuit already changed.
    if (!inSuitRange(f.trumps)) return;

    fallback_rules::runStartAndEstablishStages(f);
    fallback_rules::runTrumpAndMemoStage(f);
    if (decided) return;

    // A side suit partner is void in has rules of its own; otherwise the other-suit rules.
    if (pickSuitPartnerIsVoidIn()) {
        fallback_rules::runPartnerVoidBranch(f, g.chosenSuit);
    } else {
        fallback_rules::runOtherSuitBranch(f);
    }
    // Runs after either branch, even one that has decided.
    fallback_rules::runTail(f);
}
