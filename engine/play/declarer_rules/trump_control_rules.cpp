#include "engine/play/declarer_rules/trump_control_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/declarer_rules/declarer_predicates.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/declarer_rules/trump_control_last_trump.h"
#include "engine/play/declarer_rules/trump_control_slam.h"
#include "engine/play/north_defence/both_singletons.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/plan_recording_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::own;
using declarer_reads::partners;
using declarer_reads::located;

using declarer_card::chooserInCurrent;
using declarer_card::lowestForSeat;

using declarer_card::commitTop;
using declarer_card::noteChosenSuit;
using declarer_card::playLowest;

// The values the rules read, fixed on entry.
struct TrumpState {
    Suit trumps = kNoSuit;
    int tricks = 0;             // completed tricks
    Suit lastWinner = kNoSuit;  // the suit of the last trick's winning card
    Seat partner = kNoSeat;
    bool trumpsLocated = false;  // every trump is accounted for
};

// planSuitFromFlags answers a suit; curSuit is kept when it answers none.
bool planFromFlags() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    if (planSuitFromFlags(0)) return true;
    g.curSuit = saved;
    return false;
}
// The lowest card of curSuit, decided.
// The card chooseLowestOrTopInSuit picks in curSuit, decided.
// Block A, Advanced: with eight trumps and the king or ace gone, lead low towards partner's
// honours while the right-hand opponent is out of trumps and the queen is still missing.
bool lowTrumpTowardsPartner(const TrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (!g.levelAdvanced || st.trumpsLocated || highestPlayed(t) < kKing || seatLengthIn(t) == 0) {
        return false;
    }
    if (!(partners(t, 2) == kJack || (own(t, 1) >= kTen && partners(t, 2) >= kTen))) return false;
    if (partners(t, 1) < kKing || g.trumpFitLength != 8) return false;
    g.curSuit = t;
    if (rhoSuitMark() && !isRankAccountedFor(kQueen) && lowestForSeat(decided)) {
        g.playMemoI = t;
        return true;
    }
    g.curSuit = st.lastWinner;
    return false;
}

