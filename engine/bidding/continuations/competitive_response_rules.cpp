#include "engine/bidding/continuations/competitive_response_rules.h"

#include "engine/bidding/continuations/competitive_response_context.h"
#include "engine/bidding/continuations/competitive_response_last_groups.h"
#include "engine/bidding/responses/new_suit_choice.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"

namespace {

// Rule 1. A weak two-suiter without spade support opposite partner's 1S, short of the points
// to bid a new suit at the two level: 1NT (not forcing).
void weakTwoSuiterOverOneSpade(CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    if (g.callLevel == '1' && !ourConvention("myForcing1NTF") && g.bidderPoints >= 10 &&
        g.bidderHcp <= 9 && c.bidStrain == kSpadeLetter && c.support <= 2 &&
        equalTwoSuiterTopSuit() != '0') {
        responseBid(c, '1', kNotrumpLetter);
    }
}

}  // namespace

void readCompetitiveResponseValues(CompetitiveResponseContext& c) {
    const CallChars lastBid = ourLastBidCopy();
    c.bidLevel = lastBid[kCallLevel];
    c.bidStrain = lastBid[kCallStrain];
    c.bidder = lastBid[kCallLetter];
    c.theirCallStrain = theirLastCall(kCallStrain);
    c.theirCallLevel = theirLastCall(kCallLevel);
    c.theirCaller = theirLastCall(kCallLetter);
    c.theirStrain = theirLastBidStrain();
    c.theirIdx = strainIndex(c.theirStrain);
    c.longIdx = longestSuit();
    c.longLen = longestSuitLength();
    c.longSuit = strainChar(c.longIdx);
    c.bidIdx = ourLastBidStrainIndex();
    c.callLevel = ourLastCall(kCallLevel);
    c.callStrain = ourLastCall(kCallStrain);
}

void responseBid(CompetitiveResponseContext& c, char level, char strain) {
    sharedGlobal().newBidLevel = level;
    c.strain = strain;
    c.decided = 1;
}

void responseNewSuit(CompetitiveResponseContext& c) {
    chooseNewSuitResponse(c.stopperCount, c.raiseMade, c.decided, c.strain);
    preferMajorOverMinor(c.decided, c.strain);
}

std::int32_t threeCardSuitWithTwoHonours() {
    const std::int32_t longest = longestSuit();
    const std::int32_t ours = ourLastCallStrainIndex();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == longest || suit == ours) continue;
        if (lengthOfSuit(suit) == 3 && workRank(suit, 2) >= kJack) return suit;
    }
    return 0;
}

void preferMajorOverMinor(Flag decided, char& strain) {
    if (!decided || sharedGlobal().callLevel != '1' || !isMinorLetter(strain)) return;
    const std::int32_t minor = lengthOf(strain);
    const std::int32_t spades = lengthOf(kSpadeLetter);
    const std::int32_t hearts = lengthOf(kHeartLetter);
    if ((spades >= 4 && spades >= minor) || (hearts >= 4 && hearts >= minor)) {
        strain = hearts >= 4 ? kHeartLetter : kSpadeLetter;
        clearOurTwoOverOne();
    }
}

void competitiveResponseRules(std::int32_t stopperCount, std::int32_t support, Flag& raiseMade,
                              Flag& decided, Flag& passNow, Flag& forcingMade, char& strain) {
    passNow = 0;
    CompetitiveResponseContext c{stopperCount, support, raiseMade, decided,
                                 passNow,      forcingMade, strain};
    readCompetitiveResponseValues(c);
    if (c.decided) return;

    // Rule 1. 1NT with a weak two-suiter opposite 1S.
    weakTwoSuiterOverOneSpade(c);
    if (c.decided) return;
    // Rules 2 to 26. The one-level responses of 10 to 18 points.
    oneLevelResponseRules(c);
    // Rules B1 to B6. Notrump, minor support and the limit-raise responses.
    notrumpAndLimitRaiseRules(c);
    // Rules H and C3 to C14. The raises with invitational values.
    invitationalRaiseRules(c);
    // Rules D1 to D12. The penalty double, weak hands and two-suiters.
    weakAndTwoSuiterRules(c);
    // Groups E to G. The response by partner's suit and its tail, the weak major raises and the
    // responses to one club.
    lastResponseGroups(c);
}
