// Tests on one suit, and two card choosers, of North's early declarer rules. Unless a line says
// otherwise they write nothing and leave curSuit as they found it.
#pragma once

// In the suit that won the last trick: the seat can cash (top tricks or the master) and the
// next card is safe.
bool cashSafeInLastSuit();
// In curSuit: partner's king with the ace and queen out, both hands with the nine or better
// second.
bool partnerKingWithHighSeconds();
// A suit to give partner a ruff (chosenSuit and its card), headed by the ten or lower, with the
// seat down to two suits one of which is trumps, and the side's top cards in another side suit.
bool giveRuffWithTopsElsewhere();
// The suit marked for establishing is a long suit missing its ace, and every other suit is
// covered by a master sequence or a ruff: chosenSuit := it.
bool establishSuitOthersCovered();
// Two or more side suits to duck.
bool severalSuitsToDuck();
// The seat holds the master trump and at most three trumps remain outside the acting hand
// (the played trumps and twice the acting hand's make twelve).
bool masterTrumpWithFewOut();
// Two trumps are out and the side holds the master sequence.
bool twoTrumpsOutWithMaster();
// Partner's singleton trump is one above the seat's top trump, or one below the seat's top
// sequence in curSuit.
bool partnerSingletonTrumpTouchesSeat();
// A side suit other than curSuit dealt A-K-Q, the dealt hand three cards of it, partner the
// queen or better second, six with dummy.
bool anotherSolidSixCardSuit();
// The seat holds a singleton of the first suit both hands hold, and the suit to cash still runs
// after partner's top card goes.
bool singletonThenCashTest();
// The seat's second trump beats each opponent's second trump.
bool secondTrumpBeatsOpponents();
// In chosenSuit: the seat's Q-x-10 with exactly one of the ace and king played.
bool queenTenAfterTopHonourPlayed();
// The seat's right-hand opponent signalled curSuit.
bool rhoSignalledCurrentSuit();
// After the opponents competed at the three level or higher and our side outbid them: the suit
// led is six long with dummy and the opponent beside the seat still has trumps.
bool competitiveLedSuitTest();
// Partner's length in the counted longest suit plus the seat's trumps makes the contract, the
// seat holding at least as many trumps.
bool longSuitAndTrumpsMakeContract();
// The seat's lowest trump honour below the top (the ten or better at slot 5, 4, 3 or 2):
// chosenCardIndex := its slot, chosenSuit := trumps.
bool chooseLowHonourTrump();
// In curSuit the seat's highest card that is the nine or lower and below partner's top card:
// chosenCardIndex := its slot.
bool chooseLowCardBelowPartnerTop();
