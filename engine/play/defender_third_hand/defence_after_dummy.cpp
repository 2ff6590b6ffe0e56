#include "engine/play/defender_third_hand/defence_after_dummy.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/decision_trace.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/trick.h"
#include "engine/core/valuation.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_in_suit/card_in_suit_led.h"
#include "engine/play/defender_third_hand/after_dummy_actions.h"
#include "engine/play/defender_third_hand/defence_holding_tests.h"
#include "engine/play/defender_third_hand/defender_third_state.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/count_signals.h"
#include "engine/play/east_west_defence/defence_holding_finders.h"
#include "engine/play/following/fourth_hand_tests.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/shared_play_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/defence_lead_suits.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/void_play/east_west_card_tests.h"

bool third_hand::suitSwitch(Flag& decided) {
    AGlobal& g = sharedGlobal();
    Flag shown = 0;
    Suit switchSuit = kNoSuit;
    if (!chooseLeadSuitByRules(false, decided, shown, switchSuit)) return false;
    // The suit shown for the switch, not the suit of the card played to it.
    g.signalSuit = switchSuit;
    recordSeatSuit();
    return true;
}

// The try and the follow, with one step between them that departs from following with the
// card left at the cursor: the try names its card only in chosenCardIndex, so following from
// the cursor as it stands would play a card no rule chose. The seat plays the try's card of the
// suit led, or follows low when the try's card lies elsewhere.
void third_hand::showSuitAndFollow(Flag& decided) {
    AGlobal& g = sharedGlobal();
    playTryCard(decided);
    if (decided && g.chosenSuit == g.currentTrick[1].suit) {
        // The try's card is of the suit led: the seat plays it.
        g.curCardIndex = g.chosenCardIndex;
    } else if (decided) {
        // The try's card lies in another suit (the try aims at the opening lead's suit): it
        // names no card of the suit led, so the seat follows low.
        decided = 0;
    }
    followSuitLowOrOver(decided);
}

