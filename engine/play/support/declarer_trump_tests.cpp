/*
 * Answers questions about the declaring side's trumps, suit winners and entries from the current
 * seat, and picks a trump to lead when the position calls for one. Helpers that take no suit read
 * curSuit, so a test first points curSuit at the suit it asks about, and a CurSuitGuard restores
 * it on return. Several tests do more than answer: they leave a suit in chosenSuit, note a memo or
 * arm a plan (planSuit, planSeat, cashPlan and the rule flags) for later play. Some of them change
 * chosenSuit even when the answer is no, so the order in which callers try them matters.
 */
#include "engine/core/honours.h"
#include "engine/play/support/declarer_trump_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/east_west/suit_controls.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

// Slots count from 1 at the highest card. An empty slot gives kNoCard, which ranks below every
// card, so a "less than" comparison also holds for a void.
Rank S(Suit suit, int k) {
    return seatRankIn(suit, k);
}
Rank P(Suit suit, int k) {
    return partnerRankIn(suit, k);
}
// kNoCard at slot k means that fewer than k cards of the suit have been played; the tests use this
// as a cheap count.
Rank played(Suit suit, int k) {
    return playedRank(suit, k);
}
// Takes no suit and reads curSuit, so set curSuit first; isRankAccountedForIn is the form that
// names the suit.
bool accounted(Rank rank) {
    return isRankAccountedFor(rank);
}

// curSeat's lowest card of curSuit, at the acting hand's count.
Rank seatLowestCard() {
    // The count doubles as the slot of the lowest card. With none held it is 0, which is no card's
    // slot, so check the count before calling.
    return seatRank(heldCountOfCurrentSuit());
}

// The trumps counted for the seat: its own when declarer, dummy's otherwise.
std::int32_t seatTrumpCount() {
    return isCurrentSeatDeclarer() ? trumpHeldCount() : dummyTrumpCount();
}

// Sets the memo together with its flag, because slamRuffArmTest accepts the memo suit only while
// suitChoiceFlags[1] is set.
void noteMemo(Suit suit) {
    AGlobal& g = sharedGlobal();
    g.chosenSuitMemo = suit;
    g.suitChoiceFlags[1] = 1;
}

}  // namespace

// Pairs each trumpsAllOut count with a winner test that reads curSuit, which is why curSuit moves
// to trumps before the first of them. Any one pair is enough.
bool partnerTrumpWinnerTest() {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract) return false;
    CurSuitGuard keep;
    g.curSuit = g.trumpSuit;
    const Suit t = g.trumpSuit;
    if (trumpsAllOut(1) && ourSideHoldsTopTrumps()) return true;
    if (trumpsAllOut(2) && ourSideWinnersAfterPlay()) return true;
    // Partner's second and third trumps must be neighbours in rank: ten and nine pass, ten and
    // eight do not. The third slot is checked first so that the sum is done on a real card.
    if (trumpsAllOut(3) && ourSideWinnersAfterPlay() && P(t, 3) != kNoCard &&
        P(t, 2) == P(t, 3) + 1) {
        return true;
    }
    if (trumpsAllOut(1) && holdsMasterCard()) return true;
    if (trumpsAllOut(2) && ourSideHonoursAllWin()) return true;
    return trumpsAllOut(3) && compareCardWithDummy();
}

// Every condition is checked before the first write, so a false answer leaves an earlier plan
// untouched. On success partner is named in both planSeat and cashPlan[1], with the same suit in
// each record.
bool planPartnerQueenThirdAfterTrumps() {
    AGlobal& g = sharedGlobal();
    const Suit s = g.playMemoF;
    const Suit t = g.trumpSuit;
    if (!inSuitRange(s) || !g.trumpContract) return false;
    if (countHighTrumpsWithPartner() != 5) return false;
    // Four trumps played is one full round when everybody has followed.
    if (playedSlotCount(t) != 4 || highestPlayed(t) < kNine) return false;
    if (S(t, 2) < kTen || partnerLengthIn(t) < 5) return false;
    // Exact holdings are wanted: partner has three cards with the queen lowest, and the seat's
    // third card is the nine.
    if (partnerLengthIn(s) != 3 || P(s, 3) != kQueen || S(s, 3) != kNine) return false;
    const Seat partner = partnerOf(g.curSeat);
    g.planSuit = s;
    g.planSeat = partner;
    g.playRuleFlagB = 0;
    g.cashPlan[1] = partner;
    g.cashPlan[2] = s;
    g.playRuleFlagA = 1;
    return true;
}

