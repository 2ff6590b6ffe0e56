// We responded in a major, the opponents came in, and partner showed support for our major with
// a double or a redouble (support doubles played): raise, bid game, ask for aces, splinter, bid
// notrump, show our own long suit, or stop.
#include <initializer_list>

#include "engine/bidding/fifth_call/fifth_call_shared_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/responder_rebid/convention_groups.h"
#include "engine/bidding/responder_rebid/convention_terms.h"
#include "engine/bidding/responder_rebid/fourth_call_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/side_flags.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

using namespace convention_rules;

namespace {

// The tail's replies after three-level interference, and its Michaels rules.
constexpr std::int32_t kTailFirstReplies = 88;
constexpr std::int32_t kTailMichaels = 92;

std::int32_t combined() {
    return sharedGlobal().combinedPoints;
}
// The current bid was made by an opponent or doubled: neither partner nor the bidder made it.
bool bidNotOurs() {
    const char bidder = sharedGlobal().callBidder;
    return !isPartner(bidder) && !isActing(bidder);
}
// Our highest suit is named and short of five cards.
bool highSuitShort(const ConventionContext& c) {
    return !hasFiveCards(c.highSuit);
}
// Slam values by points: 19, or 16 to 18 with a singleton.
bool slamPoints() {
    return combined() >= 19 || (combinedBetween(16, 18) && hasSingleton());
}

// The ace ask (4NT Blackwood or 4C Gerber), made here.
ConventionRoute askForAces(ConventionContext& c) {
    askForAcesFourNotrump(c.callChosen, c.strain);
    return bidAndEnd(c, c.strain);
}
// The suit made our agreed suit, then bid at the level given ('1' the cheapest).
ConventionRoute raiseAndBid(ConventionContext& c, char level, char strain) {
    raiseOurHighestSuitBid(strain);
    return bidAndEnd(c, level, strain);
}
// A bid the side treats as decided (no further try of the later rules).
ConventionRoute decidedBid(ConventionContext& c, char level, char strain) {
    sharedGlobal().bidDecidedFlag = 1;
    return bidAndEnd(c, level, strain);
}
// The same with the suit made our agreed suit first.
ConventionRoute decidedRaise(ConventionContext& c, char level, char strain) {
    raiseOurHighestSuitBid(strain);
    return decidedBid(c, level, strain);
}
// Bid at the level newBidLevel holds.
ConventionRoute bidAsHeld(ConventionContext& c, char strain) {
    return bidAndEnd(c, strain);
}

// Partner's last call was his support double or redouble over their bid.
bool partnersSupportCall(const ConventionContext& c) {
    const bool supportDouble = theirSeatMark() != kUnset && theirLastBidOutranksSavedCallA() &&
                               c.lastCallSeat == kDoubledMark && !theirSideBidFlag() &&
                               c.theirBidSeat != kUnset;
    const bool supportRedouble = c.lastCallSeat == kRedoubledMark && c.theirBidSeat != kUnset;
    return supportDouble || supportRedouble;
}

// The situation of the group: support doubles on and our major named at the one or two level,
// partner's support call, and an auction not yet forcing or strongly marked.
bool groupApplies(const ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    return supportDoubleStart(c) && !g.userCallMeaningA && !theirSideFlagFBit() &&
           partnersSupportCall(c) && isPartner(c.lastBidSeat) && rhoIsPassedHand() &&
           !partnerHasDoubled() && !(c.lastCallStrain == kNotrumpLetter && partnerMadeJumpShift()) &&
           !ourSideMadeTwoOverOne() && c.gameForcing == 0;
}

// R24. Partner raised our major below game: stop opposite a passed partner, ask for aces with
// slam values, bid on with 12, notrump with a balanced hand that stops their suit, else pass.
ConventionRoute partnerRaisedOurMajor(ConventionContext& c) {
    if (c.lastCallStrain != c.savedAStrain || c.savedAStrain != c.highSuit || isGameContract()) {
        return ConventionRoute::next();
    }
    AGlobal& g = sharedGlobal();
    if (partnerIsPassedHand() && combined() <= 12) return passThenTail(c, kTailMichaels);
    c.strain = c.lastCallStrain;
    const bool slamByShape =
        slamPoints() || (combined() == 15 && ourSideMadeJumpBid() &&
                         suitWithLength(1) == theirLastBidStrain() && hasSingleton());
    if (slamByShape && enoughAcesForAsk() && !slamAskUnsafe()) return askForAces(c);
    if (combined() >= 12) {
        g.bidDecidedFlag = 1;
        return bidAsHeld(c, c.lastCallStrain);
    }
    if (g.callLevel <= '3' && isBalanced() && checkTheirJacobyTransfer(false)) {
        return bidAndEnd(c, '1', kNotrumpLetter);
    }
    return passAndReturn(c);
}

// R25. Splinter: four of our void after partner's redouble, with a five-card major and 16.
ConventionRoute splinterAfterRedouble(ConventionContext& c) {
    AGlobal& g = sharedGlobal();
    if (c.highSuit == kNoStrain || g.callLevel != '2' || c.lastCallSeat != kRedoubledMark ||
        !hasFiveCards(c.highSuit) || combined() < 16 || c.theirSavedSeat == kUnset ||
        !hasVoid() || suitWithLength(0) == c.theirSavedStrain || !ourConvention("mySplinterF")) {
        return ConventionRoute::next();
    }
    const char voidSuit = suitWithLength(0);
    g.auctionLetters[3] = g.actingLetter;
    g.auctionLetters[4] = voidSuit;
    raiseAlert(g.alertSplintB, kAlertSplinterBid);
    return bidAndEnd(c, '4', voidSuit);
}

// R26. Game in our five-card major, or the ace ask with slam values.
ConventionRoute gameOrAskInFiveCardMajor(ConventionContext& c) {
    AGlobal& g = sharedGlobal();
    if (g.callLevel > '4' || !isDoubledMark(c.lastCallSeat) || c.highSuit == kNoStrain ||
        !hasFiveCards(c.highSuit) || combined() < 12) {
        return ConventionRoute::next();
    }
    g.bidDecidedFlag = 1;
    const bool slamValues =
        combined() >= 19 || (combinedBetween(16, 18) && g.bidderHcp >= 14 && hasSingleton());
    if (slamValues && enoughAcesForAsk()) return askForAces(c);
    return bidAndEnd(c, '4', c.highSuit);
}

// R27. Notrump with a weak balanced hand short in partner's minor.
ConventionRoute notrumpWithWeakBalancedHand(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (isPartner(g.callBidder) && c.lastCallStrain != kNoStrain && g.callLevel <= '3' &&
        c.highSuit == kNoStrain && belowMajors(c.lastCallStrain) && c.lastCallSuitLength <= 2 &&
        g.bidderHcp <= 12 && !hasVoid() && !hasSingleton() && checkTheirTransferOrBrozel(true)) {
        return bidAsHeld(c, kNotrumpLetter);
    }
    return ConventionRoute::next();
}

// R28. Raise partner's suit: the ace ask, our own strong major, 3NT over his two-level minor,
// else game (five of a minor with 15).
ConventionRoute raisePartnersSuit(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastCallSuitLength < 2 || combined() < 12) return ConventionRoute::next();
    c.strain = c.lastCallStrain;
    raiseOurHighestSuitBid(c.strain);
    if (slamPoints() && enoughAcesForAsk() && !slamAskUnsafe()) return askForAces(c);
    if (c.longLength >= 6 && g.callLevel <= '3' && belowMajors(c.lastBidStrain) &&
        isMajorLetter(c.longSuitLetter) && playingTricksLongSuit() + c.longLength >= 10) {
        raiseOurHighestSuitBid(kNoStrain);
        return bidAsHeld(c, c.longSuitLetter);
    }
    if (g.callLevel == '2' && g.bidderHcp >= 13 && belowMajors(c.lastBidStrain) &&
        c.lastBidStrain == c.lastCallStrain && c.theirSavedSeat == kUnset && isBalanced() &&
        checkTheirTransferOrBrozel(true)) {
        setJumpShift(kNotrumpLetter);
        return bidAndEnd(c, '3', kNotrumpLetter);
    }
    const bool minorGame = isMinorLetter(c.lastCallStrain) && combined() >= 15;
    return bidAndEnd(c, minorGame ? '5' : '4', c.lastCallStrain);
}

