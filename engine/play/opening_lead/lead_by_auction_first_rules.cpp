// The first leads read from the auction type: the suit above the opponents' transfer, trump
// leads when the opponents' auction shows a fit or a sacrifice, and a side singleton.
#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"
#include "engine/play/opening_lead/lead_auction_picks.h"
#include "engine/play/opening_lead/lead_by_auction_rules.h"
#include "engine/play/opening_lead/lead_pattern_tests.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_summary.h"
#include "engine/play/support/void_suit_pickers.h"

namespace {

bool ourSideSilent(const AuctionLeadState& s) {
    return !isSetLetter(s.ob);
}

int trumpLength(const AuctionLeadState& s) {
    return seatLengthIn(s.trumps);
}

Rank topTrump(const AuctionLeadState& s) {
    return topOf(s.trumps);
}

// The suit ranking directly above a suit strain, clubs above spades.
Suit suitAboveStrain(char strain) {
    switch (strain) {
        case kClubLetter:
            return kDiamonds;
        case kDiamondLetter:
            return kHearts;
        case kHeartLetter:
            return kSpades;
        case kSpadeLetter:
            return kClubs;
        default:
            return kNoSuit;
    }
}

// The leader's trump lead: the lowest trump, noted for the defence.
bool leadLowTrump(AuctionLeadState& s) {
    return leadLowest(s, s.trumps);
}

// 1. Over the opponents' transfer, with our side silent and the vulnerability right: the suit
// above the one they named, the top from the queen up, else the lowest.
void leadAboveTheirTransfer(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    const bool vulnerabilityAllows = ourSideVulnerable() || !theirSideVulnerable();
    if (!g.levelAdvanced || g.callLevel > '5' || g.auctionLetters[4] == ' ' ||
        g.auctionLetters[3] != rhoSeatLetter() || !ourSideSilent(s) ||
        g.partnerContractStrain == 0 || !vulnerabilityAllows) {
        return;
    }
    const Suit suit = suitAboveStrain(s.as);
    if (!inSuitRange(suit) || seatLengthIn(suit) == 0) return;
    const int slot = topOf(suit) >= kQueen ? 1 : lowestSlot(suit);
    if (!leadCard(s, suit, slot)) return;
    g.defencePlanSuit = suit;
    g.defencePlanSeat = g.curSeat;
    g.defencePlanFlag = 1;
}

// 2. Their top suit named in another call while the leader holds its top honours and our side
// named nothing: a low trump to cut the ruffs.
void leadTrumpOverStrongTopInTheirSuit(AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    if (g.levelAdvanced && s.tb == ' ' && theirHighestSuitFromOtherCall() &&
        trumpLength(s) > 0 && holdsStrongTopInTheirSuit() && ourHighestSuitBid() == kNoStrain) {
        leadLowTrump(s);
    }
}

// 3. Ace and two small trumps against a shown second suit: the lowest of the three, unless their
// rebid suit is better led.
void leadLowFromAceThirdOfTrumps(AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced) return;
    if (ourSideFlagF() && s.ts == kClubLetter) return;
    const bool opponentRebidOurSuit =
        s.ts == s.os && (s.tb == lhoSeatLetter() || s.tb == rhoSeatLetter());
    if (opponentRebidOurSuit || !theirHighestSuitFromOtherCall()) return;
    const Suit lastSuit = suitOfStrainLetter(s.ts);
    const bool lastSuitAllows =
        lastSuit == s.trumps || seatLengthIn(lastSuit) < 4 || topOf(lastSuit) >= kTen;
    if (trumpLength(s) == 3 && topTrump(s) == kAce && seatRankIn(s.trumps, 2) < kJack &&
        ourHighestSuitBid() == kNoStrain && s.ts > kClubLetter && s.ts <= kNotrumpLetter &&
        lastSuitAllows) {
        // Their repeated first suit, five long here, asks partner for another suit instead.
        if (g.callLevel <= '5' && leadFromRebidSuitWithSignal()) {
            s.decided = 1;
            return;
        }
        leadCard(s, s.trumps, 3);
    }
}

// 4. The leader, marked by an overcall or a weak jump overcall, is void in a side suit: a two or
// three from the longest suit asks partner for the ruff.
void leadLowForTheVoid(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced) return;
    if (g.overcallMark != g.actingLetter && g.weakJumpOvercallLetter() != g.actingLetter) return;
    if (!pickSideSuitSeatIsVoidIn() || g.workSuitLengths[s.trumps] == 0) return;
    g.chosenSuit = s.longest;
    if (!inSuitRange(s.longest)) return;
    const Rank lowest = seatRankIn(s.longest, lowestSlot(s.longest));
    if (lowest < kTwo || lowest > kTwo + 1) return;
    const Suit voidSuit = voidSuitToShow();
    if (!inSuitRange(voidSuit) || !leadLowest(s, s.longest)) return;
    g.signalSuit = voidSuit;
    recordSeatSuit();
}

// 5. They bid on to a high contract in their suit over our bidding: a trump, from ace-headed
// trumps at the five level and up, or from three small trumps against a raised first suit.
void leadTrumpAgainstTheirCompetitiveRaise(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || g.callStrain != s.ts || ourSideSilent(s)) return;
    const bool aceHeaded =
        g.callLevel >= '5' && trumpLength(s) >= 2 && topTrump(s) == kAce &&
        (s.ts == kHeartLetter || s.ts == kSpadeLetter || s.ts == kNotrumpLetter) &&
        (s.tl >= '3' || ourSideFlagF());
    const bool smallTrumps = (g.callLevel == '4' || g.callLevel == '5') && trumpLength(s) >= 3 &&
                             topTrump(s) <= kNine && s.as == s.theirTop && s.al > '3' &&
                             isLevelChar(s.al);
    if (!aceHeaded && !smallTrumps) return;
    if (!leadLowTrump(s)) return;
    g.leadMemo = s.trumps;
    g.defencePlanSuit = s.trumps;
    g.defencePlanSeat = g.curSeat;
    g.defencePlanFlag = smallTrumps ? 0 : 1;
}

