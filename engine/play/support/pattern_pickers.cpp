/*
 * Picks a suit by running a holding pattern over the suits in a fixed order and taking a match. In
 * the usual path scanFirst puts each suit under curSuit, calls a test whose helpers read curSuit,
 * restores the caller's suit and hands the result to answer(), which writes chosenSuit only when
 * something was found. Some pickers also leave notes for later rules in playMemoI, chosenSuitMemo,
 * the plan fields or through noteChosenSuit. A few depart from this path: they loop over the suits
 * themselves, return the suit directly, or leave curSuit moved, so check how a picker reports
 * before calling it.
 */
#include "engine/play/support/pattern_pickers.h"

#include "engine/core/honours.h"
#include "engine/play/support/suit_pick_loop.h"

#include <algorithm>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/support/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/current_suit_tests.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/card_actions.h"

namespace {

// kSideSuits drops the suits that isSideSuit rejects before the test is run, while kAllSuits
// offers trumps to the test as well.
enum class Scan { kAllSuits, kSideSuits };

bool accounted(Rank rank) {
    // The suit is taken from curSuit, so inside a scan this concerns the suit being tried, and
    // outside one the suit the caller left there.
    return isRankAccountedFor(rank);
}

bool partnerHoldsTrump() {
    const AGlobal& g = sharedGlobal();
    // The range test makes this false when no valid trump suit is set, and keeps an invalid suit
    // from being used for the lookup.
    return inSuitRange(g.trumpSuit) && partnerRankIn(g.trumpSuit, 1) != kNoCard;
}

std::int32_t sideLengthPlusPlayed() {
    // Of the 13 cards in a suit, the remainder is what the opponents hold: a sum of 12 means one
    // card is out, and 13 means none.
    return sideLengthInCurrentSuit() + playedCountInSuit(false);
}

// The common scan: curSuit on each suit in turn (side suits only when asked), the first suit
// that passes returned (0 none); curSuit put back.
template <class Test>
Suit scanFirst(Scan scan, Test test) {
    AGlobal& g = sharedGlobal();
    // With no valid seat the scan finds nothing, so pickers built on it need no seat check of
    // their own unless they read a hand beforehand.
    if (!inSeatRange(g.curSeat)) return kNoSuit;
    // 1. The current suit is kept, to be put back on every return.
    CurSuitGuard guard;
    // 2. Each suit in turn under the cursor, side suits only when asked.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (scan == Scan::kSideSuits && !isSideSuit(suit)) continue;
        g.curSuit = suit;
        // 3. The first suit that passes.
        if (test(suit)) return suit;
    }
    // 4. None passes.
    return kNoSuit;
}

// The scan's answer in chosenSuit.
bool answer(Suit suit) {
    if (suit == kNoSuit) return false;
    sharedGlobal().chosenSuit = suit;
    return true;
}

// The side was dealt the ace, king and queen of curSuit.
bool dealtTopThree(Suit suit) {
    return ourSideDealtTopHonours(suit, false);
}

// A solid suit: the top three dealt to the side and the jack accounted for.
bool solidSuit(Suit suit) {
    return dealtTopThree(suit) && accounted(kJack);
}

// A long suit: the top three dealt to the side, seven or more together, the jack still out.
bool longSuitToRun(Suit suit) {
    return dealtTopThree(suit) && lengthWithDummy() >= 7 && !accounted(kJack);
}

// The first suit other than `other` passing the test.
template <class Test>
Suit scanFirstOtherThan(Suit other, Test test) {
    // The excluded suit is compared first, so the test is never run on it.
    return scanFirst(Scan::kAllSuits, [&](Suit suit) { return suit != other && test(suit); });
}

bool aceJackTenOpposite() {
    // Partner's A-J-10 lacks both the king and the queen, which are still with the opponents. Two
    // cards in the seat allow two leads towards the holding, one for each finesse.
    return partnerRank(1) == kAce && partnerRank(2) == kJack && partnerRank(3) == kTen &&
           seatLength() >= 2 && !accounted(kKing) && !accounted(kQueen) && lengthWithDummy() <= 8;
}

}  // namespace

bool pickPlannedSuitWithLowCard() {
    AGlobal& g = sharedGlobal();
    // curCardIndex is put back after the scan. chosenCardIndex is not, so it keeps whatever value
    // the scan ends with, even when no suit passes.
    const std::int32_t savedIndex = g.curCardIndex;
    Suit found = kNoSuit;
    scanFirst(Scan::kSideSuits, [&](Suit) {
        if (!sidePlannedCurrentSuit() || chooseSuitForSeat(true) == 0) return false;
        if (seatRank(g.chosenCardIndex) > kNine) return false;
        // The suit is taken from curSuit after chooseSuitForSeat has run, and this value, not the
        // one scanFirst returns, goes to answer().
        found = g.curSuit;
        return true;
    });
    g.curCardIndex = savedIndex;
    return answer(found);
}

