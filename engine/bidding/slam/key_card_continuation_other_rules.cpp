// The key-card continuation's rules R1 to R28, for the later answers that come after no
// queen step of ours or partner's: partner's six-level king step, the answers that show all
// five key cards, the sign-offs at six, and with all four aces the four-ace rules.
#include "engine/bidding/framework/sequence_context.h"
#include "engine/bidding/slam/control_bid_and_step_tests.h"
#include "engine/bidding/slam/key_card_continuation_context.h"
#include "engine/bidding/slam/slam_hand_tests.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

bool balancedOrFiveFourTwoTwo() {
    return isBalanced() || notFive422() == 0;
}

// A singleton that is not a bare king, queen or jack.
bool singletonNotHonour() {
    return hasSingleton() && !singletonHonourNotAce();
}

// The agreed suit's long suit: the strictly longest suit is the agreed one, of `length` or more.
bool agreedIsLongSuit(const KeyCardContinuation& k, std::int32_t length) {
    return k.c.longSuit != 0 && k.c.longStrain == k.c.agreed && k.c.longLength >= length;
}

// The seven-level rule of R6: every king and the trump queen between us.
void sevenLevelRule(KeyCardContinuation& k) {
    KeyCardSlamContext& c = k.c;
    const AGlobal& g = sharedGlobal();
    // Partner's last bid and our balanced 23 points: seven notrump.
    if (k.lastBidBy(k.partner) && g.bidderHcp > 22 && balancedOrFiveFourTwoTwo()) {
        return c.finalCall('7', kNotrumpLetter);
    }
    // Partner's jump shift over our one notrump, and the values and shape for seven notrump.
    if (c.lastBid[kCallLevel] == '1' && k.lastBidStrain() == kNotrumpLetter &&
        k.lastBidBy(k.partner) && g.auctionFlagB && partnerMadeJumpShift() &&
        grandNotrumpValues()) {
        return c.finalCall('7', kNotrumpLetter);
    }
    // Seven of our suit; only six with a singleton ace below 32 points after partner's strong
    // two answered by steps and a diamond answer.
    const bool lowered = g.bidderHcp < 32 && c.answer == kDiamondLetter && partnerBidMeaning() &&
                         hasSingletonAce();
    c.finalCall(lowered ? '6' : '7', c.agreed);
}

// The forcing raise of R9: a jump raise below the Advanced level, Jacoby 2NT, or a 3NT limit
// raise.
bool forcingRaiseOfR9(const KeyCardContinuation& k) {
    const AGlobal& g = sharedGlobal();
    const bool jacoby = ourConvention("myJacoby2NT");
    return (!g.levelAdvanced && k.c.callA[kCallLevel] == '3' &&
            k.callAStrain() == k.lastBidStrain() && ourSideMadeJumpBid()) ||
           (jacoby && k.callAIs('2', kNotrumpLetter)) ||
           (!jacoby && ourConvention("myLmtRF") && k.callAIs('3', kNotrumpLetter));
}

