/*
 * Compares a defender's cards with dummy's for the rules on third hand's play, and carries out a
 * few short plays that end such rules. Seat, suit and card travel through the shared global state:
 * the caller sets curSeat and, for tests on one suit, curSuit, before asking. The plain tests only
 * answer yes or no, while the finders scan spades to diamonds, stop at the first suit that fits
 * and leave it in chosenSuit, curSuit or the defence plan. The play steps put curSuit and
 * curCardIndex on a card, bring the trick's winner up to date and then set decided, which stays
 * clear when no card was found.
 */
#include "engine/play/defender_third_hand/defence_holding_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/card_reads.h"
#include "engine/play/card_choice/trick_winner.h"
#include "engine/play/defender_third_hand/defender_third_state.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/honour_holding_pickers.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/top_honour_pickers.h"
#include "engine/play/void_play/east_west_card_tests.h"

namespace {

using third_hand::dummyLength;
using tree_terms::answer;

// Ranks run one below the card's face value: the two is 1, the six is 5.
constexpr Rank kSix = 5;

// Counts from the hand as dealt, so an ace already played still counts.
int dealtAces() {
    int aces = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (workHandRank(suit, 1) == kAce) ++aces;
    }
    return aces;
}
// The seat's dealt cards of the suit are exactly these ranks, highest first (0 ends the list).
bool dealtExactly(Suit suit, Rank a, Rank b, Rank c) {
    // The length is compared first, so a longer suit with the same top cards does not match:
    // A-Q-10-4 fails a request for A-Q-10.
    const Rank want[] = {a, b, c};
    int length = 0;
    for (Rank rank : want) {
        if (rank != kNoCard) ++length;
    }
    if (workHandLength(suit) != length) return false;
    for (int slot = 1; slot <= length; ++slot) {
        if (workHandRank(suit, slot) != want[slot - 1]) return false;
    }
    return true;
}
// With trumps T, a side suit X headed by our ace and the suit S led: whether a card of S
// shows X by suit preference.
bool preferenceSignals(Suit trumps, Suit x, Suit s) {
    // With a major as trumps, X must be the higher of the two suits left once trumps and the suit
    // led are set aside: spades trumps and clubs led leaves hearts and diamonds, so hearts
    // qualifies. Notrump arrives as kNoSuit and falls to the default, so nothing is signalled
    // there.
    switch (trumps) {
        case kSpades:
            return (x == kDiamonds && s == kHearts) ||
                   (x == kHearts && (s == kClubs || s == kDiamonds));
        case kHearts:
            return (x == kDiamonds && s == kSpades) ||
                   (x == kSpades && (s == kClubs || s == kDiamonds));
        case kClubs:
            return x == kSpades && (s == kDiamonds || s == kHearts || s == kSpades);
        case kDiamonds:
            return x == kSpades && (s == kClubs || s == kHearts || s == kSpades);
        default:
            return false;
    }
}

// trumpSuit is read only in a trump contract; at notrump the answer is kNoSuit, which
// preferenceSignals turns down.
Suit trumpsInPlay() {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract ? g.trumpSuit : kNoSuit;
}

}  // namespace

void playSecondCardFromTop(Flag& decided) {
    AGlobal& g = sharedGlobal();
    // With a single card left there is no second card, and the seat must still play one:
    // its only card.
    g.curCardIndex = seatLength() >= 2 ? 2 : 1;
    // The winner is worked out from the card at the cursor, so the index must be set first.
    updateTrickWinner();
    decided = 1;
}

void signalInSuitLed(Flag& decided) {
    sharedGlobal().curSuit = suitLed();
    signalOrPlayWinningOrLow(decided);
}

void signalAceSuitPreference(Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 1. A side suit headed by the ace: noted, and signalled by suit preference where the
    // table says so.
    if (pickSuitHeadedByAce()) {
        const Suit ace = g.chosenSuit;
        // signalSuit is set before recordSeatSuit so that the record is made with the ace suit in
        // place. Both stay set even when the table gives no signal and step 2 picks the card.
        g.curSuit = ace;
        g.signalSuit = ace;
        recordSeatSuit();
        if (preferenceSignals(trumpsInPlay(), ace, suitLed())) signalInSuitLed(decided);
    }
    // 2. Else the low or top card of the suit led. The chooser leaves its top card (the ace
    // over dummy's last card, the top of a sequence) in the chosen slot only: the cursor goes
    // on the card chosen before the trick's winner is brought up to date.
    if (decided) return;
    // The cursor may still be on the ace suit from step 1, and this choice must be made in the
    // suit led.
    g.curSuit = suitLed();
    if (chooseLowestOrTopInSuit() != 0) {
        g.curCardIndex = g.chosenCardIndex;
        updateTrickWinner();
        decided = 1;
    }
}

