#include "engine/bidding/continuations/competitive_response_minor_raise.h"

#include <cstdint>

#include "engine/bidding/responses/small_response_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"

namespace {

// The values read at the start, in this order; reading partner's suit leaves curSuit on it.
struct MinorRaise {
    Flag& decided;
    Flag& raiseMade;
    char& strain;
    char callStrain = kUnset;    // C: partner's minor
    char callLevel = kUnset;     // CL
    char theirBidder = kUnset;   // TB: ' ' when they have not bid, 'D' also occurs
    char theirStrain = kUnset;   // TS
    std::int32_t length = 0;     // N: cards held in partner's minor
    bool inverted = false;       // inverted minor raises for our side
};

void readValues(MinorRaise& m) {
    m.callStrain = ourLastCall(kCallStrain);
    m.callLevel = ourLastCall(kCallLevel);
    m.theirBidder = theirLastBid(kCallLetter);
    m.theirStrain = theirLastBid(kCallStrain);
    selectOurLastCallSuit(m.length);
    m.inverted = ourConvention("myZelInvMinorR");
}

// Partner's minor as a bid letter.
char minorLetter(const MinorRaise& m) {
    return m.callStrain == kClubLetter ? kClubLetter : kDiamondLetter;
}

// Five clubs or four diamonds: enough to raise partner's minor.
bool minorFit(const MinorRaise& m) {
    return (m.callStrain == kClubLetter && m.length >= 5) ||
           (m.callStrain == kDiamondLetter && m.length >= 4);
}

bool noFourCardMajor() {
    return lengthOf(kSpadeLetter) <= 3 && lengthOf(kHeartLetter) <= 3;
}

// The opponents' last bid is a real bid by a seat (not blank, not the doubled mark).
bool theyBid(const MinorRaise& m) {
    return m.theirBidder != kUnset && m.theirBidder != 'D';
}

void chooseNotrump(MinorRaise& m) {
    sharedGlobal().newBidLevel = '1';
    m.decided = 1;
    m.strain = kNotrumpLetter;
    m.raiseMade = 1;
}

// Rule M2's hand: clubs of five or more opposite one diamond, flat enough for 1NT.
bool notrumpWithClubs(const MinorRaise& m) {
    const AGlobal& g = sharedGlobal();
    const bool values = (g.combinedPoints >= 10 && m.length <= 4 &&
                         ourHighestSuitBid() != kDiamondLetter) ||
                        (g.bidderPoints >= 6 && g.bidderPoints <= 10 && g.bidderHcp >= 5 &&
                         m.length <= 5);
    return m.inverted && !hasVoid() && !hasSingleton() && m.theirBidder == kUnset &&
           m.callStrain == kDiamondLetter && lengthOf(kClubLetter) >= 5 && values;
}

// Rule M3's test: a stopper in the suit the opponents bid over partner's minor.
bool stopperOverTheirBid(const MinorRaise& m) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel != '1' || g.bidderHcp < 6) return false;
    if (m.inverted && !(noFourCardMajor() && g.bidderHcp <= 9)) return false;
    if (m.callStrain == kClubLetter && m.length <= 5) {
        return theyBid(m) && m.theirStrain != kClubLetter && m.theirStrain != kNotrumpLetter &&
               suitStopper(theirLastBidStrainIndex());
    }
    return m.length <= 4 && m.callStrain == kDiamondLetter && theyBid(m) &&
           m.theirStrain != kNotrumpLetter && m.theirStrain != m.callStrain &&
           suitStopper(theirLastBidStrainIndex());
}

// The raise part: the single raise, the limit jump raise, or the inverted weak jump.
void raisePartnersMinor(MinorRaise& m) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel > '2' || g.combinedPoints < 7) return;
    // 1. Five clubs or four diamonds; inverted, no four-card major and at most 9 combined.
    if (!minorFit(m) || (m.inverted && !(noFourCardMajor() && g.combinedPoints <= 9))) return;
    // 2. The level: a limit jump raise with 13 combined, else the cheapest.
    if (!m.inverted && g.combinedPoints >= 13) {
        g.newBidLevel = static_cast<char>(m.callLevel + 2);
        setOurJumpBid();
        if (ourConvention("myLmtRF")) raiseAlert(g.alertLimitR, kAlertLimitRaise);
        setOurSideGameForcing(1);
    } else {
        g.newBidLevel = '1';
    }
    // 3. Partner's minor.
    m.strain = minorLetter(m);
    // 4. Inverted: the jump raise is the weak one, the single raise the strong one.
    if (m.inverted && m.callStrain < kHeartLetter && m.theirBidder == kUnset &&
        g.bidderHcp >= 5 && g.bidderPoints <= 9) {
        g.newBidLevel = static_cast<char>(m.callLevel + 2);
        setOurJumpBid();
        raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
    } else if (m.inverted && g.bidderPoints >= 10) {
        raiseAlert(g.alertInvertMinorR, kAlertInvertedMinorRaise);
    }
    // 5. The call is chosen.
    g.responseMeaningA = 0;
    m.decided = 1;
    // 6. Flag B, except for a weak single raise without inverted minors, unopposed.
    const bool weakSingleRaise = g.newBidLevel == '1' && m.strain == m.callStrain &&
                                 !m.inverted && m.theirBidder == kUnset && g.bidderPoints <= 9;
    if (!weakSingleRaise) setOurSideFlagB();
    // 7. The raise is noted.
    m.raiseMade = 1;
    raiseOurHighestSuitBid(m.strain);
    // 8. Over their two-level intermediate jump overcall with six clubs or five diamonds, the
    // raise below their suit is competitive: flag B is taken back.
    const bool longFit = m.length >= 6 || (m.callStrain == kDiamondLetter && m.length >= 5);
    if (g.callBidder != partnerLetter() && g.callBidder != 'D' && g.callLevel == '2' &&
        longFit && theirConvention("myint_OvercallF") && m.strain != kNoStrain &&
        m.strain < g.callStrain) {
        clearOurSideFlagB();
        g.bidDecidedFlag = 1;
    }
}

}  // namespace

void minorRaiseRules(Flag& decided, Flag& raiseMade, char& strain) {
    MinorRaise m{decided, raiseMade, strain};
    readValues(m);
    const AGlobal& g = sharedGlobal();

    // M1. Inverted minors: the preemptive jump raise with a weak hand and no four-card major.
    if (m.inverted && m.callStrain < kHeartLetter && m.theirBidder == kUnset &&
        g.combinedPoints >= 6 && g.bidderHcp <= 8 && minorFit(m) && noFourCardMajor()) {
        minorJumpRaise(decided, raiseMade, strain);
        return;
    }
    // M2. Inverted minors: 1NT opposite one diamond with five or more clubs.
    if (notrumpWithClubs(m)) return chooseNotrump(m);
    // M3. 1NT with the opponents' suit stopped.
    if (stopperOverTheirBid(m)) return chooseNotrump(m);
    // The raise part.
    raisePartnersMinor(m);
}
