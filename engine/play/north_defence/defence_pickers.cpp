/*
 * Chooses a suit for the defender on lead by testing that hand against dummy's cards, the cards
 * played and the auction. The usual picker hands a one-suit test to pickFirstSuitDirect, which
 * leaves the first fitting suit in chosenSuit; three near the end loop by hand because they
 * compare or count suits. chosenSuit is shared, so a caller that still needs one result must copy
 * it before running another picker. The tests rely on slots running from the highest card down and
 * on an empty slot reading 0, so an upper limit on dummy's third card also holds when dummy has
 * only two.
 */
#include "engine/play/north_defence/defence_pickers.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/hand_shape.h"
#include "engine/core/play_state.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/development_finders.h"
#include "engine/play/north_defence/defence_reads.h"
#include "engine/play/north_defence/defence_terms.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/master_cards.h"

using namespace defence;

namespace {

// Dummy's second card is low, or dummy holds fewer than two cards.
bool dummyShortOrLowSecond(Suit suit) {
    return dummyLength(suit) < 2 || dummy(suit, 2) <= kNine;
}

}  // namespace

// Besides answering, it leaves the ace suit in chosenSuit, which pickFourthSuitUnderDummyAces then
// reads as its first suit.
bool dummyHoldsAceInOtherSide() {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuitDirect(
        [&](Suit s) { return s != g.curSuit && isSideSuit(s) && dummy(s, 1) == kAce; });
}

bool pickSuitVoidInDummyWithoutTrumps() {
    // Outside a trump contract dummyHoldsTrump is false, so the search still runs there. The
    // ownLength test below keeps out a suit that is void in both hands.
    if (dummyHoldsTrump()) return false;
    return pickFirstSuitDirect(
        [](Suit s) { return isSideSuit(s) && ownLength(s) > 0 && dummyLength(s) == 0; });
}

bool pickSuitTopTwoOverDummy() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirstSuitDirect([&](Suit s) {
        // Dummy must hold the suit, because a void reads 0 and any two cards of the seat would
        // beat it.
        return isSideSuit(s) && s != g.defenceTarget && dummyLength(s) > 0 &&
               own(s, 2) > dummy(s, 1);
    });
    if (!found) return false;
    const Suit s = g.chosenSuit;
    const TheDeckRec& led = g.lastTrick[1];
    // Cash the master when partner's low lead and four cards gone leave nothing to set up.
    const bool cash = holdsMasterInSuit(s) && led.suit == s && led.seat == partner() &&
                      led.rank <= 3 && dummy(s, 1) <= kNine && playedCount(s) == 4 &&
                      !opponentShowedOutOf(s);
    // In an untouched suit K-Q over dummy's J-x plays slot 1, because the two cards touch. K-J
    // over dummy's 10-x plays slot 2, because the king is not next to the jack. Once the suit has
    // been played, only the cash case still chooses slot 1.
    if (cash) {
        g.chosenCardIndex = 1;
    } else if (!untouched(s) || own(s, 1) <= kTen || own(s, 1) != own(s, 2) + 1) {
        g.chosenCardIndex = 2;
    } else {
        g.chosenCardIndex = 1;
    }
    return true;
}

bool pickUnbidSuitQxUnderDummyAJ() {
    return pickFirstSuitDirect([](Suit s) {
        return isSideSuit(s) && !inAuction(s) && untouched(s) && dealtLength(s) == 2 &&
               dealt(s, 1) == kQueen && dummy(s, 1) == kAce && dummy(s, 2) == kJack &&
               dummyLength(s) <= 3;
    });
}

bool pickSuitUnderDummyKing() {
    return pickFirstSuitDirect([](Suit s) {
        const bool jackFourth = ownLength(s) == 4 && own(s, 1) == kJack;
        const bool queenThird = ownLength(s) == 3 && own(s, 1) == kQueen;
        return isSideSuit(s) && !inAuction(s) && untouched(s) && (jackFourth || queenThird) &&
               dummyLength(s) >= 2 && dummy(s, 1) == kKing;
    });
}

