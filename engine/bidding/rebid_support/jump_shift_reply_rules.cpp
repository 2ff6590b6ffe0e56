// The rules after partner's jump shift: a raise or preference, notrump (3NT with the suits
// stopped, slam jumps in notrump), a jump to game, Gerber or Blackwood, a pass, or the Drury
// and forcing-notrump continuations, with separate rules for a passed partner, for auctions
// the opponents doubled, and for the defences to their 1NT.

#include "engine/bidding/rebid_support/jump_shift_reply_rules.h"

#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/framework/takeout_double_answers.h"
#include "engine/bidding/rebid_support/support_rules_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/strong_opening.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The routine's own copy of the working values, with the caller's outcome flags.
struct JumpShiftContext : SupportValues {
    JumpShiftContext(std::int32_t stopperCount, std::int32_t stopperKind, Flag& decidedFlag,
                     Flag& passFlag, char& strainChar)
        : count(stopperCount),
          kind(stopperKind),
          decided(decidedFlag),
          passWanted(passFlag),
          strain(strainChar) {}

    std::int32_t count;
    std::int32_t kind;
    Flag& decided;
    Flag& passWanted;
    char& strain;

    void bid(char level, char bidStrain) {
        sharedGlobal().newBidLevel = level;
        choose(bidStrain);
    }
    void choose(char bidStrain) {
        strain = bidStrain;
        decided = 1;
    }
    void bidAndRaise(char level, char bidStrain) {
        bid(level, bidStrain);
        raiseOurHighestSuitBid(bidStrain);
    }
    void chooseAndRaise(char bidStrain) {
        choose(bidStrain);
        raiseOurHighestSuitBid(bidStrain);
    }
    void pass() { passWanted = 1; }
    void askForAces() { askForAcesFourNotrump(decided, strain); }
    // Gerber: 4C with the slam switches suspended.
    void gerber() {
        suspendConventionSwitches();
        bid('4', kClubLetter);
    }
    // The king is the top or second card of the strictly longest suit.
    bool kingInLongSuit() const { return longCard(1) == kKing || longCard(2) == kKing; }
};

bool playsAcol() {
    return ourConvention("myACOLF");
}
bool flatHand() {
    return notFour333() == 0;
}

