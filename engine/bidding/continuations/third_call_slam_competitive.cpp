#include "engine/bidding/continuations/third_call_slam_competitive.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/types.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace {

// The values the rules read, taken once at the start.
struct ThirdCallSlam {
    std::int32_t callSuitLength = 0;  // cards in partner's last-call strain (curSuit on it)
    char theirStrain = kUnset;        // the opponents' last-bid strain
    char lastLevel = kUnset;          // our side's last call: partner's bid
    char lastStrain = kUnset;
    char longStrain = kNotrumpLetter;  // the strictly longest suit; 't' on a tie
    std::int32_t longLength = 0;       // its length; 0 on a tie
    CallChars lastBid{};               // our side's last bid
    std::int32_t losers = 0;           // losing-trick count, in half losers
};

ThirdCallSlam readEntry() {
    ThirdCallSlam c;
    std::int32_t length = 0;
    c.callSuitLength = selectOurLastCallSuit(length);
    c.theirStrain = theirLastBid(kCallStrain);
    c.lastLevel = ourLastCall(kCallLevel);
    c.lastStrain = ourLastCall(kCallStrain);
    c.longStrain = strainChar(longestSuit());
    c.longLength = longestSuitLength();
    c.lastBid = ourLastBidCopy();
    c.losers = losingTrickCount();
    return c;
}

// The exits. A bid is kept as our saved call D.
void bid(char strain) {
    makeCall(strain);
    saveCallD();
}
// A bid of our side's suit, noted as the highest suit named.
void bidNoted(char strain) {
    raiseOurHighestSuitBid(strain);
    bid(strain);
}
void askForAces() {
    Flag decided = 0;
    char strain = kNotrumpLetter;
    askForAcesFourNotrump(decided, strain);
    bid(strain);
}
void pass() {
    recordPass();
    countPassForLho();
}
// The penalty double; a current call that cannot be doubled (already doubled) is passed.
void penaltyDouble() {
    if (!doubleIsLegalNow()) {
        pass();
        return;
    }
    recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
}

// Two aces, or one ace with the king first or second in partner's suit.
bool acesForTheAsk() {
    const std::int32_t aces = aceCount();
    return aces >= 2 || (aces == 1 && kingFirstOrSecond(sharedGlobal().curSuit));
}

// T1: partner's four-level major with a fit, slam values, a singleton and the aces: the ask.
bool keyCardAskAfterFourLevelMajor(const ThirdCallSlam& c) {
    AGlobal& g = sharedGlobal();
    if (c.lastLevel != '4' || !isMajorLetter(c.lastStrain) || c.callSuitLength < 4 ||
        g.combinedPoints < 25 || !hasSingleton() ||
        (singletonHonourNotAce() && g.combinedPoints < 27) || !acesForTheAsk() ||
        slamAskUnsafe()) {
        return false;
    }
    raiseOurHighestSuitBid(c.lastStrain);
    askForAces();
    return true;
}

// T2: partner's 3NT with 23 HCP and the aces: the plain ace ask, our conventions off.
bool aceAskOverThreeNotrump(const ThirdCallSlam& c) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel != '3' || c.lastLevel != '3' || c.lastStrain != kNotrumpLetter ||
        g.bidderHcp < 23 || !acesForTheAsk()) {
        return false;
    }
    suspendConventionSwitches();
    askForAces();
    return true;
}

// T3: our own double answered by partner's new suit opposite a passed partner, no fit, no
// values: pass.
bool passAfterOurDouble(const ThirdCallSlam& c) {
    AGlobal& g = sharedGlobal();
    const char bidder = c.lastBid[kCallLetter];
    if (bidder != g.actingLetter || c.lastStrain == c.lastBid[kCallStrain] ||
        g.combinedPoints >= 22 || c.callSuitLength >= 5 || g.auctionCharC != bidder ||
        ourSavedCallA(kCallLetter) != 'D' || !partnerIsPassedHand() ||
        theirSavedCallA(kCallLetter) != kUnset) {
        return false;
    }
    pass();
    return true;
}

