// The values the defending side's second call over the opponents' 1NT reads once at entry,
// shared by the files that hold its rules (the frame with Landy, Ripstra, Becker and Astro;
// Brozel; D.O.N.T., transfers and Cappelletti), and the ways those rules end.
#pragma once

#include <cstdint>

#include "engine/bidding/notrump_defence/defence_call_terms.h"
#include "engine/core/types.h"

struct DefenceAdvance : DefenceCallValues {
    // Reads the entry values and their last-bid strain.
    DefenceAdvance(Flag& passFlag, char& strainBuffer);

    Flag& pass;              // the caller's pass flag: set when the seat is to pass
    char& strain;            // the caller's strain, in and out
    char entryStrain;        // the strain the caller held on entry
    char theirStrain;        // their last-bid strain (Ts); ' ' when none
    Flag decided = 0;        // the local decided flag
    bool redoubled = false;  // the advancer has redoubled: the call is made
};

// The endings. Bid: the bid-decided mark, the call in `strain` at newBidLevel, our side's
// saved call and the contract copy. A plain bid: the same without the bid-decided mark. Pass:
// the pass flag. Hand over: the contested-call rules choose and make the call; then, when
// `copyContract`, the contract copy unless they declined.
void defenceBid(DefenceAdvance& a, char strain);
void defenceBidAt(DefenceAdvance& a, char level, char strain);
void defencePlainBid(DefenceAdvance& a, char strain);
void defencePass(DefenceAdvance& a);
void defenceHandOver(DefenceAdvance& a, bool copyContract = true);

// The first suit (spades, hearts, clubs, diamonds) of four cards or more, skipping the
// opponents' suit: the suit their recorded transfer shows while a transfer is pending or
// answered, otherwise their last-bid strain; 'b' when none.
char fourCardSuitAvoidingTheirs();

// With two equal suits of five or more: the first suit (spades, hearts, clubs, diamonds) other
// than the higher equal suit with five cards headed by the jack or better and ranking above
// their last-bid strain; failing that the higher equal suit itself when it ranks above their
// strain and is headed by the jack or better; 'b' otherwise.
char equalTwoSuiterBidSuit();

// Partner's three-level call (a three-suiter short in that suit) under Brozel or transfers:
// a pass while their transfer stands answered; otherwise a new suit or notrump over them, left
// in `chosen` with the local decided flag. When that chooses nothing: a pass, unless partner
// made the current bid in our longest suit; then the first other suit (spades, hearts, clubs,
// diamonds, skipping their suit) with four cards, else three, two, one. True when the call is
// settled here; false leaves `chosen` for the defence's own corrections.
bool newSuitOverPartnersThreeLevelCall(DefenceAdvance& a, char& chosen);

// The rule groups that follow the frame's own rules. Each returns true when it ended the
// routine (a call, a pass, or on purpose no call).
bool brozelAdvanceRules(DefenceAdvance& a);
bool dontTransferCappellettiAdvanceRules(DefenceAdvance& a);