// Tries three ways in turn: the top card opposite a singleton, the low-or-top chooser, then a
// master card. The chooser fixes its own card, so only the other two write chosenSuit and
// chosenCardIndex here.
bool cashTopCardOfSuit(std::int32_t a, std::int32_t b) {
    AGlobal& g = sharedGlobal();
    const Suit s = a == g.trumpSuit ? b : a;
    if (!inSuitRange(s)) return false;
    CurSuitGuard keep;
    g.curSuit = s;
    const bool tops = ourSideHoldsTopCards(false);
    // Partner's singleton beside our length: cash the top card to unblock.
    if (!tops && partnerLengthIn(s) == 1 && seatLengthIn(s) >= 2 && played(s, 2) == kNoCard &&
        partnerLengthIn(g.trumpSuit) >= 2 && !ourSideHonoursAllWin()) {
        g.chosenSuit = s;
        g.chosenCardIndex = 1;
        return true;
    }
    // Partner must still hold a card of the suit as well as a trump, so a partner already void
    // does not pass by this route.
    const bool partnerCanRuff = partnerLengthIn(g.trumpSuit) > 0 && partnerLengthIn(s) > 0;
    if ((tops || partnerCanRuff) && chooseLowestOrTopInSuit() != 0) return true;
    // The last resort needs fewer than eight cards of the suit played and no opponent known to be
    // out of it, which lowers the chance of a ruff.
    if (holdsMasterCard() && played(s, 8) == kNoCard && !opponentShowedOutOfCurrentSuit()) {
        g.chosenSuit = s;
        g.chosenCardIndex = 1;
        return true;
    }
    return false;
}

bool trumpSpotsEquivalentQueenTenOut() {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract) return false;
    CurSuitGuard keep;
    g.curSuit = g.trumpSuit;
    // Rank values run one below the number on the card, so the six is 5.
    constexpr Rank kSix = 5;
    return isEquivalentUp(kNine, kSix) && !accounted(kQueen) && !accounted(kTen);
}

bool partnerQueenDoubletonWorkAceLong() {
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s) || played(s, 1) != kNoCard) continue;
        // With two cards and the queen second, partner's other card can only be the king or the
        // ace.
        if (partnerLengthIn(s) != 2 || P(s, 2) != kQueen) continue;
        if (dealtLengthIn(s) >= 5 && dealtRankIn(s, 1) == kAce) return true;
    }
    return false;
}

// The picker reports partner's void through chosenSuit, and that suit stays there whatever the
// answer.
bool partnerVoidLongSuitWinners() {
    AGlobal& g = sharedGlobal();
    if (!pickSuitPartnerIsVoidIn()) return false;
    const Suit longest = g.countedLongestSuit;
    if (!inSuitRange(longest) || longest == g.chosenSuit) return false;
    if (playedSlotCount(longest) < 4 || S(longest, 1) != kNoCard) return false;
    // The seat is void here, so five cards with partner and four played leave the opponents at
    // most 13 - 5 - 4 = 4.
    if (partnerLengthIn(longest) < 5) return false;
    CurSuitGuard keep;
    g.curSuit = longest;
    return ourSideWinnersAfterPlay();
}

bool longestSuitTopsToTrumps() {
    AGlobal& g = sharedGlobal();
    const Suit longest = g.countedLongestSuit;
    // Written before the range check, so callers find the longest suit here even after a false
    // answer.
    g.chosenSuit = longest;
    if (!inSuitRange(longest)) return false;
    {
        CurSuitGuard keep;
        g.curSuit = longest;
        if (!sidePlannedCurrentSuit() && !isSuitNoted()) return false;
    }
    if (!ourSideDealtTopHonours(longest, false)) return false;
    // Partner has exactly one winner outside the long suit.
    if (partnerWinnersAtLeast(2) || !partnerWinnersAtLeast(1)) return false;
    // The memo gets trumps, while chosenSuit keeps the long suit.
    noteMemo(g.trumpSuit);
    g.playRuleFlagC = 1;
    return true;
}