// R29. Repeat partner's suit after his jump.
ConventionRoute repeatAfterPartnersJump(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (combined() >= 10 && c.longLength <= 6 && g.callLevel == '3' &&
        c.lastBidStrain == c.lastCallStrain && ourSideMadeJumpBid() &&
        c.lastCallSuitLength >= 2) {
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(c.lastCallStrain);
        return bidAsHeld(c, c.lastCallStrain);
    }
    return ConventionRoute::next();
}

// R30. Our own six-card suit: game in a major headed by ace-king-queen above partner's suit.
ConventionRoute ourOwnLongSuit(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (combined() < 10 || c.longLength < 6 || g.callLevel > '3') return ConventionRoute::next();
    const bool solidMajor = combined() >= 13 && cardOf(c.longSuitLetter, 3) == kQueen &&
                            isMajorLetter(c.longSuitLetter) &&
                            c.longSuitLetter > c.lastCallStrain;
    return bidAndEnd(c, solidMajor ? '4' : '1', c.longSuitLetter);
}

// R31. Raise partner's last-bid major: game with three cards, or under Acol three with four
// cards and game with more.
ConventionRoute raisePartnersMajor(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!isMajorLetter(c.lastBidStrain) || !bidNotOurs() || g.callLevel != '2' ||
        c.lastCallSeat != kDoubledMark || !highSuitShort(c)) {
        return ConventionRoute::next();
    }
    const bool values = combined() >= 14 || (combinedBetween(11, 13) && ourConvention("myT12_14"));
    const std::int32_t support = lengthInOurLastBidSuit();
    if (!values) return ConventionRoute::next();
    if (!ourConvention("myACOLF")) {
        if (support >= 3) return raiseAndBid(c, '4', c.lastBidStrain);
    } else if (support >= 4) {
        return raiseAndBid(c, support == 4 ? '3' : '4', c.lastBidStrain);
    }
    return ConventionRoute::next();
}

