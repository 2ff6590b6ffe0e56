/*
 * Matches the cards held, dealt and played against fixed suit patterns and, on a match, stores in
 * the shared AGlobal which suit to work on and often which seat should play it. Each function
 * returns true for a match and writes planSuit and planSeat, where it uses them, only after its
 * last test has passed. Helpers without a suit argument read curSuit, so the code points curSuit
 * at a suit before asking about it, often under a CurSuitGuard that puts it back. Finders called
 * along the way report through chosenSuit, which can therefore change even when the answer is
 * false.
 */
#include "engine/play/north_play/early_rule_planners.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"

bool findTwoSideSuitsWithTopHonours() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    Suit first = kNoSuit;
    int count = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (!ourSideDealtTopHonours(suit, true) || ourSideDealtTopHonours(suit, false)) continue;
        const std::int32_t length = lengthWithDummy();
        if (length < 5 || length > 7 || cardAfterCountIsLast()) continue;
        // Only the first match in suit order is kept while counting goes on; nothing global is
        // written yet, because a single such suit must leave chosenSuitMemo and playRuleFlagB as
        // they were.
        if (first == kNoSuit) first = suit;
        ++count;
    }
    if (count < 2) return false;
    g.chosenSuitMemo = first;
    g.playRuleFlagB = 0;
    return true;
}

bool planFourCardQueenThirdSuit() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        // Slots run from the highest card down, so a queen in slot 3 has the ace and king above
        // it, and slot 4 filled with slot 5 empty makes exactly four cards, as in A-K-Q-5.
        if (dealtRankIn(suit, 3) != kQueen || dealtRankIn(suit, 5) != kNoCard ||
            dealtRankIn(suit, 4) == kNoCard || playedRank(suit, 1) != kNoCard) {
            continue;
        }
        if (lengthWithDummy() != 6 || isRankAccountedFor(kJack)) continue;
        g.chosenSuit = suit;
        g.playRuleFlagB = 0;
        g.chosenSuitMemo = suit;
        g.planSuit = suit;
        g.planSeat = g.curSeat;
        g.suitChoiceFlags[1] = 1;
        return true;
    }
    return false;
}

bool pickFitSuitForLowLead() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    if (!findFitSuitToContinue() || g.chosenSuit == g.trumpSuit) return false;
    // The fit suit found above only opens the way; the suit picked here is a separate one. The
    // predicate mixes calls that take the suit with calls that read curSuit, so it relies on
    // pickFirstSuit keeping curSuit on the suit it passes in.
    return pickFirstSuit([](Suit suit) {
        if (isTrumpSuit(suit) || sideLengthInCurrentSuit() > 5) return false;
        if (isRankAccountedFor(kAce) || !cardAfterCountIsLast()) return false;
        if (playedRank(suit, 3) != kNoCard) return false;
        if (opponentsWouldSetWith(heldCountOfCurrentSuit(), false)) return false;
        // An empty slot ranks below the deuce, so a void hand counts as jack or lower. A queen on
        // top of partner's cards fails both alternatives.
        const bool lowCards = partnerRankIn(suit, 1) <= kJack && seatRankIn(suit, 1) <= kJack;
        return lowCards || (partnerRankIn(suit, 1) == kKing && rhoSignalledCurrentSuit());
    });
}

bool planFiveCardSuitBothTenHigh() {
    AGlobal& g = sharedGlobal();
    // Copied before the search, because curSuit stands on the suit under test while the predicate
    // runs and comparing with it would then reject every suit.
    const Suit current = g.curSuit;
    const bool found = pickFirstSuit([current](Suit suit) {
        if (isTrumpSuit(suit) || suit == current) return false;
        if (isRankAccountedFor(kKing) || isRankAccountedFor(kAce) || lengthWithDummy() != 5) {
            return false;
        }
        // For example, Q-4 facing J-10-3 passes: five cards in all, the seat has no third card,
        // and partner's two highest are both the ten or better.
        return seatRankIn(suit, 1) >= kTen && seatRankIn(suit, 3) == kNoCard &&
               partnerRankIn(suit, 1) >= kTen && partnerRankIn(suit, 2) >= kTen;
    });
    if (!found) return false;
    g.planSuit = g.chosenSuit;
    g.planSeat = g.curSeat;
    return true;
}

bool planTrumpsForFinesseSuit() {
    AGlobal& g = sharedGlobal();
    // Saved by hand instead of by a guard, since only the failing path puts curSuit back.
    const Suit saved = g.curSuit;
    // The order matters: findFinesseSuit leaves curSuit on its suit, and lengthWithDummy then
    // measures that suit. The last finder puts the side suit in chosenSuit, which is copied to the
    // memo while trumps become the plan.
    if (findFinesseSuit() && lengthWithDummy() <= 4 && findKingSecondSevenCardSuit()) {
        g.chosenSuitMemo = g.chosenSuit;
        g.suitChoiceFlags[1] = 1;
        g.planSuit = g.trumpSuit;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        return true;
    }
    g.curSuit = saved;
    return false;
}

