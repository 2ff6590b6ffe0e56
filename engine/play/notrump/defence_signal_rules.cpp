#include "engine/play/notrump/defence_signal_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/card_choice/play_rule_finders.h"
#include "engine/play/declarer_card/declarer_side_card.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_play/declarer_suit_finders.h"
#include "engine/play/notrump/dummy_shape.h"
#include "engine/play/notrump/honour_layouts.h"
#include "engine/play/notrump/partner_signals.h"
#include "engine/play/notrump/running_suits.h"
#include "engine/play/support/card_choice_holdings.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

constexpr Rank kFour = 3;
constexpr Rank kFive = 4;
constexpr Rank kSix = 5;

// Partner's signal card asks for the suit: the seven to the jack normally, the five or lower
// under reversed signals.
bool signalAsks(Rank s) {
    return reversedSignals() ? s != kNoCard && s <= kFive : s >= kSeven && s <= kJack;
}
// The card of the rank has been played in the suit.
bool rankPlayed(Suit suit, Rank rank) {
    for (int slot = 1; slot <= 13; ++slot) {
        const Rank played = playedCard(suit, slot);
        if (played == kNoCard) return false;
        if (played == rank) return true;
    }
    return false;
}
// The declaring side's saved call A was three notrump.
bool theirSavedThreeNotrump() {
    return theirSavedCallA(kCallStrain) == kNotrumpLetter && theirSavedCallA(kCallLevel) == '3';
}
// The declaring side's last bid and their saved call D are different majors.
bool theirTwoMajors() {
    const char last = theirLastBid(kCallStrain);
    const char saved = theirSavedCallD(kCallStrain);
    const auto major = [](char s) { return s == kHeartLetter || s == kSpadeLetter; };
    return major(last) && major(saved) && last != saved;
}
Seat firstTrickWinner() {
    return sharedGlobal().trickWinners[1];
}

// Where rule 6 goes on: the next step, rule 7, rule 8 (past rules 6.4 and 7) or rule 6.4.
enum class Next { Step, Rule7, Rule8, Rule64 };

