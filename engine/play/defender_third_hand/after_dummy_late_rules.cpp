// The defence after dummy's card, second rule block: whether third hand wins over dummy's card,
// ducks, unblocks or signals, with the reading of partner's strength at the first trick of a
// notrump contract from the points we can see and the opponents' notrump range.
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/defender_third_hand/after_dummy_actions.h"
#include "engine/play/defender_third_hand/defence_after_dummy.h"
#include "engine/play/defender_third_hand/defence_holding_tests.h"
#include "engine/play/defender_third_hand/defence_support_tests.h"
#include "engine/play/defender_third_hand/defender_third_state.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/suit_pickers.h"
#include "engine/play/east_west_defence/defender_predicates.h"
#include "engine/play/notrump/honour_layouts.h"
#include "engine/play/notrump/winner_tests.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/following.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/signal_cards.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using namespace third_hand;

// What the block fixes at entry.
struct LateState {
    DefenderThirdState d;
    bool counted = false;  // every trump placed; false in notrump
};

// Our second card of the suit led, committed.
void playSecond(const DefenderThirdState& d, Flag& decided) {
    sharedGlobal().curSuit = d.led;
    playSecondCardFromTop(decided);
}
// The cheapest marking of the winning cards; the card stands only when the closing block has
// chosen one on this pass.
void refresh(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    g.curSuit = d.led;
    refreshEastWestCardChoice(true);
    g.curSuit = d.led;
    if (g.defenderPlanValue > 0) commit(decided);
}
// Partner opened the deal with this card rank in the suit.
bool partnerOpenedWith(Suit suit, Rank rank) {
    const AGlobal& g = sharedGlobal();
    return partnerLetterIs(g.leaderLetter) && g.ledCardSuit == suit && g.ledCardRank == rank;
}
// Trumps may still be ruffed by our left-hand opponent alone.
bool lhoRuffThreat(const LateState& l) {
    return trumpContract() && !l.counted && sideFlagPairTestA();
}

