#include "engine/bidding/framework/long_suit_overcall.h"

#include <cstddef>

#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

bool hasBidder(char letter) {
    return seatNumber(letter) != kNoSeat;
}

// What the steps read, taken once at entry.
struct Overcall {
    char theirStrain;  // TS
    std::int32_t points;
    std::int32_t hcp;
    CallChars ourBid;
    Suit longSuit;        // L
    char letter;          // c
    std::int32_t length;  // N
    Suit theirSuit;       // T: -1 none, 0 notrump
    bool vulnerable;
    std::int32_t strength;  // w
    std::int32_t tricks;
};

void preemptMarks(Flag& preempt) {
    AGlobal& g = sharedGlobal();
    g.overcallMark = g.actingLetter;
    if (g.alertPreempt) g.callAlertFlags[kAlertPreemptiveBid] = 1;
    g.bidDecidedFlag = 1;
    preempt = 1;
}

void weakJumpMarks(char letter) {
    AGlobal& g = sharedGlobal();
    if (g.alertWkJpOvercall) g.callAlertFlags[kAlertWeakJumpOvercall] = 1;
    g.weakJumpOvercallLetter() = g.actingLetter;
    setJumpShift(letter);
}

// Steps 1 and 2: hands that do not overcall at all.
bool openingChecksStop(const Overcall& o) {
    const AGlobal& g = sharedGlobal();
    // A major other than the long suit (and other than theirs when skipTheirs) with four
    // cards (exactly four when exact), else false.
    const auto sideMajorFour = [&](bool exact, bool skipTheirs) {
        for (const Suit major : {kSpades, kHearts}) {
            if (major == o.longSuit || (skipTheirs && major == o.theirSuit)) continue;
            if (exact ? lengthOfSuit(major) == 4 : lengthOfSuit(major) >= 4) return true;
        }
        return false;
    };
    // Step 1. A side four-card major: only an eight-card suit with few points and shortness in
    // their suit overcalls.
    if (o.theirSuit > 0 && sideMajorFour(false, true) &&
        !(o.length >= 8 && o.hcp <= 16 && o.tricks + o.length >= 11 &&
          lengthOfSuit(o.theirSuit) < 2)) {
        return true;
    }
    // Step 2.1. No suit of theirs to overcall, or their seat is marked.
    if (o.theirSuit < 1 || theirSeatMark() != kUnset) {
        if (sideMajorFour(true, false) && !(isThirdSeatAfterTwoPasses() && theirStage() == 0)) {
            return true;
        }
        const bool goodSpades =
            o.longSuit == kSpades && workRank(kSpades, 4) >= kNine && workRank(kSpades, 1) >= kKing;
        if (o.length == 6 && workRank(o.longSuit, 3) != kQueen && !goodSpades) return true;
    }
    // Step 2.2. Too weak.
    if (o.points < 5) return true;
    // Step 2.3. Too strong to overcall, unless over our own 3NT at the Advanced level.
    if (o.points > 16 && o.theirSuit < 0 &&
        !(g.levelAdvanced && o.ourBid[kCallLevel] == '3' &&
          o.ourBid[kCallStrain] == kNotrumpLetter)) {
        return true;
    }
    // Step 2.4. Their suit, or no single longest suit.
    return o.longSuit == o.theirSuit || o.longSuit == kNoSuit;
}

enum class Next { StepSix, CaseB, Final };

