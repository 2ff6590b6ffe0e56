#include "engine/play/declarer_modules/fallback_main_middle.h"

#include "engine/core/auction_records.h"
#include "engine/core/claims.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/suit_finders.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/support/suit_plans.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/east_west/play_predicates.h"
#include "engine/play/north_defence/fallback_module_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/north_play/small_declarer_steps.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/suit_winners.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_modules;

namespace {

// M24: dummy with the five high trumps in a nine-card fit, the opponents high in the auction
// or the contract below slam: its long suit under the ace towards partner's short one, the
// king finessed.
bool topForFinesseOfKing(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const char theirLevel = theirLastBid(kCallLevel);
    if (!seatIsDummy() || g.trumpFitLength < 9 || countHighTrumpsWithPartner() != 5 ||
        !((theirLevel > '3' && theirLevel <= '7') || belowSlam()) || !findSuitForFinesseOfKing()) {
        return false;
    }
    return playTop(g.chosenSuit, decided);
}

// M25: the contract at risk with trumps ready for the cross-ruff: a low card of the suit
// partner ruffs, the suit planned for the seat.
bool lowForCrossRuff(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (w || !opponentsWouldSetWith(1, false) || !plannedAndSafe() ||
        !trumpTenaceWithFourTrumps() || !pickSuitPartnerIsVoidIn()) {
        return false;
    }
    const Suit c = g.chosenSuit;
    if (!hasTenaceSideSuitBesideTwoSolid()) return false;
    g.chosenSuit = c;
    if (!playLowest(c, decided)) return false;
    g.planSuit = c;
    g.planSeat = g.curSeat;
    return true;
}

// M26: four trumps gone, the contract at risk, the cross-ruff ready: a low card of the suit to
// cash or set up.
bool lowToCashInCrossRuff(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (w || playedSlotCount(g.trumpSuit) < 4 || !opponentsWouldSetWith(1, false) ||
        !plannedAndSafe() || !trumpTenaceWithFourTrumps() || !pickSideSuitSeatIsVoidIn() ||
        !hasTenaceSideSuitBesideTwoSolid() || !findSuitToCashOrEstablish(true)) {
        return false;
    }
    return playLowest(g.chosenSuit, decided);
}

// M27: early on with trumps not yet safe: a low card from K-10 towards J-8, or from the
// singleton honour opposite four cards.
bool lowFromHonoursEarly(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (completedTrickCount() > 2 || w || !sidePlannedTrumpSuit() || g.trumpSafetyFlag) {
        return false;
    }
    if (planSuitKingTenFacingJackEight() && findSuitToCashOrEstablish(false) &&
        playLowest(g.chosenSuit, decided)) {
        return true;
    }
    return pickSingletonHonourOppositeLength() && playLowest(g.chosenSuit, decided);
}

// M28: a small slam on a safe eight-card fit: the fit suit continued after the void.
bool continueAfterVoid(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (w || g.callLevel != '6' || g.trumpFitLength != 8 || !g.trumpSafetyFlag) return false;
    continueFitSuitAfterVoidRule(decided);
    return decided != 0;
}

// M29a: a slam with trumps barely touched, partner void in the seat's last side suit and
// holding dummy's long suit from the top: the top trump, trumps planned.
bool topTrumpBeforePartnersLongSuit(bool w, Suit longest, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (w || g.callLevel < '6' || playedSlotCount(t) >= 2 || partnerRankIn(t, 1) < kQueen ||
        seatRankIn(t, 2) < kQueen || !seatLowTrumpUnderPartnerTop() ||
        !onlyOneSideSuitLeft(false) || partnerLengthIn(g.chosenSuit) != 0 || !isSideSuit(longest) ||
        !partnerHoldsMasterOf(longest) ||
        !isEquivalentDown(partnerRankIn(longest, 1), partnerRankIn(longest, 2), longest)) {
        return false;
    }
    playTop(t, decided);
    card_action::notePlan(t, g.curSeat, 0);
    g.chosenSuitMemo = t;
    return true;
}

// M29b: a slam with a void in dummy: a low card of the suit partner ruffs, planned.
bool lowForPartnersRuffInSlam(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (w || g.callLevel < '6' || !pickSuitRuffByPartner()) return false;
    bool dummyVoid = false;
    for (Suit s = 1; s <= 4; ++s) dummyVoid = dummyVoid || g.dummyOriginalLengths[s] == 0;
    const Suit c = g.chosenSuit;
    if (!dummyVoid || !playLowest(c, decided)) return false;
    card_action::notePlan(c, g.curSeat, 1);
    card_action::noteChosenSuit(c);
    return true;
}

// M29c: a small slam short of aces: a low card towards partner's long suit missing the ace,
// trumps remembered.
void lowTowardsPartnersLongSuit(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (w || g.callLevel != '6' || g.trumpFitLength > 8 || aceCount() > 1 ||
        !findLongSuitMissingAce()) {
        return;
    }
    const Suit c = g.chosenSuit;
    if (partnerLengthIn(c) < 6 || partnerRankIn(c, 3) != kJack || partnerRankIn(t, 2) != kKing ||
        workHandLength(t) < 5 || !playLowest(c, decided)) {
        return;
    }
    g.playRuleFlagB = 1;
    card_action::noteChosenSuit(t);
}

// M29d, M29e: a small slam with the seat's king-high suit s opposite partner's K-J: the top
// trump, s planned when the seat's ace of trumps has gone already.
void topTrumpBeforeKingSuit(Suit s, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (g.callLevel != '6' || !hasVoid() || workHandRank(s, 1) < kKing ||
        workHandRank(s, 2) > kTen || workHandRank(t, 2) != kKing || workHandLength(g.curSuit) < 5 ||
        workHandLength(t) < 6 || partnerRankIn(s, 1) < kKing || partnerRankIn(s, 2) != kJack ||
        partnerLengthIn(s) < 3 || partnerRankIn(t, 1) < kJack || partnerRankIn(t, 2) > kTen) {
        return;
    }
    const int high = countHighTrumpsWithPartner();
    if (high == 5 && partnerLengthIn(t) >= 3) {
        playTop(t, decided);
        return;
    }
    if (high == 4 && playedRank(t, 1) == kAce && g.suitCardsOut[t][1].seat == g.curSeat &&
        partnerLengthIn(t) <= 2 && playTop(t, decided)) {
        g.playRuleFlagB = 0;
        card_action::noteChosenSuit(s);
        card_action::notePlan(s, g.curSeat, 0);
    }
}

// M29f: the seat down to one trump or none, partner's singleton side suit of our top cards:
// a low card of it, planned.
void lowInPartnersSingletonSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Suit held = g.planSideSuit;
    if (g.curSuit != t || seatLengthIn(t) > 1 || !inSuitRange(held) || seatLengthIn(held) != 0 ||
        partnerRankIn(held, 1) > kJack || partnerLengthIn(held) < 2 || !topTricksInSuit(false) ||
        !findSuitPartnerAceKingOut() || !partnerHasSingletonSideSuit()) {
        return;
    }
    const Suit c = g.chosenSuit;
    if (!untouched(c) || !ourSideHoldsTopCards(true) || seatRankIn(c, 2) < kQueen ||
        lengthWithDummyOfChosen() <= 6 || !playLowest(c, decided)) {
        return;
    }
    g.playRuleFlagB = 0;
    card_action::noteChosenSuit(c);
    card_action::notePlan(c, g.curSeat, 0);
}

