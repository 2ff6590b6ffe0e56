#include "engine/play/north_defence/closing_lead_rules.h"

#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/leading/opponents_out_suit.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_rule_predicates.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/north_defence/discouraged_lead_rules.h"
#include "engine/play/north_defence/lead_suit_rules.h"
#include "engine/play/north_defence/main_block_rules.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

bool ruffedOrShownOut(Suit suit, bool drawn) {
    return !drawn && (suit == firstSuitOpponentRuffed() || opponentShowedOutOf(suit));
}

// The side's planned suit H, by the hand evaluation. curSuit is H on entry.
void plannedSuitRules(const DefenceTerms& t, Suit h, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit led = g.ledCardSuit;
    const bool dummyRuffs = dummyLength(h) == 0 && dummyHoldsTrump();
    // a. Dummy's honour over the seat's ace, the seat without trumps: wait.
    if (dummyLength(h) >= 2 && dummy(h, 1) >= kQueen && own(h, 1) == kAce &&
        !holdsTrumpCard(g.curSeat)) {
        return;
    }
    // b. The planned suit ready under dummy's king: back to the seat's ace of the opening lead
    // first, the planned suit to follow.
    if (t.completed < 5 && dealt(h, 3) == kJack && own(h, 2) >= kJack && g.ledCardRank == kKing &&
        h != led && ownLength(led) >= 2 && own(led, 1) == kAce && dummyLength(h) >= 2 &&
        dummy(h, 1) == kKing && !opponentShowedOutOf(h) && holdsMasterInSuit(h)) {
        g.defencePlanSeat = g.curSeat;
        g.defencePlanSuit = h;
        playInCurrent(led, decided);
        return;
    }
    // c. Cash the master of the planned suit while it stands up.
    if (!aceQueenWithThird() && !ruffedOrShownOut(h, t.trumpsAccounted) && h != t.targetSuit &&
        !dummyRuffs && holdsMasterInSuit(h)) {
        commitSuit(h, decided);
        return;
    }
    // d. Lead the planned suit when dummy has no sequence in it.
    std::int32_t below = 0;
    if (!ruffedOrShownOut(h, t.trumpsAccounted) && !dummyRuffs && !dummyTopSequence(below) &&
        dealt(h, 3) != kJack && !(dealt(h, 3) == kQueen && currentSuitLengthAtDeal() < 6)) {
        playInCurrent(decided);
        return;
    }
    // e. Dummy void without trumps: cash the master once the suit is counted.
    if (!g.levelBasic && !dummyHoldsTrump() && dummyLength(h) == 0) {
        if (!partnerShowedOutOfCurrentSuit() && !currentSeatSuitCounterBelow()) return;
        if (playedCountInSuit(false) + heldCountOfCurrentSuit() == 12 && holdsMasterCard()) {
            commitSuit(h, decided);
        }
    }
}

// Dummy's singleton under the seat's master, at the fifth trick or later. True when it led.
bool dummySingletonRule(const DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!dummyMasterSingletonSuit()) return false;
    const Suit s = g.curSuit;
    const bool notrumpAceCase = untouched(s) && own(s, 1) == kAce && dummy(s, 2) != kNoCard &&
                                dummy(s, 2) <= kJack && own(s, 2) != kNoCard &&
                                own(s, 2) <= kJack && t.theirLast[kCallStrain] == kNotrumpLetter;
    if (s == t.targetSuit || s == g.defenceTarget || s == theirLastBidStrainIndex() ||
        opponentShowedOutOf(s) || notrumpAceCase || !resumeFromLeader(true)) {
        return false;
    }
    // The top card of the suit, from the hand that led.
    decided = 1;
    // From K-J-x of the opening-lead suit after partner's jack fell under declarer's ace: the
    // lowest card, to keep the tenace.
    const Suit led = g.ledCardSuit;
    if (!g.levelBasic && s == led && playedCount(led) < 5 && seatLedOpening() &&
        g.trickHistory[1][3].rank == kJack && g.trickHistory[1][4].rank == kAce &&
        g.trickWinners[1] == rhoOf(g.curSeat) && dealtLength(s) < 5 && dealt(s, 1) == kKing &&
        dealt(s, 2) <= kJack) {
        g.chosenCardIndex = ownLength(s);
    }
    return true;
}

}  // namespace

