// The contested continuation's rules for auctions with passed hands: both partners passed
// before, or the acting seat passed and the opponents have bid two different suits.
#include <cstdint>
#include <initializer_list>

#include "engine/bidding/continuations/doubles_answer_terms.h"
#include "engine/bidding/continuations/doubles_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"

namespace {

using doubles_answer::consultAlert;

// ---- Terms.

std::int32_t combined() {
    return sharedGlobal().combinedPoints;
}
bool named(char strain) {
    return suitNamedInAuction(strainIndex(strain));
}
bool isMinorOrBlank(char strain) {
    return isMinorLetter(strain) || strain == kUnset;
}
bool isMajorOrNotrump(char strain) {
    return isMajorLetter(strain) || strain == kNotrumpLetter;
}
// A stopper in their suit: A, K-x, Q-x-x or J-x-x-x.
bool stopper(bool brozel) {
    return checkTheirTransferOrBrozel(brozel);
}
// Six cards, five headed by the jack or better, or four with the jack or better second.
bool goodLength(char strain) {
    const std::int32_t length = lengthOf(strain);
    return length >= 6 || (length >= 5 && cardOf(strain, 1) >= kJack) ||
           (length >= 4 && cardOf(strain, 2) >= kJack);
}
// A void, or a singleton that is no bare king, queen or jack.
bool voidOrPlainSingleton() {
    return hasVoid() || (hasSingleton() && !singletonHonourNotAce());
}
void raiseAndBid(DoublesContext& ctx, char level, char strain) {
    raiseOurHighestSuitBid(strain);
    doublesBidAt(ctx, level, strain);
}

// ---- Helpers.

// A good suit nobody has named: a four-card major of a passed hand with a long minor while they
// have shown a suit, a good major, a 4-4 or 5-5 major two-suiter, four good diamonds beside four
// cards in the other major, good diamonds, a 4-4 or 5-5 minor two-suiter, good clubs; else 'b'.
char chooseGoodUnbidSuit() {
    const Suit longest = longestSuit();
    const bool passedWithLongMinor = isPassedHand() && longestSuitLength() <= 7 &&
                                     (longest == kClubs || longest == kDiamonds) &&
                                     theirHighestSuitBid() != kNoStrain;
    const std::int32_t s = lengthOf(kSpadeLetter);
    const std::int32_t h = lengthOf(kHeartLetter);
    const std::int32_t d = lengthOf(kDiamondLetter);
    const std::int32_t c = lengthOf(kClubLetter);
    const bool tie = longest == 0;
    // (1), (2) A four-card major of a passed hand with a long minor.
    if (!named(kSpadeLetter) && passedWithLongMinor && s >= 4) return kSpadeLetter;
    if (!named(kHeartLetter) && passedWithLongMinor && h >= 4) return kHeartLetter;
    // (3) Good spades; (4) both majors equally long.
    if (!named(kSpadeLetter) && goodLength(kSpadeLetter)) return kSpadeLetter;
    if (!named(kSpadeLetter) && tie && ((s == 4 && h == 4) || (s == 5 && h == 5))) {
        return kSpadeLetter;
    }
    // (5) Good hearts.
    if (!named(kHeartLetter) && goodLength(kHeartLetter)) return kHeartLetter;
    // (6) Four good diamonds beside four cards in the other major: the major.
    const char otherMajor = otherMajorThanTheirStrain();
    if (!named(kDiamondLetter) && d == 4 && cardOf(kDiamondLetter, 1) >= kJack && tie &&
        lengthOf(otherMajor) >= 4) {
        return otherMajor;
    }
    // (7) Good diamonds; (8) both minors equally long; (9) good clubs.
    if (!named(kDiamondLetter) && goodLength(kDiamondLetter)) return kDiamondLetter;
    if (!named(kDiamondLetter) && tie && ((d == 4 && c == 4) || (d == 5 && c == 5))) {
        return kDiamondLetter;
    }
    if (!named(kClubLetter) && goodLength(kClubLetter)) return kClubLetter;
    return kNoStrain;
}

}  // namespace

char firstUnbidHeldSuit(const DoublesContext& ctx) {
    for (const char suit : {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter}) {
        if (!named(suit) && lengthOf(suit) > 0 && suit != ctx.theirBid.strain &&
            suit != ctx.theirCallA.strain) {
            return suit;
        }
    }
    return kNoStrain;
}

