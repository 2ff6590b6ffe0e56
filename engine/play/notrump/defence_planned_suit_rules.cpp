#include "engine/play/notrump/defence_planned_suit_rules.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/declarer_rules/suit_choice_predicates.h"
#include "engine/play/notrump/dealt_hand_suits.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/notrump/honour_layouts.h"
#include "engine/play/notrump/lookahead.h"
#include "engine/play/notrump/notrump_card_choice.h"
#include "engine/play/notrump/partner_signals.h"
#include "engine/play/notrump/running_suits.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_plans.h"

namespace {

constexpr Rank kFive = 4;
constexpr Rank kSix = 5;

// The suit is the one recorded as the leader's planned suit.
bool plannedByLeader(Suit suit) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return false;
    CurSuitGuard keep;
    g.curSuit = suit;
    return currentSeatSuitStatA() == g.curSeat;
}
// The seat that won the first trick.
Seat firstTrickWinner() {
    return sharedGlobal().trickWinners[1];
}
// The dealt holding starts with these ranks.
bool dealtStartsWith(Suit suit, Rank a, Rank b, Rank c, Rank d) {
    return dealtCard(suit, 1) == a && dealtCard(suit, 2) == b && dealtCard(suit, 3) == c &&
           dealtCard(suit, 4) == d;
}

// Rule 3: the side's planned suit v, made current and chosen.
void sidesPlannedSuit(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit v = handPlayEvaluation(false);
    g.curSuit = v;
    g.chosenSuit = v;
    // 3.1 The leader's planned suit under dummy's ace: the jack from K-J-x over dummy's low
    // second card, else the top.
    if (plannedByLeader(v) && dummyCard(v, 1) == kAce && dummyCard(v, 2) <= kJack &&
        !wouldSetContractWith(1) && leaderLength(v) >= 3 && secondHonourWithThird()) {
        if (leaderCard(v, 1) == kKing && leaderCard(v, 2) == kJack &&
            leaderCard(v, 3) != kNoCard && dummyCard(v, 2) <= kTen) {
            leadCardAt(v, 2, decided);
        } else {
            leadTopOf(v, decided);
        }
        return;
    }
    // 3.2 At the Advanced level, the second trick in the planned suit without its master.
    if (!g.levelAdvanced || v != t.lastWinnerSuit || t.tricks != 1 || holdsMasterCard()) return;
    if (leaderLength(v) >= 5 && leadTopOfCurrentSuit(decided)) return;
    const bool dummyVoidInShortest =
        inSuitRange(t.dummyShortest) && dummyLengthOf(t.dummyShortest) == 0;
    if (!dummyVoidInShortest) return;
    // Q-J fifth with the ten fallen: partner's card under it says whether to go on.
    if (dealtCard(v, 1) == kQueen && dealtCard(v, 2) == kJack && workHandLength(v) >= 5 &&
        playedCard(v, 2) == kTen) {
        const Rank third = g.lastTrick[3].rank;
        const bool goOn = reversedSignals() ? third <= kFive : third >= kSix;
        if (goOn && pickCardIn(v, decided)) {
            g.leadMemo = v;
            g.defencePlanSuit = v;
            g.defencePlanSeat = g.curSeat;
            return;
        }
    }
    // Dummy's shortest suit after its first void.
    const Suit shortest = dummyShortestSuitSkippingFirstVoid();
    if (inSuitRange(shortest)) {
        g.curSuit = shortest;
        pickCardIn(shortest, decided);
    }
}