bool planTrumpCrossToPartner() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    // Kept so that a failed attempt can undo a change to chosenSuitMemo made during the search.
    // chosenSuit is not put back.
    const std::int32_t memo = g.chosenSuitMemo;
    const Suit trumps = g.trumpSuit;
    const bool crosses = [&g, trumps] {
        g.curSuit = trumps;
        if (!inSuitRange(trumps) || !findSuitToRuffOrEstablish()) return false;
        const Suit ruff = g.chosenSuit;
        // Set again in case the finder moved curSuit, since the test for the ten must be about
        // trumps.
        g.curSuit = trumps;
        if (!isRankAccountedFor(kTen)) return false;
        const Rank seatTop = seatRankIn(trumps, 1);
        if (seatRankIn(trumps, 2) > kNine || seatTop < kJack) return false;
        // Partner's lowest trump must be under the seat's top trump to give the entry.
        const std::int32_t partnerTrumps = partnerTrumpCount();
        if (partnerTrumps <= 0 || partnerRankIn(trumps, partnerTrumps) >= seatTop) return false;
        // Q-7 passes. A lone queen passes too, because the empty second slot ranks below the ten.
        if (partnerRankIn(ruff, 3) != kNoCard || partnerRankIn(ruff, 1) < kQueen ||
            partnerRankIn(ruff, 2) > kTen) {
            return false;
        }
        return playedRank(trumps, 1) == kNoCard && playedRank(ruff, 1) == kNoCard;
    }();
    if (!crosses) {
        g.chosenSuitMemo = memo;
        return false;
    }
    g.chosenSuit = trumps;
    g.planSuit = trumps;
    g.planSeat = partnerOf(g.curSeat);
    g.planFlag = 0;
    return true;
}

bool planLongSuitOppositeShortHonours() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    const Suit longest = g.countedLongestSuit;
    if (!inSuitRange(longest)) return false;
    // Besides serving the helpers, this tells anotherSolidSixCardSuit which suit to leave out, as
    // that test skips curSuit.
    g.curSuit = longest;
    const Suit both = firstSuitBothHold(true);
    if (seatRankIn(both, 1) == kNoCard || seatRankIn(both, 2) != kNoCard) return false;
    if (seatRankIn(longest, 1) < kKing || seatRankIn(longest, 3) != kNoCard) return false;
    if (partnerRankIn(longest, 1) < kKing || partnerRankIn(longest, 5) == kNoCard ||
        partnerRankIn(longest, 2) < kJack) {
        return false;
    }
    if (!anotherSolidSixCardSuit()) return false;
    g.chosenSuit = longest;
    g.chosenSuitMemo = longest;
    g.playRuleFlagB = 0;
    g.suitChoiceFlags[1] = 1;
    // With a singleton there, planSuit and planSeat keep their earlier values, and only
    // chosenSuit, the memo and the flags carry the choice.
    if (seatRankIn(longest, 2) != kNoCard) {
        g.planSuit = longest;
        g.planSeat = g.curSeat;
    }
    return true;
}

bool planSuitCountPartnerKingQueen() {
    AGlobal& g = sharedGlobal();
    // planSuitCount is read as a suit here, not as a number.
    const Suit second = g.planSuitCount;
    const Rank top = seatRankIn(second, 1);
    if (top == kNoCard || top > kQueen) return false;
    if (partnerRankIn(second, 1) != kKing || partnerRankIn(second, 2) != kQueen ||
        partnerRankIn(second, 3) == kNoCard) {
        return false;
    }
    // Called last because it writes chosenSuit; a failure in the tests above leaves chosenSuit
    // alone.
    if (!findSuitPartnerAceKingOut()) return false;
    g.playRuleFlagF = 0;
    return true;
}

bool switchToSecondPlannedSuit() {
    AGlobal& g = sharedGlobal();
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    std::int32_t partnersSuit = kNoSuit;
    if (!longSuitsPattern(first, second) || !partnerLongSuitsPattern(partnersSuit)) return false;
    Suit other = kNoSuit;
    // If the seat's pair is spades and hearts and chosenSuit is hearts, spades take over. A
    // chosenSuit outside the pair changes nothing.
    if (g.chosenSuit == first) {
        other = second;
    } else if (g.chosenSuit == second) {
        other = first;
    } else {
        return false;
    }
    g.chosenSuit = other;
    g.chosenSuitMemo = other;
    g.playRuleFlagB = 0;
    return true;
}
