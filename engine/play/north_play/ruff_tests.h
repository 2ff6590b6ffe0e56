// Whether the acting side can ruff safely.
#pragma once

// The acting hand holds a trump; curSeat's trump at the acting hand's trump count ranks below
// dummy's top trump; and the trumps are accounted for, the trump-safety flag is set, or dummy
// holds the master trump.
bool canRuffInTrumps();