// Block B, not Basic: early, trumps not planned, eight trumps at most, partner void in a side
// suit it can ruff.
bool ruffingHandRules(const TrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (g.levelBasic || g.drawTrumpsFlag || st.tricks > 5 || sidePlannedTrumpSuit() ||
        g.trumpFitLength > 8 || partnerLengthIn(t) == 0 || !pickSuitPartnerIsVoidIn()) {
        return false;
    }
    g.curSuit = t;
    // 2. Partner's bare jack of trumps under the seat's ace, king and queen out, the nine
    //    located: low trump towards the jack.
    if (partners(t, 1) == kJack && !holdsMasterInWinnerSuit() && g.trumpFitLength == 8 &&
        own(t, 1) == kAce && !located(t, kQueen) && !located(t, kKing) &&
        workHandRank(t, 4) == kNoCard && !located(t, kTen) && located(t, kNine) &&
        lowestForSeat(decided)) {
        return true;
    }
    // 3. Eight trumps headed by the ace and king, none played, the seat's singleton honour in
    //    the suit the opponents bid last with seven cards of it between the hands: the suit
    //    decider, with trumps the current suit; undecided, the rules go on at Block C.
    if (g.callLevel <= '5' && g.trumpFitLength == 8 && ourSideDealtTopHonours(t, true) &&
        playedRank(t, 1) == kNoCard && findSuitToRunWithPartner(true) && !st.trumpsLocated &&
        theirLastBidStrainIndex() == g.chosenSuit && lengthWithDummyOfChosen() >= 7) {
        g.playRuleFlagB = 1;
        chooseDeclarerSuitPlay(decided);
        if (!decided) g.curSuit = t;
        return decided != 0;
    }
    // 4. Dummy's long suit dealt with ace, king and queen and the top trumps out: start trumps
    //    with the chooser's card before the long suit runs.
    const Suit longest = g.countedLongestSuit;
    if (st.tricks <= 2 && st.partner == dummySeat() && g.callLevel <= '5' &&
        playedRank(t, 1) == kNoCard && g.trumpFitLength == 8 && !located(t, kAce) &&
        !located(t, kKing) && isEquivalentUp(kQueen, kTen) && inSuitRange(longest) &&
        longest != t && ourSideDealtTopHonours(longest, false) && partners(longest, 5) != kNoCard &&
        own(longest, 4) != kNoCard && partners(t, 1) >= kTen) {
        if (chooserInCurrent(decided)) return true;
    }
    // 5. A suit to exit in, or partner's singleton honour to unblock: its top card.
    if (pickSuitForExit(false) || findSuitToRunWithPartner(true)) {
        commitTop(g.chosenSuit, decided);
        return true;
    }
    // 6. Eight trumps, the seat's short low trumps opposite partner's K second: start trumps
    //    while the evaluated suit's jack fourth waits.
    if (g.trumpFitLength == 8 && playedRank(t, 1) == kNoCard && workHandRank(t, 3) == kNoCard &&
        workHandRank(t, 1) < kJack && partners(t, 2) == kKing && partners(t, 3) < kJack &&
        !g.trumpSafetyFlag) {
        const Suit evaluated = handPlayEvaluation(true);
        g.curSuit = t;
        if (inSuitRange(evaluated) && workHandRank(evaluated, 4) == kJack &&
            partners(evaluated, 4) == kNoCard && chooserInCurrent(decided)) {
            g.playRuleFlagB = 1;
            g.playRuleFlagA = 1;
            return true;
        }
    }
    // 7. Late, the right-hand opponent bid last at a high level: lead a long suit not yet
    //    played; otherwise keep an exit suit for rule 9.
    const bool highBid =
        theirLastBid(kCallLevel) > '2' ||
        (isSetLetter(g.weakJumpOvercallLetter()) && isSetLetter(theirSeatMark())) || ourSideFlagF();
    const bool rule7 = st.tricks >= 5 && lastOpponentBidByRho() && highBid &&
                       !opponentsWouldSetWith(3, false) && pickLongSuitNotYetPlayed();
    if (rule7) {
        const Suit x = g.chosenSuit;
        if (seatLengthIn(x) > 0 && playedRank(x, 1) == kNoCard) {
            commitTop(x, decided);
            noteChosenSuit(x);
            g.planSuit = x;
            g.planFlag = 0;
            return true;
        }
        if (!pickSuitForExit(false)) findSuitToRunWithPartner(true);
    } else if (g.callLevel <= '5' && playedRank(t, 1) == kNoCard && partners(t, 1) == kAce &&
               own(t, 1) == kJack && workHandRank(t, 3) == kNoCard && g.trumpFitLength == 8 &&
               !located(t, kKing) && !located(t, kQueen) && !lastOpponentBidByRho()) {
        // 8. The seat's jack of trumps under partner's ace, king and queen out: lead the jack.
        g.curSuit = t;
        if (resumeFromLeader(true)) {
            decided = 1;
            return true;
        }
    }
    // 9. Low in the suit last answered when the seat has no master there and nothing is
    //    planned.
    g.curSuit = g.chosenSuit;
    if (inSuitRange(g.curSuit) && !holdsMasterCard() && !st.trumpsLocated &&
        !opponentShowedOutOfCurrentSuit() && playedAt(8) == kNoCard && !planFromFlags() &&
        lowestForSeat(decided)) {
        return true;
    }
    g.curSuit = st.lastWinner;
    return false;
}

// How a rule of Block C ended: it did not apply, it played its card, or it goes on to Block D
// (where the step ends when it decided).
enum class BlockCEnd { notApplied, played, toBlockD };

