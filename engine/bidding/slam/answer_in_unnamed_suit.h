// Partner's five-level answer to our own 4NT (Blackwood), the opponents passing both, in a suit
// our side never named: the asker does not leave the side in a suit it has no fit in. The suit
// he bids instead, at the cheapest level, at whichever of his calls the answer comes.
#pragma once

#include <cstdint>

struct AGlobal;

// Partner's five-level suit bid straight over our own 4NT ace ask, the opponents passing both,
// with the acting seat to call: the auction's pattern, before the hand is read. A 4NT is an ask
// when the acting seat is the last seat recorded as asking with it (a 4NT for two suits, or one
// that asks partner to choose a strain, is not).
bool answerToOurFourNotrumpAsk();

// The first suit our side named in which the asker holds three cards, at the five level when it
// ranks above the answer, at the six level below it with at most one ace missing; holding three
// in none, his own suit of six or more that the opponents have not bid, on the same terms. A
// suit the opponents bid before us is no suit of ours: our bid in it was a cue bid, which names
// no holding. A slam counts on the aces partner showed (`sideAces`) only when our side's
// slam-ask state says an ace ask has been answered; partner's bid read from the calls alone may
// not have been an answer, and the count may be one left from an earlier auction. 'b' when the
// auction is not this one (the 4NT not on record as our ask: `answerToOurFourNotrumpAsk`, the
// same test the stage dispatch makes), partner's answer is in a suit our side named, or no suit
// qualifies. Over a 4NT that asked partner to choose (his minor after his Michaels cue bid) his
// five-level bid is his choice and stands at the fourth and fifth calls as at every other.
char suitOverAnswerInUnnamedSuit(std::int32_t sideAces);

// The same, with the bid's bookkeeping done when there is a suit: the refusal to bid on is
// lifted, and the slam conversation ends with our contract placed, so that partner does not take
// a sign-off on to slam. The caller makes the bid at the cheapest level.
char takeOurSuitOverAnswerInUnnamedSuit(std::int32_t sideAces);

// A stage routine has passed over partner's answer to our 4NT ask (`answerToOurFourNotrumpAsk`
// true before it ran): the pass is taken back (the
// record as it stood before the routine, `beforeRoutine`, is put back) and the asker bids the
// suit above at the cheapest level, at whichever of his calls the answer comes. True when the
// bid is made (a logic error the routine raised stays raised); otherwise the record is left as
// the routine left it, the pass standing.
bool bidOurSuitInsteadOfPass(const AGlobal& beforeRoutine);