// Rule 7.3: the planned suit can be established; its steps are alternatives, the first that
// matches ends them.
void establishablePlannedSuit(Flag& decided, const NotrumpLeadTerms& t, Suit c) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Suit o = g.ledCardSuit;
    const Suit dummyLong = g.countedLongestSuit;
    const Seat leader = g.curSeat;

    // 7.3.1 Partner's honour lead: its second card from two or more.
    if (o == g.chosenSuit && partnerMadeOpeningLead() && g.ledCardRank >= kTen &&
        leaderLength(g.chosenSuit) >= 2) {
        leadCardAt(g.chosenSuit, 2, decided);
        return;
    }
    // 7.3.2 Dummy's long suit with the jack fourth: low in an unbid suit headed by the ace.
    if (inSuitRange(dummyLong) && dummyCard(dummyLong, 4) == kJack && findUnbidSuitHeadedBy(kAce) &&
        leadLowInChosenSuit(decided))
        return;
    // 7.3.3 The king over dummy's bare queen in the leader's long major: duck it.
    if (g.callLevel <= '3' && t.tricks <= 4 && playedCountOf(c) < 5 && dummyLengthOf(c) == 1 &&
        dummyCard(c, 1) == kQueen && leaderCard(c, 1) == kKing && playedCard(c, 1) != kAce &&
        isMajorSuit(c) && c == w && g.lastTrick[3].seat == leader && g.lastTrick[1].rank <= kFive &&
        !isAuctionSuit(c) && c == t.longestHeld && leadLowIn(c, decided))
        return;
    // 7.3.4 Early, A-K-x or A-Q-x over dummy's J-x: lead the top and plan the suit.
    if (g.callLevel <= '3' && t.tricks <= 2 && findAceHonourThirdOppositeJackDoubleton()) {
        const Suit s = g.chosenSuit;
        leadTopOf(s, decided);
        g.leadMemo = s;
        g.defencePlanSuit = s;
        g.defencePlanSeat = leader;
        g.defencePlanFlag = 0;
        return;
    }
    // 7.3.5 Dummy's cleared long suit without another entry: cash its master.
    if (inSuitRange(dummyLong) && holdsMasterInSuit(dummyLong) && !masterElsewhere(dummyLong) &&
        longSuitClearedNoOtherEntry()) {
        leadTopOf(dummyLong, decided);
        return;
    }
    // 7.3.6 The leader's K-Q-10-9 or Q-J-9-8 fifth led: on when partner's card was high, else
    // mark the suit and switch to dummy's low suit.
    if (!g.levelBasic && t.tricks <= 4 && playedCountOf(c) >= 4 && c == o &&
        leaderMadeOpeningLead() && workHandLength(c) == 5 &&
        ((dealtStartsWith(c, kKing, kQueen, kTen, kNine) && g.ledCardRank == kQueen) ||
         (dealtStartsWith(c, kQueen, kJack, kNine, kEight) && g.ledCardRank == kJack))) {
        if (g.trickHistory[1][3].rank >= kTen) {
            g.leadMemo = c;
            leadTopOf(c, decided);
        } else {
            g.defenceTarget = c;
            if (dummyLowSuitOtherThan(c) && !partnerShowedOutOfCurrentSuit()) {
                leadLowInChosenSuit(decided);
            }
        }
        return;
    }
    // 7.3.7 The queen led and the jack left over dummy's low cards at the third trick: low
    // from A-x in dummy's low suit while dummy's long suit holds an entry.
    if (playedCountOf(c) < 5 && c == o && t.tricks == 2 && g.callLevel <= '3' &&
        leaderCard(c, 1) == kJack && dummyCard(c, 1) <= kTen && g.ledCardRank == kQueen &&
        leaderMadeOpeningLead()) {
        if (firstTrickWinner() == g.contractDeclarer && inSuitRange(dummyLong) &&
            dummyCard(dummyLong, 1) == kKing && dummyCard(dummyLong, 5) == kNine &&
            dummyLong == w && dummyMasterSuitOtherThan(dummyLong) != kNoSuit &&
            dummyLowSuitOtherThan(c) && leaderCard(g.chosenSuit, 1) == kAce &&
            leaderCard(g.chosenSuit, 2) <= kJack) {
            leadLowInChosenSuit(decided);
        }
        return;
    }
    // 7.3.8 Dummy void in the opening-lead suit at the third trick: low when partner
    // encourages.
    if (playedCountOf(w) >= 8 && w == o && t.tricks == 2 && g.callLevel <= '3' &&
        dummyLengthOf(w) == 0 && leaderHolds(w)) {
        const Rank fourth = playedCard(w, 4);
        const bool ask = reversedSignals() ? fourth <= kEight : fourth == kJack;
        if (ask && partnerSignalEncourages(w)) leadLowIn(w, decided);
        return;
    }
    // 7.3.9 A suit dummy is void in (it becomes the current suit); W is made current again
    // when the rule stops short of a lead.
    if (t.tricks > 4 || !firstSuitDummyVoidSeatHolds()) {
        g.curSuit = w;
        return;
    }
    const Suit f = g.curSuit;
    if (isMinorSuit(f) || playedCountOf(f) < 8 || suitCountsAddUp(false)) {
        g.curSuit = w;
        return;
    }
    // The major nearly run out: its top when a side singleton master waits in a minor, or
    // from the master; otherwise low in the chosen suit, else the top.
    if (dealtCard(f, 3) >= kTen && leaderCard(f, 2) >= kTen && pickSideSingleton() &&
        isMinorSuit(g.chosenSuit) && playedCountOf(g.chosenSuit) < 5 &&
        holdsMasterInSuit(g.chosenSuit) && leadTopOf(f, decided))
        return;
    if (holdsMasterInSuit(f)) {
        leadTopOf(f, decided);
    } else if (!leadLowInChosenSuit(decided)) {
        leadTopOf(f, decided);
    }
}

