// The acting seat's call at a later stage of a suit auction when the opener's rebid or the
// side's fifth call has chosen nothing: after our take-out double and partner's answer, after
// partner's notrump answer in competition (with Lebensohl over a three-level notrump auction),
// and the raises, cue bids, slam tries and passes that follow.
#pragma once

// Makes the call itself: one bid through makeCall or one pass, and stores it as our side's
// saved call F (except the passes that leave saved call F as it stands). Leaves newBidLevel,
// curSuit (on our last call's suit), our highest suit named and the jump notes as its rules
// set them.
void lebensohlRules();
