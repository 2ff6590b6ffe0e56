/*
 * Tests the holdings of curSeat, its partner and dummy for card patterns, suit by suit from spades
 * to diamonds. Most tests run through pickFirst or pickLast, which set curSuit to the suit under
 * test, so helpers that read the current suit can be called inside the test, and leave the suit
 * found in chosenSuit. Others return the suit itself, with kNoSuit for none, or only a yes or no.
 * findSuitDummySingleton, secondDummySingleton and twoSingletonsPartnerAce can leave curSuit
 * moved, so their callers must expect that. The last functions judge the single suit or card that
 * curSuit and curCardIndex already point at.
 */
#include "engine/play/support/holding_patterns.h"

#include "engine/play/support/suit_pick_loop.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"

namespace {

Seat partnerOfCursor() {
    return partnerOf(sharedGlobal().curSeat);
}

// A seat's holding of a suit: its length, and its cards from the top.
bool isSingleton(Seat seat, Suit suit) {
    return holdingLength(seat, suit) == 1;
}

// The first suit (side suits only when sideOnly) passing the test, in chosenSuit; curSuit is set
// to each suit while it is tested and put back.
template <class Test>
bool pickFirst(bool sideOnly, Test test) {
    // When no suit passes, chosenSuit keeps its earlier value, so callers must go by the return
    // value or clear chosenSuit beforehand.
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    CurSuitGuard guard;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (sideOnly && !isSideSuit(suit)) continue;
        g.curSuit = suit;
        if (test(suit)) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}

// The same keeping the last suit that passes.
template <class Test>
bool pickLast(bool sideOnly, Test test) {
    // Each passing suit overwrites chosenSuit, so it ends at the highest-numbered one; with no
    // pass it is left as it was.
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    CurSuitGuard guard;
    bool found = false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (sideOnly && !isSideSuit(suit)) continue;
        g.curSuit = suit;
        if (test(suit)) {
            g.chosenSuit = suit;
            found = true;
        }
    }
    return found;
}

// The suit whose count is strictly above (longer) or below (shorter) every other; 0 on a tie.
Suit strictExtreme(const PerSuit<std::int32_t>& counts, bool longer) {
    // At most one suit can be strictly extreme, so the scan order does not affect the answer.
    // Counts 4, 4, 3, 2 give no longest suit, because the fours tie, but do give the last as the
    // shortest.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        bool strict = true;
        for (Suit other = kSpades; other <= kDiamonds; ++other) {
            if (other == suit) continue;
            if (longer ? counts[other] >= counts[suit] : counts[other] <= counts[suit]) {
                strict = false;
            }
        }
        if (strict) return suit;
    }
    return kNoSuit;
}

// The acting hand's counts, dummy's when dummy is acting.
const PerSuit<std::int32_t>& actingCounts() {
    const AGlobal& g = sharedGlobal();
    return g.actingLetter == g.dummyLetter ? g.dummyHeldCounts : g.actingHeldCounts;
}

// The count of the suit itself is not read: a hand whose four counts are all zero passes too.
bool onlySuitLeft(Suit suit) {
    if (!inSuitRange(suit)) return false;
    const PerSuit<std::int32_t>& counts = actingCounts();
    for (Suit other = kSpades; other <= kDiamonds; ++other) {
        if (other != suit && counts[other] != 0) return false;
    }
    return true;
}

}  // namespace

std::int32_t partnerFirstVoidSuit() {
    if (!inSeatRange(sharedGlobal().curSeat)) return kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (partnerRankIn(suit, 1) == kNoCard) return suit;
    }
    return kNoSuit;
}

// Two passes: a suit where our ace faces partner's singleton wins over an earlier suit with only
// the singleton. The second pass drops the ace condition, so a returned suit does not prove that
// curSeat holds its ace.
std::int32_t suitWithAceAndPartnerSingleton() {
    if (!inSeatRange(sharedGlobal().curSeat)) return kNoSuit;
    const Seat partner = partnerOfCursor();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (seatRankIn(suit, 1) == kAce && isSingleton(partner, suit)) return suit;
    }
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isSingleton(partner, suit)) return suit;
    }
    return kNoSuit;
}

