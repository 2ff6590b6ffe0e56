// The lead by auction type from honour sequences: ace-king or three in sequence, honour
// pairs and broken sequences, with the trump leads, singletons and their first suit that
// the auction prefers to them; then the adjustments of a lead already fixed.
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/opening_lead/lead_auction_picks.h"
#include "engine/play/opening_lead/lead_auction_tests.h"
#include "engine/play/opening_lead/lead_by_auction_rules.h"
#include "engine/play/opening_lead/lead_card_in_suit.h"
#include "engine/play/opening_lead/lead_memory.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"

namespace {

bool ourSideSilent(const AuctionLeadState& s) {
    return !isSetLetter(s.ob);
}

int trumpLength(const AuctionLeadState& s) {
    return seatLengthIn(s.trumps);
}

bool isSideSuit(const AuctionLeadState& s, Suit suit) {
    return inSuitRange(suit) && suit != s.trumps;
}

// Ace-king, or three in sequence from the ten up, in a side suit.
bool takeTopSequence(AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (!isSideSuit(s, suit)) continue;
        const bool aceKing = seatRankIn(suit, 2) == kKing;
        const bool take = (aceKing && !otherSuitHasTopSequence(suit)) ||
                          (topOf(suit) >= kTen && seatTopInSequence(suit, 3) &&
                           !bidSuitLacksTopHonour(suit));
        if (!take) continue;
        const Rank topTrump = topOf(s.trumps);
        const bool kingFirst = g.levelAdvanced && aceKing &&
                               (ourHighestSuitBidIndex() == suit ||
                                (topTrump != kNoCard && topTrump <= kJack));
        leadCard(s, suit, kingFirst ? 2 : 1);
        s.sequenceTop = aceKing ? kAce : topOf(suit);
        return true;
    }
    return false;
}

// A king-headed sequence in an unbid suit, honour doubleton in trumps, against their game
// after a one-level opening and a new suit: the top trump.
bool leadTrumpFromHonourDoubleton(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const char dStrain = theirSavedCallD(kCallStrain);
    if (topOf(g.chosenSuit) != kKing || isListedSuit(g.chosenSuit) || !ourSideSilent(s) ||
        g.callLevel != '4' || trumpLength(s) != 2 || topOf(s.trumps) < kJack ||
        s.theirTop == kNoStrain || s.al != '1' || !isSuitLetter(s.as) ||
        dStrain == kNotrumpLetter || dStrain == s.ts || dStrain == s.theirTop ||
        anOpponentMadeJumpShift()) {
        return false;
    }
    leadAndEnd(s, s.trumps, 1);
    g.leadMemo = s.trumps;
    return s.ended;
}

// A strong hand with a king-headed lead against their part-score: a low trump instead.
bool leadLowTrumpWithStrongHand(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit t = s.trumps;
    const Rank top = topOf(t);
    const bool honourTrumps = (top == kKing || top == kAce) &&
                              (seatRankIn(t, 3) != kNoCard ||
                               (top == kAce && seatRankIn(t, 2) != kNoCard)) &&
                              seatRankIn(t, 4) == kNoCard;
    const bool longSmallTrumps =
        trumpLength(s) >= 4 && top <= kNine && (s.longest == 0 || topOf(s.longest) <= kJack);
    if (g.bidderHcp < 13 || topOf(g.chosenSuit) != kKing || seatRankIn(t, 2) > kTen ||
        isListedSuit(g.chosenSuit) || !ourSideSilent(s) || g.callLevel > '3' ||
        !(honourTrumps || longSmallTrumps) || s.theirTop == kNoStrain ||
        (s.as == kNotrumpLetter && s.al == '2') || theirSavedCallD(kCallStrain) != s.theirTop ||
        anOpponentMadeJumpShift()) {
        return false;
    }
    if (!leadLowest(s, t)) return false;
    g.leadMemo = t;
    s.ended = true;  // the driver records the card at the cursor
    return true;
}

