// The defender's third-hand rules when we cannot follow, when declarer has ruffed partner's
// lead, or when an ace wins the trick.
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/void_card_choice.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/defender_third_hand/defence_support_tests.h"
#include "engine/play/defender_third_hand/defender_third_state.h"
#include "engine/play/defender_third_hand/third_hand_holdings.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/following/ruff_when_void.h"
#include "engine/play/north_defence/defence_pickers.h"
#include "engine/play/north_defence/shared_play_tests.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/following.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/signal_cards.h"

namespace {

using namespace third_hand;

constexpr Rank kFiveRank = 4;

bool voidIn(Suit suit) {
    return seatLengthIn(suit) == 0;
}
bool noTrumpPlayed(const DefenderThirdState& d) {
    return playedRank(d.trumps, 1) == kNoCard;
}
// Declarer followed to partner's lead.
bool declarerFollowed(const DefenderThirdState& d) {
    return sharedGlobal().currentTrick[2].suit == d.led;
}
// Dummy's strictly longest suit at the start of play, when it is a side suit.
Suit dummyLongSideSuit(const DefenderThirdState& d) {
    const Suit suit = sharedGlobal().countedLongestSuit;
    return inSuitRange(suit) && suit != d.trumps ? suit : kNoSuit;
}
// The void-or-signal choice: its card taken when it answers.
void voidOrSignal(Flag& decided) {
    if (chooseCardWhenVoidOrSignal()) takeChosenCard(decided);
}
// Our top trump, the trick's winner brought up to date.
void playOurTopTrump(const DefenderThirdState& d) {
    AGlobal& g = sharedGlobal();
    g.curSuit = d.trumps;
    g.curCardIndex = 1;
    updateTrickWinner();
}
// 14. The refinements of a discard taken while partner wins: each may play another card.
void refineDiscard(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit chosen = g.curSuit;
    const Suit longSuit = dummyLongSideSuit(d);
    const char level = g.callLevel;
    // 14.1 Early, with good trumps and dummy's short high trumps: a card from dummy's long suit.
    if (d.tricks <= 3 && workHandLength(d.trumps) >= 3 && workHandRank(d.trumps, 2) >= kTen &&
        dummyLength(d.trumps) <= 2 && dummyRankIn(d.trumps, 1) >= kKing && dummyHolds(d.led) &&
        longSuit != kNoSuit && dummyLength(longSuit) >= 7 && seatLengthIn(longSuit) > 0 &&
        workHandLength(longSuit) == 2 && chosen != longSuit) {
        g.curSuit = longSuit;
        g.curCardIndex = seatLengthIn(longSuit) >= 2 ? 2 : 1;
        return;
    }
    // 14.2 Second trick, a dealt doubleton in dummy's long suit headed by the ace: our top card.
    if (level < '6' && d.tricks == 1 && seatLengthIn(g.lastTrickWinner.suit) == 0 &&
        workHandLength(d.trumps) >= 3 && longSuit != kNoSuit && dummyLength(longSuit) >= 6 &&
        doubletonSuitChar() != '0') {
        Suit doubleton = kNoSuit;
        for (Suit suit = kSpades; suit <= kDiamonds && doubleton == kNoSuit; ++suit) {
            if (workHandLength(suit) == 2) doubleton = suit;
        }
        if (doubleton == longSuit && dummyRankIn(doubleton, 3) >= kTen &&
            dummyRankIn(doubleton, 1) == kAce) {
            g.curSuit = doubleton;
            g.curCardIndex = 1;
            g.defencePlanSuit = doubleton;
            g.defencePlanSeat = g.curSeat;
            return;
        }
    }
    // 14.3 Dummy strong in the discard suit: throw from a quiet side suit instead.
    if (d.tricks <= 5 &&
        (dummyRankIn(chosen, 3) == kQueen || dummyRankIn(chosen, 4) >= kTen) &&
        findQuietSideSuit() && chooseLowestCardOfChosenSuit()) {
        g.curCardIndex = reversedSignals() ? 1 : g.chosenCardIndex;
        return;
    }
    // 14.4 Our low trumps beat dummy's and dummy is void: ruff with the top one.
    if (playedCountOf(d.trumps) < 4 && d.led != d.trumps && seatRankIn(d.trumps, 1) <= kTen &&
        dummyHolds(d.trumps) && dummyRankIn(d.trumps, 1) < seatRankIn(d.trumps, 1) &&
        !dummyHolds(d.led) && !trickRuffed(d)) {
        playOurTopTrump(d);
        return;
    }
    // 14.5 The suit is run down and two more tricks set it: lead a master suit instead.
    if (d.tricks <= 4 && noTrumpPlayed(d) && d.led != d.trumps &&
        seatRankIn(d.trumps, 1) > dummyRankIn(d.trumps, 1) && seatRankIn(d.trumps, 1) >= kQueen &&
        seatLengthIn(d.trumps) >= 2 && dummyLength(d.led) <= 1 && playedCountOf(d.led) >= 8 &&
        workHandLength(d.led) <= 2 && !trickRuffed(d) && !opponentShowedOutOf(d.led)) {
        const Suit master = findSuitWithMasterForPlay(d.led);
        if (inSuitRange(master) && master != d.trumps && wouldSetContractWith(2) &&
            (!holdsMasterInSuit(chosen) || g.curCardIndex != 2 || !dummyHolds(chosen) ||
             opponentShowedOutOf(chosen))) {
            g.curCardIndex = 1;
            g.curSuit = master;
            g.defenceTarget = master;
            return;
        }
    }
    // 14.6 A bare trump ace early: signal for our long suit headed by the ace.
    if (d.tricks <= 2 && noTrumpPlayed(d) && d.led != d.trumps && seatLengthIn(d.trumps) == 1 &&
        seatRankIn(d.trumps, 1) == kAce && dummyLength(d.led) <= 2 &&
        playedCountOf(d.led) >= 6 && workHandLength(d.led) <= 1 && !trickRuffed(d) &&
        !opponentShowedOutOf(d.led)) {
        const Suit longest = longestSuit();
        if (inSuitRange(longest) && longest != d.trumps && seatRankIn(longest, 1) == kAce) {
            g.curSuit = longest;
            chooseSignalCard(decided);
            g.signalSuit = longest;
            recordSeatSuit();
            return;
        }
    }
    // 14.7 One trump dealt over dummy's short trumps guarding its long suit: ruff high.
    if (d.tricks <= 4 && noTrumpPlayed(d) && workHandLength(d.trumps) <= 1 &&
        longSuit != kNoSuit && dummyLength(longSuit) >= 5 && dummyRankIn(longSuit, 2) == kKing &&
        dummyLength(d.trumps) >= 2 && dummyLength(d.trumps) <= 3 && !dummyHoldsMasterInTrumps() &&
        dummyRankIn(d.trumps, 2) < seatRankIn(d.trumps, 1) && !trickRuffed(d) &&
        !declarerFollowed(d)) {
        playOurTopTrump(d);
        return;
    }
    // 14.8 Partner led the last card of the suit: ruff with our best trump below dummy's.
    if (level < '6' && noTrumpPlayed(d) && d.tricks <= 4 && workHandLength(d.trumps) <= 2 &&
        longSuit != kNoSuit && dummyLength(longSuit) >= 5 && !dummyHoldsMasterInTrumps() &&
        seatRankIn(d.trumps, 1) >= kNine && seatRankIn(d.trumps, 1) < dummyRankIn(d.trumps, 2) &&
        !trickRuffed(d) && !declarerFollowed(d) && playedRank(d.led, 13) != kNoCard) {
        playOurTopTrump(d);
        return;
    }
    // 14.9 The last card of the suit, four trumps with the master: ruff over dummy's trumps.
    if (level < '6' && noTrumpPlayed(d) && d.tricks <= 4 && workHandLength(d.trumps) >= 4 &&
        g.countedLongestSuit != d.trumps && !dummyHoldsMasterInTrumps() &&
        holdsMasterInSuit(d.trumps) && !trickRuffed(d) && !declarerFollowed(d) &&
        playedRank(d.led, 13) != kNoCard) {
        g.curSuit = d.trumps;
        const Rank dummyTop = dummyRankIn(d.trumps, 1);
        if (dummyTop < seatRankIn(d.trumps, 3)) {
            g.curCardIndex = 3;
        } else if (seatRankIn(d.trumps, 2) <= dummyTop) {
            g.curCardIndex = 1;
        } else {
            g.curCardIndex = 2;
        }
        updateTrickWinner();
        return;
    }
    // 14.10 Reversed signals early: the top of a low discard suit.
    if (level < '6' && d.tricks <= 2 && reversedSignals() && g.countedLongestSuit != d.trumps &&
        playedCountOf(chosen) == 0 && noTrumpPlayed(d) && workHandRank(d.trumps, 1) >= kJack &&
        workHandRank(d.trumps, 1) <= kKing && workHandLength(d.trumps) >= 3 &&
        g.playNoteTable[g.curSeat][chosen][1].rank == kNoCard &&
        workHandRank(chosen, 1) < kQueen) {
        g.curCardIndex = 1;
    }
}

// Rules 11 to 15: a trump contract, we are void or partner is winning.
bool trumpVoidRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool voidLed = voidIn(d.led);
    // 11. Partner wins and dummy has no trump to ruff with: discard or signal.
    if (!d.trumpsCounted && partnerWinning() && voidLed && !dummyHolds(d.trumps)) {
        voidOrSignal(decided);
        return true;
    }
    // 12. Partner bid, two more tricks set it and dummy's king is guarded: ruff partner's card.
    if (g.levelAdvanced && d.ourBid[kCallLetter] == partnerLetter() && ourSeatMark() == kUnset &&
        voidLed && partnerWinning() && seatLengthIn(d.trumps) >= 2 && followSuitChoice(false) &&
        wouldSetContractWith(2) && !findSuitWithMaster(false, false) &&
        dummyKingGuardedAfterTenLead()) {
        g.curSuit = d.led;
        ruffWhenVoid(decided);
        return true;
    }
    g.curSuit = d.led;
    // 13. The setting trick: our trump over dummy's, left for the caller to play.
    if (voidLed && !trickRuffed(d) && seatRankIn(d.trumps, 1) > dummyRankIn(d.trumps, 1) &&
        !dummyHolds(d.led) && wouldSetContractWith(1)) {
        g.curSuit = d.trumps;
        // The root's index is kept when it names a trump we hold; otherwise our lowest trump,
        // so that the card recorded is one we can play.
        if (seatRankIn(d.trumps, g.curCardIndex) == kNoCard) {
            g.curCardIndex = seatLengthIn(d.trumps);
        }
        recordCardToPlay();
        return true;
    }
    // 14. Partner wins: discard, then the refinements.
    if (!d.trumpsCounted && voidLed && partnerWinning() && followSuitChoice(false) &&
        chooseCardWhenVoidOrSignal()) {
        takeChosenCard(decided);
        refineDiscard(d, decided);
        return true;
    }
    g.curSuit = d.led;
    // 15. Partner wins, the card above partner's is gone: discard or signal.
    if (!d.trumpsCounted && voidLed && partnerWinning() && dummyHolds(d.led) &&
        cardAboveWinnerPlayed() == winner().rank + 1 && chooseCardWhenVoidOrSignal()) {
        takeChosenCard(decided);
        return true;
    }
    return false;
}