// R32. Notrump over their bid with a balanced 10 and a good stopper.
ConventionRoute notrumpOverTheirBid(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (bidNotOurs() && g.callLevel == '2' && c.lastCallSeat == kDoubledMark &&
        highSuitShort(c) && g.bidderHcp >= 10 && isBalanced() && checkTheirJacobyTransfer(true) &&
        theirHighestSuitBid() != kNoStrain) {
        return bidAsHeld(c, kNotrumpLetter);
    }
    return ConventionRoute::next();
}

// R33. Our own long suit, partner's last bid, over their two-level bid.
ConventionRoute longSuitOverTwoLevelBid(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.theirBidLevel == '2' && c.theirBidStrain != c.lastBidStrain &&
        c.longSuitLetter != c.highSuit && c.longLength >= 5 &&
        c.longSuitLetter == c.lastBidStrain && bidNotOurs() && g.callLevel == '2' &&
        isDoubledMark(c.lastCallSeat) && highSuitShort(c) && combined() >= 16) {
        raiseOurHighestSuitBid(kNoStrain);
        return raiseAndBid(c, '1', c.longSuitLetter);
    }
    return ConventionRoute::next();
}

// R34. 3NT with a balanced 13 and a good stopper.
ConventionRoute threeNotrump(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!isPartner(g.callBidder) && g.callLevel == '2' && checkTheirJacobyTransfer(true) &&
        isBalanced() && isDoubledMark(c.lastCallSeat) && highSuitShort(c) && g.bidderHcp >= 13) {
        setJumpShift(kNotrumpLetter);
        return bidAndEnd(c, '3', kNotrumpLetter);
    }
    return ConventionRoute::next();
}

