#include "engine/bidding/late_auction/sixth_call_strain_choice.h"

#include <cstdint>

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/late_auction/late_call_terms.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/ace_replies.h"
#include "engine/core/ace_askers.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/types.h"
#include "engine/core/valuation.h"

namespace {

// The working values, read once at the start in this order; choosing our last call's suit
// moves the current suit there.
struct StrainChoice {
    char& strain;
    std::int32_t stage = 0;
    char lastCallLevel = kUnset, lastCallStrain = kUnset;
    char lastBidLevel = kUnset, lastBidStrain = kUnset, lastBidBidder = kUnset;
    char savedAStrain = kUnset;
    std::int32_t lastCallLen = -1;
    char highSuit = kNoStrain;
    std::int32_t longLen = 0;        // the strictly longest suit's length, 0 on a tie
    char longSuit = kNotrumpLetter;  // its letter, 't' on a tie

    explicit StrainChoice(char& chosen) : strain(chosen) {}
};

void readValues(StrainChoice& c) {
    c.stage = ourStage();
    c.lastCallLevel = ourLastCall(kCallLevel);
    c.lastCallStrain = ourLastCall(kCallStrain);
    const CallChars lastBid = ourLastBidCopy();
    c.lastBidLevel = lastBid[kCallLevel];
    c.lastBidStrain = lastBid[kCallStrain];
    c.lastBidBidder = lastBid[kCallLetter];
    c.savedAStrain = ourSavedCallA(kCallStrain);
    selectOurLastCallSuit(c.lastCallLen);
    c.highSuit = ourHighestSuitBid();
    c.longLen = longestSuitLength();
    c.longSuit = longestSuitLetter(longestSuit());
}

// ---- Terms.

std::int32_t points() {
    return sharedGlobal().combinedPoints;
}
bool hasMajorHighSuit(const StrainChoice& c) {
    return isMajorLetter(c.highSuit);
}
bool currentLevelBelow(char level) {
    return sharedGlobal().callLevel < level;
}
bool savedAIsMajorOrNotrump(const StrainChoice& c) {
    return majorOrNotrump(c.savedAStrain);
}
// Our last call was in saved call A's strain (our first suit repeated or raised).
bool lastCallInSavedAStrain(const StrainChoice& c) {
    return c.lastCallStrain == c.savedAStrain;
}
// A minor of our last bid held with the length given for clubs and for diamonds.
bool lastBidMinorWith(const StrainChoice& c, std::int32_t clubs, std::int32_t diamonds) {
    return (c.lastBidStrain == kClubLetter && lengthOf(kClubLetter) >= clubs) ||
           (c.lastBidStrain == kDiamondLetter && lengthOf(kDiamondLetter) >= diamonds);
}
// The second card of a suit is the jack or better.
bool secondCardJackOrBetter(char suit) {
    return cardOf(suit, 2) >= kJack;
}
// A two-suiter whose top suit and the suit the framework would bid are both headed by two
// honours at the jack or better.
bool strongTwoSuiterSeconds() {
    const char top = equalTwoSuiterTopSuit();
    return top != '0' && secondCardJackOrBetter(bidSuitChoiceA()) && secondCardJackOrBetter(top);
}
// Four clubs are enough for a club bid with our Acol agreements.
bool clubsToBid(const StrainChoice& c) {
    return c.lastBidStrain == kClubLetter &&
           (lengthOf(kClubLetter) >= 5 || (lengthOf(kClubLetter) == 4 && ourConvention("myACOLF")));
}
// A void, or a singleton that is the ace or a low card.
bool usefulShortness() {
    return hasVoid() || (hasSingleton() && !singletonHonourNotAce());
}

// ---- Outcomes.

// Strain X. A strain that names no denomination is no choice: the strain stays as it was and
// the caller applies its own tests.
void choose(StrainChoice& c, char strain) {
    if (namesStrain(strain)) c.strain = strain;
}
void chooseAt(StrainChoice& c, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    choose(c, strain);
}
// Our highest suit named reset and raised to X, then strain X (at the level held).
void chooseAsNewHighSuit(StrainChoice& c, char strain) {
    raiseOurHighestSuitBid(kNoStrain);
    raiseOurHighestSuitBid(strain);
    choose(c, strain);
}
void chooseAsNewHighSuitAt(StrainChoice& c, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    chooseAsNewHighSuit(c, strain);
}
// The 4NT ask (or 4C, as the side's conventions choose), written into the strain.
void chooseAceAsk(StrainChoice& c) {
    Flag scratch = 0;
    askForAcesFourNotrump(scratch, c.strain);
}

// ---- The rules, each returning true when it ends the routine.

// Rule 1. The bidder made our side's last bid himself, before the eighth call: nothing more
// here, except the ace ask when our last call is 4NT with a suit agreed.
bool ourOwnLastBid(StrainChoice& c) {
    if (c.lastBidBidder != sharedGlobal().actingLetter || c.stage >= 7) return false;
    if (c.lastCallLevel == '4' && c.lastCallStrain == kNotrumpLetter && isSuitLetter(c.highSuit) &&
        !slamAskUnsafe()) {
        chooseAceAsk(c);
    }
    return true;
}

// Rules 3 and 4. Our major repeated at three after partner's minor: five of his minor with a
// long minor of ours and a short major, six with all four aces and a long fit.
bool minorGameOrSlamOverOurMajor(StrainChoice& c) {
    if (!hasMajorHighSuit(c) || !lastCallInSavedAStrain(c) || c.lastCallLevel != '3' ||
        c.stage != 5) {
        return false;
    }
    // Rule 3. Five of partner's minor.
    if (points() > 14 && lastBidMinorWith(c, 6, 5) && lengthOf(c.highSuit) <= 4) {
        chooseAsNewHighSuitAt(c, '5', c.lastBidStrain);
        return true;
    }
    // Rule 4. Six of partner's minor with the four aces.
    const std::int32_t fit = lengthInOurLastBidSuit();
    if (currentLevelBelow('5') && points() > 18 && lengthOf(kSpadeLetter) < 5 &&
        lengthOf(kHeartLetter) < 5 &&
        (fit >= 6 || (fit >= 4 && c.lastBidStrain == kDiamondLetter) ||
         (fit >= 5 && c.lastBidStrain == kClubLetter)) &&
        aceCount() == 4) {
        chooseAsNewHighSuitAt(c, '6', c.lastBidStrain);
        return true;
    }
    return false;
}

// Rule 6. The sixth call with a strong hand and a fit in partner's minor: the ace ask when the
// minor was raised with the aces, else the minor, marked as a strong bid.
bool strongMinorFit(StrainChoice& c) {
    AGlobal& g = sharedGlobal();
    if (c.stage != 5 || g.bidderHcp <= 16 || points() <= 17) return false;
    // 6a. Partner raised our minor: the ace ask with three aces.
    if (c.lastCallStrain == c.lastBidStrain &&
        ((c.lastCallStrain == kDiamondLetter && lengthOf(kDiamondLetter) >= 4) ||
         (c.lastCallStrain == kClubLetter && lengthOf(kClubLetter) >= 5)) &&
        secondCardJackOrBetter(c.lastCallStrain) && aceCount() >= 3 && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(c.lastCallStrain);
        chooseAceAsk(c);
        return true;
    }
    // 6b. Four good cards of partner's minor: the minor, our suit from now on.
    if (isMinorLetter(c.lastBidStrain) && lengthOf(c.lastBidStrain) >= 4 &&
        secondCardJackOrBetter(c.lastBidStrain)) {
        chooseAsNewHighSuit(c, c.lastBidStrain);
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return true;
    }
    return false;
}

// Rule 8. Partner's two hearts with no suit of ours agreed.
void overPartnersTwoHearts(StrainChoice& c) {
    AGlobal& g = sharedGlobal();
    // 8a. Five spades and four hearts: hearts, as a strong bid.
    if (lengthOf(kSpadeLetter) == 5 && lengthOf(kHeartLetter) == 4) {
        setOurSideFlagB();
        choose(c, kHeartLetter);
        return;
    }
    // 8b. After our major or notrump: notrump with the unbid suit stopped and a notrump shape,
    // at three with 13 points or more; else our good spades.
    if (savedAIsMajorOrNotrump(c)) {
        if (g.bidderPoints < 16 && c.lastBidStrain != kHeartLetter && firstUnbidSuitStopped() &&
            (isBalanced() || notFive422() == 0)) {
            if (g.bidderPoints >= 13 && g.callLevel == '2') {
                g.newBidLevel = '3';
                setJumpShift(kNotrumpLetter);
            }
            choose(c, kNotrumpLetter);
            return;
        }
        if (c.savedAStrain == kSpadeLetter && cardOf(kSpadeLetter, 2) >= kQueen) {
            choose(c, kSpadeLetter);
            return;
        }
    }
    // 8c. Our first suit with two honours, else notrump.
    choose(c, secondCardJackOrBetter(c.savedAStrain) ? c.savedAStrain : kNotrumpLetter);
}

// Rule 9. Partner's 2NT: our suit reset, then a two-suiter's second suit, a long major at game,
// keeping the contract with a weak hand, the minor with a void, or 3NT.
void overPartnersTwoNotrump(StrainChoice& c) {
    AGlobal& g = sharedGlobal();
    const bool noSuit = c.highSuit == kNoStrain;
    const bool sixth = c.stage == 5;
    raiseOurHighestSuitBid(kNoStrain);
    // 9a. A strong two-suiter: the suit the framework chooses.
    if (sixth && noSuit && g.bidderHcp > 13 && points() > 18 && strongTwoSuiterSeconds()) {
        choose(c, bidSuitChoiceA());
        return;
    }
    // 9b. A good six-card major over partner's two-level 2NT: game in it.
    if (sixth && g.callLevel == '2' && currentBidByPartner() && noSuit && g.bidderHcp > 12 &&
        points() > 18 && c.longLen >= 6 && isMajorLetter(c.longSuit) &&
        secondCardJackOrBetter(c.longSuit)) {
        chooseAt(c, '4', c.longSuit);
        return;
    }
    const bool minorOrNone =
        isMinorLetter(c.lastBidStrain) || c.lastBidStrain == kUnset || c.lastBidStrain == kNoStrain;
    // 9c. A weak hand without a void after partner's minor: keep the contract.
    if (sixth && minorOrNone && noSuit && g.bidderHcp < 12 && !hasVoid()) {
        g.keepContractMark = 1;
        return;
    }
    // 9d. With a void, partner's minor when the fit is there, else keep the contract.
    if (sixth && isMinorLetter(c.lastBidStrain) && noSuit && g.bidderHcp > 8 && hasVoid()) {
        if (clubsToBid(c)) {
            choose(c, kClubLetter);
        } else if (c.lastBidStrain == kDiamondLetter && lengthOf(kDiamondLetter) >= 4) {
            choose(c, kDiamondLetter);
        } else {
            g.keepContractMark = 1;
        }
        return;
    }
    // 9e. After our spades and partner's hearts, a weak hand without a void keeps the contract;
    // otherwise 3NT.
    if (sixth && c.savedAStrain == kSpadeLetter && c.lastBidStrain == kHeartLetter && noSuit &&
        g.bidderHcp <= 12 && !hasVoid()) {
        g.keepContractMark = 1;
        return;
    }
    choose(c, kNotrumpLetter);
}

// Rule 12. A splinter in our short suit after partner's two-level raise of our major.
bool splinter(StrainChoice& c) {
    AGlobal& g = sharedGlobal();
    if (!hasMajorHighSuit(c) || c.stage != 5 || g.callLevel != '2' || !lastCallInSavedAStrain(c) ||
        c.lastCallLevel >= '3' || points() <= 17 || !usefulShortness() ||
        workRank(g.curSuit, 4) != kJack || aceCount() < 2 || !ourConvention("mySplinterF")) {
        return false;
    }
    const char voidSuit = suitWithLength(0);
    const char shortSuit = voidSuit != kNoStrain ? voidSuit : suitWithLength(1);
    g.auctionLetters[3] = g.actingLetter;
    g.auctionLetters[4] = shortSuit;
    raiseAlert(g.alertSplintB, kAlertSplinterBid);
    const std::int32_t jump = shortSuit < g.callStrain ? 2 : 1;
    chooseAt(c, static_cast<char>(g.callLevel + jump), shortSuit);
    return true;
}

// Rule 15. Partner's three-level suit with no suit of ours agreed: over their double of it our
// first suit; over his hearts after his jump shift, 3NT with five spades and three hearts at
// most.
void overPartnersThreeLevelSuit(StrainChoice& c) {
    const AGlobal& g = sharedGlobal();
    if (c.stage != 5) return;
    if (theirLastBidStrain() == c.lastCallStrain && g.callBidder == kDoubledMark) {
        choose(c, c.savedAStrain);
        return;
    }
    if (c.lastCallStrain == kHeartLetter && lengthOf(kSpadeLetter) == 5 &&
        lengthOf(kHeartLetter) <= 3 && ourSavedCallD(kCallLevel) == '2' && partnerMadeJumpShift()) {
        choose(c, kNotrumpLetter);
    }
}

// Rule 16. The eighth call after our three-level start: the ace ask with slam values.
bool eighthCallAceAsk(StrainChoice& c) {
    const AGlobal& g = sharedGlobal();
    const char firstLevel = ourFirstBid(kCallLevel);
    const char firstStrain = ourFirstBid(kCallStrain);
    // 16a. Our three-level minor and partner's clubs.
    if (firstStrain == c.lastBidStrain && firstLevel == '3' && c.lastCallStrain == c.highSuit &&
        c.highSuit == kClubLetter && g.bidderHcp > 16 && points() > 17 &&
        lastBidMinorWith(c, 4, 4) && secondCardJackOrBetter(c.lastBidStrain) && !slamAskUnsafe()) {
        chooseAceAsk(c);
        return true;
    }
    // 16b. A strong two-suiter that opened at three in the suit the framework chooses.
    if (isSuitLetter(c.highSuit) && c.lastCallStrain == c.highSuit &&
        equalTwoSuiterTopSuit() != '0' && firstStrain == bidSuitChoiceA() && firstLevel == '3' &&
        g.bidderHcp > 13 && points() > 18 && !slamAskUnsafe()) {
        chooseAceAsk(c);
        return true;
    }
    return false;
}

// Rule 20. Partner's 2D after our major or notrump, no suit agreed.
bool overPartnersTwoDiamonds(StrainChoice& c) {
    if (c.lastBidStrain != kDiamondLetter || lengthOf(kDiamondLetter) > 2) return false;
    // 20a. A two-suiter whose second suit we showed.
    if (equalTwoSuiterTopSuit() != '0' && ourSavedCallE(kCallStrain) == bidSuitChoiceA()) {
        choose(c, bidSuitChoiceA());
        return true;
    }
    // 20b. Notrump with the unbid suit stopped, else our first suit.
    if (!hasVoid() && firstUnbidSuitStopped() && c.longLen < 6) {
        choose(c, kNotrumpLetter);
    } else {
        choose(c, c.savedAStrain);
    }
    return true;
}

// Rule 21. Partner's new two-level major or notrump after our major or notrump.
void overPartnersNewTwoLevelStrain(StrainChoice& c) {
    // 21a. No void: notrump.
    if (!hasVoid()) {
        choose(c, kNotrumpLetter);
        return;
    }
    // 21b. A void and no long strong suit: partner's minor with the fit, our suit from now on.
    if (c.longLen > 0 && c.longLen < 6 && cardOf(c.longSuit, 1) < kKing) {
        char minor = kNoStrain;
        if (clubsToBid(c)) {
            minor = kClubLetter;
        } else if (c.lastBidStrain == kDiamondLetter && lengthOf(kDiamondLetter) >= 4) {
            minor = kDiamondLetter;
        }
        if (minor != kNoStrain) {
            raiseOurHighestSuitBid(minor);
            choose(c, minor);
            return;
        }
    }
    // 21c. Our first suit.
    choose(c, c.savedAStrain);
}

}  // namespace