// Rule 6.3, first steps: partner's first signal in the opening-lead suit o at the second and
// third tricks, and the honour leads of the second trick.
Next openingSuitBySignal(Flag& decided, const NotrumpLeadTerms& t, Suit o) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Seat leader = g.curSeat;
    // The third trick after the leader's own lead: on when partner asked for it.
    if (t.tricks == 2 && leaderMadeOpeningLead() && !dummyHoldsMasterIn(o) && w != o &&
        signalAsks(partnerSignalCard(o, 1)) && pickCardIn(o, decided)) {
        // A part score with the ace gone to declarer: the king of a short unbid suit.
        const Suit chosen = g.chosenSuit;
        const std::int32_t card = g.chosenCardIndex;
        const bool aceByDeclarer = playedCard(o, 1) == kAce &&
                                   g.suitCardsOut[o][1].seat == g.contractDeclarer;
        if (dummyCard(o, 1) <= kTen && g.callLevel <= '2' && workHandLength(o) >= 5 &&
            dummyOriginalLengthOf(o) > 2 && aceByDeclarer && playedCard(o, 2) <= kQueen &&
            findUnbidSuitHeadedBy(kKing) && g.chosenSuit != o &&
            workHandLength(g.chosenSuit) == 2 && playedCountOf(g.chosenSuit) == 0 &&
            leadTopOf(g.chosenSuit, decided)) {
            g.defencePlanSuit = g.chosenSuit;
            g.defencePlanSeat = leader;
            return Next::Rule7;
        }
        g.chosenSuit = chosen;
        g.chosenCardIndex = card;
        if (leaderCard(o, 1) == kKing && leaderLength(o) >= 2) {
            leadTopOf(o, decided);
        } else if (playedCard(o, 2) >= kTen && leaderCard(o, 2) >= kNine && !holdsMasterCard()) {
            leadCardAt(o, 2, decided);
        }
        return Next::Rule7;
    }
    if (t.tricks == 1) {
        // The second trick after the leader's own lead, unless it was the ace against 3NT.
        const bool aceAgainst3NT = g.trickHistory[1][1].rank == kAce &&
                                   inSeatRange(seatNumber(theirMatching3NTBidder()));
        if (leaderMadeOpeningLead() && !aceAgainst3NT && o != g.defenceTarget &&
            signalAsks(partnerSignalCard(o, 1)) && pickCardIn(o, decided)) {
            const bool rangeAllows = g.bidderHcp > 16 ||
                                     (ourConvention("myT15_17") && g.bidderHcp > 13) ||
                                     (ourConvention("myT16_18") && g.bidderHcp > 12);
            if (leaderCard(o, 1) == kKing && leaderLength(o) >= 2) {
                leadTopOf(o, decided);
            } else if (g.ledCardRank == kAce && leaderCard(o, 1) == kQueen &&
                       leaderCard(o, 2) <= kTen && leaderCard(o, 3) != kNoCard &&
                       dummyLengthOf(o) == 2 && dummyCard(o, 1) == kKing &&
                       dummyCard(o, 2) <= kTen && playedCard(o, 2) <= kTen && aceCount() >= 2 &&
                       rangeAllows) {
                leadTopOf(o, decided);
            }
            return Next::Rule7;
        }
        // Nothing picked: in a slam straight to partner's rules; else a short unbid suit
        // with the nine third.
        if (g.callLevel > '5') return Next::Step;
        if (findShortSuitNineThirdUnbid()) {
            leadTopOf(g.chosenSuit, decided);
            return Next::Rule7;
        }
    }
    // Against their 3NT after partner's jack: low in a K-Q-x-x major over dummy's J-x-x.
    const Suit dummyLong = g.countedLongestSuit;
    if (g.callLevel <= '3' && g.ledCardRank == kJack && theirSavedThreeNotrump() &&
        partnerMadeOpeningLead() && o != g.defenceTarget && o != w && t.tricks == 2 &&
        !ledLowCardShortHoldingTest() && !partnerSuitMark(o) && o != dummyLong &&
        findMajorKingQueenFourOverJackThird() && g.chosenSuit != w &&
        leadLowInChosenSuit(decided))
        return Next::Rule8;
    return Next::Step;
}

