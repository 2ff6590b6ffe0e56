#include "engine/play/notrump/defence_switch_rules.h"

#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/suit_marks.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/declarer_rules/suit_choice_predicates.h"
#include "engine/play/east_west/defender_second_hand_questions.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/notrump/honour_layouts.h"
#include "engine/play/notrump/partner_signals.h"
#include "engine/play/notrump/running_suits.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/opening_lead/lead_auction_tests.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_lead_pickers.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/start_of_play_notes.h"
#include "engine/play/support/suit_plans.h"

namespace {

constexpr Rank kFive = 4;
constexpr Rank kSix = 5;

bool partnerVoidIn(Suit suit) {
    return partnerCard(suit, 1) == kNoCard;
}
// The leader's cards of the suit and the cards played of it.
int knownCards(Suit suit) {
    return leaderLength(suit) + playedCountOf(suit);
}
// The seat that played the highest card played of the suit.
Seat highestPlayedBy(Suit suit) {
    if (!inSuitRange(suit)) return kNoSeat;
    return sharedGlobal().suitCardsOut[suit][1].seat;
}
// Puts chosenSuit, curSuit and the leader's low card of the suit in place without deciding:
// false when the leader holds none.
bool placeLowCardIn(Suit suit) {
    Flag probe = 0;
    return leadLowIn(suit, probe);
}

// Rule 4: partner has shown out of the current suit: a fresh suit for the defence.
void switchAfterPartnerShowedOut(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    if (!partnerShowedOutOfCurrentSuit()) return;
    // Keep the opening lead's suit when its master is ours and dummy is void there.
    if (pickSuitDummyIsVoidIn() && holdsMasterInSuit(g.chosenSuit) &&
        g.chosenSuit == g.ledCardSuit && g.ledCardRank <= kFive)
        return;
    if (!suitNotLedBySide() || !chooseDefenceSwitchSuit()) return;
    const Suit s = g.chosenSuit;
    g.curSuit = s;
    const int played = playedCountOf(s);

    // 4.1 A-x-x-x with a second card over dummy's honour: lead the second card.
    if (dummyCard(s, 1) >= kJack && leaderCard(s, 1) == kAce &&
        leaderCard(s, 2) > dummyCard(s, 1) && leaderCard(s, 2) != kKing &&
        leaderCard(s, 4) >= kNine && played < 4) {
        leadCardAt(s, 2, decided);
        return;
    }
    // 4.2 Dummy's second card is low: the top from two honours or from a short honour holding
    // that can set the contract, otherwise a low card.
    if (dummyCard(s, 2) <= kTen) {
        if (leaderCard(s, 2) >= kQueen && played < 4) {
            leadTopOf(s, decided);
            g.defencePlanSuit = s;
            g.defencePlanSeat = g.curSeat;
            return;
        }
        const Rank top = dealtCard(s, 1);
        if (leaderCard(s, 2) <= kTen && played == 0 && workHandLength(s) == 3 &&
            (top == kJack || top == kQueen) && (wouldSetContractWith(3) || wouldSetContractWith(4))) {
            leadTopOf(s, decided);
            return;
        }
        if (played < 4 && leadLowIn(s, decided)) return;
    }
    // 4.3 Late in a major dummy is nearly out of: the top card that draws the last one above.
    if (isMajorSuit(s) && t.tricks > 7 && dummyLengthOf(s) <= 1 && simulateTopCardPlay() &&
        played >= 4) {
        leadTopOf(s, decided);
        return;
    }
    // 4.4 A low card from a major honour holding dummy cannot cover.
    const bool master = holdsMasterCard();
    if (isMajorSuit(s) && dummyLengthOf(s) <= 1 && leaderLength(s) >= 2 && leaderCard(s, 1) >= kQueen &&
        !master && played < 8 && leadLowIn(s, decided))
        return;
    // The master with the suit accounted for: cash it.
    if (master && (knownCards(s) == 12 || (knownCards(s) == 11 && simulateTopCardPlay()))) {
        leadTopOf(s, decided);
        return;
    }
    // Under dummy's short holding with a master elsewhere: a low card.
    if (dummyLengthOf(s) <= 1 && played >= 4 && dummyCard(s, 1) < leaderCard(s, 2) &&
        leaderCard(s, 1) >= kJack && played < 8 && playedCard(s, 2) >= kJack && !master &&
        findSuitWithMasterForPlay(s) != kNoSuit && leadLowIn(s, decided))
        return;
    // At three notrump, partner's recorded suit while its master is still out.
    const Suit p = t.partnerRecorded;
    if (g.callLevel == '3' && inSuitRange(p) && leaderHolds(p) && !holdsMasterInSuit(p) &&
        playedCountOf(p) < 4 && leadLowIn(p, decided))
        return;
    g.curSuit = w;
}

// Rule 9: partner's recorded suit, when the leader holds it: late W's major top, leave it
// to dummy's masters, the jack against their 3NT, or the card by the holding.
void partnersRecordedSuit(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Suit r = t.partnerRecorded;
    if (!inSuitRange(r) || !leaderHolds(r)) return;
    g.curSuit = r;
    const Suit chosen = g.chosenSuit;

    // 9.1 Late, an opponent's top honour has won W over dummy's low cards: the leader's major.
    if (t.tricks > 10 && dummyLowSuitOtherThan(kNoSuit) && g.chosenSuit == w &&
        playedCard(w, 1) >= kKing && highestPlayedBy(w) != g.curSeat &&
        highestPlayedBy(w) != partnerOf(g.curSeat) && leaderCard(w, 1) >= kJack && isMajorSuit(w)) {
        leadTopOf(w, decided);
        return;
    }
    g.chosenSuit = chosen;
    // 9.2 Dummy rules partner's suit and has a master beside it: leave it.
    if (t.tricks > 5 && dummyHoldsMasterIn(r) && dummyMasterSuitOtherThan(r) != kNoSuit) {
        g.curSuit = w;
        return;
    }
    // 9.3 Against their 3NT, the jack second under dummy's honour: the jack.
    const char bidder3NT = theirMatching3NTBidder();
    if (t.tricks <= 2 && inSeatRange(seatNumber(bidder3NT)) && leaderCard(r, 2) == kJack &&
        leaderCard(r, 1) != kAce && dummyCard(r, 1) >= kQueen) {
        leadCardAt(r, 2, decided);
        return;
    }
    const bool playByHolding = g.trumpContract || t.tricks > 4 || dummyHoldsMasterIn(r) ||
                               leaderCard(r, 1) < kJack || leaderCard(r, 2) >= kTen;
    if (!playByHolding) {
        // Early, an honour over small cards: lead it.
        leadTopOf(r, decided);
        return;
    }
    if (partnerSuitMark(r) || !pickCardIn(r, decided)) {
        if (partnerSuitMark(r) && holdsMasterInSuit(r)) {
            leadTopOf(r, decided);
        } else {
            g.curSuit = w;
        }
    }
}

// Rule 13: unblock partner's running suit: lead the top of W, the card just below the winner.
void unblockPartnersSuit(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Suit before = g.curSuit;
    if (!findSuitToUnblock() || g.chosenSuit != w) return;
    if (g.lastTrickWinner.rank != leaderCard(before, 1) + 1) return;
    if (!placeLowCardIn(w) || !suitNotLedBySide()) return;
    const Suit c = g.curSuit;
    const Rank third = g.lastTrick[3].rank;
    const bool reversed = reversedSignals();

    // 13.1 The second trick.
    if (t.tricks == 1) {
        const Suit dummyLong = g.countedLongestSuit;
        // Partner's king won over the leader's lead: attack a suit over dummy's doubleton
        // before dummy's long suit runs.
        if (g.lastTrickWinner.rank == kKing && leaderMadeOpeningLead() &&
            dealtCard(g.chosenSuit, 1) <= kKing && inSuitRange(dummyLong) &&
            dummyLengthOf(dummyLong) >= 6 && dummyCard(dummyLong, 4) >= kNine &&
            leaderLength(dummyLong) <= 2 && leaderCard(dummyLong, 1) <= kEight &&
            findShortDummySuitToUnblock()) {
            g.defenceTarget = c;
            leadTopOf(g.chosenSuit, decided);
            return;
        }
        // The leader's K-Q lead: partner's count card says whether to go on.
        const bool kingQueenLead = g.ledCardRank == kKing && dummyCard(c, 1) <= kTen &&
                                   dealtCard(c, 2) == kQueen && workHandLength(c) >= 4;
        if (leaderMadeOpeningLead() && kingQueenLead && dealtCard(c, 1) != kAce) {
            const bool heldBack = (dealtCard(c, 3) == kJack ||
                                   (playedCard(c, 2) == kTen && playedCard(c, 3) == kNine &&
                                    leaderCard(c, 3) == kSeven)) &&
                                  dealtCard(c, 1) <= kKing && playedCard(c, 1) != kAce;
            const bool pick = reversed ? third <= kFive : third >= kSix && !heldBack;
            if (pick && pickCardIn(c, decided)) return;
        }
        if (leaderMadeOpeningLead()) {
            // Partner encourages and the leader has an entry: mark the suit, decide later.
            const bool encourages = reversed ? third >= kSeven : third <= kSix;
            if (kingQueenLead && leaderCard(c, 2) <= kTen && encourages && aceCount() >= 1) {
                g.defenceTarget = c;
                return;
            }
        }
    }
    // 13.2 At the Advanced level, the third trick after the leader's top honour: the trial
    // play.
    if (g.levelAdvanced && t.tricks == 2 && leaderMadeOpeningLead() && g.ledCardRank >= kKing &&
        dummyCard(c, 1) <= kNine && dealtCard(c, 3) == kQueen && dealtCard(c, 4) != kNoCard &&
        dealtCard(c, 4) <= kNine && aceCount() >= 2 && leaderCard(c, 1) >= kJack &&
        playedCard(c, 3) >= kJack && playedCountOf(c) >= 8) {
        playTryCard(decided);
        return;
    }
    // 13.3 Unblock: the top card.
    commitPlayDecision(decided);
}

// Rule 15: the third trick after partner switched: read the card partner led.
void readPartnersSwitch(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    if (t.tricks != 2 || !leaderMadeOpeningLead() || g.lastTrick[1].suit == g.ledCardSuit) return;
    const Rank card = g.lastTrick[1].rank;
    const bool asks = reversedSignals() ? card >= kSeven && card <= kJack : card <= kSix;
    if (!asks || holdsMasterCard() || partnerBiddingAsksForLead()) return;
    if (aceCount() > 2 || kingCount() > 2 || !findSuitDummyWeakSeatHigh()) return;
    const Suit s = g.chosenSuit;
    if (!leadLowInChosenSuit(decided)) return;
    // From A-Q-x over dummy's jack or lower: the queen.
    if (workHandLength(s) == 3 && dealtCard(s, 1) == kAce && dealtCard(s, 2) == kQueen &&
        dummyCard(s, 1) <= kJack) {
        g.chosenCardIndex = 2;
    }
}

// Rule 18: a weak leader against three notrump: a suit dummy is short and low in.
void weakLeaderShortDummySuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (g.bidderHcp > 12 || isDeclarersLho() || ourSeatMark() != kUnset || g.callLevel != '3')
        return;
    if (!dummyLowSuitOtherThanOurBid()) return;
    const Suit c = g.chosenSuit;
    if (dummyLengthOf(c) > 2 || leaderLength(c) < 3) return;
    if (playedCountOf(c) != 0 || leaderLength(c) != 3) return;
    // 18.1 The opening lead's four-card suit still holds promise over dummy's short holding.
    const Suit o = g.ledCardSuit;
    if (playedCountOf(o) < 5 && dummyLengthOf(o) <= 2 && workHandLength(o) == 4 &&
        leaderCard(o, 1) >= kJack && dummyCard(o, 1) <= kTen && g.ledCardRank <= kSeven)
        return;
    // 18.2 Without a call of our own: the ten or jack under a top honour, else the lowest.
    if (ourSavedCallA(kCallLetter) != kUnset) return;
    const bool honourThenTen = dealtCard(c, 1) >= kKing &&
                               (dealtCard(c, 2) == kTen || dealtCard(c, 2) == kJack);
    leadCardAt(c, honourThenTen ? 2 : leaderLength(c), decided);
    g.defencePlanSuit = c;
    g.defencePlanSeat = g.curSeat;
}

