#include "engine/bidding/framework/fourth_call_two_level.h"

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
#include "engine/bidding/framework/sequence_context.h"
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

// The raise of partner's suit, or notrump instead of a weak diamond fit.
void Rules::supportRaise() {
    char strain = t_.lastStrain;
    if (t_.lastStrain == kDiamondLetter && t_.held < 4 && t_.savedAStrain == kNotrumpLetter &&
        g_.callLevel == '3') {
        strain = kNotrumpLetter;
    } else if (t_.lastStrain == kDiamondLetter && t_.held >= 6 && t_.tricks >= 10 &&
               t_.savedAStrain == kDiamondLetter && g_.callLevel == '4' &&
               g_.combinedPoints >= 12 && t_.length <= 7 && !hasVoid() && !hasSingleton()) {
        strain = kNotrumpLetter;
        g_.newBidLevel = '6';
    }
    raiseAndBid(strain);
}

// A.1 to A.4
void Rules::opening() {
    // A.1 Partner's jump shift over our agreed suit: ask, cue-bid or place it.
    if (t_.highest != kNoStrain && t_.jumpShift && t_.theirBy == kUnset) {
        if (g_.combinedPoints >= 12 && t_.held >= 1 && !t_.strongContext && !slamAskUnsafe()) {
            ask();
            return;
        }
        if (aceCount() >= 1) {
            const char cueSuit = chooseCueBid();
            if (cueSuit != '0') {
                cue(cueSuit);
                return;
            }
        }
        bid(!hasVoid() && (kingCount() >= 1 || g_.bidderHcp < 4) ? kNotrumpLetter : t_.highest);
        return;
    }
    // A.2 Our strong 2C answered by the Benjamin 2D relay: the strong-two responder's rebid.
    if (ourLastBidStrainIndex() == kClubs && savedAIs('2', kDiamondLetter) && t_.benjamin) {
        strongTwoResponderRebid(out_.decided());
        return;
    }
    // A.3 Partner's notrump at the three level or higher.
    if (t_.lastStrain == kNotrumpLetter && t_.lastLevel >= '3') {
        partnersNotrump();
        return;
    }
    // A.4
    generalRules();
}

// NT.1 to NT.10 Partner's notrump at the three level or higher.
void Rules::partnersNotrump() {
    const bool shortness = hasVoid() || hasSingleton();
    // NT.1 Outside the strong-two context, 10 points and no shortness: slam in notrump.
    if (!t_.strongContext && g_.bidderHcp >= 10 && !shortness) {
        bid(g_.bidderHcp >= 14 ? '7' : '6', kNotrumpLetter);
        return;
    }
    // NT.2 Not the strong-two context, or a bust.
    if (!t_.strongContext || (g_.bidderPoints < 4 && g_.bidderHcp < 4)) {
        generalRules();
        return;
    }
    // NT.3 A king over partner's 4NT: slam.
    if (kingCount() >= 1 && t_.lastLevel == '4') {
        bid(g_.bidderPoints >= 7 ? '7' : '6', kNotrumpLetter);
        return;
    }
    // NT.4 A queen over partner's 4NT: the suit with two top honours, when the hand has one;
    // with none there is no suit to bid (the call would record nothing) and the later rules
    // decide.
    const char honourSuit = firstSuitWithTwoTopHonours();
    if (holdsAnyQueen() && t_.lastLevel == '4' && isSuitLetter(honourSuit)) {
        bid(g_.combinedPoints >= 5 ? '6' : '1', honourSuit);
        return;
    }
    // NT.5 A five-card suit of our own.
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    bool skipToSeven = false;
    if (t_.length >= 5 && t_.lastLevel < '4' && g_.bidderHcp >= 4) {
        const bool clubs = t_.longest == kClubs;
        bool applies = !clubs;
        if (spades >= 4 && hearts >= 4) {
            applies = t_.splinter && !(spades == 4 && hearts == 4) && !clubs;
        }
        if (applies) {
            if (t_.length >= 7 && isMinorLetter(t_.longLetter) && t_.tricks >= 9 &&
                g_.combinedPoints >= 8 && shortness) {
                g_.newBidLevel = '5';
            }
            bid(t_.longLetter);
            return;
        }
        skipToSeven = clubs && spades < 4;
    }
    if (!skipToSeven) {
        // NT.6 Partner's 3NT in the strong-two context: our five-card suit.
        if (t_.length >= 5 && t_.longest != kClubs && g_.bidderHcp >= 4 && t_.lastLevel == '3' &&
            t_.strongContext && t_.theirLevel == kUnset) {
            bid('1', t_.longLetter);
            return;
        }
    }
    // NT.7 Seven with an ace: 6NT.
    if (g_.bidderHcp >= 7 && g_.callStrain == kNotrumpLetter && t_.lastLevel == '3' && !hasVoid() &&
        aceCount() >= 1) {
        bid('6', kNotrumpLetter);
        return;
    }
    // NT.8 Six: notrump.
    if (g_.bidderHcp >= 6 && g_.callStrain == kNotrumpLetter && t_.lastLevel == '3' && !hasVoid()) {
        bid(kNotrumpLetter);
        return;
    }
    // NT.9 Values or shortness: notrump, six with seven points.
    if ((g_.bidderHcp >= 7 || t_.lastLevel != '3') && (g_.bidderHcp >= 9 || shortness)) {
        bid(g_.bidderPoints >= 7 ? '6' : '1', kNotrumpLetter);
        return;
    }
    // NT.10
    pass();
}

