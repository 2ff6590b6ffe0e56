// The steps of chooseCardInSuitLed, shared between its files: the terms every step reads and
// the outcomes with which a step fixes the card.
#pragma once

#include "engine/core/types.h"

namespace suit_led {

// The terms computed once on entry.
struct Terms {
    Flag& decided;
    Suit led = kNoSuit;
    Seat partner = kNoSeat;
    bool defender = false;
    bool made0 = false;   // the side has its contract already
    bool accounted = false;
    bool trumpsSafe = false;  // notrump, or every trump accounted for
    int tricks = 0;
};

// Seat, partner and dummy ranks in the suit led; the played cards of it.
Rank s(int slot);
Rank p(int slot);
Rank d(int slot);
Rank played(int slot);
int playedCount();
// The winning card's rank, seat and suit; the trick position of the seat to play.
Rank w();
Seat ws();
Suit wsu();
int pos();
bool partnerWins(const Terms& t);
bool trumpContract();
bool ledIsTrumps(const Terms& t);
bool acc(Rank rank);
bool made(int n);
// The side's cards of the suit led plus those played.
int sideCount();

// Outcomes: play the card at a slot; the acting hand's lowest; preset a slot; win cheaply or
// low; the lowest card; cash the master or duck with the card at the slot.
void play(Terms& t, int slot);
void playLow(Terms& t);
void preset(int slot);
void winOrLow(Terms& t);
void followLowest(Terms& t);
void cashOrDuck(Terms& t, int slot);

// Steps 11 and 12: the rules for both sides and the closing rules.
void bothSidesRules(Terms& t);
void closingRules(Terms& t);

}  // namespace suit_led