void closingLeadRules(DefenceTerms& t, Flag& decided, bool atMarker) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    const Suit w = t.lastWon;
    const char partnerLetterNow = seatLetter(t.partner);
    const bool partnerMadeLastBid = t.ourLast[kCallLetter] == partnerLetterNow;
    // 1. Partner's two- or three-level suit, dummy holding a low singleton: low in it.
    const Suit b = ourLastBidStrainIndex();
    bool skipToMarker = atMarker;
    if (!decided && !skipToMarker && partnerMadeLastBid &&
        t.ourLast[kCallStrain] != kNotrumpLetter &&
        (t.ourLast[kCallLevel] == '2' || t.ourLast[kCallLevel] == '3') && inSuitRange(b) &&
        playedCount(b) < 3 && dummyLength(b) == 1 && dummy(b, 1) < kAce && ownLength(b) > 0 &&
        own(b, 1) < kAce && !opponentShowedOutOf(b)) {
        decided = 1;
        g.chosenSuit = b;
        g.chosenCardIndex = ownLength(b);
        skipToMarker = true;
    }
    // 2. The suit the side has planned, by the hand evaluation.
    if (!skipToMarker && !decided && currentSeatPlayMark()) {
        handPlayEvaluation(false);
        const Suit h = handPlayEvaluation(false);
        if (inSuitRange(h)) {
            g.curSuit = h;
            plannedSuitRules(t, h, decided);
        }
    }
    if (!skipToMarker) g.curSuit = w;
    // 3. Partner's queen lead not yet set up at the third trick: the suit becomes the target.
    const Suit cur = g.curSuit;
    if (t.completed == 2 && playedCount(cur) >= 4 && partnerLedOpening() && cur != trumps &&
        g.ledCardRank == kQueen && !holdsMasterCard() && dummy(cur, 1) <= kQueen) {
        g.defenceTarget = cur;
        t.targetSuit = cur;
    }
    // 4. Cash the master over dummy's singleton, late in the play.
    bool handedOff = false;
    if (!decided && t.completed >= 4 && dummySingletonRule(t, decided)) handedOff = true;
    // 5. Partner's bid suit, the target suit and the honour suits.
    if (!handedOff && !decided) {
        g.curSuit = w;
        northDefenceLeadSuitRules(t.targetSuit, decided);
        handedOff = decided != 0;
    }
    if (!handedOff) {
        const Suit target = g.defenceTarget;
        // 6. Dummy void in the target with a singleton beside the seat's ace: a low card of an
        // unbid suit under dummy's short holding.
        if (!decided && target >= 1 && dummyLength(target) == 0 && g.callLevel <= '5' &&
            pickSuitHeadedByAce() && g.chosenSuit != trumps && g.chosenSuit != target &&
            t.completed < 4 && g.chosenSuit != theirLastBidStrainIndex() && dummyHoldsTrump() &&
            dummySingletonInChosen() && wouldSetContractWith(2) &&
            pickUnbidSuitLowOverShortDummy() && chooseLowestCardOfChosenSuit()) {
            decided = 1;
        }
        // 7. Cash an ace in dummy's singleton suit before dummy ruffs it.
        if (!decided && pickSuitHeadedByAce()) {
            const Suit a = g.chosenSuit;
            if (a != trumps && a != target &&
                !(t.completed < 4 && a == theirLastBidStrainIndex()) && dummyHoldsTrump() &&
                dummySingletonInChosen()) {
                commitPlayDecision(decided);
            }
        }
        // 8. Back to partner's honour lead.
        if (!decided && led != trumps && led != target && partnerLedOpening() &&
            (g.ledCardRank == kKing || g.ledCardRank == kAce) &&
            !(dummyLength(led) == 0 && dummyHoldsTrump()) && playedCount(led) < 6) {
            g.chosenSuit = led;
            if (holdsMasterInSuit(led) && dummyLength(led) == 1 && playedCount(led) < 5) {
                commitPlayDecision(decided);
            } else if (chooseLowestCardOfChosenSuit()) {
                decided = 1;
            }
        }
        // A king-jack suit dummy follows to.
        if (!decided && findKingJackSuit(false) &&
            (dummyLength(g.chosenSuit) > 0 || !dummyHoldsTrump())) {
            commitPlayDecision(decided);
        }
    }
    // 9. Dummy void and ready to ruff: a trump through dummy's king, the suit it ruffs led to
    // dummy's king.
    if (!decided && t.completed < 5 && trumps == g.countedLongestSuit &&
        holdsTrumpCard(g.curSeat) && untouched(trumps)) {
        const Suit v = dummyFirstVoidSuit();
        if (v >= 1) {
            const bool ruffSoon = (pickSuitHeadedByAceKing() && v != g.curSuit) ||
                                  (pickSuitAceQueenAndMore() && v != g.chosenSuit &&
                                   dummy(g.chosenSuit, 1) != kKing);
            // 9a. Dummy's king fell in the suit it is void in: a trump while neither hand
            // holds the ace of trumps.
            if (ruffSoon && g.suitCardsOut[v][1].seat == t.dummy && highestPlayed(v) == kKing &&
                own(trumps, 1) != kAce && dummy(trumps, 1) != kAce) {
                playInCurrent(trumps, decided);
            } else {
                g.curSuit = w;
            }
        }
    }
    // 10. At the third trick of a part score, with two aces: a trump from a short holding.
    if (!decided && t.completed == 2 && !isGameContract() && g.lastTrickWinner.rank <= kNine &&
        aceCount() >= 2 && own(trumps, 1) < kKing && ownLength(trumps) <= 2) {
        playInCurrent(trumps, decided);
    }
    // 11. Give partner another ruff, or draw the last trumps first.
    const Suit p = t.partnerRuffSuit;
    if (!decided && p != kNoSuit && p != g.defenceTarget && !partnerTrumpMark()) {
        g.curSuit = p;
        const std::int32_t trumpsOut = trumpHeldCount() + playedCountInSuit(true);
        const bool lastTrumps = trumpsOut == 13 || (trumpsOut == 12 && holdsMasterInTrumps());
        if (holdsTrumpCard(g.curSeat) && lastTrumps &&
            heldCountOfCurrentSuit() + playedCountInSuit(false) == 13) {
            commitSuit(trumps, decided);
        } else if (chooseLowestOrTopInSuit() != 0) {
            decided = 1;
        } else {
            g.curSuit = w;
        }
    }
    // 12. A suit both opponents are out of while dummy has no trumps: its card by the trick.
    if (!decided && t.bothOpponentsVoid != kNoSuit && t.bothOpponentsVoid != trumps &&
        !dummyHasTrumps()) {
        chooseCardInSuitByTrick(decided);
    }
    // 13. A trump holding with partner encouraging and the opponents stretching: leave the
    // choice to the continuation rules with the singleton lead's suit as the target.
    if (!decided && t.completed < 5 && ownLength(trumps) >= 3 && own(trumps, 1) >= kJack) {
        const Rank r = partnerKept(g.curSuit, 1);
        const bool encourages = t.reversed ? r < 6 : r >= 6 && r <= kTen;
        const char level = t.theirLast[kCallLevel];
        const bool stretched =
            (level >= '3' && level <= '7') || (level == '1' && theirSavedCallA(kCallLevel) >= '4' &&
                                               theirSavedCallA(kCallLevel) <= '7');
        if (encourages && dummyOriginalTrumpLength() < 3 && theirSeatMark() == kUnset &&
            stretched && pickSuitHeadedByAce()) {
            t.targetSuit = t.singletonLeadSuit;
            return;
        }
    }
    // 14. The seat's singleton lead suit: a switch to dummy's long low suit when partner is
    // marked short, else the singleton when dummy cannot ruff it.
    const Suit s = t.singletonLeadSuit;
    if (!decided && !g.levelBasic && s != kNoSuit && s != trumps && t.completed < 6) {
        g.chosenSuit = s;
        const bool switchToDummy =
            t.partnerSuit == kNoSuit && g.lastTrickWinner.seat != t.partner &&
            s != g.lastTrickWinner.suit && findSuitWithMasterForPlay(s) == kNoSuit &&
            partnerMadeLastBid && t.ourLast[kCallLevel] == '1' && t.theirLast[kCallLevel] >= '3' &&
            t.theirLast[kCallLevel] <= '7' && ourSavedCallA(kCallLetter) == kUnset &&
            ourSeatMark() == kUnset &&
            heldCountOfChosenSuit() + playedSlotCount(s) + dummyHeldCountOfChosenSuit() >= 10 &&
            s == led && g.ledCardRank <= 4 && g.playLoopSeat == t.partner && seatLedOpening();
        const Suit m = switchToDummy ? findDummyLongLowSuit() : kNoSuit;
        if (inSuitRange(m)) {
            decided = 1;
            g.chosenSuit = m;
            g.chosenCardIndex = holdsMasterInSuit(m) ? 1 : ownLength(m);
        } else if (!dummyCanRuffSuit(s) && s != g.defenceTarget && s != t.targetSuit) {
            commitPlayDecision(decided);
        }
    }
    // 15. At the third trick: partner's card read as a signal, then back to the target suit
    // after partner's signal on the ace lead.
    if (!decided && t.completed == 2 && t.targetSuit != led)
        northDefenceDiscouragedLeadRules(decided);
    const Suit now = g.curSuit;
    const Rank ledRank = g.lastTrick[1].rank;
    const bool signal = t.reversed ? ledRank >= kSeven && ledRank <= kJack : ledRank < 6;
    if (!decided && t.completed == 2 && g.defenceTarget != now && partnerLedOpening() &&
        g.ledCardRank == kAce && !(dummyLength(now) == 0 && dummyHoldsTrump()) &&
        led == g.defenceTarget && ownLength(now) > 0 && signal) {
        leadBackTargetSuit(decided);
    }
}
