// The defence's rules for the second trick after the opening lead, with a third-trick and two
// fourth-trick rules.
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"
#include "engine/core/weak_two_bids.h"
#include "engine/play/card_choice/dummy_lengths.h"
#include "engine/play/north_defence/defence_card_routines.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_rule_predicates.h"
#include "engine/play/north_defence/defence_suit_tests.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/north_defence/main_block_rules.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/defence_patterns.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace defence;

namespace {

// The seat led the king of the last-won suit at trick one; dummy's top card is below the seat's
// dealt top card and not the ace; the ace is out; the seat's jack is on top with another card.
bool kingLedJackLeft(const DefenceTerms& t) {
    const AGlobal& g = sharedGlobal();
    const Suit w = t.lastWon;
    return t.partnerSuit == kNoSuit && seatLedOpening() && g.ledCardRank == kKing &&
           w == g.ledCardSuit && dummy(w, 1) != kAce && dummy(w, 1) < dealt(w, 1) &&
           !rankPlayed(w, kAce) && own(w, 1) == kJack && ownLength(w) >= 2;
}

// The sub-rules after a low card of partner's low opening-lead suit was found.
void afterPartnersLowLead(const DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWon;
    const Suit trumps = g.trumpSuit;
    // A switch to a short suit when the trump ace and Stayman say the contract can fall.
    if (dealtLength(trumps) == 3 && dealt(trumps, 1) == kAce && dealt(trumps, 2) <= kTen &&
        t.ourLast[kCallLetter] == kUnset && theirSideBidStayman()) {
        auto switchable = [](Suit s) {
            return s >= 1 && dealtLength(s) > 0 && dummy(s, 2) <= kTen && !holdsMasterInSuit(s);
        };
        const Suit shortest = shortestSuitNotTrump();
        const Suit lowPair = dummyLowDoubletonSuit();
        if ((switchable(shortest) || switchable(lowPair)) &&
            wouldSetContractWith(14 - losingTrickCount() / 2)) {
            // Dummy's shortest suit is led when there is one; the seat void in it leads the low
            // doubleton's suit it found instead, a suit it holds.
            g.chosenSuit = shortest >= 1 && ownLength(shortest) > 0 ? shortest : lowPair;
            g.chosenCardIndex = ownLength(g.chosenSuit);
            recordPlan(w);
            decided = 1;
            return;
        }
    }
    // Show a four-card side suit under dummy's low doubleton by the card led.
    const Suit pair = dummyLowDoubletonSuit();
    if (pair >= 1 && strainChar(g.chosenSuit) < strainChar(pair) && dummy(pair, 1) < own(pair, 1) &&
        ownLength(pair) == 4 && dealt(pair, 1) >= kQueen && own(pair, 2) <= kJack &&
        dealt(w, 3) >= kSeven) {
        g.signalSuit = pair;
        recordSeatSuit();
        g.chosenCardIndex = 2;
        return;
    }
    // Dummy holds the master: a low card of an unbid suit over dummy's short holding instead.
    if (dummyHoldsMasterIn(w) && shortestSuitNotTrump() == w && pickUnbidSuitLowOverShortDummy() &&
        chooseLowestCardOfChosenSuit()) {
        return;
    }
    // The seat's top card is as good as the highest played: lead it.
    if (isEquivalentCard(own(w, 1), highestPlayed(w))) {
        g.chosenCardIndex = 1;
        return;
    }
    // The planned suit not yet firm: its top card.
    if (g.defencePlanSuit == w && g.defencePlanSeat == g.curSeat && !g.defencePlanFlag) {
        g.chosenCardIndex = 1;
    }
}

}  // namespace

