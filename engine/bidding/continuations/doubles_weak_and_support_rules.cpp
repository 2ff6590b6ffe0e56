// The contested continuation below game: weak hands (value under 6), the ace ask with a fit
// for partner's major and strong values, and the raise of partner's major.
#include <cstdint>

#include "engine/bidding/continuations/doubles_context.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/competitive_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"

namespace {

// Their redouble: a seat other than partner redoubled.
bool theyRedoubled() {
    const char r = sharedGlobal().redoublerLetter;
    return r != kUnset && r != partnerLetter();
}

// Step 53.1. After their redouble a passed hand with its long suit in their last bid's strain,
// the jack or better second, sits; any other weak hand is answered by its value.
void weakHandAfterRedouble(DoublesContext& ctx) {
    if (ctx.longSuit != 0 && isPassedHand() && ctx.longLetter == ctx.theirBid.strain &&
        cardOf(ctx.longLetter, 2) >= kJack) {
        passAndMarkContinuation();
        return;
    }
    ctx.answerStep = 100;
}

// Step 53.2. A passed hand, partner not passed, below the three level: their earlier strain
// (not the one of their last bid) held four long with the ten or better second is doubled.
bool doubleTheirEarlierStrain(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char x = ctx.theirStrain;
    return ctx.theirCallA.strain != kUnset && !partnerIsPassedHand() && isPassedHand() &&
           ctx.value >= 4 && g.callLevel < '3' && x != ctx.theirBid.strain && x != kUnset &&
           lengthOf(x) >= 4 && cardOf(x, 2) >= kTen;
}

// Step 53.3. Lebensohl over their two-level opening other than clubs: 2NT with a six-card
// minor to sign off in.
bool lebensohlWithLongMinor(const DoublesContext& ctx) {
    return ourConvention("myLebensohlF") && sharedGlobal().callLevel == '2' && ourSideFlagF() &&
           ctx.theirBid.strain != kClubLetter && isMinorLetter(ctx.longLetter) &&
           ctx.longLength >= 6;
}

// Step 53. Weak hands: the pass or answer after their redouble, the double of their earlier
// strain, Lebensohl 2NT, else a pass.
}  // namespace

void doublesWeakHand(DoublesContext& ctx) {
    // 53.1 Their redouble.
    if (theyRedoubled()) {
        weakHandAfterRedouble(ctx);
        return;
    }
    // 53.2 The double of their earlier strain.
    if (doubleTheirEarlierStrain(ctx)) {
        doublesDouble();
        return;
    }
    // 53.3 Lebensohl 2NT, otherwise pass.
    if (lebensohlWithLongMinor(ctx)) {
        sharedGlobal().callAlertFlags[kAlertLebensohl] = 1;
        doublesBidAt(ctx, '2', kNotrumpLetter);
        return;
    }
    passAndMarkContinuation();
}

namespace {

// Four cards in partner's major, or in the major they have not bid.
bool majorFit() {
    return otherMajorFourCards() || holdsFourInUnbidMajor();
}

// Step 54. Their last bid not clubs, over their two-level opening, 16 combined and a major fit:
// with two aces (or one and the king high in the other major), their suit short or a doubleton
// headed by the ace, and the ask safe, ask for aces and raise our highest suit to the other
// major; the fallback then bids the ask.
}  // namespace

bool doublesAceAskWithSupport(DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char x = ctx.theirStrain;
    const std::int32_t aces = aceCount();
    const bool kingHigh = cardOf(ctx.otherMajor, 1) == kKing || cardOf(ctx.otherMajor, 2) == kKing;
    if (ctx.theirBid.strain == kClubLetter || !ourSideFlagF() || g.combinedPoints < 16 ||
        !majorFit() || !(aces >= 2 || (aces == 1 && kingHigh)) ||
        !(lengthOf(x) <= 1 || (lengthOf(x) <= 2 && cardOf(x, 1) == kAce)) || slamAskUnsafe()) {
        return false;
    }
    askForAcesFourNotrump(ctx.decided, ctx.strain);
    raiseOurHighestSuitBid(ctx.otherMajor);
    return true;
}

