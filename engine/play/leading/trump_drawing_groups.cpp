#include "engine/play/leading/trump_drawing_groups.h"

#include "engine/core/card_ranks.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/void_choice_finders.h"
#include "engine/play/declarer_card/card_choice_state.h"
#include "engine/play/declarer_modules/driver_suit_tests.h"
#include "engine/play/declarer_rules/declarer_plan_finders.h"
#include "engine/play/leading/tree_predicates.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/north_defence/north_chosen_card.h"
#include "engine/play/north_play/continuation_suits.h"
#include "engine/play/north_play/declarer_suit_rules.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/declarer_plan_pickers.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_combinations.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace tree_terms;

namespace {

using declarer_card::slamLevel;
using Step = SequenceStep;

// The rule group's ending: a card chosen, or the next step named.
enum class Outcome { Decided, TrumpRules, NotApplied };

// The trumps are strong enough for the plan: the honours meet the target, or a game on a 4-4
// fit holds four of the top five trumps.
bool drawingGate(const NorthDecision& d) {
    const AGlobal& g = sharedGlobal();
    return g.levelAdvanced && !g.suitChoiceFlags[2] && !d.trumpsAccounted &&
           g.trumpFitLength > 7 &&
           (trumpHonoursMeetTarget() || (isGameContract() && g.trumpFitLength == 8 &&
                                         fourTrumpHonoursBetweenHands()));
}

// Rule 1: establish a suit beside an ace-king suit, low to partner's short honour.
bool lowToPartnersShortHonour(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(shouldDrawTrumps() && opponentsHoldHighTrump() && !claimableByCount() &&
          chooseSuitToEstablish() && findAceKingSuitBothHold(g.chosenSuit) > 0 &&
          findFitSuitToContinue() && g.chosenSuit != t)) {
        return false;
    }
    const Suit x = g.chosenSuit;
    const int actingCount = inSuitRange(x) ? g.actingHeldCounts[x] : 0;
    if (!(partnerCard(x, 1) >= kKing && partnerLengthIn(x) <= 2 &&
          partnerLengthIn(t) >= actingCount - 2 && card_action::lowestOfChosen(x, d.decided))) {
        return false;
    }
    g.playRuleFlagB = 0;
    return true;
}

// Rule 2: with a suit to establish, the top card of the suit led continues, and that suit
// is named.
bool continueTheSuitLed(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(shouldDrawTrumps() && opponentsHoldHighTrump() && !claimableByCount() &&
          chooseSuitToEstablish() && card_action::resumeTop(d.decided))) {
        return false;
    }
    g.chosenSuitMemo = g.chosenSuit;
    return true;
}

// Rule 3: a long fit at game: a plan from a singleton, low unless the suit's honours win.
bool planFromSingleton(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (!(g.callLevel >= '4' && g.callLevel <= '5' && d.tricks <= 4 && g.trumpFitLength >= 9 &&
          !opponentsWouldSetWith(1, false) && trumpHonoursMeetTarget() &&
          planSingletonOrChoiceSuit() && card_action::lowestOfChosen(d.decided))) {
        return false;
    }
    if (holdsMasterInSuit(g.chosenSuit) && honoursAllWinChosen() && !ourSideHoldsTopCards(true)) {
        g.chosenCardIndex = 1;
    }
    return true;
}

// Rules 4 to 7: the other hand's planned suit, a ruff with high trumps, partner's ace-queen
// at the first trick, and a seven-card trump suit.
Outcome longFitRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    // Rule 4: the suit planned for this hand is not the one named: the planned-suit rules.
    if (g.trumpFitLength > 9 && g.suitChoiceFlags[1] && g.planSuit != 0 &&
        g.planSuit != g.chosenSuitMemo && g.planSeat == g.curSeat) {
        northDeclarerSuitRules(d.decided);
        return Outcome::TrumpRules;
    }
    // Rule 5: a very long fit with the top trumps safe: ruff with high trumps.
    if (g.trumpFitLength > 9 && g.trumpSafetyFlag && planTrumpRuffPlay() &&
        card_action::lowestOfChosen(d.decided)) {
        return Outcome::Decided;
    }
    // Rule 6: at the first trick towards partner's ace-queen of the suit noted for a finesse.
    const Suit noted = g.planMemoB.suit;
    if (d.tricks == 1 && g.planMemoB.seat == g.curSeat && g.planMemoB.flag && seatHolds(noted) &&
        partnerCard(noted, 1) == kAce && partnerCard(noted, 2) == kQueen) {
        playCashOrLeadRule(d.decided);
        return Outcome::TrumpRules;
    }
    // Rule 7: seven trumps dealt and nothing to cash: the double finesse plan.
    if (g.callLevel <= '5' && dealtLengthIn(t) >= 7 && g.trumpSafetyFlag &&
        ourSideHoldsTopTrumps() && !findSuitToCashOrEstablish(false) && planDoubleFinesseSuit() &&
        card_action::lowestOfChosen(d.decided)) {
        return Outcome::Decided;
    }
    return Outcome::NotApplied;
}

