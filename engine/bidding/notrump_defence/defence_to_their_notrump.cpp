// The defending side's second call over their 1NT: partner's penalty double left in, the
// minor after partner's 2NT, and the answers under Landy, Ripstra, Becker and Astro; then the
// Brozel rules and those of D.O.N.T., transfers and Cappelletti.
#include "engine/bidding/notrump_defence/defence_to_their_notrump.h"

#include <cstdint>

#include "engine/bidding/notrump_defence/defence_advance_locals.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// The longer major: spades when they are at least as long, unless hearts win the tie.
char longerMajor(bool heartsOnTie) {
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    if (spades == hearts) return heartsOnTie ? kHeartLetter : kSpadeLetter;
    return spades > hearts ? kSpadeLetter : kHeartLetter;
}

// A bid of ours that also names our side's agreed suit.
void raiseBid(DefenceAdvance& a, char strain) {
    raiseOurHighestSuitBid(strain);
    defenceBid(a, strain);
}

// Rule 1: partner's penalty double of their escape, made by a passed partner, stands.
bool leavePartnersDoubleIn(const DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    if (!(g.auctionFlagB && g.auctionCharC == partnerLetter() && partnerIsPassedHand() &&
          currentCallDoubled() && a.caller == kDoubledMark && partnerHasDoubled())) {
        return false;
    }
    g.keepContractMark = 1;
    return true;
}

// Rule 2: partner's 2NT for the minors: diamonds with four, or three as good as the clubs.
bool betterMinorOverPartnersTwoNotrump(DefenceAdvance& a) {
    if (!(ourConvention("myAstroF") || ourConvention("myCappellettiF") ||
          ourConvention("myTransf_overF")) ||
        a.callLevel != '2' || a.callStrain != kNotrumpLetter || !partnerMadeCurrentBid()) {
        return false;
    }
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    const bool diamondsBetter =
        diamonds >= 4 ||
        (diamonds == 3 && suitHighCardPoints(kDiamonds) >= suitHighCardPoints(kClubs));
    defenceBid(a, diamondsBetter ? kDiamondLetter : kClubLetter);
    return true;
}

// Rule 3: partner's Landy 2C for the majors.
void landyOverPartnersTwoClubs(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    // 3.1 Equal majors of three or more: clubs, asking partner to pick.
    if (spades == hearts && spades >= 3) {
        setOurSideFlagB();
        defenceBid(a, kClubLetter);
        return;
    }
    // 3.2 No fit for either major: diamonds, 2NT or a pass.
    if (spades <= 2 && hearts <= 2) {
        const std::int32_t diamonds = lengthOf(kDiamondLetter);
        if (g.bidderPoints < 10) {
            if (diamonds >= 5 && g.callLevel == '2') {
                defenceBid(a, kDiamondLetter);
            } else {
                defencePass(a);
            }
        } else if (diamonds >= 6 && g.callLevel == '2') {
            defenceBidAt(a, '3', kDiamondLetter);
        } else if (isBalanced() && g.callLevel == '2') {
            defenceBidAt(a, '2', kNotrumpLetter);
        } else {
            defencePass(a);
        }
        return;
    }
    // 3.3 The longer major, to game with five cards or with 20 HCP and a good four; a jump to
    // three with 13 HCP.
    const char major = spades >= hearts ? kSpadeLetter : kHeartLetter;
    if (lengthOf(major) >= 5) g.newBidLevel = '4';
    if (g.bidderPoints >= 10 && g.callLevel == '2' && g.newBidLevel < '4') {
        if (g.bidderHcp >= 20 && lengthOf(major) == 4 && cardOf(major, 2) >= kJack) {
            g.newBidLevel = '4';
        } else if (g.bidderHcp >= 13) {
            g.newBidLevel = '3';
            setJumpShift(major);
        } else {
            g.newBidLevel = '1';
        }
    }
    defenceBid(a, major);
}

// Rule 4: Landy in any other auction.
void landyOtherwise(DefenceAdvance& a) {
    const AGlobal& g = sharedGlobal();
    // 4.1 A good five-card major of our own with 15 points.
    if (g.callLevel < '4' && g.bidderPoints >= 15 && a.held < 3 && a.longestIsMajor() &&
        a.length >= 5 && cardOf(a.longLetter, 1) >= kQueen && cardOf(a.longLetter, 2) >= kTen &&
        a.longLetter > a.callStrain) {
        a.strain = a.longLetter;
        makeCall(a.longLetter);
        recordContractAsSideBid();
        if (!g.keepContractMark) saveContract();
        return;
    }
    // 4.2 A long major worth ten tricks with its length.
    if (a.length >= 6 && g.callLevel <= '2' && a.longestIsMajor() &&
        a.longLetter != a.callStrain && a.length + a.tricks >= 10) {
        defencePlainBid(a, a.longLetter);
        return;
    }
    // 4.3 Four cards in partner's major: raise.
    if (a.callStrain >= kHeartLetter && a.held >= 4) {
        raiseOurHighestSuitBid(a.callStrain);
        defencePlainBid(a, a.callStrain);
        return;
    }
    // 4.4 Otherwise the contested-call rules decide.
    defenceHandOver(a);
}

