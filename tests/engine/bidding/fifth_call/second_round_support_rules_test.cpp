// The last rules of the opener's third call after a suit start, tried when the first rules leave
// the call open: a table of South's hands, the calls before South's turn, the marks and the
// partnership estimate, and what the rules hand back to the caller.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/bidding/fifth_call/second_round_support_rules.h"
#include "engine/core/auction_records.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/rebid_first_rules/first_rules_fixture.h"

namespace {

struct Row {
    const char* name;
    const char* hand;
    std::initializer_list<std::string_view> before;  // dealer South unless the run says
    std::function<void(AGlobal&)> marks;
    int combined;  // -1 as valued
    std::int32_t stopperKind;
    std::int32_t stopperCount;
    const char* expected;
};

class SecondRoundSupportRulesTest : public FirstRulesGroupTest {
protected:
    // "made <call>" when the call was made here; "pass"; "open" when nothing is set; "X" and the
    // last call of the history for a double; else the level ('-' left standing) and strain of
    // the bid prepared.
    std::string run(const Row& row, char given = kNoStrain, Seat dealer = kSouth) {
        enterFirstRules({row.name, row.hand, dealer, row.before, row.marks, ""});
        if (row.combined >= 0) g.combinedPoints = row.combined;
        Flag decided = 0;
        Flag returnAtOnce = 0;
        Flag passWanted = 0;
        char strain = given;
        secondRoundSupportRules(row.stopperCount, row.stopperKind, decided, returnAtOnce,
                                passWanted, strain);
        EXPECT_LE(decided + returnAtOnce + passWanted, 1) << "one outcome only";
        if (returnAtOnce) return "made " + g.auctionHistory.back();
        if (passWanted) return "pass";
        if (!decided) return "open";
        // A double recorded here, for the caller to complete with no strain.
        if (strain == kNoStrain) return "X " + g.auctionHistory.back();
        return {g.newBidLevel, strain};
    }
};

// Switches for the row: everything named on, the rest as dealt.
std::function<void(AGlobal&)> with(std::function<void(AGlobal&)> first,
                                   std::function<void(AGlobal&)> second = {}) {
    return [=](AGlobal& g) {
        first(g);
        if (second) second(g);
    };
}

void topDiamonds(AGlobal&) {
    raiseOurHighestSuitBid(kDiamondLetter);
}
void limitRaisesAndForcingNotrump(AGlobal& g) {
    g.nsLmtR = 1;
    g.nsForcing1NT = 1;
}
void ourSeatMarkAndNoSuit(AGlobal&) {
    recordOurSeatMark();
}

TEST_F(SecondRoundSupportRulesTest, ChoosesTheCall) {
    const auto gameForcingBlackwood = [](AGlobal& g) {
        setOurSideGameForcing(1);
        g.nsBlackwood = 1;
        g.nsRkc = 0;
        g.auctionLetterPair[2] = 'N';  // partner on record as the 4NT asker
    };
    const auto naturalFourNotrump = [](AGlobal& g) {
        setOurSideGameForcing(1);
        g.nsBlackwood = 1;
        g.nsRkc = 0;
    };
    const auto invertedMinorJump = [](AGlobal& g) {
        g.nsZelInvMinorR = 1;
        setOurJumpBid();
        raiseOurHighestSuitBid(kDiamondLetter);
    };
    const Row rows[] = {
        // 5. Partner's 4NT in a game-forcing auction: the Blackwood reply with one ace.
        {"partner's Blackwood: one ace", "Axxxx.Kxx.Kxx.Qx", {"1s", "P", "4t", "P"},
         gameForcingBlackwood, -1, 3, 0, "5d"},
        // ... his 4NT with no asker on record is natural: no step answer, the call left to the
        // later rules.
        {"partner's 4NT, no asker on record", "Axxxx.Kxx.Kxx.Qx", {"1s", "P", "4t", "P"},
         naturalFourNotrump, -1, 3, 0, "open"},
        // 7. Our 1D raised by a jump under inverted minors, 19 points and three suits stopped:
        // the minor with a long suit and 22 combined, else 3NT.
        {"inverted minors, five diamonds, 22 combined: the minor", "AKx.Kxx.AQxxx.Kx",
         {"1d", "P", "3d", "P"}, invertedMinorJump, 22, 3, 3, "-d"},
        {"inverted minors, five diamonds, 21 combined: 3NT", "AKx.Kxx.AQxxx.Kx",
         {"1d", "P", "3d", "P"}, invertedMinorJump, 21, 3, 3, "3t"},
        {"inverted minors, two suits stopped: on to the cheapest notrump", "AKx.Kxx.AQxxx.Kx",
         {"1d", "P", "3d", "P"}, invertedMinorJump, 22, 3, 2, "1t"},
        // 11 to 13. Our 2NT, partner's 3C: raise with 22 combined and 17 HCP, to five clubs with
        // 25 and five of them; a pass below.
        {"after our 2NT, partner's clubs, 22 combined: raise", "AK.AQx.KQx.Kxxxx",
         {"2t", "P", "3c", "P"}, ourSeatMarkAndNoSuit, 22, 3, 0, "-c"},
        {"after our 2NT, partner's clubs, 25 combined: five clubs", "AK.AQx.KQx.Kxxxx",
         {"2t", "P", "3c", "P"}, ourSeatMarkAndNoSuit, 25, 3, 0, "5c"},
        {"after our 2NT, partner's clubs, 21 combined: pass", "AK.AQx.KQx.Kxxxx",
         {"2t", "P", "3c", "P"}, ourSeatMarkAndNoSuit, 21, 3, 0, "pass"},
        // 14. Their 3H over partner's 3C: six clubs raise; five settle nothing, and no later
        // rule is tried.
        {"after our 2NT, their bid, six clubs: raise", "AK.AQ.KQx.Kxxxxx",
         {"2t", "P", "3c", "3h"}, ourSeatMarkAndNoSuit, 22, 3, 0, "1c"},
        {"after our 2NT, their bid, five clubs: nothing", "AK.AQx.KQx.Kxxxx",
         {"2t", "P", "3c", "3h"}, ourSeatMarkAndNoSuit, 22, 3, 0, "open"},
        // 15 and 16. Partner's 2H over our 1D with four good spades: 3NT with 16 HCP and a
        // stopper in partner's suits; without one, the spades at the level held.
        {"two-level rebid, 16 HCP and a stopper: 3NT", "AQxx.Kx.AKxxx.xx", {"1d", "P", "2h", "P"},
         with(topDiamonds, limitRaisesAndForcingNotrump), -1, 2, 1, "3t"},
        {"two-level rebid, no stopper counted: the spades", "AQxx.Kx.AKxxx.xx",
         {"1d", "P", "2h", "P"}, with(topDiamonds, limitRaisesAndForcingNotrump), -1, 2, 0, "-s"},
        {"two-level rebid, four good hearts: the hearts", "x.KQJx.xxxxx.QJx",
         {"1d", "P", "2h", "P"}, nullptr, -1, 3, 0, "-h"},
        // 17. Balanced without a four-card major: notrump, 3NT over a two-level call with 10
        // points, the cheapest notrump over a three-level call.
        {"notrump rebid over a one-level call", "AKx.Kx.AJx.KQxxx", {"1c", "P", "1h", "P"},
         nullptr, -1, 3, 0, "1t"},
        {"notrump rebid over a two-level call: 3NT", "KQx.Qxx.AKxxx.xx", {"1d", "P", "2c", "P"},
         nullptr, -1, 3, 0, "3t"},
        {"notrump rebid over a three-level call: the cheapest", "KQx.Qxx.AKxxx.xx",
         {"1d", "P", "3c", "P"}, nullptr, -1, 3, 0, "1t"},
        // Nothing applies: an unbalanced hand with no good major after partner's minor.
        {"nothing applies", "x.xxx.AKJxxx.Kxx", {"1d", "P", "2c", "P"}, nullptr, -1, 3, 0,
         "open"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(run(row), row.expected) << history();
    }
}

// Rule 6: partner's Gerber over our 1NT in a game-forcing auction, on record as his ace ask
// (as the Gerber asker's, or as the user's 4C noted as the Blackwood asker's): the reply is
// made here and the caller returns at once. His 4C with no asker on record is no ask: no step
// answer, the call left to the later rules.
TEST_F(SecondRoundSupportRulesTest, GerberReplyIsMadeHere) {
    struct Case {
        const char* why;
        char gerberAsker, blackwoodAsker;  // the seats on record as the askers, 'b' none
        const char* expected;
        const char* history;
    };
    const Case cases[] = {
        {"his Gerber ask", 'N', kNoStrain, "made 4h", "1t P 4c P 4h"},
        {"his 4C noted as the Blackwood asker's", kNoStrain, 'N', "made 4h", "1t P 4c P 4h"},
        {"his 4C, no asker on record", kNoStrain, kNoStrain, "open", "1t P 4c P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string made = run({"", "Axx.Kxx.KQx.Qxxx", {"1t", "P", "4c", "P"},
                                      [&c](AGlobal& g) {
                                          setOurSideGameForcing(1);
                                          g.nsGerber = 1;
                                          g.nsRkc = 0;
                                          g.auctionLetterPair[1] = c.gerberAsker;
                                          g.auctionLetterPair[2] = c.blackwoodAsker;
                                      },
                                      -1, 3, 0, ""});
        EXPECT_EQ(made, c.expected) << history();
        EXPECT_EQ(history(), c.history);
    }
}

// The raises make the suit ours; the jump to five clubs marks the jump, and 3NT over partner's
// two-level call the jump shift.
TEST_F(SecondRoundSupportRulesTest, BidsLeaveTheirMarks) {
    run({"", "AK.AQx.KQx.Kxxxx", {"2t", "P", "3c", "P"}, ourSeatMarkAndNoSuit, 25, 3, 0, ""});
    EXPECT_EQ(ourHighestSuitBid(), kClubLetter);
    EXPECT_EQ(ourSideMadeJumpBid(), 1);

    run({"", "KQx.Qxx.AKxxx.xx", {"1d", "P", "2c", "P"}, nullptr, -1, 3, 0, ""});
    EXPECT_EQ(madeJumpShift(), 1);
}

// Rule 18: their six clubs, our spades named and a void: a lead-directing double, recorded
// here with no strain left for the caller to bid (whatever strain it held), and partner's lead
// noted as the void suit.
// A contract partner has doubled already is not doubled again.
TEST_F(SecondRoundSupportRulesTest, LeadDirectingDoubleOfTheirSlam) {
    const auto topSpades = [](AGlobal&) { raiseOurHighestSuitBid(kSpadeLetter); };
    EXPECT_EQ(run({"", "AKQxx.xxx..xxxxx", {"1s", "2c", "P", "6c"}, topSpades, -1, 3, 0, ""},
                  kHeartLetter),
              "X Db")
        << history();
    EXPECT_EQ(g.partnerContractStrain, kDiamonds);

    EXPECT_EQ(run({"", "AKQxx.xxx..xxxxx", {"1s", "2c", "P", "6c", "P", "P", "X", "P"},
                   topSpades, -1, 3, 0, ""}),
              "open")
        << history();
    EXPECT_EQ(history(), "1s 2c P 6c P P Db P");
}

// Rule 2 after their first seat's redouble and partner's jump: five cards of the current suit
// and shortness raise partner's last call; when partner's last call is a pass it names no suit
// to bid, and nothing is chosen.
TEST_F(SecondRoundSupportRulesTest, RaiseAfterTheirRedoubleNeedsPartnersStrain) {
    const auto redoubledJump = [](AGlobal& g) {
        g.redoublerLetter = 'E';
        setOurJumpBid();
    };
    for (const bool partnerPassed : {false, true}) {
        SCOPED_TRACE(partnerPassed);
        const std::initializer_list<std::string_view> bid = {"1c", "2s", "P", "P", "X", "3s", "P"};
        const std::initializer_list<std::string_view> passed = {"1c", "2s", "P", "P", "X", "P", "P"};
        enterFirstRules({"", "Jxxxx.AKxxx.x.xx", kWest, partnerPassed ? passed : bid,
                         redoubledJump, ""});
        g.curSuit = kSpades;  // the spades, as the caller left the current suit
        Flag decided = 0;
        Flag returnAtOnce = 0;
        Flag passWanted = 0;
        char strain = kNoStrain;
        secondRoundSupportRules(0, 3, decided, returnAtOnce, passWanted, strain);
        EXPECT_EQ(decided, partnerPassed ? 0 : 1) << history();
        EXPECT_EQ(strain, partnerPassed ? kNoStrain : kSpadeLetter);
    }
}

// Rule 3: our two-level opening after partner's pass, their three-level overcall doubled by
// partner: pass, except over our diamonds under Benjamin twos, where the later rules are tried.
TEST_F(SecondRoundSupportRulesTest, PassOfPartnersDoubleAfterOurTwoBid) {
    const auto ourTwoBid = [](bool benjamin) {
        return [benjamin](AGlobal& g) {
            g.ewSideMarkF = 1;  // the opponents' mark: our side opened at the two level
            g.nsBenj = benjamin ? 1 : 0;
        };
    };
    struct Case {
        const char* name;
        std::string_view opening;
        bool benjamin;
        const char* expected;
    };
    const Case cases[] = {
        {"our weak 2H: pass", "2h", false, "pass"},
        {"our weak 2H under Benjamin twos: pass", "2h", true, "pass"},
        {"our 2D under Benjamin twos: not passed here", "2d", true, "open"},
        {"our 2D without Benjamin twos: pass", "2d", false, "pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* hand = c.opening[1] == 'h' ? "xx.KQJxxx.xxx.xx" : "xx.xxx.KQJxxx.xx";
        EXPECT_EQ(run({c.name, hand, {"P", "P", c.opening, "3c", "X", "P"}, ourTwoBid(c.benjamin),
                       -1, 3, 0, ""},
                      kNoStrain, kNorth),
                  c.expected)
            << history();
    }
}

// Rule 9: their weak 2D, our 2NT, partner's 3D cue bid of their suit: our long suit at the
// level held. Rule 19: their intermediate jump overcall of 3C over our 1H, partner's raise to
// 3H and 15 combined: our hearts again.
TEST_F(SecondRoundSupportRulesTest, OverTheirJumpsAndTwoLevelOpening) {
    EXPECT_EQ(run({"", "AKxxx.KQx.Ax.KQx", {"2d", "P", "P", "2t", "P", "3d", "P"},
                   [](AGlobal& g) {
                       g.nsSideMarkF = 1;  // the opponents opened at the two level
                       recordOurSeatMark();
                   },
                   -1, 3, 0, ""},
                  kNoStrain, kWest),
              "-s")
        << history();

    const auto theirIntermediateJump = [](AGlobal& g) {
        raiseOurHighestSuitBid(kHeartLetter);
        g.ewIntermediateOvercalls = 1;
        actAsWest();
        setJumpShift(kClubLetter);
        recordOurSeatMark();
    };
    EXPECT_EQ(run({"", "Kx.AQxxx.Kxx.xxx", {"1h", "3c", "3h", "P"}, theirIntermediateJump, 15,
                   3, 0, ""}),
              "-h")
        << history();
    EXPECT_EQ(run({"", "Kx.AQxxx.Kxx.xxx", {"1h", "3c", "3h", "P"}, theirIntermediateJump, 14,
                   3, 0, ""}),
              "open")
        << history();
}

// Rule 20: partner passed their 5D over our 4NT (one ace), their seat mark set and spades
// agreed: with three aces the slam choice after that answer asks for kings with 5NT; without
// their seat mark nothing is settled.
TEST_F(SecondRoundSupportRulesTest, SlamChoiceAfterPartnersAnswerOverTheirCall) {
    for (const bool seatMark : {true, false}) {
        SCOPED_TRACE(seatMark);
        const auto answeredOverTheirCall = [seatMark](AGlobal& g) {
            raiseOurHighestSuitBid(kSpadeLetter);
            g.sideSeatLetterMark[2] = seatMark ? 'W' : ' ';
            g.alertAskerLetters[1] = 'N';
            g.auctionLetterPair[2] = 'S';
        };
        EXPECT_EQ(run({"", "AKQxx.Axx.x.Axxx", {"1s", "P", "3s", "P", "4t", "5d", "P", "P"},
                       answeredOverTheirCall, -1, 3, 0, ""}),
                  seatMark ? "5t" : "open")
            << history();
    }
}

}  // namespace
