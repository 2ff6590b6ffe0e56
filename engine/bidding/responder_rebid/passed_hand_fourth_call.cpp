#include "engine/bidding/responder_rebid/passed_hand_fourth_call.h"

#include <cstddef>
#include <cstdint>

#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/slam_try_rules.h"
#include "engine/bidding/responder_rebid/fourth_call_context.h"
#include "engine/bidding/responder_rebid/fourth_call_main_rules.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"

namespace {

// The block's working values, read once at entry, and the driver's out-flags.
struct PassedHandValues {
    Flag& decided;
    Flag& pass;
    Flag& made;
    char& strain;

    char ourTopSuit = kNoStrain;      // our side's highest suit named, 'b' none
    std::int32_t longSuit = 0;        // the strictly longest suit, 0 on a tie
    std::int32_t longLength = 0;      // its length
    FourthCallRecord ourBid;          // our side's last bid
    FourthCallRecord ourCall;         // our side's last call
    std::int32_t ourCallLength = -1;  // cards held in ourCall.strain; -1 no suit
    Suit ourCallSuit = kNoSuit;       // the suit of our call: curSuit as set at entry
    char theirStrain = kUnset;        // strain of the opponents' last bid, ' ' none
    Flag gameForcing = 0;             // our side's game-forcing flag
    Flag ownJumpShift = 0;            // the acting seat's own jump-shift flag

    PassedHandValues(Flag& decidedFlag, Flag& passFlag, Flag& madeFlag, char& strainOut)
        : decided(decidedFlag), pass(passFlag), made(madeFlag), strain(strainOut) {}

    char longLetter() const { return strainChar(longSuit); }
    Rank longCard(std::int32_t k) const { return workRank(longSuit, k); }
    Rank ourCallCard(std::int32_t k) const { return workRank(ourCallSuit, k); }
    bool ourCallIs(char level, char callStrain) const {
        return ourCall.level == level && ourCall.strain == callStrain;
    }

    // The call's strain at the level newBidLevel holds (or the level given).
    bool choose(char callStrain) {
        strain = callStrain;
        return true;
    }
    bool choose(char level, char callStrain) {
        sharedGlobal().newBidLevel = level;
        return choose(callStrain);
    }
    // As choose, with the decided marker.
    bool chooseDecided(char level, char callStrain) {
        decided = 1;
        return choose(level, callStrain);
    }
    // As choose, with the bid marked as decided for the driver's protocol.
    bool chooseMarked(char level, char callStrain) {
        sharedGlobal().bidDecidedFlag = 1;
        return choose(level, callStrain);
    }
    // Our side's suit chosen and recorded as our highest suit named.
    bool chooseRecorded(char callStrain) {
        raiseOurHighestSuitBid(callStrain);
        return choose(callStrain);
    }
    bool passNow() {
        pass = 1;
        return true;
    }
};

void loadValues(PassedHandValues& v) {
    v.ourTopSuit = ourHighestSuitBid();
    v.longSuit = longestSuit();
    v.longLength = longestSuitLength();
    const CallChars bid = ourLastBidCopy();
    v.ourBid = {bid[kCallLevel], bid[kCallStrain], bid[kCallLetter]};
    v.ourCall = {ourLastCall(kCallLevel), ourLastCall(kCallStrain), ourLastCall(kCallLetter)};
    selectOurLastCallSuit(v.ourCallLength);
    v.ourCallSuit = sharedGlobal().curSuit;
    v.theirStrain = theirLastBidStrain();
    char forcing = 0;
    v.gameForcing = ourSideGameForcing(forcing) != 0 ? 1 : 0;
    v.ownJumpShift = madeJumpShift();
}

bool noSuitOfOurs(const PassedHandValues& v) {
    return v.ourTopSuit == kNoStrain;
}

// Partner made the current call and our side's last call.
bool partnerCalledLast(const PassedHandValues& v) {
    return isPartner(sharedGlobal().callBidder) && isPartner(v.ourCall.bidder);
}

// A void, or a singleton that is not a bare king, queen or jack.
bool voidOrLowSingleton() {
    return hasVoid() || (hasSingleton() && !singletonHonourNotAce());
}

// P2. Partner's jump shift into notrump over our minor.
bool afterJumpShiftIntoNotrump(PassedHandValues& v) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel <= '3' && v.ourCall.level == '2') {
        return v.chooseDecided('1', kNotrumpLetter);
    }
    if (g.callLevel == '3' && v.ourCall.level == '3' && v.longLength >= 5 && !isBalanced() &&
        g.combinedPoints >= 12 && ourConvention("myACOLF")) {
        return v.chooseDecided('5', v.longLetter());
    }
    return v.passNow();
}

