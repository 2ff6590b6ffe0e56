#include "engine/play/notrump/defence_continuation_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/weak_two_bids.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/declarer_rules/suit_choice_predicates.h"
#include "engine/play/east_west/defender_second_hand_questions.h"
#include "engine/play/leading/opponents_out_suit.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/notrump/dealt_hand_suits.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/notrump/honour_layouts.h"
#include "engine/play/notrump/partner_signals.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/top_honour_pickers.h"

namespace {

constexpr Rank kFive = 4;
constexpr Rank kSix = 5;

// Partner led the last trick with the six or lower.
bool partnerLedLowToLastTrick() {
    const AGlobal& g = sharedGlobal();
    return g.lastTrick[1].seat == partnerOf(g.curSeat) && g.lastTrick[1].rank <= kSix;
}
// The leader's side has won both tricks so far.
bool ourSideWonBothTricks() {
    const AGlobal& g = sharedGlobal();
    return g.nsTricksWon == (isNorthSouth(g.curSeat) ? 2 : 0);
}

// Rule 8.5: the opening-lead suit once more, when its honours are working; otherwise a suit
// partner can void early, late in the play.
void backToOpeningLeadSuit(Flag& decided, const NotrumpLeadTerms& t, bool early) {
    AGlobal& g = sharedGlobal();
    Suit o = g.ledCardSuit;
    const Suit target = g.defenceTarget;
    if ((t.tricks > 3 || o == target) && inSuitRange(target) && early) o = kNoSuit;
    if (inSuitRange(o) && leaderCard(o, 2) >= kTen && playedCard(o, 1) >= kJack) {
        g.curSuit = o;
        if (partnerMadeOpeningLead() && canEstablishSuit() && leaderCard(o, 2) >= kTen) {
            leadTopOf(o, decided);
        } else if (g.callLevel <= '5' && partnerMadeOpeningLead() && g.ledCardRank <= kSix &&
                   leaderLength(o) >= dummyLengthOf(o) && holdsMasterCard() &&
                   dummyCard(o, 2) < leaderCard(o, 2) && dummyLengthOf(o) <= 2 &&
                   dummyCard(o, 1) >= kQueen) {
            g.defenceTarget = o;
        } else if (partnerMadeOpeningLead()) {
            pickCardIn(o, decided);
        }
        // Three touching honours: their top card stands as the choice.
        const bool touching = dealtCard(o, 1) >= kJack && dealtCard(o, 1) == dealtCard(o, 3) + 2;
        if (touching && ((t.tricks == 2 && isAuctionSuit(o) && leaderMadeOpeningLead()) ||
                         (t.tricks == 1 && !isAuctionSuit(o) && partnerMadeOpeningLead()))) {
            g.chosenSuit = o;
            g.chosenCardIndex = 1;
        }
    } else if (t.tricks > 5 && pickVoidableSideSuit() && leadTopOf(g.chosenSuit, decided)) {
        return;
    }
    g.curSuit = t.lastWinnerSuit;
}

// Rule 8: partner's low lead has drawn the king; otherwise suits headed by top honours and
// the opening-lead suit again. Each choice goes on to rule 9.
void topHonourSuits(Flag& decided, const NotrumpLeadTerms& t, bool early) {
    AGlobal& g = sharedGlobal();
    const Suit o = g.ledCardSuit;
    // Partner's low lead through dummy's short low cards drew the king: the ten from three.
    if (g.callLevel <= '5' && partnerMadeOpeningLead() && g.ledCardRank <= kFive &&
        playedCountOf(o) < 5 && o != g.defenceTarget && playedCard(o, 2) == kKing &&
        playedCard(o, 3) <= kJack && leaderCard(o, 1) == kTen && dummyLengthOf(o) <= 1 &&
        dummyCard(o, 1) <= kNine && workHandLength(o) <= 3) {
        leadTopOf(o, decided);
        return;
    }
    // 8.1 A-K-Q on top: cash.
    if (pickSuitHeadedByAceKingQueen() && leadTopOf(g.chosenSuit, decided)) return;
    // 8.2 Early, A-K fourth over dummy's low doubleton: duck when four tricks set it.
    if (t.tricks <= 3 && pickSuitHeadedByAceKing() && g.callLevel <= '3') {
        const Suit k = g.chosenSuit;
        if (leaderLength(k) >= 4 && dummyLengthOf(k) <= 2 && dummyCard(k, 1) <= kTen &&
            playedCountOf(k) == 0 && wouldSetContractWith(4) && chosenSuitUnbidOthersPlayed() &&
            leadLowIn(k, decided))
            return;
    }
    // 8.3 A-K on top unless dummy's queen guards it: cash.
    if (pickSuitHeadedByAceKing()) {
        const Suit k = g.chosenSuit;
        if ((dummyCard(k, 1) != kQueen || dummyLengthOf(k) == 1 || playedCountOf(k) >= 8) &&
            leadTopOf(k, decided))
            return;
    }
    // 8.4 Their weak-two suit under dummy's honour, from a short low holding.
    if (pickSuitDummyAceOverLow() || dummyLowSuitOtherThanOurBid()) {
        const Suit s = g.chosenSuit;
        if (bidWasWeakTwoInSuit(s) && playedCountOf(s) == 0 && leaderLength(s) <= 2 &&
            leaderCard(s, 1) <= kJack && leadTopOf(s, decided))
            return;
    }
    // 8.5 The opening-lead suit again.
    backToOpeningLeadSuit(decided, t, early);
}

// Rule 9: partner's lead to the last trick, partner's planned suit and the memo suit. Answers
// whether the cascade goes on with rule 11 directly.
bool afterPartnersLead(Flag& decided, const NotrumpLeadTerms& t, bool early) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Seat leader = g.curSeat;
    const Suit c = g.curSuit;
    // Partner's low card led: the leader's honour over dummy's.
    if (!decided && early && partnerLedLowToLastTrick() && dummyCard(c, 1) < leaderCard(c, 1) &&
        leaderCard(c, 1) >= kTen && leadTopOf(c, decided)) {
        g.defencePlanSuit = c;
        g.defencePlanSeat = leader;
        return false;
    }
    // 9.1 Partner's planned suit.
    if (!decided && early && continuePartnersPlannedSuit() && pickCardIn(g.curSuit, decided))
        return true;
    // 9.2 The third trick: J-x-x over dummy's short holding while dummy's long minor waits.
    const Suit d = g.countedLongestSuit;
    if (!decided && t.tricks == 2 && leaderLength(c) >= 3 && leaderCard(c, 1) >= kJack &&
        c != g.ledCardSuit && partnerLedLowToLastTrick() && dummyCard(c, 1) < leaderCard(c, 1) &&
        dummyLengthOf(c) <= 1 && playedCountOf(c) < 6 && dealtCard(c, 1) <= kKing &&
        playedCard(c, 1) != kAce && (d == kClubs || d == kDiamonds) && dummyCard(d, 3) == kQueen &&
        dummyOriginalLengthOf(d) >= 6 && pickCardIn(c, decided))
        return true;
    // 9.3 The leader's only other master sits in dummy's short suit: cash it.
    if (!decided && early && !holdsMasterCard()) {
        const Suit m = findSuitWithMasterForPlay(c);
        if (inSuitRange(m) && findSuitWithMasterForPlay(m) == kNoSuit &&
            (m == dummyFirstDoubletonSuit() || m == dummyFirstSingleCardSuit() ||
             pickSuitDummyIsVoidIn())) {
            leadTopOf(m, decided);
            return false;
        }
    }
    // 9.4 An honour holding over dummy's short holding after partner's low card.
    if (!decided && early && leaderLength(c) >= 2 && leaderCard(c, 1) >= kJack &&
        c != g.ledCardSuit && partnerLedLowToLastTrick() && dummyCard(c, 1) < leaderCard(c, 1) &&
        dummyLengthOf(c) <= 2 && playedCountOf(c) < 6 && leadTopOf(c, decided)) {
        g.defencePlanSuit = c;
        g.defencePlanSeat = leader;
        return false;
    }
    // Partner's signal in the memo suit asks for it: its top, even over an earlier choice.
    const Suit memo = g.leadMemo;
    if (partnerMadeOpeningLead() && g.callLevel <= '5' && t.tricks > 1 && inSuitRange(memo)) {
        g.curSuit = memo;
        if (partnerMarkInCurrentSuit() || !leaderHolds(memo) || memo == d) {
            g.curSuit = w;
        } else {
            const Rank s = partnerSignalCard(memo, 1);
            const bool asks = reversedSignals() ? s >= kSeven && s <= kJack
                                                : s != kNoCard && s <= kSix;
            if (asks) {
                Flag led = 0;
                if (leadTopOf(memo, led)) decided = 1;
            } else {
                g.curSuit = w;
            }
        }
    }
    return false;
}