// 11. Partner's trumps ruff while the seat cashes the master of the suit planned for it: low
//     when partner is void in it, else its top card and on to Block D.
BlockCEnd cashPlannedMaster(const TrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit m = g.planSuit;
    if (st.trumpsLocated || g.playRuleFlagB || !lhoVoidInTrumps()) return BlockCEnd::notApplied;
    if (!inSuitRange(m) || m == st.trumps || g.planSeat != g.curSeat) return BlockCEnd::notApplied;
    if (!g.suitChoiceFlags[1] || g.chosenSuitMemo != m || trumpControlTest()) {
        return BlockCEnd::notApplied;
    }
    if (!holdsMasterInSuit(m) || partnerLengthIn(st.trumps) == 0) return BlockCEnd::notApplied;
    if (partnerLengthIn(m) == 0 && playLowest(m, decided)) return BlockCEnd::played;
    commitTop(m, decided);
    return BlockCEnd::toBlockD;
}

// 12. The seat's jack of trumps under partner's ace after the king fell: pass the plan to
//     partner in trumps, crossruff, or lead the jack.
bool jackOfTrumpsTransfer(const TrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (g.curSuit != t || g.trumpSafetyFlag || st.trumpsLocated) return false;
    if (findSideSuitWhenDefenceNearSet() || g.playRuleFlagE) return false;
    if (own(t, 1) != kJack || highestPlayed(t) != kKing || playedRank(t, 2) >= kQueen) {
        return false;
    }
    if (ourLastBidStrainIndex() == 0 && cardAfterCountIsLast()) return false;
    // The plan laid for the seat passes to partner in trumps.
    const Suit planned = g.planSuit;
    if (!ourConvention("myJTBF") && planned != t && g.planSeat == g.curSeat && g.planFlag &&
        inSuitRange(planned) && seatLengthIn(planned) > 0) {
        playLowest(planned, decided);
        g.planSuit = t;
        g.planSeat = st.partner;
        g.planFlag = 1;
        g.playRuleFlagB = 1;
        noteChosenSuit(t);
        g.northPlanRecord.suit = t;
        g.northPlanRecord.seat = st.partner;
        decided = 1;
        return true;
    }
    // A crossruff: both hands void in a side suit each.
    if (g.callLevel <= '5' && !g.playRuleFlagB && g.trumpFitLength >= 8 && seatLengthIn(t) > 0 &&
        partnerLengthIn(t) > 0 && pickSideSuitSeatIsVoidIn() && g.chosenSuit == g.chosenSuitMemo &&
        pickSuitPartnerIsVoidIn() && playLowest(g.chosenSuit, decided)) {
        return true;
    }
    g.chosenSuit = t;
    g.chosenCardIndex = 1;
    g.playRuleFlagA = 1;
    decided = 1;
    return true;
}

// 15. One trump left in the seat's hand and a suit that runs opposite partner's void.
bool runSuitOppositeVoid(const TrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (seatLengthIn(st.trumps) > 1) return false;
    const Suit evaluated = handPlayEvaluation(true);
    auto runs = [&g](Suit suit, Suit counted) {
        const int held = inSuitRange(counted) ? g.actingHeldCounts[counted] : 0;
        return 13 - playedSlotCount(suit) - held == held;
    };
    bool evaluatedRuns = false;
    if (inSuitRange(evaluated) && partnerLengthIn(evaluated) == 0 && holdsMasterInSuit(evaluated) &&
        lhoSuitMarkIn(evaluated)) {
        CurSuitGuard keep;
        g.curSuit = evaluated;
        evaluatedRuns =
            isEquivalentUp(own(evaluated, 1), own(evaluated, 2)) && runs(evaluated, g.chosenSuit);
    }
    const bool honoursSuit = findOtherSuitWithThreeHonours() &&
                             partnerLengthIn(g.chosenSuit) == 0 &&
                             holdsMasterInSuit(g.chosenSuit) && lhoSuitMarkIn(g.chosenSuit);
    const Suit f = honoursSuit ? g.chosenSuit : kNoSuit;
    const bool honoursRun = honoursSuit && honoursAllWinChosen() && runs(f, f);
    if (!(evaluatedRuns || honoursRun) || !lhoVoidInTrumps()) return false;
    const Suit suit = honoursSuit ? f : evaluated;
    noteChosenSuit(suit);
    g.planSuit = suit;
    g.planSeat = g.curSeat;
    g.planFlag = 0;
    commitTop(suit, decided);
    return true;
}

