// Two small services of the later calls that the continuation after a reverse and the slam
// tries share: the next suit our side has not named, and a double made and counted at once.
#pragma once

// The first of spades, hearts, diamonds that is neither our side's last bid's strain, nor our
// saved call D's, nor our recorded bid's; with all three named, clubs when none of the three is
// clubs, else 'b'.
char unbidSuitLetter();

// The acting seat doubles: its has-doubled mark, the double recorded and the after-call
// bookkeeping, so that the call is complete on return. A double that the auction does not
// allow (our own side's bid, a bid already doubled) is not recorded.
void doubleAndCountCall();