// R1 to R9. True when a rule decided.
bool firstRules(KeyCardContinuation& k) {
    KeyCardSlamContext& c = k.c;
    const AGlobal& g = sharedGlobal();
    const std::int32_t total = k.storedTotal();
    // R1. Four key cards, 26 points, the trump queen, three kings between us and a useful
    // singleton, partner above our suit: the cheapest notrump.
    if (total == 4 && g.bidderPoints > 25 && c.agreed < g.callStrain && c.longLength < 6 &&
        k.agreedQueen && k.totalKings == 3 && hasUsefulSingleton() &&
        equalTwoSuiterTopSuit() == '0') {
        c.finalCall('1', kNotrumpLetter);
        return true;
    }
    // R2. Two key cards missing, no trump king, partner signed off at six: pass.
    if (c.suitAgreed() && ((c.keyCards < 2 && k.stored == 0) || (c.keyCards < 3 && k.stored == 2)) &&
        !k.agreedKing && c.answer == c.agreed && c.answerLevel == '6') {
        c.passHere();
        return true;
    }
    // R3. Partner's six of our minor, a singleton ace among three aces and the queen: the
    // cheapest bid in the answer strain.
    if (!g.slamSequenceDone && k.agreedMinor() && g.callLevel == '6' && c.answer == c.agreed &&
        k.totalKings >= 2 && hasSingletonAce() && c.aces >= 3 && !k.agreedKing && k.agreedQueen) {
        c.finalCall('1', c.answer);
        return true;
    }
    // R4. Our inverted minor raise, all five key cards and the queen, partner's six-level
    // step above clubs and two kings: seven.
    if (total == 5 && k.agreedQueen && g.combinedPoints >= 23 && agreedIsLongSuit(k, 5) &&
        ourConvention("myZelInvMinorR") && c.callA[kCallLevel] == '2' &&
        isMinorLetter(k.lastBidStrain()) && k.lastBidBy(k.partner) && k.agreedMinor() &&
        c.answerLevel == '6' && !ourSideMadeJumpBid() && g.callBidder == k.partner &&
        k.lastBidStrain() == c.agreed && !theirSideFlagFBit() && k.callAStrain() == c.agreed &&
        !k.agreedKing && c.answer > kClubLetter && k.kings == 2) {
        c.finalCall('7', c.agreed);
        return true;
    }
    // R5. Partner's six of our minor without every king and a queen: the cheapest notrump with
    // a balanced 21 points, else pass.
    if (!g.slamSequenceDone && k.agreedMinor() && g.callLevel == '6' && c.answer == c.agreed &&
        k.totalKings <= 4 && !(k.totalKings == 4 && holdsAnyQueen())) {
        if (g.bidderHcp > 20 && isBalanced()) {
            c.finalCall('1', kNotrumpLetter);
        } else {
            c.passHere();
        }
        return true;
    }
    // R6. Every king and the trump queen, no honour doubleton in an unbid suit: the
    // seven-level rule.
    if (!g.slamSequenceDone && c.suitAgreed() && (k.agreedQueen || g.slamAskFlag) &&
        k.totalKings == 4 && !hasUnsafeDoubletonInUnbidSuit()) {
        sevenLevelRule(k);
        return true;
    }
    // R7. The conversation done, partner's step with all five key cards and our extra trump
    // length: close at six, or at seven (in notrump with a six-card suit and a queen).
    if (g.slamSequenceDone && c.answer != c.agreed && k.pkc == 5 &&
        holdsExtraAgreedSuitLength(10) &&
        ourLastCall(static_cast<std::int32_t>(kCallLetter)) == k.partner) {
        const bool notrumpGrand = hasSingleton() && g.bidderPoints > 13 && k.kings >= 2 &&
                                  !k.agreedKing && c.longLength == 6 && hasUsefulSingleton() &&
                                  holdsAnyQueen();
        const bool suitGrand = hasUsefulSingleton() && g.combinedPoints > 15 && !k.agreedQueen &&
                               answerIsStepAboveAgreed(2);
        if (notrumpGrand) {
            keyCardClose(k, '7', kNotrumpLetter);
        } else {
            keyCardClose(k, suitGrand ? '7' : '6', c.agreed);
        }
        return true;
    }
    // R8. All five key cards with four aces here, three kings between us but not the trump
    // king, and the queen (or their strong-two auction, or a flat hand with a queen): seven.
    if (total == 5 && c.suitAgreed() && k.totalKings == 3 && !k.agreedKing &&
        c.answer > kClubLetter && c.aces == 4) {
        const bool theirStrongTwo =
            theirSideFlagFBit() && (k.callE.strain == kSpadeLetter ||
                                    (k.callE.is('6', kClubLetter) && c.agreed != kClubLetter));
        const bool flatWithQueen =
            notFour333() == 0 && lengthOf(c.agreed) <= 3 && holdsAnyQueen();
        if (k.agreedQueen || theirStrongTwo) {
            c.finalCall('7', c.agreed);
            return true;
        }
        if (flatWithQueen) {
            c.finalCall('7', kNotrumpLetter);
            return true;
        }
    }
    // R9. Our major, three key cards, a singleton, three kings between us and the queen
    // after a forcing raise, no weak four-card side suit: seven.
    if (!g.slamSequenceDone && k.agreedMajor() && c.keyCards >= 3 && hasSingleton() &&
        k.totalKings >= 3 && (k.agreedQueen || g.slamAskFlag) && forcingRaiseOfR9(k) &&
        !hasLongSuitWithWeakSecondCard() &&
        !(k.callAStrain() == kNotrumpLetter && isOurStrongTwoBid())) {
        c.finalCall('7', c.agreed);
        return true;
    }
    return false;
}

