// The terms the direct defences to the opponents' 1NT read (the long suit and its tricks, the
// losers, the opponents' notrump range), the hand tests several defences share, and the ways
// their calls are made.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/types.h"

// The hand under evaluation as the defences see it, read at a routine's entry.
struct DefenceHand {
    std::int32_t longest = 0;  // the strictly longest suit; 0 when the longest length is shared
    std::int32_t length = 0;   // its length; 0 when shared
    std::int32_t tricks = 0;   // its playing tricks
    std::int32_t losers = 0;   // losing tricks, in half losers
    std::int32_t hcp = 0;
    std::int32_t points = 0;
    std::int32_t combined = 0;
    std::int32_t spades = 0;
    std::int32_t hearts = 0;
    std::int32_t clubs = 0;
    std::int32_t diamonds = 0;
    bool theirWeakNotrump = false;  // they play the 12-14 notrump
    bool theyPlayAcol = false;

    bool longestIsMajor() const { return longest == kSpades || longest == kHearts; }
    bool longestIsMinor() const { return longest == kClubs || longest == kDiamonds; }
    char longestLetter() const;           // 't' when the longest length is shared
    Rank longCard(std::int32_t k) const;  // the k-th card of the longest suit
};

DefenceHand readDefenceHand();

// The suit of the hand under evaluation is headed by `rank` or better.
bool suitHeadedBy(Suit suit, Rank rank);
// Headed by the queen or better with the ten or better second.
bool queenAndTenHeaded(Suit suit);

// The alert a defence raises with its call; kNoDefenceAlert raises none.
constexpr std::size_t kNoDefenceAlert = 0;

// The two suits of a two-suited call are good enough for the vulnerability: always when not
// vulnerable; vulnerable, both headed by the queen with the ten second, or one of six cards
// headed by the jack (or six with the nine fourth beside the other's ace) with the other
// headed by the queen with the ten second.
bool twoSuiterQualityOk(Suit a, Suit b);

// Three suits of three or more cards headed by the queen or better, or two beside two equal
// suits of five or more.
bool threeSuiterStrengthOk();

// Landy, Ripstra and transfers over 1NT start alike: the no-call flag cleared and the cheapest
// level set; once the auction has reached the two level they make no call (no-call set, false).
bool startOneLevelDefence(Flag& noCall);

// 16 HCP and a five-card major with the tricks for game against opponents who play Acol: the
// jump to three of it, marked as our jump shift, with the defence's alert. True when it bids.
bool acolJumpInLongMajor(const DefenceHand& h, std::size_t alert, Flag& decided, char& strainOut);

// A seven-card major with 16 points and ten tricks with its length, against their weak
// notrump: bid at the cheapest level.
bool longMajorAgainstWeakNotrump(const DefenceHand& h);

// Four cards in each major, 13 HCP, a void and a long minor against their weak notrump.
bool majorsAndVoidAgainstWeakNotrump(const DefenceHand& h);

// Two spades at the one level opposite a passed partner with the left-hand opponent passed too:
// spades with the ten second and a four-card minor headed by the jack, against their weak
// notrump, at most six and a half losers.
bool spadesOppositePassedHands(const DefenceHand& h);

// The penalty double of their weak notrump: 15 HCP (unless our double is conventional under
// Brozel or D.O.N.T.), or a seven-card suit with the ten fourth and six losers. With
// `seatTests` the double also needs the opponents' notrump to stand against this seat as a
// fresh bid (auctionCharC and compareAuctionRecords).
bool weakNotrumpPenaltyDouble(const DefenceHand& h, bool seatTests);

// The bid of a defence: the alert, the bid in `strain` at newBidLevel, our seat mark.
void makeDefenceBid(char strain, std::size_t alert, Flag& decided, char& strainOut);

// The jump to three of the longest suit, marked as our jump shift.
void jumpToThreeInLongestSuit(const DefenceHand& h, std::size_t alert, Flag& decided,
                              char& strainOut);

// The double that marks our side's bid: the auction's and our side's double mark, the double,
// its bookkeeping. Landy's strong double, Ripstra's and Becker's doubles.
void markedDefenceDouble(Flag& decided);

// The three-level pre-empt in `strain`: our overcall mark, the pre-emptive alert under its
// switch and the defence's own alert (when it gives one), the bid, our seat mark.
void preemptAtThreeLevel(char strain, std::size_t alert, Flag& decided, char& strainOut);

// The double that is the defence's call, recorded in full here, with its alert.
void conventionalDefenceDouble(std::size_t alert, Flag& decided);

// The penalty double counted as our side's call: seat mark, has-doubled mark, the double, the
// stage counter.
void penaltyDoubleWithStage(Flag& decided);
