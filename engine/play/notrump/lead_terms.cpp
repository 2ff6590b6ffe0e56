/*
 * Gathers the facts a notrump lead rule needs and answers small questions about the hands. The
 * terms are a snapshot by value, while the card and length readers below look up the shared global
 * state at each call. Both start from curSeat, so they describe the same leader only while curSeat
 * stays put. Apart from leadCardAt, nothing here assigns to the global state directly.
 */
#include "engine/play/notrump/lead_terms.h"

#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"

NotrumpLeadTerms takeNotrumpLeadTerms() {
    const AGlobal& g = sharedGlobal();
    NotrumpLeadTerms t;
    t.tricks = completedTrickCount();
    t.lastWinnerSuit = g.lastTrickWinner.suit;
    t.dummy = dummySeat();
    t.partner = partnerOf(g.curSeat);
    t.longestHeld = strictlyLongestSuitOfCurrentHand();
    t.bothVoidSuit = firstSuitBothOpponentsShowedOut();
    t.partnerRecorded = partnerRecordedSuit();
    t.dummyShortest = dummyShortestSuit();
    t.honourBesideDummyShortness = honourSuitOppositeDummyShortness();
    return t;
}

// Slot 1 is the top card, so an empty slot 1 means the leader is void.
bool leaderHolds(Suit suit) {
    return heldRank(sharedGlobal().curSeat, suit, 1) != kNoCard;
}

// The slot is tested before anything is written, so a false answer leaves chosenSuit,
// chosenCardIndex and decided as they were and the caller can try another rule. From K-7-3, slot 2
// picks the seven.
bool leadCardAt(Suit suit, std::int32_t slot, Flag& decided) {
    if (slot < 1 || leaderCard(suit, slot) == kNoCard) return false;
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    g.chosenCardIndex = slot;
    decided = 1;
    return true;
}

Rank leaderCard(Suit suit, int slot) {
    return heldRank(sharedGlobal().curSeat, suit, slot);
}

Rank dummyCard(Suit suit, int slot) {
    return heldRank(dummySeat(), suit, slot);
}

Rank partnerCard(Suit suit, int slot) {
    return heldRank(partnerOf(sharedGlobal().curSeat), suit, slot);
}

Rank dealtCard(Suit suit, int slot) {
    return workHandRank(suit, slot);
}

Rank playedCard(Suit suit, int slot) {
    return playedRank(suit, slot);
}

int leaderLength(Suit suit) {
    return holdingLength(sharedGlobal().curSeat, suit);
}

int dummyLengthOf(Suit suit) {
    return holdingLength(dummySeat(), suit);
}

bool partnerMadeOpeningLead() {
    const AGlobal& g = sharedGlobal();
    return g.leaderLetter == seatLetter(partnerOf(g.curSeat));
}

// Compares with actingLetter, whereas partnerMadeOpeningLead works from curSeat; the two speak of
// the same partnership only while curSeat is on the acting side.
bool leaderMadeOpeningLead() {
    const AGlobal& g = sharedGlobal();
    return g.leaderLetter == g.actingLetter;
}

Rank partnerSignalCard(Suit suit, int slot) {
    const AGlobal& g = sharedGlobal();
    const Seat partner = partnerOf(g.curSeat);
    // The checks must come before the table is indexed: slot 0 or 4, or a seat or suit out of
    // range, reads as no card.
    if (!inSeatRange(partner) || !inSuitRange(suit) || slot < 1 || slot > 3) return kNoCard;
    return g.playNoteTable[partner][suit][slot].rank;
}

bool reversedSignals() {
    return ourConvention("myRevSignF");
}

bool masterElsewhere(Suit suit) {
    return findSuitWithMasterForPlay(suit) != kNoSuit;
}