// Reads dummy's counts whatever curSeat is, and gives kNoSuit when two suits tie for longest.
std::int32_t longestSuitOfCurrentSeat() {
    return strictExtreme(sharedGlobal().dummyHeldCounts, true);
}

// Returns the second singleton counting down from diamonds, not the first, so a result other than
// kNoSuit means the hand has at least two side singletons. With singletons in spades and diamonds,
// highest becomes diamonds and spades is returned; with only one of them the answer is kNoSuit.
std::int32_t findSingletonSideSuit(bool usePartner) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return kNoSuit;
    const Seat seat = usePartner ? partnerOf(g.curSeat) : g.curSeat;
    Suit highest = kNoSuit;
    for (Suit suit = kDiamonds; suit >= kSpades && highest == kNoSuit; --suit) {
        if (isSideSuit(suit) && isSingleton(seat, suit)) highest = suit;
    }
    if (highest == kNoSuit) return kNoSuit;
    for (Suit suit = kDiamonds; suit >= kSpades; --suit) {
        if (suit != highest && isSideSuit(suit) && isSingleton(seat, suit)) return suit;
    }
    return kNoSuit;
}

std::int32_t partnerFirstSideDoubleton() {
    if (!inSeatRange(sharedGlobal().curSeat)) return kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isSideSuit(suit) && holdingLength(partnerOfCursor(), suit) == 2) return suit;
    }
    return kNoSuit;
}

// The answer is left in curSuit, not chosenSuit; curSuit is untouched when nothing is found.
bool findSuitDummySingleton() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (seatRankIn(suit, 1) != kNoCard && isSingleton(dummySeat(), suit)) {
            g.curSuit = suit;
            return true;
        }
    }
    return false;
}

// On success curSuit stays on the first singleton and chosenSuit holds the other; on failure
// curSuit is put back.
bool secondDummySingleton() {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    if (!findSuitDummySingleton()) return false;
    const Suit first = g.curSuit;
    // This scan starts again from spades and does not ask that curSeat hold the suit. If dummy has
    // singletons in spades and hearts and curSeat is void in spades, the first is hearts and
    // chosenSuit becomes spades.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != first && isSingleton(dummySeat(), suit)) {
            g.chosenSuit = suit;
            return true;
        }
    }
    g.curSuit = saved;
    return false;
}

// Cards are stored from the top, so a king in slot 1 and a jack in slot 3 leave only the queen for
// slot 2: the pattern is K-Q-J.
bool findKingJackSuit(bool usePartner) {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat seat = usePartner ? partnerOf(g.curSeat) : g.curSeat;
    return pickFirst(false, [seat](Suit suit) {
        return heldRank(seat, suit, 1) == kKing && heldRank(seat, suit, 3) == kJack;
    });
}

// Partner's second card must be the king or queen. chosenCardIndex is set to the top card only
// when a suit is found.
bool partnerAceWithHonour() {
    if (!pickFirst(false, [](Suit suit) {
            return partnerRankIn(suit, 1) == kAce && partnerRankIn(suit, 2) >= kQueen;
        })) {
        return false;
    }
    sharedGlobal().chosenCardIndex = 1;
    return true;
}

bool seatAceWithHonour() {
    return pickFirst(false, [](Suit suit) {
        return seatRankIn(suit, 1) == kAce && seatRankIn(suit, 2) >= kQueen;
    });
}

bool holdsOnlyOneSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    Suit held = kNoSuit;
    int suits = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (seatRankIn(suit, 1) != kNoCard) {
            held = suit;
            ++suits;
        }
    }
    if (suits != 1) return false;
    g.chosenSuit = held;
    return true;
}

bool partnerHoldsKQx() {
    return pickFirst(false, [](Suit suit) {
        return partnerRankIn(suit, 1) == kKing && partnerRankIn(suit, 2) == kQueen &&
               partnerRankIn(suit, 3) != kNoCard;
    });
}

