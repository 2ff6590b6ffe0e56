// The terms the answers by value share: stoppers and flat shapes, the answer suit, the support
// strain, the higher four-card suit and the notrump answer, and the choice decided.
#include "engine/bidding/continuations/doubles_answer_terms.h"

#include <cstdint>

#include "engine/bidding/continuations/takeout_answer_suit.h"
#include "engine/bidding/framework/four_card_suit_choice.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responses/response_helpers.h"
#include "engine/bidding/responses/three_card_suit_choice.h"
#include "engine/bidding/competitive_support/stage_small_tests.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/call_recording.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/honours.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/seats.h"
#include "engine/core/side_flags.h"
#include "engine/core/strain_letters.h"
#include "engine/core/suit_finders.h"
#include "engine/core/valuation.h"
#include "engine/core/work_hand_cards.h"

namespace doubles_answer {

// ---- Terms.

// A stopper in their suit: A, K-x, Q-x-x or J-x-x-x.
bool stopper() {
    return checkTheirTransferOrBrozel(true);
}
// A double guard in their suit (A-K, A-Q-x, K-Q-x ...).
bool doubleGuard(bool showSuit) {
    return checkTheirJacobyTransfer(showSuit);
}
// A 4-3-3-3 hand.
bool is4333() {
    return notFour333() == 0;
}
// 4-3-3-3 or 4-4-3-2.
bool flat() {
    return notFour333() == 0 || notFour432() == 0;
}
// Our side's last bid is partner's.
bool partnerBidLast(const DoublesContext& ctx) {
    return ctx.ourBid.letter == partnerLetter();
}
// Our side's last call is partner's double.
bool afterPartnersDouble(const DoublesContext& ctx) {
    return ctx.ourCall.letter == kDoubledMark;
}
// The "consult the manual" alert on the call.
void consultAlert() {
    raiseAlert(sharedGlobal().alertConsultM, kAlertConsultManual);
}
// A rule has chosen a strain.
bool isChosen(char strain) {
    return strain != kUnset && strain != kNoStrain;
}
// Choose `strain` and decide on it at the level newBidLevel holds.
void decide(DoublesContext& ctx, char strain) {
    ctx.strain = strain;
    ctx.decided = 1;
}
// A bid at the level newBidLevel holds.
void bidChoice(DoublesContext& ctx, char strain) {
    decide(ctx, strain);
    doublesBid(ctx, strain);
}
// The major they did not bid is short: fewer than `hold` hearts over their spades, spades over
// their hearts; over a minor fewer than `minorHold` in either major.
bool shortInTheirOtherMajor(const DoublesContext& ctx, std::int32_t hold,
                            std::int32_t minorHold) {
    const char x = ctx.theirStrain;
    if (x == kSpadeLetter) return lengthOf(kHeartLetter) < hold;
    if (x == kHeartLetter) return lengthOf(kSpadeLetter) < hold;
    if (isMinorLetter(x)) {
        return lengthOf(kSpadeLetter) < minorHold || lengthOf(kHeartLetter) < minorHold;
    }
    return false;
}
namespace {


// Both suits other than their strain and its partner major (or both majors over a minor).
bool holdsBothOtherSuits(const DoublesContext& ctx) {
    const bool bothMinors = lengthOf(kClubLetter) >= 4 && lengthOf(kDiamondLetter) >= 4;
    switch (ctx.theirStrain) {
        case kSpadeLetter:
            return lengthOf(kHeartLetter) < 4 && bothMinors;
        case kHeartLetter:
            return lengthOf(kSpadeLetter) < 4 && bothMinors;
        case kClubLetter:
        case kDiamondLetter:
        case kUnset:
            return lengthOf(kSpadeLetter) >= 4 && lengthOf(kHeartLetter) >= 4;
        default:
            return false;
    }
}
}  // namespace


// The answer suit: a four-card suit with both other suits held and a weak hand, else the suit
// for a take-out answer. It becomes the choice, decided when found; true when found.
bool takeAnswerSuit(DoublesContext& ctx) {
    Flag found = 0;
    if (holdsBothOtherSuits(ctx) && ctx.value <= 5) {
        ctx.strain = chooseFourCardSuit(true, found);
    } else {
        ctx.strain = chooseTakeoutAnswerSuit(found);
    }
    ctx.decided = found;
    return found != 0;
}

// The suit for a raise of partner's or a three-card suit; the choice, decided when found.
bool takeSupportStrain(DoublesContext& ctx) {
    Flag found = 0;
    ctx.strain = threeCardSuitChoice(found);
    ctx.decided = found;
    return found != 0;
}

// The cheapest four-card suit headed by the ten or better above our last bid's strain, the
// current strain and the longest suit, not their last bid's suit; 'b' none.
char findHigherFourCardSuit(const DoublesContext& ctx) {
    const char longest = strainChar(longestSuit());
    for (const char suit : {kClubLetter, kDiamondLetter, kHeartLetter, kSpadeLetter}) {
        if (suit > ctx.ourBid.strain && suit > sharedGlobal().callStrain &&
            suit != ctx.theirBid.strain && suit > longest && lengthOf(suit) >= 4 &&
            cardOf(suit, 1) >= kTen) {
            return suit;
        }
    }
    return kNoStrain;
}

// Notrump, decided: a jump over their one-level bid with 10 of value, unless partner doubled a
// raise of theirs to the two level in hearts with fewer than 15 high-card points of ours.
void bidNotrumpAnswer(DoublesContext& ctx) {
    AGlobal& g = sharedGlobal();
    ctx.strain = kNotrumpLetter;
    const bool heldBackOverHearts = g.callLevel > '1' && g.auctionCharB == partnerLetter() &&
                                    ctx.theirBid.strain == kHeartLetter && g.bidderHcp < 15;
    if (ctx.theirBid.level < '2' && ctx.value >= 10 && !heldBackOverHearts) {
        g.newBidLevel = levelAboveCall(1);
        setJumpShift(kNotrumpLetter);
    } else {
        g.newBidLevel = '1';
    }
    ctx.decided = 1;
}

}  // namespace doubles_answer
