// After our major response with support doubles played: partner's answer to our own double or
// the bidder's redouble, a long suit after their 2NT, game in partner's minor, and the ace ask.
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/convention_groups.h"
#include "engine/bidding/responder_rebid/convention_terms.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/play_state.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

using namespace convention_rules;

namespace {

constexpr std::int32_t kTailFirstReplies = 88;
constexpr std::int32_t kTailMichaels = 92;

// Bid the suit at the cheapest level and make it our agreed suit.
ConventionRoute raiseAndBid(ConventionContext& c, char level, char strain) {
    raiseOurHighestSuitBid(strain);
    return bidAndEnd(c, level, strain);
}

// Situation A: the opponents bid on after partner's double of our suit's overcall, and
// partner, the seat of our saved call, answered.
bool situationA(const ConventionContext& c) {
    return supportDoubleStart(c) && sharedGlobal().callLevel <= '2' && theirSeatMark() != kUnset &&
           c.theirBidSeat != kUnset && isActing(c.lastBidSeat) && lhoIsPassedHand() &&
           c.lastCallSeat == c.savedASeat;
}

// R47. Partner did not repeat our major and we hold short support.
ConventionRoute shortSupportAnswer(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    // Notrump with a good hand over partner's jump-shift notrump.
    if (c.lastCallStrain == kNotrumpLetter && g.callLevel <= '3' && g.bidderPoints >= 15 &&
        g.bidderHcp >= 13 && !hasVoid() && partnerMadeJumpShift()) {
        return bidAndEnd(c, '1', kNotrumpLetter);
    }
    // Our major again with four cards of it.
    if (c.lastCallStrain < c.savedAStrain && g.callLevel <= '2' && c.lastCallSuitLength <= 2 &&
        cardOf(c.savedAStrain, 4) != kNoCard) {
        return raiseAndBid(c, '1', c.savedAStrain);
    }
    // Partner bid their suit: the tail's replies.
    if (c.lastCallStrain == c.theirBidStrain && isPartner(g.callBidder)) {
        return ConventionRoute::tailFrom(kTailFirstReplies);
    }
    // Our major when it is clearly longer than partner's suit.
    const std::int32_t ourLength = lengthInOurRecordedStrain();
    if (c.lastCallSeat == c.savedASeat && isPartner(g.callBidder) &&
        c.lastCallStrain != c.savedAStrain && g.callLevel <= '2' && c.lastCallSuitLength <= 2 &&
        ourLength >= 3 && ourLength > c.lastCallSuitLength + 1) {
        return raiseAndBid(c, '1', c.savedAStrain);
    }
    // Notrump with a five-card minor over partner's jump-shift 2NT after their one-level bid.
    if (g.levelAdvanced && c.lastCallStrain == kNotrumpLetter && g.callLevel == '2' &&
        c.longLength == 5 && isMinorLetter(c.longSuitLetter) && g.bidderPoints >= 14 &&
        g.bidderHcp >= 13 && !hasVoid() && partnerMadeJumpShift() && c.theirBidLevel == '1' &&
        ourLength <= 2) {
        return bidAndEnd(c, '1', kNotrumpLetter);
    }
    return passThenTail(c, kTailMichaels);
}

// R48. Partner bid a new suit that we support.
ConventionRoute supportForPartnersNewSuit(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastCallLevel == '2' && isMinorLetter(c.lastCallStrain) && !actingOrDummyHasVoid() &&
        g.callLevel <= '3' && checkTheirTransferOrBrozel(true)) {
        return bidAndEnd(c, g.bidderHcp >= 19 ? '3' : '1', kNotrumpLetter);
    }
    if (c.lastCallStrain == c.theirBidStrain && c.theirSavedSeat == kUnset &&
        c.savedESeat == kUnset && ourSideFlagB()) {
        if (checkTheirTransferOrBrozel(true)) return bidAndEnd(c, kNotrumpLetter);
        raiseOurHighestSuitBid(c.savedAStrain);
        return bidAndEnd(c, c.savedAStrain);
    }
    return raiseAndBid(c, '1', c.lastCallStrain);
}

ConventionRoute answerInSituationA(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    // R46. Raise partner's repeat of our major: game with 15 points over his two-level bid.
    if (c.lastCallSuitLength >= 2 && c.lastCallStrain == c.savedAStrain) {
        if (g.combinedPoints >= 15 && c.lastCallLevel == '2' && g.callLevel <= '3') {
            setOurJumpBid();
            return raiseAndBid(c, '4', c.lastCallStrain);
        }
        return raiseAndBid(c, '1', c.lastCallStrain);
    }
    // R47.
    if (c.lastCallSuitLength <= 3 || c.lastCallStrain == c.savedAStrain) {
        return shortSupportAnswer(c);
    }
    // R48.
    return supportForPartnersNewSuit(c);
}

