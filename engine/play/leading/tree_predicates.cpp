/*
 * Answers questions about the suits held by the seat to play, partner and dummy, and in a few
 * functions goes on to choose a card. The suit searches run from kSpades to kDiamonds and stop at
 * the first suit that fits, so suit order settles ties. Work passes through the shared global:
 * curSuit is the suit under test, which inSuit supplies for the tests that read it, and callers
 * who need the old cursor have to save it. The mark in trumpPlanFlags[1] and the shown-out marks
 * outlast a call; they are raised here and not cleared. Functions that can choose a card report it
 * through decided.
 */
#include "engine/play/leading/tree_predicates.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_defence/fallback_suit_tests.h"
#include "engine/play/north_defence/notrump_suit_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_actions.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/establishing_suits.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/ruffing_plan.h"
#include "engine/play/support/trump_control.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

using declarer_reads::rankPlayed;
using tree_terms::answer;
using tree_terms::inSuit;
using tree_terms::partnerCard;
using tree_terms::seatCard;

Rank dummyCard(Suit suit, int k) {
    return heldRank(dummySeat(), suit, k);
}

// Not the trump suit of a trump contract (any suit in notrump).
bool notTrumpSuit(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return !g.trumpContract || suit != g.trumpSuit;
}

// Trumps count like any other suit, so the result runs from 0 to 4.
int suitsWithMasterSequence() {
    int n = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (inSuit(suit, ourSideHasMasterSequence)) ++n;
    }
    return n;
}

// A short holding that blocks a long suit: a singleton king or ace, a doubleton whose second
// card is the king or ace, or the bare king-queen with the ace accounted for.
bool blockingShortHonour(Seat seat, Suit suit) {
    const std::int32_t n = holdingLength(seat, suit);
    const Rank first = heldRank(seat, suit, 1);
    const Rank second = heldRank(seat, suit, 2);
    if (n == 1 && first >= kKing) return true;
    // Cards are read from the top down, so a king in second place can only mean ace-king
    // doubleton.
    if (n == 2 && second >= kKing) return true;
    return n == 2 && first == kKing && second == kQueen && isRankAccountedFor(kAce);
}

}  // namespace

std::int32_t dummyQueenSuit() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (notTrumpSuit(suit) && dummyCard(suit, 1) == kQueen && dummyCard(suit, 2) != kNoCard &&
            seatCard(suit, 1) != kNoCard) {
            return suit;
        }
    }
    return kNoSuit;
}

// A suit where the seat's top card beats dummy's but is not yet master, such as the queen over
// dummy's ten with a higher card still out. A suit dummy is void in is passed over.
bool findSuitOverDummyWithoutMaster() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const Rank d1 = dummyCard(suit, 1);
        if (d1 == kNoCard || d1 >= seatCard(suit, 1)) continue;
        // A singleton in the seat's hand is normally rejected; it is let through when dummy also
        // has just one card there and still holds a trump.
        const bool dummyRuffs = g.trumpContract && holdingLength(dummySeat(), suit) == 1 &&
                                holdingLength(dummySeat(), g.trumpSuit) > 0;
        if (seatCard(suit, 2) == kNoCard && !dummyRuffs) continue;
        if (!inSuit(suit, holdsMasterCard)) return answer(suit);
    }
    return false;
}

// Looks for a combined holding of seven or more split one card apart, where the hand longer in the
// suit has fewer trumps than the other. The seat needs two cards of jack rank or better, and
// partner nothing above the ten.
bool findSuitOneLongerThanDummy() {
    const AGlobal& g = sharedGlobal();
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (seatCard(suit, 2) < kJack || partnerCard(suit, 1) > kTen) continue;
        const bool found = inSuit(suit, [&] {
            const std::int32_t acting = heldCountOfCurrentSuit();
            const std::int32_t dummy = dummyHeldCount(true);
            // Lengths one apart add up to an odd number, so the smallest split that passes is four
            // opposite three.
            if (acting + dummy <= 6) return false;
            if (acting == dummy + 1 && trumpHeldCount() < dummyTrumpCount()) return true;
            // The mirror case, dummy longer by one and shorter in trumps, counts only while dummy
            // is the acting hand.
            return dummyActs && dummy == acting + 1 && dummyTrumpCount() < trumpHeldCount();
        });
        if (found) return answer(suit);
    }
    return false;
}

bool findHighSingletonSuit() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (notTrumpSuit(suit) && holdingLength(sharedGlobal().curSeat, suit) == 1 &&
            seatCard(suit, 1) >= kJack && !inSuit(suit, ourSideHasMasterSequence)) {
            return answer(suit);
        }
    }
    return false;
}

bool threeSuitsWithMasterSequence() {
    return suitsWithMasterSequence() == 3;
}

// Four commanded suits are enough in any contract. In notrump three will do if
// pickMarkedSuitWithoutAce also finds a suit.
bool ourSideRulesAllSuits() {
    const int n = suitsWithMasterSequence();
    if (n == 4) return true;
    return !sharedGlobal().trumpContract && n == 3 && pickMarkedSuitWithoutAce();
}

