#include "engine/bidding/opener_rebid/rebid_after_negative_double.h"

#include <cstdint>

#include "engine/bidding/competitive_overcall/overcall_hand_tests.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/opener_rebid/choose_level_for_chosen_suit.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/core/auction_passes.h"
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
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

struct RebidState {
    Flag& decided;
    Flag& passRequested;
    Flag& doubledFlag;
    Flag& done;
    char& chosen;
    char ourBidStrain = kNoStrain;
    char theirBidStrain = kUnset;
    char theirSavedStrain = kUnset;
    char theirSavedBidder = kUnset;
    std::int32_t longLength = 0;
    std::int32_t longSuit = 0;
    char longSuitLetter = kNotrumpLetter;
    char theirStrain = kUnset;
    std::int32_t losers = 0;
    bool sixPlus = false;
    Suit cursor = 0;  // the suit cursor the minor rules test: their suit, or spades
};

bool isMinor(std::int32_t suit) { return suit == kClubs || suit == kDiamonds; }
bool isMajor(std::int32_t suit) { return suit == kSpades || suit == kHearts; }
bool flatHand() { return notFour333() == 0; }

bool partnerLast() { return sharedGlobal().callBidder == partnerLetter(); }

// The current call is the opponents' own bid (not ours, not doubled or redoubled).
bool opponentsBidStands() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != g.actingLetter &&
           g.callBidder != kDoubledMark && g.callBidder != kRedoubledMark;
}

// Nineteen points, or eighteen with a 4-3-3-3 hand.
bool strongValues() {
    const std::int32_t points = sharedGlobal().bidderPoints;
    return points >= 19 || (points == 18 && flatHand());
}

void decide(RebidState& r, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    r.chosen = strain;
    r.decided = 1;
}

// The strain chosen, the level left as it stands.
void decideKeepingLevel(RebidState& r, char strain) {
    r.chosen = strain;
    r.decided = 1;
}

void requestPass(RebidState& r) { r.passRequested = 1; }

// The cue bid of their suit, game forcing, at the cheapest level.
void cueBid(RebidState& r, bool gameForcing) {
    AGlobal& g = sharedGlobal();
    if (gameForcing) setOurSideGameForcing(1);
    setOurSideFlagB();
    if (g.alertConsultM) g.callAlertFlags[kAlertConsultManual] = 1;
    decide(r, '1', r.theirStrain);
}

// The call made and recorded here. A pass asked for by the penalty-pass tests (steps 1 and
// 10) stays asked for while the later steps run: partner's double is left in, and the call a
// later step chooses (the notrump of 12.3 or 12.4) is passed over, not made. The pass is the
// seat's one call.
void makeAndRecord(RebidState& r) {
    if (r.passRequested) return;
    makeCall(r.chosen);
    saveCallD();
    r.done = 1;
}

// The level chooser settles the chosen strain's level; a double it made is finished here.
void chooseLevel(RebidState& r) {
    AGlobal& g = sharedGlobal();
    const char responsiveBefore = g.callAlertFlags[kAlertResponsiveDouble];
    chooseLevelForChosenSuit(r.decided, r.passRequested, r.doubledFlag, r.chosen);
    const bool responsive = responsiveBefore == 0 && g.callAlertFlags[kAlertResponsiveDouble] != 0;
    if (r.doubledFlag || responsive) {
        r.passRequested = 0;
        r.decided = 0;
        finishCallBookkeeping();
        saveCallD();
        r.done = 1;
    }
}

// A penalty double of their bid, made and recorded here; a pass when no double is legal. A
// pass asked for by step 1 and still standing (7.2 lifts it first, 6.3.8 does not) leaves
// partner's double in: the double of 6.3.8 is passed over, not made.
void penaltyDouble(RebidState& r) {
    AGlobal& g = sharedGlobal();
    if (r.passRequested) return;
    if (!opponentsBidStands() || !callIsLegal(g.auctionHistory, "Db")) {
        requestPass(r);
        return;
    }
    recordDouble();
    recordDoubleOrRedouble();
    finishCallBookkeeping();
    saveCallD();
    r.done = 1;
}

