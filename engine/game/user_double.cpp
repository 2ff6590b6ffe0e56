#include "engine/game/user_double.h"

#include <cstdint>

#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/opener_rebid/strong_suit_below.h"
#include "engine/bidding/opening/competitive_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"
#include "engine/core/valuation.h"

namespace {

// ---- What the double is read against -------------------------------------------------------

// The auction as it stands when the user doubles, read once at entry.
struct DoubleView {
    std::int32_t t;   // strain index of the opponents' last bid: 0 notrump, -1 none
    CallChars ol;     // our side's last bid
    std::int32_t oi;  // its strain index
    char a2;          // strain of our saved call A
    char a3;          // its bidder
    char tl1;         // level of the opponents' last bid
    char tl2;         // its strain
};

char part(char (*reader)(std::int32_t), std::size_t index) {
    return reader(static_cast<std::int32_t>(index));
}

DoubleView readDoubleView() {
    AGlobal& g = sharedGlobal();
    bidderHonourTricks(g.bidderExtraPoints);
    DoubleView v{};
    v.t = strainIndex(theirLastBidStrain());
    v.ol[kCallLevel] = kUnset;
    v.ol[kCallStrain] = kUnset;
    v.ol[kCallLetter] = kUnset;
    ourLastBid(v.ol);
    v.oi = ourLastBidStrainIndex();
    v.a2 = part(&ourSavedCallA, kCallStrain);
    v.a3 = part(&ourSavedCallA, kCallLetter);
    v.tl1 = part(&theirLastBid, kCallLevel);
    v.tl2 = part(&theirLastBid, kCallStrain);
    return v;
}

// 'h', 's' or 't': above every minor.
bool aboveMinors(char strain) {
    return strain > 'g';
}

// The k-th highest card of a suit of the hand under evaluation; 0 past its length or for a
// suit outside 1..4.
Rank card(std::int32_t suit, std::size_t k) {
    if (!inSuitRange(suit)) return kNoCard;
    return sharedGlobal().workHand[static_cast<std::size_t>(suit)][k].rank;
}
bool holds(std::int32_t suit, std::size_t k) {
    return card(suit, k) != kNoCard;
}
// Five cards or more with the given third card or better and top card or better.
bool goodLongSuit(std::int32_t suit, Rank third, Rank top) {
    return holds(suit, 5) && card(suit, 3) >= third && card(suit, 1) >= top;
}

std::int32_t levelNumber(char level) {
    return isLevelChar(level) ? level - '0' : 0;
}

char partner() {
    return partnerLetter();
}
char self() {
    return sharedGlobal().actingLetter;
}
// The current call is a bid of our side, or stands doubled or redoubled.
bool currentCallOursOrDoubled() {
    const char bidder = sharedGlobal().callBidder;
    return bidder == partner() || bidder == self() || isDoubledMark(bidder);
}
// The current call is an opponent's undoubled bid.
bool opponentsBid() {
    return !currentCallOursOrDoubled();
}
bool contractIs3NT() {
    const AGlobal& g = sharedGlobal();
    return g.contractCall[kCallLevel] == '3' && g.contractCall[kCallStrain] == kNotrumpLetter;
}
bool theirCallAHasBidder() {
    return part(&theirSavedCallA, kCallLetter) != kUnset;
}
bool isPartnersBid(const CallChars& bid, char level, char strain) {
    return bid[kCallLetter] == partner() && bid[kCallLevel] == level && bid[kCallStrain] == strain;
}
void raiseAlert(std::size_t element) {
    sharedGlobal().callAlertFlags[element] = 1;
}
void raiseAlertIf(Flag alertSwitch, std::size_t element) {
    if (alertSwitch) raiseAlert(element);
}
void leadAlert() {
    raiseAlertIf(sharedGlobal().alertLeadDirBid, kAlertLeadDirectingDouble);
}
// The double asks partner for a particular lead.
void leadMark() {
    sharedGlobal().auctionFlagG = 1;
    leadAlert();
}

// The double recorded as a call of our side, without a reading of its own.
void recordPlainDouble() {
    sharedGlobal().userCallAccepted = 1;
    recordDoubleOrRedouble();
    incOurStage();
}
void recordPlainDoubleStartingAuction() {
    recordPlainDouble();
    sharedGlobal().auctionStartedByUser = 1;
}

// The support double: a three-card raise of partner's major shown by doubling their
// low-level overcall.
bool isSupportDouble(const DoubleView& v) {
    const AGlobal& g = sharedGlobal();
    return g.callStrain != kNotrumpLetter && ourConvention("mySupportDbF") && ourStage() == 2 &&
           ourSeatMark() == kUnset && g.contractCall[kCallLevel] <= '2' &&
           v.ol[kCallLetter] == self() && v.a3 == partner() && isMajorLetter(v.a2) &&
           v.a2 >= g.callStrain && lhoIsPassedHand();
}
void recordSupportDouble(const DoubleView& v) {
    recordPlainDouble();
    raiseAlert(kAlertSupportDouble);
    raiseOurHighestSuitBid(v.a2);
    sharedGlobal().auctionStartedByUser = 1;
}

// ---- Doubles read before the state of the auction is weighed --------------------------------

bool overridingReadings(const DoubleView& v) {
    const AGlobal& g = sharedGlobal();

    // Row 1. After partner's double and their major, a double at the two level is responsive.
    const char theirHighest = theirHighestSuitBid();
    if (g.callLevel <= '2' && g.auctionCharB == partner() && ourStage() == 2 &&
        isMajorLetter(theirHighest)) {
        recordUserTakeoutDouble();
        raiseAlert(kAlertResponsiveDouble);
        return true;
    }
    // Row 2. Our side has shown its strength by doubling; a double of their new suit is for
    // penalty.
    if ((g.auctionCharB == self() || g.auctionCharB == partner()) && ourStage() >= 2 &&
        theirCallAHasBidder() && v.tl2 != part(&theirSavedCallA, kCallStrain)) {
        recordUserPenaltyDouble();
        return true;
    }
    // Row 3. Their 3NT reached after a long auction of theirs, while we kept silent.
    if (!g.levelBasic && v.tl2 != kNotrumpLetter && ourStage() == 0 && contractIs3NT() &&
        theirStage() >= 3) {
        recordUserPenaltyDouble();
        return true;
    }
    // Row 4. A double of a gambling 3NT.
    if (g.levelAdvanced && ourStage() == 0 && g.gambling3NtLetter() != '0' && contractIs3NT()) {
        recordPlainDoubleStartingAuction();
        raiseAlertIf(g.alertConsultM, kAlertConsultManual);
        return true;
    }
    return false;
}

// ---- Early in their auction: they have called at most twice, and we have not bid or partner
// has passed -----------------------------------------------------------------------------------

// A4 A double of their notrump opening or response.
void doubleOfTheirNotrump(const DoubleView& v) {
    const AGlobal& g = sharedGlobal();
    // A4a Over their two-level notrump-sequence bid, with partner passed: take-out.
    if (!theirConvention("myJTBF") && g.callLevel == '2' && v.t >= 1 && ourStage() == 0 &&
        partnerIsPassedHand()) {
        recordUserTakeoutDouble();
        return;
    }
    // A4b Astro over their strong notrump: the double shows a one-suiter.
    if (g.callLevel == '1' && ourConvention("myAstroF") && !theirConvention("myT12_14")) {
        recordUserTakeoutDouble();
        return;
    }
    // A4c A double of their transfer, with partner passed.
    if (g.callLevel == '2' && ourConvention("myJTBF") && g.auctionFlagB && v.t > 0 &&
        ourStage() == 0 && partnerIsPassedHand()) {
        recordUserTakeoutDouble();
        return;
    }
    // A4d Over a weak notrump, with partner passed: take-out.
    if (theirConvention("myT12_14") && !g.auctionFlagB && partnerIsPassedHand() &&
        ((v.t < 0 && ourStage() == 0 && !theirCallAHasBidder()) || (v.t > 0 && ourStage() == 1))) {
        recordUserTakeoutDouble();
        return;
    }
    // A4e Otherwise a penalty double of their notrump.
    recordUserPenaltyDouble();
    if (g.callLevel == '1' && g.callStrain == kNotrumpLetter) {
        // Under D.O.N.T. the double shows a one-suiter; in natural defence it marks our seat.
        if (ourConvention("myD_O_N_TF")) {
            recordOurLastBid();
        } else if (ourConvention("myNaturalF")) {
            recordOurSeatMark();
        }
    }
}

void closingEarlyReadings(const DoubleView& v);

// Doubles of pre-empts and of their jumps over our opening.
void preemptReadings(const DoubleView& v) {
    const AGlobal& g = sharedGlobal();
    const bool notDoubled =
        g.callBidder != kDoubledMark && g.callBidder != self() && g.callBidder != kRedoubledMark;

    // A14 Their pre-empt at the three level, passed round to us: take-out.
    if (theirHighBidUnmarked() && g.callLevel == '3' && theirStage() == 1 &&
        theirSeatMark() == kUnset && !lhoPassCountPositive() && v.tl2 != kNotrumpLetter &&
        g.callStrain != kNotrumpLetter && notDoubled && v.t > 0 && !theirCallAHasBidder() &&
        rhoPassCountPositive()) {
        recordUserTakeoutDouble();
        return;
    }
    // A15 Over their three-level major, with a stopper, four of the other major and stoppers
    // elsewhere: take-out.
    if (theirHighBidUnmarked() && g.callLevel == '3' && theirStage() == 1 &&
        theirSeatMark() == kUnset && v.tl2 != kNotrumpLetter && aboveMinors(g.callStrain) &&
        notDoubled && v.t > 0 && ourSideBidFlag() != 1 && !theirCallAHasBidder() &&
        !lhoPassCountPositive() && checkTheirTransferOrBrozel(true) && otherMajorFourCards() &&
        stoppedSuitCount(true) > 2) {
        recordUserTakeoutDouble();
        return;
    }
    // A16 After our opening and their jump, with partner passed: take-out.
    if (theirSeatMark() != kUnset) {
        if (g.callLevel != '3' && g.callLevel != '4') {
            closingEarlyReadings(v);
            return;
        }
        if (g.callBidder != kDoubledMark && theirStage() == 1 && ourStage() == 1 &&
            v.tl2 != kNotrumpLetter && g.callStrain != kNotrumpLetter && v.t > 0 &&
            ourSideBidFlag() != 1 && !lhoPassCountPositive() && !theirCallAHasBidder() &&
            partnerIsPassedHand() && v.ol[kCallLetter] == self() && rhoPassCountPositive()) {
            recordUserTakeoutDouble();
            return;
        }
    }
    // A17 Their three-level opening when we have not bid: take-out.
    if (g.callLevel == '3' && v.ol[kCallLetter] == kUnset && theirStage() == 1 &&
        theirHighBidUnmarked() && v.t >= 1 && theirSeatMark() == kUnset && !theirCallAHasBidder()) {
        recordUserTakeoutDouble();
        return;
    }
    closingEarlyReadings(v);
}

// The last readings early in their auction: penalty unless it is our competitive double.
void closingEarlyReadings(const DoubleView&) {
    const AGlobal& g = sharedGlobal();
    // A18 Their high-level major or notrump: the double stands unless it cannot.
    if (theirHighBidUnmarked() && aboveMinors(g.callStrain)) {
        recordUserDoubleIfAllowed();
        return;
    }
    // A19 Their four-level minor: take-out.
    if (theirHighBidUnmarked() && !currentCallOursOrDoubled() && g.callLevel == '4') {
        recordUserTakeoutDouble();
        return;
    }
    // A20 Anything but our side's competitive double of their three-level minor: penalty.
    if (aboveMinors(g.callStrain) || currentCallOursOrDoubled() || g.callLevel != '3' ||
        ourStage() != 1 || !ourSideBidFlag() || theirHighestSuitBid() == kNoStrain ||
        !partnerIsPassedHand()) {
        recordUserDoubleIfAllowed();
        return;
    }
    // A21 Otherwise: take-out.
    recordUserTakeoutDouble();
}

// The readings early in their auction, in order; the first that applies records the double.
void earlyReadings(const DoubleView& v) {
    AGlobal& g = sharedGlobal();
    const char contractBidder = g.contractCall[kCallLetter];

    // A1 Doubling again while the user's own double on partner's bid is unsettled: no call.
    if (g.redoubleCallMark && g.doubleCallMark && g.callBidder == partner() &&
        g.doublerLetter == self() && theirStage() == 0 && ourStage() == 0) {
        g.userCallConventionMark = 1;
        return;
    }
    // A2 In their notrump sequence, their suit held five long with the ten or better: penalty.
    if (g.auctionFlagB && g.auctionFlagC && holds(v.t, 5) && card(v.t, 3) >= kTen) {
        recordUserPenaltyDouble();
        return;
    }
    // A3 They bid our suit, and we hold it five long headed by the ace: penalty.
    if (g.levelAdvanced && g.callStrain == v.ol[kCallStrain] && g.bidderPoints <= 15 &&
        g.callBidder != v.ol[kCallLetter] && g.callBidder != partner() && v.oi > 0 &&
        goodLongSuit(v.oi, kJack, kAce)) {
        recordUserPenaltyDouble();
        return;
    }
    // A4 Their notrump.
    if (v.tl2 == kNotrumpLetter && theirSeatMark() == kUnset) {
        doubleOfTheirNotrump(v);
        return;
    }
    // A5 Their overcall of our strong two clubs: the double stands unless it cannot.
    if (ourConvention("myTwoWeakBidF") && theirSeatMark() != kUnset && !lhoPassCountPositive() &&
        g.callBidder != kDoubledMark && g.callLevel <= '3' && contractBidder != kDoubledMark &&
        v.ol[kCallLevel] == '2' && v.ol[kCallStrain] == kClubLetter) {
        recordUserDoubleIfAllowed();
        return;
    }
    // A6 Their notrump after our opening, with partner passed: lead-directing.
    if (!lhoPassCountPositive() && v.ol[kCallLetter] == self() && partnerIsPassedHand() &&
        g.callBidder != kDoubledMark && theirSeatMark() != kUnset && g.callLevel > '1' &&
        g.contractCall[kCallStrain] == kNotrumpLetter && contractBidder != self() &&
        contractBidder != partner() && contractBidder != kDoubledMark) {
        recordUserDoubleIfAllowed();
        g.auctionFlagG = 1;
        raiseAlertIf(g.alertLeadDirBid, kAlertLeadDirectingDouble);
        raiseAlertIf(g.alertConsultM, kAlertConsultManual);
        return;
    }
    // A7 Their two clubs (or Benjamin two diamonds) opening: the double shows the suit.
    if (g.callLevel <= '2' && ((v.t == kClubs && ourSideFlagF()) ||
                               (v.t == kDiamonds && ourConvention("myBenjF") && ourSideFlagF()))) {
        recordUserDoubleIfAllowed();
        return;
    }
    // A8 Our two-level opening overcalled in a new suit, with partner passed.
    if (ourStage() == 1 && v.ol[kCallLetter] == self() && ourSideBidFlag() &&
        v.tl2 != theirLastBidStrain() && theirCallAHasBidder() && partnerIsPassedHand() &&
        g.callBidder != kRedoubledMark && ourSideFlagF() && v.tl2 != kClubLetter &&
        !((theirConvention("myBenjF") && v.tl2 == kDiamondLetter) || lhoPassCountPositive() ||
          g.callBidder == kDoubledMark || g.callLevel > '3' || contractBidder == kDoubledMark)) {
        recordUserDoubleIfAllowed();
        return;
    }
    // A9 Support double.
    if (isSupportDouble(v)) {
        recordSupportDouble(v);
        return;
    }
    // A10 A low-level suit bid, or their game bid over partner's silence: take-out.
    const bool notDoubled = g.callBidder != kDoubledMark && g.callBidder != self();
    if ((!lhoPassCountPositive() && g.callBidder != kDoubledMark && g.callLevel <= '2' &&
         contractBidder != kDoubledMark && g.contractCall[kCallStrain] != kNotrumpLetter) ||
        (theirHighBidUnmarked() && !lhoPassCountPositive() && notDoubled && g.callLevel == '4' &&
         v.t == kHearts && contractBidder != kDoubledMark) ||
        (theirHighBidUnmarked() && theirSeatMark() == kUnset && notDoubled && g.callLevel == '5' &&
         contractBidder != kDoubledMark)) {
        recordUserTakeoutDouble();
        return;
    }
    // A11 Their weak two raised to game, partner passed and we have not: take-out.
    if (theirConvention("myTwoWeakBidF") && theirSeatMark() == kUnset && !lhoPassCountPositive() &&
        g.callBidder != kDoubledMark && g.callLevel == '4' && contractBidder != kDoubledMark &&
        theirHighestSuitBid() >= kHeartLetter && !isPassedHand() && partnerIsPassedHand() &&
        v.tl1 == '2' &&
        (v.tl2 == kDiamondLetter || v.tl2 == kHeartLetter || v.tl2 == kSpadeLetter)) {
        recordUserTakeoutDouble();
        return;
    }
    // A12 Their high major when we have not bid: take-out with values and shortness in their
    // suit.
    if (theirHighBidUnmarked() && v.ol[kCallLetter] == kUnset &&
        aboveMinors(theirHighestSuitBid())) {
        if (g.callLevel > '5') {
            preemptReadings(v);
            return;
        }
        if (g.bidderExtraPoints > 2 && inSuitRange(v.t) && !holds(v.t, 3)) {
            recordUserTakeoutDouble();
            return;
        }
    }
    // A13 A one-level bid after they have called twice: take-out.
    if (g.callLevel <= '1' && theirStage() >= 2) {
        recordUserTakeoutDouble();
        return;
    }
    preemptReadings(v);
}

// ---- Every other auction ---------------------------------------------------------------------

// Calls over partner's notrump and over their conventional two clubs.
bool conventionalReadingsOverPartner(const DoubleView& v) {
    const AGlobal& g = sharedGlobal();
    const bool partnersOneNotrump = isPartnersBid(v.ol, '1', kNotrumpLetter);

    // B1 Lebensohl: a double of their three-level bid over partner's 1NT is for take-out.
    if (ourConvention("myLebensohlF") && g.callBidder != partner() && partnersOneNotrump &&
        g.callLevel == '3' && theirSeatMark() != kUnset && ourStage() == 1) {
        recordUserTakeoutDouble();
        return true;
    }
    // B2 Their conventional two clubs over partner's opening: the double asks with Stayman.
    if (((ourConvention("myLebensohlF") && theirConvention("myCappellettiF")) ||
         theirConvention("myD_O_N_TF")) &&
        g.callBidder != partner() && v.ol[kCallLetter] == partner() && v.ol[kCallLevel] == '1' &&
        g.callLevel == '2' && g.callStrain == kClubLetter && theirSeatMark() != kUnset &&
        ourStage() == 1) {
        markSideUsedStayman();
        recordPlainDoubleStartingAuction();
        return true;
    }
    return false;
}

bool lebensohlAndNegativeReadings(const DoubleView& v) {
    const AGlobal& g = sharedGlobal();
    const bool partnersOneNotrump = isPartnersBid(v.ol, '1', kNotrumpLetter);

    // B4 Lebensohl (or D.O.N.T. against a two-level major): the double of their overcall of
    // partner's 1NT.
    if ((ourConvention("myLebensohlF") || (theirConvention("myD_O_N_TF") && g.callLevel == '2' &&
                                           (v.t == kHearts || v.t == kDiamonds))) &&
        !theirConvention("myCappellettiF") && g.callBidder != partner() && partnersOneNotrump &&
        g.callBidder != self() && g.callLevel <= '3' && theirSeatMark() != kUnset &&
        ourStage() == 1) {
        recordPlainDoubleStartingAuction();
        if (!theirConvention("myD_O_N_TF")) raiseAlert(kAlertLebensohl);
        return true;
    }
    // B5 Negative double of their overcall of partner's suit opening.
    if (ourConvention("myNegDblF") && g.callBidder != partner() && v.ol[kCallLetter] == partner() &&
        v.ol[kCallStrain] != kNotrumpLetter && g.callBidder != self() &&
        g.callStrain != kNotrumpLetter && g.callLevel <= '2' && theirSeatMark() != kUnset &&
        ourStage() == 1) {
        recordUserTakeoutDouble();
        sharedGlobal().auctionCharB = self();
        raiseAlertIf(g.alertNegDbl, kAlertNegativeDouble);
        return true;
    }
    return false;
}

bool competitiveReadings(const DoubleView& v) {
    const AGlobal& g = sharedGlobal();
    const char theirHighest = theirHighestSuitBid();
    const char theirLast = theirLastBidStrain();
    const bool theirOneCall = lhoIsPassedHand() && theirStage() == 1 && ourStage() > 1;

    // B6 Maximal overcall double: a game try in our major when they have bid up to three.
    if (g.levelAdvanced &&
        (ourStage() == 2 ||
         (ourStage() == 3 && v.ol[kCallLevel] == '1' && v.ol[kCallStrain] == kClubLetter)) &&
        ourSeatMark() == kUnset && g.contractCall[kCallLevel] == '3' &&
        v.ol[kCallLetter] == self() && v.a3 == partner() &&
        ((theirHighest == kHeartLetter && theirLast == kDiamondLetter && theirOneCall) ||
         (ourHighestSuitBid() == kSpadeLetter &&
          (theirHighest == kHeartLetter || (theirLast == kHeartLetter && theirOneCall))))) {
        recordPlainDoubleStartingAuction();
        raiseAlertIf(g.alertMaxOverCallDb, kAlertMaximalOvercallDouble);
        return true;
    }
    // B7 Support double.
    if (isSupportDouble(v)) {
        recordSupportDouble(v);
        return true;
    }
    // B8 Responsive double after partner's double of their two-level opening and their raise.
    const bool responsiveBase = g.levelAdvanced && ourSideFlagF() && ourSideBidFlag() &&
                                v.ol[kCallLetter] == partner() && v.ol[kCallStrain] == kUnset &&
                                !partnerIsPassedHand() && g.contractCall[kCallLevel] <= '3';
    if (responsiveBase && theirHighest != kNoStrain && !isTheirStrongTwoBid()) {
        recordUserTakeoutDouble();
        raiseAlert(kAlertResponsiveDouble);
        return true;
    }
    // B9 The same over their major, without the strong-two test.
    if (responsiveBase && aboveMinors(v.tl2) && theirHighest > kDiamondLetter) {
        recordUserTakeoutDouble();
        raiseAlert(kAlertResponsiveDouble);
        return true;
    }
    return false;
}

bool laterTakeoutReadings(const DoubleView& v) {
    const AGlobal& g = sharedGlobal();

    // B10 Both of us passed, and they run from their notrump: the double stands unless it
    // cannot.
    if (g.callLevel == '2' && theirStage() == 3 && ourStage() == 0 && !ourSideBidFlag() &&
        isPassedHand() && partnerIsPassedHand() && v.tl2 == g.callStrain &&
        part(&theirSavedCallA, kCallStrain) == kNotrumpLetter) {
        recordUserDoubleIfAllowed();
        return true;
    }
    // B11 Their suit bid up to the three level, before our side has called: take-out.
    if (g.callLevel <= '3' && !ourSideBidFlag() && opponentsBid() &&
        g.callStrain != kNotrumpLetter && v.t > 0 && v.ol[kCallLetter] == kUnset &&
        v.a3 == kUnset && theirSeatMark() == kUnset &&
        (g.callLevel < '3' || !theirStrongOpeningMark())) {
        recordUserTakeoutDouble();
        return true;
    }
    // B12 Their four-heart opening before we have called: take-out.
    if (v.t == kHearts && g.callBidder != partner() && g.callBidder != self() && v.tl1 == '4' &&
        g.callLevel == '4' && g.callStrain != kNotrumpLetter && theirSeatMark() == kUnset &&
        ourStage() == 0) {
        recordUserTakeoutDouble();
        return true;
    }
    // B13 After our own overcall, with partner passed: take-out.
    if (g.callLevel <= '3' && g.callStrain != kNotrumpLetter && !ourSideBidFlag() &&
        opponentsBid() && v.t > 0 && v.ol[kCallLetter] == self() && v.a3 == kUnset &&
        theirSeatMark() != kUnset && partnerIsPassedHand()) {
        recordUserTakeoutDouble();
        return true;
    }
    // B14 Their double of partner's one-level minor, redoubled with a balanced hand: take-out.
    if (g.callLevel <= '1' && theirSideBidFlag() && g.auctionCharB != kUnset &&
        g.callBidder == kDoubledMark && isBalanced() &&
        (isMinorLetter(v.ol[kCallStrain]) || v.ol[kCallStrain] == kUnset ||
         v.ol[kCallStrain] == kNoStrain) &&
        v.ol[kCallLetter] == partner() && v.a3 == kUnset) {
        recordUserTakeoutDouble();
        return true;
    }
    // B15 Their marked two-level suit bid, where our doubles are negative: take-out.
    if (g.callLevel <= '2' && g.callStrain != kNotrumpLetter && !ourSideBidFlag() &&
        opponentsBid() && v.t > 0 && theirSeatMark() != kUnset && ourConvention("myNegDblF")) {
        recordUserTakeoutDouble();
        return true;
    }
    // B16 Astro over their strong notrump.
    if (g.callLevel == '1' && v.tl2 == kNotrumpLetter && theirSeatMark() == kUnset &&
        ourConvention("myAstroF") && !theirConvention("myT12_14")) {
        recordUserTakeoutDouble();
        return true;
    }
    // B17 Their suit bid at the two level after their notrump: take-out.
    if (!(g.callLevel > '2' || v.tl2 == kNotrumpLetter || g.callStrain == kNotrumpLetter ||
          ourSideBidFlag() || currentCallOursOrDoubled() || v.t <= 0 ||
          part(&theirSavedCallA, kCallStrain) != kNotrumpLetter)) {
        recordUserTakeoutDouble();
        return true;
    }
    return false;
}

// The readings of every other auction, in order; the first that applies records the double.
void laterReadings(const DoubleView& v) {
    AGlobal& g = sharedGlobal();
    if (conventionalReadingsOverPartner(v)) return;

    // B3 Our side opened the bidding with a double and has passed since: a double of their suit
    // bid up to the three level is for take-out again.
    if (!(g.callLevel > '3' || g.callBidder == 'N' || g.callBidder == 'S' ||
          g.callStrain == kNotrumpLetter || v.t < 1 ||
          part(&ourLastCall, kCallStrain) != kNoStrain || v.a3 != kDoubledMark)) {
        recordUserTakeoutDouble();
        return;
    }
    if (lebensohlAndNegativeReadings(v)) return;
    if (competitiveReadings(v)) return;
    if (laterTakeoutReadings(v)) return;

    const bool overcallByThem =
        isSetLetter(g.overcallMark) && g.overcallMark != self() && g.overcallMark != partner();
    // B18 Negative double of their three-level jump over partner's one of a suit.
    if (overcallByThem && g.callLevel == '3' && opponentsBid() && ourConvention("myNegDblF") &&
        v.ol[kCallLetter] == partner() && v.ol[kCallLevel] == '1' &&
        isSuitLetter(v.ol[kCallStrain]) && v.tl2 != kNotrumpLetter && v.tl1 == '3' &&
        g.callStrain != kNotrumpLetter && !ourSideBidFlag() && theirSeatMark() != kUnset &&
        v.t >= 1 && !theirCallAHasBidder()) {
        recordUserTakeoutDouble();
        g.auctionCharB = self();
        raiseAlertIf(g.alertNegDbl, kAlertNegativeDouble);
        return;
    }
    // B19 Their four-level minor after an overcall: take-out.
    if (overcallByThem && isMinorLetter(g.callStrain) && !currentCallOursOrDoubled() &&
        g.callLevel == '4') {
        recordUserTakeoutDouble();
        return;
    }
    // B20 Unless our side doubles their raise of their three-level minor, the double stands
    // when it can.
    if (!g.levelAdvanced || isMajorLetter(v.ol[kCallStrain]) ||
        v.ol[kCallStrain] == kNotrumpLetter || ourStage() != 1 || g.callLevel != '3' ||
        aboveMinors(g.callStrain) || ourSideBidFlag() || currentCallOursOrDoubled() || v.t < 1 ||
        ourSeatMark() != partner() || v.tl2 != g.callStrain) {
        recordUserDoubleIfAllowed();
        return;
    }
    // B21 Otherwise: take-out.
    recordUserTakeoutDouble();
}

// ---- The penalty reading's lead-directing rules --------------------------------------------

// The slam double: void in a side suit, with no splinter on record, it asks partner to find the
// ruff.
void markSlamDouble() {
    AGlobal& g = sharedGlobal();
    if (!(g.callLevel > '5' && isLevelChar(g.callLevel) && g.auctionLetters[3] == kUnset &&
          g.levelAdvanced && g.callStrain != kNotrumpLetter && hasVoid() &&
          isRhoOfInferredDeclarer() &&
          (detectOpponentsSuitCueBid() || aceCount() >= 1 ||
           (g.callLevel == '7' && theirStage() == 1)) &&
          g.callBidder == kDoubledMark)) {
        return;
    }
    if (!holds(strainIndex(g.doubledContract[kCallStrain]), 1) && !holds(g.trumpSuit, 1)) return;
    leadMark();
    g.partnerContractStrain = ourLastCallStrainIndex();
    g.partnerContractLevel = levelNumber(part(&ourLastCall, kCallLevel));
}

// The rules that end the penalty reading: the lead each double asks for.
void slamAndConventionLeads(const DoubleView& v);
void askForTheirLastSuit(const DoubleView& v);

void leadDirectingReadings(const DoubleView& v) {
    AGlobal& g = sharedGlobal();
    const bool weHaveNoBid = !isLevelChar(v.ol[kCallLevel]);
    const bool currentIs3NT = g.callLevel == '3' && g.callStrain == kNotrumpLetter;

    // 5.1 Their two clubs (or Benjamin two diamonds) opening doubled low: lead their suit.
    if (g.callLevel <= '2' && v.tl1 == '2' && v.t > 0 && ourSideFlagF() &&
        (v.tl2 == kClubLetter || (v.tl2 == kDiamondLetter && ourConvention("myBenjF")))) {
        leadMark();
        g.partnerContractStrain = v.t;
        slamAndConventionLeads(v);
        return;
    }
    // 5.2 Their 3NT after a low notrump sequence, doubled in front of declarer.
    if (g.levelAdvanced && weHaveNoBid && currentIs3NT && v.tl2 == kNotrumpLetter && v.tl1 <= '2' &&
        isRhoOfInferredDeclarer() && theirStage() == 2) {
        leadMark();
        slamAndConventionLeads(v);
        return;
    }
    // 5.3 Their 3NT after a low suit bid: lead dummy's suit.
    if (g.levelAdvanced && weHaveNoBid && currentIs3NT && isSuitLetter(v.tl2) && v.tl1 <= '2' &&
        isRhoOfInferredDeclarer()) {
        leadMark();
        const char dummy = g.dummyLetter;
        if (dummy == part(&theirSavedCallA, kCallLetter)) {
            g.partnerContractStrain = strainIndex(v.tl2);
            g.leadMemo = g.partnerContractStrain;
        } else if (dummy == part(&theirSavedCallD, kCallLetter) &&
                   isSuitLetter(part(&theirSavedCallD, kCallStrain))) {
            g.partnerContractStrain = strainIndex(part(&theirSavedCallD, kCallStrain));
            g.leadMemo = g.partnerContractStrain;
        }
        slamAndConventionLeads(v);
        return;
    }
    // 5.4 Sitting over their strong two-level opening with a good holding in their suit.
    if (ourSideFlagF() &&
        ((v.tl2 == kClubLetter && theirConvention("myTwoWeakBidF")) ||
         (v.tl2 == kDiamondLetter && theirConvention("myBenjF"))) &&
        g.callStrain != kNotrumpLetter && goodLongSuit(v.t, kTen, kKing) && theirStage() == 2) {
        leadMark();
        g.partnerContractLevel = levelNumber(g.callLevel);
        g.partnerContractStrain = v.t;
        g.opponentsCueBidSuit = v.t;
        g.opponentsCueBidFlag = 0;
        slamAndConventionLeads(v);
        return;
    }
    slamAndConventionLeads(v);
}

void slamAndConventionLeads(const DoubleView& v) {
    AGlobal& g = sharedGlobal();
    const char theirHighest = theirHighestSuitBid();
    // The splinter bidder on record: the third auction letter (the fourth is his short suit).
    const char splinterLetter = g.auctionLetters[3];
    const bool theirSplinter = theirConvention("mySplinterF") && !theirConvention("myGerberF") &&
                               g.levelAdvanced && isSetLetter(splinterLetter) &&
                               splinterLetter != partner() && splinterLetter != self();

    // 5.5 Their slam in a suit, with a void and our major: ask for the ruff in the void suit.
    if (g.levelAdvanced && g.auctionLetters[3] == kUnset && isLevelChar(g.callLevel) &&
        g.callLevel >= '6' && g.callStrain != kNotrumpLetter && hasVoid() &&
        isRhoOfInferredDeclarer() && isMajorLetter(ourHighestSuitBid()) &&
        holds(strainIndex(g.callStrain), 2)) {
        leadMark();
        g.partnerContractStrain = strainIndex(suitWithLength(0));
        return;
    }
    // 5.6 Their slam in the suit they bid: lead the other suit they showed.
    if (g.callLevel > '5' && isLevelChar(g.callLevel) && g.callStrain != kNotrumpLetter &&
        g.callStrain == theirHighest) {
        g.partnerContractStrain = strainIndex(g.callStrain);
        g.opponentsCueBidSuit = g.partnerContractStrain;
        g.opponentsCueBidFlag = 0;
        const char theirFirst = part(&theirSavedCallA, kCallStrain);
        if (isSuitLetter(theirFirst) && theirFirst != theirHighest) {
            g.partnerContractStrain = strainIndex(theirFirst);
            g.opponentsCueBidSuit = g.partnerContractStrain;
        }
        leadMark();
        g.partnerContractLevel = levelNumber(g.callLevel);
        return;
    }
    // 5.7 In our transfer auction over their notrump: note the strain doubled, ask for their
    // suit.
    if (ourConvention("myJTBF") && ourStage() == 1 && g.auctionFlagC && v.tl2 == kNotrumpLetter &&
        theirSeatMark() == kUnset) {
        g.opponentsCueBidSuit = strainIndex(g.callStrain);
        g.opponentsCueBidFlag = 1;
        leadAlert();
        askForTheirLastSuit(v);
        return;
    }
    // 5.8 They bid our long suit headed by the ace: lead it.
    const char contractBidder = g.contractCall[kCallLetter];
    if (theirSideBidFlag() && g.levelAdvanced && v.ol[kCallLetter] == self() &&
        g.contractCall[kCallStrain] == v.ol[kCallStrain] && g.bidderPoints <= 15 &&
        v.ol[kCallLetter] != contractBidder && contractBidder != partner() && v.oi > 0 &&
        goodLongSuit(v.oi, kJack, kAce)) {
        leadMark();
        g.partnerContractLevel = levelNumber(g.callLevel);
        g.partnerContractStrain = v.oi;
        return;
    }
    // 5.9 Their splinter doubled at a safe vulnerability: lead our strong suit below theirs.
    if (g.callLevel <= '4' && theirSplinter && (ourSideVulnerable() || !theirSideVulnerable())) {
        leadMark();
        g.partnerContractLevel = levelNumber(g.callLevel);
        g.partnerContractStrain = strongSuitBelowTheirBid();
        return;
    }
    // 5.10 Any other double of their splinter: lead their suit.
    if (theirSplinter) {
        leadAlert();
        askForTheirLastSuit(v);
        return;
    }
    // 5.11 The user's redouble in the transfer sequence after our 1NT: the transfers stay on.
    if (v.ol[kCallStrain] == kNotrumpLetter && g.callBidder == kRedoubledMark &&
        v.ol[kCallLetter] == self() && ourConvention("myJTBF") && ourStage() == 3 &&
        g.partnerContractLevel == 2 && g.partnerContractStrain > 0) {
        g.auctionFlagB = 1;
        g.auctionFlagC = 0;
        return;
    }
    // 5.12 Their Stayman over their notrump, with a long club suit: lead clubs.
    if (theirSideBidStayman() && partnerIsPassedHand() && theirSeatMark() == kUnset &&
        !theirConvention("myGerberF") && g.auctionLetters[3] == kUnset && theirStage() == 2 &&
        holds(kClubs, 5)) {
        leadAlert();
        askForTheirLastSuit(v);
    }
}

// 5.13 Lead the suit they bid last, at the level of the contract doubled.
void askForTheirLastSuit(const DoubleView& v) {
    AGlobal& g = sharedGlobal();
    g.auctionFlagG = 1;
    g.partnerContractLevel = levelNumber(g.callLevel);
    g.partnerContractStrain = v.t;
}

}  // namespace

