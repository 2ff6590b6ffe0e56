// The tests of the declaring side's first and second lead modules: long suits with the ace,
// short suits to ruff, suits that run the contract home and partner's running suit. The seat
// is curSeat, partner its partner; suits are tried spades, hearts, clubs, diamonds and curSuit
// is kept unless a test says otherwise.
#pragma once

#include <cstdint>

// A short side suit (not chosenSuit) with the side's master sequence under the seat's small
// top, beside partner's singleton side suit headed by an ace.
bool pickSmallMasterSuitBesideAceSingleton();

// The dealt hand's six-card side suit headed by the ace opposite partner's shortness.
bool pickAceSixCardSuitPartnerShort();

// An untouched side suit of the seat's singleton opposite partner's five or more, jack-high.
bool pickSingletonOppositePartnerFive();

// The first suit neither the seat nor partner holds (0 none).
std::int32_t suitBothVoid();

// Beside a suit both hands are void in, with partner's trumps: a short side suit of both hands
// with the side's master sequence.
bool pickMasterSuitShortBesideCommonVoid();

// The card that led the last trick encourages, as the opponents signal.
bool lastLeadEncouraging();

// A planned side suit (not chosenSuit) of the seat's cards below partner's, partner shorter,
// ace-king-queen dealt to the side.
bool pickSuitPartnerHighShort();

// With a suit partner can win: an untouched short side suit (not chosenSuit) dealt with
// ace-king-queen to the side that runs without blocking.
bool pickSolidShortSuit();

// A short side suit without the ace with three honours among the top two cards of the hands
// (one count over the suits), the seat's honour over a small second.
bool pickSuitTwoHonoursNoAce();

// The suit the seat's right-hand opponent signalled (seatSignalSuit).
std::int32_t rhoRecordedSuit();

// Running curSuit from the seat takes the side to its target (the contract's need, or 13 less
// the need for a defender), with the suit's outstanding cards accounted for. East-West's
// defence and dummy ask this same test of a suit to cash: where the cashing test is described
// as the seat's count alone against the tricks that defeat the contract, this fuller test,
// defined with the declarer's modules, holds for them too, its target included.
bool runningSuitReachesTarget();

// A suit of partner's master that partner can run to the target, with the seat able to reach
// it.
bool pickPartnerRunningSuit();

// The seat's singleton under partner's tenace (ace-jack, or a gap of one with the run above
// played): chosenSuit and playMemoI.
bool pickSingletonUnderPartnerTenace();

// Of the solid-run flags by suit exactly the trump suit's is set.
bool trumpSuitFlagPattern();
