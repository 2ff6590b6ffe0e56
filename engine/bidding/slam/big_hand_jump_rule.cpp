// The big-hand rules over the opponents' three-level bid, tried in order: slam and game-forcing
// cue bids, the minors' four notrump, notrump with their suit held, game and simple bids in the
// long suit, and the take-out doubles of strong or well-shaped hands.
#include "engine/bidding/slam/big_hand_jump_rule.h"

#include <cstdint>

#include "engine/bidding/opening/competitive_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The values the rules read, taken once on entry.
struct BigHand {
    Flag& decided;
    char& strain;
    char theirStrain = kUnset;  // Os
    char theirLevel = kUnset;   // Ol
    std::int32_t ltc = 0;       // losers, in half losers
    std::int32_t longSuit = 0;  // the strictly longest suit; 0 on a tie
    std::int32_t len = 0;
    char longLetter = '\0';  // ranks below every strain letter when there is no long suit
    std::int32_t hcp = 0;
    std::int32_t points = 0;
    std::int32_t combined = 0;
    std::int32_t extra = 0;
    std::int32_t hcpShape = 0;  // high-card points plus shortness against their suits
    std::int32_t aces = 0;
    std::int32_t kings = 0;
    std::int32_t spades = 0;
    std::int32_t hearts = 0;

    bool hasLongSuit() const { return longSuit != 0; }
    Rank longCard(std::int32_t k) const { return workRank(longSuit, k); }
    bool longMajor() const { return isMajorLetter(longLetter); }
    bool longMinor() const { return isMinorLetter(longLetter); }
    bool theyMinor() const { return isMinorLetter(theirStrain); }
    bool theyMajor() const { return isMajorLetter(theirStrain); }
    std::int32_t theirLength() const { return lengthOf(theirStrain); }
    Rank theirCard(std::int32_t k) const { return cardOf(theirStrain, k); }
    bool flat() const { return notFour333() == 0; }

    // Fewer than four cards of their suit, or no honour above the jack heading it.
    bool theirSuitNoBar() const { return theirLength() < 4 || theirCard(1) <= kJack; }
    // Their suit is not a minor, or the majors are not long enough to want a double instead.
    bool majorTest() const {
        return !theyMinor() || spades < 4 || (hearts <= 4 && (spades < 5 || hearts < 4));
    }
    // The game-try range: 17 to 20 points, or few enough losers.
    bool gameRange(std::int32_t maxLtc) const {
        return (points >= 17 && points <= 20) || ltc <= maxLtc;
    }

    void bid(char level, char x) {
        sharedGlobal().newBidLevel = level;
        strain = x;
        decided = 1;
    }
    void cueBid(bool gameForce) {
        AGlobal& g = sharedGlobal();
        bid('1', theirStrain);
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        setOurSideFlagB();
        if (gameForce) setOurSideGameForcing(1);
    }
    void takeoutDouble() {
        AGlobal& g = sharedGlobal();
        g.doubleMark = 1;
        g.auctionFlagD = 1;
    }
    void doubleWithSeat() {
        takeoutDouble();
        sharedGlobal().auctionCharC = sharedGlobal().actingLetter;
    }
};

BigHand readHand(Flag& decided, char& strain) {
    const AGlobal& g = sharedGlobal();
    BigHand h{decided, strain};
    h.theirStrain = theirLastBid(kCallStrain);
    h.theirLevel = theirLastBid(kCallLevel);
    h.ltc = losingTrickCount();
    h.longSuit = longestSuit();
    h.len = longestSuitLength();
    h.longLetter = h.longSuit != 0 ? strainChar(h.longSuit) : '\0';
    h.hcp = g.bidderHcp;
    h.points = g.bidderPoints;
    h.combined = g.combinedPoints;
    h.extra = g.bidderExtraPoints;
    h.hcpShape = g.bidderHcp + shortnessPointsAgainstTheirSuits();
    h.aces = aceCount();
    h.kings = kingCount();
    h.spades = lengthOf(kSpadeLetter);
    h.hearts = lengthOf(kHeartLetter);
    return h;
}

bool savedCallWithoutBidder() { return theirSavedCallA(kCallLetter) == kUnset; }