void discardShowingAceSuit(Flag& decided) {
    AGlobal& g = sharedGlobal();
    // 1. The side suit headed by the ace, else the suit with the finesse position.
    Suit pointTo = kNoSuit;
    // An ace in trumps is no suit to point to, so that case also goes on to the finesse search.
    if (pickSuitHeadedByAce() && g.chosenSuit != g.trumpSuit) {
        pointTo = g.chosenSuit;
    } else if (findSuitWithFinessePosition()) {
        pointTo = g.chosenSuit;
    }
    // 2. Its signal where the table says so.
    if (inSuitRange(pointTo)) {
        // curSuit stays on this suit even when the table gives no signal, so the lowest card in
        // step 3 then comes from it; with no suit to point to, step 3 uses the current suit as it
        // stands.
        g.curSuit = pointTo;
        if (preferenceSignals(trumpsInPlay(), pointTo, suitLed())) {
            signalOrPlayWinningOrLow(decided);
        }
    }
    // 3. Else the lowest card of the current suit.
    if (!decided && selectLowestInSuit() != 0) {
        updateTrickWinner();
        decided = 1;
    }
}

bool hasAceQueenTenOverDummyKingJackNine() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // Both holdings must be exactly three cards, and trumps are not excluded, unlike in the
        // two tests that follow.
        if (dealtExactly(suit, kAce, kQueen, kTen) && dummyLength(suit) == 3 &&
            dummyRankIn(suit, 1) == kKing && dummyRankIn(suit, 2) == kJack &&
            dummyRankIn(suit, 3) == kNine) {
            return true;
        }
    }
    return false;
}

bool hasAceQueenAgainstDummyKingJack() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        const int dealt = workHandLength(suit);
        const int dummy = dummyLength(suit);
        // Dealt cards are compared here, so the answer for our side does not change as the ace or
        // queen is played; hasAceQueenTenOverDummyKingJack asks about the seat's present cards
        // instead.
        if (dealt >= 2 && dealt <= 3 && workHandRank(suit, 1) == kAce &&
            workHandRank(suit, 2) == kQueen && dummy >= 2 && dummy <= 3 &&
            dummyRankIn(suit, 1) == kKing && dummyRankIn(suit, 2) == kJack) {
            return true;
        }
    }
    return false;
}

bool hasAceQueenTenOverDummyKingJack() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        if (dummyLength(suit) >= 3 && dummyRankIn(suit, 1) == kKing &&
            dummyRankIn(suit, 2) == kJack && seatRankIn(suit, 1) == kAce &&
            seatRankIn(suit, 2) == kQueen && seatRankIn(suit, 3) == kTen) {
            return true;
        }
    }
    return false;
}

bool aceOverDummyKing() {
    const Suit suit = sharedGlobal().curSuit;
    return seatRankIn(suit, 1) == kAce && dummyRankIn(suit, 1) == kKing;
}

bool fourHighCardsWithDummy() {
    const Suit suit = sharedGlobal().curSuit;
    // Five ranks are the ten or higher, so a count of four normally leaves one of them outside the
    // two hands. A-Q-5 with K-10-3 in dummy gives four and passes; A-Q-J-5 with the same dummy
    // gives five and fails.
    int high = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        if (seatRankIn(suit, slot) >= kTen) ++high;
        if (dummyRankIn(suit, slot) >= kTen) ++high;
    }
    return high == 4;
}

bool aceHoldingOverDummyTen() {
    const Suit suit = sharedGlobal().curSuit;
    if (seatLengthIn(suit) < 4 || seatRankIn(suit, 1) != kAce || seatRankIn(suit, 2) < kJack) {
        return false;
    }
    if (dummyLength(suit) < 3 || dummyRankIn(suit, 2) < kTen) return false;
    // The third card matters only without the convention: A-J-6-2 over K-10-3 passes either way,
    // A-J-5-2 only with it.
    return ourConvention("myRevSignF") || seatRankIn(suit, 3) >= kSix;
}

bool weakHandAgainstAcelessDummy() {
    if (dealtAces() > 1 || sharedGlobal().bidderPoints > 6) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (dummyRankIn(suit, 1) == kAce) return false;
    }
    return true;
}