// Rule 7.7.3: the one-level auction's second trick, partner's first signal card in c.
// Answers false when the signal was not given.
bool afterPartnersSignal(Flag& decided, const NotrumpLeadTerms& t, Suit c) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Seat leader = g.curSeat;
    const Seat partner = partnerOf(leader);
    if (t.tricks != 1 || theirLastBid(kCallLevel) != '1' || w != c || !inSeatRange(partner))
        return false;
    const Rank signal = g.playNoteTable[partner][c][1].rank;
    if (signal == kNoCard) return false;
    const bool made = reversedSignals() ? signal >= kSeven && signal <= kJack : signal <= kSix;
    if (!made) return false;

    g.defenceTarget = c;
    if (!findShortSuitWithoutDummyHonour()) return true;
    const Suit s = g.chosenSuit;
    if (chosenSuitBidWithHonours()) {
        leadTopOf(s, decided);
        return true;
    }
    // A major master short opposite partner's lead of our minor, dummy's long minor running.
    const Suit d = g.countedLongestSuit;
    const CallChars ours = ourLastBidCopy();
    const bool leaderBidPartnersLead = ours[kCallLetter] == seatLetter(leader) &&
                                       g.ledCardSuit == strainIndex(ours[kCallStrain]) &&
                                       partnerMadeOpeningLead();
    if (isMinorSuit(d) && dummyLengthOf(d) >= 6 && dummyCard(d, 3) == kQueen && leaderBidPartnersLead &&
        holdsMasterInSuit(s) && isMajorSuit(s) && dummyLengthOf(s) <= 2 && workHandLength(s) == 3 &&
        dealtCard(s, 2) <= kEight && leadLowInChosenSuit(decided))
        return true;
    // The bare king over dummy's long suit: lead it.
    if (inSuitRange(d) && dummyLengthOf(d) >= 5 && dummyCard(d, 4) >= kNine &&
        leaderCard(d, 1) == kKing && leaderCard(d, 2) <= kEight && leaderLength(d) <= 3 &&
        dummyCard(d, 2) <= kJack && !masterElsewhere(d)) {
        leadTopOf(d, decided);
        return true;
    }
    // Low in W from four or more, else low in the suit found.
    if (leaderLength(w) >= 4 && !masterElsewhere(s)) g.chosenSuit = w;
    leadLowInChosenSuit(decided);
    return true;
}

// Rule 7.7: the planned suit cannot be established.
void unestablishablePlannedSuit(Flag& decided, const NotrumpLeadTerms& t, Suit c) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Seat leader = g.curSeat;

    // 7.7.1 A-x-10-x over dummy's K-x after partner's bid: low.
    if (aceJackOverDummyKingTest() && leadLowInChosenSuit(decided)) return;
    // 7.7.2 The second trick in c: the top from a queen third while dummy's long suit is
    // elsewhere, or from A-J or K-J over dummy's fallen queen.
    if (t.tricks == 1 && w == c) {
        if (dealtCard(w, 3) == kQueen && inSuitRange(g.countedLongestSuit) &&
            g.countedLongestSuit != w) {
            g.chosenSuit = w;
            g.leadMemo = w;
            g.suitChoiceFlags[1] = 1;
            leadTopOf(w, decided);
            return;
        }
        const bool queenGone = (dummyLengthOf(w) == 1 && dummyCard(w, 1) == kQueen) ||
                               playedCard(w, 2) == kQueen;
        if (dealtCard(w, 2) >= kKing && dealtCard(w, 3) == kJack && queenGone &&
            partnerMadeOpeningLead() && g.ledCardRank <= kSix) {
            leadTopOf(g.chosenSuit, decided);
            return;
        }
    }
    // 7.7.3 Partner's signal at the second trick of a one-level auction.
    if (afterPartnersSignal(decided, t, c)) return;
    // 7.7.4 A-J-x-x-8 under dummy's Q-9 on the right: the jack, and plan the suit.
    if (c != g.defenceTarget && playedCountOf(c) == 0 && dealtCard(c, 1) == kAce &&
        dealtCard(c, 2) == kJack && dealtCard(c, 5) == kEight && dummyLengthOf(c) >= 3 &&
        dummyCard(c, 1) >= kQueen && dummyCard(c, 2) <= kNine && dummySeat() == rhoOf(leader) &&
        masterElsewhere(c) && leadCardAt(c, 2, decided)) {
        g.leadMemo = c;
        g.defencePlanSuit = c;
        g.defencePlanSeat = leader;
        g.defencePlanFlag = 1;
        return;
    }
    // The suit run out of dummy: an unbid suit whose honour touches dummy's.
    if (!holdsMasterCard() && playedCountOf(c) >= 8 && dummyLengthOf(c) == 0 &&
        workHandLength(c) == 5 && leaderCard(c, 1) >= kQueen && !masterElsewhere(c) &&
        theirLastBid(kCallStrain) != kNotrumpLetter && findUnbidDummyHonourTouchingSeatTop()) {
        leadTopOf(g.chosenSuit, decided);
        return;
    }
    if (c != g.defenceTarget) chooseNotrumpCardInSuit(decided);
}

