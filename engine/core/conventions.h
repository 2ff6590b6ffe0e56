// Convention switches: the bidding and play rules ask by key whether a convention is on for
// the acting seat's side (ourConvention) or for the other side (theirConvention). A key
// outside the fixed list of forty reads as off.
#pragma once

#include <string_view>

bool ourConvention(std::string_view key);
bool theirConvention(std::string_view key);

// Start-up: copies North-South's slam switches (Splinter, RKC, slam conventions on, Gerber,
// Blackwood) into startupConventionCopy, sets the saved-hand slot to 1 and both strong
// notrump ranges to "T15_17".
void saveStartupConventionSwitches();

// Switches the acting side from Blackwood to Gerber without splinters for the rest of the
// auction, keeping the side's own settings to be put back by restoreConventionSwitches.
void suspendConventionSwitches();

// Puts back the slam switches of each side whose switches are suspended.
void restoreConventionSwitches();

// Either side's slam switches are suspended and wait to be put back.
bool conventionSwitchesSuspended();

// Range-scaled thresholds of the notrump auctions. "At least a/b/c" is met when the value is
// at least a, or at least b while the side plays the 15-17 notrump ("myT15_17"), or at least c
// while it plays 16-18 ("myT16_18"); the first value governs the 12-14 notrump and a side with
// no range switch on. "Below a/b/c" is the other side of the same line: the value is below a,
// and below b while 15-17 is played, and below c while 16-18 is. Our side's switches, or the
// opponents' (the opponents' range is only ever asked for "at least").
bool ourRangeAtLeast(int value, int a, int b, int c);
bool ourRangeBelow(int value, int a, int b, int c);
bool theirRangeAtLeast(int value, int a, int b, int c);
