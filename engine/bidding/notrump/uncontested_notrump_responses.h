// The second half of the answer to partner's 1NT: transfers and Stayman, the major-suit games,
// the long suits, the answers over the opponents' suit, the responses when partner's notrump
// was not our side's first call, the strong hands and slams, the game-going five-card suits,
// responder's rebid once partner has answered a transfer, the invitations, and the calls when
// the contract stands doubled.
//
// Every group runs only while nothing is decided (and no callee has made the call); the first
// rule that chooses writes the strain and newBidLevel into the context and sets decided, or
// asks for a pass. The caller's common end then makes the call. A few rules make the call
// themselves (a double or redouble, an ace ask made at once) and set returnAtOnce.
#pragma once

struct OneNotrumpResponseContext;

// The groups in order, from the major-suit chain to the redouble of a doubled weak notrump.
// The common end of the answer follows them.
void uncontestedNotrumpResponseGroups(OneNotrumpResponseContext& ctx);

// The transfer block: with transfers, a long minor, 3NT with a long minor, a 6-4 major hand,
// hearts longer than spades, Stayman, and the transfer chooser last. The rules that send a
// hand "to the transfers" call it and then go on with uncontestedNotrumpResponseGroups, which
// the block's own choice leaves with nothing to do.
void notrumpTransferBlock(OneNotrumpResponseContext& ctx);
