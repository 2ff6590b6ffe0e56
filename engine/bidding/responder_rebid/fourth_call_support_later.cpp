// Rules W29 to W61 of the fourth call's support rules: strong hands over the opponents' bids,
// the other major after their major, penalty doubles, long suits and cue bids.
#include "engine/bidding/framework/strong_two_entry.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_call_support_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The count N of the other-major rules: spades after their hearts, hearts after their spades,
// and hearts when both their bid and ours are minors and we hold four spades; -1 otherwise.
std::int32_t otherMajorCount(const FourthCallSupportRun& r) {
    if (r.theirBidStrain == kHeartLetter) return lengthOf(kSpadeLetter);
    if (r.theirBidStrain == kSpadeLetter) return lengthOf(kHeartLetter);
    if (isMinorLetter(r.theirBidStrain) && isMinorLetter(r.ourBid[kCallStrain]) &&
        holds(kSpadeLetter, 4)) {
        return lengthOf(kHeartLetter);
    }
    return -1;
}

// The current call is not by partner, 'D' or the acting seat.
bool notPartnerDoubleOrUs() {
    const char bidder = sharedGlobal().callBidder;
    return !isPartnersLetter(bidder) && bidder != kDoubledMark && !isActingSeatLetter(bidder);
}

// The current call is not by our last bidder, partner or 'Z'.
bool notOurBidderPartnerOrRedouble(const FourthCallSupportRun& r) {
    const char bidder = sharedGlobal().callBidder;
    return bidder != r.ourBid[kCallLetter] && !isPartnersLetter(bidder) && bidder != kRedoubledMark;
}

// W29 to W34: strong hands over their bids.
void strongHandRules(FourthCallSupportRun& r) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    // W29. Our major (any suit with 25) with 22 points: bid it.
    if (r.open() && r.ourTopSuit != kNoStrain && (isMajorLetter(r.ourTopSuit) || points >= 25) &&
        callByOpponent(false) &&
        (g.callLevel <= '4' || (g.callLevel == '5' && g.callStrain < r.ourTopSuit)) &&
        points >= 22) {
        r.make('1', r.ourTopSuit);
        return;
    }
    const std::int32_t n = otherMajorCount(r);
    // W30. Their redoubled four-level contract after partner's double: the other major or the
    // take-out answer.
    if (r.open() && g.bidderPoints >= 15 && isPartnersLetter(g.auctionCharB) && n >= 4 &&
        hasDoubled() && g.callBidder == kRedoubledMark && g.callLevel == '4') {
        g.newBidLevel = '1';
        char strain = kNoStrain;
        if (isMajorLetter(r.theirBidStrain) && holds(otherMajorOf(r.theirBidStrain), 4)) {
            strain = otherMajorOf(r.theirBidStrain);
        } else {
            takeoutDoubleResponse(r.ourBid[kCallStrain], strain);
        }
        if (isStrainChar(strain) && strain != kPassMark) {
            r.makeRecorded(strain);
            return;
        }
    }
    // W31. Their four-level contract doubled with four good trumps.
    if (r.open() && callByOpponent(false) && g.callBidder != kRedoubledMark && g.callLevel >= '4' &&
        ourSeatMark() == kUnset && isPartnersLetter(r.ourCallA[kCallLetter]) &&
        isActingSeatLetter(r.ourBid[kCallLetter]) && isSuitLetter(r.theirStrain) &&
        holds(r.theirStrain, 4) && cardOf(r.theirStrain, 1) >= kJack) {
        r.doubleNow(true);
        return;
    }
    // W32. The other major after partner's double, or back to our first suit.
    if (r.open() && callByOpponent(false) && g.callLevel <= '3' && points >= 13 &&
        isPartnersLetter(g.auctionCharB) && n >= 4 && g.callStrain <= r.ourCallD[kCallStrain]) {
        if (r.ourCallStrain == kNoStrain && isMinorLetter(r.ourBid[kCallStrain])) {
            if (g.callLevel < '3' && r.theirBidStrain == kSpadeLetter && holds(kHeartLetter, 4)) {
                r.make(kHeartLetter);
            } else if (g.callLevel < '3' && r.theirBidStrain == kHeartLetter &&
                       holds(kSpadeLetter, 4)) {
                r.make(kSpadeLetter);
            } else if (g.callLevel == '3' && r.theirBidStrain == kSpadeLetter &&
                       holds(kHeartLetter, 4) && points >= 19) {
                r.make(kHeartLetter);
            } else if (g.callLevel == '3' && r.theirBidStrain == kHeartLetter &&
                       holds(kSpadeLetter, 4) && points >= 19) {
                setOurJumpBid();
                r.make('4', kSpadeLetter);
            } else {
                r.choosePass();
            }
            return;
        }
        r.make(r.ourCallD[kCallStrain]);
        return;
    }
    // W33. A good seven-card suit with 22 points after our strong start.
    if (r.open() && (g.callLevel <= '3' || (g.callLevel == '5' && r.longLetter > g.callStrain)) &&
        callByOpponent(false) && !isActingSeatLetter(r.ourCallA[kCallLetter]) && points >= 22 &&
        r.longLength >= 7 && cardOf(r.longLetter, 1) >= kQueen && cardOf(r.longLetter, 2) >= kTen &&
        r.ourBid[kCallStrain] == kUnset && isActingSeatLetter(r.ourBid[kCallLetter]) &&
        theirSavedCallA(kCallStrain) != r.theirBidStrain) {
        r.make(r.longLetter);
        return;
    }
    // W34. Their four-level contract doubled with 21 points and the trumps to beat it.
    if (r.open() && g.callLevel >= '4' && g.bidderHcp >= 21 && enoughTricksInContractSuit() &&
        lengthCoversCallLevel() && callByOpponent(true)) {
        r.doubleNow(true);
    }
}

