/*
 * Scans the suits for one to set up, finesse or ruff, and leaves the answer in the shared AGlobal
 * state. Many of the holding tests take no suit and read curSuit, so a scan must point curSuit at
 * the suit on trial before asking them; CurSuitGuard or a saved copy puts the cursor back where
 * the caller should not see it move. Answers go to chosenSuit, to chosenSuitMemo, or to the
 * planSuit, planSeat and planFlag triple. Some results feed others: shortSuitWithMasterSequence
 * notes the suit that memoSuitAceOnlyOut later reads, and chooseLongSuitToEstablish names the suit
 * that suitLhoShownOutToLead passes over.
 */
#include "engine/play/support/establishing_suits.h"

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

#include <initializer_list>

namespace {

enum class Skip { None, Trumps };

// Takes the first suit in order that passes, so a lower suit wins over a later one that also fits.
// chosenSuit is written only on success; a failed scan leaves the caller's earlier choice
// standing.
template <class Pred>
bool pickFirst(Skip skip, Pred pred) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (skip == Skip::Trumps && isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (pred(suit)) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

// At notrump this is false before trumpSuit is read, so rules built on it cannot succeed there.
bool partnerHoldsTrump() {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && partnerLengthIn(g.trumpSuit) > 0;
}

bool seatHoldsTrump() {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && seatLengthIn(g.trumpSuit) > 0;
}

bool accounted(std::initializer_list<Rank> ranks) {
    for (Rank r : ranks) {
        if (!isRankAccountedFor(r)) return false;
    }
    return true;
}

// Mixes tests that take the suit with tests that read curSuit, so the caller must set curSuit to
// the same suit first. The two forms of the dealt-honours test must disagree: the true form passes
// and the false form fails.
bool twoAceKingSixCardProperties(Suit suit) {
    return playedSlotCount(suit) < 3 && ourSideDealtTopHonours(suit, true) &&
           !ourSideDealtTopHonours(suit, false) && lengthWithDummy() == 6 &&
           !cardAfterCountIsLast();
}

}  // namespace

bool partnerSingletonUnderSeatHonour() {
    // Saved before the scan, because pickFirst moves curSuit and the lambda must still know which
    // suit to pass over.
    const Suit entry = sharedGlobal().curSuit;
    return pickFirst(Skip::None, [&](Suit suit) {
        return suit != entry && partnerLength() == 1 && seatRank(1) >= kTen &&
               partnerLacksCardAtCount() && sidePlannedCurrentSuit() && ourSideHoldsTopCards(false);
    });
}

bool singletonHonourWithDealtTops() {
    const bool found = pickFirst(Skip::None, [](Suit suit) {
        return seatRank(1) >= kQueen && seatLength() == 1 && nextCardIsSafe() &&
               sidePlannedCurrentSuit() && ourSideHoldsTopCards(false) &&
               ourSideDealtTopHonours(suit, false) && isRankAccountedFor(kJack);
    });
    // Raised only on success and not cleared on failure, so an earlier value survives a failed
    // scan.
    if (found) sharedGlobal().playRuleFlagA = 1;
    return found;
}

// Each hand needs the king or ace on top and the ten or better second, with the queen still
// unaccounted for: A-J opposite K-10 fits, A-9 opposite K-10 does not.
bool bothHandsKingTenQueenOut() {
    return pickFirst(Skip::None, [](Suit) {
        return sidePlannedCurrentSuit() && seatRank(1) >= kKing && partnerRank(1) >= kKing &&
               seatRank(2) >= kTen && partnerRank(2) >= kTen && !isRankAccountedFor(kQueen);
    });
}

// A king in second place means the ace is above it. With the queen still out, partner's card over
// the ten can only be the jack, as in A-K-5-4 opposite J-10-3-2, which just reaches the eight
// cards asked for.
bool kingSecondOppositeTenSecond() {
    return pickFirst(Skip::None, [](Suit) {
        return seatRank(2) == kKing && partnerRank(2) == kTen && !isRankAccountedFor(kQueen) &&
               sideLengthInCurrentSuit() >= 8;
    });
}

bool aceTenOppositeKingEightCards() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirst(Skip::None, [](Suit) {
        // The kNoCard test turns down a bare king with partner. The length must be exactly eight:
        // A-10-6-5 opposite K-9-4-2 fits, and a ninth card would fail.
        return seatRank(1) == kAce && seatRank(2) == kTen && partnerRank(1) == kKing &&
               partnerRank(2) != kNoCard && partnerRank(2) <= kNine &&
               heldCountOfCurrentSuit() + partnerSuitCount(false) == 8;
    });
    if (found) {
        // The plan is recorded for partner's seat, not for the seat choosing now.
        g.northPlanRecord.suit = g.chosenSuit;
        g.northPlanRecord.seat = partnerOf(g.curSeat);
        g.northPlanRecord.firstMark = 1;
    }
    return found;
}