// R10 to R21, the grand slams and the notrump slams. True when a rule decided.
bool grandSlamRules(KeyCardContinuation& k) {
    KeyCardSlamContext& c = k.c;
    const AGlobal& g = sharedGlobal();
    const std::int32_t total = k.storedTotal();
    // R10. Four key cards, two side kings, our jump raise of the suit twice named, the queen
    // and a void, the suit not headed by the ace: seven.
    const bool answerShowsKings = c.answer == kDiamondLetter || c.answer == kHeartLetter ||
                                  c.answer == kSpadeLetter;
    if (total >= 4 && c.suitAgreed() && k.kings == 2 && !answerShowsKings && !k.agreedKing &&
        k.callAStrain() == c.agreed && k.callE.strain == c.agreed && ourSideMadeJumpBid() &&
        (k.agreedQueen || g.slamAskFlag) && hasVoid() && cardOf(c.agreed, 1) != kAce) {
        c.finalCall('7', c.agreed);
        return true;
    }
    // R11. All five key cards, the trump king and queen, three kings and a singleton after
    // partner's one-level bid and our four notrump: seven.
    const bool notTheJumpRaise = k.callE.strain != c.agreed || k.callAStrain() != c.agreed ||
                                 k.callAStrain() == k.lastBidStrain() || !ourSideMadeJumpBid();
    if (total == 5 && c.suitAgreed() && c.lastBid[kCallLevel] == '1' && k.lastBidBy(k.partner) &&
        k.pair2 == k.me && k.agreedKing && k.agreedQueen && ourSeatMark() == kUnset &&
        k.kings >= 3 && hasSingleton() && notTheJumpRaise && losingTrickCount() < 10 &&
        !hasUnsafeDoubletonInUnbidSuit()) {
        c.finalCall('7', c.agreed);
        return true;
    }
    // R12. Partner's six in our long suit headed to the ten fifth, three trumps at most: pass.
    if (c.suitAgreed() && c.longSuit != 0 && c.longStrain == g.callStrain &&
        c.longLength >= 6 && cardOf(g.callStrain, 5) == kTen && lengthOf(c.agreed) <= 3) {
        c.passHere();
        return true;
    }
    // R13. All five key cards, the queen without the king, a low singleton, the kings, and a
    // game-forcing auction with 22 together or our Jacoby 2NT: seven.
    const bool kingsEnough = k.kings >= 2 || (k.kings == 1 && cardOf(c.agreed, 1) == kAce &&
                                              c.answer >= kDiamondLetter);
    const bool forcingAuction =
        (g.combinedPoints >= 22 && c.twoOverOne) ||
        (k.lastBidStrain() >= kHeartLetter && k.callAIs('2', kNotrumpLetter) &&
         ourConvention("myJacoby2NT"));
    if (total == 5 && c.suitAgreed() && !k.agreedKing && k.agreedQueen && singletonNotHonour() &&
        kingsEnough && forcingAuction) {
        c.finalCall('7', c.agreed);
        return true;
    }
    // R14. All five key cards in our minor, three side kings, a queen and a flat 20 points:
    // seven notrump.
    if (k.pkc == 5 && k.agreedMinor() && k.pair2 != c.lastBid[kCallLetter] && k.kings == 3 &&
        !k.agreedKing && holdsAnyQueen() && g.bidderHcp > 19 && notFour333() == 0) {
        c.finalCall('7', kNotrumpLetter);
        return true;
    }
    // R15. All five key cards, three side kings and the queen (25 together against their
    // strong two); or a strong hand with the trump king and queen, two kings and a low
    // singleton: seven.
    const bool sideKingsAndQueen = k.pkc == 5 && c.suitAgreed() && k.kings == 3 &&
                                   !k.agreedKing && k.agreedQueen &&
                                   (!theirSideFlagFBit() || g.combinedPoints > 24);
    const bool strongWithTopTrumps = total == 5 && g.bidderHcp > 21 && c.suitAgreed() &&
                                     k.kings >= 2 && k.agreedKing && k.agreedQueen &&
                                     singletonNotHonour() &&
                                     (!partnerBidMeaning() || g.combinedPoints > 31);
    if (sideKingsAndQueen || strongWithTopTrumps) {
        c.finalCall('7', c.agreed);
        return true;
    }
    // R16. Partner's six clubs without the kings or the trump honours, a balanced 20 points
    // and a weak fit: six notrump.
    if (g.bidderHcp > 19 && total == 5 && c.suitAgreed() && c.agreed != k.lastBidStrain() &&
        k.totalKings < 3 && !k.agreedKing && c.answer == kClubLetter && c.answerLevel == '6' &&
        !k.agreedQueen && cardOf(c.agreed, 2) < kTen && k.callAStrain() == c.agreed &&
        isBalanced()) {
        c.finalCall('6', kNotrumpLetter);
        return true;
    }
    // R17. Partner asked after our forcing raise; three kings with the trump king and queen
    // and the bare ace of our three-level suit: seven.
    if (g.alertAskerLetters[1] == k.partner && k.lastBidBy(k.partner) && c.suitAgreed() &&
        g.callStrain != c.agreed && k.agreedQueen && forcingRaiseShown() &&
        k.totalKings == 3 && k.agreedKing && k.callD.level == '3' &&
        cardOf(k.callD.strain, 1) == kAce && cardOf(k.callD.strain, 2) < kKing) {
        c.finalCall('7', c.agreed);
        return true;
    }
    // R18. All five key cards and the top trumps in our long suit, partner's step in the suit
    // of our first response where we hold the ace; or partner's answer with the queen after a
    // two-over-one and 22 together: seven.
    const bool stepInOurSuit =
        total == 5 && k.agreedQueen && k.agreedKing && g.combinedPoints > 20 &&
        agreedIsLongSuit(k, 5) && k.letters3 == k.partner && k.letters4 == k.callAStrain() &&
        c.callA[kCallLevel] > '2' && c.lastBid[kCallLevel] == '1' && k.lastBidBy(k.me) &&
        c.answerLevel == '6' && g.callBidder == k.partner && k.lastBidStrain() == c.agreed &&
        !theirSideFlagFBit() && k.kings >= 2 && c.answer == k.callAStrain() &&
        c.answer > kClubLetter && cardOf(c.answer, 1) == kAce && cardOf(c.answer, 2) < kKing;
    const bool queenShownTwoOverOne =
        total == 5 && k.lastBidBy(k.partner) && g.slamAskFlag && c.twoOverOne &&
        c.answer > kClubLetter && g.combinedPoints > 21 && c.suitAgreed() && k.kings >= 2 &&
        !k.agreedKing && !k.agreedQueen;
    if (stepInOurSuit || queenShownTwoOverOne) {
        c.finalCall('7', c.agreed);
        return true;
    }
    // R19. Our strong two against their strong-two auction, a long suit with the top trumps,
    // partner's six-level answer, the kings and a low singleton or a void: seven.
    const bool lowShortness = hasVoid() || (hasSingleton() && cardOf(suitWithLength(1), 1) < kAce);
    if (total == 5 && k.agreedQueen && k.agreedKing && g.combinedPoints > 27 &&
        agreedIsLongSuit(k, 6) && k.letters3 == k.partner && cardOf(k.letters4, 2) == kQueen &&
        theirSideFlagFBit() && isOurStrongTwoBid() && k.lastBidBy(k.me) && c.answerLevel == '6' &&
        g.callBidder == k.partner && k.kings >= 2 && lowShortness) {
        c.finalCall('7', c.agreed);
        return true;
    }
    // R20. Our minor without a two-over-one, partner's answer in another suit, three kings,
    // the trump king and queen and 20 points without a void: the cheapest notrump.
    if (k.agreedMinor() && !c.twoOverOne && k.lastBidStrain() == c.agreed && c.longLength < 6 &&
        g.userCallMeaningA && g.callStrain != c.agreed && k.callAStrain() != c.agreed &&
        k.kings >= 3 && g.bidderHcp > 19 && !hasVoid() && k.agreedKing && k.agreedQueen) {
        c.finalCall('1', kNotrumpLetter);
        return true;
    }
    // R21. Partner's six of our suit, all five key cards, every king and the queen: the
    // cheapest bid of our suit.
    if (!g.slamSequenceDone && g.callLevel == '6' && c.answer == c.agreed && total == 5 &&
        k.totalKings == 4 && k.agreedQueen) {
        c.finalCall('1', c.agreed);
        return true;
    }
    return false;
}