// R35. Rebid partner's suit with four cards headed by the jack or better.
ConventionRoute rebidPartnersFourCardSuit(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (bidNotOurs() && g.callLevel == '2' && isDoubledMark(c.lastCallSeat) && highSuitShort(c) &&
        combined() >= 13 && theirHighestSuitBid() != kNoStrain && c.highSuit != c.lastBidStrain &&
        lengthInOurLastBidSuit() == 4 && cardOf(c.lastBidStrain, 1) >= kJack) {
        return bidAsHeld(c, c.lastBidStrain);
    }
    return ConventionRoute::next();
}

// R36. Our major: the cheapest, game with shortness after partner's redouble of our one-level
// major, else a jump to three.
ConventionRoute ourMajorAtItsLevel(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!bidNotOurs() || g.callLevel != '2' || !isDoubledMark(c.lastCallSeat) ||
        !highSuitShort(c) || combined() < 9) {
        return ConventionRoute::next();
    }
    if (combined() <= 12 || c.lastCallSeat != kRedoubledMark || c.savedALevel != '1') {
        return bidAndEnd(c, '1', c.highSuit);
    }
    if (combinedBetween(13, 18) && shortSomewhere()) return bidAndEnd(c, '4', c.highSuit);
    setOurJumpBid();
    return bidAndEnd(c, '3', c.highSuit);
}

// R37. After partner's redouble: our major, a jump to three with 9 over their one-level bid.
ConventionRoute afterPartnersRedouble(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel > '4' || isPartner(g.callBidder) || g.callBidder == kRedoubledMark ||
        isActing(g.callBidder) || c.lastCallSeat != kRedoubledMark) {
        return ConventionRoute::next();
    }
    if (combined() <= 8 || g.callLevel != '1') return bidAndEnd(c, '1', c.highSuit);
    setOurJumpBid();
    return bidAndEnd(c, '3', c.highSuit);
}

// R39. A new suit with values when partner's suit is short here.
ConventionRoute newSuitWithValues(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.highSuit != kNoStrain || g.bidderPoints < 13 || g.callLevel > '3' ||
        isActing(g.callBidder) || c.lastCallSuitLength > 1 || c.lastBidStrain != c.lastCallStrain) {
        return ConventionRoute::next();
    }
    const char suit = unbidMajorOrGoodSuit();
    if (suit == kNoStrain) return ConventionRoute::next();
    setOurSideFlagB();
    return bidAndEnd(c, '1', suit);
}

// R40. Notrump over their bid after partner's support double: a jump to 2NT over one level.
ConventionRoute notrumpAfterSupportDouble(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.highSuit == kNoStrain || g.bidderHcp < 10 || g.callLevel > '2' ||
        isActing(g.callBidder) || c.lastCallSuitLength > 4 || c.lastCallSeat != kDoubledMark ||
        !belowMajors(c.lastBidStrain) || !checkTheirJacobyTransfer(false)) {
        return ConventionRoute::next();
    }
    if (g.callLevel == '1') {
        setJumpShift(kNotrumpLetter);
        return bidAndEnd(c, '2', kNotrumpLetter);
    }
    return bidAndEnd(c, '1', kNotrumpLetter);
}

// R41. Over their one-level double: notrump with a stopper, else our major; a forcing jump to
// 2NT with 13 and no void.
ConventionRoute overTheirOneLevelDouble(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel != '1' || c.highSuit == kNoStrain || !highSuitShort(c) ||
        g.callBidder != kDoubledMark || c.lastCallSeat != kDoubledMark) {
        return ConventionRoute::next();
    }
    const char strain = checkTheirTransferOrBrozel(true) ? kNotrumpLetter : c.highSuit;
    if (strain == kNotrumpLetter && g.bidderHcp >= 13 && !hasVoid()) {
        setJumpShift(strain);
        setOurSideFlagB();
        setOurSideGameForcing(1);
        return bidAndEnd(c, '2', strain);
    }
    return bidAndEnd(c, '1', strain);
}