// Rule 5: partner's Ripstra 2C or 2D for the majors.
void ripstraOverPartnersMinor(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const bool fiveCardMinor = lengthOf(kClubLetter) >= 5 || lengthOf(kDiamondLetter) >= 5;
    const std::int32_t partnersMinor = lengthOf(a.callStrain);
    // 5.1 Two cards or fewer in each major: pass.
    if (spades <= 2 && hearts <= 2) {
        defencePass(a);
        return;
    }
    // 5.2 Spades, to game with five or with 20 HCP and a good four.
    if (!fiveCardMinor && spades >= hearts) {
        if (spades >= 5 || (spades == 4 && cardOf(kSpadeLetter, 2) >= kJack && g.bidderHcp >= 20)) {
            g.newBidLevel = '4';
        }
        defenceBid(a, kSpadeLetter);
        return;
    }
    // 5.3 Hearts, to game with five.
    if (!fiveCardMinor && hearts > spades) {
        if (hearts >= 5) g.newBidLevel = '4';
        defenceBid(a, kHeartLetter);
        return;
    }
    // 5.4 Five cards in partner's minor: pass; six: four of it.
    if (partnersMinor >= 5) {
        if (partnersMinor == 5) {
            defencePass(a);
        } else {
            defenceBidAt(a, '4', a.callStrain);
        }
        return;
    }
    // 5.5 The strain the caller chose; without one, the better major unless partner's minor is
    // longer.
    if (namesStrain(a.entryStrain)) {
        defenceBid(a, a.entryStrain);
        return;
    }
    const char major = spades < hearts ? kHeartLetter : kSpadeLetter;
    if (lengthOf(major) < partnersMinor) {
        defencePass(a);
        return;
    }
    defenceBid(a, major);
}

// Rule 7: partner's Becker 2C (the minors) or 2D (the majors).
void beckerOverPartnersMinor(DefenceAdvance& a) {
    sharedGlobal().newBidLevel = '1';
    if (a.callStrain == kClubLetter) {
        const std::int32_t clubs = lengthOf(kClubLetter);
        const std::int32_t diamonds = lengthOf(kDiamondLetter);
        if (clubs < 4 && diamonds < 4) {
            defencePass(a);
            return;
        }
        defenceBid(a, longerMinorDiamondsOnTie());
        return;
    }
    defenceBid(a, longerMajor(false));
}

