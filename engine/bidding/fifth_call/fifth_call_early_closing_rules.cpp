// The last stretch of the fifth call's early rules: partner's four-level call after our
// support double, the passes that settle competitive auctions, a penalty double of a long
// holding, our long suit, the 2NT rebid choices and the new-minor-forcing rebids.
#include "engine/bidding/fifth_call/fifth_call_early_context.h"
#include "engine/bidding/fifth_call/fifth_call_early_terms.h"
#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

using early_terms::currentBidIsPartners;
using early_terms::isActing;

bool lastCallIs(const FifthCallEarlyContext& c, char level, char strain) {
    return c.lastCallLevel == level && c.lastCallStrain == strain;
}
bool savedDIs(const FifthCallEarlyContext& c, char level, char strain) {
    return c.savedDLevel == level && c.savedDStrain == strain;
}
bool longestIsMinor(const FifthCallEarlyContext& c) {
    return c.longIdx == kClubs || c.longIdx == kDiamonds;
}
bool longestIsMajor(const FifthCallEarlyContext& c) {
    return c.longIdx == kSpades || c.longIdx == kHearts;
}
Rank currentSuitCard(std::int32_t k) {
    return workRank(sharedGlobal().curSuit, k);
}
// A 4-3-3-3 with 13 points and at most 15 HCP, another shape (not 4-4-3-2) with 13 to 15 HCP,
// or a 4-4-3-2 with 14 or 15 HCP.
bool balancedRangeTest() {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    if (notFour333() == 0) return g.bidderPoints >= 13 && hcp <= 15;
    if (notFour432() == 0) return hcp >= 14 && hcp <= 15;
    return hcp >= 13 && hcp <= 15;
}

// Rule 29. Partner's four-level call over their bid after our support double: our suit back.
bool supportDoubleFourLevel(FifthCallEarlyContext& c) {
    const bool holding = c.lastCallLen >= 4 || (c.lastCallLen == 3 && currentSuitCard(2) >= kJack);
    if (!(!c.passWanted && c.highSuit != kNoStrain && c.savedDLetter == kDoubledMark && holding &&
          ourConvention("mySupportDbF") && c.slamState == kUnset &&
          !lastCallIs(c, '4', kNotrumpLetter) && ourSeatMark() == kUnset && c.savedALevel == '1' &&
          c.theirBidLetter != kUnset && c.theirBidLevel <= '2' && isActing(c.lastBidBidder) &&
          isMajorLetter(c.savedAStrain) && c.savedAStrain != c.lastCallStrain &&
          c.lastCallBidder == partnerLetter() && c.lastCallLevel == '4' &&
          (theirLastBidOutranksSavedCallA() || theirHighestSuitBid() != kNoStrain))) {
        return false;
    }
    if (c.lastBidStrain == c.highSuit && cardOf(c.savedAStrain, 1) < kTen) {
        earlyBid(c, c.highSuit);
    } else {
        raiseOurHighestSuitBid(c.savedAStrain);
        earlyBid(c, c.savedAStrain);
    }
    return true;
}

