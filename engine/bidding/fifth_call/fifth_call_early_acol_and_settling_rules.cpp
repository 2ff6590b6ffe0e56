// The fifth stretch of the fifth call's early rules: the Acol rules of the later auction (long
// suits, the ace ask, the passes and Herbert negatives), the Benjamin pass, the advanced slam
// rule in a major agreed at the four level, the help-suit game try's answer and its pass, and
// the passes and notrump that settle auctions at the four and five levels.
#include <cstddef>

#include "engine/bidding/fifth_call/fifth_call_early_context.h"
#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/slam/slam_conversation.h"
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
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

// A strong Acol opening of ours has reached game.
bool acolGameReached() {
    return ourConvention("myACOLF") && ourStrongOpeningMark() && isGameContract();
}
bool aceTest() {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit());
}
bool lowOrAceSingleton() {
    return hasSingleton() && !singletonHonourNotAce();
}
bool savedAIs(const FifthCallEarlyContext& c, char level, char strain) {
    return c.savedALevel == level && c.savedAStrain == strain;
}

// Rule 1. A long suit headed by the ace, king, queen and jack after our strong opening: bid
// it, at the five level over partner's notrump.
bool longSolidSuit(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    const char suit = c.longSuit;
    const bool solid = c.longLen >= 6 && cardOf(suit, 1) == kAce && cardOf(suit, 2) == kKing &&
                       cardOf(suit, 3) == kQueen && cardOf(suit, 4) == kJack;
    if (!(g.callLevel <= '4' && c.lastCallLen <= 3 && acolGameReached() && solid)) return false;
    if (c.lastCallStrain == kNotrumpLetter) {
        if (c.savedDLevel == '3' && c.savedDStrain == suit) setOurJumpBid();
        earlyBidAt(c, '5', suit);
    } else {
        earlyBid(c, suit);
    }
    return true;
}

// Rule 2. A seven-card suit with the king second, two aces and singletons in the two suits
// bid: six of it.
bool slamWithTwoSingletons(FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!(acolGameReached() && g.callStrain != kNotrumpLetter && !partnerBidMeaning() &&
          c.highSuit == kNoStrain && c.savedAStrain != kUnset && losingTrickCount() <= 8 &&
          c.longLen >= 7 && cardOf(c.longSuit, 2) == kKing &&
          playingTricksLongSuit() + c.longLen >= 10 && hasTwoOrMoreSingletons() &&
          aceCount() == 2)) {
        return false;
    }
    const char first = suitWithLength(1);
    const std::int32_t second = secondSingletonSuit();
    const bool bidSuitsShort =
        (first == c.savedAStrain && second == strainIndex(c.lastCallStrain)) ||
        (first == c.lastCallStrain && second == strainIndex(c.savedAStrain));
    if (!bidSuitsShort) return false;
    earlyBidAt(c, '6', c.longSuit);
    return true;
}

// Rule 3. Eight cards and eleven tricks: game in the long suit.
bool gameInVeryLongSuit(FifthCallEarlyContext& c) {
    if (!(sharedGlobal().callLevel <= '5' && acolGameReached() && c.highSuit == kNoStrain &&
          c.longLen >= 8 && c.lastCallStrain < c.longSuit &&
          playingTricksLongSuit() + c.longLen >= 11)) {
        return false;
    }
    earlyBid(c, c.longSuit);
    return true;
}

// Rule 4. Partner's game in our suit with slam values: the ace ask.
bool acolAceAsk(FifthCallEarlyContext& c) {
    if (!(c.savedAStrain != kNotrumpLetter && acolGameReached() && c.highSuit != kNoStrain &&
          c.highSuit == c.lastCallStrain && sharedGlobal().combinedPoints >= 22 && aceTest() &&
          !slamAskUnsafe())) {
        return false;
    }
    askForAcesFourNotrump(c.decided, c.strain);
    makeCall(c.strain);
    return true;
}

// Rule 5's exceptions: game in our suit with slam values and shortness, or three aces outside
// the top of our first suit.
bool acolPassExcepted(const FifthCallEarlyContext& c) {
    if (!(c.highSuit != kNoStrain && c.lastCallStrain == c.highSuit)) return false;
    const std::int32_t aces = aceCount();
    const bool slamValues =
        sharedGlobal().combinedPoints >= 21 && lowOrAceSingleton() && aces >= 2 && !slamAskUnsafe();
    const bool threeAces =
        c.savedAStrain != kNotrumpLetter && aces == 3 && cardOf(c.savedAStrain, 1) != kAce;
    return slamValues || threeAces;
}

