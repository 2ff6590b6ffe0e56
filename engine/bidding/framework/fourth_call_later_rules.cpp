// The later rules of the responder's rebid after a two-level or notrump start: the new
// suits and notrump below game, the settling rules, and the calls over the opponents'
// interference.
#include "engine/bidding/framework/fourth_call_two_level_rules.h"

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/competitive_helpers.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/long_suits_over_notrump.h"
#include "engine/bidding/framework/notrump_continuations.h"
#include "engine/bidding/framework/opening_suit_rules.h"
#include "engine/bidding/framework/rule_outcomes.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/framework/two_bid_choices.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strong_opening.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace fourth_call_two_level {
// D.1 to D.9, then E.
void Rules::laterRules() {
    const char suit = t_.lastStrain;
    const char twoSuiter = equalTwoSuiterTopSuit();
    // D.1 Our club start, Benjamin, and clubs to show.
    if (g_.callLevel < '4' && suit != kClubLetter && suit != kNotrumpLetter &&
        isMajorLetter(t_.savedAStrain) &&
        (lengthOfSuit(kClubs) >= 5 ||
         (lengthOfSuit(kClubs) == 4 && cardOf(kClubLetter, 1) >= kJack)) &&
        ourLastBidStrainIndex() == kClubs && t_.benjamin) {
        bid(kClubLetter);
        return;
    }
    // D.2 After our notrump, a 4-4-3-2 with two of partner's suit: notrump.
    if (g_.callLevel == '3' && suit != kNotrumpLetter && t_.held >= 2 &&
        t_.savedAStrain == kNotrumpLetter && notFour432() == 0) {
        bid(kNotrumpLetter);
        return;
    }
    // D.3 After our notrump, a strong four-card suit.
    const char strongFour = strongFourCardSuitOutsideTheirs();
    if (g_.callLevel <= '3' && suit != kNotrumpLetter && t_.held <= 2 &&
        t_.savedAStrain == kNotrumpLetter && strongFour != kNoStrain) {
        bid(strongFour);
        return;
    }
    // D.4 Our major, a two-suiter with a major, and five clubs.
    if (!t_.strongContext && t_.highest == kNoStrain && g_.callLevel < '4' &&
        suit != kNotrumpLetter && isMajorLetter(t_.savedAStrain) && isMajorLetter(twoSuiter) &&
        theirLastBidStrain() != kClubLetter && lengthOfSuit(kClubs) >= 5) {
        bid(kClubLetter);
        return;
    }
    // D.5 A good six-card major.
    if (t_.held <= 2 && isMajorLetter(t_.longLetter) && t_.length >= 6 && longCard(2) >= kJack &&
        suit != kNotrumpLetter && g_.callLevel < '4' && !t_.strongContext) {
        bid('1', t_.longLetter);
        return;
    }
    // D.6 A two-suiter in the strong-two context.
    if (t_.strongContext && t_.held <= 2 && g_.callLevel < '4' && suit != kNotrumpLetter &&
        twoSuiter != '0') {
        bid('1', twoSuiter);
        return;
    }
    // D.7 Our doubled saved call, no stopper in theirs: a new suit, or no call; but partner's
    // bid below game after our double of their overcall of his strong opening, which forces
    // to game, is not passed: the game the force asks for is bid instead.
    if (g_.callLevel < '4' && suit != kNotrumpLetter && t_.held <= 2 &&
        t_.savedABy == kDoubledMark && !checkTheirTransferOrBrozel(true)) {
        const char unbid = unbidSuitFiveOrGoodFour();
        const auto forced = unbid == kNoStrain ? gameTheStrongOpeningForces() : std::nullopt;
        if (forced) {
            bid(forced->level, forced->strain);
        } else if (unbid == kNoStrain) {
            refuse();
        } else {
            bid(unbid);
        }
        return;
    }
    // D.8 A four-card major beside a long suit.
    const bool tryW2 = g_.combinedPoints >= 13 || (t_.range15 && g_.combinedPoints >= 10) ||
                       (t_.range16 && g_.combinedPoints >= 9);
    const char four = t_.fourBeside;
    if (g_.callLevel < '4' && isSuitLetter(four) && four < t_.longLetter && tryW2 &&
        t_.highest == kNoStrain && t_.length >= 5 && isMajorLetter(four) &&
        cardOf(four, 1) >= kTen && t_.theirBy == kUnset) {
        bid(four);
        return;
    }
    // D.9 Notrump, or its replacements.
    if (g_.callLevel < '4' && (suit != kNotrumpLetter || g_.callLevel < '3')) {
        g_.newBidLevel = '1';
        out_.choose(kNotrumpLetter);
        const bool twoDiamondsA = savedAIs('2', kDiamondLetter);
        if (twoDiamondsA && suit != kNotrumpLetter && g_.callLevel < '3' && !t_.benjamin) {
            if (g_.bidderHcp < 4) {
                doubleNegative();
            } else {
                g_.newBidLevel = '3';
                setJumpShift(kNotrumpLetter);
            }
            bid(kNotrumpLetter);
            return;
        }
        if (g_.callLevel == '3' && t_.length <= 4 && g_.bidderHcp >= 4 && suit == kDiamondLetter &&
            t_.held >= 1 &&
            ((twoDiamondsA && !t_.benjamin) || (savedAIs('2', kHeartLetter) && t_.benjamin))) {
            raiseAndBid(kDiamondLetter);
            return;
        }
        if (g_.callLevel == '3' && t_.jumpShift) {
            const char cueSuit = aceCount() >= 1 ? chooseBidSuit(1, true) : '0';
            if (cueSuit != '0') {
                bid(cueSuit);
                setSideCueBidMade();
            } else {
                bid(suit);
            }
            return;
        }
        bid(kNotrumpLetter);
        return;
    }
    notrumpOrJumpRules();
}