// A1 to A9: partner is a passed hand and we hold 16 or more.
void passedPartnerStrongHand(JumpShiftContext& c) {
    const AGlobal& g = sharedGlobal();
    const char sideSuit = firstSideSuitWithHonour();
    const std::int32_t tricks = c.longLength + playingTricksLongSuit();
    // A1. Partner's 2NT uncontested, a good long suit and 22: our side suit.
    if (c.longLength >= 5 && c.longCard(2) == kKing && g.combinedPoints >= 22 &&
        c.lastLevel == '2' && c.lastStrain == kNotrumpLetter && c.theirSuit == kUnset &&
        sideSuit != kNoStrain) {
        c.choose(sideSuit);
        return;
    }
    // A2. Aces, a fit or a long suit, and slam values: Blackwood.
    const bool aces = aceCount() >= 2 || (aceCount() == 1 && c.longSuit != kClubs &&
                                          c.longSuit != kNoSuit && c.kingInLongSuit());
    if (aces && (c.lastSuitLength >= 3 || tricks >= 10) &&
        (g.combinedPoints >= 22 || (g.combinedPoints >= 18 && hasVoidOrSingleton())) &&
        g.bidderHcp >= 17) {
        c.askForAces();
        if (c.lastStrain == kNotrumpLetter &&
            ((c.longLength >= 6 && isMajorLetter(c.longStrain)) || c.longLength >= 8)) {
            raiseOurHighestSuitBid(c.longStrain);
        }
        return;
    }
    // A3. A fit for partner's suit: game.
    if ((c.lastSuitLength >= 3 && c.lastStrain >= kHeartLetter) ||
        (c.lastSuitLength >= 4 && c.lastStrain < kHeartLetter)) {
        c.bidAndRaise(c.lastStrain < kHeartLetter ? '5' : '4', c.lastStrain);
        return;
    }
    // A4. Partner's minor with both other suits stopped: 3NT.
    if (c.lastStrain <= kDiamondLetter && c.kind == 2 && c.count == 2 && !hasVoid()) {
        c.bid('3', kNotrumpLetter);
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        return;
    }
    const bool longMajorOverNotrump = c.bidSuitLength >= 6 && g.callLevel <= '2' &&
                                      isMajorLetter(c.bidStrain) && g.bidderHcp >= 15 &&
                                      c.lastStrain == kNotrumpLetter && rhoIsPassedHand();
    // A5. Our long major after partner's notrump, slam values: our side suit.
    if (longMajorOverNotrump && c.theirSuit == kUnset &&
        (aceCount() >= 2 ||
         (aceCount() >= 1 && c.longSuit >= 1 && (c.kingInLongSuit() || c.longCard(6) >= kEight))) &&
        (g.combinedPoints >= 22 || (g.combinedPoints >= 19 && hasVoid())) &&
        sideSuit != kNoStrain) {
        c.bid('1', sideSuit);
        return;
    }
    // A6. Under Drury: game in our long major.
    if (longMajorOverNotrump && ourConvention("myDruryF")) {
        c.bid('4', c.bidStrain);
        return;
    }
    // A7. Our minor and partner's notrump: notrump.
    if (g.callLevel <= '2' && c.bidStrain < kHeartLetter && c.longLength <= 6 &&
        c.lastStrain == kNotrumpLetter && !hasVoid()) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    // A8. Short in partner's suit: a good unbid suit above the current bid.
    const char unbidFour = unbidSuitFiveOrGoodFourExcept();
    if (g.callLevel <= '3' && c.lastSuitLength <= 2 && c.bidStrain < kHeartLetter &&
        c.lastStrain != kNotrumpLetter && g.bidderHcp >= 16 && isSuitLetter(unbidFour) &&
        unbidFour > g.callStrain) {
        c.bid('1', unbidFour);
        return;
    }
    // A9. Our suit again with four cards, at game in a long minor; else pass. But partner's
    // answer below game to our strong opening that forces to game (his positive jump over
    // Benjamin's 2D) is not passed: game is bid instead.
    if (c.bidSuitLength <= 3) {
        if (const auto forced = gameTheStrongOpeningForces()) {
            c.bid(forced->level, forced->strain);
            return;
        }
        c.pass();
        return;
    }
    const bool minorGame = g.callLevel == '3' && c.bidSuitLength >= 6 && g.combinedPoints >= 19 &&
                           isMinorLetter(c.bidStrain) && tricks >= 10;
    c.bid(minorGame ? '5' : '1', c.bidStrain);
}