// 6. Their major game after a minor rebid we hold well: a small trump to stop the ruffs.
void leadTrumpOverTheirMinorRebid(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (!g.levelAdvanced || !ourSideSilent(s) || g.callLevel != '4') return;
    const Suit lastSuit = suitOfStrainLetter(s.ts);
    const bool minorRebid = (s.ts == kClubLetter || s.ts == kDiamondLetter) && s.ts != s.theirTop;
    if (trumpLength(s) >= 3 && topTrump(s) <= kNine &&
        (s.theirTop == kHeartLetter || s.theirTop == kSpadeLetter) && minorRebid &&
        s.as != s.theirTop && seatLengthIn(lastSuit) >= 4 && topOf(lastSuit) == kAce &&
        seatRankIn(lastSuit, 3) >= kTen && theirStage() == 4 && !anOpponentMadeJumpShift() &&
        leadLowTrump(s)) {
        g.leadMemo = s.trumps;
    }
}

// 7. Their 1NT then a part-score in a new suit: a low trump.
void leadTrumpAfterTheirNotrumpOpening(AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    const char dStrain = theirSavedCallD(kCallStrain);
    if (ourSideSilent(s) && trumpLength(s) >= 3 && s.theirTop == kNoStrain &&
        s.as == kNotrumpLetter && s.al == '1' && dStrain != s.ts && dStrain == g.callStrain &&
        !anOpponentMadeJumpShift() && !contractIsGame() &&
        ourSavedCallE(kCallStrain) != kNotrumpLetter) {
        leadLowTrump(s);
    }
}

// 8. Their one-level opening then a part-score in another strain: a trump, the top of three in
// sequence, else the lowest; the sequence and pair rules are then skipped.
void leadTrumpAgainstTheirCorrection(AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    const char dStrain = theirSavedCallD(kCallStrain);
    if (!ourSideSilent(s) || trumpLength(s) < 2 || s.theirTop != kNoStrain ||
        s.as == g.callStrain || s.al != '1' || dStrain == s.ts || dStrain != g.callStrain ||
        anOpponentMadeJumpShift() || contractIsGame()) {
        return;
    }
    const int slot = seatTopInSequence(s.trumps, 3) ? 1 : lowestSlot(s.trumps);
    if (leadCard(s, s.trumps, slot)) s.skipToAdjust = true;
}

// The suit first shown by our side in the suit their first call named, with no king-jack
// suit to lead instead.
bool ourSuitWasTheirFirst(const AuctionLeadState& s) {
    const AGlobal& g = sharedGlobal();
    return ourSeatMark() == g.actingLetter && s.as == s.os && firstShownSuitOfSide() == 0;
}

bool holdsKingJackSuit() {
    AGlobal& g = sharedGlobal();
    const Suit kept = g.chosenSuit;
    const bool found = findKingJackSuit(false);
    g.chosenSuit = kept;
    return found;
}

// 9. A side singleton in a suit nobody named, with small trumps, when the auction leaves time
// for the ruff.
void leadSideSingleton(AuctionLeadState& s) {
    AGlobal& g = sharedGlobal();
    if (!pickSideSingleton()) return;
    const Suit singleton = g.chosenSuit;
    if (isListedSuit(singleton) || topTrump(s) > kNine) return;
    const bool theyBidOn = (isLevelChar(s.tl) && s.tl > '1') || theirSideBidFlag() ||
                           (ourSuitWasTheirFirst(s) && !holdsKingJackSuit());
    if (!theyBidOn || (ourSideFlagF() && isOurStrongTwoBid())) return;
    const bool overOurOpening =
        s.ts == kNotrumpLetter && s.tl == '2' && s.ol == '1' && s.ob == g.actingLetter;
    if (overOurOpening ? theirSeatMark() != ' ' : (isLevelChar(s.tl) && s.tl >= '4')) return;
    if (!leadCard(s, singleton, 1)) return;
    if (topOf(singleton) != kAce || !ourSuitWasTheirFirst(s)) return;
    // The singleton ace: lead from king-jack instead, else the ace asks for that suit back.
    if (findKingJackSuit(false)) {
        leadCard(s, g.chosenSuit, 1);
    } else {
        g.signalSuit = singleton;
        recordSeatSuit();
    }
}

}  // namespace

void leadByAuctionFirstRules(AuctionLeadState& s) {
    const Flag& decided = s.decided;
    leadAboveTheirTransfer(s);
    if (!decided) leadTrumpOverStrongTopInTheirSuit(s);
    if (!decided) leadLowFromAceThirdOfTrumps(s);
    if (!decided) leadLowForTheVoid(s);
    if (!decided) leadTrumpAgainstTheirCompetitiveRaise(s);
    if (!decided) leadTrumpOverTheirMinorRebid(s);
    if (!decided) leadTrumpAfterTheirNotrumpOpening(s);
    if (!decided) leadTrumpAgainstTheirCorrection(s);
    if (!decided) leadSideSingleton(s);
}