// Their two-level opening, then 2NT and a new suit that is our king-headed lead: a trump.
bool leadTrumpAfterTheirTwoClubs(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    if (topOf(chosen) != kKing || !ourSideFlagF() || s.ts != kClubLetter ||
        theirConvention("myACOLF") || s.as != kDiamondLetter || s.al != '2' ||
        theirSavedCallE(kCallLevel) != '2' || theirSavedCallE(kCallStrain) != kNotrumpLetter ||
        oppBidRecF(kCallStrain) != suitStrainLetter(chosen) || chosen == s.trumps ||
        g.workSuitLengths[s.trumps] < 3 || g.workHand[s.trumps][1].rank > kTen) {
        return false;
    }
    leadTrumpSecondOrFourth(s.decided);
    g.curSuit = g.chosenSuit;
    recordCardToPlay();
    g.leadMemo = s.trumps;
    s.ended = true;
    return true;
}

// King-queen and length in their suit, or ace-king beside the sequence taken.
bool takeHonourPair(AuctionLeadState& s, Suit taken) {
    for (Suit j = 1; j <= 4; ++j) {
        if (j == taken) continue;
        const bool take =
            isListedSuit(j)
                ? (j != s.trumps && seatLengthIn(j) >= 4 && topOf(j) == kKing &&
                   seatRankIn(j, 2) == kQueen && (taken == 0 || topOf(taken) <= kQueen))
                : (seatRankIn(j, 2) == kKing && seatLengthIn(j) >= 4 && taken != 0);
        if (take && leadCard(s, j, 1)) {
            s.pairTake = true;
            return true;
        }
    }
    return false;
}

// A weak hand at game that bid its suit: the side singleton, asking for our suit back.
bool leadSingletonWithPreference(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel < '4' || g.bidderHcp > 9 || g.overcallMark == partnerLetter() ||
        g.overcallMark == g.actingLetter || !hasSingleton() || s.ob != g.actingLetter) {
        return false;
    }
    const Suit kept = g.chosenSuit;
    if (!pickSideSingleton() || ourLastBidStrainIndex() == g.chosenSuit ||
        !dealtTrumpsAllowRuff(s)) {
        g.chosenSuit = kept;  // no lead here: the earlier choice stands
        return false;
    }
    const Suit singleton = g.chosenSuit;
    g.signalSuit = singleton;
    recordSeatSuit();
    leadAndEnd(s, singleton, 1);
    return true;
}

// Ace and one trump with a good hand: the king from a king doubleton.
void leadKingDoubleton(AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || g.bidderPoints < 10 || g.workSuitLengths[s.trumps] != 2 ||
        g.workHand[s.trumps][1].rank != kAce) {
        return;
    }
    if (pickUnbidKingDoubleton() && leadCard(s, g.chosenSuit, 1)) {
        rememberLeadRankBySeatAndSuit();
    }
}

// A-K-J, K-Q-10, Q-J-9 or J-10-8 outside their major, against game: its top card.
bool takeBrokenSequence(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const char markB = g.auctionCharB;
    const bool highEnough =
        g.callLevel >= '4' || (g.callLevel == '3' && markB != ' ' && markB != g.actingLetter &&
                               markB != partnerLetter());
    if (!highEnough) return false;
    if ((g.bidderPoints <= 6 && hasSingleton()) || (hasSingleton() && !isListedSuit(g.chosenSuit))) {
        return false;
    }
    const bool theirMajorOrNotrump =
        s.ts == kHeartLetter || s.ts == kSpadeLetter || s.ts == kNotrumpLetter;
    const Suit chosen = g.chosenSuit;
    for (Suit j = 1; j <= 4; ++j) {
        if (j == chosen || j == s.trumps) continue;
        if (theirMajorOrNotrump && j == suitOfStrainLetter(s.ts)) continue;
        const Rank top = topOf(j);
        const bool broken = top >= kJack && seatRankIn(j, 2) == top - 1 &&
                            seatRankIn(j, 3) == top - 3;
        const bool beats = chosen == 0 || (topOf(chosen) <= kQueen && top > topOf(chosen));
        if (broken && beats && leadCard(s, j, 1)) {
            switchToKingQueenOrDoubleton(s.sequenceTop);
            g.curSuit = g.chosenSuit;
            return true;
        }
    }
    return false;
}