bool dummyHasStrongOtherSuit(std::int32_t excludedSuit) {
    const Suit current = sharedGlobal().curSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || suit == current || suit == excludedSuit) continue;
        // A third card of jack or better means at least three honours, such as K-Q-J. The caller's
        // curSuit is skipped along with the excluded suit, so the answer depends on where the
        // cursor is.
        if (dummyRankIn(suit, 1) == kAce || dummyRankIn(suit, 3) >= kJack) return true;
    }
    return false;
}

bool hasTwoAcesOrGuardInDummyLongSuit() {
    if (dealtAces() >= 2) return true;
    const Suit longSuit = sharedGlobal().countedLongestSuit;
    if (!inSuitRange(longSuit)) return false;
    // countedLongestSuit must have been filled in beforehand; a value outside the suits gives no
    // guard. Q-x-x or K-x is enough, Q-x is not.
    const Rank top = seatRankIn(longSuit, 1);
    const int length = seatLengthIn(longSuit);
    return (top >= kQueen && length >= 3) || (top >= kKing && length >= 2);
}

bool holdsMastersInTrumpAndSideSuit() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !holdsMasterInSuit(g.trumpSuit)) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isSideSuit(suit) && holdsMasterInSuit(suit)) return true;
    }
    return false;
}

bool dummyLongSuitAceKingLow() {
    const Suit longSuit = sharedGlobal().countedLongestSuit;
    if (!inSuitRange(longSuit) || !isSideSuit(longSuit)) return false;
    // Cards are ranked from the top, so a king in second place already proves the ace above it.
    return dummyLength(longSuit) >= 5 && dummyRankIn(longSuit, 2) == kKing &&
           dummyRankIn(longSuit, 3) < kJack;
}

bool dummyShortHonourInPlanSuit() {
    const Suit suit = sharedGlobal().planSuitCount;  // the planned suit
    if (!inSuitRange(suit)) return false;
    const int length = dummyLength(suit);
    // A singleton passes because its missing second card ranks below the ten; A-K doubleton fails.
    return length >= 1 && length <= 2 && dummyRankIn(suit, 1) >= kKing &&
           dummyRankIn(suit, 2) <= kTen;
}

bool longSuitBetweenUs() {
    const AGlobal& g = sharedGlobal();
    const Suit led = suitLed();
    const Seat dummy = dummySeat();
    bool dummyFollowed = false;
    for (int position = 1; position <= 4; ++position) {
        const TheDeckRec& card = g.currentTrick[position];
        // Positions without a card are skipped, so a seat value there cannot pass for dummy's
        // play.
        if (card.rank != kNoCard && card.seat == dummy) dummyFollowed = card.suit == led;
    }
    if (!dummyFollowed) return false;
    // The lengths are those of curSuit while the test above is on the suit led, so the caller
    // needs curSuit on the suit led. Five and three make eight and pass only when the two was led;
    // nine pass whatever was led.
    const int together = seatLength() + dummyLength(g.curSuit);
    return together > 8 || (together == 8 && g.currentTrick[1].rank == 1);
}

bool findKingTenAgainstDummyAceJack() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (workHandLength(suit) == 3 && workHandRank(suit, 1) == kKing &&
            workHandRank(suit, 2) == kTen && dummyLength(suit) == 4 &&
            dummyRankIn(suit, 1) == kAce && dummyRankIn(suit, 2) == kJack) {
            return answer(suit);
        }
    }
    return false;
}

bool findDummyAceDoubletonSuit() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isSideSuit(suit) && dummyLength(suit) == 2 && dummyRankIn(suit, 1) == kAce) {
            return answer(suit);
        }
    }
    return false;
}

bool findSuitAgainstDummyAceKingJack() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // King second and jack third in three cards can only be A-K-J. With those in dummy, our
        // ten in second place must lie under the queen, so we hold Q-10 and at least two more.
        if (isSideSuit(suit) && dummyLength(suit) == 3 && dummyRankIn(suit, 2) == kKing &&
            dummyRankIn(suit, 3) == kJack && seatLengthIn(suit) >= 4 &&
            seatRankIn(suit, 2) == kTen) {
            return answer(suit);
        }
    }
    return false;
}

bool pickUnplayedSuitWithQueenDoubleton() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || playedRank(suit, 1) != kNoCard) continue;
        if (seatLengthIn(suit) != 2 || seatRankIn(suit, 1) != kQueen) continue;
        if (dummyRankIn(suit, 2) != kKing || dummyMasterSuitOtherThan(suit) != 0) continue;
        // The result goes to curSuit, not chosenSuit as in the finders above, and curSuit is left
        // alone when nothing fits.
        sharedGlobal().curSuit = suit;
        return true;
    }
    return false;
}

