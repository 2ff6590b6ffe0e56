// The rest of lebensohlRules when our side has made no strong bid (flag B clear): slam tries
// (4NT asks, cue bids, direct small and grand slams), raises and new suits at the four and
// five levels.

#include <cstdint>

#include "engine/bidding/continuations/lebensohl_context.h"
#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

namespace {

using namespace lebensohl;

Rank longSuitCard(const LebensohlContext& c, std::int32_t slot) {
    return workRank(c.longSuit, slot);
}
bool notGame() {
    return !isGameContract();
}
bool callByPartner() {
    return sharedGlobal().callBidder == partnerLetter();
}
// The acting seat made our side's last bid.
bool weMadeTheLastBid(const LebensohlContext& c) {
    return c.lastBidLetter == sharedGlobal().actingLetter;
}
bool noNegativeDouble() {
    return sharedGlobal().auctionCharB == kUnset;
}
// A void, or a singleton that is no bare king, queen or jack unless `enough` combined points.
bool shortnessForSlam(std::int32_t enough) {
    return hasVoid() || (hasSingleton() && (!singletonHonourNotAce() || combined() >= enough));
}

// R23. After partner's jump shift, a suit named by our side, 19 combined and two aces (or one
// with the king of our suit): 4NT with 18 HCP when asking is safe (in clubs only with three
// aces), else a cue bid.
bool slamTryAfterPartnersJumpShift(LebensohlContext& c) {
    const std::int32_t aces = aceCount();
    if (c.highSuit == kNoStrain || combined() < 19 || sharedGlobal().callLevel > '4' ||
        !partnerMadeJumpShift() || !(aces >= 2 || (aces == 1 && holdsKingInOurHighestSuit()))) {
        return false;
    }
    if (hcp() >= 18 && (c.highSuit != kClubLetter || aces >= 3) && !slamAskUnsafe()) {
        lebensohlFourNotrumpAsk(c);
        return true;
    }
    const char cue = chooseCueBid();
    // With no suit to cue (no control to show) the seat passes and no cue bid is noted.
    if (isSuitLetter(cue)) setSideCueBidMade();
    lebensohlBid(c, cue);
    return true;
}

// R24. Six cards of our own with the jack fourth, shortness and three aces, our major not the
// three-level opening's strain: six of our major.
bool smallSlamInOurMajor(LebensohlContext& c) {
    if (c.highSuit < kHeartLetter || combined() < 22 || c.savedALevel != '3' ||
        c.highSuit == c.savedAStrain || c.longLength < 6 || longSuitCard(c, 4) != kJack ||
        !ourSideFlagF() || !(hasVoid() || hasSingleton()) || aceCount() < 3) {
        return false;
    }
    lebensohlBidAt(c, '6', c.highSuit);
    return true;
}

// R25. Partner's major over their three-level opening, the jack fourth in it, shortness and two
// aces, 16 combined: raise it.
bool raisePartnersMajorOverPreempt(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.curSuit <= 0 || theirLastBidStrainIndex() >= kClubs || g.callLevel >= '4' ||
        c.lastCallStrain == c.savedAStrain || !callByPartner() || combined() < 16 ||
        c.lastCallStrain < kHeartLetter || c.lastCallStrain == kNotrumpLetter ||
        c.savedALevel != '3' || lastCallCard(4) != kJack || !shortnessForSlam(19) ||
        aceCount() < 2) {
        return false;
    }
    lebensohlBidNotedAt(c, '1', c.lastCallStrain);
    return true;
}

// R26. Over partner's notrump, 19 HCP and a six-card major headed by the jack: the major.
bool sixCardMajorOverNotrump(LebensohlContext& c) {
    if (hcp() < 19 || c.lastCallStrain != kNotrumpLetter || c.longLength < 6 ||
        c.longSuit < kSpades || c.longSuit > kHearts || longSuitCard(c, 1) < kJack ||
        sharedGlobal().callLevel >= '4') {
        return false;
    }
    lebensohlBidAt(c, '1', c.longLetter);
    return true;
}