bool pickAceSuitWithLowCards() {
    return answer(scanFirst(Scan::kSideSuits, [](Suit suit) {
        // An empty sixth slot means fewer than six cards of the suit have been played.
        if (playedRank(suit, 6) != kNoCard) return false;
        // The two shapes are not quite mirror images. Partner's ace may be bare, since an empty
        // second slot passes as nine or lower, but the seat's ace needs a real low card beside it.
        const bool partnerAce = partnerRankIn(suit, 1) == kAce && partnerRankIn(suit, 2) <= kNine &&
                                seatLengthIn(suit) >= 2 && seatRankIn(suit, 1) <= kNine;
        const bool seatAce = seatRankIn(suit, 1) == kAce && seatRankIn(suit, 2) != kNoCard &&
                             seatRankIn(suit, 2) <= kNine && partnerLengthIn(suit) >= 2 &&
                             partnerRankIn(suit, 1) <= kNine;
        return partnerAce || seatAce;
    }));
}

bool pickSideSuitWithoutMaster() {
    return answer(scanFirst(Scan::kSideSuits, [](Suit) {
        if (sidePlannedCurrentSuit()) return false;
        // This skips a suit where one card is out, the seat has two and partner is void.
        if (sideLengthPlusPlayed() == 12 && seatLength() == 2 && partnerLength() == 0) return false;
        const Rank high = std::max(seatRank(1), partnerRank(1));
        const Rank low = std::min(seatRank(1), partnerRank(1));
        const Rank run = playedRunBelowAce();
        // The two hands cannot hold the same rank, so high <= low happens only when both are void.
        // The other two conditions reject a top card that already wins: the ace, or the card just
        // under the played run, such as a jack when the run ends at the queen.
        if (high <= low || high == kAce || (run != 0 && high == run - 1)) return false;
        // While the ace is unplayed, the pair's best card may be no higher than the nine. Once it
        // has been played, any top card that got past the tests above will do.
        return playedAt(1) == kAce || high <= kNine;
    }));
}

bool findPartnerAceJackTenSuit() {
    // Side suits only, with no demand on partner's length. findPartnerAceJackTenLongSuit below
    // also admits trumps, but in a side suit wants a fourth card with partner.
    const Suit suit = scanFirst(Scan::kSideSuits, [](Suit) { return aceJackTenOpposite(); });
    if (suit != kNoSuit) sharedGlobal().playMemoI = suit;
    return answer(suit);
}

bool findPartnerAceJackTenLongSuit() {
    const Suit suit = scanFirst(Scan::kAllSuits, [](Suit suit) {
        return aceJackTenOpposite() &&
               (partnerRank(4) != kNoCard || suit == sharedGlobal().trumpSuit);
    });
    if (suit != kNoSuit) sharedGlobal().playMemoI = suit;
    return answer(suit);
}

bool findSuitToLeadThrough() {
    const AGlobal& g = sharedGlobal();
    const bool drawn = trumpsAccountedFor();
    return answer(scanFirst(Scan::kAllSuits, [&](Suit) {
        // The seat is void, so the top cards credited to the side here are not in its own hand. In
        // a trump contract with trumps still out, a suit partner has signalled in is passed over.
        return ourSideHoldsTopCards(false) && seatRank(1) == kNoCard &&
               (drawn || !g.trumpContract || !partnerSignalInSuit());
    }));
}

bool findSuitPartnerSingleton() {
    if (!inSeatRange(sharedGlobal().curSeat)) return false;
    Suit found = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (isSideSuit(suit) && partnerLengthIn(suit) == 1 && seatRankIn(suit, 1) == kNoCard) {
            // The loop does not stop at a match, so the last suit that fits wins, unlike in the
            // pickers built on scanFirst. If both hearts and diamonds fit, diamonds is the answer.
            found = suit;
        }
    }
    return answer(found);
}

