#include "engine/bidding/framework/auction_pattern_tests.h"
#include "engine/bidding/framework/slam_safety.h"
#include "engine/bidding/opening/shared_stage_tests.h"
#include "engine/bidding/responder_rebid/fourth_suit_forcing.h"
#include "engine/bidding/responder_rebid/shared_rules_branches.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_records.h"
#include "engine/core/conventions.h"
#include "engine/core/game_test.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/opponents_auction.h"
#include "engine/core/rule_terms.h"
#include "engine/core/side_flags.h"
#include "engine/core/two_suiter_other_suit.h"
#include "engine/core/valuation.h"

char sharedRulesFourthSuitPick(const SharedRulesContext& ctx) {
    return unbidFourthSuit(ctx.jumpShift != 0);
}

bool sharedRulesShortness(std::int32_t anySingletonPoints) {
    return hasVoid() || (hasSingleton() && (!singletonHonourNotAce() ||
                                            sharedGlobal().combinedPoints >= anySingletonPoints));
}

namespace {

// A strain below the majors (a minor, or no strain at all).
bool belowMajors(char strain) {
    return strain <= 'g';
}
// The top card of the strictly longest suit and its k-th card; no card on a tie.
Rank longSuitCard(const SharedRulesContext& ctx, std::int32_t k) {
    return workRank(ctx.longSuit, k);
}
bool longSuitIsMajor(const SharedRulesContext& ctx) {
    return ctx.longSuit == kSpades || ctx.longSuit == kHearts;
}
// The opponents' part of the auction: the strain and level of their last bid, and the seat
// letter of their saved call A (' ' when they have not bid).
char theirLastBidPart(std::size_t part) {
    return theirLastBid(static_cast<std::int32_t>(part));
}
bool theirCallAUnset() {
    return theirSavedCallA(static_cast<std::int32_t>(kCallLetter)) == kUnset;
}
// A cue bid of their suit at the level newBidLevel holds, marked as strong, with the "Consult
// Manual" alert when its switch is on.
void cueBidTheirSuit(SharedRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    ctx.choose(ctx.theirStrain);
    setOurSideFlagB();
    raiseAlert(g.alertConsultM, kAlertConsultManual);
}

// The weak group (under 13 combined points, or no fit in partner's last suit); the closing step
// follows whatever it chooses.
void weakGroup(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;

    // W1. Three cards in partner's last suit, or a doubleton headed by the jack or better.
    const bool fit = ctx.lastCallLength == 3 ||
                     (ctx.lastCallLength == 2 && workRank(ctx.lastCallIndex, 1) >= kJack);
    if (isSuitLetter(ctx.lastCallStrain) && fit) {
        if (ctx.ourHigh != kNoStrain) return;
        if (isStrainChar(ctx.strain)) setOurSideFlagB();
        if (ctx.longLength >= 6 && currentBidByPartner()) {
            if (g.callLevel > '3') return;
            if (points >= 11 && ctx.lastCallStrain <= kDiamondLetter && ctx.longSuit <= kHearts) {
                // W1a. Back to our major with three of it and only two of partner's minor.
                if (ctx.longLength <= 7 && isMajorLetter(ctx.lastBid.strain) &&
                    ctx.lastBidLength >= 3 && ctx.lastCallLength <= 2) {
                    raiseOurHighestSuitBid(ctx.lastBid.strain);
                    if (g.combinedPoints >= 11) {
                        ctx.choose(levelAboveCall(1), ctx.lastBid.strain);
                        setOurJumpBid();
                    } else {
                        ctx.choose(ctx.lastBid.strain);
                    }
                    return;
                }
                // W1b. A long major beside partner's minor: a jump shift into the suggestion
                // with 16 points, a jump with 16 points low in the auction; without a
                // suggestion call A's strain, to game with a long running suit.
                if (points >= 16 && ctx.callALevel == '1' && ctx.strain != kNoStrain &&
                    ctx.strain != ctx.callAStrain) {
                    setJumpShift(ctx.strain);
                    g.newBidLevel = levelAboveCall(g.callStrain < ctx.strain ? 1 : 2);
                } else if (points >= 16 && g.callLevel <= '2') {
                    g.newBidLevel = levelAboveCall(1);
                    setOurJumpBid();
                } else {
                    g.newBidLevel = '1';
                }
                if (!ctx.decided) {
                    ctx.choose(ctx.callAStrain);
                    if (ctx.theirStrain == kUnset && g.levelAdvanced && ctx.callALevel == '1' &&
                        !ourSideMadeJumpBid() && ctx.gameForcing == 0 && ctx.longLength >= 7 &&
                        playingTricksLongSuit() + ctx.longLength >= 10) {
                        g.newBidLevel = '4';
                    } else if (g.combinedPoints >= 10 && ctx.callALevel == '1' &&
                               g.callLevel <= '2') {
                        g.newBidLevel = levelAboveCall(1);
                        setOurJumpBid();
                    }
                }
                ctx.decided = 1;
                return;
            }
        }
        // A suggestion in the fourth suit stands as fourth suit forcing (Advanced).
        if (g.callLevel <= '3' && g.levelAdvanced && isStrainChar(ctx.strain) &&
            ctx.strain == sharedRulesFourthSuitPick(ctx)) {
            g.auctionCharD = g.actingLetter;
            raiseAlert(g.alert4thSuitF, kAlertFourthSuitForcing);
        }
        return;
    }

    // W2. Our suit headed by the king second, in a game-forcing auction after our strong
    // opening with the opponents silent: a preference for it.
    if (ctx.lastBidLength >= 2 && ctx.longLength <= 6 && longSuitCard(ctx, 1) <= kJack &&
        longSuitCard(ctx, 2) <= kNine && cardOf(ctx.lastBid.strain, 2) == kKing &&
        g.combinedPoints >= 14 && ctx.gameForcing != 0 && ourStrongOpeningMark() &&
        theirLastBidPart(kCallLetter) == kUnset) {
        raiseOurHighestSuitBid(ctx.lastBid.strain);
        ctx.choose(ctx.lastBid.strain);
        return;
    }
    // Otherwise the block gives up: the current bid is the contract again, nothing decided.
    g.callLevel = g.contractCall[kCallLevel];
    g.callStrain = g.contractCall[kCallStrain];
    g.callBidder = g.contractCall[kCallLetter];
    ctx.decided = 0;
}

// F4 to F6 (Advanced): the long suit and the second suit after two-over-one. Each rule that
// fires ends the block through the closing step (true).
bool advancedLongSuitRules(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;

    // F4. Game in the long minor after our two-over-one: six cards below partner's suit.
    if (points >= 13 && ctx.ourHigh == kNoStrain && ctx.lastBid.strain <= kDiamondLetter &&
        ctx.lastBid.strain < ctx.lastCallStrain && ctx.longLength >= 6 && ctx.twoOverOne &&
        g.callLevel == '2') {
        ctx.choose('4', ctx.longLetter);
        setOurJumpBid();
        setOurSideGameForcing(1);
        return true;
    }
    // F5. The long suit after two-over-one, or notrump over partner's lower suit when 1NT was
    // not forcing.
    if (ctx.longLength >= 6 && !g.userCallMeaningA && ctx.twoOverOne &&
        (g.callLevel == '2' || (g.callLevel == '3' && g.callStrain != kNotrumpLetter)) &&
        sharedRulesFourthSuitPick(ctx) != kNoStrain) {
        const bool notrump =
            ctx.lastCallStrain < ctx.lastBid.strain && !ourConvention("myForcing1NTF");
        ctx.choose(notrump ? kNotrumpLetter : ctx.longLetter);
        return true;
    }
    // F6. A jump shift into the second suit of an equal two-suiter when it is the fourth suit.
    const char second = otherFourCardSuitOfTwoSuiter();
    if (points >= 16 && ctx.ourHigh == kNoStrain && equalTwoSuiterTopSuit() != '0' &&
        sharedRulesFourthSuitPick(ctx) == second) {
        ctx.choose(levelAboveCall(g.callStrain > second ? 2 : 1), second);
        setJumpShift(second);
        return true;
    }
    return false;
}

// F1 to F16: thin support, partner's minor, two-suiters, raises and jump preferences, the
// balanced notrump bids and fourth suit forcing; true when a rule fired (closing follows).
bool fitGroupFirstRules(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t combined = g.combinedPoints;

    // F1. Four cards of partner's suit but our own suit thin at the top: no bid.
    if (isStrainChar(ctx.ourHigh) && ctx.lastBid.strain <= kDiamondLetter &&
        ctx.lastCallLength == 4 && cardOf(ctx.ourHigh, 2) <= kTen) {
        ctx.noBid();
        return true;
    }
    // F2. Our longest major over partner's minor when partner opened.
    if (ourSeatMark() == partnerLetter() && ctx.lastCallStrain <= kDiamondLetter &&
        (ctx.longSuit == kSpades || ctx.longSuit == kHearts) && isMajorLetter(ctx.lastBid.strain)) {
        ctx.choose('1', ctx.longLetter);
        return true;
    }
    // F3. An equal two-suiter whose other suit is partner's: raise it, to game in a major.
    if (equalTwoSuiterTopSuit() != '0' && otherFourCardSuitOfTwoSuiter() == ctx.lastCallStrain &&
        g.callLevel <= '3') {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        if (ctx.lastCallIndex <= kHearts) {
            ctx.choose('4', ctx.lastCallStrain);
            setOurJumpBid();
        } else {
            ctx.choose('1', ctx.lastCallStrain);
        }
        return true;
    }
    // F4 to F6 (Advanced only).
    if (g.levelAdvanced && advancedLongSuitRules(ctx)) return true;
    // F7. Game raise of partner's one-level major with four cards, opponents silent.
    if (ctx.lastCallLevel == '1' && ctx.lastCallStrain >= kHeartLetter && ctx.lastCallLength >= 4 &&
        ctx.ourHigh == kNoStrain && ctx.lastBid.strain != ctx.lastCallStrain && combined >= 13 &&
        combined <= 18 && ctx.theirStrain == kUnset) {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        ctx.choose('4', ctx.lastCallStrain);
        return true;
    }
    // F8 and F9: partner's two-level rebid below our suit after a major call A.
    const bool belowOursAtTwo =
        ctx.callAStrain >= kHeartLetter && ctx.callALevel >= '1' && ctx.lastCallLevel == '2' &&
        ctx.lastCallStrain < ctx.lastBid.strain && ctx.ourHigh == kNoStrain && points >= 10 &&
        ctx.theirStrain == kUnset;
    // F8. A jump rebid of our suit with three of it (the suggestion kept only when it is a
    // major we hold fewer than four of).
    if (belowOursAtTwo && ctx.longLength <= 6 && ctx.lastBidLength >= 3 &&
        (!ctx.decided || (isMajorLetter(ctx.strain) && lengthOf(ctx.strain) < 4))) {
        ctx.choose('3', ctx.lastBid.strain);
        setOurJumpBid();
        raiseOurHighestSuitBid(ctx.lastBid.strain);
        return true;
    }
    // F9. A jump preference to partner's first suit with a six-card suit.
    if (belowOursAtTwo && ctx.longLength >= 6 && ctx.lastCallLength <= 3) {
        ctx.choose('3', ctx.callAStrain);
        setOurJumpBid();
        return true;
    }
    // F10. A raise of our major with three of it in a quiet auction, a jump with 16.
    if (combined >= 13 && ctx.theirStrain == kUnset && g.callLevel <= '3' &&
        ctx.ourHigh == kNoStrain && ctx.longLength <= 5 && ctx.lastBidLength >= 3 &&
        isMajorLetter(ctx.lastBid.strain)) {
        raiseOurHighestSuitBid(ctx.lastBid.strain);
        if (combined >= 16 && g.callStrain < ctx.lastBid.strain) {
            if (g.callLevel == '3') setJumpShift(ctx.lastBid.strain);
            if (g.callLevel == '2') setOurJumpBid();
            ctx.choose(levelAboveCall(1), ctx.lastBid.strain);
        } else {
            ctx.choose(ctx.lastBid.strain);
        }
        return true;
    }
    // F11. A seven-card suit with a recorded meaning: game over partner's two-level bid.
    if (g.userCallMeaningA && g.callStrain != kNotrumpLetter && g.callLevel <= '3' &&
        ctx.sevenSuit != '0') {
        if (g.callLevel == '2') {
            ctx.choose('4', ctx.sevenSuit);
            setOurJumpBid();
        } else {
            ctx.choose('1', ctx.sevenSuit);
        }
        return true;
    }
    // F12. Our major of three after their two-level bid: back to partner's suit, or an ace ask
    // holding the ace of their suit with at most one card beside it.
    if (ctx.lastBidLength >= 3 && ctx.lastCallLength <= 3 && isMajorLetter(ctx.lastBid.strain) &&
        combined >= 16 && !ourSideMadeJumpBid() && theirLastBidPart(kCallLevel) >= '2') {
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        const std::int32_t theirSuit = theirLastBidStrainIndex();
        if (workRank(theirSuit, 1) == kAce && workRank(theirSuit, 3) == kNoCard) {
            askForAcesFourNotrump(ctx.decided, ctx.strain);
        } else {
            ctx.choose(ctx.lastCallStrain);
        }
        ctx.decided = 1;
        return true;
    }
    // F13. Balanced 13 to 15 with their suit stopped (or no suit of theirs): 3NT when the
    // suggestion is the fourth suit.
    const bool theirSuitAllowsNotrump =
        ctx.theirStrain == kUnset || (theirCallAUnset() && checkTheirTransferOrBrozel(false)) ||
        (theirHighestSuitBid() != kNoStrain && checkTheirJacobyTransfer(true));
    if (isBalanced() && hcp >= 13 && hcp <= 15 &&
        (ctx.longSuit == 0 || ctx.longSuit == kClubs || ctx.longSuit == kDiamonds) &&
        theirSuitAllowsNotrump && sharedRulesFourthSuitPick(ctx) == ctx.strain) {
        ctx.choose('3', kNotrumpLetter);
        return true;
    }
    // F14. Balanced 11 or 12 with the unbid suit stopped: a notrump invitation, 2NT over a
    // one-level bid.
    if (ctx.lastCallLength <= 3 &&
        (g.callLevel == '1' || (g.callLevel == '2' && g.callStrain != kNotrumpLetter)) &&
        isBalanced() && hcp >= 11 && hcp <= 12 && firstUnbidSuitStopped() &&
        sharedRulesFourthSuitPick(ctx) != kNoStrain) {
        if (g.callLevel == '1') {
            ctx.choose('2', kNotrumpLetter);
            setJumpShift(kNotrumpLetter);
        } else {
            ctx.choose('1', kNotrumpLetter);
        }
        g.callAlertFlags[kAlertJumpShift] = 0;
        return true;
    }
    // F15. Fourth suit forcing (Advanced); after our jump shift the fourth suit is spades.
    if (g.levelAdvanced && sharedRulesFourthSuitPick(ctx) != kNoStrain && !ourStrongOpeningMark()) {
        if (ctx.jumpShift) {
            ctx.choose(kSpadeLetter);
            g.callAlertFlags[kAlertJumpShift] = 0;
            g.auctionCharD = g.actingLetter;
            raiseAlert(g.alert4thSuitF, kAlertFourthSuitForcing);
        } else {
            bidFourthSuitForcing(ctx.strain, ctx.decided);
        }
        return true;
    }
    // F16. A seven-card suit.
    if (g.callStrain != kNotrumpLetter && g.callLevel <= '3' && ctx.sevenSuit != '0') {
        ctx.choose('1', ctx.sevenSuit);
        return true;
    }
    return false;
}

// F17 to F20: the minor fit, partner's new major and the long suit.
bool fitGroupMinorAndLongSuitRules(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t combined = g.combinedPoints;
    const bool minorAgreed = ctx.ourHigh == kNoStrain && ctx.lastBid.strain <= kDiamondLetter &&
                             ctx.lastBid.strain == ctx.lastCallStrain;

    // F17. An ace ask with four cards of partner's raise of our minor, two aces (three with
    // key-card asks) and shortness.
    const std::int32_t acesWanted = ourConvention("myRKCF") ? 3 : 2;
    if (g.callLevel <= '4' && minorAgreed && combined >= 16 && ctx.lastCallLength >= 4 &&
        aceCount() >= acesWanted && shortSomewhere()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
        raiseOurHighestSuitBid(ctx.lastCallStrain);
        return true;
    }
    // F18. 3NT over partner's raise of our minor without a long suit.
    if (g.callLevel <= '3' && minorAgreed && points >= 13 && ctx.longLength <= 5 &&
        ctx.lastCallLength <= 4) {
        ctx.choose('3', kNotrumpLetter);
        setJumpShift(kNotrumpLetter);
        return true;
    }
    // F19. The suggestion is partner's new major and we hold four of it: raise it, to game
    // over partner's two-level bid.
    if (ctx.decided && g.callLevel <= '3' && isMajorLetter(ctx.strain) &&
        ctx.strain == ctx.lastCallStrain && ctx.lastBid.strain != ctx.strain &&
        ctx.lastBid.strain <= kDiamondLetter && ctx.ourHigh == kNoStrain &&
        ctx.lastCallLength >= 4 && combined >= 13 && ctx.longLength <= 7) {
        if (currentBidByPartner() && ctx.lastCallLevel == '2') {
            g.newBidLevel = '4';
            setOurJumpBid();
        }
        raiseOurHighestSuitBid(ctx.strain);
        return true;
    }
    // F20. A long suit of six beside our minor.
    if (g.callLevel <= '3' && ctx.ourHigh == kNoStrain && ctx.lastBid.strain <= kDiamondLetter &&
        points >= 13 && ctx.longLength >= 6) {
        ctx.choose('1', ctx.longLetter);
        return true;
    }
    return false;
}

// F21. Partner's cue bid of their suit reached game: our long suit, our void, or a cue bid of
// a first-round control (partner's suit when there is none).
void answerPartnersGameCueBid(SharedRulesContext& ctx) {
    sharedGlobal().newBidLevel = '1';
    const char voidSuit = suitWithLength(0);
    if (ctx.longLength >= 6 && longSuitCard(ctx, 1) >= kQueen && longSuitCard(ctx, 2) >= kTen) {
        ctx.choose(ctx.longLetter);
    } else if (voidSuit != kNoStrain && voidSuit != ctx.lastCallStrain) {
        ctx.choose(voidSuit);
    } else if (const char control = chooseCueBid(); control == '0') {
        ctx.choose(ctx.lastCallStrain);
        raiseOurHighestSuitBid(ctx.lastCallStrain);
    } else {
        // The chooser is asked again and its second answer is the cue bid.
        const char cue = chooseCueBid();
        ctx.choose(cue);
        if (cue == ctx.lastBid.strain) raiseOurHighestSuitBid(cue);
    }
}

// F23 to F33: partner's game, notrump and cue bids in competition, the long major, and the
// suggestion's notrump and cue bids.
bool fitGroupCompetitiveRules(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const std::int32_t hcp = g.bidderHcp;
    const bool theyBid = ctx.theirStrain != kUnset;
    const bool flat = !hasVoid() && !hasSingleton();

    // F23. Partner bid game (four of a major, five of a minor) himself: no bid.
    if (((ctx.lastCallLevel == '4' && isMajorLetter(ctx.lastCallStrain)) ||
         (ctx.lastCallLevel == '5' && ctx.lastCallStrain < kHeartLetter)) &&
        currentBidByPartner()) {
        ctx.noBid();
        return true;
    }
    // F24. 3NT over interference with 14 and their suit stopped, no shortness.
    if (theyBid && hcp >= 14 && ctx.lastCallLength <= 4 && belowMajors(ctx.lastCallStrain) &&
        g.callLevel <= '3' && flat && checkTheirTransferOrBrozel(true)) {
        if (g.callLevel == '2') setJumpShift(kNotrumpLetter);
        ctx.choose('3', kNotrumpLetter);
        return true;
    }
    // F25. A long major headed by the jack third or better, with shortness, in competition.
    if (ctx.lastCallLength <= 3 && belowMajors(ctx.lastCallStrain) && g.callLevel <= '3' &&
        theyBid && hcp >= 11 && hcp <= 12 && ctx.longLength >= 6 && longSuitIsMajor(ctx) &&
        longSuitCard(ctx, 3) >= kJack &&
        (hasVoid() || (hasSingleton() && !singletonHonourNotAce()))) {
        if (ctx.callALevel == '2' && playingTricksLongSuit() + ctx.longLength >= 10) {
            ctx.choose('4', ctx.longLetter);
            setOurJumpBid();
        } else {
            ctx.choose('1', ctx.longLetter);
        }
        return true;
    }
    // F26. A cue bid of their suit with a good five-card major after our one-level bid.
    if (ctx.lastBid.level == '1' && theyBid && longSuitIsMajor(ctx) && ctx.longLength >= 5 &&
        longSuitCard(ctx, 2) >= kJack && points >= 12 && ctx.lastCallLength <= 3 &&
        ctx.lastCallStrain != ctx.lastBid.strain && g.callLevel <= '2' &&
        theirLastBidPart(kCallStrain) != ctx.lastCallStrain) {
        cueBidTheirSuit(ctx);
        return true;
    }
    // F27. A balanced 13 to 15 without a stopper in their suit: cue bid, game forcing.
    if (g.callLevel == '1' && ctx.lastCallLength <= 3 && isBalanced() && hcp >= 13 && hcp <= 15 &&
        (ctx.longSuit == 0 || ctx.longSuit == kClubs || ctx.longSuit == kDiamonds) && theyBid &&
        theirCallAUnset() && !checkTheirTransferOrBrozel(true)) {
        g.newBidLevel = '1';
        cueBidTheirSuit(ctx);
        setOurSideGameForcing(1);
        return true;
    }
    // F28 and F29 keep a minor suggestion or turn it into notrump or a cue bid.
    const bool minorSuggestion = ctx.decided && belowMajors(ctx.strain) &&
                                 ctx.lastBid.strain != ctx.lastCallStrain &&
                                 !ourStrongOpeningMark() && theirCallAUnset();
    // F28. Notrump with their suit stopped.
    if (minorSuggestion && g.callLevel <= '3' && ctx.longLength <= 5 &&
        checkTheirTransferOrBrozel(true) && hcp >= 13 && !hasVoid()) {
        ctx.choose(kNotrumpLetter);
        return true;
    }
    // F29. A cue bid with a five-card major and no stopper.
    if (minorSuggestion && g.callLevel <= '2' && ctx.longLength == 5 && longSuitIsMajor(ctx) &&
        ctx.lastBid.level == '1' && theyBid && hcp >= 12 && ctx.lastCallLength <= 4 &&
        !checkTheirTransferOrBrozel(true) && flat) {
        cueBidTheirSuit(ctx);
        return true;
    }
    // F30. Notrump without a fit after our one-level two-over-one, opponents silent.
    if (!ctx.decided && ctx.lastCallStrain <= kDiamondLetter && g.callLevel <= '3' &&
        ctx.lastBid.level == '1' && !theyBid && hcp >= 12 && hcp <= 15 && ctx.lastCallLength <= 3 &&
        ctx.lastCallStrain != ctx.lastBid.strain && ctx.twoOverOne && !ourStrongOpeningMark() &&
        flat && firstUnbidSuitStopped()) {
        ctx.choose(kNotrumpLetter);
        return true;
    }
    // F31. A five-card major at the three level with shortness, after partner's three-level
    // minor over their bid.
    if (ctx.decided && ctx.longLength >= 5 && longSuitIsMajor(ctx) && g.callLevel == '3' &&
        ctx.lastCallLevel == '3' && ctx.lastCallStrain <= kDiamondLetter &&
        ctx.lastBid.level == '1' && theyBid && ctx.theirStrain != ctx.longLetter &&
        ctx.lastCallLength <= 4 && ctx.lastCallStrain != ctx.lastBid.strain &&
        belowMajors(ctx.lastBid.strain) && ctx.callALevel == '2' && shortSomewhere()) {
        ctx.choose(ctx.longLetter);
        return true;
    }
    // F32. Our own suit again over their overcall of partner's opening suit.
    if (!ctx.decided && g.callLevel <= '2' && theirLastBidPart(kCallStrain) == ctx.callAStrain &&
        ourSeatMark() == partnerLetter() && ctx.lastBid.strain != ctx.lastCallStrain &&
        ctx.lastBidLength > ctx.lastCallLength) {
        raiseOurHighestSuitBid(ctx.lastBid.strain);
        ctx.choose(ctx.lastBid.strain);
        return true;
    }
    // F33. A game-forcing cue bid with our suit headed by the queen second and their suit
    // unstopped.
    const char theirHigh = theirHighestSuitBid();
    if (!ctx.decided && ctx.ourHigh == kNoStrain && ctx.lastBidLength >= 2 && ctx.longLength <= 6 &&
        ctx.lastBid.strain < ctx.lastCallStrain && ctx.lastCallStrain != kNotrumpLetter &&
        cardOf(ctx.lastBid.strain, 2) >= kQueen && g.callLevel <= '3' && ctx.lastCallLength <= 3 &&
        g.combinedPoints >= 14 && !ourSideMadeJumpBid() && theirSeatMark() != kUnset &&
        theirHigh != kNoStrain && theirHigh != ctx.lastCallStrain &&
        !checkTheirTransferOrBrozel(true)) {
        cueBidTheirSuit(ctx);
        setOurSideGameForcing(1);
        return true;
    }
    return false;
}

// F34. Back to partner's suit: an ace ask with a big balanced hand, 3NT with the queen third
// of our suit and their suit stopped, or the raise, a jump with opening values low in the
// auction.
void returnToPartnersSuit(SharedRulesContext& ctx) {
    AGlobal& g = sharedGlobal();
    const std::int32_t points = g.bidderPoints;
    const char suit = ctx.lastCallStrain;
    raiseOurHighestSuitBid(suit);
    ctx.choose(suit);
    if (g.bidderHcp >= 21 && isBalanced() && aceCount() >= 1 && suit >= kDiamondLetter &&
        !slamAskUnsafe()) {
        askForAcesFourNotrump(ctx.decided, ctx.strain);
    } else if (!g.levelBasic && g.callLevel <= '3' &&
               workRank(ourHighestSuitBidIndex(), 3) == kQueen && ctx.callALevel == '2' &&
               ctx.lastBid.strain < kHeartLetter && ctx.lastCallLength <= 5 && points >= 14 &&
               ctx.callAStrain >= kHeartLetter &&
               theirLastBidPart(kCallStrain) == ctx.callAStrain && theirSeatMark() != kUnset &&
               !hasVoid() && checkTheirTransferOrBrozel(true) && theirCallAUnset()) {
        ctx.choose(kNotrumpLetter);
        raiseOurHighestSuitBid(kNoStrain);
    } else if (g.callLevel > '3' || ctx.callALevel != '1' || points < 13) {
        g.newBidLevel = '1';
    } else if (suit < kHeartLetter) {
        g.newBidLevel = levelAboveCall(2);
        setOurJumpBid();
    } else {
        g.newBidLevel = '4';
    }
}

// The fit group: four cards of partner's last suit, or three good ones, with 13 combined
// points. Every rule ends through the closing step.
void fitGroup(SharedRulesContext& ctx) {
    sharedGlobal().curSuit = strainIndex(ctx.ourHigh);
    if (fitGroupFirstRules(ctx)) return;
    if (fitGroupMinorAndLongSuitRules(ctx)) return;
    // F21. After partner's cue bid of their suit at game level.
    if (isGameContract() && ctx.lastCallStrain == ctx.theirStrain) {
        answerPartnersGameCueBid(ctx);
        return;
    }
    // F22. Preference to our major with at least as many of it as of partner's minor.
    if (ctx.lastBidLength >= ctx.lastCallLength && belowMajors(ctx.lastCallStrain) &&
        isMajorLetter(ctx.lastBid.strain)) {
        raiseOurHighestSuitBid(ctx.lastBid.strain);
        ctx.choose(ctx.lastBid.strain);
        return;
    }
    if (fitGroupCompetitiveRules(ctx)) return;
    // F34. Nothing chosen after our strong opening or over their bid in partner's suit; else
    // back to partner's suit.
    if (ourStrongOpeningMark() || theirLastBidPart(kCallStrain) == ctx.lastCallStrain) return;
    returnToPartnersSuit(ctx);
}

// A4. The weak group or the fit group, by combined points and the holding in partner's last
// suit: four cards fit; three fit when headed by the jack or better, or in a major when
// Acol is off.
bool fitInPartnersSuit(const SharedRulesContext& ctx) {
    if (sharedGlobal().combinedPoints < 13) return false;
    if (ctx.lastCallLength >= 4) return true;
    if (ctx.lastCallLength != 3) return false;
    const bool goodTop = workRank(ctx.lastCallIndex, 1) >= kJack;
    if (ctx.lastCallStrain >= kHeartLetter) return !ourConvention("myACOLF") || goodTop;
    return goodTop;
}

}  // namespace

