// Over their suit bid below the six level, the second half of the overcall rules: the balanced
// and shapely take-out doubles, one-level overcalls of moderate hands, the passes under the
// negative-double agreement, the unusual two notrump of a passed hand, the search for a suit
// to overcall and the four-level rules.
#include <cstdint>

#include "engine/bidding/opening/competitive_actions.h"
#include "engine/bidding/opening/competitive_tests.h"
#include "engine/bidding/overcalls/overcall_state.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

void takeoutOrPenaltyDouble(OvercallState& s) { doubleTakeoutOrPenalty(s.decided); }

// The current call was made by an opponent: neither partner, nor us, nor a doubled mark.
bool callByAnOpponent() {
    const AGlobal& g = sharedGlobal();
    return g.callBidder != partnerLetter() && g.callBidder != kDoubledMark &&
           g.callBidder != g.actingLetter && g.callBidder != kRedoubledMark;
}

// The right-hand opponent of the cursor seat as a letter; 'S' outside 1..4.
char rhoOfCursorSeat() {
    const Seat seat = sharedGlobal().curSeat;
    return inSeatRange(seat) ? seatLetter(rhoOf(seat)) : 'S';
}

// Their suit headed by the ten or lower, or by the ace.
bool theirSuitHeadedLowOrByAce(const OvercallState& s) {
    return s.theirCard(1) <= kTen || s.theirCard(1) == kAce;
}

// The other major headed by the queen or better with the ten or better second.
bool goodOtherMajor() {
    const char major = otherMajorThanTheirStrain();
    return cardOf(major, 1) >= kQueen && cardOf(major, 2) >= kTen;
}

// The double search: a take-out or penalty double when some suit outside theirs holds five cards
// with top honours. One double is the seat's call: the search ends at the first suit that earns
// it, and never goes on to double again (which would turn into a redouble of its own double).
void doubleSearch(OvercallState& s) {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        const bool outsideSaved =
            s.theirSavedStrain == kUnset ||
            (isSuitLetter(s.theirSavedStrain) && strainIndex(s.theirSavedStrain) != suit);
        if (strainChar(suit) != s.theirStrain && outsideSaved && currentSuitHasFiveTop()) {
            takeoutOrPenaltyDouble(s);
            return;
        }
    }
}

// Rule 6, short in their suit with the unbid major or both majors.
void shortInTheirSuit(OvercallState& s, bool theirMinorBothMajors) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    // 6.1. After our own bid, the double search.
    if (s.weHaveBid()) {
        doubleSearch(s);
        return;
    }
    // 6.2. Over their minor with both majors, the longer major (hearts when equal).
    if (g.callLevel == '1' && theirMinorBothMajors && s.theirSavedStrain != kSpadeLetter &&
        s.theirSavedStrain != kHeartLetter) {
        s.bid('1', lengthOf(kSpadeLetter) > lengthOf(kHeartLetter) ? kSpadeLetter : kHeartLetter);
        return;
    }
    // 6.3. A good five-card suit overcalls; six cards and 14 to 16 jump as an intermediate jump.
    if (g.callLevel == '1' && s.longLength >= 5 && hcp >= 9 && s.longCard(1) >= kQueen &&
        s.longCard(2) >= kTen && s.longSuitLetter != s.theirStrain &&
        s.longSuitLetter != s.theirSavedStrain && s.longSuit != s.theirIndex) {
        s.bid('1', s.longSuitLetter);
        if (s.sixPlus && s.longCard(2) >= kJack && hcp >= 14 && hcp <= 16) {
            bidAtLevelOrRaise(s.longSuitLetter);
            g.callAlertFlags[kAlertJumpShift] = 0;
            raiseAlert(g.alertIntermJpOvercall, kAlertIntermediateJumpOvercall);
            recordOurSeatMark();
        }
        return;
    }
    // 6.4. The top suit of an equal two-suiter ranking above theirs.
    const char equal = equalTwoSuiterTopSuit();
    if (g.callLevel == '1' && equal > theirLastBid(kCallStrain) && hcp >= 9 &&
        cardOf(equal, 1) >= kQueen && cardOf(equal, 2) >= kTen && equal != s.theirStrain &&
        equal != s.theirSavedStrain) {
        s.bid('1', equal);
        return;
    }
    // 6.5. A five-card major (or no long suit) above their suit with 10 or 11.
    if (g.callLevel == '1' && s.longLength >= 5 && hcp >= 10 && hcp <= 11 && s.majorOrNone &&
        g.callStrain < s.longSuitLetter) {
        s.bid('1', s.longSuitLetter);
        return;
    }
    // 6.6. Otherwise the double search.
    doubleSearch(s);
}