// Rules 8 to 10: a small slam early in the play, the acting hand the longer in trumps.
Outcome earlySmallSlamRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const bool early = d.tricks <= 2 && d.lastTrickSuit != t && g.callLevel == '6';
    // Rule 8: the top trump with the doubleton opposite length to ruff later.
    if (early && g.trumpFitLength > 8 && countHighTrumpsWithPartner() == 5 && d.declarer &&
        partnerCard(t, 2) >= kTen && seatCard(t, 2) >= kTen) {
        const int held = trumpHeldCount();
        if (partnerTrumpCount() < held && pickSuitDoubletonFacingFour()) {
            g.curSuit = t;
            return card_action::resumeTop(d.decided) ? Outcome::Decided : Outcome::TrumpRules;
        }
    }
    // Rule 9: low from the queen doubleton under partner's ace.
    if (early && g.trumpFitLength <= 8) {
        const int held = trumpHeldCount();
        if (partnerTrumpCount() < held &&
            (ourSideHoldsTopTrumps() || findSuitToCashOrEstablish(false)) &&
            pickSuitQueenDoubletonPartnerAce() && card_action::lowestOfChosen(d.decided)) {
            g.planSuit = g.chosenSuit;
            g.chosenSuitMemo = g.chosenSuit;
            g.planSeat = g.curSeat;
            g.playRuleFlagB = 0;
            return Outcome::Decided;
        }
    }
    // Rule 10: no trump played yet, void in the suit led: a suit partner ruffs.
    if (d.tricks <= 4 && d.lastTrickSuit != t && g.callLevel == '6' &&
        highestPlayed(t) == kNoCard) {
        const int held = trumpHeldCount();
        if (partnerTrumpCount() < held && !seatHolds(d.lastTrickSuit) &&
            partnerCard(t, 2) <= kNine && partnerCard(t, 3) != kNoCard &&
            ourSideHoldsTopTrumps() && pickSuitRuffByPartner()) {
            const Suit ruff = g.chosenSuit;
            if (card_action::playTop(ruff, d.decided)) {
                g.planSuit = ruff;
                g.chosenSuitMemo = ruff;
                g.planSeat = g.curSeat;
                g.planFlag = 1;
                g.playRuleFlagB = 0;
                return Outcome::Decided;
            }
        }
    }
    return Outcome::NotApplied;
}

// Rule 11: declarer's long suit led low towards partner's ace-fifth.
bool towardsPartnersAceFifth(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit s = g.countedLongestSuit;
    if (!(d.tricks <= 2 && d.declarer && d.lastTrickSuit != t && g.callLevel <= '5' &&
          g.trumpFitLength > 8 && countHighTrumpsWithPartner() == 5 && inSuitRange(s) &&
          s != t && partnerLengthIn(s) >= 5 && partnerCard(s, 1) == kAce &&
          partnerCard(s, 2) <= kTen && seatCard(s, 1) <= kTen && seatCard(s, 2) != kNoCard &&
          pickSuitBothHoldMaster() && findSuitPartnerShortOrLow() &&
          g.chosenSuit == d.lastTrickSuit)) {
        return false;
    }
    const bool played = card_action::playInCurrent(s, d.decided);
    g.playRuleFlagA = 1;
    return played;
}