// R42. Partner repeated his suit at the three level and we hold four cards of it.
ConventionRoute partnersSuitAtThreeLevel(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.highSuit == kNoStrain && combined() >= 9 && isPartner(g.callBidder) &&
        g.callLevel == '3' && c.lastCallSuitLength >= 4 && c.lastBidStrain == c.lastCallStrain) {
        return decidedRaise(c, '1', c.lastCallStrain);
    }
    return ConventionRoute::next();
}

// R43. Our major again: with six of a major (a jump over one level), or with slam values and
// real shortness.
ConventionRoute ourLongMajorOrShortness(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!isMajorLetter(c.highSuit) || combined() < 11 || isPartner(g.callBidder) ||
        c.lastBidStrain == c.lastCallStrain) {
        return ConventionRoute::next();
    }
    const bool lowEnough =
        g.callLevel <= '2' || (g.callLevel == '3' && g.callStrain < c.highSuit);
    if (lowEnough && c.longLength >= 6 && isMajorLetter(c.longSuitLetter)) {
        if (c.savedALevel == '1' && g.callLevel == '1') {
            setOurJumpBid();
            return decidedBid(c, '3', c.highSuit);
        }
        return decidedBid(c, '1', c.highSuit);
    }
    const bool shortnessLevel =
        g.callLevel <= '3' || (g.callLevel == '5' && g.callStrain < c.highSuit);
    if (combined() >= 16 && shortnessLevel && lowOrAceShortness()) {
        return bidAndEnd(c, '1', c.highSuit);
    }
    return ConventionRoute::next();
}

// R44, sixth case. A good long suit when partner's suit is short: a six-card suit again; with
// five, another good suit or the longer suit nobody has named. Finding no suit makes no call.
ConventionRoute goodLongSuit(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.longSuitLetter == c.theirBidStrain || c.longLength < 5 || g.callLevel > '2' ||
        c.longSuitLetter <= c.lastCallStrain || c.lastCallSuitLength > 1 ||
        cardOf(c.longSuitLetter, 1) < kQueen || cardOf(c.longSuitLetter, 2) < kTen) {
        return ConventionRoute::next();
    }
    if (c.longLength != 5) return bidAsHeld(c, c.longSuitLetter);
    char suit = unbidSuitFiveOrGoodFour();
    if (suit == kNoStrain) {
        const Flag chosenBefore = c.callChosen;
        suit = longerRemainingSuit(c.callChosen);
        // With no suit left to name there is no call to make: the choice is undone.
        if (suit == kNoStrain) {
            c.callChosen = chosenBefore;
            return ConventionRoute::next();
        }
    }
    setOurSideFlagB();
    return bidAsHeld(c, suit);
}

