/*
 * Picks a suit for the bidding rules from the hand under evaluation and the recorded calls. A
 * typical finder gathers the suits to leave out in an Exclusions, then firstSuit walks a fixed
 * order and returns the letter of the first remaining suit whose holding passes a test, so the
 * order decides between suits that both qualify. A failed search gives 'b' from firstSuit, but
 * some finders answer '0' instead, and callers must compare with the right mark. The code here
 * writes no shared state but curSuit, which is put back, and chosenSuit, set by
 * hasSecondFourCardSuit().
 */
#include "engine/core/suit_finders.h"

#include <array>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

constexpr Suit kNormalOrder[] = {kSpades, kHearts, kClubs, kDiamonds};

// The suits a finder leaves out. A notrump or missing strain leaves out nothing.
class Exclusions {
public:
    void add(std::int32_t suit) {
        if (inSuitRange(suit)) excluded_[suit] = true;
    }
    void addStrain(char strain) { add(strainIndex(strain)); }
    bool contains(Suit suit) const { return inSuitRange(suit) && excluded_[suit]; }

    // The opponents' last bid, by both of its records.
    Exclusions& theirLastBid() {
        // The letter and the index can disagree, because a rule may clear the letter while the bid
        // stands in the record; adding both keeps the suit out either way.
        addStrain(theirLastBidStrain());
        add(theirLastBidStrainIndex());
        return *this;
    }
    Exclusions& ourLastBid() {
        add(ourLastBidStrainIndex());
        return *this;
    }
    // The top suit of an equal two-suiter; failing that, `otherwise` is left out instead.
    template <class Otherwise>
    Exclusions& equalTwoSuiterTopOr(Otherwise otherwise) {
        // Only one of the two is left out: with an equal two-suiter `otherwise` does not run, and
        // the suit it would have added stays eligible.
        const char top = equalTwoSuiterTopSuit();
        if (top != '0') {
            addStrain(top);
        } else {
            otherwise(*this);
        }
        return *this;
    }

private:
    std::array<bool, 5> excluded_{};
};

// The first suit in `order`, not excluded, whose holding passes `qualifies`; 'b' when none.
template <std::size_t N, class Qualifies>
char firstSuit(const Suit (&order)[N], const Exclusions& excluded, Qualifies qualifies) {
    for (Suit suit : order) {
        if (!excluded.contains(suit) && qualifies(suit)) return strainChar(suit);
    }
    return kNoStrain;
}

bool fiveCards(Suit suit) { return workLength(suit) >= 5; }
// Four or more cards headed by the jack or better: J432 passes, T987 does not.
bool goodFour(Suit suit) { return workLength(suit) >= 4 && workRank(suit, 1) >= kJack; }
bool fiveOrGoodFour(Suit suit) { return fiveCards(suit) || goodFour(suit); }
bool isMajor(Suit suit) { return suit == kSpades || suit == kHearts; }

// The length of the hand under evaluation in `suit` by a length reader that works on curSuit,
// with curSuit put back afterwards.
template <class Reader>
std::int32_t lengthAtCursor(std::int32_t suit, Reader reader) {
    // The readers take no suit argument and look at curSuit, so the cursor must be restored or
    // later rules would work on the wrong suit.
    AGlobal& g = sharedGlobal();
    const std::int32_t savedSuit = g.curSuit;
    g.curSuit = suit;
    const std::int32_t length = reader();
    g.curSuit = savedSuit;
    return length;
}

bool opponentsHaveLastBid() {
    const char strain = theirLastBid(kCallStrain);
    return namesStrain(strain);
}

}  // namespace

char unbidSuitWithHonour() {
    return firstSuit(kNormalOrder, Exclusions().theirLastBid().ourLastBid(), goodFour);
}

char unbidFiveCardSuit() {
    Exclusions excluded;
    excluded.theirLastBid().ourLastBid().addStrain(ourSavedCallA(kCallStrain));
    return firstSuit(kNormalOrder, excluded, fiveCards);
}

char unbidSuitFiveOrGoodFour() {
    Exclusions excluded;
    excluded.theirLastBid().ourLastBid();
    excluded.addStrain(theirSavedCallA(kCallStrain));
    excluded.addStrain(ourSavedCallA(kCallStrain));
    return firstSuit(kNormalOrder, excluded, fiveOrGoodFour);
}