// R27. Partner's four of the opening's minor, a doubleton, 25 combined: raise it.
bool raisePartnersFourOfAMinor(LebensohlContext& c) {
    if (c.highSuit != kNoStrain || sharedGlobal().callLevel != '4' || !callByPartner() ||
        c.lastCallLength < 2 || c.lastCallStrain != c.savedAStrain ||
        !isMinorLetter(c.lastCallStrain) || combined() < 25 || !notGame()) {
        return false;
    }
    lebensohlBidNotedAt(c, '1', c.lastCallStrain);
    return true;
}

// R28. Partner's answer to our double in our highest suit (his own suit first), 21 HCP, three
// aces and shortness, 23 combined: six of it, a jump over his four-level call.
bool smallSlamAfterTakeoutDouble(LebensohlContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.highSuit == kNoStrain || combined() < 23 || !weMadeTheLastBid(c) ||
        c.lastBidStrain != kUnset || c.lastCallStrain == kNoStrain ||
        c.lastCallLetter != partnerLetter() || ourSideMadeJumpBid() || hcp() < 21 ||
        c.savedAStrain == c.highSuit || aceCount() < 3 || c.lastCallStrain != c.highSuit ||
        c.savedAMark != partnerLetter() || !shortnessForSlam(25)) {
        return false;
    }
    g.newBidLevel = '6';
    if (g.callLevel == '4' && callByPartner()) setOurJumpBid();
    lebensohlBid(c, c.highSuit);
    return true;
}

// R29. No suit named by our side and no negative double.
bool withNoSuitAgreed(LebensohlContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.highSuit != kNoStrain || !noNegativeDouble()) return false;
    const std::int32_t recordedLength = lengthInOurRecordedStrain();
    // R29a. Our bid in a suit shown by the bidder, longer than partner's last strain: that
    // suit again, at the four level with 21 combined.
    if (g.callLevel < '5' && c.savedAStrain != kNotrumpLetter && c.savedAMark != kUnset &&
        c.savedAMark != kDoubledMark && weMadeTheLastBid(c) &&
        c.lastCallLength < recordedLength &&
        (c.lastCallStrain != kNotrumpLetter || c.lastCallLevel != '3' ||
         (c.savedAStrain >= kHeartLetter && recordedLength > 3))) {
        if (combined() >= 21) g.newBidLevel = '4';
        lebensohlBidNoted(c, c.savedAStrain);
        return true;
    }
    // R29b. After our notrump, partner's four of a minor with four cards and 19 combined:
    // raise it.
    if (c.savedAStrain == kNotrumpLetter && weMadeTheLastBid(c) && c.lastCallLength > 3 &&
        c.lastCallLetter != kDoubledMark && combined() >= 19 && c.lastCallLevel == '4' &&
        isMinorLetter(c.lastCallStrain)) {
        lebensohlBidNotedAt(c, '1', c.lastCallStrain);
        return true;
    }
    // R29c. Four-level fit in the opening strain, four aces, 24 combined, their last bid in
    // diamonds or higher: six.
    if (weMadeTheLastBid(c) && c.lastCallLength >= 4 && combined() >= 24 &&
        c.lastCallLevel == '4' && c.lastCallStrain == c.savedAStrain && aceCount() == 4 &&
        ourSideFlagF() && theirLastBid(kCallStrain) >= kDiamondLetter) {
        lebensohlBidNotedAt(c, '6', c.lastCallStrain);
        return true;
    }
    return false;
}

// R30. Game reached in the opening strain with three cards, three aces, 25 combined, a void in
// their suit and the king of our suit: six of it.
bool smallSlamWithVoidInTheirSuit(LebensohlContext& c) {
    const char voidSuit = suitWithLength(0);
    if (c.highSuit == kNoStrain || !noNegativeDouble() || !weMadeTheLastBid(c) ||
        c.lastCallLength <= 2 || combined() < 25 || c.lastCallLevel >= '6' || notGame() ||
        c.lastCallStrain != c.savedAStrain || aceCount() != 3 || !hasVoid() ||
        (voidSuit != theirLastBid(kCallStrain) && voidSuit != theirSavedCallA(kCallStrain)) ||
        !holdsKingInOurHighestSuit()) {
        return false;
    }
    lebensohlBidAt(c, '6', c.highSuit);
    return true;
}