// Whether a suit's top three cards are in sequence.
bool topThreeInSequence(Suit suit) {
    return inSuitRange(suit) && seatTopInSequence(suit, 3);
}

// Ace-king or king-queen that beats the lead so far, against game. Answers whether the
// doubleton-to-singleton step follows.
bool takeStrongerHonourPair(AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    const Suit b = g.chosenSuit;
    const bool cardOne = s.decided && g.curCardIndex == 1;
    for (Suit j = 1; j <= 4; ++j) {
        if (j == b || !isSideSuit(s, j)) continue;
        const Rank top = topOf(j);
        if (top < kKing || seatRankIn(j, 2) != top - 1) continue;
        if (!(b == 0 || (topOf(b) <= kQueen && topOf(b) < top))) continue;
        const bool keepSequence = s.decided && topThreeInSequence(b) && !topThreeInSequence(j);
        if (!keepSequence && (seatLengthIn(j) >= 4 || topThreeInSequence(j) || !isListedSuit(j))) {
            return leadCard(s, j, 1);
        }
        return cardOne;
    }
    return cardOne;
}

// A doubleton lead with small trumps: an unbid singleton instead.
void replaceDoubletonBySingleton(AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    const Suit chosen = g.chosenSuit;
    if (chosen == 0 || seatLengthIn(chosen) != 2 || topOf(s.trumps) > kQueen) return;
    for (Suit j = 1; j <= 4; ++j) {
        if (j == chosen || j == s.trumps || isListedSuit(j) || seatLengthIn(j) != 1) continue;
        if (!slamAskPastAcesOrNoControlFlags() && leadCard(s, j, 1)) {
            rememberLeadRankBySeatAndSuit();
        }
        return;
    }
}

bool fewSmallTrumps(const AuctionLeadState& s, Rank highest) {
    return trumpLength(s) <= 2 && topOf(s.trumps) <= highest;
}

// A very weak hand with few trumps: an unbid singleton rather than the low sequence or other
// lead already chosen (partner is the one with entries to give the ruff).
void leadSingletonOfWeakHand(AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    if (g.bidderHcp > 5 || !fewSmallTrumps(s, kJack)) return;
    const Suit chosen = g.chosenSuit;
    if (chosen == 0 || slamAskPastAcesOrNoControlFlags()) return;
    for (Suit j = 1; j <= 4; ++j) {
        if (!isSideSuit(s, j) || j == chosen || isListedSuit(j) || seatLengthIn(j) != 1) continue;
        if (leadCard(s, j, 1)) rememberLeadRankBySeatAndSuit();
        return;
    }
}

// A weak hand against a part-score: a singleton ace goes to the cursor (led only when a lead
// is already fixed).
void noteBlankAce(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (g.bidderHcp > 9 || !fewSmallTrumps(s, kJack) || g.callLevel > '3') return;
    if (findSuitWithBlankAce(false)) {
        g.curSuit = g.chosenSuit;
        g.curCardIndex = 1;
    }
}

// A weak hand with length in their first suit, which they bid twice: lead it, noting the
// suit where we hold a master.
void leadTheirFirstSuit(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const Suit x = suitOfStrainLetter(s.as);
    const Suit chosen = g.chosenSuit;
    if (!s.decided || s.sequenceTop > kJack || g.bidderHcp > 9 || !inSuitRange(x) ||
        x == chosen || !fewSmallTrumps(s, kKing) || g.callLevel > '4' ||
        s.theirTop == kNoStrain) {
        return;
    }
    const bool longInIt = s.theirTop != s.as && seatLengthIn(x) >= 4;
    const bool rebid = s.ts == s.as || theirSavedCallD(kCallStrain) == s.as;
    if (!rebid || !longInIt) return;
    const Suit master = findSuitWithMasterForPlay(chosen);
    if (!inSuitRange(master)) return;
    g.signalSuit = master;
    recordSeatSuit();
    const bool higherThanLead = suitStrainLetter(x) > suitStrainLetter(chosen);
    leadCard(s, x, higherThanLead ? 1 : lowestSlot(x));
}

}  // namespace

