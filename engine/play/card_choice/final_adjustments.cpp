#include "engine/play/card_choice/final_adjustments.h"

#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/chooser_predicates.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// The card the lead-low choice remembered before it moved the cursor.
struct RememberedCard {
    Suit suit = kNoSuit;
    Rank rank = kNoCard;
};

// The slot of the seat's card of that rank in the suit; 0 when it no longer holds it.
int seatSlotOfRank(Suit suit, Rank rank) {
    if (rank == kNoCard) return 0;
    for (int k = 1; k <= 13; ++k) {
        if (seatRankIn(suit, k) == rank) return k;
    }
    return 0;
}


// The declaring side leads low from a suit it cannot yet run, or exits.
Final declaringSideLowLead(Chooser& c, Sweeps& s, RememberedCard& kept) {
    AGlobal& g = sharedGlobal();
    // 9.8.1 In notrump, a low lead from a master suit when the held-back suit is a master suit
    // too.
    if (!g.trumpContract && findSuitToLeadLow() && g.chosenSuit != g.cardChoiceMemoB &&
        holdsMasterInSuit(g.chosenSuit) && c.heldBack != kNoSuit && c.heldBack != g.chosenSuit &&
        holdsMasterInSuit(c.heldBack) && s.firstCandidate == c.heldBack) {
        lowestCardOf(g.chosenSuit);
        exitRestoreFlags(c);
        return Final::Played;
    }
    if (!c.trumpsSettled) return Final::HandOver;
    const bool exitAvailable = exitSuitDiffersFromCurrent();
    bool lowSuit = false;
    if (!exitAvailable) lowSuit = findSuitToLeadLow() && g.chosenSuit != g.cardChoiceMemoB;
    if (!(exitAvailable || lowSuit)) return Final::HandOver;
    if (!g.trumpContract && g.chosenSuit == g.cardChoiceMemoB) return Final::HandOver;
    // 9.8.2 Remember the cursor card, then move to the low card of the suit found.
    Suit rememberedSuit = kNoSuit;
    Rank rememberedRank = kNoCard;
    if (seatHoldsCursorCard()) {
        rememberedSuit = g.curSuit;
        rememberedRank = seatRank(g.curCardIndex);
    } else if (inSuitRange(g.curSuit) && seatRank(3) != kNoCard) {
        rememberedSuit = g.curSuit;
        rememberedRank = seatRank(3);
    }
    kept.suit = rememberedSuit;
    kept.rank = rememberedRank;
    const Suit previousSuit = g.curSuit;
    const std::int32_t previousSlot = g.curCardIndex;
    lowestCardOf(g.chosenSuit);
    if (rememberedSuit != kNoSuit && !exitAvailable && seatRankIn(rememberedSuit, 3) != kNoCard &&
        partnerRankIn(rememberedSuit, 1) == partnerRankIn(rememberedSuit, 2) + 1 &&
        partnerRankIn(rememberedSuit, 3) != kNoCard && !findSuitToCashOrEstablish(false) &&
        partnerCanRunSuitSeatVoid()) {
        g.chosenSuitMemo = rememberedSuit;
        return Final::HandOver;
    }
    if (rememberedSuit != kNoSuit && !exitAvailable && rememberedRank < seatRank(g.curCardIndex)) {
        lowestCardOf(rememberedSuit);
        g.chosenSuit = rememberedSuit;
        return Final::HandOver;
    }
    // 9.8.2 In notrump, discarding, A-10-9 of the suit found with a higher honour gone and
    // nothing above the nine below it: the ace-ten over the outstanding honour is kept, and the
    // low card comes from the suit the cursor was in when the next card there is a six or lower.
    if (!g.trumpContract && c.voidInSuitLed() && seatLength() == 3 && seatRank(1) == kAce &&
        seatRank(2) == kTen && seatRank(3) == kNine && playedAt(1) > kTen && playedAt(2) <= kNine &&
        inSuitRange(previousSuit) && previousSuit != g.curSuit &&
        seatLengthIn(previousSuit) > 0 && previousSlot >= 0 && previousSlot < 13 &&
        seatRankIn(previousSuit, previousSlot + 1) <= kSeven - 1) {
        lowestCardOf(previousSuit);
        return Final::HandOver;
    }
    if (rememberedSuit != kNoSuit && !g.trumpContract) {
        const Suit remembered = rememberedSuit;
        if (findSuitToLeadLow() && g.chosenSuit != remembered) {
            const Suit found = g.chosenSuit;
            const bool establishing = found == g.establishSuit &&
                                      workHandRank(found, 6) != kNoCard &&
                                      suitMarkedOrRestore(g.curSuit, g.establishSuit, c.ledMarks);
            lowestCardOf(establishing ? remembered : found);
            g.chosenSuit = g.curSuit;
            return Final::HandOver;
        }
    }
    // The remembered establishing suit stays at the cursor; else the remembered suit's low card.
    if (!g.trumpContract && g.curSuit == g.playMemoSuitA && seatLength() > 0)
        return Final::HandOver;
    const Suit back = rememberedSuit != kNoSuit ? rememberedSuit : c.entrySuit;
    if (seatLengthIn(back) > 0) lowestCardOf(back);
    return Final::HandOver;
}