// R31. After partner's jump shift, short in his suit with a six-card suit of ten tricks: the
// long suit.
bool longSuitAfterJumpShiftBelowGame(LebensohlContext& c) {
    if (c.highSuit != kNoStrain || !noNegativeDouble() || !weMadeTheLastBid(c) ||
        c.lastCallLength >= 3 || !partnerMadeJumpShift() || c.longLength < 6 ||
        playingTricksLongSuit() + c.longLength < 10 || !notGame()) {
        return false;
    }
    lebensohlBidAt(c, '1', c.longLetter);
    return true;
}

// R32. Partner's four-level raise of our five-card suit, three aces, a singleton in their suit
// without its ace, 22 combined: 4NT.
bool aceAskWithSingletonInTheirSuit(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    const char theirStrain = theirLastBid(kCallStrain);
    if (c.highSuit == kNoStrain || !noNegativeDouble() || !weMadeTheLastBid(c) ||
        c.lastCallStrain != c.highSuit || c.longLength < 5 || g.callLevel != '4' ||
        combined() < 22 || !ourSideFlagF() || theirStrain <= kClubLetter || aceCount() != 3 ||
        workRank(theirLastBidStrainIndex(), 1) == kAce || !hasSingleton() ||
        suitWithLength(1) != theirStrain || slamAskUnsafe()) {
        return false;
    }
    lebensohlFourNotrumpAsk(c);
    return true;
}

// R33 to R35, no suit named by our side.
bool noSuitNamedGameTries(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.highSuit != kNoStrain) return false;
    // R33. Partner's bid passed out to us after our negative double, 14 HCP, balanced with
    // their suit stopped: notrump.
    if (g.auctionCharB == g.actingLetter && c.lastBidLetter == partnerLetter() &&
        c.lastCallStrain == kNoStrain && g.callLevel < '4' && hcp() >= 14 && isBalanced() &&
        checkTheirTransferOrBrozel(true)) {
        lebensohlBid(c, kNotrumpLetter);
        return true;
    }
    // R34. Partner's high bid unopposed in the opening minor, raised by them at the three level,
    // forced to game with 17 points counting shortness: a major, hearts with four of them.
    if (noNegativeDouble() && g.auctionLetterPair[1] == kNoStrain &&
        g.auctionLetterPair[2] == kNoStrain && weMadeTheLastBid(c) && c.lastCallLength < 4 &&
        theirHighBidUnmarked() && theirLastBid(kCallLevel) == '3' &&
        theirLastBid(kCallStrain) == c.lastCallStrain && isMinorLetter(c.lastCallStrain) &&
        points() + shortnessPointsAgainstTheirSuits() >= 17 &&
        c.lastCallStrain == c.savedAStrain && c.gameForcing != 0) {
        lebensohlBid(c, workRank(kHearts, 4) != kNoCard ? kHeartLetter : kSpadeLetter);
        return true;
    }
    // R35. Forced to game, three cards in partner's three-level bid in the opening strain,
    // 20 combined, no seven-card suit: raise it.
    if (noNegativeDouble() && weMadeTheLastBid(c) && c.lastCallStrain == c.savedAStrain &&
        c.lastCallLevel > '2' && combined() >= 20 && c.lastCallLength > 2 &&
        c.longLength < 7 && notGame() && c.gameForcing != 0 && c.longSuit != 0) {
        lebensohlBidNoted(c, c.lastCallStrain);
        return true;
    }
    return false;
}

// R36. Forced to game in our long suit with partner's support, a void, two aces and two kings,
// 23 combined: six, seven with two voids and the trump queen.
bool slamWithVoidTwoAcesTwoKings(LebensohlContext& c) {
    if (c.highSuit == kNoStrain || !noNegativeDouble() || !weMadeTheLastBid(c) ||
        c.lastCallLevel > '5' || c.gameForcing == 0 || combined() < 23 ||
        c.longLetter != c.highSuit || ourSavedCallD(kCallStrain) != c.lastCallStrain ||
        !hasVoid() || aceCount() != 2 || kingCount() != 2) {
        return false;
    }
    lebensohlBidAt(c, hasTwoVoids() && holdsAgreedSuitQueen() ? '7' : '6', c.longLetter);
    return true;
}