bool secondTrickLeadRules(DefenceTerms& t, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Suit w = t.lastWon;
    const Suit trumps = g.trumpSuit;
    const Suit led = g.ledCardSuit;
    if (t.completed == 1) {
        // 1. In a major game after a notrump auction: cash the suit won while partner, void
        // somewhere, has signalled for a suit.
        const bool majorGame = g.callLevel == '4' && (g.callStrain == 'h' || g.callStrain == 's');
        const bool notrumpAuction = t.theirLast[kCallStrain] == kNotrumpLetter &&
                                    t.ourLast[kCallStrain] == kNotrumpLetter &&
                                    t.ourLast[kCallLevel] > t.theirLast[kCallLevel];
        if (majorGame && g.levelAdvanced && notrumpAuction && dealtLength(trumps) >= 1 &&
            dealtLength(trumps) <= 2 && t.partnerSuit == kNoSuit && seatLedOpening() &&
            led != trumps && !t.trumpsAccounted && pickSuitPartnerIsVoidIn() &&
            pickSuitOfPartnerSignal() && strainChar(w) < suitWithLength(0) &&
            dummyLength(kSpades) > 0) {
            if (leadTop(w, decided)) {
                g.signalSuit = g.chosenSuit;
                recordSeatSuit();
            }
            return true;
        }
        // 2. Trump switch after the king lead: through dummy's short trumps with the lowest
        // trump that beats dummy's, before dummy's long suit runs.
        const Suit c = g.countedLongestSuit;
        if (!g.levelBasic && kingLedJackLeft(t) && c >= 1 && c != trumps && dummyLength(c) >= 5 &&
            dummy(c, 3) == kQueen && own(trumps, 1) <= kJack && dummy(trumps, 1) < own(trumps, 1) &&
            dummyLength(trumps) <= 2 && dummyMasterSuitOtherThan(c) == kNoSuit) {
            CurSuitGuard keep;
            if (lowestCardOverDummyTop(true)) {
                g.chosenSuit = trumps;
                decided = 1;
                return true;
            }
        }
        // 3. Partner encouraged the king lead: underlead the jack to partner's ace or queen.
        if (kingLedJackLeft(t) && partnerEncourages(partnerKept(w, 1), t.reversed)) {
            g.chosenSuit = w;
            g.chosenCardIndex = ownLength(w);
            decided = 1;
            return true;
        }
        // 4. Partner's low opening lead that declarer cannot hold many cards under: return it.
        if (t.partnerSuit == kNoSuit && partnerLedOpening() && g.ledCardRank < 5 && w == led &&
            w != trumps && dummyLength(w) > 0 && dealtLength(trumps) <= 3 &&
            partnerLeadLooksLow()) {
            Flag found = 0;
            if (leadLow(w, found)) {
                afterPartnersLowLead(t, decided);
                return true;
            }
        }
    }
    // 5. At the third trick with dummy void in the seat's suit: cash the queen when partner's
    // count and dummy's four trumps leave dummy two weak side suits.
    if (t.completed == 2 && g.levelAdvanced && t.partnerSuit == kNoSuit && seatLedOpening() &&
        w == led && dummyLength(w) == 0 && dealt(w, 3) == kQueen &&
        countSignalWithDummyFourTrumps()) {
        commitSuit(w, decided);
        return true;
    }
    if (t.completed == 3 && !g.levelBasic) {
        // 6. At the fourth trick: partner's suit, through dummy, once the seat's queen is set up.
        const Suit p = t.partnerSuit;
        if (p >= 1 && p != trumps && p != led && dealt(w, 2) == kQueen && seatLedOpening() &&
            w == led && dummyLength(p) > 0 && ownLength(p) > 0 && !opponentShowedOutOf(p)) {
            leadLow(p, decided);
            return true;
        }
        // 7. Back to partner's ace in the opening-lead suit, partner having led the king.
        if (p == kNoSuit && !holdsMasterInSuit(w) && led != w && partnerLedOpening() &&
            g.ledCardRank == kKing && highestPlayed(led) == kAce &&
            g.suitCardsOut[led][1].seat == t.partner && !opponentShowedOutOf(led) &&
            ownLength(led) > 0 && dummyLength(led) > 0 && ownLength(trumps) <= 2) {
            leadLow(led, decided);
            return true;
        }
    }
    // 8. A long suit under dummy's length at the second trick: the trial rules.
    if (g.levelAdvanced && t.completed == 1 && g.ledCardRank < kQueen && ownLength(w) >= 5 &&
        own(w, 1) <= kJack && dummyLength(w) >= 4 && dummy(w, 2) >= kTen) {
        playTryCard(decided);
        return true;
    }
    return false;
}

bool pickSuitOfPartnerSignal() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Suit suit = g.curSuit;
    const bool reversed = ourConvention("myRevSignF");
    Suit found = kNoSuit;
    g.curSeat = partnerOf(seat);
    for (Suit s = kSpades; s <= kDiamonds && found == kNoSuit; ++s) {
        if (!isSideSuit(s) || bidWasWeakTwoInSuit(s)) continue;
        g.curSuit = s;
        const Rank first = firstRememberedRank();
        if (first <= 0 || secondRememberedRank() != 0) continue;
        const bool interest = reversed ? first >= 6 && first <= kJack : first < 6;
        if (interest) found = s;
    }
    g.curSeat = seat;
    g.curSuit = suit;
    if (found == kNoSuit) return false;
    g.chosenSuit = found;
    return true;
}

bool pickUnbidSuitLowOverShortDummy() {
    return pickFirstSuitDirect([](Suit s) {
        return isSideSuit(s) && !inAuction(s) && untouched(s) && own(s, 1) >= kTwo &&
               own(s, 1) <= kNine && dummyLength(s) >= 2 && dummy(s, 1) <= kQueen &&
               dummyOriginalLengthOf(s) < 5;
    });
}

bool countSignalWithDummyFourTrumps() {
    const AGlobal& g = sharedGlobal();
    const Seat p = partnerOf(g.curSeat);
    if (!inSeatRange(p) || !inSuitRange(g.curSuit)) return false;
    const Rank v = g.signalCardTable[p][g.curSuit][1].rank;
    const bool reversed = ourConvention("myRevSignF");
    const bool low = v <= 5;
    const bool middle = v >= 6 && v <= kJack;
    const bool fourTrumps = inSuitRange(trumps()) && dummyLength(trumps()) == 4;
    const std::int32_t placed = heldCountOfCurrentSuit() + playedCountInSuit(false);
    bool passed = false;
    if ((!reversed && low) || (reversed && middle)) {
        passed = fourTrumps && placed == 11;
    } else if ((!reversed && middle) || (reversed && low)) {
        passed = fourTrumps && placed == 10;
    }
    if (!passed) return false;
    std::int32_t count = 0;
    countDummyWeakSuitsBesideRun(count);
    return count == 2;
}