// Rules 12 to 17: the first tricks.
bool firstTrickRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (d.tricks > 2) return false;
    // Rule 12: a slam on a 4-4 fit: the king second of a suit partner is void in.
    if (slamLevel() && g.trumpFitLength == 8 && g.trumpSafetyFlag &&
        topTrumpBeatsOpponents(false) && countHighTrumpsWithPartner() > 3 &&
        findSuitPartnerShortOrLow() && seatCard(g.chosenSuit, 2) != kNoCard &&
        pickSuitPartnerIsVoidIn() && seatCard(g.chosenSuit, 2) == kKing &&
        seatCard(g.chosenSuit, 3) != kNoCard && !compareCardWithDummy() &&
        card_action::playTop(g.chosenSuit, d.decided)) {
        g.playRuleFlagA = 0;
        g.playRuleFlagB = 0;
        return true;
    }
    // Rule 13: the ace and a ten of trumps: a long suit missing its ace under partner's honour.
    if (g.trumpFitLength == 8 && !trumpHonoursMeetTarget() && g.callLevel <= '5' &&
        seatCard(t, 1) == kAce && seatCard(t, 2) >= kTen && seatCard(t, 2) != kKing &&
        seatCard(t, 3) != kNoCard && partnerCard(t, 1) != kKing && highestPlayed(t) == kNoCard &&
        !findSuitToCashOrEstablish(true) && findLongSuitMissingAce() &&
        partnerCard(g.chosenSuit, 1) >= kJack && card_action::lowestOfChosen(d.decided)) {
        if (seatCard(g.chosenSuit, 1) >= kJack) g.chosenCardIndex = 1;
        g.planSeat = d.partner;
        g.planSuit = t;
        g.planFlag = 0;
        return true;
    }
    // Rule 14: a slam on a 4-4 fit: the low singleton towards partner's king sixth.
    if (g.trumpFitLength == 8 && dealtLengthIn(t) <= 3 && g.trumpSafetyFlag && slamLevel() &&
        pickSideSingleton()) {
        const Suit s = g.chosenSuit;
        if (s != t && partnerCard(s, 2) == kKing && partnerCard(s, 3) <= kJack &&
            partnerLengthIn(s) >= 6 && highestPlayed(t) == kNoCard &&
            highestPlayed(s) == kNoCard && seatCard(s, 1) <= kNine &&
            card_action::lowestOfChosen(s, d.decided)) {
            card_action::noteChosenSuit(s);
            g.playRuleFlagB = 0;
            g.planSeat = d.partner;
            g.planSuit = s;
            g.planFlag = 0;
            return true;
        }
    }
    if (d.lastTrickSuit != t) {
        // Rule 15: nothing to cash but a short suit under partner's king: low towards it.
        if (g.callLevel <= '5' && g.trumpFitLength > 8 && findSuitWithMasterForPlay(t) <= 0 &&
            countHighTrumpsWithPartner() == 5 && findSuitToCashOrEstablish(false) &&
            seatLengthIn(g.chosenSuit) <= 1 && partnerCard(g.chosenSuit, 2) == kKing &&
            lacksMasterOutsideSuit(g.chosenSuit, false) && card_action::lowestOfChosen(d.decided)) {
            card_action::noteChosenSuit(g.chosenSuit);
            g.playRuleFlagB = 0;
            return true;
        }
        // Rule 16: a small slam with the jack fourth of trumps: the top of a four-card suit.
        if (g.callLevel == '6' && g.trumpFitLength == 8 && dealtRankIn(t, 4) == kJack &&
            pickSideSuitSeatIsVoidIn() && !findSuitToCashOrEstablish(false) &&
            findFitSuitToContinue() && dealtLengthIn(g.chosenSuit) == 4 &&
            partnerLengthIn(g.chosenSuit) <= 3 && partnerCard(t, 2) != kNoCard &&
            card_action::playTop(g.chosenSuit, d.decided)) {
            card_action::noteChosenSuit(g.chosenSuit);
            g.playRuleFlagB = 0;
            return true;
        }
    }
    // Rule 17: a long side suit without its master: its lowest card, planned for this hand.
    const Suit longest = longestSuit();
    if (g.callLevel <= '6' && g.trumpFitLength > 8 && countHighTrumpsWithPartner() == 5 &&
        longestSuitLength() > 6 && longest != t && partnerHolds(t) &&
        !holdsMasterInSuit(longest) && seatHolds(longest)) {
        g.chosenSuit = longest;
        // The acting hand's count is declarer's while dummy plays with declarer's counts:
        // the card is the seat's own lowest then.
        int slot = heldCountOfChosenSuit();
        if (seatCard(longest, slot) == kNoCard || seatCard(longest, slot + 1) != kNoCard) {
            slot = seatLengthIn(longest);
        }
        g.chosenCardIndex = slot;
        d.decided = 1;
        card_action::noteChosenSuit(longest);
        g.playRuleFlagB = 0;
        g.planSeat = g.curSeat;
        g.planSuit = longest;
        g.planFlag = 1;
        return true;
    }
    return false;
}