bool kingSecondOppositeTenFourth() {
    AGlobal& g = sharedGlobal();
    // The seat has ace-king and partner at least four cards headed by the ten, with queen and jack
    // both unaccounted for, such as A-K-3 opposite 10-7-5-2. A suit the side has already planned
    // is left alone.
    const bool found = pickFirst(Skip::Trumps, [](Suit) {
        return seatRank(2) == kKing && lengthWithDummy() > 6 && !sidePlannedCurrentSuit() &&
               !isRankAccountedFor(kQueen) && !isRankAccountedFor(kJack) &&
               partnerRank(1) == kTen && partnerRank(4) != kNoCard;
    });
    if (found) {
        // The memo copies chosenSuit, so it has to follow the scan that writes it.
        g.chosenSuitMemo = g.chosenSuit;
        g.suitChoiceFlags[1] = 1;
    }
    return found;
}

// Partner is void and holds a trump, so it can ruff while king and queen are still out over the
// seat's jack. No guard is used, because success must leave curSuit on the suit; only the failing
// path restores it by hand.
bool jackAfterAcePlayedPartnerVoid() {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.curSuit;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (partnerLength() == 0 && partnerHoldsTrump() && playedAt(1) == kAce &&
            !isRankAccountedFor(kQueen) && !isRankAccountedFor(kKing) && seatRank(1) == kJack) {
            g.chosenSuit = suit;
            return true;
        }
    }
    g.curSuit = entry;
    return false;
}

bool evaluatedKingDoubletonOppositeJack() {
    // The seat's doubleton is read from the work hand and partner's cards from the ordinary
    // holding. K-9 opposite J-8-3 in an unplayed suit fits.
    return pickFirst(Skip::Trumps, [](Suit suit) {
        return playedSlotCount(suit) == 0 && workHandLength(suit) == 2 &&
               workHandRank(suit, 1) == kKing && workHandRank(suit, 2) <= kNine &&
               partnerLength() <= 3 && partnerRank(1) == kJack && partnerRank(2) <= kEight;
    });
}

bool plannedSuitAceOut() {
    // A planned side suit the seat holds with its ace still out and partner short (one card or
    // none); while trumps are out, a suit an opponent has shown out of would be ruffed.
    const bool trumpsDrawn = trumpsAccountedFor();
    return pickFirst(Skip::Trumps, [trumpsDrawn](Suit) {
        return seatLength() > 0 && partnerLength() <= 1 &&
               (trumpsDrawn || !opponentShowedOutOfCurrentSuit()) && sidePlannedCurrentSuit() &&
               !isRankAccountedFor(kAce);
    });
}

// Looks for a suit partner can lead for the seat to ruff: partner has cards in it, the seat has
// none but holds a trump. The lead is partner's, so planSeat names partner.
bool opponentsSuitRuffPlan() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    const Suit lastBid = theirLastBidStrainIndex();
    const Suit savedA = strainIndex(theirSavedCallA(kCallStrain));
    for (Suit suit = 1; suit <= 4; ++suit) {
        // Only the strain of the opponents' last bid or of their saved call A is tried, and trumps
        // are never tried.
        if (isTrumpSuit(suit) || (suit != lastBid && suit != savedA)) continue;
        g.curSuit = suit;
        // Eight cards played leave at most five of the suit, and a suit in which the side has the
        // master sequence needs no ruff.
        if (playedCountInSuit(false) >= 8 || ourSideHasMasterSequence()) continue;
        if (partnerLength() == 0 || seatLength() != 0 || !seatHoldsTrump()) continue;
        g.planSuit = suit;
        g.planSeat = partnerOf(g.curSeat);
        g.planFlag = 1;
        return true;
    }
    return false;
}