// E.1, E.2
void Rules::notrumpOrJumpRules() {
    const char suit = t_.lastStrain;
    if (suit == kNotrumpLetter || t_.highest == kNoStrain || !ourSideMadeJumpBid()) {
        // E.1a Partner's minor: raise.
        if (partnersCall() && g_.callStrain != kNotrumpLetter && t_.lastLevel < '5' &&
            isMinorLetter(suit)) {
            raiseAndBid(suit);
            return;
        }
        // E.1b Partner's notrump after ours: seven, or Gerber.
        if (suit == kNotrumpLetter && g_.callLevel < '4' && t_.savedAStrain == kNotrumpLetter &&
            (g_.bidderHcp >= 11 || (g_.bidderHcp == 10 && t_.range16))) {
            if (g_.bidderHcp >= 15 || (g_.bidderHcp >= 14 && t_.range16)) {
                bid('7', kNotrumpLetter);
            } else {
                suspendConventionSwitches();
                bid(kClubLetter);
            }
            return;
        }
        // E.1c Otherwise settle.
        if (suit != kNotrumpLetter || t_.strongContext) {
            if (g_.callLevel < '4' && !currentCallIs('3', kNotrumpLetter)) return;
            pass();
            return;
        }
        if (t_.savedAStrain != kNotrumpLetter && ((g_.bidderHcp >= 8 && t_.lastLevel == '3') ||
                                                  (g_.bidderHcp >= 10 && t_.lastLevel == '2'))) {
            suspendConventionSwitches();
            bid(kClubLetter);
            return;
        }
        if ((isMinorLetter(t_.longLetter) || t_.length < 6) && t_.length < 7) {
            pass();
            return;
        }
        bid(t_.longLetter);
        return;
    }
    // E.2 Our suit agreed after a jump: cue-bid a control, or partner's suit.
    if (aceCount() >= 1 || kingCount() >= 1) {
        char cueSuit = chooseCueBid();
        if (cueSuit == '0') cueSuit = chooseSecondRoundCueBid();
        if (cueSuit == '0') cueSuit = t_.highest;
        bid('1', cueSuit);
        return;
    }
    if (!isGameContract()) {
        bid('1', suit);
        return;
    }
    pass();
}

