// A given deal on the self-play table: dealt as "Replay Saved Hand..." deals a saved hand (the
// main window's steps: the hand into the record, the computer seats calling from the dealer),
// but scored, on the rubber's state as given (the points below the line and the game in play
// they tell, the deal of a Chicago set, the conventions), then bid by the engine at all four
// seats, so that a board of a run replays alone as it was played there. When an auction is given
// and the engine's own calls differ from it, the hand is dealt again and the given calls are
// recorded seat by seat, as the bidding rules record theirs; the report says so.
#include <algorithm>
#include <string>
#include <vector>

#include "bench/selfplay_cards.h"
#include "bench/selfplay_pbn.h"
#include "bench/selfplay_table.h"
#include "engine/bidding/framework/doubles.h"
#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/chicago.h"
#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "engine/core/resets.h"
#include "engine/core/scoring.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/valuation.h"
#include "engine/game/auction_loop.h"
#include "ui/logic/game_commands.h"
#include "ui/logic/saved_hand.h"

namespace selfplay {

namespace {

std::string callsText(const std::vector<std::string>& calls) {
    std::string text;
    for (const std::string& call : calls) {
        if (!text.empty()) text += ' ';
        text += call;
    }
    return text.empty() ? "-" : text;
}

}  // namespace

void Table::dealGivenHand() {
    AGlobal& g = sharedGlobal();
    const GivenDeal& given = *m_options.given;
    DealTable hands{};
    const std::string error = parsePbnDeal(given.deal, hands);
    ui_logic::SavedHand hand;
    hand.name = "given deal";
    hand.dealer = given.dealer;
    hand.vulNs = given.nsVulnerable;
    hand.vulEw = given.ewVulnerable;
    hand.focus = 1;
    for (std::size_t seat = 1; seat <= 4; ++seat) {
        for (std::size_t k = 1; k <= 13; ++k) {
            const TheDeckRec& card = hands[static_cast<Seat>(seat)][static_cast<std::int32_t>(k)];
            hand.hands[seat - 1][k - 1] = {card.rank, card.suit, static_cast<long long>(seat)};
        }
    }
    newHandAction();
    if (!error.empty() || !ui_logic::dealSavedHandIntoRecord(hand, 1)) {
        m_checker.report("the given deal cannot be dealt: " +
                         (error.empty() ? std::string("it is no whole deal") : error));
        return;
    }
    // The main window's steps for a saved hand: an empty auction, the slot's part scores, the
    // hands valued, then the computer seats call from the dealer.
    ui_logic::startSavedHandDeal();
    g.auctionHistory.clear();
    ui_logic::setSavedPartScores(false);
    // A saved hand is played without scoring, on a sheet of its own; the board is dealt here
    // as the run dealt it, scored, so that the bidding rules read the rubber's state as they
    // did there: the points below the line (each row as one entry and its total, so that the
    // sheet adds up), the game in play that their games tell, the deal's number in a Chicago
    // set, and the conventions drawn for it.
    g.noScoreMode = 0;
    g.reviewUiFlag = 0;
    bool anyBelow = false;
    for (std::size_t row = 1; row <= 6; ++row) anyBelow = anyBelow || given.belowTheLine[row] != 0;
    if (anyBelow) {
        for (std::size_t row = 1; row <= 6; ++row) {
            g.scoreRows[row] = {};
            g.scoreRows[row][1] = given.belowTheLine[row];
            g.scoreRows[row][6] = given.belowTheLine[row];
        }
    }
    if (g.scoringMode != 0) g.chicagoState[kChicagoDealNumber] = std::max(given.chicagoDeal, 1);
    setGameRowStateFromRows();
    if (given.conventions) {
        applySideConventions(false, given.conventions->northSouth);
        applySideConventions(true, given.conventions->eastWest);
    }
    evaluateAllHands();
    m_nextDealKind = DealKind::Given;
}

void Table::startGivenAuction(bool computerCalls) {
    AGlobal& g = sharedGlobal();
    if (computerCalls && g.dealerSeat != kSouth) {
        g.hintRequested = 1;
        computerBids();
    }
    // The board kept for its review, and the auction's prompt.
    clearSeatHandBlocks();
    saveReviewBoard();
    g.forcedLeadCard.assign(1, ' ');
    g.trickPosition = 1;
}

Table::AuctionEnd Table::runGivenAuction() {
    AGlobal& g = sharedGlobal();
    const AuctionEnd end = runAuction();
    const std::vector<std::string>& wanted = m_options.given->auction;
    if (wanted.empty() || g.auctionHistory == wanted) return end;
    log("the engine bid " + callsText(g.auctionHistory) + "; the given auction is recorded", false);
    dealGivenHand();
    startGivenAuction(false);
    // The engine's own auction and the contract it reached are gone with the hand dealt again:
    // the checker reads the given auction from its start.
    m_checker.auctionRestarted();
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        m_checker.afterCalls(false);
        if (g.logicErrorFlag || g.auctionOverFlag) break;
        const int seat = (g.dealerSeat - 1 + static_cast<int>(k)) % 4 + 1;
        recordGivenCall(seat, wanted[k]);
        settleAuctionEnd(g.dealerSeat, g.auctionHistory.size() <= 4 ? 1 : 2);
    }
    m_checker.afterCalls(false);
    if (g.logicErrorFlag || g.auctionHistory != wanted) {
        m_checker.report("the given auction could not be recorded (recorded " +
                         callsText(g.auctionHistory) + ")");
        return AuctionEnd::Abandoned;
    }
    if (passedOut()) return AuctionEnd::PassedOut;
    return g.auctionOverFlag ? AuctionEnd::Contract : AuctionEnd::Abandoned;
}

// The seat's call as the bidding rules record one: a bid (makeCall, and the side's first bid
// kept as its last bid, as the first-call rules keep it), a double or redouble, or a pass.
void Table::recordGivenCall(int seat, const std::string& call) {
    AGlobal& g = sharedGlobal();
    ++m_summary.calls;
    actAndValueSeat(seat);
    logTrace(std::string("call ") + seatChar(seat) + " " + call + ": recorded as given");
    if (call == "Db" || call == "RD") {
        recordDouble();
        recordDoubleOrRedouble();
        finishCallBookkeeping();
        return;
    }
    if (call.size() == 2 && call[0] >= '1' && call[0] <= '7') {
        // The given bid is the seat's decided call, as a bidding rule's bid is: the recording's
        // safety net for a weak hand's bid over the opponents' (which a rule's decided bid
        // passes) must not turn it into a pass. East's 3d on a bare seven-card suit after
        // P P 1d Db RD P P 2d 2h P P 2s P is such a bid.
        const Flag decided = g.bidDecidedFlag;
        g.bidDecidedFlag = 1;
        g.newBidLevel = call[0];
        makeCall(call[1]);
        g.bidDecidedFlag = decided;
        CallChars& sideBid = isNorthSouth(seat) ? g.nsLastBid : g.ewLastBid;
        if (g.auctionHistory.back() != "P" && sideBid[kCallStrain] == kUnset) {
            recordOurLastBid();
        }
        return;
    }
    recordPass();
    countPassForLho();
}

}  // namespace selfplay