// A10 to A21: partner is a passed hand and we hold 15 or fewer.
void passedPartnerModestHand(JumpShiftContext& c) {
    AGlobal& g = sharedGlobal();
    const char sideSuit = firstSideSuitWithHonour();
    // A10. Partner's 2NT with a flat minimum: pass.
    if (!g.levelBasic && c.lastStrain == kNotrumpLetter && c.lastLevel == '2' &&
        g.bidderHcp <= 12 && !hasVoidOrSingleton()) {
        c.pass();
        return;
    }
    // A11. Four cards in partner's major: game.
    if (isMajorLetter(c.lastStrain) && c.lastSuitLength >= 4) {
        c.bidAndRaise('4', c.lastStrain);
        return;
    }
    // A12. The suits stopped with 15: 3NT.
    if (g.bidderPoints >= 15 && !hasVoid() &&
        ((c.lastStrain <= kDiamondLetter && c.kind == 2 && c.count == 2) ||
         (c.lastStrain == kNotrumpLetter && c.lastLevel == '2' && c.count >= 2 && c.longSuit == 0 &&
          c.twinSuit == '0'))) {
        c.bid('3', kNotrumpLetter);
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        return;
    }
    // A13. Partner's notrump over their suit, a flat hand with it stopped: notrump.
    if (g.bidderHcp >= 14 && c.theirSuit != kUnset && c.lastStrain == kNotrumpLetter &&
        g.callLevel < '4' && flatHand() && c.theirSuit != c.longStrain &&
        checkTheirTransferOrBrozel(true)) {
        c.choose(kNotrumpLetter);
        return;
    }
    // A14. Our minor, partner's notrump uncontested, a low singleton: pass.
    const char single = suitWithLength(1);
    if (c.bidSuitLength <= 7 && c.bidStrain < kHeartLetter && c.lastStrain == kNotrumpLetter &&
        c.theirSuit == kUnset && single != kNoStrain && cardOf(single, 1) != kAce) {
        c.pass();
        return;
    }
    // A15. After our overcall, partner's notrump and no long suit: pass.
    if (c.ourMark == c.self && c.lastStrain == kNotrumpLetter && c.longLength <= 5 &&
        g.combinedPoints <= 18) {
        c.pass();
        return;
    }
    // A16. Partner's notrump uncontested with 15: our side suit.
    if (g.combinedPoints >= 15 && c.lastStrain == kNotrumpLetter && c.theirSuit == kUnset &&
        sideSuit != kNoStrain) {
        c.bid('1', sideSuit);
        return;
    }
    // A17. Their suit unstopped, four of partner's suit: raise, to game in a minor with 19.
    if (c.longLength <= 5 && c.lastSuitLength >= 4 && g.callLevel <= '3' &&
        g.callBidder != c.partner && g.callBidder != c.self && g.callBidder != kDoubledMark &&
        c.theirSuit != kUnset && !checkTheirTransferOrBrozel(true)) {
        c.chooseAndRaise(c.lastStrain);
        if (g.combinedPoints >= 19 && c.lastStrain < kHeartLetter) g.newBidLevel = '5';
        return;
    }
    // A18. Partner's 2NT uncontested with a balanced 13: notrump.
    if (g.bidderPoints >= 13 && c.lastStrain == kNotrumpLetter && c.lastLevel == '2' &&
        c.theirSuit == kUnset && isBalanced()) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    // A19. Forcing notrump, our diamonds and partner's clubs: game in clubs.
    if (c.lastSuitLength >= 4 && c.bidStrain == kDiamondLetter && c.lastStrain == kClubLetter &&
        c.theirSuit == kUnset && c.longLength <= 5 && g.combinedPoints >= 17 &&
        ourConvention("myForcing1NTF")) {
        c.bidAndRaise('5', kClubLetter);
        setOurJumpBid();
        return;
    }
    // A20. Partner's three clubs passed round: the clubs count as a doubleton from here on;
    // under Drury a queen-high club holding passes.
    if (c.bidSuitLength <= 5 && c.lastLevel == '3' && c.lastStrain == kClubLetter &&
        c.theirSuit == kUnset && g.combinedPoints <= 16 && g.callBidder == c.partner) {
        c.lastSuitLength = 2;
        if (c.lastCallCard(1) >= kQueen && ourConvention("myDruryF")) {
            c.pass();
            return;
        }
    }
    // A21. Otherwise our suit: game in a good long major over partner's 2NT, a decision with
    // a good five-card major; else left to the later rules.
    if (c.bidSuitLength <= 4) {
        c.pass();
        return;
    }
    g.newBidLevel = '1';
    c.strain = c.bidStrain;
    if (c.theirSuit != kUnset) return;
    const bool goodMajor = isMajorLetter(c.longStrain) && c.longCard(2) >= kJack;
    if (c.longLength >= 6 && goodMajor && g.combinedPoints >= 15 &&
        c.lastStrain == kNotrumpLetter && c.lastLevel == '2') {
        g.newBidLevel = '4';
        return;
    }
    if (c.longLength >= 5 && goodMajor && g.combinedPoints >= 14 && !ourConvention("myDruryF")) {
        c.decided = 1;
    }
}