// Rule 6.3, partner's rules: partner made the opening lead in o.
Next afterPartnersOpeningLead(Flag& decided, const NotrumpLeadTerms& t, Suit o) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Seat leader = g.curSeat;
    const Suit dummyLong = g.countedLongestSuit;
    const Suit target = g.defenceTarget;
    if (!partnerMadeOpeningLead()) return Next::Step;
    // 1. Partner's low lead at their two-level auction: a short honour suit over dummy's low
    // one, keeping partner's suit as the target.
    if (g.ledCardRank <= kNine && t.tricks <= 2 && dummyLowSuitOtherThan(kNoSuit)) {
        const Suit c = g.chosenSuit;
        if (c != o && theirLastBid(kCallLevel) == '2' && g.callLevel == '3' &&
            (leaderCard(c, 1) == kQueen || leaderCard(c, 1) == kKing) &&
            leaderCard(c, 2) <= kTen && leaderCard(c, 3) != kNoCard && workHandLength(c) <= 3 &&
            c != dummyLong && leadTopOf(c, decided)) {
            g.leadMemo = c;
            g.defenceTarget = o;
            return Next::Rule7;
        }
    }
    // 2. Against Stayman, the top of a short major honour holding back to partner.
    if (g.ledCardRank <= kEight && o != target && t.tricks == 1 && !ledLowCardShortHoldingTest() &&
        !partnerSuitMark(o) && o != dummyLong && isMajorSuit(o) && leaderCard(o, 1) >= kTen &&
        workHandLength(o) <= 3 && theirSideBidStayman() && leadTopOf(o, decided))
        return Next::Rule8;
    // 3. W over dummy's low singleton: its top, partner's suit kept as the target.
    if (!holdsMasterInSuit(o) && g.ledCardRank <= kQueen && dummyLowSuitOtherThanOurBid() &&
        g.chosenSuit == w && o != w && playedCountOf(w) < 5 && dummyLengthOf(w) <= 1 &&
        dummyCard(w, 1) < leaderCard(w, 2) && w != target && leadTopOf(w, decided)) {
        g.defenceTarget = o;
        g.leadMemo = w;
        return Next::Rule7;
    }
    // 4. A short honour holding over dummy's after partner's low lead: its top.
    if (g.ledCardRank <= kSix && o != target && t.tricks == 1 && !ledLowCardShortHoldingTest() &&
        dummyCard(o, 1) < leaderCard(o, 1) && playedCard(o, 1) <= kJack && !isDeclarersLho() &&
        workHandLength(o) <= 3 && dealtCard(o, 1) >= kJack && !partnerSuitMark(o) &&
        o != dummyLong && leadTopOf(o, decided))
        return Next::Rule8;
    // 5. Partner's suit by the holding, while the suit is worth going on with.
    if (o == target) return Next::Step;
    if (t.tricks <= 1) {
        const bool dummyOverLeader = dummyCard(o, 1) >= kKing && leaderCard(o, 1) <= kQueen &&
                                     playedCard(o, 1) <= kQueen && !isDeclarersLho();
        if (t.tricks != 1 || ledLowCardShortHoldingTest() || dummyOverLeader) return Next::Rule64;
    }
    const bool notDummysRun = o != dummyLong || playedCard(o, 1) != dummyCard(o, 1) + 1;
    const bool partnerOrLeaderLed = g.playLoopSeat == partnerOf(leader) || g.playLoopSeat == leader;
    if (!ledLowCardShortHoldingTest() && !partnerSuitMark(o) && notDummysRun &&
        (t.tricks < 2 || partnerOrLeaderLed || dummyCard(o, 1) <= kQueen)) {
        const Suit m = findSuitWithMasterForPlay(o);
        const int known = leaderLength(m) + playedCountOf(m);
        const bool worth = t.tricks < 9 || holdsMasterCard() || m == kNoSuit ||
                           (known <= 11 && (dummyLengthOf(m) < leaderLength(m) ||
                                            2 * leaderLength(m) + playedCountOf(m) <= 11));
        // Partner's suit is still the one to work on: the card in it while it is worth it, and
        // in any case on to the card in the current suit (rule 8), past the switches after
        // partner's suit, even when the leader has no card of it left to return.
        if (worth) pickCardIn(o, decided);
        return Next::Rule8;
    }
    return Next::Step;
}

// Rule 6: the opening-lead suit o as the current suit.
Next openingLeadSuit(Flag& decided, const NotrumpLeadTerms& t, Suit o) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Suit dummyLong = g.countedLongestSuit;
    g.curSuit = o;
    // 6.1 Dummy's suit will run partner's out: unblock.
    if (partnerMadeOpeningLead() && dummyHoldsMasterIn(o) && dummyRunningTricksMakeContract() &&
        findSuitToUnblock() && leadLowInChosenSuit(decided))
        return Next::Step;
    // 6.2 Early, the suit nearly gone with its ace still out: the top of W from a low holding.
    if (t.tricks <= 4 && playedCountOf(o) >= 8 && !rankPlayed(o, kAce) &&
        leaderCard(o, 1) != kAce && o != w && g.lastTrickWinner.rank <= kTen &&
        dummyCard(w, 1) <= kNine && leaderHolds(w) && leaderCard(w, 1) <= kJack &&
        dummyLengthOf(w) <= 2) {
        leadTopOf(w, decided);
        return Next::Rule7;
    }
    // 6.3 Dummy's bare ace under its long suit: the top of the suit.
    if (inSuitRange(dummyLong) && dummyLong != o && !dummyHoldsMasterIn(o) &&
        dummyCard(dummyLong, 1) >= kQueen && dummyLengthOf(o) == 1 && dummyCard(o, 1) == kAce &&
        leaderHolds(o)) {
        leadTopOf(o, decided);
        return Next::Step;
    }
    const Next bySignal = openingSuitBySignal(decided, t, o);
    if (bySignal != Next::Step || decided) return bySignal;
    return afterPartnersOpeningLead(decided, t, o);
}

