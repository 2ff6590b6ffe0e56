// Two play helpers that read what the auction left behind: the top of a three-card holding
// with two honours in a suit nobody named, and the sorting of the user's played card into
// the signal notes.
#pragma once

// For curSeat: the first suit (spades, hearts, clubs, diamonds) named nowhere in
// auctionSuits in which the seat holds exactly three cards with the jack or better second;
// its top card becomes the card to lead. Nothing changes when no suit qualifies.
void leadTopOfThreeInUnbidSuit();

// Sorts the user's card at the cursor into the middle-card note (six to jack) or the
// edge-card note (two to five, queen to ace), and records it as a signal card.
void noteUserCardSignal();