// N1 to N11: partner unpassed; their double or bid, and our long suits without a fit.
bool unpassedPartnerFirstRules(JumpShiftContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool theyBid = theirSideBidFlag();
    const std::int32_t points = g.bidderPoints;
    const char sideSuit = firstSideSuitWithHonour();
    const bool noneAgreed = c.agreed == kNoStrain;
    // N1. Over their double, partner's suit with three cards (two of a major or an honour
    // minor): raise.
    if (theyBid && !eitherOpponentMadeJumpShift() && g.callLevel <= '3' &&
        c.lastStrain != c.savedStrain && !rhoPassedSinceMyBid() &&
        (c.lastSuitLength >= 3 || (c.lastSuitLength == 2 && c.lastStrain >= kHeartLetter) ||
         (c.lastSuitLength == 2 && isMinorLetter(c.lastStrain) && c.lastCallCard(1) >= kJack))) {
        c.bidAndRaise('1', c.lastStrain);
        return true;
    }
    // N2. Partner's pass of our bid over their double, a minimum: our suit again.
    if (theyBid && g.callBidder == c.partner && c.bidSuitLength >= c.lastSuitLength &&
        c.lastCaller == c.partner && c.lastCaller == c.bidder && c.lastStrain != c.bidStrain &&
        c.longLength <= 7 && points <= 15) {
        c.chooseAndRaise(c.bidStrain);
        return true;
    }
    // N3. Partner's own major over our minor, four cards: raise.
    if (theyBid && c.lastSuitLength >= 4 && g.combinedPoints >= 4 && c.lastStrain >= kHeartLetter &&
        g.callLevel <= '2' && c.lastCaller == c.bidder && c.lastStrain != c.bidStrain &&
        g.callBidder == c.partner && c.bidStrain < kHeartLetter) {
        c.chooseAndRaise(c.lastStrain);
        return true;
    }
    // N4. Over their double with a minimum: pass.
    if (theyBid && c.longLength <= 7 && points <= 15) {
        c.pass();
        return true;
    }
    // N5. Over their double, a long suit and 16: our suit.
    if (theyBid && points >= 16 &&
        (c.longLength >= 7 || (c.longLength == 6 && isMajorLetter(c.longStrain)))) {
        c.bid('1', c.longStrain);
        return true;
    }
    // N6. Partner's 2NT over their suit, our long minor: notrump.
    if (g.combinedPoints <= 21 && c.bidStrain < kHeartLetter && g.callLevel <= '3' &&
        c.theirSuit != kUnset && points >= 15 && (c.longLength == 5 || c.longLength == 6) &&
        noneAgreed && sideSuit <= kDiamondLetter && c.lastLevel == '2' &&
        c.lastStrain == kNotrumpLetter && !hasVoid()) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    // N7. Our six-card minor, partner's major and a void in their suit: a cue bid of theirs.
    if (c.bidSuitLength == 6 && c.bidStrain < kHeartLetter && noneAgreed &&
        isMajorLetter(c.lastStrain) && g.callLevel < '5' && g.combinedPoints >= 16 &&
        c.lastSuitLength == 3 && voidInSuit(c.theirStrain)) {
        AGlobal& record = sharedGlobal();
        c.bid('1', c.theirSuit);
        setOurSideFlagB();
        raiseAlert(record.alertConsultM, kAlertConsultManual);
        return true;
    }
    // N8. Partner's notrump uncontested, a long suit with a void and 19: slam in our suit.
    if (c.theirBidder == kUnset && c.bidSuitLength >= 6 && noneAgreed && g.combinedPoints >= 19 &&
        c.longCard(3) == kQueen && c.lastStrain == kNotrumpLetter && hasVoid()) {
        c.bid('6', c.longStrain);
        return true;
    }
    // N9. Partner's 2NT, our six-card minor and a side major: our suit.
    if (noneAgreed && c.bidSuitLength >= 6 && g.combinedPoints >= 16 &&
        c.lastStrain == kNotrumpLetter && c.lastLevel == '2' && c.bidStrain < kHeartLetter &&
        isMajorLetter(sideSuit)) {
        c.choose(c.longStrain);
        return true;
    }
    // N10. Under Acol, a long major uncontested with a lower side suit: game.
    if (c.theirBidder == kUnset && c.bidStrain >= kHeartLetter && g.callLevel <= '3' &&
        c.bidSuitLength >= 6 && noneAgreed && c.longCard(2) >= kJack && isSuitLetter(sideSuit) &&
        sideSuit < c.lastStrain && g.combinedPoints <= 18 && playsAcol()) {
        c.bid('4', c.longStrain);
        return true;
    }
    // N11. A long suit of ours, 16 and a good side suit: the side suit.
    if (noneAgreed && c.bidSuitLength >= 6 && g.combinedPoints >= 16 && sideSuit != kNoStrain) {
        c.choose(sideSuit);
        return true;
    }
    return false;
}