// M29g: a small slam, four trumps gone, partner's six-card suit under the king second opposite
// the seat's singleton, the queen out: the singleton, the suit planned for partner.
bool singletonTowardsPartnersKing(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const Suit held = g.planSideSuit;
    if (g.curSuit == t || g.callLevel != '6' || !playedExactly(t, 4) || !inSuitRange(held) ||
        seatLengthIn(held) != 0 || partnerRankIn(t, 2) < kQueen || !partnerHasSingletonSideSuit() ||
        g.chosenSuit != held) {
        return false;
    }
    const Suit s2 = strictlyLongestSuit();
    if (!isSideSuit(s2) || seatLengthIn(s2) != 1 || partnerLengthIn(s2) < 6 ||
        partnerRankIn(s2, 2) != kKing || isRankAccountedForIn(s2, kQueen)) {
        return false;
    }
    const Seat partner = partnerOf(g.curSeat);
    g.chosenSuit = s2;
    g.chosenCardIndex = 1;
    decided = 1;
    g.playRuleFlagA = 1;
    g.planMemoD[1] = s2;
    g.planMemoD[2] = partner;
    card_action::notePlan(s2, partner, 1);
    return true;
}

// M29i: a grand slam on a nine-card fit, partner's planned suit the one the seat is void in:
// the seat's lowest trump instead of the side card, to ruff it.
bool lowTrumpForPartnersPlan(bool w, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (w || g.callLevel != '7' || g.trumpFitLength != 9 || g.planSuit == t ||
        g.planSeat != partnerOf(g.curSeat) || !g.planFlag || g.planSuit != g.chosenSuitMemo ||
        g.playRuleFlagB || !g.suitChoiceFlags[1] || !seatHoldsTrump() ||
        !seatLowTrumpUnderPartnerTop()) {
        return false;
    }
    // The side card already chosen stands unless the ruff replaces it.
    const Suit suit = g.chosenSuit;
    const std::int32_t card = g.chosenCardIndex;
    const Suit cur = g.curSuit;
    if (!pickSideSuitSeatIsVoidIn() || g.chosenSuit != g.chosenSuitMemo) {
        g.chosenSuit = suit;
        g.chosenCardIndex = card;
        g.curSuit = cur;
        return false;
    }
    g.chosenSuit = t;
    g.chosenCardIndex = seatLengthIn(t);
    decided = 1;
    return true;
}