// 9.8.3 The declaring side keeps a suit partner is to run, or a doubleton whose touching tops win
// opposite partner's length: the card goes back to the remembered one or the suit is set
// aside for another sweep; then a suit over the memo suit that the seat can void.
Final declaringSideKeepPartnersSuit(Chooser& c, Sweeps& s, const RememberedCard& kept) {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (suit > 0 && inSuitRange(suit) && c.trumpsSettled) {
        const bool partnerRuns = partnerRank(1) == partnerRank(2) + 1 && partnerRank(2) != kNoCard &&
                                 !findSuitToCashOrEstablish(false) && partnerCanRunSuitSeatVoid();
        g.curSuit = suit;
        const bool doubletonWins = !partnerRuns && seatLength() == 2 && partnerLength() >= 3 &&
                                   touchingTopsWinAfterPlay();
        g.curSuit = suit;
        if (partnerRuns || doubletonWins) {
            if (!s.lateSweep || s.r < 5 || !seatHoldsCursorCard()) {
                const bool backToRemembered =
                    s.r == 5 && !g.trumpContract && inSuitRange(kept.suit) &&
                    seatHoldsRankIn(kept.suit, kept.rank) && findSuitToLeadLow() &&
                    kept.suit != g.chosenSuit;
                if (backToRemembered) {
                    g.curSuit = kept.suit;
                    g.curCardIndex = seatSlotOfRank(kept.suit, kept.rank);
                } else if (suit != s.setAside) {
                    s.setAside = suit;
                    g.curSuit = suit;
                    g.curCardIndex = 0;
                    return Final::SweepAgain;
                }
            } else {
                const std::int32_t longest = strictlyLongestSuitOfCurrentHand();
                if (inSuitRange(longest) && seatLengthIn(longest) > 0) lowestCardOf(longest);
            }
        }
    }
    // 9.8.4 From the fourth sweep a planned suit gives way to the one suit of the pair with the memo
    // suit that the side was not dealt the ace and king of.
    const Suit memo = g.cardChoiceMemo;
    if (s.r >= 4 && inSuitRange(s.firstCandidate) && inSuitRange(memo) &&
        memo != s.firstCandidate && memo != g.curSuit && sidePlannedCurrentSuit() &&
        pickSideSuitSeatIsVoidIn() && chooseSuitLackingAceKing(s.firstCandidate)) {
        g.curSuit = g.chosenSuit;
    }
    return Final::HandOver;
}