// Case A, steps 1 to 5: the natural or jump overcall of a good suit.
Next caseA(const Overcall& o, Flag& decided) {
    AGlobal& g = sharedGlobal();
    // A1. A short suit with a void waits for the final chances.
    if (o.length < 7 && o.theirStrain != kUnset && hasVoid()) return Next::Final;
    // A2. Vulnerable with seven cards and two doubletons: the long-suit rules instead.
    if (o.vulnerable && sevenCardSuitTwoDoubletons()) return Next::CaseB;
    decided = 1;
    const bool partnersCall = g.callBidder == partnerLetter();
    const bool partnersBid = o.ourBid[kCallLetter] == partnerLetter();
    bool toW = false;
    if (isMajorLetter(o.letter) && o.length >= 7 && !partnersCall) {
        toW = o.length >= 8 || (g.callLevel == '2' && partnersBid && theirSeatMark() != kUnset);
    }
    if (toW) {
        // W. A long major: three when vulnerable with little to spare, else four.
        g.newBidLevel = g.callLevel != '2' && o.vulnerable &&
                                (o.length < 8 || o.tricks + o.length < 10 || theirSideBidFlag())
                            ? '3'
                            : '4';
        return Next::StepSix;
    }
    // U. Game with a long suit and shortness in theirs, else the three level.
    const bool theirFirstUnbid = !hasBidder(theirSavedCallA(kCallLetter));
    if (o.theirSuit > 0 && lengthOfSuit(o.theirSuit) < 2 && theirFirstUnbid && !partnersCall &&
        o.tricks + o.length >= 10 &&
        ((o.length >= 6 && isMajorLetter(o.letter) && !o.vulnerable) ||
         (o.length >= 8 && o.vulnerable))) {
        g.newBidLevel = '4';
    } else if (theirFirstUnbid || theirSavedCallA(kCallLevel) == '1') {
        g.newBidLevel = '3';
    }
    return Next::StepSix;
}

// Case B: a seven-card suit or longer, bid to four or five. J is set on the way.
Next caseB(const Overcall& o, Flag& decided, bool& jump) {
    AGlobal& g = sharedGlobal();
    const char level = g.callLevel;
    const bool below = g.callStrain < o.letter;
    // B0. Fewer than seven cards: the final chances.
    if (o.length < 7) return Next::Final;
    // B1. Room below four: three, four or five by the suit's strength.
    if (level < '4' || (level == '4' && below)) {
        if ((o.strength == 7 && !o.vulnerable) ||
            (o.strength == 8 && isMajorLetter(o.letter) && !o.vulnerable)) {
            decided = 1;
            const char ourStrain = o.ourBid[kCallStrain];
            const bool ourMinorOrNone =
                isMinorLetter(ourStrain) || ourStrain == kUnset || ourStrain == kNoStrain;
            if ((o.theirStrain != kUnset && isMajorLetter(o.letter) && ourMinorOrNone &&
                 level == '1') ||
                (o.theirStrain == kUnset && o.strength == 7 && isMajorLetter(o.letter) &&
                 o.ourBid[kCallLetter] == kUnset && g.callBidder == kUnset)) {
                g.newBidLevel = '3';
            } else if (isMajorLetter(o.letter) || o.length < 8 || o.tricks + o.length < 11) {
                g.newBidLevel = '4';
            } else {
                g.newBidLevel = '5';
            }
            return Next::StepSix;
        }
    }
    // B2. A strong minor goes to five while five of it is still a bid, unless they hold the
    // suit or have forced.
    const bool theirStack = o.theirSuit > 0 && isSuitLetter(o.theirStrain) &&
                            lengthOfSuit(o.theirSuit) >= 4 && workRank(o.theirSuit, 1) < kJack;
    if ((level < '5' || (level == '5' && below)) && isMinorLetter(o.letter) &&
        ((o.strength == 8 && !o.vulnerable) || o.strength >= 9) && !theirStack &&
        !theirTwoOverOneBit()) {
        decided = 1;
        g.newBidLevel = '5';
        return Next::StepSix;
    }
    // B3. Where the suit can still be bid.
    jump = true;
    bool tryFour = false;
    if (level < '4') {
        if (g.callStrain == kNotrumpLetter) return Next::Final;
        tryFour = true;
    } else if (level == '4') {
        tryFour = below;
    } else {
        return Next::Final;
    }
    // B4. Game in a strong suit.
    if (tryFour &&
        ((o.strength >= 9 && o.letter > kDiamondLetter) || (o.strength == 8 && o.vulnerable))) {
        decided = 1;
        g.newBidLevel = '4';
        return Next::StepSix;
    }
    // B5. Five hearts over their four spades with four spades of our own.
    if (level == '4' && o.letter == kHeartLetter && o.theirStrain == kSpadeLetter &&
        lengthOfSuit(kSpades) == 4 && o.strength >= 7 && !isPassedHand() &&
        !partnerIsPassedHand()) {
        decided = 1;
        g.newBidLevel = '5';
        return Next::StepSix;
    }
    return Next::Final;
}

