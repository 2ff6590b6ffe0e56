// The last groups of the responder's first bid, in order: the response by partner's suit and its
// tail, then group F (the raises of partner's major with 6 to 10 combined) and group G (the
// responses to one club with 9 to 12 points). Each runs only while no call is chosen.
#include "engine/bidding/continuations/competitive_response_last_groups.h"

#include "engine/core/auction_position.h"
#include "engine/core/conventions.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/valuation.h"

namespace {

bool acol() {
    return ourConvention("myACOLF");
}

// Group F runs on partner's major (the suit cursor on it) with 6 to 10 combined: up to the
// three level, or at the four level over their lower bid with 9 combined unless we are the
// passed dealer behind a passed left-hand opponent.
bool groupFRuns(const CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t combined = g.combinedPoints;
    if (c.decided || (g.curSuit != kSpades && g.curSuit != kHearts) || combined < 6 ||
        combined > 10) {
        return false;
    }
    return g.callLevel <= '3' || (g.callLevel == '4' && g.callStrain < c.callStrain &&
                                  combined >= 9 && !dealerPassedAndLhoPassed());
}

// F1 with three trumps: a flat Advanced hand with 9 HCP, a weak trump holding and their suit
// stopped bids notrump (at the level last written).
bool flatHandNotrump(CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    if (c.support != 3 || !g.levelAdvanced || workRank(g.curSuit, 1) > kTen || g.bidderHcp < 9 ||
        notFour333() != 0 || !checkTheirTransferOrBrozel(true)) {
        return false;
    }
    c.strain = kNotrumpLetter;
    c.decided = 1;
    return true;
}

// F1: the level of the raise. Game (forcing) with six trumps at the Advanced level, or five
// and few losers outside Acol; the jump with four trumps after their bid; else the cheapest.
char majorRaiseLevel(const CompetitiveResponseContext& c) {
    const AGlobal& g = sharedGlobal();
    const bool major = isMajorLetter(c.callStrain);
    if (g.levelAdvanced && c.support >= 5 && major && g.callLevel <= '3' &&
        (c.support >= 6 || (!acol() && losingTrickCount() < 20))) {
        return '4';
    }
    if (g.levelAdvanced && c.support >= 4 && g.callLevel == '1' && g.callBidder != 'D' &&
        theirSeatMark() != kUnset && !acol()) {
        return '3';
    }
    return '1';
}

// Group F: the raise of partner's major with 6 to 10 combined.
void weakMajorRaise(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const bool threeTrumps = c.support == 3 && g.bidderHcp >= 5 && isMajorLetter(c.callStrain) &&
                             g.callLevel == '1' && !acol();
    if (c.support < 4 && !threeTrumps) return;
    // F1, three trumps: the flat hand's notrump.
    if (flatHandNotrump(c)) return;
    // F1. The passed dealer behind a passed left-hand opponent, with a minimum: pass.
    if (c.support <= 4 && g.combinedPoints <= 8 && dealerPassedAndLhoPassed()) {
        c.passNow = 1;
        c.decided = 1;
        return;
    }
    // F1. The raise.
    const char level = majorRaiseLevel(c);
    if (level == '4') c.forcingMade = 1;
    if (level == '3') setOurJumpBid();
    responseBid(c, level, c.callStrain);
    raiseOurHighestSuitBid(c.callStrain);
    g.responseMeaningA = 1;
    g.bidDecidedFlag = 1;
}

// G1. Opposite one club with 9 to 12 points: a long club suit jumps to three clubs; else the
// first four-card suit of spades, hearts and diamonds above their call.
void suitOppositeOneClub(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    if (c.theirCallStrain == kNoStrain || c.decided || g.callLevel != '1' || points < 9 ||
        points > 12) {
        return;
    }
    if (c.longSuit == kClubLetter && (c.longLen >= 7 || (c.longLen == 6 && acol()))) {
        c.strain = kClubLetter;
        setOurJumpBid();
        g.newBidLevel = '3';
        raiseOurHighestSuitBid(kClubLetter);
        c.decided = 1;
        return;
    }
    g.newBidLevel = '1';
    for (const char suit : {kSpadeLetter, kHeartLetter, kDiamondLetter}) {
        if (lengthOf(suit) >= 4 && suit > c.theirCallStrain) {
            c.strain = suit;
            c.decided = 1;
            c.raiseMade = 1;
            return;
        }
    }
}

// G2. Opposite one club with 9 to 12 points and no suit chosen: notrump with a balanced hand
// (their suit stopped and not held five long); 2NT, a jump shift, with 11 or 12 at the one
// level or a flat 10.
void notrumpOppositeOneClub(CompetitiveResponseContext& c) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    if (c.decided || points < 9 || points > 12) return;
    g.newBidLevel = '1';
    const bool shortSuit =
        lengthOf(kSpadeLetter) < 4 || lengthOf(kHeartLetter) < 4 || lengthOf(kDiamondLetter) < 4;
    const bool theirSuitHeld = c.theirStrain == kUnset ||
                               (lengthOf(c.theirStrain) < 5 && checkTheirTransferOrBrozel(true));
    if (!shortSuit || !isBalanced() || !theirSuitHeld) return;
    c.strain = kNotrumpLetter;
    if ((g.callLevel == '1' && points >= 11) || (points == 10 && notFour333() == 0)) {
        g.newBidLevel = '2';
        setJumpShift(kNotrumpLetter);
    }
    c.decided = 1;
    c.raiseMade = 1;
}

}  // namespace

void lastResponseGroups(CompetitiveResponseContext& c) {
    if (c.decided) return;
    // Group E. The response by partner's suit; the Drury stop and some long suits end here.
    if (responseByPartnersSuit(c) == ResponseFlow::End) return;
    // T1 to T5. The common tail.
    responseTail(c);
    // Group F. The raise of partner's major with 6 to 10 combined.
    if (groupFRuns(c)) weakMajorRaise(c);
    // Group G. Partner's one club with 9 to 12 points.
    if (c.callStrain != kClubLetter || c.callLevel != '1') return;
    // G1. A long club suit, or a four-card suit above their call.
    suitOppositeOneClub(c);
    // G2. Notrump.
    notrumpOppositeOneClub(c);
}