bool twoShortSuitsFacingDoubleton() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    // A side suit both hold, under five played, dummy dealt a doubleton, no master sequence.
    const auto fits = [&](Suit s) {
        g.curSuit = s;
        return isSideSuit(s) && playedSlotCount(s) < 5 && seatLengthIn(s) > 0 &&
               partnerLengthIn(s) > 0 && dummyOriginalLength() == 2 && !ourSideHasMasterSequence();
    };
    // The two limits differ, so both orders are tried. With five spades and four diamonds between
    // the hands, the outer loop passes over spades, stops at diamonds, and the inner loop then
    // finds spades.
    for (Suit first = kSpades; first <= kDiamonds; ++first) {
        if (!fits(first) || lengthWithDummy() != 4) continue;
        for (Suit second = kSpades; second <= kDiamonds; ++second) {
            if (second != first && fits(second) && lengthWithDummy() <= 5) return true;
        }
    }
    return false;
}

bool aceKingLongFitJackTenAccounted() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        g.curSuit = s;
        if (!isSideSuit(s) || played(s, 1) != kNoCard || S(s, 1) == kNoCard) continue;
        if (!ourSideDealtTopHonours(s, true) || ourSideDealtTopHonours(s, false)) continue;
        // Nothing has been played in the suit, so seven cards between the two hands leave the
        // opponents at most six.
        if (lengthWithDummy() >= 7 && accounted(kJack) && accounted(kTen)) return true;
    }
    return false;
}

// Asks whether the seat's trumps and its cards of chosenSuit together would make the contract. On
// success it arms the suit as this seat's own plan; otherwise it writes nothing.
bool chosenSuitRuffsMakeContract() {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    if (!inSuitRange(c)) return false;
    const std::int32_t held = seatLengthIn(c);
    // Counts the cards the seat can place without looking at partner's hand. Five held and seven
    // played give 12, so one is elsewhere, and with four trumps the contract is tested with 4 + 5
    // = 9 tricks.
    const std::int32_t out = held + playedSlotCount(c);
    const std::int32_t trumps = seatTrumpCount();
    bool makes = out == 12 && wouldMakeContractWith(trumps + held);
    // With two cards elsewhere instead of one, our side must also have the winners in trumps.
    if (!makes && out == 11) {
        CurSuitGuard keep;
        g.curSuit = g.trumpSuit;
        makes = ourSideWinnersAfterPlay() && wouldMakeContractWith(trumps + held);
    }
    if (!makes) return false;
    noteMemo(c);
    g.planSeat = g.curSeat;
    g.planSuit = c;
    g.planFlag = 1;
    return true;
}

bool establishSuitPlanForPartner() {
    AGlobal& g = sharedGlobal();
    // findSuitToEstablish reports its suit through chosenSuit, so the caller's choice is kept and
    // put back once the plan is armed.
    const Suit chosen = g.chosenSuit;
    if (!findSuitToEstablish()) return false;
    const Suit e = g.chosenSuit;
    g.playRuleFlagA = 1;
    // The two records name different seats for the same suit: partner in cashPlan, the current
    // seat in planSeat.
    g.cashPlan[1] = partnerOf(g.curSeat);
    g.cashPlan[2] = e;
    g.planSeat = g.curSeat;
    g.planSuit = e;
    g.planFlag = ourSideHoldsTopCards(true) ? 1 : 0;
    g.chosenSuit = chosen;
    return true;
}