// N12 to N21: our long suit without a fit, flat hands and notrump.
bool unpassedPartnerMiddleRules(JumpShiftContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const char sideSuit = firstSideSuitWithHonour();
    const bool noneAgreed = c.agreed == kNoStrain;
    const bool notMinorLong = !isMinorLetter(c.longStrain);
    // N12. After our overcall, a long suit and a weak hand: pass.
    if (c.bidSuitLength >= 6 && g.callLevel > '2' && c.ourMark == c.self && points <= 9) {
        c.pass();
        return true;
    }
    // N13. Partner's game over their call, no long major of ours worth bidding: pass.
    if (c.bidSuitLength >= 6 && points >= 10 && c.savedCaller != kUnset && noneAgreed &&
        notMinorLong && c.lastStrain <= kHeartLetter && sideSuit == kNoStrain &&
        c.lastSuitLength >= 1 && g.callBidder == c.partner && isGameContract() &&
        (c.longLength <= 6 || c.longLength + playingTricksLongSuit() < 10)) {
        c.pass();
        return true;
    }
    // N14. Our long suit again, left open for the later rules.
    if (c.bidSuitLength >= 6 && (c.theirSuit == kUnset || points >= 10) && noneAgreed &&
        notMinorLong && c.lastStrain <= kHeartLetter && sideSuit == kNoStrain) {
        c.strain = c.bidStrain;
        return true;
    }
    // N15. Three of partner's minor, a balanced hand and an ace: Blackwood.
    if (g.levelAdvanced && points >= 13 && aceCount() >= 1 && c.lastSuitLength == 3 &&
        c.lastStrain <= kDiamondLetter && c.bidStrain <= kDiamondLetter && noneAgreed &&
        g.callLevel <= '4' && isBalanced()) {
        c.askForAces();
        return true;
    }
    // N16. Partner's minor, a balanced hand without four of it: notrump.
    if (noneAgreed && c.lastSuitLength <= 3 && c.lastStrain <= kDiamondLetter &&
        g.callLevel <= '3' && isBalanced()) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    // N17. Over their double, three of partner's major and a strong unbid suit: a jump shift.
    const char unbidFour = unbidSuitFiveOrGoodFourExcept();
    if (theirSideBidFlag() && c.lastSuitLength == 3 && c.lastStrain >= kHeartLetter &&
        !playsAcol() && g.combinedPoints >= 17 && isSuitLetter(unbidFour) &&
        (cardOf(unbidFour, 3) == kQueen ||
         (cardOf(unbidFour, 2) >= kQueen && cardOf(unbidFour, 5) != kNoCard))) {
        setJumpShift(unbidFour);
        // One level up, two below the current strain; above seven the bid is refused and the
        // seat passes.
        if (unbidFour < g.callStrain) {
            raiseTwoLevels();
        } else {
            raiseOneLevel();
        }
        setOurSideFlagB();
        setOurSideGameForcing(1);
        c.choose(unbidFour);
        return true;
    }
    // N18. Support for partner's suit: raise, to game after our overcall or their double.
    if (c.lastSuitLength >= 4 ||
        (c.lastSuitLength == 3 && !playsAcol() && c.lastCallCard(1) >= kTen)) {
        c.chooseAndRaise(c.lastStrain);
        if ((c.ourMark == c.self && g.combinedPoints >= 9 && g.combinedPoints <= 15) ||
            theirSideBidFlag()) {
            g.newBidLevel = '4';
            if (g.callLevel == '2') setOurJumpBid();
        } else {
            g.newBidLevel = '1';
        }
        return true;
    }
    const bool partnersTwoNotrump = c.lastLevel == '2' && c.lastStrain == kNotrumpLetter;
    // N19. Partner's 2NT and a balanced 14 without a major: notrump.
    if (g.levelAdvanced && g.callLevel <= '3' && noneAgreed && g.bidderHcp >= 14 &&
        partnersTwoNotrump && lengthOf(kSpadeLetter) <= 3 && lengthOf(kHeartLetter) <= 3 &&
        c.longSuit == 0 && isBalanced()) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    // N20. Partner's 2NT over their suit, stopped: notrump.
    if (g.levelAdvanced && noneAgreed && g.bidderHcp >= 14 && partnersTwoNotrump && isBalanced() &&
        (points <= 12 || c.longLength <= 4) && c.theirSuit != kUnset &&
        checkTheirTransferOrBrozel(false)) {
        c.bid('1', kNotrumpLetter);
        return true;
    }
    // N21. Partner's 2NT and a balanced minimum without strong twos: pass.
    if (g.levelAdvanced && noneAgreed && g.bidderHcp <= 13 && partnersTwoNotrump && isBalanced() &&
        (points <= 11 || c.longLength <= 4) && !g.levelBasic && !ourConvention("myTwoStrongBidF")) {
        c.pass();
        return true;
    }
    return false;
}