// Rule 7: the leader's planned suit c.
void leadersPlannedSuit(Flag& decided, const NotrumpLeadTerms& t, Suit c) {
    AGlobal& g = sharedGlobal();
    const Seat leader = g.curSeat;
    // 7.1 Its master with eight cards gone and both opponents still in it: cash.
    if (holdsMasterCard() && playedCountOf(c) >= 8 && !opponentShowedOutOfCurrentSuit() &&
        !(leaderLength(c) <= 2 && partnerShowedOutOfCurrentSuit()) && leadTopOf(c, decided))
        return;
    // 7.2 At the Advanced level, early, with a master elsewhere: the honour suit beside dummy's
    // shortness.
    const Suit h = t.honourBesideDummyShortness;
    if (g.levelAdvanced && t.tricks <= 4 && findSuitWithSeatMaster() && inSuitRange(h) &&
        h != g.chosenSuit) {
        if (dummyCard(h, 1) < leaderCard(h, 1)) {
            chooseNotrumpCardInSuit(decided);
        } else {
            g.chosenSuit = h;
            markSuitLedBySeat();
            leadLowInChosenSuit(decided);
        }
        return;
    }
    // c is still the current suit: 7.1 and 7.2 leave the cursor where they find it.
    if (!canEstablishSuit()) {
        unestablishablePlannedSuit(decided, t, c);
        return;
    }
    establishablePlannedSuit(decided, t, c);

    // 7.4 Partner's queen lead won by an opponent: low in dummy's other short suit.
    const Suit o = g.ledCardSuit;
    const Seat won = firstTrickWinner();
    if (!decided && t.tricks <= 5 && g.ledCardRank == kQueen && dummyLengthOf(o) <= 1 &&
        dummyCard(o, 1) < leaderCard(o, 1) && won != leader && won != partnerOf(leader) &&
        dealtCard(o, 1) == kQueen && otherDummyShortSuitThanLed() &&
        playedCountOf(g.chosenSuit) == 0 && holdsMasterInSuit(g.chosenSuit) &&
        !honoursAllWinChosen() && leadLowInChosenSuit(decided))
        return;
    // 7.5 Still time to set up the planned suit: the side's planned suit from its top.
    const Suit m = dummyMasterSuitOtherThan(c);
    const bool stillTime = t.tricks <= 7 && (m == kNoSuit || dummyLengthOf(m) <= 1 ||
                                        leaderLength(m) + playedCountOf(m) + dummyLengthOf(m) < 12);
    if (!decided && playedCountOf(c) < 8 && (stillTime || g.callLevel > '3' || holdsMasterInSuit(c)) &&
        (dealtCard(c, 3) >= kQueen || ourLastBidCopy()[kCallLevel] < '3' ||
         ourSeatMark() != kUnset)) {
        g.chosenSuit = handPlayEvaluation(false);
        leadTopOf(g.chosenSuit, decided);
        return;
    }
    // 7.6 Dummy out of the suit and the cashing look-ahead good: the second card. The
    // look-ahead reads the current suit as the rules before it leave it (W after the dummy-void
    // step, for one).
    if (!decided && playedCountOf(c) >= 8 && t.tricks < 5 && dummyLengthOf(c) == 0 &&
        leaderLength(c) >= 3 && leaderLength(c) + playedCountOf(c) > 10 &&
        lookaheadAfterCashing(false) && leadTopOf(c, decided)) {
        g.chosenCardIndex = 2;
    }
}

}  // namespace

