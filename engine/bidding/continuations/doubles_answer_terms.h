// The terms the contested continuation's answers by value share across their value bands (a
// stopper, the flat shapes, the answer suit, the notrump answer, the choice made), and each
// band's entry: the weak hands, the middle values, and ten points or more.
#pragma once

#include <cstdint>

#include "engine/bidding/continuations/doubles_context.h"

namespace doubles_answer {

// ---- Terms.

// A stopper in their suit: A, K-x, Q-x-x or J-x-x-x.
bool stopper();

// A double guard in their suit (A-K, A-Q-x, K-Q-x ...).
bool doubleGuard(bool showSuit);

// A 4-3-3-3 hand.
bool is4333();

// 4-3-3-3 or 4-4-3-2.
bool flat();

// Our side's last bid is partner's.
bool partnerBidLast(const DoublesContext& ctx);

// Our side's last call is partner's double.
bool afterPartnersDouble(const DoublesContext& ctx);

// The "consult the manual" alert on the call.
void consultAlert();

// A rule has chosen a strain.
bool isChosen(char strain);

// Choose `strain` and decide on it at the level newBidLevel holds.
void decide(DoublesContext& ctx, char strain);

// A bid at the level newBidLevel holds.
void bidChoice(DoublesContext& ctx, char strain);

// The major they did not bid is short: fewer than `hold` hearts over their spades, spades over
// their hearts; over a minor fewer than `minorHold` in either major.
bool shortInTheirOtherMajor(const DoublesContext& ctx, std::int32_t hold,
                            std::int32_t minorHold);

// The answer suit: a four-card suit with both other suits held and a weak hand, else the suit
// for a take-out answer. It becomes the choice, decided when found; true when found.
bool takeAnswerSuit(DoublesContext& ctx);

// The suit for a raise of partner's or a three-card suit; the choice, decided when found.
bool takeSupportStrain(DoublesContext& ctx);

// The cheapest four-card suit headed by the ten or better above our last bid's strain, the
// current strain and the longest suit, not their last bid's suit; 'b' none.
char findHigherFourCardSuit(const DoublesContext& ctx);

// Notrump, decided: a jump over their one-level bid with 10 of value, unless partner doubled a
// raise of theirs to the two level in hearts with fewer than 15 high-card points of ours.
void bidNotrumpAnswer(DoublesContext& ctx);

// ---- Weak hands (steps 104 to 108): doubles_answer_weak_rules.cpp.

// Step 104. Weak hands.
void weakHands(DoublesContext& ctx);

// ---- Values 6 to 12, and partner's auction (steps 109 to 115, 160 to 169):
// doubles_answer_middle_rules.cpp.

// Steps 160 to 169. True when the call is made; otherwise step 101 follows.
bool sixToNine(DoublesContext& ctx);

// Steps 102 and 103. The decided choice is bid; 3NT with 12 on a 4-3-3-3 hand with a double
// guard after partner's bid; 13 and more, and 13 high-card points on a 4-3-3-3 hand, to the
// strong balanced rules; weak hands and the middle values by their own rules.
void answerByStrength(DoublesContext& ctx);

// Step 115. True when the call is made; otherwise step 102 follows.
bool partnersAuctionRhoPassing(DoublesContext& ctx);

// ---- Ten points or more: doubles_answer_strong_rules.cpp.
// 130. Outside partner's auction, 10 to 12 answer by steps 131 and 132, 13 or more by the strong
// answers (steps 150 to 152); answerByValue hands them on.

// Step 131. 10 to 12 outside partner's auction: always a call.
void tenToTwelveOutsidePartnersAuction(DoublesContext& ctx);

// The cue bid of their strain, game forcing. No strain of theirs to cue: the seat passes
// rather than bid a blank strain.
void strongCueBid(DoublesContext& ctx);

// Step 150. 15 or more with shortness and the other major (or both majors over their minor),
// or a six-card other major with a singleton or void of theirs and 16 (K-x or K-x-x of theirs
// and 19): the cue bid of their strain.
bool strongCueBidWithMajors(const DoublesContext& ctx);

// Step 151. The top of an equal two-suiter in a major at game; six with a long suit, controls
// and shortness over partner's raised bid; a good major at game; a penalty pass with quick
// tricks at equal vulnerability; 3NT with a double guard. True when the call is made.
bool strongGameAndSlamBids(DoublesContext& ctx);

// Step 152. The remaining strong rules: always a call.
void remainingStrongRules(DoublesContext& ctx);

}  // namespace doubles_answer
