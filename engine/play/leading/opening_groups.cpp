#include "engine/play/leading/opening_groups.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/honours.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/resets.h"
#include "engine/core/seat_order.h"
#include "engine/play/card_choice/master_counts.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/declarer_holding_finders.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;
using declarer_card::playedAtLeast;
using declarer_card::slamLevel;

namespace {

using Step = SequenceStep;

// The suit noted as the side's chosen suit, held by the seat, partner void in it, not trumps.
bool namedSideSuitPartnerVoid(const NorthDecision& d, Suit u) {
    return inSuitRange(u) && u != d.trumps && seatHolds(u) && !partnerHolds(u);
}

// Rule 2: at the five level or higher cash the top of the planned suit partner is void in.
bool cashPlannedSuitAtFiveLevel(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit u = g.chosenSuitMemo;
    if (!(g.levelAdvanced && !g.drawTrumpsFlag && g.callLevel >= '5' && g.playMemoH == 0 &&
          namedSideSuitPartnerVoid(d, u) && !d.trumpsAccounted && countMastersOfSeat() == 0 &&
          g.suitChoiceFlags[1] && g.planSuit == u && g.planSeat == g.curSeat &&
          seatCard(u, 2) > kTen && highestPlayed(u) <= kTen)) {
        return false;
    }
    card_action::commitSuit(u, d.decided);
    g.playRuleFlagA = 1;
    return true;
}

// Rule 3: the fourth trick of a game on a 4-4 fit with partner's king-jack-eight of trumps:
// a low card of the suit the master tests left.
bool lowCardBeforeTheTrumps(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit u = g.chosenSuitMemo;
    return d.tricks == 3 && g.levelAdvanced && !g.drawTrumpsFlag && isGameContract() &&
           g.callLevel <= '5' && g.trumpFitLength == 8 && dealtLengthIn(t) == 4 &&
           g.playMemoH == 0 && inSuitRange(u) && u != t && !partnerHolds(u) &&
           !d.trumpsAccounted && lacksMasterOutsideSuit(u, false) && countMastersOfSeat() == 0 &&
           findSuitWithMasterForPlay(t) <= 0 && countHighTrumpsWithPartner() == 5 &&
           partnerCard(t, 2) == kKing && partnerCard(t, 3) <= kJack &&
           partnerCard(t, 4) == kEight && highestPlayed(t) == kNoCard &&
           card_action::lowestOfChosen(d.decided);
}

// Rule 4: unblock the suit partner is void in under partner's honour.
bool unblockNamedSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit u = g.chosenSuitMemo;
    if (!(g.levelAdvanced && !g.drawTrumpsFlag && isGameContract() && g.callLevel <= '5' &&
          g.playMemoH == 0 && namedSideSuitPartnerVoid(d, u) && !d.trumpsAccounted &&
          findSuitForUnblock() && countMastersOfSeat() == 0)) {
        return false;
    }
    const bool ruffInstead = seatLengthIn(g.chosenSuit) == 1 && partnerHolds(d.trumps) &&
                             pickSuitPartnerIsVoidIn();
    if (ruffInstead) return false;
    d.decided = 1;
    return true;
}

// Rule 5: trumps untouched on a 4-4 fit with partner's nine third: start a side suit whose
// second cards are low, away from the long suit.
bool sideSuitBeforeTrumps(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit longest = g.countedLongestSuit;
    if (!(highestPlayed(t) == kNoCard && g.levelAdvanced && isGameContract() &&
          g.callLevel <= '5' && g.chosenSuitMemo == t && countHighTrumpsWithPartner() == 5 &&
          partnerCard(t, 3) == kNine && g.trumpFitLength == 8 && inSuitRange(longest) &&
          longest != t && !holdsMasterInSuit(longest) && pickSuitSecondCardLow() &&
          g.chosenSuit != longest)) {
        return false;
    }
    const Suit answered = g.chosenSuit;
    g.playRuleFlagB = 0;
    card_action::noteChosenSuit(answered);
    card_action::playTop(answered, d.decided);
    return true;
}

// The later rules need a suit to work on: the named suit the seat holds, or a king-jack
// finesse.
bool laterRulesHaveASuit(const NorthDecision& d) {
    const AGlobal& g = sharedGlobal();
    const Suit u = g.chosenSuitMemo;
    const bool namedSuit = inSuitRange(u) && seatHolds(u) && !(u == d.trumps && d.trumpsAccounted);
    return g.levelAdvanced && isGameContract() && g.callLevel <= '6' &&
           (namedSuit || planKingJackFinesse());
}

