/*
 * Copies the hand's values and our side's calls into one StrongTwoTerms, then derives the
 * cascade's flags from fields already filled. The flags must therefore stay below the reads they
 * use. The result is held by value, so later calls in the auction do not change it.
 */
#include "engine/bidding/framework/strong_two_terms.h"

#include "engine/bidding/framework/cue_bid_controls.h"
#include "engine/bidding/framework/sequence_context.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/valuation.h"

StrongTwoTerms readStrongTwoTerms() {
    AGlobal& g = sharedGlobal();
    StrongTwoTerms t;
    countDealtSuitLengths();
    t.longest = longestSuit();
    loadBidderHandPoints();
    t.dLevel = ourSavedCallD(static_cast<std::int32_t>(kCallLevel));
    t.dStrain = ourSavedCallD(static_cast<std::int32_t>(kCallStrain));
    t.dMark = ourSavedCallD(static_cast<std::int32_t>(kCallLetter));
    t.aLevel = ourSavedCallA(static_cast<std::int32_t>(kCallLevel));
    t.aStrain = ourSavedCallA(static_cast<std::int32_t>(kCallStrain));
    t.aMark = ourSavedCallA(static_cast<std::int32_t>(kCallLetter));
    t.lastStrain = ourLastCall(static_cast<std::int32_t>(kCallStrain));
    // Fills held through the reference; the returned length is not needed.
    selectOurLastCallSuit(t.held);
    t.eLevel = ourSavedCallE(static_cast<std::int32_t>(kCallLevel));
    t.eStrain = ourSavedCallE(static_cast<std::int32_t>(kCallStrain));
    t.eMark = ourSavedCallE(static_cast<std::int32_t>(kCallLetter));
    t.aces = aceCount();
    t.highest = ourHighestSuitBid();
    t.length = longestSuitLength();
    char forcing = 0;
    t.gameForcing = ourSideGameForcing(forcing) != 0;
    t.stayman = ourSideBidStayman() != 0;
    t.longLetter = longestSuitLetter(t.longest);
    t.benjamin = isBenjaminTwoDiamondContext();
    t.strong = partnerBidMeaning();
    t.kings = kingCount();
    t.losers = losingTrickCount();
    t.playingTricks = playingTricksLongSuit();
    t.hasVoid = hasVoid();
    t.hasSingleton = hasSingleton();
    t.bare = singletonHonourNotAce();
    t.cue = sideCueBidMade() != 0;
    t.game = isGameContract();
    // Each finder answers '0' when it has no suit, so one hit is enough.
    t.twoSuiter = equalTwoSuiterTopSuit() != '0' || twoSuiterBidSuit() != '0';
    t.noSuit = t.highest == kNoStrain;
    // False only when no suit is named and strong is set; a rule that later overwrites strong
    // leaves this flag as it was.
    t.open = !t.noSuit || !t.strong;
    t.fourAces = t.aces == 4;
    t.noSuitNoFourAces = t.noSuit && !t.fourAces;
    // Exact opposite of noSuitNoFourAces: with no suit named, three aces give false here and four
    // give true.
    t.suitOrFourAces = !t.noSuit || t.fourAces;
    const char doubledBy = g.doubledContract[kCallLetter];
    // The doubled contract must belong to neither us nor partner, and hold a real level, before
    // partner's double counts.
    t.partnerDoubleStands = g.callBidder == kDoubledMark && doubledBy != g.actingLetter &&
                            doubledBy != partnerLetter() &&
                            isLevelChar(g.doubledContract[kCallLevel]) && partnerHasDoubled();
    // A shared longest suit has length 0, so a 6-6 hand also counts as short.
    t.shortSuit = t.length < 6;
    return t;
}