// Rules 29 to 35. Passes, raises and doubles.
bool passesRaisesAndDoubles(FifthCallEarlyContext& c) {
    AGlobal& g = sharedGlobal();
    // Rule 29.
    if (supportDoubleFourLevel(c)) return true;
    // Rule 30. Partner's longer new suit after our 1NT rebid, a minimum: pass.
    if (c.savedAStrain != c.lastCallStrain && isMinorLetter(c.lastBidStrain) &&
        savedDIs(c, '1', kNotrumpLetter) && c.recordedLen < c.lastCallLen && g.bidderPoints <= 14 &&
        !c.flagB && !partnerMadeJumpShift()) {
        earlyPass(c);
        return true;
    }
    // Rule 31. Our three-level double stood, partner moved to a suit we are short in: pass.
    if (c.savedDLetter == kDoubledMark && c.savedDLevel >= '3' && c.lastCallLen < 4 &&
        hasDoubled() && namesStrain(c.lastCallStrain) && c.lastCallStrain != c.savedDStrain) {
        earlyPass(c);
        return true;
    }
    if (!earlyOpen(c)) return false;
    // Rule 32. Partner's jump shift, a seven-card suit of our own short in his: our suit.
    const bool twoLevelStartAllows =
        !theirSideFlagFBit() || (ourConvention("myTwoWeakBidF") &&
                                 !(c.lastBidLevel == '2' && c.lastBidStrain == kClubLetter) &&
                                 !(ourConvention("myBenjF") && c.lastBidStrain == kDiamondLetter));
    if (c.lastCallStrain != kNotrumpLetter && partnerMadeJumpShift() && twoLevelStartAllows &&
        c.flagB && c.longLen >= 7 && cardOf(c.longSuit, 2) >= kTen && c.recordedLen <= 1 &&
        c.lastCallLen <= 1 && c.highSuit == kNoStrain) {
        earlyBidAt(c, '1', c.longSuit);
        return true;
    }
    // Rule 33. Their four-level bid in a suit we hold five times to the jack: double.
    const char bidder = g.callBidder;
    if (bidder != partnerLetter() && !isActing(bidder) && bidder != kDoubledMark &&
        bidder != kRedoubledMark && g.callLevel >= '4' && isSuitLetter(c.theirStrain) &&
        lengthOf(c.theirStrain) >= 5 && cardOf(c.theirStrain, 1) >= kJack && doubleIsLegalNow()) {
        recordDouble();
        recordDoubleOrRedouble();
        c.decided = 1;
        finishCallBookkeeping();
        return true;
    }
    const bool ourSeatMarked = ourSeatMark() == g.actingLetter;
    // Rule 34. Partner's 3NT opposite our marked seat, a long suit and a void: our suit.
    if (g.combinedPoints >= 19 && currentBidIsPartners() && ourSeatMarked &&
        lastCallIs(c, '3', kNotrumpLetter) && c.longLen >= 7 &&
        playingTricksLongSuit() + c.longLen >= 10 && hasVoid()) {
        earlyBid(c, c.longSuit);
        return true;
    }
    // Rule 35. Partner's notrump opposite our marked seat, a minimum: pass.
    if (g.bidderHcp <= 12 && currentBidIsPartners() && ourSeatMarked &&
        c.lastCallStrain == kNotrumpLetter) {
        earlyPass(c);
        return true;
    }
    return false;
}

// Rule 36c. The strain after partner's 2NT when notrump is not chosen outright; 'p' for the
// pass that ends the routine.
constexpr char kPassChoice = 'p';
char twoNotrumpRebidStrain(const FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    if (points >= 19 && c.longLen <= 5 && c.savedAStrain == kNotrumpLetter && !hasVoid()) {
        return kNotrumpLetter;
    }
    if (c.lastBidStrain == kDiamondLetter && c.longLen >= 6 &&
        (cardOf(c.longSuit, 2) == kKing || (cardOf(kDiamondLetter, 3) >= kTen && hcp <= 15)) &&
        lengthOf(kClubLetter) <= 2) {
        return kDiamondLetter;
    }
    if (c.longLen >= 6 && c.savedALevel == '1' && c.savedAStrain == kNotrumpLetter &&
        cardOf(c.longSuit, 1) >= kJack) {
        return c.longSuit;
    }
    const char twoSuiter = twoSuiterBidSuit();
    const bool fiveSpadesFourHearts = points >= 17 && notFive422() != 0 && c.longIdx == kSpades &&
                                      cardOf(kSpadeLetter, 2) >= kJack &&
                                      lengthOf(kSpadeLetter) == 5 && lengthOf(kHeartLetter) == 4;
    if (((twoSuiter != '0' && g.combinedPoints >= 22) || fiveSpadesFourHearts) &&
        namesStrain(c.savedDStrain)) {
        return c.savedDStrain;
    }
    if (c.savedALevel == '1') {
        const char u = unbidSuitFiveOrGoodFourExcept();
        if (hcp <= 15 && c.longLen <= 5 && !hasVoid() && !hasSingleton()) return kPassChoice;
        if (c.savedDStrain != c.lastBidStrain && points >= 17 && c.longLen >= 6 &&
            u == c.savedDStrain && namesStrain(c.lastBidStrain)) {
            return c.lastBidStrain;
        }
        if (hcp >= 17 && !hasVoid() && c.savedDStrain != c.lastBidStrain && u == c.savedDStrain &&
            lengthOf(kClubLetter) <= 1) {
            return kNotrumpLetter;
        }
    }
    return kClubLetter;
}