bool pickSuitKJxOverDummyQ() {
    return pickFirstSuitDirect([](Suit s) {
        return isSideSuit(s) && !inAuction(s) && untouched(s) && ownLength(s) >= 3 &&
               own(s, 1) == kKing && own(s, 2) == kJack && dummyLength(s) >= 2 &&
               dummy(s, 1) == kQueen;
    });
}

bool pickSuitBothHoldFourLow() {
    return pickFirstSuitDirect([](Suit s) {
        // There is no side-suit test, so trumps can fit if they are not among the auction suits.
        // With both hands topped by the jack at most, the ace, king and queen are in the other two
        // hands or already played.
        return !inAuction(s) && ownLength(s) == 4 && own(s, 1) <= kJack && dummyLength(s) == 4 &&
               dummy(s, 1) <= kJack;
    });
}

bool pickSuitPartnerCardOverDummyTop() {
    const AGlobal& g = sharedGlobal();
    const Suit ourBid = ourLastBidStrainIndex();
    return pickFirstSuitDirect([&](Suit s) {
        if (!isSideSuit(s) || s == g.countedLongestSuit || s == ourBid) return false;
        const Rank top = dummy(s, 1);
        if (top < kNine || top > kKing || playedCount(s) != 4) return false;
        const TheDeckRec& first = g.suitCardsOut[s][1];
        const TheDeckRec& second = g.suitCardsOut[s][2];
        // Example: dummy's top card is the jack, the first entry is an opponent's king and the
        // second is partner's queen. This fits, because the queen is exactly one above the jack.
        // With the ace as first entry the suit is refused.
        const bool opponentOnTop = first.seat != g.curSeat && first.seat != partner();
        return first.rank != kAce && opponentOnTop && second.seat == partner() &&
               second.rank == top + 1;
    });
}

bool pickInteriorSequenceOverDummy() {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuitDirect([&](Suit s) {
        // Example: over dummy's jack, A-Q-10 fits: the queen is one above the jack, the ace does
        // not touch the queen and the ten reaches the nine. K-Q-10 fails because its top two cards
        // touch.
        const Rank top = dummy(s, 1);
        return isSideSuit(s) && s != g.countedLongestSuit && untouched(s) && ownLength(s) == 3 &&
               top >= kNine && own(s, 1) > top && own(s, 2) == top + 1 &&
               own(s, 1) != own(s, 2) + 1 && own(s, 3) >= kNine;
    });
}

bool pickLowDoubletonUnderDummy() {
    return pickFirstSuitDirect([](Suit s) {
        // At most two dealt and two still held means exactly two dealt, neither yet played. Trumps
        // are not ruled out here.
        return untouched(s) && dealtLength(s) <= 2 && dealt(s, 1) <= kTen && ownLength(s) == 2 &&
               dummyLength(s) >= 3 && dummy(s, 1) <= kQueen;
    });
}

bool pickDoubletonUnderDummyTopFour() {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuitDirect([&](Suit s) {
        // Slots run downwards, so a jack in slot 4 means that dummy's suit is headed by A-K-Q-J.
        return isSideSuit(s) && s != g.curSuit && s != g.defenceTarget && ownLength(s) == 2 &&
               dummy(s, 4) == kJack;
    });
}

bool pickShortSuitOverDummyTop() {
    return pickFirstSuitDirect([](Suit s) {
        // The seat needs no length test: a void reads 0 and cannot beat a card that dummy holds.
        return isSideSuit(s) && playedCount(s) < 2 && dealtLength(s) <= 2 && dummyLength(s) > 0 &&
               dummy(s, 1) < own(s, 1);
    });
}

bool pickSuitKxxxUnderDummyQJ10() {
    return pickFirstSuitDirect([](Suit s) {
        return isSideSuit(s) && untouched(s) && ownLength(s) == 4 && own(s, 1) == kKing &&
               dummyLength(s) == 3 && dummy(s, 1) == kQueen && dummy(s, 2) == kJack &&
               dummy(s, 3) == kTen;
    });
}

