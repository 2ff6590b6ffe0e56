// Transfers, Stayman and the major-suit games facing partner's 1NT: the transfer block (T1 to
// T7), the major-suit chain (M1 to M3) and the jump to three of a good major (J1).
#include <cstdint>

#include "engine/bidding/competitive_overcall/overcall_hand_tests.h"
#include "engine/bidding/framework/auction_patterns.h"
#include "engine/bidding/framework/long_suits_over_notrump.h"
#include "engine/bidding/notrump/notrump_response_groups.h"
#include "engine/bidding/notrump/uncontested_notrump_responses.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/side_flags.h"
#include "engine/core/stoppers.h"

namespace {

// The transfer chooser picks the call for the range; it has chosen when it wrote a strain and
// no pass is asked for.
bool transferCall(OneNotrumpResponseContext& ctx) {
    bidAfterNotrumpRange(ctx.strain);
    if (ctx.strain == kNoStrain || ctx.passChosen) return false;
    ctx.decided = 1;
    return true;
}

bool transfersOn() {
    return ourConvention("myJTBF");
}
bool majorsOnly() {
    return ourConvention("myMajOnly");
}

// T2. 3NT with a long minor, stoppers and no void, by the range.
bool longMinorThreeNotrump(OneNotrumpResponseContext& ctx) {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    const bool values = ourConvention("myT12_14") ? hcp >= 13 && hcp <= 15 : hcp >= 10 && hcp <= 12;
    if (!transfersOn() || majorsOnly() || !longestIsMinor(ctx) || ctx.longestSuitLength > 6 ||
        !values || stoppedSuitCount(true) < 3 || hasVoid()) {
        return false;
    }
    ctx.choose('3', kNotrumpLetter);
    return true;
}

// T6. At the Advanced level, 3NT on a six-card minor A-Q with the nine fifth and a minimum.
bool solidishMinorThreeNotrump(OneNotrumpResponseContext& ctx) {
    const std::int32_t hcp = sharedGlobal().bidderHcp;
    const Suit suit = ctx.longestSuit;
    const bool values = (ourConvention("myT16_18") && hcp == 6) ||
                        (ourConvention("myT15_17") && hcp == 7) ||
                        (ourConvention("myT12_14") && hcp == 10);
    if (!sharedGlobal().levelAdvanced || !longestIsMinor(ctx) || lengthOfSuit(suit) != 6 ||
        workRank(suit, 1) != kAce || workRank(suit, 2) != kQueen || workRank(suit, 5) != kNine ||
        !values || hasVoid() || hasSingleton()) {
        return false;
    }
    ctx.choose('3', kNotrumpLetter);
    return true;
}

// The rules T1 to T7 up to the block's end; answers whether the chosen call stands without the
// transfer chooser trying last (T7).
enum class BlockStep { Chosen, TryTransferLast, Ended };

BlockStep transferRules(OneNotrumpResponseContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    const std::int32_t hcp = g.bidderHcp;
    // T1. A long minor without a four-card major, transfers without majors-only.
    if (transfersOn() && !majorsOnly() && !isGameContract() && spades <= 3 && hearts <= 3 &&
        (lengthOfSuit(kClubs) >= 6 || lengthOfSuit(kDiamonds) >= 6) && theirStage() < 2 &&
        transferCall(ctx)) {
        return BlockStep::Chosen;
    }
    // T2. 3NT with a long minor; the transfer chooser may still replace it.
    if (longMinorThreeNotrump(ctx)) return BlockStep::TryTransferLast;
    // T3. 6-4 in the majors with a weak hand.
    if (transfersOn() && !isGameContract() && spades >= 4 && hearts >= 4 &&
        (spades >= 6 || hearts >= 6) &&
        (hcp < 7 || (hcp == 7 && ourConvention("myT15_17")) ||
         (hcp < 11 && ourConvention("myT12_14"))) &&
        transferCall(ctx)) {
        return BlockStep::Chosen;
    }
    // T4. Hearts longer than spades.
    if (!isGameContract() && transfersOn() && spades < hearts && hearts >= 5 && theirStage() < 2 &&
        transferCall(ctx)) {
        return BlockStep::Chosen;
    }
    // T5. Stayman with both majors, not 5-4.
    if (transfersOn() && spades >= 4 && spades <= 6 && hearts >= 4 && hearts <= 6 &&
        g.callLevel <= '2' && ourRangeAtLeast(g.bidderPoints, 11, 8, 7) &&
        !(spades >= 5 && hearts == 4) && !(hearts >= 5 && spades == 4)) {
        markSideUsedStayman();
        ctx.choose('2', kClubLetter);
        return BlockStep::Chosen;
    }
    // T6. Over an opponent's bid above the two level the block ends; else the Advanced 3NT.
    if (!partnersCurrentCall() && g.callLevel > '2') return BlockStep::Ended;
    solidishMinorThreeNotrump(ctx);
    return BlockStep::TryTransferLast;
}

// M1 and M2 share their auction conditions: no transfer answered yet, the right-hand opponent
// passed, no passed hand facing their competition, and room below the three level.
bool majorTransferAuction() {
    const AGlobal& g = sharedGlobal();
    const bool passedFacingCompetition =
        isPassedHand() && ourLastBidCopy()[kCallLetter] == partnerLetter() && theirStage() >= 2 &&
        ourStage() == 1 && !partnersCurrentCall();
    return !g.auctionFlagB && rhoPassedSinceMyBid() && !(isPassedHand() && theirStage() > 2) &&
           !passedFacingCompetition && g.callLevel < '3';
}

// M1's shape gate: a single-suited major without majors-only, or a hand whose longest suit is
// a minor, needs an equal two-suiter headed by a major with five clubs or five diamonds.
bool majorTransferShape(const OneNotrumpResponseContext& ctx) {
    const bool needsTwoSuiter =
        (!majorsOnly() && firstOtherFiveCardSuit() == '0') || longestIsMinor(ctx);
    if (!needsTwoSuiter) return true;
    return isMajorLetter(equalTwoSuiterTopSuit()) &&
           (lengthOfSuit(kClubs) == 5 || lengthOfSuit(kDiamonds) == 5);
}

// M3's major: the longest suit when it is spades; otherwise hearts when they hold six cards,
// else the six-card spades beside a longer minor. The game is always bid in the six-card
// major: a hand whose longest suit is a minor never jumps to game in hearts it may not hold.
char sixCardMajor(const OneNotrumpResponseContext& ctx) {
    if (ctx.longestSuit == kSpades) return kSpadeLetter;
    return lengthOfSuit(kHearts) >= 6 ? kHeartLetter : kSpadeLetter;
}

}  // namespace