// An opponent led a trump to the trick: its first card is a trump from neither our seat nor
// partner's.
bool opponentLedTrump(const TheDeckRec& lead, const TrumpState& st) {
    const AGlobal& g = sharedGlobal();
    return lead.rank != kNoCard && lead.suit == st.trumps && lead.seat != g.curSeat &&
           lead.seat != st.partner;
}

// 16. Dummy in the fourth or fifth trick, the opponents leading trumps after the right-hand
//     opponent's bid and now out of them: the long side suit headed by the king fifth, short
//     opposite, goes to the side-card rules when both hands hold a singleton to ruff.
bool opponentsTrumpLeadFromDummy(const TrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if ((st.tricks != 4 && st.tricks != 5) || g.curSuit != t || !g.trumpSafetyFlag) return false;
    const bool trumpLed = opponentLedTrump(g.lastTrick[1], st) ||
                          opponentLedTrump(g.trickHistory[st.tricks - 1][1], st);
    if (!trumpLed || !lastOpponentBidByRho() || !rhoVoidInTrumps() ||
        g.actingLetter != g.dummyLetter) {
        return false;
    }
    const Suit l = g.countedLongestSuit;
    if (!inSuitRange(l) || l == t || partnerLengthIn(l) > 1 || own(l, 2) != kKing ||
        own(l, 5) == kNoCard || playedRank(l, 1) != kNoCard || !pickSuitBothSingletons()) {
        return false;
    }
    noteChosenSuit(l);
    chooseDeclarerSideCard(decided);
    return true;
}

