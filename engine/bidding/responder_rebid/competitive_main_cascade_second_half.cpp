// The main cascade of the fourth call's competitive rules, second half: ace asks and slams with
// a short suit, raises after our strong two, new suits and notrump over partner's suit, cue
// bids with the ace of their suit, and competition over an intermediate overcall. When none
// matches, the seat competes with a double or passes.
#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responder_rebid/competitive_context.h"
#include "engine/bidding/responder_rebid/side_suit_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// A singleton that is not a bare king, queen or jack.
bool lowSingleton() {
    return hasSingleton() && !singletonHonourNotAce();
}

// The first five conditions of C61 and C62: partner's call over our bid, no double around.
bool partnersCallOverOurBid(const CompetitiveContext& c) {
    return isPartner(c.ourCall.bidder) && isBidder(c.ourBid.bidder) && partnerIsPassedHand() &&
           !anOpponentHasDoubled() && isPartner(sharedGlobal().callBidder);
}

// C63 and C64: partner's four-level minor with five of it headed by the queen.
bool partnersFourLevelMinor(const CompetitiveContext& c) {
    const AGlobal& g = sharedGlobal();
    return isPartner(c.ourCall.bidder) && isBidder(c.ourBid.bidder) && !anOpponentHasDoubled() &&
           isPartner(g.callBidder) && c.ourBid.strain != c.ourCallA.strain &&
           g.combinedPoints >= 16 && c.ourCallLength >= 5 && g.callLevel == '4' &&
           isMinorLetter(c.ourCall.strain) && c.ourCallCard(1) >= kQueen &&
           theirSeatMark() != kUnset;
}

