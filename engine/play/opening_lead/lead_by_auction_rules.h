// What the rule groups of the lead by auction type share: the auction and hand values read
// once per lead, the state one group hands to the next, and the small ways a rule leads.
#pragma once

#include <cstdint>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/types.h"
#include "engine/play/opening_lead/lead_reads.h"

struct AuctionLeadState {
    explicit AuctionLeadState(Flag& flag) : decided(flag) {}

    Flag& decided;
    Suit longest = 0;        // the strictly longest suit, 0 on a tie
    int longestLength = 0;   // its length, 0 on a tie
    Suit trumps = 0;
    char theirTop = 'b';     // their highest named suit, 'b' none
    char tl = ' ', ts = ' ', tb = ' ';  // their last bid: level, strain, bidder
    char al = ' ', as = ' ';            // their first saved call: level, strain
    char ol = ' ', os = ' ', ob = ' ';  // our last bid; ob ' ' when our side made no bid

    Rank sequenceTop = 0;     // the top of the suit the sequence search took (13 for A-K)
    bool pairTake = false;    // the honour-pair search took a suit
    bool slamUndo = false;    // a sequence lead the slam rule may withdraw
    bool skipToAdjust = false;  // go straight to the adjustments of a decided lead
    bool ended = false;       // a rule left the lead at the cursor and ended the rule set
};

// Suit letters in bridge order for a suit index (spades 1, hearts 2, clubs 3, diamonds 4).
constexpr char suitStrainLetter(Suit suit) {
    return suit == kSpades     ? kSpadeLetter
           : suit == kHearts   ? kHeartLetter
           : suit == kClubs    ? kClubLetter
           : suit == kDiamonds ? kDiamondLetter
                               : kNoStrain;
}

// The suit of a strain letter; kNoSuit for notrump or a blank.
Suit suitOfStrainLetter(char strain);

// The contract is a game or more: 3NT, four of a major, five of a minor.
bool contractIsGame();

// The leader's top card in a suit, and the slot of the lowest card (its length).
inline Rank topOf(Suit suit) {
    return seatRankIn(suit, 1);
}
inline int lowestSlot(Suit suit) {
    return seatLengthIn(suit);
}

// Leads card n of a suit: chosenSuit and the cursor on it, decided. A suit the leader does
// not hold, or a slot off the holding, leads nothing.
bool leadCard(AuctionLeadState& s, Suit suit, int slot);

// The lowest card of a suit.
bool leadLowest(AuctionLeadState& s, Suit suit);

// Leads and records card n of a suit at once; the rest of the rules are skipped.
bool leadAndEnd(AuctionLeadState& s, Suit suit, int slot);

// The dealt trumps allow a ruff: at most three headed by the nine, or three or more headed by
// the king, or two or more headed by the ace.
bool dealtTrumpsAllowRuff(const AuctionLeadState& s);

// The first rules: transfer leads, trump leads read from the auction, the singleton.
void leadByAuctionFirstRules(AuctionLeadState& s);

// The honour-sequence rules, with the trump leads and singletons preferred to them.
void leadByAuctionSequenceRules(AuctionLeadState& s);

// The adjustments of a decided lead: a small doubleton after their Stayman, the card by the
// holding for a very weak hand.
void adjustDecidedLead(AuctionLeadState& s);

// Length and shape: the ace of a long suit, a trump from a top sequence, their rebid suit
// with an ace signal, singletons.
void leadByAuctionLengthRules(AuctionLeadState& s);

// The longest suit by its holding, five-four hands, doubletons, partner's notrump, and the
// unbid suits by the lead-card table.
void leadByAuctionLongSuitRules(AuctionLeadState& s);

// Competitive auctions, equal-length suits and the last resorts: the fourth suit, their fit,
// four-card honour suits, short suits and trumps.
void leadByAuctionLastResorts(AuctionLeadState& s);