// Their suit held for notrump: no suit bid with the stopper test, or their suit with the
// stronger one.
bool theirSuitStopped() {
    const char highest = theirHighestSuitBid();
    return (highest == kNoStrain && checkTheirTransferOrBrozel(false)) ||
           (isSuitLetter(highest) && checkTheirJacobyTransfer(false));
}

// Step 1. A holding that beats their contract, short in the suits partner's double shows:
// leave the double in.
bool penaltyPassHolding(const RebidState& r) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t theirSuit = g.curSuit;
    if (!enoughTricksInContractSuit() || !lengthCoversCallLevel()) return false;
    bool shortElsewhere = false;
    if (r.ourBidStrain < 'e') {
        shortElsewhere = isMinor(theirSuit) && lengthOf(kSpadeLetter) <= 3 &&
                         lengthOf(kHeartLetter) <= 3;
    } else {
        shortElsewhere = (isMajor(theirSuit) && lengthOf(kClubLetter) <= 3 &&
                          lengthOf(kDiamondLetter) <= 3) ||
                         (isMinor(theirSuit) && otherMajorLength() <= 2);
    }
    const char mark = g.overcallMark;
    const bool theirPreempt = isSeatLetter(mark) && mark != g.actingLetter &&
                              mark != partnerLetter() && theirLastBid(kCallLevel) == '3' &&
                              theirSeatMark() != kUnset;
    return shortElsewhere && !theirPreempt;
}

// Step 2. The four-card major partner's double asks for; 'b' when none.
char fourCardMajor(const RebidState& r) {
    char chosen = kNoStrain;
    for (const char major : {kHeartLetter, kSpadeLetter}) {
        if (r.ourBidStrain != major && lengthOf(major) >= 4 && r.theirBidStrain != major &&
            r.theirSavedStrain != major) {
            chosen = major;
        }
    }
    return chosen;
}

// Step 9. Notrump with their suit held, the level by strength.
void notrumpRebid(RebidState& r) {
    const AGlobal& g = sharedGlobal();
    const bool strong =
        r.losers < 9 || g.bidderPoints >= 19 || (g.bidderHcp == 18 && flatHand());
    const bool stopped = theirSuitStopped();
    const bool longMajorShape = r.longLength == 6 && g.bidderPoints >= 18 &&
                                isMajorLetter(r.theirBidStrain) && r.theirSavedBidder == kUnset;
    if (g.callLevel == '1') {
        if (g.bidderHcp >= 17 || (strong && stopped)) {
            setJumpShift(kNotrumpLetter);
            decide(r, '2', kNotrumpLetter);
        } else if (longMajorShape && r.ourBidStrain <= 'g' &&
                   lengthOf(otherMajorThanTheirStrain()) <= 1) {
            setOurJumpBid();
            decide(r, '3', r.longSuitLetter);
        } else {
            decide(r, '1', kNotrumpLetter);
        }
        return;
    }
    if (g.callLevel == '2') {
        if (strong && stopped) {
            setJumpShift(kNotrumpLetter);
            decide(r, '3', kNotrumpLetter);
        } else if (longMajorShape && r.ourBidStrain < kHeartLetter &&
                   checkTheirJacobyTransfer(true) &&
                   (hasVoid() || (hasSingleton() && !singletonHonourNotAce()))) {
            setOurJumpBid();
            decide(r, '3', r.longSuitLetter);
        } else {
            decide(r, '1', kNotrumpLetter);
        }
        return;
    }
    decide(r, '1', kNotrumpLetter);
}

