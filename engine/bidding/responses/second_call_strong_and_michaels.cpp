// Strong hands, the Michaels follow-ups, the calls over their Jacoby 2NT and their four-level
// major, the cue raise, the ace ask with shortness, Jacoby 2NT, splinters, the Advanced
// continuation and the lead-directing doubles of their slam.
#include "engine/bidding/competitive_support/stage_small_tests.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/double_decisions.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/long_suit_overcall.h"
#include "engine/bidding/framework/michaels_answers.h"
#include "engine/bidding/framework/michaels_bidder.h"
#include "engine/bidding/framework/over_their_michaels.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/first_call_competitive_rules.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/second_call_group_terms.h"
#include "engine/bidding/responses/second_call_opening_groups.h"
#include "engine/bidding/responses/small_response_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/valuation.h"

namespace {

// Rule 1. Our own opening facing 29 combined points, two aces, a good suit and shortness in
// their suit: six of the good suit.
void slamWithLongSuit(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ourConvention("myTwoWeakBidF") || ctx.ourBidder != g.actingLetter ||
        g.combinedPoints < 29 || aceCount() < 2) {
        return;
    }
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    const char otherGoodSuit = unbidSuitFiveOrGoodFourExcept();
    const bool goodLongest = ctx.longestSuitLength >= 6 && workRank(ctx.longestSuit, 3) >= kJack;
    const bool goodTwoSuiter = cardOf(twoSuiterTop, 3) >= kQueen;
    const bool goodOther = cardOf(otherGoodSuit, 3) >= kQueen;
    if (!goodLongest && !goodTwoSuiter && !goodOther) return;
    const bool shortInTheirs =
        (hasVoid() || hasSingleton()) &&
        (ctx.theirStrain == suitWithLength(0) || ctx.theirStrain == suitWithLength(1));
    if (!shortInTheirs) return;
    char strain = ctx.longestStrain;
    if (ctx.longestSuit == kNoSuit) strain = goodTwoSuiter ? twoSuiterTop : otherGoodSuit;
    ctx.choose('6', strain);
}

// Rule 2. Their Michaels over our minor opening, partner passed: nineteen points with both
// majors stopped double their two-level call. The double is made and recorded here.
bool penaltyDoubleWithMajorsStopped(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    // A call already recorded this turn (an earlier rule's double) is never followed by a
    // second one, and a double the laws do not allow here is not made.
    if (g.doubleMark || !doubleIsLegalNow()) return false;
    if (!bidderLetterIsOpponent() || ctx.ourCallStrain != kNoStrain ||
        ctx.ourBidder != g.actingLetter || !isMinorLetter(ctx.theirBidStrain) ||
        g.bidderHcp < 19 || g.callLevel >= '3' || !bothMajorsStopped()) {
        return false;
    }
    g.auctionFlagD = 1;
    copyBidFlagToOurSide();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    ctx.callMade = 1;
    return true;
}

// The facts of the Michaels follow-ups beside the entry facts.
struct FollowUp {
    SecondCallContext& ctx;
    char longest;         // the longest suit's letter ('t' on a tie)
    std::int32_t length;  // its length (0 on a tie)

    bool open() const { return !ctx.decided && !ctx.passWanted; }
    Rank top() const { return cardOf(longest, 1); }
    Rank second() const { return cardOf(longest, 2); }
};

// Step A. Our cue bid at three of their one-level suit, not doubled: 3NT with their suit
// stopped, else clubs. Answers false when the search goes on at step B.
bool answerOurThreeLevelCue(FollowUp& f) {
    const AGlobal& g = sharedGlobal();
    const SecondCallContext& c = f.ctx;
    if (!g.levelAdvanced || c.theirBidLevel != '1' || c.ourCallLevel != '3' ||
        c.ourCallStrain != c.theirBidStrain || g.callLevel != '3' ||
        c.ourCaller == kDoubledMark || partnerIsPassedHand()) {
        return false;
    }
    f.ctx.choose(checkTheirTransferOrBrozel(true) ? kNotrumpLetter : kClubLetter);
    return true;
}