// The controls for the direct slam: the ace of partner's suit, a void in theirs, two aces, and
// the ace of a minor or a king or better in a minor of two cards or more.
bool voidSlamControls(const ThirdCallSlam& c) {
    const Suit partnersSuit = sharedGlobal().curSuit;
    const bool minorControl = cardOf(kClubLetter, 1) == kAce ||
                              cardOf(kDiamondLetter, 1) == kAce ||
                              (cardOf(kClubLetter, 1) >= kKing && lengthOf(kClubLetter) >= 2) ||
                              (cardOf(kDiamondLetter, 1) >= kKing && lengthOf(kDiamondLetter) >= 2);
    return workRank(partnersSuit, 1) == kAce && suitWithLength(0) == c.theirStrain &&
           aceCount() >= 2 && minorControl;
}

// T4: partner's major with four-card support, a void in their minor and the controls: six
// of partner's major at once.
bool voidSlam(const ThirdCallSlam& c) {
    AGlobal& g = sharedGlobal();
    const bool theirMinorOrNone = isMinorLetter(c.theirStrain) || c.theirStrain == kUnset ||
                                  c.theirStrain == kNoStrain;
    if (!isMajorLetter(c.lastStrain) || c.callSuitLength <= 3 || !theirMinorOrNone ||
        (g.combinedPoints < 22 && c.losers >= 9)) {
        return false;
    }
    if (!voidSlamControls(c) ||
        (theirHighestSuitBid() != c.theirStrain && theirSavedCallA(kCallLetter) != kUnset)) {
        return false;
    }
    g.newBidLevel = '6';
    if (c.lastLevel == '4') setOurJumpBid();
    bidNoted(c.lastStrain);
    return true;
}

// T6's exception: three cards headed by the jack or better in partner's major over their
// other major.
bool supportOverTheirOtherMajor(const ThirdCallSlam& c) {
    return (c.theirStrain == kHeartLetter && c.lastStrain == kSpadeLetter &&
            cardOf(kSpadeLetter, 1) >= kJack && lengthOf(kSpadeLetter) >= 3) ||
           (c.theirStrain == kSpadeLetter && c.lastStrain == kHeartLetter &&
            cardOf(kHeartLetter, 1) >= kJack && lengthOf(kHeartLetter) >= 3);
}

// T6: raise partner's last call with support, unless the hand is short in it. False when the
// rules go on to T7.
bool raisePartnersCall(const ThirdCallSlam& c) {
    AGlobal& g = sharedGlobal();
    // 5. With fewer than 20 combined and more than five losers, straight to T7.
    if (g.combinedPoints < 20 && c.losers > 10) return false;
    const bool longIsPartners = c.longStrain == c.lastStrain;
    // T6.1 Short in partner's strain: T7, unless three good cards of partner's major over
    // their other major, where partner's strain is raised when it is our long suit too.
    if (c.callSuitLength < 4 && (!longIsPartners || isGameContract())) {
        if (!supportOverTheirOtherMajor(c)) return false;
        if (longIsPartners) {
            bidNoted(c.lastStrain);
            return true;
        }
    }
    // T6.2 Four cards of partner's major or notrump below 25 combined, another suit longer: T7.
    if (!longIsPartners && g.combinedPoints < 25 && c.callSuitLength == 4 &&
        (isMajorLetter(c.lastStrain) || c.lastStrain == kNotrumpLetter)) {
        return false;
    }
    // T6.3 Otherwise raise partner's strain.
    bidNoted(c.lastStrain);
    return true;
}