// R.1 to R.10
void Rules::generalRules() {
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    // R.1 Partner's notrump over our diamonds with nothing: no call.
    if (t_.lastStrain == kNotrumpLetter && t_.savedAStrain == kDiamondLetter &&
        g_.bidderPoints < 2) {
        refuse();
        return;
    }
    // R.2 Partner's 3NT over our diamonds and a long suit: bid it.
    if (t_.lastStrain == kNotrumpLetter && !g_.levelBasic && t_.longest != 0 &&
        t_.lastLevel == '3' && t_.savedAStrain == kDiamondLetter &&
        ((t_.length >= 6 && isMajorLetter(t_.longLetter)) || t_.length >= 7)) {
        raiseAndBid('1', t_.longLetter);
        return;
    }
    // R.3 Partner's 3NT and values by our range: slam in notrump.
    if (lastCallIs('3', kNotrumpLetter) && t_.savedAStrain < 'e') {
        const std::int32_t p = g_.bidderPoints;
        const bool slam = (t_.strongTwos && p > 8) || (t_.weakTwos && t_.range12 && p > 14) ||
                          (t_.weakTwos && t_.range15 && p >= 12) ||
                          (t_.weakTwos && t_.range16 && p > 10);
        if (slam && !hasVoid() && t_.length < 7) {
            const bool grand =
                (t_.strongTwos && p >= 13) || (t_.weakTwos && t_.range12 && p >= 19) ||
                (t_.weakTwos && t_.range15 && p >= 16) || (t_.weakTwos && t_.range16 && p >= 15);
            bid(grand ? '7' : '6', kNotrumpLetter);
            return;
        }
    }
    // R.4 Partner's 3NT in the strong-two context: no call.
    if (lastCallIs('3', kNotrumpLetter) && t_.strongContext) {
        refuse();
        return;
    }
    // R.5 Partner's 2NT and both majors: Stayman.
    if (lastCallIs('2', kNotrumpLetter) && t_.strongContext && t_.theirLevel == kUnset &&
        spades >= 4 && hearts >= 4 && g_.bidderPoints >= 8) {
        bid('3', kClubLetter);
        markSideUsedStayman();
        return;
    }
    // R.6 Partner's notrump with transfers and a bust: no call.
    if (t_.lastStrain == kNotrumpLetter && g_.bidderPoints < 3 && t_.strongContext &&
        t_.jacobyTransfers && t_.length < 6) {
        refuse();
        return;
    }
    // R.7 Partner's notrump with transfers: the take-out reply suit, moved by our notrump range.
    if (t_.lastStrain == kNotrumpLetter && t_.strongContext && t_.jacobyTransfers &&
        t_.theirLevel == kUnset) {
        char probe = kNoStrain;
        if (probeTakeoutReplySuit(out_.decided(), probe)) {
            bidAfterNotrumpRange(probe);
            bid('1', probe);
            return;
        }
    }
    // R.8 After our Stayman: the continuation over their interference.
    if (t_.stayman) {
        Flag scratch = 0;
        char strain = kNoStrain;
        bidAfterInterferenceOverOurNotrump(scratch, strain);
        bid(strain);
        return;
    }
    // R.9, R.10 By support for partner's suit.
    if (t_.held >= 3) {
        partnersSuitRules();
    } else {
        shortInPartnersSuit();
    }
}