namespace {

// Over their minor: the other major when held at least as long as the other minor (or four of
// it); clubs with equal minors over their diamonds; the other major when they bid a major and
// came back to this minor; else their minor as a cue bid with the other minor held, 'b' without.
char otherMajorOrTheirMinor(const DoublesContext& ctx) {
    const char theirs = ctx.theirBid.strain;
    const std::int32_t m = lengthOf(ctx.otherMajor);
    const std::int32_t n = lengthOf(theirs == kDiamondLetter ? kClubLetter : kDiamondLetter);
    if (m > 0 && (m >= n || m >= 4)) return ctx.otherMajor;
    if (theirs == kDiamondLetter && lengthOf(kClubLetter) == lengthOf(kDiamondLetter)) {
        return kClubLetter;
    }
    if (isMinorLetter(theirs) && isMajorLetter(ctx.theirCallA.strain) &&
        theirSavedCallD(kCallStrain) == theirs) {
        return ctx.otherMajor;
    }
    return n > 0 ? theirs : kNoStrain;
}

// ---- Steps, each returning true when it made the call.

// Step 11. A weak hand (value below 6) passes their undoubled bid outside our strains.
bool weakHandPasses(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.theirCallA.strain == kUnset || ctx.theirBid.strain == ctx.ourCall.strain ||
        ctx.value >= 6 || isDoubledMark(g.callBidder) || ctx.ourCall.strain == ctx.theirStrain) {
        return false;
    }
    passAndMarkContinuation();
    return true;
}

// Step 12. Opposite a passed partner, their notrump after their major doubled: back to their
// first major with three cards, at the one level below 16 combined and at game above.
bool supportTheirDoubledMajor(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!partnerIsPassedHand() || g.callBidder != kDoubledMark ||
        ctx.theirBid.strain != kNotrumpLetter || !isMajorLetter(g.callStrain) ||
        !g.auctionFlagB || (g.callLevel >= '4' && combined() < 15)) {
        return false;
    }
    char choice = kUnset;
    if (ctx.theirCallA.strain == kHeartLetter && lengthOf(kHeartLetter) >= 3) choice = kHeartLetter;
    if (ctx.theirCallA.strain == kSpadeLetter && lengthOf(kSpadeLetter) >= 3) choice = kSpadeLetter;
    if (choice == kUnset) return false;
    doublesBidAt(ctx, combined() < 16 ? '1' : '4', choice);
    return true;
}

// Step 13. Opposite a passed partner, they have bid two of the majors and notrump: the longer
// minor (diamonds when longer than clubs).
bool longerMinorOverTheirMajors(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char a = ctx.theirCallA.strain;
    const char b = ctx.theirBid.strain;
    if (b == a || !partnerIsPassedHand() || !isMajorOrNotrump(b) || !isMajorOrNotrump(a) ||
        a == kNotrumpLetter || (g.callLevel >= '4' && combined() < 15)) {
        return false;
    }
    const bool moreDiamonds = lengthOf(kClubLetter) < lengthOf(kDiamondLetter);
    doublesBidAt(ctx, '1', moreDiamonds ? kDiamondLetter : kClubLetter);
    return true;
}

// Step 14. They have bid both minors: a cue bid of their last one with both majors of four
// cards or more, each headed by the jack or better.
bool cueBidWithBothMajors(DoublesContext& ctx) {
    const char a = ctx.theirCallA.strain;
    const char b = ctx.theirBid.strain;
    if (a == kUnset || !isMinorLetter(b) || !isMinorLetter(a) || lengthOf(kSpadeLetter) < 4 ||
        cardOf(kSpadeLetter, 1) < kJack || lengthOf(kHeartLetter) < 4 ||
        cardOf(kHeartLetter, 1) < kJack) {
        return false;
    }
    consultAlert();
    setOurSideFlagB();
    doublesBidAt(ctx, '1', b);
    return true;
}