// Step B, rules 1 to 4: their Michaels cue bid over our opening.
void overTheirMichaels(FollowUp& f) {
    AGlobal& g = sharedGlobal();
    SecondCallContext& c = f.ctx;
    const bool opener = !isPassedHand() && c.ourBidder == g.actingLetter &&
                        c.ourCallStrain == kNoStrain;
    // 1. A good six-card suit with 19: bid it.
    const bool levelForSix =
        g.callLevel == '2' || (g.callLevel == '3' && f.longest > g.callStrain);
    if (f.open() && opener && f.length >= 6 && g.combinedPoints >= 19 && f.second() >= kJack &&
        levelForSix) {
        c.choose(f.longest);
        return;
    }
    // 2. A seven-card suit headed by the queen, a void and a four-card side suit at the three
    // level: the side suit (the finder answers notrump when there is none, never bid here).
    const char sideSuit = otherFourCardSuitOfTwoSuiter();
    if (f.open() && opener && f.length >= 7 && f.top() >= kQueen && g.callLevel == '3' &&
        sideSuit != kNotrumpLetter && c.theirSavedCaller != kUnset && hasVoid()) {
        c.choose(sideSuit);
        return;
    }
    // 3. A seven-card suit headed by the queen at the three or four level: the overcall choice.
    const bool levelForSeven =
        g.callLevel == '3' || (g.callLevel == '4' && f.longest > g.callStrain);
    if (f.open() && opener && f.length >= 7 && f.top() >= kQueen && levelForSeven) {
        chooseOvercall(1, c.strain, c.decided, c.decided);
    }
    // 4. The answers to their cue bid.
    if (!f.open()) return;
    if (!(g.combinedPoints >= 16 || isPassedHand() || c.ourBidder != g.actingLetter ||
          c.ourCallStrain != kNoStrain)) {
        return;
    }
    if (c.ourCallStrain == kNoStrain && c.ourBidder == g.actingLetter && g.bidderPoints < 16) {
        c.passWanted = 1;
        return;
    }
    if (c.ourBidder == partnerLetter() && !isPassedHand() && g.callLevel <= '2' &&
        f.length >= 7 && f.top() >= kQueen && f.second() >= kTen) {
        c.choose(f.longest);
        if (f.longest == c.ourBidStrain) raiseOurHighestSuitBid(f.longest);
        return;
    }
    if (isMinorLetter(c.theirBidStrain)) {
        overTheirMinorMichaelsRules(c.decided, c.passWanted, c.strain);
    } else {
        overTheirMajorMichaelsRules(c.decided, c.passWanted, c.strain);
    }
}

// Step C: the continuations of a two-suited call of our side.
void ourTwoSuitedContinuations(FollowUp& f) {
    const AGlobal& g = sharedGlobal();
    SecondCallContext& c = f.ctx;
    if (!f.open() || !g.levelAdvanced || !ourConvention("myMichaelsCueBF")) return;
    const char marked = g.michaelsBidderLetter();
    const char noted = g.auctionLetters[3];
    // Partner's two-suiter over a third seat's mark and their three-level call: the strong
    // two-suited overcall rules, whose no-bid mark is a pass.
    const bool partnersOverThirdSeat = marked == partnerLetter() && isSeatLetter(noted) &&
                                       noted != g.actingLetter && noted != partnerLetter() &&
                                       c.theirSavedLevel >= '3' && isLevelChar(c.theirSavedLevel);
    if (partnersOverThirdSeat) {
        twoSuitedOvercallRule(c.decided, c.strain);
        if (g.keepContractMark) c.noBid();
    } else if (marked == partnerLetter()) {
        twoSuiterContinuationRules(c.stoppedSuits, c.decided, c.passWanted, c.strain);
    } else if (c.ourCallStrain == kNoStrain && marked == g.actingLetter) {
        michaelsContinuationRules(c.decided, c.passWanted, c.strain);
    }
}

