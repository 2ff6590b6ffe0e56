#include "engine/bidding/responder_rebid/fourth_call_suit_choice.h"

#include <cstdint>

#include "engine/bidding/opener_rebid/new_suit_choice.h"
#include "engine/bidding/opener_rebid/third_call_hand_tests.h"
#include "engine/bidding/responder_rebid/side_suit_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

struct SuitChoiceRun {
    Flag& callChosen;
    Flag& pass;
    char& strain;

    char ourBidStrain = kUnset;
    char ourCallLevel = kUnset;
    char ourCallStrain = kUnset;
    std::int32_t ourCallLength = -1;
    std::int32_t longLength = 0;
    std::int32_t longSuit = 0;
    char longLetter = kNotrumpLetter;
    std::int32_t ourBidLength = 0;

    void choose(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        choose(bidStrain);
    }
    void choose(char bidStrain) {
        strain = bidStrain;
        callChosen = 1;
    }
    // A bid in one of our side's suits, which becomes our highest suit named.
    void record(char level, char bidStrain) {
        choose(level, bidStrain);
        raiseOurHighestSuitBid(bidStrain);
    }
    void record(char bidStrain) {
        choose(bidStrain);
        raiseOurHighestSuitBid(bidStrain);
    }
    void choosePass() { pass = 1; }

    bool ourCallIs(char level, char callStrain) const {
        return ourCallLevel == level && ourCallStrain == callStrain;
    }
    // Partner's current call is his two-level bid of a minor.
    bool partnerTwoLevelMinor() const {
        return ourCallLevel == '2' && isMinorLetter(ourCallStrain) &&
               sharedGlobal().callBidder == partnerLetter();
    }
    std::int32_t playingTricks() const { return playingTricksLongSuit() + longLength; }
    bool longMinor() const { return isMinorLetter(longLetter); }
};

bool flat4333() {
    return notFour333() == 0;
}

// Eight points, or seven with a 4-3-3-3 hand.
bool eightOrFlatSeven() {
    const std::int32_t points = sharedGlobal().bidderPoints;
    return points >= 8 || (points == 7 && flat4333());
}

// Under ten points, a 4-3-3-3 nine counting as ten.
bool weakHand() {
    const std::int32_t points = sharedGlobal().bidderPoints;
    return points < 10 && !(points == 9 && flat4333());
}

// Partner's 2NT without jump-to-game treatment: notrump, a raise of our suit, or a long minor.
void overPartnersTwoNotrump(SuitChoiceRun& r) {
    // A six-card minor with the jack second, or (beside a void) any six-card suit with the ten
    // second; else a pass.
    const auto longMinorOrPass = [&r](bool voidAllowance) {
        const Rank second = cardOf(r.longLetter, 2);
        if (r.longLength >= 6 && ((r.longMinor() && second >= kJack) ||
                                  (voidAllowance && second >= kTen && hasVoid()))) {
            r.choose('1', r.longLetter);
            return;
        }
        r.choosePass();
    };
    if (r.ourBidLength <= 2) {
        if (eightOrFlatSeven() && !hasVoid()) {
            r.choose('1', kNotrumpLetter);
            return;
        }
        longMinorOrPass(true);
        return;
    }
    if (eightOrFlatSeven()) {
        r.record('4', r.ourBidStrain);
        return;
    }
    longMinorOrPass(false);
}

// Partner's hearts shown by his conventional call: game in his suit, notrump, his minor, our
// long minor or hearts.
void overPartnersShownHearts(SuitChoiceRun& r, bool weak) {
    if (r.ourBidLength >= 3 && !weak) {
        r.record('4', r.ourCallStrain);
        return;
    }
    if (r.ourBidLength <= 1 && r.ourCallLength <= 3 && bothMinorsStopped()) {
        r.choose(weak ? '1' : '3', kNotrumpLetter);
        return;
    }
    if (r.ourBidLength <= 1 && r.ourCallLength == 3 &&
        (cardOf(kClubLetter, 1) < kQueen || cardOf(kDiamondLetter, 1) < kQueen)) {
        r.record('1', r.ourCallStrain);
        return;
    }
    if (r.longLength >= 6 && r.longMinor() && cardOf(r.longLetter, 2) >= kJack) {
        r.choose('1', r.longLetter);
        return;
    }
    r.record('1', kHeartLetter);
}

