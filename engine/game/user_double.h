// Reading the user's double (or redouble) from the bidding box: what it means for the
// computer's later calls (take-out, penalty with a lead-directing reading, or a conventional
// double: negative, support, responsive, maximal overcall, Lebensohl, Stayman over the
// opponents' conventional two clubs), recorded with the marks the later rules read.
//
// The routines run with South as the acting seat and South's hand under evaluation; the
// bidding box calls interpretUserDouble only when a double or redouble is possible.
#pragma once

// Reads the user's double and records it by exactly one of the readings, or refuses it
// (userCallConventionMark, nothing recorded). userCallAccepted is set whenever it is recorded.
void interpretUserDouble();

// The take-out reading.
void recordUserTakeoutDouble();

// The penalty reading, with the lead-directing marks it leaves for partner's opening lead.
void recordUserPenaltyDouble();

// The penalty reading unless the double cannot stand here (a double of partner's bid, of a
// redoubled contract, or a second double of the same contract), which is refused.
void recordUserDoubleIfAllowed();