// Block C, Advanced: partner holds the ace of trumps over short trumps.
bool partnerAceOfTrumpsRules(const TrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (!g.levelAdvanced || g.drawTrumpsFlag || st.tricks > 5 || g.trumpFitLength > 8) {
        return false;
    }
    if (partners(t, 1) != kAce || partners(t, 2) > kTen || own(t, 2) > kTen) return false;
    g.curSuit = t;
    // 10. The ace and king of trumps dealt to us, four or five trumps gone: the planned suit
    //     with four top cards between the hands goes to the side-card rules (trumps noted in a
    //     slam with trumps still out and the suit long in both hands); on to Block D.
    if (!g.trumpSafetyFlag && ourSideDealtTopHonours(t, true) && playedRank(t, 4) != kNoCard &&
        playedRank(t, 6) == kNoCard && findPlannedSuitWithTopFour()) {
        const Suit c = g.chosenSuit;
        if (!st.trumpsLocated && g.callLevel >= '6' && own(c, 9) != kNoCard &&
            partners(c, 7) != kNoCard) {
            g.chosenSuitMemo = t;
        }
        g.suitChoiceFlags[1] = 1;
        chooseDeclarerSideCard(decided);
        return decided != 0;
    }
    switch (cashPlannedMaster(st, decided)) {
        case BlockCEnd::played:
            return true;
        case BlockCEnd::toBlockD:
            return decided != 0;
        case BlockCEnd::notApplied:
            break;
    }
    if (jackOfTrumpsTransfer(st, decided)) return true;
    // 13. Only the ace of trumps with us, partner's third trump and the honours played low:
    //     run the solid establishment suit through the side-card rules.
    const Suit e = g.establishSuit;
    if (g.curSuit == t && countHighTrumpsWithPartner() == 1 && partners(t, 3) != kNoCard &&
        highestPlayed(t) < kJack && inSuitRange(e) && e != t && establishSuitSolidTest()) {
        g.playRuleFlagB = 0;
        noteChosenSuit(e);
        chooseDeclarerSideCard(decided);
        // Decided or not, the rule goes on to the short-fit rules, past rules 14 to 18.
        return decided != 0;
    }
    // 14. Trumps located: low towards partner's void where the seat has no master.
    if (st.trumpsLocated && pickSuitPartnerIsVoidIn() && !holdsMasterInSuit(g.chosenSuit) &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    if (runSuitOppositeVoid(st, decided)) return true;
    if (opponentsTrumpLeadFromDummy(st, decided)) {
        // Decided or not, the rule goes on to the short-fit rules, past rules 17 and 18.
        return decided != 0;
    }
    // 17. Six trumps gone and the top trumps ours: cash the evaluated suit beside the
    //     seat's void in the noted suit.
    {
        const Suit evaluated = g.levelAdvanced && st.tricks < 5 && !st.trumpsLocated &&
                                       !g.playRuleFlagB && !planFromFlags()
                                   ? handPlayEvaluation(true)
                                   : kNoSuit;
        g.curSuit = t;
        if (inSuitRange(evaluated) && findOtherSuitWithThreeHonours() &&
            inSuitRange(g.planSideSuit) && seatLengthIn(g.planSideSuit) == 0 &&
            !g.trumpSafetyFlag && own(t, 2) != kNoCard && partners(t, 2) != kNoCard &&
            ourSideHoldsTopCards(false) && playedRank(t, 6) != kNoCard) {
            noteChosenSuit(evaluated);
            g.planSuit = evaluated;
            g.planSeat = g.curSeat;
            g.planFlag = 0;
            commitTop(evaluated, decided);
            return true;
        }
    }
    // 18. A plan in hand, or our top trumps standing: play nothing yet; else a low trump.
    g.curSuit = t;
    if (planFromFlags()) {
        g.curSuit = st.lastWinner;
        return false;
    }
    g.curSuit = t;
    if (own(t, 2) != kNoCard && partners(t, 2) != kNoCard && ourSideHoldsTopCards(false) &&
        (holdsMasterCard() || isEquivalentUp(own(t, 1), partners(t, 1)))) {
        return false;
    }
    return lowestForSeat(decided);
}

// Block D: short trump fits with the seat's queen third.
bool shortFitRules(const TrumpState& st, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = st.trumps;
    if (g.curSuit != t || st.tricks >= 5 || g.trumpFitLength >= 8 || !inSuitRange(g.planSideSuit)) {
        return false;
    }
    if (own(t, 3) != kQueen || own(t, 4) == kJack) return false;
    const bool shortHand = hasVoid() && hasSingleton();
    // 19. Partner's single trump (not the jack) and a singleton side suit of partner's under
    //     the seat's master: cash the master first.
    if (partners(t, 1) != kJack && shortHand && partnerHasSingletonSideSuit()) {
        const Suit x = g.chosenSuit;
        if (holdsMasterInSuit(x) && playedRank(x, 2) == kNoCard && !ourSideHoldsTopCards(true) &&
            partnerLengthIn(t) == 1) {
            commitTop(x, decided);
            return true;
        }
    }
    // 20. Advanced, a balanced hand: a low trump.
    g.curSuit = t;
    if (g.levelAdvanced && partners(t, 1) != kNoCard && partners(t, 1) != kJack && !shortHand) {
        return lowestForSeat(decided);
    }
    return false;
}

}  // namespace

void northDeclarerTrumpRules(Flag& decided) {
    AGlobal& g = sharedGlobal();
    TrumpState st;
    st.trumps = g.trumpSuit;
    st.tricks = completedTrickCount();
    st.lastWinner = g.lastTrickWinner.suit;
    st.partner = partnerOf(g.curSeat);
    st.trumpsLocated = trumpsAccountedFor();
    g.curSuit = st.lastWinner;
    if (decided || !inSuitRange(st.trumps) || !inSeatRange(g.curSeat)) return;

    if (!lowTrumpTowardsPartner(st, decided) && !ruffingHandRules(st, decided) &&
        !partnerAceOfTrumpsRules(st, decided)) {
        shortFitRules(st, decided);
    }
    g.curSuit = st.lastWinner;
    if (decided) return;
    // One trump left with the opponents, then the slam rules.
    lastTrumpOutRules(decided, st.lastWinner);
    if (decided) return;
    slamTrumpControlRules(decided, st.lastWinner);
}