// S12 to S15: a weak hand with our last bid ranking above partner's last call.
void weakHandRules(SuitChoiceRun& r) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    const char theirStrain = theirLastBidStrain();
    // S12. Partner's hearts after our spades: a pass, his hearts or back to our spades.
    if (r.ourBidStrain == kSpadeLetter && r.ourCallStrain == kHeartLetter) {
        if (r.ourBidLength <= 1 && r.ourCallLength <= 3) {
            r.choosePass();
            return;
        }
        if (r.ourBidLength <= 2 && r.ourCallLength >= 4 && points >= 10) {
            r.record(kHeartLetter);
            return;
        }
        if (r.ourBidLength == 2 && r.ourCallLength == 3) {
            r.record(kSpadeLetter);
            return;
        }
    }
    const bool fiveCardFit =
        r.longLength == 5 && isMinorLetter(r.ourCallStrain) && r.ourCallLength == 4;
    const bool longAbovePartner = r.longLetter > r.ourCallStrain && r.longLetter != theirStrain;
    // S13. A five-card suit beside four of partner's minor: back to our own suit.
    if (fiveCardFit && longAbovePartner && r.longLetter < r.ourBidStrain &&
        ((isMajorLetter(r.ourBidStrain) && g.bidderHcp >= 8 && r.ourBidLength >= 2 &&
          cardOf(r.ourBidStrain, 2) >= kTen) ||
         (isMajorLetter(r.longLetter) && g.bidderHcp == 8 && r.ourBidLength >= 2 &&
          cardOf(r.ourBidStrain, 1) >= kQueen && cardOf(r.ourBidStrain, 3) < kTen))) {
        r.record(r.ourBidStrain);
        return;
    }
    // S14. Our long suit above partner's, unless a five-card suit beside his four-card minor
    // defers to our own suit.
    if (r.longLength >= 5 && longAbovePartner) {
        const bool defers =
            fiveCardFit && r.ourBidStrain > r.longLetter &&
            ((g.bidderHcp < 8 && r.ourBidLength < 2) ||
             (g.bidderHcp >= 8 && r.ourBidLength >= 2 && cardOf(r.ourBidStrain, 2) >= kTen));
        if (!defers) {
            r.choose(r.longLetter);
            return;
        }
    }
    // S15. Preference between partner's suit and ours, or a pass.
    if (isMajorLetter(r.ourCallStrain) || r.ourCallStrain == kNotrumpLetter ||
        r.ourCallLength != 4 || r.ourBidLength >= 2) {
        if (g.callStrain == kClubLetter && g.callLevel == '2' && r.ourCallLength <= 5) {
            if (r.ourBidLength == 2 && points < 10) {
                sharedGlobal().bidDecidedFlag = 1;
                r.record(r.ourBidStrain);
                return;
            }
            if (r.ourBidLength <= 2 && points < 12) {
                r.choosePass();
                return;
            }
        }
        if (g.callLevel == '2' && r.ourBidLength <= 2 && r.ourCallLength >= 5) {
            sharedGlobal().bidDecidedFlag = 1;
            r.record(r.ourCallStrain);
            return;
        }
        if (!(r.ourCallLevel == '2' && isMinorLetter(r.ourCallStrain) && r.ourBidLength == 2)) {
            if (r.ourCallLength >= 4 && r.ourBidLength <= 2 && points >= 9 && g.bidderHcp >= 8) {
                r.record(r.ourCallStrain);
                return;
            }
            if (r.ourBidLength <= 1) {
                r.choosePass();
                return;
            }
        }
        r.record(r.ourBidStrain);
        return;
    }
    r.choosePass();
}

