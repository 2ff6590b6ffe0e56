// The fixture of the asker's key-card decisions, asked for South (partner North) with North-
// South's call records written into the record: the decision's outcome read back as the call
// it chose, a pass, or none, and the marks its ending leaves on the conversation.
#pragma once

#include <string>

#include "tests/engine/bidding/slam/decide_slam_bidding_fixture.h"

// How the turn ends: an ask keeps the conversation open at step 1, a final call ends it, a
// settled call ends the asking at step 1, a pass sets only the pass flag.
enum class Ends { Ask, Final, Settle, Pass };

class KeyCardDecisionTest : public DecideSlamBiddingTest {
protected:
    using Decision = void (*)(Flag&, Flag&, char&);

    // "pass", "none", or the chosen level and strain ("1" the cheapest level), as makeCall
    // would receive them.
    std::string run(Decision decision) {
        decided = 0;
        pass = 0xff;
        strain = 'b';
        decision(decided, pass, strain);
        if (pass) return "pass";
        if (!decided) return "none";
        return std::string{g.newBidLevel, strain};
    }

    void expectEnding(Ends ends) {
        EXPECT_EQ(decided, ends == Ends::Pass ? 0 : 1);
        switch (ends) {
            case Ends::Ask:
                EXPECT_EQ(g.nsSlamAskState, '1');
                EXPECT_EQ(g.slamSequenceDone, 0);
                break;
            case Ends::Final:
                EXPECT_EQ(g.nsSlamAskState, ' ');
                EXPECT_EQ(g.slamSequenceDone, 1);
                break;
            case Ends::Settle:
                EXPECT_EQ(g.nsSlamAskState, '1');
                EXPECT_EQ(g.slamSequenceDone, 1);
                break;
            case Ends::Pass:
                EXPECT_EQ(g.nsSlamAskState, '0');
                EXPECT_EQ(g.slamSequenceDone, 0);
                break;
        }
    }

    Flag pass = 0;
    char strain = 'b';
};
