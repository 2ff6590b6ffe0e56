#include "engine/bidding/continuations/lebensohl_rules.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/auction_records.h"
#include "tests/engine/bidding/late_auction/late_call_fixture.h"

namespace {

std::string southHolds(std::string_view hand) {
    return "N:- - " + std::string(hand) + " -";
}

// The notes and switches a row writes after the deal (South acting, North partner).
void partnerPassedHand(AGlobal& g) {
    g.seatFlagA[1] = 1;  // North (seat order N, S, W, E)
}
void partnerJumpShifted(AGlobal& g) {
    g.seatFlagG[1] = 1;  // North (seat order N, E, W, S)
}
void weJumpShifted(AGlobal& g) {
    g.seatFlagG[4] = 1;  // South
}
void ourSideJumped(AGlobal& g) {
    g.sideFlagE[1] = 1;
}
// West's last bid, as their call record and their last-bid strain.
void theyBid(AGlobal& g, std::string_view call) {
    setCall(g.ewLastBid, call);
    g.ewLastBidStrain = call[1];
}
void cheapestLevel(AGlobal& g) {
    g.newBidLevel = '1';
}
// Passed partner's answer to our double of West's 1H, to be raised at the four level.
void passedPartner(AGlobal& g) {
    partnerPassedHand(g);
    theyBid(g, "1hW");
    g.newBidLevel = '4';
}
// West's 1H opening, the bid made at the cheapest level.
void theirHeartsAtCheapest(AGlobal& g) {
    theyBid(g, "1hW");
    cheapestLevel(g);
}

// A row: South's hand, our side's records, the partnership's points and South's own points
// (-1 as valued), the notes written after the deal -> the call South makes ("P" a pass,
// "none" for no call at all).
struct Row {
    const char* why;
    const char* hand;
    LateAuction auction;
    int combined;
    int own;
    const char* expected;
    void (*setup)(AGlobal&) = nullptr;
};

class LebensohlRulesTest : public LateCallTest {
protected:
    std::string run(const Row& r) {
        resetSharedGlobalForTests();  // each row starts from a fresh record
        reach(southHolds(r.hand), r.auction, r.combined);
        handPoints = r.own;
        if (r.setup != nullptr) r.setup(g);
        preamble();
        lebensohlRules();
        return madeCall();
    }
    void check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.why);
            EXPECT_EQ(run(r), r.expected);
        }
    }
};

// After our take-out double of their 1H and passed partner's 2S: raise with six spades and 19
// points (22 combined), or with four spades, shortness, 21 points, 24 combined and their hearts
// stopped; short of that pass with four spades and 19 points; a jump already made by our side
// leaves the raise to the cheapest level.
TEST_F(LebensohlRulesTest, AfterPartnersAnswerToOurTakeoutDouble) {
    const LateAuction answer{"2sN", "2sN", "1 S", "1hD", "", "", "", 'b', 5};
    check({
        {"six spades, 19 points, 22 combined: 4S", "AKQ432.2.AK2.K32", answer, 22, 19, "4s",
         passedPartner},
        {"six spades, 21 combined: four cards and 19 points, pass", "AKQ432.2.AK2.K32", answer,
         21, 19, "P", passedPartner},
        {"four spades, singleton ace of hearts, 21 points, 24 combined: 4S", "AKQ2.A.KQ32.A432",
         answer, 24, 21, "4s", passedPartner},
        {"four spades, singleton ace, spades already named: 4S", "AKQ2.A.KQ32.A432",
         {"2sN", "2sN", "1 S", "1hD", "", "", "", 's', 5}, 24, 21, "4s", passedPartner},
        {"four spades, small singleton heart: pass", "AKQ2.2.KQ32.AK32", answer, 24, 21, "P",
         passedPartner},
        {"our side has jumped: the cheapest raise, 3S", "AKQ432.2.AK2.K32", answer, 22, 19, "3s",
         [](AGlobal& g) {
             passedPartner(g);
             ourSideJumped(g);
         }},
    });
}