// Rule 6.4: the memo suit's honours, or late a suit dummy is void in.
Next memoSuitOrDummyVoid(Flag& decided, const NotrumpLeadTerms& t, Suit o) {
    AGlobal& g = sharedGlobal();
    const Suit memo = g.leadMemo;
    if (leaderMadeOpeningLead() && inSuitRange(memo) && memo != o && playedCard(memo, 2) >= kJack &&
        leaderCard(memo, 2) >= kJack) {
        g.curSuit = memo;
        chooseDeclarerSideCard(decided);
        return Next::Step;
    }
    if (t.tricks >= 8 && leaderMadeOpeningLead() && g.ledCardRank <= kNine &&
        !theirSavedThreeNotrump() && !holdsMasterCard() && firstSuitDummyVoidSeatHolds() &&
        leadTopOf(g.curSuit, decided))
        return Next::Rule8;
    g.curSuit = o;
    return Next::Step;
}

// Rule 7: after the opening-lead suit. Answers whether rule 8 is skipped.
bool afterOpeningLeadSuit(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Suit o = g.ledCardSuit;
    const Suit c = g.curSuit;
    const Seat leader = g.curSeat;
    const bool ownLowLeadAdvanced = leaderMadeOpeningLead() && g.ledCardRank <= kNine &&
                                    g.levelAdvanced && !theirSavedThreeNotrump();
    // 7.1 The master of a long suit partner is out of, dummy's second card below the
    // leader's: cash.
    if (ownLowLeadAdvanced && holdsMasterCard() && dummyLengthOf(c) >= 2 &&
        dummyCard(c, 2) < leaderCard(c, 2) && playedCountOf(c) >= 7 &&
        partnerShowedOutOfCurrentSuit() && workHandLength(c) >= 5 && leaderCard(c, 2) >= kEight &&
        leaderCard(c, 2) < playedCard(c, 4) && leadTopOf(c, decided))
        return true;
    // 7.2 The third trick: W's doubleton top through dummy's queen after the king won.
    if (ownLowLeadAdvanced && t.tricks == 2 && c != w && dealtCard(c, 1) >= kJack &&
        workHandLength(w) == 2 && g.lastTrickWinner.rank == kKing && dummyCard(w, 1) == kQueen &&
        dummyLengthOf(w) <= 2 && dummyCard(c, 1) >= kJack && leadTopOf(w, decided))
        return true;
    // 7.3 Partner's honour lead gone from both hands: the top of dummy's shortest suit.
    if (partnerMadeOpeningLead() && g.ledCardRank >= kTen && t.tricks <= 4 && g.levelAdvanced &&
        dummyLengthOf(o) == 0 && leaderLength(o) == 0 && ledCardTouchesInDummysShortSuit()) {
        const Suit s = shortestSuitNotTrump();
        if (leadTopOf(s, decided)) {
            g.defencePlanSuit = s;
            g.defencePlanSeat = leader;
            g.defencePlanFlag = 1;
        }
        return true;
    }
    // 7.4 Partner's five through dummy's low singleton, the leader short: mark the suit.
    if (w == c && partnerMadeOpeningLead() && g.ledCardRank == kFive && t.tricks == 1 &&
        dummyLengthOf(o) == 1 && dummyCard(o, 1) <= kFour && workHandLength(c) <= 2 &&
        leaderCard(c, 1) <= kFour) {
        g.defenceTarget = c;
        return true;
    }
    // 7.5 Partner's low lead through dummy's short low holding: back to partner.
    if (w == c && partnerMadeOpeningLead() && g.ledCardRank <= kFive && t.tricks <= 4 &&
        dummyLengthOf(o) <= 1 && dummyCard(o, 1) <= kNine && pickCardIn(c, decided)) {
        if (leaderLength(c) == 2 && leaderCard(c, 1) <= kNine) g.chosenCardIndex = 1;
        return true;
    }
    // 7.6 The leader's five led from the master of its target suit: switch to W's length.
    if (c != w && g.callLevel <= '3' && g.ledCardRank == kFive && c == g.defenceTarget && c == o &&
        t.tricks <= 4 && leaderMadeOpeningLead()) {
        if (workHandLength(w) >= 4 && dummyOriginalLengthOf(w) <= 3 &&
            dummyOriginalLengthOf(c) == 2 && holdsMasterCard()) {
            g.chosenSuit = w;
            if (leadLowInChosenSuit(decided)) g.leadMemo = w;
        }
        return true;
    }
    return false;
}

