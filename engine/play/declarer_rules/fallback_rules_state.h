// The values the declaring side's fallback rules fix on entry, and the stages they run in, for
// the files that hold those stages.
#pragma once

#include <cstdint>

#include "engine/core/types.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/support/card_actions.h"

struct FallbackRules {
    explicit FallbackRules(Flag& flag) : decided(flag) {}

    Flag& decided;               // the caller's decided flag
    bool trumpsLocated = false;  // every trump is accounted for
    std::int32_t tricks = 0;     // completed tricks
    Seat partner = kNoSeat;
    bool declarer = false;  // the seat is declarer (else dummy)
    Suit trumps = kNoSuit;
    bool trumpMajority = false;  // our trumps outnumber those still out
    Suit saved = kNoSuit;        // the suit put back into curSuit: the last trick's suit
};

namespace fallback_rules {

// The readers and card actions every fallback stage uses.
using declarer_reads::dealt;
using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::partners;
using declarer_reads::playedAtLeast;
using card_action::notePlan;
using declarer_card::commitTop;
using declarer_card::noteChosenSuit;
using declarer_card::playLowest;

// The start and establishment-suit stages.
void runStartAndEstablishStages(FallbackRules& f);
// The trump and memo stage.
void runTrumpAndMemoStage(FallbackRules& f);
// The branch for a side suit partner is void in and the seat holds (curSuit := it).
void runPartnerVoidBranch(FallbackRules& f, Suit voidSuit);
// The branch when partner is void in no side suit the seat holds.
void runOtherSuitBranch(FallbackRules& f);
// The tail both branches lead into, and its second part.
void runTail(FallbackRules& f);
void runLateTail(FallbackRules& f);
// The tail's closing rules.
void runClosingRules(FallbackRules& f);

// Shared readers of the rules.
using declarer_reads::levelAtMostFive;
using declarer_reads::played;
using declarer_reads::smallSlam;
bool grandSlam();
// opponentsWouldSetWith(k, false): k more tricks for the opponents set the contract.
bool oppSet(std::int32_t k);
// curSeat holds a card of the suit; its partner does.
using tree_terms::seatHolds;
bool partnerHolds(Suit suit);
// A suit other than trumps.
bool isSideSuit(const FallbackRules& f, Suit suit);
// The seat's trump count and its lowest trump.
int seatTrumpCount(const FallbackRules& f);
Rank ownLowestTrump(const FallbackRules& f);
// The card plays the rules end on, each setting the decided flag: the current suit by its
// holding (chooseLowestOrTopInSuit), the top card of the current suit from the trick's leader on,
// and the seat's lowest card of chosenSuit.
bool playInCurrent(FallbackRules& f);
bool topOfCurrent(FallbackRules& f);
bool lowestOfChosen(FallbackRules& f);
// One of the seat's two long suits (longSuitsPattern, into a and b) is trumps.
bool trumpTwoSuiter(const FallbackRules& f, std::int32_t& a, std::int32_t& b);

}  // namespace fallback_rules