// W35 to W45: game-forcing auctions, long suits and two-suiters.
void gameForcingAndLongSuitRules(FourthCallSupportRun& r) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    const bool opponentCall = notOurBidderPartnerOrRedouble(r) && g.callBidder != kDoubledMark;
    const char callAStrain = r.ourCallA[kCallStrain];
    // W35. A game-forcing auction with a long suit or a two-suiter.
    if (!r.pass && r.gameForcing != 0 && !isGameContract() &&
        (equalTwoSuiterTopSuit() != kNoLevel || twoSuiterBidSuit() != kNoLevel ||
         r.longLength >= 7)) {
        if (r.longLength >= 8) {
            r.make(r.longLetter);
            return;
        }
        const char honourSuit = unbidSuitWithHonour();
        const bool twoSuiter =
            equalTwoSuiterTopSuit() != kNoLevel || twoSuiterBidSuit() != kNoLevel;
        if (twoSuiter && honourSuit != kNoStrain) {
            r.make(honourSuit);
            return;
        }
        if (isMajorLetter(callAStrain) && r.longLength < 5 && holds(callAStrain, 3)) {
            r.makeRecorded(callAStrain);
            return;
        }
        r.make(r.ourBid[kCallStrain]);
        return;
    }
    // W36. A good seven-card suit over our own notrump at the two level: bid it.
    if (!r.pass && g.callLevel <= '2' && g.callBidder != kDoubledMark &&
        g.callBidder != kRedoubledMark && isActingSeatLetter(g.callBidder) && r.longLength >= 7 &&
        cardOf(r.longLetter, 2) >= kJack && g.callStrain == kNotrumpLetter) {
        r.make(r.longLetter);
        return;
    }
    const bool strongTwoOverThem = r.theirStrain != kUnset && theirSideFlagFBit() &&
                                   isOurStrongTwoBid() &&
                                   isActingSeatLetter(r.ourBid[kCallLetter]) && opponentCall &&
                                   isGameContract() && g.callLevel <= '5';
    // W37. Our strong two, void in their game suit: the strong-two rules make the call.
    if (!r.pass && strongTwoOverThem && lengthOf(r.theirStrain) == 0 &&
        suitWithLength(0) == r.theirStrain && (r.theirStrain < r.longLetter || points >= 25)) {
        strongTwoContinuationRules();
        r.ended = true;
        return;
    }
    // W38. Our strong two with a seven-card suit over their game: bid it.
    if (!r.pass && strongTwoOverThem && r.longLength >= 7 && cardOf(r.longLetter, 3) == kQueen &&
        r.ourCallStrain == kNoStrain && (r.longLetter > r.theirStrain || points >= 25)) {
        r.make(r.longLetter);
        return;
    }
    // W39. Partner's double of our major, a six-card suit and 19 points: bid it.
    if (!r.pass && isPartnersLetter(g.auctionCharB) && isMajorLetter(r.ourBid[kCallStrain]) &&
        r.longLength >= 6 && cardOf(r.longLetter, 3) == kJack &&
        isActingSeatLetter(r.ourBid[kCallLetter]) && opponentCall && r.ourCallStrain == kNoStrain &&
        !isGameContract() && points >= 19) {
        r.make(r.longLetter);
        return;
    }
    const char theirSavedStrain = theirSavedCallA(kCallStrain);
    // W40. Their notrump over partner's bid: our suit with a good five-card suit.
    if (g.callLevel <= '2' && r.theirStrain != kUnset && g.auctionCharB == kUnset &&
        r.longLength >= 5 && cardOf(r.longLetter, 2) >= kJack &&
        isPartnersLetter(r.ourBid[kCallLetter]) && r.ourTopSuit != kNoStrain &&
        r.ourTopSuit != r.ourBid[kCallStrain] && isActingSeatLetter(r.ourCallA[kCallLetter]) &&
        opponentCall && r.ourCallStrain == kNoStrain && points >= 13 && !ourSideMadeJumpBid() &&
        theirSavedStrain == kNotrumpLetter && theirSavedCallA(kCallLetter) == r.theirBidder &&
        theirStage() < 3) {
        r.make(r.ourTopSuit);
        return;
    }
    // W41. Their suit over partner's 1NT answer doubled with 14 points and a stopper.
    if (!r.pass && g.callLevel >= '2' && r.theirStrain != kUnset && g.auctionCharB == kUnset &&
        r.longLength >= 5 && cardOf(r.longLetter, 2) >= kJack &&
        isActingSeatLetter(r.ourBid[kCallLetter]) &&
        r.ourBid[kCallStrain] == r.ourCallD[kCallStrain] && r.ourCallA[kCallLevel] == '1' &&
        callAStrain == kNotrumpLetter && isPartnersLetter(r.ourCallA[kCallLetter]) &&
        opponentCall && r.ourCallStrain == kNoStrain && !isGameContract() && g.bidderHcp >= 14 &&
        checkTheirJacobyTransfer(false) && theirSeatMark() != kUnset &&
        (g.callLevel >= '3' || !ourConvention("myForcing1NTF") || !ourConvention("myNegDblF")) &&
        theirStage() < 2 && !ourSideMadeJumpBid() && theirSavedCallA(kCallLetter) == kUnset) {
        r.doubleNow(true);
        return;
    }
    const bool notUsPartnerOrRedouble = !isActingSeatLetter(g.callBidder) &&
                                        !isPartnersLetter(g.callBidder) &&
                                        g.callBidder != kRedoubledMark;
    // W42. Our strong start with a two-suiter and 16 points: the second suit.
    if (!r.pass && r.ourBid[kCallStrain] == kUnset &&
        !isActingSeatLetter(r.ourCallA[kCallLetter]) && r.ourCallStrain == kNoStrain &&
        isActingSeatLetter(r.ourBid[kCallLetter]) && g.callLevel <= '2' && notUsPartnerOrRedouble &&
        r.theirStrain != kUnset && g.auctionCharB == kUnset &&
        equalTwoSuiterTopSuit() != kNoLevel && unbidSuitFiveOrGoodFourExcept() != kNoStrain &&
        g.bidderHcp >= 16) {
        r.make(unbidSuitFiveOrGoodFourExcept());
        return;
    }
    // W43. A two-suiter with 22 points: back to our first suit.
    if (!r.pass && twoSuiterBidSuit() != kNoLevel && !isActingSeatLetter(r.ourCallA[kCallLetter]) &&
        r.ourCallStrain == kNoStrain && isActingSeatLetter(r.ourBid[kCallLetter]) &&
        r.ourBid[kCallStrain] != r.ourCallD[kCallStrain] &&
        (g.callLevel <= '2' || (g.callLevel == '3' && r.ourCallD[kCallStrain] > g.callStrain)) &&
        notUsPartnerOrRedouble && points >= 22 && isActingSeatLetter(ourSeatMark())) {
        r.make(r.ourCallD[kCallStrain]);
        return;
    }
    // W44. Four of partner's repeated suit: raise it.
    if (!r.pass && g.callLevel <= '2' && r.ourCallD[kCallStrain] == r.ourBid[kCallStrain] &&
        isPartnersLetter(r.ourBid[kCallLetter]) && isPartnersLetter(r.ourCallD[kCallLetter]) &&
        isActingSeatLetter(r.ourCallA[kCallLetter]) && lengthOfSuit(ourLastBidStrainIndex()) >= 4) {
        g.bidDecidedFlag = 1;
        r.makeRecorded(r.ourCallD[kCallStrain]);
        return;
    }
    // W45. A strong six-card suit of ours with quick tricks, not vulnerable.
    if (!r.pass && r.ourTopSuit != kNoStrain && r.ourTopSuit == r.longLetter && r.longLength >= 6 &&
        cardOf(r.longLetter, 1) >= kKing && cardOf(r.longLetter, 2) >= kJack &&
        g.bidderExtraPoints >= 2 && r.ourCallStrain == kNoStrain &&
        isActingSeatLetter(r.ourBid[kCallLetter]) &&
        (g.callLevel <= '3' || (g.callLevel == '4' && g.callStrain < r.ourTopSuit)) &&
        notOurBidderPartnerOrRedouble(r) && points >= 12 && isActingSeatLetter(ourSeatMark()) &&
        !ourSideVulnerable() && !ourConvention("mySupportDbF")) {
        r.make(r.ourTopSuit);
    }
}

