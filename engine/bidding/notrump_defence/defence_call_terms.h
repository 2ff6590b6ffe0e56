// The small terms every call of the side defending against their 1NT reads.
#pragma once

// The current call was made by partner, stands doubled, or stands redoubled.
bool partnerMadeCurrentBid();
bool currentCallDoubled();
bool currentCallRedoubled();

// The opponents play the 12-14 notrump.
bool theirNotrumpWeak();

// The opponents' recorded call (their saved call A) has no caller.
bool theirRecordedCallBlank();