bool seatHoldsKQx() {
    return pickFirst(false, [](Suit suit) {
        return seatRankIn(suit, 1) == kKing && seatRankIn(suit, 2) == kQueen &&
               seatRankIn(suit, 3) != kNoCard;
    });
}

bool findSuitPartnerVoid() {
    return pickLast(true, [](Suit suit) {
        return seatLengthIn(suit) == 1 && partnerRankIn(suit, 1) == kNoCard;
    });
}

// Partner being void also passes, since kNoCard ranks below the ten.
bool findLowCardsSuit() {
    return pickFirst(true, [](Suit suit) {
        return seatLengthIn(suit) == 1 && seatRankIn(suit, 1) <= kTen &&
               partnerRankIn(suit, 1) <= kTen;
    });
}

// Trumps are not skipped, yet cannot pass: partner would have to be void in them and hold two. The
// queen as second card means the five-card suit is headed by the ace or the king.
bool partnerVoidSeatQueenSecondLong() {
    const AGlobal& g = sharedGlobal();
    return pickFirst(false, [&g](Suit suit) {
        return partnerRankIn(suit, 1) == kNoCard && partnerLengthIn(g.trumpSuit) >= 2 &&
               inSuitRange(g.trumpSuit) && seatLengthIn(suit) >= 5 && seatRankIn(suit, 2) == kQueen;
    });
}

// The king as the highest card played leaves partner's ace and queen as the two top cards of the
// suit.
bool partnerAceQueenKingPlayed() {
    return pickFirst(true, [](Suit suit) {
        return partnerRankIn(suit, 1) == kAce && partnerRankIn(suit, 2) == kQueen &&
               playedRank(suit, 1) == kKing;
    });
}

bool aceQueenOppositeKing() {
    return pickFirst(true, [](Suit suit) {
        const bool partnerAq = partnerRankIn(suit, 1) == kAce && partnerRankIn(suit, 2) == kQueen;
        const bool seatAq = seatRankIn(suit, 1) == kAce && seatRankIn(suit, 2) == kQueen;
        return (partnerAq && seatRankIn(suit, 1) == kKing) ||
               (seatAq && partnerRankIn(suit, 1) == kKing);
    });
}

// The trump must be in curSeat's own hand; dummy only needs a card of the singleton suit.
bool seatSingletonWithTrumpDummyHolds() {
    const AGlobal& g = sharedGlobal();
    return pickFirst(true, [&g](Suit suit) {
        return seatLengthIn(suit) == 1 && seatRankIn(g.trumpSuit, 1) != kNoCard &&
               heldRank(dummySeat(), suit, 1) != kNoCard;
    });
}

// Only partner's first side doubleton is examined; if it fails, later ones are not tried. A king
// in second place means our ace is above it, so A-K-5 opposite 8-3 passes, while A-K-Q fails on
// the third card.
bool partnerDoubletonKingThird() {
    AGlobal& g = sharedGlobal();
    const Suit suit = partnerFirstSideDoubleton();
    if (suit == kNoSuit) return false;
    // Our king second with a low third card, unless partner holds Q-x.
    if (seatRankIn(suit, 2) != kKing || seatRankIn(suit, 3) == kNoCard ||
        seatRankIn(suit, 3) > kJack || partnerRankIn(suit, 1) == kQueen) {
        return false;
    }
    g.chosenSuit = suit;
    markChosenSuitForSeat();
    return true;
}

bool findSuitPartnerBlankAce(bool skipCurrent) {
    // Copied before the loop because pickFirst moves curSuit to each suit it tests; reading
    // curSuit inside the test would make every suit look like the current one and skip them all.
    const Suit current = sharedGlobal().curSuit;
    return pickFirst(true, [=](Suit suit) {
        return !(skipCurrent && suit == current) && partnerRankIn(suit, 1) == kAce &&
               partnerLengthIn(suit) == 1;
    });
}

bool findSuitWithBlankAce(bool skipCurrent) {
    const Suit current = sharedGlobal().curSuit;
    return pickFirst(true, [=](Suit suit) {
        return !(skipCurrent && suit == current) && seatRankIn(suit, 1) == kAce &&
               seatLengthIn(suit) == 1;
    });
}

