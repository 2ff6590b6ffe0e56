/*
 * Looks for a side suit the declaring side can run, set up or ruff, and notes plans for it in the
 * shared state. Scans try the suits in turn with a condition that mixes suit arguments with
 * helpers reading curSuit, and picks come back in chosenSuit. Larger tests build on smaller ones:
 * solidSuitWithTwoWeakSuits starts from pickSolidSuitLowFromSeat, and pickLastSideSuitPartnerVoid
 * combines voidInOtherSideSuits with ruffDangerInSuit. A false answer from a combined test can
 * therefore still leave chosenSuit changed by its first stage.
 */
#include "engine/core/honours.h"
#include "engine/play/north_defence/declarer_suit_choice_tests.h"

#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/east_west/start_values.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"

using namespace defence;

bool pickSolidSuitLowFromSeat() {
    if (!topTrumpBeatsOpponents(false)) return false;
    return firstSideSuit([](Suit s) {
        // An empty holding would pass the ten-or-lower limit, so kNoCard is ruled out separately.
        // With so low a top here, whatever remains of the ace, king and queen dealt to the side is
        // with partner.
        const Rank top = own(s, 1);
        return ourSideHoldsTopCards(false) && playedCount(s) < 6 && sidePlannedCurrentSuit() &&
               partnerLengthIn(s) > 0 && top != kNoCard && top <= kTen && nextCardIsSafe() &&
               ourSideDealtTopHonours(s, false) && !opponentShowedOutOfCurrentSuit();
    });
}

bool solidSuitWithTwoWeakSuits() {
    AGlobal& g = sharedGlobal();
    if (!pickSolidSuitLowFromSeat()) return false;
    const Suit solid = g.chosenSuit;
    const CurSuitGuard keep;
    int weak = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (s == solid || !isSideSuit(s)) continue;
        g.curSuit = s;
        if (!ourSideHoldsTopCards(false)) ++weak;
    }
    // In a trump contract only two suits are left to count once trumps and the solid suit are
    // skipped, so both must lack the top cards.
    return weak >= 2;
}

bool longSolidSuitAfterTrumps() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpSafetyFlag || partnershipTrumpCount() < 8 || playedCount(g.trumpSuit) < 4) {
        return false;
    }
    // The last condition asks for seven cards in one hand. With nine between the hands, a
    // currentSuitLengthAtDeal of two passes (9 - 2 = 7), but three does not (9 - 3 = 6).
    return firstSuitWhere([](Suit s) {
               return isSideSuit(s) && lengthWithDummy() >= 9 && ourSideDealtTopHonours(s, false) &&
                      accounted(kJack) &&
                      (workHandLength(s) >= 7 || lengthWithDummy() - currentSuitLengthAtDeal() > 6);
           }) != kNoSuit;
}

bool partnerShorterInLowSuit() {
    const AGlobal& g = sharedGlobal();
    if (findSuitToCashOrEstablish(false)) return false;
    // The jack as fourth trump means the seat holds ace, king, queen and jack. The finder stands
    // last because its result is read from chosenSuit just below.
    if (!sidePlannedTrumpSuit() || own(g.trumpSuit, 4) != kJack || !findSuitPartnerShortOrLow()) {
        return false;
    }
    const Suit low = g.chosenSuit;
    if (partnerLengthIn(low) < 2) return false;
    // Partner has at least two cards by now, so the seat needs three or more.
    return partnerLengthIn(low) < ownLength(low);
}

bool lhoTrumpsBeatenThenEvaluate() {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Rank lhoSecond = heldRank(lhoOf(g.curSeat), t, 2);
    // The opponent's second trump must match or beat both cards to fail the test. A jack there
    // against the seat's second of ten still passes if partner's top is the queen.
    if (lhoSecond >= own(t, 2) && lhoSecond >= partnerRankIn(t, 1)) return false;
    // The evaluation decides only whether the flags are raised; the answer is true either way.
    if (handPlayEvaluation(true) > 0) {
        g.playRuleFlagB = 1;
        g.playRuleFlagC = 1;
    }
    return true;
}

bool pickAceKingOppositeDoubleton() {
    return firstSideSuit([](Suit s) {
        // The seat's third card and partner's top are both the jack or lower, so in an untouched
        // suit the queen is with the opponents.
        const Rank third = own(s, 3);
        return untouched(s) && own(s, 2) == kKing && third != kNoCard && third <= kJack &&
               partnerLengthIn(s) == 2 && partnerRankIn(s, 1) <= kJack;
    });
}

bool pickLongSuitWithSmallEntries() {
    AGlobal& g = sharedGlobal();
    // Another side suit partner holds small, the seat too, as the way across.
    const auto smallElsewhere = [](Suit longSuit) {
        for (Suit o = kSpades; o <= kDiamonds; ++o) {
            if (o == longSuit || !isSideSuit(o)) continue;
            // Only the seat's second card is limited, so a high top card, or a single card, still
            // qualifies.
            if (partnerRankIn(o, 1) <= kJack && ownLength(o) > 0 && own(o, 2) <= kJack &&
                partnerLengthIn(o) >= 2) {
                return true;
            }
        }
        return false;
    };
    Suit answer = kNoSuit;
    // The loop does not stop at a match, so the last one wins: if spades and clubs both fit, clubs
    // is the answer.
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s) || ownLength(s) < 4) continue;
        // Here the seat has both ace and king; topsHigh covers one of them in each hand.
        const bool kingSecond = own(s, 2) == kKing && partnerRankIn(s, 1) <= kJack;
        const bool topsHigh = own(s, 1) >= kKing && partnerRankIn(s, 1) >= kKing &&
                              partnerRankIn(s, 2) <= kJack;
        if ((kingSecond || topsHigh) && own(s, 3) <= kTen && partnerLengthIn(s) >= 3 &&
            !ourSideDealtTopHonours(s, false) && smallElsewhere(s)) {
            answer = s;
        }
    }
    if (answer == kNoSuit) return false;
    g.chosenSuit = answer;
    g.chosenSuitMemo = answer;
    g.suitChoiceFlags[1] = 1;
    return true;
}