// Rule 12: partner's signal in the current suit, dummy short in it.
void partnersSignalInCurrentSuit(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit u = g.curSuit;
    if (t.tricks <= 1 || dummyLengthOf(u) > 1 || playedCountOf(u) >= 5) return;
    const Rank s = partnerSignalCard(u, 1);
    const bool aceByLeader = playedCard(u, 1) == kAce && inSuitRange(u) &&
                             g.suitCardsOut[u][1].seat == g.curSeat;
    const bool pick = reversedSignals() ? s != kNoCard && s <= kFive && !aceByLeader
                                        : s >= kSeven && s <= kJack;
    if (!pick || !pickCardIn(u, decided)) return;
    const Suit e = t.longestHeld;
    if (!inSuitRange(e) || e == u || dummyLengthOf(e) > 0 || !leaderHolds(e)) {
        // From the king with another card, or from a short holding early: the top.
        if ((leaderCard(u, 1) == kKing && leaderLength(u) >= 2) ||
            (t.tricks <= 5 && leaderLength(u) <= 2)) {
            g.chosenCardIndex = 1;
        }
        return;
    }
    // The long suit dummy is void in: from its master, else low.
    g.curSuit = e;
    g.chosenSuit = e;
    g.leadMemo = e;
    if (holdsMasterInSuit(e)) {
        leadTopOf(e, decided);
    } else {
        leadLowIn(e, decided);
    }
}

}  // namespace

