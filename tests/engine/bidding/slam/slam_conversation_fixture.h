// A fixture for the slam conversation: South holds a hand (spades.hearts.diamonds.clubs) and
// acts for North-South, whose call records, ask state and conversation notes are written
// straight into the record; the test then reads the one call South records in the turn.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tests/engine/bidding/framework/bidding_fixture.h"

// North-South's records, each a call text "5tN" (level, strain, caller); "" blank.
struct SlamAuction {
    std::string_view current = "";   // the current call ("6dD" a doubled six diamonds)
    std::string_view lastCall = "";  // our side's last call: partner's ask
    std::string_view lastBid = "";
    std::string_view savedA = "";
    std::string_view savedD = "";
    std::string_view savedE = "";
    char agreed = 'b';            // our side's highest suit named
    char state = ' ';             // North-South's ask state
    char fourNotrumpAsker = ' ';  // the last seats to ask with 4NT and with 4C
    char gerberAsker = ' ';
    char splinterBidder = ' ';  // the seat letter the earlier rules noted (a splinter)
};

// The conventions North-South play.
struct SlamSwitches {
    bool blackwood = true;
    bool keyCards = false;
    bool gerber = false;
    bool splinter = false;
    bool invertedMinors = false;
};

class SlamConversationTest : public BiddingTest {
protected:
    bool southHolds(std::string_view hand, const SlamAuction& a, const SlamSwitches& s = {}) {
        if (!actWithHand(hand)) return false;
        setCurrentCall(a.current);
        setCall(g.nsLastCall, a.lastCall);
        setCall(g.nsLastBid, a.lastBid);
        setCall(g.nsSavedCallA, a.savedA);
        setCall(g.nsSavedCallD, a.savedD);
        setCall(g.nsSavedCallE, a.savedE);
        g.sideHighestSuitNamed[1] = a.agreed;
        g.nsSlamAskState = a.state;
        g.auctionLetterPair[1] = a.gerberAsker;
        g.auctionLetterPair[2] = a.fourNotrumpAsker;
        g.auctionLetters[3] = a.splinterBidder;
        g.nsBlackwood = s.blackwood;
        g.nsRkc = s.keyCards;
        g.nsGerber = s.gerber;
        g.nsSplinter = s.splinter;
        g.nsZelInvMinorR = s.invertedMinors;
        g.keepContractMark = 0;
        g.slamSequenceDone = 0;
        g.nsCallStage = 6;  // a slam auction: well past the early calls
        // North made the current call and East passed or doubled it: South's turn.
        g.auctionHistory.clear();
        if (a.current.size() >= 2) {
            g.auctionHistory = {std::string(a.current.substr(0, 2)),
                                a.current.size() > 2 && a.current[2] == 'D' ? "X" : "P"};
        }
        before_ = g.auctionHistory.size();
        return true;
    }

    // The call South recorded in the turn: "none", the call, or "many".
    std::string madeCall() const {
        const std::size_t after = g.auctionHistory.size();
        if (after == before_) return "none";
        if (after > before_ + 1) return "many";
        return g.auctionHistory.back();
    }

private:
    std::size_t before_ = 0;
};
