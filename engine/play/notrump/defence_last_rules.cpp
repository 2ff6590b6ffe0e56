#include "engine/play/notrump/defence_last_rules.h"

#include <array>

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/leading/suit_card.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/notrump/dealt_hand_suits.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/notrump/honour_layouts.h"
#include "engine/play/notrump/partner_signals.h"
#include "engine/play/notrump/running_suits.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/pattern_pickers.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/top_honour_pickers.h"

namespace {

constexpr Rank kTwo = 1;
constexpr Rank kFive = 4;
constexpr Rank kSix = 5;

bool partnerVoidIn(Suit suit) {
    return partnerCard(suit, 1) == kNoCard;
}
// Partner's two signal cards in the suit ask for it: high-low normally, low-high reversed.
// A single card seen is no high-low nor low-high: without a second card partner has not
// encouraged.
bool partnerEncouragesIn(Suit suit) {
    const Rank first = partnerSignalCard(suit, 1);
    const Rank second = partnerSignalCard(suit, 2);
    if (first == kNoCard || second == kNoCard) return false;
    return reversedSignals() ? first < second : second < first;
}
// Partner has shown out of the suit (its shown-out mark, the leader holding the suit).
bool partnerShowedOutOf(Suit suit) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = suit;
    return partnerShowedOutOfCurrentSuit();
}
Seat firstTrickWinner() {
    return sharedGlobal().trickWinners[1];
}
// The leader and partner have won the first trick between them.
bool firstTrickWonBySide() {
    const Seat won = firstTrickWinner();
    const Seat leader = sharedGlobal().curSeat;
    return won == leader || won == partnerOf(leader);
}

// Rule 3: the honour scan, and the card it found adjusted.
void honourScan(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit dummyLong = g.countedLongestSuit;
    const Suit o = g.ledCardSuit;
    constexpr std::array<Suit, 4> kOrder = {kSpades, kHearts, kClubs, kDiamonds};
    constexpr std::array<Rank, 4> kHonours = {kAce, kKing, kQueen, kJack};
    for (const Suit suit : kOrder) {
        for (const Rank rank : kHonours) {
            if (rank == kAce && (suit == dummyLong || dummyCard(suit, 1) == kKing)) continue;
            playCardInSuit(false, suit, rank, decided);
            if (decided) break;
        }
        if (decided) break;
    }
    g.curSeat = g.savedLeadSeat;
    if (!decided) return;
    const Suit cs = g.chosenSuit;
    // 3.1 Late, partner encourages in the suit: the second card while the suit still sets.
    if (leaderLength(cs) >= 2 && t.tricks > 6 && partnerEncouragesIn(cs)) {
        g.curSuit = cs;
        const bool keepTop = !partnerMadeOpeningLead() || leaderHolds(o) || simulateTopCardPlay() ||
                             wouldSetContractWith(1);
        if (!keepTop && dummyCard(cs, 1) < leaderCard(cs, 1) && !partnerShowedOutOf(cs) &&
            ledSuitOutstandingWouldSet()) {
            g.chosenCardIndex = 2;
        }
        return;
    }
    // 3.2 Dummy's doubleton between the leader's master and third card: the second card.
    if (cs == o && dummyLengthOf(o) == 2 && leaderLength(o) >= 2 && holdsMasterInSuit(o)) {
        CurSuitGuard keep;
        g.curSuit = o;
        if (isEquivalentCard(leaderCard(o, 1), dummyCard(o, 1)) &&
            isEquivalentCard(dummyCard(o, 1), leaderCard(o, 3))) {
            g.chosenCardIndex = 2;
            return;
        }
    }
    // 3.3 The second trick against a suit auction: the leader's long opening-lead suit again
    // when dummy is out of it and a master waits elsewhere.
    if (theirLastBid(kCallStrain) == kNotrumpLetter || theirHighestSuitBid() == kNoStrain ||
        t.tricks != 1 || longestSuitLength() < 5 || !leaderMadeOpeningLead())
        return;
    if (o == longestSuit() && !isAuctionSuit(o) && g.callLevel <= '4' && playedCard(o, 1) >= kTen &&
        !holdsMasterInSuit(o) && dummyLengthOf(o) == 0 && masterElsewhere(o) &&
        leadTopOf(o, decided)) {
        g.leadMemo = o;
        g.defencePlanSuit = o;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 0;
    }
}