namespace {

// Step 55.1. The major to raise: the other major over theirs (unless their last bid named it),
// over a minor hearts with four of them, else spades; blank over notrump or when their last
// bid named the major.
char supportStrain(const DoublesContext& ctx) {
    const char last = ctx.theirBid.strain;
    if (ctx.theirStrain == kSpadeLetter) return last != kHeartLetter ? kHeartLetter : kUnset;
    if (ctx.theirStrain == kHeartLetter) return last != kSpadeLetter ? kSpadeLetter : kUnset;
    if (!isMinorLetter(ctx.theirStrain)) return kUnset;
    if (lengthOf(kHeartLetter) >= 4 && last != kHeartLetter) return kHeartLetter;
    return last != kSpadeLetter ? kSpadeLetter : kUnset;
}

// Step 55.2. Game with 13 of value; with 10 to 12 after their one- or two-level call A, a jump
// (one level over the current call above call A's strain, two below it, none in it).
void supportLevel(const DoublesContext& ctx, char strain) {
    AGlobal& g = sharedGlobal();
    const char aLevel = ctx.theirCallA.level;
    const bool lowCallA =
        aLevel == '1' || aLevel == '2' || (aLevel == kUnset && ctx.theirBid.level <= '2');
    if (ctx.value >= 13) {
        g.newBidLevel = '4';
    } else if (ctx.value >= 10 && lowCallA) {
        const char a = ctx.theirCallA.strain;
        g.newBidLevel = strain > a   ? levelAboveCall(1)
                        : strain < a ? levelAboveCall(2)
                                     : g.callLevel;
        setJumpShift(strain);
    }
}

// Step 55.3. Their major repeated at the one level after a three-level call A, nothing doubled,
// at the three level: five of the other major with 10 combined, or four spades over their
// hearts with 8.
bool supportAtOnce(const DoublesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char last = ctx.theirBid.strain;
    return isMajorLetter(last) && last == ctx.theirCallA.strain && ctx.theirCallA.level == '3' &&
           ctx.theirBid.level == '1' && g.auctionCharB == kUnset && g.callLevel == '3' &&
           ((lengthOf(ctx.otherMajor) >= 5 && g.combinedPoints >= 10) ||
            (last == kHeartLetter && lengthOf(kSpadeLetter) >= 4 && g.combinedPoints >= 8));
}

// Step 55.4. Below 10 of value the raise gives way at the five level, and at the four level or
// a three-level bid below the current strain, unless partner bid our last strain with no seat
// mark of ours.
bool supportTooHigh(const DoublesContext& ctx, char strain) {
    const AGlobal& g = sharedGlobal();
    if (ctx.value >= 10) return false;
    if (g.callLevel >= '5') return true;
    const bool partnersStrain = ctx.ourBid.letter == partnerLetter() &&
                                isStrainChar(ctx.ourBid.strain) && ourSeatMark() == kUnset;
    return (g.callLevel == '4' || (g.callLevel == '3' && strain < g.callStrain)) && !partnersStrain;
}

// Step 55.5. Seven of value bids; 6 passes at the three level or above, or at the two level
// below the current strain; with 3 or fewer high-card points at the two level it bids only the
// current strain.
bool supportWithSix(char strain) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel >= '3' || (g.callLevel == '2' && strain < g.callStrain)) return false;
    return g.bidderHcp >= 4 || g.callLevel != '2' || strain == g.callStrain;
}

// Step 55. The raise of partner's major with 6 of value, a fit, and 7 of value or shortness
// (or no suit of theirs bid). Over their notrump, or when their last bid named the major to
// raise, no major is chosen and the rule does not apply.
}  // namespace

bool doublesMajorSupport(DoublesContext& ctx) {
    if (ctx.value < 6 || !majorFit() ||
        !(ctx.value >= 7 || shortSomewhere() || theirHighestSuitBid() == kNoStrain)) {
        return false;
    }
    // 55.1 The major, at the cheapest level.
    const char strain = supportStrain(ctx);
    if (strain == kUnset) return false;
    sharedGlobal().newBidLevel = '1';
    // 55.2 Game, or the jump.
    supportLevel(ctx, strain);
    // 55.3 The raise at once.
    if (supportAtOnce(ctx)) {
        doublesBidAt(ctx, sharedGlobal().newBidLevel, strain);
        return true;
    }
    ctx.strain = strain;
    // 55.4 Too high for the values: pass.
    // 55.5 Seven or more bids; 6 bids only low.
    if (supportTooHigh(ctx, strain) || (ctx.value < 7 && !supportWithSix(strain))) {
        passAndMarkContinuation();
        return true;
    }
    doublesBidAt(ctx, sharedGlobal().newBidLevel, strain);
    return true;
}