bool pickSuitDummyAceOverLow() {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuitDirect([&](Suit s) {
        return isSideSuit(s) && s != g.defenceTarget && s != g.countedLongestSuit &&
               ownLength(s) > 0 && dummyLength(s) >= 2 && dummy(s, 1) == kAce &&
               dummy(s, 2) <= kNine;
    });
}

bool pickFourCardSuitToTheTwo() {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuitDirect([&](Suit s) {
        // Example: K-8-5-2 over dummy's 10-7-4 fits. K-Q-5-2 does not, because the second card may
        // not be above the ten.
        return isSideSuit(s) && s != g.curSuit && !inAuction(s) && ownLength(s) == 4 &&
               own(s, 1) >= kJack && own(s, 2) <= kTen && own(s, 4) == kTwo &&
               dummyLength(s) >= 3 && dummy(s, 1) <= kTen;
    });
}

bool pickSuitKQxOverDummyLow() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirstSuitDirect([](Suit s) {
        return isSideSuit(s) && ownLength(s) == 3 && own(s, 1) == kKing && own(s, 2) == kQueen &&
               dummyLength(s) >= 2 && dummy(s, 1) <= kTen;
    });
    if (!found) return false;
    // Only a successful search writes the memo and the plan, so calling this merely as a test
    // still changes what the defence follows later.
    g.leadMemo = g.chosenSuit;
    planSuit(g.chosenSuit);
    return true;
}

bool pickSuitHeldOnlyBySeatAndDummy() {
    return pickFirstSuitDirect([](Suit s) {
        // A total of 13 leaves none of the suit to partner or declarer. For example, four held,
        // five in dummy and four played make 13.
        return isSideSuit(s) && ownLength(s) > 0 && dummyLength(s) > 0 &&
               ownLength(s) + playedCount(s) + dummyLength(s) == 13;
    });
}

bool pickLongSuitWhenDummyVoidSomewhere() {
    if (dummyFirstVoidSuit() == kNoSuit) return false;
    return pickFirstSuitDirect([](Suit s) {
        // Five cards here and four in dummy leave at most four for the other two hands. The
        // dummyHoldsTrump test does not depend on the suit, so without a trump in dummy no suit
        // fits.
        return isSideSuit(s) && ownLength(s) >= 5 && own(s, 1) >= kTen && dummyLength(s) >= 4 &&
               dummy(s, 3) <= kNine && dummyHoldsTrump();
    });
}

bool pickThreeCardSuitUnderDummyHonours() {
    return pickFirstSuitDirect([](Suit s) {
        if (!isSideSuit(s) || !untouched(s) || ownLength(s) != 3 || own(s, 1) > kQueen) {
            return false;
        }
        // With a top card of nine or lower and the seven as lowest of three, the holding can only
        // be 9-8-7. Higher tops, from the ten to the queen, skip this condition.
        if (own(s, 1) <= kNine && own(s, 3) != kSeven) return false;
        const int d = dummyLength(s);
        return d >= 2 && d <= 4 && dummy(s, 2) >= kJack && dummy(s, 3) <= kNine;
    });
}

bool pickSuitDummyThreeHeadedBy(std::int32_t rank) {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuitDirect([&](Suit s) {
        // With the king as rank, K-10-4 in dummy fits and K-J-4 does not, which keeps out suits
        // with a second honour.
        return isSideSuit(s) && s != g.defenceTarget && own(s, 1) <= kTen && dummyLength(s) == 3 &&
               dummy(s, 1) == rank && dummy(s, 2) <= kTen;
    });
}

bool pickSuitKingOverDummyThree() {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuitDirect([&](Suit s) {
        return isSideSuit(s) && s != g.defenceTarget && own(s, 1) == kKing && dummyLength(s) == 3;
    });
}

