// The card within the suit chosen for the opening lead, and the small holding tests and
// picks the lead rules share. They read the leader (curSeat) through the cursor.
#pragma once

#include "engine/core/types.h"

// The card of curSuit to lead by its holding (top of a sequence, low from three, the second
// of an interior sequence): curCardIndex and decided set, or both left alone when the
// holding is left to the calling rule. Weak trumps beside K-x-x or A-x-x clear the flag.
void chooseLeadCardInSuit(Flag& decided);

// Another suit than curSuit of the hand under evaluation holds at most three cards headed by
// the ten.
bool hasOtherShortTenHighSuit();

// Partner doubled the opponents' two clubs: lead a club, the top of touching cards, else the
// fourth from four or more, else the second from three and the top from one or two. The flag
// stays clear without a club.
void leadClubAfterPartnerDoubledTwoClubs(Flag& decided);

// Four small cards in curSuit (headed by the nine or lower): the top of three in sequence,
// else the second; nothing after partner's club bid when the side does not play ACOL. Sets
// curCardIndex and the flag; records nothing.
void leadFromFourSmallCards(Flag& decided);

// The top trump of the hand under evaluation is the king, or the ace with a second trump.
bool trumpKingOrGuardedAce();

// An unlisted suit where the leader's top card is the ten or better and touches the second.
bool hasUnbidSuitTopTouchingHonours();