// N22 to N33: the last situation rules.
void unpassedPartnerLastRules(JumpShiftContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const bool noneAgreed = c.agreed == kNoStrain;
    const bool partnersTwoNotrump = c.lastLevel == '2' && c.lastStrain == kNotrumpLetter;
    const bool minorOpening = c.bidStrain < kHeartLetter;
    const bool minorLong = isMinorLetter(c.longStrain);
    // N22. Under Acol, three of partner's major after the jump shift: game.
    if (points >= 14 && noneAgreed && c.lastStrain >= kHeartLetter &&
        c.lastStrain != kNotrumpLetter && g.callLevel == '2' && minorOpening &&
        c.lastSuitLength >= 3 && c.theirSuit == kUnset && partnerMadeJumpShift() && playsAcol()) {
        c.bidAndRaise('4', c.lastStrain);
        return;
    }
    // N23. A balanced minimum below the three level: notrump.
    if (g.levelAdvanced && noneAgreed && points <= 15 && g.callLevel <= '2' &&
        c.lastStrain != kNotrumpLetter && isBalanced()) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    // N24. Partner's 2NT uncontested, a flat minor hand with 13: notrump.
    if (points <= 17 && c.theirSuit == kUnset && c.longLength <= 7 && noneAgreed &&
        partnersTwoNotrump && !hasVoid() && minorOpening && !playsAcol() && hcp >= 13 &&
        !hasSingleton() && (c.longSuit == 0 || minorLong) && !ourConvention("myLmtRF")) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    // N25. Partner's 2NT over their suit, as a passed hand: notrump.
    if (g.levelAdvanced && g.callBidder == c.partner && g.callLevel == '2' && noneAgreed &&
        points >= 7 && c.longLength <= 6 && partnersTwoNotrump && !hasVoidOrSingleton() &&
        minorOpening && minorLong && !playsAcol() && c.lastCaller == c.bidder &&
        c.theirSuit != kUnset && isPassedHand()) {
        c.bid('1', kNotrumpLetter);
        return;
    }
    const std::int32_t tricks = c.longLength + playingTricksLongSuit();
    // N26. Partner's 2NT over their suit, a long strong minor with shortness: game in it.
    if (noneAgreed && g.combinedPoints >= 17 && c.longLength >= 7 && partnersTwoNotrump &&
        minorOpening && c.theirSuit != kUnset && minorLong && hasVoidOrSingleton() &&
        tricks >= 10) {
        c.bid('5', c.longStrain);
        return;
    }
    // N27. Partner's 2NT with a minimum unsuited to notrump: pass.
    if (g.levelAdvanced && noneAgreed && points <= 15 && c.longLength <= 7 && partnersTwoNotrump &&
        !hasVoid() && minorOpening && !playsAcol() &&
        (hcp <= 12 || isMajorLetter(c.longStrain) ||
         (hasSingleton() && (!minorLong || c.longLength >= 7))) &&
        (c.bidStrain >= kHeartLetter || points <= 12 || lengthOf(kSpadeLetter) >= 4 ||
         lengthOf(kHeartLetter) >= 4 || hasSingleton())) {
        c.pass();
        return;
    }
    // N28. Partner's game over their high bid: pass.
    if (c.theirLevel > '2' && g.callLevel > '4' && g.callBidder == c.partner &&
        c.lastCallCard(1) != kNoCard) {
        c.pass();
        return;
    }
    // N29. Our defence to their 1NT doubled, partner's major: raise it.
    if ((ourConvention("myBrozelF") || ourConvention("myCappellettiF") ||
         ourConvention("myD_O_N_TF") || ourConvention("myNaturalF")) &&
        noneAgreed && c.theirStrain == kNotrumpLetter && g.callLevel <= '3' &&
        isMajorLetter(c.lastStrain) && c.lastSuitLength >= 2 && g.combinedPoints >= 4 &&
        c.bidder == kDoubledMark && isPassedHand() && lastOpponentBidByLho()) {
        c.bidAndRaise('1', c.lastStrain);
        return;
    }
    // N30. Partner's 3NT over their suit with a balanced minimum: pass.
    if (g.levelAdvanced && c.bidStrain <= kDiamondLetter && c.theirSuit != kUnset && hcp <= 15 &&
        c.lastStrain == kNotrumpLetter && c.lastLevel == '3' && isBalanced()) {
        c.pass();
        return;
    }
    // N31. A long strong major of ours: our suit.
    if (c.bidSuitLength >= 6 &&
        (c.theirSuit == kUnset || (c.theirSuit != c.longStrain && points >= 10)) && noneAgreed &&
        isMajorLetter(c.longStrain) && c.lastStrain >= kHeartLetter && c.longCard(1) >= kQueen &&
        c.longCard(2) >= kTen) {
        c.bid('1', c.bidStrain);
        return;
    }
    // N32. Partner's 3NT: pass, or Gerber with a strong hand and its controls.
    const bool partnersThreeNotrump = c.lastStrain == kNotrumpLetter && c.lastLevel == '3';
    if (c.ourMark == c.self && partnersThreeNotrump && !hasVoidOrSingleton()) {
        c.pass();
        return;
    }
    if (partnersThreeNotrump) {
        if (c.theirLevel == '2' && ourSideFlagF() && !hasVoid()) {
            c.pass();
            return;
        }
        if (c.longLength <= 5 && points >= 19 && c.theirSuit == kUnset &&
            g.callBidder == c.partner && !playsAcol() && ourConvention("myJacoby2NT") &&
            g.levelAdvanced &&
            ((aceCount() >= 3 && kingCount() >= 2) || (aceCount() >= 2 && kingCount() >= 3))) {
            char suit = kNoStrain;
            if (takeoutDoubleResponse(c.bidStrain, suit) && isMinorLetter(suit)) {
                c.gerber();
                return;
            }
        }
    }
    // N33. Partner's 2NT with a strong balanced hand: 4NT; finally a suit as over a takeout
    // double.
    const bool strongRange = playsAcol() ? (hcp >= 17 && hcp <= 18) : (hcp >= 18 && hcp <= 19);
    if (partnersTwoNotrump && strongRange &&
        (isBalanced() ||
         (notFive422() == 0 && lengthOf(kSpadeLetter) == 2 && lengthOf(kHeartLetter) == 2)) &&
        partnerMadeJumpShift()) {
        c.bid('4', kNotrumpLetter);
        return;
    }
    if (takeoutDoubleResponse(c.bidStrain, c.strain) &&
        !(c.lastStrain == kNotrumpLetter && c.strain == kClubLetter)) {
        g.newBidLevel = '1';
        if (!(partnersThreeNotrump && hcp <= 18 && !hasVoidOrSingleton() &&
              partnerMadeJumpShift() && isMinorLetter(c.strain))) {
            c.decided = 1;
        }
    }
}