// Rules 1 to 17: dummy's card wins and we may beat it; true when the block ends.
bool beatingDummy(const LateState& l, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DefenderThirdState& d = l.d;
    const Suit s = d.led;
    const Suit t = d.trumps;
    const TheDeckRec& w = winner();
    const int tricks = d.tricks;
    const bool trump = trumpContract();
    const bool notrump = !trump;
    const bool rev = reversedSignals();
    const bool dummyWins = !partnerWinning();
    const bool beat = canBeat();
    const bool master = seatLength() > 0 && holdsMasterCard();
    g.curSuit = s;
    const int played = playedCountOf(s);
    const Rank o1 = seatRank(1);
    const Rank o2 = seatRank(2);
    const Rank o3 = seatRank(3);
    const Rank d1 = dummyRankIn(s, 1);
    const Rank d2 = dummyRankIn(s, 2);
    const bool ourLongSuit = longestSuit() == s;
    // Rule 1. Our ace over dummy's king, dummy winning.
    if (beat && dummyWins && d1 == kKing && o1 == kAce) {
        // 1.1 A tenace that the played cards complete: the second card.
        if ((o2 == kTen && highCardPlayedInSuit(kJack) && d2 == kQueen) ||
            (o2 == kJack && !highCardPlayedInSuit(kQueen))) {
            playSecond(d, decided);
            return true;
        }
        // 1.2 Early, dummy's long suit and two tricks to set: plan it, the suit-led chooser.
        if (tricks <= 4 && trump && s == g.countedLongestSuit && s != t && !l.counted &&
            played < 5 && wouldSetContractWith(2)) {
            g.curSuit = s;
            g.defencePlanSuit = s;
            g.defencePlanSeat = g.curSeat;
            suitLedRules(d, decided);
            return true;
        }
        g.curSuit = s;
        // 1.3 Notrump at the first trick: signal behind dummy's bare honour, else win or low.
        if (tricks == 0 && notrump) {
            if (dummyLength(s) == 1 && d1 >= kQueen && o2 <= kNine && seatLength() >= 3 &&
                w.rank >= kQueen) {
                signalLed(d, decided);
                return true;
            }
            if (master && d1 >= kQueen && (o2 <= w.rank || dummyLength(s) >= 2)) {
                winOrLow(d, decided);
                return true;
            }
        }
        // 1.4 The first trick, partner's lead by the agreement: the suit-led chooser.
        if (tricks == 0 && ((rev && ledRank() >= kSeven) || (!rev && ledRank() <= kSixRank))) {
            suitLedRules(d, decided);
            return true;
        }
        // 1.5 Otherwise refresh the choice.
        refresh(d, decided);
        return true;
    }
    // Rule 2. Second trick, a new suit through dummy's honour: the second card, or signal.
    if (trump && tricks == 1 && g.signalSuit != s && s != g.ledCardSuit && beat && master &&
        dummyWins && dummyLength(s) >= 2 && d1 >= kJack) {
        if (s != t && d1 >= kQueen && o2 >= kTen && workHandLength(s) <= 4 &&
            ledRank() <= kSixRank) {
            playSecond(d, decided);
            return true;
        }
        g.curSuit = s;
        if (!rev) {
            chooseSignalCard(decided);
            g.curSuit = s;
            if (decided) {
                recordLedSuitAsSignal(d);
            } else {
                g.curCardIndex = 1;
                decided = 1;
            }
        } else {
            winOrLow(d, decided);
            recordLedSuitAsSignal(d);
        }
        return true;
    }
    // Rule 3. First trick, our honour third over dummy's doubleton, a trump stopper: the
    // second card, and plan the suit.
    if (trump && tricks == 0 && s != t && beat && master && dummyWins && dummyLength(s) == 2 &&
        d1 >= kJack && o1 >= kJack && seatLength() == 3 && ledRank() <= kSixRank &&
        suitStopper(t)) {
        playSecond(d, decided);
        g.defencePlanSuit = s;
        g.defencePlanSeat = g.curSeat;
        return true;
    }
    g.curSuit = s;
    // Rule 4. Dummy short with trumps, or the trump suit early: the suit-led chooser.
    if (trump && ((s != t && beat && master && dummyWins && tricks <= 5 && dummyLength(s) <= 2 &&
                   dummyLength(t) > 0) ||
                  (beat && s == t && !master && dummyWins && tricks == 0))) {
        suitLedRules(d, decided);
        return true;
    }
    const bool overDummyHonour = d1 >= kJack && d1 < o1;
    // Rule 5. Notrump, our long suit over dummy's honour, nearly all placed: the second card.
    if (notrump && overDummyHonour && w.rank < o2 && ourLongSuit && seatLength() + played >= 10 &&
        master) {
        playSecond(d, decided);
        return true;
    }
    // Rule 6. First trick in notrump, our long suit over dummy's honour: refresh the choice.
    if (tricks == 0 && notrump && dummyWins && beat && overDummyHonour && w.rank < o2 &&
        ourLongSuit && playedRank(s, 1) != kAce) {
        refresh(d, decided);
        return true;
    }
    // Rule 7. Advanced, early in notrump, our long suit over dummy's honour: win or low.
    if (g.levelAdvanced && tricks <= 4 && notrump && overDummyHonour && ourLongSuit &&
        playedRank(s, 1) != kAce) {
        winOrLow(d, decided);
        return true;
    }
    if (beat) {
        // 8.1 Notrump, Q-J short over dummy's low cards: the suit-led chooser.
        if (tricks == 0 && o2 == kJack && o1 == kQueen && seatLength() <= 3 && notrump &&
            ledRank() <= kSixRank && dummyLength(s) <= 2 && d1 < kQueen && w.rank < kQueen &&
            dummyWins) {
            suitLedRules(d, decided);
            return true;
        }
        // 8.2 Notrump, queen third over dummy's middle card: win or low.
        if (tricks == 0 && o1 == kQueen && o2 <= kEight && seatLength() == 3 && notrump &&
            ledRank() <= kSixRank && w.rank >= kNine && w.rank < d1 && dummyWins) {
            winOrLow(d, decided);
            return true;
        }
        // 8.3 Later, dummy's top card just above our second: the second card.
        if (tricks >= 1 && played < 4 && o1 >= kJack && seatLength() >= 2 && trump &&
            (l.counted || !sideFlagPairTestA()) && w.rank < o1 && d1 == o2 + 1 && !master &&
            dummyWins) {
            playSecond(d, decided);
            return true;
        }
    }
    // Rule 9. Our honour next to dummy's over partner's honour: win or low.
    if ((notrump || l.counted || !sideFlagPairTestA()) && played < 4 && w.rank >= kTen &&
        ((d1 == w.rank + 1 && o1 == w.rank + 2) || (d1 + 1 == w.rank && o1 == w.rank + 1)) &&
        !master && dummyWins && o2 <= kTen && seatLength() >= 3) {
        winOrLow(d, decided);
        return true;
    }
    // Rule 10. 3NT bid straight, a strong hand with K-J short behind dummy's ace: the jack,
    // and plan the suit.
    if (tricks == 0 && g.bidderHcp >= 14 && notrump && g.callLevel == '3' &&
        d.ourBid[kCallLevel] == kUnset && theirSavedCallD(3) == kUnset && ledRank() <= kSixRank &&
        d1 == kAce && dummyLength(s) <= 2 && d2 <= kJack && o1 == kKing && o2 == kJack &&
        seatLength() <= 3) {
        playSecond(d, decided);
        g.defencePlanSuit = s;
        g.defencePlanSeat = g.curSeat;
        return true;
    }
    // Rule 11. Early, low contract, our two honours over dummy's short holding: the second card.
    if (tricks <= 3 && g.callLevel < '4' && o1 >= kJack && (notrump || l.counted) && o2 > w.rank &&
        o2 >= kNine && d1 < o1 && !master && dummyWins && played >= 6 &&
        dummyOriginalLength() <= 3) {
        playSecond(d, decided);
        return true;
    }
    // Rule 12. First trick, our A-Q over dummy's K-J elsewhere: the top card.
    if (trump && tricks == 0 && o2 == kQueen && dummyHolds(s) && w.rank < o1 && !master &&
        dummyWins && dummyMasterSuitOtherThan(s) != kNoSuit) {
        const bool tenace = hasAceQueenAgainstDummyKingJack();
        g.curSuit = s;
        if (tenace) {
            g.curCardIndex = 1;
            recordCardToPlay();
            decided = 1;
            return true;
        }
    }
    g.curSuit = s;
    // Rule 13. Our honours and dummy's equal in turn: the second card.
    if (o1 >= kJack && !lhoRuffThreat(l) && w.rank < o1 && !master && dummyWins &&
        equivalent(o1, d1) && equivalent(d1, d2) && equivalent(d2, o2)) {
        playSecond(d, decided);
        return true;
    }
    // Rule 14. Our honour beats the trick without the master: the suit-led chooser.
    if (o1 >= kJack && !lhoRuffThreat(l) && o1 > w.rank && !master && dummyWins) {
        suitLedRules(d, decided);
        return true;
    }
    // Rule 15. A planned or noted suit: our card just above dummy's top card, when it beats W.
    if (beat && master && dummyWins && (sidePlannedCurrentSuit() || isSuitNoted()) && d1 >= kJack &&
        (notrump || !lhoSuitMark() || (trump && pairedOpponentVoidInTrumps()))) {
        g.curSuit = s;
        if (cardTouchingDummyTop()) {
            const Rank card = cursorCardRank();
            if (card > w.rank && card < d1) {
                recordCardToPlay();
                decided = 1;
                return true;
            }
        }
    }
    g.curSuit = s;
    // Rule 16. Advanced, first trick in notrump, dummy's king over partner's low card, our ace
    // over dummy's queen: signal with normal signals, else win or low.
    if (g.levelAdvanced && tricks == 0 && notrump && beat && dummyWins && w.rank == kKing &&
        o1 == kAce && seatLength() >= 2 && d1 == kQueen && ledRank() <= kSixRank) {
        if (!rev) {
            chooseSignalCard(decided);
            g.curSuit = s;
            if (decided) recordLedSuitAsSignal(d);
            return true;
        }
        winOrLow(d, decided);
        return true;
    }
    if (!(beat && master && dummyWins)) return false;
    // Rule 17. We hold the master and dummy wins.
    // 17.1 The top card would win later, or our long tenace: the lowest of our touching pair.
    if (simulateTopCardPlay() || (tricks <= 4 && notrump && longSuitTenaceOverDummy())) {
        g.curSuit = s;
        playIndex(heldSlot(o3 != kNoCard && o3 + 1 == o2 ? 3 : 2), decided);
        return true;
    }
    g.curSuit = s;
    // 17.2 A short holding at the first trick: the suit-led chooser.
    if (tricks == 0 && seatLength() <= 2) {
        suitLedRules(d, decided);
        return true;
    }
    // 17.3 The trump suit: win or low.
    if (trump && s == t) {
        winOrLow(d, decided);
        return true;
    }
    const bool kingOpening = trump && tricks == 1 && partnerOpenedWith(s, kKing);
    // 17.4 Partner's king opening, dummy's ten second and our ten second: the second card.
    if (kingOpening && d2 >= kTen && workHandRank(s, 2) >= kTen) {
        playSecond(d, decided);
        return true;
    }
    // 17.5 Partner's king opening, our length and the jack still out: win or low.
    if (kingOpening && dummyHolds(s) && workHandLength(s) >= 4 && !highCardPlayedInSuit(kJack)) {
        winOrLow(d, decided);
        return true;
    }
    // 17.6 The suit well played with honours gone: our second honour.
    if (w.suit == s && (notrump || l.counted || s == t) && o2 >= kJack && o2 >= w.rank &&
        played >= 4 && playedRank(s, 1) >= kJack && d1 >= kJack) {
        playSecond(d, decided);
        return true;
    }
    // 17.7 The first trick: with trumps the suit-led chooser; in notrump read partner's
    // strength from the points we see.
    if (tricks == 0) {
        if (trump) {
            suitLedRules(d, decided);
            return true;
        }
        const int seen = g.bidderHcp + g.playSeatHcp;
        const bool partnerBroke = seen >= 26 || (seen >= 23 && theirConvention("myT15_17")) ||
                                  (seen >= 22 && theirConvention("myT16_18"));
        if (partnerBroke && o2 == kQueen && d1 < kQueen && w.rank < kQueen) {
            playSecond(d, decided);
            return true;
        }
        if (!dummyHolds(s) && seatLength() == 3 && o1 == kAce && o2 == kQueen &&
            !isAuctionSuit(s) && d.theirStrain != 't') {
            playSecond(d, decided);
            return true;
        }
    }
    // 17.8 The suit-led chooser, except our A-J-9 or A-Q-x tenace over a low lead in notrump.
    const bool tenaceOverLowLead =
        tricks == 0 && notrump && ledRank() <= kFiveRank &&
        ((workHandRank(s, 1) == kAce && workHandRank(s, 2) == kJack &&
          workHandRank(s, 3) == kNine && d1 >= kQueen && o2 > w.rank && w.rank == kTen) ||
         (workHandLength(s) == 3 && workHandRank(s, 1) == kAce && workHandRank(s, 2) == kQueen &&
          d1 <= kNine && o2 > w.rank));
    if (tenaceOverLowLead) {
        playSecond(d, decided);
    } else {
        suitLedRules(d, decided);
    }
    return true;
}