bool findSuitByLength(std::int32_t n, bool tenEnough) {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    // Dummy looks at declarer's hand; the others at dummy's.
    const bool dummyActs = g.actingLetter == g.dummyLetter;
    const PerSuit<std::int32_t>& lengths = dummyActs ? g.actingHeldCounts : g.dummyHeldCounts;
    const Seat examined = dummyActs ? partnerOf(g.curSeat) : dummySeat();
    // 1. The first suit long enough.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // The length wanted falls as n grows: n of 1 asks for five cards, n of 2 for four.
        if (lengths[suit] < 6 - n) continue;
        // 2. Its third card high enough, or no suit at all.
        if (heldRank(examined, suit, 3) < (tenEnough ? kTen : kJack)) return false;
        // 3. The suit stays under the cursor and is noted.
        g.curSuit = suit;
        g.playMemoSuitD = suit;
        return true;
    }
    return false;
}

std::int32_t findAceSuitAgainstDummy() {
    const AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    const bool dummyTrumps = inSuitRange(g.trumpSuit) && heldRank(dummy, g.trumpSuit, 1) != kNoCard;
    const Suit chosen = g.chosenSuit;
    // 1. Our ace of a suit dummy does not control, unless dummy can ruff it.
    const Suit ace = scanFirst(Scan::kSideSuits, [&](Suit suit) {
        // The result is returned and not stored, and the suit already in chosenSuit is excluded,
        // so this gives an alternative to the current choice.
        return suit != chosen && seatRankIn(suit, 1) == kAce && !declarerControlsCurrentSuit() &&
               (heldRank(dummy, suit, 1) != kNoCard || !dummyTrumps);
    });
    if (ace != kNoSuit) return ace;
    // 2. Our guarded king against dummy's length or a void without trumps.
    // 3. Each scan puts the suit under the cursor back.
    return scanFirst(Scan::kSideSuits, [&](Suit suit) {
        const int dummyLength = holdingLength(dummy, suit);
        // With K-5 in the seat, two or more cards in dummy pass, a singleton does not, and a void
        // passes only if dummy has no trump left to ruff with.
        return suit != chosen && seatRankIn(suit, 1) == kKing && seatRankIn(suit, 2) != kNoCard &&
               (dummyLength >= 2 || (dummyLength == 0 && !dummyTrumps));
    });
}

bool switchToMasterSuitPartnerVoid() {
    // This partnerLength reads the suit the caller left in curSuit, and more than two cards there
    // refuse the switch. The one inside the scan reads the suit being tried.
    if (!inSeatRange(sharedGlobal().curSeat) || partnerLength() > 2) return false;
    return answer(
        scanFirst(Scan::kAllSuits, [](Suit) { return holdsMasterCard() && partnerLength() == 0; }));
}

bool findKingSuitOppositeSingleton() {
    return answer(scanFirst(Scan::kAllSuits, [](Suit) {
        return lengthWithDummy() >= 7 && !accounted(kAce) && !accounted(kQueen) &&
               seatRank(1) == kKing && seatRank(2) >= kNine && partnerLength() == 1 &&
               partnerHoldsTrump();
    }));
}

bool findPartnerKingJackSuit() {
    // The entry suit has to be saved before the scan, because scanFirst moves curSuit and the test
    // could no longer tell which suit to leave out.
    const Suit entry = sharedGlobal().curSuit;
    const Suit suit = scanFirst(Scan::kSideSuits, [entry](Suit suit) {
        return suit != entry && seatRank(1) != kNoCard && partnerLength() >= 3 &&
               partnerRank(1) == kKing && partnerRank(2) == kJack && !accounted(kAce) &&
               !accounted(kQueen);
    });
    if (suit != kNoSuit) sharedGlobal().playMemoI = suit;
    return answer(suit);
}

bool findSuitOnlySeatHolds() {
    return answer(scanFirst(Scan::kSideSuits, [](Suit) {
        // A sum of 13 with partner void means every remaining card of the suit is in the seat's
        // hand, so both opponents are out of it.
        return partnerLength() == 0 && seatRank(1) != kNoCard && sideLengthPlusPlayed() == 13;
    }));
}

bool findRuffingSuitOneOut() {
    return answer(scanFirst(Scan::kSideSuits, [](Suit) {
        // One card is out and the seat lacks the master, so that card is the one to beat. Partner,
        // void and holding a trump, can ruff it, and the seat's second card is there to follow up.
        return !holdsMasterCard() && partnerLength() == 0 && partnerHoldsTrump() &&
               seatLength() >= 2 && sideLengthPlusPlayed() == 12;
    }));
}

bool findSingletonUnderMissingAceKing() {
    return answer(scanFirst(Scan::kSideSuits, [](Suit suit) {
        return playedRank(suit, 4) == kNoCard && seatLength() == 1 && !accounted(kAce) &&
               !accounted(kKing) && accounted(kQueen) && accounted(kJack) && lengthWithDummy() >= 5;
    }));
}