// Step 15. After partner's low double at the one level, with a minor as our good suit, no long
// suit, 9 high-card points and their suit stopped: notrump by strength (1NT below 12, 2NT with
// the jump-shift mark at 12 to 14, 3NT from 15).
bool notrumpWithTheirSuitStopped(DoublesContext& ctx, char good) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel != '1' || g.auctionCharC != partnerLetter() || !isMinorLetter(good) ||
        ctx.longLength > 4 || g.bidderHcp < 9 || !stopper(true)) {
        return false;
    }
    char level = '1';
    if (g.bidderHcp >= 15) {
        level = '3';
    } else if (g.bidderHcp >= 12) {
        level = '2';
        setJumpShift(kNotrumpLetter);
    }
    doublesBidAt(ctx, level, kNotrumpLetter);
    return true;
}

// Step 17. They have bid both minors opposite our passed partner and the right-hand opponent
// passed since: a game-forcing cue bid with a four-card major and 13 points before they doubled,
// else the longer major (hearts on equal length).
bool overTheirTwoMinors(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char a = ctx.theirCallA.strain;
    const char b = ctx.theirBid.strain;
    if (b == a || !partnerIsPassedHand() || !isMinorOrBlank(b) || !isMinorOrBlank(a) ||
        !rhoPassedSinceMyBid()) {
        return false;
    }
    if (holdsFourCardMajor() && g.bidderHcp >= 13 && ctx.theirCallA.letter == kUnset) {
        consultAlert();
        setOurSideGameForcing(1);
        setOurSideFlagB();
        doublesBidAt(ctx, '1', b);
        return true;
    }
    const bool moreSpades = lengthOf(kSpadeLetter) > lengthOf(kHeartLetter);
    doublesBidAt(ctx, '1', moreSpades ? kSpadeLetter : kHeartLetter);
    return true;
}

// Step 18. A passed hand, partner not passed, their major after their first call in notrump or
// the other major, the right-hand opponent passed since: over notrump with equal minors and three
// cards in the other major that major; over their minor strain go on; else the longer minor
// (clubs when longer than diamonds).
bool minorOverTheirMajor(DoublesContext& ctx) {
    const char a = ctx.theirCallA.strain;
    const char b = ctx.theirBid.strain;
    if (b == a || !isMajorLetter(b) || partnerIsPassedHand() || isMinorOrBlank(a) ||
        !rhoPassedSinceMyBid()) {
        return false;
    }
    const bool equalMinors = lengthOf(kClubLetter) == lengthOf(kDiamondLetter);
    if (a == kNotrumpLetter && equalMinors && lengthOf(ctx.otherMajor) >= 3) {
        doublesBidAt(ctx, '1', ctx.otherMajor);
        return true;
    }
    if (a != kNotrumpLetter && isMinorLetter(ctx.theirStrain)) return false;
    const bool moreClubs = lengthOf(kDiamondLetter) < lengthOf(kClubLetter);
    doublesBidAt(ctx, '1', moreClubs ? kClubLetter : kDiamondLetter);
    return true;
}

// Step 19. Both partners passed and no low double by our side: a four-card major they have not
// named, with 6 combined; a pass when it would have to go above the two level or under their
// strain.
bool bothPassedFourCardMajor(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char c = g.auctionCharC;
    if (!isPassedHand() || !partnerIsPassedHand() || c == partnerLetter() || c == g.actingLetter ||
        c == '0') {
        return false;
    }
    const char a = ctx.theirCallA.strain;
    const char b = ctx.theirBid.strain;
    const bool spades = lengthOf(kSpadeLetter) >= 4 && a != kSpadeLetter;
    const bool hearts = lengthOf(kHeartLetter) >= 4 && a != kHeartLetter;
    const bool unnamedMajor = (isMinorLetter(b) && (spades || hearts)) ||
                              (b == kHeartLetter && spades) || (b == kSpadeLetter && hearts);
    if (!unnamedMajor || combined() < 6) return false;
    const char choice = lengthOf(kHeartLetter) >= 4 ? kHeartLetter : kSpadeLetter;
    if (g.callLevel > '2' || (g.callLevel == '2' && choice <= ctx.theirStrain)) {
        passAndMarkContinuation();
        return true;
    }
    raiseAndBid(ctx, '1', choice);
    return true;
}

// Steps 20 and 21 share their start: their call A in a suit, their last bid in another strain,
// and the other major not their last bid's strain.
bool otherMajorFree(const DoublesContext& ctx) {
    const char a = ctx.theirCallA.strain;
    return isStrainChar(a) && a != kNotrumpLetter && ctx.theirBid.strain != a &&
           ctx.otherMajor != ctx.theirBid.strain;
}