// Rule 8: Becker in any other auction.
void beckerOtherwise(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    // 8.1 Raise partner's major with three cards and ten points.
    const bool fitOverPartner = partnerMadeCurrentBid() && a.held >= 3;
    const bool fitOverThem = g.callLevel == '3' && g.callStrain < a.callStrain && a.held >= 3;
    if ((fitOverPartner || fitOverThem) && g.combinedPoints >= 10 &&
        a.callStrain >= kHeartLetter) {
        raiseOurHighestSuitBid(a.callStrain);
        if (partnerMadeCurrentBid() && a.held >= 5) {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        defencePlainBid(a, a.callStrain);
        return;
    }
    // 8.2 A long major worth ten tricks with its length.
    if (a.length >= 6 && g.callLevel <= '2' && a.longestIsMajor() &&
        a.longLetter != a.callStrain && a.length + a.tricks >= 10) {
        defencePlainBid(a, a.longLetter);
        return;
    }
    // 8.3 Otherwise the contested-call rules decide.
    defenceHandOver(a);
}

// Rule 9: after our own Astro double, the longer major (hearts on a tie).
bool astroAfterOurDouble(DefenceAdvance& a) {
    if (!ourConvention("myAstroF") || a.caller != kDoubledMark || partnerHasDoubled() ||
        (lengthOf(kSpadeLetter) < 1 && lengthOf(kHeartLetter) < 1)) {
        return false;
    }
    const char major = longerMajor(true);
    sharedGlobal().newBidLevel = '1';
    raiseOurHighestSuitBid(major);
    defencePlainBid(a, major);
    return true;
}

// Rule 10: partner's Astro minor (2C hearts and another, 2D spades and another) or a minor.
void astroOverPartnersMinor(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    // 10.1 Partner's three-level minor: five of it with a fit and 17 points not vulnerable.
    if (a.callLevel >= '3') {
        if (a.held >= 3 && g.combinedPoints >= 17 && !ourSideVulnerable()) {
            g.newBidLevel = '5';
            makeCall(a.callStrain);
            recordContractAsSideBid();
            raiseOurHighestSuitBid(a.callStrain);
            saveContract();
            a.strain = a.callStrain;
        } else {
            defencePass(a);
        }
        return;
    }
    // 10.2 The opponents have bid over partner: a pre-empt, support, or a pass.
    if (!partnerMadeCurrentBid()) {
        if (preemptLevelForLongSuit()) {
            defenceBid(a, a.longLetter);
            return;
        }
        const char support = supportPartnersMajorSuit();
        if (support == kNoStrain) {
            defencePass(a);
        } else {
            defenceBid(a, support);
        }
        return;
    }
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const std::int32_t cp = g.combinedPoints;
    // 10.3 Partner's 2C with three spades.
    if (a.callStrain == kClubLetter && a.callLevel == '2' && spades >= 3) {
        const bool twoNotrumpOpen = g.callLevel == '2';
        if (cp < 15) {
            if (spades >= 4 && cp >= 12) {
                g.newBidLevel = '3';
            } else if (spades == 3 && cp >= 10 && twoNotrumpOpen) {
                defenceBidAt(a, '2', kNotrumpLetter);
                return;
            } else {
                g.newBidLevel = '1';
            }
        } else if (spades >= 4) {
            g.newBidLevel = '4';
        } else if (twoNotrumpOpen) {
            defenceBidAt(a, '2', kNotrumpLetter);
            return;
        } else {
            g.newBidLevel = '1';
        }
        defenceBid(a, kSpadeLetter);
        return;
    }
    // 10.4 Partner's 2D with three hearts.
    if (a.callStrain == kDiamondLetter && a.callLevel == '2' && hearts >= 3) {
        if (hearts == 3) {
            if (cp >= 10 && g.callLevel == '2') {
                defenceBidAt(a, '2', kNotrumpLetter);
                return;
            }
            g.newBidLevel = '1';
        } else {
            g.newBidLevel = cp < 12 ? '1' : (cp <= 14 ? '3' : '4');
        }
        defenceBid(a, kHeartLetter);
        return;
    }
    // 10.5 No fit for partner's major: notrump, partner's other suit, a pre-empt or a pass.
    if (g.bidderPoints >= 15 && isBalanced()) {
        defenceBid(a, kNotrumpLetter);
    } else if (a.callStrain == kClubLetter && lengthOf(kDiamondLetter) >= 2) {
        defenceBid(a, kDiamondLetter);
    } else if (a.callStrain == kDiamondLetter && hearts >= 2) {
        defenceBid(a, kHeartLetter);
    } else if (preemptLevelForLongSuit()) {
        defenceBid(a, a.longLetter);
    } else {
        defencePass(a);
    }
}

// Rule 11: partner's Astro 2H (hearts and spades), against their weak notrump or with three
// hearts.
bool astroOverPartnersTwoHearts(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    if (a.callStrain != kHeartLetter || !(theirNotrumpWeak() || hearts >= 3)) return false;
    if (spades <= hearts && g.combinedPoints < 10 &&
        (a.held < 4 || cardOf(kHeartLetter, 1) < kQueen)) {
        defencePass(a);
        return true;
    }
    const char major = longerMajor(true);
    if (lengthOf(major) >= 4 && cardOf(major, 2) >= kJack && g.combinedPoints >= 20) {
        g.newBidLevel = '4';
    }
    raiseBid(a, major);
    return true;
}

// Rule 12: partner's Astro 2S with three spades and ten points, against their strong notrump.
bool astroOverPartnersTwoSpades(DefenceAdvance& a) {
    AGlobal& g = sharedGlobal();
    if (!(g.callLevel <= '3' && g.combinedPoints >= 10 && a.held >= 3 &&
          a.callStrain == kSpadeLetter && !theirNotrumpWeak())) {
        return false;
    }
    if (g.combinedPoints >= 16) {
        g.newBidLevel = '4';
        setOurJumpBid();
    }
    raiseBid(a, kSpadeLetter);
    return true;
}

// Rules 9 to 13: Astro.
void astroAdvance(DefenceAdvance& a) {
    if (astroAfterOurDouble(a)) return;
    if (a.callStrain < kHeartLetter) {
        astroOverPartnersMinor(a);
        return;
    }
    if (astroOverPartnersTwoHearts(a) || astroOverPartnersTwoSpades(a)) return;
    // 13. A passed hand against their Stayman passes; otherwise the contested-call rules.
    if (theirSideBidStayman() && isPassedHand()) {
        defencePass(a);
        return;
    }
    defenceHandOver(a);
}

}  // namespace