// Rules 18 to 26: partner's card, count and signals; true when the block ends.
bool partnersCardAndSignals(const LateState& l, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DefenderThirdState& d = l.d;
    const Suit s = d.led;
    const TheDeckRec& w = winner();
    const int tricks = d.tricks;
    const bool trump = trumpContract();
    const bool notrump = !trump;
    const bool rev = reversedSignals();
    const bool pw = partnerWinning();
    const bool beat = canBeat();
    g.curSuit = s;
    const int played = playedCountOf(s);
    const Rank o1 = seatRank(1);
    const Rank g1 = workHandRank(s, 1);
    const int dealt = workHandLength(s);
    // Rule 18. Partner wins late in a suit we were dealt four of: the suit-led chooser.
    if (!beat && (notrump || l.counted) && seatLength() > 0 && pw && played >= 8 && played <= 11 &&
        currentSuitLengthAtDeal() == 4 && workHandRank(s, 2) >= kEight) {
        suitLedRules(d, decided);
        return true;
    }
    // Rule 19. Notrump, partner's honour over dummy's low cards, our short low cards.
    if (tricks == 0 && notrump && pw && w.rank >= kJack && dummyRankIn(s, 1) <= kTen &&
        seatLength() >= 1 && seatLength() <= 2 && o1 <= kTen) {
        if (rev) {
            signalLed(d, decided);
        } else {
            winOrLow(d, decided);
        }
        return true;
    }
    // Rule 20. Notrump, partner's queen lead holds over our honour length.
    if (!beat && played < 3 && pw && notrump && ledRank() == kQueen &&
        (g1 == kKing || g1 == kAce || g1 == kTen) && dealt >= 3) {
        if (rev) {
            winOrLow(d, decided);
        } else if (g1 == kTen) {
            playSecond(d, decided);
        } else {
            signalLed(d, decided);
        }
        return true;
    }
    // Rule 21. Notrump, partner's queen or king holds: count with low cards, else the top.
    if (!g.levelBasic && tricks == 0 && notrump && seatLength() >= 2 && pw &&
        (w.rank == kQueen || w.rank == kKing) &&
        (playedRank(s, 1) < kKing || g1 != kQueen || dealt <= 2)) {
        if (o1 <= kNine) {
            countSignal(d, decided);
        } else {
            g.curCardIndex = 1;
        }
        g.curSuit = s;
        commit(decided);
        return true;
    }
    // Rule 22. Notrump, we cannot beat: our lowest card.
    if (!beat && notrump && !rev && seatLength() > 0) {
        g.curSuit = s;
        if (selectLowestInSuit() != 0) {
            commit(decided);
            return true;
        }
    }
    g.curSuit = s;
    // Rule 23. Notrump, three low cards: win or low.
    if (beat && notrump && o1 <= kEight && seatLength() == 3) {
        winOrLow(d, decided);
        return true;
    }
    // Rule 24. Our own bid elsewhere: a suit-preference card for our ace suit.
    const Suit ourHighest = ourHighestSuitBidIndex();
    const Suit ourLast = ourLastBidStrainIndex();
    if (trump && tricks == 0 && seatLength() >= 2 && d.ourBid[kCallLetter] == g.actingLetter &&
        !holdsMasterCard() && !g.levelBasic &&
        ((inSuitRange(ourHighest) && ourHighest != s) || (inSuitRange(ourLast) && ourLast != s))) {
        g.curSuit = s;
        signalAceSuitPreference(decided);
        return true;
    }
    g.curSuit = s;
    // Rule 25. We can beat with a low honour only: the suit-led chooser.
    if (beat && o1 <= kJack && !pw) {
        suitLedRules(d, decided);
        return true;
    }
    // Rule 26. Reversed signals at the first trick, partner winning: signal.
    if (tricks == 0 && rev && seatLength() > 0 && o1 <= kJack && pw) {
        signalLed(d, decided);
        return true;
    }
    return false;
}

