#include "engine/play/leading/trump_lead_rules.h"

#include <cstdlib>

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_card/named_suit_rules.h"
#include "engine/play/declarer_modules/driver_suit_tests.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_play/early_rule_finders.h"
#include "engine/play/north_play/suit_to_cash.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/duck_unblock.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/long_trump_fit.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/trump_holding_tests.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_reads;

namespace {

using tree_terms::seatLowest;

// Two cards there, next to each other.
bool adjacentCards(Rank a, Rank b) {
    return a != kNoCard && b != kNoCard && std::abs(a - b) == 1;
}

// Rule S2: the plan has partner leading a suit the seat is void in, its single low trump kept.
bool partnerLeadsPlannedSuit(const NorthDecision& d) {
    const AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit p = g.planSuit;
    return !g.levelBasic && levelAtMostFive() && !g.playRuleFlagB && seatLengthIn(t) == 1 &&
           own(t, 1) <= kNine && dealt(t, 3) == kNoCard && inSuitRange(p) &&
           seatLengthIn(p) == 0 && partnerLengthIn(p) > 0 && !partnerHoldsMasterIn(p) &&
           g.trumpSafetyFlag && g.trumpFitLength > 7 && g.planSeat == d.partner && g.planFlag;
}

// Rule S3: declarer's long suit, its king gone and the suit run to four rounds, with a suit to
// cash and a void beside it on a seven-card fit: the long suit's top card.
bool longSuitAfterItsKing(NorthDecision& d) {
    const AGlobal& g = sharedGlobal();
    const Suit ls = d.longestDealtSuit;
    if (!(d.declarer && inSuitRange(ls) && ls == g.curSuit && ls != d.trumps &&
          seatLengthIn(ls) >= 4 && playedRank(ls, 1) >= kKing && playedAtLeast(ls, 4))) {
        return false;
    }
    if (!(findSuitToCash() && !g.playRuleFlagB && !d.trumpsAccounted && levelAtMostFive() &&
          g.playMemoSuitC != 0 && d.tricks <= 4 && countHighTrumpsWithPartner() == 5 &&
          g.trumpFitLength == 7 && longestSuitLength() > 5)) {
        return false;
    }
    const int partnerCards = partnerLengthIn(ls);
    if (!(dealt(ls, 2) == kKing && dealt(ls, 5) != kNoCard && own(ls, 2) <= kNine &&
          partnerCards >= 1 && partnerCards <= 2 && partners(ls, 1) <= kNine &&
          pickSideSuitSeatIsVoidIn())) {
        return false;
    }
    card_action::commitSuit(ls, d.decided);
    return true;
}

// Rule S4b: ace-king of trumps dealt to an eight-card fit without the trump safety, the seat's
// ace of a short side suit untouched with the ten fourth: cash it, noting it for the side.
bool cashAceBesideShortSuit(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(ourSideHoldsTopCards(false) && !g.trumpSafetyFlag && g.trumpFitLength == 8 &&
          ourSideDealtTopHonours(t, true))) {
        return false;
    }
    const Suit j = choosePlaySuit(true);
    if (!inSuitRange(j)) return false;
    const auto aceUntouchedTenFourth = [](Suit s) {
        return own(s, 1) == kAce && nonePlayed(s) && dealt(s, 4) == kTen;
    };
    Suit played = kNoSuit;
    if (partnerHasSingletonSideSuit() && aceUntouchedTenFourth(g.chosenSuit)) {
        played = g.chosenSuit;
    } else if (aceUntouchedTenFourth(j)) {
        played = j;
    }
    if (played == kNoSuit) return false;
    card_action::commitSuit(played, d.decided);
    card_action::noteChosenSuit(played);
    g.playRuleFlagB = 0;
    return true;
}

// Rule S4d: a seven-card fit with the trumps safe: the ace-king side suit both hands hold four
// of, the ten out, while partner is void in another suit.
bool aceKingSuitBesidePartnersVoid(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(!d.trumpsAccounted && !playedAtLeast(t, 2) && g.trumpFitLength == 7 &&
          g.trumpSafetyFlag)) {
        return false;
    }
    const Suit k = findAceKingSuitBothHold(t);
    if (!inSuitRange(k) || ourSideDealtTopHonours(k, false) || seatLengthIn(k) < 4 ||
        partnerLengthIn(k) < 4 || located(k, kTen)) {
        return false;
    }
    if (!(pickSideSuitSeatIsVoidIn() && partnerLengthIn(g.chosenSuit) == 0)) return false;
    card_action::noteChosenSuit(k);
    g.playRuleFlagB = 0;
    chooseDeclarerSideCard(d.decided);
    return true;
}