// Rule 8: the card in the current suit at the second trick and later.
void currentSuitCard(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit c = g.curSuit;
    const Suit o = g.ledCardSuit;
    const Seat leader = g.curSeat;
    const Suit dummyLong = g.countedLongestSuit;
    // 8.1 The second trick: low from a short low holding in dummy's low suit.
    if (t.tricks == 1 && g.ledCardRank <= kSix && dummyLowSuitOtherThan(kNoSuit) &&
        g.chosenSuit == c && workHandLength(c) <= 2 && leaderCard(c, 1) <= kTen &&
        leadLowIn(c, decided))
        return;
    // 8.2 The ace of the leader's long suit, dummy out of it: cash.
    if (workHandLength(c) >= 5 && dealtCard(c, 1) == kAce && leaderCard(c, 1) == kAce &&
        (dealtCard(c, 2) == kTen || dealtCard(c, 2) == kJack) && dummyLengthOf(c) == 0 &&
        leaderMadeOpeningLead() && playedCountOf(c) >= 7 && !partnerSuitMark(c) &&
        leadTopOf(c, decided))
        return;
    // 8.3 Partner's bid suit led by the leader from a short holding: partner's card at the
    // first trick says whether to go on.
    const CallChars ours = ourLastBidCopy();
    if (t.tricks > 0 && g.callLevel <= '5' && ours[kCallLetter] == seatLetter(partnerOf(leader)) &&
        strainIndex(ours[kCallStrain]) == c && workHandLength(c) <= 2 && dealtCard(c, 2) <= kNine &&
        dummyLengthOf(c) >= 3 && dummyCard(c, 1) <= kTen && playedCard(c, 3) <= kTen &&
        leaderMadeOpeningLead() && playedCountOf(c) < 5 && !partnerSuitMark(c) &&
        currentSuitLengthAtDeal() <= 2) {
        const Rank third = g.trickHistory[1][3].rank;
        const bool goOn = reversedSignals() ? third <= kSix : third >= kSeven && third <= kJack;
        if (goOn && pickCardIn(c, decided)) return;
    }
    // 8.4 The second trick: a short low holding back to partner over dummy's singleton honour.
    if (t.tricks == 1 && g.callLevel <= '5' && partnerMadeOpeningLead() && g.ledCardRank <= kSix &&
        workHandLength(c) <= 2 && dealtCard(c, 2) <= kNine && dummyLengthOf(c) == 1 &&
        dummyCard(c, 1) >= kJack && playedCard(c, 2) >= kJack && currentSuitLengthAtDeal() <= 2 &&
        pickCardIn(c, decided))
        return;
    // 8.5 Low cards on both sides and the right-hand opponent out: on with the suit.
    const bool lowCards =
        leaderCard(c, 1) <= kJack && dummyCard(c, 1) <= kJack &&
        (!rankPlayed(c, kQueen) ||
         (leaderCard(c, 1) <= kTen && dummyCard(c, 1) <= kTen && !rankPlayed(c, kJack)));
    if (lowCards && rhoSuitMark() && !partnerMarkInCurrentSuit() && pickCardIn(c, decided)) return;
    // 8.6 Partner encourages in a suit neither the leader nor dummy rules.
    if (c != g.defenceTarget && c != dummyLong && playedCountOf(c) >= 8 && !holdsMasterCard() &&
        !dummyHoldsMaster() && partnerSignalEncourages(c) && dummyCard(c, 1) <= kJack &&
        !partnerSuitMark(c) && pickCardIn(c, decided))
        return;
    // 8.7 Dummy's bare master beside its long suit: knock it out.
    if (c != g.defenceTarget && playedCountOf(c) < 5 && inSuitRange(dummyLong) && dummyLong != c &&
        dummyLengthOf(dummyLong) >= 5 && dummyCard(dummyLong, 2) >= kJack && !holdsMasterCard() &&
        dummyHoldsMaster() && dummyLengthOf(c) <= 1 && !partnerSuitMark(c) &&
        pickCardIn(c, decided))
        return;
    // 8.8 The leader's ten lead through dummy's major honour, the top honours gone.
    const Seat won = firstTrickWinner();
    if (leaderMadeOpeningLead() && g.ledCardRank == kTen && won != leader &&
        won != partnerOf(leader) && g.trickHistory[1][3].rank <= kFive && isMajorSuit(o) &&
        dummyLengthOf(o) >= 3 && dummyCard(o, 1) >= kTen && dummyCard(o, 1) <= kKing &&
        dummyCard(o, 2) <= kEight && leaderLength(o) >= 2 && playedCard(o, 1) >= kKing &&
        playedCard(o, 3) <= kNine) {
        leadTopOf(c, decided);
    }
}