// R44. Simple bids when the opponents have stopped or partner's suit fits; each ends decided.
ConventionRoute simpleRaises(ConventionContext& c) {
    AGlobal& g = sharedGlobal();
    const bool newSuitByPartner = c.lastBidStrain != c.lastCallStrain;
    const std::int32_t points = combined();
    // Partner's new suit at the three level with four cards of it.
    if (newSuitByPartner && g.callLevel == '3' && !rhoPassedSinceMyBid() && rhoIsPassedHand() &&
        c.lastCallSuitLength >= 4 && points >= 9) {
        return decidedRaise(c, '1', c.lastCallStrain);
    }
    // Our major again over partner's new suit when they have passed.
    if (newSuitByPartner && g.callLevel == '2' && rhoPassedSinceMyBid() && rhoIsPassedHand() &&
        !hasFiveCards(c.lastBidStrain) && c.lastCallSuitLength <= 3) {
        return decidedRaise(c, '1', c.savedAStrain);
    }
    if (newSuitByPartner && c.savedAStrain == c.highSuit && g.callLevel <= '3' &&
        lengthInOurLastBidSuit() >= c.lastCallSuitLength && rhoPassedSinceMyBid() &&
        rhoIsPassedHand()) {
        return decidedBid(c, '1', c.savedAStrain);
    }
    // Our major with a long suit when they have bid to the three level.
    const bool longOverThreeLevel =
        c.lastCallSuitLength <= 3 && c.longLength >= 6 &&
        (g.callLevel == '3' || (g.callLevel == '4' && c.longSuitLetter > g.callStrain));
    if (c.highSuit == kNoStrain && c.lastBidStrain < c.lastCallStrain &&
        c.lastCallStrain != kNotrumpLetter && c.theirSavedLevel >= '3' && longOverThreeLevel &&
        points >= 9) {
        return decidedBid(c, '1', c.savedAStrain);
    }
    // Our major over their bid below it, with five cards of our last call's suit.
    if (g.callLevel <= '4' && !isPartner(g.callBidder) && !isActing(g.callBidder) &&
        !isDoubledMark(g.callBidder) && g.callStrain < c.highSuit &&
        c.lastBidStrain != c.highSuit && isPartner(c.lastBidSeat) &&
        workRank(g.curSuit, 5) != kNoCard && points >= 14) {
        return bidAsHeld(c, c.highSuit);
    }
    // A good long suit.
    if (const ConventionRoute route = goodLongSuit(c);
        route.kind != ConventionRoute::Kind::NextGroup) {
        return route;
    }
    // Our major over their five-level bid in our void, or a passed hand's over partner's bid.
    const bool overTheirFiveLevel = !isPartner(g.callBidder) && g.callStrain < c.highSuit &&
                                    g.callBidder != kDoubledMark && !isActing(g.callBidder) &&
                                    g.callLevel == '5' && points >= 15 &&
                                    suitWithLength(0) == g.callStrain;
    const bool passedHandOverPartner = isPartner(g.callBidder) && g.callStrain < c.highSuit &&
                                       c.lastCallSuitLength <= 4 && g.callLevel <= '3' &&
                                       points >= 6 && isPassedHand();
    if (overTheirFiveLevel || passedHandOverPartner) return bidAsHeld(c, c.highSuit);
    // Partner's major repeated at the three level over their three-level bid.
    if (c.lastCallLevel == '3' && c.highSuit == kNoStrain && c.lastCallSuitLength >= 3 &&
        isMajorLetter(c.lastCallStrain) && c.lastCallStrain == c.lastBidStrain &&
        c.savedALevel == '1' && c.theirBidLevel == '3' && points >= 10) {
        raiseOurHighestSuitBid(c.lastCallStrain);
        return bidAsHeld(c, c.lastCallStrain);
    }
    // Partner's other major at the three level, with four of it and shortness in their suit.
    const char theirs = theirLastBidStrain();
    if (c.lastCallLevel == '3' && isMajorLetter(c.lastBidStrain) &&
        isMajorLetter(c.lastCallStrain) && c.lastBidStrain != c.lastCallStrain &&
        lengthOfSuit(partnerLastCallStrainIndex()) == 4 && lengthInOurLastBidSuit() <= 3 &&
        points >= 10 && c.theirBidSeat != kUnset &&
        (suitWithLength(1) == theirs || suitWithLength(0) == theirs)) {
        raiseOurHighestSuitBid(kNoStrain);
        raiseOurHighestSuitBid(c.lastCallStrain);
        return bidAsHeld(c, c.lastCallStrain);
    }
    // Our five-card suit over their three-level bid below it.
    if (c.highSuit != kNoStrain && c.highSuit != c.lastBidStrain && bidNotOurs() &&
        g.callLevel == '3' && c.lastCallSeat == kDoubledMark && hasFiveCards(c.highSuit) &&
        c.highSuit > g.callStrain &&
        (points >= 10 || (combinedBetween(7, 9) && ourConvention("myT12_14")))) {
        return bidAsHeld(c, c.highSuit);
    }
    // Our long suit after partner's redouble.
    if (c.highSuit == kNoStrain && isPartner(g.redoublerLetter) && rhoIsPassedHand() &&
        !isPartner(g.callBidder) && g.callLevel <= '2' && points >= 9 && c.longLength >= 5 &&
        playingTricksLongSuit() + c.longLength >= 8) {
        return bidAsHeld(c, c.longSuitLetter);
    }
    return ConventionRoute::next();
}