// Step 6.3. The long suit bid, with its jumps, the cue bids, a pass of partner's double or our
// double of their three-level bid.
void longSuitRebid(RebidState& r) {
    AGlobal& g = sharedGlobal();
    const Suit suit = r.longSuit;
    const std::int32_t tricks = playingTricksLongSuit() + r.longLength;
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    r.chosen = r.longSuitLetter;
    r.decided = 1;
    // 1. A strong major with few losers, their suit not bid: game.
    if (r.theirBidStrain == kUnset && isMajor(suit) && g.bidderPoints >= 19 && r.losers < 13) {
        g.newBidLevel = '4';
        return;
    }
    // 2. A major with sixteen points or few losers: the jump with length and a good suit.
    if (g.callLevel < '4' && isMajor(suit) && r.theirBidStrain != kUnset &&
        (g.bidderPoints >= 16 || r.losers < 13)) {
        if ((r.longLength >= 7 || (r.sixPlus && r.losers <= 12 && g.callLevel <= '2')) &&
            workRank(suit, 3) >= kTen && g.combinedPoints >= 16 &&
            (g.callLevel == '1' || (g.callLevel == '2' && r.longSuitLetter > g.callStrain))) {
            setOurJumpBid();
            g.newBidLevel = '3';
        } else {
            g.newBidLevel = '1';
        }
        return;
    }
    // 3. A solid seven-card minor with eighteen points: the cue bid.
    if (g.callLevel == '1' && g.bidderPoints >= 18 && r.losers <= 12 && isMinor(suit) &&
        r.longLength >= 7 && workRank(suit, 3) == kQueen && stoppedSuitCount(true) >= 2) {
        cueBid(r, true);
        return;
    }
    // 4. Equal majors over their minor: the cue bid, game forcing at the two level.
    const std::int32_t hearts = lengthOf(kHeartLetter);
    if (g.callLevel <= '2' && g.callStrain < 'e' && hearts == lengthOf(kSpadeLetter) &&
        (hearts >= 4 || (hearts == 3 && cardOf(kHeartLetter, 2) >= kJack &&
                         cardOf(kSpadeLetter, 2) >= kJack))) {
        cueBid(r, g.callLevel == '2');
        return;
    }
    // 5. Seventeen or eighteen HCP with few losers at the one level: the jump.
    if (g.callLevel == '1' && g.bidderHcp >= 17 && g.bidderHcp <= 18 && r.losers < 13) {
        setOurJumpBid();
        g.newBidLevel = '3';
        return;
    }
    // 6. A minimum: partner's double stands, unless the hand plays well in its suit.
    if ((!rhoPassedSinceMyBid() || isGameContract()) &&
        (g.bidderPoints < 16 || r.losers > 12) &&
        (g.callLevel != '1' || !r.sixPlus || tricks < 9)) {
        const std::int32_t theirHighest = strainIndex(theirHighestSuitBid());
        const bool voidInTheirs = isSuitLetter(theirHighestSuitBid()) &&
                                  lengthOfSuit(theirHighest) == 0;
        const bool playsWell = r.losers < 11 && g.callLevel == '3' && r.sixPlus && tricks >= 8 &&
                               !isGameContract() && voidInTheirs;
        const bool takeoutStrain = g.callLevel == '2' && r.longLength >= 7 && tricks >= 10 &&
                                   g.callStrain == kNotrumpLetter &&
                                   theirConvention("myModernTkOutResponseF");
        if (!playsWell && !takeoutStrain) {
            requestPass(r);
            return;
        }
    }
    // 7. A seven-card minor with the jack fourth and nineteen HCP: 3NT.
    if (g.callLevel < '3' && g.bidderHcp >= 19 && r.losers < 9 && r.longLength == 7 &&
        isMinor(suit) && workRank(suit, 4) == kJack && !hasVoid() && !hasSingleton()) {
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        decide(r, '3', kNotrumpLetter);
        return;
    }
    // 8. A five-card suit at the three level: our double of their bid, or partner's double
    // stands.
    const bool theyBidSuits = theirHighestSuitBid() != kNoStrain;
    if (g.callLevel == '3' && r.longLength < 6) {
        if (g.bidderHcp >= 15 && !partnerLast() && isSuitLetter(unbid) && unbid < g.callStrain &&
            theyBidSuits) {
            penaltyDouble(r);
            return;
        }
        if (g.combinedPoints < 16 && !partnerLast() && theyBidSuits &&
            r.theirBidStrain != r.theirStrain && ourLastCall(kCallStrain) == kNoStrain) {
            requestPass(r);
            return;
        }
    }
    // 9. Game in a long minor opposite partner's double of their three-level bid.
    if (r.longLength >= 7 && g.callLevel == '3' && g.combinedPoints >= 19 && !partnerLast() &&
        theyBidSuits && ourLastCall(kCallLetter) == kDoubledMark &&
        lengthOfSuit(theirLastBidStrainIndex()) <= 1) {
        if (isMinor(suit)) g.newBidLevel = '5';
        return;
    }
    // 10. Six cards and fifteen HCP over their one-level overcall: the jump.
    if (r.sixPlus && g.callLevel == '1' && g.bidderHcp >= 15 && !partnerLast() &&
        r.theirSavedBidder == kUnset && lengthOfSuit(theirLastBidStrainIndex()) <= 2) {
        setOurJumpBid();
        g.newBidLevel = '3';
        return;
    }
    // 11. Six cards, or below the three level: the cheapest bid.
    if (r.longLength >= 6 || g.callLevel != '3') {
        g.newBidLevel = '1';
        return;
    }
    // 12. Five cards at the three level: pass without game values, else the cheapest bid.
    const std::int32_t needed = isMajor(suit) ? 16 : 19;
    if (g.combinedPoints < needed && !partnerLast() && r.theirSavedStrain == r.theirStrain &&
        ourLastCall(kCallStrain) == kNoStrain && !checkTheirTransferOrBrozel(true)) {
        requestPass(r);
        return;
    }
    g.newBidLevel = '1';
}