bool pickPartnerSignalSuitDummyVoid() {
    AGlobal& g = sharedGlobal();
    // A known ruff by the opponents stops the search until trumps are accounted for.
    if (firstSuitOpponentRuffed() != kNoSuit && !trumpsAccountedFor()) return false;
    {
        // The void picker is run here only as a test, but it writes chosenSuit when it succeeds.
        // The old value is put back so that a false answer leaves the caller's suit unchanged.
        const Suit kept = g.chosenSuit;
        const bool dummyVoidSuit = pickSuitVoidInDummyWithoutTrumps();
        g.chosenSuit = kept;
        if (dummyVoidSuit) return false;
    }
    // The signal test takes no suit argument and works on curSuit, so this uses pickFirstSuit,
    // which puts curSuit on the suit being tried, and not the direct form.
    return pickFirstSuit([](Suit s) {
        return isSideSuit(s) && (dummyLength(s) > 0 || !dummyHoldsTrump()) &&
               currentSeatSuitCounterBelow();
    });
}

bool pickSuitQueenBehindDummyAJ() {
    if (aceCount() > 1) return false;
    return pickFirstSuitDirect([](Suit s) {
        // Dummy has the ace, so a queen in the seat's second slot means the king is in the first:
        // the holding is K-Q-x or longer.
        return isSideSuit(s) && own(s, 2) == kQueen && ownLength(s) >= 3 && own(s, 3) != kTen &&
               dummy(s, 1) == kAce && dummy(s, 2) == kJack && dummyLength(s) >= 3 &&
               dummy(s, 3) != kTen;
    });
}

bool pickShortLowSuitUnderDummyLength() {
    return pickFirstSuitDirect([](Suit s) {
        const int n = ownLength(s);
        // Only dummy's second card is limited, so its top card may be an honour: A-10-x-x still
        // fits.
        return isSideSuit(s) && untouched(s) && n >= 1 && n <= 2 && own(s, 1) <= kTen &&
               dummyLength(s) >= 4 && dummy(s, 2) <= kTen;
    });
}

bool pickSuitThreeCardSequence() {
    return pickFirstSuitDirect([](Suit s) {
        // Slots hold falling ranks, so a gap of two between slots 1 and 3 forces three touching
        // cards, as in Q-J-10. The lowest sequence accepted is 10-9-8.
        return isSideSuit(s) && ownLength(s) >= 3 && own(s, 1) >= kTen &&
               own(s, 1) == own(s, 3) + 2 && dummyShortOrLowSecond(s);
    });
}

bool pickSuitTwoTouchingHonours() {
    return pickFirstSuitDirect([](Suit s) {
        // A singleton needs no separate test: its second slot reads 0, which is never one below a
        // queen or higher.
        return isSideSuit(s) && own(s, 1) >= kQueen && own(s, 1) == own(s, 2) + 1 &&
               dummyShortOrLowSecond(s);
    });
}

bool openingLeadSuitDummyMaster() {
    AGlobal& g = sharedGlobal();
    const Suit s = g.ledCardSuit;
    if (!inSuitRange(s)) return false;
    const Rank led = g.ledCardRank;
    // With the convention on, a five or lower qualifies; without it, a seven up to the jack does.
    // A four therefore counts only with it, an eight only without it, and a six in neither case.
    const bool low = ourConvention("myRevSignF") ? led <= 5 : led >= kSeven && led <= kJack;
    if (!low || !dummyHoldsMasterIn(s)) return false;
    g.chosenSuit = s;
    return true;
}

bool pickSuitSecondCardOverDummy() {
    return pickFirstSuitDirect([](Suit s) {
        // The seat's second card is at least the ten, so its top is at least the jack and dummy's
        // top at least the queen. K-J under dummy's A-9 fits.
        return isSideSuit(s) && playedCount(s) < 6 && own(s, 2) >= kTen &&
               own(s, 2) > dummy(s, 2) && dummyLength(s) >= 2 && dummy(s, 1) > own(s, 1);
    });
}