// The level and strain of a suit the search has chosen.
void bidChosenSuit(OvercallState& s, char suit) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    if (s.ourBidder() == partnerLetter()) g.bidDecidedFlag = 1;
    s.decided = 1;
    if (g.callLevel == '1' && s.sixPlus && hcp >= 12 && hcp <= 14 && g.callStrain < suit &&
        (s.longCard(3) >= kJack || s.longCard(4) >= kNine || s.tricksPlusLength >= 8)) {
        // A simple jump with a good six-card suit.
        g.newBidLevel = '2';
        setJumpShift(suit);
    } else if (g.callLevel == '1' &&
               ((s.tricksPlusLength >= 10 && s.sevenPlus) || (s.sixPlus && hcp >= 14)) &&
               (hcp <= 16 || s.tricksPlusLength >= 9) && suit < g.callStrain &&
               s.ourBidder() != g.actingLetter) {
        // An intermediate jump to three below their suit.
        g.newBidLevel = '3';
        setJumpShift(suit);
        g.callAlertFlags[kAlertJumpShift] = 0;
        raiseAlert(g.alertIntermJpOvercall, kAlertIntermediateJumpOvercall);
    } else if (s.longSuit == 0 || s.theirStrain == s.longSuitLetter ||
               theirSavedCallA(kCallLetter) != kUnset || s.longSuitLetter == suit) {
        g.newBidLevel = '1';
    } else {
        // The long suit is free: it is bid instead, at the cheapest level.
        g.newBidLevel = '1';
        s.bidStrain = s.longSuitLetter;
    }
    g.auctionCharC = g.actingLetter;
}

// The last three tests of the search for a suit not chosen by length and honours.
bool lateSuitTests(OvercallState& s, Suit suit, char letter) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    // (a) Their first suit again at the Advanced level, both sides having passed hands.
    if (g.levelAdvanced && hcp >= 14 && s.longLength >= 5 && letter == s.theirSavedStrain &&
        theirSavedCallA(kCallLevel) == '1' && s.theirSavedStrain != kNotrumpLetter &&
        g.callLevel == '2' && callByAnOpponent() && g.callStrain < letter && isPassedHand() &&
        partnerIsPassedHand() && cardOf(letter, 4) >= kNine) {
        s.bid('1', letter);
        return true;
    }
    const bool oneBidOfTheirs = theirSavedCallA(kCallLetter) == kUnset;
    // (b) A five-card suit with the ten second over their one-level bid.
    if (oneBidOfTheirs && lengthOfSuit(suit) >= 5 && cardOf(letter, 2) >= kTen && hcp >= 7 &&
        g.callLevel == '1' && g.callStrain < letter) {
        s.bid('1', letter);
        return true;
    }
    // (c) The long suit with playing strength, under intermediate overcalls, in the pass-out
    // seat.
    const bool levelAllows =
        g.callLevel < '3' || (g.callLevel == '3' && g.callStrain < s.longSuitLetter);
    if (oneBidOfTheirs && hcp >= 9 && suit == s.longSuit && s.tricksPlusLength >= 9 &&
        levelAllows && callByAnOpponent() && partnerIsPassedHand() && rhoIsPassedHand() &&
        !(s.theirCard(1) >= kQueen && lengthOfSuit(s.theirIndex) >= 3) &&
        theirConvention("myint_OvercallF")) {
        s.bid('1', letter);
        return true;
    }
    return false;
}