bool partnerHonourOverSeatTest() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s)) continue;
        g.curSuit = s;
        // The honour needs cards below it: the queen second needs a third card, and the jack
        // second needs a fourth with the king still unaccounted for.
        const bool honour = (P(s, 2) == kQueen && P(s, 3) != kNoCard) ||
                            (P(s, 2) == kJack && P(s, 4) != kNoCard && !accounted(kKing));
        if (!honour) continue;
        // The seat's lowest card must be under partner's top one, or a lead could not be won
        // there. A void seat passes, and the count test keeps seatLowestCard from being asked
        // without a card.
        if (heldCountOfCurrentSuit() != 0 && seatLowestCard() >= P(s, 1)) continue;
        if (accounted(kAce)) continue;
        if (g.trumpContract && opponentShowedOutOfCurrentSuit()) continue;
        return true;
    }
    return false;
}

bool trumpAceOutPartnerShortTrumps() {
    const AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!g.trumpContract || g.planTrickTarget != 8 || sidePlannedTrumpSuit()) return false;
    // Also rejects a partner without trumps, because an empty slot never outranks a card.
    if (dealtRankIn(t, 1) >= P(t, 1)) return false;
    if (partnerLengthIn(t) > 2 || playedSlotCount(t) != 0) return false;
    return !isRankAccountedForIn(t, kAce);
}

bool pairedHonourSuitsTest() {
    return false;
}

bool memoSuitRunMakesContract() {
    AGlobal& g = sharedGlobal();
    const Suit m = g.chosenSuitMemo;
    if (!inSuitRange(m) || S(m, 1) == kNoCard) return false;
    CurSuitGuard keep;
    g.curSuit = m;
    // Every card of the suit still out is ours.
    if (sideLengthInCurrentSuit() + playedCountInSuit(false) != 13) return false;
    // Taken while curSuit is still the memo suit. Four cards there with the master trump and both
    // further trump tests passed make 4 + 1 + 1 + 1 = 7 tricks.
    std::int32_t tricks = heldCountOfCurrentSuit();
    if (holdsMasterInTrumps()) {
        g.curSuit = g.trumpSuit;
        tricks += 1 + (ourSideHonoursAllWin() ? 1 : 0) + (compareCardWithDummy() ? 1 : 0);
    }
    return wouldMakeContractWith(tricks);
}

// The picker leaves its suit in chosenSuit even when a later condition fails.
bool shortSuitNoRuffTest() {
    AGlobal& g = sharedGlobal();
    if (!pickSuitSeatShortPartnerVoid()) return false;
    const Suit s = g.chosenSuit;
    CurSuitGuard keep;
    g.curSuit = s;
    // Partner needs a trump, and at most eight cards of the suit may have been played.
    if (partnerLengthIn(g.trumpSuit) == 0 || played(s, 9) != kNoCard) return false;
    if (holdsMasterCard() || lengthWithDummy() > 6) return false;
    return !rhoSuitMark();
}

// The king and jack must fill neighbouring slots, so the queen is not between them: K-J and A-K-J
// pass, K-Q-J does not. The other hand must hold at least two cards of the suit.
bool kingJackInOneHand() {
    const Suit s = sharedGlobal().curSuit;
    const auto kingJack = [&](Seat hand, Seat other) {
        if (holdingLength(other, s) < 2) return false;
        const Rank first = heldRank(hand, s, 1);
        const Rank second = heldRank(hand, s, 2);
        const Rank third = heldRank(hand, s, 3);
        return (second == kKing && third == kJack) || (first == kKing && second == kJack);
    };
    const Seat seat = sharedGlobal().curSeat;
    return kingJack(seat, partnerOf(seat)) || kingJack(partnerOf(seat), seat);
}

bool slamRuffArmTest() {
    AGlobal& g = sharedGlobal();
    const Suit m = g.chosenSuitMemo;
    if (!inSuitRange(m) || m == g.trumpSuit) return false;
    // callLevel is a digit character, so it is compared with '6' and not with the number 6.
    if (g.callLevel < '6' || g.playMemoSuitC <= 0 || !g.suitChoiceFlags[1]) return false;
    if (S(m, 1) == kNoCard || partnerLengthIn(g.trumpSuit) == 0 || P(m, 1) != kNoCard) {
        return false;
    }
    // Once the trumps are accounted for the flag is not armed; a true answer always comes with
    // playRuleFlagB set.
    if (trumpsAccountedFor()) return false;
    g.playRuleFlagB = 1;
    return true;
}