// Rules 1 to 6. The Acol rules, with no slam conversation or cue bid under way.
bool acolRules(FifthCallEarlyContext& c) {
    if (!(c.slamState == kUnset && !sideCueBidMade())) return false;
    // Rule 1. Long solid suit.
    if (longSolidSuit(c)) return true;
    // Rule 2. Slam in a long suit with two singletons.
    if (slamWithTwoSingletons(c)) return true;
    // Rule 3. Game in a very long suit.
    if (gameInVeryLongSuit(c)) return true;
    // Rule 4. Ace ask.
    if (acolAceAsk(c)) return true;
    // Rule 5. Acol pass.
    if (acolGameReached() && !acolPassExcepted(c)) {
        earlyPass(c);
        return true;
    }
    // Rule 6. Herbert negative.
    const bool herbert =
        ourConvention("myHerbF") ? isStepAboveOurTwoBid() : savedAIs(c, '2', kNotrumpLetter);
    if (acolGameReached() && herbert) {
        earlyPass(c);
        return true;
    }
    return false;
}

// Rule 7. Our Benjamin 2D game reached after partner's clubs: pass.
bool benjaminPass(const FifthCallEarlyContext& c) {
    return c.highSuit != kNoStrain && c.slamState == kUnset && !sideCueBidMade() &&
           ourConvention("myBenjF") && theirSideFlagFBit() && isGameContract() &&
           savedAIs(c, '2', kDiamondLetter) && c.lastBidStrain == kClubLetter;
}

// Rule 8's conditions for the slam to be open.
bool advancedSlamOpen(const FifthCallEarlyContext& c) {
    if (!theirSideFlagFBit()) return !slamAskUnsafe();
    const bool strongTwo =
        (c.lastBidLevel == '2' && c.lastBidStrain == kClubLetter) ||
        (ourConvention("myBenjF") && c.lastBidLevel == '2' && c.lastBidStrain == kDiamondLetter);
    return ourConvention("myTwoWeakBidF") && !strongTwo && !slamAskUnsafe();
}

// Rule 8. The advanced-level slam rule for a major agreed at the four level. Returns true when
// a rule of it fired (8b fires without a call or a pass, and the later rules go on).
bool advancedSlamInMajor(FifthCallEarlyContext& c) {
    AGlobal& g = sharedGlobal();
    if (!(g.auctionLetters[4] == kUnset && !ourSideMadeTwoOverOne() && g.levelAdvanced &&
          !isStrainChar(theirSavedCallA(kCallStrain)) && isMajorLetter(c.highSuit) &&
          c.lastCallLevel == '4' && c.lastCallStrain == c.highSuit && !ourSideBidFlag() &&
          g.combinedPoints >= 21 && c.ltc <= 10 && shortSomewhere())) {
        return false;
    }
    if (!(advancedSlamOpen(c) && !savedAIs(c, '1', kNotrumpLetter) &&
          (!partnerIsPassedHand() || g.combinedPoints >= 23) &&
          (g.bidderHcp >= 13 || g.combinedPoints >= 22 || workRank(g.curSuit, 1) == kAce))) {
        return false;
    }
    const char h = c.highSuit;
    const bool quiet = c.theirStrain == kUnset;
    const bool oneLevelStart = c.savedALevel == '1' && c.savedDLevel == '3' &&
                               c.savedAStrain == h && quiet && c.lastBidStrain != h &&
                               ourSideMadeJumpBid();
    // 8a. A minimum of the slam zone with a weak side suit: pass.
    if (oneLevelStart && g.combinedPoints <= 25 && g.callStrain == h && aceCount() <= 3 &&
        weakThreeCardSideSuit(false)) {
        earlyPass(c);
        return true;
    }
    // 8b. Exactly 21 together: no call here.
    if (oneLevelStart && g.combinedPoints <= 21) return true;
    // 8c. Our two-level start with nine losers: pass without help-suit tries. Our last bid's
    // strain is not compared with our highest suit here: a weak two repeated or not, nine
    // losers opposite partner's jump leave no game to look for.
    if (c.savedALevel == '2' && c.savedDStrain != c.savedAStrain &&
        c.savedAStrain == c.lastBidStrain && quiet && ourSideMadeJumpBid() && c.ltc >= 9 &&
        !ourConvention("myHelpSuitGF")) {
        earlyPass(c);
        return true;
    }
    // 8d. After our jump shift, a weak side suit: pass.
    if (c.savedALevel == '2' && c.savedAStrain == h && quiet && g.combinedPoints <= 25 &&
        c.savedDLevel == '4' && c.savedDStrain != h && c.lastBidStrain == h && madeJumpShift() &&
        weakThreeCardSideSuit(true)) {
        earlyPass(c);
        return true;
    }
    // 8e. The ace ask.
    askForAcesFourNotrump(c.decided, c.strain);
    makeCall(c.strain);
    return true;
}

