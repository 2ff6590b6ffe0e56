// Two plan tests of the declaring side's early rules: partner's queen third in the long suit
// with the trumps nearly drawn, and the trump honours out opposite partner's eight.
#pragma once

// Five high trumps between the hands, exactly four trumps played (the highest above the
// eight), the seat's second trump above the nine and partner's fifth trump; in the long suit
// (playMemoF) partner's queen third and the seat's nine third: partner is planned to cash it
// (planSuit, planSeat, cashPlan; playRuleFlagB cleared, playRuleFlagA set). False otherwise,
// nothing written.
bool planPartnerQueenThirdSuit();

// Nine or more trumps with the ace, king and ten of trumps not located and partner's fourth
// trump the eight. curSuit is put back.
bool trumpHonoursOutPartnerEight();