// Partner's 2NT over their 2H, the suit we doubled: after his continuation, 19 HCP and no void
// over their change of suit, notrump; else the side suit headed by an honour, the longest suit,
// or 3NT with no suit longer than the others.
TEST_F(LebensohlRulesTest, OverPartnersTwoNotrump) {
    const LateAuction twoNotrump{"2tN", "2tN", "1 S", "1hD", "", "", "", 'b', 5};
    const auto theirHearts = [](AGlobal& g) {
        theyBid(g, "2hW");
        cheapestLevel(g);
    };
    const auto afterHisContinuation = [](AGlobal& g) {
        theyBid(g, "2hW");
        cheapestLevel(g);
        g.continuationChar = 'N';
        setCall(g.ewSavedCallA, "1cE");
    };
    check({
        {"his continuation, 20 HCP, no void: 3NT", "AKJ432.K2.KQ3.A2", twoNotrump, 22, 20, "3t",
         afterHisContinuation},
        {"no continuation: the six-card suit, 3S", "AKJ432.K2.KQ3.A2", twoNotrump, 22, 20, "3s",
         theirHearts},
        {"a side suit of four to the king: 3D", "AK432.2.KJ32.K32", twoNotrump, 22, 14, "3d",
         theirHearts},
        {"4-4-3-2 without a longest suit: 3NT", "AK32.32.KQ32.K32", twoNotrump, 22, 14, "3t",
         theirHearts},
    });
}

// Partner at the three level in the strain of their opening: 3NT with 19 HCP, balanced and
// their suit stopped; with three cards and no shortness the suit is noted and raised, and
// after partner's jump shift with two aces the hand asks with 4NT.
TEST_F(LebensohlRulesTest, OverPartnersCallInTheOpeningStrain) {
    const LateAuction cueBid{"3hN", "3hN", "1 S", "1hD", "", "", "", 'b', 5};
    const auto theirHearts = theirHeartsAtCheapest;
    check({
        {"19 HCP, 4-3-3-3, K-J-x of hearts: 3NT", "AQ32.KJ2.KQ2.KJ2", cueBid, 22, 19, "3t",
         theirHearts},
        {"21 HCP, hearts unstopped: raise, 4H", "AKQ2.432.KQ2.AK2", cueBid, 22, 21, "4h",
         theirHearts},
        {"after partner's jump shift with two aces: 4NT", "AKQ2.A32.KQ2.K32", cueBid, 22, 21, "4t",
         [](AGlobal& g) {
             theirHeartsAtCheapest(g);
             partnerJumpShifted(g);
             g.nsBlackwood = 1;
         }},
    });
}

// A slam-ask state of our side hands the turn to the slam dispatcher before any other rule:
// partner's 5NT king ask is answered and the answer stored as saved call F. With nothing asked
// (' ' or the resets' '0') or a step the dispatcher does not make, the rules make the call.
TEST_F(LebensohlRulesTest, SlamAskStateGoesToTheDispatcherFirst) {
    const LateAuction kingAsk{"5tN", "5tN", "", "", "", "", "", 'h', 5};
    const LateAuction gameTry{"3hN", "3hN", "3dS", "", "", "", "", 'h', 5};
    const auto askState = [](char state) {
        return [state](AGlobal& g) {
            g.nsSlamAskState = state;
            g.nsBlackwood = 1;
            cheapestLevel(g);
        };
    };
    const auto afterJumpShift = [](char state) {
        return [state](AGlobal& g) {
            g.nsSlamAskState = state;
            weJumpShifted(g);
            cheapestLevel(g);
        };
    };
    struct StateRow {
        const char* why;
        const char* hand;
        LateAuction auction;
        int combined;
        std::function<void(AGlobal&)> setup;
        const char* expected;
        const char* savedF;
    };
    const StateRow rows[] = {
        {"partner's 5NT, two kings: 6H", "KQ5.KQJ6.A8643.5", kingAsk, 30, askState('1'), "6h",
         "6h"},
        {"nothing asked, ' ': the rules raise, 4H", "A2.K32.AKQ432.32", gameTry, 19,
         afterJumpShift(' '), "4h", "4h"},
        {"nothing asked, '0': the rules raise, 4H", "A2.K32.AKQ432.32", gameTry, 19,
         afterJumpShift('0'), "4h", "4h"},
        {"a step the dispatcher does not make: the rules raise, 4H", "A2.K32.AKQ432.32",
         gameTry, 19, afterJumpShift('3'), "4h", "4h"},
    };
    for (const StateRow& r : rows) {
        SCOPED_TRACE(r.why);
        resetSharedGlobalForTests();
        reach(southHolds(r.hand), r.auction, r.combined);
        handPoints = 17;
        r.setup(g);
        preamble();
        lebensohlRules();
        EXPECT_EQ(madeCall(), r.expected);
        const std::string savedF{ourSavedCallF(kCallLevel), ourSavedCallF(kCallStrain)};
        EXPECT_EQ(savedF, r.savedF);
    }
}

