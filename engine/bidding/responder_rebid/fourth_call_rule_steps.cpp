/*
 * These helpers settle parts of a side's fourth call without making it. Results go back through
 * the caller's `strain` and `decided` or as a returned letter, while the level and the alert and
 * side marks go into the shared global record. The helpers read the auction and the hand afresh on
 * each call and keep no state of their own. Two "nothing found" letters are in use, '0' and
 * kNoStrain, so a caller must test for the one its helper returns.
 */
#include "engine/bidding/responder_rebid/fourth_call_rule_steps.h"

#include <cstdint>

#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/competitive_actions.h"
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

void decidePass(Flag& decided) {
    // Both marks are needed: `decided` alone reads as a chosen bid, and keepContractMark turns it
    // into a pass.
    decided = 1;
    sharedGlobal().keepContractMark = 1;
}

void prepareFourthSuitForcing(char& strain) {
    AGlobal& g = sharedGlobal();
    // '1' asks for the cheapest legal level; it does not mean a one-level bid.
    g.newBidLevel = '1';
    strain = unbidFourthSuit(false);
    // Strain letters compare in rank order, so `< 'i'` admits clubs, diamonds and hearts but not
    // spades or notrump. Spades over 2H are therefore marked, while spades over 1H are marked only
    // after our jump shift.
    const bool marked = strain < kSpadeLetter ||
                        (strain == kSpadeLetter && g.callLevel == '2' && g.callStrain < 'i') ||
                        (strain == kSpadeLetter && g.callLevel != '2' &&
                         g.callStrain == kHeartLetter && madeJumpShift());
    if (marked) {
        setOurSideFlagB();
        g.auctionCharD = g.actingLetter;
        raiseAlert(g.alert4thSuitF, kAlertFourthSuitForcing);
    } else {
        setOurSideGameForcing(0);
    }
}

void bidHigherOfEqualLongSuits(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    g.newBidLevel = '1';
    // The decision is recorded even when this yields '0', so `decided` does not prove that a pair
    // was found.
    strain = equalTwoSuiterTopSuit();
    g.bidDecidedFlag = 1;
    decided = 1;
}

char chooseJumpShiftSuit() {
    const std::int32_t lastBidSuit = ourLastBidStrainIndex();
    const char lastBid = ourLastBidCopy()[kCallStrain];
    const std::int32_t savedSuit = strainIndex(ourSavedCallA(kCallStrain));
    std::int32_t callLength = 0;
    selectOurLastCallSuit(callLength);
    const char theirs = theirLastBid(kCallStrain);
    // The first suit that fits wins, so this order is the preference, with clubs tried before
    // diamonds.
    for (const Suit suit : {kSpades, kHearts, kClubs, kDiamonds}) {
        if (suit == lastBidSuit || suit == savedSuit || lengthOfSuit(suit) < 3) continue;
        const char letter = strainChar(suit);
        // With three cards in partner's suit and hearts as our last bid, clubs or diamonds will
        // do; had we last bid diamonds, clubs would need four cards there.
        const bool below =
            letter < lastBid && (callLength >= 4 || (callLength == 3 && lastBid >= kHeartLetter));
        const bool above = letter > lastBid && letter != theirs;
        if (!below && !above) continue;
        setJumpShift(letter);
        bidAtLevelOrRaise(letter);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return letter;
    }
    return kNoStrain;
}

char otherFourCardSuitOfFiveFour() {
    if (!isFiveFour()) return '0';
    const char partners = ourLastCall(kCallStrain);
    for (const char suit : {kSpadeLetter, kHeartLetter, kDiamondLetter, kClubLetter}) {
        // Partner's suit is skipped even when it is the four-card one, which can leave '0' for a
        // five-four hand.
        if (suit != partners && lengthOf(suit) == 4) return suit;
    }
    return '0';
}