// Step 7. Long suits when their suit is held or the long-suit rules did not apply. True when
// it decided.
bool longSuitsWithTheirSuitHeld(RebidState& r) {
    AGlobal& g = sharedGlobal();
    // 1. A seven-card minor with sixteen points.
    if (r.longLength >= 7 && isMinor(r.longSuit) && r.ourBidStrain != r.theirStrain &&
        g.bidderPoints >= 16 && g.callLevel <= '2') {
        decide(r, '1', r.longSuitLetter);
        return true;
    }
    // 2. Their three-level bid that our trumps beat: our double instead of the pass.
    if (opponentsBidStands() && g.bidderPoints >= 15 && r.ourBidStrain != r.theirStrain &&
        g.callLevel == '3' && lengthCoversCallLevel() && enoughTricksInContractSuit()) {
        r.passRequested = 0;
        penaltyDouble(r);
        return true;
    }
    // 3. A balanced nineteen with the suits held at the two level: the cue bid.
    if (g.callLevel == '2' && g.bidderHcp >= 19 && r.losers < 13 &&
        (r.chosen == kNoStrain || isMinorLetter(r.chosen)) && stoppedSuitCount(true) >= 3 &&
        isBalanced()) {
        cueBid(r, true);
        return true;
    }
    // 4 and 5. Four diamonds, then four clubs, with twelve points; the jump with extras.
    struct MinorRow {
        char minor;
        Suit otherSuit;
        char topLevel;
    };
    for (const MinorRow row : {MinorRow{kDiamondLetter, kClubs, '3'},
                               MinorRow{kClubLetter, kDiamonds, '2'}}) {
        const char minor = row.minor;
        const bool overTheirMinor =
            r.theirStrain == minor ? g.combinedPoints >= 19 && r.ourBidStrain != minor
                                   : r.ourBidStrain != minor;
        if (r.theirBidStrain != minor && r.cursor != row.otherSuit &&
            r.ourBidStrain != r.theirStrain && overTheirMinor && g.bidderPoints >= 12 &&
            g.callLevel <= row.topLevel && lengthOf(minor) >= 4) {
            const bool extras =
                (g.bidderHcp >= 17 && g.bidderHcp <= 18) ||
                (g.bidderHcp == 16 && lengthOf(minor) >= 5 && cardOf(minor, 3) >= kJack);
            if (extras && r.losers < 13) {
                setOurJumpBid();
                decide(r, static_cast<char>(g.callLevel + 2), minor);
            } else {
                decide(r, '1', minor);
            }
            return true;
        }
    }
    return false;
}