// C.1 to C.14 Branch B: their four-level call, or the current call not partner's.
void Rules::interference() {
    const char suit = t_.lastStrain;
    const bool byOpponent = !partnersCall() && g_.callBidder != kDoubledMark;
    // C.1 Partner's jump shift or five-level call and a top trump: raise.
    if (g_.combinedPoints >= 10 && (t_.jumpShift || t_.lastLevel == '5') &&
        cardOf(t_.theirStrain, 2) == kNoCard && t_.held >= 2 && cardOf(suit, 1) >= kKing) {
        raiseAndBid('1', suit);
        return;
    }
    // C.2 Support for partner's major or notrump: ask, cue-bid or raise. With an ace but no
    // suit to cue-bid, the cue bid would record no call: partner's suit instead.
    if (g_.callLevel < '6' && g_.combinedPoints >= 10 &&
        (suit == kHeartLetter || suit == kSpadeLetter || suit == kNotrumpLetter) && t_.held >= 3) {
        raiseOurHighestSuitBid(suit);
        if (!slamAskUnsafe()) {
            ask();
        } else if (aceCount() >= 1) {
            const char cueSuit = chooseCueBid();
            if (cueSuit != '0') {
                cue(cueSuit);
            } else {
                bid(suit);
            }
        } else {
            bid(suit);
        }
        return;
    }
    // C.3 Partner's double and shortness in their suit: our long or strongest suit.
    const bool fourFourFourOne = notFour441() == 0 && suitWithLength(1) == t_.theirStrain;
    const bool voidFive = hasVoid() && suitWithLength(0) == t_.theirStrain && t_.length == 5;
    if (g_.combinedPoints >= 5 && t_.lastBy == kDoubledMark && (fourFourFourOne || voidFive)) {
        bid(t_.length == 5 ? t_.longLetter : strongestSuitOutsideTheirBid());
        return;
    }
    // C.4 Partner's 3NT and a seven-card suit.
    if ((g_.callLevel < '4' || (g_.callLevel == '4' && g_.callStrain < t_.longLetter)) &&
        t_.length >= 7 && lastCallIs('3', kNotrumpLetter) &&
        (isMajorLetter(t_.longLetter) || g_.combinedPoints >= 6)) {
        bid(t_.longLetter);
        return;
    }
    // C.5 Their four-level call and three of their suit: double.
    if (g_.callLevel >= '4' && !t_.strongContext && !partnersCall() &&
        g_.callBidder != kDoubledMark && g_.callBidder != kRedoubledMark &&
        lengthOf(g_.callStrain) >= 3) {
        penaltyDouble();
        return;
    }
    // C.6 They bid partner's suit: six in our own.
    const char theirs = theirLastBidStrain();
    if (isLevelChar(t_.lastLevel) && theirs == suit && !t_.strongContext && !partnerHasDoubled()) {
        bid('6', t_.length == 0 || t_.longLetter == theirs ? strongestSuitOutsideTheirBid()
                                                           : t_.longLetter);
        return;
    }
    // C.7 Partner's 4NT for the minors over their major.
    if (lastCallIs('4', kNotrumpLetter) && isMajorLetter(t_.theirStrain) && ourSideBidFlag() &&
        partnersCall()) {
        if (t_.theirStrain == kHeartLetter || (t_.longest == 0 || t_.longest == kSpades ||
                                               (t_.longest == kHearts && t_.length >= 6))) {
            bid(lengthOfSuit(kDiamonds) < lengthOfSuit(kClubs) ? kClubLetter : kDiamondLetter);
        } else {
            bid(t_.longLetter);
        }
        return;
    }
    // C.8 Support over their call: raise.
    if (((t_.held == 3 &&
          (suit == kHeartLetter || suit == kSpadeLetter || suit == kNotrumpLetter) && !t_.acol) ||
         t_.held >= 4) &&
        g_.combinedPoints >= 4 && !partnersCall() && g_.callLevel < '4') {
        raiseAndBid(suit);
        return;
    }
    // C.9 Support over their four-level call: raise.
    if (t_.held >= 3 && g_.callLevel == '4' && t_.lastLevel == '4' && byOpponent &&
        t_.savedABy == kUnset && g_.combinedPoints >= 8) {
        raiseAndBid(suit);
        return;
    }
    // C.10 Their suit bid again, a two-suiter: a new suit (when there is one to name).
    const char unbidMajor = unbidMajorOrGoodSuit();
    if (isSuitLetter(unbidMajor) && t_.theirBy != kUnset && byOpponent &&
        t_.theirStrain == g_.callStrain && t_.held <= 1 && g_.combinedPoints >= 9 &&
        equalTwoSuiterTopSuit() != '0' &&
        (g_.callLevel <= '2' || (g_.callLevel == '3' && unbidMajor > g_.callStrain))) {
        bid(unbidMajor);
        return;
    }
    // C.11 Their transfer with our saved call: notrump.
    if (g_.callLevel <= '2' && g_.combinedPoints >= 6 && t_.held >= 2 &&
        checkTheirJacobyTransfer(true) && byOpponent && t_.savedABy == g_.actingLetter) {
        bid(kNotrumpLetter);
        return;
    }
    // C.12 A void in their suit and four trumps: raise.
    const char theirHighest = theirHighestSuitBid();
    if (t_.highest == kNoStrain && t_.theirBy != kUnset && t_.strongContext &&
        t_.savedABy == kUnset && theirHighest != kNoStrain && theirHighest == suitWithLength(0) &&
        byOpponent && t_.theirStrain != g_.callStrain && t_.held >= 4 && g_.combinedPoints >= 7) {
        raiseAndBid(suit);
        return;
    }
    // C.13 Their four-level call over partner's minor: pass, or raise with length in theirs.
    if (isMinorLetter(suit) && t_.theirBy != kUnset && byOpponent &&
        t_.theirStrain == g_.callStrain && t_.held >= 4 && g_.combinedPoints >= 5 &&
        g_.callLevel == '4' && t_.savedABy == g_.actingLetter) {
        if (lengthOf(theirHighest) < 4) {
            pass();
        } else {
            raiseAndBid(suit);
        }
        return;
    }
    // C.14 Otherwise pass; but partner's bid below game in the auction our strong opening
    // forces to game (the strong 2C opener's rebid over their pre-empt) is not passed: game is
    // bid instead.
    if (const auto forced = gameTheStrongOpeningForces()) {
        bid(forced->level, forced->strain);
        return;
    }
    pass();
}

}  // namespace fourth_call_two_level