bool partnerTwoSingletons() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    bool found = false;
    for (Suit i = 1; i <= 4; ++i) {
        if (isTrumpSuit(i) || partnerLengthIn(i) != 1) continue;
        g.curSuit = i;
        if (!ourSideHoldsTopCards(false)) continue;
        // Pairs suit i, whose top cards the side holds, with an earlier partner singleton j that
        // lacks the master sequence. Suit 1 has no earlier suit and so cannot be chosen.
        for (Suit j = 1; j < i; ++j) {
            if (isTrumpSuit(j) || partnerLengthIn(j) != 1) continue;
            g.curSuit = j;
            if (!ourSideHasMasterSequence()) {
                g.chosenSuit = i;
                found = true;
                // Leaves only the inner loop. With partner singletons in 1, 3 and 4, suit 1
                // without the master sequence and the top cards held in 3 and 4, suit 3 is written
                // first and then replaced by 4.
                break;
            }
        }
    }
    return found;
}

bool memoSuitAceOnlyOut() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.playMemoSuitB;
    // A memo of 0 means no suit was noted, and this test also keeps it from becoming the cursor.
    if (!inSuitRange(suit)) return false;
    CurSuitGuard guard;
    g.curSuit = suit;
    // Partner's honour counts only when the seat has a card of the suit to lead towards it; the
    // seat's own honour needs no such test.
    const bool honour = seatRank(1) >= kTen || (seatLength() > 0 && partnerRank(1) >= kTen);
    if (!honour || isRankAccountedFor(kAce)) return false;
    // The king down to the ten must all be accounted for, which leaves the ace as the one honour
    // still out.
    if (!accounted({kKing, kQueen, kJack, kTen}) || playedAt(3) > kNine) return false;
    g.chosenSuit = suit;
    return true;
}

bool singletonKingUnplayed() {
    AGlobal& g = sharedGlobal();
    if (!lastOpponentBidByLho() || !pickSideSingleton()) return false;
    // pickSideSingleton has answered through chosenSuit, and the failing returns below do not put
    // the former value back. A caller must not rely on chosenSuit after false.
    const Suit suit = g.chosenSuit;
    if (seatRankIn(suit, 1) != kKing || playedSlotCount(suit) != 0) return false;
    // The seat has the king, so a partner card above the queen can only be the ace.
    if (partnerRankIn(suit, 1) > kQueen) return false;
    g.curSuit = suit;
    return true;
}

// The caller must have set chosenSuit, which is compared here and not changed. For a planned suit
// i it asks whether exactly one earlier side suit has its top cards with our side, and whether
// that one is chosenSuit.
bool singleEarlierTopSuitIsChosen() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit i = 1; i <= 4; ++i) {
        if (isTrumpSuit(i) || partnerLengthIn(i) == 0) continue;
        g.curSuit = i;
        if (!sidePlannedCurrentSuit() || !ourSideDealtTopHonours(i, false) || !nextCardIsSafe()) {
            continue;
        }
        int count = 0;
        Suit last = 0;
        for (Suit j = 1; j < i; ++j) {
            if (isTrumpSuit(j)) continue;
            g.curSuit = j;
            if (ourSideHoldsTopCards(false)) {
                ++count;
                last = j;
            }
        }
        // With i at 3, top cards in suit 1 alone and chosenSuit 1 the answer is true. If suits 1
        // and 2 both had them the count would be 2, and the scan would go on to the next i.
        if (count == 1 && last == g.chosenSuit) return true;
    }
    return false;
}

bool twoAceKingSixCardSuits() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    for (Suit i = 1; i <= 4; ++i) {
        if (isTrumpSuit(i)) continue;
        g.curSuit = i;
        if (!twoAceKingSixCardProperties(i)) continue;
        for (Suit j = 1; j < i; ++j) {
            if (isTrumpSuit(j)) continue;
            // The properties read curSuit as well as their argument, so the cursor must move to j
            // before j is tested.
            g.curSuit = j;
            if (twoAceKingSixCardProperties(j)) {
                // The earlier suit of the pair is remembered; chosenSuit stays untouched.
                g.chosenSuitMemo = j;
                g.playRuleFlagB = 0;
                return true;
            }
        }
    }
    return false;
}