// Rules 16 to 20: void in the suit led, or partner's ace with our king.
bool voidRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const bool voidLed = voidIn(d.led);
    // 16. Partner's card stands against dummy: discard or signal.
    if (trumpContract() && !d.trumpsCounted && voidLed && partnerWinning() &&
        ((!dummyHolds(d.led) && !dummyHolds(d.trumps)) ||
         dummyRankIn(d.led, 1) < winner().rank)) {
        voidOrSignal(decided);
        return true;
    }
    // 17. Partner wins with the ten or higher.
    if (voidLed && partnerWinning() && winner().rank >= kTen) {
        playWinningOrLow(decided);
        return true;
    }
    // 18. Partner wins with the nine or lower: the caller chooses.
    if (voidLed && partnerWinning()) return true;
    // 19. Declarer's card wins: ruff, high when dummy could over-ruff a low trump.
    if (voidLed && trumpContract() && seatLengthIn(d.trumps) > 0 && !trickRuffed(d) &&
        !partnerWinning()) {
        const Rank top = seatRankIn(d.trumps, 1);
        const bool overDummy = top > dummyRankIn(d.trumps, 1) ||
                               (top > dummyRankIn(d.trumps, 2) && noTrumpPlayed(d) &&
                                seatLengthIn(d.trumps) <= 2);
        g.curSuit = d.trumps;
        if (overDummy && !dummyHolds(d.led)) {
            g.curCardIndex = 1;
            recordCardToPlay();
            decided = 1;
        } else {
            selectLowestInSuit();
            commit(decided);
        }
        return true;
    }
    // 20. Partner's ace, our king with another: suit preference, or unblock the king.
    if (trumpContract() && d.tricks <= 5 && g.curSuit != d.trumps && partnerWinning() &&
        winner().rank == kAce && seatRank(1) == kKing && seatRank(2) != kNoCard &&
        dummyHolds(g.curSuit) && !opponentShowedOutOf(g.curSuit)) {
        if (!reversedSignals()) {
            chooseSignalCard(decided);
        } else {
            playWinningOrLow(decided);
        }
        if (decided) {
            g.signalSuit = d.led;
            recordSeatSuit();
            updateTrickWinner();
        } else if (!reversedSignals() && seatRank(2) != kNoCard) {
            g.curCardIndex = 2;
        }
        decided = 1;
        return true;
    }
    return false;
}

