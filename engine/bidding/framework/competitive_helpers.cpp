#include "engine/bidding/framework/competitive_helpers.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/overcall_or_double.h"
#include "engine/bidding/opening/competitive_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/types.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// High-card points of the suit, with curSuit moved there and put back.
std::int32_t pointsIn(Suit suit) {
    AGlobal& g = sharedGlobal();
    const std::int32_t kept = g.curSuit;
    g.curSuit = suit;
    const std::int32_t points = suitHcp();
    g.curSuit = kept;
    return points;
}

}  // namespace

char strongestSuitOutsideTheirBid() {
    // The three candidates, in the order that wins ties.
    std::array<Suit, 3> order = {kHearts, kSpades, kDiamonds};
    switch (theirLastBidStrain()) {
        case kDiamondLetter:
            order = {kHearts, kSpades, kClubs};
            break;
        case kHeartLetter:
            order = {kSpades, kDiamonds, kClubs};
            break;
        case kSpadeLetter:
            order = {kHearts, kDiamonds, kClubs};
            break;
        default:
            break;
    }
    const std::array<std::int32_t, 3> points = {pointsIn(order[0]), pointsIn(order[1]),
                                                pointsIn(order[2])};
    if (points[0] >= points[1] && points[0] >= points[2]) return strainChar(order[0]);
    if (points[1] >= points[2]) return strainChar(order[1]);
    return strainChar(order[2]);
}

namespace {

// Headed by the queen or better with the ten or better second.
bool goodTop(char strain) {
    return cardOf(strain, 1) >= kQueen && cardOf(strain, 2) >= kTen;
}

void consultManualAlert() {
    AGlobal& g = sharedGlobal();
    if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
}

// Names a suit at the cheapest level.
void nameSuit(char letter, Flag& decided, char& strain, bool alert = true) {
    sharedGlobal().newBidLevel = '1';
    strain = letter;
    decided = 1;
    if (alert) consultManualAlert();
}

// A double noted as our side's bid. A bid already doubled or redoubled is not doubled again:
// the rule then does not apply and the rules go on.
void doubleWithBidFlag(Flag& decided) {
    if (!doubleIsLegalNow()) return;
    sharedGlobal().auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    decided = 1;
}

bool flatEighteenOrNineteen() {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    return hcp >= 19 || (hcp == 18 && notFour333() == 0);
}

}  // namespace

void overcallOpponentsPreempt(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);

    // 1. A double: a strong hand with spades, both minors guarded, or a short minor with aces.
    if ((points > 18 && clubs < 4 && diamonds < 4 && spades >= 4 &&
         (goodTop(kSpadeLetter) || goodTop(kHeartLetter))) ||
        (cardOf(kClubLetter, 2) == kKing && cardOf(kDiamondLetter, 2) == kKing &&
         longestSuitLength() < 7) ||
        (g.bidderHcp > 15 && (clubs <= 1 || diamonds <= 1) &&
         (cardOf(kSpadeLetter, 3) == kQueen || cardOf(kHeartLetter, 3) == kQueen) &&
         aceCount() >= 2)) {
        recordDoubleOrRedouble();
        decided = 1;
        consultManualAlert();
        return;
    }
    // 2. At the three level: a major shown through the suit below it.
    if (g.callLevel == '3' && clubs < 4) {
        if (diamonds < 4 && spades >= 5 && points > 15 && goodTop(kSpadeLetter)) {
            return nameSuit(kDiamondLetter, decided, strain);
        }
        if (diamonds < 4 && points >= 16 && goodTop(kHeartLetter) && hearts >= 5 &&
            hearts > spades) {
            return nameSuit(kClubLetter, decided, strain);
        }
    }
    if (g.callLevel < '5') {
        // 3. A long major without minor length.
        if (clubs < 4 && diamonds < 4) {
            if ((points > 15 && spades >= 6 && goodTop(kSpadeLetter)) || spades >= 8) {
                recordOurSeatMark();
                return nameSuit(kSpadeLetter, decided, strain);
            }
            if ((points >= 16 && hearts >= 6 && goodTop(kHeartLetter)) || hearts >= 8) {
                recordOurSeatMark();
                return nameSuit(kHeartLetter, decided, strain);
            }
        }
        // 4. A void in a minor and a five-card major with the jack fourth.
        const char voidSuit = suitWithLength(0);
        if (isMinorLetter(voidSuit) && points >= 15) {
            for (const char major : {kSpadeLetter, kHeartLetter}) {
                if (lengthOf(major) >= 5 && cardOf(major, 4) == kJack) {
                    recordOurSeatMark();
                    return nameSuit(major, decided, strain);
                }
            }
        }
    }
    // 5. A shapely long major.
    const char longLetter = strainChar(longestSuit());
    if ((g.callLevel == '3' || (g.callLevel == '4' && isMinorLetter(g.callStrain))) &&
        isMajorLetter(longLetter) && longestSuitLength() >= 6 &&
        ((hasVoid() && hasSingleton()) || hasTwoVoids() || hasTwoOrMoreSingletons()) &&
        losingTrickCount() <= 8) {
        recordOurSeatMark();
        return nameSuit(longLetter, decided, strain, false);
    }
    // 6. No call.
    g.keepContractMark = 1;
    decided = 1;
}

