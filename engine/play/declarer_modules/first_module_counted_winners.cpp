// The first declarer module with trumps drawn and the side's winners, counted with partner's,
// enough for the contract: give up the lead where the exit picker says so, go on with the
// kept suit before a solid one, unblock the seat's short honours in the suit of the last trick,
// lead a singleton honour into partner's long planned suit, and play towards partner's three
// top honours.
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/suit_plans.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_modules/first_module_rules.h"
#include "engine/play/declarer_modules/first_module_tests.h"
#include "engine/play/declarer_modules/second_module_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/void_suit_pickers.h"

namespace declarer_modules {
namespace {

// The acting hand's count of the suit (dummy's when dummy acts).
int actingHandCount(Suit suit) {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    g.curSuit = suit;
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    const int n = dummyActs ? dummyHeldCount(true) : heldCountOfCurrentSuit();
    g.curSuit = saved;
    return n;
}
// Partner holds more cards of the suit than the acting hand holds.
bool partnerLongerThanActingHand(Suit suit) {
    const int n = actingHandCount(suit);
    return n >= 0 && n < 13 && partnerRankIn(suit, n + 1) != kNoCard;
}
// Partner holds fewer cards of the suit than the acting hand holds.
bool partnerShorterThanActingHand(Suit suit) {
    const int n = actingHandCount(suit);
    return n > 0 && n <= 13 && partnerRankIn(suit, n) == kNoCard;
}

// The seat's short honours in W, equal to partner's top card, block partner's length.
bool unblockInWinnerSuit(Suit w) {
    const Rank top = seatRankIn(w, 1);
    const Rank second = seatRankIn(w, 2);
    const Rank partnerTop = partnerRankIn(w, 1);
    const int length = seatLengthIn(w);
    if (length == 2) return second >= kQueen && isEquivalentDown(second, partnerTop, w);
    return length == 1 && top >= kQueen && isEquivalentDown(top, partnerTop, w);
}

// Rule 2: partner holds a trump and the seat none; the seat leads the plan in the kept suit M,
// partner short in it, four or more gone with the king or ace the highest, the seat's
// queen-high length not master; a suit the side was dealt the three top honours of, untouched,
// waits to be cashed. Answers true when the group ends here.
bool keptSuitBeforeSolidSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Suit m = g.chosenSuitMemo;
    if (!partnerHoldsTrump() || seatHoldsTrump() || !inSuitRange(m) || !g.suitChoiceFlags[1] ||
        partnerLengthIn(m) > 1 || partnerRankIn(m, 1) > kNine || playedRank(m, 4) == kNoCard ||
        playedRank(m, 1) < kKing || seatLengthIn(m) < 2 || seatRankIn(m, 1) < kQueen ||
        holdsMasterInSuit(m) || g.planSeat != g.curSeat || !g.planFlag || !inSuitRange(t)) {
        return false;
    }
    if (!findSuitWithTopCardsToCash(g.chosenSuit)) return false;
    const Suit c = g.chosenSuit;
    if (c == g.planSuit || playedRank(c, 1) != kNoCard || !ourSideDealtTopHonours(c, false) ||
        !sidePlannedChosenSuit() || isRankAccountedForIn(c, kJack) ||
        opponentsWouldSetWith(1, false)) {
        return false;
    }
    playByChooser(m, decided);
    return true;
}

// Rule 7: the suit chosen by the honours, against a suit kept from an earlier trick. Answers
// true when the group ends here (decided or not).
bool keptSuitAgainstHonourChoice(Suit t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.chosenSuit;
    const Suit memo = g.chosenSuitMemo;
    // 7.1 The seat down to two suits, partner void in the kept suit and out of trumps: the
    //     honour suit becomes the kept one and the side's card choice decides.
    if (seatHoldsExactlyTwoSuits() && inSuitRange(memo) && !g.suitChoiceFlags[1] && memo != c &&
        partnerLengthIn(memo) == 0 && partnerRankIn(t, 1) == kNoCard &&
        partnerLengthIn(c) > 0 && !holdsMasterInSuit(memo)) {
        g.chosenSuitMemo = c;
        chooseDeclarerSideCard(decided);
        return true;
    }
    // 7.2 A kept suit that is no longer live, or partner's trumps over the seat's: wait.
    if (inSuitRange(memo)) {
        return !g.suitChoiceFlags[1] || partnerLengthIn(memo) == 0 ||
               !findSuitToCashOrEstablish(false) ||
               (seatHoldsTrump() && seatLowTrumpUnderPartnerTop());
    }
    return false;
}

// Rule 11, first items: the seat's holding in H, the suit chosen by the honours, against
// partner's.
bool playInHonourSuit(Suit h, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const int seatCards = seatLengthIn(h);
    const int partnerCards = partnerLengthIn(h);
    const bool topCards = [&] {
        const Suit saved = g.chosenSuit;
        g.chosenSuit = h;
        const bool answer = ourSideHoldsTopCards(true);
        g.chosenSuit = saved;
        return answer;
    }();
    // 11.1 Partner short with a trump, the seat's masters all winning: cash from the top.
    if (partnerCards <= 1 && partnerHoldsTrump() && holdsMasterInSuit(h) && topCards) {
        g.chosenSuit = h;
        if (honoursAllWinChosen() && partnerVoidInSideSuit() &&
            !countOrPickVoidSideSuits(true, false) &&
            wouldMakeContractWith(partnerTrumpCount() + 2)) {
            playTop(h, decided);
            return true;
        }
    }
    // 11.2 Partner's short top honour: the seat's low card under its queen-high length.
    if (partnerRankIn(h, 1) >= kQueen && partnerCards <= 1 && seatCards >= 3 &&
        seatRankIn(h, 2) >= kQueen && seatRankIn(h, 3) <= kNine && playLowest(h, decided)) {
        return true;
    }
    // 11.3 Partner's length headed by two honours, the seat shorter: low towards partner.
    if (partnerCards >= 3 && partnerRankIn(h, 2) >= kQueen && seatRankIn(h, 1) >= kQueen &&
        partnerShorterThanActingHand(h) && playLowest(h, decided)) {
        return true;
    }
    // 11.4 Partner's doubleton honours over the seat's low card: low towards them.
    if (partnerRankIn(h, 2) >= kTen && seatCards >= 3 && seatRankIn(h, 2) >= kTen &&
        partnerCards == 2 && seatLowestIn(h) < partnerRankIn(h, 1) && playLowest(h, decided)) {
        return true;
    }
    // 11.5 The seat's long top honours opposite partner's doubleton: low to partner first.
    if (partnerCards == 2 && topCards && seatCards >= 4 && seatRankIn(h, 1) >= kKing &&
        seatRankIn(h, 2) >= kTen && playLowest(h, decided)) {
        return true;
    }
    return false;
}

}  // namespace

