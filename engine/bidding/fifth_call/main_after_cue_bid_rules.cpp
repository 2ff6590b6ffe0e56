// The fifth call's main rules after our side has cue-bid, in a suit auction: further cue bids
// and second-round cue bids, ace asks, the small or the grand slam from the controls and the
// honours held, a double of the opponents' high interference, or a pass. Once our side has
// cue-bid and the current call is in a suit, one of these rules ends the main rules.

#include "engine/bidding/fifth_call/fifth_call_main_context.h"

#include <cstddef>
#include <cstdint>

#include "engine/bidding/fifth_call/fifth_call_main_terms.h"
#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"
#include "engine/bidding/fifth_call/main_later_terms.h"
#include "engine/bidding/framework/control_tests.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/late_call_suit_choices.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opener_rebid/shared_hand_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/call_recording.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"

namespace {

// The cue-bid chooser's suit, or our highest suit when it names none.
char suitOrOurs(char chosen, char high) {
    return namesStrain(chosen) ? chosen : high;
}

// The seat and the suit of the cue bid the earlier stages noted.
char cueSeat() {
    return sharedGlobal().auctionLetters[3];
}
char cueSuit() {
    return sharedGlobal().auctionLetters[4];
}

// The control flag of a suit is still set (1 while its first-round control is not shown).
bool controlOpen(char suit) {
    return suitControlFlagByLetter(suit) != 0;
}

// A suit nobody has marked as bid (spades, hearts, diamonds, clubs) headed below the ace, with
// the queen second and a third card.
bool unbidSuitWithQueenSecond() {
    const AGlobal& g = sharedGlobal();
    constexpr char kMarkOrder[] = {kSpadeLetter, kHeartLetter, kDiamondLetter, kClubLetter};
    for (std::size_t mark = 1; mark <= 4; ++mark) {
        const char suit = kMarkOrder[mark - 1];
        if (g.suitBidInAuction[mark] != 0) continue;
        if (cardOf(suit, 1) < kAce && cardOf(suit, 2) == kQueen && cardOf(suit, 3) != kNoCard) {
            return true;
        }
    }
    return false;
}

// Rules 162 to 179: controls, cue bids and asks before the rules for a new suit of partner's.
void controlsAndCueBids(FifthCallMainContext& ctx) {
    AGlobal& g = sharedGlobal();
    const char high = ctx.highSuit;
    const bool suitNamed = high != kNoStrain;
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t aces = aceCount();
    const bool jumped = ourSideMadeJumpBid() != 0;
    const bool acting = cueSeat() == g.actingLetter;
    const bool notGame = !isGameContract();
    // 162 An equal two-suiter with the controls: six of our suit, seven with the queen second.
    if (suitNamed && equalTwoSuiterTopSuit() != '0' && cp >= 19 && controlCheckA()) {
        ctx.bid(cp >= 22 && cardOf(high, 2) >= kQueen ? '7' : '6', high, true);
        return;
    }
    // 163 Every first-round control shown: a second-round cue bid, or our suit.
    if (allControlFlagsClear()) {
        const char cue = chooseSecondRoundCueBid();
        const bool sameMajor = (high == kHeartLetter && cue == kHeartLetter) ||
                               (high == kSpadeLetter && cue == kSpadeLetter);
        const char level = sameMajor ? '5' : '1';
        const char strain = (cue == '0' || (g.callLevel > '5' && cue <= g.callStrain)) ? high : cue;
        if (namesStrain(strain)) {
            ctx.bid(level, strain, true);
            return;
        }
    }
    // 164 Kings in three suits, the doubleton's control shown, nothing left to cue: six of our
    // last bid's strain.
    if (countTopHonoursOfRank(kKing) == 3 && doubletonSuitControlShown() &&
        chooseBidSuit(0, false) == '0' && namesStrain(ctx.lastBidStrain)) {
        ctx.bid('6', ctx.lastBidStrain, true);
        return;
    }
    // 165 A limit raise jumped to, a six-card suit and the controls: six of our major.
    if (ourConvention("myLmtRF") && ctx.savedAStrain == ctx.lastBidStrain && jumped &&
        isMajorLetter(high) && cp >= 21 && cp <= 25 && ctx.longLength >= 6 && controlCheckC() &&
        controlCheckB()) {
        ctx.bid('6', high, true);
        return;
    }
    // 166 Their suit's control open and two cards in it, a minimum: pass.
    if (cp <= 20 && suitNamed && jumped && controlOpen(theirLastBidStrain()) &&
        ctx.lastCallStrain == high && !shortInTheirStrain()) {
        ctx.pass();
        return;
    }
    // 167 Our minor jump-raised to three: the next cue bid.
    if (g.callLevel < '4' && ctx.lastBidStrain == ctx.savedAStrain && ctx.savedAStrain < 'e' &&
        ctx.savedALevel == '3' && !ourConvention("myZelInvMinorR") && jumped) {
        const char strain = suitOrOurs(chooseBidSuit(1, true), high);
        if (namesStrain(strain)) {
            ctx.bidAtHeldLevel(strain, true);
            return;
        }
    }
    if (suitNamed) {
        // 168 Our jump and our seat mark at the fourth call, the controls: six of our suit.
        if (jumped && ourSeatMark() == g.actingLetter && ourStage() == 4 && controlCheckA()) {
            ctx.bid('6', high, true);
            return;
        }
        // 169 Their high interference over our cue bid, our next cue below it: double.
        if (acting && ctx.theirBidLevel > '3' && g.callBidder != partnerLetter() &&
            g.callBidder != g.actingLetter && chooseBidSuit(0, false) < g.callStrain &&
            doubleIsLegalNow()) {
            clearSideCueBidMade();
            doubleAndCountCall();
            ctx.decided = 1;
            ctx.handedOver();
            return;
        }
        // 170 Partner's game in our suit after our cue bid, a minimum: pass.
        if (cp <= 18 && acting && ctx.lastBidSeat == partnerLetter() &&
            ctx.lastCallStrain == high && isGameContract()) {
            ctx.pass();
            return;
        }
    }
    // 171 Partner's lower suit after our cue bid in a major auction, a low singleton: 4NT ask.
    if (isMajorLetter(high) && ctx.lastCallStrain <= high && ctx.lastCallStrain != high &&
        cp >= 20 && g.callLevel < '5' && ctx.savedALevel == '1' && acting && controlCheckC() &&
        hasSingleton() && cardOf(suitWithLength(1), 1) < kAce) {
        ctx.askForAces(true);
        clearSideCueBidMade();
        return;
    }
    // 172 Controls still to show after our cue bid, or after our four-level raise of our
    // one-level suit with 19 points: the next cue bid.
    if (suitNamed &&
        (acting || (ctx.savedALevel == '1' && ctx.savedDLevel == '4' &&
                    ctx.savedDStrain == ctx.savedAStrain && g.bidderPoints >= 19)) &&
        !allControlFlagsClear()) {
        ctx.bidAtHeldLevel(suitOrOurs(chooseBidSuit(0, true), high), true);
        return;
    }
    // 173 Our minor game forcing with inverted minors, two aces and four trumps: six.
    if (notGame && ctx.gameForcing && cp >= 19 && isMinorLetter(high) &&
        ourConvention("myZelInvMinorR") && ourSavedCallE(kCallStrain) != high && aces >= 2 &&
        ctx.savedDLevel == '2' && ctx.savedDStrain == kNotrumpLetter &&
        cardOf(high, 4) != kNoCard) {
        ctx.bid('6', high, true);
        return;
    }
    // 174 A minor auction below game with values: the next cue bid.
    if (notGame && (ctx.gameForcing || g.bidderPoints >= 16) && high < 'e' && g.callLevel < '5' &&
        ourSavedCallE(kCallStrain) < 'e') {
        const char strain = suitOrOurs(chooseBidSuit(0, true), high);
        if (namesStrain(strain)) {
            ctx.bid('1', strain, true);
            return;
        }
    }
    // 175 Our major game after our jump, a void: the next cue bid, or pass.
    if (!notGame && jumped && hasVoid() && cp >= 19 && isMajorLetter(high) && g.callLevel < '5' &&
        ourSavedCallE(kCallStrain) == high) {
        const char cue = chooseBidSuit(0, true);
        if (cue == '0') {
            ctx.pass();
        } else {
            ctx.bid('1', cue, true);
        }
        return;
    }
    const bool strongOpening = ourStrongOpeningMark() != 0;
    // 176 After our strong opening, two controls shown and nothing else to cue: 4NT ask.
    if (strongOpening && suitNamed && cp >= 22 && hasSingleton() && aces >= 2 &&
        countClearedControlFlags() == 2 && holdsAceAboveOurLastCall() &&
        chooseBidSuit(0, false) == high && !slamAskUnsafe()) {
        ctx.askForAces(true);
        return;
    }
    // 177 After our strong opening with 19 combined: the next cue bid, or our suit.
    if (strongOpening && suitNamed && cp >= 19 && g.callLevel <= '4') {
        const char cue = chooseBidSuit(0, true);
        if (cue != '0') {
            ctx.bid('1', cue, true);
        } else if (isGameContract() && g.callStrain == high) {
            ctx.pass();
        } else {
            ctx.bid('1', high, true);
        }
        return;
    }
    // 178 The ace of the only suit still open, our major headed by the ace: cue it.
    if (!ourConvention("myLmtRF") && g.bidderPoints >= 16 && !ctx.twoOverOne &&
        ctx.lastCallStrain != high && isMajorLetter(high) && cardOf(high, 1) == kAce && jumped) {
        const char ace = aceOfOnlyUncontrolledSuit();
        if (ace != kNoStrain) {
            ctx.bid('1', ace, true);
            clearSuitControlFlag(ace);
            return;
        }
    }
    // 179 Our redouble, three aces (two unshown) and a good long suit, partner's cue bid: six.
    if (g.redoublerLetter == g.actingLetter && threeAcesTwoUnshown() &&
        cardOf(ctx.longSuitLetter, 2) >= kQueen && ctx.theirBidSeat == kDoubledMark &&
        cueSeat() == partnerLetter() && ctx.lastCallStrain != high && suitNamed) {
        ctx.bid('6', high, true);
        return;
    }
}

// Rules 180 to 184: partner's call in another strain than our highest suit.
void partnersOtherStrain(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char high = ctx.highSuit;
    const std::int32_t cp = g.combinedPoints;
    const bool jumped = ourSideMadeJumpBid() != 0;
    // 180 Our jump with values, partner's new strain: the next cue bid (our suit when there
    // is none to make).
    if (g.callLevel <= '4' && high != kNoStrain && high != ctx.lastBidStrain && !ctx.twoOverOne &&
        (cp >= 16 || (cp >= 12 && shortSomewhere())) && jumped) {
        ctx.bid('1', suitOrOurs(chooseBidSuit(1, true), high), true);
        return;
    }
    // The slam-try frame of rules 181, 182 and 184: our jump to three of our suit in a quiet
    // auction, controls still open, 19 combined.
    const bool frame = g.callLevel < '5' && !allControlFlagsClear() && ctx.savedALevel == '3' &&
                       ctx.theirBidStrain == kUnset && ctx.lastBidSeat == g.actingLetter &&
                       high != kNoStrain && high == ctx.lastBidStrain && cp >= 19 && jumped;
    const std::int32_t aces = aceCount();
    // 181 The king of trumps and an open control covered by our shortness: six, seven with
    // the kings and the queen of trumps.
    if (frame && !g.levelAdvanced && holdsKingInOurHighestSuit() &&
        ((hasVoid() && controlOpen(suitWithLength(0))) ||
         (hasSingleton() && controlOpen(suitWithLength(1))))) {
        const std::int32_t kings = kingCount();
        const bool grand = (kings == 4 || (kings == 3 && hasVoid())) && holdsAgreedSuitQueen();
        ctx.bid(grand ? '7' : '6', high, true);
        return;
    }
    // 182 No ace of trumps, no control left to show, two aces: 4NT ask.
    if (frame && cardOf(high, 1) < kAce && controlSuitToShow() == kNoStrain && aces >= 2 &&
        !slamAskUnsafe()) {
        ctx.askForAces(false);
        ctx.decided = 1;
        return;
    }
    // 183 A major at the four level with the queen third, a low singleton, an equal
    // two-suiter and the controls: 4NT ask.
    if (g.callLevel == '4' && cp >= 19 && ctx.theirBidSeat == kUnset && isMajorLetter(high) &&
        !ourConvention("myDruryF") && aces >= 2 && cardOf(high, 3) == kQueen && !hasVoid() &&
        hasSingleton() && !singletonHonourNotAce() && jumped && equalTwoSuiterTopSuit() != '0' &&
        controlCheckB() && doubletonSuitControlShown()) {
        ctx.askForAces(false);
        ctx.decided = 1;
        return;
    }
    if (!frame) return;
    // 184 The next cue bid, or the step below the suit still open.
    char cue = chooseBidSuit(0, true);
    if (cue == '0' && !controlCheckA()) cue = stepBelowUncontrolledSuit();
    ctx.bid('1', suitOrOurs(cue, high), true);
}

// Rules 185 to 191: slams from shortness and controls, and partner's cue bids.
void slamsAndPartnersCueBids(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char high = ctx.highSuit;
    const char last = ctx.lastCallStrain;
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t aces = aceCount();
    const bool named = high != kNoStrain;
    const bool partnerCued = cueSeat() == partnerLetter();
    const bool notGame = !isGameContract();
    // 185 Partner's four-level new suit, shortness and every control: six of our suit.
    if (last != high && ctx.savedDLevel == '4' && named && !ctx.twoOverOne && shortSomewhere() &&
        ((!ourConvention("mySplinterF") && ctx.theirBidLevel <= '2' && ctx.savedALevel <= '2' &&
          g.callLevel <= '5' && high != ctx.lastBidStrain && cp >= 17 && everySuitControlCheck()) ||
         (ctx.theirBidLevel < '3' && ctx.savedAStrain == high && ctx.savedALevel < '4' &&
          g.callLevel < '6' && cp >= 18 && controlCheckA()))) {
        ctx.bid('6', high, true);
        return;
    }
    // 186 Partner's five of our suit: six with a void outside his cue bid, or with a good
    // major and shortness; else pass.
    if (last == high && named && g.callLevel == '5') {
        if (cp >= 19 && partnerCued && hasVoid() && aces >= 2) {
            if (suitWithLength(0) != cueSuit() ||
                (cp >= 20 && !partnerRhoPassedSinceBid() && partnerIsPassedHand() &&
                 theirConvention("myMichaelsCueBF") && bidderLetterIsOpponent())) {
                ctx.bid('6', high, true);
            } else {
                ctx.pass();
            }
        } else if (isMajorLetter(high) && cardOf(high, 2) >= kQueen && ctx.lastBidStrain == high &&
                   ctx.savedDStrain == high && cp >= 16 && partnerCued &&
                   lengthOf(cueSuit()) <= 2 && shortSomewhere()) {
            ctx.bid('6', high, true);
        } else {
            ctx.pass();
        }
        return;
    }
    // 187 Two-over-one at the three level with values: the next cue bid.
    if (ctx.twoOverOne && g.callLevel == '3' && cp >= 16) {
        const char strain = suitOrOurs(chooseBidSuit(0, true), high);
        if (namesStrain(strain)) {
            ctx.bidAtHeldLevel(strain, true);
            return;
        }
    }
    // 188 Our major raised, the controls, two aces and the king of trumps: 4NT ask.
    if (isMajorLetter(high) && ctx.savedAStrain != ctx.lastBidStrain && ctx.lastBidStrain == high &&
        ourSideMadeJumpBid() && cp >= 19 && controlCheckC() && controlCheckB() && aces >= 2 &&
        holdsKingInOurHighestSuit() && !slamAskUnsafe()) {
        ctx.askForAces(true);
        return;
    }
    // 189 Below game, a cue bid below our suit to make: make it.
    if (notGame) {
        const char below = chooseBidSuit(0, false);
        if (isSuitLetter(below) && below < high) {
            ctx.bid('1', suitOrOurs(chooseBidSuit(0, true), high), true);
            return;
        }
    }
    // 190 Our game in our suit, their suit held twice below the king: pass.
    if (last == high && named && isStrainChar(ctx.theirBidStrain) &&
        lengthOf(ctx.theirBidStrain) >= 2 && cardOf(ctx.theirBidStrain, 1) < kKing &&
        isGameContract()) {
        ctx.pass();
        return;
    }
    // 191 Partner's cue bid in a quiet auction, our shortness and controls: the next cue bid
    // below our suit, six, or our suit.
    if (last != high && named && ctx.theirBidSeat == kUnset && partnerCued &&
        (hasVoid() || (hasSingleton() && suitWithLength(1) != ctx.savedAStrain)) &&
        (controlCheckC() || (aces >= 2 && cardOf(high, 1) == kAce))) {
        const char below = notGame ? chooseBidSuit(0, false) : '0';
        if (notGame && isSuitLetter(below) && below < high) {
            ctx.bid('1', suitOrOurs(chooseBidSuit(0, true), high), true);
        } else if (g.callLevel < '6' || (g.callLevel == '6' && g.callStrain < high)) {
            ctx.bid('6', high, true);
        } else {
            ctx.bidAtHeldLevel(high, true);
        }
        return;
    }
}

// Rules 192 to 203: no suit of ours, the last slams and the closing bid in our suit.
void lastSlamsAndOurSuit(FifthCallMainContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const char high = ctx.highSuit;
    const char last = ctx.lastCallStrain;
    const std::int32_t cp = g.combinedPoints;
    const std::int32_t aces = aceCount();
    const bool partnerCued = cueSeat() == partnerLetter();
    const bool silent = ctx.theirBidSeat == kUnset;
    // 192 No suit of ours: the longest suit, or a five-card suit nobody named; with neither
    // there is nothing to bid, and the seat passes.
    if (high == kNoStrain) {
        const char strain = ctx.longSuit != 0 ? ctx.longSuitLetter : chooseUnbidSuit();
        if (namesStrain(strain)) {
            ctx.bidAtHeldLevel(strain, true);
        } else {
            ctx.pass();
        }
        return;
    }
    // 193 Partner's cue bid, a void and the aces: six.
    if (g.callLevel < '6' && last != high && partnerCued && hasVoid() &&
        (aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit()))) {
        ctx.bid('6', high, true);
        return;
    }
    // 194 Partner's cue bid at the five level, our singleton in his new suit: six.
    if (g.callLevel == '5' && last != high && partnerCued && cp >= 18 && aces >= 2 &&
        holdsKingInOurHighestSuit() && controlOpen(cueSuit()) && hasSingleton() &&
        suitWithLength(1) == last && last != cueSuit()) {
        ctx.bid('6', high, true);
        return;
    }
    // 195 A void in a quiet auction, three aces or a queen second in an unbid suit: six.
    if (cp >= 22 && hasVoid() && last != high && silent &&
        (aces == 3 || unbidSuitWithQueenSecond())) {
        ctx.bid('6', high, true);
        return;
    }
    // 196 A quiet auction, three aces and every suit's first-round control accounted for, with a
    // void, or a singleton that is the ace or small (any singleton from 25 combined): six.
    if (cp >= 22 && silent && aces == 3 && g.callLevel < '6' && allSuitsControlled() &&
        (hasVoid() || (hasSingleton() && (cp >= 25 || !singletonHonourNotAce())))) {
        ctx.bid('6', high, true);
        return;
    }
    // 197 Two-over-one in our minor with values: the next cue bid above the current call.
    if (g.callLevel < '5' && ctx.twoOverOne && isMinorLetter(high) &&
        (ctx.gameForcing || g.bidderPoints >= 16) && chooseBidSuit(0, false) > g.callStrain) {
        ctx.bid('1', suitOrOurs(chooseBidSuit(0, true), high), true);
        return;
    }
    // 198 A limit-raised major, a diamond void and two aces: six.
    if (ctx.savedAStrain == ctx.lastBidStrain && ctx.lastBidStrain == high && last != high &&
        ctx.savedALevel == '3' && isMajorLetter(ctx.savedAStrain) && ourConvention("myLmtRF") &&
        cp >= 19 && hasVoid() && aces == 2 && currentSuitLength() == 0) {
        ctx.bid('6', high, true);
        return;
    }
    // 199 Partner's return to our limit-raised major over their weak jump, or their double of
    // our game: pass.
    const bool overTheirJump = high == ctx.lastBidStrain && !ctx.jumpShift &&
                               g.weakJumpOvercallLetter() != kUnset && ourSeatMark() == kUnset &&
                               last == high && g.callBidder == partnerLetter() &&
                               ctx.savedAStrain == ctx.lastBidStrain && ctx.savedALevel == '3' &&
                               isMajorLetter(ctx.savedAStrain) && cp < 22 &&
                               !ourSideMadeJumpBid() && !partnerMadeJumpShift();
    const bool theirDoubleOfGame = g.callBidder == kDoubledMark && last == kNoStrain &&
                                   high == g.callStrain && anOpponentHasDoubled() &&
                                   isGameContract();
    if (overTheirJump || theirDoubleOfGame) {
        ctx.pass();
        return;
    }
    // 200 Shortness in their suit, partner's cue bid, two aces: six.
    if (cp >= 19 && aces >= 2 && g.callLevel <= '5' && partnerCued &&
        ((hasVoid() && suitWithLength(0) == ctx.theirBidStrain) ||
         (hasSingleton() && suitWithLength(1) == ctx.theirBidStrain))) {
        ctx.bid('6', high, true);
        return;
    }
    // 201 (a) A minor with the doubleton's control shown and the aces outside: six;
    // (b) a void in their suit under partner's new suit: six; (c) the next cue bid.
    if (cp >= 22 && high < kHeartLetter && doubletonSuitControlShown() && g.callLevel < '6' &&
        controlCheckC() &&
        (ctx.savedALevel > '2' || (high == ctx.lastBidStrain && bidderLetterIsOpponent() &&
                                   ctx.savedAStrain >= kHeartLetter))) {
        ctx.bid('6', high, true);
        return;
    }
    if (cp >= 19 && g.callBidder == partnerLetter() && last != high && last != kNotrumpLetter &&
        (aces >= 2 || (aces == 1 && cardOf(high, 2) >= kQueen)) && g.callLevel <= '5' &&
        cardOf(last, 1) < kAce && hasVoid() && suitWithLength(0) == ctx.theirBidStrain) {
        ctx.bid('6', high, true);
        return;
    }
    if (last != high && ctx.lastBidStrain != high && ctx.savedAStrain == high &&
        g.callLevel < '5' && !ctx.twoOverOne && (cp >= 15 || (cp >= 11 && shortSomewhere())) &&
        chooseBidSuit(0, false) != '0') {
        ctx.bidAtHeldLevel(suitOrOurs(chooseBidSuit(1, true), high), true);
        return;
    }
    // 202 Our major agreed at the three level after a quiet, natural auction, partner's new suit
    // at the three level, a doubleton that the notrump range test accepts (headed by the jack
    // or lower, or an honour doubleton within the range), three aces and every suit
    // controlled: six. The same over partner's five-level cue bid in their suit, with no short
    // honour wasted and three aces: six. Our suit agreed throughout and game reached, no
    // shortness: pass.
    const bool majorNoHelpSuit =
        g.userCallMeaningA == 0 && isMajorLetter(high) && ctx.gameForcing == 0;
    if (cp >= 22 && ctx.savedDLevel == '3' && ctx.savedDStrain != high && majorNoHelpSuit &&
        !ourConvention("myHelpSuitGF") && silent && noJumps(ctx) && ctx.savedAStrain == high &&
        ctx.lastBidStrain == high && last != high && g.callLevel == '3' &&
        ctx.lastCallLevel == '3' && doubletonAgainstNotrump() && aces == 3 &&
        allSuitsControlled()) {
        ctx.bid('6', high, true);
        return;
    }
    if (cp >= 19 && ctx.savedDLevel == '5' && ctx.savedDStrain != high && majorNoHelpSuit &&
        partnerCued && ctx.lastBidStrain == high && ctx.savedAStrain == cueSuit() && last != high &&
        g.callLevel == '5' && ctx.lastCallLevel == '5' && shortHonourCount() == 0 && aces == 3 &&
        allSuitsControlled()) {
        ctx.bid('6', high, true);
        return;
    }
    if (last == high && ctx.lastBidStrain == high && ctx.savedAStrain == high && !ctx.twoOverOne &&
        isGameContract() && cp < 26 && !hasVoid() && !hasSingleton()) {
        ctx.pass();
        ctx.decided = 1;
        return;
    }
    // 203 Over their Michaels cue bid, our major with two aces and a void: six once every suit
    // is controlled and the void is in the other major they showed (below game) or in their
    // highest suit (at game). Otherwise the cheapest bid in our suit.
    if (cp >= 23 && isMajorLetter(high) && theirConvention("myMichaelsCueBF") &&
        bidderLetterIsOpponent() && aces >= 2 && hasVoid()) {
        const char voidSuit = suitWithLength(0);
        if (allSuitsControlled() &&
            voidSuit == (isGameContract() ? theirHighestSuitBid() : otherMajorThanTheirStrain())) {
            ctx.bid('6', high, true);
            return;
        }
    }
    ctx.bid('1', high, true);
}

}  // namespace

void mainAfterCueBidRules(FifthCallMainContext& ctx) {
    if (ctx.ended) return;
    // 161 A call already decided: the main rules end here.
    if (ctx.decided) {
        ctx.handedOver();
        return;
    }
    if (sharedGlobal().callStrain == kNotrumpLetter || !ctx.cueBidMade) return;
    controlsAndCueBids(ctx);
    if (ctx.ended) return;
    if (ctx.lastCallStrain != ctx.highSuit) {
        partnersOtherStrain(ctx);
        if (ctx.ended) return;
    }
    slamsAndPartnersCueBids(ctx);
    if (ctx.ended) return;
    lastSlamsAndOurSuit(ctx);
}