// P1, P2: Gerber with a long suit over partner's notrump; pass with the suits stopped.
void gerberAndStoppedPass(JumpShiftContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.decided) return;
    // P1. Our six-card suit and slam values over partner's notrump: Gerber.
    if (c.bidStrain != kClubLetter && g.callLevel <= '3' && c.bidSuitLength >= 6 &&
        c.lastStrain == kNotrumpLetter &&
        (g.combinedPoints >= 22 || (g.combinedPoints >= 18 && usefulSingleton())) &&
        (aceCount() >= 2 || (aceCount() == 1 && c.kingInLongSuit()))) {
        c.gerber();
        return;
    }
    // P2. Partner's 3NT with every suit stopped and a flat hand: pass.
    if (g.bidderHcp >= 14 && c.bidSuitLength == 6 && c.bidStrain < kHeartLetter &&
        c.lastStrain == kNotrumpLetter && c.lastLevel == '3' && c.kind == 3 && c.count == 3 &&
        !hasVoidOrSingleton()) {
        c.pass();
        c.decided = 1;
    }
}

// F1 to F5: the final rules; the first that acts decides.
void finalRules(JumpShiftContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.decided) return;
    const bool partnersNotrump = c.lastStrain == kNotrumpLetter;
    // F1. Partner's 2NT uncontested with a minimum minor hand: notrump.
    if (c.longLength <= 6 && isMinorLetter(c.longStrain) && c.theirSuit == kUnset &&
        partnersNotrump && c.lastLevel == '2' && !hasVoid() && g.bidderHcp >= 13 &&
        g.bidderHcp <= 14 && partnerMadeJumpShift()) {
        c.choose(kNotrumpLetter);
        return;
    }
    // F2. Our six-card suit again.
    if (c.bidSuitLength >= 6 &&
        ((g.callLevel <= '4' && !(partnersNotrump && c.lastLevel == '3' &&
                                  c.bidStrain == kClubLetter && c.bidSuitLength <= 7)) ||
         (g.callLevel == '5' && g.callStrain < c.bidStrain))) {
        c.choose(c.bidStrain);
        return;
    }
    if (g.callLevel > '3') return;
    const bool ourOwnBid = c.self == c.bidder && c.ourMark == kUnset;
    // F3. Partner's 2NT over their suit with a flat 14: notrump.
    if (partnersNotrump && c.theirSuit != kUnset && c.lastLevel == '2' && ourOwnBid &&
        g.callBidder == c.partner && g.bidderHcp >= 14 && flatHand()) {
        c.choose(kNotrumpLetter);
        return;
    }
    // F4. Their suit unstopped: our suit again.
    if (c.theirSuit != kUnset && !checkTheirTransferOrBrozel(true) && ourOwnBid &&
        !isGameContract()) {
        c.choose(c.bidStrain);
        return;
    }
    // F5. Otherwise notrump: slam with strong twos and everything stopped, 4NT with a strong
    // flat hand over partner's 2NT, else at the level left.
    c.strain = kNotrumpLetter;
    if (partnersNotrump && c.lastLevel >= '2' && c.theirSuit == kUnset) {
        if (ourConvention("myTwoStrongBidF") && g.bidderHcp >= 19 && isBalanced() &&
            stoppedSuitCount(true) == 4) {
            g.newBidLevel = c.lastLevel == '3' || g.bidderHcp >= 23 ? '7' : '6';
        } else if (c.lastLevel == '2' &&
                   ((g.bidderHcp >= 18 && g.bidderHcp <= 20 && !playsAcol() && flatHand()) ||
                    (g.bidderHcp >= 21 && flatHand()))) {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
    }
    c.decided = 1;
}

}  // namespace

void jumpShiftReplyRules(std::int32_t count, std::int32_t kind, Flag& decided, Flag& passWanted,
                         char& strain) {
    JumpShiftContext c(count, kind, decided, passWanted, strain);
    c.read();
    // The situation rules; the first that acts ends this stage.
    if (c.ourMark != kUnset && c.lastLevel >= '6' && ourSlamAskState() == kUnset) {
        c.pass();
    } else if (partnerIsPassedHand()) {
        if (sharedGlobal().bidderPoints >= 16) {
            passedPartnerStrongHand(c);
        } else {
            passedPartnerModestHand(c);
        }
    } else if (!unpassedPartnerFirstRules(c) && !unpassedPartnerMiddleRules(c)) {
        unpassedPartnerLastRules(c);
    }
    gerberAndStoppedPass(c);
    finalRules(c);
}
