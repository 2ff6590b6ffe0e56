// Light openings by the rule of twenty: under ACOL the ACOL suit choice, otherwise each
// five-card suit in turn through the one-of-a-suit choice, with a weak five-card minor turned
// into a pass; then the fallback choice.
#include "engine/bidding/framework/opening_suit_rules.h"
#include "engine/bidding/opening/fallback_choice.h"
#include "engine/bidding/opening/first_call_state.h"
#include "engine/bidding/opening/notrump_range.h"
#include "engine/bidding/opening/one_suit_opening.h"
#include "engine/core/auction_position.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"

namespace {

// The count test, with the part (a) kept apart for the ACOL rule's extra condition.
struct CountTest {
    bool a = false;
    bool b = false;
    bool c = false;
    bool d = false;
    bool e = false;
};

CountTest countTest(const FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    const bool acol = ourConvention("myACOLF");
    CountTest t;
    t.a = g.bidderExtraPoints >= 2 && lengthPointsCount() >= 20;
    t.b = g.levelBasic && g.bidderExtraPoints >= 3 && g.bidderPoints >= 13;
    t.c = g.levelAdvanced && kingsAndAcesCheck();
    t.d = g.levelAdvanced && !acol && adjustedLengthPointsCount() >= 22;
    t.e = g.levelAdvanced && !acol && adjustedLengthPointsCount() >= 21 && !s.weVulnerable &&
          theirSideVulnerable();
    return t;
}

// A weak five-card minor opened beside a better unbid suit: the seat passes instead.
bool weakMinorOpening(const FirstCallState& s) {
    const AGlobal& g = sharedGlobal();
    if (!s.decided || s.longLength != 5 || s.theirBidder != kUnset) return false;
    const Rank top = longSuitCard(s, 1);
    const Rank limit = g.levelAdvanced ? kJack : kNine;
    const char other = unbidSuitFiveOrGoodFourExcept();
    return s.longSuit >= kClubs && top <= limit && firstSideSuitWithHonour() == kNoStrain &&
           g.bidderPoints <= 12 &&
           (other > s.bidStrain || (other == kClubLetter && s.bidStrain == kDiamondLetter));
}

}  // namespace

void ruleOfTwentyOpenings(FirstCallState& s) {
    AGlobal& g = sharedGlobal();
    if (s.decided) return;
    const bool allowed = !setBalancingFlag() && !g.keepContractMark;
    const CountTest t = countTest(s);
    const bool lengthOrValues = s.longLength <= 6 || g.bidderHcp >= 10;
    // 1. ACOL: the ACOL suit choice.
    if (allowed && ourConvention("myACOLF") && ((t.a && lengthOrValues) || t.b || t.c) &&
        !compareAuctionRecords()) {
        chooseOpeningSuit(s.decided, s.bidStrain);
    }
    // 2. Without ACOL: each five-card suit in turn.
    const bool anyCount = t.a || t.b || t.c || t.d || t.e;
    if (allowed && !ourConvention("myACOLF") && !s.decided && anyCount && lengthOrValues) {
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            g.curSuit = suit;
            const bool strongEnough = (!g.levelAdvanced || s.losers <= 14 || g.bidderHcp >= 13 ||
                                       kingsAndAcesCheck() || chooseUnbidSuit() != kNoStrain) &&
                                      (s.losers <= 12 || g.bidderHcp >= 12 || kingsAndAcesCheck() ||
                                       unbidSuitFiveOrGoodFourExcept() == kNoStrain ||
                                       unbidSuitFiveOrGoodFourExcept() <= s.longSuitLetter);
            if (!s.decided && suit != s.theirStrainIndex && currentSuitHasFiveTop() &&
                strongEnough) {
                oneSuitOpeningChoice(s.bidStrain, s.decided);
            }
            // The weak minor guard.
            if (weakMinorOpening(s)) {
                s.passNow = true;
                return;
            }
        }
    }
    // 3. The fallback choice.
    if (!s.decided && !g.keepContractMark && !setBalancingFlag()) {
        firstCallFallbackChoice(s.bidStrain, s.decided, s.shapeFlag);
    }
}