void jumpInOwnLongSuit(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const char equalTop = equalTwoSuiterTopSuit();
    const Suit longSuit = longestSuit();
    if (equalTop == '0' && longSuit == kNoSuit) return;
    const char suit = equalTop != '0' ? equalTop : strainChar(longSuit);
    const char ours = ourLastCall(kCallStrain);
    const char theirLevel = theirLastBid(kCallLevel);
    const char theirs = theirLastBid(kCallStrain);
    const bool theyBid = isStrainChar(theirs);
    const bool allowed =
        !theyBid || (theirLevel == '1' && theirs != suit) || (theirLevel > '1' && theirs < suit);
    const std::int32_t length = lengthOf(suit);

    if (suit < ours && (!theyBid || suit < theirs)) {
        // 1. Below partner's suit: two levels up. Their strain is their last bid's own, the
        // record their allowance above reads, so their notrump counts as notrump. The separate
        // last-bid strain keeps suits only (their earlier suit, blank after notrump alone, or
        // blank once a refused bid has cleared it); it is not read here.
        raiseTwoLevels();
    } else if (isMajorLetter(suit) && suit != ours && allowed && length >= 7 &&
               length + playingTricksLongSuit() >= 10 && aceCount() == 0 && !hasVoid()) {
        // 2. A long major without aces: game.
        g.newBidLevel = '4';
    } else if (suit != ours && allowed) {
        // 3. One level up.
        raiseOneLevel();
    } else {
        return;
    }
    decided = 1;
    // 5. A jump is marked, and forcing from an unpassed hand.
    strain = suit;
    const bool jump = (g.newBidLevel == g.callLevel + 2 && suit < g.callStrain) ||
                      (g.newBidLevel == g.callLevel + 1 && suit > g.callStrain);
    if (jump) {
        setJumpShift(suit);
        if (!isPassedHand()) setOurSideGameForcing(1);
    }
}

void doubleOverOpponentsTwoBid(char /*unused*/, Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    const char theirs = theirLastBid(kCallStrain);
    const char theirFirst = theirSavedCallA(kCallStrain);
    const bool unmarkedTwoClubs =
        theirLastBid(kCallLevel) == '2' && theirs == kClubLetter && theirSeatMark() == kUnset;
    if (!theirConvention("myTwoStrongBidF") &&
        !(theirConvention("myTwoWeakBidF") && !unmarkedTwoClubs)) {
        return;
    }
    const bool twoSuits = isSuitLetter(theirs) && isSuitLetter(theirFirst) &&
                          g.callStrain != kNotrumpLetter && theirs != theirFirst;
    if (!twoSuits || ourSideFlagF()) {
        // 1.1. The other major held: the overcall-or-double rules decide.
        if (g.auctionCharB == kUnset && !g.redoubleCallMark && otherMajorFourCards()) {
            return overcallOrDoubleRules(decided, strain);
        }
        // 1.2. A strong hand without a long suit: double.
        if (g.callLevel <= '2' && longestSuitLength() <= 5 && flatEighteenOrNineteen()) {
            const Suit longSuit = longestSuit();
            const bool theirSuitHeld = !isSuitLetter(theirs) || lengthOf(theirs) >= 3;
            const bool noOtherSuit = longSuit == kNoSuit || strainChar(longSuit) == theirs;
            if (isBalanced() || !(theirSuitHeld && noOtherSuit)) return doubleWithBidFlag(decided);
        }
        // 1.3. A strong hand over their notrump: a penalty double.
        const bool byOpponent = seatNumber(g.callBidder) != kNoSeat &&
                                g.callBidder != partnerLetter() && g.callBidder != g.actingLetter;
        if (g.bidderHcp >= 16 && g.callStrain == kNotrumpLetter && g.callLevel <= '3' &&
            byOpponent) {
            recordDouble();
            recordDoubleOrRedouble();
            decided = 1;
        }
        return;
    }
    // 2. Two suits of theirs: both other suits held, and the values for a double.
    const char theirStrain = theirLastBidStrain();
    const bool threeSuits = theirSavedCallD(kCallStrain) != kUnset &&
                            theirFirst != kNotrumpLetter && theirStrain != kUnset &&
                            theirStrain != theirs && theirStrain != theirFirst;
    CallChars ourBid{};
    ourLastBid(ourBid);
    if (holdsBothUnbidSuits() &&
        (!isPassedHand() || (g.bidderPoints >= 9 && g.bidderPoints <= 11)) && !threeSuits &&
        (ourBid[kCallLetter] != g.actingLetter || flatEighteenOrNineteen())) {
        doubleWithBidFlag(decided);
    }
}

