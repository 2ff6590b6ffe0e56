// Small services of the later calls that the continuation after a reverse, the slam tries and
// the fifth call's fallback rules share: the next suit our side has not named, a double made
// and counted at once, and a stopper in partner's suit.
#pragma once

// The first of spades, hearts, diamonds that is neither our side's last bid's strain, nor our
// saved call D's, nor our recorded bid's; with all three named, clubs when none of the three is
// clubs, else 'b'.
char unbidSuitLetter();

// The acting seat doubles: its has-doubled mark, the double recorded and the after-call
// bookkeeping, so that the call is complete on return. A double that the auction does not
// allow (our own side's bid, a bid already doubled) is not recorded.
void doubleAndCountCall();

// The hand stops partner's last-call suit (the ace, K-x, Q-x-x, J-x-x-x), but not with the ace
// at the top of it while holding two or more aces: that ace is wanted for the slam. False when
// partner's last call names no suit. curSuit is restored.
bool partnersSuitStopped();