// Both majors held four times or more, each headed by the queen with the ten second.
bool goodFourCardMajors() {
    return lengthOf(kSpadeLetter) >= 4 && lengthOf(kHeartLetter) >= 4 &&
           cardOf(kSpadeLetter, 1) >= kQueen && cardOf(kSpadeLetter, 2) >= kTen &&
           cardOf(kHeartLetter, 1) >= kQueen && cardOf(kHeartLetter, 2) >= kTen;
}

// Rules 1 to 8: slams, cue bids, the minors' notrump, the flat notrump and the major games.
bool slamsCueBidsAndMajorGames(BigHand& h) {
    const AGlobal& g = sharedGlobal();
    const char twoSuiter = twoSuiterBidSuit();
    const char equalTop = equalTwoSuiterTopSuit();
    // 1. A strong two-suiter short in their suit with controls: the game-forcing cue bid.
    if (h.hcpShape >= 22 && (twoSuiter != '0' || (equalTop != '0' && h.aces >= 3)) &&
        (h.theirStrain == suitWithLength(0) || h.theirStrain == suitWithLength(1)) &&
        h.aces >= 2 && h.kings >= 2) {
        h.cueBid(true);
        return true;
    }
    // 2. A long, nearly solid suit with aces and a void in theirs: six, or seven with the kings.
    const bool slamFirst = h.combined >= 28 && h.len >= 6 && h.aces == 3 && h.longCard(4) == kJack;
    const bool slamSecond = h.combined >= 27 && h.len >= 7 && h.aces >= 2 && h.longCard(4) >= kTen;
    if ((slamFirst || slamSecond) && h.theirStrain == suitWithLength(0)) {
        h.bid(h.kings == 3 && h.combined >= 33 ? '7' : '6', h.longLetter);
        return true;
    }
    // 3. Few losers and a long suit ranking above theirs: the game-forcing cue bid.
    if (h.ltc <= 6 && h.longLetter > h.theirStrain) {
        h.cueBid(true);
        return true;
    }
    // 4. Few losers and a long minor: five of the minor.
    if (h.ltc <= 6 && h.longMinor()) {
        h.bid('5', h.longLetter);
        return true;
    }
    // 5. Both minors headed by honours over their major: four notrump for the minors.
    if (h.theyMajor() && g.levelAdvanced && h.ltc <= 10 &&
        (equalTop == kDiamondLetter || twoSuiter == kDiamondLetter) &&
        cardOf(kClubLetter, 1) >= kKing && cardOf(kClubLetter, 2) >= kTen &&
        cardOf(kDiamondLetter, 1) >= kKing && cardOf(kDiamondLetter, 2) >= kTen) {
        h.bid('4', kNotrumpLetter);
        sharedGlobal().auctionFlagD = 1;
        setOurSideFlagC();
        copyBidFlagToOurSide();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return true;
    }
    // 6. A major two-suiter with shortness and controls over their minor: the cue bid.
    if (h.theyMinor() && h.ltc <= 10 &&
        (isMajorLetter(twoSuiter) || (isMajorLetter(equalTop) && equalTop != h.theirStrain)) &&
        (hasVoid() || hasSingleton()) && h.aces >= 2 && h.kings >= 2 &&
        chooseUnbidSuit() != h.theirStrain) {
        h.cueBid(false);
        return true;
    }
    // 7. A flat hand with their suit stopped: notrump.
    if (h.flat() && ((h.hcp >= 18 && checkTheirTransferOrBrozel(false)) ||
                     (h.hcp == 17 && checkTheirJacobyTransfer(false)))) {
        h.bid('1', kNotrumpLetter);
        return true;
    }
    if (h.longMajor()) {
        // 8a. A good major headed by the ace with game values: four of the major.
        if (((h.points >= 17 && h.points <= 20) || h.ltc == 10) && h.longCard(1) == kAce && h.longCard(3) >= kTen &&
            h.majorTest() && h.theirSuitNoBar()) {
            h.bid('4', h.longLetter);
            return true;
        }
        // 8b. The same suit with a minimum over their three-level bid: the simple bid.
        if (g.callLevel == '3' && h.hcp >= 14 && h.hcp <= 17 && h.ltc >= 11 && h.ltc <= 13 &&
            h.longCard(1) == kAce && h.longCard(3) >= kTen && h.majorTest() && h.theirSuitNoBar()) {
            h.bid('1', h.longLetter);
            return true;
        }
    }
    return false;
}

