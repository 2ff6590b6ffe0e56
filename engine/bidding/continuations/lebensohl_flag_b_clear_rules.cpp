// The rules of lebensohlRules when our side has made no strong bid (flag B clear), up to
// Lebensohl over partner's 3NT: passes of partner's game tries after a jump shift, raises of
// partner's suit after our double, notrump with their suit stopped, and the long suit.

#include <cstdint>

#include "engine/bidding/continuations/lebensohl_context.h"
#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

namespace {

using namespace lebensohl;

// The card in place `slot` of the strictly longest suit (0 on a tie or with fewer cards).
Rank longSuitCard(const LebensohlContext& c, std::int32_t slot) {
    return workRank(c.longSuit, slot);
}
bool notGame() {
    return !isGameContract();
}
// Their last bid was in the strain of the opening we doubled (saved call A).
bool theyBidTheSavedStrain(const LebensohlContext& c) {
    return theirLastBidStrainIndex() == c.savedAIndex;
}
bool shortness() {
    return hasVoid() || hasSingleton();
}

// R7. Partner's game try in our highest suit after the bidder's jump shift, under 19 combined
// and with the opponents silent at first: pass, saved call F kept.
bool passBelowNineteenAfterJumpShift(const LebensohlContext& c) {
    if (c.highSuit < kHeartLetter || c.lastCallStrain != c.highSuit ||
        c.lastCallStrain == kNotrumpLetter || !madeJumpShift() || c.savedAStrain == c.highSuit ||
        combined() >= 19 || theirSavedCallA(kCallLetter) != kUnset || ourSideMadeJumpBid()) {
        return false;
    }
    lebensohlPassNoRecord();
    return true;
}

// R8. After the bidder's jump shift, three cards in our last call's major and 6 points: raise
// it at the cheapest level.
bool raiseMajorAfterJumpShift(LebensohlContext& c) {
    if (!notGame() || !madeJumpShift() || c.lastCallStrain == kNotrumpLetter ||
        c.lastCallStrain < kHeartLetter || workRank(ourLastCallStrainIndex(), 3) == kNoCard ||
        points() < 6) {
        return false;
    }
    lebensohlBidNotedAt(c, '1', c.lastCallStrain);
    return true;
}

// R9. Partner in the doubled opening's strain below game, six cards of our own headed so the
// queen is third, 16 combined: the long suit at the three level, a jump shift over their
// two-level call.
bool longSuitAtThreeLevel(LebensohlContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel >= '4' || c.savedAMark != kDoubledMark ||
        c.lastCallStrain != c.savedAStrain || combined() < 16 || c.longLength < 6 ||
        longSuitCard(c, 3) != kQueen) {
        return false;
    }
    g.newBidLevel = '3';
    if (g.callLevel == '2' && g.callStrain < c.longLetter && g.callBidder != partnerLetter() &&
        g.callBidder != kRedoubledMark) {
        setJumpShift(c.longLetter);
    }
    lebensohlBid(c, c.longLetter);
    return true;
}

// R10. Partner in the doubled opening's strain, 16 combined, three cards or a doubleton jack:
// raise it, to five of a minor with five cards.
bool raiseInTheOpeningStrain(LebensohlContext& c) {
    if (c.savedAMark != kDoubledMark || !notGame() || c.lastCallStrain != c.savedAStrain ||
        combined() < 16 || !holdsLastCallSuit(c, 3, 2, kJack)) {
        return false;
    }
    const char level =
        c.lastCallLength >= 5 && isMinorLetter(c.lastCallStrain) ? '5' : '1';
    lebensohlBidNotedAt(c, level, c.lastCallStrain);
    return true;
}

// R11. After partner's jump shift, 21 points and a long suit: bid it.
bool longSuitAfterPartnersJumpShift(LebensohlContext& c) {
    if (!partnerMadeJumpShift() || points() < 21 || c.longSuit == 0) return false;
    lebensohlBidAt(c, '1', c.longLetter);
    return true;
}

// R12. Over partner's 2NT at the two level, 19 points with a six-card minor and no void:
// notrump.
bool notrumpWithSixCardMinor(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel != '2' || c.lastCallStrain != kNotrumpLetter || c.lastCallLevel != '2' ||
        g.auctionCharB != kUnset || points() < 19 || c.longLength != 6 || c.longSuit < kClubs ||
        hasVoid()) {
        return false;
    }
    lebensohlBidAt(c, '1', kNotrumpLetter);
    return true;
}