// 9.6 The declaring side at the Advanced level: a suit to establish from the other hand when its
// top cards are split, partner's winning suit, and a queen-third that is better left alone.
Final declaringSideAdvancedChecks(Chooser& c, Sweeps& s) {
    AGlobal& g = sharedGlobal();
    if (!c.trumpsSettled) return Final::HandOver;
    const Suit suit = g.curSuit;
    const bool establishing = inSuitRange(suit) && suit == g.establishSuit;
    // 9.6.1 The suit to establish with its honours split: set it aside and sweep again.
    if (s.r < 5 && !s.lateSweep && establishing && lengthWithDummy() > 6 && suit != s.setAside) {
        const bool highSecond = seatRank(2) >= kKing || partnerRank(2) >= kKing ||
                                (seatRank(1) >= kKing && partnerRank(1) >= kKing);
        if (highSecond && topThreeHoldTenToQueen()) {
            s.setAside = suit;
            g.curCardIndex = 0;
            return Final::SweepAgain;
        }
    }
    // 9.6.2 Partner can win a trick in another suit: the low card of that suit.
    if (establishing && findSuitPartnerCanWin() &&
        !(g.chosenSuit == g.chosenSuitMemo && g.suitChoiceFlags[1] != 0) &&
        seatLengthIn(g.chosenSuit) > 0) {
        lowestCardOf(g.chosenSuit);
    }
    // 9.6.3 A queen-third with the ace and king out is left unless the pair ending needs it.
    g.curSuit = inSuitRange(g.curSuit) ? g.curSuit : suit;
    if (!s.lateSweep && inSuitRange(g.curSuit) && seatRank(1) == kQueen && seatRank(4) == kNoCard &&
        !isRankAccountedFor(kAce) && !isRankAccountedFor(kKing) && g.curCardIndex == 3) {
        const bool pairNeedsIt =
            c.hasPair() && s.keep1 == g.curSuit && (wouldMakeContractWith(0) || s.r >= 5);
        if (!pairNeedsIt && g.curSuit != s.setAside) {
            s.setAside = g.curSuit;
            c.solidMarks = {};
            g.curCardIndex = 0;
            return Final::SweepAgain;
        }
    }
    return Final::HandOver;
}

// A defender late in the hand: partner's discouraging signal in K1 frees a discard in a suit
// dummy is void in; with dummy down to two suits and the seat's master useless, the suit of
// the seat's other master is marked as the one to lead.
void defenderSignalReads(Chooser& c, Sweeps& s) {
    AGlobal& g = sharedGlobal();
    if (c.suitLed == kNoSuit || !inSuitRange(g.curSuit)) return;
    // 9.9.1 In K1, a suit in which the seat holds every card still out: its lowest card instead.
    if (g.curSuit == s.keep1 && pickSuitSeatHoldsRest()) g.curSuit = g.chosenSuit;
    const Suit suit = g.curSuit;
    const bool keepSuit = suit == s.keep1;
    // 9.9.2 Partner's second signal card against the first.
    if (c.tricks > 6 && keepSuit && dummyRankIn(suit, 1) != kNoCard) {
        const Rank first = g.playNoteTable[c.partner][suit][1].rank;
        const Rank second = g.playNoteTable[c.partner][suit][2].rank;
        const bool reversed = ourConvention("myRevSignF");
        const bool discouraged = second != kNoCard && (reversed ? second < first : second > first);
        if (discouraged) {
            if (firstSuitDummyVoidSeatHolds()) {
                chooseLowestCardOfSuit();
            } else {
                g.curSuit = suit;
            }
        }
    }
    // 9.9.3 Dummy's master switch.
    const Suit now = g.curSuit;
    if (!inSuitRange(now) || isTrumpSuit(now) || now == c.suitLed) return;
    const bool matching = c.tricks > 6 && dummyRankIn(now, 2) != kNoCard &&
                          playedCountOf(now) < 4 && seatLength() == holdingLength(c.dummy, now);
    if (!matching && !(now == s.keep1 && c.tricks >= 6)) return;
    if (seatHoldsCursorCard() && s.r >= 5) return;
    if (now == s.keep1 && holdingLength(c.dummy, now) == 0 && c.tricks > 7 && c.hasPair() &&
        dummyHoldsSuitCount(1)) {
        const Suit other = g.chosenSuit;
        const int dummyLow = holdingLength(c.dummy, other);
        if (dummyRankIn(other, 1) >= kQueen && dummyLow > 0 &&
            dummyRankIn(other, dummyLow) < seatRankIn(other, 1)) {
            g.curSuit = now;
            return;
        }
    }
    g.curSuit = now;
    if (c.tricks > 6 && c.trumpsSettled && holdsMasterCard() && !simulateTopCardPlay() &&
        dummyHoldsSuitCount(2) && dummyRankIn(now, 2) > kTen && seatRank(2) != kNoCard) {
        g.curSuit = now;
        const std::int32_t master = findSuitWithMasterForPlay(now);
        if (inSuitRange(master) && holdingLength(c.dummy, master) == 0) {
            g.chosenSuit = master;
            markSuitLedBySeat();
        }
    }
    g.curSuit = now;
}