void notrumpDefenceContinuationRules(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Seat leader = g.curSeat;
    const Suit o = g.ledCardSuit;
    const Suit dummyLong = g.countedLongestSuit;
    const bool early = t.tricks < 5;
    bool toRule9 = false;

    // 1. The second trick: partner's low lead drew an honour touching the leader's top card.
    const Suit c1 = g.curSuit;
    const Rank third = g.lastTrick[3].rank;
    const Rank top = leaderCard(c1, 1);
    if (!decided && t.tricks == 1 && c1 == o && partnerMadeOpeningLead() && g.ledCardRank <= kSix &&
        !holdsMasterCard() && third >= kJack && (top == third + 1 || third == top + 1)) {
        g.chosenSuit = c1;
        const bool duck = top == kJack && dummyCard(c1, 2) <= kTen && dummyCard(c1, 1) >= kQueen &&
                          playedCard(c1, 1) >= kQueen;
        if (!duck || !leadLowIn(c1, decided)) leadTopOf(c1, decided);
    }

    // 2. The long suit with one card above its top: lead it while a master waits elsewhere.
    const Suit e = t.longestHeld;
    if (!decided && inSuitRange(e) && playedCountOf(e) >= 4 && e != g.defenceTarget &&
        workHandLength(e) >= 6 && leaderLength(e) >= 5) {
        g.curSuit = e;
        const Suit m = findSuitWithMasterForPlay(e);
        const bool clubsUnsafe = m == kClubs && theirLastBid(kCallStrain) == kClubLetter &&
                                 dummyCard(kClubs, 1) <= kJack && dummyLong != kClubs;
        if (!(topCardWinsByPlayedCount() && inSuitRange(m) && !clubsUnsafe &&
              leadTopOf(e, decided))) {
            g.curSuit = w;
        }
    }

    // 3. The leader's master over dummy's singleton: cash it.
    if (!decided) {
        if (!(dummyMasterSingletonSuit() && g.curSuit != g.defenceTarget &&
              leadTopOf(g.curSuit, decided))) {
            g.curSuit = w;
            // 3.1 At the Advanced level, dummy's long suit of six and weak elsewhere: the
            // suit whose top touches dummy's honour.
            if (t.tricks <= 9 && g.levelAdvanced && inSuitRange(dummyLong) &&
                dummyOriginalLengthOf(dummyLong) >= 6 && dummyWeakOutsideLongSuit() &&
                findDummyHonourTouchingSeatTop() &&
                (leaderHolds(dummyLong) ||
                 playedCountOf(dummyLong) + dummyLengthOf(dummyLong) != 13)) {
                const Suit f = g.chosenSuit;
                if (!(playedCountOf(f) == 0 && t.tricks >= 5 && leaderCard(dummyLong, 1) == kAce &&
                      dealtCard(dummyLong, 2) == kQueen && dummyCard(dummyLong, 1) == kKing &&
                      leadLowIn(f, decided))) {
                    g.suitChoiceFlags[3] = 1;
                    leadTopOf(f, decided);
                }
            }
            // 3.2 A slam: K-Q on top once the ace is gone.
            if (!decided && g.callLevel > '5' && findKingQueenAfterAce()) {
                leadTopOf(g.chosenSuit, decided);
            }
        }
    }

    // 4. Both opponents out of a suit: the card by the trick number.
    if (!decided && inSuitRange(t.bothVoidSuit)) chooseCardInSuitByTrick(decided);

    // 5. Their Stayman and their major: the top of touching honours fourth over dummy's
    // shortness.
    const Suit stayman = strainIndex(theirSavedCallA(kCallStrain));
    if (!decided && theirSideBidStayman() && isMajorSuit(stayman) && dummyLengthOf(stayman) <= 1 &&
        leaderLength(stayman) >= 4 && leaderCard(stayman, 4) >= kEight &&
        leaderCard(stayman, 1) == leaderCard(stayman, 2) + 1 && leadTopOf(stayman, decided)) {
        g.defencePlanSuit = stayman;
        g.defencePlanSeat = leader;
        g.defencePlanFlag = 0;
        toRule9 = true;
    }

    // 6. The second trick: the leader's honour over dummy's short holding after partner's low
    // lead.
    const Suit c6 = g.curSuit;
    if (!decided && !toRule9 && t.tricks == 1 && partnerMadeOpeningLead() &&
        g.ledCardRank <= kSix && c6 != g.defenceTarget && !ledLowCardShortHoldingTest() &&
        leaderCard(c6, 1) >= kTen && leaderCard(c6, 1) > dummyCard(c6, 1) &&
        dummyLengthOf(c6) <= 1 && playedCard(c6, 1) >= kJack && leadTopOf(c6, decided)) {
        toRule9 = true;
    }

    // 7. The third trick after winning both: dummy out of the current suit.
    const Suit c7 = g.curSuit;
    if (!decided && !toRule9 && t.tricks == 2 && ourSideWonBothTricks() &&
        dummyLengthOf(c7) == 0 && playedCountOf(c7) >= 8 && !holdsMasterCard() &&
        c7 != g.defenceTarget) {
        // 7.1 From five with good spot cards and a master elsewhere: the second card.
        if (leaderCard(c7, 2) >= kSeven && playedCard(c7, 5) >= kEight &&
            workHandLength(c7) >= 5 && masterElsewhere(c7) &&
            leadCardAt(g.chosenSuit, 2, decided)) {
            g.defencePlanSuit = g.chosenSuit;
            g.defencePlanSeat = leader;
            g.defencePlanFlag = 0;
            toRule9 = true;
        } else if (leaderLength(c7) >= 2 && pickCardIn(c7, decided)) {
            // 7.2 Two or more: the card by the holding.
            toRule9 = true;
        }
    }

    // 8. Top honours and the opening-lead suit.
    if (!decided && !toRule9) topHonourSuits(decided, t, early);

    // 9. Partner's lead to the last trick.
    const bool toRule11 = afterPartnersLead(decided, t, early);

    // 10. Declarer on the left: a major with a good fourth card and no ace over dummy's short
    // honour.
    if (!decided && !toRule11 && g.contractDeclarer == lhoOf(leader) &&
        findMajorWithFourthCardNoAce()) {
        const Suit s = g.chosenSuit;
        if (dummyLengthOf(s) <= 2 && dummyCard(s, 1) >= kTen) leadTopOf(s, decided);
    }

    // 11. Early, dummy's long suit headed by the leader's ace: K-Q-x of a major under dummy's
    // short ace.
    if (!decided && t.tricks > 1 && t.tricks < 5 && g.leadMemo == kNoSuit &&
        inSuitRange(dummyLong) && dummyLengthOf(dummyLong) >= 6 &&
        leaderCard(dummyLong, 1) == kAce && seatHoldsKQx()) {
        const Suit k = g.chosenSuit;
        if (isMajorSuit(k) && dummyCard(k, 1) == kAce && dummyLengthOf(k) <= 2 &&
            playedCountOf(k) < 5 && !isAuctionSuit(k)) {
            leadTopOf(k, decided);
        }
    }

    // 12. Partner's signal in the current suit.
    if (!decided) partnersSignalInCurrentSuit(decided, t);

    // 13. The suit dummy bid; or after a middling lead, against Stayman, the leader's K-Q
    // fourth major.
    if (!decided && findDummyBidSuitToLead()) leadLowInChosenSuit(decided);
    if (!decided && g.ledCardRank >= kSeven && g.ledCardRank <= kNine && dealtCard(o, 1) <= kTen &&
        g.callLevel <= '5' && g.playSeatHcp + g.bidderHcp > 11 && theirSideBidStayman() &&
        findMajorKingQueenFourInWorkHand()) {
        leadLowInChosenSuit(decided);
    }

    // 14. The fourth trick: partner's king fell to the ace in another suit: low in it.
    if (!decided && t.tricks == 3 && leaderMadeOpeningLead() && inSuitRange(o) &&
        g.suitCardsOut[o][1].seat == partnerOf(leader) && findSuitPartnerKingFellToAce() &&
        leadLowInChosenSuit(decided))
        return;

    // 15. Early after the leader's low lead: an honour suit over dummy's short holding; or the
    // run suit's ducking card after dummy's queen fell to the ace.
    if (!decided && leaderMadeOpeningLead() && g.ledCardRank <= kNine && t.tricks <= 4 &&
        findDealtHonourSuitDummyShort() && leadLowInChosenSuit(decided))
        return;
    const Suit c = g.curSuit;
    const Seat dummy = dummySeat();
    if (!decided && g.callLevel <= '3' && t.tricks <= 5 && dummyLengthOf(c) == 0 && isMajorSuit(c) &&
        playedCountOf(c) == 8 && !isAuctionSuit(c) && g.lastTrickWinner.rank == kAce &&
        g.lastTrick[4].seat == dummy && dummy == lhoOf(leader) && g.lastTrick[4].rank == kQueen &&
        handPlayEvaluation(false) == c && findSuitWithMasterForPlay(kNoSuit) == kNoSuit) {
        pickCardIn(c, decided);
    }
}
