#include "engine/bidding/framework/strong_hand_first_call.h"

#include <cstdint>

#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/michaels_calls.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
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
#include "engine/core/stoppers.h"
#include "engine/core/valuation.h"

namespace {

class FirstCall {
public:
    FirstCall(Flag& decided, char& strain) : decided_(decided), strain_(strain) {}
    // The level, the strain, decided, and the seat mark unless said otherwise.
    void decide(char level, char strain, bool mark = true) {
        sharedGlobal().newBidLevel = level;
        decideAtPendingLevel(strain, mark);
    }
    void decideAtPendingLevel(char strain, bool mark = true) {
        strain_ = strain;
        decided_ = 1;
        if (mark) recordOurSeatMark();
    }
    // A take-out or strong double.
    void takeoutDouble() {
        sharedGlobal().auctionFlagD = 1;
        copyBidFlagToOurSide();
        recordDoubleOrRedouble();
        decided_ = 1;
    }

private:
    Flag& decided_;
    char& strain_;
};

std::int32_t spades() {
    return lengthOfSuit(kSpades);
}
std::int32_t hearts() {
    return lengthOfSuit(kHearts);
}
std::int32_t clubs() {
    return lengthOfSuit(kClubs);
}
std::int32_t diamonds() {
    return lengthOfSuit(kDiamonds);
}

// A long major good enough for a strong overcall: six with the queen third or the ten fourth,
// seven with the king second, eight headed by the ace, or nine.
bool strongMajor(char major) {
    const std::int32_t length = lengthOf(major);
    return (length >= 6 && (cardOf(major, 3) == kQueen || cardOf(major, 4) >= kTen)) ||
           (length >= 7 && cardOf(major, 2) == kKing) ||
           (length >= 8 && cardOf(major, 1) == kAce) || length >= 9;
}

// At most one card of their major, or a doubleton headed by the ace.
bool shortInTheirMajor(char major) {
    const std::int32_t length = lengthOf(major);
    return length <= 1 || (length <= 2 && cardOf(major, 1) == kAce);
}

// The two-suiter test of rules 21 and 22.
bool twoSuiterAgainstStrongTwo(bool twoSuiter) {
    return twoSuiter && ((theirSideFlagFBit() && isOurStrongTwoBid()) ||
                         ourStrongOpeningMark() != 0 || theirSeatMark() != kUnset);
}

}  // namespace