// If equalTwoSuiterTopSuit() gives 's', spades are left out and our last bid is not, so hearts can
// be returned even after we bid them.
char unbidSuitFiveOrGoodFourExcept() {
    Exclusions excluded;
    excluded.theirLastBid().equalTwoSuiterTopOr([](Exclusions& e) { e.ourLastBid(); });
    return firstSuit(kNormalOrder, excluded, fiveOrGoodFour);
}

char unbidMajorOrGoodSuit() {
    Exclusions excluded;
    excluded.theirLastBid().equalTwoSuiterTopOr(
        [](Exclusions& e) { e.addStrain(ourSavedCallA(kCallStrain)); });
    // A major needs only four cards headed by a jack or better, a minor five of any rank: with
    // K432 in hearts and five clubs, hearts come first.
    return firstSuit(kNormalOrder, excluded, [](Suit suit) {
        return fiveCards(suit) || (isMajor(suit) && goodFour(suit));
    });
}

char chooseNewSuitToBid() {
    Exclusions excluded;
    excluded.theirLastBid().equalTwoSuiterTopOr(
        [](Exclusions& e) { e.addStrain(ourSavedCallD(kCallStrain)); });
    return firstSuit(kNormalOrder, excluded, [](Suit suit) {
        return fiveOrGoodFour(suit) || (isMajor(suit) && workLength(suit) >= 4);
    });
}

// The three numbers collect suits to leave out: g and f start as the opponents' last strain, from
// its letter and from its record, and h becomes our suit. The branches may replace them before a
// five-card suit is sought outside all three.
char chooseUnbidSuit() {
    std::int32_t g = strainIndex(theirLastBidStrain());
    std::int32_t f = theirLastBidStrainIndex();
    std::int32_t h = kNoSuit;
    CallChars lastBid{};
    ourLastBid(lastBid);
    const char ourStrain = lastBid[kCallStrain];
    const bool theirBidRule = theirSideBidFlag();

    if (theirBidRule && (ourStrain == 'h' || ourStrain == 's' || ourStrain == 't')) {
        // Their conventional call over our major or notrump: our suit is the major.
        h = ourStrain == 'h' ? kHearts : kSpades;
    } else if (theirBidRule && !opponentsHaveLastBid()) {
        // Their conventional call named no strain: take it as showing the majors, and the
        // other minor when we bid one.
        h = kSpades;
        g = kHearts;
        // Example: after our diamond bid, h, g and f are spades, hearts and clubs, so only a
        // five-card diamond suit can still be found.
        if (ourStrain == 'd') f = kClubs;
        if (ourStrain == 'c') f = kDiamonds;
    } else {
        // Over their suit bid, before our side has bid, a two-suiter's bidding suit is ours.
        // Both tests read the last-bid records (their part 2, the strain of the bid), as f
        // and our own suit below do, not the one-letter last-bid strains: a rule may clear
        // that letter while the bid it names still stands in the record.
        if (inSuitRange(theirLastBidStrainIndex()) && !isSuitLetter(ourStrain) &&
            ourStrain != 't') {
            const std::int32_t twoSuiter = strainIndex(twoSuiterBidSuit());
            const std::int32_t equalTop = strainIndex(equalTwoSuiterTopSuit());
            // The suit stored in h is the one left out, so the search turns to the hand's other
            // suits. A suit equal to f is refused here, since f is excluded anyway and h would add
            // nothing.
            if (inSuitRange(twoSuiter) && twoSuiter != f) {
                h = twoSuiter;
            } else if (inSuitRange(equalTop) && equalTop != f) {
                h = equalTop;
            }
        }
        if (h == kNoSuit) {
            h = strainIndex(ourStrain);
            // Our notrump without their conventional call also ends here, giving 'b' even when the
            // hand has a five-card suit.
            if (!inSuitRange(h)) return kNoStrain;
        }
    }

    Exclusions excluded;
    excluded.add(h);
    excluded.add(g);
    excluded.add(f);
    excluded.addStrain(theirSavedCallA(kCallStrain));
    if (lastBid[kCallLetter] == sharedGlobal().actingLetter && ourStage() == 1) {
        excluded.addStrain(theirSavedCallD(kCallStrain));
    }
    return firstSuit(kNormalOrder, excluded, fiveCards);
}

