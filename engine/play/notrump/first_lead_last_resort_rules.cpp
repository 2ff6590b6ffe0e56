#include "engine/play/notrump/first_lead_last_resort_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/north_play/side_suit_notes.h"
#include "engine/play/notrump/declarer_lead_terms.h"
#include "engine/play/notrump/first_lead_suit_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using nt_lead::holds;

bool outstanding(Suit suit, Rank rank) {
    return !isRankAccountedForIn(suit, rank);
}
// Card a is exactly one rank above card b.
bool oneAbove(Rank a, Rank b) {
    return a != kNoCard && b != kNoCard && a == b + 1;
}
bool adjacent(Rank a, Rank b) {
    return oneAbove(a, b) || oneAbove(b, a);
}
bool noted() {
    return sharedGlobal().suitChoiceFlags[1] != 0;
}
// The top card of chosenSuit, when the leader holds one.
bool decideTop(Flag& decided) {
    return card_action::playTop(sharedGlobal().chosenSuit, decided);
}

// 175. Void in the remembered suit with partner's singleton there: the note stays only while
// our side holds a master sequence in it.
void partnerSingletonInMemo(Suit w) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Suit m = g.chosenSuitMemo;
    if (g.levelAdvanced == 0 || !noted() || !inSuitRange(m) || holds(s, m) ||
        holdingLength(partnerOf(s), m) != 1)
        return;
    g.curSuit = m;
    if (ourSideHasMasterSequence())
        g.curSuit = w;
    else
        card_action::clearChosenSuitNote();
}

// 176i. The plan moves to partner's remembered suit and the note to the suit just chosen,
// unless declarer's long suit is the remembered one and partner's honours there still need it.
void notePartnerPlan(bool declarer) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const Suit m = g.chosenSuitMemo;
    const Suit c = g.chosenSuit;
    const Suit cl = g.countedLongestSuit;
    if (declarer && cl == m) {
        if (cl == c) {
            card_action::notePlan(m, p, 0);
            g.chosenSuitMemo = c;
            return;
        }
        if (heldRank(p, cl, 1) <= kTen || !oneAbove(heldRank(p, cl, 1), heldRank(p, cl, 2)) ||
            holds(s, cl)) {
            card_action::notePlan(m, p, 0);
            if (holds(s, cl) || !partnerHoldsMasterIn(cl)) g.chosenSuitMemo = c;
        }
        return;
    }
    card_action::notePlan(m, p, 0);
    g.chosenSuitMemo = c;
}

// 176g and 176h: the top of the cursor suit from the trick's leader, or the suit's honour
// combination and the card for the seat; then the plan's bookkeeping. True when the cascade
// ends.
bool resumeOrSeatCard(bool tryResume, std::int32_t tricks, bool declarer, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const Suit m = g.chosenSuitMemo;
    const Suit u = g.curSuit;
    if (tryResume) {
        // 176g. Partner's long remembered suit early, its top honour out: straight to 176h.
        const bool longMemo = inSuitRange(m) && m != u && noted() && tricks <= 2 && !holds(s, m) &&
                              heldRank(p, m, 5) != kNoCard && playedRank(m, 5) == kNoCard &&
                              playedRank(m, 1) >= kQueen;
        if (!longMemo &&
            (!inSuitRange(m) || m == u || !noted() || holds(s, m) || !ourSideHoldsTopCards(false) ||
             !isEquivalentUpIn(heldRank(p, m, 1), heldRank(p, m, 2), m) ||
             !lacksMasterOutsideSuit(m, false)) &&
            card_action::resumeTop(decided)) {
            notePartnerPlan(declarer);
            return false;
        }
    }
    // 176h. Short in the cursor suit with partner's master of the remembered suit nearly run:
    // low in the suit whose honours win.
    if (lengthWithDummy() <= 5 && inSuitRange(m) && !holds(s, m) && heldRank(p, m, 3) != kNoCard &&
        partnerHoldsMasterIn(m) && playedRank(m, 8) != kNoCard && untouched(u) &&
        !ourSideDealtTopHonours(u, true) && pickSuitByHonourCombination(true) &&
        card_action::lowestOfChosen(decided))
        return true;
    if (chooseSuitForSeat(true) != 0) decided = 1;
    notePartnerPlan(declarer);
    return false;
}

