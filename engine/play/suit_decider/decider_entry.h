// What the suit decider's stages share: the values read once on entry, the short readers of
// the two hands and of the cards played, and the three ways a rule ends (the top card of a
// suit, the lowest card of a suit, a picker's card). For the decider's own files only.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/types.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/suit_pick_loop.h"

namespace suit_decider {

// Read once when the decider starts.
struct DeciderEntry {
    bool opponentsHoldTrumps = false;  // the trumps are not all accounted for
    bool oursLonger = false;           // the opponents hold fewer trumps than the seat and partner
    Suit trumps = kNoSuit;
    Seat seat = kNoSeat;
    Seat partner = kNoSeat;
    Seat dummy = kNoSeat;
    bool declarerOnPlay = false;
    int tricks = 0;                  // completed tricks
    std::int32_t theirLastStrain = 0;  // strain index of the opponents' last bid (0 notrump)
    Suit longest = kNoSuit;          // the acting hand's strictly longest suit
    char ourBidLevel = '0';
    char ourBidStrain = 'b';
    Suit lastWinningSuit = kNoSuit;  // the suit of the card that won the last trick
    char level = '0';
    std::int32_t trumpFit = 0;  // the side's trumps when play began (planTrickTarget)
};

// Reads the entry values and sets curSuit to the suit of the last trick's winning card.
DeciderEntry readDeciderEntry();

// The seat's, partner's, dummy's and the dealt hand's card at a slot, and the played cards.
inline Rank s(Suit suit, int slot) { return seatRankIn(suit, slot); }
inline Rank p(Suit suit, int slot) { return partnerRankIn(suit, slot); }
inline Rank d(Suit suit, int slot) { return dummyRankIn(suit, slot); }
inline Rank acting(Suit suit, int slot) { return dealtRankIn(suit, slot); }
inline Rank out(Suit suit, int slot) { return playedRank(suit, slot); }

// The suit remembered by an earlier rule (chosenSuitMemo) and its flag.
inline Suit memoSuit() { return sharedGlobal().chosenSuitMemo; }
inline bool memoFlag() { return sharedGlobal().suitChoiceFlags[1] != 0; }
inline bool memoIsSideSuit(const DeciderEntry& e) {
    const Suit m = memoSuit();
    return inSuitRange(m) && m != e.trumps;
}
// Remembers the suit as the side's chosen suit, with its flag.
inline void rememberMemoSuit(Suit suit) {
    card_action::noteChosenSuit(suit);
}

// The seat's lowest trump, and the slot it sits in (the acting hand's trump count).
std::int32_t seatTrumpCount();
Rank seatLowestTrump(const DeciderEntry& e);
// The seat holds the master of the suit.
bool seatHoldsMasterOf(Suit suit);
// North has no plan record.
bool noPlanRecord();
// The count rule: the cards of curSuit held by the seat and partner plus those played (with
// curSuit the trump suit, twelve means one trump still out).
std::int32_t countRule();

// chosenSuit := suit, its top card, decided.
using card_action::commitSuit;
// chosenSuit := suit and its lowest card; decided unless the seat is void in it.
inline bool leadLowIn(Suit suit, Flag& decided) {
    return card_action::lowestOfChosen(suit, decided);
}
// The lowest card of chosenSuit as it stands.
inline bool leadLowInChosen(Flag& decided) {
    return card_action::lowestOfChosen(decided);
}
// A card of curSuit by the holding (chooseLowestOrTopInSuit); decided when there is one.
inline bool pickCardInCurrent(Flag& decided) {
    return card_action::playInCurrent(decided);
}
// The top card of a suit from the leader's hand (resumeFromLeader); decided when it answers.
bool resumeCard(bool keepSuit, Flag& decided);
// The seat's card of curSuit by its own holding (chooseSuitForSeat); decided when it holds one.
bool seatCardInCurrent(Flag& decided);
// Plays the seat's lowest trump: chosenSuit := trumps, the slot of the seat's trump count.
void playLowestTrump(const DeciderEntry& e, Flag& decided);

// Stage 3 and 4: trump holdings late in the hand and in slams, and the plan-record rules.
// Answers whether the decider goes on with the cashing rules from step O.
enum class AfterTrumpRules { GoOn, StepO };
AfterTrumpRules runTrumpHoldingRules(const DeciderEntry& e, Flag& decided);
AfterTrumpRules runPlanRecordRules(const DeciderEntry& e, Flag& decided);
// The last rule of stage 3: North's plan record for a king-jack-nine finesse.
AfterTrumpRules runKingJackNineRecord(const DeciderEntry& e, Flag& decided);

// Stage 5: drawing the last trumps, cashing and establishing. Some rules replace an answer of
// the trump-holding rules.
void runCashingRules(const DeciderEntry& e, Flag& decided);

// Stage 6, while undecided: partner's short long suit early, switching between the two long
// suits, the trump ten's rules, and a master to cash with one trump out.
void runSideSuitRules(const DeciderEntry& e, Flag& decided);

// Stage 7, while undecided: the slam rules on the honours of the current suit and on the
// trump ace and king.
void runSlamHonourRules(const DeciderEntry& e, Flag& decided);

// Stage 8, while undecided: trumps the suit being established, declarer longer in them than
// dummy.
void runTrumpEstablishRules(const DeciderEntry& e, Flag& decided);
// The rest of stage 8, while undecided: the trump-control rules.
void runTrumpControlRules(const DeciderEntry& e, Flag& decided);
// The last of stage 8, while undecided: leading trumps from the top or towards partner's
// honours, or a suit partner is void in first.
void runTrumpLeadRules(const DeciderEntry& e, Flag& decided);

// Stages 10 and 11, while undecided: which trump to play, when to hand the lead to partner's
// long suit, and the last leads before the planned suit's card.
void runClosingRules(const DeciderEntry& e, Flag& decided);
// Its two halves, for an earlier rule that goes straight to the last leads: drawing trumps,
// leads towards honours and which trump to play; then the last leads.
void runTrumpChoiceRules(const DeciderEntry& e, Flag& decided);
void runLastLeadRules(const DeciderEntry& e, Flag& decided);

// Stage 9 and the first trump leads of stage 10: the late small-slam trump rules, trumps toward
// the long suit, and leads from touching trump honours or toward a planned suit. Answers where
// the decider goes on: the next trump leads, the closing rules, an end with the decider's
// ending, or an end without it (nothing decided and no play from the plan).
enum class LeadRulesEnd { StepX, StepT, Return, ReturnWithoutEnding };
LeadRulesEnd runLateSlamAndTrumpLeadRules(const DeciderEntry& e, Flag& decided);

}  // namespace suit_decider
