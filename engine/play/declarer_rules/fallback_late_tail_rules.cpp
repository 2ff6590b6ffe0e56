// The second part of the fallback rules' tail: low leads into a suit partner can win, plans
// over partner's singleton, the rules of the suit being established and of the planned side
// suit, the last trumps, and the low card of the last suit.
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_card/suit_finders.h"
#include "engine/play/declarer_modules/driver_suit_tests.h"
#include "engine/play/declarer_rules/fallback_finders.h"
#include "engine/play/declarer_rules/fallback_rules_state.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/trump_plan.h"
#include "engine/play/leading/trump_plan_questions.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_tests.h"
#include "engine/play/notrump/suit_pair_choices.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

namespace fallback_rules {

namespace {

// The top cards of a suit in the two hands are equal, either way round.
bool topsEquivalent(Suit s) {
    return isEquivalentUp(own(s, 1), partners(s, 1)) || isEquivalentUp(partners(s, 1), own(s, 1));
}

// T27 to T37: low leads into partner's honours, plans over partner's singleton.
void partnerHonourRules(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    const Suit e = g.establishSuit;
    if (f.decided) return;
    if (f.trumpsLocated) {
        // T27: the seat's singleton with the ace and king out: low.
        if (!oppSet(1) && findSingletonUnderMissingAceKing() && lowestOfChosen(f)) return;
        // T28: the shorter trump hand leads the second card through the tenace.
        std::int32_t a = 0;
        std::int32_t b = 0;
        const bool shorter = f.declarer ? dummyTrumpCount() < trumpHeldCount()
                                        : trumpHeldCount() < dummyTrumpCount();
        if (shorter && trumpTwoSuiter(f, a, b) && pickAceQueenFinesseSuit() &&
            own(g.chosenSuit, 2) != kNoCard) {
            g.chosenCardIndex = 2;
            f.decided = 1;
            return;
        }
        // T29, T30: trumps being set up, the opponents unmarked: low towards partner's
        // ace-king, or a low trump with the king suit planned through partner.
        if (e == t && !isSetLetter(theirSeatMark())) {
            if (lastOpponentBidByLho() && findSuitPartnerKingAceUnplayed() && lowestOfChosen(f)) {
                return;
            }
            if (lastOpponentBidByRho() && planKingSuitThroughPartner() && lowestOfChosen(f)) {
                return;
            }
        }
        // T31: the ace-ten over partner's honour after a bid on the left: low, planned.
        if (lastOpponentBidByLho() && findAceTenSuitOverPartnerHonour() && lowestOfChosen(f)) {
            g.planSeat = f.partner;
            g.planSuit = g.chosenSuit;
            return;
        }
        // T32: a slam setting up trumps: low from the king doubleton opposite a singleton.
        if (e == t && smallSlam() && findKingSecondOppositeSingletonSuit() && lowestOfChosen(f)) {
            return;
        }
        // T33: low from the queen fourth opposite a doubleton, noted.
        if (levelAtMostFive() && !oppSet(2) && findQueenFourthOppositeDoubletonSuit() &&
            lowestOfChosen(f)) {
            const Suit s = g.chosenSuit;
            g.playMemoI = s;
            g.playRuleFlagA = 1;
            noteChosenSuit(s);
            return;
        }
        // T34, T35: partner's singleton with trumps: low under a touching honour, else the top.
        if (partnerHolds(t) && partnerHasSingletonSideSuit()) {
            const Suit s = g.chosenSuit;
            if (seatHolds(s) && chosenSuitPlayable()) {
                if (partners(s, 1) == own(s, 1) + 1 && own(s, 1) == own(s, 2) + 1 &&
                    own(s, 3) <= kEight && own(s, 3) != kNoCard &&
                    findSuitWithMasterForPlay(s) > 0 && playLowest(s, f.decided)) {
                    return;
                }
                if (!holdsMasterInSuit(s) &&
                    !(isEquivalentUp(partners(s, 1), own(s, 1)) && seatLengthIn(s) >= 2)) {
                    commitTop(s, f.decided);
                    if (g.ewPlayPair[1] == s) clearEwPlayPair();
                    return;
                }
            }
        }
        // T36: both long with the honours winning: low from the dealt king third.
        if (partnerHolds(t) && !oppSet(1) && pickSuitQueenOutBothThree() &&
            findEvaluatedKingThirdOppositeJackSuit() && lowestOfChosen(f)) {
            return;
        }
    }
    // T37: trick two of a slam on an eight-card fit: the top of the king second over
    // partner's small cards, planned for the seat.
    if (f.tricks == 1 && !f.trumpsLocated && pickSideSuitSeatIsVoidIn() && isSideSuit(f, e) &&
        own(e, 3) == kQueen && partners(t, 1) >= kJack && smallSlam() && !oppSet(1) &&
        own(t, 1) == kAce && own(t, 2) >= kJack && !playedAtLeast(t, 2) && !g.trumpSafetyFlag &&
        g.trumpFitLength == 8 && findKingSecondSuitOverLowPartner(5) &&
        partnerLengthIn(g.chosenSuit) <= 2) {
        const Suit s = g.chosenSuit;
        commitTop(s, f.decided);
        noteChosenSuit(s);
        notePlan(s, g.curSeat, 0);
    }
}

// T38a to e. Answers whether a rule ended T38.
bool establishOpening(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    const Suit q = g.planSideSuit;
    // a. The planned side suit's bare-topped ace while the suit being established waits on
    //    the ace-king: cash the ace.
    if (f.trumpsLocated && inSuitRange(q) && nonePlayed(q) && workHandLength(q) <= 2 &&
        own(q, 1) == kAce && own(q, 2) != kNoCard && dealt(q, 2) <= kQueen &&
        partnerLengthIn(q) <= 2 && partners(q, 1) <= kQueen && partners(q, 2) != kNoCard &&
        lengthWithDummyOf(e) >= 7 && !located(e, kAce) && !located(e, kKing) &&
        located(e, kQueen) && located(e, kJack)) {
        commitTop(q, f.decided);
        return true;
    }
    // b. The noted suit nearly run with the master: play it.
    if (f.trumpsLocated && playedAtLeast(e, 4) && partners(e, 1) >= kTen &&
        g.planMemoB.seat == g.curSeat && g.planMemoB.suit == e && g.planMemoB.flag == 0 &&
        lengthWithDummyOf(e) >= 7 && holdsMasterInSuit(e) && !located(e, kKing) &&
        seatLengthIn(e) >= 2 && sideLengthInCurrentSuit() + playedCountInSuit(false) >= 12 &&
        playInCurrent(f)) {
        return true;
    }
    // c. Trumps not to be drawn yet: play the suit from the master.
    if (!g.drawTrumpsFlag) {
        if (partnerLengthIn(e) >= 2 && holdsMasterInSuit(e) && ourSideHoldsTopCards(false) &&
            partnerLacksCardAtCount() && (isSuitNoted() || sidePlannedCurrentSuit()) &&
            playInCurrent(f)) {
            return true;
        }
        if (e == t && holdsMasterInSuit(e) && holdsOnlyOneSuit() && !located(kJack) &&
            !located(kTen) && seatLengthIn(t) >= 3 && own(t, 2) >= kEight &&
            partners(t, 1) >= kEight && sideLengthInCurrentSuit() + playedCountInSuit(true) == 10 &&
            rhoVoidInTrumps() && playInCurrent(f)) {
            return true;
        }
    }
    // d. Partner's void beside another short suit: plan that suit and let the card choice
    //    play it.
    if (f.trumpsLocated && e != t && seatHolds(t) && partnerHolds(e) && !oppSet(1) &&
        ourSideHasMasterSequence()) {
        const Suit pv = partnerFirstVoidSuit();
        if (inSuitRange(pv) && !seatHolds(pv) && pickOtherSideSuitHeld(false)) {
            const Suit gs = g.chosenSuit;
            if (seatLengthIn(gs) <= 1 || partnerLengthIn(gs) <= 1) {
                noteChosenSuit(gs);
                g.planSuit = gs;
                g.playMemoH = gs;
                chooseDeclarerSideCard(f.decided);
                return true;
            }
        }
    }
    // e. Low from the seat's singleton while the suit's top is broken; or the trumps with the
    //    noted suit gone from the seat.
    if (f.trumpsLocated) {
        const Rank top = own(e, 1);
        if (g.playMemoSuitC > 0 && seatHolds(t) && (!g.drawTrumpsFlag || e != t) &&
            holdsMasterInSuit(e) && top == own(e, 2) + 2 &&
            !located(e, static_cast<Rank>(top - 1)) && !oppSet(1) &&
            !findSuitWithMaster(false, false) && !findSuitWithMaster(true, false) &&
            pickSuitSeatSingleton() && lowestOfChosen(f)) {
            return true;
        }
        const Suit memo = g.chosenSuitMemo;
        if (e == t && isSideSuit(f, memo) && !seatHolds(memo) &&
            lacksMasterOutsideSuit(memo, false) && !g.drawTrumpsFlag && holdsMasterInSuit(t) &&
            seatLengthIn(t) >= 2 && onlySideSuitWithTrumps() && !holdsMasterInSuit(g.chosenSuit)) {
            if (playInCurrent(f)) return true;
        }
    }
    return false;
}

// T38f to j. Answers whether a rule ended T38.
bool establishPlannedSuit(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    const Suit q = g.planSideSuit;
    bool toH = false;
    // f. Partner's only suit is E under the seat's master: the top trump first.
    if (e != t && !opponentShowedOutOf(e)) {
        if (g.drawTrumpsFlag) {
            toH = true;
        } else if (holdsMasterInSuit(e) && own(e, 1) == partners(e, 1) + 2 &&
                   !located(e, static_cast<Rank>(partners(e, 1) + 1)) && !oppSet(1) &&
                   trumpsAllOut(1) && partnersOnlySuit() == e && onlySideSuitWithTrumps() &&
                   trumpControlTest() && seatHolds(t)) {
            g.chosenSuit = t;
            g.chosenCardIndex = 1;
            f.decided = 1;
            return true;
        }
    }
    // g. The queen of the planned suit under partner's honour, partner out of trumps: cash it.
    if (!toH && !g.drawTrumpsFlag && f.trumpsLocated && g.callLevel < '7' && inSuitRange(q) &&
        !partnerHolds(t) && own(q, 1) == kQueen && own(q, 2) > kEight &&
        own(q, 2) < partners(q, 1) && partnerLengthIn(q) >= 2 && played(q, 2) >= kJack &&
        findKingJackSuit(true) && !seatHolds(g.chosenSuit)) {
        g.chosenSuit = q;
        g.chosenCardIndex = 1;
        f.decided = 1;
        return true;
    }
    if (!f.trumpsLocated || g.drawTrumpsFlag || !topTrumpBeatsOpponents(true) || !inSuitRange(q)) {
        return false;
    }
    // h. The planned suit's ace short: the top of the seat's singleton beside partner's length.
    if (seatLengthIn(q) <= 2 && own(q, 1) == kAce && pickSideSuitSeatIsVoidIn() &&
        pickSideSingleton()) {
        const Suit s = g.chosenSuit;
        if (partnerLengthIn(s) >= 2 && fourHighCardsAccounted(s) && topsEquivalent(s) &&
            !oppSet(1)) {
            commitTop(s, f.decided);
            return true;
        }
    }
    // i, j. The planned suit a singleton in both hands: the top of another short suit.
    if (seatLengthIn(q) == 1 && partnerLengthIn(q) == 1 && pickSideSuitSeatIsVoidIn()) {
        for (const Suit s : {static_cast<Suit>(firstSingletonSuitHeld()),
                             static_cast<Suit>(choosePlaySuit(false))}) {
            if (inSuitRange(s) && s != q && partnerLengthIn(s) >= 2 && seatHolds(s) &&
                fourHighCardsAccounted(s) && topsEquivalent(s) && !oppSet(1)) {
                g.chosenCardIndex = 1;
                g.chosenSuit = s;
                f.decided = 1;
                return true;
            }
        }
    }
    return false;
}

// T38k to o. Answers whether a rule ended T38.
bool establishWithTrumps(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    // k. The king second of E with both long: low towards partner's queen-ten third.
    if (g.playMemoSuitC > 0 && f.trumpsLocated && !g.drawTrumpsFlag && own(e, 2) == kKing &&
        seatHolds(t) && !compareCardWithDummy() && seatLengthIn(e) >= 3 &&
        partnerLengthIn(e) >= 3 && !ourSideHoldsTopCards(false) && pickSideSuitSeatIsVoidIn() &&
        !partnerHolds(g.chosenSuit) && ownLowestTrump(f) < partners(t, 1) &&
        findPartnerQueenTenThirdSuit() && nonePlayed(g.chosenSuit) && lowestOfChosen(f)) {
        return true;
    }
    // l. The master of E, partner's singleton elsewhere ours: low in the suit to cash.
    if (f.trumpsLocated && !g.drawTrumpsFlag && holdsMasterInSuit(e) && seatLengthIn(e) >= 2 &&
        partnerLengthIn(e) >= 2 && !ourSideHoldsTopCards(false) && partnerHasSingletonSideSuit() &&
        !seatHolds(g.chosenSuit) && ourSideHoldsTopCards(true) &&
        findSuitToCashOrEstablish(false) && lowestOfChosen(f)) {
        return true;
    }
    // m. Trumps being set up with the master, partner with a side master: play trumps.
    // m and n play in the suit the rules before left current: after a low lead in k or l that
    // found no card (a suit the seat is void in), that suit, where play finds no card either;
    // r and s name E again.
    if (!g.drawTrumpsFlag && e == t && holdsMasterInSuit(t) && onlyOneSideSuitLeft(false)) {
        const Suit o = g.chosenSuit;
        if (holdsMasterInSuit(o) && seatLengthIn(o) >= 2 && !honoursAllWinChosen() &&
            partnerHoldsSideMaster() && !seatHolds(g.chosenSuit) && partnerHolds(t) &&
            ownLowestTrump(f) < partners(t, 1)) {
            if (playInCurrent(f)) return true;
        }
    }
    // n. The master three opposite partner's small doubleton: play it.
    if ((!g.drawTrumpsFlag || e != t) && holdsMasterInSuit(e) && ourSideHoldsTopCards(false) &&
        seatLengthIn(e) == 3 && partnerLengthIn(e) == 2 && partners(e, 2) <= kEight &&
        partnerHolds(t) && findSuitWithMasterForPlay(e) <= 0 && playInCurrent(f)) {
        return true;
    }
    // o. A long fit with E untouched and no void: low from a short suit for partner's ruff.
    if (f.trumpsLocated && !g.drawTrumpsFlag && levelAtMostFive() && nonePlayed(e) &&
        !ourSideDealtTopHonours(e, false) && !oppSet(1) && findSuitWithMasterForPlay(e) > 0 &&
        g.trumpFitLength > 8 && !pickSideSuitSeatIsVoidIn() && !pickSuitPartnerIsVoidIn() &&
        firstSideSuitBothHoldNoMaster(true)) {
        const Suit s = g.chosenSuit;
        if (lengthWithDummyOf(s) <= 5 && partnerLengthIn(s) <= 1 && seatLengthIn(s) >= 2 &&
            partnerHolds(t) && lowestOfChosen(f)) {
            return true;
        }
    }
    return false;
}

// T38p to s.
void establishLast(FallbackRules& f, Suit e) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    const Suit q = g.planSideSuit;
    bool toR = false;
    // p. E untouched with a suit that runs: the card choice plays that suit.
    if (f.trumpsLocated && !g.drawTrumpsFlag) {
        if (g.callLevel >= '6') {
            toR = true;
        } else if (nonePlayed(e) && !ourSideDealtTopHonours(e, false) && !oppSet(1)) {
            const Suit run = findSuitWithMasterForPlay(e);
            if (inSuitRange(run)) {
                g.chosenSuitMemo = run;
                chooseDeclarerSideCard(f.decided);
                return;
            }
        }
    }
    // q. E long in the dealt hand and untouched: the top of the planned side suit first.
    if (!toR && levelAtMostFive() && !g.levelBasic && f.trumpsLocated && !g.drawTrumpsFlag &&
        holdsMasterInSuit(e) && workHandLength(e) >= 5 && lengthWithDummyOf(e) >= 7 &&
        !playedAtLeast(e, 2) && !opponentShowedOutOf(e) && !oppSet(1) &&
        findSideSuitWithMaster(e) <= 0 && lacksMasterOutsideSuit(e, false) &&
        pickLongSuitNotYetPlayed() && g.chosenSuit == e && inSuitRange(q) && seatHolds(q)) {
        g.chosenSuit = q;
        g.chosenCardIndex = 1;
        f.decided = 1;
        return;
    }
    // r. The master of E: its top card, unless the side's other suit wants it held back after
    //    a one-level bid on the left.
    std::int32_t a = 0;
    std::int32_t b = 0;
    const bool holdBack = !g.drawTrumpsFlag && lastOpponentBidByLho() &&
                          isSetLetter(ourSeatMark()) && theirLastBid(1) == '1' && !seatHolds(t) &&
                          longSuitsPattern(a, b) &&
                          (ourSideDealtTopHonours(a, false) || ourSideDealtTopHonours(b, false));
    if (!holdBack && !(g.drawTrumpsFlag && e == t) && holdsMasterInSuit(e) &&
        !(ourSideHoldsTopCards(false) && seatLengthIn(e) >= 2 && partnerLengthIn(e) <= 1 &&
          findSuitWithMasterForPlay(e) > 0)) {
        // The top card of E, whatever suit the finders before left current.
        g.curSuit = e;
        if (topOfCurrent(f)) return;
    }
    // s. Partner's king with middle cards: the seat's second card; else low to partner's
    //    singleton elsewhere.
    if (f.trumpsLocated && partnerKingWithHighSeconds() && own(e, 2) != kNoCard) {
        g.chosenCardIndex = 2;
        g.chosenSuit = e;
        f.decided = 1;
        g.playMemoI = e;
        return;
    }
    if (!oppSet(2) && partnerHolds(t) && partnerHasSingletonSideSuit() &&
        !holdsMasterInSuit(g.chosenSuit) && lowestOfChosen(f)) {
        return;
    }
    g.curSuit = e;
}

// T38: the suit being established. E becomes the current suit; the rules after read it as
// each rule before leaves it ("play in the current suit"), and name E where they mean E.
void establishmentSuitRules(FallbackRules& f, Suit e) {
    sharedGlobal().curSuit = e;
    if (establishOpening(f, e)) return;
    if (establishPlannedSuit(f, e)) return;
    if (establishWithTrumps(f, e)) return;
    establishLast(f, e);
}

// T39 to T47, after the suit being established. Each rule reads the current suit as the rule
// before leaves it.
void afterEstablishmentRules(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    Suit c = g.curSuit;
    if (f.decided || !inSuitRange(c)) return;
    // T39: partner's king third over the seat's small cards, ace out: the top of the
    // singleton under partner's king.
    if (f.trumpsLocated && f.tricks >= 6 && !oppSet(1) && partners(c, 1) == kKing &&
        seatLengthIn(c) >= 3 && partnerLengthIn(c) >= 3 && own(c, 1) <= kTen &&
        partners(c, 2) <= kTen && !located(kAce) && seatLengthIn(t) >= 2 &&
        pickSideSuitSeatIsVoidIn()) {
        const Suit s = firstSingletonSuitHeld();
        if (inSuitRange(s) && partners(s, 1) == kKing && own(s, 1) <= kJack &&
            played(s, 1) <= kQueen && !findSuitWithMaster(false, false)) {
            g.chosenCardIndex = 1;
            g.chosenSuit = s;
            f.decided = 1;
            return;
        }
    }
    c = g.curSuit;
    // T40: trumps out, the two-suiter without masters and partner out of trumps: the top trump.
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!f.trumpsLocated && !oppSet(1) && trumpTwoSuiter(f, a, b) && !holdsMasterInSuit(a) &&
        !holdsMasterInSuit(b) && !findSuitToCashOrEstablish(false) && !partnerHolds(t)) {
        commitTop(t, f.decided);
        return;
    }
    c = g.curSuit;
    // T41: the ace with seven between the hands: the top of the suit both hold equally.
    if (f.trumpsLocated && f.tricks >= 6 && (own(c, 1) == kAce || partners(c, 1) == kAce) &&
        lengthWithDummy() == 7 && countPartnershipNinesOrBetter(0) > 2 && !oppSet(1) &&
        !located(kKing) && !located(kQueen) && pickSideSuitSeatIsVoidIn() &&
        !partnerHolds(g.chosenSuit) && partnerHolds(t) && seatHolds(t) &&
        firstSideSuitBothHoldNoMaster(true)) {
        const Suit s = g.chosenSuit;
        if (seatHolds(s) && partnerHolds(s) && partnerLengthIn(s) == heldCountOfChosenSuit()) {
            commitTop(s, f.decided);
            return;
        }
    }
    c = g.curSuit;
    // T42: a slam with the seat out of trumps, one out below partner's: low in the suit to
    // cash. The suit found may be partner's alone; with no card of it to lead the rule does
    // not apply, and the cursor stays where it was rather than on a suit the seat is void in.
    if (g.callLevel > '5' && !seatHolds(t) && trumpsAllOut(1) && topTrumpBeatsOpponents(true) &&
        findSuitToCashOrEstablish(false) && seatHolds(g.chosenSuit) && lowestOfChosen(f)) {
        return;
    }
    c = g.curSuit;
    // T43: the last side suit with the trumps counted: the top trump.
    if (!oppSet(1) && onlyOneSideSuitLeft(false) && fourHighCardsAccounted(t) &&
        own(t, 2) >= kTen && partners(t, 2) <= kNine) {
        commitTop(t, f.decided);
        return;
    }
    c = g.curSuit;
    // T44: the seat's honour under partner's higher one, the card between out: its top card.
    const Rank p1 = partners(c, 1);
    if (ourSideHasMasterSequence() && f.trumpsLocated && own(c, 1) >= kJack && own(c, 1) < p1 &&
        p1 >= kQueen && !located(static_cast<Rank>(p1 - 1)) && !oppSet(1) && topOfCurrent(f)) {
        return;
    }
    c = g.curSuit;
    // T45: the six-card suit headed by both kings: the top of the suit that runs beside it.
    // Nothing is committed without a suit.
    if (!oppSet(1) && pickSideSuitSeatIsVoidIn() && findSixCardSuitBothKingHigh()) {
        const Suit run = findSuitWithMasterForPlay(g.chosenSuit);
        if (inSuitRange(run)) {
            commitTop(run, f.decided);
            return;
        }
    }
    c = g.curSuit;
    // T46: a slam after Stayman, partner's ace-queen: low in the suit that runs, planned for
    // partner.
    if (f.trumpsLocated && c != t && seatHolds(t) && partnerHolds(t) && partners(c, 1) == kAce &&
        partners(c, 2) == kQueen && !located(kKing) && smallSlam() && ourSideBidStayman() &&
        pickSideSuitSeatIsVoidIn() && !partnerHolds(g.chosenSuit) && !oppSet(1)) {
        const Suit s = findSideSuitWithMaster(c);
        if (inSuitRange(s) && own(s, 1) > kQueen && partners(s, 1) > kQueen) {
            g.chosenSuit = s;
            g.chosenCardIndex = seatLengthIn(s);
            f.decided = 1;
            noteChosenSuit(s);
            notePlan(s, f.partner, 1);
            return;
        }
    }
    c = g.curSuit;
    // T47: trumps current, the queen gone under a suit that runs: low in it.
    if (c == t && !oppSet(1)) {
        const Suit s = findSuitWithMasterForPlay(t);
        if (inSuitRange(s) && own(s, 2) >= kNine && seatLengthIn(s) >= 3 && !located(s, kJack) &&
            partners(s, 1) >= kNine && played(s, 2) == kQueen) {
            g.chosenSuit = s;
            g.chosenCardIndex = seatLengthIn(s);
            f.decided = 1;
        }
    }
}