// 176. Void in the remembered suit partner holds, with a suit to cash or establish. True when
// the cascade ends.
bool crossToPartnersSuit(std::int32_t tricks, bool declarer, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const Suit m = g.chosenSuitMemo;
    if (g.levelAdvanced == 0 || !noted() || !inSuitRange(m) || holds(s, m) || !holds(p, m) ||
        !findSuitToCashOrEstablish(false))
        return false;
    // 176a. A suit to exit in: its top.
    if (pickSuitForExit(false)) {
        decideTop(decided);
        return false;
    }
    // 176b. The suit to establish, both hands holding two of it, beside a short suit without
    // the top honours: note it and hand over.
    const Suit est = g.establishSuit;
    const Suit c = g.chosenSuit;
    if (inSuitRange(est) && countHighCards(true, false) && heldRank(s, est, 2) != kNoCard &&
        heldRank(p, est, 2) != kNoCard && lengthWithDummyOf(c) <= 5 &&
        !ourSideDealtTopHonours(c, false)) {
        g.chosenSuitMemo = est;
        chooseDeclarerSideCard(decided);
        return false;
    }
    // 176c. Cash in the suit found; with its master and a suit the right-hand opponent shows
    // out of, switch there.
    g.curSuit = c;
    const Suit f = firstSuitOpponentShowedOut();
    if (holdsMasterInSuit(c) && g.planSuit == m && !opponentsWouldSetWith(1, false) &&
        inSuitRange(f)) {
        g.curSuit = f;
        if (holdsMasterInSuit(f) && rhoSuitMark() && !lhoSuitMarkIn(f) && !ourSideHonoursAllWin() &&
            !ourSideHoldsTopCards(false) && card_action::playInCurrent(decided)) {
            g.suitChoiceFlags[1] = 0;
            g.chosenSuitMemo = f;
            return true;
        }
        if (findSuitToCashOrEstablish(false)) g.curSuit = g.chosenSuit;
    } else if (heldRank(p, m, 2) >= kQueen && playedRank(m, 1) >= kQueen &&
               sideLengthInSuit(m) + playedCountOf(m) > 10 && heldRank(p, m, 3) != kNoCard &&
               !pickSuitByHonourCombination(false) && card_action::lowestOfChosen(decided)) {
        // Partner's long remembered suit with two top honours: low in the suit found.
        g.declarerPlayNoteFlag = 1;
        return true;
    }
    const Suit u = g.curSuit;
    const Suit cl = g.countedLongestSuit;
    // 176d. Declarer's long remembered suit with the jack out, partner's K-J or A-J in the
    // cursor suit and a void beside it: play the cursor suit, remembered.
    if (inSuitRange(cl) && cl == m && workHandRank(cl, 3) == kNoCard &&
        ourSideDealtTopHonours(cl, false) && outstanding(cl, kJack) && lengthWithDummy() > 7 &&
        ourSideDealtTopHonours(u, true) && outstanding(u, kQueen) && heldRank(p, u, 1) >= kKing &&
        heldRank(p, u, 2) == kJack && pickSideSuitSeatIsVoidIn() && !holds(p, g.chosenSuit) &&
        lhoSuitMarkIn(m) && card_action::playInCurrent(u, decided)) {
        g.playMemoI = u;
        g.playRuleFlagF = 1;
        g.chosenSuitMemo = u;
        return true;
    }
    const Rank s1 = heldRank(s, u, 1);
    const Rank s2 = heldRank(s, u, 2);
    const Rank p1 = heldRank(p, u, 1);
    const Rank p2 = heldRank(p, u, 2);
    const bool noTouch = !oneAbove(p1, s1) && !oneAbove(s1, s2);
    // 176e. The master over a broken holding, partner's card next below: the card for the
    // cursor suit.
    const bool partnerShape =
        (p2 != kNoCard && p2 < kQueen) ||
        (p2 >= kQueen && (heldRank(p, u, 3) != kNoCard || s1 < kQueen || holdingLength(s, u) <= 2));
    const bool masterOverPartner = s2 != kNoCard && holdsMasterInSuit(u) &&
                                   ourSideHoldsTopCards(false) && isEquivalentUp(p1, s2);
    if (noTouch && s2 != kNoCard && partnerShape && masterOverPartner &&
        card_action::playInCurrent(u, decided)) {
        g.declarerPlayNoteFlag = 1;
        return true;
    }
    // 176f. A high broken holding: partner's short honours decide between the leader's top
    // card (176g) and the seat's card (176h).
    bool toResume = false;
    if (s1 >= kQueen && noTouch) {
        if (p2 >= kQueen && holdingLength(p, u) == 2 && heldRank(s, u, 3) != kNoCard)
            toResume = false;
        else if (holdingLength(p, u) <= 1)
            toResume = true;
        else
            toResume = !masterOverPartner;
    }
    return resumeOrSeatCard(toResume, tricks, declarer, decided);
}

