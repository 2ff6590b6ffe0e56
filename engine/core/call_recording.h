// Recording the calls of the auction.
//
// A bidding rule never writes the auction members itself: it puts the level it wants in
// newBidLevel (or raises it with raiseOneLevel / raiseTwoLevels) and hands the strain to
// makeCall, which fits the bid above the current call, lets the refusal and part-score tests
// turn it into a pass, appends the call to auctionHistory and keeps each side's records (last
// call, last bid, stage counter, pass counters, last bidder, double state). A pass is
// recordPass followed by countPassForLho.
//
// Everything works for the acting seat (bidderSeat / actingLetter); per-side records of
// North and South are North-South's, of East and West East-West's. Without an acting seat
// every per-side write is skipped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The current call (callLevel, callStrain, callBidder) as it stands: kept before a bid is tried,
// and read as the accepted bid the recorders write.
struct CurrentCall {
    char level;
    char strain;
    char bidder;
};
CurrentCall readCurrentCall();

// Records the bid under construction in the strain given ('c', 'd', 'h', 's', 't'), or a
// pass when the bid is refused; 'b' records a pass when keepContractMark is set, and closes
// the bookkeeping of a double otherwise.
void makeCall(char strain);

// Makes the bid without the closing bookkeeping: a suit letter through applySuitBid, 't'
// through applyNotrumpBid; 'b' makes no bid (and is a logic error when there is nothing to
// record); any other character does nothing.
void applyCallChar(char ch);
void applySuitBid();
void applyNotrumpBid();

// Refuses a weak bid in a lower strain, or places the bid above the current call and then
// lets the part-score adjustment look at it.
void fitNewBidToAuction();

// Records a pass for the acting seat (history, last call, South's entry flag, last passer).
void recordPass();

// Writes one part of the acting side's last call: 1 the level, 2 the strain, any other the
// letter, which shows 'D' or 'Z' for the seat that has just doubled or redoubled.
void recordLastCall(std::int32_t part, char value);
// Turns the doubler's letter into 'D' or 'Z' while a double or redouble is being recorded,
// noting the contract as it stood when doubled.
void doubledLetterForLastCall(char& letter);

void recordOurLastBid();                // the acting side's last bid := the current call
void recordLastBidStrain(char strain);  // last-bid strain of workHandSeat's side
// Stamps the caller's letter on the current call and copies it into the side's last call.
void stampCallerAndLastCall();
// Keeps doublerLetter and the double marks in step with the call just made.
void settleDoublerAfterCall();
// The acting seat is the last to have made a call other than a pass.
void markLastBidder();
void incOurStage();
void resetOurStage();
// The bookkeeping of a call made outside makeCall (stage routines, doubles).
void finishCallBookkeeping();

// Set newBidLevel one or two levels above the current call; at the top of the auction the bid
// is refused (keepContractMark) and the current call stands as it is.
void raiseOneLevel();
void raiseTwoLevels();

void loadBidderHighCardPoints();  // bidderHcp := seatHcp of the acting seat

// Appends one call ("1c".."7t", "P", "Db", "RD") to an auction sequence.
void pushAuctionCall(std::vector<std::string>& sequence, std::string_view call);

// Whether the call may follow the auction so far by the laws of the auction, made by the seat
// whose turn it is: a pass always; a bid above the last bid; a double only of an opponent's
// undoubled bid; a redouble only of an opponent's double of our bid. Anything else is no call.
bool callIsLegal(const std::vector<std::string>& auction, std::string_view call);
// The acting seat may double the current call now (or redouble it when it stands doubled).
bool doubleIsLegalNow();

// Appends the acting seat's call to the auction history when it is legal; an illegal call is
// never recorded: it sets logicErrorFlag and answers false.
bool recordLegalCall(std::string_view call);