// The Michaels follow-ups: our cue bid at three, their Michaels over our opening, and the
// continuations of our own two-suited calls.
void michaelsCueBidFollowUp(SecondCallContext& ctx) {
    if (ctx.decided) return;
    const AGlobal& g = sharedGlobal();
    FollowUp f{ctx, ctx.longestStrain, ctx.longestSuitLength};
    // A.
    if (answerOurThreeLevelCue(f)) return;
    // B.
    const bool seatMayAnswer =
        !isPassedHand() ||
        (lhoIsPassedHand() && !rhoIsPassedHand() && !partnerIsPassedHand());
    if (seatMayAnswer && g.levelAdvanced && theirConvention("myMichaelsCueBF") &&
        bidderLetterIsOpponent()) {
        overTheirMichaels(f);
    } else if (f.open() && bidderLetterIsOpponent() && isGameContract() && isPassedHand() &&
               ctx.ourBidder == partnerLetter() && g.callBidder != partnerLetter() &&
               g.callBidder != g.actingLetter && g.bidderPoints <= 15) {
        ctx.passWanted = 1;
    }
    // C.
    ourTwoSuitedContinuations(f);
}

// The minor to bid over their Jacoby 2NT: diamonds unless clubs are longer.
char longerMinorDiamondsFirst() {
    return lengthOf(kDiamondLetter) < lengthOf(kClubLetter) ? kClubLetter : kDiamondLetter;
}

// Rule 4. Over their Jacoby 2NT raise of their major.
bool overTheirJacobyTwoNotrump(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!theirConvention("myJacoby2NT") || !isMajorLetter(ctx.theirBidStrain) ||
        !eitherOpponentMadeJumpShift() || ctx.theirSavedLevel != '2' ||
        ctx.theirSavedStrain != kNotrumpLetter || theirSeatMark() != kUnset) {
        return false;
    }
    std::int32_t secondIndex = 0;
    const std::int32_t firstIndex = twoSuiterIndicesOverTheirBid(secondIndex);
    const bool twoSuiter =
        firstIndex != 0 && secondIndex != 0 &&
        (lengthOfSuit(firstIndex) >= 4 || lengthOfSuit(secondIndex) >= 4) && bothHandsPassed() &&
        theirSavedCallD(kCallLevel) == '3' && theirSavedCallD(kCallStrain) != ctx.theirBidStrain;
    // Our double of their major: the lower of the two suits it showed.
    if (ctx.ourCaller == kDoubledMark && twoSuiter) {
        const char strain = strainChar(secondIndex);
        ctx.choose('1', strain);
        g.bidDecidedFlag = 1;
        ctx.constructiveMark = 1;
        g.responseMeaningA = 1;
        raiseOurHighestSuitBid(strain);
        return true;
    }
    // Our take-out double: the other major with three cards (two headed by the jack), else the
    // longer minor.
    if (ctx.ourCaller == kDoubledMark && ourSideBidFlag()) {
        g.bidDecidedFlag = 1;
        const char other = ctx.theirBidStrain == kSpadeLetter ? kHeartLetter : kSpadeLetter;
        const bool otherHeld =
            lengthOf(other) >= 3 || (lengthOf(other) >= 2 && cardOf(other, 1) >= kJack);
        if (otherHeld) {
            ctx.choose('1', other);
            raiseOurHighestSuitBid(other);
        } else {
            ctx.choose('1', longerMinorDiamondsFirst());
        }
        return true;
    }
    // Our cue bid of their major: spades with four at the three level or higher, else a minor.
    if (ctx.ourCallStrain == ctx.theirBidStrain) {
        g.bidDecidedFlag = 1;
        if (ctx.ourCallLevel >= '3' && lengthOf(kSpadeLetter) >= 4 && g.callLevel <= '4') {
            ctx.choose('1', kSpadeLetter);
            raiseOurHighestSuitBid(kSpadeLetter);
        } else {
            ctx.choose('1', longerMinorDiamondsFirst());
        }
        return true;
    }
    // Our notrump: the cheapest minor, diamonds unless clubs are longer.
    if (ctx.ourCallStrain == kNotrumpLetter) {
        const char minor =
            lengthOf(kClubLetter) <= lengthOf(kDiamondLetter) ? kDiamondLetter : kClubLetter;
        ctx.choose('1', minor);
        g.bidDecidedFlag = 1;
        raiseOurHighestSuitBid(minor);
        return true;
    }
    ctx.noBid();
    return true;
}