bool kingDoubletonOppositeAce() {
    return pickFirst(false, [](Suit suit) {
        return seatRankIn(suit, 1) == kKing && seatLengthIn(suit) == 2 &&
               partnerRankIn(suit, 1) == kAce && partnerRankIn(suit, 2) != kNoCard;
    });
}

void aceOppositeJackKingPlayed() {
    // There is no return value, so chosenSuit is cleared first and kNoSuit afterwards means no
    // suit matched.
    sharedGlobal().chosenSuit = kNoSuit;
    pickFirst(false, [](Suit suit) {
        // With the king the highest card played, a played queen would stand in slot 2. Our second
        // card and partner's top are at most the jack, so the queen is still out against us.
        return seatRankIn(suit, 1) == kAce && seatRankIn(suit, 2) != kNoCard &&
               seatRankIn(suit, 2) <= kJack && partnerRankIn(suit, 1) == kJack &&
               playedRank(suit, 1) == kKing && playedRank(suit, 2) != kQueen &&
               !sidePlannedCurrentSuit();
    });
}

// The ace is neither in dummy nor played, and our top card is the king, so the ace lies in a hand
// curSeat cannot see.
bool kingWithAceUnseen() {
    const AGlobal& g = sharedGlobal();
    return pickFirst(true, [&g](Suit suit) {
        return suit != g.defenceTarget && !declarerControlsCurrentSuit() &&
               seatRankIn(suit, 1) == kKing && heldRank(dummySeat(), suit, 1) != kAce &&
               !highCardPlayedInSuit(kAce);
    });
}

bool dummyTenaceOverSeat() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat entry = g.curSeat;
    const Seat dummy = dummySeat();
    const bool found = pickFirst(true, [&](Suit suit) {
        const Rank d1 = heldRank(dummy, suit, 1);
        const Rank d2 = heldRank(dummy, suit, 2);
        // Dummy's top two must not touch, which leaves A-Q, A-J or K-J. curSeat may hold nothing
        // above the ten, and a void passes too.
        if (heldRank(entry, suit, 1) > kTen || d1 < kKing || d2 < kJack || d2 == d1 - 1) {
            return false;
        }
        if (holdingLength(dummy, suit) < 5) return false;
        // The card just below dummy's top is still out.
        for (int slot = 1; slot <= 13; ++slot) {
            if (playedRank(suit, slot) == d1 - 1) return false;
        }
        // holdsMasterCard takes no seat, so curSeat is lent to dummy for the call and put back at
        // once; curSuit is already on the suit under test.
        g.curSeat = dummy;
        const bool master = holdsMasterCard();
        g.curSeat = entry;
        return master;
    });
    g.curSeat = entry;
    return found;
}

bool lastSuitWithTwoHonours() {
    return pickLast(true, [](Suit suit) {
        // The highest card played is at most the ten, so all four honours from jack to ace are
        // still unplayed.
        if (playedRank(suit, 1) > kTen) return false;
        int honours = 0;
        for (int slot = 1; slot <= 4; ++slot) {
            if (seatRankIn(suit, slot) >= kJack) ++honours;
            if (partnerRankIn(suit, slot) >= kJack) ++honours;
            // Tested after each slot, so the suit passes as soon as both hands together show two
            // honours: A-Q opposite a small card passes at slot 2, A-4 opposite K-3 at slot 1.
            if (honours == 2 || honours == 3) return true;
        }
        return false;
    });
}

// Answers only yes or no: curSuit is restored and chosenSuit is not set, so the caller does not
// learn which suit it was.
bool suitBothHandsVoid() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    CurSuitGuard guard;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == g.chosenSuitMemo) continue;
        g.curSuit = suit;
        // With both our hands void and at most 8 cards played, the opponents still hold at least 5
        // of the suit.
        if (playedCountInSuit(false) < 9 && !ourSideHasMasterSequence() &&
            seatRankIn(suit, 1) == kNoCard && partnerRankIn(suit, 1) == kNoCard) {
            return true;
        }
    }
    return false;
}

