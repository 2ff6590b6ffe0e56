// Two-level and sequence context tests: strong two-level openings by either side (2C always,
// 2D under Benjamin twos), the waiting 2D reply to 2C, step replies over a two-bid, and a few
// fixed shapes of the side's own auction.
#pragma once

// Two-level openings (the strong-two tests themselves are in auction_records.h).
bool twoClubOpeningContext();
bool partnerBidMeaning();  // partner's two-level call was the strong or waiting one

// Step replies and fixed sequences.
bool isStepAboveOurTwoBid();  // saved call A is the next suit above our last bid
// The step reply over the side's last call ('h' over diamonds, 's' over hearts, else 'c');
// raises the Herbert Negative alert when that alert is switched on.
char herbertStepStrain();
bool threeSuitsThenNotrump();  // three different suits named, then notrump
bool partnerNewStrainAfterRepeat();
char theirLevelFiveOrHigher();  // the first of their five-level-or-higher calls; '0' none