// Rule 5. At the Advanced level, over their four-level major after our notrump: a long suit,
// the other major, or a minor; six with both major aces and a good long suit.
bool overTheirFourLevelMajor(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || g.bidderPoints < 6 || g.callLevel != '4' ||
        !isMajorLetter(ctx.theirBidStrain) || ctx.theirBidLevel < '4' ||
        ctx.ourCallStrain != kNotrumpLetter) {
        return false;
    }
    if (ctx.longestSuit != kNoSuit && ctx.longestStrain != ctx.theirStrain) {
        const bool slam = g.combinedPoints >= 13 && cardOf(kSpadeLetter, 1) == kAce &&
                          cardOf(kHeartLetter, 1) == kAce &&
                          workRank(ctx.longestSuit, 2) >= kTen;
        ctx.choose(slam ? '6' : '1', ctx.longestStrain);
        g.bidDecidedFlag = 1;
        return true;
    }
    if (ctx.longestSuit == kNoSuit) {
        // (a) Their hearts after their spades: our four spades show hearts.
        if (ctx.theirBidStrain == kHeartLetter && ctx.theirStrain == kSpadeLetter &&
            lengthOf(kSpadeLetter) >= 4) {
            ctx.choose('1', kHeartLetter);
            g.bidDecidedFlag = 1;
            return true;
        }
        // (b) Their spades: four hearts bid spades without four spades, else hearts.
        if (ctx.theirBidStrain == kSpadeLetter && ctx.theirStrain != kHeartLetter &&
            lengthOf(kHeartLetter) >= 4) {
            ctx.choose('1', lengthOf(kSpadeLetter) < 4 ? kSpadeLetter : kHeartLetter);
            g.bidDecidedFlag = 1;
            return true;
        }
        return false;
    }
    // Our longest suit is theirs: over their hearts, a minor of four cards or three headed by
    // the jack.
    const auto minorHeld = [](char minor) {
        return lengthOf(minor) >= 4 || (lengthOf(minor) == 3 && cardOf(minor, 1) >= kJack);
    };
    if (ctx.theirBidStrain == kHeartLetter &&
        (minorHeld(kClubLetter) || minorHeld(kDiamondLetter))) {
        ctx.choose('1', lengthOf(kDiamondLetter) >= 4 ? kDiamondLetter : kClubLetter);
        g.bidDecidedFlag = 1;
        return true;
    }
    return false;
}

// Rule 6. Our cue bid of their suit answered: raise our side's suit with support.
bool cueRaise(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char ours = ctx.ourCallStrain;
    const bool levelAllows =
        g.callLevel < '4' || (g.callLevel == '4' && g.callStrain < ours);
    if (g.auctionLetters[3] == kUnset || ctx.ourBidder == kDoubledMark ||
        ours != ctx.theirStrain || ctx.theirBidStrain == ours || !levelAllows) {
        return false;
    }
    const bool strongMajorFit =
        g.combinedPoints >= 15 && ctx.supportLength >= 3 && isMajorLetter(ours) &&
        (g.callLevel < '4' || ctx.theirStrain == kHeartLetter);
    const bool fourCardFit = g.combinedPoints >= 6 && ctx.supportLength >= 4;
    if (!strongMajorFit && !fourCardFit) return false;
    ctx.choose('1', ctx.ourBidStrain);
    g.auctionLetters[2] = g.actingLetter;
    ctx.raiseMark = 1;
    raiseOurHighestSuitBid(ctx.ourBidStrain);
    return true;
}

// Rule 7. Partner's major uncontested, five trumps, 19 points and two short suits: ask for
// aces.
bool aceAskWithShortness(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool shortness =
        (hasVoid() && hasSingleton()) || twoOrMoreSingletons() || twoOrMoreVoids();
    if (!isMajorLetter(ctx.ourCallStrain) || ctx.theirStrain != kUnset ||
        g.combinedPoints < 19 || ctx.supportLength < 5 || !shortness) {
        return false;
    }
    askForAcesFourNotrump(ctx.decided, ctx.strain);
    raiseOurHighestSuitBid(ctx.ourBidStrain);
    return true;
}