// R37, no suit named, no negative double, our side's last bid ours.
bool forcedWithLongSuit(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.highSuit != kNoStrain || !noNegativeDouble() || !weMadeTheLastBid(c)) return false;
    // R37a. Forced to game, short in partner's bid in the three-level opening's strain, a long
    // suit and 20 combined: the long suit (the hand has no fit to show).
    if (g.callLevel < '5' && c.gameForcing != 0 && c.longSuit != 0 && combined() >= 20 &&
        c.lastCallLength < 3 && c.lastCallStrain == c.savedAStrain && c.savedALevel > '2') {
        lebensohlBidAt(c, '1', c.longLetter);
        return true;
    }
    // R37b. Our own long suit raised after their strain repeated, five cards, 19 combined and
    // asking safe: note the suit, then 4NT.
    if (c.gameForcing != 0 && c.longSuit != 0 && combined() >= 19 && c.lastCallLength >= 5 &&
        theirLastBid(kCallStrain) == c.savedAStrain && c.savedALevel > '2' && ourSideFlagF() &&
        c.lastCallStrain == c.longLetter && !isTheirStrongTwoBid() && !slamAskUnsafe()) {
        raiseOurHighestSuitBid(c.lastCallStrain);
        lebensohlFourNotrumpAsk(c);
        return true;
    }
    return false;
}

// R38, no suit named and no negative double.
bool backToTheOpeningStrain(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.highSuit != kNoStrain || !noNegativeDouble()) return false;
    // R38a. Partner's five-level bid below the opening strain, which we hold as long: the
    // opening strain.
    if (weMadeTheLastBid(c) && c.lastCallLength < 4 && combined() >= 20 &&
        c.lastCallLevel == '5' && c.lastCallStrain < c.savedAStrain && ourSideFlagF() &&
        !isTheirStrongTwoBid() && c.lastCallLength <= lengthInOurRecordedStrain()) {
        lebensohlBidNoted(c, c.savedAStrain);
        return true;
    }
    // R38b. After our own mark, six cards in partner's two-level bid in the opening strain,
    // 16 combined: raise it.
    if (g.auctionCharC == g.actingLetter && c.lastBidLetter == g.auctionCharC &&
        c.lastCallLength >= 6 && combined() >= 16 && c.lastCallLevel == '2' &&
        c.lastCallStrain == c.savedAStrain) {
        lebensohlBidNoted(c, c.lastCallStrain);
        return true;
    }
    return false;
}

// R39. Seven cards in our minor at the five level, two voids, 26 combined: our suit again,
// unless the opponents' highest suit is held without its king second or their suit is not
// stopped.
bool fiveLevelMinorWithTwoVoids(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!isMinorLetter(c.highSuit) || g.auctionLetterPair[2] != kNoStrain || sideCueBidMade() ||
        !noNegativeDouble() || !weMadeTheLastBid(c) || c.lastCallLength < 7 ||
        c.lastCallLevel != '5' || combined() < 26 || c.lastCallStrain == c.savedAStrain ||
        !hasTwoVoids()) {
        return false;
    }
    const char theirHighest = theirHighestSuitBid();
    const std::int32_t theirSuit = strainIndex(theirHighest);
    if (theirHighest != kNoStrain && workRank(theirSuit, 1) != kNoCard &&
        workRank(theirSuit, 2) != kKing) {
        lebensohlPass();
        return true;
    }
    if (theirLastBidStrainIndex() < 1 || checkTheirTransferOrBrozel(true)) {
        lebensohlBid(c, c.lastCallStrain);
        return true;
    }
    lebensohlPass();
    return true;
}

}  // namespace

bool lebensohlSlamAndGameRules(LebensohlContext& c) {
    return slamTryAfterPartnersJumpShift(c) || smallSlamInOurMajor(c) ||
           raisePartnersMajorOverPreempt(c) || sixCardMajorOverNotrump(c) ||
           raisePartnersFourOfAMinor(c) || smallSlamAfterTakeoutDouble(c) ||
           withNoSuitAgreed(c) || smallSlamWithVoidInTheirSuit(c) ||
           longSuitAfterJumpShiftBelowGame(c) || aceAskWithSingletonInTheirSuit(c) ||
           noSuitNamedGameTries(c) || slamWithVoidTwoAcesTwoKings(c) || forcedWithLongSuit(c) ||
           backToTheOpeningStrain(c) || fiveLevelMinorWithTwoVoids(c);
}