// R13. After partner's 2NT with 16 points: a long suit other than clubs with shortness and
// eight tricks jumps to the four level; otherwise notrump, short of a seven-card suit and of a
// void with fewer than 15 HCP.
bool overPartnersNotrump(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastCallStrain != kNotrumpLetter) return false;
    // R13a. The long suit at the four level.
    if (c.longLetter != kClubLetter && g.auctionCharB == kUnset && c.lastCallLevel == '2' &&
        points() >= 16 && c.longLength >= 6 && shortness() &&
        playingTricksLongSuit() + c.longLength >= 8) {
        sharedGlobal().newBidLevel = '4';
        setOurJumpBid();
        lebensohlBid(c, c.longLetter);
        return true;
    }
    // R13b. Notrump.
    if (c.lastCallLevel == '2' && points() >= 16 && c.longLength < 7 &&
        (!hasVoid() || hcp() >= 15)) {
        lebensohlBidAt(c, '1', kNotrumpLetter);
        return true;
    }
    return false;
}

// R14. Partner's answer to our double in our highest suit, our saved call F doubled, 19
// points, their suit stopped and no void, under 25 combined: pass.
bool passDoubledAnswer(const LebensohlContext& c) {
    if (combined() >= 25 || c.lastBidLetter != sharedGlobal().actingLetter ||
        c.lastCallStrain != c.highSuit || c.lastCallLetter != partnerLetter() ||
        !partnerIsPassedHand() || c.savedAMark != kDoubledMark ||
        ourSavedCallF(kCallLetter) != kDoubledMark || madeJumpShift() || points() < 19 ||
        !notGame() || !checkTheirTransferOrBrozel(false) || hasVoid()) {
        return false;
    }
    lebensohlPass();
    return true;
}

// R15. A major named by our side: 3NT with 19 points, their suit stopped and no void (unless
// the major is our own five-card suit); else with 19 combined our last call's strain again.
bool overOurMajor(LebensohlContext& c) {
    if (c.highSuit < kHeartLetter) return false;
    if (!madeJumpShift() && points() >= 19 && notGame() && checkTheirTransferOrBrozel(false) &&
        !hasVoid() && (c.highSuit != c.longLetter || c.longLength < 5)) {
        lebensohlBidAt(c, '3', kNotrumpLetter);
        return true;
    }
    if (combined() >= 19 && notGame()) {
        lebensohlBidAt(c, '1', c.lastCallStrain);
        return true;
    }
    return false;
}

// R16. After our double, partner (a passed hand) in a suit below their highest suit, their
// opening strain again and no double by them, under 22 combined: pass.
bool passBelowTheirHighestSuit(const LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    const char theirHighest = theirHighestSuitBid();
    if (!notGame() || c.lastBidLetter != g.actingLetter || c.savedAMark != kDoubledMark ||
        c.lastBidStrain != kUnset || c.lastCallLetter == kDoubledMark ||
        !theyBidTheSavedStrain(c) || c.lastCallStrain == kNoStrain ||
        theirHighest == kNoStrain || theirHighest <= c.lastCallStrain || combined() >= 22 ||
        !rhoPassedSinceMyBid() || g.callBidder == kDoubledMark || !partnerIsPassedHand() ||
        anOpponentHasDoubled()) {
        return false;
    }
    lebensohlPass();
    return true;
}

// R17. Their opening strain again and nothing doubled: raise our last call's strain with 15
// combined in a minor, 12 in a major or notrump.
bool raiseOverTheirOpeningStrain(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!notGame() || c.lastCallLetter == kDoubledMark || !theyBidTheSavedStrain(c) ||
        c.lastCallStrain == kNoStrain ||
        combined() < (isMinorLetter(c.lastCallStrain) ? 15 : 12) ||
        g.callBidder == kDoubledMark || anOpponentHasDoubled()) {
        return false;
    }
    lebensohlBidNotedAt(c, '1', c.lastCallStrain);
    return true;
}

// R18. Our last call in their opening strain, which they bid again: our long suit.
bool longSuitInTheirStrain(LebensohlContext& c) {
    if (c.longSuit < 1 || !notGame() || !theyBidTheSavedStrain(c) ||
        c.lastCallStrain != theirLastBidStrain()) {
        return false;
    }
    lebensohlBidAt(c, '1', c.longLetter);
    return true;
}