// Step 20. Six cards in the other major, short in their first suit, 10 of value, below game.
bool sixCardOtherMajor(DoublesContext& ctx) {
    if (!otherMajorFree(ctx) || lengthOf(ctx.theirCallA.strain) >= 3 ||
        lengthOf(ctx.otherMajor) < 6 || ctx.value < 10 || isGameContract()) {
        return false;
    }
    raiseAndBid(ctx, '1', ctx.otherMajor);
    return true;
}

// Step 21. Four cards in the other major with 10 of value at the one level (13 at the two
// level): game with five of them and 14 combined, else the cheapest bid.
bool fourCardOtherMajor(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!otherMajorFree(ctx) || lengthOf(ctx.otherMajor) < 4 || ctx.value < 10 ||
        !(g.callLevel == '1' || (ctx.value >= 13 && g.callLevel < '3'))) {
        return false;
    }
    const bool game = combined() >= 14 && lengthOf(ctx.otherMajor) >= 5;
    raiseAndBid(ctx, game ? '4' : '1', ctx.otherMajor);
    return true;
}

// Step 22. Their bid doubled after our pass, partner not passed and our side without a bid:
// notrump with their suit stopped both ways.
bool notrumpAfterTheirDouble(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.theirCallA.strain == kUnset || g.callBidder != kDoubledMark ||
        g.continuationChar != g.actingLetter || ctx.theirBid.strain == ctx.theirCallA.strain ||
        !isPassedHand() || partnerIsPassedHand() || ctx.ourBid.strain != kUnset ||
        !stopper(true) || !stopper(false)) {
        return false;
    }
    doublesBidAt(ctx, '1', kNotrumpLetter);
    return true;
}

// Step 23. A passed 4-3-3-3 hand whose four-card suit is theirs, their bid doubled below the
// three level after the right-hand opponent passed: the first unbid suit held. With no such
// suit the rule has nothing to bid.
bool firstUnbidSuitWithFlatHand(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char a = ctx.theirCallA.strain;
    if (!isStrainChar(a) || a == kNotrumpLetter || !isPassedHand() || !ourSideBidFlag() ||
        g.callBidder != kDoubledMark || g.callLevel >= '3' || ctx.theirBid.strain == a ||
        !rhoPassedSinceMyBid() || notFour333() != 0 ||
        (ctx.longLetter != ctx.theirBid.strain && ctx.longLetter != a)) {
        return false;
    }
    const char suit = firstUnbidHeldSuit(ctx);
    if (suit == kNoStrain) return false;
    doublesBidAt(ctx, '1', suit);
    return true;
}

// Step 24. A passed hand, partner not passed, their minor after their major: our own long
// suit after partner's double of our side's bid at the right stage, else the other major or a
// cue bid of their minor.
bool overTheirMinorAfterTheirMajor(DoublesContext& ctx) {
    const char a = ctx.theirCallA.strain;
    const char b = ctx.theirBid.strain;
    if (!isStrainChar(a) || a == kNotrumpLetter || !isPassedHand() || partnerIsPassedHand() ||
        !isMinorLetter(b) || b == a || !isMajorOrNotrump(a) || !rhoPassedSinceMyBid()) {
        return false;
    }
    const char choice = otherMajorOrTheirMinor(ctx);
    if (choice == kNoStrain) return false;
    if (ctx.ourCall.letter == kDoubledMark && ctx.ourBid.letter == partnerLetter() &&
        ctx.longSuit != 0 && ctx.longLetter != b && ctx.longLetter != a && ourStage() == 2 &&
        theirStage() == 3) {
        doublesBidAt(ctx, '1', ctx.longLetter);
        return true;
    }
    if (choice == b) {
        setOurSideFlagB();
        consultAlert();
    }
    raiseAndBid(ctx, '1', choice);
    return true;
}