// Rule 8. Partner's pass-out-seat call after three passed hands, our suit poor: a long suit
// headed by the ace.
bool longSuitForPassedHand(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char longest = ctx.longestStrain;
    if (g.auctionCharC != partnerLetter() || g.callLevel != '1' || !isPassedHand() ||
        !rhoIsPassedHand() || !lhoIsPassedHand() || cardOf(ctx.ourCallStrain, 1) >= kJack ||
        ctx.theirBidLevel != kUnset || g.combinedPoints < 13 || ctx.longestSuitLength < 6 ||
        longest == ctx.ourCallStrain || longest <= ctx.ourCallStrain ||
        workRank(ctx.longestSuit, 1) != kAce || workRank(ctx.longestSuit, 2) < kJack) {
        return false;
    }
    ctx.choose('1', longest);
    return true;
}

// Rule 9. Jacoby 2NT: partner's one-level major opening uncontested, five trumps headed by the
// queen second or better, 18 points, no void.
bool jacobyTwoNotrump(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    if (cardOf(ctx.ourCallStrain, 2) < kQueen || !ourConvention("myJacoby2NT") ||
        ctx.theirBidLevel != kUnset || !isMajorLetter(ctx.ourBidStrain) ||
        ctx.ourBidLevel != '1' || isPassedHand() || g.combinedPoints < 18 ||
        g.bidderHcp < 11 || ctx.supportLength < 5 || !ourConvention("mySplinterF") ||
        hasVoid()) {
        return false;
    }
    ctx.choose('2', kNotrumpLetter);
    setJumpShift(kNotrumpLetter);
    raiseOurHighestSuitBid(ctx.ourBidStrain);
    setOurSideGameForcing(1);
    raiseAlert(g.alert2NTJacobyR, kAlertJacoby2NT);
    return true;
}

// Rule 10: exactly one short suit beside four trumps (a singleton king needs 15 points). The
// singleton's card is read in the hand being valued: the seats' held cards are filled only
// when the play begins.
bool splinterShortness(const SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    if (ctx.supportLength < 4) return false;
    if (hasVoid()) return true;
    const char singleton = suitWithLength(1);
    if (singleton == kNoStrain) return false;
    const Rank card = cardOf(singleton, 1);
    return card < kKing || card == kAce || (card == kKing && g.combinedPoints >= 15);
}

// Rule 10. A splinter raise of partner's major.
bool splinterRaise(SecondCallContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const bool theyBid = ctx.theirStrain != kUnset;
    const bool theirLowBid =
        ctx.theirBidLevel < '2' ||
        (ctx.theirBidLevel == '2' && ctx.theirBidStrain == kNotrumpLetter &&
         theirSeatMark() != kUnset);
    if (!ourConvention("mySplinterF") || ourConvention("myGerberF") || !theirLowBid ||
        theirSideFlagFBit() || ctx.ourCaller == kDoubledMark || g.callLevel > '3' ||
        ctx.ourCallLevel > '3' || !isMajorLetter(ctx.ourCallStrain) ||
        !(g.combinedPoints >= 13 || (losingTrickCount() <= 14 && theyBid)) ||
        !splinterShortness(ctx) || hasGoodFiveCardSideSuit()) {
        return false;
    }
    const bool theirSavedLow = ctx.theirSavedLevel < '3';
    const bool seatAllows = (!isPassedHand() && theirSavedLow) ||
                            (isPassedHand() && theirSavedLow &&
                             (!partnerIsPassedHand() || ctx.protectedCallMark));
    const bool auctionAllows =
        (g.redoublerLetter != partnerLetter() || g.bidderPoints >= 15) &&
        !otherMajorRecordedAgainstUs() && (theyBid || g.combinedPoints >= 12) &&
        theirHighestSuitBid() == kNoStrain;
    const bool markAllows = ourSeatMark() == kUnset ||
                            (ourSeatMark() == partnerLetter() && ctx.theirBidLevel == '1' &&
                             g.combinedPoints >= 17);
    const bool oneShortSuit =
        !hasTwoVoids() && !twoOrMoreSingletons() && !(hasVoid() && hasSingleton());
    const bool strengthAllows =
        theyBid || !isPassedHand() || g.combinedPoints >= 16 || g.bidderHcp >= 12;
    if (!seatAllows || !auctionAllows || !markAllows || !oneShortSuit || !strengthAllows) {
        return false;
    }
    chooseSplinterBid(ctx.decided, ctx.strain);
    return ctx.decided != 0;
}