// Rules 9.1 and 9.2, after the sweeps: another master to cash late, the discard marks, and
// the declaring side's unblocking second card of K1.
void afterTheSweeps(Chooser& c, Sweeps& s) {
    AGlobal& g = sharedGlobal();
    // 9.1 Late, the sweeps ending on K1: a master of another suit to cash instead, its low card
    // (a defender keeps a seven or higher for later).
    if (c.tricks > 5 && c.trumpsSettled && s.cleanExit && inSuitRange(s.keep1) &&
        s.keep1 == g.curSuit && findOtherSuitWithMasterToCash()) {
        // The low-card search moves the cursor's suit; it goes back unless the card is taken.
        const Suit keepSuit = g.curSuit;
        const bool found = chooseLowestCardOfChosenSuit();
        if (found && (!c.defender || seatRankIn(g.chosenSuit, g.chosenCardIndex) <= 5)) {
            g.curSuit = g.chosenSuit;
            g.curCardIndex = g.chosenCardIndex;
        } else {
            g.curSuit = keepSuit;
        }
    }
    // 9.2 A discard: the seat is marked void; an early low notrump discard under dummy's honour
    // marks the suit as not wanted.
    if (c.voidInSuitLed()) {
        const Suit keep = g.curSuit;
        g.curSuit = c.suitLed;
        markSeatInSuitLed();
        g.curSuit = keep;
        if (!g.trumpContract && c.tricks <= 4 && g.curCardIndex > 0 && g.curSuit != c.suitLed &&
            !ourConvention("myRevSignF") && seatRank(g.curCardIndex) <= 4 &&
            dummyRankIn(g.curSuit, 1) >= kQueen && dummyRankIn(g.curSuit, 3) != kNoCard &&
            seatRank(1) < kJack) {
            g.chosenSuit = g.curSuit;
            markSuitLedBySeat();
        }
    }
    // Late, with the side's top cards all winning and partner holding K1's master: the second
    // card of K1, to unblock.
    const Suit k1 = s.keep1;
    if (!c.defender && c.tricks > 5 && c.trumpsSettled && inSuitRange(g.curSuit) &&
        seatLength() + partnerLength() + playedCountOf(g.curSuit) == 10 &&
        ourSideHasMasterSequence() && (ourSideHonoursAllWin() || ourSideHoldsTopCards(false)) &&
        inSuitRange(k1) && partnerHoldsMasterIn(k1) && seatRankIn(k1, 2) != kNoCard) {
        g.curSuit = k1;
        g.curCardIndex = 2;
    }
}

}  // namespace

