// Suit finders of the declaring side's play: suits to unblock, to lead towards a finesse, the
// suits a plan has started, and the suit to lead without giving a trick away. Each tries the
// suits spades, hearts, clubs, diamonds in turn, answers the first that qualifies in chosenSuit
// and puts curSuit (and curSeat, where it moves it) back.
#pragma once

#include <cstdint>

// Partner's king doubleton opposite the seat's low cards (ten or lower), seven or more between
// the hands, the ace and queen with the opponents, fewer than four cards played.
bool findKingDoubletonOppositeLowSuit();
// A suit noted by the opening-lead rules (never trumps in a trump contract).
bool findNotedSuit();
// A started suit with K-J-9 split as king second in one hand over J-9 in the other, the queen
// out.
bool findKingJackNineSuit();
// A suit the side has started in which the card of `rank` is still with the opponents.
bool findStatSuitMissingRank(std::int32_t rank);
// Partner's K-J third, seven or eight between the hands, the seat two cards at most, nothing
// played.
bool findKingJackThirdOppositeShortSuit();
// A suit in which dummy's top card (not the ace, the second card the nine or lower, not the
// master) sits under the top card of the seat asking.
bool findSuitToUnblock();
// The same, other than chosenSuit, with dummy holding two cards at most.
bool findShortDummySuitToUnblock();
// Top honours split between the hands (king or ace in each) with one hand short, and a long
// enough fit that the short hand must unblock.
bool findBlockedHonourSuit();
// A suit the seat's partner can lead without losing to a tenace: not the side's last suit nor
// partner's bid suit with an honour, and not the king doubleton facing the ace.
bool findLeadSuitAvoiding();
// Seat b holds the king doubleton of the suit, and curSeat the ace with a second card.
bool kingDoubletonOppositeAce(std::int32_t suit, std::int32_t seat);
// A suit other than chosenSuit to unblock in dummy, judged by how many cards of curSuit are
// known against dummy's length in chosenSuit.
bool findDummySuitToUnblockByCount();
// The cards of curSuit that a seat can count: 13 when its partner has shown out, else the
// acting hand's count plus the cards played.
std::int32_t knownCardsInSuitFor(std::int32_t seat);
// The first started suit other than chosenSuit missing the card of `rank`: a long chosen suit
// missing its ace is kept (and noted in chosenSuitMemo), otherwise chosenSuit := that suit.
bool switchToPlannedSuitMissingRank(std::int32_t rank);