// Rule 13.3.3, the exception not holding: the switch when the unblock suit c is kept low.
void switchBesideUnblock(Flag& decided, const NotrumpLeadTerms& t, Suit c, Suit s) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Suit o = g.ledCardSuit;
    const Suit target = g.defenceTarget;
    const Suit longSuit = longestSuit();
    const bool earlyMark = t.tricks < 4 && inSuitRange(w);
    const bool cMaster = holdsMasterInSuit(c);

    // W is dummy's shortness and the leader's long suit that sets the contract: switch to it,
    // showing c.
    if (earlyMark && leaderCard(w, 1) < dummyCard(w, 1) && s == w && dummyLengthOf(w) <= 1 &&
        partnerVoidIn(w) && w != target && cMaster && longSuit == w &&
        wouldSetContractWith(leaderLength(w))) {
        g.signalSuit = c;
        recordSeatSuit();
        g.chosenSuit = w;
        if (isMinorSuit(w)) {
            leadLowIn(w, decided);
        } else {
            leadTopOf(w, decided);
        }
        return;
    }
    // Early, dummy's shortest suit where the leader has length.
    const Suit cur = g.curSuit;
    const bool curOpen = playedCountOf(cur) < 8 || playedCard(cur, 4) < kTen ||
                         leaderLength(cur) == 0 || dummyLengthOf(cur) > 0 || partnerSuitMark(cur) ||
                         dummyHoldsMasterIn(cur);
    if (t.tricks <= 3 && inSuitRange(s) && dummyLengthOf(s) <= 1 && leaderLength(s) >= 3 &&
        playedCountOf(s) < 5 && s != w && s != target && !cMaster && curOpen) {
        // (a) Partner's two in it under low honours: normal signals withdraw the lead.
        if (s == c && playedCountOf(s) == 4 && partnerSignalCard(s, 1) == kTwo &&
            dealtCard(s, 1) <= kJack && playedCard(s, 2) <= kJack && !reversedSignals()) {
            decided = 0;
            g.defenceTarget = c;
            return;
        }
        // (b) The leader's Q-J lead won by declarer: the short honour suit under dummy's
        // honour.
        const Seat won = firstTrickWinner();
        if (g.levelAdvanced && g.callLevel <= '5' && o == s &&
            (g.ledCardRank == kJack || g.ledCardRank == kQueen) && leaderMadeOpeningLead() &&
            !firstTrickWonBySide() && won != dummySeat() && dummyCard(s, 1) <= kSix &&
            g.trickHistory[1][3].rank <= kFive && !isRankAccountedForIn(s, kAce) &&
            findSuitWithMasterForPlay(kNoSuit) == kNoSuit && findUnbidSuitShortHonourInWorkHand()) {
            const Suit f = g.chosenSuit;
            if (dummyCard(f, 1) <= kKing && dummyCard(f, 1) > leaderCard(f, 1) &&
                !dummyLowSuitOtherThan(s) && leadTopOf(f, decided))
                return;
        }
        // (c) Dummy's shortest suit, low.
        g.chosenSuit = s;
        leadLowIn(s, decided);
        return;
    }
    // Dummy's singleton below the leader's top card: cash when the count allows.
    if (dummyLengthOf(c) == 1 && dummyCard(c, 1) < leaderCard(c, 1)) {
        const int known = leaderLength(c) + playedCountOf(c);
        if (known > 11) {
            leadTopOf(c, decided);
            return;
        }
        if (leaderCard(c, 2) >= kTen && leaderCard(c, 2) < dummyCard(c, 1) &&
            (known > 10 || (t.tricks > 10 && playedCard(c, 2) >= kTen))) {
            leadTopOf(c, decided);
            return;
        }
    }
    // W run down over dummy's shortness with an honour suit elsewhere: show it and lead W.
    if (earlyMark && playedCountOf(w) >= 8 && s == w && dummyLengthOf(w) <= 1 && partnerVoidIn(w) &&
        w != target && !cMaster && longSuit == w) {
        const bool found = pickSuitHeadedByAceKingQueen() ||
                           (pickSuitHeadedByAceKing() && dummyLengthOf(g.chosenSuit) >= 2) ||
                           (findAceSuitOtherThanLead() && dummyLengthOf(g.chosenSuit) > 0);
        if (found) {
            g.signalSuit = g.chosenSuit;
            recordSeatSuit();
            g.chosenSuit = w;
            if (strainChar(t.longestHeld) < strainChar(w)) {
                const bool second = (leaderCard(w, 1) == kQueen || leaderCard(w, 1) == kKing) &&
                                    leaderCard(w, 2) >= kSix;
                leadCardAt(w, second ? 2 : 1, decided);
            } else {
                leadLowIn(w, decided);
            }
            return;
        }
    }
    // Not a long major honour suit under dummy's top card.
    if (t.tricks > 3 || longestSuitLength() < 5 || isMinorSuit(longSuit) ||
        leaderCard(longSuit, 1) < kQueen || !(leaderCard(longSuit, 1) < dummyCard(longSuit, 1))) {
        const bool holding = leaderLength(c) >= 3 || leaderLength(c) == 1 || dummyLengthOf(c) > 0 ||
                             playedCountOf(c) < 8;
        if (!holding) {
            leadTopOf(c, decided);
            return;
        }
        if (!cMaster && leaderHolds(w) && !holdsMasterInSuit(w) && partnerSignalEncourages(w)) {
            if (reversedSignals()) {
                g.chosenSuit = w;
                leadLowIn(w, decided);
            }
            return;
        }
        // The current suit is still c, where rule 13's low card put it: the finders asked
        // since then set the cursor back.
        const Suit dummyLong = g.countedLongestSuit;
        if (holdsMasterCard() && isEquivalentCard(leaderCard(c, 1), dummyCard(c, 1)) &&
            inSuitRange(dummyLong) && dummyLong == target && dummyLengthOf(dummyLong) > 0) {
            decided = 0;
            g.curSuit = w;
        }
        return;
    }
    // Otherwise low in an honour suit over dummy's low cards, else in the longest suit.
    const std::int32_t theirs = theirLastBidStrainIndex();
    if (theirs > 0 && findHonourSuitOverLowDummy(theirs) && g.chosenSuit != target &&
        leadLowInChosenSuit(decided))
        return;
    g.chosenSuit = longSuit;
    leadLowIn(longSuit, decided);
}