// Rules 12 and 13 share their start: their slam in a suit, a void, the acting seat on the
// right of declarer, no splinter noted, a double allowed.
bool leadDoubleOfSlamAllowed() {
    const AGlobal& g = sharedGlobal();
    return g.auctionLetters[3] == kUnset && g.levelAdvanced &&
           (g.callLevel == '6' || g.callLevel == '7') && g.callStrain != kNotrumpLetter &&
           hasVoid() && isRhoOfInferredDeclarer() && callIsLegal(g.auctionHistory, "Db");
}

}  // namespace

SecondCallResume strongHandAndMichaelsRules(SecondCallContext& ctx) {
    AGlobal& g = sharedGlobal();
    // Rule 1. Slam with a long suit.
    if (!ctx.decided) slamWithLongSuit(ctx);
    // Rule 2. Penalty double with both majors stopped, whatever is decided.
    if (penaltyDoubleWithMajorsStopped(ctx)) return SecondCallResume::CallMade;
    // Rule 3. The Michaels follow-ups, except after our 3NT over their notrump.
    const bool ourThreeNotrumpOverTheirs = ctx.ourCallLevel == '3' &&
                                           ctx.ourCallStrain == kNotrumpLetter &&
                                           ctx.theirBidStrain == kNotrumpLetter;
    if (!ctx.decided && !ourThreeNotrumpOverTheirs) {
        michaelsCueBidFollowUp(ctx);
        if (ctx.passWanted) {
            ctx.noBid();
        } else if (ctx.decided && bidderLetterIsOpponent()) {
            ctx.constructiveMark = 1;
        }
    }
    if (ctx.decided) return SecondCallResume::NextGroup;
    // Rule 4. Over the opponents' Jacoby 2NT.
    if (overTheirJacobyTwoNotrump(ctx)) return SecondCallResume::NextGroup;
    // Rule 5. Over their four-level major.
    if (overTheirFourLevelMajor(ctx)) return SecondCallResume::NextGroup;
    // Rule 6. The cue raise.
    if (cueRaise(ctx)) return SecondCallResume::NextGroup;
    // Rule 7. The ace ask with shortness.
    if (aceAskWithShortness(ctx)) return SecondCallResume::NextGroup;
    // Rule 8. A long suit for a passed hand.
    if (longSuitForPassedHand(ctx)) return SecondCallResume::NextGroup;
    // Rule 9. The Jacoby 2NT response.
    if (jacobyTwoNotrump(ctx)) return SecondCallResume::NextGroup;
    // Rule 10. The splinter.
    if (splinterRaise(ctx)) return SecondCallResume::NextGroup;
    // Rule 11. The Advanced continuation: a lead-directing double made here is completed and
    // the call is over.
    if (g.levelAdvanced && !g.auctionFlagG && g.callBidder != kDoubledMark) {
        supportOrLeadDirectingDouble(ctx.decided, ctx.callMade, ctx.constructiveMark, ctx.strain);
        if (ctx.decided && ctx.callMade) {
            if (g.doubleMark) {
                finishCallBookkeeping();
                return SecondCallResume::CallMade;
            }
            // The double was not allowed here and nothing was recorded: the search goes on.
            ctx.decided = 0;
            ctx.callMade = 0;
        }
        if (ctx.decided) return SecondCallResume::NextGroup;
    }
    // Rule 12. Lead-directing double of their slam, first form: a cue bid shown, an ace, or
    // their grand slam reached early, and one to four cards of their suit.
    const Suit theirs = ctx.theirStrainIndex;
    if (leadDoubleOfSlamAllowed() &&
        (detectOpponentsSuitCueBid() || aceCount() >= 1 ||
         (g.callLevel == '7' && theirStage() < 6)) &&
        workRank(theirs, 1) != kNoCard && workRank(theirs, 5) == kNoCard) {
        decideLeadDirectingDouble(ctx.decided);
        return SecondCallResume::NextGroup;
    }
    // Rule 13. Second form: their saved suit is our void and not the trump suit.
    if (leadDoubleOfSlamAllowed() && workRank(theirs, 1) != kNoCard &&
        theirSavedCallD(kCallStrain) != g.callStrain &&
        theirSavedCallD(kCallStrain) == suitWithLength(0)) {
        decideLeadDirectingDouble(ctx.decided);
    }
    return SecondCallResume::NextGroup;
}