// Rules 21 to 25: an ace wins the trick.
bool aceWinningRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit current = g.curSuit;
    // 21. Notrump, declarer's ace wins early and we hold an ace to cash in a higher suit: follow
    // low, and the suit led stays the defence's target.
    if (!g.levelBasic && seatLengthIn(current) > 0 && !trumpContract() && d.tricks <= 4 &&
        !partnerWinning() && findAceSuitToCash(current) &&
        strainChar(g.chosenSuit) > strainChar(current)) {
        followSuitLowOrOver(decided);
        g.defenceTarget = d.led;
        return true;
    }
    // 22. Three low cards dealt in the suit: the suit-led chooser gives the card.
    if (workHandRank(current, 1) <= kTen && workHandLength(current) == 3 &&
        seatLengthIn(current) > 0) {
        chooseCardInSuitLed(decided);
        return true;
    }
    // 23. Notrump at the second trick, our queen third or shorter in a suit nobody bid with
    // dummy short: the suit-led chooser gives the card.
    if (d.tricks == 1 && g.levelAdvanced && g.callLevel < '6' && d.theirStrain != kNotrumpLetter &&
        !partnerWinning() && !trumpContract() && seatRankIn(current, 1) == kQueen &&
        seatLengthIn(current) <= 3 && dummyLength(current) <= 2 &&
        theirSavedCallA(static_cast<std::int32_t>(kCallStrain)) != kNotrumpLetter &&
        !isAuctionSuit(current)) {
        chooseCardInSuitLed(decided);
        return true;
    }
    // 24. Declarer's ace over our king: signal with the second card, or play it.
    if (d.tricks <= 5 && !partnerWinning() &&
        (d.trumpsCounted || !trumpContract() || !lhoMarkInWinnerSuit()) &&
        seatRank(1) == kKing && seatRank(2) != kNoCard) {
        if (!reversedSignals() && seatRank(2) < kQueen) {
            chooseSignalCard(decided);
            if (!decided) {
                g.curCardIndex = 2;
                if (seatRank(2) <= kFiveRank) {
                    decided = 1;
                    return true;
                }
            }
        } else {
            playWinningOrLow(decided);
        }
        g.signalSuit = d.led;
        recordSeatSuit();
        decided = 1;
        return true;
    }
    // 25. Any other trick won by an ace.
    playWinningOrLow(decided);
    return true;
}