// T48, T49: play on in the current suit, or cash the last side suit.
void currentOrLastSideSuit(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    const Suit e = g.establishSuit;
    if (f.decided) return;
    const Suit c = g.curSuit;
    // T48.
    if ((!oppSet(1) || !seatHolds(t)) && inSuitRange(c) && playInCurrent(f)) {
        if (!isGameContract() && c != t && playedAtLeast(c, 4) && played(c, 1) >= kJack &&
            !holdsMasterCard() && own(c, 2) >= kJack && partners(c, 1) <= kNine) {
            if (!f.trumpsLocated && countHighTrumpsWithPartner() >= 2) {
                planTrumpPlay(f.decided);
            } else {
                g.chosenCardIndex = 1;
            }
        } else if (g.chosenSuit != t && nonePlayed(g.chosenSuit) && planSuitFromFlags(1) &&
                   g.chosenSuit == g.curSuit) {
            commitTop(g.chosenSuit, f.decided);
        }
        return;
    }
    // T49.
    if (f.trumpsLocated && !findSuitToCashOrEstablish(false) && onlyOneSideSuitLeft(false)) {
        const Suit o = g.chosenSuit;
        if (lengthWithDummyOf(o) >= 8 && own(o, 2) >= kJack && partners(o, 2) <= kNine) {
            commitTop(o, f.decided);
            g.chosenSuitMemo = o;
            return;
        }
    }
    if (f.trumpsLocated && onlyOneSideSuitLeft(false) && g.chosenSuit == e && inSuitRange(e) &&
        !holdsMasterInSuit(e) && partnerLengthIn(e) <= 1 && opponentsWouldSetWith(0, false) &&
        playLowest(e, f.decided)) {
        return;
    }
    g.curSuit = f.saved;
}

