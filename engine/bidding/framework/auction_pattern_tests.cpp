#include "engine/bidding/framework/auction_pattern_tests.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/strain_letters.h"

#include "engine/core/rule_terms.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/hand_strength.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

namespace {

char ourLastBidPart(std::size_t part) {
    CallChars bid{};
    ourLastBid(bid);
    return bid[part];
}

// A stopper for the test of the first stopped suit: the ace, K-x or Q-x-x.
bool plainStopper(Suit suit) {
    const Rank top = workRank(suit, 1);
    return top == kAce || (top >= kKing && workRank(suit, 2) != kNoCard) ||
           (top == kQueen && workRank(suit, 3) != kNoCard);
}

// suitBidInAuction holds spades, hearts, diamonds, clubs.
bool marked(Suit suit) {
    return sharedGlobal().suitBidInAuction[static_cast<std::size_t>(suitIndexSHDC(suit))] != 0;
}

}  // namespace

bool hasKingHeadedSuit() {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (workRank(suit, 1) == kKing) return true;
    }
    return false;
}

bool isNextStepPair() {
    const char level = ourLastBidPart(kCallLevel);
    const char strain = ourLastBidPart(kCallStrain);
    const char savedLevel = ourSavedCallA(static_cast<std::int32_t>(kCallLevel));
    const char savedStrain = ourSavedCallA(static_cast<std::int32_t>(kCallStrain));
    if (level != '2') return false;
    if (strain == kSpadeLetter) return savedLevel == '3' && savedStrain == kClubLetter;
    if (savedLevel != '2') return false;
    return (strain == kClubLetter && savedStrain == kDiamondLetter) ||
           (strain == kDiamondLetter && savedStrain == kHeartLetter) ||
           (strain == kHeartLetter && savedStrain == kSpadeLetter);
}

bool isClubDiamondHeartSequence() {
    return ourLastBidPart(kCallStrain) == kClubLetter &&
           ourSavedCallA(static_cast<std::int32_t>(kCallStrain)) == kDiamondLetter &&
           ourSavedCallD(static_cast<std::int32_t>(kCallStrain)) == kHeartLetter;
}

bool partnerJumpShiftAfterUserFour(bool flag) {
    const AGlobal& g = sharedGlobal();
    if (flag) return false;
    // The user's four-level bid in clubs, diamonds or hearts. The pass mark is no suit: a pass
    // entered after a level digit is no four-level bid.
    if (g.userCallLevel == '4' && isSuitLetter(g.userCallStrain) && g.userCallStrain < kSpadeLetter) {
        return partnerMadeJumpShift() != 0;
    }
    return false;
}

bool noShortnessNoTopHonour() {
    if (hasVoid() || hasSingleton()) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (workRank(suit, 1) > kQueen) return false;
    }
    return true;
}

char otherMajorThanTheirLastBid() {
    return theirLastBid(static_cast<std::int32_t>(kCallStrain)) == kSpadeLetter ? kHeartLetter
                                                                                : kSpadeLetter;
}

bool holdsFourInUnbidMajor() {
    const char first = theirSavedCallA(static_cast<std::int32_t>(kCallStrain));
    const char last = theirLastBid(static_cast<std::int32_t>(kCallStrain));
    if (first == kSpadeLetter && last != kHeartLetter) return workRank(kHearts, 4) != kNoCard;
    if (first == kHeartLetter && last != kSpadeLetter) return workRank(kSpades, 4) != kNoCard;
    return false;
}

bool sixFourInMajors() {
    if (longestSuitLength() != 6) return false;
    const std::int32_t longest = longestSuit();
    if (longest == kSpades) return workRank(kHearts, 4) != kNoCard;
    if (longest == kHearts) return workRank(kSpades, 4) != kNoCard;
    return false;
}

std::int32_t firstStoppedSuitOutsideOurs() {
    const std::int32_t ours = ourLastBidStrainIndex();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != ours && plainStopper(suit)) return suit;
    }
    return 0;
}

bool longSuitQualityForVulnerability() {
    const std::int32_t longest = longestSuit();
    if (longest == 0) return false;
    const Rank second = ourSideVulnerable() ? kJack : kTen;
    return workRank(longest, 1) >= kQueen && workRank(longest, 2) >= second;
}