// Rule S4k: partner void in the last trick's suit, the seat two or more without its master and
// a low trump: the lowest card of that suit for partner to ruff. Answers whether it applies.
bool lowForPartnersRuff(NorthDecision& d) {
    const Suit lw = d.lastTrickSuit;
    const Suit cur = sharedGlobal().curSuit;
    if (!(inSuitRange(lw) && partnerLengthIn(lw) == 0 && seatLengthIn(lw) >= 2 &&
          lw != d.trumps && !playedAtLeast(lw, 5) && seatLengthIn(cur) > 0 &&
          seatLowest(cur) <= kNine && !holdsMasterInSuit(lw))) {
        return false;
    }
    card_action::lowestOfChosen(lw, d.decided);
    return true;
}

// Rule S4j: the seat's trump master with the king second. On the first trick of a long fit
// without the trump safety, a four-card side suit missing only its ace is knocked out first;
// otherwise the top trump, planning the trumps from the seat while the queen is out.
bool trumpMasterWithKingSecond(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(holdsMasterCard() && own(t, 2) == kKing)) return false;
    g.chosenSuit = t;
    if (d.tricks == 1 && g.auctionFlagB && levelAtMostFive() && g.trumpFitLength >= 9 &&
        !g.trumpSafetyFlag && nonePlayed(t) && !located(t, kJack) && !located(t, kTen) &&
        pickSuitPartnerIsVoidIn() && findSuitToKnockOutAce()) {
        const Suit s = g.chosenSuit;
        if (partners(s, 1) >= kQueen) {
            card_action::lowestOfChosen(s, d.decided);
        } else {
            card_action::commitSuit(s, d.decided);
        }
        g.planSuit = s;
        g.planSeat = partners(s, 2) < kQueen ? d.seat : d.partner;
        return true;
    }
    card_action::commitSuit(t, d.decided);
    if (!located(t, kQueen) && partners(t, 1) >= kNine && !playedAtLeast(t, 2) &&
        lastOpponentBidByLho()) {
        card_action::notePlan(t, d.seat);
    }
    return true;
}

// Rule S4g: dummy early on an eight-card fit, partner long in the suit led and the seat void:
// a trump from the leader while the opponents' bidding matches their last bid.
bool dummyTrumpOverLedSuit(NorthDecision& d) {
    const AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Suit l = g.ledCardSuit;
    if (!(d.tricks <= 3 && belowGame() && g.curSuit == t && !playedAtLeast(t, 2) &&
          partners(t, 2) >= kQueen && dealt(t, 4) != kNoCard && partnerLengthIn(t) >= 4 &&
          !d.declarer && own(t, 1) >= kQueen && g.trumpFitLength == 8 &&
          g.countedLongestSuit == 0)) {
        return false;
    }
    if (!(inSuitRange(l) && partnerLengthIn(l) >= 2 && seatLengthIn(l) == 0 &&
          lastOpponentBidByLho() && opponentShowedOutOf(l) && !lhoSuitMarkIn(l) &&
          ourSeatMark() == seatLetter(d.partner) &&
          theirSavedCallA(kCallStrain) == d.theirBid[kCallStrain] &&
          theirSavedCallA(kCallLetter) == d.theirBid[kCallLetter] && !partnerHoldsMasterIn(l) &&
          findSuitWithMasterForPlay(g.curSuit) == kNoSuit)) {
        return false;
    }
    return card_action::resumeTop(d.decided);
}

// Rules S4f to S4j, with f partner's second trump.
void trumpFromTheTop(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    const Rank f = partners(t, 2);
    const int partnerTrumps = partnerLengthIn(t);
    // S4f: the seat's king second under our top cards, partner three or more to the ten: a
    // trump from the leader; a long fit notes the trumps for the side.
    if (ourSideHoldsTopCards(false) && f <= kTen && partnerTrumps >= 3 && own(t, 2) == kKing &&
        card_action::resumeTop(d.decided)) {
        if (g.trumpFitLength > 7 && partnerTrumps >= 5) card_action::noteChosenSuit(t);
        return;
    }
    // S4g: dummy early, void in partner's long suit led.
    if (dummyTrumpOverLedSuit(d)) return;
    // S4h: our top trumps, the opponents' bidding quiet, and no side suit to play from the
    // seat: the seat's trump by its holding.
    const Suit lw = d.lastTrickSuit;
    const Suit cur = g.curSuit;
    if (ourSideHoldsTopCards(false) &&
        ((f == kKing && partnerTrumps >= 3) || own(t, 1) >= kKing) &&
        (!theirSideBidFlag() || g.auctionCharB != ' ' || !lastOpponentBidByLho()) &&
        (partnerLengthIn(lw) > 0 || playedAtLeast(lw, 5) || seatLengthIn(cur) == 0 ||
         seatLowest(cur) > kNine) &&
        card_action::playInCurrent(d.decided)) {
        return;
    }
    // S4i: declarer's singleton in the longest suit, partner's king second or longer: low to it.
    if (d.declarer && g.trumpFitLength < 9 && belowGame() && nonePlayed(t) &&
        pickSuitSeatSingleton() && g.chosenSuit == g.countedLongestSuit &&
        partnerLengthIn(g.chosenSuit) >= 2 && partners(g.chosenSuit, 1) == kKing &&
        card_action::lowestOfChosen(d.decided)) {
        g.playRuleFlagB = 0;
        return;
    }
    // S4j: the seat's trump master with the king second.
    trumpMasterWithKingSecond(d);
}

