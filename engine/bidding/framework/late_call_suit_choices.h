// Small services of the later calls that the continuation after a reverse, the slam tries, the
// fifth and sixth calls' rules and the responder's rebid share: the preference between our last
// two suits, the next suit our side has not named, a new suit outside our bids and our
// shortness, the answer to partner's help-suit game try, a double made and counted at once, and
// a stopper in partner's suit.
#pragma once

// The preference between our side's last-call strain and saved call D's strain, written to
// `strain`: the one the hand holds more cards of (a pass as our last call holds none, below any
// holding); on equal length saved call D's when its suit holds at least the high-card points
// of the suit current on entry (the callers keep our last call's suit current), else our last
// call's. Sets bidDecidedFlag; curSuit is left as it was on entry.
void chooseLongerOfLastTwoSuits(char& strain);

// The first of spades, hearts, diamonds that is neither our side's last bid's strain, nor our
// saved call D's, nor our recorded bid's; with all three named, clubs when none of the three is
// clubs, else 'b'.
char unbidSuitLetter();

// The acting seat doubles: its has-doubled mark, the double recorded and the after-call
// bookkeeping, so that the call is complete on return. Over our side's bid doubled by them
// the call is the redouble; one that the auction does not allow (partner's bid, a contract
// redoubled, their bid already doubled) is not recorded.
void doubleAndCountCall();

// The hand stops partner's last-call suit (the ace, K-x, Q-x-x, J-x-x-x), but not with the ace
// at the top of it while holding two or more aces: that ace is wanted for the slam. False when
// partner's last call names no suit. curSuit is restored.
bool partnersSuitStopped();

// A new suit to show: the first of spades, hearts, clubs, diamonds that is none of our side's
// last bid's strain, our saved calls A and E, the hand's first void suit and its first
// singleton suit; 'b' when every suit is excluded.
char newSuitOutsideBidsAndShortness();

// Exactly three cards of partner's last-call suit headed by A-K, A-Q or K-Q.
bool threeCardTopHonoursInPartnersSuit();

// The answer to partner's help-suit game try in his last-call suit: always our side's highest
// suit, at game (with our jump-bid mark) when the holding in the help suit fills the try, at the
// three level (or the cheapest bid) when it does not, and at game with a weaker holding when
// the points are there. newBidLevel holds the level and bidDecidedFlag is set. ' ' and nothing
// changed when partner's last call names no suit or our side has named none.
char helpSuitTryStrain();
