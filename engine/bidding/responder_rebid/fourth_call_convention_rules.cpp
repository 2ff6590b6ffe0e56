#include "engine/bidding/responder_rebid/fourth_call_convention_rules.h"

#include <array>
#include <string_view>

#include "engine/bidding/notrump_defence/defence_later_calls.h"
#include "engine/bidding/opening/first_call_acol_rules.h"
#include "engine/bidding/responder_rebid/convention_tail.h"
#include "engine/bidding/responder_rebid/convention_groups.h"
#include "engine/bidding/responder_rebid/convention_terms.h"
#include "engine/bidding/responder_rebid/fourth_call_tests.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

using namespace convention_rules;

namespace {

// The first tail rules: the replies after three-level interference, and the Michaels rules.
constexpr std::int32_t kTailFirstReplies = 88;
constexpr std::int32_t kTailMichaels = 92;

// Our defences to their 1NT, asked in this order; the first that is on ends the asking.
constexpr std::array<std::string_view, 8> kNotrumpDefences = {
    "myAstroF",       "myBrozelF", "myRpstraF",  "myBeckerF",
    "myCappellettiF", "myLandyF",  "myD_O_N_TF", "myTransf_overF",
};

bool anyNotrumpDefenceOn() {
    for (const std::string_view key : kNotrumpDefences) {
        if (ourConvention(key)) return true;
    }
    return false;
}

// R2. Our side's bid was redoubled by the acting seat: pass a contest that is already high
// enough, or answer as at a first call.
ConventionRoute redoubledAuction(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (!g.auctionFlagA || !isActing(g.redoublerLetter) || !theirSideBidFlag()) {
        return ConventionRoute::next();
    }
    if (c.lastBidLevel >= '3' && !isPartner(g.callBidder) && !isDoubledMark(g.callBidder) &&
        (theirLastBidStrain() == c.lastBidStrain ||
         (c.theirSavedStrain == c.lastBidStrain && c.theirSavedSeat == c.theirBidSeat))) {
        c.passWanted = 1;
    } else if ((c.theirBidStrain == kUnset && g.callLevel >= '4' && !isPartner(g.callBidder) &&
                c.theirSavedSeat == kDoubledMark && !anOpponentHasDoubled()) ||
               partnerHasDoubled()) {
        c.passWanted = 1;
    } else {
        firstCallAcolRules(c.callChosen, c.decided, c.strain);
    }
    if (c.decided) return ConventionRoute::ended();
    if (c.strain == kNoStrain) return ConventionRoute::tailFrom(kTailFirstReplies);
    return bidAndEnd(c, c.strain);
}

// R3. After our take-out double partner answered low: show a four-card major with 7 points,
// counting shortness in their suits. Spades with both majors.
ConventionRoute majorAfterOurDouble(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (belowMajors(c.theirBidStrain) &&
        (c.theirBidStrain == c.theirSavedStrain || c.theirSavedSeat == kUnset) &&
        isActing(ourSeatMark()) && ourSideBidFlag() && c.lastCallLevel <= '2' &&
        c.lastCallSeat == kDoubledMark &&
        g.bidderPoints + shortnessPointsAgainstTheirSuits() >= 7 && holdsFourCardMajor()) {
        return bidAndEnd(c, lengthOf(kSpadeLetter) >= 4 ? kSpadeLetter : kHeartLetter);
    }
    return ConventionRoute::next();
}

// R4. Partner opened 1NT and later bid five of our suit: raise with the values his range
// leaves for slam.
ConventionRoute raiseOfFiveLevelBid(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.lastBidLevel != '1' || c.lastBidStrain != kNotrumpLetter || !isPartner(c.lastBidSeat) ||
        !isPartner(c.lastCallSeat) || !isActing(g.auctionLetters[3]) ||
        c.lastCallStrain != c.highSuit || c.lastCallLevel != '5') {
        return ConventionRoute::next();
    }
    const bool strongRange = ourConvention("myT15_17") || ourConvention("myT16_18");
    if (g.combinedPoints >= 20 || (combinedBetween(17, 19) && strongRange) ||
        (g.combinedPoints == 16 && ourConvention("myT16_18"))) {
        return bidAndEnd(c, c.lastCallStrain);
    }
    return ConventionRoute::next();
}

// Where the defence to their 1NT goes on: nothing chosen returns undecided.
ConventionRoute continueNotrumpDefence(ConventionContext& c) {
    notrumpDefenceContinuation(c.passWanted, c.strain);
    if (c.strain == kNoStrain) return ConventionRoute::ended();
    return bidAndEnd(c, c.strain);
}

// R5. Partner's last call continued our defence to their 1NT: the defence's own rules.
ConventionRoute defenceToTheirNotrump(ConventionContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.auctionLetterPair[1] == kNoStrain && g.auctionLetterPair[2] == kNoStrain &&
        c.theirBidLevel == '1' && c.theirBidStrain == kNotrumpLetter &&
        !isActing(g.auctionLetters[3]) && isPartner(c.lastBidSeat) && isPartner(c.lastCallSeat) &&
        theirSeatMark() == kUnset && anyNotrumpDefenceOn()) {
        return continueNotrumpDefence(c);
    }
    return ConventionRoute::next();
}