// Rule S4: the trump leads at the Advanced level, while the trumps are planned or the fit is
// long and fewer than four trumps are out.
void trumpLeads(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    if (!(g.levelAdvanced && levelAtMostFive() && g.playMemoL != t)) return;
    g.curSuit = t;
    if (!((sidePlannedTrumpSuit() || g.trumpFitLength > 8) && !playedAtLeast(t, 4))) return;
    const Rank a1 = own(t, 1);
    const Rank p1 = partners(t, 1);
    const int seatTrumps = seatLengthIn(t);
    const int partnerTrumps = partnerLengthIn(t);

    // S4n: a part score on nine trumps headed by the ace-king in both hands, the seat short:
    // run the trumps from the top.
    if (belowGame() && p1 >= kKing && a1 >= kKing && seatTrumps + partnerTrumps >= 9 &&
        seatTrumps <= 2 && wouldMakeContractWith(7)) {
        g.chosenSuitMemo = t;
        g.playRuleFlagB = 1;
        card_action::commitSuit(t, d.decided);
        return;
    }
    // S4l and S4m: declarer with a suit to cash and touching top trumps in the two hands.
    if (d.declarer && !d.trumpsAccounted && findSuitToCash() && adjacentCards(a1, p1) &&
        seatTrumps >= 2 && partnerTrumps >= 2) {
        // S4l: partner's doubleton with a gap over the seat's three or more: the seat's card.
        if (partnerTrumps == 2 && p1 == partners(t, 2) + 2 && seatTrumps >= 3 && p1 == a1 + 1 &&
            card_action::playInCurrent(d.decided)) {
            return;
        }
        // S4m: ace-king in the two hands with partner's jack, the queen out and none played:
        // the seat's card by its holding; else the top trump.
        if (p1 >= kKing && a1 >= kKing && !located(t, kQueen) && partners(t, 2) == kJack &&
            dealt(t, 5) != kNoCard && nonePlayed(t) && card_action::playInCurrent(d.decided)) {
            return;
        }
        card_action::commitSuit(t, d.decided);
        return;
    }
    // S4a: our top trumps with partner's jack second, none played, the left-hand opponent bid
    // last and no marked auction: a trump from the leader.
    if (partners(t, 2) == kJack && ourSideHoldsTopCards(false) && nonePlayed(t) && a1 >= kKing &&
        g.auctionCharB == ' ' && !ourSideDealtTopHonours(t, false) && lastOpponentBidByLho() &&
        card_action::resumeTop(d.decided)) {
        return;
    }
    // S4b: an untouched side ace beside a short suit.
    if (cashAceBesideShortSuit(d)) return;
    // S4c: our top trumps standing after this round, partner longer with an equivalent card:
    // a trump from the leader.
    if (ourSideHoldsTopCards(false) && ourSideWinnersAfterPlay() && partnerTrumps >= 3 &&
        seatTrumps <= 2 && isEquivalentUp(p1, a1) && card_action::resumeTop(d.decided)) {
        return;
    }
    // S4d: the ace-king side suit beside partner's void.
    if (aceKingSuitBesidePartnersVoid(d)) return;
    // S4k: low for partner's ruff.
    if (lowForPartnersRuff(d)) return;
    trumpFromTheTop(d);
}