// Rules 9 to 21: the doubles with the majors, the sound suit bids and games, balanced notrump.
bool majorDoublesAndGames(BigHand& h) {
    const AGlobal& g = sharedGlobal();
    const char savedStrain = theirSavedCallA(kCallStrain);
    // 9. Both majors over their minor, short in theirs: double.
    if (h.spades >= 4 && h.hearts >= 4 && h.theyMinor() && h.points >= 14 &&
        h.theirLength() <= 2 && (savedCallWithoutBidder() || savedStrain == h.theirStrain)) {
        h.takeoutDouble();
        return true;
    }
    // 10. Good spades and hearts over their minor, at most one card there: double.
    if (h.hcpShape >= 16 && h.theyMinor() && h.spades >= 4 && cardOf(kSpadeLetter, 2) >= kQueen &&
        h.hearts >= 3 && cardOf(kHeartLetter, 1) >= kQueen && cardOf(kHeartLetter, 2) >= kTen &&
        h.theirLength() <= 1 && savedCallWithoutBidder()) {
        h.takeoutDouble();
        return true;
    }
    // 11. A sound five-card suit ranking above theirs: the simple bid.
    if (h.hasLongSuit() && h.points >= 14 && h.points <= 17 && h.longLetter > h.theirStrain &&
        h.theirStrain != kNotrumpLetter && h.len >= 5 && h.ltc <= 14 &&
        ((h.longCard(1) >= kKing && h.longCard(2) >= kTen) ||
         (h.longCard(3) >= kJack && h.points <= 17)) &&
        h.theirSuitNoBar()) {
        h.bid('1', h.longLetter);
        return true;
    }
    // 12. A seven-card major headed by the ace, with a void: four of the major.
    if (h.longMajor() && h.gameRange(10) && h.longCard(1) == kAce && h.longCard(2) >= kTen &&
        h.len >= 7 && hasVoid()) {
        h.bid('4', h.longLetter);
        return true;
    }
    // 13. Balanced with both good four-card majors over their minor: double.
    if (isBalanced() && h.theyMinor() && goodFourCardMajors()) {
        h.takeoutDouble();
        return true;
    }
    // 14. Balanced notrump by strength, with the suits or their suit stopped. The rule names
    // no level; the cheapest notrump is bid, as the other notrump rules here (7, 33, 36) bid it,
    // rather than whatever level an earlier call left behind, which could jump to an unwanted
    // game or slam.
    if (isBalanced()) {
        const bool allStopped = stoppedSuitCount(true) == 4;
        if (h.theirLevel == '3' && (h.points >= 16 || (h.points == 15 && h.flat())) && allStopped) {
            h.bid('1', kNotrumpLetter);
            return true;
        }
        if (h.theirLevel == '4' && (h.points >= 19 || (h.points == 18 && h.flat())) && allStopped) {
            h.bid('1', kNotrumpLetter);
            return true;
        }
        const bool strongEnough =
            h.points >= 18 || (h.points == 17 && h.flat()) ||
            (checkTheirJacobyTransfer(false) && (h.points == 17 || (h.points == 16 && h.flat())));
        if (h.theirLevel == '3' && strongEnough && checkTheirTransferOrBrozel(false)) {
            h.bid('1', kNotrumpLetter);
            return true;
        }
    }
    // 15. A strong six-card major, short in the cursor's suit: four of the major.
    if (currentSuitLength() <= 1 && h.len >= 6 && h.longMajor() && h.longCard(4) >= kTen &&
        h.hcp >= 19 &&
        (g.callLevel <= '3' || (g.callLevel == '4' && g.callStrain < h.longLetter))) {
        h.bid('4', h.longLetter);
        return true;
    }
    // 16. A seven-card minor headed by the ace with a void in the current strain: four of it.
    if (h.len >= 7 && g.callLevel <= '3' && h.longMinor() && h.gameRange(10) &&
        h.longCard(1) == kAce && h.longCard(3) >= kTen && hasVoid() &&
        suitWithLength(0) == g.callStrain) {
        h.bid('4', h.longLetter);
        return true;
    }
    // 17. Values and support for the unbid suits over their minor: double.
    if (h.theyMinor() && h.hcpShape >= 16 && h.theirLength() <= 2 && hasSupportForUnbidSuits()) {
        h.takeoutDouble();
        return true;
    }
    const bool unmarked = theirSeatMark() == kUnset;
    const char otherMajor = otherMajorThanTheirStrain();
    const bool minorOverMajor =
        g.callLevel <= '3' && h.theyMajor() && h.longMinor() && h.len <= 5;
    // 18. A passed partner, a minor and the other major over their major: double.
    if (h.hcpShape >= 12 && minorOverMajor && h.points <= 17 && h.longCard(4) <= kTen &&
        h.ltc >= 11 && hasSupportForUnbidSuits() && h.theirLength() <= 1 &&
        lengthOf(otherMajor) >= 4 && cardOf(otherMajor, 2) >= kTen && unmarked &&
        partnerIsPassedHand()) {
        h.takeoutDouble();
        return true;
    }
    // 19. A very strong hand with the other major, short in theirs: double.
    if (h.hcpShape >= 22 && minorOverMajor && h.ltc <= 9 &&
        (h.theirLength() <= 1 || (h.theirLength() == 2 && h.theirCard(1) >= kKing)) &&
        lengthOf(otherMajor) >= 4 && cardOf(otherMajor, 2) >= kTen && unmarked &&
        !partnerIsPassedHand()) {
        h.takeoutDouble();
        return true;
    }
    // 20. Eighteen or more with three of the other major: double.
    if (h.hcpShape >= 18 && h.hcp >= 18 && minorOverMajor && h.longCard(4) <= kTen &&
        h.ltc >= 11 && hasSupportForUnbidSuits() && h.theirLength() <= 3 &&
        lengthOf(otherMajor) >= 3 && cardOf(otherMajor, 2) >= kQueen && unmarked &&
        !partnerIsPassedHand()) {
        h.takeoutDouble();
        return true;
    }
    // 21. A good minor headed by the ace: four, or five with the tricks, aces and shortness.
    if (h.longMinor() && h.gameRange(10) && h.longCard(1) == kAce && h.longCard(3) >= kTen) {
        const bool short5 = h.theirLength() < 2 && h.aces >= 3 &&
                            playingTricksLongSuit() + h.len >= 11;
        h.bid(h.points >= 21 && short5 ? '5' : '4', h.longLetter);
        return true;
    }
    return false;
}

