// Holding tests that dummy's play asks with dummy as curSeat and declarer as its partner, in
// curSuit; curSuit is put back.
#pragma once

#include <cstdint>

// Seen from declarer: the side has a trump plan, declarer's third trump is the queen, and the
// two suits he holds are trumps and a side suit that does not run: he lacks its master, or
// holds it with more cards whose honours do not all win.
bool declarerSideSuitNeedsCare();
