/*
 * Yes-or-no tests that compare strains from the recorded auction with the hand's suit lengths;
 * they record no call.
 */
#include "engine/bidding/framework/support_shape_tests.h"

#include "engine/bidding/framework/rule_terms.h"
#include "engine/core/auction_records.h"
#include "engine/core/seats.h"

bool hasFourCardSupportForMajor() {
    const CallChars ours = ourLastBidCopy();
    // The letter is the bidder's seat, so a major we bid last ourselves fails.
    if (ours[kCallLetter] != partnerLetter()) return false;
    const char strain = ours[kCallStrain];
    return (strain == kSpadeLetter || strain == kHeartLetter) && lengthOf(strain) >= 4;
}

bool fourCardsInUnbidSuits() {
    const char last = theirLastBid(kCallStrain);
    const char saved = theirSavedCallA(kCallStrain);
    if (strainIndex(last) < kSpades || strainIndex(saved) < kSpades || last == saved) return false;
    for (const char suit : {kSpadeLetter, kHeartLetter, kClubLetter, kDiamondLetter}) {
        // After their hearts and clubs, four spades and four diamonds pass, but five and three
        // fail.
        if (suit != last && suit != saved && lengthOf(suit) < 4) return false;
    }
    return true;
}
