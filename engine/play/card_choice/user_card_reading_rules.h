// The rule groups that read South's played card, shared by the files of the reading: the rules
// tried one after another, the chain whose first reading rule ends it, the later rules while
// South defends, and the closing rules for every role. readUserCardPlay runs them in this order
// and puts the cursor back on South's card before every rule.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The working values of one reading.
struct UserCardReading {
    bool defending = false;
    bool basic = false;
    bool advanced = false;
    bool trumps = false;  // a trump contract
    Suit trumpSuit = kNoSuit;
    int tricks = 0;          // completed tricks (N)
    int position = 0;        // South's place in the trick
    Suit suitLed = kNoSuit;  // the trick's suit; South's own when South leads
    Rank ledRank = kNoCard;  // the card led; South's own when South leads
    Seat dummy = kNoSeat;
    Suit suit = kNoSuit;    // South's suit, the card's
    Rank rank = kNoCard;    // the card's rank
    std::int32_t slot = 0;  // the card's slot in South's hand
    // South's suit once a rule asked for South's lead; the rules that save the defence target
    // keep the previous target in it. No suit until then.
    Suit scratch = kNoSuit;
    bool targetKeptForLater = false;  // the third-hand target stays: the long-suit target waits
};

void readRulesOneByOne(UserCardReading& r);
void readInferenceChain(UserCardReading& r);
void readLaterDefenceRules(UserCardReading& r);
void readClosingRules(UserCardReading& r);

// Helpers the groups share.
void putCursorOnSouthsCard(const UserCardReading& r);
bool northIsWinning();
bool southSignalsReversed();
// South's card would take the trick from the card now winning it (before the card is entered,
// the trick's winner does not know it).
bool southCardWouldWin(const UserCardReading& r);
bool sideLastBidMadeBy(char letter);
bool suitNamedInAuctionSuits(Suit suit);
int bridgeSuitRank(Suit suit);   // clubs 1, diamonds 2, hearts 3, spades 4; 0 no suit
void showSouthsSuit(Suit suit);  // signalSuit := suit, recorded for South
// The defence's lead rules asked for South with `target` as the defence target for the call;
// the cursor and the target are kept; 0 when they answer nothing. signalled: the third flag.
Suit suitSouthWouldAskFor(Suit target, bool firstFlag, Flag& signalled);
Suit suitSouthWouldAskFor(Suit target, bool firstFlag);
