#include "engine/play/opening_lead/lead_by_auction.h"

#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/play/opening_lead/lead_by_auction_rules.h"
#include "engine/play/support/play_cursor.h"

Suit suitOfStrainLetter(char strain) {
    const std::int32_t index = strainIndex(strain);
    return inSuitRange(index) ? index : kNoSuit;
}

bool contractIsGame() {
    const AGlobal& g = sharedGlobal();
    const char level = g.callLevel;
    if (level < '3' || level > '7') return false;
    if (level >= '5') return true;
    if (g.callStrain == kNotrumpLetter) return true;
    return level == '4' && (g.callStrain == kHeartLetter || g.callStrain == kSpadeLetter);
}

bool leadCard(AuctionLeadState& s, Suit suit, int slot) {
    if (!inSuitRange(suit) || slot < 1 || seatRankIn(suit, slot) == kNoCard) return false;
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    g.curSuit = suit;
    g.curCardIndex = slot;
    s.decided = 1;
    return true;
}

bool leadLowest(AuctionLeadState& s, Suit suit) {
    return leadCard(s, suit, lowestSlot(suit));
}

bool leadAndEnd(AuctionLeadState& s, Suit suit, int slot) {
    if (!leadCard(s, suit, slot)) return false;
    recordCardToPlay();
    s.ended = true;
    return true;
}

bool dealtTrumpsAllowRuff(const AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    const int n = g.workSuitLengths[s.trumps];
    const Rank top = g.workHand[s.trumps][1].rank;
    return (top <= kNine && n <= 3) || (top == kKing && n >= 3) || (top == kAce && n >= 2);
}

void chooseOpeningLeadByAuction(Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 1. Nothing decided yet; the working values from the auction records and the hand.
    decided = 0;
    g.chosenSuit = 0;
    if (!inSeatRange(g.curSeat) || !g.trumpContract || !inSuitRange(g.trumpSuit)) return;

    AuctionLeadState s(decided);
    s.longest = longestSuit();
    s.longestLength = longestSuitLength();
    s.trumps = g.trumpSuit;
    s.theirTop = theirHighestSuitBid();
    s.tl = theirLastBid(kCallLevel);
    s.ts = theirLastBid(kCallStrain);
    s.tb = theirLastBid(kCallLetter);
    s.al = theirSavedCallA(kCallLevel);
    s.as = theirSavedCallA(kCallStrain);
    CallChars ours{};
    ourLastBid(ours);
    s.ol = ours[kCallLevel];
    s.os = ours[kCallStrain];
    s.ob = ours[kCallLetter];
    loadBidderHighCardPoints();

    // 2. The rules in order, each tried while nothing is decided.
    // Transfers, trump leads read from the auction, and the singleton.
    leadByAuctionFirstRules(s);
    // Honour sequences and pairs, unless a lead is already fixed.
    if (!decided && !s.skipToAdjust) leadByAuctionSequenceRules(s);
    if (s.ended) return;
    // Adjustments of the lead fixed so far.
    adjustDecidedLead(s);
    // Length and shape.
    leadByAuctionLengthRules(s);
    // The longest suit, doubletons, partner's notrump, and the unbid suits by their holding.
    leadByAuctionLongSuitRules(s);
    if (s.ended) return;
    // Competitive auctions, equal-length suits and the last resorts.
    leadByAuctionLastResorts(s);
    if (s.ended) return;

    // The lead is fixed: it goes to the cursor and is recorded for the table.
    if (decided) {
        g.curSuit = g.chosenSuit;
        recordCardToPlay();
    }
}