// Rule 13.4: the unblock suit after their 3NT, with the two minors.
void unblockAgainstThreeNotrump(Flag& decided, const NotrumpLeadTerms& t, Suit c) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Suit o = g.ledCardSuit;
    const Suit e = t.longestHeld;
    // The other minor when the leader is out of this one.
    if (c == kClubs && dummyLengthOf(kClubs) <= 1 && leaderLength(kClubs) <= 1 &&
        leaderCard(kClubs, 1) <= kTen && dummyCard(kClubs, 1) <= kJack && leaderHolds(kDiamonds)) {
        c = kDiamonds;
        g.leadMemo = kDiamonds;
        leadLowIn(c, decided);
    } else if (c == kDiamonds && dummyLengthOf(kDiamonds) <= 1 && leaderLength(kDiamonds) <= 1 &&
               leaderCard(kDiamonds, 1) <= kTen && leaderHolds(kClubs) &&
               dummyCard(kDiamonds, 1) <= kJack) {
        c = kClubs;
        g.leadMemo = kClubs;
        leadLowIn(c, decided);
    }
    // 13.4.1 The king second: the top.
    if (leaderCard(c, 2) == kKing) {
        leadTopOf(c, decided);
        return;
    }
    // 13.4.2 Two honours over dummy's short holding in the long suit: a switch beside dummy's
    // length.
    const bool twoHonours = !holdsMasterInSuit(c) && leaderCard(c, 1) >= kJack &&
                            leaderCard(c, 2) >= kTen && dummyLengthOf(c) <= 1 &&
                            dummyCard(c, 1) < leaderCard(c, 2) && c == e;
    if (twoHonours && findDummySuitToUnblockByCount() && leadLowInChosenSuit(decided)) return;
    // 13.4.3 Without those two honours, the rules below; with them, the second card. Untouched
    // with the nine third of four and two aces: the top.
    if (twoHonours) {
        leadCardAt(c, 2, decided);
        return;
    }
    const bool untouchedNineFourth = playedCountOf(c) == 0 && dealtCard(c, 3) == kNine &&
                                     workHandLength(c) >= 4 && dummyLengthOf(c) <= 2 &&
                                     aceCount() >= 2;
    if (untouchedNineFourth) {
        leadTopOf(c, decided);
        return;
    }
    // Early: partner's honour switch in W dummy is out of, or K-J-9-x under dummy's Q-x-x.
    if (t.tricks <= 4 && w != c) {
        const TheDeckRec& second = g.trickHistory[2][1];
        if (leaderHolds(w) && second.seat == partnerOf(g.curSeat) && second.suit == w &&
            second.rank >= kJack && (leaderLength(w) <= 2 || holdsMasterInSuit(w)) &&
            dummyLengthOf(w) == 0 && playedCountOf(w) >= 8 && w != o && leaderMadeOpeningLead() &&
            !partnerSuitMark(w) && leadTopOf(w, decided))
            return;
        if (workHandLength(c) == 4 && dealtCard(c, 1) == kKing && dealtCard(c, 2) == kJack &&
            dealtCard(c, 3) >= kNine && dummyLengthOf(c) >= 3 && dummyCard(c, 1) == kQueen &&
            playedCountOf(c) == 0 && c != o && leaderMadeOpeningLead() && !isAuctionSuit(c) &&
            !g.auctionFlagB && ourLastBidCopy()[kCallLetter] == kUnset &&
            leadCardAt(c, 2, decided))
            return;
    }
    // Untouched: the card under the leader's top when its honours surround dummy's.
    const Rank d = dummyCard(c, 1);
    if (playedCountOf(c) == 0) {
        if (d >= kJack && leaderCard(c, 1) == d + 1 && leaderCard(c, 2) == d - 1 &&
            workHandLength(c) == 4 && c != o && leaderMadeOpeningLead()) {
            if (dummyOriginalLengthOf(c) <= 3) leadCardAt(c, 2, decided);
            return;
        }
        if (d >= kJack && workHandLength(c) == 3 && c != o && leaderMadeOpeningLead() &&
            dummyOriginalLengthOf(c) <= 4 && leaderCard(c, 1) == kKing &&
            leaderCard(c, 2) >= kTen && leadCardAt(c, 2, decided)) {
            g.leadMemo = c;
            g.defenceTarget = o;
            return;
        }
    }
    // Four cards gone under the leader's king: lead it and plan the suit.
    if (playedCountOf(c) == 4 && d >= kJack && workHandLength(c) == 3 && c != o &&
        leaderMadeOpeningLead() && dummyOriginalLengthOf(c) <= 4 && leaderLength(c) >= 2 &&
        leaderCard(c, 1) == kKing && playedCard(c, 1) >= kTen && playedCard(c, 1) <= kKing &&
        leadTopOf(c, decided)) {
        g.defencePlanSeat = g.curSeat;
        g.defencePlanSuit = c;
        g.defencePlanFlag = 1;
        return;
    }
    // 13.4.3 The second trick, dummy out of c: the leader's minor lead again, c marked. Only
    // while the leader still holds that minor: an opening lead from a singleton (the ace led
    // against their gambling 3NT) leaves no card of it, and the rule would answer a card the
    // leader cannot play; without it the lowest card of c stays the lead.
    if (t.tricks == 1 && dummyLengthOf(c) == 0 && isMinorSuit(o) && dummyCard(o, 1) <= kTen &&
        leaderMadeOpeningLead() && leaderHolds(o)) {
        g.leadMemo = o;
        g.defenceTarget = c;
        g.chosenSuit = o;
        if (holdsMasterInSuit(o)) {
            leadTopOf(o, decided);
        } else {
            leadLowIn(o, decided);
        }
    }
}