// Step 8. The other hands; ends with a suit of four or three cards, notrump, the cue bid or a
// pass.
void otherHands(RebidState& r) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t tricks = playingTricksLongSuit() + r.longLength;
    const bool opponentLast = opponentsBidStands();
    // 1. The bid-rule mark with a strictly longest suit.
    if (g.auctionFlagA && r.longSuit != 0) {
        decide(r, '1', r.longSuitLetter);
        return;
    }
    // 2. Six cards and sixteen HCP below the four level.
    if (r.sixPlus && g.callLevel < '4' && g.bidderHcp >= 16 &&
        (r.losers < 13 || g.callStrain < r.longSuitLetter || g.callLevel == '1')) {
        decide(r, '1', r.longSuitLetter);
        return;
    }
    // 3. Three cards with the king second in the other major over their major.
    if (r.theirSavedStrain == kUnset && g.combinedPoints >= 13) {
        if (r.theirBidStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 3 &&
            cardOf(kSpadeLetter, 2) == kKing) {
            decide(r, '1', kSpadeLetter);
            return;
        }
        if (r.theirBidStrain == kSpadeLetter && lengthOf(kHeartLetter) >= 3 &&
            cardOf(kHeartLetter, 2) == kKing) {
            decide(r, '1', kHeartLetter);
            return;
        }
    }
    // 4. Their one-level suit held: notrump.
    if (r.theirSavedStrain == kUnset && r.longLength < 7 && !hasVoid() &&
        g.callBidder != kRedoubledMark && g.callLevel == '1' && checkTheirTransferOrBrozel(true)) {
        decide(r, '1', kNotrumpLetter);
        return;
    }
    // 5. Five cards in a minor and three in the other major over their raised major.
    const char otherMajor = otherMajorOf(r.theirBidStrain);
    if (r.longSuit >= 3 && r.longLength == 5 && r.theirBidStrain == r.theirSavedStrain &&
        isMajorLetter(r.theirBidStrain) && lengthOf(otherMajor) >= 3 &&
        lengthOf(r.theirBidStrain) <= 2 && g.combinedPoints >= 19 &&
        !checkTheirJacobyTransfer(false)) {
        decideKeepingLevel(r, otherMajor);
        return;
    }
    // 6. A six-card minor over their major with sixteen points: five with a long strong suit.
    if (isMajorLetter(r.theirBidStrain) && g.combinedPoints >= 16 && r.sixPlus &&
        isMinor(r.longSuit) && r.ourBidStrain != r.theirStrain && g.callLevel < '3' &&
        opponentLast && lengthOf(otherMajor) <= 2) {
        if (r.longLength >= 7 && tricks >= 11) {
            decide(r, '5', r.longSuitLetter);
        } else {
            decideKeepingLevel(r, r.longSuitLetter);
        }
        return;
    }
    // 7. Shape without values against vulnerable opponents: partner's double stands.
    if (g.bidderExtraPoints > 1 && g.bidderHcp < 12 && theirSideVulnerable() && opponentLast) {
        requestPass(r);
        return;
    }
    // 8. A seven-card minor below the three level, jumping as the long-suit rule does.
    if (r.longLength >= 7 && isMinor(r.longSuit) && r.ourBidStrain != r.theirStrain &&
        g.callLevel < '3') {
        if (workRank(r.longSuit, 3) >= kTen && g.combinedPoints >= 16 &&
            (g.callLevel == '1' || (g.callLevel == '2' && r.longSuitLetter > g.callStrain))) {
            setOurJumpBid();
            decide(r, '3', r.longSuitLetter);
        } else {
            decide(r, '1', r.longSuitLetter);
        }
        return;
    }
    // 9. The long suit at once.
    if (r.longSuit != 0 &&
        ((r.theirSavedStrain == kUnset && r.sixPlus && g.callBidder != kRedoubledMark &&
          g.callLevel <= '2') ||
         (r.ourBidStrain <= 'g' && theirSavedCallA(kCallLevel) <= '4' && r.longLength >= 7 &&
          tricks >= 11 && g.callBidder != kRedoubledMark && g.callLevel <= '4' &&
          g.bidderExtraPoints <= 2 && theirSideVulnerable()))) {
        decideKeepingLevel(r, r.longSuitLetter);
        return;
    }
    // 10. A four-card suit, else a three-card choice: notrump with their suit held, or the cue
    // bid of a balanced nineteen; else partner's double stands.
    Flag chose = 0;
    const char fourCard = chooseFourCardSuit(true, chose);
    if (chose && isStrainChar(fourCard) && fourCard != r.ourBidStrain) {
        decideKeepingLevel(r, fourCard);
        return;
    }
    Flag threeChose = 0;
    const char threeCard = threeCardSuitChoice(threeChose);
    if (threeCard == r.ourBidStrain && r.theirSavedBidder == kUnset && r.longLength < 6 &&
        !hasVoid() && g.callBidder != kRedoubledMark && g.callLevel <= '2' &&
        checkTheirTransferOrBrozel(true)) {
        decide(r, '1', kNotrumpLetter);
        return;
    }
    if (g.bidderHcp >= 19 && !checkTheirTransferOrBrozel(true) && isBalanced()) {
        cueBid(r, true);
        return;
    }
    if (threeChose && isStrainChar(threeCard)) {
        decideKeepingLevel(r, threeCard);
        return;
    }
    requestPass(r);
}