// Rule 6: a seven-card side suit led towards partner, the named suit being partner's void.
bool longSideSuitToPartner(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit u = g.chosenSuitMemo;
    if (!(g.callLevel <= '5' && !g.playRuleFlagB && countHighTrumpsWithPartner() == 5 &&
          g.trumpFitLength == 8 && inSuitRange(u) && u != d.trumps && !partnerHolds(u) &&
          !holdsMasterInSuit(u) && firstSideSuitBothHoldNoMaster(false) &&
          pickSuitLowToPartner(false) && seatLengthIn(g.chosenSuit) == 7)) {
        return false;
    }
    const Suit answered = g.chosenSuit;
    if (seatCard(answered, 1) == kAce) {
        card_action::commitSuit(answered, d.decided);
    } else {
        card_action::lowestOfChosen(answered, d.decided);
    }
    g.suitChoiceFlags[1] = 1;
    g.chosenSuitMemo = answered;
    g.planSuit = answered;
    return true;
}

// Rule 7: at a slam with trumps drawn, the top of a long suit under partner's king-fourth.
bool kingJackFinesseAtSlam(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(slamLevel() && d.trumpsAccounted && planKingJackFinesse())) return false;
    const Suit u = g.chosenSuitMemo;
    if (!(inSuitRange(u) && u != d.trumps && highestPlayed(u) == kNoCard &&
          !ourSideDealtTopHonours(u, false) && partnerCard(u, 2) == kKing &&
          partnerCard(u, 4) != kNoCard && seatCard(u, 6) != kNoCard &&
          findSuitWithMasterForPlay(u) <= 0)) {
        return false;
    }
    g.planFlag = 0;
    card_action::commitSuit(u, d.decided);
    return true;
}

// Rule 8: declarer leads a trump first, holding the safety of the top trumps.
bool trumpFromDeclarer(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit u = g.chosenSuitMemo;
    const int trumpsHeld = seatLengthIn(t);
    return g.callLevel <= '5' && inSuitRange(u) && u != t && highestPlayed(u) == kNoCard &&
           highestPlayed(t) == kNoCard && !ourSideDealtTopHonours(u, false) &&
           partnerCard(u, 2) == kKing && partnerCard(u, 5) != kNoCard && seatLengthIn(u) == 2 &&
           g.trumpSafetyFlag && d.declarer && countHighTrumpsWithPartner() == 5 &&
           g.trumpFitLength > 8 && seatCard(t, trumpsHeld - 1) < partnerCard(t, 2) &&
           card_action::playTop(t, d.decided);
}

// Rule 9: the named suit run out beside partner's two-suiter with one trump left out.
bool runOutNamedSuit(NorthDecision& d, Step& next) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(g.callLevel <= '5' && g.curSuit == t && g.chosenSuitMemo != t)) return false;
    Suit partnersSuit = kNoSuit;
    if (!partnerLongSuitsPattern(partnersSuit)) return false;
    d.patternSuitB = partnersSuit;
    const Suit v = g.chosenSuitMemo;
    if (!(v != partnersSuit && seatCard(v, 2) != kNoCard && ourSideWinnersAfterPlay() &&
          partnerCard(t, partnerLengthIn(t)) < seatCard(t, 1) &&
          trumpsAllOut(1) && !findSuitToCashOrEstablish(false) &&
          seatLengthIn(v) + playedCountOf(v) == 12)) {
        return false;
    }
    next = card_action::lowestOfChosen(v, d.decided) ? Step::AfterTrumpRules : Step::OpeningTrick;
    return true;
}

// Rule 10: with the right-hand opponent out of trumps, a trump through the left-hand one.
bool trumpThroughLeftHandOpponent(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    return g.callLevel <= '5' && g.curSuit == t && g.chosenSuitMemo != t && trumpsAllOut(2) &&
           rhoVoidInTrumps() && ourSideHoldsTopCards(false) &&
           heldRank(lhoOf(g.curSeat), t, 2) < partnerCard(t, 2) &&
           card_action::playInCurrent(d.decided);
}

// Rule 11: the only side suit beside the trumps, for partner's ruff.
bool sideSuitForPartnersRuff(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(g.callLevel <= '5' && g.curSuit == t && g.planMemoB.seat == g.curSeat &&
          g.planMemoB.suit == t && !g.playRuleFlagB && g.chosenSuitMemo == t &&
          holdsMasterCard() && !ourSideHoldsTopCards(false) && partnerHolds(t) &&
          opponentsWouldSetWith(1, false) && onlySideSuitWithTrumps() &&
          ourSideHoldsTopCards(true) && card_action::lowestOfChosen(d.decided))) {
        return false;
    }
    g.planMemoC[1] = d.partner;
    g.planMemoC[2] = g.chosenSuit;
    g.playRuleFlagG() = 1;
    return true;
}