bool pickSuitDummyCannotRuff() {
    return pickFirstSuitDirect(
        [](Suit s) { return isSideSuit(s) && ownLength(s) > 0 && !dummyCanRuffSuit(s); });
}

bool pickDealtDoubletonNowSingleton() {
    // Playing the remaining card leaves the seat void in the suit.
    return pickFirstSuitDirect(
        [](Suit s) { return isSideSuit(s) && dealtLength(s) == 2 && ownLength(s) == 1; });
}

bool pickSideSuitOverDummyTop() {
    const AGlobal& g = sharedGlobal();
    // This gate looks at curSuit, not at the suits about to be searched, and one refusal ends the
    // whole search.
    if (!trumpsAccountedFor() && opponentShowedOutOfCurrentSuit()) return false;
    return pickFirstSuitDirect([&](Suit s) {
        return s != g.curSuit && isSideSuit(s) && dummyLength(s) > 0 && dummy(s, 1) < own(s, 1);
    });
}

bool pickFourthSuitUnderDummyAces() {
    AGlobal& g = sharedGlobal();
    if (!dummyHoldsAceInOtherSide()) return false;
    // X must be copied now, because chosenSuit is overwritten when the third suit is found.
    const Suit x = g.chosenSuit;
    for (Suit y = kSpades; y <= kDiamonds; ++y) {
        if (y == g.curSuit || y == x || dummy(y, 1) != kAce) continue;
        for (Suit z = kSpades; z <= kDiamonds; ++z) {
            // Example: curSuit is spades and dummy has the aces of hearts and clubs. X is hearts,
            // y becomes clubs, and only diamonds is left to test as z.
            if (z == g.curSuit || z == x || z == y) continue;
            if (dummyLength(z) == 3 && dummy(z, 1) != kAce) {
                g.chosenSuit = z;
                return true;
            }
        }
    }
    return false;
}

bool dummyHoldsTwoSideAces() {
    AGlobal& g = sharedGlobal();
    int aces = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (!isSideSuit(s) || s == g.curSuit || dummy(s, 1) != kAce) continue;
        // Written at each ace found, so the last one in suit order remains: with the aces of
        // hearts and diamonds it ends on diamonds, unless the trump suit replaces it below.
        g.chosenSuit = s;
        ++aces;
    }
    if (aces < 2) return false;
    if (holdsTrumpCard(g.curSeat)) g.chosenSuit = trumps();
    return true;
}

bool dummyHoldsSingleOtherMaster() {
    AGlobal& g = sharedGlobal();
    const Suit c = g.countedLongestSuit;
    if (!inSuitRange(c) || dealtLength(c) < 5 || dummy(c, 1) > kQueen) return false;
    int masters = 0;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        if (s == c || playedCount(s) >= 3 || !dummyHoldsMasterIn(s)) continue;
        // Written before the count is known, so when two masters are found the answer is false but
        // chosenSuit has moved to the later suit. Trumps are counted like the other suits.
        g.chosenSuit = s;
        ++masters;
    }
    return masters == 1;
}

bool findAceSuitToCash(std::int32_t excludedSuit) {
    const AGlobal& g = sharedGlobal();
    const bool drawn = trumpsAccountedFor();
    // From the tenth trick on, with trumps still out, an ace is more likely to be ruffed, so the
    // last test below becomes stricter.
    const bool late = completedTrickCount() >= 9 && g.trumpContract && !drawn;
    return pickFirstSuitDirect([&](Suit s) {
        if (s == excludedSuit || s == g.defenceTarget || s == g.lastTrickWinner.suit) return false;
        if (own(s, 1) != kAce || dummyLength(s) == 0) return false;
        if (!drawn && opponentShowedOutOf(s)) return false;
        // Example: two held, three in dummy and eight played make 13, so partner and declarer are
        // both void. Late in the play such an ace is passed over unless dummy still holds a trump.
        return !late || dummyHoldsTrump() || ownLength(s) + dummyLength(s) + playedCount(s) != 13;
    });
}