// Rule 13: unblock a suit dummy's top card sits under, and switch.
void unblockAndSwitch(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Suit o = g.ledCardSuit;
    if (!findSuitToUnblock()) return;
    const Suit c = g.chosenSuit;
    Flag probe = 0;
    if (c == g.defenceTarget || !leadLowIn(c, probe) || !suitNotLedBySide()) return;
    decided = 1;
    // 13.1 Touching honours under dummy's higher honour: the top.
    const Rank top = leaderCard(c, 1);
    if (top >= kTen && leaderCard(c, 2) == top - 1 && dummyCard(c, 1) > top &&
        dummyCard(c, 1) >= kTen) {
        leadTopOf(c, decided);
        return;
    }
    // 13.2 The master of a suit nearly run: the top.
    if (leaderLength(c) >= 3 && playedCountOf(c) >= 8 && holdsMasterCard() &&
        simulateTopCardPlay()) {
        leadTopOf(c, decided);
        return;
    }
    if (inSeatRange(seatNumber(theirMatching3NTBidder()))) {
        unblockAgainstThreeNotrump(decided, t, c);
        return;
    }
    // 13.3 Not against their 3NT, with dummy's shortest suit s.
    const Suit s = shortestSuitNotTrump();
    const Suit dummyLong = g.countedLongestSuit;
    // 13.3.1 Dummy's long suit runs and s is marked: cash c's top.
    if (playedCountOf(c) == 0 && inSuitRange(dummyLong) && inSuitRange(s) && s != c &&
        s == g.defenceTarget && !holdsMasterCard() && leaderLength(dummyLong) == 0 &&
        dummyLengthOf(dummyLong) > 0 &&
        playedCountOf(dummyLong) + dummyLengthOf(dummyLong) == 13 &&
        dummyMasterSuitOtherThan(c) != kNoSuit) {
        leadTopOf(c, decided);
        return;
    }
    // 13.3.2 The leader's low lead from the queen won by declarer: mark it, low in c.
    if (t.tricks <= 4 && w != c && s == o && g.ledCardRank <= kSeven && leaderMadeOpeningLead() &&
        !firstTrickWonBySide() && dealtCard(s, 1) == kQueen && dealtCard(c, 1) == kKing &&
        workHandLength(c) >= 4 && playedCountOf(c) == 0 && leaderHolds(c)) {
        g.defenceTarget = s;
        return;
    }
    // 13.3.3 K-10 with the ace out over a good fourth card: the top, remembered.
    const bool kingTen = playedCard(c, 2) >= kJack && playedCard(c, 3) <= kTen &&
                         playedCountOf(c) < 5 && leaderCard(c, 1) == kKing &&
                         leaderCard(c, 2) == kTen && !isRankAccountedForIn(c, kAce) &&
                         dealtCard(c, 4) >= kSeven;
    if (kingTen) {
        leadTopOf(c, decided);
        g.leadMemo = c;
        return;
    }
    switchBesideUnblock(decided, t, c, s);
}

}  // namespace