namespace {

using namespace third_hand;

// Group A: the opening specials, tried on any trick.
bool openingSpecials(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const TheDeckRec& w = winner();
    const int dealtTrumps = workHandLength(d.trumps);
    // A1. A low lead against Stayman with few trumps: the top card, the queen over dummy's king.
    if (trumpContract() && d.tricks == 0 && canBeat() && g.ledCardRank <= 4 && s != d.trumps &&
        s == g.ledCardSuit && dummyHolds(s) && dealtTrumps >= 1 && dealtTrumps <= 3 &&
        theirSideBidStayman() && partnerLeadLooksLow()) {
        // A1.1 The trump ace third and a short suit to ruff: note it and win.
        auto ruffingSuit = [&](Suit suit) {
            return inSuitRange(suit) && workHandLength(suit) > 0 && dummyRankIn(suit, 2) <= kTen &&
                   !holdsMasterInSuit(suit);
        };
        const Suit shortest = shortestSuitNotTrump();
        const Suit doubleton = dummyLowDoubletonSuit();
        const Suit ruffSuit = ruffingSuit(shortest) ? shortest
                              : ruffingSuit(doubleton) ? doubleton
                                                       : kNoSuit;
        if (dealtTrumps == 3 && workHandRank(d.trumps, 1) == kAce &&
            workHandRank(d.trumps, 2) <= kTen && d.ourBid[kCallLevel] == kUnset &&
            ruffSuit != kNoSuit && wouldSetContractWith(14 - losingTrickCount() / 2)) {
            g.chosenSuit = shortest != kNoSuit ? shortest : doubleton;
            g.chosenCardIndex = heldCountOfChosenSuit();
            noteDefencePlan(s, true);
            g.curSuit = s;
            playTopCard(decided);
            return true;
        }
        g.curSuit = s;
        // A1.2 The queen over dummy's king.
        if (workHandRank(s, 2) == kQueen && dummyRankIn(s, 1) == kKing) {
            playIndex(2, decided);
            return true;
        }
        // A1.3 The top card.
        playTopCard(decided);
        return true;
    }
    // A2. Third trick, partner's return of the suit we won at trick one: the ace.
    if (trumpContract() && d.tricks == 2 && canBeat() && !g.ewCardChosenFlagB &&
        w.suit != d.trumps && s == g.ledCardSuit && s != d.trumps && seatRank(1) == kAce &&
        partnerLetterIs(g.leaderLetter) && g.playLoopSeat == g.curSeat &&
        g.trickHistory[1][3].rank == kKing && g.trickHistory[2][1].suit != g.ledCardSuit &&
        g.trickHistory[2][1].suit != d.trumps && seatRank(2) != kNoCard &&
        !opponentShowedOutOfCurrentSuit()) {
        playTopCard(decided);
        noteDefencePlan(s, true);
        return true;
    }
    g.curSuit = s;
    // A3. Advanced notrump, dummy's low card wins partner's middle lead: signal count.
    if (g.levelAdvanced && ledRank() >= 3 && ledRank() <= 7 && w.seat == dummySeat() &&
        !trumpContract() && d.tricks == 0 && workHandRank(s, 1) != kNoCard &&
        workHandRank(s, 1) <= kEight && dummyRankIn(s, 1) <= kTen && w.rank <= kTen) {
        finishCardChoiceForLedSuit(decided);
        return true;
    }
    // A4. Partner doubled a low contract and led trumps: go on with them from our length.
    if (trumpContract() && partnerLetterIs(d.ourBid[kCallLetter]) &&
        d.ourBid[kCallStrain] == kUnset && d.tricks == 0 && g.callBidder == 'D' &&
        g.callLevel < '3' && s == d.trumps && dealtTrumps >= 5) {
        g.leadMemo = d.trumps;
        g.defencePlanSuit = d.trumps;
        g.defencePlanSeat = g.curSeat;
        playTopCard(decided);
        if (workHandRank(s, 1) == kAce && isEquivalentCard(dummyRankIn(s, 1), seatRank(2)) &&
            isEquivalentCard(seatRank(1), dummyRankIn(s, 1))) {
            g.curCardIndex = 2;
        }
        return true;
    }
    // A5. Partner's honour holds: show the switch we want.
    const bool secondTrick = d.tricks == 1 && partnerLedTopHonourIHoldNone() &&
                             workHandRank(s, 3) != kNoCard;
    g.curSuit = s;
    const bool firstTrick =
        d.tricks == 0 &&
        (suitExhaustedOrQueenLedOverJackTen() ||
         (w.rank >= kKing && !dummyHolds(s) && holdingLength(dummySeat(), d.trumps) > 0));
    g.curSuit = s;
    if (trumpContract() && partnerWinning() && (secondTrick || firstTrick)) {
        g.defenceTarget = w.suit;
        if (suitSwitch(decided)) {
            g.curCardIndex =
                seatLengthIn(s) <= 2 && seatRankIn(s, 1) < kQueen ? 1 : g.chosenCardIndex;
        } else {
            g.curSuit = s;
        }
        const Suit target = g.defenceTarget;
        if (!(d.tricks == 1 && seatLengthIn(target) >= 2 && seatLengthIn(d.trumps) == 0)) {
            g.defenceTarget = 0;
        }
        if (decided) {
            updateTrickWinner();
            return true;
        }
    }
    return false;
}

// B3: the sub-cascade for a long suit headed by the ace under partner's honour. False when
// its entry tests fail (the later groups then go on).
bool longAceUnderPartner(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const TheDeckRec& w = winner();
    const bool notrump = !trumpContract();
    if (w.rank < kJack || !partnerWinning() || !canBeat() ||
        !(notrump || dummyHolds(s) || holdingLength(dummySeat(), d.trumps) == 0) ||
        seatLength() < 4 || seatRank(1) != kAce || seatRank(2) < kJack) {
        return false;
    }
    const char ourStrain = d.ourBid[kCallStrain];
    // B3a. Their notrump on our left over our major: the ace, and plan the other major.
    if (notrump && (ourStrain == 'h' || ourStrain == 's' || ourStrain == 't') &&
        d.theirStrain != 't' && theirSavedCallD(2) == 't' &&
        (theirSavedCallD(1) == '1' || theirSavedCallD(1) == '2') &&
        theirSavedCallD(3) == lhoSeatLetter()) {
        const Suit other = ourStrain == 's' ? kHearts : ourStrain == 'h' ? kSpades : kNoSuit;
        if (other != kNoSuit && workHandLength(other) == 3 && dummyLength(other) <= 2) {
            playTopCard(decided);
            noteDefencePlan(other, false);
            return true;
        }
    }
    // B3b. Reversed signals, A-Q-10 over dummy's K-J-9: the ace.
    if (ledRank() >= kJack && reversedSignals() && hasAceQueenTenOverDummyKingJackNine()) {
        playTopCard(decided);
        return true;
    }
    // B3c. Ace-king fifth with dummy still holding the suit: the ace.
    if (seatRank(2) == kKing && seatLength() >= 5 && dummyHolds(s) && ledRank() != kQueen) {
        playTopCard(decided);
        return true;
    }
    // B3d. Reversed signals, partner's king over our long ace and short trumps: the ace.
    if (trumpContract() && s != d.trumps && w.rank == kKing && seatRank(1) == kAce &&
        seatRank(4) >= kEight && (dummyLength(s) <= 2 || dummyLength(s) >= 5) &&
        seatLengthIn(d.trumps) <= 2 && reversedSignals()) {
        playTopCard(decided);
        return true;
    }
    // B3e. Our bid suit under partner's king, or our king second under partner's jack.
    if ((w.rank == kKing && s == ourHighestSuitBidIndex() && dummyRankIn(s, 2) != kNoCard &&
         workHandRank(s, 1) == kAce && workHandRank(s, 3) != kTen) ||
        (playedCountOf(s) < 3 && dummyRankIn(s, 2) != kNoCard && workHandRank(s, 2) == kKing &&
         w.rank == kJack && !lhoMarkInWinnerSuit())) {
        g.curSuit = s;
        playTopCard(decided);
        return true;
    }
    g.curSuit = s;
    // B3f. Reversed signals: win or low.
    if (reversedSignals()) {
        playWinningOrLow(decided);
        return true;
    }
    // B3g. A trump contract, partner's queen or better over dummy's ten: show the switch.
    if (trumpContract() && s != d.trumps && w.rank >= kQueen && aceHoldingOverDummyTen()) {
        g.defenceTarget = s;
        if (suitSwitch(decided)) {
            g.curCardIndex = g.chosenCardIndex == 2 ? 3 : g.chosenCardIndex;
        } else {
            g.curSuit = s;
            signalOrPlayWinningOrLow(decided);
        }
        g.defenceTarget = 0;
        return true;
    }
    // B3h. Advanced, partner's queen, our king second and the trump ace: ask for our singleton.
    if (trumpContract() && w.rank == kQueen && g.levelAdvanced && seatRank(2) == kKing &&
        seatRankIn(d.trumps, 1) == kAce && seatRankIn(d.trumps, 2) != kNoCard && s != d.trumps &&
        canBeat() && pickSideSingleton() && topAskingForSingletonRuff(s, decided)) {
        return true;
    }
    g.curSuit = s;
    // B3i. King second under partner's ten with dummy's singleton: the king.
    if (s != d.trumps && w.rank >= kTen && seatRank(2) == kKing && dummyLength(s) == 1) {
        playIndex(2, decided);
        return true;
    }
    if (s != d.trumps && w.rank == kKing && seatRank(1) == kAce && seatRank(2) == kJack &&
        switchToStrongAceSuit()) {
        // The plan is noted; the card is still one of the suit led.
        g.curSuit = s;
        if (reversedSignals()) {
            signalOrPlayWinningOrLow(decided);
        } else {
            playWinningOrLow(decided);
        }
        return true;
    }
    g.curSuit = s;
    // B3j. Our own long suit in notrump, or a long fit in a trump contract: the suit-led
    // rules, and the suit is our plan; else signal.
    const bool notrumpOwnSuit = notrump && d.ourBid[kCallLetter] == seatLetter(g.curSeat) &&
                                w.rank >= kQueen && seatRank(2) >= kQueen &&
                                seatRank(3) >= kTen && seatRank(5) != kNoCard &&
                                dummyRankIn(s, 1) >= kJack && strainChar(s) == ourStrain;
    const bool trumpLongFit = !notrump &&
                              (dummyHolds(s) || holdingLength(dummySeat(), d.trumps) == 0) &&
                              seatLength() + dummyLength(s) > 7 && w.rank == kQueen &&
                              seatRank(2) == kKing;
    if (notrumpOwnSuit || trumpLongFit) {
        chooseCardInSuitLed(decided);
        noteDefencePlan(s, false);
        return true;
    }
    signalOrPlayWinningOrLow(decided);
    return true;
}

// Group B: the first-trick honour plays.
bool firstTrickHonours(const DefenderThirdState& d, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit s = d.led;
    const TheDeckRec& w = winner();
    if (d.tricks != 0) return false;
    // B1. Our king over dummy's bare ace, a suit to plan against dummy's low cards: the king.
    if (trumpContract() && seatRank(1) == kKing && dummyRankIn(s, 1) == kAce &&
        dummyRankIn(s, 2) == kNoCard) {
        const bool planned = noteDefenceLengthSuit(3);
        g.curSuit = s;
        if (planned) {
            playTopCard(decided);
            return true;
        }
    }
    // B2. Ace-queen under partner's jack lead: the ace, and come back to the suit.
    if ((trumpContract() || seatLength() <= 2) && (s == d.trumps || w.suit != d.trumps) &&
        ledRank() == kJack && seatRank(1) == kAce && seatRank(2) == kQueen && w.rank < kAce &&
        !aceOverDummyKing() && (w.rank != kKing || seatLength() == 2)) {
        const bool doubleton = seatLength() == 2;
        playTopCard(decided);
        if (doubleton) {
            g.defencePlanSuit = s;
            g.defencePlanSeat = g.curSeat;
        }
        return true;
    }
    // B3.
    return longAceUnderPartner(d, decided);
}

// The step after every decision: at the second trick of a trump contract, when partner has
// left the opening suit dummy still holds, turn the target to our signalled suit while we hold
// the master of the suit our card comes from. That suit is the one at the cursor: the suit led
// when we follow, the suit of our discard or trumps when we are void.
void closingStep(const DefenderThirdState& d) {
    AGlobal& g = sharedGlobal();
    if (d.tricks != 1 || !trumpContract() || !partnerLetterIs(g.leaderLetter)) return;
    if (g.ledCardSuit == d.led || !dummyHolds(g.ledCardSuit)) return;
    const Suit recorded = seatRecordedSuit();
    if (recorded == kNoSuit || !holdsMasterCard()) return;
    const char theirs = theirHighestSuitBid();
    if (theirs != kUnset && theirs != 'b' && dummyHoldsMasterIn(g.ledCardSuit)) return;
    g.defenceTarget = recorded;
    g.signalSuit = 0;
    recordSeatSuit();
}

}  // namespace