bool findAceSuitOtherThanLead() {
    const Suit led = sharedGlobal().ledCardSuit;
    return answer(scanFirst(Scan::kSideSuits, [led](Suit suit) {
        // The suit of the card led is left out, so this looks for an ace to switch to.
        return suit != led && seatRank(1) == kAce && !declarerControlsCurrentSuit();
    }));
}

bool findSuitJackSecondFourCards() {
    return answer(scanFirst(Scan::kSideSuits, [](Suit suit) {
        return seatRankIn(suit, 2) == kJack && seatLengthIn(suit) >= 4;
    }));
}

bool findTwoHonoursOppositeSingletonHonour() {
    const AGlobal& g = sharedGlobal();
    return answer(scanFirst(Scan::kSideSuits, [&g](Suit suit) {
        // In a trump contract with trumps still out, a suit an opponent has shown out of is
        // refused, since it could be ruffed. The pattern itself places three different cards of
        // queen or higher with the pair, so together they hold the ace, king and queen.
        const bool safe =
            trumpsAccountedFor() || !opponentShowedOutOfCurrentSuit() || !g.trumpContract;
        return safe && partnerLength() == 1 && partnerRank(1) >= kQueen && seatRank(1) >= kQueen &&
               seatRank(2) >= kQueen && seatRank(3) != kNoCard && playedRank(suit, 6) == kNoCard;
    }));
}

bool findMasterSuitDummyVoid() {
    const AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    return answer(scanFirst(Scan::kSideSuits, [&](Suit suit) {
        if (heldRank(dummy, suit, 1) != kNoCard) return false;
        // The order of these tests matters: dummy's trump holding is looked up only once the
        // contract is known to have trumps, so trumpSuit is not used in a no-trump contract.
        const bool noRuff = trumpsAccountedFor() || !g.trumpContract ||
                            (heldRank(dummy, g.trumpSuit, 1) == kNoCard &&
                             heldCountOfCurrentSuit() + playedCountInSuit(false) <= 12);
        return noRuff && holdsMasterCard();
    }));
}

bool findPartnerGuardedHonourSuit() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    // The accounting tests apply to the suit the caller put in curSuit.
    const bool aceOut = !accounted(kAce);
    const bool kingOut = !accounted(kKing);
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == g.chosenSuit || !aceOut || seatRankIn(suit, 1) == kNoCard) continue;
        // A king needs one small card to survive the ace and a queen needs two to survive the ace
        // and king. K-4 passes, Q-7-3 passes while the king is out, and Q-7 does not.
        const bool guardedKing =
            partnerRankIn(suit, 1) == kKing && partnerRankIn(suit, 2) != kNoCard;
        const bool guardedQueen =
            kingOut && partnerRankIn(suit, 1) == kQueen && partnerRankIn(suit, 3) != kNoCard;
        if (guardedKing || guardedQueen) return answer(suit);
    }
    return false;
}

bool findSuitToRuffOrEstablish() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    // The top trumps dealt to the side and the jack of trumps accounted for.
    const bool trumpsSolid = inSuitRange(g.trumpSuit) && dealtTopThree(g.trumpSuit) &&
                             isRankAccountedForIn(g.trumpSuit, kJack);
    const Suit suit = scanFirst(Scan::kSideSuits, [](Suit suit) { return longSuitToRun(suit); });
    if (suit == kNoSuit) return false;
    // chosenSuit is set before the trump check decides the result, so false can come back with
    // chosenSuit already changed. The note through noteChosenSuit is made only on true.
    answer(suit);
    if (trumpsSolid) card_action::noteChosenSuit(suit);
    return trumpsSolid;
}

bool findSolidSuitBesideLongSuit() {
    const Suit solid = scanFirst(Scan::kAllSuits, [](Suit suit) { return solidSuit(suit); });
    // The long suit is a condition and not the answer: it must exist, but the solid suit is
    // chosen. Only the first solid suit is tried.
    if (solid == kNoSuit || scanFirstOtherThan(solid, longSuitToRun) == kNoSuit) return false;
    card_action::noteChosenSuit(solid);
    return answer(solid);
}

bool findDealtTopThreeBesideLongSuit() {
    const Suit queenThird = scanFirst(Scan::kAllSuits, [](Suit suit) {
        // With cards in falling order, a queen in the third slot means the ace and king are above
        // it in the same hand.
        return workHandRank(suit, 3) == kQueen && !accounted(kJack) && !accounted(kTen);
    });
    // This suit still has its jack out and could pass longSuitToRun itself, so leaving it out is
    // what makes the condition require a second suit.
    if (queenThird == kNoSuit || scanFirstOtherThan(queenThird, longSuitToRun) == kNoSuit) {
        return false;
    }
    card_action::noteChosenSuit(queenThird);
    return answer(queenThird);
}