// Rule 10: suits headed by the ace. Answers whether the group ends.
bool aceSuits(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    // 10.1 The leader's ace lead under dummy's honour: low in an untouched K-Q suit.
    if (pickSuitHeadedByAce() && leaderMadeOpeningLead() && g.ledCardSuit == g.chosenSuit &&
        dummyCard(g.chosenSuit, 1) >= kQueen && findUnbidKingQueenSuitUnplayed() &&
        leadLowInChosenSuit(decided))
        return true;
    // 10.2 Early, a short unbid suit with the nine third.
    if (g.callLevel <= '5' && t.tricks <= 4 && findShortSuitNineThirdUnbid()) {
        leadTopOf(g.chosenSuit, decided);
        return true;
    }
    // 10.3 Early, with an ace elsewhere: low in the five-card suit under dummy's top honour
    // when the points place partner's range.
    if (t.tricks > 4 || !pickSuitHeadedByAce()) return false;
    const Suit a = g.chosenSuit;
    const Suit l = longestSuit();
    if (a == g.defenceTarget || dummyTwoHighCardsInChosenSuit() || !inSuitRange(l) ||
        workHandLength(l) != 5 || l == a || playedCountOf(l) != 0 || dealtCard(l, 2) < kTen ||
        dealtCard(l, 3) > kNine || dummyCard(l, 1) < kKing || dummyCard(l, 2) > kNine)
        return false;
    const std::int32_t points = g.bidderHcp + g.playSeatHcp;
    const bool range = ((points == 23 || points == 24) && ourConvention("myT15_17")) ||
                       ((points == 22 || points == 23) && ourConvention("myT16_18")) ||
                       ((points == 26 || points == 27) && ourConvention("myT12_14"));
    if (!range) return false;
    g.chosenSuit = l;
    if (leadLowInChosenSuit(decided)) {
        g.leadMemo = l;
        g.defencePlanSuit = l;
        g.defencePlanSeat = g.curSeat;
    }
    return true;
}

