// Answers in auctions where a minor is the agreed suit (the highest suit our side has named):
// the key-card answer to partner's four-level ask in our minor, and the step that shows a
// side king in the inverted-minor auction. Both leave the strain in `strain` (and the key-card
// answer its level in newBidLevel); the caller makes the call.
#pragma once

// Key cards are the aces (stored as the side's aces shown) plus the king of our suit. With
// diamonds agreed: hearts 0, spades 1, two with the queen clubs, two without notrump, three
// clubs; with clubs agreed: diamonds 0, hearts 1, two with the queen notrump, two without
// spades, three spades; at the cheapest level, the answer's code kept in
// slamAskState.keyCardAnswer (slamAskFlag marks the queen). Four key cards answer as one and
// five as two, as the asker reads the steps. The side's ask state is then '0'. With a major or no
// suit agreed the answer over interference is given instead. Raises the "Consult Manual" alert.
void answerMinorKeyCardAsk(char& strain);

// Over partner's step in the other red suit, the king to show, the first king (first or second
// card of its suit) in the order the table gives: diamonds agreed and partner's hearts: the
// club king clubs, the spade king spades, the heart king notrump; clubs agreed and partner's
// diamonds: the heart king hearts, the spade king spades, the diamond king notrump. Otherwise,
// or with no such king, our suit. The side's ask state is then '2'.
void kingShowingStrain(char& strain);