// Step 25. Support doubles: both passed, their minor after their major or notrump redoubled at
// the one level: the other major (a jump with 10 of value), a pass with fewer than three of it;
// a long minor of our own or a long major in their first strain is bid instead.
bool afterTheirRedouble(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char a = ctx.theirCallA.strain;
    const char b = ctx.theirBid.strain;
    if (!isStrainChar(a) || g.callLevel != '1' || !ourConvention("mySupportDbF") ||
        a == kNotrumpLetter || !isPassedHand() || !partnerIsPassedHand() || b == a ||
        !isMinorLetter(b) || !isMajorOrNotrump(a) || g.callBidder != kRedoubledMark) {
        return false;
    }
    const bool longOwnMinor = isMinorLetter(ctx.longLetter) && ctx.longLength >= 5 &&
                              ctx.longLetter != b && lengthOf(ctx.otherMajor) < 4;
    const bool noOtherLongMajor = !isMajorLetter(ctx.longLetter) || ctx.longLetter == a;
    if (longOwnMinor || !noOtherLongMajor) {
        raiseAndBid(ctx, '1', ctx.longLetter);
        return true;
    }
    if (lengthOf(ctx.otherMajor) < 3) {
        passAndMarkContinuation();
        return true;
    }
    raiseOurHighestSuitBid(ctx.otherMajor);
    if (ctx.value >= 10) {
        setJumpShift(ctx.otherMajor);
        doublesBidAt(ctx, '3', ctx.otherMajor);
    } else {
        doublesBidAt(ctx, '1', ctx.otherMajor);
    }
    return true;
}

// Step 26. Below the four level after partner's double, our side without a suit: partner's
// double of their bid once the right-hand opponent passed, or their redouble. The hand belongs
// to the answers by value, not to the rules after this one.
bool answerPartnersDoubleByValue(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel >= '4' || ctx.ourCall.letter != kDoubledMark) return false;
    const bool partnersDouble = ctx.ourBid.letter == partnerLetter() &&
                                ctx.ourBid.strain == kUnset && g.callBidder == kDoubledMark &&
                                rhoPassedSinceMyBid();
    const bool theirRedouble = ctx.ourBid.strain == kUnset && g.callBidder == kRedoubledMark;
    return partnersDouble || theirRedouble;
}

// Step 26a. Their minor at the one level after their minor or no first call: a four-card
// major they have not named with 6 points.
bool oneLevelMajor(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char a = ctx.theirCallA.strain;
    const bool spades = lengthOf(kSpadeLetter) >= 4 && ctx.theirStrain != kSpadeLetter;
    const bool hearts = lengthOf(kHeartLetter) >= 4 && ctx.theirStrain != kHeartLetter;
    if (g.callLevel != '1' || a == ctx.theirBid.strain || ctx.value < 6 || g.bidderHcp < 6 ||
        !isMinorOrBlank(a) || !isMinorLetter(ctx.theirBid.strain) || !(spades || hearts)) {
        return false;
    }
    doublesBidAt(ctx, '1', lengthOf(kHeartLetter) >= 4 ? kHeartLetter : kSpadeLetter);
    return true;
}

// Step 26b. Their minor after their major, opposite a passed partner: game in a five-card
// suit of our own, the other major first, else the other minor; else a pass.
bool gameInALongSuit(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char a = ctx.theirCallA.strain;
    const char b = ctx.theirBid.strain;
    if (!isMajorLetter(a) || !partnerIsPassedHand() || !isMinorLetter(b)) return false;
    const char major = otherMajorOf(a);
    const char minor = b == kClubLetter ? kDiamondLetter : kClubLetter;
    if (lengthOf(major) >= lengthOf(minor) && lengthOf(major) >= 5) {
        doublesBidAt(ctx, '4', major);
        return true;
    }
    // Diamonds unless their four-level call is already in a major or notrump; clubs only up to
    // the three level.
    const bool minorFits = minor == kDiamondLetter
                               ? !(g.callLevel == '4' && isMajorOrNotrump(g.callStrain))
                               : g.callLevel <= '3';
    if (lengthOf(minor) >= 5 && minorFits) {
        doublesBidAt(ctx, '4', minor);
        return true;
    }
    passAndMarkContinuation();
    return true;
}

// Step 26c. A passed hand below the three level, their minor after their major: five cards in
// the other major with 7 of value (spades) or 10 (hearts).
bool fiveCardOtherMajor(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char a = ctx.theirCallA.strain;
    if (g.callLevel >= '3' || !isPassedHand() || !isMajorLetter(a) ||
        !isMinorLetter(ctx.theirBid.strain)) {
        return false;
    }
    if (a == kHeartLetter && lengthOf(kSpadeLetter) >= 5 && ctx.value >= 7) {
        doublesBidAt(ctx, '1', kSpadeLetter);
        return true;
    }
    if (a == kSpadeLetter && lengthOf(kHeartLetter) >= 5 && ctx.value >= 10) {
        doublesBidAt(ctx, '1', kHeartLetter);
        return true;
    }
    return false;
}

