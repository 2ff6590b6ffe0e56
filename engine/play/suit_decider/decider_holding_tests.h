// Holding tests of the declaring side's suit decider: honour positions in one suit of the seat
// to play (curSeat) and its partner, read from the hands, the cards played and the play plan.
// The finders try spades, hearts, clubs, diamonds in turn and answer the first suit that
// qualifies in chosenSuit; none of them moves a card.
#pragma once

#include <cstdint>

// In a small slam with the opponents' last bid suit made by the seat's right-hand opponent: the
// seat's first side singleton is that suit (dealt the ten or lower) and partner holds K-J over
// it, at most one card of it played. chosenSuit is left at trumps whatever the answer.
bool partnerKingJackOverBidSuit();

// In chosenSuit: partner's top card (ten or better) with the two cards below it out, the side
// holding the top cards, and the seat's top card level with partner's third or below its top.
bool chosenSuitGapUnderPartnerTop();

// A side suit untouched, six or fewer cards with dummy, where the seat holds exactly Q third.
bool hasQueenThirdThreeCardSuit();

// Partner's king doubleton (the second card the jack or lower) facing the seat's one or two
// cards, nothing played; the trump suit included.
bool findPartnerKingDoubletonSuit();

// The first suit the seat holds, dealt headed by the queen or lower and four or more with dummy,
// that partner can ruff; 0 when none or in notrump.
std::int32_t firstSuitForPartnerRuff();

// The seat's Q-J third in a side suit where partner is void, the king or ace played and the
// second-highest card played the queen or lower.
bool findQueenJackThirdPartnerVoidSuit();

// The seat's ace doubleton facing partner's Q-J third or fourth in an untouched side suit.
bool findAceDoubletonOppositeQueenJack();

// A side suit dealt A-K-Q to the side with four or more cards of ten or better between the
// hands.
bool findSolidHonourSideSuit();

// The seat's own open plan in chosenSuit while the second plan suit has partner's ace.
bool planSuitCountAceWithPartner();

// The first side suit with no card played whose ace down to the nine are all accounted for,
// where the seat or partner holds five or more.
bool solidSideSuitNinesUp();