// S22 (a) to (m): the major-suit steps and the remaining strong hands.
void remainingStrongSteps(SuitChoiceRun& r, bool fromMinorCase) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    const bool partnerCalled = g.callBidder == partnerLetter();
    if (!fromMinorCase) {
        // (a) Partner's two-level minor with 11 or 12 and the shown suits open: notrump.
        if (isMajorLetter(r.ourBidStrain) && g.callLevel == '2' &&
            (g.bidderHcp == 11 || g.bidderHcp == 12) && r.ourBidStrain != r.ourCallStrain &&
            isMinorLetter(r.ourCallStrain) && r.ourBidLength <= 2 && r.longLength <= 5 &&
            r.ourCallLength <= 4 && !hasVoid() && !bothOtherSuitsStopped()) {
            if ((flat4333() || notFour432() == 0) && countStoppedUnbidSuits() >= 2) {
                r.choose('3', kNotrumpLetter);
                setJumpShift(kNotrumpLetter);
                return;
            }
            r.choose(kNotrumpLetter);
            return;
        }
        // (b) Four of partner's suit after our spades: raise it.
        if (r.ourBidStrain == kSpadeLetter && points >= 10 && r.ourCallStrain != kSpadeLetter &&
            r.ourBidLength <= 2 && r.longLength <= 5 && r.ourCallLength >= 4) {
            r.record('1', r.ourCallStrain);
            return;
        }
    }
    // (c) A good five-card major over partner's two-level minor.
    if (g.callLevel == '2' && r.longLength == 5 && cardOf(r.longLetter, 2) >= kJack &&
        isMajorLetter(r.longLetter) && isMinorLetter(r.ourCallStrain)) {
        r.choose('1', r.longLetter);
        return;
    }
    // (d) Six of partner's minor: five of it with a void in our suit, else a jump to three.
    if (r.longLength >= 6 && r.longMinor() && r.longLetter == r.ourCallStrain &&
        cardOf(r.longLetter, 2) >= kTen) {
        if (r.playingTricks() >= 9 && points >= 16 && lengthOf(r.ourBidStrain) == 0) {
            r.record('5', r.longLetter);
            return;
        }
        r.record('3', r.longLetter);
        return;
    }
    // (e) Three of partner's lower suit headed by the queen, a minimum and a singleton in ours.
    if (r.ourCallStrain < r.ourBidStrain && r.ourCallLength == 3 &&
        cardOf(r.ourCallStrain, 1) >= kQueen && g.bidderHcp < 10 && r.ourBidLength <= 1 &&
        partnerCalled) {
        r.choosePass();
        return;
    }
    // (f) Partner's two-level minor after our hearts, with a balanced hand: notrump or a pass.
    if (g.callLevel == '2' && r.ourBidStrain == kHeartLetter && r.ourBidLength <= 2 &&
        r.partnerTwoLevelMinor() && (isBalanced() || notFive422() == 0)) {
        if (g.bidderPoints >= 9 && g.bidderHcp <= 12 && stoppedSuitCount(true) >= 3 &&
            r.ourCallLength >= 4) {
            r.choose('1', kNotrumpLetter);
            return;
        }
        if (g.bidderHcp <= 9) {
            r.choosePass();
            return;
        }
    }
    // (g) A balanced ten beside partner's lower two-level suit, a major and a minor stopped:
    // notrump, a jump to 3NT with 13.
    if (r.ourCallStrain < r.ourBidStrain && r.ourCallLength <= 3 &&
        ((g.bidderPoints >= 10 && r.longLength >= 5) || g.bidderHcp >= 10) && r.ourBidLength <= 3 &&
        partnerCalled && g.callLevel == '2' && isBalanced() && majorAndMinorStopped()) {
        if (g.bidderHcp >= 13 || (g.bidderPoints >= 13 && r.longLength >= 5)) {
            r.choose('3', kNotrumpLetter);
            setOurJumpBid();
            return;
        }
        r.choose(kNotrumpLetter);
        return;
    }
    // (h) Exactly twelve over partner's two-level minor, a major and a minor stopped: notrump.
    if (r.partnerTwoLevelMinor() && r.ourCallLength <= 5 && r.ourBidLength <= 2 &&
        g.bidderPoints == 12 && !hasVoid() && majorAndMinorStopped()) {
        r.choose(kNotrumpLetter);
        return;
    }
    // (i) A five-card suit over partner's two-level minor.
    if (r.partnerTwoLevelMinor() && r.ourBidLength <= 2 && g.bidderHcp >= 9 && r.longLength >= 5 &&
        (r.ourCallStrain == r.ourBidStrain || isMinorLetter(r.ourBidStrain) ||
         (r.ourCallStrain <= r.longLetter &&
          !(r.ourCallStrain == kClubLetter && r.longLetter == kDiamondLetter)) ||
         r.ourBidLength != 2 || cardOf(r.ourBidStrain, 1) < kQueen)) {
        if (r.longLetter == r.ourCallStrain) {
            r.record('1', r.longLetter);
        } else {
            r.choose('1', r.longLetter);
        }
        return;
    }
    // (j) A good six-card suit of our own with short holdings in both our suits.
    if (points >= 10 && r.ourBidStrain != r.ourCallStrain && r.ourCallLength <= 2 &&
        r.ourBidLength <= 1 && r.longLength >= 6 && cardOf(r.longLetter, 1) >= kJack &&
        r.longLetter != r.strain) {
        r.choose(r.longLetter);
        setOurSideFlagB();
        return;
    }
    // (k) Two more cards in partner's suit than in ours: raise him.
    if (r.ourBidStrain != r.ourCallStrain && r.ourCallLength >= r.ourBidLength + 2 &&
        r.ourBidLength <= 1 && r.strain == kNoStrain) {
        r.record(r.ourCallStrain);
        return;
    }
    // (l) Partner's two-level major beside ours, balanced with both minors stopped: 3NT.
    if (g.bidderHcp >= 12 && g.bidderHcp <= 16 && isBalanced() && r.ourCallLevel == '2' &&
        isMajorLetter(r.ourCallStrain) && partnerCalled && isMajorLetter(r.ourBidStrain) &&
        r.ourBidStrain != r.ourCallStrain && bothMinorsStopped()) {
        r.choose('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return;
    }
    // (m) Otherwise back to our own suit.
    r.record(r.ourBidStrain);
}