// Rule 25, the search over the four suits for an overcall.
void suitSearch(OvercallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t savedIndex = strainIndex(s.theirSavedStrain);
    for (Suit suit = kSpades; suit <= kDiamonds && !s.decided; ++suit) {
        g.curSuit = suit;
        if (suit == s.theirIndex || suit == savedIndex || !currentSuitHasFour() ||
            theirStage() >= 4 ||
            (s.ourBidder() == g.actingLetter && s.longLength <= 5 &&
             theirConvention("myint_OvercallF"))) {
            continue;
        }
        const char letter = strainChar(suit);
        s.bidStrain = letter;
        bool chosen = false;
        if (letter != s.theirSavedStrain) {
            const bool tooWeak =
                hcp <= 10 && (g.bidderPoints <= 8 || s.ourBidder() != partnerLetter());
            const bool vulnerableBelowTheirs = g.callLevel == '2' && ourSideVulnerable() &&
                                               letter < s.theirStrain;
            if (lengthOfSuit(suit) >= 5 && !tooWeak && cardOf(letter, 1) >= kQueen) {
                chosen = !vulnerableBelowTheirs;
            } else if (g.callLevel == '1' && g.callStrain < letter &&
                       cardOf(letter, 1) >= kQueen && cardOf(letter, 2) >= kTen &&
                       s.longSuit >= 1) {
                chosen = true;
            }
        }
        if (chosen) {
            bidChosenSuit(s, letter);
            return;
        }
        if (lateSuitTests(s, suit, letter)) return;
    }
}

// Rule 26, over their four-level bid with a void in the suit under the cursor.
void fourLevelRules(OvercallState& s) {
    const AGlobal& g = sharedGlobal();
    const Suit voidSuit = g.curSuit;
    if (!inSuitRange(voidSuit) || lengthOfSuit(voidSuit) != 0 ||
        theirSavedCallA(kCallLetter) != kUnset || s.weHaveBid() || g.callLevel != '4' ||
        g.callBidder == partnerLetter()) {
        return;
    }
    // A seven-card suit with playing strength over their pre-empt.
    if (voidSuit != s.longSuit && g.callStrain < s.longSuitLetter && s.sevenPlus &&
        s.tricksPlusLength >= 10 && partnerIsPassedHand() && theirHighBidUnmarked()) {
        s.bid('1', s.longSuitLetter);
        return;
    }
    // A 5-4 with a void and two aces doubles their four of a minor.
    if (isMinorLetter(g.callStrain) && voidSuit != s.longSuit &&
        s.longSuitLetter != g.callStrain && isFiveFourWithVoid() != 0 && g.bidderHcp >= 7 &&
        aceCount() >= 2 && partnerIsPassedHand() && theirHighBidUnmarked()) {
        takeoutOrPenaltyDouble(s);
    }
}

}  // namespace