// Rules 26 to 32: the ace-jack after the king and queen, a jack over the king, and the ruffed
// trick.
bool laterRules(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const TheDeckRec& w = winner();
    // 26. Ace-jack with the king and queen gone: the jack wins as well.
    if (w.rank <= kTen && !partnerWinning() && seatRankIn(d.led, 1) == kAce &&
        seatRankIn(d.led, 2) == kJack && highCardPlayedInSuit(kKing) &&
        highCardPlayedInSuit(kQueen)) {
        g.curCardIndex = 2;
        decided = 1;
        recordCardToPlay();
        return true;
    }
    // 27. Partner's jack holds after the king: take over with the ace.
    if (partnerWinning() && kingPlayedJackWinning() && seatRankIn(d.led, 1) == kAce) {
        playWinningOrLow(decided);
        return true;
    }
    if (!trickRuffed(d)) return false;
    const bool voidCur = voidIn(g.curSuit);
    const Rank ruff = w.rank;
    const Rank highestTrump = playedRank(d.trumps, 1);
    // 28. Declarer ruffed low: over-ruff with the second trump, or the lowest when it beats
    // the ruff and dummy cannot over-ruff.
    if (ruff <= kNine && seatLengthIn(d.trumps) >= 3 && seatRankIn(d.trumps, 2) > ruff &&
        seatRankIn(d.trumps, 2) > dummyRankIn(d.trumps, 1) && seatRankIn(d.trumps, 1) >= kJack &&
        voidCur && chooseCardWhenVoidOrSignal()) {
        g.curSuit = d.trumps;
        g.curCardIndex = 2;
        const int lowest = seatLengthIn(d.trumps);
        if (seatRankIn(d.trumps, lowest) > ruff && (lhoVoidInTrumps() || dummyHolds(d.led))) {
            g.curCardIndex = lowest;
        }
        decided = 1;
        recordCardToPlay();
        return true;
    }
    // 29. Low trumps played, our top trump beats the ruff and dummy must follow: over-ruff.
    if (highestTrump <= kTen && seatRankIn(d.trumps, 1) >= kJack &&
        seatRankIn(d.trumps, 1) > ruff && voidCur && dummyHolds(d.led)) {
        ruffWhenVoid(decided);
        return true;
    }
    // 30. King over dummy's ace, dummy void: over-ruff with the second trump.
    if (highestTrump <= kTen && seatRankIn(d.trumps, 2) > ruff &&
        seatRankIn(d.trumps, 2) > dummyRankIn(d.trumps, 2) && voidIn(d.led) &&
        dummyRankIn(d.trumps, 1) == kAce && seatRankIn(d.trumps, 1) == kKing &&
        !dummyHolds(d.led)) {
        g.curSuit = d.trumps;
        g.curCardIndex = 2;
        decided = 1;
        recordCardToPlay();
        return true;
    }
    // 31. A trump stopper (or jack fourth): keep it and discard.
    if (highestTrump <= kTen && seatRankIn(d.trumps, 1) >= kJack && voidCur &&
        (suitStopper(d.trumps) ||
         (seatRankIn(d.trumps, 1) == kJack && seatLengthIn(d.trumps) >= 4))) {
        voidOrSignal(decided);
        return true;
    }
    // 32. Three good trumps: keep them and discard.
    if (seatLengthIn(d.trumps) >= 3 && seatRankIn(d.trumps, 2) >= kEight &&
        seatRankIn(d.trumps, 1) >= kJack && voidCur) {
        voidOrSignal(decided);
        return true;
    }
    return false;
}

}  // namespace

bool defenderVoidAndRuffRules(const DefenderThirdState& d, Flag& decided, bool fromRuleSixteen) {
    AGlobal& g = sharedGlobal();
    g.curSuit = d.led;
    // 11 to 15: trump contracts only.
    if (!fromRuleSixteen && trumpContract() && trumpVoidRules(d, decided)) return true;
    g.curSuit = d.led;
    // 16 to 20.
    if (voidRules(d, decided)) return true;
    g.curSuit = d.led;
    // 21 to 25: an ace winning the trick.
    if (winner().rank == kAce) return aceWinningRules(d, decided);
    // 26 to 32.
    return laterRules(d, decided);
}
