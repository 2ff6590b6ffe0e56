// Suit pickers of the root's declaring-side rules: each names one honour or length pattern
// between the seat (curSeat) and its partner that its rule then plays. They take spades,
// hearts, clubs, diamonds in turn and stop at the first suit that qualifies; "answers" means
// the suit goes to chosenSuit and the picker returns true. curSuit is kept.
#pragma once

#include <cstdint>

// Seven or more between the hands dealt, partner's fifth card the ten, or partner's fourth
// card the ten or higher with the seat's top card the ten or higher (trumps too).
bool pickLongSuitWithTenLength();
// A side suit not yet played, dealt seven between the hands with the ace and king but not the
// queen, the seat's third card and partner's top card the ten or higher.
bool pickSevenCardSuitMissingQueen();
// A suit with no card played that the seat was dealt headed by the king or ace with the jack
// second, the nine third and a fourth card, partner holding three or more headed by the king
// or ace with its second card the eight or lower.
bool pickSuitDealtHonoursJackNine();
// A side suit the seat holds, more than five dealt between the hands, in which only the ace of
// the top cards is out (the king, queen and jack or the ten and nine accounted for).
bool pickSuitMissingAceWithLength();
// Partner's king third or longer over the seat's ten doubleton, ace and queen out, no card of
// the suit played, fewer than six dealt between the hands (trumps too); playRuleFlagA := 1.
bool pickTenDoubletonUnderPartnerKing();
// A side suit not yet played missing the ace and king with the queen down to the nine
// accounted for, the dealt hand and partner holding four or more.
bool pickSuitMissingAceKing();
// A side suit in which partner's jack-ten or queen-jack heads four or more over the seat's low
// doubleton.
bool pickPartnerTouchingHonoursOverDoubleton();
// A side suit not yet played, dealt ace-king without the queen, the jack out and the ten and
// nine accounted for, with seven cards between the hands.
bool pickSevenCardSuitMissingJack();
// Notes in chosenSuit the first suit in which partner's king stands after the left-hand
// opponent won the only round with a lower card, the ace out and the suit recorded by an
// opponent. Always false.
bool noteSuitLhoPlayedUnderPartnerKing();
// The seat's (partner's with usePartner) second card of the suit beats both opponents' second
// cards, which differ.
bool secondCardBeatsOpponents(bool usePartner, std::int32_t suit);
// A side suit partner still holds after it ran to one card out, the seat void: true when a
// suit partner is void in can still be led (pickSuitPartnerIsVoidIn leaves it in chosenSuit).
bool pickPartnerVoidSuitAfterRun();
// A short side suit of the seat missing only the ace, with another suit of low second cards to
// lead (playMemoSuitA): chosenSuit and the named suit, the named-suit flag set.
bool pickSuitMissingOnlyAce();
// A long side suit both hands head with the queen or higher, the ace out, the dealt hand
// holding two or fewer, partner's second card the ten or higher, the seat's second low.
bool pickHonourSuitAceOut();

// Either opponent of curSeat recorded the suit as its signalled suit.
bool opponentsRecordedSuitIs(std::int32_t suit);
