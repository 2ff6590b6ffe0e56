/*
 * Answers questions about the deal for the defender on lead by reading the shared game record:
 * cards held now, cards dealt, cards played and the auction. The searches that return a suit run
 * from spades to diamonds and stop at the first match, with kNoSuit when no suit passes. Holdings
 * are read by slot, highest card first, and an empty slot has rank 0. Two of the tests must write
 * a shared cursor field to use a helper, and they put it back before returning.
 */
#include "engine/play/north_defence/defence_suit_tests.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

std::int32_t countCashableSuits() {
    if (!holdsMasterCard()) return 0;
    const bool drawn = trumpsAccountedFor();
    std::int32_t count = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        // Dummy cannot ruff while it still follows suit, so its trumps matter only in a suit where
        // it is void. Fewer than eight played leaves at least six cards of the suit outstanding.
        const bool noRuff = drawn || dummyLength(s) > 0 || !dummyHoldsTrump();
        if (noRuff && playedCount(s) < 8 && !opponentShowedOutOf(s)) ++count;
    }
    return count;
}

bool lastTrickWinnerBeatHonour() {
    const AGlobal& g = sharedGlobal();
    const TheDeckRec& winner = g.lastTrickWinner;
    if (g.curSuit != winner.suit || !isSideSuit(g.curSuit) || !inSuitRange(g.curSuit) ||
        playedCount(g.curSuit) >= 8) {
        return false;
    }
    int at = 0;
    // The positions follow the order of play, so an opponent who played after the winner sits one
    // or three places later. A winner in second place is tested against the third card only, and a
    // winner in fourth place has nobody after it.
    for (int pos = 1; pos <= 4; ++pos) {
        if (g.lastTrick[pos] == winner) at = pos;
    }
    auto high = [&](int pos) { return g.lastTrick[pos].rank >= kQueen; };
    if (at == 1) return high(2) || high(4);
    if (at == 2) return high(3);
    if (at == 3) return high(4);
    return false;
}

Suit dealtAceQueenTenUnderDummyKingJack() {
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s) || dealtLength(s) != 3) continue;
        if (dealt(s, 1) == kAce && dealt(s, 2) == kQueen && dealt(s, 3) == kTen &&
            dummyLength(s) == 4 && dummy(s, 1) == kKing && dummy(s, 2) == kJack) {
            return s;
        }
    }
    return kNoSuit;
}

bool partnerLeadLooksLow() {
    const AGlobal& g = sharedGlobal();
    const Suit s = g.ledCardSuit;
    if (!partnerLedOpening() || !inSuitRange(s)) return false;
    if (g.ledCardRank == kTwo) return true;
    auto holds = [s](Seat seat, Rank r) {
        for (int slot = 1; slot <= 13; ++slot) {
            if (heldRank(seat, s, slot) == r) return true;
        }
        return false;
    };
    auto played = [s](Rank r) {
        for (int slot = 1; slot <= 13; ++slot) {
            if (playedRank(s, slot) == r) return true;
        }
        return false;
    };
    int withDeclarer = 0;
    // A lower rank not found with the seat, partner, dummy or among the played cards is put down
    // to declarer. For a lead of the five the two, three and four are checked, and at most two of
    // them may be missing.
    for (Rank r = kTwo; r < g.ledCardRank; ++r) {
        if (holds(g.curSeat, r) || holds(partner(), r) || holds(dummySeat(), r) || played(r)) {
            continue;
        }
        ++withDeclarer;
    }
    return withDeclarer <= 2;
}

bool dummyControlsTwoSideSuits() {
    const AGlobal& g = sharedGlobal();
    const bool twoTrumps = inSuitRange(trumps()) && dummyLength(trumps()) >= 2;
    int count = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s)) continue;
        // An ace in curSuit does not count, but shortness there still does. A singleton ace
        // elsewhere meets both tests and adds one, not two.
        const bool ace = s != g.curSuit && dummy(s, 1) == kAce;
        const bool ruffs = dummyLength(s) <= 1 && twoTrumps;
        if (ace || ruffs) ++count;
    }
    return count >= 2;
}