// R19, with no suit named by our side.
bool withNoSuitNamed(LebensohlContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.highSuit != kNoStrain) return false;
    // R19a. Forced to game, four cards in partner's suit in the doubled opening's strain:
    // raise, to five of a minor (a jump over his three-level bid).
    if (notGame() && c.gameForcing != 0 && c.lastCallStrain == c.savedAStrain &&
        c.lastCallLength >= 4) {
        char level = '1';
        if (isMinorLetter(c.lastCallStrain)) {
            level = '5';
            if (c.lastCallLevel == '3') setOurJumpBid();
        }
        lebensohlBidNotedAt(c, level, c.lastCallStrain);
        return true;
    }
    // R19b. At the Advanced level, partner a passed hand and our double doubled: raise with four
    // cards, or three headed by the jack.
    if (g.levelAdvanced && c.savedAMark == kDoubledMark && notGame() && partnerIsPassedHand() &&
        ourSavedCallF(kCallLetter) == kDoubledMark && holdsLastCallSuit(c, 4, 3, kJack)) {
        lebensohlBidNotedAt(c, '1', c.lastCallStrain);
        return true;
    }
    const bool partnersThreeNotrump = !notGame() && g.callLevel == '3' &&
                                      partnerIsPassedHand() &&
                                      c.lastCallStrain == kNotrumpLetter;
    // R19c. Passed partner's 3NT with a singleton in their suit and short of four cards in the
    // opening strain: pass, saved call F kept.
    if (partnersThreeNotrump && !hasVoid() && hasSingleton() &&
        suitWithLength(1) == theirLastBid(kCallStrain) && lengthInOurRecordedStrain() < 4) {
        lebensohlPassNoRecord();
        return true;
    }
    // R19d. Passed partner's 3NT with three cards to the queen in the opening suit, their suit
    // not stopped and fewer than three suits stopped: the opening suit.
    if (partnersThreeNotrump && c.savedAIndex > 0 &&
        workRank(c.savedAIndex, 3) != kNoCard && workRank(c.savedAIndex, 2) > kJack &&
        !checkTheirTransferOrBrozel(false) && stoppedSuitCount(true) < 3) {
        lebensohlBidNotedAt(c, '1', c.savedAStrain);
        return true;
    }
    return false;
}

// R20. Partner in our highest suit, a seven-card minor of our own, short of five cards in his
// suit, 22 combined: the minor.
bool longMinorOverOurSuit(LebensohlContext& c) {
    if (sharedGlobal().callLevel >= '5' || c.lastCallStrain != c.highSuit ||
        !isMinorLetter(c.longLetter) || c.longLength <= 6 || c.lastCallLength >= 5 ||
        combined() < 22) {
        return false;
    }
    lebensohlBidAt(c, '1', c.longLetter);
    return true;
}

// R21. Partner's four-level bid in our minor after the bidder's jump shift, 19 combined: the
// long suit.
bool longSuitOverFourOfOurMinor(LebensohlContext& c) {
    if (!isMinorLetter(c.highSuit) || sharedGlobal().callLevel >= '5' ||
        c.savedAStrain == c.highSuit || !madeJumpShift() || c.lastCallStrain != c.highSuit ||
        combined() < 19 || c.lastCallLevel != '4') {
        return false;
    }
    lebensohlBidAt(c, '1', c.longLetter);
    return true;
}

// R22. Lebensohl: partner's 3NT over their overcall of our notrump: the long suit, five of a
// seven-card minor with 22 combined and no five cards in the other major.
bool lebensohlOverThreeNotrump(LebensohlContext& c) {
    if (!ourConvention("myLebensohlF") || c.savedAStrain != kNotrumpLetter ||
        sharedGlobal().callLevel != '3' || c.lastCallStrain != kNotrumpLetter ||
        !ourSideFlagF() || theirLastBidStrainIndex() >= kClubs) {
        return false;
    }
    const bool fiveCardOtherMajor =
        workRank(strainIndex(otherMajorThanTheirLastBid()), 5) != kNoCard;
    const char level = isMinorLetter(c.longLetter) && c.longLength >= 7 && !fiveCardOtherMajor &&
                               combined() >= 22
                           ? '5'
                           : '1';
    lebensohlBidAt(c, level, c.longLetter);
    return true;
}

}  // namespace

bool lebensohlFlagBClearRules(LebensohlContext& c) {
    return passBelowNineteenAfterJumpShift(c) || raiseMajorAfterJumpShift(c) ||
           longSuitAtThreeLevel(c) || raiseInTheOpeningStrain(c) ||
           longSuitAfterPartnersJumpShift(c) || notrumpWithSixCardMinor(c) ||
           overPartnersNotrump(c) || passDoubledAnswer(c) || overOurMajor(c) ||
           passBelowTheirHighestSuit(c) || raiseOverTheirOpeningStrain(c) ||
           longSuitInTheirStrain(c) || withNoSuitNamed(c) || longMinorOverOurSuit(c) ||
           longSuitOverFourOfOurMinor(c) || lebensohlOverThreeNotrump(c);
}