void notrumpTransferBlock(OneNotrumpResponseContext& ctx) {
    // T0. Only while nothing is decided.
    if (!ctx.open()) return;
    const BlockStep step = transferRules(ctx);
    if (step == BlockStep::Ended) return;
    // T7. The transfer chooser last, unless a pass is asked for; it replaces a 3NT of T2 or T6.
    if (step == BlockStep::TryTransferLast && !ctx.passChosen) bidAfterNotrumpRange(ctx.strain);
    // End of the block: a strain chosen and no pass asked for decides.
    if (ctx.strain != kNoStrain && !ctx.passChosen) ctx.decided = 1;
}

void majorSuitChain(OneNotrumpResponseContext& ctx) {
    if (!ctx.open()) return;
    const std::int32_t spades = lengthOfSuit(kSpades);
    const std::int32_t hearts = lengthOfSuit(kHearts);
    const bool fiveCardMajor = spades >= 5 || hearts >= 5;
    // M1. The transfer into a five-card major.
    if (transfersOn() && fiveCardMajor && majorTransferShape(ctx) && majorTransferAuction() &&
        transferCall(ctx)) {
        return;
    }
    // M2. Majors-only with a longer minor: the transfer into the five-card major.
    const char otherFive = firstOtherFiveCardSuit();
    if (transfersOn() && fiveCardMajor && majorsOnly() && longestIsMinor(ctx) &&
        isMajorLetter(otherFive) && majorTransferAuction()) {
        AGlobal& g = sharedGlobal();
        ctx.choose('1', otherFive == kHeartLetter ? kDiamondLetter : kHeartLetter);
        g.auctionFlagC = 1;
        raiseAlert(g.alertTransfB, kAlertTransferBid);
        return;
    }
    // M3. Without transfers, game in a six-card major by the range.
    const std::int32_t points = sharedGlobal().bidderPoints;
    if (!transfersOn() && (spades >= 6 || hearts >= 6) &&
        ((points >= 7 && ourConvention("myT16_18")) ||
         (points >= 11 && points <= 12 && ourConvention("myT12_14")))) {
        ctx.choose('4', sixCardMajor(ctx));
    }
}

void goodMajorJump(OneNotrumpResponseContext& ctx) {
    if (!ctx.open()) return;
    // J1. Without transfers, three of a good five-card major with no four-card other major.
    const AGlobal& g = sharedGlobal();
    const Suit suit = ctx.longestSuit;
    const std::int32_t points = g.bidderPoints;
    const bool values = points > 12 || (points >= 9 && ourConvention("myT16_18")) ||
                        (points >= 10 && ourConvention("myT15_17"));
    const bool quality =
        workRank(suit, 2) >= kTen ||
        (workRank(suit, 1) >= kQueen && workRank(suit, 2) == kNine && workRank(suit, 4) == kSeven);
    if (transfersOn() || !longestIsMajor(ctx) || lengthOfSuit(suit) < 5 || !values || !quality ||
        otherMajorLength() >= 4) {
        return;
    }
    const char strain = strainChar(suit);
    if (g.callLevel <= '2') setJumpShift(strain);
    setOurSideFlagB();
    ctx.choose('3', strain);
}