// Reopen: the strain at the held level, the conversation no longer done.
void keyCardReopen(KeyCardContinuation& k, char strain) {
    k.c.strain = strain;
    sharedGlobal().slamSequenceDone = 0;
    k.c.decided = 1;
}

// R22 to R27: fewer than four aces here.
void missingAceRules(KeyCardContinuation& k) {
    KeyCardSlamContext& c = k.c;
    const AGlobal& g = sharedGlobal();
    // R22. Our strong two-club auction against theirs, partner's six of our minor, a balanced
    // 24 points after our 2NT: six notrump.
    if (k.lastBidStrain() == kClubLetter && k.agreedMinor() && g.callStrain == c.agreed &&
        g.callLevel == '6' && g.bidderHcp > 23 && k.lastBidBy(k.me) && c.longLength < 5 &&
        isBalanced() && theirSideFlagFBit() && k.callAIs('2', kNotrumpLetter)) {
        return c.bid('6', kNotrumpLetter);
    }
    // R23. All five key cards and the queen after our four notrump at six: with partner's
    // diamond step, two kings and a singleton outside the suit he named; or three kings,
    // partner's six-level step and a low singleton: seven.
    const bool diamondStep =
        c.suitAgreed() && c.answer == kDiamondLetter && k.pkc == 5 && g.callLevel == '6' &&
        k.pair2 == k.me && k.letters3 == k.partner && !theirSideFlagFBit() && k.kings == 2 &&
        hasSingleton() && suitWithLength(1) != k.letters4 && k.agreedQueen;
    const bool sixLevelStep = k.pkc == 5 && c.suitAgreed() && k.kings >= 3 &&
                              c.answer != c.agreed && c.answerLevel == '6' && k.pair2 == k.me &&
                              singletonNotHonour() && k.agreedQueen;
    if (diamondStep || sixLevelStep) return c.finalCall('7', c.agreed);
    // R24. Partner's six-level step below our suit after our four notrump: our suit at the held
    // level.
    if (c.suitAgreed() && g.callStrain != c.agreed && g.callLevel == '6' &&
        c.agreed > g.callStrain && k.pair2 == k.me) {
        return keyCardBidAtHeldLevel(k, c.agreed);
    }
    // R25. Partner's six-level step above our minor with all five key cards: seven notrump
    // with every king (or three without the trump king) and a queen, else our minor.
    if (k.agreedMinor() && k.pkc == 5 && g.callStrain > c.agreed && c.answerLevel == '6' &&
        k.pair2 == k.me) {
        const bool kings = (k.totalKings == 3 && !k.agreedKing) || k.totalKings == 4;
        if (kings && holdsAnyQueen()) return c.bid('7', kNotrumpLetter);
        return keyCardBidAtHeldLevel(k, c.agreed);
    }
    // R26. Unless our strong two was answered by steps and partner gave all five key cards
    // at six after our four notrump: reopen in our running long minor after partner's six of
    // our major; otherwise pass.
    const bool strongTwoCase = isOurStrongTwoBid() && !partnerBidMeaning() && k.pkc == 5 &&
                               c.suitAgreed() && c.answerLevel == '6' && k.pair2 == k.me;
    if (!strongTwoCase) {
        const bool longMinor = c.longSuit != 0 && isMinorLetter(c.longStrain) &&
                               c.longLength >= 7;
        if (g.slamSequenceDone && k.pkc == 5 && k.agreedMajor() && k.kings >= 2 &&
            c.answer == c.agreed && c.answerLevel == '6' && k.pair2 == k.me &&
            singletonNotHonour() && longMinor &&
            playingTricksLongSuit() + c.longLength >= 12 && cardOf(c.longStrain, 3) == kQueen) {
            return keyCardReopen(k, c.longStrain);
        }
        // Partner's six-level step in a suit other than ours, still the contract, shows kings
        // and names no trump suit: a pass would leave the side in a suit it never agreed. Six
        // of our suit when the step lies below it, else six notrump (as R27 plays above our
        // suit).
        if (c.suitAgreed() && c.answerLevel == '6' && isSuitLetter(c.answer) &&
            c.answer != c.agreed && g.callLevel == '6' && g.callStrain == c.answer) {
            return c.finalCall('6', c.answer > c.agreed ? kNotrumpLetter : c.agreed);
        }
        return c.passHere();
    }
    // R27. The strong-two case: seven of our suit with every king, or three and two
    // singletons; otherwise at the held level, in our suit unless partner's step lies above it.
    if ((k.totalKings == 3 && twoOrMoreSingletons()) || k.totalKings == 4) {
        return c.finalCall('7', c.agreed);
    }
    c.finalAtHeldLevel(g.callStrain > c.agreed ? kNotrumpLetter : c.agreed);
}