// S.1 to S.22 Three or more cards of partner's suit.
void Rules::partnersSuitRules() {
    const char suit = t_.lastStrain;
    const std::int32_t aces = aceCount();
    const bool game = isGameContract();
    const bool shortness = hasVoid() || hasSingleton();
    const bool weakLong = t_.longest == 0 || (isMinorLetter(t_.longLetter) && t_.length <= 6);
    // S.1 Four trumps and shortness at the two level: the splinter.
    if (t_.strongContext && g_.callLevel == '2' && g_.bidderHcp >= 1 && t_.held >= 4 && shortness &&
        t_.splinter) {
        bidSplinterInShortSuit(out_.decided(), out_.strain());
        flow_.skipClosing = true;
        return;
    }
    // S.2 A bust with three trumps at the three level: the double negative.
    if (t_.strongContext && (!t_.benjamin || lastCallIs('3', kClubLetter)) &&
        (t_.longest == 0 || t_.length < 5) && g_.bidderHcp < 4 && t_.held == 3 &&
        g_.callLevel == '3') {
        bidAndReturn(kNotrumpLetter);
        doubleNegative();
        return;
    }
    // S.3 Our suit agreed, values and an ace: cue-bid.
    if (t_.highest != kNoStrain && g_.combinedPoints >= 12 && aces >= 1 && g_.callLevel == '3') {
        const char cueSuit = chooseCueBid();
        if (cueSuit != '0') {
            cue(cueSuit);
            flow_.skipClosing = true;
            return;
        }
    }
    // S.4 A bust over partner's 3C: no call; but not when partner's strong opening forces to
    // game, where the contract below game is no place to stop.
    if (t_.strongContext && !t_.benjamin && g_.bidderHcp < 2 && t_.held == 3 &&
        g_.callLevel <= '3' && lastCallIs('3', kClubLetter) && weakLong &&
        !ourStrongOpeningForcesToGame()) {
        refuse();
        return;
    }
    // S.5 Partner's two-level major with three trumps and shortness: raise.
    const bool partnersTwoMajor =
        partnersCall() && g_.callLevel == '2' && isMajorLetter(g_.callStrain);
    if (t_.strongContext && t_.held == 3 && !t_.benjamin && partnersTwoMajor &&
        (shortness || doubletonSuitChar() != '0')) {
        supportRaise();
        return;
    }
    // S.6 A bust with three trumps: the double negative.
    if (t_.strongContext && !t_.benjamin && g_.bidderHcp < 4 && t_.held == 3 &&
        g_.callLevel <= '3' && weakLong) {
        bidAndReturn('1', kNotrumpLetter);
        doubleNegative();
        saveCallE();
        return;
    }
    // S.7 A flat hand with five spades below them: spades.
    if (t_.strongContext && !game && g_.combinedPoints >= 4 && suit < kSpadeLetter &&
        lengthOfSuit(kSpades) >= 5 && noShortnessNoTopHonour()) {
        bidAndReturn(kSpadeLetter);
        return;
    }
    // S.8 A flat hand with support for partner's major: game.
    if (isMajorLetter(suit) && !game && noShortnessNoTopHonour()) {
        g_.newBidLevel = '4';
        setOurJumpBid();
        supportRaise();
        return;
    }
    // S.9 A balanced hand, three small of partner's minor and a five-card suit: 3NT.
    if (!t_.strongContext && g_.callLevel < '4' && t_.held == 3 && cardOf(suit, 1) < kJack &&
        isMinorLetter(suit) && t_.longLetter != suit && t_.length == 5 && isBalanced()) {
        bidAndReturn('3', kNotrumpLetter);
        return;
    }
    // S.10 Game reached, the ace of trumps and aces: ask.
    const bool trumpAceGame = g_.levelAdvanced && game && g_.combinedPoints >= 9 && t_.held >= 4 &&
                              cardOf(suit, 1) == kAce;
    if (trumpAceGame && (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit())) &&
        !slamAskUnsafe()) {
        ask();
        flow_.skipClosing = true;
        return;
    }
    // S.11 The same without the ask: raise.
    if (trumpAceGame) {
        g_.newBidLevel = '1';
        supportRaise();
        return;
    }
    // S.12 A good lower suit of our own below the current call.
    if (t_.length >= 5 && !t_.jumpShift && g_.combinedPoints >= 4 && longCard(1) >= kQueen &&
        t_.strongContext && t_.longLetter < suit && !game && t_.longLetter < g_.callStrain &&
        t_.held == 3) {
        if (isMinorLetter(t_.longLetter) && isMajorLetter(suit) && g_.combinedPoints >= 8) {
            raiseAndBid('1', suit);
        } else {
            bid('1', t_.longLetter);
        }
        flow_.skipClosing = true;
        return;
    }
    // S.13b Our suit agreed, values and shortness: ask, the void or a cue bid.
    if (!(t_.highest == kNoStrain || g_.combinedPoints < 9 || !shortness || game)) {
        char strain = kNoStrain;
        if (!slamAskUnsafe()) {
            askForAcesFourNotrump(out_.decided(), strain);
        } else if (aces == 0) {
            if (hasVoid()) strain = suitWithLength(0);
        } else {
            strain = chooseCueBid();
            g_.callAlertFlags[kAlertCueBidding] = 0;
        }
        if (strain == '0' || strain == kNoStrain) strain = t_.highest;
        bidAndReturn(strain);
        return;
    }
    // S.14 Three diamonds at the three level in the strong-two context: notrump.
    if (suit == kDiamondLetter && t_.held == 3 && t_.strongContext && g_.callLevel == '3') {
        bidAndReturn(kNotrumpLetter);
        return;
    }
    // S.15 Four trumps and a short suit below partner's: the splinter.
    const char singleton = suitWithLength(1);
    const char voidSuit = suitWithLength(0);
    const bool shortBelow = (isSuitLetter(singleton) && singleton < suit) ||
                            (isSuitLetter(voidSuit) && voidSuit < suit);
    if (g_.combinedPoints >= 8 && g_.callLevel == '2' && t_.held >= 4 && t_.splinter &&
        shortBelow && (!t_.acol || t_.benjamin)) {
        bidSplinterInShortSuit(out_.decided(), out_.strain());
        flow_.skipClosing = true;
        return;
    }
    // S.16 Our minor agreed, a long suit and at most an ace: cue-bid.
    if (!t_.strongContext && !t_.benjamin && t_.highest == t_.savedAStrain && t_.length >= 5 &&
        t_.longLetter == suit && aces <= 1 && isMinorLetter(t_.savedAStrain) &&
        g_.bidderHcp >= 10) {
        const char cueSuit = chooseCueBid();
        if (cueSuit != '0') {
            bid(cueSuit);
            if (cueSuit != t_.highest) setSideCueBidMade();
            flow_.skipClosing = true;
            return;
        }
    }
    // S.17 A 4-4-4-1 with a low singleton and two aces over partner's minor: ask.
    if (g_.callLevel == '3' && g_.combinedPoints >= 13 && isMinorLetter(suit) &&
        !t_.strongContext && t_.lastLevel == '3' && t_.highest == kNoStrain && hasSingleton() &&
        cardOf(singleton, 1) != kAce && notFour441() == 0 && aces >= 2) {
        raiseOurHighestSuitBid(suit);
        ask();
        flow_.skipClosing = true;
        return;
    }
    // S.18 Four trumps of partner's three-level minor and shortness: the splinter.
    if (g_.callLevel == '3' && isMinorLetter(suit) && t_.lastLevel == '3' &&
        t_.highest == kNoStrain && t_.held >= 4 && t_.splinter && shortness &&
        (!t_.acol || t_.benjamin)) {
        bidSplinterInShortSuit(out_.decided(), out_.strain());
        flow_.skipClosing = true;
        return;
    }
    // S.19 A bust at the two level: the double negative.
    if (g_.callLevel == '2' && t_.held == 3 && g_.bidderHcp < 3 && !t_.benjamin) {
        bidAndReturn(kNotrumpLetter);
        doubleNegative();
        return;
    }
    // S.20 Partner's clubs at the four level and good diamonds: diamonds.
    if (g_.callLevel == '4' && t_.highest == kNoStrain && g_.combinedPoints >= 12 &&
        t_.length >= 5 && t_.longest == kDiamonds && cardOf(kDiamondLetter, 3) >= kJack &&
        !t_.strongContext && suit == kClubLetter && t_.held <= 4) {
        bidAndReturn(kDiamondLetter);
        return;
    }
    // S.21 Game reached: no call.
    if (game) {
        refuse();
        return;
    }
    // S.22 Raise partner.
    g_.newBidLevel = '1';
    supportRaise();
}