// 177. A suit missing its ace that the side played last, with the leader's own plan suit
// remembered: note the plan suit again and hand over.
void resumeOwnPlanSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    if (g.chosenSuitMemo != 0 || !findStatSuitMissingRank(kAce)) return;
    const Suit c = g.chosenSuit;
    const Suit i = g.playMemoI;
    if (currentSideLastSuit() == c && inSuitRange(i) && untouched(i) && i != c && g.planSeat == s &&
        i == g.planSuit && holds(s, i)) {
        g.planMemoB = PlanMemo{};
        card_action::noteChosenSuit(i);
        chooseDeclarerSideCard(decided);
    }
}

// The side has planned a second long suit (seven or more cards between the hands, as dealt)
// beside a first: answers the first in suit order, 0 when the side planned fewer than two.
// No other rule set names this finder: it asks only for the two planned long suits.
Suit findSecondPlannedLongSuit() {
    CurSuitGuard keep;
    Suit first = kNoSuit;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        sharedGlobal().curSuit = u;
        if (!sidePlannedCurrentSuit() || lengthWithDummyOf(u) < 7) continue;
        if (first != kNoSuit) return first;
        first = u;
    }
    return kNoSuit;
}

// 178d, after the finders: the planned suit missing its ace against the suit x the side
// started, the longer of them developed.
void developLongerMissingAce(Suit x, std::int32_t tricks, Suit w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    Suit c = g.chosenSuit;
    // The working suit: the longer, the one that runs out with partner's cards, or the one
    // the left-hand opponent did not bid; else x, noted.
    g.curSuit = x;
    const bool keepC = sideLengthInSuit(c) >= sideLengthInSuit(x) || cardAfterCountIsLast() ||
                       (lastOpponentBidByLho() && theirLastBidStrainIndex() == x &&
                        theirLastBidStrainIndex() != c);
    const Suit y = keepC ? c : x;
    if (!keepC) card_action::noteChosenSuit(x);
    g.curSuit = y;
    // Honours in both hands and partner's cards run with ours: low in a suit to cash or
    // establish beside it, the leader's plan.
    if (heldRank(s, y, 2) >= kJack && heldRank(p, y, 1) >= kJack && cardAfterCountIsLast() &&
        findSuitToCashOrEstablish(true) && g.chosenSuit != g.ledCardSuit &&
        card_action::lowestOfChosen(decided)) {
        c = g.chosenSuit;
        g.planSuit = c;
        g.planSeat = s;
        g.chosenSuitMemo = c;
        g.curSuit = c;
        return;
    }
    // The first trick: declarer's short honours in partner's long suit partner can ruff from:
    // the lowest card of the long suit, the plan on the suit found.
    const Suit cl = g.countedLongestSuit;
    if (tricks == 1 && g.callLevel <= '5' && inSuitRange(cl) && cl == g.curSuit &&
        heldRank(p, cl, 5) != kNoCard && !holds(p, w) && cl != w && workHandRank(cl, 2) >= kJack &&
        workHandRank(cl, 3) != kNoCard && workHandRank(cl, 3) <= kEight &&
        workHandRank(cl, 4) == kNoCard && heldRank(p, cl, 1) >= kJack) {
        c = g.chosenSuit;
        g.planSuit = c;
        g.planSeat = s;
        g.chosenSuitMemo = c;
        g.cardChoiceMemoB = c;
        nt_lead::lowestByCount(cl, decided);
        return;
    }
    c = g.curSuit;
    g.chosenSuit = c;
    // K-J-x dealt opposite partner's queen fifth: low towards the queen, remembered.
    if (untouched(c) && workHandRank(c, 1) == kKing && workHandRank(c, 2) == kJack &&
        workHandLength(c) == 3 && workHandRank(c, 3) <= kNine && heldRank(p, c, 1) == kQueen &&
        heldRank(p, c, 5) != kNoCard && heldRank(p, c, 2) <= kNine &&
        card_action::lowestOfChosen(decided)) {
        g.curSuit = c;
        recordLastSuitBySide();
        g.playMemoL = c;
        return;
    }
    // Partner's honour runs with the leader's cards: on; else the leader's own honour on top.
    if (!((partnerLacksCardAtCount() || cardAfterCountIsLast()) && heldRank(p, c, 1) >= kJack) &&
        heldRank(s, c, 1) >= kJack) {
        decideTop(decided);
        return;
    }
    // The redoubler leads after the right-hand opponent's bid, partner's honours third: low in
    // a suit to cash or establish, partner's plan on x.
    if (untouched(c) && g.actingLetter == g.redoublerLetter && lastOpponentBidByRho() &&
        workHandRank(c, 1) >= kJack && holdingLength(p, c) == 3 && heldRank(p, c, 2) >= kJack &&
        findSuitToCashOrEstablish(true) && card_action::lowestOfChosen(decided)) {
        card_action::notePlan(x, p, 1);
        g.chosenSuitMemo = x;
        return;
    }
    c = g.chosenSuit;
    // Short, safe, and the honours of both hands run together: the top; else low.
    if (holdingLength(s, c) <= 2 && nextCardIsSafe() &&
        isEquivalentDown(heldRank(p, c, 1), heldRank(p, c, 3), c) &&
        isEquivalentDown(heldRank(p, c, 3), heldRank(s, c, 1), c)) {
        decideTop(decided);
        return;
    }
    card_action::lowestOfChosen(c, decided);
}