// M29j: below slam with partner's seven trumps opposite the seat's one, partner void in s and
// the hand worth nothing more outside trumps: the seat's trump.
void singleTrumpFirst(Suit s, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!belowSlam() || partnerLengthIn(s) != 0 || ourSideDealtTopHonours(s, false) ||
        seatLengthIn(t) != 1 || partnerLengthIn(t) < 7 || g.trumpFitLength != 8 ||
        countHighTrumpsWithPartner() != 5 || handPlayEvaluation(true) != 0) {
        return;
    }
    g.chosenSuit = t;
    g.chosenCardIndex = 1;
    decided = 1;
}

// M29k: dummy after the first trick of a grand slam on an eight-card fit, both hands strong
// in dummy's long suit and partner void in the suit chosen: the card in it is chosen anew.
void newCardInGrandSlamSuit(bool w, Suit longest) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (w || g.callLevel != '7' || g.trumpFitLength != 8 || !seatIsDummy() ||
        partnerRankIn(t, 7) != kEight || !hasTwoOrMoreSingletons() || !isSideSuit(longest) ||
        seatRankIn(longest, 1) < kKing || partnerRankIn(longest, 1) < kKing ||
        seatLengthIn(longest) < 6 || partnerLengthIn(longest) < 3 || seatRank(1) > kJack ||
        partnerLength() != 0) {
        return;
    }
    chooseLowestOrTopInSuit();
}

// The first-tricks group: early on with a safe planned trump suit, an unopposed auction and
// the hand's other suit with the ten. Always ends the module once it runs.
bool firstTricksGroup(bool w, Suit longest, Flag& decided) {
    const char theirStrain = theirLastBidStrain();
    const char other = firstOtherSuitWithTen();
    if (completedTrickCount() > 2 || !plannedAndSafe() ||
        (theirStrain != kUnset && theirStrain != 0)) {
        return false;
    }
    const Suit s = strainIndex(other);
    if (!inSuitRange(s)) return false;
    playSuitFromTenOrSingletons(decided);
    bool reachTrumpRule = false;
    if (!decided) {
        if (topTrumpBeforePartnersLongSuit(w, longest, decided)) return true;
        if (lowForPartnersRuffInSlam(w, decided)) return true;
        lowTowardsPartnersLongSuit(w, decided);
        if (!decided) topTrumpBeforeKingSuit(s, decided);
        if (!decided) lowInPartnersSingletonSuit(decided);
        if (!decided) {
            if (singletonTowardsPartnersKing(decided)) return true;
            if (!findSideSuitWhenDefenceNearSet()) {
                chooseDeclarerSuitPlay(decided);
                return true;
            }
            reachTrumpRule = true;
        }
    } else {
        if (lowTrumpForPartnersPlan(w, decided)) return true;
        reachTrumpRule = true;
    }
    if (reachTrumpRule) singleTrumpFirst(s, decided);
    if (decided && completedTrickCount() == 1) newCardInGrandSlamSuit(w, longest);
    return true;
}

// M30: early on against a suit bid, with a suit to cash or a master: a low card of their suit
// for partner to ruff.
bool lowInTheirSuitForRuff(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (completedTrickCount() > 4 || !plannedAndSafe() || theirHighestSuitBid() == 'b' ||
        !(findSuitToCashOrEstablish(false) || holdsMasterInAnySuit(true)) ||
        !findOpponentsSuitPartnerVoid()) {
        return false;
    }
    return playLowest(g.chosenSuit, decided);
}

}  // namespace

bool fallbackMainMiddle(bool trumpsAccounted, Suit longest, Flag& decided) {
    // M24: the finesse of the king from dummy.
    if (topForFinesseOfKing(decided)) return true;
    // M25: the cross-ruff suit, planned.
    if (lowForCrossRuff(trumpsAccounted, decided)) return true;
    // M26: the suit to cash in the cross-ruff.
    if (lowToCashInCrossRuff(trumpsAccounted, decided)) return true;
    // M27: a low card from K-10 or a singleton honour early on.
    if (lowFromHonoursEarly(trumpsAccounted, decided)) return true;
    // M28: the fit suit after the void in a small slam.
    if (continueAfterVoid(trumpsAccounted, decided)) return true;
    // The first-tricks group.
    if (firstTricksGroup(trumpsAccounted, longest, decided)) return true;
    // M30: their suit for partner's ruff.
    if (lowInTheirSuitForRuff(decided)) return true;
    return false;
}