// P9. Game in our major, or an ace ask with a long suit, a singleton and two aces.
bool majorGameOrAceAsk(PassedHandValues& v) {
    const AGlobal& g = sharedGlobal();
    if (g.combinedPoints >= 16 && v.ourCallLength >= 7 && v.longCard(2) >= kTen && hasSingleton() &&
        aceCount() >= 2 && !slamAskUnsafe()) {
        askForAcesFourNotrump(v.decided, v.strain);
        return true;
    }
    if (g.callLevel == '2') setOurJumpBid();
    return v.choose('4', v.ourTopSuit);
}

// P14 and P15: a minimum short in partner's suit, no fit for our minor.
bool minimumShortInPartnersSuit(const PassedHandValues& v) {
    const AGlobal& g = sharedGlobal();
    return v.ourCall.strain != kNotrumpLetter && v.ourCall.strain != kNoStrain &&
           v.theirStrain == kUnset && g.combinedPoints <= 15 && v.ourCallLength <= 2 &&
           !v.gameForcing && v.ourBid.strain != v.ourCall.strain && noSuitOfOurs(v) &&
           lengthInOurLastBidSuit() <= 2 && !partnerMadeJumpShift() && !isGameContract();
}

// P21. Partner's jump to four of our minor: sign off, cue-bid a club void, or ask for aces.
bool afterFourOfOurMinor(PassedHandValues& v) {
    const std::int32_t aces = aceCount();
    const bool controls =
        aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit() && v.ourTopSuit != kClubLetter);
    if (!controls || !voidOrLowSingleton()) return v.choose(v.ourTopSuit);
    if (lengthOf(kClubLetter) == 0) {
        clearSuitControlFlag(kClubLetter);
        setSideCueBidMade();
        return v.choose(kClubLetter);
    }
    if (slamAskUnsafe()) return v.choose(v.ourTopSuit);
    askForAcesFourNotrump(v.decided, v.strain);
    return true;
}

// P26. Over partner's jump shift to 2NT: a new suit, our long major, notrump, or partner's
// first suit.
bool afterJumpShiftToTwoNotrump(PassedHandValues& v) {
    sharedGlobal().bidDecidedFlag = 1;
    const char newSuit = unbidSuitFiveOrGoodFour();
    if (newSuit != kNoStrain) return v.choose(newSuit);
    if (v.longLength >= 5 && (v.longSuit == kSpades || v.longSuit == kHearts) &&
        v.longCard(1) >= kTen) {
        return v.choose(v.longLetter());
    }
    if (!hasVoid()) return v.choose(kNotrumpLetter);
    return v.choose(ourSavedCallA(kCallStrain));
}