// Rule 19: their two majors against our major in W, dummy short in their run suit.
void majorAgainstTheirMajors(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    if (g.callLevel > '5' || !isMajorSuit(w) || !leaderHolds(w) || !dummyHoldsSuitCount(3)) return;
    const Suit k = g.chosenSuit;
    const char last = theirLastBid(kCallStrain);
    const char saved = theirSavedCallD(kCallStrain);
    const bool theirMajors = (last == kHeartLetter || last == kSpadeLetter) &&
                             (saved == kHeartLetter || saved == kSpadeLetter) && last != saved;
    if (isMinorSuit(k) && dummyLengthOf(k) <= 1 && k == g.ledCardSuit && playedCard(k, 1) <= kKing &&
        leaderCard(k, 1) <= kKing && theirMajors && handPlayEvaluation(false) == k) {
        g.curSuit = w;
        g.leadMemo = w;
        chooseDeclarerSideCard(decided);
    }
}

}  // namespace

void notrumpDefenceSwitchRules(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Seat leader = g.curSeat;
    const bool reversed = reversedSignals();

    // 1. Partner's untouched recorded suit once partner is out of W: the top from an honour,
    // else a low card.
    const Suit r = t.partnerRecorded;
    if (!decided && t.tricks <= 4 && inSuitRange(r) && partnerVoidIn(w) && r != w &&
        leaderHolds(r) && playedCountOf(r) <= 1 &&
        (playedCountOf(r) == 0 || highestPlayedBy(r) == partnerOf(leader))) {
        g.chosenSuit = r;
        if (leaderCard(r, 1) >= kQueen) {
            leadTopOf(r, decided);
            g.leadMemo = r;
        } else {
            leadLowIn(r, decided);
        }
    }

    // 2. Three notrump: the leader's own four-card suit, led at trick two under partner's
    // different lead, goes on with its lowest card.
    const Suit q = seatRecordedSuit();
    const TheDeckRec& trickTwoLead = g.trickHistory[2][1];
    if (!decided && g.callLevel == '3' && partnerMadeOpeningLead() && inSuitRange(q) &&
        g.ledCardSuit != q && g.playSeatHcp + g.bidderHcp > 19 &&
        dummyCard(q, 1) < leaderCard(q, 1) && workHandLength(q) == 4 && playedCountOf(q) <= 4 &&
        playedCard(q, 2) == dealtCard(q, 2) && dealtCard(q, 2) >= kTen &&
        trickTwoLead.suit == q && trickTwoLead.seat == leader && theirLastBidStrainIndex() <= 0) {
        leadLowIn(q, decided);
    }

    // 3. Partner out of the current suit, the leader down to two suits: exit in the current
    // suit while the other is guarded against dummy.
    if (!decided) {
        const Suit c = g.curSuit;
        std::int32_t first = kNoSuit;
        std::int32_t second = kNoSuit;
        if (partnerShowedOutOfCurrentSuit() && suitNotLedBySide() && dummyLengthOf(c) == 0 &&
            !suitCountsAddUp(false) && !holdsMasterCard() && longSuitsPattern(first, second) &&
            (first == c || second == c)) {
            const Suit o = first == c ? second : first;
            if (dummyLengthOf(o) >= 1 && leaderCard(o, 1) >= kJack &&
                leaderLength(o) >= dummyLengthOf(o)) {
                leadLowIn(c, decided);
            }
        }
    }

    // 4. Partner has shown out of the current suit: switch.
    if (!decided) switchAfterPartnerShowedOut(decided, t);
    // 4.5 At the Advanced level, early: low from the ace over dummy's broken honours.
    if (!decided && g.levelAdvanced && t.tricks <= 4 && !wouldSetContractWith(1) &&
        findAceOverDummyBrokenHonours() && !firstSuitDummyVoidSeatHolds()) {
        leadLowInChosenSuit(decided);
    }

    // 5. Late, the long suit headed by a second-best card, dummy void: the second card.
    if (!decided && t.tricks > 5 && inSuitRange(t.longestHeld) && longestSuitSecondBestTop()) {
        const Suit c = g.chosenSuit;
        if (dummyLengthOf(c) == 0 && leaderLength(c) >= 2 && knownCards(c) == 11) {
            leadCardAt(c, 2, decided);
        }
    }
    // 6. The same suit, partner without a suit of its own: a low card, or the top when it
    // can be set up.
    if (!decided && t.tricks > 5 && inSuitRange(t.longestHeld) && longestSuitSecondBestTop()) {
        const Suit c = g.chosenSuit;
        const Suit p = t.partnerRecorded;
        if (dummyLengthOf(c) == 0 &&
            (!inSuitRange(p) || !leaderHolds(p) || partnerSuitMark(c)) && leadLowIn(c, decided) &&
            canEstablishSuit()) {
            g.chosenCardIndex = 1;
        }
    }

    // 7. A part score bid by the passed hand on the right: through it from K-x.
    if (!decided && g.callLevel <= '2' && theirLastBid(kCallLetter) == seatLetter(lhoOf(leader)) &&
        g.callBidder == seatLetter(rhoOf(leader)) && rhoIsPassedHand() &&
        honourPointsPlayedByOpponents() > honourPointsPlayedByLho() + 8 &&
        findKingSmallDoubletonSuit() && leadTopOf(g.chosenSuit, decided)) {
        g.defencePlanSuit = g.chosenSuit;
        g.defencePlanSeat = leader;
        g.defencePlanFlag = 1;
    }

    // 8. Late in a part score: cash over dummy's singleton; else a suit that runs with dummy
    // void, or W when running it sets the contract.
    if (!decided) {
        const bool cashed = t.tricks >= 10 && !isGameContract() && findSuitDummySingleton() &&
                            dummyCard(g.curSuit, 1) < leaderCard(g.curSuit, 1) &&
                            findSuitWithMasterForPlay(g.curSuit) == kNoSuit &&
                            leadTopOf(g.curSuit, decided);
        if (!cashed) {
            g.curSuit = w;
            if (findRunningSuitDummyVoid() && leadTopOf(g.chosenSuit, decided)) {
                g.leadMemo = g.chosenSuit;
            } else if (lastWinnerSuitRunWouldSet() && leadTopOf(w, decided)) {
                g.leadMemo = w;
            }
        }
    }

    // 9. Partner's recorded suit.
    if (!decided) partnersRecordedSuit(decided, t);

    // 10. The jack third at the second trick: lead the top and plan the suit.
    const Suit u = g.curSuit;
    if (!decided && g.callLevel <= '5' && t.tricks == 1 && dealtCard(u, 3) == kJack &&
        dealtCard(u, 1) <= kKing && playedCard(u, 1) != kAce && workHandLength(u) <= 4 &&
        dummyCard(u, 1) <= kNine && leadTopOf(u, decided)) {
        g.leadMemo = u;
        g.defencePlanSuit = u;
        g.defencePlanSeat = leader;
        g.defencePlanFlag = 0;
    }

    // 11. At the Advanced level, a tenace over dummy: its second card, and the suit recorded as
    // the leader's.
    if (!decided && g.levelAdvanced && pickSuitWithTenaceOverDummy() &&
        leadCardAt(g.chosenSuit, 2, decided)) {
        g.signalSuit = g.chosenSuit;
        recordSeatSuit();
        markSuitLedBySeat();
    }

    // 12. Partner's card under the leader's king from Q-x-x-x-x: does partner encourage?
    bool partnerEncourages = false;
    const Suit v = g.curSuit;
    if (!decided && playedCountOf(v) < 5 && dealtCard(v, 2) == kQueen && workHandLength(v) >= 5 &&
        dummyCard(v, 1) <= kNine && g.lastTrick[1].rank == kKing && g.lastTrick[4].rank <= kFive) {
        const Rank third = g.lastTrick[3].rank;
        partnerEncourages = reversed ? third >= kSeven && third <= kJack : third <= kSix;
    }

    // 13. Unblock partner's running suit.
    if (!decided && !partnerEncourages) unblockPartnersSuit(decided, t);

    // 14. The third trick, dummy void and the ten fifth among the played cards: on with it.
    const Suit x = g.curSuit;
    if (!decided && t.tricks == 2 && dummyLengthOf(x) == 0 && playedCountOf(x) >= 8 &&
        leaderLength(x) >= 3 && playedCard(x, 5) == kTen && !holdsMasterCard()) {
        pickCardIn(x, decided);
    }

    // 15. Partner's switch at the third trick asks for a suit dummy is weak in.
    if (!decided) readPartnersSwitch(decided, t);

    // 16. Partner's low lead and the leader's J-x-x over dummy's low cards: the top of W.
    const Suit y = g.curSuit;
    if (!decided && t.tricks == 1 && partnerMadeOpeningLead() && g.ledCardRank <= kNine &&
        dummyCard(y, 1) <= kTen && dealtCard(y, 2) == kJack && dealtCard(y, 1) != kAce &&
        workHandLength(y) <= 3) {
        g.curSuit = w;
        if (leadTopOf(w, decided) && !isAuctionSuit(w)) {
            g.leadMemo = w;
            g.defencePlanSuit = w;
            g.defencePlanSeat = leader;
        }
        return;
    }

    // 17. A suit that runs from the leader's master with four cards gone.
    if (!decided && findRunningMasterSuitAfterFourPlayed() && leadTopOf(g.chosenSuit, decided)) {
        g.leadMemo = g.chosenSuit;
        g.defencePlanSuit = g.chosenSuit;
        g.defencePlanSeat = leader;
    }

    // 18. A weak leader against three notrump: a suit dummy is short and low in.
    if (!decided) weakLeaderShortDummySuit(decided);

    // 19. Our major in W against their two majors: the card choice plays it.
    if (!decided) majorAgainstTheirMajors(decided, t);
}