// Rules 36 and 37. Partner's 2NT.
bool twoNotrumpRebids(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    if (g.userCallMeaningA && lastCallIs(c, '2', kNotrumpLetter) && hcp < 20) {
        // 36a. A minimum minor hand short in partner's first suit: pass.
        if (longestIsMinor(c) && c.savedALevel == '1' && hcp <= 17 && c.longLen <= 5 &&
            !hasVoid() && suitWithLength(1) == c.savedAStrain) {
            earlyPassAndEnd(c);
            return true;
        }
        // 36b. Balanced or 5-4-2-2 without a long major, 16 HCP: notrump.
        const bool balancedNotrump =
            (isBalanced() && !(c.longLen >= 5 && longestIsMajor(c)) && hcp >= 16) ||
            (!isBalanced() && notFive422() == 0 && (c.longLen < 5 || longestIsMinor(c)) &&
             hcp >= 16);
        const char strain = balancedNotrump ? kNotrumpLetter : twoNotrumpRebidStrain(c);
        if (strain == kPassChoice) {
            earlyPassAndEnd(c);
            return true;
        }
        earlyBidAt(c, '1', strain);
        return true;
    }
    // Rule 37. Partner's 2NT in a game-forcing auction after our cue of their suit: notrump.
    if (c.lastBidBidder == partnerLetter() && lastCallIs(c, '2', kNotrumpLetter) && c.gameForcing &&
        c.savedDStrain == c.theirStrain && isActing(c.savedDLetter) && hcp < 20 &&
        (c.longLen < 6 || (c.longLen == 6 && longestIsMinor(c))) && !hasVoid()) {
        earlyBidAt(c, '1', kNotrumpLetter);
        return true;
    }
    return false;
}

