// The declaring side's last notrump lead rules after the ruff plan: the establishing suit's
// ace opposite partner's queen doubleton, exits, finesses, the long-suit pair leads, leads from
// a master card, and the late leads towards partner.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/finesse_suit.h"
#include "engine/play/notrump/declarer_lead_groups.h"
#include "engine/play/notrump/lead_suit_finders.h"
#include "engine/play/notrump/lookahead.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cashing_play.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/exit_suit.h"
#include "engine/play/support/honour_structure_choice.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace nt_lead;

namespace {

bool top(Flag& decided) {
    if (!resumeFromLeader(true)) return false;
    decided = 1;
    return true;
}

// The one of the long-suit pair that is not the kept suit.
Suit otherOfPair(Suit a, Suit b, Suit kept) {
    return kept == a ? b : a;
}

// Rules 12.49 to 12.55: the long-suit pair and the leads from a master card. Each of 49, 52 and 53
// ends the run when it leads.
void pairAndMasterRules(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit E = g.establishSuit;
    std::int32_t a = 0;
    std::int32_t b = 0;
    // 12.49 The left-hand opponent's phase, a suit of the pair led and the leader short in
    // it: the other long suit's top card.
    if (g.playPhaseChar == lhoSeatLetter() && longSuitsPattern(a, b)) {
        const auto ledShort = [&](Suit x) {
            return g.playMemoL != x && x == g.ledCardSuit && lengthOf(L, x) <= 1;
        };
        if (t.declarer && (ledShort(a) || ledShort(b)) && dummyHoldsSuitCount(true) &&
            ch() == g.playMemoL) {
            g.chosenSuit = ch() != a && ledShort(a) ? a : b;
            commit(decided);
            return;
        }
    }
    Suit cur = g.curSuit;
    // 12.50 Late, both hands' top honours in the current suit: the card by holding.
    if (t.tricks >= 6 && longSuitsPattern(a, b) && lengthOf(P, cur) <= 2 && lengthOf(L, cur) >= 3 &&
        rankOf(P, cur, 1) >= kKing && rankOf(L, cur, 1) >= kKing && rankOf(L, cur, 2) >= kJack &&
        rankOf(P, cur, 2) >= kQueen && pick(decided))
        return;
    // 12.51 Honours that all win, the leader's second card level with partner's top.
    if (holdsMasterCard() && ourSideHonoursAllWin() && lengthOf(L, cur) >= 3 &&
        lengthOf(P, cur) == 2 && isEquivalentUp(rankOf(L, cur, 2), rankOf(P, cur, 1)) &&
        pick(decided))
        return;
    // 12.52 The master over partner's card with the gap out, the right-hand opponent marked:
    // the long suit that is not the kept one.
    if (g.levelAdvanced && g.playMemoSuitC == 0 && holdsMasterCard() &&
        rankOf(P, cur, 1) + 2 == rankOf(L, cur, 1) && !isRankAccountedFor(rankOf(P, cur, 1) + 1) &&
        g.playPhaseChar == rhoSeatLetter() && longSuitsPattern(a, b) &&
        (g.playMemoL == a || g.playMemoL == b) && levelAtMost('5') &&
        theirSeatMark() == rhoSeatLetter()) {
        g.chosenSuit = otherOfPair(a, b, g.playMemoL);
        commit(decided);
        return;
    }
    // 12.53 A slam at trick one, a single top honour: low when the leader is longer, else
    // the top card.
    if (levelIs('6') && t.tricks == 1 && holdsMasterCard() && g.playMemoI == 0 && dealtTop(cur) &&
        findSingleTopHonourSuit()) {
        if (!(heldCountOfChosenSuit() > partnerSuitCount(true) && lowDecide(decided)))
            commit(decided);
        g.playRuleFlagD = 1;
        return;
    }
    // 12.54 Four or more each with the top honours dealt: the top card, noted.
    if (holdsMasterCard() && workHandRank(cur, 3) >= kNine && workHandLength(cur) >= 4 &&
        lengthOf(P, cur) >= 4 && rankOf(P, cur, 2) >= kNine && untouched(cur) && dealtTop(cur) &&
        longSuitsPattern(a, b) && firstSideSuitBothHoldNoMaster(false) && top(decided)) {
        noteAndFlag(g.curSuit);
        return;
    }
    cur = g.curSuit;
    // 12.55 The master's top card; partner's ace over the leader's jack second; nothing
    // while the opponents would set a game; the cashing play on the plan; a slam's return to
    // the suit of the second trick; else the establishing suit.
    // 12.55a The master's top card.
    if (holdsMasterCard() && top(decided)) return;
    // 12.55b Partner's ace over the leader's jack second.
    if (aceOppositeJackSecond()) {
        card_action::commitSuit(cur, decided);
        return;
    }
    const bool wouldSet = opponentsSetWithOne();
    // 12.55c The opponents would set a game: no lead.
    if (wouldSet && !ourSideHasMasterSequence() && isGameContract()) {
        restore(t);
        return;
    }
    // 12.55d The cashing play on the plan: partner's length is counted in the suit the plan
    // answers, where the plan leaves the current suit.
    if (!wouldSet && planSuitFromFlags(false) && lengthOf(P, g.curSuit) >= 2 &&
        chooseLowestOrTopInSuit() != 0) {
        chooseCashingPlay(decided);
        return;
    }
    // 12.55e A slam's return to the suit of the second trick, another suit than the current
    // one as it stands at the test (12.55d's plan does not run when the opponents would set).
    if (levelIs('6') && g.playMemoSuitC > 0 && g.playMemoI == 0 && t.tricks >= 3 &&
        g.playRuleFlagA != 0 && wouldSet) {
        const TheDeckRec& lead2 = g.trickHistory[2][1];
        const Seat winner2 = g.trickWinners[2];
        const Suit x = lead2.suit;
        if (winner2 != L && winner2 != P && (lead2.seat == L || lead2.seat == P) &&
            inSuitRange(x) && x != g.curSuit && playedCount(x) < 5 && played(x, 1) <= kJack &&
            !dealtTop(x) && dealtAceKing(x) && workHandLength(x) >= 2 && lengthOf(P, x) >= 3 &&
            !opponentShowedOutOf(x)) {
            g.playRuleFlagA = 0;
            delegate(x, decided);
            return;
        }
    }
    // 12.55f Else the establishing suit.
    g.curSuit = E;
}

}  // namespace

