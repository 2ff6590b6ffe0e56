// A plan test of the declaring side's early rules: the trump honours out opposite partner's
// eight.
#pragma once

// Nine or more trumps with the ace, king and ten of trumps not located and partner's fourth
// trump the eight. curSuit is put back.
bool trumpHonoursOutPartnerEight();