// P25. No suit of ours named: notrump over partner's 2NT, the long suit over his jump shift,
// else a pass.
bool lastRules(PassedHandValues& v) {
    const AGlobal& g = sharedGlobal();
    const bool twoNotrump = v.ourCallIs('2', kNotrumpLetter);
    if (g.bidderHcp >= 7 && isMinorLetter(v.ourBid.strain) && v.theirStrain == kUnset &&
        twoNotrump && partnerMadeJumpShift() && isPassedHand()) {
        return afterJumpShiftToTwoNotrump(v);
    }
    if (isSuitLetter(v.ourBid.strain) && g.bidderHcp >= 11 && v.theirStrain == kUnset &&
        twoNotrump && isPassedHand() && isBalanced() && ourConvention("myACOLF")) {
        return v.choose(kNotrumpLetter);
    }
    if (v.ourBid.strain != v.ourCall.strain && v.ourCall.strain != kNotrumpLetter &&
        g.bidderHcp >= 6 && isMinorLetter(v.ourBid.strain) && v.theirStrain == kUnset &&
        v.ourCall.level == '3' && v.ourCallLength <= 2 && lengthInOurLastBidSuit() <= 2 &&
        v.longLength >= 5 && partnerMadeJumpShift() && isPassedHand()) {
        return v.choose(v.longLetter());
    }
    return v.passNow();
}