// 178. A suit the side started still missing its ace, the leader without the remembered suit.
void missingAceRules(std::int32_t tricks, bool declarer, Suit w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    const Suit m = g.chosenSuitMemo;
    if ((m != 0 && !(m >= 1 && !holds(s, m))) || !findStatSuitMissingRank(kAce)) return;
    const Suit x = g.chosenSuit;
    // 178a. Advanced level, one more trick makes it: the cashing play of the planned suit.
    if (g.levelAdvanced != 0 && wouldMakeContractWith(1) && planSuitFromFlags(0)) {
        chooseCashingPlay(decided);
        if (decided) return;
    }
    // 178b. The ace of the suit we bid over partner's jack or better: low in it.
    const Suit hb = strainIndex(firstBidSuitWithHonour());
    if (g.playMemoSuitC > 1 && inSuitRange(hb) && heldRank(s, hb, 1) == kAce &&
        heldRank(s, hb, 2) != kNoCard && heldRank(p, hb, 1) >= kJack &&
        heldRank(p, hb, 2) != kNoCard) {
        card_action::lowestOfChosen(hb, decided);
        return;
    }
    // 178c. Partner's short ace of a planned suit missing the king, an entry elsewhere: play the
    // suit, noted.
    if (switchToPlannedSuitMissingRank(kKing)) {
        const Suit c = g.chosenSuit;
        if (heldRank(p, c, 1) == kAce && holdingLength(p, c) <= 3 && heldRank(s, c, 1) <= kTen &&
            heldRank(s, c, 2) != kNoCard && untouched(c) && partnerCanWinElsewhere(false)) {
            g.curSuit = c;
            card_action::noteChosenSuit(c);
            card_action::playInCurrent(decided);
            return;
        }
    }
    // 178d. A dummy's suit partner is void in, nearly all ours: low, when partner wins
    // elsewhere and one more trick does not set us.
    Suit c = g.chosenSuit;
    const bool safe = !opponentsWouldSetWith(1, false);
    if (!declarer && g.countedLongestSuit == c && sideLengthInSuit(c) + playedCountOf(c) > 11 &&
        heldRank(s, c, 2) != kNoCard && !holds(p, c) && partnerCanWinElsewhere(true) && safe &&
        card_action::lowestOfChosen(c, decided))
        return;
    // Two long suits the side planned: the first, untouched, is played, remembered.
    if (const Suit f = findSecondPlannedLongSuit(); f != kNoSuit && untouched(f)) {
        g.chosenSuitMemo = f;
        card_action::playInCurrent(f, decided);
        return;
    }
    // Partner's ace opposite the leader's short queen, a long suit missing the king: the queen,
    // noted.
    if (findStatSuitMissingRank(kKing)) {
        c = g.chosenSuit;
        if (heldRank(p, c, 1) == kAce && holdingLength(s, c) <= 2 && heldRank(s, c, 1) == kQueen &&
            untouched(c) && sideLengthInSuit(c) >= 8 && safe && partnerCanWinElsewhere(true)) {
            g.curSuit = c;
            card_action::noteChosenSuit(c);
            decideTop(decided);
            return;
        }
    }
    if (switchToPlannedSuitMissingRank(kAce) && g.chosenSuit != x)
        developLongerMissingAce(x, tricks, w, decided);
}

