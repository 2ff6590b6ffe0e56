// The competitive rules after our side's double: our saved call A was a double, partner made
// our last call, and the double was not redoubled. The group always ends the block; when no
// rule matches the seat passes unless a penalty double is called for.
#include "engine/bidding/competitive_support/support_context.h"
#include "engine/bidding/responder_rebid/competitive_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// Neither our side's jump bid nor partner's jump shift.
bool noJumpMade() {
    return !ourSideMadeJumpBid() && !partnerMadeJumpShift();
}

bool longSuitNoneOrMinor(const CompetitiveContext& c) {
    return c.longSuit == 0 || c.longSuit == kClubs || c.longSuit == kDiamonds;
}

// D11's narrow case: a six-card suit with the jack fourth, short in their suit, 21 points,
// room below game. Such a hand does not pass at D11 or D12 and goes on to the later rules.
bool sixCardSuitException(const CompetitiveContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool room = c.theirCallA.bidder == kUnset &&
                      (g.callLevel <= '3' || (g.callLevel == '4' && c.longLetter > g.callStrain));
    return c.longSuit != 0 && c.longCard(4) == kJack && c.longLength >= 6 &&
           lengthOfSuit(theirLastBidStrainIndex()) <= 2 && g.combinedPoints >= 21 && room;
}

// D15. A jump in a four-card major (or notrump) with 19 points opposite a passed partner.
bool jumpInFourCardMajor(CompetitiveContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    if (!partnerIsPassedHand() || g.bidderPoints < 19 || c.longLength > 5 ||
        !isMinorLetter(c.ourBid.strain) || c.ourCallLength > 3 || g.callLevel > '2' ||
        c.theirStrain == kUnset ||
        !((spades >= 4 && c.theirStrain != kSpadeLetter) ||
          (hearts >= 4 && c.theirStrain != kHeartLetter))) {
        return false;
    }
    char jump = kSpadeLetter;
    if ((c.ourCallLength < 4 || isMinorLetter(c.ourCall.strain)) && isBalanced() && spades <= 4 &&
        hearts <= 4 && checkTheirJacobyTransfer(false)) {
        jump = kNotrumpLetter;
    } else if (spades < 4 || c.theirStrain == kSpadeLetter) {
        jump = kHeartLetter;
    }
    g.newBidLevel = levelAbove(jump > g.callStrain ? 1 : 2);
    setJumpShift(jump);
    return c.bid(jump);
}

// D27 (c): notrump with a long minor, 22 points and their suit held.
bool notrumpWithLongMinor(const CompetitiveContext& c) {
    const AGlobal& g = sharedGlobal();
    return g.bidderPoints >= 22 && isBidder(c.ourBid.bidder) && c.ourBid.strain == c.longLetter &&
           c.ourCallA.level == '2' && theirSideBidFlag() && g.auctionCharB == kUnset &&
           !hasVoid() && c.theirCallA.bidder != kUnset &&
           (c.longSuit == kClubs || c.longSuit == kDiamonds) && !hasSingleton() &&
           (c.longLength == 6 || c.longLength == 7) && c.theirCallA.strain != kNotrumpLetter &&
           (checkTheirTransferOrBrozel(false) || lengthOf(c.theirCallA.strain) <= 2);
}

// D27. A new suit (or notrump), jumping one level with 21 points.
bool newSuit(CompetitiveContext& c) {
    AGlobal& g = sharedGlobal();
    if (!(c.longSuit != 0 || equalTwoSuiterTopSuit() != '0') ||
        !(g.bidderPoints >= 16 || g.callLevel <= '2')) {
        return false;
    }
    char choice = firstOtherFiveCardSuit();
    if (choice == '0') {
        const char unbid = unbidSuitFiveOrGoodFourExcept();
        if (ourConvention("myACOLF") && unbid != kNoStrain && ourStrongOpeningMark()) {
            choice = unbid;
        } else if (notrumpWithLongMinor(c)) {
            choice = kNotrumpLetter;
        } else if (g.callLevel >= '5' && !isPartner(g.callBidder) && g.callBidder != kDoubledMark &&
                   !isBidder(g.callBidder) && g.bidderHcp <= 17 &&
                   c.theirCallA.bidder == g.callBidder) {
            // (d) Their five-level bid by the seat that bid first: pass outright.
            return c.passNow();
        } else {
            choice = c.longLetter;
        }
    }
    if (g.bidderPoints >= 21 && g.callLevel <= '3') {
        g.newBidLevel = levelAbove(choice > c.ourCall.strain ? 1 : 2);
        if (choice == kNotrumpLetter) {
            setJumpShift(kNotrumpLetter);
        } else {
            setOurJumpBid();
        }
    }
    return c.bid(choice);
}