// Rules 18 to 20: the long trump suits.
bool longTrumpRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    // Rule 18: six trumps to the eight with partner's king second, at the first trick: cash a
    // side master beside the ace-queen over partner's low cards.
    if (d.tricks == 1 && g.callLevel <= '5' && g.trumpFitLength == 8 &&
        dealtRankIn(t, 5) == kEight && longestSuitLength() == 6 && longestSuit() == t &&
        partnerCard(t, 2) == kKing && lacksMasterOutsideSuit(t, false) &&
        findAceQueenSuitOverLowPartner()) {
        const Suit master = findSideSuitWithMaster(g.chosenSuit);
        if (inSuitRange(master) && card_action::playTop(master, d.decided)) {
            card_action::noteChosenSuit(master);
            g.playRuleFlagB = 0;
            return true;
        }
    }
    // Rule 19: a long trump suit, partner with one trump: a top trump, noting partner's suit.
    if (d.tricks < 4 && g.callLevel <= '5' && g.trumpFitLength == 8 &&
        dealtRankIn(t, 3) == kQueen && longestSuitLength() > 6 && longestSuit() == t &&
        partnerLengthIn(t) <= 1 && onlySideSuitWithTrumps() && pickLongSuitNotYetPlayed() &&
        isRankAccountedForIn(g.chosenSuit, kAce) && seatHolds(t)) {
        g.planMemoD[1] = g.chosenSuit;
        g.suitPreferenceMemo[2] = d.partner;
        card_action::commitSuit(t, d.decided);
        g.chosenSuitMemo = t;
        g.playRuleFlagB = 0;
        return true;
    }
    // Rule 20: dummy at the first trick of a slam: its lowest trump.
    if (d.tricks == 1 && !d.declarer && slamLevel() && g.trumpFitLength == 8 && g.trumpSafetyFlag &&
        seatCard(t, 1) >= kQueen && seatCard(t, 2) <= kNine) {
        const int held = trumpHeldCount();
        const Suit longest = longestSuit();
        if (held == partnerTrumpCount() && isRankAccountedForIn(t, kJack) && longest != t &&
            longest == g.countedLongestSuit && d.lastTrickSuit != t &&
            d.lastTrickSuit == g.planSideSuit && partnerLengthIn(g.curSuit) <= 1 &&
            seatCard(longest, 2) == kKing && holdsMasterCard() && pickSideSingleton() &&
            g.chosenSuit != t && seatLengthIn(g.chosenSuit) == 1 &&
            partnerCard(g.chosenSuit, 4) == kJack && partnerLengthIn(g.chosenSuit) >= 6) {
            g.chosenSuit = t;
            g.chosenCardIndex = trumpHeldCount();
            if (seatCard(t, g.chosenCardIndex) == kNoCard) return false;
            d.decided = 1;
            return true;
        }
    }
    return false;
}

// The rule group after its opening; answers where the sequence goes on.
Step ruleGroup(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel <= '5' && lowToPartnersShortHonour(d)) return Step::AfterTrumpRules;
    if (g.callLevel <= '6' && continueTheSuitLed(d)) return Step::AfterTrumpRules;
    if (planFromSingleton(d)) return Step::AfterTrumpRules;
    switch (longFitRules(d)) {
        case Outcome::Decided:
        case Outcome::TrumpRules: return Step::AfterTrumpRules;
        case Outcome::NotApplied: break;
    }
    switch (earlySmallSlamRules(d)) {
        case Outcome::Decided:
        case Outcome::TrumpRules: return Step::AfterTrumpRules;
        case Outcome::NotApplied: break;
    }
    if (towardsPartnersAceFifth(d)) return Step::AfterTrumpRules;
    if (firstTrickRules(d)) return Step::AfterTrumpRules;
    if (longTrumpRules(d)) return Step::AfterTrumpRules;
    // Nothing decided: early in a slam forget the finesse mark; the fallback rules choose.
    if (d.tricks <= 2 && slamLevel()) g.playRuleFlagA = 0;
    return Step::FallbackPair;
}

}  // namespace

SequenceStep runTrumpDrawingGroup(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (d.decided || !drawingGate(d)) return Step::AfterTrumpRules;
    // At a slam with a trump plan noted the trump-control rules go first.
    if (slamLevel() && g.playMemoL == d.trumps) return Step::AfterTrumpRules;
    g.playRuleFlagB = 1;
    return ruleGroup(d);
}