// 179. No remembered suit, a void about and no ace: the honour-structure suit, unblocking
// under partner's touching card or exiting. True when the cascade ends.
bool honourStructureLastResort(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat s = g.curSeat;
    const Seat p = partnerOf(s);
    if (g.chosenSuitMemo != 0 || !actingOrDummyHasVoid() || !chosenSuitMasterAfterRule() ||
        !chooseSuitByHonourStructure() || !holdsNoAce())
        return false;
    const Suit c = g.chosenSuit;
    if (findSuitWithPromotedHonour(false)) return false;
    g.chosenSuit = c;
    const Rank s1 = heldRank(s, c, 1);
    const Rank s2 = heldRank(s, c, 2);
    const Rank p1 = heldRank(p, c, 1);
    const bool partnerShort = holdingLength(p, c) <= 1 && s2 != kNoCard;
    // Partner's card touches ours: low, when there is no exit.
    if ((adjacent(s1, p1) || oneAbove(p1, s2)) && partnerShort && !pickSuitForExit(false) &&
        card_action::lowestOfChosen(c, decided))
        return true;
    // Our touching pair with partner's card next to it: low, when there is no exit.
    if (oneAbove(s1, s2) && adjacent(p1, s2) && partnerShort && !pickSuitForExit(false) &&
        card_action::lowestOfChosen(c, decided))
        return true;
    // The top card (of the exit suit when there is one), unless the leader holds the plan at
    // the Advanced level.
    if (g.levelAdvanced != 0 && g.planSeat == s) return false;
    decideTop(decided);
    return decided != 0;
}

}  // namespace

void firstLeadLastResortRules(Suit lastTrickSuit, std::int32_t tricks, bool declarer,
                              Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (decided || !inSeatRange(g.curSeat) || !inSuitRange(lastTrickSuit)) return;
    partnerSingletonInMemo(lastTrickSuit);
    if (crossToPartnersSuit(tricks, declarer, decided) || decided) return;
    resumeOwnPlanSuit(decided);
    if (decided) return;
    missingAceRules(tricks, declarer, lastTrickSuit, decided);
    if (decided) return;
    if (honourStructureLastResort(decided) || decided) return;
    // 180. Below slam with the contract in reach: the A-K long suit with an entry on the side
    // away from the last bidder.
    if (g.callLevel <= '5' && wouldMakeContractWith(7)) {
        if ((lastOpponentBidByRho() && findAceKingLongSuitWithEntry(false)) ||
            (lastOpponentBidByLho() && findAceKingLongSuitWithEntry(true))) {
            decideTop(decided);
            return;
        }
    }
    // 181. In a slam with a plan: stop while the plan is under way; else, one trick from
    // defeat, the A-K-J tripleton's top.
    const Suit ps = g.planSuit;
    if (g.callLevel > '5' && g.playMemoSuitC > 0 && inSuitRange(ps)) {
        if (playedRank(ps, 5) != kNoCard || g.chosenSuitMemo != 0 || g.planMemoB.suit != 0) return;
        if (opponentsWouldSetWith(1, false) && planAceKingJackTripleton()) decideTop(decided);
    }
}
