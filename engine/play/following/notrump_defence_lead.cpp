#include "engine/play/following/notrump_defence_lead.h"

#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_reads.h"

namespace {

bool major(Suit u) {
    return u == kSpades || u == kHearts;
}

// Cappelletti and Becker show hearts by a diamond or heart bid, spades by diamonds or spades.
bool showsLikeCappelletti(char b, Suit u) {
    return (u == kHearts && (b == kDiamondLetter || b == kHeartLetter)) ||
           (u == kSpades && (b == kDiamondLetter || b == kSpadeLetter));
}

// Astro and Brozel: spades by a spade bid, the other suits by a heart bid.
bool showsLikeAstro(char b, Suit u) {
    return (b == kSpadeLetter && u == kSpades) || (b == kHeartLetter && u != kSpades);
}

bool showsNaturally(char b, Suit u) {
    return (b == kHeartLetter && u == kHearts) || (b == kSpadeLetter && u == kSpades);
}

// A bid at the two level under the first defence that recognises it.
bool twoLevelShowsSuit(char b, Suit u) {
    if (theirConvention("myCappellettiF") && showsLikeCappelletti(b, u)) return true;
    if (theirConvention("myD_O_N_TF")) {
        if (major(u) && (b == kHeartLetter || b == kSpadeLetter)) return true;
    }
    // Landy is asked whenever the D.O.N.T. reading does not show the suit, D.O.N.T. on or off:
    // a pair playing Landy alone shows both majors by 2C, whatever suit is then led.
    if (theirConvention("myLandyF") && ((b == kSpadeLetter && u == kSpades) || b == kClubLetter ||
                                        (b == kHeartLetter && u == kHearts))) {
        return true;
    }
    if (theirConvention("myRpstraF") && (major(u) || b == kClubLetter || b == kDiamondLetter)) {
        return true;
    }
    if (theirConvention("myBeckerF") && showsLikeCappelletti(b, u)) return true;
    if (theirConvention("myAstroF")) {
        if (showsLikeAstro(b, u)) return true;
    } else if (theirConvention("myBrozelF") && showsLikeAstro(b, u)) {
        return true;
    }
    if (theirConvention("myTransf_overF") &&
        ((b == kHeartLetter && major(u)) || (b == kDiamondLetter && u == kHearts))) {
        return true;
    }
    return theirConvention("myNaturalF") && showsNaturally(b, u);
}

}  // namespace

bool inferLeadFromNotrumpDefence() {
    const AGlobal& g = sharedGlobal();
    const Suit u = g.curSuit;
    // 1-2. Ace-jack-x or better with partner's jack or better, the king out.
    if (seatLength() != 3 || seatRank(1) != kAce || seatRank(2) < kJack || partnerRank(1) < kJack) {
        return false;
    }
    if (isRankAccountedFor(kKing)) return false;
    const char level = theirLastBid(1);
    const char b = theirLastBidStrain();
    // 4. The two level, convention by convention.
    if (level == '2') return twoLevelShowsSuit(b, u);
    // 5. Three or higher: transfers or Brozel show a major by a minor; else natural.
    if (level >= '3' && level <= '7') {
        if ((theirConvention("myTransf_overF") || theirConvention("myBrozelF")) &&
            b >= kClubLetter && b <= 'g' && major(u)) {
            return true;
        }
        return theirConvention("myNaturalF") && showsNaturally(b, u);
    }
    // 6. Lower or no bid.
    return false;
}