// W46 to W50: partner's double of their bid, and long majors.
void partnersDoubleRules(FourthCallSupportRun& r) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    // W46. A six-card suit with 16 points over their major: bid it, even after a pass.
    if (isPartnersLetter(g.auctionCharB) && r.longLength >= 6 && notPartnerDoubleOrUs() &&
        g.callBidder != kRedoubledMark && r.ourCallD[kCallLetter] == r.ourBid[kCallLetter] &&
        r.ourCallD[kCallStrain] != r.ourBid[kCallStrain] && g.callStrain < r.ourBid[kCallStrain] &&
        isMajorLetter(g.callStrain) && points >= 16 && (!r.pass || g.callStrain < r.longLetter)) {
        r.pass = 0;
        r.make('1', r.longLetter);
        return;
    }
    const bool partnerDoubledUs =
        isPartnersLetter(g.auctionCharB) && isSuitLetter(strainChar(r.callASuit)) &&
        r.ourTopSuit == kNoStrain && r.ourCallStrain == kNoStrain &&
        isActingSeatLetter(r.ourBid[kCallLetter]) && notOurBidderPartnerOrRedouble(r);
    const char otherMajor = otherMajorOf(r.theirBidStrain);
    // W47. Three of the other major headed by the queen with 16 points, not vulnerable.
    if (!r.pass && partnerDoubledUs && isMajorLetter(r.theirBidStrain) && holds(otherMajor, 3) &&
        cardOf(otherMajor, 1) >= kQueen &&
        (g.callLevel == '1' || (g.callLevel == '2' && isMinorLetter(g.callStrain))) &&
        points >= 16 && !ourSideVulnerable()) {
        r.make(otherMajor);
        return;
    }
    // W48. A seven-card minor with ten tricks over their three-level bid, not vulnerable.
    if (!r.pass && r.longLength >= 7 && r.ourTopSuit == kNoStrain &&
        isPartnersLetter(g.auctionCharB) && r.ourCallStrain == kNoStrain &&
        isActingSeatLetter(r.ourBid[kCallLetter]) && g.callLevel == '3' &&
        notOurBidderPartnerOrRedouble(r) && points >= 19 &&
        (r.longSuit == kClubs || r.longSuit == kDiamonds) && r.playingTricks() >= 10 &&
        !ourSideVulnerable()) {
        r.make(r.longLetter);
        return;
    }
    // W49. Four of the other major headed by the queen over their four-level bid.
    const bool otherMajorFour =
        (r.theirBidStrain == kHeartLetter && holds(kSpadeLetter, 4) &&
         cardOf(kSpadeLetter, 1) >= kQueen && g.callStrain < kSpadeLetter) ||
        (r.theirBidStrain == kSpadeLetter && holds(kHeartLetter, 4) &&
         cardOf(kHeartLetter, 1) >= kQueen && isMinorLetter(g.callStrain));
    if (!r.pass && partnerDoubledUs && otherMajorFour && g.callLevel == '4' &&
        g.callBidder != kDoubledMark && points >= 18) {
        r.make(otherMajor);
        return;
    }
    // W50. A seven-card major with ten tricks after partner's bid, not vulnerable.
    if (g.callLevel == '3' && r.ourTopSuit == kNoStrain &&
        isPartnersLetter(r.ourBid[kCallLetter]) && !isPartnersLetter(g.callBidder) &&
        !isActingSeatLetter(g.callBidder) && r.longLength >= 7 &&
        (r.longSuit == kSpades || r.longSuit == kHearts) && r.playingTricks() >= 10 &&
        !ourSideVulnerable()) {
        r.make(r.longLetter);
    }
}