LeadFlow declarerLeadGroup12Last(const DeclarerLeadTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat L = t.leader;
    const Seat P = t.partner;
    const Suit E = g.establishSuit;
    const Suit W = t.lastWinnerSuit;
    const bool D = t.declarer;
    std::int32_t a = 0;
    std::int32_t b = 0;

    // 12.39 The establishing suit's ace opposite partner's Q-x, planned: by holding, planned
    // for partner.
    if (!decided && E != 0 && rankOf(L, E, 1) == kAce && rankOf(P, E, 2) == kQueen &&
        lengthOf(P, E) == 2 && untouched(E) && dealtTop(E)) {
        g.curSuit = E;
        if (sidePlannedCurrentSuit() && pick(decided)) {
            g.planSuit = E;
            g.planSeat = P;
            noteAndFlag(E);
        } else {
            restore(t);
        }
    }
    // 12.40 Early in three notrump, declarer's long memo suit under partner's short honour:
    // its lowest card.
    const Suit B = g.playMemoSuitB;
    if (!decided && g.levelAdvanced && t.tricks <= 2 && D && g.defenceMemoB <= 7 &&
        g.playMemoSuitC > 0 && levelIs('3') && B > 0 && inSuitRange(B) &&
        lacksMasterOutsideSuit(0, false) && lengthOf(P, B) <= 2 && rankOf(P, B, 1) >= kJack &&
        rankOf(L, B, 1) >= kNine && rankOf(L, B, 2) >= kSeven && lengthOf(L, B) >= 4)
        lowestByCount(B, decided);
    // 12.41 Declarer reaching the winner: the establishing suit's top card.
    if (!decided && D && lowestCardReachingWinner(false) && takeEstablishSuitTopCard()) decided = 1;
    // 12.42 No establishing suit: dummy's card in partner's suit; then on to rule 61.
    const bool noEstablish = E == 0;
    if (!decided && noEstablish && !D && runPartnerSuitTest(false) && chooseSuitForSeat(false) != 0)
        decided = 1;
    if (!decided && !noEstablish) {
        // 12.43 An exit suit.
        if (pickSuitForExit(false)) commit(decided);
        // 12.44 A suit to lead through, partner void in the leader's other master suit.
        if (!decided && findSuitToLeadThrough()) {
            const Suit m = findSuitWithMasterForPlay(E);
            if (m > 0 && longSuitsPattern(a, b) && !holds(P, m))
                card_action::commitSuit(m, decided);
        }
        // 12.45 Late, the long suit won last with partner void and one card out: its top
        // card, partner's masters elsewhere.
        if (!decided && t.tricks >= 7 && E != W && inSuitRange(W) && lengthOf(L, W) >= 3 &&
            !holds(P, W) && !holdsMasterInSuit(W) &&
            handHeldCount(W) + playedSlotCount(W) >= (opponentShowedOutOf(W) ? 12 : 11) &&
            pickSideSuitSeatIsVoidIn() && partnerHoldsMasterIn(ch())) {
            const Suit mE = findSuitWithMasterForPlay(E);
            const Suit mW = findSuitWithMasterForPlay(W);
            if (mE > 0 && holds(P, mE) && mW > 0 && holds(P, mW))
                card_action::commitSuit(W, decided);
        }
        // 12.46 Late, K-10 or better each in the establishing suit, the left-hand opponent
        // marked outside the long pair: its second card.
        if (!decided) {
            g.curSuit = E;
            if (t.tricks >= 7 && longSuitsPattern(a, b) && lengthOf(L, E) >= 3 &&
                lengthOf(P, E) >= 3 && rankOf(L, E, 1) >= kKing && rankOf(P, E, 1) >= kKing &&
                rankOf(L, E, 2) >= kTen && rankOf(P, E, 2) >= kTen && rankOf(P, E, 2) != kQueen &&
                untouched(E) && !opponentShowedOutOf(a) && !opponentShowedOutOf(b)) {
                const Suit m = firstSuitLhoMarked();
                if (m > 0 && m != a && m != b) {
                    g.playMemoI = E;
                    card_action::commitSuit(E, decided);
                    if (lengthOf(L, E) >= 2) g.chosenCardIndex = 2;
                }
            }
        }
        // 12.47 A nine-card fit with the jack second and partner's top honour, queen out.
        const Suit cur = g.curSuit;
        if (!decided && untouched(cur) && lengthWithDummy() >= 9 && workHandRank(cur, 2) >= kJack &&
            rankOf(P, cur, 1) >= kKing && sidePlannedCurrentSuit() && !isRankAccountedFor(kQueen))
            top(decided);
        // 12.48 A finesse suit with a suit to cash or establish.
        if (!decided && findFinesseSuit() && findSuitToCashOrEstablish(false) &&
            !(g.playMemoSuitC == 0 && levelAtMost('2') && lacksMasterOutsideSuit(ch(), false))) {
            const Suit c = ch();
            const Suit u = g.curSuit;
            const bool partnerSequence = rankOf(L, c, 1) > rankOf(P, c, 1) && lengthOf(L, c) <= 2 &&
                                         rankOf(P, c, 2) == rankOf(P, c, 1) - 1 &&
                                         lengthOf(P, c) >= 3;
            const bool aceQueenFourth = levelIs('3') && untouched(u) && rankOf(L, u, 1) == kAce &&
                                        rankOf(L, u, 2) == kQueen && lengthOf(L, u) >= 4 &&
                                        rankOf(P, u, 1) == kTen && !isRankAccountedFor(kKing) &&
                                        !isRankAccountedFor(kJack) && lengthWithDummy() <= 6;
            // 12.48a The leader's short master over partner's sequence: the top, planned for
            // partner.
            if (partnerSequence && commit(decided)) {
                g.planSuit = c;
                g.planSeat = P;
            } else if (findAceKingDoubletonOppositeJack() && commit(decided)) {
                // 12.48b A-K doubleton opposite the jack: the top, planned for the leader.
                g.planSeat = L;
                g.planSuit = ch();
                g.planFlag = 0;
            } else if (!(aceQueenFourth && pick(decided))) {
                // 12.48c A-Q fourth opposite the ten, king and jack out: by holding (above).
                // 12.48d Else the current suit planned for partner, the finesse suit by
                // holding.
                g.planSuit = u;
                g.planSeat = P;
                g.playMemoI = u;
                g.curSuit = c;
                pick(decided);
            }
        } else if (!decided) {
            g.curSuit = E;
        }
        // 12.49 To 12.55: the long-suit pair and the leads from a master card.
        if (!decided) pairAndMasterRules(t, decided);
        const Suit c2 = g.curSuit;
        // 12.56 The jack or better each, partner long: the top card.
        if (!decided && !ourSideHasMasterSequence() && rankOf(L, c2, 1) >= kJack &&
            rankOf(P, c2, 2) >= kJack && workHandLength(c2) <= 2 && lengthOf(P, c2) >= 4)
            top(decided);
        // 12.57 A slam, A-K fourth opposite the jack: low.
        if (!decided && levelIs('6') && findAceKingFourOppositeJackSuit()) lowDecide(decided);
        // 12.58 Late, nothing to lose by cashing: the short suit partner is void in.
        const Suit c3 = g.curSuit;
        if (!decided && t.tricks >= 6 && findSuitWithMasterForPlay(c3) == 0 &&
            !ourSideWinnersAfterPlay() && !opponentsSetWithOne() && !wouldMakeContractWith(1) &&
            lacksMasterOutsideSuit(c3, false) && pickSuitSeatShortPartnerVoid() &&
            lookaheadAfterCashing(true))
            commit(decided);
        // Late, no master elsewhere and no top cards: low in a suit to cash, or in the short
        // suit; failing that, whatever the trick and level, the card by holding in the current
        // suit.
        const bool lateNoTops = levelAtMost('5') && t.tricks >= 9 &&
                                findSuitWithMasterForPlay(g.curSuit) == 0 &&
                                !ourSideHoldsTopCards(false);
        // 12.59 Low in a suit to cash or establish.
        if (!decided && lateNoTops && findSuitToCashOrEstablish(true)) lowDecide(decided);
        // 12.60 Low in the short suit partner is void in, else the card by holding.
        if (!decided &&
            !(lateNoTops && !findSuitToCashOrEstablish(false) && pickSuitSeatShortPartnerVoid() &&
              !opponentsWouldSetWith(13 - heldCountOfChosenSuit() - playedSlotCount(ch()), false) &&
              longSuitsPattern(a, b) && lowDecide(decided)))
            pick(decided);
    }
    // 12.61 Late, the memo suit with the ten or better each: by holding when it can be
    // established.
    if (!decided && t.tricks >= 7 && B > 0 && inSuitRange(B) && rankOf(L, B, 1) >= kTen &&
        rankOf(P, B, 1) >= kTen && lengthOf(L, B) >= 2 && lengthOf(P, B) >= 2 &&
        !opponentsSetWithOne()) {
        g.curSuit = B;
        if (canEstablishSuit()) pick(decided);
    }
    // 12.62 Late, the suit by the honour structure.
    if (!decided && t.tricks >= 7 && chooseSuitByHonourStructure()) commit(decided);
    // 12.63 The kept notrump suit is partner's plan and the leader is void: low in a suit
    // to cash or establish.
    const Suit n = g.notrumpLeadSuit;
    if (!decided && n > 0 && g.leadPlanSuit == n && !holds(L, n) && holds(P, n) &&
        findSuitToCashOrEstablish(false))
        lowDecide(decided);
    // 12.64 High cards left in the current suit: the side's card rules, noted.
    if (!decided && !g.levelBasic && currentSuitStillHasHighCards() && levelAtMost('5')) {
        note(g.curSuit);
        chooseDeclarerSideCard(decided);
    }
    // 12.65 Queen-jack with the ace and king out: the top card from the jack, else low.
    if (!decided && findSuitWithQueenJackAccounted()) {
        if (rankOf(L, ch(), 1) >= kJack) {
            commit(decided);
        } else {
            lowDecide(decided);
        }
    }
    // 12.66 A suit to cash once the leader is void, no master elsewhere: low.
    if (!decided && findSuitWithMasterForPlay(g.curSuit) == 0 && findSuitToCashWhenVoid())
        lowDecide(decided);
    // 12.67 A finesse suit at low levels: low, or the top from a master doubleton opposite
    // partner's length.
    if (!decided && g.playMemoSuitC > 0 && levelAtMost('3') && findFinesseSuit() &&
        findSuitToCashOrEstablish(false) && low()) {
        const Suit c = ch();
        if (holdsMasterInSuit(c) && lengthOf(L, c) == 2 && lengthOf(P, c) >= 4) {
            g.chosenCardIndex = 1;
            g.planSuit = c;
            g.planSeat = L;
        }
        decided = 1;
    }
    // Partner void in a side suit, the evaluated suit with its top honours
    // dealt: the side's card rules on it.
    const auto evaluatedSuit = [&](bool memoC, int minTricks, int maxPlayed) {
        if (decided || (g.playMemoSuitC > 0) != memoC || !levelAtMost('3') ||
            t.tricks < minTricks || !pickSideSuitSeatIsVoidIn() || holds(P, ch()))
            return kNoSuit;
        const Suit h = handPlayEvaluation(true);
        if (h <= 0 || playedCount(h) >= maxPlayed || !holds(L, h) || !dealtTop(h)) return kNoSuit;
        return h;
    };
    // 12.68 With a memo suit from trick six on, when three more tricks make the contract.
    if (const Suit h = evaluatedSuit(true, 5, 4); h != kNoSuit && wouldMakeContractWith(3)) {
        g.curSuit = h;
        delegate(h, decided);
    }
    // 12.69 Without one from trick seven on, the leader short with the jack second beside
    // partner's queen second.
    if (const Suit h = evaluatedSuit(false, 6, 5);
        h != kNoSuit && lengthOf(L, h) <= 2 && rankOf(L, h, 2) >= kJack &&
        rankOf(P, h, 1) >= kJack && hasPartnerQueenSecondSuit(h)) {
        g.curSuit = h;
        delegate(h, decided);
    }
    // 12.70 Trick one, the evaluated longest suit with its top honours: the side's card
    // rules on it.
    const Suit lg = t.longestSuit;
    if (!decided && g.playMemoSuitC > 0 && levelAtMost('3') && lg != W && inSuitRange(lg) &&
        t.tricks == 1 && t.longestLength >= 5 && played(W, 1) <= kQueen &&
        rankOf(L, W, 1) <= kQueen && rankOf(P, W, 1) <= kQueen && handPlayEvaluation(true) == lg &&
        untouched(lg) && dealtTop(lg) && lengthOf(P, lg) >= 2 && !isRankAccountedForIn(lg, kJack)) {
        g.curSuit = lg;
        delegate(lg, decided);
    }
    // The last rules end the search, decided or not, with curSuit where they left it. The
    // frame's closing step puts the current suit back to the suit won last, but these rules
    // list every one of their paths, the undecided end after 12.70 included, as returning
    // without it: being the rules' own list they are followed, and the put-back stays for the
    // paths that never reach them.
    return LeadFlow::Return;
}