// Steps 4 to 9: our minor (or their minor over our major).
void mainBranch(RebidState& r) {
    AGlobal& g = sharedGlobal();
    // 1. Their contract beaten by our trumps: partner's double stands (step 2 skipped).
    g.curSuit = theirLastBidStrainIndex();
    bool penaltyPass = false;
    if (inSuitRange(g.curSuit) && !r.decided && penaltyPassHolding(r)) {
        requestPass(r);
        penaltyPass = true;
    }
    r.cursor = g.curSuit;
    // 2 and 3. The four-card major partner's double shows, at the level the level chooser
    // sets. The search through the majors leaves the cursor on spades.
    if (!penaltyPass && !r.decided) {
        g.curSuit = kSpades;
        r.cursor = kSpades;
        const char major = fourCardMajor(r);
        if (major != kNoStrain) {
            r.chosen = major;
            chooseLevel(r);
            return;
        }
    }
    const std::int32_t tricks = playingTricksLongSuit() + r.longLength;
    const char unbid = unbidSuitFiveOrGoodFourExcept();
    // 4.1 A solid six-card suit over their jump to the three level.
    if (g.callLevel == '3' && theirSideMadeJumpBid() && checkTheirTransferOrBrozel(true) &&
        r.longLength >= 6 && workRank(r.longSuit, 3) == kQueen) {
        decide(r, '1', r.longSuitLetter);
        return;
    }
    // 4.2 Twelve points with a four-card major over their minor.
    const bool spades = lengthOf(kSpadeLetter) >= 4 && r.theirSavedStrain != kSpadeLetter;
    const bool hearts = lengthOf(kHeartLetter) >= 4 && r.theirSavedStrain != kHeartLetter;
    if (g.bidderPoints >= 12 && g.callLevel < '4' && r.ourBidStrain < 'e' &&
        r.theirStrain < 'e' && r.theirBidStrain < 'e' && (spades || hearts)) {
        decide(r, '1', spades ? kSpadeLetter : kHeartLetter);
        return;
    }
    // 4.3 A six-card suit and a lower unbid suit after their double: the lower suit.
    if (r.longLength >= 6 && g.bidderPoints <= 15 && g.callBidder == kDoubledMark &&
        isSuitLetter(unbid) && unbid < r.ourBidStrain) {
        decide(r, '1', unbid);
        return;
    }
    const bool notRedoubled = g.callBidder != kRedoubledMark;
    // 5.1 A strong seven-card suit over their one-level bid: the jump to three.
    if (r.longLength >= 7 && tricks >= 9 && notRedoubled && strongValues() &&
        g.callLevel == '1' && checkTheirTransferOrBrozel(false) &&
        !theirConvention("myMichaelsCueBF")) {
        setOurJumpBid();
        decide(r, '3', r.longSuitLetter);
        return;
    }
    // 5.2 Nineteen points with their suit held: notrump, or the cue bid.
    if (r.longLength < 8 && notRedoubled && strongValues() && g.callLevel < '4' &&
        checkTheirTransferOrBrozel(false)) {
        g.newBidLevel = '1';
        if (isBalanced() && ((r.theirBidStrain == r.theirSavedStrain &&
                              checkTheirJacobyTransfer(false)) ||
                             r.theirSavedStrain == kUnset)) {
            // The jump in notrump: 2NT over their one-level bid, 3NT over their two-level bid.
            // The jump is read as one level above their bid, as the notrump rebid (step 9)
            // jumps to 2NT over a one-level bid with the same strength.
            if (g.callLevel <= '2') {
                setJumpShift(kNotrumpLetter);
                g.newBidLevel = static_cast<char>(g.callLevel + 1);
            }
            decideKeepingLevel(r, kNotrumpLetter);
            return;
        }
        const bool quietTwoLevel = g.callLevel == '2' && g.callBidder == kDoubledMark &&
                                   r.theirSavedBidder == kUnset &&
                                   checkTheirTransferOrBrozel(true) && !hasVoid() &&
                                   !hasSingleton();
        if ((isMajor(r.longSuit) || hasVoid() || g.bidderHcp >= 18) && !quietTwoLevel) {
            cueBid(r, true);
            return;
        }
        decideKeepingLevel(r, kNotrumpLetter);
        return;
    }
    // 5.3 Fifteen HCP, no void and their suit held: notrump.
    if (r.theirSavedStrain != kNotrumpLetter && r.longLength <= 6 && notRedoubled &&
        g.bidderHcp >= 15 && g.callLevel <= '3' && !hasVoid() && theirSuitStopped()) {
        notrumpRebid(r);
        return;
    }
    // 6.1 Sixteen points and a new suit without their suit held.
    if (r.longLength >= 5 && g.bidderPoints >= 16 && g.callLevel < '4' &&
        !checkTheirTransferOrBrozel(false) && isSuitLetter(unbid) &&
        (g.bidderPoints >= 19 || g.callLevel != '3' || partnerLast() || g.callStrain <= unbid) &&
        (r.longLength < 7 || tricks < 9 || isMajorLetter(unbid))) {
        decide(r, '1', unbid);
        return;
    }
    // 6.2 Three cards headed by the queen in the other major.
    if (r.longLength < 7 && g.callLevel < '3' && g.callStrain < 'e' &&
        !checkTheirTransferOrBrozel(false)) {
        if (r.ourBidStrain == kHeartLetter && lengthOf(kSpadeLetter) >= 3 &&
            cardOf(kSpadeLetter, 2) >= kQueen) {
            decideKeepingLevel(r, kSpadeLetter);
            return;
        }
        if (r.ourBidStrain == kSpadeLetter && lengthOf(kHeartLetter) >= 3 &&
            cardOf(kHeartLetter, 2) >= kQueen) {
            decideKeepingLevel(r, kHeartLetter);
            return;
        }
    }
    // 6.3 A five-card suit without their suit held.
    if (r.longLength >= 5 && g.callLevel < '4' && !checkTheirTransferOrBrozel(false)) {
        longSuitRebid(r);
        return;
    }
    // 7. Long suits with their suit held; 8. the other hands.
    if (longSuitsWithTheirSuitHeld(r)) return;
    otherHands(r);
}