// R28: all four aces here.
void fourAceRules(KeyCardContinuation& k) {
    KeyCardSlamContext& c = k.c;
    const AGlobal& g = sharedGlobal();
    // 1. Every king between us and a queen: seven notrump.
    if (k.totalKings == 4 && holdsAnyQueen()) return c.finalCall('7', kNotrumpLetter);
    // 2. Our major without every king and the queen: six of it.
    if (k.agreedMajor() && (k.totalKings <= 3 || (k.totalKings == 4 && !k.agreedQueen))) {
        return c.finalCall('6', c.agreed);
    }
    // 3. The minor rules. Three kings between us: six notrump.
    if (k.totalKings >= 3) return c.finalCall('6', kNotrumpLetter);
    // Partner's six in the suit of our last bid and saved call D: six of it.
    if (k.lastBidStrain() != c.agreed && g.callLevel == '6' &&
        k.callD.strain == k.lastBidStrain()) {
        return c.finalCall('6', k.lastBidStrain());
    }
    // Our six-card suit: six of it.
    if (c.longLength >= 6) return c.finalCall('6', c.longStrain);
    // Partner's sign-off after his own bid, no jump in the auction and less than 19 points:
    // pass.
    if (c.answer == c.agreed && k.lastBidBy(k.partner) && !ourSideMadeJumpBid() &&
        !partnerMadeJumpShift() && g.bidderPoints < 19) {
        return c.passHere();
    }
    // Our strong two answered by steps, all five key cards and 30 together, partner's step
    // at six after our 3NT: six of our suit.
    if (k.pkc == 5 && g.combinedPoints > 29 && c.suitAgreed() && isOurStrongTwoBid() &&
        partnerBidMeaning() && c.answer != c.agreed && c.answerLevel == '6' &&
        !ourSideMadeJumpBid() && g.callBidder == k.partner && k.callE.strain == kNotrumpLetter) {
        return c.finalCall('6', c.agreed);
    }
    // Our strong two in a short minor, partner's six clubs, no trump honours, few kings and a
    // singleton: pass in clubs, else our minor at the held level.
    if (k.pkc == 5 && c.answer == kClubLetter && c.answerLevel == '6' && k.agreedMinor() &&
        k.lastBidBy(k.me) && isOurStrongTwoBid() && partnerBidMeaning() && k.pair2 == k.me &&
        !k.agreedKing && !k.agreedQueen && ourSeatMark() == kUnset && k.kings < 2 &&
        hasSingleton() && c.longSuit != 0 && c.longLength < 6 && c.longStrain == c.agreed) {
        if (c.agreed == kClubLetter) return c.passHere();
        return c.finalAtHeldLevel(c.agreed);
    }
    // Otherwise six notrump.
    c.finalCall('6', kNotrumpLetter);
}

}  // namespace

void keyCardContinuationOtherRules(KeyCardContinuation& k) {
    // R1 to R9.
    if (firstRules(k)) return;
    // R10 to R21.
    if (grandSlamRules(k)) return;
    // R22 to R27: fewer than four aces.
    if (k.c.aces != 4) return missingAceRules(k);
    // R28: the four-ace rules.
    fourAceRules(k);
}