void overcallsOverSuit(OvercallState& s) {
    AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    const std::int32_t clubs = lengthOf(kClubLetter);
    const std::int32_t diamonds = lengthOf(kDiamondLetter);
    const std::int32_t theirLength = lengthOfSuit(s.theirIndex);
    const bool notrumpCall = g.callStrain == kNotrumpLetter;
    const bool fourthMajor = otherMajorFourCards();
    const bool theirMinorBothMajors = isMinorLetter(s.theirStrain) && spades >= 4 && hearts >= 4;
    const bool oneBidOfTheirs = theirSavedCallA(kCallLetter) == kUnset;
    const bool ourLastBidMine = s.ourBidder() == g.actingLetter;
    const bool theirMajor = s.theirIndex == kSpades || s.theirIndex == kHearts;

    // 1. A balanced double with 15 to 18.
    if (points >= 15 && points <= 18 && checkTheirTransferOrBrozel(false) && g.callLevel == '1' &&
        isBalanced() && (hcp <= 10 || hcp >= 15 || s.longSuit <= kHearts)) {
        takeoutOrPenaltyDouble(s);
        return;
    }
    // 2. An overcall of a good suit after our side's flag F.
    if (s.theirSuitAtMost(2) && s.theirIndex != kClubs && g.callLevel <= '2' && ourSideFlagF() &&
        s.longSuit != s.theirIndex && s.longLength >= 5 && s.longCard(1) >= kQueen &&
        (s.longCard(3) >= kTen || (s.longCard(2) >= kTen && s.sixPlus)) && points <= 15 &&
        (s.theirIndex >= s.longSuit || points >= 10) &&
        (s.longSuit >= s.theirIndex || points >= 12)) {
        s.bid('1', s.longSuitLetter);
        return;
    }
    // 3. Six hearts over their spades.
    if (s.theirIndex == kSpades && g.callLevel <= '2' && s.sixPlus && s.longSuit == kHearts &&
        cardOf(kHeartLetter, 1) >= kJack && hcp >= 9 && points <= 14) {
        s.bid('1', s.longSuitLetter);
        return;
    }
    // 4. A major overcall with five cards of the other major, jumping with playing strength.
    if (s.theirSuitAtMost(2) && !notrumpCall && g.callLevel == '1' && s.majorOrNone &&
        s.longSuit >= 1 && otherMajorFiveCards() && hcp >= 9 && hcp <= 14 &&
        (s.longCard(2) >= kJack || (s.longLength >= 6 && s.longCard(1) >= kKing))) {
        s.decided = 1;
        s.bidStrain = s.longSuitLetter;
        if (s.tricksPlusLength <= 7) {
            g.newBidLevel = '1';
        } else {
            bidAtLevelOrRaise(s.longSuitLetter);
        }
        g.auctionCharC = g.actingLetter;
        return;
    }
    // 5. A strong double with a good five-card major.
    if (points >= 18 && s.longLength >= 5 && g.callLevel == '1' && s.majorOrNone &&
        s.longCard(1) >= kKing && s.longCard(2) >= kJack) {
        takeoutOrPenaltyDouble(s);
        return;
    }
    // 6. Short in their suit with the unbid major, or both majors over their minor.
    const bool shortWithMajors =
        s.theirSuitAtMost(2) && !notrumpCall && g.callLevel <= '2' &&
        ((fourthMajor && s.ourBidStrain() != otherMajorThanTheirStrain()) ||
         theirMinorBothMajors) &&
        ((g.bidderExtraPoints >= 4 && hcp >= 13) || points >= 12);
    if (shortWithMajors) {
        shortInTheirSuit(s, theirMinorBothMajors);
        return;
    }
    // 7. Short in their three-level suit with the majors and shortness values.
    if (s.theirSuitAtMost(2) && (fourthMajor || theirMinorBothMajors) &&
        theirLastBid(kCallLevel) == '3' && points + shortnessPointsAgainstTheirSuits() >= 11) {
        takeoutOrPenaltyDouble(s);
        return;
    }
    // 8. After our own redouble, rebid our major or notrump with three cards. The three cards are
    // counted in the suit we bid; notrump names no suit and holds no cards, so only a major
    // is rebid here (a notrump of ours is left to the later rules).
    const char ourStrain = s.ourBidStrain();
    if (g.auctionFlagA && g.redoublerLetter == g.actingLetter && theirSideBidFlag() &&
        (ourStrain == kHeartLetter || ourStrain == kSpadeLetter || ourStrain == kNotrumpLetter) &&
        lengthOf(ourStrain) >= 3) {
        s.bid('1', ourStrain);
        raiseOurHighestSuitBid(ourStrain);
        return;
    }
    // 9. Both majors and a singleton in their minor double; a six-card suit of our own opener
    // rebids over their two-level bid.
    if (hcp >= 10 && g.callLevel == '1' && theirMinorBothMajors && s.theirSuitAtMost(1)) {
        takeoutOrPenaltyDouble(s);
        return;
    }
    if (hcp >= 13 && g.callLevel == '2' && ourLastBidMine && s.sixPlus &&
        g.callStrain < s.longSuitLetter && partnerIsPassedHand()) {
        s.bid('1', s.longSuitLetter);
        return;
    }
    // 10. Without negative doubles the opener passes over their two-level bid.
    if (points <= 18 && g.callLevel >= '2' && ourLastBidMine && partnerIsPassedHand() &&
        !ourConvention("myNegDblF")) {
        s.passByDecision();
        return;
    }
    // 11. A double of their forcing notrump auction between passed hands.
    const bool threeSuiter = notFour441() == 0 || isFiveFourWithVoid() != 0;
    if (theirConvention("myForcing1NTF") && isPassedHand() && partnerIsPassedHand() &&
        s.theirSavedStrain == kNotrumpLetter && theirLastBid(kCallStrain) == s.theirStrain &&
        s.longSuit != s.theirIndex && !ourSideVulnerable() && threeSuiter && theirStage() >= 3) {
        takeoutOrPenaltyDouble(s);
        return;
    }
    // 12. A double with a good four-card other major and both minors.
    if (s.theirSuitAtMost(2) && fourthMajor && hcp >= 10 && g.callLevel == '1' &&
        goodOtherMajor() && clubs >= 3 && diamonds >= 3) {
        takeoutOrPenaltyDouble(s);
        return;
    }
    // 13. A strong double with the other major.
    if (s.theirSuitAtMost(3) && fourthMajor && hcp >= 16 && g.callLevel == '1' &&
        goodOtherMajor() && losingTrickCount() <= 11) {
        takeoutOrPenaltyDouble(s);
        return;
    }
    // 14. A 4-4-3-2 doubles their one-level bid with a small doubleton or the bare ace there.
    if (hcp >= 10 && g.callLevel == '1' && notFour432() == 0 && s.theirSuitAtMost(2) &&
        theirSuitHeadedLowOrByAce(s) && (!notrumpCall || hcp >= 15)) {
        takeoutOrPenaltyDouble(s);
        return;
    }
    // 15. The same at the two level after our side's flag F, a queen doubleton allowed.
    if (hcp >= 10 && s.theirIndex != kClubs && g.callLevel == '2' && notFour432() == 0 &&
        s.theirSuitAtMost(2) && (theirSuitHeadedLowOrByAce(s) || s.theirCard(2) == kQueen) &&
        ourSideFlagF()) {
        takeoutOrPenaltyDouble(s);
        return;
    }
    // 16. Passed hands double their forcing notrump auction with a void in their suit.
    if (hcp >= 9 && isPassedHand() && partnerIsPassedHand() && g.callLevel == '2' &&
        theirLastBid(kCallLetter) == g.callBidder && theirSavedCallD(kCallLevel) == '1' &&
        theirSavedCallD(kCallStrain) == theirLastBid(kCallStrain) &&
        s.theirSavedStrain == kNotrumpLetter && theirConvention("myForcing1NTF") &&
        theirLength == 0 && threeSuiter) {
        takeoutOrPenaltyDouble(s);
        return;
    }
    // 17. A strong double opposite a passed partner: length in their suit and shortness, or a
    // long suit of our own.
    if (hcp >= 16 && partnerIsPassedHand() && g.callLevel == '1' &&
        theirLastBid(kCallLetter) == g.callBidder && oneBidOfTheirs &&
        ((theirLength >= 4 && s.theirCard(3) >= kJack && s.longSuit == 0 &&
          (hasSingleton() || hasVoid())) ||
         (s.theirSuitAtMost(3) && s.longSuitLetter != s.theirStrain && s.longLength >= 5 &&
          s.longCard(2) >= kJack))) {
        takeoutOrPenaltyDouble(s);
        return;
    }
    // 18. The opener's trap pass with length in their minor, partner to reopen with a double.
    if (ourLastBidMine && s.theirIndex >= kClubs && g.callLevel <= '2' &&
        theirLastBid(kCallLetter) == g.callBidder &&
        ((theirLength >= 3 && s.theirCard(2) >= kQueen) || theirLength >= 4) && oneBidOfTheirs &&
        s.longLength <= 5 && ourConvention("myNegDblF")) {
        s.passByDecision();
        return;
    }
    // 19. A passed hand's unusual two notrump for the minors over their two-level major.
    if (isPassedHand() && theirMajor && g.callLevel == '2' && hcp >= 14 && clubs >= 4 &&
        diamonds >= 4 && cardOf(kClubLetter, 2) >= kJack && cardOf(kDiamondLetter, 2) >= kJack &&
        theirLength <= 3) {
        s.decided = 1;
        g.newBidLevel = '2';
        s.bidStrain = kNotrumpLetter;
        return;
    }
    // 20. In the protective seat a balanced double; a weak hand goes to the spade overcall.
    bool skipFiveCardDouble = false;
    if (oneBidOfTheirs && theirMajor && fourthMajor && g.callLevel == '1' && rhoIsPassedHand() &&
        partnerIsPassedHand() && !isPassedHand()) {
        if (hcp >= 9 && theirLength >= 1 && s.theirSuitAtMost(2) && isBalanced()) {
            takeoutOrPenaltyDouble(s);
            return;
        }
        skipFiveCardDouble = hcp <= 8;
    }
    // 21. A five-card suit with shortness in their major or notrump.
    if (!skipFiveCardDouble && hcp >= 9 &&
        (g.callStrain == kHeartLetter || g.callStrain == kSpadeLetter || notrumpCall) &&
        g.callLevel == '1' && s.longLength == 5 && fourthMajor && s.theirSuitAtMost(1) &&
        theirSuitHeadedLowOrByAce(s) && (!notrumpCall || hcp >= 15)) {
        takeoutOrPenaltyDouble(s);
        return;
    }
    // 22. Spades at the two level when the auction comes round over their bid.
    if (!s.weHaveBid() && hcp >= 10 && !notrumpCall && rhoPassedSinceMyBid() &&
        !partnerRhoPassedSinceBid() && g.callLevel == '2' && s.longLength >= 5 &&
        s.longSuit == kSpades && s.longCard(1) >= kQueen && g.callStrain < s.longSuitLetter &&
        s.theirSavedStrain != s.longSuitLetter && s.theirIndex != kSpades) {
        s.bid('1', s.longSuitLetter);
        return;
    }
    // 23. The opener's negative double of their two-level overcall over our minor.
    if (ourConvention("myNegDblF") && s.theirIndex >= kClubs && ourStrain < kHeartLetter &&
        ourLastBidMine && s.ourBid[kCallLevel] == '1' && theirSeatMark() == rhoOfCursorSeat() &&
        g.callLevel == '2' && !notrumpCall && rhoPassedSinceMyBid() &&
        !partnerRhoPassedSinceBid() && s.longLength <= 5 && !hasVoid() && s.theirSuitAtMost(2)) {
        takeoutOrPenaltyDouble(s);
        return;
    }
    // 24. A strong balanced double in the protective seat.
    if (oneBidOfTheirs && theirMajor && g.callLevel == '1' && fourthMajor && rhoIsPassedHand() &&
        !isPassedHand() && hcp >= 16 && s.theirSuitAtMost(3) && isBalanced()) {
        takeoutOrPenaltyDouble(s);
        return;
    }
    // 25. The search over the four suits for an overcall.
    if (points >= 7 && g.callLevel <= '2' && !(notrumpCall && g.callLevel == '2')) {
        suitSearch(s);
        if (s.decided) return;
    }
    // 26. The four-level rules.
    fourLevelRules(s);
}