// Rule U5: partner's top card two above the seat's in the planned suit c.
void partnersTenaceOverSeatsTop(NorthDecision& d, Suit c) {
    AGlobal& g = sharedGlobal();
    const Rank a1 = own(c, 1);
    const Rank p1 = partners(c, 1);
    const int side = seatLengthIn(c) + partnerLengthIn(c);
    bool placed = false;
    if ((side == 8 || side == 9) && p1 == kAce && partners(c, 2) >= kJack && a1 >= kJack &&
        !located(c, kKing) && !located(c, kTen) && chooseSuitForSeat(true) != 0) {
        d.decided = 1;
        placed = true;
    }
    if (!placed) {
        const bool touchingDoubleton =
            partnerLengthIn(c) == 2 && (adjacentCards(p1, a1) || adjacentCards(partners(c, 2), a1));
        if (touchingDoubleton && chooseSuitForSeat(true) != 0) {
            d.decided = 1;
        } else {
            card_action::commitSuit(c, d.decided);
        }
    }
    // The seat's top two cards touch: the second of them does the same work.
    if (adjacentCards(a1, own(c, 2))) g.chosenCardIndex = 2;
    g.chosenSuit = c;
    if (d.decided) g.playMemoI = c;
}

// Rules U1 to U6: while nothing is decided, the trump finesse plan, the trump suit run when
// our honours all win, and the side's planned suit of honour combinations.
void plannedSuitRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    const Suit t = d.trumps;
    // U1: the seat's own trump plan with one honour out over the finesse card: top trump.
    if (!d.trumpsAccounted && g.planMemoB.seat == d.seat && g.planMemoB.suit == t &&
        g.planMemoB.flag && !trumpControlTest() && aceOppositeFinesseCardOneHonourOut()) {
        card_action::commitSuit(t, d.decided);
        return;
    }
    // U2: six trumps out, the trumps safe and our honours all winning in a long planned suit:
    // the top trump, the trumps noted for the side; a seat with no trump left has none to lead.
    if (playedAtLeast(t, 6) && seatLengthIn(t) > 0 && !d.trumpsAccounted && g.trumpSafetyFlag &&
        ourSideHonoursAllWin() && planSuitFromFlags(0) &&
        lacksMasterOutsideSuit(g.curSuit, false) && sideLengthInSuit(g.curSuit) > 6) {
        card_action::noteChosenSuit(t);
        card_action::commitSuit(t, d.decided);
        return;
    }

    // The side's planned suit of honour combinations: c, left in curSuit.
    const bool planned = planSuitFromFlags(0);
    const Suit c = g.curSuit;
    const bool weakBidOnLeft = lastOpponentBidByLho() && d.theirBid[kCallLevel] <= '2' &&
                               !ourSideFlagF();
    const bool gate = planned && !weakBidOnLeft;
    const bool noRuffOut = d.trumpsAccounted || !opponentShowedOutOf(c);
    // U5: partner's tenace over the seat's top card.
    if (gate && noRuffOut && !chooseSideSuitForPlay(false) && own(c, 1) != kNoCard &&
        partners(c, 1) == own(c, 1) + 2) {
        partnersTenaceOverSeatsTop(d, c);
        return;
    }
    // U4: the seat's short honour, the left-hand opponent not marked in the suit: its top card.
    if (gate && !chooseSideSuitForPlay(false) && own(c, 1) >= kTen && seatLengthIn(c) <= 2 &&
        !lhoSuitMark()) {
        g.playMemoI = c;
        card_action::commitSuit(c, d.decided);
        return;
    }
    // U3: the seat's lowest card; its top card when it sits just under partner's second and
    // the next card is safe.
    if (gate && noRuffOut && !chooseSideSuitForPlay(false) && chooseSuitForSeat(true) != 0) {
        const Rank p2 = partners(c, 2);
        if (p2 != kNoCard && own(c, 1) + 1 == p2 && nextCardIsSafe()) {
            g.playRuleFlagF = 1;
            card_action::commitSuit(c, d.decided);
        } else {
            d.decided = 1;
        }
        return;
    }
    // U6: the trumps planned and under control, the seat's single high trump: lead it.
    if (trumpControlTest() && sidePlannedTrumpSuit() && !playedAtLeast(t, 4) &&
        seatLengthIn(t) == 1 && own(t, 1) >= kTen) {
        card_action::commitSuit(t, d.decided);
        return;
    }
    g.curSuit = d.lastTrickSuit;
}

}  // namespace

void runTrumpLeadRules(NorthDecision& d) {
    AGlobal& g = sharedGlobal();
    if (d.decided) return;
    // S1: early at the Advanced level, the seat's singleton opposite partner's long suit.
    if (d.tricks <= 2 && g.levelAdvanced && levelAtMostFive() && g.trumpFitLength > 7 &&
        findSingletonOppositeLongSuit()) {
        card_action::commitSuit(g.chosenSuit, d.decided);
        return;
    }
    // S2: partner is to lead the planned suit: no trump lead now.
    if (partnerLeadsPlannedSuit(d)) return;
    // S3: declarer's long suit after its king.
    if (longSuitAfterItsKing(d)) return;
    // S4: the trump leads.
    trumpLeads(d);
    if (d.decided) return;
    plannedSuitRules(d);
}