// Tests both hands, since a short honour on either side can block the long suit. When nothing
// blocks, playMemoF goes back to its value on entry, so a change made while choosing the suit
// survives only with a true answer.
bool establishSuitHasShortHonour() {
    AGlobal& g = sharedGlobal();
    const std::int32_t savedMemo = g.playMemoF;
    const Suit suit = chooseLongSuitToEstablish();
    const bool blocked = inSuitRange(suit) && (blockingShortHonour(g.curSeat, suit) ||
                                               blockingShortHonour(partnerSeat(), suit));
    if (!blocked) g.playMemoF = savedMemo;
    return blocked;
}

bool shouldPlayTrumpNow() {
    if (!trumpsAccountedFor() && !topTrumpsDrawOpponents()) return false;
    // The order matters: findSuitPartnerVoid has to run first because the master test reads
    // chosenSuit.
    return findSuitPartnerVoid() && !holdsMasterInSuit(sharedGlobal().chosenSuit);
}

// Walks partner's unbroken run down from the top and asks whether the seat's top card is next to
// its lowest card. With partner's Q J 10 the run ends at the ten, so the seat's nine touches it,
// while an ace does not. The seat can be just above the end only when the run is a single card, as
// with ace over king.
bool topTouchesPartnerSequence() {
    const Suit suit = sharedGlobal().curSuit;
    const Rank top = seatCard(suit, 1);
    if (top == kNoCard || partnerCard(suit, 1) == kNoCard) return false;
    int k = 1;
    while (k < 13 && partnerCard(suit, k + 1) != kNoCard &&
           partnerCard(suit, k) == partnerCard(suit, k + 1) + 1) {
        ++k;
    }
    const Rank bottom = partnerCard(suit, k);
    return top == bottom + 1 || top + 1 == bottom;
}

std::int32_t suitPartnerVoidSeatHolds() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (partnerCard(suit, 1) == kNoCard && seatCard(suit, 1) != kNoCard) return suit;
    }
    return kNoSuit;
}

// The longer the fit, the fewer honours are needed between the two hands: all of A K Q J with
// eight or nine trumps, A K Q with ten, A K with eleven, the ace alone beyond that. Any other
// length fails.
bool trumpHonoursMeetTarget() {
    const AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!inSuitRange(trumps)) return false;
    const auto countFrom = [&](Rank lowest) {
        int n = 0;
        // Four cards a hand are enough, as only four ranks are jack or higher.
        for (int k = 1; k <= 4; ++k) {
            if (seatCard(trumps, k) >= lowest) ++n;
            if (partnerCard(trumps, k) >= lowest) ++n;
        }
        return n;
    };
    switch (g.trumpFitLength) {
        case 8:
        case 9:
            return countFrom(kJack) == 4;
        case 10:
            return countFrom(kQueen) == 3;
        case 11:
            return countFrom(kKing) == 2;
        case 12:
        case 13:
            return seatCard(trumps, 1) == kAce || partnerCard(trumps, 1) == kAce;
        default:
            return false;
    }
}

// Partner's ace-queen opposite a holding headed by the ten, so neither hand has the king. The two
// hands need at least seven cards together.
bool findAceQueenSuitWithTen() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (partnerCard(suit, 1) != kAce || partnerCard(suit, 2) != kQueen ||
            seatCard(suit, 1) != kTen || seatCard(suit, 2) == kNoCard) {
            continue;
        }
        // A side suit waits until trumps are accounted for; the trump suit itself does not.
        if (g.trumpContract && suit != g.trumpSuit && !trumpsAccountedFor()) continue;
        if (inSuit(suit, [] { return heldCountOfCurrentSuit() + partnerSuitCount(false); }) > 6) {
            return answer(suit);
        }
    }
    return false;
}

bool findAceSuitPartnerVoid() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (partnerCard(suit, 1) == kNoCard && seatCard(suit, 1) == kAce) return answer(suit);
    }
    return false;
}

void cashAceWherePartnerVoid(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.curSuit;
    if (!findAceSuitPartnerVoid()) return;
    // The plan notes the cursor suit from entry, not the suit of the ace about to be played.
    g.planSuit = entry;
    g.planSeat = g.curSeat;
    commitPlayDecision(decided);
    g.curSuit = entry;
}

void markSuitWithTopHonours() {
    AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit)) return;
    const Rank s1 = seatCard(suit, 1);
    const Rank p1 = partnerCard(suit, 1);
    // Since ace-king in one hand is caught by the first test below, this case adds only A J 10 9
    // opposite dummy's singleton or doubleton queen, on a nine-card fit.
    const bool dummyQueenShort = dummyCard(suit, 1) == kQueen &&
                                 holdingLength(dummySeat(), suit) <= 2 && s1 == kAce &&
                                 seatCard(suit, 4) == kNine && g.trumpFitLength == 9;
    if (seatCard(suit, 2) == kKing || partnerCard(suit, 2) == kKing ||
        (s1 >= kKing && p1 >= kKing) || dummyQueenShort) {
        g.trumpPlanFlags[1] = 1;
    }
}