// Rule 12: towards partner's honour in the noted side suit, the ace not yet seen.
bool towardsPartnersHonour(NorthDecision& d, Step& next) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit s = g.planSideSuit;
    if (!(g.callLevel <= '5' && seatHolds(t) && partnerHolds(t) && lastOpponentBidByLho() &&
          !opponentsWouldSetWith(1, false) && trumpControlTest() && trumpsAllOut(1) &&
          inSuitRange(s) && s != theirLastBidStrainIndex() && dealtRankIn(s, 1) >= kQueen &&
          dealtRankIn(s, 2) != kNoCard && dealtRankIn(s, 2) <= kNine &&
          partnerCard(s, 1) >= kQueen && !isRankAccountedForIn(s, kAce))) {
        return false;
    }
    next = card_action::playInCurrent(s, d.decided) ? Step::AfterTrumpRules : Step::OpeningTrick;
    return true;
}

// Rule 13: the first trick of a slam with the top trumps: the noted suit partner is void in.
bool slamFirstTrickRuff(NorthDecision& d, Step& next) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit s = g.planSideSuit;
    const int partnerTrumps = partnerLengthIn(t);
    if (!(slamLevel() && d.tricks == 1 && g.trumpFitLength > 8 && partnerTrumps >= 1 &&
          partnerTrumps <= 2 && inSuitRange(s) && !holdsMasterInSuit(s) &&
          dealtRankIn(s, 2) != kNoCard && !partnerHolds(s) && countHighTrumpsWithPartner() > 3 &&
          ourSideDealtTopHonours(t, true))) {
        return false;
    }
    next = card_action::playInCurrent(s, d.decided) ? Step::AfterTrumpRules : Step::OpeningTrick;
    return true;
}

// Rule 14: a trump towards partner's jack once the king or ace has fallen.
bool trumpTowardsPartnersJack(NorthDecision& d, Step& next) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit s = g.planSideSuit;
    if (!(g.callLevel <= '5' && g.trumpFitLength > 8 && !g.trumpSafetyFlag &&
          partnerCard(t, 2) == kJack && seatHolds(t) && highestPlayed(t) >= kKing &&
          inSuitRange(s) && !holdsMasterInSuit(s) && !partnerHoldsMasterIn(s) &&
          dealtRankIn(s, 2) != kNoCard && partnerCard(s, 2) != kNoCard &&
          ourSideDealtTopHonours(t, true) && !topTrumpBeatsOpponents(false) &&
          firstSuitNotAgainstMemo(kQueen))) {
        return false;
    }
    next = card_action::playInCurrent(t, d.decided) ? Step::AfterTrumpRules : Step::OpeningTrick;
    return true;
}

// The small-slam rules on a nine-card fit with the left-hand opponent out of trumps share
// these tests.
bool smallSlamNineFit() {
    const AGlobal& g = sharedGlobal();
    return g.callLevel == '6' && g.trumpFitLength == 9;
}

// Rule 15: at the sixth trick cash the ace of partner's singleton suit.
bool cashAceOfPartnersSingleton(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit s = g.planSuit;
    if (!(smallSlamNineFit() && d.tricks == 5 && !d.trumpsAccounted &&
          partnerCard(t, 1) == kAce && partnerCard(t, 2) >= kJack && !playedAtLeast(t, 4) &&
          !isRankAccountedForIn(t, kKing) && lhoVoidInTrumps() && inSuitRange(s) &&
          playedAtLeast(s, 8) && s == g.chosenSuitMemo && !g.playRuleFlagB &&
          g.suitChoiceFlags[1] && !partnerHolds(s) && seatHolds(s) &&
          !opponentsWouldSetWith(1, false) && partnerHasSingletonSideSuit())) {
        return false;
    }
    const Suit a = g.chosenSuit;
    if (!(seatCard(a, 1) == kAce && seatLengthIn(a) <= 2)) return false;
    card_action::commitSuit(a, d.decided);
    g.chosenSuitMemo = a;
    resetPlayTargets(1);
    return true;
}

// Rule 16: at the sixth trick, with a queen finesse open, first the ace of partner's singleton.
bool aceBeforeQueenFinesse(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(smallSlamNineFit() && d.tricks == 5 && trumpsAllOut(1) && findSuitQueenFinesse() &&
          partnerLengthIn(g.chosenSuit) <= 1 && !isRankAccountedForIn(t, kQueen) &&
          lhoVoidInTrumps() && g.planSuit == 0 && !g.playRuleFlagB &&
          !opponentsWouldSetWith(1, false) && partnerHasSingletonSideSuit() &&
          seatCard(g.chosenSuit, 1) == kAce)) {
        return false;
    }
    const Suit a = g.chosenSuit;
    card_action::commitSuit(a, d.decided);
    g.chosenSuitMemo = a;
    g.planSuit = a;
    g.planSeat = g.curSeat;
    g.planFlag = 0;
    return true;
}