bool unbidSuitOtherThan(std::int32_t excluded) {
    const AGlobal& g = sharedGlobal();
    return pickFirst(false, [&](Suit suit) {
        if (suit == g.trumpSuit || suit == g.defenceTarget || suit == excluded) return false;
        for (int i = 1; i <= 4; ++i) {
            if (g.auctionSuits[i] == suit) return false;
        }
        return true;
    });
}

bool showOutSuitTopCard() {
    AGlobal& g = sharedGlobal();
    const Suit suit = firstSuitOpponentShowedOut();
    if (!inSuitRange(suit) || seatRankIn(suit, 1) == kNoCard) return false;
    g.chosenSuit = suit;
    g.chosenCardIndex = 1;
    return true;
}

// Prefers the first K-x whose ace has not been played; an earlier K-x, whose ace has gone, can
// replace it only when the preferred one is K-Q.
bool pickKingDoubletonSuit() {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = kNoSuit;
    if (!inSeatRange(g.curSeat)) return false;
    CurSuitGuard guard;
    auto kingDoubleton = [](Suit suit) {
        return seatRankIn(suit, 1) == kKing && seatLengthIn(suit) == 2;
    };
    Suit b = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds && b == kNoSuit; ++suit) {
        g.curSuit = suit;
        if (kingDoubleton(suit) && !highCardPlayedInSuit(kAce)) b = suit;
    }
    if (b == kNoSuit) return false;
    Suit answer = b;
    for (Suit suit = kSpades; suit < b; ++suit) {
        g.curSuit = suit;
        if (!kingDoubleton(suit)) continue;
        // Suits before b failed the first scan because their ace has been played. With K-5 here
        // and K-7 in b the suit is passed over; with K-Q in b it goes on, and the five below the
        // queen makes this suit the answer.
        if (highCardPlayedInSuit(kAce) && seatRankIn(suit, 2) != kQueen &&
            seatRankIn(b, 2) != kQueen) {
            continue;
        }
        // The lower second card is the cheaper king to lead from.
        if (seatRankIn(suit, 2) < seatRankIn(b, 2)) answer = suit;
        break;
    }
    g.chosenSuit = answer;
    return true;
}

// Sets flag to 1 on success and otherwise leaves it alone, so the caller must clear it first.
// curSuit is left on s.
void twoSingletonsPartnerAce(Flag& flag) {
    AGlobal& g = sharedGlobal();
    // s: the second side singleton (0 with fewer than two, whose cards then read as none).
    const Suit s = findSingletonSideSuit(false);
    g.curSuit = s;
    auto lowOpposite = [](Suit suit) {
        return seatRankIn(suit, 1) <= kTen && partnerRankIn(suit, 1) <= kQueen;
    };
    // e: the first side singleton with low cards opposite, else the suit in chosenSuit when s
    // is low (which may be that singleton opposite partner's ace).
    Suit e = kNoSuit;
    if (pickSideSingleton() && lowOpposite(g.chosenSuit)) {
        e = g.chosenSuit;
    } else if (lowOpposite(s)) {
        e = g.chosenSuit;
    }
    // The first branch above needs partner's top card at or below the queen, so only an e taken
    // from the second branch can have partner's ace here. With that ace in both suits this test
    // fails and s is tried next.
    if (inSuitRange(e) && partnerRankIn(e, 1) == kAce && partnerRankIn(s, 1) != kAce &&
        partnerRankIn(e, 2) != kNoCard && partnerRankIn(e, 2) <= kQueen) {
        flag = 1;
        return;
    }
    if (partnerRankIn(s, 1) == kAce && partnerRankIn(s, 2) != kNoCard &&
        partnerRankIn(s, 2) <= kQueen) {
        flag = 1;
        g.chosenSuit = s;
    }
}