bool skippedSuitAcesHeld() {
    const char saved = ourSavedCallE(kCallStrain);
    const char cue = ourLastCall(kCallStrain);
    const bool heartAce = cardOf(kHeartLetter, 1) == kAce;
    const bool diamondAce = cardOf(kDiamondLetter, 1) == kAce;
    // Adjacent suits skip nothing and need no ace. From clubs, a heart cue needs the diamond ace
    // and a spade cue needs both red aces. A cue that ranks below the saved suit, or is in
    // notrump, gives false.
    switch (saved) {
        case kHeartLetter:
            return cue == kSpadeLetter;
        case kDiamondLetter:
            return cue == kHeartLetter || (cue == kSpadeLetter && heartAce);
        case kClubLetter:
            return cue == kDiamondLetter || (cue == kHeartLetter && diamondAce) ||
                   (cue == kSpadeLetter && heartAce && diamondAce);
        default:
            return false;
    }
}

void fourthCallSlamTryRules(char& strain, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const char agreed = strain;
    const char partners = ourLastCall(kCallStrain);
    const char lastBid = ourLastBidCopy()[kCallStrain];
    const std::int32_t fit = lengthOf(partners);
    // The second-highest card is tested, so K-Q passes and A-J fails.
    const bool partnersSecondGood = cardOf(partners, 2) >= kQueen;
    const char singleton = hasSingleton() ? suitWithLength(1) : kNoStrain;
    // 1. Decided in every case; the agreed strain becomes our highest suit.
    decided = 1;
    raiseOurHighestSuitBid(agreed);
    // 2. Ask for aces: a major with the values and partner's good suit, or a singleton in our
    // own suit; four-card support with the agreed queen; or a singleton in their suit.
    const bool majorAsk = agreed >= kHeartLetter &&
                          ((fit >= 3 && g.combinedPoints >= 22 && partnersSecondGood) ||
                           (agreed != lastBid && singleton != kNoStrain && singleton == lastBid)) &&
                          !slamAskUnsafe();
    // Four-card support lowers the requirement from 22 combined points to 20, and the agreed suit
    // may be a minor.
    const bool supportAsk = fit >= 4 && g.combinedPoints >= 20 && partnersSecondGood &&
                            holdsAgreedSuitQueen() && !slamAskUnsafe();
    // This ask relies on its own limits and does not consult slamAskUnsafe: a singleton king,
    // queen or jack rules it out.
    const bool shortInTheirSuit = fit >= 4 && agreed != lastBid && g.callLevel <= '4' &&
                                  g.combinedPoints >= 22 && cardOf(partners, 1) >= kQueen &&
                                  singleton != kNoStrain && !singletonHonourNotAce() &&
                                  singleton == theirLastBidStrain();
    if (majorAsk || supportAsk || shortInTheirSuit) {
        askForAcesFourNotrump(decided, strain);
    } else if (ourSavedCallA(kCallStrain) == partners) {
        // 3. Partner's suit is the one we named first: the cheapest level.
        g.newBidLevel = '1';
    } else if (agreed == kHeartLetter || (agreed == kSpadeLetter && g.callLevel == '4')) {
        // 4. A major: stop low with little and length in their suit, the cheapest level after
        // our jump shift with Herbert negatives over a strong opening, else the five level.
        if (g.combinedPoints <= 17 && g.callLevel == '4' && g.callStrain != agreed &&
            !checkTheirTransferOrBrozel(true) && lengthOfSuit(theirLastBidStrainIndex()) >= 3) {
            // With hearts agreed over 4D, 16 points and three diamonds stop here; with only two
            // diamonds the same hand goes on to the five level.
            g.newBidLevel = '1';
        } else if (g.combinedPoints <= 12 && g.callLevel == '4' && g.callStrain != agreed &&
                   madeJumpShift()) {
            g.newBidLevel =
                ourConvention("myACOLF") && ourConvention("myHerbF") && ourStrongOpeningMark()
                    ? '1'
                    : '5';
        } else if (g.callLevel == '3' && partners >= kHeartLetter) {
            g.newBidLevel = '1';
        } else {
            g.newBidLevel = '5';
            // Five over a three-level call skips a level and so counts as a jump; over a
            // four-level call it does not.
            if (g.callLevel == '3') setOurJumpBid();
        }
    } else {
        // 5. Otherwise the cheapest level.
        g.newBidLevel = '1';
    }
    // 6. A try outside our first suit shows a strong hand.
    if (ourSavedCallA(kCallStrain) != partners) setOurSideFlagB();
}
