#include "engine/bidding/opener_rebid/rebid_over_response_in_competition.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

struct Rebid {
    Flag& decided;
    char& chosenStrain;
    std::int32_t callSuitLength = -1;
    char theirBidStrain = kUnset;
    char ourCallLevel = kUnset;
    char ourCallStrain = kUnset;
    std::int32_t longSuit = 0;
    std::int32_t longLength = 0;
    char ourBidStrain = kUnset;

    char longSuitLetter() const { return longestSuitLetter(longSuit); }
    void bid(char level, char strain) {
        sharedGlobal().newBidLevel = level;
        bid(strain);
    }
    // Level not written.
    void bid(char strain) {
        chosenStrain = strain;
        decided = 1;
    }
};

// A 5-4-2-2 hand that counts as balanced for notrump.
bool fiveFourTwoTwo() { return notFive422() == 0; }

// The game-forcing cue bid of their suit.
void gameForcingCueBid(Rebid& r) {
    AGlobal& g = sharedGlobal();
    r.bid(r.theirBidStrain);
    raiseAlert(g.alertConsultM, kAlertConsultManual);
    setOurSideGameForcing(1);
    setOurSideFlagB();
}

// Step 6: partner's suit raised with four trumps.
void raisePartnersSuit(Rebid& r) {
    AGlobal& g = sharedGlobal();
    r.chosenStrain = r.ourCallStrain;
    raiseOurHighestSuitBid(r.ourCallStrain);
    // 6.1. Aces enough for slam: ask for them.
    if ((aceCount() >= 2 || (aceCount() == 1 && holdsKingInOurHighestSuit())) &&
        (g.combinedPoints >= 26 || (g.combinedPoints >= 22 && hasLowSingletonInTheirSuit(true)))) {
        askForAcesFourNotrump(r.decided, r.chosenStrain);
        r.decided = 1;
        return;
    }
    // 6.2. Game in partner's minor with five trumps.
    if (g.combinedPoints >= 19 && isMinorLetter(r.ourCallStrain) && r.callSuitLength >= 5 &&
        r.ourCallLevel == '2') {
        r.bid('5', r.chosenStrain);
        return;
    }
    // 6.3. The cue bid, unless their suit is a Michaels cue bid of ours.
    if (!ourConvention("myMichaelsCueBF") &&
        (g.combinedPoints >= 19 || (g.bidderHcp >= 19 && isBalanced() && r.longLength < 5 &&
                                    !checkTheirTransferOrBrozel(true)))) {
        gameForcingCueBid(r);
        return;
    }
    // 6.4. Game.
    if (g.combinedPoints >= 19) {
        r.bid('4', r.chosenStrain);
        return;
    }
    // 6.5. A jump with opening values below partner's suit.
    if ((g.callLevel == '1' || (g.callLevel == '2' && g.callStrain < r.ourCallStrain)) &&
        g.bidderHcp >= 13) {
        setOurJumpBid();
        r.bid('3', r.chosenStrain);
        return;
    }
    r.bid('1', r.chosenStrain);
}

// Step 5: the support double and the other calls short in partner's suit; the support double
// is recorded here (done), and with nothing else a pass is asked for.
void shortInPartnersSuit(Rebid& r, Flag& passRequested, Flag& done) {
    AGlobal& g = sharedGlobal();
    const bool notTheirs = r.longSuitLetter() != r.theirBidStrain;
    // 5.1. The support double with exactly three trumps.
    if (r.callSuitLength == 3 && g.callBidder != kRedoubledMark) {
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        if (!(r.ourCallStrain < kDiamondLetter && !ourConvention("myACOLF"))) {
            raiseOurHighestSuitBid(r.ourCallStrain);
        }
        g.callAlertFlags[kAlertSupportDouble] = 1;
        saveCallD();
        done = 1;
        return;
    }
    // 5.2. A good six-card suit, a jump over one.
    if (g.bidderPoints >= 15 && r.longLength >= 6 && cardOf(r.longSuitLetter(), 2) >= kJack &&
        notTheirs) {
        if (g.callLevel == '1') {
            setOurJumpBid();
            r.bid('3', r.longSuitLetter());
        } else {
            r.bid(r.longSuitLetter());
        }
        return;
    }
    // 5.3. A six-card major after their double.
    if (g.bidderHcp < 16 && r.longLength >= 6 &&
        ((r.ourCallStrain > 'g' && r.callSuitLength < 3) ||
         (r.ourCallStrain < kHeartLetter && r.callSuitLength < 4)) &&
        g.callBidder == kDoubledMark && g.callLevel == '1' && isMajorLetter(r.longSuitLetter()) &&
        cardOf(r.longSuitLetter(), 2) >= kTen && notTheirs && theirSideBidFlag()) {
        r.bid('1', r.longSuitLetter());
        return;
    }
    // 5.4. Spades over their hearts after partner's diamonds.
    if (r.ourCallStrain == kDiamondLetter && r.theirBidStrain == kHeartLetter &&
        lengthOf(kSpadeLetter) >= 4 && cardOf(kSpadeLetter, 1) >= kJack && g.callLevel == '1') {
        r.bid('1', kSpadeLetter);
        return;
    }
    // 5.5. 3NT with a balanced 19 to 21 and their suit stopped.
    if (g.bidderHcp >= 19 && g.bidderHcp <= 21 && r.callSuitLength <= 3 && g.callLevel <= '3' &&
        r.ourCallLevel == '1' && checkTheirTransferOrBrozel(true) && isBalanced()) {
        r.bid('3', kNotrumpLetter);
        return;
    }
    // 5.6. A new suit with 16 points.
    const char newSuit = unbidSuitFiveOrGoodFourExcept();
    if (g.bidderHcp >= 16 && newSuit != kNoStrain && g.callLevel <= '2') {
        r.bid('1', newSuit);
        return;
    }
    // 5.7. 3NT with three suits stopped.
    if (g.bidderHcp >= 19 && r.callSuitLength <= 3 && stoppedSuitCount(true) == 3 &&
        r.longLength < 7 && !hasVoid() && equalTwoSuiterTopSuit() == '0' &&
        r.ourCallLevel == '1' && g.callLevel == '1') {
        r.bid('3', kNotrumpLetter);
        return;
    }
    // 5.8. A new suit by combined strength.
    if (g.combinedPoints >= 16 && newSuit != kNoStrain && newSuit > g.callStrain &&
        (newSuit < r.ourBidStrain || g.bidderPoints >= 16) && g.callLevel <= '2') {
        r.bid('1', newSuit);
        return;
    }
    // 5.9. 2NT with 17 points and their suit stopped.
    if (g.bidderHcp >= 17 && r.callSuitLength < 3 && g.callLevel < '3' && r.ourCallLevel == '1' &&
        checkTheirTransferOrBrozel(true) && isBalanced()) {
        setJumpShift(kNotrumpLetter);
        r.bid('2', kNotrumpLetter);
        return;
    }
    // 5.10. Nothing fits: the caller passes.
    passRequested = 1;
    raiseAlert(g.alertConsultM, kAlertConsultManual);
}

}  // namespace