void notrumpDefenceLastRules(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    // The leader is the seat on lead; the honour scan puts the cursor's seat back on it.
    const Seat leader = g.curSeat;
    const Seat partner = partnerOf(leader);
    const Suit o = g.ledCardSuit;
    const Suit dummyLong = g.countedLongestSuit;
    if (decided) return;

    // 1. Dummy void in two suits and in the current one: the card by the holding.
    if (t.tricks <= 5 && dummyVoidInTwoSuits() && dummyLengthOf(g.curSuit) == 0 &&
        pickCardIn(g.curSuit, decided))
        return;

    // 2. Early, the jack over dummy's ten in its long suit: mark W and lead a short honour
    // suit.
    const bool jackOverTen = t.tricks < 5 && jackOverDummyTenInLongSuit();
    if (jackOverTen) {
        g.defenceTarget = w;
        if (findUnbidSuitShortHonourInWorkHand()) leadTopOf(g.chosenSuit, decided);
        if (decided) return;
    }

    // 3. The honours suit by suit through the card-play routine.
    if (!jackOverTen) honourScan(decided, t);
    if (decided) return;

    // 4. A suit the leader holds every card of; or a master where dummy and partner are out.
    if (countSuitsForDiscard()) {
        decided = 1;
        return;
    }
    const bool planForPartner = g.defencePlanSeat == partner && leaderHolds(g.defencePlanSuit);
    if (firstSuitDummyVoidSeatHolds() && partnerMarkInCurrentSuit() && !planForPartner &&
        leadTopOf(g.curSuit, decided))
        return;

    // 5. A major nearly run against dummy's honour when one more trick sets the contract.
    if (isMajorSuit(w) && playedCountOf(w) >= 8 && leaderHolds(w) && dummyCard(w, 1) >= kJack &&
        leaderLength(w) + playedCountOf(w) + dummyLengthOf(w) == 12 && !dummyHoldsMasterIn(w) &&
        wouldSetContractWith(1) && !masterElsewhere(w)) {
        g.chosenSuit = w;
        if (holdsMasterInSuit(w)) {
            leadTopOf(w, decided);
        } else {
            leadLowIn(w, decided);
        }
        return;
    }

    // 6. After partner's lead, a suit dummy is out of: the card by the holding.
    if (partnerMadeOpeningLead() && firstSuitDummyVoidSeatHolds() &&
        !ledLowCardAfterPartnerSwitch() && g.curSuit != g.defenceTarget && !planForPartner &&
        pickCardIn(g.curSuit, decided))
        return;

    // 7. At the Advanced level, early: the long suit under dummy's doubleton honour, low or
    // the second card around dummy's.
    if (g.levelAdvanced && t.tricks <= 5 && longestSuitUnderDummyDoubletonHonour()) {
        const Suit c = g.chosenSuit;
        if (leadLowIn(c, decided)) {
            if (dummyLengthOf(c) >= 2 && leaderCard(c, 2) == dummyCard(c, 2) + 1 &&
                leaderCard(c, 2) == leaderCard(c, 3) + 2) {
                g.chosenCardIndex = 2;
                g.defencePlanSuit = c;
                const std::int32_t points = g.bidderHcp + g.playSeatHcp;
                const bool ownPlan = t.tricks == 1 && c == dummyFirstDoubletonSuit() &&
                                     leaderLength(c) >= 5 && c != o && g.ledCardRank >= kSeven &&
                                     g.ledCardRank <= kTen && points >= 22 &&
                                     (!ourConvention("myT12_14") || points >= 25);
                g.defencePlanSeat = ownPlan ? leader : partner;
                if (ownPlan) g.defencePlanFlag = 1;
            }
            return;
        }
    }

    // 8. Dummy's low suit from K-x or Q-x-x dealt short: low.
    if (dummyLowSuitOtherThan(kNoSuit)) {
        const Suit c = g.chosenSuit;
        const bool kingShort = leaderCard(c, 1) == kKing && leaderLength(c) >= 2 &&
                               workHandLength(c) <= 2;
        const bool queenThird = leaderCard(c, 1) == kQueen && leaderLength(c) == 3 &&
                                workHandLength(c) == 3;
        if (c != dummyLong && (kingShort || queenThird) && leadLowIn(c, decided)) return;
    }

    // 9. Their notrump from the left: a major where dummy's singleton beats the leader.
    if (theirLastBid(kCallLetter) == seatLetter(lhoOf(leader)) &&
        findMajorDummySingletonAboveSeat()) {
        const Suit c = g.chosenSuit;
        if (c != strainIndex(theirSavedCallA(kCallStrain)) &&
            theirLastBid(kCallStrain) == kNotrumpLetter && leadLowIn(c, decided)) {
            if (leaderCard(c, 1) >= kTen && leaderCard(c, 1) == leaderCard(c, 2) + 1 &&
                dummyCard(c, 1) > leaderCard(c, 1) && dummyCard(c, 1) >= kTen) {
                g.chosenCardIndex = 1;
            }
            return;
        }
    }

    // 10. The leader's short lead of partner's bid suit: its top again.
    const CallChars ours = ourLastBidCopy();
    if (leaderMadeOpeningLead() && o == strainIndex(ours[kCallStrain]) &&
        ours[kCallLetter] == seatLetter(partner) && dealtCard(o, 1) <= kJack &&
        workHandLength(o) <= 2 && dummyCard(o, 1) <= kNine && leaderHolds(o) &&
        dummyOriginalLengthOf(o) <= 3 && leadTopOf(o, decided))
        return;

    // 11. Their suit opening: low in a two-honour suit over dummy's low cards.
    const Suit theirSuit = strainIndex(theirSavedCallA(kCallStrain));
    if (g.auctionFlagB && inSuitRange(theirSuit) && findTwoHonourSuitOverLowDummy(theirSuit) &&
        leadLowInChosenSuit(decided))
        return;

    // 12. At the Advanced level, the fourth trick of 3NT after the leader's nine: W's
    // doubleton top. The unblock finder sets the cursor back, so `cur` is the current suit.
    const Suit cur = g.curSuit;
    const bool noAuctionSuits =
        g.auctionSuits[1] == 0 && g.auctionSuits[2] == 0 && g.auctionSuits[3] == 0;
    if (g.levelAdvanced && g.callLevel == '3' && t.tricks == 3 && findSuitToUnblock() &&
        leaderMadeOpeningLead() && g.ledCardRank == kNine && dummyLengthOf(o) <= 1 &&
        dummyCard(o, 1) <= kJack && playedCard(o, 1) >= kQueen && leaderCard(o, 1) <= kJack &&
        o != cur && noAuctionSuits && leaderLength(w) == 2 && workHandLength(w) <= 3 &&
        dummyCard(w, 1) <= kNine && leadTopOf(cur, decided)) {
        g.defencePlanSuit = w;
        g.defencePlanSeat = leader;
        return;
    }

    // 13. Unblock and switch.
    unblockAndSwitch(decided, t);
}