void notrumpDefencePlannedSuitRules(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Seat leader = g.curSeat;
    const Suit o = g.ledCardSuit;
    if (decided) return;

    // 1. Early, the master of the opening-lead suit over dummy's low cards: cash it, and plan
    // the suit from a short holding.
    if (t.tricks <= 2 && dummyCard(o, 1) <= kTen && g.ledCardRank <= kEight &&
        holdsMasterInSuit(o) && leadTopOf(o, decided)) {
        if (leaderLength(o) >= 2 && workHandLength(o) <= 3) {
            g.defencePlanSuit = o;
            g.defencePlanSeat = leader;
        }
        return;
    }

    // 2. The rest only once the leader's seat has started a planned suit, and not while the
    // opening lead's four-card suit still holds promise.
    if (!currentSeatPlayMark()) return;
    if (playedCountOf(o) < 5 && dummyLengthOf(o) <= 2 && workHandLength(o) == 4 &&
        leaderCard(o, 1) >= kJack && dummyCard(o, 1) <= kTen && g.ledCardRank <= kSeven)
        return;

    // 3. The side's planned suit.
    sidesPlannedSuit(decided, t);

    // 4. Three notrump after their two-notrump and minor: K-x-x over dummy's Q-x-x in a major.
    const char theirStrain = theirLastBid(kCallStrain);
    if (!decided && g.callLevel == '3' && isMinorLetter(theirStrain) &&
        theirSavedCallA(kCallLevel) == '2' && theirSavedCallA(kCallStrain) == kNotrumpLetter &&
        g.playSeatHcp + g.bidderHcp <= 27 && rhoIsPassedHand() &&
        findMajorKingThirdOverQueenThird() && leadTopOf(g.chosenSuit, decided)) {
        g.defencePlanSuit = g.chosenSuit;
        g.defencePlanSeat = leader;
        g.defencePlanFlag = 1;
    }

    // 5. At the Advanced level, a major singleton through dummy's Q-x-9 after partner's
    // discard.
    if (!decided && g.callLevel <= '3' && g.levelAdvanced && pickSideSingleton()) {
        const Suit k = g.chosenSuit;
        if (workHandLength(k) == 1 && isMajorSuit(k) && playedCountOf(k) == 0 &&
            dummyCard(k, 1) == kQueen && dummyCard(k, 3) >= kNine && g.lastTrick[4].suit != w &&
            w != o && k != o && k != w && g.lastTrick[4].seat == partnerOf(leader)) {
            leadTopOf(k, decided);
        }
    }

    // 6. The third trick: low in partner's major when its honours are out over dummy's short
    // low cards.
    if (!decided && g.callLevel <= '3' && t.tricks == 2 && dummyLengthOf(o) <= 2 &&
        dummyCard(o, 1) <= kNine && g.ledCardRank <= kFive && partnerMadeOpeningLead() &&
        workHandLength(o) <= 3 && dealtCard(o, 1) >= kJack && dealtCard(o, 1) != kAce &&
        playedCard(o, 2) >= kJack && firstTrickWinner() == lhoOf(leader) && isMajorSuit(o) &&
        !isAuctionSuit(o) && leadLowIn(o, decided))
        return;

    // 7. The leader's planned suit.
    const Suit c = g.curSuit;
    if (!decided && plannedByLeader(c)) leadersPlannedSuit(decided, t, c);

    // 8. End of the branch: an A-Q suit of dummy's long suit, the leader down to two suits;
    // otherwise back to W with the target cleared.
    if (decided) return;
    std::int32_t first = kNoSuit;
    std::int32_t second = kNoSuit;
    if (inSuitRange(c) && c != g.defenceTarget && playedCountOf(c) == 0 &&
        dealtCard(c, 1) == kAce && dealtCard(c, 2) >= kQueen && dummyCard(c, 1) <= kNine &&
        c == g.countedLongestSuit && t.tricks > 4 && longSuitsPattern(first, second) &&
        !masterElsewhere(c) && theirLastBid(kCallStrain) != kNotrumpLetter &&
        leadTopOf(c, decided)) {
        g.leadMemo = c;
        g.defencePlanSuit = c;
        g.defencePlanSeat = leader;
        g.defencePlanFlag = 0;
        return;
    }
    g.curSuit = w;
    g.defenceTarget = kNoSuit;
}