bool markedSuitOfSixOrSeven() {
    AGlobal& g = sharedGlobal();
    // A mark that is already up is taken as it stands, without repeating the honour test.
    if (g.trumpPlanFlags[1] == 0) markSuitWithTopHonours();
    if (g.trumpPlanFlags[1] == 0) return false;
    const std::int32_t dealt = originalLengthDummyOrOwn(g.curSuit);
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    if (!dummyActs && dummySeat() == partnerSeat()) {
        // With partner as dummy, the other hand's length is what remains of the combined length:
        // nine together less three leaves six, which qualifies.
        const std::int32_t own = lengthWithDummy() - dealt;
        return own == 6 || own == 7;
    }
    return dummyActs && (dealt == 6 || dealt == 7);
}

// Counts top tricks in curSuit, and raises flag when the seat's and partner's cards link up. It
// never lowers flag, so the caller must start it at zero. Seat A K opposite Q J: one for the ace,
// one for ace next to king, two for king next to partner's queen, giving 4.
std::int32_t topSequenceCount(Flag& flag) {
    const Suit suit = sharedGlobal().curSuit;
    if (!holdsMasterCard()) return 0;
    const Rank s1 = seatCard(suit, 1);
    const Rank p1 = partnerCard(suit, 1);
    std::int32_t count = (s1 == kAce || p1 == kAce) ? 1 : 0;
    for (int k = 1; k <= 5; ++k) {
        const Rank card = seatCard(suit, k);
        const Rank next = seatCard(suit, k + 1);
        if (card == kNoCard) break;
        if (p1 != kNoCard && card == p1 + 1) {
            count += 2;
            flag = 1;
        } else if (next != kNoCard && card == next + 1) {
            count += 1;
        } else {
            break;
        }
    }
    // Also links the hands across a gap of one or two ranks once the cards between have been
    // played: ace opposite queen with the king gone scores 1 + 2 = 3.
    if (p1 != kNoCard && ((s1 == p1 + 2 && rankPlayed(suit, s1 - 1)) ||
                          (s1 == p1 + 3 && rankPlayed(suit, s1 - 1) && rankPlayed(suit, s1 - 2)))) {
        count += 2;
        flag = 1;
    }
    return count;
}

bool topTrumpsDrawOpponents() {
    const Suit trumps = sharedGlobal().trumpSuit;
    if (!inSuitRange(trumps)) return false;
    return inSuit(trumps, [] {
        Flag flag = 0;
        const std::int32_t count = topSequenceCount(flag);
        // The right side is the number of trumps the opponents still hold: eight on our side and
        // two played leave three, so a count of three is enough, provided the hands link.
        return flag != 0 && count >= 13 - sideLengthInCurrentSuit() - playedCountInSuit(true);
    });
}

void playPartnerVoidSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    if (!pickSuitPartnerIsVoidIn()) return;
    const Suit suit = g.chosenSuit;
    g.curSuit = suit;
    // Partner ruffs over the seat's touching honours, the jack or higher, once a higher card
    // has beaten them: the top card.
    if (planRuffSuitSeatHonoursBeaten() && (trumpsAccountedFor() || !opponentShowedOutOf(suit))) {
        card_action::commitSuit(suit, decided);
        g.curSuit = suit;
        return;
    }
    g.chosenSuit = suit;
    if (card_action::lowestOfChosen(decided)) return;
    // Reached only when no card was chosen; after either lead the cursor stays on the suit led.
    g.curSuit = saved;
}

void runRuffPlanForSide(Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    // Saved before the refresh below, which leaves the cursor on the last suit it visits.
    const Suit saved = g.curSuit;
    if (!inSeatRange(seat)) return;
    refreshOpponentVoidMarks();
    const int lho = seatIndexESWN(lhoOf(seat));
    const int rho = seatIndexESWN(rhoOf(seat));
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.seatShownOut[lho][suit] != 0 && g.seatShownOut[rho][suit] != 0) {
            playRuffPlan(suit, decided);
            // The seat is put back after each plan so that the next suit is judged from the same
            // hand.
            g.curSeat = seat;
        }
    }
    g.curSeat = seat;
    g.curSuit = saved;
}

// Copies this trick's show-outs into the lasting marks, for both opponents and only in suits the
// seat still holds. curSuit is left at kDiamonds, so a caller that needs it must save it.
void refreshOpponentVoidMarks() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    if (!inSeatRange(seat)) return;
    for (Seat opponent : {lhoOf(seat), rhoOf(seat)}) {
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            g.curSuit = suit;
            if (seatCard(suit, 1) != kNoCard &&
                g.trickShownOut[seatIndexNSEW(opponent)][suit] != 0) {
                g.seatShownOut[seatIndexESWN(opponent)][suit] = 1;
            }
        }
    }
    g.curSeat = seat;
}