void interpretUserDouble() {
    const DoubleView v = readDoubleView();
    if (overridingReadings(v)) return;
    const bool earlyInTheirAuction =
        theirStage() <= 2 && (ourStage() == 0 || partnerIsPassedHand());
    if (earlyInTheirAuction) {
        earlyReadings(v);
    } else {
        laterReadings(v);
    }
}

void recordUserTakeoutDouble() {
    AGlobal& g = sharedGlobal();
    g.userCallAccepted = 1;
    g.auctionFlagD = 1;
    // A double in the pass-out seat behind a passed partner is noted for the later calls.
    if (partnerIsPassedHand() && rhoPassedSinceMyBid()) g.auctionCharC = g.actingLetter;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    incOurStage();
    g.auctionStartedByUser = 1;
}

void recordUserPenaltyDouble() {
    AGlobal& g = sharedGlobal();
    const DoubleView v = readDoubleView();
    // 1. The double recorded.
    g.userCallAccepted = 1;
    recordDouble();
    recordDoubleOrRedouble();
    // 2. The current call shows it.
    if (g.doubleFactor == 4) {
        g.callBidder = kRedoubledMark;
        g.doubleStateMark = 0;
    } else {
        g.callBidder = kDoubledMark;
    }
    recordLastCall(static_cast<std::int32_t>(kCallLevel), g.callLevel);
    recordLastCall(static_cast<std::int32_t>(kCallStrain), g.callStrain);
    recordLastCall(static_cast<std::int32_t>(kCallLetter), g.callBidder);
    // 3. The slam double.
    markSlamDouble();
    // 4. Our side's stage.
    incOurStage();
    g.auctionStartedByUser = 1;
    // 5. The lead the double asks for.
    leadDirectingReadings(v);
}