bool rulesAfterOurDouble(CompetitiveContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool partnersCall = isPartner(g.callBidder);
    const bool passedPartner = partnerIsPassedHand();
    const bool ourBidByUs = isBidder(c.ourBid.bidder);
    const bool theirMajor = isMajorLetter(c.theirBid.strain);
    const bool callMajor = isMajorLetter(c.ourCall.strain);
    const bool callMinor = isMinorLetter(c.ourCall.strain);
    const std::int32_t cp = g.combinedPoints;

    // D1. Our double then a long major over partner's minor.
    if (c.ourBid.level == kUnset && c.theirCallA.strain != c.longLetter && ourBidByUs &&
        (c.longSuit == kSpades || c.longSuit == kHearts) && callMinor && g.callLevel <= '4') {
        return c.bid(c.longLetter);
    }
    // D2. All passed hands and they bid their suit again lower: no more.
    if (passedPartner && rhoIsPassedHand() && c.theirBid.level < c.ourCallA.level &&
        c.ourCallA.strain == c.theirBid.strain && c.theirCallA.bidder == c.theirBid.bidder) {
        return c.passUnlessCompeting();
    }
    // D3. A cue bid of their suit with four aces and a fit for partner.
    if (c.ourBid.level == kUnset && c.theirStrain != kUnset && aceCount() == 4 &&
        c.ourCallCard(2) >= kQueen && ourBidByUs && g.callLevel <= '2' && c.ourCallLength >= 4 &&
        (g.bidderHcp >= 23 || cp >= 28 || (cp >= 25 && callMajor))) {
        c.bid(c.theirStrain);
        setOurSideFlagB();
        raiseAlert(g.alertConsultM, kAlertConsultManual);
        return true;
    }
    // D4. A passed partner's three-level answer: no game without the points.
    if (passedPartner && partnersCall && c.ourBid.strain == kUnset && g.callLevel >= '3' &&
        ourBidByUs && c.ourCallLength >= 4 &&
        ((cp <= 24 && callMinor) || (cp <= 21 && callMajor)) && c.theirStrain != kUnset) {
        return c.passUnlessCompeting();
    }
    // D5. As D4 after an opponent's jump shift, the pass-out double noted.
    if (passedPartner && partnersCall && g.auctionCharC != '0' && !isBidder(g.auctionCharC) &&
        !isPartner(g.auctionCharC) && g.callLevel >= '3' && ourBidByUs && c.ourCallLength >= 4 &&
        ((cp <= 25 && callMinor) || (cp <= 22 && callMajor)) && anOpponentMadeJumpShift()) {
        return c.passUnlessCompeting();
    }
    // D6. Raise partner's major: to game, or one level in a close case.
    if ((c.ourCallLength >= 4 || (c.ourCallLength == 3 && c.ourCallCard(2) >= kJack)) && cp >= 22 &&
        callMajor && g.callLevel <= '3') {
        const bool closeCase =
            g.callLevel == '2' && c.theirStrain != kUnset && cp <= 24 &&
            !checkTheirJacobyTransfer(false) &&
            (c.ourCallLength == 3 || (isBidder(ourSeatMark()) && passedPartner && partnersCall));
        return c.bidAndRecord(closeCase ? '1' : '4', c.ourCall.strain);
    }
    // D7. Notrump with their major stopped and three suits held.
    if (passedPartner && g.bidderPoints >= 19 && g.callLevel <= '3' && theirMajor &&
        isMinorLetter(c.ourBid.strain) && c.ourTopSuit == kNoStrain && callMinor &&
        checkTheirJacobyTransfer(false) && noJumpMade() && (isBalanced() || notFive422() == 0) &&
        stoppedSuitCount(false) >= 3) {
        return c.bid(kNotrumpLetter);
    }
    // D8. Notrump with 18 and short in partner's minor.
    if (passedPartner && theirMajor && noJumpMade() && g.bidderHcp >= 18 &&
        c.theirCallA.bidder == kUnset && c.ourCallLength <= 2 && isMinorLetter(c.ourBid.strain) &&
        callMinor && c.ourTopSuit == kNoStrain && !hasVoid() && checkTheirTransferOrBrozel(true) &&
        stoppedSuitCount(false) >= 3) {
        return c.bid(kNotrumpLetter);
    }
    // D9. Our five diamonds over partner's clubs, their major not held.
    if (passedPartner && partnersCall && theirMajor && noJumpMade() && g.bidderPoints >= 16 &&
        c.theirCallA.bidder != kUnset && c.ourCallLength <= 2 &&
        c.ourBid.strain == kDiamondLetter && c.ourTopSuit == kNoStrain &&
        c.ourCall.strain == kClubLetter && c.longLength == 5 && c.longCard(3) >= kTen &&
        !hasVoid() && !checkTheirJacobyTransfer(true)) {
        return c.bid(kDiamondLetter);
    }
    // D10. A long suit of playing tricks after our doubled first bid.
    if (g.auctionCharB == kUnset && c.longLength >= 6 &&
        playingTricksLongSuit() + c.longLength >= 9 && passedPartner && theirMajor &&
        noJumpMade() && g.bidderHcp >= 16 && g.bidderHcp <= 18 && c.theirCallA.bidder == kUnset &&
        c.ourCallLength <= 3 && c.ourTopSuit == kNoStrain && ourBidByUs && ourSideBidFlag() &&
        g.doubledContract[kCallStrain] == c.ourCallA.strain &&
        c.ourBid.strain != c.ourCallA.strain) {
        return c.bid(c.longLetter);
    }
    const bool sixCardCase = sixCardSuitException(c);
    // D11. Opposite a passed partner, 21 points or fewer pass their major (the six-card case
    // goes on).
    if (passedPartner && theirMajor && noJumpMade() && cp <= 21 && !sixCardCase) {
        return c.passUnlessCompeting();
    }
    // D12. Their 1NT first and our suit named: pass.
    if (c.theirBid.strain != kNoStrain && passedPartner && noJumpMade() && cp <= 21 &&
        c.ourCallLength >= 3 && c.ourTopSuit == g.callStrain && c.theirCallA.level == '1' &&
        c.theirCallA.strain == kNotrumpLetter && !sixCardCase) {
        return c.passUnlessCompeting();
    }
    // D13. A part score in partner's suit is left to stand; short in it, on to D15.
    bool skipPartnersSuit = false;
    if (c.ourCallLength <= 4) {
        if (isStrainChar(c.ourBid.strain) && ourSideBidFlag() && theirSeatMark() != kUnset &&
            theirHighestSuitBid() == kNoStrain && cp <= 21 && !isGameContract() &&
            g.callLevel >= '2' && g.auctionCharB == kUnset && partnersCall &&
            c.ourTopSuit == kNoStrain &&
            (c.theirCallA.bidder != kUnset || c.theirBid.level == '2')) {
            return c.passUnlessCompeting();
        }
        skipPartnersSuit = c.ourCallLength <= 3;
    }
    // D14. Partner's suit again, with 19 points below game or at the two level.
    if (!skipPartnersSuit &&
        ((cp >= 19 && !isGameContract()) ||
         (g.callLevel <= '2' && (!isPartner(g.auctionCharB) || cp >= 15 || !partnersCall ||
                                 c.ourTopSuit != g.callStrain)))) {
        return c.bidAndRecord(c.ourCall.strain);
    }
    // D15. A jump in a four-card major.
    if (jumpInFourCardMajor(c)) return true;
    // D16. Partner's suit with three cards and 13 points.
    if (isPartner(g.auctionCharB) && c.ourTopSuit == kNoStrain && c.ourCallLength >= 3 &&
        g.callLevel <= '2' && partnersCall && cp >= 13) {
        return c.bidAndRecord('1', c.ourCall.strain);
    }
    // D17. Notrump with a long minor and their suit stopped.
    if (c.longLength <= 6 && (c.longSuit == kClubs || c.longSuit == kDiamonds) &&
        g.callLevel <= '2' && checkTheirTransferOrBrozel(true)) {
        return c.bid(kNotrumpLetter);
    }
    // D18. Partner's jump shift at the three level raised.
    if (c.ourCall.level == '3' && c.ourTopSuit == kNoStrain && c.longLength <= 5 &&
        partnerMadeJumpShift() && cp >= 15 &&
        ((callMajor && c.ourCallLength >= 3) || (cp >= 18 && callMinor && c.ourCallLength >= 4)) &&
        g.callLevel <= '5') {
        return c.bidAndRecord('1', c.ourCall.strain);
    }
    // D19. A minimum opposite a passed partner, without a good long suit.
    if (g.bidderPoints <= 15 &&
        (c.longLength < 6 ||
         (c.longLength >= 6 && c.ourCallLength >= 3 && c.longCard(2) <= kTen)) &&
        passedPartner) {
        return c.passUnlessCompeting();
    }
    // D20. Notrump with every suit stopped over partner's minor.
    if (passedPartner && g.bidderPoints >= 19 && g.callLevel <= '3' && c.ourTopSuit == kNoStrain &&
        callMinor && noJumpMade() && (isBalanced() || notFive422() == 0) &&
        stoppedSuitCount(true) == 4) {
        return c.bid(kNotrumpLetter);
    }
    // D21. Partner bid game in our second suit.
    if ((equalTwoSuiterTopSuit() == c.ourCall.strain ||
         firstOtherFiveCardSuit() == c.ourCall.strain) &&
        isGameContract()) {
        return c.passUnlessCompeting();
    }
    // D22. Their three-level bid: partner's major raised with support.
    if ((c.longSuit == kClubs || c.longSuit == kDiamonds) && c.theirBid.level == '3' &&
        (c.ourCallLength >= 4 || (c.ourCallLength == 3 && c.longCard(1) >= kQueen)) && callMajor &&
        c.longLength <= 5 && cp >= 22 && theirSeatMark() != kUnset) {
        return c.bidAndRecord(c.ourCall.strain);
    }
    // D23. Partner's 3NT after our two-level double stands.
    if (c.ourBid.strain != kUnset && g.auctionCharB == kUnset && ourBidByUs &&
        c.ourCallA.level == '2' && c.ourCall.level == '3' && c.ourCall.strain == kNotrumpLetter &&
        g.bidderHcp >= 16 && g.bidderHcp <= 21 && passedPartner && theirSeatMark() != kUnset &&
        c.theirCallA.bidder == kUnset && !hasVoid() && longSuitNoneOrMinor(c) && !hasSingleton()) {
        return c.passUnlessCompeting();
    }
    // D24. Notrump with a five-card suit of our own and their suit stopped.
    if (c.longLength == 5 && g.auctionCharB == kUnset && g.bidderPoints >= 19 &&
        c.ourBid.strain == c.longLetter &&
        ((c.theirBid.strain == kUnset && c.theirBid.bidder != kUnset &&
          checkTheirTransferOrBrozel(false)) ||
         (c.theirBid.strain != kUnset && checkTheirTransferOrBrozel(true))) &&
        !hasVoid() && !hasSingleton()) {
        // Over partner's game, or his bid at the four level, the cheapest notrump is 4NT or
        // past it (4NT over his 4c, which he reads as an ace ask or leaves in as natural):
        // partner's bid stands instead.
        if (isPartner(g.callBidder) && (isGameContract() || g.callLevel >= '4')) {
            return c.passUnlessCompeting();
        }
        return c.bid(kNotrumpLetter);
    }
    // D25. Partner's five-level answer to their strong two stands.
    if (c.ourBid.strain == kUnset && ourBidByUs && g.auctionCharB == kUnset && ourSideFlagF() &&
        isTheirStrongTwoBid() && c.ourCall.level == '5' && c.ourCallLength >= 3) {
        return c.passUnlessCompeting();
    }
    // D26. Partner's three-level call below their strain, opposite a passed partner.
    if (c.ourBid.strain != kUnset && ourBidByUs && g.auctionCharB == kUnset &&
        c.ourCallA.level == '1' && c.ourCall.level == '3' && c.ourCall.strain < g.callStrain &&
        cp <= 21 && passedPartner && theirSeatMark() != kUnset && c.theirCallA.bidder != kUnset &&
        !hasVoid() && longSuitNoneOrMinor(c) && !hasSingleton()) {
        return c.passUnlessCompeting();
    }
    // D27. A new suit.
    if (newSuit(c)) return true;
    // D28. Spades with three over partner's hearts, the minors bid.
    if (isPartner(g.auctionCharB) && isMinorLetter(c.ourBid.strain) &&
        isMinorLetter(c.theirBid.strain) && c.ourCall.strain == kHeartLetter &&
        c.ourCallLength <= 2 && lengthOf(kSpadeLetter) >= 3 && c.theirStrain != kSpadeLetter) {
        return c.bid('1', kSpadeLetter);
    }
    // D29. A major with four cards of our minor and partner's suit short.
    if (isPartner(g.auctionCharB) && g.callLevel <= '3' && isMinorLetter(c.ourBid.strain) &&
        c.theirBid.strain >= kDiamondLetter && c.ourCall.strain < c.ourBid.strain &&
        c.ourCallLength <= 2 && lengthInOurLastBidSuit() >= 4) {
        return c.bidAndRecord('1', c.theirBid.strain == kHeartLetter ? kSpadeLetter : kHeartLetter);
    }
    // D30. Partner's three-level suit raised with four cards.
    if (isPartner(g.auctionCharB) && c.ourTopSuit != kNoStrain && ourBidByUs &&
        c.ourCall.level == '3' && c.ourCallLength >= 4 && g.callLevel <= '3' && partnersCall &&
        cp >= 12 && c.theirBid.strain == c.theirCallA.strain) {
        return c.bid(c.ourCall.strain);
    }
    return false;
}

}  // namespace

void competitiveRulesAfterOurDouble(CompetitiveContext& c) {
    sharedGlobal().newBidLevel = '1';
    if (rulesAfterOurDouble(c)) return;
    // Otherwise: pass unless competing.
    c.passUnlessCompeting();
}