void eastWestDefenderAfterDummy(Flag& decided) {
    AGlobal& g = sharedGlobal();
    DefenderThirdState d;
    d.tricks = completedTrickCount();
    d.trumpsCounted = g.trumpContract && trumpsAccountedFor();
    d.led = g.currentTrick[1].suit;
    g.curSuit = d.led;
    d.trumps = g.trumpContract ? g.trumpSuit : kNoSuit;
    ourLastBid(d.ourBid);
    d.theirLevel = theirLastBid(1);
    d.theirStrain = theirLastBid(2);
    if (!inSuitRange(d.led)) return;
    // The closing block marks a card it chose with this value; no earlier pass counts.
    g.defenderPlanValue = 0;
    // Groups A and B; C, D and the first part of E; the signals of E and F; G and H; J and K,
    // which end the cascade.
    using decision_trace::noteIfEnded;
    const auto ended = [&] {
        if (noteIfEnded(openingSpecials(d, decided) || decided, "after dummy: openingSpecials")) {
            return true;
        }
        g.curSuit = d.led;
        if (noteIfEnded(firstTrickHonours(d, decided) || decided,
                        "after dummy: firstTrickHonours")) {
            return true;
        }
        g.curSuit = d.led;
        if (noteIfEnded(defenderAfterDummyEarlyRules(d, decided) || decided,
                        "after dummy: defenderAfterDummyEarlyRules")) {
            return true;
        }
        g.curSuit = d.led;
        if (noteIfEnded(defenderAfterDummySignalRules(d, decided) || decided,
                        "after dummy: defenderAfterDummySignalRules")) {
            return true;
        }
        g.curSuit = d.led;
        if (noteIfEnded(defenderAfterDummyRuffRules(d, decided) || decided,
                        "after dummy: defenderAfterDummyRuffRules")) {
            return true;
        }
        g.curSuit = d.led;
        return noteIfEnded(defenderAfterDummyCoverRules(d, decided),
                           "after dummy: defenderAfterDummyCoverRules");
    };
    ended();
    closingStep(d);
}