bool planSeatHoldsPlanSuit() {
    const AGlobal& g = sharedGlobal();
    // The range check comes before S, so an unset planSuit is never used to look up a card.
    return g.planSeat == g.curSeat && inSuitRange(g.planSuit) && S(g.planSuit, 1) != kNoCard;
}

// Looks at both hands by moving curSeat, which the guard does not restore. Success therefore
// leaves the loop with break, so that the line putting curSeat back is reached.
bool lastSideSuitWinnersTest() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    CurSuitGuard keep;
    bool answer = false;
    for (Seat hand : {seat, partnerOf(seat)}) {
        if (!inSeatRange(hand)) continue;
        g.curSeat = hand;
        int sideSuits = 0;
        for (Suit s = kSpades; s <= kDiamonds; ++s) {
            if (isSideSuit(s) && seatLengthIn(s) > 0) {
                ++sideSuits;
                // Overwritten for each side suit the hand holds, so it names the only one just
                // when sideSuits ends at 1.
                g.chosenSuit = s;
            }
        }
        if (sideSuits != 1 || !sidePlannedChosenSuit()) continue;
        g.curSuit = g.chosenSuit;
        if (!ourSideHasMasterSequence()) continue;
        // At most two cards may be left with the opponents: seven ours and four played give 13 - 7
        // - 4 = 2, which passes.
        if (13 - sideLengthInCurrentSuit() - playedCountInSuit(false) > 2) continue;
        if (ourSideHonoursAllWin() || ourSideWinnersAfterPlay() ||
            (holdsMasterCard() && ourSideHoldsTopCards(false))) {
            g.chosenSuitMemo = g.trumpSuit;
            answer = true;
            break;
        }
    }
    g.curSeat = seat;
    return answer;
}

bool partnerTwoSuitsEntryTest() {
    AGlobal& g = sharedGlobal();
    if (!partnerHasSingletonSideSuit()) return false;
    const Suit single = g.chosenSuit;
    if (single == g.trumpSuit || S(single, 1) > kNine || ourSideHoldsTopCards(true)) return false;
    // Trumps count here, unlike in the search below.
    int partnerSuits = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (partnerLengthIn(s) > 0) ++partnerSuits;
    }
    if (partnerSuits != 2) return false;
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s)) continue;
        g.curSuit = s;
        if (!sidePlannedCurrentSuit() || seatLengthIn(s) == 0 || partnerLengthIn(s) == 0) continue;
        // The seat's own lowest card: while dummy is on play the acting hand's counts are
        // declarer's, whose slot can lie past dummy's cards (an empty slot, lower than any card).
        if (nextCardIsSafe() && S(s, seatLengthIn(s)) < P(s, 1)) return true;
    }
    return false;
}