// U.1 to U.17 At most two cards of partner's suit, or partner's notrump.
void Rules::shortInPartnersSuit() {
    const char suit = t_.lastStrain;
    const bool fiveShape = notFive332() == 0 || notFive422() == 0;
    const bool diamondOpening = t_.savedAStrain == kDiamondLetter && t_.longest == kDiamonds;
    const bool weakPartnerSuit = t_.held == 2 && cardOf(suit, 1) < kJack;
    // U.1 Our diamond opening repeated, a weak doubleton: a new suit above the current call.
    const char unbidMajor = unbidMajorOrGoodSuit();
    if (diamondOpening && (t_.held != 2 || cardOf(suit, 1) < kJack) && g_.callLevel == '3' &&
        g_.callStrain != kNotrumpLetter && g_.combinedPoints <= 12 && fiveShape &&
        unbidMajor > g_.callStrain) {
        bid(unbidMajor);
        return;
    }
    // U.2 The same short in partner's suit: notrump.
    if (diamondOpening && (t_.held <= 1 || weakPartnerSuit) && g_.callLevel == '3' &&
        g_.callStrain != kNotrumpLetter && g_.combinedPoints <= 12 && fiveShape) {
        bid('1', kNotrumpLetter);
        return;
    }
    const bool twoNotrump = lastCallIs('2', kNotrumpLetter);
    // U.3 Partner's 2NT over our diamonds and a minor: notrump.
    if (t_.savedAStrain == kDiamondLetter && g_.bidderPoints >= 2 && twoNotrump &&
        isMinorLetter(t_.longLetter) && t_.length <= 6 && g_.callLevel < '4') {
        bid('1', kNotrumpLetter);
        return;
    }
    // U.4 Partner's 2NT and a seven-card major: game in it.
    if (twoNotrump && isMajorLetter(t_.longLetter) && t_.length >= 7 && g_.combinedPoints >= 3 &&
        g_.combinedPoints <= 9) {
        bid('4', t_.longLetter);
        return;
    }
    // U.5 Their 2NT over partner's major or notrump: a long minor's unbid five-card suit.
    const char fiveCard = unbidFiveCardSuit();
    if (t_.length >= 6 &&
        (suit == kHeartLetter || suit == kSpadeLetter || suit == kNotrumpLetter) &&
        isMinorLetter(t_.longLetter) && g_.bidderPoints >= 8 && t_.savedABy == kUnset &&
        t_.theirLevel == '2' && t_.theirStrain == kNotrumpLetter && !isGameContract() &&
        fiveCard != kNoStrain) {
        bid(fiveCard);
        return;
    }
    // U.6 A five-card suit of our own.
    const bool twoDiamondsA = savedAIs('2', kDiamondLetter);
    if (t_.theirStrain != t_.longLetter && (t_.savedAStrain != t_.longLetter || twoDiamondsA) &&
        t_.length >= 5 &&
        ((g_.bidderPoints >= 2 && isMajorLetter(t_.longLetter)) ||
         (g_.bidderPoints >= 5 && isMinorLetter(t_.longLetter))) &&
        (t_.savedABy != kUnset || !isGameContract())) {
        bid('1', t_.longLetter);
        setOurSideFlagB();
        return;
    }
    // U.7 Our 3D and a two-suiter: the other suit (when there is one to name).
    const char otherFive = unbidSuitFiveOrGoodFourExcept();
    if (savedAIs('3', kDiamondLetter) && equalTwoSuiterTopSuit() != '0' &&
        isSuitLetter(otherFive) &&
        (isPassedHand() || suit != kNotrumpLetter || otherFive != kClubLetter)) {
        bid('1', otherFive);
        return;
    }
    // U.8 The take-out reply suit.
    if (!t_.strongContext) {
        char probe = kNoStrain;
        if (probeTakeoutReplySuit(out_.decided(), probe)) {
            const bool keepOut = t_.lastLevel >= '4' && isMajorLetter(suit) &&
                                 g_.callBidder == t_.lastBy && isMinorLetter(probe) &&
                                 t_.held >= 2 && g_.combinedPoints <= 5 && t_.theirBy != kUnset;
            if (!keepOut) {
                bid('1', probe);
                return;
            }
        }
    }
    // U.9 Partner's 2NT over our minor and a four-card major: Stayman or placement.
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    if (twoNotrump && t_.savedAStrain < kHeartLetter && (spades >= 4 || hearts >= 4)) {
        const bool flat = notFour333() == 0;
        if ((t_.longest == 0 || g_.bidderHcp < 6 || longCard(1) < kJack) &&
            (g_.combinedPoints < 3 || flat)) {
            if (g_.bidderHcp < 4 || !flat) {
                pass();
            } else {
                bid(kNotrumpLetter);
            }
        } else {
            bid('3', kClubLetter);
            markSideUsedStayman();
        }
        return;
    }
    // U.10 A seven-card major of our own.
    bool skipToU12 = false;
    if (suit != kNotrumpLetter && t_.held <= 2 && isMajorLetter(t_.longLetter) && t_.length >= 7) {
        if (g_.callLevel > '4') {
            skipToU12 = true;
        } else {
            bid('1', t_.longLetter);
            return;
        }
    }
    if (!skipToU12) {
        // U.11 Long diamonds after our diamond opening: diamonds again.
        if (g_.callLevel < '4' && g_.bidderPoints >= 4 && t_.highest == kNoStrain &&
            suit != kDiamondLetter && t_.length >= 6 && t_.savedAStrain == kDiamondLetter &&
            t_.longest == kDiamonds && theirLastBidStrain() != kDiamondLetter) {
            bid('1', kDiamondLetter);
            return;
        }
    }
    // U.12 Our 2D with a bust: the double negative.
    if (twoDiamondsA && !t_.benjamin && g_.callStrain != kNotrumpLetter && partnersCall() &&
        g_.combinedPoints < 4 && t_.held <= 3 && g_.callLevel < '3') {
        bid(kNotrumpLetter);
        doubleNegative();
        return;
    }
    // U.13 Above the three level: the later rules.
    if (g_.callLevel > '3') {
        laterRules();
        return;
    }
    // U.14 A four-card suit beside a long one.
    const bool tryW = g_.combinedPoints >= 12 || (t_.range15 && g_.combinedPoints >= 9) ||
                      (t_.range16 && g_.combinedPoints >= 8);
    const char four = t_.fourBeside;
    if (tryW && t_.highest == kNoStrain && t_.length >= 5 && four != kNoStrain &&
        cardOf(four, 1) >= kJack && four != theirLastCall(static_cast<std::int32_t>(kCallStrain))) {
        fourCardSuitTest();
        if (out_.decided()) return;
    }
    // U.15 A six-card major with little for partner.
    if (g_.callLevel < '4' && isMajorLetter(t_.longLetter) &&
        ((isMinorLetter(suit) && t_.held <= 2) ||
         (t_.held <= 1 && (t_.savedAStrain != kDiamondLetter || t_.savedALevel > '2'))) &&
        g_.callStrain != kNotrumpLetter && t_.length >= 6) {
        bid('1', t_.longLetter);
        return;
    }
    // U.16 A good six-card minor.
    if (g_.callStrain != kNotrumpLetter && t_.held <= 2 && t_.length >= 6 &&
        isMinorLetter(t_.longLetter) && longCard(3) >= kTen && !t_.strongContext) {
        bid('1', t_.longLetter);
        return;
    }
    // U.17 Partner's 2NT outside the strong-two context.
    if (currentCallIs('2', kNotrumpLetter) && !t_.strongContext) {
        if ((t_.length < 6 || g_.combinedPoints < 9) &&
            (g_.bidderHcp < 10 || hasVoid() || hasSingleton())) {
            bid(t_.length < 6 ? kNotrumpLetter : t_.longLetter);
        } else {
            suspendConventionSwitches();
            bid('4', kClubLetter);
        }
        return;
    }
    laterRules();
}