// F. The final chances, each a three-level call.
void finalChances(const Overcall& o, bool jump, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const Rank top = workRank(o.longSuit, 1);
    const Rank third = workRank(o.longSuit, 3);
    const bool spadeSuit = o.longSuit == kSpades && o.length >= 6 && g.levelAdvanced &&
                           !o.vulnerable && workRank(kSpades, 4) >= kNine && top >= kKing &&
                           ourStage() == 0 && o.theirStrain == kUnset && hasVoid();
    const bool queenTenNonVul = jump && o.strength == 5 && g.callLevel == '1' && top == kQueen &&
                                third == kTen && !o.vulnerable && theirSideVulnerable();
    const bool queenTenVul = jump && o.strength >= 6 && g.callLevel <= '1' && top == kQueen &&
                             third == kTen && o.vulnerable && !theirSideVulnerable();
    if (spadeSuit || queenTenNonVul || queenTenVul) {
        decided = 1;
        g.newBidLevel = '3';
    }
}

// Step 6: checks and marks on a decided call.
void settleDecidedCall(const Overcall& o, Flag& decided, Flag& preempt) {
    AGlobal& g = sharedGlobal();
    // 6.1. A four-card major beside the suit waits for a double or a later call.
    if (otherFourCardMajor() > 0 && ourStage() == 0 &&
        (o.theirStrain == kUnset || o.theirStrain == o.letter)) {
        decided = 0;
        return;
    }
    // 6.2. Over their 1NT under Brozel a three-level suit means something else.
    if (g.newBidLevel == '3' && ourConvention("myBrozelF") && theirLastBid(kCallLevel) == '1' &&
        theirLastBid(kCallStrain) == kNotrumpLetter) {
        decided = 0;
        return;
    }
    // 6.3. 3H over their 1S opening: an intermediate or weak jump overcall by agreement.
    const bool agreedJump = g.newBidLevel == '3' && o.letter == kHeartLetter &&
                            o.theirSuit == kSpades && theirLastBid(kCallLevel) == '1' &&
                            !hasBidder(theirSavedCallA(kCallLetter));
    if (agreedJump) {
        const bool intermediate = ourConvention("myint_OvercallF") && o.hcp >= 11 && o.hcp <= 15;
        const bool weak =
            ourConvention("myweak_OvercallF") && o.hcp >= 6 && o.hcp <= 10 && g.callLevel == '3';
        if (!intermediate && !weak) {
            g.newBidLevel = '1';
            decided = 0;
            return;
        }
        g.bidDecidedFlag = 1;
        setJumpShift(o.letter);
        g.callAlertFlags[kAlertJumpShift] = 0;
        if (ourConvention("myweak_OvercallF")) {
            if (g.alertWkJpOvercall) g.callAlertFlags[kAlertWeakJumpOvercall] = 1;
            g.weakJumpOvercallLetter() = g.actingLetter;
        } else if (g.alertIntermJpOvercall) {
            g.callAlertFlags[kAlertIntermediateJumpOvercall] = 1;
        }
    }
    // 6.4. Otherwise, a single raise of the level: a weak jump over two, or a pre-empt facing a
    //      passed hand.
    if (!agreedJump && g.newBidLevel <= g.callLevel + 1) {
        if (g.newBidLevel == '3' && g.callLevel == '2' && g.callStrain < o.letter) {
            weakJumpMarks(o.letter);
        } else if (o.strength >= 7 && o.length >= 7 && g.callLevel == '1' &&
                   workRank(o.longSuit, 1) >= kQueen && workRank(o.longSuit, 3) >= kTen &&
                   theirSideVulnerable() && hasBidder(theirSavedCallA(kCallLetter)) &&
                   partnerIsPassedHand()) {
            g.newBidLevel = '3';
            preemptMarks(preempt);
        }
        return;
    }
    // 6.5. Two levels or more above the current call is a pre-empt, the agreed 3H jump over
    //      their 1S included: it carries the pre-emptive marks beside its own alert.
    if (g.newBidLevel >= g.callLevel + 2) preemptMarks(preempt);
}

}  // namespace