// Situation B: the bidder redoubled and the opponents bid on; our major again.
bool situationB(const ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    return supportDoubleStart(c) && c.theirBidSeat != kUnset && theirSideBidFlag() &&
           isActing(c.lastBidSeat) && lhoIsPassedHand() && !isPartner(g.callBidder) &&
           !isActing(g.callBidder) && isMajorLetter(c.highSuit) && isActing(g.redoublerLetter);
}

// Situation C: after our penalty double partner passed their 2NT, and we hold a long suit.
bool situationC(const ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    return ourConvention("mySupportDbF") && c.longSuit != c.highSuitIndex && c.longLength >= 6 &&
           ourSavedCallD(kCallLetter) == kDoubledMark && c.lastCallStrain == kNoStrain &&
           isMajorLetter(c.savedAStrain) && isMajorLetter(c.lastBidStrain) && lhoIsPassedHand() &&
           c.savedALevel <= '2' && c.theirBidLevel == '2' && c.theirBidStrain == kNotrumpLetter &&
           isActing(c.lastBidSeat) && !isActing(g.callBidder) && isMajorLetter(c.highSuit);
}

// The level for our long suit over their three-level rescue: game with eight cards, or seven
// with the ten third, unless we hold two cards in both minors; the cheapest with a good six;
// none ('0') otherwise.
char longSuitLevel(char suit) {
    const bool twoInBothMinors = lengthOf(kDiamondLetter) >= 2 && lengthOf(kClubLetter) >= 2;
    if ((cardOf(suit, 8) != kNoCard || (cardOf(suit, 7) != kNoCard && cardOf(suit, 3) >= kTen)) &&
        !twoInBothMinors) {
        return '4';
    }
    if (cardOf(suit, 6) != kNoCard && cardOf(suit, 1) >= kQueen && cardOf(suit, 2) >= kTen) {
        return '1';
    }
    return '0';
}

// R50. After their 2NT: our long suit when they ran to the three level, else double or pass.
// The call is kept as our saved call F.
ConventionRoute afterTheirTwoNotrump(ConventionContext& c) {
    if (c.theirSavedLevel == '3') {
        const char level = longSuitLevel(c.longSuitLetter);
        if (level != '0') {
            sharedGlobal().newBidLevel = level;
            c.strain = c.longSuitLetter;
            makeCall(c.strain);
            c.decided = 1;
            saveCallF();
            return ConventionRoute::ended();
        }
    }
    if ((lengthCoversCallLevel() && enoughTricksInContractSuit()) || c.theirSavedLevel > '3') {
        return doubleAndEnd(c, true, true);
    }
    c.passWanted = 1;
    saveCallF();
    return ConventionRoute::ended();
}

// Situation D: partner's doubled minor is long enough for game in it.
bool situationD(const ConventionContext& c) {
    if (sharedGlobal().combinedPoints < 16 || !theirDoubleStands(c)) return false;
    const std::int32_t clubsNeeded = ourConvention("myACOLF") ? 6 : 5;
    return (c.lastBidStrain == kClubLetter && lengthOf(kClubLetter) >= clubsNeeded) ||
           (c.lastBidStrain == kDiamondLetter && lengthOf(kDiamondLetter) >= 5);
}

// Situation E: slam values opposite partner's doubled bid.
bool situationE(const ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    return theirDoubleStands(c) && !partnerHasDoubled() && g.auctionCharB == kUnset &&
           (g.combinedPoints >= 19 ||
            (combinedBetween(16, 18) && hasSingleton() && !singletonHonourNotAce())) &&
           aceCount() >= 2 && !slamAskUnsafe();
}

}  // namespace

ConventionRoute furtherSupportDoubleSituations(ConventionContext& c) {
    // R46 to R48. Partner answered after the opponents bid on.
    if (situationA(c)) return answerInSituationA(c);

    // R49. Our major again after our redouble.
    if (situationB(c)) return bidAndEnd(c, '1', c.highSuit);

    // R50. After their 2NT.
    if (situationC(c)) return afterTheirTwoNotrump(c);

    // R51. Game in partner's minor.
    if (situationD(c)) {
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(c.lastBidStrain);
        return bidAndEnd(c, '4', c.lastBidStrain);
    }

    // R52. Ask for aces.
    if (situationE(c)) {
        askForAcesFourNotrump(c.callChosen, c.strain);
        return bidAndEnd(c, c.strain);
    }
    return ConventionRoute::next();
}