// S16 to S22: a hand of ten points or more with our last bid ranking above partner's call.
void strongHandRules(SuitChoiceRun& r) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t points = g.combinedPoints;
    const bool minorsGuarded = cardOf(kClubLetter, 3) >= kTen && cardOf(kDiamondLetter, 3) >= kTen;
    // S16. Three small of our suit and the minors guarded: notrump.
    if (r.ourBidLength == 3 && cardOf(r.ourBidStrain, 1) < kTen && r.longLength <= 4 &&
        minorsGuarded) {
        r.choose(kNotrumpLetter);
        return;
    }
    // S17. Hearts beside our spades and partner's suit: a jump shift in an uncontested auction.
    if (r.ourBidStrain == kSpadeLetter &&
        r.ourCallLength >= (isMinorLetter(r.ourCallStrain) ? 5 : 4) &&
        r.ourCallStrain != kHeartLetter && r.ourBidLength <= 2 &&
        (lengthOf(kHeartLetter) >= 5 ||
         (lengthOf(kHeartLetter) == 4 && cardOf(kHeartLetter, 1) >= kQueen)) &&
        theirLastBid(kCallLetter) == kUnset) {
        r.choose('3', kHeartLetter);
        setJumpShift(kHeartLetter);
        return;
    }
    // S18. Partner's suit after our weak hearts, the minors guarded: spades.
    if (r.ourBidStrain == kHeartLetter && r.ourBidLength <= 2 && r.ourCallLength >= 4 &&
        cardOf(r.ourBidStrain, 1) < kTen && minorsGuarded) {
        r.choose(kSpadeLetter);
        return;
    }
    // S19. Three cards of our suit and at most 12 points: a jump in it.
    if (r.ourBidLength == 3 && g.bidderHcp <= 12) {
        r.record(r.ourBidStrain == r.ourCallStrain ? '4' : '3', r.ourBidStrain);
        setOurJumpBid();
        return;
    }
    // S20. A long suit of our own above partner's: game, or a jump shift.
    if (!isGameContract() &&
        (r.longLength >= 6 || (r.longLength == 5 && cardOf(r.longLetter, 4) == kJack)) &&
        r.longLetter > r.ourCallStrain) {
        if (r.longLength >= 7 && r.longMinor() && r.playingTricks() >= 11) {
            r.choose('5', r.longLetter);
            return;
        }
        if (r.longLength >= 7 && r.playingTricks() >= 10) {
            r.choose('4', r.longLetter);
            return;
        }
        r.choose('3', r.longLetter);
        setJumpShift(r.longLetter);
        return;
    }
    // S21. Four of partner's major and two of ours: raise him, or pass a minimum.
    if (r.ourBidStrain != r.ourCallStrain && isMajorLetter(r.ourCallStrain) &&
        r.ourBidLength <= 2 && r.ourCallLength >= 4) {
        if (points < 10) {
            r.choosePass();
            return;
        }
        r.record('1', r.ourCallStrain);
        return;
    }
    // S22. The remaining cases. Four hearts after our spades, partner's minor raised to game.
    if (r.ourBidStrain == kSpadeLetter && lengthOf(kHeartLetter) >= 4 &&
        cardOf(kHeartLetter, 1) >= kTen && g.callLevel == '2' && g.bidderHcp >= 10 &&
        isMinorLetter(r.ourCallStrain) && r.ourBidLength <= 2 && r.longLength <= 5 &&
        r.ourCallLength >= 4 && !hasVoid() && !bothOtherSuitsStopped()) {
        r.record('4', r.ourCallStrain);
        setOurJumpBid();
        return;
    }
    // Our minor: a 4-4-4-1 hand raises partner's suit, else on with the steps.
    if (isMinorLetter(r.ourBidStrain)) {
        if ((r.ourCallLength >= 6 || (r.ourBidStrain == kDiamondLetter && r.ourCallLength >= 4)) &&
            g.bidderPoints <= 12 && r.ourBidLength <= 2) {
            if (notFour441() == 0) {
                r.record(r.ourCallStrain);
                return;
            }
            remainingStrongSteps(r, false);
            return;
        }
        remainingStrongSteps(r, true);
        return;
    }
    remainingStrongSteps(r, false);
}

}  // namespace