char choosePreferenceStrain() {
    const char ours = ourLastCall(kCallStrain);
    CallChars bid{};
    ourLastBid(bid);
    const char ourBid = bid[kCallStrain];
    const char savedD = ourSavedCallD(kCallStrain);
    const char partners = partnerLastCallStrain();
    // Four cards, or three headed by the jack or better (any three in a major).
    const auto support = [](char suit) {
        const std::int32_t length = lengthOf(suit);
        return isSuitLetter(suit) &&
               (length >= 4 || (length >= 3 && (cardOf(suit, 1) >= kJack || isMajorLetter(suit))));
    };
    char choice = kNotrumpLetter;
    if (ours == savedD && isMinorLetter(ourBid) && isMajorLetter(savedD) && lengthOf(savedD) >= 3 &&
        lengthOf(ourBid) < 4) {
        choice = savedD;  // 1.
    } else if (support(ourBid)) {
        choice = ourBid;  // 2.
    } else if (support(savedD)) {
        choice = savedD;  // 3.
    } else if (isSuitLetter(partners) && support(partners)) {
        choice = ours;  // 4.
    } else if (sharedGlobal().bidderHcp <= 11 && isSuitLetter(ourBid) && isSuitLetter(savedD) &&
               ourBid != savedD && ours == savedD && lengthOf(ourBid) >= lengthOf(ours) &&
               longestSuitLength() <= 6) {
        choice = ourBid;  // 5.
    }
    // 6.
    if (isSuitLetter(choice)) raiseOurHighestSuitBid(choice);
    return choice;
}

bool hasAceOutsideSuit(std::int32_t suit) {
    for (Suit other = kSpades; other <= kDiamonds; ++other) {
        if (other != suit && workRank(other, 1) == kAce) return true;
    }
    return false;
}

bool keepLeadDirectingDouble() {
    AGlobal& g = sharedGlobal();
    if (hasAceOutsideSuit(g.partnerContractStrain)) return true;
    g.partnerContractStrain = 0;
    g.callAlertFlags[kAlertLeadDirectingDouble] = 0;
    g.auctionFlagG = 0;
    g.leadMemo = 0;
    for (std::size_t seat = 1; seat <= 4; ++seat) g.seatFlagJ[seat] = 0;
    return false;
}

std::int32_t suitForLeadDirectingDouble() {
    const AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        const char letter = strainChar(suit);
        const bool namedByDummy =
            (theirSavedCallA(kCallLetter) == g.dummyLetter &&
             theirSavedCallA(kCallStrain) == letter) ||
            (theirLastBid(kCallLetter) == g.dummyLetter && theirLastBid(kCallStrain) == letter);
        if (workRank(suit, 5) >= kNine && namedByDummy) return suit;
    }
    return 0;
}

bool leadDirectingDoubleOfTheirSuit() {
    AGlobal& g = sharedGlobal();
    const std::int32_t suit = suitForLeadDirectingDouble();
    if (suit == 0) return false;
    g.partnerContractStrain = suit;
    recordDouble();
    if (g.alertLeadDirBid) g.callAlertFlags[kAlertLeadDirectingDouble] = 1;
    g.auctionFlagG = 1;
    g.leadMemo = suit;
    return true;
}