// R22, R23. Partner's 4NT after our major and the support sequence, with the opponents bidding
// on (R22) or the ask marked as partner's (R23): the ace answer, kept as our saved call E
// whether or not it made a call. R22 too answers only a 4NT on record as partner's ace ask: a
// natural 4NT answered by steps would show aces nobody asked for.
ConventionRoute answerFourNotrumpAfterSupport(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool sequence = ourConvention("mySupportDbF") && isMajorLetter(c.savedAStrain) &&
                          c.savedALevel <= '2' && isActing(c.lastBidSeat) &&
                          c.lastCallLevel == '4' && c.lastCallStrain == kNotrumpLetter &&
                          lhoIsPassedHand();
    if (!sequence) return ConventionRoute::next();
    // R22 with the opponents bidding on over our major, R23 without: either way only a 4NT on
    // record as partner's ace ask is answered.
    if (!isPartner(g.auctionLetterPair[2])) return ConventionRoute::next();
    replyToPartnersAceAsk(c.callChosen);
    saveCallE();
    c.decided = 1;
    return ConventionRoute::ended();
}

// R38. Partner's four-level ace ask (4C Gerber, 4NT Blackwood) is answered; unanswered, the
// side stops and the tail goes on from its Michaels rules.
ConventionRoute answerFourLevelAsk(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool asked = c.lastCallLevel == '4' &&
                       ((c.lastCallStrain == kClubLetter && isPartner(g.auctionLetterPair[1])) ||
                        (c.lastCallStrain == kNotrumpLetter && isPartner(g.auctionLetterPair[2])));
    if (!asked) return ConventionRoute::next();
    replyToPartnersAceAsk(c.callChosen);
    if (c.callChosen) {
        c.decided = 1;
        return ConventionRoute::ended();
    }
    return passThenTail(c, kTailMichaels);
}

using Rule = ConventionRoute (*)(ConventionContext&);

ConventionRoute firstMatch(ConventionContext& c, std::initializer_list<Rule> rules) {
    for (const Rule rule : rules) {
        const ConventionRoute route = rule(c);
        if (route.kind != ConventionRoute::Kind::NextGroup) return route;
    }
    return ConventionRoute::next();
}

}  // namespace

ConventionRoute supportDoubleContinuations(ConventionContext& c) {
    // R22, R23. Partner's 4NT in the support sequence, ahead of the situation test.
    const ConventionRoute answer = answerFourNotrumpAfterSupport(c);
    if (answer.kind != ConventionRoute::Kind::NextGroup) return answer;
    if (!groupApplies(c)) return ConventionRoute::next();

    // R24 to R27.
    ConventionRoute route = firstMatch(c, {partnerRaisedOurMajor, splinterAfterRedouble,
                                           gameOrAskInFiveCardMajor, notrumpWithWeakBalancedHand});
    if (route.kind != ConventionRoute::Kind::NextGroup) return route;

    // R31 to R37 with a suit of ours named; R28 to R30 without one, over partner's suit.
    if (c.highSuit != kNoStrain) {
        route = firstMatch(c, {raisePartnersMajor, notrumpOverTheirBid, longSuitOverTwoLevelBid,
                               threeNotrump, rebidPartnersFourCardSuit, ourMajorAtItsLevel,
                               afterPartnersRedouble});
    } else if (c.lastCallStrain != kNoStrain) {
        route = firstMatch(c, {raisePartnersSuit, repeatAfterPartnersJump, ourOwnLongSuit});
    }
    if (route.kind != ConventionRoute::Kind::NextGroup) return route;

    // R38 to R44.
    route = firstMatch(c, {answerFourLevelAsk, newSuitWithValues, notrumpAfterSupportDouble, overTheirOneLevelDouble,
                           partnersSuitAtThreeLevel, ourLongMajorOrShortness, simpleRaises});
    if (route.kind != ConventionRoute::Kind::NextGroup) return route;

    // R45. Partner bid their suit: the tail's replies; otherwise the side stops, and the tail
    // goes on from its Michaels rules.
    if (c.lastCallStrain == c.theirBidStrain) return ConventionRoute::tailFrom(kTailFirstReplies);
    return passThenTail(c, kTailMichaels);
}