// On entry curSuit is the suit of the plan, and rules 1 to 3 judge that suit. The first rule that
// fits returns, and rule 4 takes whatever is left. Each path sets playRuleFlagB, and rules 1 and 4
// leave curSuit on trumps.
void trumpLeadRule(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Suit suit = g.curSuit;
    const Seat partner = partnerOf(g.curSeat);
    // Both forms of the test must pass for rules 1 and 2, while rule 3 needs only the false form.
    const bool bothTopTrumpsBeat = topTrumpBeatsOpponents(false) && topTrumpBeatsOpponents(true);
    const std::int32_t playedTrumps = playedSlotCount(t);

    // Rule 1. A singleton master to cash before partner's singleton side suit is ruffed: lead
    // trumps low, partner to lead the plan after.
    if (holdsMasterCard() && bothTopTrumpsBeat && P(t, partnerLengthIn(t)) < S(t, 1) &&
        seatLengthIn(suit) == 1 && partnerLengthIn(suit) == 0 && g.trumpSafetyFlag &&
        g.planTrickTarget >= 8 && dealtLengthIn(t) <= 3 && playedTrumps < 2 &&
        partnerHasSingletonSideSuit()) {
        const Suit c = g.chosenSuit;
        bool entry = false;
        if (c != suit) {
            // The guard ends with this block, so curSuit is the plan suit again if no entry is
            // found and rules 2 and 3 go on to test it.
            CurSuitGuard keep;
            g.curSuit = c;
            entry = ourSideHoldsTopCards(false) && holdsMasterCard() && seatLengthIn(c) >= 2;
        }
        if (entry) {
            g.curSuit = t;
            // The plan below is armed whether or not a card was fixed here.
            if (chooseLowestOrTopInSuit() != 0) decided = 1;
            g.playRuleFlagB = 1;
            noteMemo(t);
            g.planSuit = t;
            g.planSeat = partner;
            g.planFlag = 0;
            return;
        }
    }
    // Rule 2. Short trumps opposite length with a side singleton master: lead the seat's own
    // lowest trump, at its own trump count (while dummy is on play the acting hand's counts are
    // declarer's, whose slot lies past dummy's short trumps).
    const int ownTrumps = seatLengthIn(t);
    // pickSideSingleton writes chosenSuit and holdsMasterInSuit reads it, so these two conditions
    // must keep their order.
    if (!trumpsAccountedFor() && g.trumpSafetyFlag && g.planTrickTarget >= 8 &&
        pickSideSingleton() && holdsMasterInSuit(g.chosenSuit) && bothTopTrumpsBeat &&
        ownTrumps >= 1 && ownTrumps <= 2 && partnerLengthIn(t) >= 3 &&
        countSuitsWithControl() <= 1) {
        g.chosenSuit = t;
        // Cards are indexed from the highest, so the count is the index of the lowest: with two
        // trumps, card 2.
        g.chosenCardIndex = ownTrumps;
        decided = 1;
        g.playRuleFlagG() = 1;
        g.playRuleFlagB = 1;
        return;
    }
    // Rule 3. The master of the suit with the top trump: draw with the top trump.
    if (holdsMasterCard() && topTrumpBeatsOpponents(false)) {
        g.chosenSuit = t;
        commitPlayDecision(decided);
        g.playRuleFlagB = 1;
        return;
    }
    // Rule 4. Otherwise lead trumps: low while two or more are out against our top trumps.
    g.curSuit = t;
    // Eight trumps ours and three played make 11, so two are out and the chooser is tried; with
    // four played the sum is 12 and the other branch commits a trump.
    if (seatLengthIn(t) >= 2 && ourSideHoldsTopTrumps() &&
        sideLengthInCurrentSuit() + playedSlotCount(t) <= 11 && chooseLowestOrTopInSuit() != 0) {
        decided = 1;
    } else {
        g.chosenSuit = t;
        commitPlayDecision(decided);
    }
    g.playRuleFlagB = 1;
}

// Moves curSuit without a guard, so a caller that needs the old value must hold one.
bool otherSuitHasTopCards(std::int32_t x) {
    AGlobal& g = sharedGlobal();
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s) || s == x) continue;
        g.curSuit = s;
        if (ourSideHoldsTopCards(false)) return true;
    }
    return false;
}

bool otherSuitHasTopCardsB(std::int32_t x) {
    return otherSuitHasTopCards(x);
}

bool noOtherTopCardsWhenSafe() {
    CurSuitGuard keep;
    // Asked before the search, while curSuit is still the caller's suit; keep.saved() then
    // excludes that same suit.
    if (!nextCardIsSafe()) return false;
    return !otherSuitHasTopCards(keep.saved());
}

bool longSuitOnlyTopCards() {
    AGlobal& g = sharedGlobal();
    // Runs before the guard is made, so curSuit is later restored to whatever it was after this
    // call.
    const Suit s = chooseLongSuitToEstablish();
    CurSuitGuard keep;
    g.curSuit = s;
    if (!nextCardIsSafe()) return false;
    return !otherSuitHasTopCardsB(s);
}

std::int32_t countTopHonoursOut() {
    std::int32_t out = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        // Restarted for each suit, so the result is neither a total nor a maximum: two out in
        // spades and none in diamonds give 0 when no suit reaches three.
        out = 0;
        for (Rank rank : {kJack, kQueen, kKing, kAce}) {
            if (!isRankAccountedForIn(s, rank)) ++out;
        }
        if (out >= 3) return out;
    }
    return out;
}