bool findLongSuitBesideSolidSuit() {
    AGlobal& g = sharedGlobal();
    const Suit solid = scanFirst(Scan::kAllSuits, [](Suit suit) { return solidSuit(suit); });
    if (solid == kNoSuit) return false;
    const Suit longSuit = scanFirstOtherThan(solid, longSuitToRun);
    if (longSuit == kNoSuit) return false;
    // The roles are the reverse of findSolidSuitBesideLongSuit: the long suit is chosen and the
    // solid one remembered. An earlier memo is kept, so chosenSuitMemo may name a different suit
    // from the one found here.
    if (g.chosenSuitMemo == 0) g.chosenSuitMemo = solid;
    g.suitChoiceFlags[1] = 1;
    return answer(longSuit);
}

bool findLongSuitWithTenAccounted() {
    // The first scan stops at spades whenever the hand's best suit is named at all.
    if (handPlayEvaluation(true) == kNoSuit) return false;
    const Suit suit = scanFirstOtherThan(
        kSpades, [](Suit suit) { return longSuitToRun(suit) && accounted(kTen); });
    if (suit == kNoSuit) return false;
    card_action::noteChosenSuit(suit);
    return answer(suit);
}

bool findSuitForPartnerShortness() {
    const AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Suit best = handPlayEvaluation(true);
    if (!inSuitRange(best) || !dealtTopThree(best) || partnerRankIn(best, 1) == kNoCard) {
        return false;
    }
    int voids = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != best && partnerLengthIn(suit) == 0) ++voids;
    }
    // Three suits besides the best one are counted. Two voids mean partner holds the best suit and
    // one more, and three mean it holds the best suit alone.
    if (voids < 2) return false;
    // Partner holding nothing else: the first side suit; else partner's first side singleton.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        if (voids == 3 || partnerLengthIn(suit) == 1) return answer(suit);
    }
    return false;
}

bool findRuffSuitOneCardOut() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = scanFirst(Scan::kSideSuits, [&g](Suit) {
        if (seatLength() != 0 || !inSuitRange(g.trumpSuit) || seatLengthIn(g.trumpSuit) < 2) {
            return false;
        }
        // Dummy's own count is used when dummy is the one acting. Held, partner's and played cards
        // adding up to 12 leave one card of the suit with the opponents.
        const std::int32_t held =
            g.actingLetter == g.dummyLetter ? dummyHeldCount(false) : heldCountOfCurrentSuit();
        return held + partnerSuitCount(false) + playedCountInSuit(false) == 12;
    });
    if (suit == kNoSuit) return false;
    // The suit is recorded through noteChosenSuit alone; unlike most pickers here, this one does
    // not call answer().
    card_action::noteChosenSuit(suit);
    return true;
}

bool findLowDoubletonOppositeQueenSecond() {
    AGlobal& g = sharedGlobal();
    const Suit suit = scanFirst(Scan::kSideSuits, [](Suit) {
        // Partner's second card is the queen and the ace is not accounted for, so the card above
        // the queen has to be the king: the seat's small doubleton faces K-Q.
        return seatLength() == 2 && seatRank(1) <= kTen && partnerRank(2) == kQueen &&
               lengthWithDummy() <= 6 && !accounted(kAce);
    });
    if (suit == kNoSuit) return false;
    // planSuit, planSeat and planFlag are set together so that the plan belongs to the seat now on
    // play. They stay untouched when no suit fits.
    g.planSuit = suit;
    g.planSeat = g.curSeat;
    g.planFlag = 1;
    g.chosenSuitMemo = suit;
    return answer(suit);
}

bool findHonourDoubletonOppositeHonourNineEight() {
    AGlobal& g = sharedGlobal();
    const Suit suit = scanFirst(Scan::kAllSuits, [](Suit) {
        // Each hand's top card is king or higher, so between them they are the ace and king. The
        // queen and jack are still out, and partner's nine and eight follow directly under its
        // honour.
        return seatLength() == 2 && seatRank(1) >= kKing && partnerRank(1) >= kKing &&
               partnerRank(2) == kNine && partnerRank(3) == kEight && lengthWithDummy() >= 7 &&
               !accounted(kQueen) && !accounted(kJack);
    });
    if (suit == kNoSuit) return false;
    // The memo is overwritten here whatever it held, while findLongSuitBesideSolidSuit fills it
    // only when it is 0.
    g.chosenSuitMemo = suit;
    return answer(suit);
}