// The first flag-B-clear rules: after our jump shift a pass of partner's game try under 19
// combined, else a raise with three cards.
TEST_F(LebensohlRulesTest, AfterOurJumpShift) {
    const LateAuction gameTry{"3hN", "3hN", "3dS", "", "", "", "", 'h', 5};
    const auto jumpShift = [](AGlobal& g) {
        weJumpShifted(g);
        cheapestLevel(g);
    };
    check({
        {"18 combined: pass", "A2.K32.AKQ432.32", gameTry, 18, 17, "P", jumpShift},
        {"19 combined, three hearts: 4H", "A2.K32.AKQ432.32", gameTry, 19, 17, "4h", jumpShift},
    });
}

// Partner's 3NT after our 1NT and their 2H overcall, with Lebensohl on: a seven-card minor is
// bid at the five level with 22 combined and no five cards in spades, else at the cheapest.
TEST_F(LebensohlRulesTest, LebensohlOverPartnersThreeNotrump) {
    const LateAuction threeNotrump{"3tN", "3tN", "1tS", "1tS", "", "", "", 'b', 5};
    const auto lebensohl = [](AGlobal& g) {
        g.nsLebensohl = 1;
        g.nsSideMarkF = 1;
        theyBid(g, "2hW");
        cheapestLevel(g);
    };
    check({
        {"seven diamonds, 22 combined: 5D", "2.32.AKQ5432.K32", threeNotrump, 22, 12, "5d",
         lebensohl},
        {"21 combined: 4D", "2.32.AKQ5432.K32", threeNotrump, 21, 12, "4d", lebensohl},
        {"five spades beside: 4D", "AKQ32.2.KQJ5432.", threeNotrump, 24, 15, "4d", lebensohl},
    });
}

// Passed partner's 3NT after our double of their opening: a pass with a singleton in their
// suit, or the suit we doubled with three cards to the queen and their suit open.
TEST_F(LebensohlRulesTest, OverPassedPartnersThreeNotrump) {
    const LateAuction threeNotrump{"3tN", "3tN", "1 S", "1hD", "", "", "", 'b', 5};
    check({
        {"singleton heart, their hearts: pass", "432.2.AKQ32.K432", threeNotrump, 20, 12, "P",
         [](AGlobal& g) {
             partnerPassedHand(g);
             theyBid(g, "2hW");
             cheapestLevel(g);
         }},
        {"A-Q-x of hearts, their spades open: 4H", "432.AQ2.KQ32.432", threeNotrump, 20, 11,
         "4h",
         [](AGlobal& g) {
             partnerPassedHand(g);
             theyBid(g, "2sW");
             cheapestLevel(g);
         }},
    });
}

// A pass kept out of saved call F leaves it as it stood; the other endings store the call.
TEST_F(LebensohlRulesTest, SavedCallFAfterThePasses) {
    const LateAuction gameTry{"3hN", "3hN", "3dS", "", "", "", "2cN", 'h', 5};
    resetSharedGlobalForTests();
    reach(southHolds("A2.K32.AKQ432.32"), gameTry, 18);
    weJumpShifted(g);
    preamble();
    lebensohlRules();
    EXPECT_EQ(madeCall(), "P");
    EXPECT_EQ(ourSavedCallF(kCallLevel), '2');
    EXPECT_EQ(ourSavedCallF(kCallStrain), 'c');
}

// A pass by partner in our last call with a major named by our side: the seat passes rather
// than hand a strain that names nothing to the call.
TEST_F(LebensohlRulesTest, PartnersPassInOurLastCallGivesAPass) {
    const LateAuction partnerPassed{"2dE", "0bN", "1sS", "", "", "", "", 's', 5};
    check({
        {"our jump shift, 19 combined, partner's pass: pass", "AKQ432.2.AK2.K32", partnerPassed,
         19, 19, "P",
         [](AGlobal& g) {
             weJumpShifted(g);
             theyBid(g, "2dE");
             cheapestLevel(g);
         }},
    });
}

// After partner's jump shift and his game in a new suit, with two aces: 4NT with 18 HCP, a cue
// bid with 17.
TEST_F(LebensohlRulesTest, SlamTryAfterPartnersJumpShift) {
    const LateAuction hisGame{"4hN", "4hN", "1sS", "1sS", "", "", "", 's', 5};
    const auto jumpShift = [](AGlobal& g) {
        partnerJumpShifted(g);
        g.nsBlackwood = 1;
        cheapestLevel(g);
    };
    check({
        {"19 HCP, two aces: 4NT", "AKQ32.K32.A2.K32", hisGame, 24, 18, "4t", jumpShift},
        {"17 HCP: the cue bid of the diamond ace", "AKJ32.Q32.A2.K32", hisGame, 24, 17, "5d",
         jumpShift},
        {"17 HCP, the only ace in our spades: no suit to cue, pass", "AKJ32.KQ2.KJ2.32",
         hisGame, 24, 17, "P", jumpShift},
    });
}