// Steps 10 to 12: our major or notrump over their major or notrump.
void majorBranch(RebidState& r) {
    AGlobal& g = sharedGlobal();
    // 10. Four of their suit that beat the contract: partner's double stands.
    g.curSuit = theirLastBidStrainIndex();
    bool penaltyPass = false;
    if (inSuitRange(g.curSuit) && !r.decided && preemptLevelForHand() >= '1' &&
        checkTheirTransferOrBrozel(false) && lengthOfSuit(g.curSuit) >= 4 &&
        lengthCoversCallLevel() && enoughTricksInContractSuit()) {
        requestPass(r);
        penaltyPass = true;
    }
    // 11. Sixteen HCP with few losers: the cue bid; else a four-card minor.
    if (!penaltyPass && !r.decided) {
        if (g.callLevel < '3' && g.bidderHcp >= 16 && r.losers < 11 && r.longLength < 7) {
            cueBid(r, true);
            makeAndRecord(r);
            return;
        }
        for (const char minor : {kClubLetter, kDiamondLetter}) {
            if (lengthOf(minor) >= 4 && r.theirBidStrain != minor) r.chosen = minor;
        }
    }
    // 12.1 A good six-card major of our own with a minor chosen: the major.
    if (r.longSuitLetter != r.theirStrain && r.chosen != kNoStrain && r.longLength >= 6 &&
        isMajor(r.longSuit) &&
        (workRank(r.longSuit, 4) >= kTen || r.theirSavedStrain != kUnset)) {
        r.chosen = r.longSuitLetter;
        makeAndRecord(r);
        return;
    }
    // 12.2 A six-card suit: its level is the level chooser's.
    if (r.chosen == kNoStrain && r.longLength >= 6) {
        r.chosen = r.longSuitLetter;
        chooseLevel(r);
        return;
    }
    // 12.3 A balanced sixteen with their suit held: 2NT.
    if (r.chosen == kNoStrain && r.ourBidStrain > 'g' && g.callLevel < '3' &&
        g.bidderHcp >= 16 && isBalanced() && g.callBidder != kRedoubledMark &&
        checkTheirTransferOrBrozel(true)) {
        if (g.callLevel == '1') setJumpShift(kNotrumpLetter);
        decide(r, '2', kNotrumpLetter);
        makeAndRecord(r);
        return;
    }
    // 12.4 Their major doubled at the one level with their suit held: notrump. The step names
    // no level; the cheapest, 1NT, is the one taken.
    if (r.theirStrain >= kHeartLetter && r.ourBidStrain >= kHeartLetter &&
        r.chosen == kNoStrain && r.longSuitLetter != r.theirStrain && g.callLevel == '1' &&
        g.bidderHcp < 16 && !hasVoid() && g.callBidder == kDoubledMark &&
        checkTheirTransferOrBrozel(true)) {
        decide(r, '1', kNotrumpLetter);
        makeAndRecord(r);
        return;
    }
    // 12.5 Nothing chosen: partner's double stands; a chosen minor at the level the level
    // chooser sets.
    if (r.chosen == kNoStrain) {
        requestPass(r);
        return;
    }
    chooseLevel(r);
}

}  // namespace