// U.14a to U.14e
void Rules::fourCardSuitTest() {
    const char four = t_.fourBeside;
    // U.14a Partner's 3NT over a minor and a minimum: pass.
    if (isMinorLetter(four) && lastCallIs('3', kNotrumpLetter) &&
        ((t_.range12 && g_.bidderPoints <= 12) || (t_.range15 && g_.bidderPoints <= 9) ||
         (t_.range16 && g_.bidderPoints <= 8))) {
        pass();
        return;
    }
    // U.14b A six-card suit: ask with a solid one, or bid it above partner's.
    if (t_.length >= 6) {
        if (t_.tricks >= 12 && longCard(3) == kQueen && !slamAskUnsafe()) {
            raiseOurHighestSuitBid(t_.lastStrain);
            ask();
            return;
        }
        if (t_.longLetter > t_.lastStrain && t_.tricks >= 9) {
            bid('1', t_.longLetter);
            return;
        }
    }
    // U.14c A seven-card suit with tricks.
    if (t_.length >= 7 && t_.tricks >= 12) {
        bid('1', t_.longLetter);
        return;
    }
    // U.14d The four-card suit, or notrump over 3NT.
    if (t_.length < 5 || g_.callLevel != '3' || isMinorLetter(t_.lastStrain) ||
        isMajorLetter(four) || !(g_.callStrain > four) || t_.tricks >= 10 || hasVoid()) {
        if (isMinorLetter(four) && g_.bidderPoints >= 10 && currentCallIs('3', kNotrumpLetter) &&
            !t_.strongContext && !hasVoid()) {
            bid('1', kNotrumpLetter);
            return;
        }
        if (t_.theirStrain == four && g_.alertConsultM) g_.callAlertFlags[kAlertConsultManual] = 1;
        bid('1', four);
        return;
    }
    // U.14e
    bid(kNotrumpLetter);
}