bool switchToStrongAceSuit() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || seatRankIn(suit, 1) != kAce) continue;
        const Rank second = seatRankIn(suit, 2);
        if ((second != kQueen && second != kKing) || seatRankIn(suit, 3) < kTen) continue;
        // curSuit is still the caller's suit here, so dummy's strong suit must differ from both
        // that one and the candidate.
        if (dummyRankIn(suit, 3) < kNine || !dummyHasStrongOtherSuit(suit)) continue;
        // The plan takes the old curSuit, so it must be stored before the cursor moves to the ace
        // suit. A caller that still has to follow suit must put curSuit back, as
        // longAceUnderPartner does.
        g.defencePlanSuit = g.curSuit;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 1;
        g.curSuit = suit;
        return true;
    }
    return false;
}

bool planLongSideSuit() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // The third card at ten or better means three cards of that rank or higher, such as
        // K-J-10-4. Trumps are not excluded, and curSuit does not move.
        if (suit == suitLed() || seatLengthIn(suit) < 4 || seatRankIn(suit, 3) < kTen) continue;
        g.defencePlanSuit = suit;
        g.defencePlanSeat = g.curSeat;
        return true;
    }
    return false;
}

std::int32_t shortestSideSuitHeld() {
    const AGlobal& g = sharedGlobal();
    Suit shortest = kNoSuit;
    // One more than a suit can hold, so the first side suit held always replaces it.
    std::int32_t fewest = 14;
    bool shared = false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const std::int32_t count = g.actingHeldCounts[suit];
        if (!isSideSuit(suit) || count <= 0) continue;
        if (count < fewest) {
            fewest = count;
            shortest = suit;
            // A tie counts only at the lowest length: with 3, 3 and 2 the two threes set the mark,
            // then the doubleton clears it and is returned.
            shared = false;
        } else if (count == fewest) {
            shared = true;
        }
    }
    return shared ? kNoSuit : shortest;
}

bool ruleOfElevenThirdHandTest() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    const Rank led = g.currentTrick[1].rank;
    const Seat dummy = dummySeat();
    // Dummy's card to this trick is looked up in the trick itself, so that it counts whether or
    // not dummy's hand still lists it.
    auto dummyPlayedNow = [&](Rank rank) {
        for (int position = 1; position <= 4; ++position) {
            const TheDeckRec& card = g.currentTrick[position];
            if (card.seat == dummy && card.suit == suit && card.rank == rank) return true;
        }
        return false;
    };
    auto held = [&](Seat seat, Rank rank) {
        for (int slot = 1; slot <= 13; ++slot) {
            if (heldRank(seat, suit, slot) == rank) return true;
        }
        return false;
    };
    // 1. The ranks above the card led that the seat or dummy holds or dummy played.
    int above = 0;
    // Each rank is counted once, wherever it is found. If partner's lead is fourth best, a six
    // (rank 5) leaves 11 - 6 = 5 higher cards outside partner's hand. Four found here give 5 + 4 =
    // 9, which leaves one for declarer; because ranks run one below face value, the sum to match
    // is 9 for every card led.
    for (Rank rank = led + 1; rank <= kAce; ++rank) {
        if (held(g.curSeat, rank) || held(dummy, rank) || dummyPlayedNow(rank)) ++above;
    }
    // 2. Eleven minus the card led is the number above it outside the leader's hand.
    if (led + above != 9) return false;
    const int length = seatLengthIn(suit);
    const int dummyCount = dummyLength(suit);
    // 3. The seat's ten or better: three cards against dummy's five, or K-10 doubleton.
    if (seatRankIn(suit, 1) >= kTen) {
        // Any dummy length up to five passes, so Q-7-3 is enough here; the doubleton must be
        // headed by the king and needs dummy down to one card at most.
        if (length == 3 && dummyCount <= 5) return true;
        if (seatRankIn(suit, 1) == kKing && seatRankIn(suit, 2) >= kTen && length == 2 &&
            dummyCount <= 1) {
            return true;
        }
    }
    // 4. The seat's second card the ten or better over dummy's single honour.
    return seatRankIn(suit, 2) >= kTen && seatRankIn(suit, 3) <= kNine &&
           dummyRankIn(suit, 1) >= kTen && dummyRankIn(suit, 2) <= kNine;
}
