// The lead by auction type from length and shape: the ace of a long suit, a trump from a
// top sequence, their rebid minor with an ace signal, and singletons.
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/opening_lead/lead_auction_picks.h"
#include "engine/play/opening_lead/lead_auction_tests.h"
#include "engine/play/opening_lead/lead_by_auction_rules.h"
#include "engine/play/opening_lead/lead_card_in_suit.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "engine/play/opening_lead/lead_pattern_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"

namespace {

bool leadAndRemember(AuctionLeadState& s, Suit suit) {
    if (!leadCard(s, suit, 1)) return false;
    rememberLeadRankBySeatAndSuit();
    return true;
}

// Six or more cards headed by the ace with nothing else in the suit, our side silent: the
// ace, or a singleton first when a very weak hand faces dummy's two-over-one.
void leadAceOfSixCardSuit(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit l = s.longest;
    if (l == 0 || (s.decided && topOf(g.chosenSuit) > kKing) || l == s.trumps ||
        ourHighestSuitBid() != kNoStrain || seatLengthIn(l) < 6 || topOf(l) != kAce ||
        seatRankIn(l, 2) > kNine) {
        return;
    }
    const bool weakHand = g.bidderHcp <= 5 && seatLengthIn(s.trumps) <= 2 &&
                          topOf(s.trumps) <= kJack && g.finalContract[kCallStrain] != s.as &&
                          theirSavedCallA(kCallLetter) == g.dummyLetter && theirTwoOverOneBit();
    if (weakHand) {
        for (Suit suit = 1; suit <= 4; ++suit) {
            if (suit != s.trumps && seatLengthIn(suit) == 1 && leadAndRemember(s, suit)) return;
        }
    }
    const bool keepPairLead = s.decided && s.pairTake && topOf(g.chosenSuit) < kAce &&
                              s.ob == g.actingLetter && s.os == suitStrainLetter(l);
    if (firstRememberedRank() != 0 || keepPairLead) return;
    leadCard(s, l, 1);
}

// Their first suit named again, five long here, with few trumps: a lead in it asking for
// another suit.
void leadTheirRebidSuitWithSignal(AuctionLeadState& s) {
    if (sharedGlobal().callLevel <= '5' && seatLengthIn(s.trumps) <= 3 &&
        leadFromRebidSuitWithSignal()) {
        s.decided = 1;
    }
}

// Exactly three trumps in a top sequence from the queen up: the top trump.
void leadTrumpTopSequence(AuctionLeadState& s) {
    if (seatLengthIn(s.trumps) == 3 && topOf(s.trumps) >= kQueen &&
        seatTopInSequence(s.trumps, 3)) {
        leadCard(s, s.trumps, 1);
    }
}

// Their one-level opening rebid after a one-level response in the next suit up: their first
// suit, signalling where our ace is.
void leadTheirSuitWithAceSignal(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const bool pair = (s.ts == kSpadeLetter && s.as == kHeartLetter) ||
                      (s.ts == kHeartLetter && s.as == kDiamondLetter) ||
                      (s.ts == kDiamondLetter && s.as == kClubLetter);
    if (s.tl != '1' || !pair || theirSavedCallD(kCallStrain) != s.as || s.as == g.callStrain) {
        return;
    }
    if (!leadOpponentsSuitWithAceSignal()) return;
    const Suit suit = suitOfStrainLetter(s.as);
    if (seatRankIn(suit, g.curCardIndex) == kNoCard) return;
    g.chosenSuit = suit;
    g.curSuit = suit;
    s.decided = 1;
}

// A singleton side suit the opponents did not make dangerous to lead.
bool singletonWorthLeading(Suit suit) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderPoints > 10 || seatLengthIn(suit) != 1) return false;
    return !isListedSuit(suit) || !(dummyNamedSuitInAuction(suit) && !trumpKingOrGuardedAce() &&
                                    !declarerBidSideSuit(suit));
}

// Below slam: a singleton, the unbid one after their Stayman, else the first worth leading.
void leadSingleton(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel > '5') return;
    const bool weakLongest = s.longest == 0 || seatRankIn(s.longest, 2) <= kNine;
    if (theirSideBidStayman() && weakLongest) {
        pickUnbidShortSuit(false, 1, s.decided);
        if (s.decided) {
            leadCard(s, g.chosenSuit, 1);
            return;
        }
        // No low unbid singleton: the other singletons are still tried below.
    }
    for (Suit i = 1; i <= 4 && !s.decided; ++i) {
        g.curSuit = i;
        if (i == s.trumps || !singletonWorthLeading(i)) continue;
        Flag picked = 0;
        pickUnbidTouchingHonourSuit(picked);
        if (picked && g.chosenSuit == i) {
            s.decided = 1;
            g.curSuit = i;
            return;
        }
        if (!leadAndRemember(s, i)) continue;
        if (picked && s.ob == g.actingLetter && s.os != suitStrainLetter(i)) {
            g.signalSuit = i;
            recordSeatSuit();
        }
    }
}

// A short major against their minor part-score with three small trumps: the singleton.
void leadShortMajorWithSmallTrumps(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel > '3' || !isMinorLetter(g.callStrain)) return;
    if (!pickSideSingleton()) return;
    const Suit suit = g.chosenSuit;
    const bool major = suit == kSpades || suit == kHearts;
    if (major && (dummyNamedSuitInAuction(suit) || !isListedSuit(suit)) &&
        seatLengthIn(s.trumps) == 3 && topOf(s.trumps) <= kJack) {
        leadCard(s, suit, 1);
    }
}

}  // namespace

void leadByAuctionLengthRules(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    // 26. The ace of a six-card suit (it may replace a lead from a king or lower).
    leadAceOfSixCardSuit(s);
    // 27. Their repeated suit, with a suit-preference card.
    if (!s.decided) leadTheirRebidSuitWithSignal(s);
    // 28. A trump from three in sequence.
    if (!s.decided) leadTrumpTopSequence(s);
    // 29. Their first suit with an ace signal.
    if (!s.decided) leadTheirSuitWithAceSignal(s);
    // 30. A singleton below slam.
    if (!s.decided) leadSingleton(s);
    // 31. At the six level, a singleton in dummy's suit.
    if (!s.decided && g.callLevel == '6') leadSingletonInWeakTwoSuit(s.decided);
    // 32. A short major against their minor part-score.
    if (!s.decided) leadShortMajorWithSmallTrumps(s);
}