// T7b: partner's call in their strain and no strictly longest suit.
// Returns false when the rule leaves the call to T7c.
bool answerCueBidWithoutLongSuit(const ThirdCallSlam& c) {
    AGlobal& g = sharedGlobal();
    if (g.callBidder != partnerLetter()) {
        penaltyDouble();
        return true;
    }
    // Partner cue-bid their major: no major to choose; T7c chooses the suit.
    if (!isMinorLetter(c.theirStrain)) return false;
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const char strain =
        hearts < 5 && hearts >= lengthOf(kSpadeLetter) ? kHeartLetter : kSpadeLetter;
    if (g.combinedPoints >= 20 && g.callLevel <= '4') {
        g.newBidLevel = '5';
        setJumpShift(strain);
    }
    bid(strain);
    return true;
}

// T7c: partner cue-bid their suit: our long suit, else a four-card suit, else a three-card
// one; with none of them, pass.
void answerPartnersCueBid(const ThirdCallSlam& c) {
    if (c.longStrain != kNotrumpLetter) {
        bid(c.longStrain);
        return;
    }
    Flag found = 0;
    char strain = chooseFourCardSuit(false, found);
    if (!found) strain = threeCardSuitChoice(found);
    if (!found || !isSuitLetter(strain)) {
        pass();
        return;
    }
    bid(strain);
}

// T7: a long suit, the penalty double, the answers to partner's cue bid, or a pass.
void longSuitDoubleOrPass(const ThirdCallSlam& c) {
    AGlobal& g = sharedGlobal();
    const char partner = partnerLetter();
    const bool longSuit = c.longStrain != kNotrumpLetter;
    // T7: a strictly longest suit with 22 points and six cards, or a new suit below game.
    if (longSuit &&
        ((c.longLength >= 6 && g.bidderPoints >= 22) ||
         ((g.combinedPoints >= 20 || c.losers <= 10) && c.longStrain > g.callStrain &&
          !isGameContract() && c.lastStrain != kNoStrain))) {
        bid(c.longStrain);
        return;
    }
    // T7a: their call with three of its strain and their suit stopped: the penalty double.
    if (g.callBidder != partner && g.callBidder != g.actingLetter &&
        lengthOf(g.callStrain) >= 3 && checkTheirTransferOrBrozel(false)) {
        penaltyDouble();
        return;
    }
    // T7b: no strictly longest suit after partner's call in their strain.
    if (!longSuit && c.lastStrain == c.theirStrain && answerCueBidWithoutLongSuit(c)) return;
    // T7c: partner's cue bid of their suit.
    if (c.lastStrain == c.theirStrain && g.callBidder == partner) {
        answerPartnersCueBid(c);
        return;
    }
    // T7d: a good six-card major over partner's notrump below game, or a five-card suit after
    // partner's call in their strain; otherwise pass.
    const bool goodMajorOverNotrump = g.callLevel <= '3' && c.lastStrain == kNotrumpLetter &&
                                      c.longLength >= 6 && isMajorLetter(c.longStrain) &&
                                      cardOf(c.longStrain, 2) >= kJack;
    const bool longSuitOverTheirStrain =
        (g.callBidder == partner || g.callBidder == 'D') && c.lastStrain != kNotrumpLetter &&
        c.lastStrain == c.theirStrain && c.longLength >= 5;
    if (goodMajorOverNotrump || longSuitOverTheirStrain) {
        bid(c.longStrain);
        return;
    }
    pass();
}

}  // namespace

void thirdCallSlamAndCompetitiveRules() {
    const ThirdCallSlam c = readEntry();
    // T1: the key-card ask after partner's four-level major.
    if (keyCardAskAfterFourLevelMajor(c)) return;
    // T2: the ace ask over partner's 3NT.
    if (aceAskOverThreeNotrump(c)) return;
    // T3: pass after our double with a passed partner and no fit.
    if (passAfterOurDouble(c)) return;
    // T4: the small slam with a void in their minor.
    if (voidSlam(c)) return;
    // T6: raise partner's last call.
    if (raisePartnersCall(c)) return;
    // T7: a long suit, the penalty double, an answer to partner's cue bid, or a pass.
    longSuitDoubleOrPass(c);
}