bool passedHandRules(PassedHandValues& v) {
    AGlobal& g = sharedGlobal();
    const std::int32_t cp = g.combinedPoints;
    const bool game = isGameContract();

    // P1. Game in our suit with four of it opposite partner's two-level call.
    if (v.ourTopSuit != kNoStrain && v.ourTopSuit != v.ourCall.strain &&
        lengthInOurLastBidSuit() >= 4 && ourSavedCallA(kCallLevel) == '2' && g.bidderPoints >= 10) {
        const char suit = v.ourBid.strain;
        if (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < suit)) setOurJumpBid();
        g.bidDecidedFlag = 1;
        return v.chooseDecided('4', suit);
    }
    // P2. After partner's jump shift into notrump.
    if (noSuitOfOurs(v) && v.longLength <= 6 && (v.longSuit == kClubs || v.longSuit == kDiamonds) &&
        v.ourBid.strain != v.ourCall.strain && partnerMadeJumpShift() &&
        v.ourCall.strain == kNotrumpLetter && g.bidderPoints >= 9) {
        return afterJumpShiftIntoNotrump(v);
    }
    // P3. Partner's new major raised with four cards; a weak six-card hand passes 3NT.
    if (noSuitOfOurs(v) && v.longLength <= 6) {
        if (v.theirStrain != v.ourCall.strain && v.ourBid.strain != v.ourCall.strain &&
            isMajorLetter(v.ourCall.strain) && v.ourCallLength >= 4) {
            if (cp < 9) {
                g.newBidLevel = '1';
            } else {
                g.newBidLevel = '4';
                if (v.ourCall.level == '2') setOurJumpBid();
            }
            return v.chooseRecorded(v.ourCall.strain);
        }
        if (v.ourCallIs('3', kNotrumpLetter) && v.longLength >= 6 && g.bidderHcp <= 8) {
            return v.passNow();
        }
    }
    // P4. A six-card major at game over partner's jump shift to 2NT.
    if (v.longLength >= 6 && (v.longSuit == kSpades || v.longSuit == kHearts) && noSuitOfOurs(v) &&
        v.ourCallIs('2', kNotrumpLetter) && partnerMadeJumpShift() && g.bidderHcp >= 8 &&
        ourConvention("myACOLF")) {
        return v.choose('4', v.longLetter());
    }
    // P5. Six clubs or more pass partner's 3NT over our diamonds.
    if (noSuitOfOurs(v) && v.longSuit == kClubs && v.longLength >= 6 && g.bidderPoints >= 9 &&
        g.bidderHcp <= 12 && v.ourBid.strain == kDiamondLetter &&
        v.ourCallIs('3', kNotrumpLetter) && !hasVoid()) {
        return v.passNow();
    }
    // P6. Our suit again, short in partner's three-level suit.
    if (noSuitOfOurs(v) && v.longLength <= 6 && v.ourBid.strain != v.ourCall.strain &&
        v.ourCallLength <= 1 && cp >= 13 && v.ourCall.level == '3' &&
        lengthInOurLastBidSuit() >= 3 && v.ourCall.strain != kNotrumpLetter) {
        return v.chooseRecorded(v.ourBid.strain);
    }
    // P7. A long suit, jumping to three below partner's.
    if (v.longLength >= 6 && noSuitOfOurs(v) &&
        (g.callLevel <= '1' || v.ourBid.strain != v.ourCall.strain)) {
        const char suit = v.longLetter();
        char level = '1';
        if (g.callLevel <= '2' && g.callStrain < suit && !ourSideMadeTwoOverOne()) {
            level = '3';
            setOurJumpBid();
        }
        clearOurSideFlagB();
        return v.chooseMarked(level, suit);
    }
    // P8. Partner's jump shift after our major: our major with the jack second.
    if (isPartner(ourSeatMark()) && isMajorLetter(v.ourTopSuit) && !game &&
        workRank(ourHighestSuitBidIndex(), 2) >= kJack && partnerMadeJumpShift() && cp >= 13) {
        return v.chooseDecided('1', v.ourTopSuit);
    }
    // P9. Major game or an ace ask.
    if (ourSeatMark() == kUnset && g.callLevel <= '3' && isMajorLetter(v.ourTopSuit) && !game &&
        (cp >= 15 || ourSideMadeJumpBid())) {
        return majorGameOrAceAsk(v);
    }
    // P10. After partner's splinter: the slam try rules. A double they choose (or, over the
    //      opponents' double of partner's bid, the redouble it becomes) is recorded there at
    //      once: that is the turn's call, read from the auction, and the block reports it made
    //      so that the driver calls no second time.
    if (isPartner(g.auctionLetters[3]) && ourSlamAskState() == kUnset && !sideCueBidMade()) {
        const std::size_t callsBefore = g.auctionHistory.size();
        slamTryAfterKingRule(v.decided, v.pass, v.strain);
        if (g.auctionHistory.size() != callsBefore) v.made = 1;
        return true;
    }
    // P11. Game in partner's major or notrump over our minor, the fourth suit unbid.
    if (g.levelAdvanced && v.theirStrain == kUnset && v.ourCallLength >= 4 &&
        (v.ourCall.strain == kHeartLetter || v.ourCall.strain == kSpadeLetter ||
         v.ourCall.strain == kNotrumpLetter) &&
        isMinorLetter(v.ourBid.strain) && cp >= 13 && cp <= 18 &&
        unbidFourthSuit(v.ownJumpShift != 0) != kNoStrain) {
        g.newBidLevel = '4';
        return v.chooseRecorded(v.ourCall.strain);
    }
    // P12. Two notrump over partner's one-level suit.
    if (v.theirStrain == kUnset && g.callLevel == '1' && v.ourCall.strain != kNotrumpLetter &&
        v.longLength <= 6 &&
        (g.bidderPoints >= 12 || (g.bidderPoints == 11 && notFour333() == 0)) &&
        v.ourCallLength <= 3 && v.ourBid.strain != v.ourCall.strain) {
        setJumpShift(kNotrumpLetter);
        return v.choose('2', kNotrumpLetter);
    }
    // P13. Three notrump over partner's jump shift to 2NT.
    if (g.callLevel <= '3' && ourRangeAtLeast(g.bidderPoints, 10, 7, 6) && !v.gameForcing &&
        v.ourCallIs('2', kNotrumpLetter) && isMinorLetter(v.ourBid.strain) && noSuitOfOurs(v) &&
        partnerMadeJumpShift()) {
        return v.choose('1', kNotrumpLetter);
    }
    // P14. Back to partner's five-card major of saved call A.
    const char savedA = ourSavedCallA(kCallStrain);
    if (minimumShortInPartnersSuit(v) && isMajorLetter(savedA) && lengthOf(savedA) >= 5) {
        return v.choose('1', savedA);
    }
    // P15. After partner's notrump of saved call A: the top suit of our two-suiter.
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    if (minimumShortInPartnersSuit(v) && savedA == kNotrumpLetter && twoSuiterTop != '0') {
        return v.choose('1', twoSuiterTop);
    }
    // P16. A game force, or partner's new suit with no suit of ours agreed: the main rules make
    //      the call.
    if (!game &&
        (v.gameForcing || (v.ourBid.strain != v.ourCall.strain && v.ourCall.strain != kNoStrain &&
                           v.ourTopSuit == kNoStrain)) &&
        (v.gameForcing || v.theirStrain != kUnset || v.ourCallLength >= 4)) {
        g.callAlertFlags[kAlertJumpShift] = 0;
        fourthCallMainRules(v.decided, v.strain);
        v.made = 1;
        return true;
    }
    // P17. Game in our minor over partner's jump shift.
    if (isMinorLetter(v.ourTopSuit) && cp >= 9 && partnerMadeJumpShift() && !game) {
        return v.chooseMarked('5', v.ourTopSuit);
    }
    // P18. Our suit again over partner's new suit.
    const bool weakOverThreeNotrump = v.ourCallIs('3', kNotrumpLetter) &&
                                      isMinorLetter(v.ourTopSuit) && g.bidderHcp <= 8 &&
                                      !hasVoid() && isPassedHand();
    if (v.ourTopSuit != kNoStrain && v.ourTopSuit != v.ourCall.strain && partnerCalledLast(v) &&
        !weakOverThreeNotrump) {
        return v.chooseMarked('1', v.ourTopSuit);
    }
    // P19. A long major of playing tricks over partner's raise of our minor.
    if (noSuitOfOurs(v) && v.ourCall.strain == v.ourBid.strain && isMinorLetter(v.ourCall.strain) &&
        partnerCalledLast(v) && ourSideMadeJumpBid() && v.ourCallLength <= 2 && cp >= 13 &&
        g.callLevel == '3' && v.longLength >= 7 &&
        (v.longSuit == kSpades || v.longSuit == kHearts) &&
        playingTricksLongSuit() + v.longLength >= 9 && !partnerIsPassedHand() && isPassedHand()) {
        return v.chooseMarked('1', v.longLetter());
    }
    // P20. Partner's jump raise of our suit, raised again.
    if (noSuitOfOurs(v) && v.ourCall.strain == v.ourBid.strain && partnerCalledLast(v) &&
        ourSideMadeJumpBid() && v.ourCallLength >= 2 && cp >= 11 && !game &&
        !partnerIsPassedHand()) {
        g.newBidLevel = '1';
        return v.chooseRecorded(v.ourCall.strain);
    }
    // P21. Partner's minor raised to four.
    if (isMinorLetter(v.ourTopSuit) && g.callLevel <= '4' && !ourConvention("myZelInvMinorR") &&
        ourSideMadeJumpBid() && v.ourCallIs('4', v.ourTopSuit)) {
        return afterFourOfOurMinor(v);
    }
    // P22. Partner's jump raise after his pass-out double: our suit again.
    if (v.theirStrain == kUnset && cp >= 9 && noSuitOfOurs(v) &&
        v.ourCall.strain == v.ourBid.strain && !v.gameForcing && !game && ourSideMadeJumpBid() &&
        (v.ourCallLength >= 2 || (v.ourCallLength == 1 && v.ourCallCard(1) >= kQueen)) &&
        isPartner(g.auctionCharC)) {
        return v.chooseRecorded(v.ourCall.strain);
    }
    // P23. Partner's five-card major rebid over our minor.
    if (isMajorLetter(v.ourTopSuit) && v.ourTopSuit == v.ourCall.strain &&
        isMinorLetter(v.ourBid.strain) && v.theirStrain == kUnset && cp >= 11 &&
        v.ourCallLength >= 5 && isPassedHand() && !ourConvention("myHelpSuitGF")) {
        return v.choose(v.ourTopSuit);
    }
    // P24. With a suit of ours named, pass.
    if (v.ourTopSuit != kNoStrain) return v.passNow();
    // P25 and P26.
    return lastRules(v);
}

}  // namespace

void passedHandFourthCallRules(Flag& decided, Flag& passWanted, Flag& passedHandMade,
                               char& strain) {
    passedHandMade = 0;
    PassedHandValues v(decided, passWanted, passedHandMade, strain);
    loadValues(v);
    passedHandRules(v);
}
