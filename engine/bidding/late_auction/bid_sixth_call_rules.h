// The rule groups of the sixth call, in the order bidSixthCall tries them. Each group tries its
// rules while no call has been made in the turn; the first rule that calls ends the group.
#pragma once

#include "engine/bidding/late_auction/bid_sixth_call_context.h"

// Group 1: the 4NT ace ask after partner's notrump over the opponents, our side having started
// in notrump.
void sixthCallNotrumpAceAskRule(SixthCallContext& ctx);
// Group 2: after our inverted minor raise and our jump, partner has answered our key-card ask:
// the key-card decision passes or chooses the call, which is made.
void sixthCallKeyCardFollowUpRule(SixthCallContext& ctx);
// Group 3 (stage 5 only): the five-level sign-off after an all-notrump auction, the escapes and
// passes after the opponents double partner's 1NT, the inverted-minor and notrump
// continuations, and the preference between two of our suits.
void sixthCallStageFiveRules(SixthCallContext& ctx);

// The sign-off of a notrump auction that reached the five level: back to the suit the hand
// fits best among saved call D's, our last bid's and saved call E's; the bid is made.
void pickFiveLevelStrain(SixthCallContext& ctx);

// Group 6: help-suit game-try passes, the Drury continuation, four of our major without Acol,
// and 4NT after partner's jump shift.
void sixthCallConventionContinuationRules(SixthCallContext& ctx);
// Group 7: forcing-1NT and Michaels continuations, the answers to partner's ace asks and
// five-level slam try, the 4NT ask in a major, preferences, the rules after partner's double,
// the quantitative 4NT and the ace replies.
void sixthCallSlamAnswerRules(SixthCallContext& ctx);

// Group 4: the support-double rules, then the Lebensohl continuation after our 1NT and Stayman.
void sixthCallSupportDoubleAndLebensohlRules(SixthCallContext& ctx);
// Group 5: partner's calls over their 1NT (D.O.N.T. and the other defences).
void sixthCallDefenceToTheirNotrumpRules(SixthCallContext& ctx);

// Group 8 (our side has made no cue bid, the seat the earlier stages recorded is the acting
// seat): the opening pass, then with a suit named below game the slams on strength, the 4NT
// asks, notrump with a fit or stoppers, our second suit and game in our suit. Tried only while
// no call has been made and no earlier rule ended the cascade.
void sixthCallRecordedSeatRules(SixthCallContext& ctx);
// A pass of group 8. When partner's bid below game answers the fourth suit the acting seat has
// just bid, the fourth suit's force stands: the seat bids a game instead (our six-card major,
// partner's major held three times, 3NT, our six-card minor, partner's suit).
void sixthCallRecordedSeatPass(SixthCallContext& ctx);
// Group 8 with our suit named and game reached: the slam moves after a two-over-one or a
// jump, otherwise the pass.
void sixthCallGameReachedRules(SixthCallContext& ctx);
// Group 8 with no suit named by our side: the asks and notrump slams after partner's
// notrump, the preferences and games in partner's suits, the two-over-one continuations and
// the stopper and preference rules.
void sixthCallNoSuitRules(SixthCallContext& ctx);
// Group 8 with no suit named, after the first no-suit rules: our long suit or notrump at
// stage 5, the preference jumps and asks, the slam after a known ace ask.
void sixthCallNoSuitClosingRules(SixthCallContext& ctx);
// The first rules of group 9 (no cue bid of our side, group 8 silent): our two-level
// openings, the minor-suit slam tries after Stayman, the notrump slams after partner's club.
void sixthCallTwoLevelAndNotrumpSlamRules(SixthCallContext& ctx);
// The rest of group 9: the fits after a notrump start and Stayman, the asks, invitations and
// passes after partner's notrump, the later notrump-auction rules, the weak notrump rescue and
// the pass once the left-hand opponent has passed.
void sixthCallNotrumpStartRules(SixthCallContext& ctx);
// Group 9 after the notrump-start rules: the Advanced six-level bids, the bids after jump
// shifts, the long minor and the 4NT ask after a two-over-one, notrump with our minor stopped,
// the void cue bid and the slams with a long suit, the two-over-one slam rules.
void sixthCallJumpShiftAndFitRules(SixthCallContext& ctx);
// No suit left to cue-bid: our suit over the opponents' contract; over partner's, the pass
// when his five of our minor stands on modest values or we hold fewer than four cards of our
// suit, else our suit.
void sixthCallNoCueLeft(SixthCallContext& ctx);
// Group 9 after the two-over-one slam rules: the seventh and eighth calls in our major, spades
// with all four suits bid, six of our major with a void, the minor-suit continuations, the
// answers to partner's 3NT with our suit named.
void sixthCallLaterStageRules(SixthCallContext& ctx);
// Group 10 (no cue bid of our side), its first rules: partner's major after our notrump game,
// our major below game, partner's suit at the seventh call over the opponents' game.
void sixthCallFitAndSlamRules(SixthCallContext& ctx);
// The rest of group 10's fit and slam rules, called by it: the slam moves after our jump
// shift, the take-out-double and support-double continuations, our major again, the weak pass,
// the preferences and long suits after partner's rebid, the asks after a two-over-one or over
// partner's 3NT.
void sixthCallGroupTenRules(SixthCallContext& ctx);
// Group 11 (our side has made a cue bid), its opening rules, the notrump branch, the suit
// branch's first rules and cue-bid continuations, then partner's 2C opening, the minor-suit
// aces and the limit raise without the limit-raise convention.
void sixthCallCueBidOpeningAndNotrumpRules(SixthCallContext& ctx);
// Group 11's suit branch after those rules: six of our suit with the controls or a void, the
// 4NT asks, the grand slam force and the passes in a minor slam or with our suit doubled.
void sixthCallCueBidSlamRules(SixthCallContext& ctx);
// Group 11's suit branch last: the cue-bid decision at the fit stage, six of our minor after an
// inverted raise, and the fall-backs; every path ends in a call.
void sixthCallCueBidDecisionRules(SixthCallContext& ctx);