void sixthCallStrainChoice(char& strain) {
    AGlobal& g = sharedGlobal();
    StrainChoice c(strain);
    readValues(c);
    const bool sixth = c.stage == 5;
    const bool noSuit = c.highSuit == kNoStrain;

    // Rule 1. Our own last bid: the ace ask over our own 4NT only.
    if (ourOwnLastBid(c)) return;
    // Rule 2. A strong two-suiter with a suit agreed: the ace ask.
    if (isSuitLetter(c.highSuit) && sixth && g.bidderHcp > 13 && points() > 18 &&
        strongTwoSuiterSeconds()) {
        chooseAceAsk(c);
        return;
    }
    // Rules 3 and 4. Five or six of partner's minor over our repeated major.
    if (minorGameOrSlamOverOurMajor(c)) return;
    // Rule 5. Our major repeated at three below the five level: our major again.
    if (c.lastCallLevel == '3' && lastCallInSavedAStrain(c) && hasMajorHighSuit(c) &&
        currentLevelBelow('5') && points() > 11) {
        choose(c, c.lastCallStrain);
        return;
    }
    // Rule 6. A strong hand with a fit in partner's minor.
    if (strongMinorFit(c)) return;
    // Rule 7. Our spades raised to two with five spades and four hearts: hearts.
    if (c.highSuit == kSpadeLetter && c.lastCallLevel == '2' && currentLevelBelow('4') &&
        lengthOf(kSpadeLetter) == 5 && lengthOf(kHeartLetter) == 4 && g.bidderPoints > 13) {
        choose(c, kHeartLetter);
        setOurSideFlagB();
        return;
    }
    // Rule 8. Partner's two hearts, no suit agreed.
    if (noSuit && c.lastCallLevel == '2' && c.lastCallStrain == kHeartLetter &&
        currentLevelBelow('4')) {
        overPartnersTwoHearts(c);
        return;
    }
    // Rule 9. Partner's 2NT.
    if (c.lastCallLevel == '2' && c.lastCallStrain == kNotrumpLetter && currentLevelBelow('4')) {
        overPartnersTwoNotrump(c);
        return;
    }
    const bool majorRaisedLow =
        hasMajorHighSuit(c) && lastCallInSavedAStrain(c) && c.lastCallLevel < '3';
    // Rule 10. Six of our major with three aces, shortness and a six-card suit.
    if (hasMajorHighSuit(c) && sixth && aceCount() == 3 && points() > 18 &&
        (hasVoid() || (hasSingleton() && (points() > 22 || !singletonHonourNotAce()))) &&
        c.longLen >= 6) {
        chooseAt(c, '6', c.highSuit);
        return;
    }
    const bool gameTryRange = sixth && majorRaisedLow && points() >= 14 && points() <= 19;
    // Rule 11. A two-suiter with no unbid five-card major: game in our major.
    if (gameTryRange && equalTwoSuiterTopSuit() != '0' && unbidFiveCardSuit() < kHeartLetter) {
        chooseAt(c, '4', c.highSuit);
        setOurJumpBid();
        return;
    }
    // Rule 12. Splinter.
    if (splinter(c)) return;
    // Rule 13. Game in our major.
    if (gameTryRange) {
        chooseAt(c, '4', c.highSuit);
        setOurJumpBid();
        return;
    }
    // Rule 14. Our major raised below the three level: nothing more.
    if (majorRaisedLow) return;
    // Rule 15. Partner's three-level suit, no suit agreed.
    if (noSuit && c.lastCallLevel == '3' && isSuitLetter(c.lastCallStrain) && g.callLevel <= '3') {
        overPartnersThreeLevelSuit(c);
        return;
    }
    // Rule 16. The eighth call: the ace ask.
    if (c.stage == 7 && eighthCallAceAsk(c)) return;
    // Rule 17. Partner's 4NT late in a slam auction: the ace reply, only to a 4NT on record as
    // his ace ask (a natural 4NT answered by steps would show aces nobody asked for and carry
    // the side past the contract he chose).
    if (c.lastCallLevel == '4' && c.lastCallStrain == kNotrumpLetter && c.stage > 7 &&
        isSuitLetter(c.highSuit) && blackwoodAsker() == partnerLetter()) {
        blackwoodReply(c.strain);
        return;
    }
    // Rule 18. Partner's spades over our hearts, no void: notrump.
    if (noSuit && sixth && c.lastCallStrain == kSpadeLetter && c.savedAStrain == kHeartLetter &&
        currentLevelBelow('3') && !hasVoid()) {
        choose(c, kNotrumpLetter);
        return;
    }
    // Rule 19. Partner's 3NT after our spades and his hearts: hearts with three of them.
    if (noSuit && sixth && c.lastCallLevel == '3' && c.lastCallStrain == kNotrumpLetter &&
        c.savedAStrain == kSpadeLetter && g.callLevel == '3' && c.lastBidStrain == kHeartLetter &&
        lengthOf(kHeartLetter) >= 3) {
        choose(c, kHeartLetter);
        raiseOurHighestSuitBid(kHeartLetter);
        return;
    }
    // Rule 20. Partner's 2D after our major or notrump.
    if (sixth && noSuit && c.lastCallLevel == '2' && c.lastCallStrain == kDiamondLetter &&
        savedAIsMajorOrNotrump(c) && g.callLevel == '2' && overPartnersTwoDiamonds(c)) {
        return;
    }
    // Rule 21. Partner's new two-level major or notrump after our major or notrump.
    if (sixth && noSuit && c.lastCallLevel == '2' && majorOrNotrump(c.lastCallStrain) &&
        !lastCallInSavedAStrain(c) && savedAIsMajorOrNotrump(c) && g.callLevel == '2' &&
        g.callStrain != kNotrumpLetter) {
        overPartnersNewTwoLevelStrain(c);
        return;
    }
    // Rule 22. Otherwise nothing.
}
