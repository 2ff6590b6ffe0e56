/*
 * Weighs the hand's shape and honours against the opponents' last strain, for the choice of a
 * two-suited call and of the suit to name after it. michaelsTwoHigherRule judges shape and
 * michaelsOrNtDefence judges where the tens and better lie, so neither answer stands in for the
 * other. Both lean on the shared suit finders, whose '0' means that no such suit exists.
 * setBidderSeatLetter alone assigns to the shared auction state here.
 */
#include "engine/bidding/framework/michaels_calls.h"

#include <cstddef>

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/valuation.h"

namespace {

// Cards of the ten or better among the top five of a suit; 0 for no suit.
std::int32_t tensOrBetter(Suit suit) {
    if (!inSuitRange(suit)) return 0;
    std::int32_t count = 0;
    // Slots run from the highest card down. Only five ranks reach the ten, so five slots cannot
    // miss one: A K 10 4 2 counts 3.
    for (std::int32_t slot = 1; slot <= 5; ++slot) {
        if (workRank(suit, slot) >= kTen) ++count;
    }
    return count;
}

// Michaels over a major: five cards of a minor the opponents have not named.
bool fiveCardMinorTheyHaveNotBid(char theirLastBidStrain) {
    // Their last bid can rule out one minor at most, so a hand with five cards in both passes
    // whatever they bid.
    return (lengthOfSuit(kClubs) >= 5 && theirLastBidStrain != kClubLetter) ||
           (lengthOfSuit(kDiamonds) >= 5 && theirLastBidStrain != kDiamondLetter);
}

bool anyTwoSuitedDefenceToNotrump() {
    return ourConvention("myLandyF") || ourConvention("myCappellettiF") ||
           ourConvention("myBeckerF") || ourConvention("myD_O_N_TF");
}

}  // namespace

bool michaelsTwoHigherRule() {
    const bool topAndBottom = ourConvention("myMichaels2HigherF");
    const char theirs = theirLastBidStrain();
    const char theirBid = theirLastBid(kCallStrain);
    const char equalTop = equalTwoSuiterTopSuit();
    // Stays '0' without a two-suiter of unequal lengths, so the comparisons below cannot match a
    // suit letter by accident.
    const char longSuit = twoSuiterBidSuit() == '0' ? '0' : strainChar(longestSuit());
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);

    // Over a minor: both majors, or spades and the other minor for top and bottom.
    if (isMinorLetter(theirs)) {
        if (!topAndBottom) {
            // Beside an equal top suit four cards in the other major are enough, but beside a
            // single longest major five are needed.
            return (equalTop == kSpadeLetter && hearts >= 4) ||
                   (equalTop == kHeartLetter && spades >= 4) ||
                   (longSuit == kSpadeLetter && hearts >= 5) ||
                   (longSuit == kHeartLetter && spades >= 5);
        }
        const std::int32_t otherMinor =
            theirs == kClubLetter ? lengthOfSuit(kDiamonds) : lengthOfSuit(kClubs);
        // The minor must be strictly longer: four spades with five diamonds fit over clubs, five
        // of each do not.
        return spades >= 4 && otherMinor > spades;
    }
    // Over hearts: spades and a minor, or spades and clubs for top and bottom.
    if (theirs == kHeartLetter) {
        const bool spadeSuit = equalTop == kSpadeLetter || longSuit == kSpadeLetter ||
                               (unbid == kSpadeLetter && spades >= 5 && theirBid != kSpadeLetter);
        if (!topAndBottom && spadeSuit) return fiveCardMinorTheyHaveNotBid(theirBid);
        // Also reached without the convention when no spade suit was found; the last term then
        // makes the answer false.
        return spades >= 4 && lengthOfSuit(kClubs) > spades && topAndBottom;
    }
    // Over spades: hearts and a minor, or hearts and clubs for top and bottom.
    if (theirs == kSpadeLetter) {
        const bool heartSuit = equalTop == kHeartLetter || longSuit == kHeartLetter ||
                               (unbid == kHeartLetter && hearts >= 5 && theirBid != kHeartLetter);
        if (!topAndBottom && heartSuit) return fiveCardMinorTheyHaveNotBid(theirBid);
        return hearts >= 4 && lengthOfSuit(kClubs) > hearts && topAndBottom;
    }
    // Notrump, or no strain at all, leaves no suit to cue-bid.
    return false;
}