void recordUserDoubleIfAllowed() {
    AGlobal& g = sharedGlobal();
    const char doubler = g.doublerLetter;
    const bool doublerSet = doubler != kNoLevel && doubler != '\0';
    // Partner's bid doubled by an opponent: the user redoubles.
    const bool opponentDoubled = doublerSet && doubler != partner() && doubler != self();
    if (g.callBidder == partner() && opponentDoubled) {
        recordUserPenaltyDouble();
        return;
    }
    // Our side's bid (the user's own as well as partner's) standing doubled by an opponent: the
    // double is a redouble, whatever marks the opponent's double left.
    if (g.callBidder == kDoubledMark && g.doubleFactor == 2 && opponentDoubled) {
        recordUserPenaltyDouble();
        return;
    }
    // A second double, a double of a redoubled contract or of partner's bid: no call.
    if ((g.doubleCallMark && g.doubleStateMark) || g.callBidder == kRedoubledMark ||
        g.callBidder == partner()) {
        g.userCallConventionMark = 1;
        return;
    }
    // An opponent's double of our side's bid may be redoubled; so may any double while
    // they have not called.
    if (doubler != partner() && theirStage() != 0 && doubler != self()) {
        recordUserPenaltyDouble();
        return;
    }
    if (!g.doubleCallMark) {
        recordUserPenaltyDouble();
        return;
    }
    g.userCallConventionMark = 1;
}