bool sevenCardSuitTwoDoubletons() {
    return longestSuitLength() == 7 && hasTwoDoubletons();
}

std::int32_t otherFourCardMajor() {
    const Suit longSuit = longestSuit();
    if (longSuit != kHearts && lengthOfSuit(kHearts) >= 4) return 2;
    if (longSuit != kSpades && lengthOfSuit(kSpades) >= 4) return 1;
    return 0;
}

void chooseOvercall(std::int32_t mode, char& strain, Flag& decided, Flag& preempt) {
    AGlobal& g = sharedGlobal();
    loadBidderHandPoints();
    Overcall o{};
    o.theirStrain = theirLastBidStrain();
    o.points = g.bidderPoints;
    o.hcp = g.bidderHcp;
    ourLastBid(o.ourBid);
    o.longSuit = longestSuit();
    o.letter = strainChar(o.longSuit);
    o.length = longestSuitLength();
    o.theirSuit = theirLastBidStrainIndex();
    o.vulnerable = ourSideVulnerable();
    o.strength = longSuitStrength(true);
    o.tricks = playingTricksLongSuit();

    // Steps 1 and 2. The opening checks.
    if (mode == 0 && openingChecksStop(o)) return;
    // No single longest suit to bid: two equally long suits leave no suit for a long-suit call,
    // whichever the mode. The tie's 0 means "no suit", not notrump's index: read as notrump it
    // would call notrump with no long suit counted (length and tricks 0) on the strength of the
    // honours alone, at the three level with the pre-emptive marks, a strong two-suiter
    // shown as a pre-empt.
    if (o.longSuit == kNoSuit) return;
    // Step 3. The suit is the current call's strain already.
    if (o.letter == g.callStrain) return;
    // Step 4.
    strain = o.letter;

    // Step 5. The level.
    const bool caseAFits = (g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < o.letter)) &&
                           ((o.strength == 7 && o.vulnerable) ||
                            (o.strength == 6 && !(o.vulnerable && hasSideSuitStopper())));
    Next next = caseAFits ? caseA(o, decided) : Next::CaseB;
    bool jump = false;
    if (next == Next::CaseB) next = caseB(o, decided, jump);
    if (next == Next::Final) finalChances(o, jump, decided);

    // Step 6.
    if (decided) settleDecidedCall(o, decided, preempt);
    if (decided) return;

    // Step 7. A weak pre-empt when the opponents have not bid.
    const bool weakHand = o.hcp >= 6 && o.hcp <= 10 && o.theirSuit == -1;
    const Rank second = workRank(o.longSuit, 2);
    const bool minorPreempt = o.length == 7 && isMinorLetter(o.letter) && weakHand &&
                              (second >= kQueen || workRank(o.longSuit, 3) >= kTen);
    const bool majorPreempt = o.length >= 7 && o.strength >= 6 && isMajorLetter(o.letter) &&
                              weakHand && (second >= kQueen || workRank(o.longSuit, 4) >= kTen);
    if (minorPreempt || majorPreempt) {
        g.newBidLevel = '3';
        preemptMarks(preempt);
        decided = 1;
    }
}