void defenceToTheirNotrump(Flag& passFlag, char& strain) {
    DefenceAdvance a(passFlag, strain);
    const AGlobal& g = sharedGlobal();
    // 1. Leave partner's penalty double in.
    if (leavePartnersDoubleIn(a)) return;
    // 2. Partner's 2NT: the better minor.
    if (betterMinorOverPartnersTwoNotrump(a)) return;
    const bool partnersTwoLevelMinor =
        a.callLevel == '2' && (a.callStrain == kClubLetter || a.callStrain == kDiamondLetter);
    // 3. Landy, partner's 2C.
    if (ourConvention("myLandyF") && a.callStrain == kClubLetter && a.callLevel == '2' &&
        g.callLevel < '3') {
        landyOverPartnersTwoClubs(a);
        return;
    }
    // 4. Landy, any other auction.
    if (ourConvention("myLandyF") && !(a.callStrain == kClubLetter && a.callLevel <= '2')) {
        landyOtherwise(a);
        return;
    }
    // 5. Ripstra, partner's 2C or 2D.
    if (ourConvention("myRpstraF") && partnersTwoLevelMinor) {
        ripstraOverPartnersMinor(a);
        return;
    }
    // 6. Ripstra, any other auction: the contested-call rules.
    if (ourConvention("myRpstraF")) {
        defenceHandOver(a);
        return;
    }
    // 7. Becker, partner's 2C or 2D.
    if (ourConvention("myBeckerF") && partnersTwoLevelMinor) {
        beckerOverPartnersMinor(a);
        return;
    }
    // 8. Becker, any other auction.
    if (ourConvention("myBeckerF") && !(isMinorLetter(a.callStrain) && a.callLevel <= '2')) {
        beckerOtherwise(a);
        return;
    }
    // 9-13. Astro.
    if (ourConvention("myAstroF")) {
        astroAdvance(a);
        return;
    }
    // 14. Brozel, then D.O.N.T., transfers and Cappelletti.
    if (brozelAdvanceRules(a)) return;
    dontTransferCappellettiAdvanceRules(a);
}

bool preemptLevelForLongSuit() {
    const std::int32_t longest = longestSuit();
    if (longest != kSpades && longest != kHearts) return false;
    const bool weVulnerable = ourSideVulnerable();
    const bool theyVulnerable = theirSideVulnerable();
    // Never at favourable vulnerability.
    if (!weVulnerable && theyVulnerable) return false;
    const std::int32_t losers = losingTrickCount();
    // The losers the level allows: neither side vulnerable, both, or we alone.
    const auto losersWithin = [&](std::int32_t neither, std::int32_t both, std::int32_t weAlone) {
        if (!weVulnerable) return losers <= neither;
        return theyVulnerable ? losers <= both : losers <= weAlone;
    };
    const std::int32_t length = longestSuitLength();
    const std::int32_t strength = length + playingTricksLongSuit();
    AGlobal& g = sharedGlobal();
    if (length >= 7 && strength >= 10 && losersWithin(11, 10, 9)) {
        g.newBidLevel = '4';
        return true;
    }
    if (length >= 6 && strength >= 9 && losersWithin(12, 11, 10)) {
        g.newBidLevel = '3';
        return true;
    }
    return false;
}

char supportPartnersMajorSuit() {
    AGlobal& g = sharedGlobal();
    const char partners = ourLastCall(kCallStrain);
    // Partner's hearts (and spades): three spades bid three, four bid game.
    if (partners == kHeartLetter) {
        const std::int32_t spades = lengthOf(kSpadeLetter);
        if (spades < 3) return kNoStrain;
        g.newBidLevel = spades == 3 ? '3' : '4';
        return kSpadeLetter;
    }
    // Partner's minor (and hearts): the cheapest hearts when weak or a passed Brozel hand,
    // else three with three hearts and game with four.
    if (isMinorLetter(partners)) {
        const std::int32_t hearts = lengthOf(kHeartLetter);
        if (hearts < 3) return kNoStrain;
        const bool cheapest =
            hearts <= 5 && g.callLevel < '3' &&
            ((g.combinedPoints < 6 && !theirConvention("myLebensohlF")) ||
             (isPassedHand() && ourConvention("myBrozelF")));
        g.newBidLevel = cheapest ? '1' : (hearts == 3 ? '3' : '4');
        return kHeartLetter;
    }
    return kNoStrain;
}