bool michaelsOrNtDefence(std::int32_t mode) {
    const char theirs = theirLastBidStrain();
    std::int32_t all = 0;
    // Counts all four suits, so that subtracting the two long ones later leaves the honours of the
    // other two.
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) all += tensOrBetter(suit);

    // Top and bottom over a minor: the suits are fixed, whatever their honours.
    if (mode == 1 && (isMinorLetter(theirs) || theirs == kUnset) &&
        ourConvention("myMichaels2HigherF")) {
        return true;
    }
    Suit x = kNoSuit;
    Suit y = kNoSuit;
    if (mode == 1 && theirs > 'g') {
        x = kClubs;
        y = kDiamonds;
    } else if (equalTwoSuiterTopSuit() != '0') {
        // The equal-length test comes before the unequal one; each pair of suits found here skips
        // the shape tests that follow.
        x = strainIndex(equalTwoSuiterTopSuit());
        y = strainIndex(otherFourCardSuitOfTwoSuiter());
    } else if (twoSuiterBidSuit() != '0') {
        x = strainIndex(twoSuiterBidSuit());
        y = strainIndex(otherFourCardSuitOfTwoSuiter());
    } else if (mode == 0 && isFiveFourWithVoid() && lengthOfSuit(kSpades) == 4 &&
               lengthOfSuit(kHearts) == 4 &&
               (lengthOfSuit(kClubs) >= 5 || lengthOfSuit(kDiamonds) >= 5) &&
               theirConvention("myT12_14") &&
               (anyTwoSuitedDefenceToNotrump() || ourConvention("myAstroF") ||
                ourConvention("myTransf_overF"))) {
        // Both majors beside a long minor against a weak notrump.
        x = kSpades;
        y = kHearts;
    } else if (isSixFour() || isFiveFour()) {
        x = longestSuit();
        y = firstFourCardSuitIndex();
    } else if (notFour441() == 0 && (anyTwoSuitedDefenceToNotrump() ||
                                     (ourConvention("myAstroF") && theirConvention("myT12_14")))) {
        x = kSpades;
        y = kHearts;
    }
    // With no pair found the count is 0, so mode 0 refuses and mode 1 accepts only a hand without
    // a ten or better.
    const std::int32_t inTwoSuits = inSuitRange(x) ? tensOrBetter(x) + tensOrBetter(y) : 0;
    // A tie separates the modes: with four such cards split two and two, mode 0 fails and mode 1
    // passes.
    if (mode == 0) return inTwoSuits > all - inTwoSuits;
    return inTwoSuits >= all - inTwoSuits;
}

char chooseSuitByPattern() {
    // The saved call is only a fallback; a two-suiter found in the hand replaces it as the suit to
    // leave out.
    Suit first = strainIndex(ourSavedCallD(kCallStrain));
    if (twoSuiterBidSuit() != '0') {
        first = strainIndex(twoSuiterBidSuit());
    } else if (equalTwoSuiterTopSuit() != '0') {
        first = strainIndex(equalTwoSuiterTopSuit());
    }
    const Suit lastBid = ourLastBidStrainIndex();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == first) continue;
        // Our last bid's suit is not named again, except five clubs beside another suit.
        const bool clubsAgain = suit == kClubs && first != kClubs && lengthOfSuit(kClubs) >= 5;
        if (suit == lastBid && !clubsAgain) continue;
        // J 9 7 5 3 qualifies by length and A K Q 10 by its fourth card, while A K Q 9 fails both.
        // The first suit in loop order to qualify is returned, even if a later one is longer.
        if ((workRank(suit, 1) >= kJack && lengthOfSuit(suit) >= 5) || workRank(suit, 4) >= kTen) {
            return strainChar(suit);
        }
    }
    return kNoStrain;
}

std::int32_t firstFourCardSuitIndex() {
    if (lengthOfSuit(kSpades) == 4) return kSpades;
    if (lengthOfSuit(kHearts) == 4) return kHearts;
    if (lengthOfSuit(kDiamonds) == 4) return kDiamonds;
    // Clubs are the remainder and are not checked, so a caller must already know that a four-card
    // suit exists, as the 6-4 and 5-4 branch above does. Lengths must be exactly four: a five-card
    // suit is passed over.
    return kClubs;
}

void setBidderSeatLetter() {
    AGlobal& g = sharedGlobal();
    // Outside the seat range the earlier letter stays as it was, yet the alert below is still set
    // if switched on.
    if (inSeatRange(g.bidderSeat)) g.michaelsBidderLetter() = seatLetter(g.bidderSeat);
    if (g.alertMichaelsCB) g.callAlertFlags[kAlertMichaelsCueBid] = 1;
}