Final finalSection(Chooser& c, Sweeps& s) {
    AGlobal& g = sharedGlobal();
    if (!s.noSweepsRun) afterTheSweeps(c, s);
    // 9.3 The remembered suit to establish: its low card, unless it can no longer be set up.
    const Suit remembered = g.playMemoSuitA;
    if (!c.defender && inSuitRange(remembered) && seatLengthIn(remembered) > 0) {
        const Suit keepSuit = g.curSuit;
        g.curSuit = remembered;
        if (!ourSideHasMasterSequence() && cardAfterCountIsLast() &&
            fourHighCardsAccounted(remembered)) {
            g.playMemoSuitA = 0;
            g.curSuit = keepSuit;
        } else {
            chooseLowestCardOfSuit();
        }
    }
    if (!seatHoldsCursorCard()) {
        const Suit tried = firstHeldSuitAmong(s.tried[kSpades], s.tried[kHearts], s.tried[kClubs],
                                              s.tried[kDiamonds]);
        if (tried != kNoSuit) lowestCardOf(tried);
    }
    // 9.4 Reversed signals: an early low discard becomes a signal in a suit headed by the ace.
    if (c.tricks <= 5 && ourConvention("myRevSignF") && c.defender && c.suitLed != kNoSuit &&
        g.curSuit != c.suitLed && seatHoldsCursorCard() && seatRank(g.curCardIndex) <= 4) {
        const Suit keepSuit = g.curSuit;
        const std::int32_t keepIndex = g.curCardIndex;
        if ((pickSuitHeadedByAce() || findSuitWithSecondHonour()) && g.chosenSuit != keepSuit) {
            g.curSuit = g.chosenSuit;
            Flag signalled = 0;
            trySignalCard(signalled);
            if (signalled == 0) {
                g.curSuit = keepSuit;
                g.curCardIndex = keepIndex;
            }
        }
    }
    // 9.5 No card at the cursor: dummy's void suit, the held-back or set-aside suit.
    if (c.trumpsSettled && !seatHoldsCursorCard()) {
        const Suit dummyVoid = dummyFirstVoidSuit();
        if (inSuitRange(dummyVoid)) {
            g.curSuit = dummyVoid;
            if (holdsMasterCard() && seatRankIn(c.heldBack, 2) != kNoCard) g.curSuit = c.heldBack;
            if (seatLength() == 0 && s.setAside > 0) g.curSuit = s.setAside;
            // Declaring notrump with ten of the long suit headed by our ace or king: the set-aside
            // suit's low card at once.
            const Suit longSuit = g.countedLongestSuit;
            if (!c.defender && !g.trumpContract && inSuitRange(longSuit) &&
                seatRankIn(longSuit, 1) >= kKing && s.setAside > 0 &&
                seatLengthIn(s.setAside) > 0 && longestSuitTenWithDummy()) {
                lowestCardOf(s.setAside);
                exitRestoreFlags(c);
                return Final::Played;
            }
            if (seatLength() > 0) {
                chooseLowestCardOfSuit();
                s.lateSweep = true;
            } else if (seatLengthIn(g.chosenSuit) > 0) {
                lowestCardOf(g.chosenSuit);
                s.lateSweep = true;
            }
        }
    }
    // 9.6 At the Advanced level the declaring side sets up its suit from the right hand.
    if (g.levelAdvanced != 0 && !c.defender) {
        const Final advanced = declaringSideAdvancedChecks(c, s);
        if (advanced != Final::HandOver) return advanced;
    }
    // 9.7 A defender's jack-high long suit under dummy's queen is set aside.
    if (c.defender && c.trumpsSettled) {
        if (jackTopOfLongSuitFourthCard() && s.r <= 5) {
            s.setAside = g.curSuit;
            return Final::SweepAgain;
        }
        if (!seatHoldsCursorCard() && s.setAside > 0 && seatLengthIn(s.setAside) > 0)
            lowestCardOf(s.setAside);
    }
    // 9.8 The declaring side's lead-low choices.
    if (!c.defender) {
        RememberedCard kept;
        const Final lowLead = declaringSideLowLead(c, s, kept);
        if (lowLead != Final::HandOver) return lowLead;
        const Final keptSuit = declaringSideKeepPartnersSuit(c, s, kept);
        if (keptSuit != Final::HandOver) return keptSuit;
    }
    // 9.9 A defender reads partner's signal in K1, and switches to dummy's master suit.
    if (c.defender) defenderSignalReads(c, s);
    // 9.9.4 and 9.9.5 A defender void in the suit led: the one suit dummy is void in.
    if (c.defender && c.voidInSuitLed() && onlySuitDummyVoidSeatHolds() &&
        g.chosenSuit != g.curSuit && seatLengthIn(g.chosenSuit) >= 2) {
        const Suit other = g.chosenSuit;
        const Rank top = seatRankIn(other, 1);
        const bool honourDoubleton = seatLengthIn(other) == 2 && top >= kQueen &&
                                     top < playedRank(other, 1) && top > playedRank(other, 2) &&
                                     holdsMasterInSuit(g.curSuit) && seatRank(3) != kNoCard &&
                                     !ourSideHonoursAllWin();
        if (!honourDoubleton) {
            lowestCardOf(other);
            exitRestoreFlags(c);
            return Final::Played;
        }
    }
    if (c.defender && c.tricks >= 6 && c.voidInSuitLed() && onlySuitDummyVoidSeatHolds() &&
        g.curSuit != g.chosenSuit && findSuitAllPlacedDummyCovers()) {
        lowestCardOf(g.chosenSuit);
        exitRestoreFlags(c);
        return Final::Played;
    }
    // 9.9.6 A notrump defender whose suit is all placed while dummy is down to two suits marks it.
    if (c.defender && !g.trumpContract && c.voidInSuitLed() && inSuitRange(s.keep1) &&
        dummyRankIn(s.keep1, 1) < seatRankIn(s.keep1, 1) && inSuitRange(g.curSuit) &&
        seatLength() + playedCountOf(g.curSuit) == 13 && g.curSuit != s.setAside) {
        const Suit suit = g.curSuit;
        if (dummyHoldsSuitCount(2)) {
            g.chosenSuit = suit;
            g.curSuit = suit;
            markSuitLedBySeat();
            s.setAside = suit;
            g.curCardIndex = 0;
            return Final::SweepAgain;
        }
        g.curSuit = suit;
    }
    // 9.10.1 A defender discarding keeps K1 and throws a low card of a suit it is longer in
    // than dummy.
    if (c.defender && c.voidInSuitLed() && inSuitRange(s.keep1) &&
        pickLowSuitLongerThanDummy(s.keep1)) {
        exitRestoreFlags(c);
        return Final::Played;
    }
    // 9.10.2 Declarer's side in notrump, spades already led by the seat and not solid: a
    // solid suit partner is void in and the seat holds two of is no longer kept apart.
    if (!c.defender && !g.trumpContract && g.curSuit == kSpades && c.ledMarks[kSpades] != 0 &&
        c.solidMarks[kSpades] == 0) {
        for (Suit suit : {kHearts, kClubs, kDiamonds}) {
            if (c.solidMarks[suit] != 0 && partnerLengthIn(suit) == 0 &&
                seatRankIn(suit, 2) != kNoCard) {
                g.curCardIndex = 0;
                c.solidMarks = {};
                return Final::SweepAgain;
            }
        }
    }
    // 9.10.3 Early, a defender does not lead from under dummy's length.
    if (c.defender && c.tricks <= 5 && c.suitLed != kNoSuit &&
        dummyRankIn(g.curSuit, 1) < seatRank(2) && g.dummyHeldCounts[g.curSuit] >= seatLength() &&
        s.r <= 5 && g.curSuit != s.setAside) {
        s.setAside = g.curSuit;
        g.curCardIndex = 0;
        return Final::SweepAgain;
    }
    // 9.10.4 Early, the declaring side discarding keeps a suit whose top cards run down
    // through both hands (its master, partner's top card next, its second card next below).
    if (!c.defender && c.tricks < 6 && s.r <= 3 && (!g.trumpContract || c.trumpsSettled) &&
        c.voidInSuitLed() && inSuitRange(g.curSuit) && g.curSuit != s.setAside &&
        isEquivalentUp(partnerRank(1), seatRank(2)) && holdsMasterCard() &&
        isEquivalentUp(seatRank(1), partnerRank(1)) && playedAt(1) <= kTen) {
        s.setAside = g.curSuit;
        g.curCardIndex = 0;
        c.solidMarks = {};
        return Final::SweepAgain;
    }
    // 9.10.5 Early, a defender on lead sets aside the target suit its side played last, so
    // that the sweeps look first for another lead.
    if (c.defender && c.suitLed == kNoSuit && s.r <= 3 && c.tricks < 6 &&
        inSuitRange(g.defenceTarget) && g.defenceTarget == g.curSuit && seatLength() > 0 &&
        currentSideLastSuit() == g.curSuit && s.setAside != g.defenceTarget) {
        s.setAside = g.defenceTarget;
        return Final::SweepAgain;
    }
    // 9.11 Hand-over: a defender over dummy's lower honour leads from an honour sequence. Dummy
    // must hold the suit: a void is no lower top card.
    const Rank dummyTop = dummyRankIn(g.curSuit, 1);
    if (c.defender && c.suitLed != kNoSuit && g.defenceTarget == 0 && seatRank(1) > kJack &&
        dummyTop != kNoCard && dummyTop < seatRank(1) && findHonourSequenceSuit()) {
        lowestCardOf(g.chosenSuit);
        exitRestoreFlags(c);
        return Final::Played;
    }
    return Final::HandOver;
}