char sideSuitWithTwoHonours() {
    Exclusions excluded;
    excluded.add(longestSuit());
    excluded.add(theirLastBidStrainIndex());
    // QT32 passes and A932 fails, because the second card must be a ten or better.
    return firstSuit(kNormalOrder, excluded, [](Suit suit) {
        return workLength(suit) >= 4 && workRank(suit, 1) >= kQueen && workRank(suit, 2) >= kTen;
    });
}

bool hasGoodFiveCardSideSuit() {
    Exclusions excluded;
    excluded.add(partnerLastCallStrainIndex());
    return firstSuit(kNormalOrder, excluded, [](Suit suit) {
               const std::int32_t length = workLength(suit);
               // Five cards need their four highest at ten or better, as in AQJT2. A sixth card
               // relaxes this to AKQ on top, since a queen as third-highest card leaves only the
               // ace and king above it.
               return (length >= 5 && workRank(suit, 4) >= kTen) ||
                      (length >= 6 && workRank(suit, 3) == kQueen);
           }) != kNoStrain;
}

char unbidGoodFourCardMajor() {
    Exclusions excluded;
    excluded.addStrain(ourSavedCallD(kCallStrain));
    excluded.equalTwoSuiterTopOr([](Exclusions& e) { e.ourLastBid(); });
    return firstSuit({kSpades, kHearts}, excluded, goodFour);
}

char firstOtherFourCardSuit() {
    return firstSuit(kNormalOrder, Exclusions().ourLastBid(),
                     [](Suit suit) { return workLength(suit) >= 4; });
}

char fourCardSuitOtherThanOurs() {
    if (isFiveFour() == 0) return '0';
    Exclusions excluded;
    excluded.addStrain(ourLastCall(kCallStrain));
    const char suit = firstSuit({kSpades, kHearts, kDiamonds, kClubs}, excluded,
                                [](Suit suit) { return workLength(suit) == 4; });
    return suit == kNoStrain ? '0' : suit;
}

char nextFourCardSuitAboveOurBid() {
    char floor = equalTwoSuiterTopSuit();
    if (floor == '0') {
        CallChars lastBid{};
        ourLastBid(lastBid);
        floor = lastBid[kCallStrain];
    }
    // Cheapest first: the first good four-card suit that ranks above the floor strain.
    Exclusions excluded;
    for (Suit suit : kNormalOrder) {
        // The letters c, d, h, s, t compare in bidding order. A floor of 'd' leaves hearts and
        // spades; a floor of 't' leaves nothing and gives 'b'.
        if (strainChar(suit) <= floor) excluded.add(suit);
    }
    return firstSuit({kClubs, kDiamonds, kHearts, kSpades}, excluded, goodFour);
}

char fourCardSuitBesideLongest() {
    if (longestSuit() == kNoSuit) return kNoStrain;
    return firstSuit({kSpades, kHearts, kDiamonds, kClubs}, Exclusions(),
                     [](Suit suit) { return workLength(suit) == 4; });
}

// Any remaining suit is accepted whatever its length or cards; 'b' comes back only if the four
// exclusions cover all four suits.
char firstSuitNotBidNorShort() {
    Exclusions excluded;
    excluded.ourLastBid();
    excluded.addStrain(ourSavedCallD(kCallStrain));
    excluded.addStrain(suitWithLength(0));
    excluded.addStrain(suitWithLength(1));
    // Diamonds come last, as the last resort.
    return firstSuit(kNormalOrder, excluded, [](Suit) { return true; });
}

char firstSuitWithTwoTopHonours() {
    return firstSuit(kNormalOrder, Exclusions(),
                     [](Suit suit) { return workRank(suit, 2) >= kQueen; });
}

char firstSuitWithoutAceBesideVoid() {
    const char voidSuit = suitWithLength(0);
    if (voidSuit == kNoStrain) return kNoStrain;
    Exclusions excluded;
    // The void has to be left out because a suit without cards has no ace on top and would pass
    // the test.
    excluded.addStrain(voidSuit);
    return firstSuit(kNormalOrder, excluded,
                     [](Suit suit) { return workRank(suit, 1) != kAce; });
}