void fourthCallSuitChoiceRules(Flag& callChosen, Flag& pass, char& strain) {
    const AGlobal& g = sharedGlobal();
    SuitChoiceRun r{callChosen, pass, strain};
    r.ourBidStrain = ourLastBidCopy()[kCallStrain];
    r.ourCallLevel = ourLastCall(kCallLevel);
    r.ourCallStrain = ourLastCall(kCallStrain);
    selectOurLastCallSuit(r.ourCallLength);
    r.longLength = longestSuitLength();
    r.longSuit = longestSuit();
    r.longLetter = strainChar(r.longSuit);
    r.ourBidLength = lengthInOurLastBidSuit();
    const bool weak = weakHand();

    // S0. After partner's jump shift the choice is not ours.
    if (partnerMadeJumpShift()) return;
    // S1. Partner's 3NT stands.
    if (r.ourCallIs('3', kNotrumpLetter)) {
        r.choosePass();
        return;
    }
    const bool partnersTwoNotrump = r.ourCallIs('2', kNotrumpLetter);
    // S2. Partner's natural 2NT.
    if (partnersTwoNotrump && !ourConvention("myJTBF")) {
        overPartnersTwoNotrump(r);
        return;
    }
    // S3. Partner's 2NT beside our minor two-suiter: notrump.
    if (partnersTwoNotrump && g.callLevel == '2' && theirLastBidStrain() == kUnset && !hasVoid() &&
        isMinorLetter(firstOtherFiveCardSuit()) &&
        !((isMajorLetter(equalTwoSuiterTopSuit()) && isMajorLetter(r.longLetter)) ||
          r.longLength >= 7)) {
        r.choose(kNotrumpLetter);
        return;
    }
    // S4. Partner's call shows hearts after our heart bid.
    if (r.ourBidStrain == kHeartLetter && g.userCallMeaningA) {
        overPartnersShownHearts(r, weak);
        return;
    }
    const bool sameSuit = r.ourCallStrain == r.ourBidStrain;
    // S5. Partner's repeat of our suit with a weak doubleton and the other suits stopped: 1NT.
    // The notrump is the cheapest one, and only up to 3NT: over partner's game in the suit the
    // cheapest notrump is 4NT, which no player bids to correct a game (partner reads it as an
    // ace ask or leaves it in); the later rules pass the game.
    if (sameSuit && r.ourCallLength == 2 && cardOf(r.ourCallStrain, 1) < kJack &&
        stoppedSuitCount(false) >= 3 && g.bidderHcp >= 9 && r.longLength <= 4 &&
        g.callLevel <= '3') {
        r.choose('1', kNotrumpLetter);
        return;
    }
    // S6. Support for partner's repeat of our suit with a sound hand: raise it, or pass game.
    if (sameSuit && r.ourCallLength >= 2 && !weak) {
        if (r.ourCallLevel == '4' && isMajorLetter(r.ourCallStrain)) {
            r.choosePass();
            return;
        }
        if (r.ourCallLength >= 3 && r.ourCallLevel != '3') {
            r.record('4', r.ourCallStrain);
            setOurJumpBid();
            return;
        }
        r.record('1', r.ourCallStrain);
        return;
    }
    // S7. A long suit of our own rather than partner's repeat.
    if (sameSuit && ((r.ourCallLevel == '4' && g.bidderHcp < 10 && r.ourCallLength == 0 &&
                      r.longLength >= 7 && r.longMinor() && r.playingTricks() > 10) ||
                     (r.ourBidLength <= 2 && r.longLength >= 7 && r.playingTricks() >= 10 &&
                      !ourSideMadeJumpBid()))) {
        r.choose(r.longLetter);
        return;
    }
    // S8. Partner passed, or repeated our suit without a jump: pass.
    if (r.ourCallStrain == kNoStrain || (sameSuit && !ourSideMadeJumpBid())) {
        r.choosePass();
        return;
    }
    // S9. Partner's 2NT with 12 points and a five-card minor, no shortness: 4NT.
    if (partnersTwoNotrump && g.bidderPoints >= 12 && r.longLength >= 5 && r.longMinor() &&
        !hasVoid() && !hasSingleton()) {
        r.choose('4', kNotrumpLetter);
        setOurJumpBid();
        return;
    }
    // S10. Partner's 2NT with a six-card suit of our own: bid it.
    if (g.bidderHcp >= 8 && !sameSuit && partnersTwoNotrump && r.ourBidLength <= 2 &&
        r.longLength >= 6 && r.playingTricks() >= 9) {
        r.choose(r.longLetter);
        return;
    }
    // S11. Our suit not above partner's: only a balanced minimum bids notrump over his 2NT.
    if (r.ourBidStrain <= r.ourCallStrain) {
        const bool minimum = (g.bidderHcp >= 7 && g.bidderHcp <= 9) ||
                             (g.bidderHcp < 7 && g.bidderPoints >= 7 && r.longMinor());
        if (partnersTwoNotrump && g.callLevel <= '2' && minimum && !hasVoid() && !hasSingleton()) {
            r.choose(kNotrumpLetter);
        }
        return;
    }
    if (weak) {
        weakHandRules(r);
        return;
    }
    strongHandRules(r);
}
