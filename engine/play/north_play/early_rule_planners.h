// Planners of North's early declarer rules: they find a suit and record the plan for it
// (planSuit, planSeat, planFlag, chosenSuitMemo and its flag) so that later tricks follow it.
#pragma once

// Two or more side suits dealt A-K without the queen, five to seven with dummy, that partner
// can still follow: chosenSuitMemo := the first, playRuleFlagB := 0. chosenSuit is not written.
bool findTwoSideSuitsWithTopHonours();
// Dealt Q third of four, six with dummy, untouched, the jack out: plan it by the seat.
bool planFourCardQueenThirdSuit();
// With a fit suit to go on with (not trumps): a short side suit, the ace out, where a low lead
// costs nothing and the opponents cannot cash out against the seat: chosenSuit := it.
bool pickFitSuitForLowLead();
// A side suit other than curSuit, five with dummy, the ace and king out, where both hands hold
// the ten or better (the seat at most two cards): plan it by the seat.
bool planFiveCardSuitBothTenHigh();
// A short finesse suit with a K-x-x-x side suit of seven cards: play trumps first, then the
// side suit (chosenSuitMemo). On success curSuit stays where the finesse finder left it.
bool planTrumpsForFinesseSuit();
// A side suit to establish by ruffing, with the seat's jack or better in trumps over partner's
// low trumps and partner's honour doubleton in the suit: cross to partner in trumps.
bool planTrumpCrossToPartner();
// The counted longest suit: the seat's honour doubleton opposite partner's five or more headed
// by two honours, another six-card A-K-Q suit beside it, and the seat short in the first suit
// both hands hold: chosenSuit and chosenSuitMemo := it, planned by the seat when it holds two.
bool planLongSuitOppositeShortHonours();
// The second plan suit with partner's K-Q-x over the seat's queen or lower, and a suit where
// partner's ace-king are out: that finder's suit stays in chosenSuit; playRuleFlagF := 0.
bool planSuitCountPartnerKingQueen();
// The seat down to two suits and partner to trumps and one side suit: when chosenSuit is one
// of the seat's two suits, chosenSuit and chosenSuitMemo := the other one and
// playRuleFlagB := 0. No plan is recorded.
bool switchToSecondPlannedSuit();