char otherMajorWithThreeCards() {
    const char strain = ourLastBidPart(kCallStrain);
    if (strain == kHeartLetter && workRank(kSpades, 3) != kNoCard) return kSpadeLetter;
    if (strain == kSpadeLetter && workRank(kHearts, 3) != kNoCard) return kHeartLetter;
    return kNoStrain;
}

std::int32_t findSuitWithHonourAndLength() {
    std::int32_t anchor = 0;
    if (equalTwoSuiterTopSuit() != '0') {
        anchor = kSpades;
    } else if (longestSuitLength() >= 5) {
        anchor = longestSuit();
    } else {
        // A shorter hand skips the suit numbered by its longest length (none when shared).
        anchor = longestSuitLength();
    }
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != anchor && workRank(suit, 1) >= kJack && workRank(suit, 4) != kNoCard) {
            return suit;
        }
    }
    return 0;
}

void setSideMarkAtFirstCall() {
    AGlobal& g = sharedGlobal();
    if (isNorthSouth(g.bidderSeat)) g.ewSideMarkF = 1;
    if (isEastWest(g.bidderSeat)) g.nsSideMarkF = 1;
}

char unbidFourthSuit(bool flag) {
    AGlobal& g = sharedGlobal();
    // 1. The suits each side has named, afresh.
    markSuitsBidBySide();
    // 2. The opponents have bid: no fourth suit to ask with.
    if (theirLastBidStrainIndex() != -1) return kNoStrain;
    // 3. Our side has jumped.
    if (ourSideMadeJumpBid()) return kNoStrain;
    // 4. This seat has made a jump shift.
    if (madeJumpShift() && flag) return kNoStrain;
    // 5. Partner has made a jump shift.
    if (partnerMadeJumpShift() && !partnerJumpShiftAfterUserFour(flag)) return kNoStrain;
    // 6. A game-forcing two-over-one already at the three level in a major or notrump.
    const bool userThreeBelowHearts =
        g.userCallLevel == '3' && isStrainChar(g.userCallStrain) && g.userCallStrain < kHeartLetter;
    if (ourSideMadeTwoOverOne() && g.callLevel != '2' && !userThreeBelowHearts &&
        g.callStrain > 'g') {
        return kNoStrain;
    }
    // 7. The one suit nobody has named.
    const bool spades = marked(kSpades);
    const bool hearts = marked(kHearts);
    const bool diamonds = marked(kDiamonds);
    const bool clubs = marked(kClubs);
    if (!spades && hearts && diamonds && clubs) {
        if (workRank(kSpades, 4) == kNoCard && isClubDiamondHeartSequence()) {
            g.newBidLevel = '2';
            setJumpShift(kSpadeLetter);
        }
        return kSpadeLetter;
    }
    if (spades && !hearts && diamonds && clubs) return kHeartLetter;
    if (spades && hearts && !diamonds && clubs) return kDiamondLetter;
    if (spades && hearts && diamonds && !clubs) return kClubLetter;
    return kNoStrain;
}