// Step 26d. At the Advanced level, a passed hand whose partner is not passed, their four-level
// minor doubled after their 3NT: a four-card major (spades when at least as long), else the
// other minor.
bool overDoubledFourLevelMinor(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || g.callLevel != '4' || !isMinorLetter(g.callStrain) ||
        g.callBidder != kDoubledMark || ctx.theirBid.level != '3' || partnerIsPassedHand() ||
        ctx.theirBid.strain != kNotrumpLetter || !isMinorOrBlank(ctx.theirCallA.strain) ||
        !isPassedHand()) {
        return false;
    }
    const std::int32_t s = lengthOf(kSpadeLetter);
    const std::int32_t h = lengthOf(kHeartLetter);
    char choice = g.callStrain != kClubLetter ? kClubLetter : kDiamondLetter;
    if (s >= 4 && s >= h) {
        choice = kSpadeLetter;
    } else if (h >= 4) {
        choice = kHeartLetter;
    }
    doublesBidAt(ctx, '1', choice);
    return true;
}

// Step 26e. The last of the passed-hand rules: a pass below 6 of value; at the one level over
// their minor after their major, a passed hand bids spades as the other major with a doubleton
// at most in their suit and four spades to the ten (or five), or with three spades to the
// queen and their suit stopped when one opponent bid both; else a pass.
void lastPassedHandRules(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.value < 6) {
        passAndMarkContinuation();
        return;
    }
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const bool overTheirMinor = g.callLevel == '1' && isMinorLetter(ctx.theirBid.strain) &&
                                isMajorLetter(ctx.theirCallA.strain) &&
                                ctx.otherMajor == kSpadeLetter && isPassedHand();
    if (overTheirMinor && lengthOf(ctx.theirStrain) < 2 &&
        ((spades >= 4 && cardOf(kSpadeLetter, 1) >= kTen) || spades >= 5)) {
        doublesBidAt(ctx, '1', kSpadeLetter);
        return;
    }
    if (overTheirMinor && ctx.theirCallA.letter == ctx.theirBid.letter && stopper(false) &&
        spades < 4 && cardOf(kSpadeLetter, 1) >= kQueen) {
        doublesBidAt(ctx, '1', kSpadeLetter);
        return;
    }
    passAndMarkContinuation();
}

// Step 27. The level of a bid in our good suit: game in a good major with shortness and 12 of
// value, a jump with a good suit (or shortness) and 11, a jump of a passed hand with a long
// suit of nine playing tricks; else the cheapest bid.
char goodSuitLevel(const DoublesContext& ctx, char good) {
    const AGlobal& g = sharedGlobal();
    const bool shortness = lengthOf(good) >= 5 && voidOrPlainSingleton();
    if (ctx.value >= 12 && g.callLevel <= '2' && ctx.theirCallA.level <= '2' &&
        isMajorLetter(good) && cardOf(good, 2) >= kJack && shortness) {
        return '4';
    }
    const bool higherMajor = ctx.theirCallA.level <= '2' && good > g.callStrain &&
                             isMajorLetter(good);
    if (ctx.value >= 11 && g.callLevel <= '2' &&
        (ctx.theirCallA.letter == kUnset || higherMajor) &&
        (cardOf(good, 2) >= kJack || shortness)) {
        setJumpShift(good);
        return '3';
    }
    if (isPassedHand() && g.callLevel == '1' && ctx.longLength >= 7 &&
        playingTricksLongSuit() + ctx.longLength >= 9) {
        setJumpShift(good);
        return '3';
    }
    return '1';
}