void rebidAfterNegativeDouble(Flag& decided, Flag& passRequested, Flag& doubledFlag, Flag& done,
                              char& chosenStrain) {
    doubledFlag = 0;
    RebidState r{decided, passRequested, doubledFlag, done, chosenStrain};
    CallChars ourBid{};
    ourLastBid(ourBid);
    r.ourBidStrain = ourBid[kCallStrain];
    r.theirBidStrain = theirLastBid(kCallStrain);
    r.theirSavedStrain = theirSavedCallA(kCallStrain);
    r.theirSavedBidder = theirSavedCallA(kCallLetter);
    r.longLength = longestSuitLength();
    r.longSuit = longestSuit();
    r.longSuitLetter = longestSuitLetter(r.longSuit);
    r.theirStrain = theirLastBidStrain();
    r.losers = losingTrickCount();
    r.sixPlus = r.longLength >= 6;
    const bool ourMajorOrNotrump = r.ourBidStrain == kHeartLetter ||
                                   r.ourBidStrain == kSpadeLetter ||
                                   r.ourBidStrain == kNotrumpLetter;
    if (r.ourBidStrain < 'e' || (ourMajorOrNotrump && r.theirBidStrain <= kDiamondLetter)) {
        mainBranch(r);
    } else {
        majorBranch(r);
    }
}