// C46. A long suit of six or more.
bool longSuitRules(CompetitiveContext& c, std::int32_t tricksAndLength) {
    AGlobal& g = sharedGlobal();
    if (c.longLength < 6) return false;
    // (a) Their double of our minor: a long minor of our own passes.
    if (isMinorLetter(c.longLetter) && tricksAndLength >= 10 && c.longLetter != c.ourBid.strain &&
        isPartner(c.ourCall.bidder) && isBidder(c.ourBid.bidder) &&
        c.ourCall.strain != c.ourBid.strain && theirSavedCallD(kCallStrain) == c.ourCallA.strain &&
        anOpponentHasDoubled()) {
        return c.passUnlessCompeting();
    }
    // (b) After our strong two and partner's pass: the long suit, a jump to four over their
    // two-level bid (else at the level already chosen).
    if (g.combinedPoints >= 23 && tricksAndLength >= 10 && g.callLevel <= '3' &&
        c.ourCall.strain == kNoStrain && isBidder(c.ourBid.bidder) && isOurStrongTwoBid() &&
        g.callBidder != kDoubledMark && !isBidder(g.callBidder)) {
        if (g.callLevel == '2') {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        return c.bid(c.longLetter);
    }
    // (c) Playing tricks enough: the long suit above partner's, or our major over his minor.
    if (tricksAndLength >= 10 &&
        (c.longLetter > c.ourCall.strain ||
         (isMajorLetter(c.longLetter) && isMinorLetter(c.ourCall.strain) && g.callLevel <= '4'))) {
        return c.bid(c.longLetter);
    }
    return false;
}

// C50. Their three-level bid over our agreed suit: a cue bid with both aces, else our suit
// below game, else a pass.
bool cueBidOrOurSuit(CompetitiveContext& c) {
    if (c.ourCallCard(1) == kAce && c.ourCallCard(2) < kQueen && cardOf(c.theirStrain, 1) == kAce) {
        raiseAlert(sharedGlobal().alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        return c.bid(c.theirStrain);
    }
    if (!isGameContract()) return c.bid(c.ourCall.strain);
    return c.passNow();
}

// C58. No suit of ours named, their suit and the other major and minor stopped: notrump over
// partner's notrump, a long suit or preference over partner's four-level call.
bool notrumpOrPreference(CompetitiveContext& c, std::int32_t tricksAndLength) {
    AGlobal& g = sharedGlobal();
    const bool stopped = c.theirStrain != kUnset && majorAndMinorStopped() && !hasVoid();
    const bool partnersCall = isPartner(g.callBidder);
    // (a) Partner's notrump below the three level: notrump, a jump to three over one.
    if (c.ourCall.strain == kNotrumpLetter && g.bidderPoints >= 19 && c.ourCall.level != '3' &&
        partnersCall && stopped) {
        if (g.callLevel == '1') {
            g.newBidLevel = '3';
            setOurJumpBid();
        }
        return c.bid(kNotrumpLetter);
    }
    // (b) Partner's four-level call in a new suit: our long suit, his suit, ours, or his first.
    const bool byPartnerOfCallA = c.ourCall.bidder == c.ourCallA.bidder;
    const std::int32_t recorded = lengthInOurRecordedStrain();
    if (byPartnerOfCallA && c.ourCallA.strain != c.ourCall.strain &&
        c.ourCallA.strain != kNotrumpLetter && g.bidderHcp >= 13 && c.ourCall.level == '4' &&
        !isGameContract() && partnersCall && stopped) {
        if (c.longLength >= 6 && tricksAndLength >= 10 && c.longLetter > c.ourCall.strain) {
            return c.bid(c.longLetter);
        }
        if (recorded <= c.ourCallLength - 2) return c.bidAndRecord(c.ourCall.strain);
        if (c.ourCall.strain == kNoStrain || isMajorLetter(c.ourCall.strain) ||
            isMinorLetter(c.ourCallA.strain) || recorded < 3) {
            return c.bidAndRecord(c.ourBid.strain);
        }
        return c.bidAndRecord(c.ourCallA.strain);
    }
    // (c) Otherwise partner's major raised with four opposite a passed hand, or partner's
    // saved major preferred over their three-level bid.
    if (isMajorLetter(c.ourCall.strain) && byPartnerOfCallA &&
        c.ourCallA.strain != c.ourCall.strain && c.ourCallA.strain != kNotrumpLetter &&
        g.bidderHcp >= 13 && c.ourCall.level <= '2' && partnersCall && c.theirStrain != kUnset &&
        c.ourCallLength >= 4 && partnerIsPassedHand()) {
        return c.bidAndRecord(c.ourCall.strain);
    }
    if (c.theirCallA.level == '3' && isMinorLetter(c.ourCall.strain) &&
        c.ourCall.strain != c.theirCallA.strain && theirHighestSuitBid() != kNoStrain &&
        byPartnerOfCallA && isMajorLetter(c.ourCallA.strain) &&
        c.ourCallA.strain != c.ourCall.strain && g.bidderHcp >= 13 && c.ourCall.level <= '4' &&
        partnersCall && c.ourCallLength <= 4 &&
        (recorded >= 3 || (recorded == 2 && cardOf(c.ourBid.strain, 1) >= kQueen)) &&
        !partnerIsPassedHand()) {
        return c.bidAndRecord(c.ourCallA.strain);
    }
    return false;
}

bool secondHalf(CompetitiveContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const bool partnersCall = isPartner(g.callBidder);
    const bool ourBidByUs = isBidder(c.ourBid.bidder);
    const bool sameBidder = c.ourBid.bidder == c.ourCallA.bidder;
    const std::int32_t tricksAndLength = playingTricksLongSuit() + c.longLength;

    // C38. An ace ask with a singleton in their suit and the aces for it.
    if (sameBidder && c.ourBid.strain != c.ourCallA.strain && c.ourTopSuit != kNoStrain &&
        c.ourCallA.level == '2' && c.ourCallLength >= 5 && cp >= 19 && c.theirStrain != kUnset &&
        suitWithLength(1) == c.theirBid.strain &&
        (cp >= 22 || (!singletonHonourNotAce() && !partnerIsPassedHand())) &&
        (aceCount() >= 2 ||
         (aceCount() >= 1 && c.ourTopSuit != kClubLetter && holdsKingInOurHighestSuit())) &&
        !hasVoid() && g.callLevel <= '4' && (c.theirCallA.bidder == kUnset || !ourSideBidFlag())) {
        return c.aceAsk();
    }
    // C39. A jump to 3NT over partner's two-level raise of our minor.
    if (isMinorLetter(c.ourTopSuit) && sameBidder && c.ourBid.strain != c.ourCallA.strain &&
        c.ourCallA.level == '2' && c.ourCallLength <= 6 && g.bidderHcp >= 19 &&
        g.callLevel == '2' && c.theirCallA.bidder == kUnset && partnersCall &&
        g.callStrain == c.ourTopSuit && !g.auctionFlagE && checkTheirTransferOrBrozel(true) &&
        !hasVoid()) {
        c.bid('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return true;
    }
    // C40. Our suit again with five of partner's after his two-level answer.
    if (sameBidder && c.ourBid.strain != c.ourCallA.strain && c.ourTopSuit != kNoStrain &&
        c.ourCallA.level == '2' && c.ourCallLength >= 5 &&
        ((isMajorLetter(c.ourTopSuit) && cp >= 15) || (cp >= 18 && isMinorLetter(c.ourTopSuit))) &&
        !isGameContract() &&
        (cp >= 16 || c.theirCallA.strain != c.ourCallA.strain || c.theirCallA.level >= '2') &&
        (!partnersCall || g.callStrain != c.ourTopSuit || cp >= 19 || !g.auctionFlagE ||
         c.theirBid.strain == c.theirStrain || checkTheirTransferOrBrozel(true) ||
         checkTheirTransferOrBrozel(false))) {
        return c.bid(c.ourTopSuit);
    }
    // C41. Their four-level bid over their two-level opening: our suit.
    if (cp >= 17 && c.ourTopSuit != kNoStrain && ourSideFlagF() && g.callBidder != kDoubledMark &&
        !isBidder(g.callBidder) && !partnersCall && g.callLevel == '4') {
        return c.bid(c.ourTopSuit);
    }
    // C42. Partner's suit raised with four cards and 15 points.
    if (c.ourTopSuit == kNoStrain && c.ourCallLength >= 4 && g.callLevel <= '2' && cp >= 15 &&
        (g.callStrain != c.theirStrain || !partnersCall)) {
        return c.bidAndRecord(c.ourCall.strain);
    }
    // C43. Partner bid their suit after our double of it: notrump with it stopped, else
    // partner's saved suit.
    if (c.ourCall.strain == c.theirBid.strain && c.theirCallA.bidder == kUnset &&
        c.theirBid.level <= '2' && !ourConvention("mySupportDbF") &&
        ourSavedCallD(kCallLetter) == c.ourCallA.bidder &&
        ourSavedCallD(kCallStrain) == c.theirBid.strain) {
        if (checkTheirTransferOrBrozel(true)) return c.bid(kNotrumpLetter);
        return c.bidAndRecord(c.ourCallA.strain);
    }
    // C44. A long suit with a void over a passed partner's 3NT.
    if (c.ourCallA.bidder == c.ourBid.bidder && ourBidByUs && c.ourCall.level == '3' &&
        c.ourCall.strain == kNotrumpLetter && isPartner(c.ourCall.bidder) && cp >= 20 &&
        c.longLength >= 6 && c.longCard(1) >= kJack && hasVoid() && partnerIsPassedHand()) {
        return c.bid(c.longLetter);
    }
    // C45. Notrump when short in partner's minor and their suit held.
    const bool shortInPartnersMinor =
        (c.ourCall.strain == kDiamondLetter && lengthOf(kDiamondLetter) < 4) ||
        (c.ourCall.strain == kClubLetter && lengthOf(kClubLetter) < 3);
    if (c.ourCallA.bidder != c.ourBid.bidder && c.ourCall.strain == c.ourCallA.strain &&
        shortInPartnersMinor && g.callLevel <= '3' && isPartner(c.ourCall.bidder) &&
        c.ourCall.level == '3' && c.ourCall.strain != c.ourBid.strain && ourBidByUs &&
        g.bidderHcp >= 12 && !hasVoid() && !hasSingleton() && c.theirStrain != kUnset &&
        ((theirSavedCallA(kCallLetter) == kUnset && checkTheirTransferOrBrozel(true)) ||
         (theirHighestSuitBid() != kNoStrain && checkTheirJacobyTransfer(true)))) {
        return c.bid(kNotrumpLetter);
    }
    // C46. A long suit.
    if (longSuitRules(c, tricksAndLength)) return true;
    // C47. Game in our major with 19 high-card points.
    if (g.bidderHcp >= 19 && isMajorLetter(c.ourTopSuit) && partnersCall && !isGameContract()) {
        return c.bid('4', c.ourTopSuit);
    }
    // C48. Partner's two-level raise of our five-card major.
    if (isMajorLetter(c.ourTopSuit) && partnersCall && g.callStrain == c.ourTopSuit &&
        g.callLevel == '2' && lengthOfSuit(c.ourCallSuit) >= 5) {
        if (cp >= 15 && isPartner(g.redoublerLetter) && theirSideBidFlag() &&
            ourConvention("myModernTkOutResponseF")) {
            setOurJumpBid();
            return c.bid('4', c.ourTopSuit);
        }
        if (cp >= 16) return c.bid(c.ourTopSuit);
    }
    // C49. Six in partner's suit with 29 points, three aces and a void in theirs.
    if (c.ourTopSuit == kNoStrain && cp >= 29 && c.longLength >= 6 && c.ourCallLength >= 3 &&
        c.longCard(3) == kQueen && aceCount() == 3 && suitWithLength(0) == c.theirStrain) {
        return c.bidAndRecord('6', c.ourCall.strain);
    }
    // C50. Their three-level bid over our agreed suit.
    if (c.ourTopSuit == c.ourBid.strain && c.ourBid.strain == c.ourCall.strain &&
        c.theirBid.level >= '3' && cp >= 13 && c.ourCallLength <= 4) {
        return cueBidOrOurSuit(c);
    }
    // C51. An ace ask in our agreed suit at the four level.
    if (c.ourCall.strain == c.ourTopSuit && c.ourCall.strain > kClubLetter && cp >= 25 &&
        c.ourCall.level == '4' && aceCount() >= 2 && lowSingleton() && !slamAskUnsafe()) {
        return c.aceAsk();
    }
    // C52. An ace ask in partner's four-level suit; partner's suit is recorded as ours.
    if (c.theirStrain != kUnset && c.ourTopSuit == kNoStrain && c.ourCall.strain != c.theirStrain &&
        c.ourCall.strain == c.ourCallA.strain && cp >= 19 && c.ourCall.level == '4' &&
        c.ourCallLength >= 3 &&
        (aceCount() >= 3 ||
         (aceCount() >= 2 && (c.ourCallCard(1) == kKing || c.ourCallCard(2) == kKing))) &&
        lowSingleton() && !slamAskUnsafe()) {
        askForAcesFourNotrump(c.ready, c.strain);
        if (c.ourCall.strain != kNotrumpLetter && partnersCall) {
            raiseOurHighestSuitBid(c.ourCall.strain);
        }
        if (c.ready) return true;
        return c.competeOrPass();
    }
    // C53. Partner's three-level raise of our suit with three aces and a singleton.
    if (c.ourCall.strain == c.ourTopSuit && c.ourCall.strain >= kDiamondLetter &&
        c.ourCallLength >= 4 && cp >= 20 && c.ourCall.level == '3' && aceCount() >= 3 &&
        lowSingleton() && ourSeatMark() == kUnset && ourBidByUs) {
        return c.bidAndRecord(c.ourCall.strain);
    }
    // C54. A long suit of our own above partner's four-level suit.
    if (c.ourTopSuit == kNoStrain && c.longLength >= 6 && tricksAndLength >= 9 &&
        c.ourCallLength <= 2 && cp >= 20 && c.ourCall.level == '4' &&
        c.ourCall.strain < c.longLetter && lowSingleton() && ourSeatMark() == kUnset &&
        ourBidByUs) {
        return c.bid(c.longLetter);
    }
    // C55. Partner's saved suit preferred over his four-level call.
    if (g.auctionLetters[3] == kUnset && c.ourTopSuit == kNoStrain && partnersCall &&
        c.longLength <= 6 && lengthInOurRecordedStrain() > c.ourCallLength + 1 &&
        isPartner(c.ourCallA.bidder) && c.ourCall.strain < c.ourCallA.strain &&
        c.ourCallLength <= 2 && cp >= 13 && c.ourCall.level == '4' && lowSingleton() &&
        ourSeatMark() == kUnset && ourBidByUs && g.auctionLetterPair[1] == kNoStrain &&
        g.auctionLetterPair[2] == kNoStrain && !sideCueBidMade()) {
        return c.bidAndRecord(c.ourCallA.strain);
    }
    // C56. A long minor headed by the ace over partner's 3NT: ace ask without the switches.
    if (c.ourTopSuit == kNoStrain && c.longLength >= 7 && g.bidderHcp >= 13 && partnersCall &&
        g.callStrain == kNotrumpLetter && g.callLevel == '3' &&
        (c.longSuit == kClubs || c.longSuit == kDiamonds) && c.longCard(1) == kAce &&
        c.ourCall.strain == kNotrumpLetter && tricksAndLength > 10 && c.theirBid.level == '2' &&
        c.theirCallA.bidder == c.theirBid.bidder && lengthOf(c.theirBid.strain) <= 1 &&
        theirSeatMark() != kUnset) {
        suspendConventionSwitches();
        return c.aceAsk();
    }
    // C57. Our major again with a long major headed by the ace and short in their suit.
    if (c.ourTopSuit != kNoStrain && c.longLength >= 6 && g.bidderHcp >= 13 && partnersCall &&
        g.callStrain == c.ourTopSuit && (c.longSuit == kSpades || c.longSuit == kHearts) &&
        c.longCard(1) == kAce && c.ourCall.strain != kNotrumpLetter && g.callLevel == '3' &&
        theirSideBidFlag() && lengthOf(c.theirCallA.strain) <= 1) {
        return c.bid(c.ourTopSuit);
    }
    // C58. No suit of ours named: notrump or partner's suits.
    if (c.ourTopSuit == kNoStrain && notrumpOrPreference(c, tricksAndLength)) return true;
    // C59. Our five-card major again over their three-level bid, opposite a passed partner.
    if (c.ourCall.strain != c.theirCallA.strain && isMajorLetter(c.ourTopSuit) &&
        c.ourTopSuit == c.ourCall.strain && c.theirCallA.level == '3' &&
        theirHighestSuitBid() == kNoStrain && c.ourCall.bidder != c.ourCallA.bidder &&
        c.ourCallA.strain != c.ourCall.strain && c.ourCallA.strain != kNotrumpLetter && cp >= 22 &&
        c.ourCall.level <= '3' && !partnersCall && c.ourCallLength >= 5 && partnerIsPassedHand() &&
        theirSideBidFlag()) {
        return c.bid(c.ourTopSuit);
    }
    // C60. Our long minor again after partner's redouble.
    if (c.longLength >= 5 && isMinorLetter(c.longLetter) && c.longLetter == c.ourBid.strain &&
        isPartner(c.ourCall.bidder) && ourBidByUs && c.ourCall.strain != c.ourBid.strain &&
        !anOpponentHasDoubled() && partnersCall && isPartner(g.redoublerLetter) &&
        (c.ourCall.strain == c.theirCallA.strain || c.ourCall.strain == c.theirStrain)) {
        return c.bid(c.longLetter);
    }
    // C61. Partner's four-level minor over their intermediate overcall: raised with three.
    if (partnersCallOverOurBid(c) && cp >= 22 && c.ourCallLength >= 3 &&
        c.theirCallA.bidder == kUnset && c.theirBid.level == '3' &&
        isMajorLetter(c.ourBid.strain) && c.ourBid.strain != c.ourCallA.strain &&
        g.callLevel == '4' && isMinorLetter(c.ourCall.strain) && c.ourCallCard(2) >= kQueen &&
        theirConvention("myint_OvercallF")) {
        return c.bidAndRecord(c.ourCall.strain);
    }
    // C62. As C61 with five of partner's minor headed by the queen.
    if (partnersCallOverOurBid(c) && cp >= 20 && c.ourCallLength >= 5 &&
        c.theirCallA.bidder == c.theirBid.bidder && isMajorLetter(c.ourBid.strain) &&
        c.ourBid.strain != c.ourCallA.strain && g.callLevel == '4' &&
        isMinorLetter(c.ourCall.strain) && c.ourCallCard(1) >= kQueen &&
        theirConvention("myint_OvercallF")) {
        return c.bid(c.ourCall.strain);
    }
    // C63. Partner's four-level minor after they outbid our saved suit.
    if (partnersFourLevelMinor(c) && !partnerIsPassedHand() &&
        c.theirCallA.strain == c.ourCallA.strain && c.ourCallA.level < c.theirCallA.level) {
        return c.bid(c.ourCall.strain);
    }
    // C64. As C63 opposite a passed partner, short in their suit.
    if (partnersFourLevelMinor(c) && partnerIsPassedHand() && c.theirCallA.strain == kUnset &&
        lengthOf(c.theirStrain) <= 1) {
        return c.bid(c.ourCall.strain);
    }
    // C65. The other major after our double of their major, with a doubleton honour in
    // partner's suit.
    const char otherMajor = otherMajorThanTheirStrain();
    if (g.auctionCharB == kUnset && c.ourCall.bidder == kDoubledMark && c.ourCall.level <= '2' &&
        isMajorLetter(c.ourCall.strain) && ourBidByUs && theirSeatMark() != kUnset &&
        ((g.callBidder == kDoubledMark && g.callStrain == c.ourCall.strain) ||
         (g.callLevel == '3' && otherMajor > g.callStrain)) &&
        lengthOfSuit(c.callASuit) >= 2 && workRank(c.callASuit, 1) >= kKing) {
        raiseOurHighestSuitBid(otherMajor);
        return c.bid(otherMajor);
    }
    return false;
}

}  // namespace

void competitiveMainCascadeSecondHalf(CompetitiveContext& c) {
    if (secondHalf(c)) return;
    // Otherwise: compete or pass.
    c.competeOrPass();
}
