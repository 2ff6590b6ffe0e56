// The values the defending side's second call over the opponents' 1NT reads once at entry,
// shared by the files that hold its rules (the frame with Landy, Ripstra, Becker and Astro;
// Brozel; D.O.N.T., transfers and Cappelletti), and the ways those rules end.
#pragma once

#include <cstdint>

#include "engine/bidding/notrump_defence/defence_call_terms.h"
#include "engine/core/types.h"

struct DefenceAdvance {
    // Reads our side's last bid and last call, their last-bid strain, the length in our last
    // call's suit (which becomes the current suit) and the longest suit.
    DefenceAdvance(Flag& passFlag, char& strainBuffer);

    Flag& pass;        // the caller's pass flag: set when the seat is to pass
    char& strain;      // the caller's strain, in and out
    char entryStrain;  // the strain the caller held on entry
    char bidLevel, bidStrain, bidder;     // our side's last bid (B)
    char callLevel, callStrain, caller;   // our side's last call (Pl, Ps, Pm; Pm 'D' a double)
    char theirStrain;                     // their last-bid strain (Ts); ' ' when none
    std::int32_t held = 0;                // cards in our last call's suit (H); 0 notrump, -1 none
    std::int32_t longest = 0;             // the strictly longest suit; 0 on a tie
    std::int32_t length = 0;              // its length (L); 0 on a tie
    std::int32_t tricks = 0;              // its playing tricks (T)
    char longLetter = kNotrumpLetter;     // the longest suit's letter; 't' on a tie
    Flag decided = 0;                     // the local decided flag
    bool redoubled = false;               // the advancer has redoubled: the call is made

    bool longestIsMajor() const { return longest == kSpades || longest == kHearts; }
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

// A suit for a hand that holds the current suit long: the first suit (spades, hearts, clubs,
// diamonds) other than `skipA` and `skipB` with four cards, else three, two, one; 'b' none.
char firstHeldSuitSkipping(char skipA, char skipB);

// The rule groups that follow the frame's own rules. Each returns true when it ended the
// routine (a call, a pass, or on purpose no call).
bool brozelAdvanceRules(DefenceAdvance& a);
bool dontTransferCappellettiAdvanceRules(DefenceAdvance& a);