// W51 to W61: strong hands with a void in their suit, cue bids and doubles of their slams.
void voidAndCueBidRules(FourthCallSupportRun& r) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    const bool opponentCall = !isPartnersLetter(g.callBidder) && !isActingSeatLetter(g.callBidder);
    const bool voidInTheirs = isSuitLetter(r.theirBidStrain) && lengthOf(r.theirBidStrain) == 0;
    // W51. A good seven-card suit and a void in theirs with 19 points: bid it.
    if (r.open() && (g.callLevel <= '3' || (g.callLevel == '4' && r.longLetter > g.callStrain)) &&
        opponentCall && !isActingSeatLetter(r.ourCallA[kCallLetter]) && points >= 19 &&
        r.longLength >= 7 && cardOf(r.longLetter, 1) >= kQueen && cardOf(r.longLetter, 2) >= kTen &&
        isActingSeatLetter(r.ourBid[kCallLetter]) && voidInTheirs) {
        r.make(r.longLetter);
        return;
    }
    // W52. A two-suiter with 19 points: back to our first suit.
    if (r.open() && g.callLevel <= '3' && r.ourCallD[kCallStrain] != r.ourBid[kCallStrain] &&
        opponentCall && !isActingSeatLetter(r.ourCallA[kCallLetter]) && points >= 19 &&
        isActingSeatLetter(r.ourBid[kCallLetter]) && equalTwoSuiterTopSuit() != kNoLevel) {
        r.make(r.ourCallD[kCallStrain]);
        return;
    }
    const bool quietPartner = r.ourCallStrain == kNoStrain && notPartnerDoubleOrUs() &&
                              points >= 19 && !partnerMadeJumpShift() &&
                              !isPartnersLetter(r.ourCallD[kCallLetter]);
    // W53. Our suit again with a void in theirs: five of a minor with 22 points.
    if (r.open() && r.ourTopSuit != kNoStrain && quietPartner && theirSeatMark() != kUnset &&
        r.ourBid[kCallStrain] != r.ourTopSuit && g.callLevel <= '4' &&
        r.ourCallD[kCallStrain] == r.ourTopSuit && voidInTheirs) {
        if (points >= 22 && isMinorLetter(r.ourTopSuit)) {
            setOurJumpBid();
            r.make('5', r.ourTopSuit);
            return;
        }
        r.make(r.ourTopSuit);
        return;
    }
    // W54. Partner's three-level suit raised with a void in theirs.
    if (r.open() && r.ourTopSuit == kNoStrain && quietPartner && theirSeatMark() == kUnset &&
        g.callLevel <= '3' && r.ourCallA[kCallLevel] == '3' &&
        isPartnersLetter(r.ourCallA[kCallLetter]) && voidInTheirs) {
        r.makeRecorded(r.ourCallA[kCallStrain]);
        return;
    }
    // W55. A six-card suit with ten tricks over their bid after partner's 1NT.
    if (r.open() && r.longLength >= 6 && r.playingTricks() >= 10 && r.ourTopSuit == kNoStrain &&
        quietPartner && theirSeatMark() != kUnset && r.ourCallA[kCallLevel] == '1' &&
        r.ourCallA[kCallStrain] == kNotrumpLetter &&
        (g.callLevel <= '2' || (g.callLevel == '3' && g.callStrain < r.longLetter))) {
        r.make(r.longLetter);
        return;
    }
    // W56. Their four-level contract doubled with 18 points and the trumps to beat it.
    if (r.open() && g.callLevel >= '4' && g.bidderHcp >= 18 && enoughTricksInContractSuit() &&
        lengthCoversCallLevel() && notPartnerDoubleOrUs() && g.callBidder != kRedoubledMark &&
        theirSeatMark() != kUnset && isActingSeatLetter(r.ourBid[kCallLetter]) &&
        isPartnersLetter(r.ourCallA[kCallLetter])) {
        r.doubleNow(true);
        return;
    }
    // W57. An eight-card suit with 19 points after partner's two-level answer.
    if (r.open() && r.longLength >= 8 && cardOf(r.longLetter, 4) >= kTen &&
        r.ourTopSuit == kNoStrain && quietPartner && theirSeatMark() != kUnset &&
        g.callLevel <= '4' && r.ourCallA[kCallLevel] == '2' && theirHighestSuitBid() != kNoStrain &&
        lengthOf(g.callStrain) <= 2) {
        r.make(r.longLetter);
        return;
    }
    const bool theirBidOverUs =
        r.ourCallStrain == kNoStrain && notPartnerDoubleOrUs() && theirSeatMark() != kUnset;
    // W58. Our strong two over their two-level bid: notrump with a stopper, else a new suit.
    if (r.open() && theirBidOverUs && theirSideFlagFBit() && isOurStrongTwoBid() &&
        g.bidderPoints >= 23 && g.callLevel == '2' && chooseNewSuitToBid() != kNoStrain) {
        r.make(checkTheirTransferOrBrozel(true) ? kNotrumpLetter : chooseNewSuitToBid());
        return;
    }
    // W59. A seven-card suit after our support double's answer: a jump with shortness.
    if (r.open() && r.ourCallStrain == kNoStrain && g.bidderHcp >= 15 && notPartnerDoubleOrUs() &&
        g.callLevel == '2' && r.longLength >= 7 && r.playingTricks() >= 9 &&
        theirSeatMark() != kUnset && isActingSeatLetter(r.ourBid[kCallLetter]) &&
        r.ourCallA[kCallLevel] == '1' && isPartnersLetter(r.ourCallA[kCallLetter]) &&
        isMajorLetter(r.ourTopSuit) && r.ourCallD[kCallLetter] == kDoubledMark &&
        ourConvention("mySupportDbF") && rhoIsPassedHand()) {
        if (points >= 19 && atMostOne(r.theirStrain)) {
            std::int32_t steps = 1;
            if (r.longLetter <= g.callStrain) ++steps;
            g.newBidLevel = static_cast<char>(g.callLevel + steps);
            setJumpShift(r.longLetter);
        }
        r.make(r.longLetter);
        return;
    }
    // W60. Cue bid of their suit with 19 points and shortness in it: game forcing.
    if (r.open() && r.ourCallStrain == kNoStrain && g.bidderPoints >= 19 &&
        notPartnerDoubleOrUs() && r.ourCallA[kCallLevel] == '1' &&
        isPartnersLetter(r.ourCallA[kCallLetter]) && r.ourTopSuit == kNoStrain &&
        theirHighestSuitBid() != kNoStrain && atMostOne(r.theirStrain)) {
        setOurSideFlagB();
        setOurSideGameForcing(1);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        r.make(r.theirBidStrain);
        return;
    }
    // W61. Their grand slam doubled with the ace of their suit.
    if (r.open() && r.ourCallStrain == kNoStrain && g.bidderPoints >= 19 &&
        notPartnerDoubleOrUs() && isPartnersLetter(r.ourCallA[kCallLetter]) && g.callLevel == '7' &&
        r.ourTopSuit != kNoStrain && theirSeatMark() != kUnset &&
        !isActingSeatLetter(r.ourBid[kCallLetter]) && theirHighestSuitBid() != kNoStrain &&
        cardOf(r.theirStrain, 1) == kAce) {
        r.doubleNow(true);
    }
}

}  // namespace

void fourthCallSupportLaterRules(FourthCallSupportRun& r) {
    strongHandRules(r);
    if (!r.ended && !r.decided) gameForcingAndLongSuitRules(r);
    if (!r.ended && !r.decided) partnersDoubleRules(r);
    if (!r.ended && !r.decided) voidAndCueBidRules(r);
}