// Rules 22 to 33: the passed partner's major game, the sound long suits and the shape doubles.
bool longSuitsAndShapeDoubles(BigHand& h) {
    const AGlobal& g = sharedGlobal();
    const bool overNotrump = h.theirStrain == kNotrumpLetter;
    const bool goodSuitQ = h.longCard(1) >= kQueen && h.longCard(3) >= kTen;
    // 22. A major with the jack fourth opposite a passed partner: four of the major.
    if (h.longMajor() && h.hcp >= 17 && h.hcp <= 20 && partnerIsPassedHand() && !overNotrump &&
        h.len >= 5 && h.longCard(4) == kJack) {
        h.bid('4', h.longLetter);
        return true;
    }
    // 23. Eighteen points and a sound suit ranking above theirs: the simple bid.
    if (h.hasLongSuit() && h.points >= 18 && h.ltc <= 12 && h.longLetter > h.theirStrain &&
        !overNotrump && h.len >= 5 && h.longCard(1) >= kKing && h.longCard(2) >= kTen) {
        h.bid('1', h.longLetter);
        return true;
    }
    // 24. A six-card suit headed by the queen over their three-level bid: the simple bid.
    if (h.len >= 6 && g.callLevel == '3' && !overNotrump && h.longLetter > h.theirStrain &&
        h.points >= 11 && goodSuitQ) {
        h.bid('1', h.longLetter);
        return true;
    }
    // 25. Over their minor: five-five in the majors void in theirs, or the good majors
    // with values in the pass-out seat: double.
    if (h.theyMinor() &&
        ((h.spades >= 5 && h.hearts >= 5 && h.theirLength() == 0) ||
         (goodFourCardMajors() && h.len >= 5 && h.combined >= 16 && h.theirLength() <= 1 &&
          compareAuctionRecords()))) {
        h.takeoutDouble();
        return true;
    }
    // 26. A shapely sound suit in the pass-out seat: the simple bid.
    if (h.theirStrain != h.longLetter && h.len >= 5 && g.callLevel == '3' && !overNotrump &&
        h.longLetter > h.theirStrain && h.combined >= 13 && goodSuitQ &&
        (hasSingleton() || hasVoid()) && compareAuctionRecords()) {
        h.bid('1', h.longLetter);
        return true;
    }
    // 27. A 4-4-4-1 short in theirs in the pass-out seat: double.
    if (!overNotrump && h.theirStrain != h.longLetter && h.combined >= 16 &&
        compareAuctionRecords() && h.theirLength() <= 1 && notFour441() == 0) {
        h.doubleWithSeat();
        return true;
    }
    // 28. A balanced sixteen without a stopper in their minor in the pass-out seat: double.
    if (h.theyMinor() && h.theirStrain != h.longLetter && h.hcp >= 16 && h.len <= 4 &&
        compareAuctionRecords() && h.theirLength() <= 3 && isBalanced() &&
        h.theirCard(1) <= kNine) {
        h.doubleWithSeat();
        return true;
    }
    // 29. Five-five in the majors with extras over their minor: the cue bid.
    if (h.theyMinor() && h.extra >= 2 && h.points >= 13 && h.spades >= 5 && h.hearts >= 5) {
        h.cueBid(false);
        return true;
    }
    const char equalTop = equalTwoSuiterTopSuit();
    // 30. An equal two-suiter ranking above theirs with a void and few losers: its top suit.
    if (equalTop != '0' && equalTop > h.theirStrain && h.hcpShape >= 16 &&
        h.theirLength() <= 1 && h.ltc <= 6 && hasVoid()) {
        h.bid('1', equalTop);
        return true;
    }
    // 31. A good six-card major with aces over their minor: the simple bid.
    if (h.theyMinor() && g.callLevel == '3' && h.extra >= 3 && h.ltc <= 14 && h.longMajor() &&
        h.len >= 6 && h.longCard(1) >= kKing && h.longCard(2) >= kJack && h.aces >= 3) {
        h.bid('1', h.longLetter);
        return true;
    }
    // 32. A major two-suiter short in their minor with controls: the jump to four.
    const char twoSuiter = twoSuiterBidSuit();
    const bool shortInTheirs =
        h.theirStrain == suitWithLength(0) ||
        (h.theirStrain == suitWithLength(1) && !singletonHonourNotAce());
    if (h.hcpShape >= 17 && h.theyMinor() && g.callLevel == '3' &&
        (isMajorLetter(twoSuiter) || (isMajorLetter(equalTop) && h.aces >= 3)) &&
        shortInTheirs && h.aces >= 2 && h.kings >= 1) {
        const char major = isMajorLetter(equalTop) ? equalTop : twoSuiter;
        h.bid('4', major);
        setJumpShift(major);
        return true;
    }
    // 33. A flat sixteen with their suit stopped, the others silent: notrump.
    if (h.theirLevel == '3' && g.callLevel == '3' && h.flat() && h.theirStrain != h.longLetter &&
        h.hcp >= 16 && checkTheirTransferOrBrozel(true) && partnerIsPassedHand() &&
        rhoPassedSinceMyBid()) {
        h.bid('1', kNotrumpLetter);
        return true;
    }
    return false;
}