// T52 to T54: the trump ace, partner's trump ace, and knocking out an ace.
void trumpAceRules(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    const Suit t = f.trumps;
    if (f.decided) return;
    // T52: the ace of trumps with two out: the top of the current suit (the seat must hold
    // it).
    if (trumpsAllOut(2) && own(t, 1) == kAce && seatHolds(g.curSuit)) {
        commitTop(g.curSuit, f.decided);
        return;
    }
    // T53: partner's ace of trumps: low in the current suit.
    if (partners(t, 1) == kAce && trumpsAllOut(2) && chooseSuitForSeat(true) != 0) {
        f.decided = 1;
        return;
    }
    // T54: an ace to knock out after the opponents bid: low, or the top with two honours.
    if (findSuitToKnockOutAce() && theirHighestSuitBid() != 'b' && lowestOfChosen(f)) {
        g.curSuit = g.chosenSuit;
        if (seatTwoHonoursSafeToPlay()) g.chosenCardIndex = 1;
    }
}

}  // namespace

void runLateTail(FallbackRules& f) {
    AGlobal& g = sharedGlobal();
    const Suit e = g.establishSuit;
    partnerHonourRules(f);
    if (f.decided) return;
    if (e != 0) {
        establishmentSuitRules(f, e);
        afterEstablishmentRules(f);
        currentOrLastSideSuit(f);
    } else {
        // T50: the seat's last side suit with its master: its top card.
        if (f.trumpsLocated && onlyOneSideSuitLeft(true) && g.chosenSuit == g.curSuit &&
            holdsMasterCard() && topOfCurrent(f)) {
            return;
        }
        // T51: the queen dropped under the dealt ace-jack-nine: low in that suit.
        if (cashAfterQueenDropped() && lowestOfChosen(f)) return;
        // T55: dummy with nothing decided: the lowest card of the last trick's suit.
        if (!f.declarer) {
            if (g.lastTrickWinner.suit != f.trumps && chooseSuitForSeat(false) != 0) {
                f.decided = 1;
            }
            return;
        }
    }
    trumpAceRules(f);
}

}  // namespace fallback_rules