// Rule 11: more ace and honour suits; the group's last rules.
void moreAceAndHonourSuits(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Suit dummyLong = g.countedLongestSuit;
    const Suit target = g.defenceTarget;
    // 11.1 Early, a second-best top card nearly the last of its suit: low.
    if (t.tricks <= 4 && findNearlyExhaustedSecondBestSuit() && leadLowInChosenSuit(decided))
        return;
    // 11.2 A-K-J bare over dummy's Q-10 untouched: the king, and the suit recorded as ours.
    if (pickSuitHeadedByAce()) {
        const Suit a = g.chosenSuit;
        if (dummyLengthOf(a) >= 3 && dummyCard(a, 1) == kQueen && dummyCard(a, 2) == kTen &&
            playedCountOf(a) == 0 && leaderLength(a) == 3 && leaderCard(a, 2) == kKing &&
            leaderCard(a, 3) == kJack && leadCardAt(a, 2, decided)) {
            g.signalSuit = a;
            recordSeatSuit();
            return;
        }
    }
    // 11.3 The second trick, the ace of dummy's long suit: a king under dummy's ace.
    if (t.tricks == 1 && g.callLevel <= '5' && inSuitRange(dummyLong) &&
        playedCountOf(dummyLong) == 0 && leaderCard(dummyLong, 1) == kAce &&
        leaderCard(dummyLong, 2) <= kSeven && dummyLengthOf(dummyLong) >= 4 &&
        dummyCard(dummyLong, 4) >= kEight && dummyOriginalLengthOf(dummyLong) >= 5 &&
        findDummyLongLowSuit() != kNoSuit && pickSuitDummyAceOverLow() &&
        leaderCard(g.chosenSuit, 1) == kKing && leadTopOf(g.chosenSuit, decided))
        return;
    // 11.4 An ace over dummy's queen: low.
    if (pickSuitHeadedByAce()) {
        const Suit a = g.chosenSuit;
        std::int32_t first = kNoSuit;
        std::int32_t second = kNoSuit;
        if (dummyLengthOf(a) >= 2 && dummyCard(a, 1) == kQueen && playedCard(a, 1) != kKing &&
            (t.tricks < 8 || playedCountOf(a) < 4 || !longSuitsPattern(first, second)) &&
            leadLowIn(a, decided))
            return;
    }
    // 11.5 Early, a master beside dummy's six-card suit: cash it.
    if (t.tricks <= 5 && findSuitWithSeatMaster()) {
        const Suit m = g.chosenSuit;
        if (m != target && dummyLengthOf(m) <= 1 && inSuitRange(dummyLong) && dummyLong != m &&
            dummyLengthOf(dummyLong) >= 6 && playedCountOf(dummyLong) < 5 && leadTopOf(m, decided))
            return;
    }
    // 11.6 The leader's long suit dummy is out of: its top.
    if (pickSuitHeadedByAce() || findSuitWithSeatMaster()) {
        const Suit s = g.chosenSuit;
        const Suit l = longestSuit();
        if (s != target && inSuitRange(dummyLong) && s != dummyLong && inSuitRange(l) && l != s &&
            workHandLength(l) >= 5 && dummyLengthOf(l) == 0 && leaderLength(l) >= 3 &&
            playedCountOf(l) >= 3 && leadTopOf(l, decided))
            return;
    }
    // 11.7 An ace dummy cannot catch; A-Q-J-10 with the king placed; K-x-J; W from a short
    // holding after partner's low lead.
    if (pickSuitHeadedByAce()) {
        const Suit a = g.chosenSuit;
        if (a != target && a != dummyLong && !(dummyCard(a, 1) == kKing && dummyLengthOf(a) >= 2) &&
            aceTenaceOverDummy() != a && !dummyTwoHighCardsInChosenSuit() && leadTopOf(a, decided))
            return;
    }
    if (findAceQueenJackTenSuit() && leadTopOf(g.chosenSuit, decided)) return;
    if (findKingJackSuit(false) && leadTopOf(g.chosenSuit, decided)) return;
    if (w != target && t.tricks == 1 && partnerMadeOpeningLead() && g.ledCardRank <= kFive &&
        workHandLength(w) <= 3 && leaderHolds(w) && dummyLengthOf(w) <= 1 &&
        dummyCard(w, 1) < leaderCard(w, 1) && leadTopOf(w, decided))
        return;
    g.curSuit = w;
}

}  // namespace