// Rule 9. Partner's new suit after our major and his minor, at the three level (or at the two
// level over his minor), is a help-suit game try when nobody has jumped and the opponents are
// silent: with values for a game try, our strong or weak twos as we play them.
bool helpSuitTryToAnswer(const FifthCallEarlyContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool threeLevelTry = g.callLevel == '3' && c.lastCallLevel == '3';
    const bool overHisMinor = g.callLevel == '2' && isMinorLetter(c.lastBidStrain);
    const bool twoBidsAllow = ourConvention("myTwoStrongBidF") ||
                              (ourConvention("myTwoWeakBidF") &&
                               !(c.lastBidLevel == '2' && c.lastBidStrain == kClubLetter));
    return !c.gameForcing && !g.userCallMeaningA && ourConvention("myHelpSuitGF") &&
           g.combinedPoints >= 13 && c.theirBidLetter == kUnset && !ourSideMadeJumpBid() &&
           !madeJumpShift() && !partnerMadeJumpShift() && c.lastBidStrain != kNotrumpLetter &&
           !sideCueBidMade() && isMajorLetter(c.highSuit) && c.lastCallStrain != kNotrumpLetter &&
           (threeLevelTry || overHisMinor) && c.lastBidStrain != c.highSuit &&
           c.lastBidStrain != c.lastCallStrain && c.lastCallStrain != c.highSuit && twoBidsAllow;
}

// Rule 10. Partner's three-level return to our weak two with twelve half losers: pass.
bool helpSuitPass(const FifthCallEarlyContext& c) {
    return ourConvention("myHelpSuitGF") && c.ltc == 12 && isMajorLetter(c.highSuit) &&
           c.lastBidStrain == c.highSuit && savedAIs(c, '2', c.highSuit) &&
           c.lastCallLevel == '3' && c.lastCallStrain == c.highSuit &&
           isMinorLetter(c.savedDStrain) && ourSeatMark() == kUnset;
}

// Rule 13's strength: 18 points, or 14 to 17 with 12-14 notrumps, or 17 with 15-17.
bool strengthForNotrumpOverFiveMajor() {
    const std::int32_t points = sharedGlobal().bidderPoints;
    return points >= 18 || (points >= 14 && points <= 17 && ourConvention("myT12_14")) ||
           (points == 17 && ourConvention("myT15_17"));
}

}  // namespace

void earlyAcolAndSettlingRules(FifthCallEarlyContext& c) {
    if (c.ended) return;
    const AGlobal& g = sharedGlobal();
    if (earlyOpen(c)) {
        // Rules 1 to 6. Acol.
        if (acolRules(c)) return;
        // Rule 7. Benjamin.
        if (benjaminPass(c)) {
            earlyPass(c);
            return;
        }
        // Rule 8. Advanced slam in a major.
        if (advancedSlamInMajor(c) && !earlyOpen(c)) return;
    }
    if (c.decided) return;
    // Rule 9. Help-suit try: our major at three or at game by the holding in partner's suit.
    // A pass already wanted stands; a try in no suit is no call.
    if (!c.passWanted && helpSuitTryToAnswer(c)) {
        const char answer = helpSuitTryStrain();
        if (isSuitLetter(answer)) {
            earlyBid(c, answer);
            return;
        }
    }
    // Rule 10. Help-suit pass.
    if (!c.gameForcing && helpSuitPass(c)) {
        earlyPass(c);
        return;
    }
    // Rule 11. Their four-level bid in notrump or our suit after a seat mark: pass.
    if (theirSeatMark() != kUnset && c.theirBidLevel == '4' && c.lastCallStrain == c.highSuit &&
        (c.theirBidStrain == kNotrumpLetter || c.theirBidStrain == c.highSuit)) {
        earlyPass(c);
        return;
    }
    if (!earlyOpen(c)) return;
    // Rule 12. Partner's five of our suit after our notrump: pass.
    if (g.auctionLetters[3] == partnerLetter() && c.lastBidStrain == kNotrumpLetter &&
        c.slamState == kUnset && c.lastCallLevel == '5' && c.lastCallStrain == c.highSuit &&
        c.theirBidStrain == kUnset) {
        earlyPass(c);
        return;
    }
    // Rule 13. Partner's five of a major: our suit with the unbid suit stopped, else pass.
    if (c.slamState == kUnset && g.auctionLetterPair[1] == kNoStrain &&
        g.auctionLetterPair[2] == kNoStrain && g.levelAdvanced && c.savedDLevel <= '3' &&
        c.lastCallLevel == '5' && isMajorLetter(c.lastCallStrain) && c.highSuit != kNoStrain &&
        c.theirBidLetter == kUnset && strengthForNotrumpOverFiveMajor()) {
        if (firstUnbidSuitStopped()) {
            earlyBidAt(c, '1', c.highSuit);
        } else {
            earlyPass(c);
        }
        return;
    }
    // Rule 14. An ask recorded and a slam conversation running: the slam-ask dispatch. A call
    // it makes is the turn's call; when it makes none the later rules go on.
    if (earlyOpen(c) && c.slamState != kUnset &&
        (g.auctionLetterPair[1] != kNoStrain || g.auctionLetterPair[2] != kNoStrain)) {
        AGlobal& global = sharedGlobal();
        const std::size_t callsBefore = global.auctionHistory.size();
        dispatchSlamAskState(c.decided);
        if (global.auctionHistory.size() != callsBefore) {
            c.returnAtOnce = 1;
            c.ended = true;
            return;
        }
        c.decided = 0;
    }
}