// Rules 34 to 43: the balanced doubles with stoppers and the last long-suit games.
bool stopperDoublesAndLastGames(BigHand& h) {
    const AGlobal& g = sharedGlobal();
    const bool noSaved = savedCallWithoutBidder();
    const bool majorOrNotrump = h.theyMajor() || h.theirStrain == kNotrumpLetter;
    const std::int32_t stopped = stoppedSuitCount(true);
    // 34. The other major four times, balanced with stoppers, the others silent: double.
    if (h.hcpShape >= 13 &&
        ((h.theirStrain == kHeartLetter && h.spades >= 4) ||
         (h.theirStrain == kSpadeLetter && h.hearts >= 4)) &&
        h.theirLength() <= 2 && noSaved && partnerIsPassedHand() && rhoPassedSinceMyBid() &&
        isBalanced() && stopped >= 3) {
        h.takeoutDouble();
        return true;
    }
    // 35. A seven-card major with the king second in theirs: four of the major.
    if (h.longMajor() && h.gameRange(10) && h.longCard(1) >= kQueen && h.longCard(2) >= kTen &&
        h.len >= 7 && h.longLetter > h.theirStrain && h.theirCard(2) == kKing && noSaved) {
        h.bid('4', h.longLetter);
        return true;
    }
    // 36. A sound suit and a stopper of four in theirs, no shortness: notrump.
    if (h.hasLongSuit() && g.callLevel == '3' && noSaved && h.hcp >= 16 &&
        h.longLetter > h.theirStrain && h.theirStrain != kNotrumpLetter && h.len >= 5 &&
        ((h.longCard(1) >= kKing && h.longCard(2) >= kTen && h.ltc <= 12) ||
         (h.longCard(3) == kQueen && h.ltc <= 14)) &&
        h.theirLength() >= 4 && h.theirCard(1) >= kQueen && !hasVoid() && !hasSingleton()) {
        h.bid('1', kNotrumpLetter);
        return true;
    }
    // 37. No long suit, the other major and their suit stopped, balanced: double.
    if (!h.hasLongSuit() && h.hcpShape >= 16 && h.theyMajor() && otherMajorFourCards() &&
        noSaved && checkTheirTransferOrBrozel(true) && isBalanced() && stopped >= 3) {
        h.takeoutDouble();
        return true;
    }
    // 38. A seven-card major with tricks over their three-level bid: four of the major.
    if (g.callLevel == '3' && noSaved && h.longMajor() && h.ltc <= 10 && h.len >= 7 &&
        playingTricksLongSuit() + h.len >= 10) {
        h.bid('4', h.longLetter);
        return true;
    }
    // 39. The other major with every suit stopped: double.
    if (h.hcpShape >= 16 && majorOrNotrump && otherMajorFourCards() && noSaved &&
        h.theirLength() <= 2 && checkTheirTransferOrBrozel(true) && stopped == 4) {
        h.takeoutDouble();
        return true;
    }
    // 40. The other major, void in theirs, three suits stopped: double.
    if (h.hcpShape >= 15 && majorOrNotrump && otherMajorFourCards() && noSaved &&
        h.theirLength() == 0 && stopped == 3) {
        h.takeoutDouble();
        return true;
    }
    // 41. A seven-card minor void in theirs: four of the minor.
    if (g.callLevel == '3' && h.longMinor() && h.points >= 13 && h.points <= 20 && h.ltc <= 8 &&
        h.longCard(5) >= kNine && h.len >= 7 && h.theirLength() == 0 && noSaved) {
        h.bid('4', h.longLetter);
        return true;
    }
    // 42. No long suit, the other major, three suits stopped: double.
    if (!h.hasLongSuit() && g.callLevel == '3' && h.hcpShape >= 16 && majorOrNotrump &&
        otherMajorFourCards() && noSaved && h.theirLength() <= 2 && stopped == 3) {
        h.takeoutDouble();
        return true;
    }
    // 43. A seven-card minor opposite a passed partner, short in their major: the minor, at
    // the five level when void in theirs.
    if (g.callLevel == '3' && h.longMinor() && h.ltc <= 11 && h.theyMajor() &&
        partnerIsPassedHand() && h.len >= 7 && h.longCard(4) >= kTen && noSaved &&
        h.theirLength() <= 1) {
        h.bid(h.theirLength() == 0 ? '5' : '1', h.longLetter);
        return true;
    }
    return false;
}

}  // namespace

void bigHandJumpRule(Flag& decided, char& strain) {
    BigHand h = readHand(decided, strain);
    if (slamsCueBidsAndMajorGames(h)) return;
    if (majorDoublesAndGames(h)) return;
    if (longSuitsAndShapeDoubles(h)) return;
    stopperDoublesAndLastGames(h);
}