SharedRulesEnd sharedRulesOrdinaryBranch(SharedRulesContext& ctx) {
    const AGlobal& g = sharedGlobal();
    const std::int32_t hcp = g.bidderHcp;
    const std::int32_t points = g.bidderPoints;

    // A1. Quantitative 4NT over partner's 1NT with 18 or 19 and no shortness, opponents silent.
    if (ctx.theirStrain == kUnset && ctx.lastBid.strain >= kClubLetter &&
        ctx.lastBid.strain != kNotrumpLetter && ctx.lastCallLevel == '1' &&
        ctx.lastCallStrain == kNotrumpLetter && hcp >= 18 && hcp <= 19 && !hasVoid() &&
        !hasSingleton()) {
        ctx.choose('4', kNotrumpLetter);
        return SharedRulesEnd::Closing;
    }
    // A2. 3NT over partner's notrump with 18, or 16 when both opponents have passed since.
    if (ctx.lastCallStrain == kNotrumpLetter &&
        (points >= 18 || (points >= 16 && partnerRhoPassedSinceBid() && rhoPassedSinceMyBid()))) {
        ctx.choose('3', kNotrumpLetter);
        return SharedRulesEnd::Closing;
    }
    // A3. Four spades after our clubs and partner's diamonds and hearts.
    if (ctx.theirStrain != kSpadeLetter && ctx.lastBid.strain == kClubLetter &&
        ctx.callAStrain == kDiamondLetter && ctx.callDStrain == kHeartLetter &&
        ctx.ourHigh == kNoStrain && lengthOf(kSpadeLetter) == 4) {
        ctx.choose('1', kSpadeLetter);
        return SharedRulesEnd::Closing;
    }
    // A4. Split into the fit group and the weak group.
    if (fitInPartnersSuit(ctx)) {
        fitGroup(ctx);
    } else {
        weakGroup(ctx);
    }
    return SharedRulesEnd::Closing;
}