bool chosenSuitNotRunDown() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    g.curSuit = g.chosenSuit;
    // False needs both conditions to fail: eight or more cards by lengthWithDummy and at least
    // four already played. A seven-card suit is true however much of it has gone.
    return lengthWithDummy() <= 7 || playedCountInSuit(false) < 4;
}

bool suitLhoShownOutToLead() {
    // Asked once, before the scan moves the cursor. It rewrites playMemoF even when no suit is
    // picked afterwards, and its answer 0 matches no suit, so then nothing is passed over.
    const Suit established = chooseLongSuitToEstablish();
    return pickFirst(Skip::Trumps, [&](Suit suit) {
        return suit != established && lhoSuitMark() && !ourSideHasMasterSequence();
    });
}

bool chooseSuitToEstablish() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    // 1. A side suit other than the one being established, not run down while trumps are
    // still out, whose top cards the side holds.
    const bool located = trumpsAccountedFor();
    // Also moves curSuit to the suit it tests, because the tests after that assignment read the
    // cursor.
    auto qualifies = [&](Suit suit) {
        if (!inSuitRange(suit) || isTrumpSuit(suit) || suit == g.establishSuit) return false;
        g.curSuit = suit;
        if (!located && g.trumpContract && playedCountInSuit(false) >= 8) return false;
        return ourSideHoldsTopCards(false);
    };
    // 2. Only the first singleton suit held is tried.
    const Suit i = firstSingletonSuitHeld();
    // When the first singleton suit fails, the search ends here and the alternative is not
    // considered.
    if (!qualifies(i)) return false;
    g.curSuit = i;
    const std::int32_t b = lengthWithDummy();
    const std::int32_t c = sideLengthInCurrentSuit();
    // 3. The suit the seat would play otherwise, as the alternative.
    Suit a = choosePlaySuit(false);
    // An alternative that does not qualify keeps both lengths at 0, so it cannot beat suit i.
    std::int32_t d = 0;
    std::int32_t e = 0;
    if (a != 0 && qualifies(a)) {
        g.curSuit = a;
        d = lengthWithDummy();
        e = sideLengthInCurrentSuit();
    }
    // 4. The longer of the two, by the side's length with dummy and its length in hand.
    Suit kept = 0;
    // Taken together, the branches let the greater of c and e decide; b against d only breaks a
    // tie, and a full tie goes to i. With b 7, c 8 against d 9, e 7 the third branch keeps i. When
    // the preferred suit has no card in the seat, the other one is not used instead and the answer
    // is false.
    if (c >= e && b >= d && seatLengthIn(i) > 0) {
        kept = i;
    } else if (a != 0 && seatLengthIn(a) > 0 && ((b >= d && c < e) || (b < d && e >= c))) {
        kept = a;
    } else if (b < d && e < c && seatLengthIn(i) > 0) {
        kept = i;
    } else {
        return false;
    }
    // 5. Held, not already planned, and not already running.
    g.curSuit = kept;
    if (seatLength() == 0 || sidePlannedCurrentSuit() || ourSideWinnersAfterPlay()) return false;
    g.chosenSuit = kept;
    return true;
}

std::int32_t chooseLongSuitToEstablish() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    Suit answer = 0;
    // 1. Four jacks or better between the hands with seven cards, or three with the top
    // honours and ten cards.
    // 2. Every suit is tried; the last that qualifies wins.
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        const int side = sideLengthInCurrentSuit();
        int count = 0;
        for (int slot = 1; slot <= 4; ++slot) {
            count += seatRank(slot) >= kJack ? 1 : 0;
            count += partnerRank(slot) >= kJack ? 1 : 0;
            // Only four ranks reach the jack, so a count of 4 means ace, king, queen and jack are
            // all between the hands. Three of them need the stricter ten cards.
            if ((count >= 4 && side >= 7) ||
                (count == 3 && ourSideDealtTopHonours(suit, false) && side >= 10)) {
                answer = suit;
            }
        }
    }
    // 3. Failing that, four tens or better with eight cards.
    if (answer == 0) {
        // The second pass runs only when the first found nothing. A-Q-10-4 opposite K-5-3-2 has
        // three cards of jack or better in eight cards and fails above, but passes here with four
        // of ten or better.
        for (Suit suit = 1; suit <= 4; ++suit) {
            if (isTrumpSuit(suit)) continue;
            g.curSuit = suit;
            int count = 0;
            for (int slot = 1; slot <= 4; ++slot) {
                count += seatRank(slot) >= kTen ? 1 : 0;
                count += partnerRank(slot) >= kTen ? 1 : 0;
                if (count >= 4 && sideLengthInCurrentSuit() >= 8) answer = suit;
            }
        }
    }
    // 4. No suit: 0.
    g.playMemoF = answer;
    return answer;
}