void leadByAuctionSequenceRules(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    // 10. Ace-king or a three-card sequence in a side suit.
    const bool tookSequence = takeTopSequence(s);
    s.slamUndo = !(tookSequence && s.sequenceTop == kAce);
    if (tookSequence) {
        // Instead of a king-headed lead:
        // 11. a trump from an honour doubleton;
        // 12. a low trump with a strong hand;
        // 13. a trump after their two-level opening. Ace-king goes on to the adjustments.
        if (leadTrumpFromHonourDoubleton(s) || leadLowTrumpWithStrongHand(s) ||
            leadTrumpAfterTheirTwoClubs(s)) {
            return;
        }
        if (s.sequenceTop == kAce) return;
    }
    // 14. King-queen and length in their suit, or ace-king beside the sequence.
    if (takeHonourPair(s, tookSequence ? g.chosenSuit : 0)) return;
    // 15. The side singleton with a suit-preference record.
    if (leadSingletonWithPreference(s)) return;
    // 16. The king from a king doubleton beside ace-one of trumps.
    if (!s.decided) leadKingDoubleton(s);
    // 17. A broken sequence against game.
    if (takeBrokenSequence(s)) return;
    // 18. A stronger honour pair against game;
    // 19. then an unbid singleton for a doubleton.
    if (g.callLevel >= '4' && takeStrongerHonourPair(s)) replaceDoubletonBySingleton(s);
    // A weak hand without a sequence from the jack up:
    if (s.sequenceTop <= kJack) {
        // 20. an unbid singleton in place of the lead chosen so far;
        leadSingletonOfWeakHand(s);
        // 21. a singleton ace.
        noteBlankAce(s);
    }
    // 22. No sequence lead at a slam in a suit they named.
    if (s.slamUndo && s.decided && g.callLevel >= '6' && isListedSuit(g.chosenSuit)) {
        s.decided = 0;
        return;
    }
    // 23. Their first suit, rebid, with length.
    leadTheirFirstSuit(s);
}

void adjustDecidedLead(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (!s.decided) return;
    // 24. After their Stayman, a small unbid doubleton instead of a major lead.
    const bool weakLongest = s.longest == 0 || seatRankIn(s.longest, 2) <= kNine;
    if (theirSideBidStayman() && weakLongest &&
        (g.chosenSuit == kSpades || g.chosenSuit == kHearts) && !s.pairTake &&
        s.sequenceTop != kAce && g.workHand[s.trumps][1].rank == kAce) {
        const Suit kept = g.chosenSuit;
        const int keptSlot = g.curCardIndex;
        Flag found = 0;
        pickUnbidShortSuit(false, 2, found);
        if (found) {
            leadCard(s, g.chosenSuit, 1);
        } else {
            g.chosenSuit = kept;
            g.curCardIndex = keptSlot;
        }
    }
    // 25. A very weak hand with a trump or none, their rebid suit apart: the card by the
    // holding in the first unbid suit that gives one.
    if (!s.pairTake && ourSideSilent(s) && g.bidderHcp <= 6 && trumpLength(s) <= 1 &&
        s.ts != s.theirTop && s.theirTop != kNoStrain && g.callLevel <= '5' &&
        s.longest == g.chosenSuit && s.sequenceTop <= kJack && !theirSideBidStayman()) {
        for (Suit i = 1; i <= 4; ++i) {
            if (isListedSuit(i)) continue;
            g.curSuit = i;
            Flag local = 0;
            chooseLeadCardInSuit(local);
            if (local && seatRankIn(i, g.curCardIndex) != kNoCard) {
                g.chosenSuit = i;
                return;
            }
        }
        g.curSuit = g.chosenSuit;
    }
}