// Rules 38 to 47. The new-minor-forcing rebids, and the help-suit slam ask.
void newMinorForcingClosingRules(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.theirBidLetter != kUnset) return;
    const bool nmf = ourConvention("myNwMinorF");
    const bool ourLastBid = isActing(c.lastBidBidder);
    const bool majorStart = isMajorLetter(c.savedAStrain);
    const bool afterOneNotrump = savedDIs(c, '1', kNotrumpLetter);
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    const bool twoLevelMinorCall = c.lastCallLevel == '2' && isMinorLetter(c.lastCallStrain);
    if (nmf && ourLastBid) {
        // Rule 38. Partner's 2C after our diamonds and 1NT, five or six diamonds: diamonds.
        if (lastCallIs(c, '2', kClubLetter) && afterOneNotrump &&
            c.lastBidStrain == kDiamondLetter && diamonds >= 5 && diamonds <= 6 && majorStart &&
            (hcp < 13 || c.recordedLen < 3)) {
            earlyBid(c, kDiamondLetter);
            return;
        }
        // Rules 39 and 40. Partner's 5NT or 4NT after our 2NT and jump shift: the grand or the
        // small slam in notrump.
        const bool slamShape = savedDIs(c, '2', kNotrumpLetter) && majorStart &&
                               isMinorLetter(c.lastBidStrain) && madeJumpShift() && isBalanced();
        if (slamShape && hcp >= 19 && lastCallIs(c, '5', kNotrumpLetter)) {
            earlyBidAt(c, '7', kNotrumpLetter);
            return;
        }
        if (slamShape && hcp >= 18 && lastCallIs(c, '4', kNotrumpLetter)) {
            earlyBidAt(c, '6', kNotrumpLetter);
            return;
        }
        // Rules 41 and 42. A doubleton in partner's major: the other major, or notrump.
        const bool doubletonShape = twoLevelMinorCall && afterOneNotrump && majorStart &&
                                    isMinorLetter(c.lastBidStrain) && c.highSuit == kNoStrain &&
                                    diamonds < 5 && !madeJumpShift() && !hasVoid();
        if (c.recordedLen == 2 && doubletonShape && hcp < 14) {
            earlyBid(c, c.savedAStrain == kSpadeLetter ? kHeartLetter : kSpadeLetter);
            return;
        }
        if (c.recordedLen < 3 && doubletonShape && balancedRangeTest()) {
            earlyBid(c, kNotrumpLetter);
            return;
        }
        // Rule 43. Three cards in partner's major, a minimum: raise it, a jump with 13 HCP.
        const bool otherMinor =
            (lastCallIs(c, '2', kClubLetter) && c.lastBidStrain == kDiamondLetter) ||
            (c.lastCallStrain == kDiamondLetter && c.lastBidStrain == kClubLetter);
        if (c.recordedLen == 3 && c.lastCallLevel == '2' && afterOneNotrump && majorStart &&
            otherMinor && g.bidderPoints < 14) {
            raiseOurHighestSuitBid(c.savedAStrain);
            if (hcp >= 13 && g.callLevel == '2') {
                setOurJumpBid();
                earlyBidAt(c, '3', c.savedAStrain);
            } else {
                earlyBid(c, c.savedAStrain);
            }
            return;
        }
    }
    // Rule 44. Partner's minor after our 2NT and jump shift, three of his major: raise it.
    if (nmf && c.highSuit == kNoStrain && isMinorLetter(c.lastCallStrain) &&
        savedDIs(c, '2', kNotrumpLetter) && majorOrNotrump(c.lastBidStrain) && majorStart &&
        c.recordedLen >= 3 && madeJumpShift()) {
        raiseOurHighestSuitBid(c.savedAStrain);
        earlyBid(c, c.savedAStrain);
        return;
    }
    // Rule 45. Partner's 2C after our diamonds, a doubleton in his major: raise it anyway.
    if (nmf && ourLastBid && c.recordedLen == 2 && lastCallIs(c, '2', kClubLetter) &&
        afterOneNotrump && majorStart && c.lastBidStrain == kDiamondLetter && g.bidderPoints < 14) {
        raiseOurHighestSuitBid(c.savedAStrain);
        earlyBid(c, c.savedAStrain);
        return;
    }
    // Rule 46. Help-suit slam ask in our agreed major.
    const char h = c.highSuit;
    if (c.savedDLevel <= '3' && !g.userCallMeaningA && isMajorLetter(h) && h != c.savedDStrain &&
        !c.gameForcing && ourConvention("myHelpSuitGF") && g.combinedPoints >= 22 &&
        ourSideMadeJumpBid() && !madeJumpShift() && !partnerMadeJumpShift() &&
        c.lastBidStrain == h && c.savedAStrain == h && c.lastCallStrain == h && !sideCueBidMade() &&
        g.callLevel == '4' && c.lastCallLevel == '4' && !slamAskUnsafe() && aceCount() >= 2) {
        askForAcesFourNotrump(c.decided, c.strain);
        makeCall(c.strain);
        return;
    }
    // Rule 47. Partner's new minor after our hearts and 1NT, a doubleton spade in the range:
    // notrump.
    if (nmf && ourLastBid && c.recordedLen == 2 && twoLevelMinorCall && afterOneNotrump &&
        c.lastBidStrain == kHeartLetter && c.highSuit == kNoStrain &&
        c.savedAStrain == kSpadeLetter && balancedRangeTest() && diamonds < 5 && !madeJumpShift() &&
        !hasVoid()) {
        earlyBid(c, kNotrumpLetter);
    }
}

}  // namespace

void earlyClosingRules(FifthCallEarlyContext& c) {
    if (c.ended || c.decided) return;
    // Rules 29 to 35. Passes, raises and doubles.
    if (passesRaisesAndDoubles(c)) return;
    if (!earlyOpen(c)) return;
    // Rules 36 and 37. Partner's 2NT.
    if (twoNotrumpRebids(c)) return;
    // Rules 38 to 47. New-minor-forcing rebids and the help-suit slam ask.
    newMinorForcingClosingRules(c);
}