// Reads the terms, runs the branch by the current call, and keeps the game force after 2NT.
void Rules::run() {
    t_.longest = longestSuit();
    t_.length = longestSuitLength();
    t_.longLetter = longestSuitLetter(t_.longest);
    t_.savedALevel = ourSavedCallA(static_cast<std::int32_t>(kCallLevel));
    t_.savedAStrain = ourSavedCallA(static_cast<std::int32_t>(kCallStrain));
    t_.savedABy = ourSavedCallA(static_cast<std::int32_t>(kCallLetter));
    t_.lastLevel = ourLastCall(static_cast<std::int32_t>(kCallLevel));
    t_.lastStrain = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    t_.lastBy = ourLastCall(static_cast<std::int32_t>(kCallLetter));
    selectOurLastCallSuit(t_.held);
    t_.theirLevel = theirLastBid(static_cast<std::int32_t>(kCallLevel));
    t_.theirStrain = theirLastBid(static_cast<std::int32_t>(kCallStrain));
    t_.theirBy = theirLastBid(static_cast<std::int32_t>(kCallLetter));
    t_.partner = partnerLetter();
    t_.highest = ourHighestSuitBid();
    t_.stayman = ourSideBidStayman() != 0;
    t_.strongContext = partnerBidMeaning();
    t_.jumpShift = partnerMadeJumpShift() != 0;
    t_.tricks = playingTricksLongSuit() + t_.length;
    t_.fourBeside = fourCardSuitBesideLongest();
    t_.benjamin = ourConvention("myBenjF");
    t_.acol = ourConvention("myACOLF");
    t_.splinter = ourConvention("mySplinterF");
    t_.jacobyTransfers = ourConvention("myJTBF");
    t_.strongTwos = ourConvention("myTwoStrongBidF");
    t_.weakTwos = ourConvention("myTwoWeakBidF");
    t_.range12 = ourConvention("myT12_14");
    t_.range15 = ourConvention("myT15_17");
    t_.range16 = ourConvention("myT16_18");
    out_.strain() = kNoStrain;

    if (t_.theirLevel < '4' && partnersCall()) {
        opening();
    } else {
        interference();
    }
    // After partner's 2NT every bid of this rule set keeps the side in a game force.
    if (flow_.bid && !flow_.skipClosing && lastCallIs('2', kNotrumpLetter))
        setOurSideGameForcing(1);
}

}  // namespace fourth_call_two_level