// Rule 17: later in a small slam, a master outside partner's long suit.
bool masterOutsidePartnersSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(d.tricks > 5 && smallSlamNineFit() && trumpsAllOut(1) &&
          !isRankAccountedForIn(t, kQueen) && lhoVoidInTrumps() && !g.playRuleFlagB &&
          !opponentsWouldSetWith(1, false) && partnerHasSingletonSideSuit() && partnerHolds(t))) {
        return false;
    }
    Suit partnersSuit = kNoSuit;
    if (!partnerLongSuitsPattern(partnersSuit)) return false;
    d.patternSuitB = partnersSuit;
    if (!(firstSideSuitBothHoldNoMaster(true) && g.chosenSuit == partnersSuit)) return false;
    const Suit master = findSuitWithMasterForPlay(partnersSuit);
    if (!inSuitRange(master)) return false;
    card_action::commitSuit(master, d.decided);
    resetPlayTargets(1);
    return true;
}

// Rule 18: the singleton of the counted long suit under partner's ten-fifth.
bool singletonOfTheLongSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit s = g.countedLongestSuit;
    if (!(d.lastTrickSuit != t && (d.tricks == 4 || d.tricks == 5) && !d.trumpsAccounted &&
          g.callLevel == '6' && g.trumpSafetyFlag && g.trumpFitLength == 8 &&
          g.chosenSuitMemo == g.curSuit && !holdsMasterCard() && partnerHolds(t) &&
          d.declarer && inSuitRange(s) && partnerCard(s, 5) == kTen && seatLengthIn(s) == 1 &&
          !playedAtLeast(s, 2) && lacksMasterOutsideSuit(s, false) && pickSideSingleton())) {
        return false;
    }
    const Suit single = g.chosenSuit;
    if (!(single == g.chosenSuitMemo && single != t && !opponentShowedOutOf(single) &&
          partnerLengthIn(single) == 1 && !holdsMasterInSuit(single) &&
          !ourSideHoldsTopCards(true))) {
        return false;
    }
    g.chosenSuitMemo = s;
    card_action::commitSuit(s, d.decided);
    return true;
}

// Rules 8 to 18, then the declaring-side card choice.
Step finesseAndSlamRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    Step next = Step::OpeningTrick;
    if (trumpFromDeclarer(d)) return Step::OpeningTrick;
    if (runOutNamedSuit(d, next)) return next;
    if (trumpThroughLeftHandOpponent(d)) return Step::AfterTrumpRules;
    if (sideSuitForPartnersRuff(d)) return Step::OpeningTrick;
    if (towardsPartnersHonour(d, next)) return next;
    if (slamFirstTrickRuff(d, next)) return next;
    if (trumpTowardsPartnersJack(d, next)) return next;
    if (cashAceOfPartnersSingleton(d)) return Step::OpeningTrick;
    if (aceBeforeQueenFinesse(d)) return Step::OpeningTrick;
    if (masterOutsidePartnersSuit(d)) return Step::OpeningTrick;
    if (singletonOfTheLongSuit(d)) return Step::OpeningTrick;
    chooseDeclarerSideCard(d.decided);
    return g.playRuleFlagB ? Step::FallbackPair : Step::OpeningTrick;
}

}  // namespace

bool openingEarlyExit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    // Rule 1: a low contract on a seven-card fit with a side suit noted: the fallback rules.
    if (d.decided || !g.levelAdvanced || d.tricks < 2 || d.tricks > 5 || g.callLevel > '3' ||
        !sidePlannedTrumpSuit() || d.trumpsAccounted || g.trumpFitLength > 7 ||
        g.planSideSuit == 0) {
        return false;
    }
    g.playRuleFlagB = 1;
    return true;
}

SequenceStep runOpeningGroups(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (d.decided) return Step::OpeningTrick;
    if (cashPlannedSuitAtFiveLevel(d)) return Step::OpeningTrick;
    if (lowCardBeforeTheTrumps(d)) return Step::AfterTrumpRules;
    if (unblockNamedSuit(d)) return Step::AfterTrumpRules;
    if (sideSuitBeforeTrumps(d)) return Step::OpeningTrick;
    if (!laterRulesHaveASuit(d)) return Step::OpeningTrick;
    if (longSideSuitToPartner(d)) return Step::OpeningTrick;
    if (kingJackFinesseAtSlam(d)) return Step::OpeningTrick;
    // A king-jack finesse with no plan noted yet: drop the named suit (and at a slam the
    // declarer's plan) and let the trump-drawing rules choose.
    if (g.playMemoSuitC == 0 && planKingJackFinesse()) {
        if (slamLevel()) resetPlayTargets(1);
        g.chosenSuitMemo = 0;
        return Step::OpeningTrick;
    }
    return finesseAndSlamRules(d);
}