void chooseSplinterBid(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const char theirs = theirLastBidStrain();
    const char ours = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    const char singleton = suitWithLength(1);
    const char voidSuit = suitWithLength(0);
    // 1. The short suit: theirs when it is the singleton or void, else the singleton (a second
    // one rather than a bare ace), else the void.
    char shortSuit = voidSuit;
    if ((singleton == theirs || voidSuit == theirs) && isSuitLetter(theirs)) {
        shortSuit = theirs;
        raiseAlert(g.alertConsultM, kAlertConsultManual);
    } else if (!hasVoid()) {
        shortSuit = singleton;
        const std::int32_t second = secondSingletonSuit();
        if (cardOf(singleton, 1) == kAce && hasTwoOrMoreSingletons() && workRank(second, 1) != kAce) {
            shortSuit = strainChar(second);
        }
    }
    // 2. The level: three when the splinter is a jump below game in our suit, else four.
    const bool threeLevel = (ours == kHeartLetter && shortSuit == kSpadeLetter) ||
                            (ours < kHeartLetter && !(shortSuit == kClubLetter && ours == kDiamondLetter));
    g.newBidLevel = threeLevel ? '3' : '4';
    // 3. The splinter, when our call was below three, partner and we made no weak jump
    // overcall, and there is room for the jump.
    const char ourLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    const char weakJumper = g.weakJumpOvercallLetter();
    const bool room = g.callLevel == '3' || g.callLevel <= g.newBidLevel - 2 ||
                      (g.callLevel == '2' && shortSuit > g.callStrain);
    if (ourLevel < '3' && weakJumper != partnerLetter() && weakJumper != g.actingLetter && room) {
        g.auctionLetters[3] = g.actingLetter;
        g.auctionLetters[4] = shortSuit;
        raiseAlert(g.alertSplintB, kAlertSplinterBid);
        setOurSideGameForcing(1);
        raiseOurHighestSuitBid(ours);
        strain = shortSuit;
        decided = 1;
        return;
    }
    // 4. No splinter.
    if (shortSuit == theirs && g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 0;
    g.newBidLevel = '1';
    strain = kNoStrain;
    decided = 0;
}

void setGameLevelForOurSuit(bool flag) {
    AGlobal& g = sharedGlobal();
    const char strain = flag ? ourLastBidPart(kCallStrain)
                             : ourLastCall(static_cast<std::int32_t>(kCallStrain));
    // 1. A major: game at the four level, or keep the contract above it.
    if (isMajorLetter(strain)) {
        if (g.callLevel <= '4') {
            g.newBidLevel = '4';
        } else {
            g.keepContractMark = 1;
        }
    } else if (isMinorLetter(strain)) {
        // 2. A minor: game at the five level, or keep the contract above it.
        if (g.callLevel <= '5') {
            g.newBidLevel = '5';
        } else {
            g.keepContractMark = 1;
        }
    }
    // 3. Notrump or no strain: nothing changes.
}

char suitBidAt(std::size_t back) {
    const auto& history = sharedGlobal().auctionHistory;
    if (back == 0 || back > history.size()) return kNoStrain;
    const std::string_view call(history[history.size() - back]);
    const bool suitBid =
        call.size() == 2 && call[0] >= '1' && call[0] <= '7' && isSuitLetter(call[1]);
    return suitBid ? call[1] : kNoStrain;
}

bool namesItsSidesFourthSuit(std::size_t back) {
    const char fourth = suitBidAt(back);
    if (fourth == kNoStrain) return false;
    // The side's earlier calls: every second call before it.
    std::string named;
    for (std::size_t earlier = back + 2; earlier <= sharedGlobal().auctionHistory.size();
         earlier += 2) {
        const char suit = suitBidAt(earlier);
        if (suit != kNoStrain) named += suit;
    }
    if (named.find(fourth) != std::string::npos) return false;
    for (const char suit : {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter}) {
        if (suit != fourth && named.find(suit) == std::string::npos) return false;
    }
    return true;
}

char firstSuitOfSeatAt(std::size_t back) {
    char first = kNoStrain;
    for (std::size_t earlier = back; earlier <= sharedGlobal().auctionHistory.size();
         earlier += 4) {
        const char suit = suitBidAt(earlier);
        if (suit != kNoStrain) first = suit;
    }
    return first;
}

bool opponentsBidSuitFirst(char suit) {
    if (!isSuitLetter(suit)) return false;
    // From the first call on: an odd count back is an opponent's call (1: the seat on our
    // right), an even one our side's.
    for (std::size_t back = sharedGlobal().auctionHistory.size(); back >= 1; --back) {
        if (suitBidAt(back) == suit) return back % 2 == 1;
    }
    return false;
}

bool partnersFourthSuitBelowGame() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder == partnerLetter() && !isGameContract() && namesItsSidesFourthSuit(2);
}

char gameOverPartnersFourthSuit() {
    const char fourth = suitBidAt(2);
    const char partners = firstSuitOfSeatAt(2);
    const char ours = firstSuitOfSeatAt(4);
    const bool lowLevel = sharedGlobal().callLevel <= '3';
    const bool support = isSuitLetter(partners) && lengthOf(partners) >= 3;
    const std::int32_t longSuit = longestSuit();
    const char longLetter = longSuit == kNoSuit ? kNoStrain : strainChar(longSuit);
    if (lowLevel && suitStopper(strainIndex(fourth))) return kNotrumpLetter;
    if (support && isMajorLetter(partners)) return partners;
    if (longestSuitLength() >= 6 && isSuitLetter(longLetter)) return longLetter;
    if (lowLevel) return kNotrumpLetter;
    if (support) return partners;
    return ours;
}