// Seeks a short side suit with the master sequence in which the hand opposite is shorter and can
// later ruff. The test of who is shorter depends on whether dummy or declarer is acting.
bool shortSuitWithMasterSequence() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard guard;
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (lengthWithDummy() > 6 || !ourSideHasMasterSequence()) continue;
        if (sidePlannedCurrentSuit() || sideHasThreeTopHonours()) continue;
        const std::int32_t held = heldCountOfCurrentSuit();
        const std::int32_t partner = partnerSuitCount(false);
        // The slot at the held count is the lowest card, so this turns down a holding with nothing
        // as low as the ten: A-Q is refused, A-4 passes. The zero test keeps an empty hand from
        // reading slot 0.
        if (held != 0 && seatRank(held) > kTen) continue;
        if (partner != 0 && partnerRank(partner) > kTen) continue;
        // True while a finesse against the king still matters: a suit is noted in playMemoSuitC,
        // the king is unaccounted for, and one more trick would not make the contract.
        const bool finesseKept =
            g.playMemoSuitC > 0 && !isRankAccountedFor(kKing) && !wouldMakeContractWith(1);
        bool taken = false;
        // 1. Declarer's hand: partner shorter, dummy with a trump to ruff.
        if (!dummyActs) {
            // With the king out, a queen second stands under the ace. That ace-queen opposite two
            // or more cards no higher than the nine is kept for the finesse.
            taken = partner < held && dummyTrumpCount() > 0 &&
                    !(finesseKept && partnerRank(2) == kQueen && seatLength() >= 2 &&
                      seatRank(1) <= kNine);
        } else {
            // 2. Dummy: partner shorter than dummy, and holding a trump.
            taken = partner < dummyHeldCount(true) && partnerHoldsTrump() &&
                    !(finesseKept && seatRank(2) == kQueen && partnerLength() >= 2 &&
                      partnerRank(1) <= kNine);
        }
        if (!taken) continue;
        // 3. Only the suit already noted, when one is.
        if (g.playMemoSuitB != 0 && g.playMemoSuitB != suit) continue;
        g.chosenSuit = suit;
        // Once noted, this is the only suit the rule will answer until the memo is changed.
        g.playMemoSuitB = suit;
        return true;
    }
    return false;
}

// Counts ace, king and queen whether still in either hand or recorded in suitCardsOut under one of
// our two seats. Ace with the seat, queen with partner and partner's king on that record make the
// 3 required.
bool sideHasThreeTopHonours() {
    const AGlobal& g = sharedGlobal();
    const Seat partner = partnerOf(g.curSeat);
    int count = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        count += seatRank(slot) >= kQueen ? 1 : 0;
        count += partnerRank(slot) >= kQueen ? 1 : 0;
        // An unset curSuit must not index suitCardsOut.
        if (!inSuitRange(g.curSuit)) continue;
        const TheDeckRec& card = g.suitCardsOut[g.curSuit][slot];
        if (card.rank >= kQueen && (card.seat == g.curSeat || card.seat == partner)) ++count;
    }
    return count == 3;
}