// When curSeat lacks two side singletons the test runs from partner's seat, and the hand opposite
// is then the original one. Seat and suit are restored; flag and chosenSuit carry the result out.
void twoSingletonsPartnerAceEitherHand(Flag& flag) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return;
    const Seat savedSeat = g.curSeat;
    const Suit savedSuit = g.curSuit;
    if (findSingletonSideSuit(false) == kNoSuit) g.curSeat = partnerOf(savedSeat);
    twoSingletonsPartnerAce(flag);
    g.curSeat = savedSeat;
    g.curSuit = savedSuit;
}

bool onlyCurrentSuitLeft() {
    return onlySuitLeft(sharedGlobal().curSuit);
}

bool onlyChosenSuitLeft() {
    return onlySuitLeft(sharedGlobal().chosenSuit);
}

// Only the ace and king rank above the queen, so a queen in slot 3 means the long suit is headed
// by A-K-Q.
bool partnerLongSuitQueenThird() {
    if (!inSeatRange(sharedGlobal().curSeat)) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (partnerLengthIn(suit) >= 7 && partnerRankIn(suit, 3) == kQueen) return true;
    }
    return false;
}

bool winnerSuitWasLedSuit() {
    AGlobal& g = sharedGlobal();
    if (g.lastTrickWinner.suit != g.ledCardSuit) return false;
    // curSuit itself is not compared, so it must already be on the suit the caller wants chosen.
    g.chosenSuit = g.curSuit;
    return true;
}

bool partnerPlayedToTrick() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Seat partner = partnerOf(g.curSeat);
    for (int position = 1; position <= 4; ++position) {
        // The rank is checked as well, so a position without a card does not count even if its
        // seat field names partner.
        if (g.currentTrick[position].rank != kNoCard && g.currentTrick[position].seat == partner) {
            return true;
        }
    }
    return false;
}

bool holdsKingDoubletonAceOut() {
    return seatRank(1) == kKing && seatLength() == 2 && playedAt(1) != kAce;
}

// K-x and Q-x pass but a bare king or queen does not; a jack needs the ten beside it and four
// cards in all.
bool topHonourGuarded() {
    if (sharedGlobal().curSuit < 1) return false;
    const Rank s1 = seatRank(1);
    if (s1 == kAce) return true;
    if ((s1 == kKing || s1 == kQueen) && seatRank(2) != kNoCard) return true;
    return s1 == kJack && seatRank(2) == kTen && seatLength() >= 4;
}

// The top card is at least the queen, as it ranks above the second: Q-J-x passes, Q-J alone or
// K-10-x does not.
bool secondHonourWithThird() {
    return seatRank(2) >= kJack && seatRank(3) != kNoCard;
}

bool currentCardRanksAsWinner() {
    const AGlobal& g = sharedGlobal();
    const Rank a = seatRank(g.curCardIndex);
    if (a == kNoCard) return false;
    // The ace.
    if (a == kAce) return true;
    if (playedAt(1) == kAce) {
        // The king once the ace has gone.
        if (a == kKing && seatRank(1) == kKing) return true;
        // The card just below a run played from the ace.
        if (playedAt(2) == kKing) {
            // Follows the played cards down while they touch. After A, K, Q and J the bottom is
            // the jack, so our ten counts as a winner; after A and K alone it is the queen.
            Rank bottom = kKing;
            for (int slot = 3; slot <= 13 && playedAt(slot) == bottom - 1; ++slot) {
                bottom = playedAt(slot);
            }
            if (a == bottom - 1) return true;
        }
    }
    // The queen under our A-K, the king under our ace.
    if (a == kQueen && seatRank(1) == kAce && seatRank(2) == kKing) return true;
    if (a == kKing && seatRank(1) == kAce) return true;
    // Declaring side: the jack under the king once the queen has gone.
    const bool declaringSide = inSeatRange(g.curSeat) && seatNumber(g.dummyLetter) != kNoSeat &&
                               (g.curSeat == dummySeat() || partnerOf(g.curSeat) == dummySeat());
    // With the king still in one of our hands, a queen in played slot 2 can only have the ace
    // above it. Ace and queen are therefore gone and the jack ranks next to our king.
    return declaringSide && a == kJack && (seatRank(1) == kKing || partnerRank(1) == kKing) &&
           playedAt(2) == kQueen;
}