void notrumpDefenceSignalRules(Flag& decided, const NotrumpLeadTerms& t) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWinnerSuit;
    const Seat leader = g.curSeat;
    const Seat partner = partnerOf(leader);
    const Suit o = g.ledCardSuit;
    if (decided) return;

    // 1. Partner discarded the opening-lead suit: a switch from a short honour holding that
    // can set the contract.
    if (t.tricks > 2 && inSeatRange(partner)) {
        const TheDeckRec& card = g.lastTrick[partner];
        if (card.seat == partner && card.suit != g.lastTrick[1].suit && card.suit == o &&
            partnerMadeOpeningLead()) {
            g.curSuit = o;
            if (suitNotLedBySide() && chooseDefenceSwitchSuit()) {
                const Suit s = g.chosenSuit;
                const Rank top = dealtCard(s, 1);
                if (dummyCard(s, 2) <= kTen && leaderCard(s, 2) <= kTen && playedCountOf(s) == 0 &&
                    workHandLength(s) == 3 && (top == kJack || top == kQueen) &&
                    (wouldSetContractWith(3) || wouldSetContractWith(4))) {
                    leadTopOf(s, decided);
                }
            }
        }
    }

    // 2. The fourth trick, partner's low switch under dummy's low cards: back to it.
    const Suit c2 = g.curSuit;
    const TheDeckRec& thirdLead = g.trickHistory[3][1];
    if (!decided && t.tricks == 3 && c2 != o && partnerMadeOpeningLead() &&
        dummyCard(c2, 1) <= kTen && c2 != g.trickHistory[2][1].suit && thirdLead.seat == partner &&
        thirdLead.rank <= kFive) {
        pickCardIn(c2, decided);
    }

    // 3. Their two majors, the leader's long major untouched: switch to it.
    const Suit e = t.longestHeld;
    const Suit pair = g.ewPlayPair[1];
    if (!decided && isMajorSuit(e) && playedCountOf(e) < 2 && t.tricks <= 6 && inSuitRange(pair) &&
        pair == g.defenceTarget && pair != o && playedCountOf(pair) < 10 && !leaderHolds(pair) &&
        dummyLengthOf(pair) == 0 && theirTwoMajors() && !dummyHoldsMasterIn(e)) {
        g.chosenSuit = e;
        if (!holdsMasterInSuit(e)) {
            if (leadLowInChosenSuit(decided)) return;
        } else {
            leadTopOf(e, decided);
        }
    }

    // 4. Partner led the last trick low and its card holds: back with the lowest card.
    const TheDeckRec& led = g.lastTrick[1];
    if (!decided && led.seat == partner && led.rank <= kFive) {
        const Suit s = led.suit;
        if (playedCountOf(s) < 5 && g.lastTrick[3].suit == s &&
            g.lastTrick[3].rank == playedCard(s, 1) && !dummyHoldsMasterIn(s) && leaderHolds(s) &&
            !holdsMasterInSuit(s)) {
            leadLowIn(s, decided);
        }
    }

    // 5. Under reversed signals, a suit dummy is out of that partner keeps asking for: its
    // top.
    if (!decided && firstSuitDummyVoidSeatHolds()) {
        const Suit f = g.curSuit;
        const Rank first = partnerSignalCard(f, 1);
        const Rank second = partnerSignalCard(f, 2);
        if (playedCountOf(f) >= 8 && !partnerSuitMark(f) && !holdsMasterCard() &&
            reversedSignals() && !(second != kNoCard && second < first) && leadTopOf(f, decided))
            return;
    }

    // 6. The opening-lead suit.
    Next next = Next::Step;
    if (!decided && inSuitRange(o)) {
        next = openingLeadSuit(decided, t, o);
        if (!decided && (next == Next::Step || next == Next::Rule64)) {
            next = memoSuitOrDummyVoid(decided, t, o);
        }
    }

    // 7. After the opening-lead suit, unless rule 6 went straight on to rule 8.
    bool skipRule8 = false;
    if (!decided && next != Next::Rule8) skipRule8 = afterOpeningLeadSuit(decided, t);

    // 8. The card in the current suit.
    if (!decided && !skipRule8) currentSuitCard(decided, t);

    // 9. Back to W; a decision ends the group.
    g.curSuit = w;
    if (decided) return;

    // 10. Suits headed by the ace.
    if (aceSuits(decided, t)) return;

    // 11. More ace and honour suits.
    moreAceAndHonourSuits(decided, t);
}