bool planKingJackFinesse() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.notrumpLeadSuit;
    if (!inSuitRange(suit)) return false;
    CurSuitGuard guard;
    g.curSuit = suit;
    // One hand has ace-king with a third card other than the queen, opposite a top jack: A-K-4-2
    // opposite J-6-3 fits and just makes the seven cards asked for below. The mirrored form also
    // wants a second card beside partner's jack.
    const bool partnerKing = partnerRank(2) == kKing && partnerRank(3) != kNoCard &&
                             partnerRank(3) != kQueen && seatRank(1) == kJack;
    const bool seatKing = seatRank(2) == kKing && seatRank(3) != kNoCard && seatRank(3) != kQueen &&
                          partnerRank(1) == kJack && partnerRank(2) != kNoCard;
    if (!partnerKing && !seatKing) return false;
    if (heldCountOfCurrentSuit() + partnerSuitCount(false) < 7) return false;
    // In a trump contract a side suit waits until trumps are accounted for; trumps themselves may
    // be planned at once.
    if (g.trumpContract && !trumpsAccountedFor() && suit != g.trumpSuit) return false;
    g.chosenSuitMemo = suit;
    // callLevel is a character, hence the quoted digits. At these levels the plan is also
    // recorded, for the seat itself.
    if (g.callLevel == '6' || g.callLevel == '7') {
        g.planSuit = suit;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
    }
    return true;
}

bool planTrumpsBeforePartnerSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat seat = g.curSeat;
    // longSuitsPattern reads the hand of curSeat, so the cursor is turned to partner for this one
    // call. It must be turned back before the tests below, which would otherwise look from the
    // wrong side.
    g.curSeat = partnerOf(seat);
    Suit first = 0;
    Suit second = 0;
    const bool pattern = longSuitsPattern(first, second);
    g.curSeat = seat;
    const Suit taken = pattern && first == g.trumpSuit ? second : first;
    // Set without a guard: the tests below read it, and partner's suit stays in curSuit on return,
    // whether the answer is true or false.
    g.curSuit = taken;
    if (!sidePlannedCurrentSuit() && !isSuitNoted()) {
        // Only a suit neither planned nor noted has to prove itself, by leaving the contract safe
        // with one more loss and by being able to be set up.
        if (opponentsWouldSetWith(1, false) || !canEstablishSuit()) return false;
    }
    // The memo names trumps, not partner's suit, because trumps are to be played first.
    g.chosenSuitMemo = g.trumpSuit;
    g.playRuleFlagB = 1;
    g.playRuleFlagC = 1;
    g.suitChoiceFlags[1] = 1;
    return true;
}

// The seat down to two suits, one of them trumps, with the king second in six or more of the
// other as dealt and partner void there: partner is to ruff it. The plan is noted (planMemoC,
// the seventeenth alert byte, the suit for partner's lead when a side void lets the seat ruff
// back) and the side suit answered in chosenSuit.
bool partnerRuffPlanForLongSuit() {
    AGlobal& g = sharedGlobal();
    Suit x = 0;
    Suit y = 0;
    // 1. Down to two suits, with nothing better from the hand's evaluation.
    if (!longSuitsPattern(x, y) || handPlayEvaluation(true) != 0) return false;
    // 2. The king second in six or more as dealt, partner void, the suit not run down.
    auto qualifies = [](Suit suit) {
        return workHandRank(suit, 2) == kKing && workHandLength(suit) >= 6 &&
               partnerLengthIn(suit) == 0 && playedSlotCount(suit) < 6;
    };
    if (!qualifies(x) && !qualifies(y)) return false;
    // 3. Partner is to ruff in trumps, noted in the seventeenth alert byte. The named-suit rule
    //    that asks this plan would have it raise playRuleFlagG; the plan as defined holds.
    g.planMemoC[1] = partnerOf(g.curSeat);
    g.planMemoC[2] = g.trumpSuit;
    g.callAlertFlags[kAlertUntitled17] = 1;
    // 4. Early on, a side suit the seat is void in for partner to lead; else trumps.
    {
        CurSuitGuard guard;
        // playedCountInSuit reads the cursor, so it is set to trumps here; the inner block ends
        // the guard's reach before the final choice.
        g.curSuit = g.trumpSuit;
        const bool fewTrumpsOut = playedCountInSuit(true) < 3;
        // The order matters: pickSideSuitSeatIsVoidIn writes chosenSuit, and partner's length is
        // then read for that suit.
        if (fewTrumpsOut && pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) > 0) {
            g.planSuit = g.chosenSuit;
            g.planSeat = partnerOf(g.curSeat);
            g.planFlag = 1;
            g.chosenSuitMemo = g.chosenSuit;
            g.suitChoiceFlags[1] = 1;
        } else {
            g.chosenSuitMemo = g.trumpSuit;
        }
    }
    // 5. The side suit of the two.
    g.chosenSuit = x == g.trumpSuit ? y : x;
    return true;
}
