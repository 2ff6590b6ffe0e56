// The answers to partner's ace ask: Blackwood 4NT (Roman Key Card when the side plays it) and
// Gerber 4C. The answers work on the acting seat's hand (bidderSeat, actingLetter, workHand),
// and the callers call them only after they have seen partner's ask.
#pragma once

#include <cstdint>

// Chooses the answer to partner's 4NT (Blackwood on) or 4C (Gerber on) and makes the call.
void answerAceAsk();

// The answer to 4NT: writes newBidLevel and the strain; the caller makes the call. A void
// outside the side's suits is shown at the six level (5NT with two aces), key cards are
// answered by steps under Roman Key Card, and aces by steps otherwise: 5C 0 or 4, 5D 1,
// 5H 2, 5S 3. `strain` is 'b' when the answer over interference doubles or passes.
void blackwoodReply(char& strain);
// The answer to 4C: writes newBidLevel and the strain: 4D 0 or 4 aces, 4H 1, 4S 2, 4NT 3, or
// the key-card answers under Roman Key Card.
void gerberReply(char& strain);
// The six-level answer that shows a void (v) with `aces` aces, `agreed` the side's suit ('b'
// none): six of the agreed suit when it ranks below the void, 5NT with two aces and a void
// below the agreed suit, six of the void otherwise.
void voidShowingReply(char agreed, std::int32_t aces, char voidSuit, char& strain);
// The last of spades, hearts, clubs, diamonds in which the hand holds four cards or more and
// that our side has not named in its saved calls A, D, E or its last bid; ' ' when none.
char unbidFourCardSuit();

// Makes the answer's call; an answer that chose neither a strain nor a double is a pass.
void makeAceReplyCall(char strain);