// With Lebensohl off partner's 3NT is passed; with our side forced to game, partner's cue bid
// of the opening we doubled, short in it with a long suit: the long suit.
TEST_F(LebensohlRulesTest, TheLastRulesOfTheUnmarkedBranch) {
    check({
        {"Lebensohl off: pass", "2.32.AKQ5432.K32",
         {"3tN", "3tN", "1tS", "1tS", "", "", "", 'b', 5}, 22, 12, "P",
         [](AGlobal& g) {
             g.nsSideMarkF = 1;
             theyBid(g, "2hW");
             cheapestLevel(g);
         }},
        {"forced, 4D cue bid, singleton diamond: 4S", "AKQJ32.A32.2.K32",
         {"4dN", "4dN", "3 S", "3dD", "", "", "", 'b', 5}, 22, 18, "4s",
         [](AGlobal& g) {
             g.nsGameForcing = 1;
             theyBid(g, "3hE");
             cheapestLevel(g);
         }},
    });
}

// After a strong bid of ours (flag B), cleared whatever the call: partner's game in a new
// strain is passed unless our six-card suit shown first has the ten second; over partner's
// last bid below game the long suit, at the four level with shortness in their suit.
TEST_F(LebensohlRulesTest, AfterOurStrongBid) {
    const LateAuction hisHeartGame{"4hN", "4hN", "1sS", "1sS", "", "", "", 's', 5};
    const LateAuction overTheirClubs{"3cE", "2dN", "2dN", "", "", "", "", 'b', 5};
    const auto strong = [](AGlobal& g) {
        g.nsStrongBidMark = 1;
        theyBid(g, "3cE");
    };
    const auto strongAtCheapest = [](AGlobal& g) {
        g.nsStrongBidMark = 1;
        theyBid(g, "3cE");
        cheapestLevel(g);
    };
    check({
        {"five spades: pass partner's 4H", "AKT43.32.AK2.K32", hisHeartGame, 22, 17, "P", strong},
        {"six spades to the ace-king: 4S", "AKT432.2.AK2.K32", hisHeartGame, 22, 17, "4s",
         strong},
        {"five spades to the jack, void in clubs: 4S", "AJ432.AK32.Q432.", overTheirClubs, 18,
         14, "4s", strongAtCheapest},
        {"no shortness in clubs: 3S", "AJ432.AK3.Q32.32", overTheirClubs, 18, 14, "3s",
         strongAtCheapest},
    });
}

// At our fifth call after our own negative double, with no strain in saved call A, the
// continuations with splinters make the call: a strong two-suiter over partner's silence bids
// its top suit. When they find no call, and without the negative double, the branch's own rules
// make it.
TEST_F(LebensohlRulesTest, FifthCallAfterOurNegativeDoubleGoesToTheSplinterContinuations) {
    const LateAuction theirDiamonds{"1dE", "", "", "", "", "", "", 'b', 4};
    const auto strongAfterOurDouble = [](AGlobal& g) {
        g.nsStrongBidMark = 1;
        g.auctionCharB = 'S';
        g.auctionCharC = 'S';
        theyBid(g, "1dE");
        cheapestLevel(g);
    };
    check({
        {"5-5 in the majors, 19 points, after our negative double: 1S", "AKQ32.AKJ32.2.32",
         theirDiamonds, 22, 19, "1s", strongAfterOurDouble},
        {"5-4 in the majors: the continuations find no call, the rules pass", "AKQ32.AKJ3.32.32",
         theirDiamonds, 22, 19, "P", strongAfterOurDouble},
        {"the same without our negative double: pass", "AKQ32.AKJ32.2.32", theirDiamonds, 22,
         19, "P",
         [](AGlobal& g) {
             g.nsStrongBidMark = 1;
             g.auctionCharC = 'S';
             theyBid(g, "1dE");
             cheapestLevel(g);
         }},
    });
}

TEST_F(LebensohlRulesTest, TheStrongBidMarkIsCleared) {
    resetSharedGlobalForTests();
    reach(southHolds("AKT43.32.AK2.K32"), {"4hN", "4hN", "1sS", "1sS", "", "", "", 's', 5}, 22);
    g.nsStrongBidMark = 1;
    preamble();
    lebensohlRules();
    EXPECT_EQ(madeCall(), "P");
    EXPECT_EQ(g.nsStrongBidMark, 0);
}

}  // namespace