bool planDummyLongSuitOverSingleton() {
    AGlobal& g = sharedGlobal();
    const Suit longest = g.countedLongestSuit;
    if (!inSuitRange(longest) || longest == g.trumpSuit || ownLength(longest) != 1) return false;
    const Seat seat = g.curSeat;
    const CurSuitGuard keep;
    // Dummy becomes the current seat so that holdsMasterCard judges its hand. CurSuitGuard covers
    // curSuit alone, so curSeat is put back by hand before any return.
    g.curSeat = dummySeat();
    g.curSuit = longest;
    const bool masterInDummy = lengthWithDummy() > 7 && holdsMasterCard();
    g.curSeat = seat;
    if (!masterInDummy) return false;
    g.planSuit = longest;
    g.planSeat = seat;
    g.planFlag = 1;
    return true;
}

bool masterTrumpRunThreeLong() {
    AGlobal& g = sharedGlobal();
    g.chosenCardIndex = 0;
    const Suit t = g.trumpSuit;
    if (!g.trumpContract || !inSuitRange(t)) return false;
    const Rank top = own(t, 1);
    if (top == kNoCard) return false;
    // The foot of the unbroken run of played trumps from the highest one played.
    const Rank highest = playedRank(t, 1);
    // With the ace, king and jack played, foot stops at the king because the jack is not next
    // below it. The seat's queen then passes as foot - 1.
    Rank foot = highest;
    for (int slot = 2; slot <= 13 && playedRank(t, slot) != kNoCard; ++slot) {
        if (playedRank(t, slot) != foot - 1) break;
        foot = playedRank(t, slot);
    }
    if (!(top > highest || (highest != kNoCard && top == foot - 1))) return false;
    int run = 1;
    // Queen, jack, ten, eight gives a run of 3 and leaves the index at 3, the ten. A run of two
    // leaves the index at 2 with a false answer, and a lone top card leaves it at 0.
    while (own(t, run + 1) != kNoCard && own(t, run + 1) + 1 == own(t, run)) {
        ++run;
        g.chosenCardIndex = run;
    }
    return run >= 3;
}

bool voidInOtherSideSuits(std::int32_t suit) {
    const AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!g.trumpContract || !inSuitRange(t) || suit == t) return false;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (s != suit && s != t && ownLength(s) > 0) return false;
    }
    return true;
}

bool ruffDangerInSuit(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return false;
    const CurSuitGuard keep;
    g.curSuit = suit;
    if (trumpsAccountedFor()) return false;
    if (opponentShowedOutOfCurrentSuit()) {
        return trumpControlTest() || partnerTopTrumpNotHighest();
    }
    // Eight cards gone leave five, not enough for two more full rounds, so a ruff is feared even
    // before anyone has shown out.
    return playedCount(suit) >= 8 && partnerTopTrumpNotHighest();
}

bool pickLastSideSuitPartnerVoid() {
    // Taken once, as it does not depend on the suit tried. Once trumps are accounted for, the ruff
    // danger need not be asked.
    const bool trumpsDone = trumpsAccountedFor();
    return firstSideSuit([trumpsDone](Suit s) {
        // A master is passed over until eight cards of the suit have gone. voidInOtherSideSuits is
        // false without a trump suit, so nothing can be picked at notrump.
        return (!holdsMasterCard() || playedCount(s) >= 8) && ownLength(s) > 0 &&
               partnerLengthIn(s) == 0 && seatHoldsTrumps() && voidInOtherSideSuits(s) &&
               (trumpsDone || !ruffDangerInSuit(s));
    });
}

bool planSuitWithOneOutstanding(bool fromSeat) {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.chosenSuit;
    const Suit t = g.trumpContract ? g.trumpSuit : kNoSuit;
    const Suit found = firstSuitWhere([entry, fromSeat, t](Suit s) {
        if (s == t || (fromSeat && s == entry) || ownLength(s) == 0) return false;
        // Twelve cards seen leave one with the opponents, for example 4 here, 3 with partner and 5
        // played.
        if (ownLength(s) + partnerLengthIn(s) + playedCount(s) != 12) return false;
        const int trumps = inSuitRange(t) ? ownLength(t) : 0;
        // One is taken off the count: three trumps here and four cards with partner give 3 + 4 - 1
        // = 6 to test against the contract.
        return !ourSideHasMasterSequence() && wouldMakeContractWith(trumps + partnerLengthIn(s) - 1);
    });
    if (found == kNoSuit) return false;
    // The find goes into the memo and plan fields; this function does not itself assign
    // chosenSuit, which held the entry suit.
    g.chosenSuitMemo = found;
    g.planSuit = found;
    g.suitChoiceFlags[1] = 1;
    g.planSeat = fromSeat ? g.curSeat : partner();
    return true;
}