void rebidOverResponseInCompetition(Flag& decided, Flag& passRequested, Flag& done,
                                    char& chosenStrain) {
    AGlobal& g = sharedGlobal();
    Rebid r{decided, chosenStrain};
    selectOurLastCallSuit(r.callSuitLength);
    r.theirBidStrain = theirLastBid(kCallStrain);
    r.ourCallLevel = ourLastCall(kCallLevel);
    r.ourCallStrain = ourLastCall(kCallStrain);
    r.longSuit = longestSuit();
    r.longLength = longestSuitLength();
    r.ourBidStrain = ourLastBidCopy()[kCallStrain];

    if (r.callSuitLength >= 4) {
        raisePartnersSuit(r);
        return;
    }
    const bool notrumpShape =
        isBalanced() || (fiveFourTwoTwo() && lengthOf(r.theirBidStrain) <= 2);
    // 1.1. 2NT with 16 points and their suit stopped.
    if (g.bidderHcp >= 16 && g.callLevel == '1' && r.ourCallStrain < kHeartLetter &&
        checkTheirTransferOrBrozel(true) && notrumpShape) {
        setJumpShift(kNotrumpLetter);
        r.bid('2', kNotrumpLetter);
        return;
    }
    // 1.2. 1NT with three trumps and four cards in their suit, held twice.
    if (r.callSuitLength == 3 && g.callLevel == '1' && r.ourCallStrain <= 'g' &&
        checkTheirJacobyTransfer(true) && (isBalanced() || fiveFourTwoTwo()) &&
        lengthOf(r.theirBidStrain) >= 4) {
        r.bid('1', kNotrumpLetter);
        return;
    }
    // 2. A four-card major over our minor.
    if (r.longLength >= 5 && g.bidderHcp >= 13 && g.callLevel == '1' &&
        r.ourCallStrain <= 'g' && ourLastBidStrainIndex() >= kClubs) {
        if (lengthOf(kSpadeLetter) >= 4 && r.theirBidStrain != kSpadeLetter) {
            r.bid('1', kSpadeLetter);
            return;
        }
        if (lengthOf(kHeartLetter) >= 4 && r.theirBidStrain != kHeartLetter) {
            r.bid('1', kHeartLetter);
            return;
        }
    }
    // 3. 1NT with opening values and their suit stopped (support doubles take three trumps).
    const bool supportDoubleFirst = r.callSuitLength == 3 && ourConvention("mySupportDbF");
    if (!supportDoubleFirst && g.bidderHcp >= 13 && g.callLevel == '1' &&
        r.ourCallStrain < kHeartLetter && checkTheirTransferOrBrozel(true) &&
        (isBalanced() ||
         (fiveFourTwoTwo() && (lengthOf(r.theirBidStrain) <= 3 || checkTheirJacobyTransfer(false))))) {
        r.bid('1', kNotrumpLetter);
        return;
    }
    // 4. A strong long suit, a jump with 19 points over one.
    if (g.bidderPoints >= 16 && r.longLength >= 7 && playingTricksLongSuit() + r.longLength >= 10 &&
        r.longSuitLetter() != r.theirBidStrain) {
        if (g.callLevel == '1' && g.bidderHcp >= 19) {
            setOurJumpBid();
            r.bid('3', r.longSuitLetter());
        } else {
            r.bid(r.longSuitLetter());
        }
        return;
    }
    // 5. The support double and the rest.
    shortInPartnersSuit(r, passRequested, done);
}