bool opponentsShowedTwoLevelOrHigher() {
    if (!letterSet(theirSeatMark())) return false;
    const char level = theirLastBid(kCallLevel);
    if (level >= '3' && level <= '7') return true;
    if (level != '2') return false;
    // Two clubs is left out of the weak two-bids, so at the two level it passes only through the
    // jump overcall mark.
    const bool weakTwo =
        theirLastBid(kCallStrain) != kClubLetter && theirConvention("myTwoWeakBidF");
    return weakTwo || letterSet(sharedGlobal().weakJumpOvercallLetter());
}

bool voidSuitWasLedToTrickTwo() {
    AGlobal& g = sharedGlobal();
    // The picker leaves its answer in chosenSuit, so the caller's value is saved first and
    // restored whatever the result.
    const Suit kept = g.chosenSuit;
    const bool found = pickSideSuitSeatIsVoidIn() && g.tricksPlayed >= 1 &&
                       g.chosenSuit == g.trickHistory[2][1].suit;
    g.chosenSuit = kept;
    return found;
}

std::int32_t plannedDefenceSuit() {
    const AGlobal& g = sharedGlobal();
    const int block = seatIndexNSEW(g.curSeat);
    if (block == 0) return kNoSuit;
    // While a trump is still out, a suit dummy is void in could be ruffed there, so the plan
    // passes over it.
    const bool dummyMustHold = g.trumpContract && !trumpsAccountedFor();
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!g.defencePlanTable[block][suitIndexSHDC(s)] || ownLength(s) == 0) continue;
        if (dummyMustHold && dummyLength(s) == 0) continue;
        return s;
    }
    return kNoSuit;
}

bool onlyHonourIsOneAce() {
    AGlobal& g = sharedGlobal();
    // The helper takes no suit and works from curSuit, which the loop moves; the guard restores it
    // on either return.
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s) || own(s, 1) != kAce) continue;
        g.curSuit = s;
        if (otherSuitsHeadedLow()) return true;
    }
    return false;
}

bool countedLongSuitAceOverDummyHonour() {
    const Suit c = sharedGlobal().countedLongestSuit;
    if (!inSuitRange(c) || !isSideSuit(c) || !untouched(c) || dummyOriginalLengthOf(c) <= 5) {
        return false;
    }
    const Rank top = dummy(c, 1);
    // A-9 over dummy's Q-8 passes. A lone ace fails, because its empty second slot cannot outrank
    // anything.
    return own(c, 1) == kAce && own(c, 2) != kKing && (top == kJack || top == kQueen) &&
           dummy(c, 2) < own(c, 2);
}

bool longSuitNotBidByOpponents() {
    const AGlobal& g = sharedGlobal();
    const Suit l = strictlyLongestSuitOfCurrentHand();
    // The defence's own target suit is ruled out here too, along with the strains of the
    // opponents' last bid and two saved calls.
    return inSuitRange(l) && isSideSuit(l) && l != theirLastBidStrainIndex() &&
           l != g.defenceTarget && l != strainIndex(theirSavedCallA(kCallStrain)) &&
           l != strainIndex(theirSavedCallD(kCallStrain));
}

bool dummyControlsEverySuit() {
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        const Rank top = dummy(s, 1);
        const int n = dummyLength(s);
        // A lone king or Q-x is no control. A void counts in a side suit only, so trumps
        // themselves must be held by an honour.
        const bool control = top == kAce || (top == kKing && n >= 2) ||
                             ((top == kQueen || top == kKing) && n >= 3) ||
                             (isSideSuit(s) && n == 0 && dummyHoldsTrump());
        if (!control) return false;
    }
    return true;
}

std::int32_t otherSuitHeadedByAce() {
    const AGlobal& g = sharedGlobal();
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        // This reads the dealt hand, so an ace already played still counts.
        if (s != g.curSuit && isSideSuit(s) && dealt(s, 1) == kAce) return s;
    }
    return kNoSuit;
}

bool currentSuitAceOverDummyHonour() {
    const AGlobal& g = sharedGlobal();
    const Rank top = dummy(g.curSuit, 1);
    return inSuitRange(g.curSuit) && own(g.curSuit, 1) == kAce && (top == kQueen || top == kKing) &&
           g.curSuit == g.countedLongestSuit;
}

bool partnerTrumpMark() {
    const AGlobal& g = sharedGlobal();
    const int block = seatIndexNSEW(partner());
    const Suit t = trumps();
    return block != 0 && inSuitRange(t) && g.trickShownOut[block][t] != 0;
}