// R6. Their 1NT was doubled after our clubs or notrump: Brozel and D.O.N.T. go on.
ConventionRoute defenceAfterDouble(ConventionContext& c) {
    if (c.theirBidLevel == '1' && c.theirBidStrain == kNotrumpLetter &&
        c.lastBidSeat == kDoubledMark &&
        (c.savedAStrain == kClubLetter || c.savedAStrain == kNotrumpLetter) &&
        isPartner(c.lastCallSeat) && theirSeatMark() == kUnset &&
        (ourConvention("myBrozelF") || ourConvention("myD_O_N_TF"))) {
        return continueNotrumpDefence(c);
    }
    return ConventionRoute::next();
}

// R7. Partner bid high in a new suit and we hold at most one ace: no slam interest; the tail
// still acts from its Michaels rules.
ConventionRoute noSlamInterest(ConventionContext& c) {
    if (c.lastBidLevel >= '3' && isPartner(c.lastBidSeat) && c.askState == kUnset &&
        aceCount() <= 1 && isMajorLetter(c.highSuit) && c.lastBidStrain != c.highSuit &&
        !sideCueBidMade()) {
        return passThenTail(c, kTailMichaels);
    }
    return ConventionRoute::next();
}

using ConventionGroup = ConventionRoute (*)(ConventionContext&);

// The main list, in the order the rules are tried; its last group always ends or sends the
// block on to the tail.
constexpr std::array<ConventionGroup, 11> kMainList = {
    redoubledAuction,
    majorAfterOurDouble,
    raiseOfFiveLevelBid,
    defenceToTheirNotrump,
    defenceAfterDouble,
    noSlamInterest,
    majorCompetitionAtThreeLevel,
    supportDoubleContinuations,
    furtherSupportDoubleSituations,
    newMinorForcingAndDrury,
    jacobyAndInvertedMinors,
};

ConventionRoute runMainList(ConventionContext& c) {
    for (const ConventionGroup group : kMainList) {
        const ConventionRoute route = group(c);
        if (route.kind != ConventionRoute::Kind::NextGroup) return route;
    }
    return ConventionRoute::next();
}

}  // namespace

void loadConventionWorkingValues(ConventionContext& c) {
    c.lastCallLevel = ourLastCall(kCallLevel);
    c.lastCallStrain = ourLastCall(kCallStrain);
    c.lastCallSeat = ourLastCall(kCallLetter);
    c.savedALevel = ourSavedCallA(kCallLevel);
    c.savedAStrain = ourSavedCallA(kCallStrain);
    c.savedASeat = ourSavedCallA(kCallLetter);
    c.highSuit = ourHighestSuitBid();
    c.highSuitIndex = ourHighestSuitBidIndex();
    const CallChars lastBid = ourLastBidCopy();
    c.lastBidLevel = lastBid[kCallLevel];
    c.lastBidStrain = lastBid[kCallStrain];
    c.lastBidSeat = lastBid[kCallLetter];
    c.theirBidLevel = theirLastBid(kCallLevel);
    c.theirBidStrain = theirLastBid(kCallStrain);
    c.theirBidSeat = theirLastBid(kCallLetter);
    selectOurLastCallSuit(c.lastCallSuitLength);
    c.theirSavedLevel = theirSavedCallA(kCallLevel);
    c.theirSavedStrain = theirSavedCallA(kCallStrain);
    c.theirSavedSeat = theirSavedCallA(kCallLetter);
    storedAceCountOfSide(c.storedAces);
    c.askState = ourSlamAskState();
    c.savedESeat = ourSavedCallE(kCallLetter);
    ourSideGameForcing(c.gameForcing);
    c.longSuit = longestSuit();
    c.longLength = longestSuitLength();
    c.longSuitLetter = strainChar(c.longSuit);
}

void fourthCallConventionRules(Flag& callChosen, Flag& passWanted, Flag& decided) {
    const AGlobal& g = sharedGlobal();
    decided = 0;
    ConventionContext c(callChosen, passWanted, decided);
    loadConventionWorkingValues(c);

    // R1 First, partner's ace ask (his 4C Gerber or 4NT Blackwood) is answered; an ask left
    // unanswered goes straight to the tail, past the main list.
    const char partner = partnerLetter();
    if (c.lastCallLevel == '4' &&
        ((c.lastCallStrain == kClubLetter && g.auctionLetterPair[1] == partner) ||
         (c.lastCallStrain == kNotrumpLetter && g.auctionLetterPair[2] == partner))) {
        replyToPartnersAceAsk(callChosen);
        if (callChosen) {
            decided = 1;
            return;
        }
        conventionTailRules(c, 0);
        return;
    }

    // 2. The main list.
    const ConventionRoute route = runMainList(c);
    if (route.kind == ConventionRoute::Kind::Ended) return;

    // 3. The tail: from rule route.fromRule when a group sent the block there, from its first
    //    rule when the main list found nothing.
    conventionTailRules(c, route.kind == ConventionRoute::Kind::Tail ? route.fromRule : 0);
}