bool countedWinnersRules(const ModuleEntry& e, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!e.trumpsAccounted || g.trumpPlanFlags[3] || !countWinnersWithPartner(0)) return false;
    const Suit w = e.winnerSuit;

    // 1. The exit picker names a suit: its top card.
    if (pickSuitForExit(false)) return playTop(g.chosenSuit, decided);

    // 2. Partner ruffing and the seat's plan suit nearly through, its queen-high length not
    //    yet master: the kept suit again while a solid suit waits to be cashed.
    if (keptSuitBeforeSolidSuit(decided)) return decided != 0;

    // 3. Unblock W: the seat's master doubleton or singleton honour opposite partner's length,
    //    the side dealt the three top honours.
    if (inSuitRange(w) && w != g.chosenSuit && partnerLacksWinner() &&
        ourSideDealtTopHonours(w, false) && holdsMasterInSuit(w) && partnerLengthIn(w) >= 3 &&
        unblockInWinnerSuit(w) && playTop(w, decided)) {
        return true;
    }

    // 4. Early, no live suit choice: the seat's singleton honour in the side's planned suit,
    //    partner's six-card length with no master elsewhere, goes first; partner is noted to
    //    run the suit.
    if (!g.suitChoiceFlags[1] && g.chosenSuitMemo == 0 && seatHoldsTrump() &&
        partnerHoldsTrump() && e.tricks <= 4 && findSuitPartnerCanWin() &&
        !sideFlagInChosenSuit() && pickSideSingleton()) {
        const Suit c = g.chosenSuit;
        const Suit planned = handPlayEvaluation(true);
        if (c == planned && planned != e.trumps && seatRankIn(planned, 1) >= kQueen &&
            partnerLengthIn(planned) >= 6 && playedRank(planned, 2) == kNoCard &&
            lacksMasterOutsideSuit(planned, false) && playLowest(c, decided)) {
            g.planMemoD[1] = c;
            g.planMemoD[2] = e.partner;
            return true;
        }
    }

    // 5. Partner's three top honours with the side's middle cards: the seat's top card first.
    if (findPartnerTopThreeHonoursSuit()) {
        const Suit c = g.chosenSuit;
        if (countPartnershipNinesOrBetter(c) > 3 && seatLengthIn(c) >= 2 &&
            seatRankIn(c, 1) >= kTen && partnerRankIn(c, 3) >= kTen &&
            partnerLongerThanActingHand(c) && playTop(c, decided)) {
            return true;
        }
    }

    // 6. No live suit choice and the partner-entry finders agreeing: low towards partner's
    //    three top honours.
    if (!g.suitChoiceFlags[1] && g.chosenSuitMemo == 0) {
        const bool partnerCanWin = findSuitPartnerCanWin();
        const bool singleton = pickSideSingleton();
        if (partnerCanWin == singleton && findPartnerTopThreeHonoursSuit() &&
            playLowest(g.chosenSuit, decided)) {
            return true;
        }
    }

    // 7. The suit chosen by the honours, against a suit kept from an earlier trick.
    const Suit t = e.trumps;
    if (chooseSuitByHonourStructure() && keptSuitAgainstHonourChoice(t, decided)) {
        return decided != 0;
    }

    // 8. From trumps, a suit to cash that the seat holds two of, planned and safe: its top.
    if (g.chosenSuit == t && findSuitToCashOrEstablish(true)) {
        const Suit c = g.chosenSuit;
        if (seatLengthIn(c) == 2 && sidePlannedChosenSuit() && topTricksInSuit(true) &&
            nextCardIsSafeInSuit(c) && playTop(c, decided)) {
            return true;
        }
        // 9. Otherwise the seat's low card of that suit.
        if (playLowest(c, decided)) return true;
    }

    // 10. The seat's last side suit short and not ours from the top, partner with a master
    //     elsewhere: a low trump to reach it.
    if (onlyOneSideSuitLeft(false)) {
        const Suit c = g.chosenSuit;
        if (seatLengthIn(c) <= 1 && partnerLengthIn(c) > 0 && !ourSideHoldsTopCards(true) &&
            !lacksMasterOutsideSuit(c, false) && playLowest(t, decided)) {
            return true;
        }
    }

    // 11. The suit the honours choose, when the seat holds it; else a suit to cash or set up.
    if (!chooseSuitByHonourStructure() || seatLengthIn(g.chosenSuit) == 0) {
        if (findSuitToCashOrEstablish(false)) playLowest(g.chosenSuit, decided);
        return decided != 0;
    }
    return playInHonourSuit(g.chosenSuit, decided);
}

}  // namespace declarer_modules