void fourthCallTwoBidRules(Flag& decided) {
    char strain = kNoStrain;
    fourth_call_two_level::Rules rules(decided, strain);
    rules.run();
}

bool probeTakeoutReplySuit(Flag& decided, char& strain) {
    if (takeoutDoubleResponse(ourSavedCallA(static_cast<std::int32_t>(kCallStrain)), strain) != 0) {
        decided = 1;
    }
    if (decided && strain != kNoStrain && strain != kClubLetter && lengthOf(strain) >= 5)
        return true;
    if (!partnerMadeJumpShift()) {
        raiseOurHighestSuitBid(kNoStrain);
        decided = 0;
    }
    return false;
}

void bidSplinterInShortSuit(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    strain = hasSingleton() ? suitWithLength(1) : suitWithLength(0);
    g.newBidLevel = '4';
    if (strain == ourSavedCallA(static_cast<std::int32_t>(kCallStrain))) {
        setOurJumpBid();
    } else {
        setJumpShift(strain);
    }
    setOurSideGameForcing(1);
    g.auctionLetters[3] = g.actingLetter;
    g.auctionLetters[4] = strain;
    raiseAlert(g.alertSplintB, kAlertSplinterBid);
    raiseOurHighestSuitBid(ourLastCall(static_cast<std::int32_t>(kCallStrain)));
    decided = 1;
    makeCall(strain);
}