// Rules 27 to 43: the first-trick specials; true when the block ends.
bool firstTrickSpecials(const LateState& l, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const DefenderThirdState& d = l.d;
    const Suit s = d.led;
    const Suit t = d.trumps;
    const TheDeckRec& w = winner();
    const int tricks = d.tricks;
    const bool trump = trumpContract();
    const bool notrump = !trump;
    const bool rev = reversedSignals();
    const bool pw = partnerWinning();
    const bool beat = canBeat();
    g.curSuit = s;
    const bool master = seatLength() > 0 && holdsMasterCard();
    g.curSuit = s;
    const int played = playedCountOf(s);
    const Rank o1 = seatRank(1);
    const Rank o2 = seatRank(2);
    const Rank d1 = dummyRankIn(s, 1);
    const Rank g1 = workHandRank(s, 1);
    const Rank g2 = workHandRank(s, 2);
    const int dealt = workHandLength(s);
    const bool ruffed = trump && s != t && w.suit == t;
    // Rule 27. Dummy void and able to ruff partner's card, our master: the top card, or the
    // suit-led chooser when we plan an honour suit.
    if (trump && w.suit != t && beat && master && pw && dummyLength(t) > 0 && !dummyHolds(s)) {
        if (!followSuitPlan()) {
            g.curSuit = s;
            playTopCard(decided);
            return true;
        }
        g.curSuit = s;
        if (planHonourSuitOverLowDummy()) {
            suitLedRules(d, decided);
            return true;
        }
        g.curSuit = s;
    }
    if (tricks == 0) {
        // 28.1 Partner's major, our ace over the queen with six between us and dummy.
        const char ourStrain = d.ourBid[kCallStrain];
        if (ourLastBidByPartner(d) && (ourStrain == 'h' || ourStrain == 's') && trump &&
            w.suit != t && o1 == kAce && pw && w.rank == kQueen && !followSuitPlan() &&
            heldCountOfCurrentSuit() + dummyLength(s) == 6 && o2 != kKing && d1 != kKing) {
            suitLedRules(d, decided);
            return true;
        }
        g.curSuit = s;
        // 28.2 Partner's jack, our king second of four: unblock the king and plan the suit.
        if (pw && o2 == kKing && ledRank() == kJack && seatLength() >= 4 && dummyLength(s) >= 2) {
            g.curCardIndex = 2;
            recordCardToPlay();
            g.defencePlanSuit = s;
            g.defencePlanSeat = g.curSeat;
            decided = 1;
            return true;
        }
        // 28.3 Our ace with dummy's low short trumps and its queen suit under our ace.
        if (trump && o1 == kAce && dummyRankIn(t, 1) <= kNine && dummyLength(t) <= 2 &&
            planDummyQueenSuitUnderAce()) {
            suitLedRules(d, decided);
            return true;
        }
        g.curSuit = s;
    }
    if (trump && tricks == 0) {
        // 29.1 Normal signals, our ace over dummy's card just below partner's: signal-or-low.
        if (!rev && o1 == kAce && seatLength() >= 2 && ledRank() >= kSeven && d1 + 1 == ledRank() &&
            aceCount() <= 1 && o2 != kKing &&
            (!pickSideSuitSeatIsVoidIn() || seatLengthIn(t) == 0)) {
            signalLed(d, decided);
            return true;
        }
        g.curSuit = s;
        // 29.2 Our ace, dummy's long suit without its ace, declarer passed: plan our Q-10.
        const Suit longSuit = g.countedLongestSuit;
        if (o1 == kAce && seatLength() >= 2 && longSuit > 0 && longSuit != t &&
            dummyRankIn(longSuit, 4) >= kTen && dummyRankIn(longSuit, 1) != kAce &&
            seatRankIn(longSuit, 1) != kAce && planQueenTenOverDummy() && declarerIsPassedHand()) {
            suitLedRules(d, decided);
            return true;
        }
        g.curSuit = s;
        // Rule 30. Our ace under partner's honour and a master elsewhere: the suit-led chooser.
        if (o1 == kAce && pw && w.rank >= kJack && d1 != kKing &&
            findSuitWithMaster(false, false)) {
            suitLedRules(d, decided);
            return true;
        }
        g.curSuit = s;
    }
    // Rule 31. Advanced 3NT after Stayman, our king behind dummy's bare ace: win or low.
    if (g.levelAdvanced && notrump && g.callLevel == '3' && tricks == 0 &&
        (s == kSpades || s == kHearts) && pw && w.rank >= kJack && theirSideBidStayman() &&
        o1 == kKing && g.bidderHcp + g.playSeatHcp >= 24 && dummyLength(s) == 1 && d1 == kAce &&
        dealt <= 3 && aceCount() >= 2) {
        winOrLow(d, decided);
        return true;
    }
    // Rule 32. Dummy's master just above our top card: the suit-led chooser.
    if (o1 > w.rank && !ruffed && (notrump || !opponentShowedOutOfCurrentSuit())) {
        g.curSuit = s;
        if (dummyMasterJustAboveOurTop()) {
            suitLedRules(d, decided);
            return true;
        }
    }
    g.curSuit = s;
    // Rule 33. Partner's suit nearly run, the setting tricks in trumps: the suit-led chooser,
    // and plan the suit.
    if (trump && w.rank < o1 && seatLength() == 2 && partnerLetterIs(g.leaderLetter) &&
        g.ledCardSuit == s && master && played == 10 && playedCountOf(t) == 0 && !ruffed &&
        !dummyHolds(s) && !lhoSuitMark() && seatRankIn(t, 1) == kJack &&
        seatRankIn(t, 3) == kNine && dummyRankIn(t, 1) == kQueen && wouldSetContractWith(2) &&
        findSuitWithMasterForPlay(s) == kNoSuit) {
        g.curSuit = s;
        suitLedRules(d, decided);
        g.defencePlanSuit = s;
        g.defencePlanSeat = g.curSeat;
        return true;
    }
    g.curSuit = s;
    // Rule 34. Partner's queen over dummy's length, our ace: the suit-led chooser.
    if (trump && tricks == 0 && s != t && pw && w.rank == kQueen && o1 == kAce && d1 != kKing &&
        dummyLength(s) >= 2) {
        suitLedRules(d, decided);
        return true;
    }
    // Rule 35. Notrump, our long ace-ten under partner's queen with entries: run the suit.
    if (notrump && tricks == 0 && o1 == kAce && o2 == kTen && seatRank(4) >= kSeven &&
        seatLength() >= 6 && pw && w.rank == kQueen && aceCount() >= 3 && dummyLength(s) <= 1) {
        suitLedRules(d, decided);
        g.leadMemo = s;
        g.defencePlanSuit = s;
        g.defencePlanSeat = g.curSeat;
        return true;
    }
    // Rule 36. Normal signals, our ace over dummy's low cards, partner's queen: signal-or-low.
    if (tricks == 0 && !rev && o1 == kAce && o2 <= kNine && dummyHolds(s) && d1 <= kNine && pw &&
        w.rank == kQueen && aceCount() >= 2) {
        signalLed(d, decided);
        return true;
    }
    // Rule 37. Our K-10 against dummy's A-J elsewhere: the suit-led chooser and plan it.
    if (tricks == 0 && g.callLevel < '5' && o1 == kAce && findSuitWithMasterForPlay(s) == kNoSuit &&
        findKingTenAgainstDummyAceJack()) {
        // The plan is the K-10-x suit found here, kept over the suit-led choice, whose own
        // pickers may leave another suit chosen.
        const Suit x = g.chosenSuit;
        g.curSuit = s;
        if (findDummyAceSuit(x, false) == 0) {
            g.curSuit = s;
            suitLedRules(d, decided);
            noteDefencePlan(x, true);
            return true;
        }
    }
    g.curSuit = s;
    // Rule 38. Notrump, partner's jack over dummy's low card, our king third: the chooser.
    if (notrump && tricks == 0 && dummyLength(s) <= 1 && d1 <= kNine && dealt == 3 && g1 == kKing &&
        g2 <= kNine && ledRank() == kJack && pw) {
        suitLedRules(d, decided);
        return true;
    }
    // Rule 39. Partner's queen after an ace opening elsewhere we still hold: plan that suit.
    const Suit opening = g.ledCardSuit;
    if (tricks <= 2 && played < 3 && s != t && pw && w.rank == kQueen && dealt >= 3 && g1 == kAce &&
        g2 <= kTen && dummyHolds(s) && d1 <= kTen && partnerLetterIs(g.leaderLetter) &&
        g.ledCardRank == kAce && inSuitRange(opening) && opening != s &&
        seatLengthIn(opening) > 0 && dummyRankIn(opening, 1) <= kQueen) {
        suitLedRules(d, decided);
        noteDefencePlan(opening, true);
        return true;
    }
    // Rule 40. After the first trick the block ends here.
    if (tricks != 0) return true;
    // Rule 41. Notrump, partner's jack over dummy's low cards, our king with length: the
    // chooser.
    if (notrump && dummyLength(s) <= 2 && d1 <= kNine && (dealt == 3 || dealt == 4) &&
        g1 == kKing && g2 <= kNine && ledRank() == kJack && pw) {
        suitLedRules(d, decided);
        return true;
    }
    // Rule 42. Advanced only: partner's king in our side's suit, our ten second: the second.
    if (!g.levelAdvanced) return true;
    if (trump && s != t && pw && w.rank == kKing && dummyHolds(s) && o2 >= kTen &&
        ourHighestSuitBidIndex() == opening) {
        playSecond(d, decided);
        return true;
    }
    // Rule 43. Dummy's singleton and long suit with the queen third, our honour suit over
    // dummy's low cards: keep the card at the cursor.
    const Suit longSuit = g.countedLongestSuit;
    if (trump && s != t && g.callLevel < '6' && dummyLength(s) == 1 && master && longSuit > 0 &&
        longSuit != t && dummyRankIn(longSuit, 3) == kQueen && dummyLength(longSuit) >= 5 &&
        findHonourSuitOverLowDummy(opening)) {
        const Suit x = g.chosenSuit;
        g.curSuit = s;
        if (inSuitRange(x) && workHandRank(x, 1) >= kQueen && !holdsMasterInSuit(x)) {
            g.curSuit = s;
            if (!seatHoldsCursorCard()) g.curCardIndex = seatLength();
            commitPlayDecision(decided);
        }
    }
    g.curSuit = s;
    return true;
}

}  // namespace

void eastWestDefenderAfterDummyLate(Flag& decided) {
    AGlobal& g = sharedGlobal();
    LateState l;
    l.d.tricks = completedTrickCount();
    l.d.led = g.currentTrick[1].suit;
    if (!inSuitRange(l.d.led)) return;
    l.d.trumps = g.trumpContract ? g.trumpSuit : kNoSuit;
    l.counted = g.trumpContract && trumpsAccountedFor();
    l.d.trumpsCounted = l.counted;
    l.d.ourBid = ourLastBidCopy();
    l.d.theirLevel = theirLastBid(1);
    l.d.theirStrain = theirLastBid(2);
    g.curSuit = l.d.led;
    if (beatingDummy(l, decided) || decided) return;
    g.curSuit = l.d.led;
    if (partnersCardAndSignals(l, decided) || decided) return;
    g.curSuit = l.d.led;
    firstTrickSpecials(l, decided);
}