// Step 28. The bid in our good suit: a five-card major rather than a short good minor when they
// bid minors; a pass when it is their suit; a three-card major other than ours after partner's
// low double with 11 of value; else the good suit.
void bidTheGoodSuit(DoublesContext& ctx, char good, char level) {
    const AGlobal& g = sharedGlobal();
    if (isMinorOrBlank(ctx.theirCallA.strain) && isMinorLetter(good) && lengthOf(good) < 5 &&
        (lengthOf(kSpadeLetter) >= 5 || lengthOf(kHeartLetter) >= 5)) {
        doublesBidAt(ctx, level, lengthOf(kSpadeLetter) >= 5 ? kSpadeLetter : kHeartLetter);
        return;
    }
    if (good == ctx.theirBid.strain || good == ctx.theirCallA.strain) {
        passAndMarkContinuation();
        return;
    }
    if (isMinorLetter(good) && g.auctionCharC == partnerLetter() && ctx.value >= 11) {
        const char major = otherMajorThanOurLastCall();
        if (lengthOf(major) >= 3 &&
            (isMinorLetter(ctx.theirBid.strain) || cardOf(major, 1) >= kJack)) {
            doublesBidAt(ctx, '1', major);
            return;
        }
    }
    doublesBidAt(ctx, level, good);
}

// Steps 17 to 26e, run when the good-suit jump does not apply.
bool passedHandBidsAndPasses(DoublesContext& ctx) {
    // Step 17. Their two minors opposite a passed partner; steps 18 and 19 follow it.
    if (overTheirTwoMinors(ctx)) return true;
    // Step 18. Only a passed hand: the longer minor over their major.
    if (isPassedHand() && minorOverTheirMajor(ctx)) return true;
    // Step 19. Both passed: a four-card major.
    if (bothPassedFourCardMajor(ctx)) return true;
    // Step 20. Six cards in the other major.
    if (sixCardOtherMajor(ctx)) return true;
    // Step 21. Four cards in the other major.
    if (fourCardOtherMajor(ctx)) return true;
    // Step 22. Notrump after their double.
    if (notrumpAfterTheirDouble(ctx)) return true;
    // Step 23. The first unbid suit with a flat hand.
    if (firstUnbidSuitWithFlatHand(ctx)) return true;
    // Step 24. Over their minor after their major.
    if (overTheirMinorAfterTheirMajor(ctx)) return true;
    // Step 25. After their redouble, with support doubles.
    if (afterTheirRedouble(ctx)) return true;
    // Step 26. Partner's double or their redouble, no suit of ours: answered by value.
    if (answerPartnersDoubleByValue(ctx)) {
        ctx.answerStep = 100;
        return true;
    }
    // Step 26a. A four-card major at the one level.
    if (oneLevelMajor(ctx)) return true;
    // Step 26b. Game in a long suit opposite a passed partner.
    if (gameInALongSuit(ctx)) return true;
    // Step 26c. Five cards in the other major.
    if (fiveCardOtherMajor(ctx)) return true;
    // Step 26d. Over their doubled four-level minor.
    if (overDoubledFourLevelMinor(ctx)) return true;
    // Step 26e. The last rules, ending in a pass.
    lastPassedHandRules(ctx);
    return true;
}

}  // namespace

bool passedHandsRules(DoublesContext& ctx) {
    const char a = ctx.theirCallA.strain;
    const char b = ctx.theirBid.strain;
    // Step 10. Both partners passed, or we passed, partner did not, our side has no bid and they
    // have bid two strains.
    const bool bothPassed = b != kUnset && isPassedHand() && partnerIsPassedHand();
    const bool theirTwoStrains = a != kUnset && a != b && isPassedHand() &&
                                 !partnerIsPassedHand() && ctx.ourBid.strain == kUnset;
    if (!bothPassed && !theirTwoStrains) return false;
    // Step 11. A weak hand passes.
    if (weakHandPasses(ctx)) return true;
    // Step 12. Their first major again after their notrump was doubled.
    if (supportTheirDoubledMajor(ctx)) return true;
    // Step 13. The longer minor over their major and notrump.
    if (longerMinorOverTheirMajors(ctx)) return true;
    // Step 14. A cue bid of their minors with both majors.
    if (cueBidWithBothMajors(ctx)) return true;
    // Step 15. Notrump with their suit stopped.
    const char good = chooseGoodUnbidSuit();
    if (notrumpWithTheirSuitStopped(ctx, good)) return true;
    // Step 16. Our good suit at once unless they bid high or jumped, or game is reached.
    if (ctx.theirBid.level > '2' || good == kNoStrain || eitherOpponentMadeJumpShift() ||
        theirSideMadeJumpBid() || isGameContract()) {
        return passedHandBidsAndPasses(ctx);
    }
    // Steps 27 and 28. The good suit at its level.
    bidTheGoodSuit(ctx, good, goodSuitLevel(ctx, good));
    return true;
}