Flag firstCallStrongHandRules(Flag& decided, char& strain) {
    AGlobal& g = sharedGlobal();
    FirstCall call(decided, strain);
    const char theirs = theirLastBidStrain();  // T
    const std::int32_t length = longestSuitLength();
    const std::int32_t longest = longestSuit();
    const char longLetter = longestSuitLetter(longest);
    storeSuitQualityForSeat();
    loadBidderSupportValue();
    bidderHonourTricks(g.bidderExtraPoints);
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t p = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t tricks = length + playingTricksLongSuit();
    const std::int32_t aces = aceCount();
    const bool bare = singletonHonourNotAce();
    const std::int32_t inTheirs = lengthOf(theirs);
    const bool shortInTheirs = inTheirs <= 1;
    const char twoSuitTop = equalTwoSuiterTopSuit();
    const char twoSuitBid = twoSuiterBidSuit();
    const bool twoSuiter = twoSuitTop != '0' || twoSuitBid != '0';
    const bool theirSpades = theirs == kSpadeLetter;
    const bool theirHearts = theirs == kHeartLetter;
    const bool vulnerable = ourSideVulnerable();
    const bool usShortSingleton = (hasSingleton() && !bare) || hasVoid();
    const bool theirNamedSuit = theirHighestSuitBid() != kNoStrain;
    const bool fourFourFourOne = notFour441() == 0;

    // 1 A long suit and game values, short in theirs: bid it, six with the controls.
    if (cp >= 25 && length >= 7 && shortInTheirs) {
        const bool queenThird = workRank(longest, 3) == kQueen;
        const bool slam =
            cp >= 28 && queenThird &&
            ((aces >= 3 && (hasVoid() || hasSingleton())) || (aces >= 2 && twoOrMoreSingletons()) ||
             (aces == 2 && hasSingleton() && hasVoid()));
        call.decide(slam ? '6' : '1', longLetter);
        return 0;
    }
    // 2 A strong six-card suit with a partner who has not passed.
    if (p >= 22 && length >= 6 && tricks >= 9 && !partnerIsPassedHand() && shortInTheirs) {
        call.decide('1', longLetter);
        return 0;
    }
    // 3 A strong three-suiter opposite a passed hand: double.
    if (p >= 22 && partnerIsPassedHand() && shortInTheirs &&
        (fourFourFourOne || isFiveFourWithVoid())) {
        call.takeoutDouble();
        return 0;
    }
    // 4 Their hearts, spades and the minors: double.
    if (theirHearts &&
        ((spades() >= 4 && cardOf(kSpadeLetter, 3) == kQueen) ||
         (spades() >= 5 && cardOf(kSpadeLetter, 2) >= kTen)) &&
        p >= 16 && hearts() <= 1 && clubs() >= 3 && diamonds() >= 3) {
        call.takeoutDouble();
        return 0;
    }
    // 5 Their hearts and a strong spade suit: spades.
    if (theirHearts && strongMajor(kSpadeLetter) && p >= 18 && shortInTheirMajor(kHeartLetter)) {
        call.decide('1', kSpadeLetter);
        return 0;
    }
    // 6 Their hearts and a two-suiter with diamonds: the unusual 4NT.
    const char theirHighest = theirHighestSuitBid();
    if (theirHearts && (twoSuitTop == kDiamondLetter || twoSuitBid == kDiamondLetter) &&
        michaelsOrNtDefence(1) && p >= 15 &&
        (isMajorLetter(theirHighest) || theirHighest == kNotrumpLetter) &&
        cardOf(theirs, 1) >= kKing && (hasSingleton() || hasVoid())) {
        call.decide('4', kNotrumpLetter);
        raiseAlert(g.alertUnusualNT, kAlertUnusualNotrump);
        return 0;
    }
    // 7 Their hearts, four spades and a heart stopper, no shortness: double.
    if (theirHearts && spades() >= 4 && p >= 19 && !hasVoid() && !hasSingleton() && hearts() == 4 &&
        cardOf(kHeartLetter, 1) >= kJack) {
        call.takeoutDouble();
        return 0;
    }
    // 8 Their spades and a strong heart suit: hearts.
    if (theirSpades && strongMajor(kHeartLetter) && p >= 18 && shortInTheirMajor(kSpadeLetter)) {
        call.decide('1', kHeartLetter);
        return 0;
    }
    // 9 A very long suit: five, or six with the aces.
    const bool veryLong = (length >= 6 && g.callLevel <= '4' && workRank(longest, 3) == kQueen &&
                           longLetter > theirs) ||
                          (length == 8 && workRank(longest, 5) == kTen) ||
                          (length == 9 && workRank(longest, 4) == kJack) ||
                          (length >= 10 && workRank(longest, 3) == kQueen);
    if (g.callLevel <= '5' && longLetter != theirs && cp >= 19 && veryLong) {
        call.decide(aces == 4 && length >= 8 && cp >= 28 ? '6' : '5', longLetter);
        return 0;
    }
    // 10 Their spades, a strong two-suiter with stoppers: 4NT.
    if (theirSpades && shortInTheirs && !(hasSingleton() && bare) && stoppedSuitCount(true) >= 3 &&
        ((twoSuiter && hcpPlusShape() >= 21) || (isFiveFour() && hcpPlusShape() >= 20))) {
        call.decide('4', kNotrumpLetter);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return 0;
    }
    // 11 Twenty-five points and good spades: spades.
    if (hcp >= 25 && theirs < kSpadeLetter && g.callLevel <= '4' && longest == kSpades &&
        length >= 5 && cardOf(kSpadeLetter, 2) == kKing && cardOf(kSpadeLetter, 3) >= kTen &&
        (checkTheirTransferOrBrozel(false) || shortInTheirs)) {
        call.decide('1', kSpadeLetter);
        return 0;
    }
    // 12 Their spades and shortness in them with the other suits: double.
    const bool goodThreeSuiter = fourFourFourOne && cardOf(kHeartLetter, 2) >= kJack &&
                                 cardOf(kClubLetter, 2) >= kJack &&
                                 cardOf(kDiamondLetter, 2) >= kJack;
    if (theirSpades && spades() <= 1 && p >= 15 &&
        (goodThreeSuiter ||
         (p >= 17 && isFiveFour() && !hasTwoDoubletons() && cardOf(kSpadeLetter, 1) < kJack))) {
        call.takeoutDouble();
        return 0;
    }
    // 13 Their hearts and five good spades, not vulnerable: spades.
    if (longest == kSpades && length >= 5 && theirHearts && g.callLevel <= '4' && cp >= 18 &&
        cardOf(kSpadeLetter, 4) == kJack && (checkTheirTransferOrBrozel(false) || hearts() < 4) &&
        !vulnerable) {
        call.decide('1', kSpadeLetter);
        return 0;
    }
    // 14 Their high major opening and a five-four hand with tricks: double.
    if (theirHighBidUnmarked() && ourStage() == 0 && isMajorLetter(theirHighest) &&
        g.callLevel <= '5' && g.bidderExtraPoints >= 3 && inTheirs <= 2 && isFiveFour()) {
        call.takeoutDouble();
        return 0;
    }
    // 15 A seven-card suit with tricks.
    if (length >= 7 && hcp >= 18 && (!bare || hcp >= 20) && tricks >= 11) {
        call.decide('1', longLetter);
        return 0;
    }
    // 16 Their hearts and four spades, not vulnerable: double.
    if (theirHearts && g.callLevel <= '4' && cp >= 16 && cardOf(kSpadeLetter, 4) >= kNine &&
        length == 0 && spades() < 5 && checkTheirTransferOrBrozel(false) && hearts() <= 2 &&
        !vulnerable) {
        call.takeoutDouble();
        return 0;
    }
    const bool firstRound = ourStage() == 0 && theirStage() == 1;
    // 17 A seven-card suit above theirs over their opening.
    if (length >= 7 && longLetter > theirs && tricks >= 10 && g.callLevel <= '4' && cp >= 13 &&
        firstRound) {
        call.decide('1', longLetter);
        return 0;
    }
    // 18 An eight-card suit with tricks.
    if (cp >= 20 && g.callLevel <= '4' && length >= 8 && shortInTheirs && tricks >= 12) {
        call.decide('1', longLetter);
        return 0;
    }
    // 19 A six-card suit above theirs over their opening.
    if (cp >= 16 && g.callLevel <= '4' && longLetter > theirs && length >= 6 && inTheirs <= 2 &&
        tricks >= 10 && firstRound) {
        call.decide('1', longLetter);
        return 0;
    }
    const bool laterRound = theirStage() == 1 && ourStage() == 1;
    // 20 Their marked spades, a two-suiter short in them: our suit in curSuit.
    const Suit held = g.curSuit;
    const std::int32_t heldLength = lengthOfSuit(held);
    const bool heldSuitGood = ((held == kSpades || held == kHearts) && heldLength >= 4) ||
                              (held == kDiamonds && heldLength >= 5) ||
                              (held == kClubs && heldLength >= 5 && ourConvention("myACOLF")) ||
                              (held == kClubs && heldLength >= 6);
    if (theirSeatMark() != kUnset && heldSuitGood && twoSuiter && theirSpades && cp >= 16 &&
        shortInTheirs && usShortSingleton && stoppedSuitCount(true) >= 2 && laterRound) {
        const bool slam = heldLength >= 6 && workRank(held, 1) == kAce && inTheirs == 1 &&
                          cardOf(theirs, 1) == kAce && (hasTwoOrMoreSingletons() || hasVoid());
        call.decide(slam ? '6' : '1', strainChar(held), false);
        return 0;
    }
    // 21, 22 A two-suiter against their strong two: 4NT over spades, else double.
    const bool strongTwoTest = twoSuiterAgainstStrongTwo(twoSuiter) && hcpPlusShape() >= 10 &&
                               shortInTheirs && usShortSingleton && stoppedSuitCount(true) >= 2 &&
                               laterRound && theirSeatMark() != kUnset;
    if (strongTwoTest && theirSpades) {
        call.decide('4', kNotrumpLetter);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        g.responseMeaningA = 1;
        g.bidDecidedFlag = 1;
        return 0;
    }
    if (strongTwoTest) {
        call.takeoutDouble();
        return 0;
    }
    // 23 Their marked hearts after our minor: a long spade suit.
    const std::int32_t ourLast = ourLastCallStrainIndex();
    if (theirHearts && theirSeatMark() != kUnset && (ourLast == kClubs || ourLast == kDiamonds) &&
        ((spades() >= 6 && cardOf(kSpadeLetter, 2) >= kJack && p >= 14 && hearts() == 0) ||
         (spades() >= 7 && cardOf(kSpadeLetter, 2) >= kTen && g.callLevel == '4' &&
          g.callStrain != kNotrumpLetter && g.callBidder != kDoubledMark && cp >= 19))) {
        call.decide('1', kSpadeLetter, false);
        g.responseMeaningA = 1;
        g.bidDecidedFlag = 1;
        return 0;
    }
    // 24 Their hearts unmarked, five spades and a low heart doubleton: spades.
    if (length >= 5 && theirHearts && g.callLevel <= '4' && longest == kSpades && cp >= 18 &&
        cardOf(kSpadeLetter, 3) >= kNine && hearts() <= 2 && cardOf(kHeartLetter, 1) < kTen &&
        theirSeatMark() == kUnset) {
        call.decide('1', kSpadeLetter);
        return 0;
    }
    // 25 Advanced: short in their spades with a two-suiter, notrump.
    if (g.levelAdvanced && theirSpades && spades() <= 1 && p >= 15 && twoSuitBid != '0') {
        call.decide('1', kNotrumpLetter);
        return 0;
    }
    // 26 Advanced: a long suit with a void, not vulnerable.
    if (g.levelAdvanced && cp >= 15 && length >= 7 && tricks >= 10 && hasVoid() && theirNamedSuit &&
        aces >= 1 && inTheirs <= 2 && !vulnerable) {
        call.decide('1', longLetter);
        return 0;
    }
    // 27 Their hearts opposite a passed hand, a flat strong hand: double.
    if (hcp >= 18 && theirHearts && partnerIsPassedHand() && hearts() == 4 &&
        cardOf(kSpadeLetter, 2) == kKing && notFour333() == 0 && aces >= 3) {
        call.takeoutDouble();
        return 0;
    }
    // 28 Their hearts, a long suit and much shortness: 4NT.
    if (theirHearts && length >= 7 && p >= 18 && shortInTheirs &&
        (hasTwoOrMoreSingletons() || (hasSingleton() && hasVoid()) || hasTwoVoids()) &&
        michaelsOrNtDefence(1)) {
        call.decide('4', kNotrumpLetter);
        return 0;
    }
    // 29 Our suit named, their marked call over a transfer: double.
    if (isSuitLetter(ourLastCall(static_cast<std::int32_t>(kCallStrain))) &&
        theirSeatMark() != kUnset && hcp >= 10 && checkTheirTransferOrBrozel(true)) {
        recordDoubleOrRedouble();
        decided = 1;
        recordDouble();
        return 0;
    }
    const bool passedPartnerLho =
        lastOpponentBidByLho() && partnerIsPassedHand() && theirSeatMark() == kUnset;
    // 30 A passed partner and a good five-card major: bid it.
    if (passedPartnerLho && hcp >= 20 && inTheirs <= 2 && length >= 5 &&
        isMajorLetter(longLetter) && workRank(longest, 3) == kQueen &&
        theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == kUnset) {
        call.decide('1', longLetter);
        return 0;
    }
    // 31 Our suit above theirs with support: four of it.
    const char ours = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    const bool currentNotOurs = g.callBidder != kDoubledMark && g.callBidder != partnerLetter() &&
                                g.callBidder != g.actingLetter;
    if (isSuitLetter(ours) && theirSeatMark() != kUnset && currentNotOurs && hcp >= 10 &&
        ours > theirs && cardOf(ours, 2) >= kJack && lengthOf(ours) >= 3) {
        raiseOurHighestSuitBid(ours);
        call.decide('4', ours, false);
        return 0;
    }
    // 32 A passed partner, the aces and a strong suit: six.
    if (passedPartnerLho && hcp >= 26 && inTheirs <= 2 && length >= 6 &&
        workRank(longest, 3) == kQueen && theirNamedSuit && aces == 4) {
        call.decide('6', longLetter, false);
        return 0;
    }
    // 33, 34 A passed partner and a very long suit with little defence.
    if (passedPartnerLho && g.bidderExtraPoints <= 1 && length >= 8 && tricks >= 11 &&
        inTheirs == 0 && theirNamedSuit) {
        call.decideAtPendingLevel(longLetter, false);
        return 0;
    }
    if (passedPartnerLho && g.bidderExtraPoints <= 1 && length >= 9 && tricks >= 11 &&
        inTheirs <= 1 && theirNamedSuit) {
        call.decideAtPendingLevel(longLetter);
        return 0;
    }
    // 35 No decision.
    return 0;
}