char threeCardSuitBelowOurBid() {
    CallChars lastBid{};
    ourLastBid(lastBid);
    const char ourStrain = lastBid[kCallStrain];
    if (ourStrain != 'd' && ourStrain != 'h' && ourStrain != 's') return kNoStrain;
    Exclusions excluded;
    excluded.addStrain(ourLastCall(kCallStrain));
    for (Suit suit : kNormalOrder) {
        if (strainChar(suit) >= ourStrain) excluded.add(suit);
    }
    // Spades are absent because no bid accepted above ranks over them. Two passes let an ace
    // outweigh cheapness: below our hearts, Q32 of clubs and A32 of diamonds give diamonds.
    constexpr Suit kCheapestFirst[] = {kClubs, kDiamonds, kHearts};
    // First an ace-headed three-card suit, then any three-card suit.
    const char aceHeaded = firstSuit(kCheapestFirst, excluded, [](Suit suit) {
        return workLength(suit) == 3 && workRank(suit, 1) == kAce;
    });
    if (aceHeaded != kNoStrain) return aceHeaded;
    return firstSuit(kCheapestFirst, excluded, [](Suit suit) { return workLength(suit) == 3; });
}

char longMinorWithShortOther() {
    const std::int32_t clubs = workLength(kClubs);
    const std::int32_t diamonds = workLength(kDiamonds);
    if (clubs >= 5 && diamonds <= 2) return 'c';
    if (diamonds >= 5 && clubs <= 2) return 'd';
    return kNoStrain;
}

char strongFourCardSuit() {
    if (notFour432() != 0 && notFour441() != 0) return kNoStrain;
    return firstSuit({kSpades, kHearts, kClubs}, Exclusions(), [](Suit suit) {
        return workLength(suit) == 4 && workRank(suit, 2) >= kJack;
    });
}

bool hasSecondFourCardSuit() {
    if (twoSuiterBidSuit() != '0') return true;
    if (longestSuitLength() < 5) return false;
    Exclusions excluded;
    excluded.add(longestSuit());
    const char second = firstSuit(kNormalOrder, excluded, goodFour);
    if (second == kNoStrain) return false;
    // chosenSuit is set only on this path; a true answer from twoSuiterBidSuit() leaves it as it
    // was.
    sharedGlobal().chosenSuit = strainIndex(second);
    return true;
}

bool fourCardOtherMajor() {
    switch (sharedGlobal().curSuit) {
        case kHearts: return workLength(kSpades) >= 4;
        case kSpades: return workLength(kHearts) >= 4;
        default: return false;
    }
}

std::int32_t lengthInOurRecordedStrain() {
    return lengthAtCursor(strainIndex(ourSavedCallA(kCallStrain)), currentSuitLength);
}

std::int32_t dealtLengthInOurSavedSuit() {
    return lengthAtCursor(strainIndex(ourSavedCallA(kCallStrain)), currentSuitLengthAtDeal);
}

std::int32_t lengthInOurHighestSuit() { return workLength(ourHighestSuitBidIndex()); }

std::int32_t dealtLengthInTheirLastSuit() {
    const char strain = theirLastBidStrain();
    if (strain != 'c' && strain != 'h' && strain != 'd') return 0;
    return lengthAtCursor(strainIndex(strain), currentSuitLengthAtDeal);
}

char firstOtherSuitWithTen() {
    const std::int32_t longest = longestSuit();
    // A longest suit of six or more settles the answer here, on lengths alone: 6-5 gives the
    // five-card suit, 6-4 gives '0' without trying the equal two-suiter.
    if (longest != 0 && lengthOfSuit(longest) >= 6) {
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            if (suit != longest && lengthOfSuit(suit) >= 5) return strainChar(suit);
        }
        return '0';
    }
    const char top = equalTwoSuiterTopSuit();
    if (top == '0') return '0';
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // With top 's' and five cards each in spades and hearts, this gives 'h'.
        if (strainChar(suit) != top && lengthOfSuit(suit) == lengthOf(top)) return strainChar(suit);
    }
    return '0';
}
