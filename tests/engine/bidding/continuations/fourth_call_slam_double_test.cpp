#include "engine/bidding/continuations/fourth_call_slam_double.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/auction_passes.h"
#include "engine/core/call_recording.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

// The switches and marks a row sets for North-South before North's call.
struct Marks {
    Flag blackwood = 0;
    Flag gerber = 0;
    char aceAsker = 'b';       // the Blackwood (4NT) or Gerber (4C) asker's mark; 'b' none
    char savedA[3] = {' ', ' ', ' '};  // our saved call A: level, strain, caller
    Flag sideMarkF = 0;
    char charC = ' ';          // the seat whose call the competitive rules noted
    std::int32_t combined = 0;
    Flag advanced = 0;        // the Advanced level
    char overcall = ' ';      // the overcaller's mark
    const char* ourBid = nullptr;    // our side's last bid as the rules keep it: level, strain, bidder
    const char* theirBid = nullptr;  // the opponents' last bid as the rules keep it
    char theirHighest = 'b';         // the opponents' highest suit named; 'b' none
    Flag partnerJumpShift = 0;       // South's last bid was a jump shift
    char ourHighest = 'b';           // our side's highest suit named; 'b' none
    Flag strongBidMark = 0;          // our side's strong-bid mark (flag B)
    Flag gameForcing = 0;            // our side's auction is forcing to game
    Flag lebensohl = 0;              // North-South play Lebensohl
    Flag bidRuleMark = 0;            // our side's copy of the bid-rule flag
    Flag weakTwos = 0;               // North-South play weak twos
    Flag partnerPassed = 0;          // South passed at his first turn: a passed hand
};

// A row: the deal (PBN, from North), the auction from North, the setup -> North's call ("" when
// the rules leave North without one) and our saved call E after it ("" when it is left as it was).
struct Row {
    const char* why;
    const char* deal;
    std::vector<std::string_view> auction;
    Marks marks;
    std::string expected;
    std::string savedE;
};

class FourthCallSlamDoubleTest : public AuctionTest {
protected:
    void check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.why);
            resetSharedGlobalForTests();
            newBoard(kNorth, "N:" + std::string(r.deal));
            Seat seat = kNorth;
            for (std::string_view text : r.auction) {
                call(seat, text);
                seat = seat % 4 + 1;
            }
            ASSERT_EQ(seat, kNorth);
            if (r.marks.partnerJumpShift) {
                actAs(kSouth);
                setJumpShift(kClubLetter);
            }
            if (r.marks.partnerPassed) {
                actAs(kSouth);
                markPassedHand();
            }
            actAs(kNorth);
            loadBidderHighCardPoints();
            const Marks& s = r.marks;
            if (s.ourHighest != kNoStrain) g.sideHighestSuitNamed[1] = s.ourHighest;
            g.nsStrongBidMark = s.strongBidMark;
            g.nsGameForcing = s.gameForcing;
            g.nsLebensohl = s.lebensohl;
            g.nsBidRuleMark = s.bidRuleMark;
            g.nsTwoWeakBid = s.weakTwos;
            g.nsBlackwood = s.blackwood;
            g.nsGerber = s.gerber;
            g.auctionLetterPair[1] = s.gerber ? s.aceAsker : kNoStrain;
            g.auctionLetterPair[2] = s.blackwood ? s.aceAsker : kNoStrain;
            g.nsSavedCallA[kCallLevel] = s.savedA[0];
            g.nsSavedCallA[kCallStrain] = s.savedA[1];
            g.nsSavedCallA[kCallLetter] = s.savedA[2];
            g.nsSideMarkF = s.sideMarkF;
            g.auctionCharC = s.charC;
            g.combinedPoints = s.combined;
            g.levelAdvanced = s.advanced;
            g.overcallMark = s.overcall;
            for (const auto& [text, record] : {std::pair{s.ourBid, &g.nsLastBid},
                                               std::pair{s.theirBid, &g.ewLastBid}}) {
                if (text == nullptr) continue;
                (*record)[kCallLevel] = text[0];
                (*record)[kCallStrain] = text[1];
                (*record)[kCallLetter] = text[2];
            }
            if (s.theirHighest != kNoStrain) g.sideHighestSuitNamed[2] = s.theirHighest;
            g.newBidLevel = '1';
            const std::size_t before = g.auctionHistory.size();
            const std::string savedBefore = callText(g.nsSavedCallE);
            fourthCallSlamAndDoubleRules();
            if (r.expected.empty()) {
                EXPECT_EQ(g.auctionHistory.size(), before) << history();
            } else {
                ASSERT_EQ(g.auctionHistory.size(), before + 1) << history();
                EXPECT_EQ(g.auctionHistory.back(), r.expected) << history();
            }
            // A pass or no call leaves our saved call E as it was.
            EXPECT_EQ(callText(g.nsSavedCallE), r.savedE.empty() ? savedBefore : r.savedE);
        }
    }
};

constexpr const char* kTwoAces = "AKJ32.A32.32.432 T987.T98.Q7.QJ87 Q4.KQJ4.KJ84.K65 65.765.AT965.AT9";

// Partner's ace ask is answered while he is noted as its asker; with no asker noted, or an
// opponent noted, his 4NT or 4C is not answered here: his game stands, his 4C is passed.
TEST_F(FourthCallSlamDoubleTest, AceAskReplies) {
    Marks blackwood;
    blackwood.blackwood = 1;
    blackwood.aceAsker = 'S';
    Marks noAsker = blackwood;
    noAsker.aceAsker = kNoStrain;
    Marks opponentAsker = blackwood;
    opponentAsker.aceAsker = 'E';
    Marks gerber;
    gerber.gerber = 1;
    gerber.aceAsker = 'S';
    Marks gerberNoAsker = gerber;
    gerberNoAsker.aceAsker = kNoStrain;
    Marks gerberOpponentAsker = gerber;
    gerberOpponentAsker.aceAsker = 'E';
    check({
        {"Step 2: partner's 4NT, two aces: 5H", kTwoAces,
         {"1s", "P", "2h", "P", "3s", "P", "4t", "P"}, blackwood, "5h", "5hN"},
        {"Step 2: no asker noted: no reply; step 13 passes partner's game", kTwoAces,
         {"1s", "P", "2h", "P", "3s", "P", "4t", "P"}, noAsker, "P", ""},
        {"Step 2: an opponent on record as the asker: partner's 4NT is no ask of ours", kTwoAces,
         {"1s", "P", "2h", "P", "3s", "P", "4t", "P"}, opponentAsker, "P", ""},
        {"Step 3: partner's 4C Gerber, two aces: 4S", kTwoAces,
         {"1s", "P", "2h", "P", "2s", "P", "4c", "P"}, gerber, "4s", "4sN"},
        {"Step 3: no asker noted: partner's 4C is his clubs, no reply; the later steps pass",
         kTwoAces, {"1s", "P", "2h", "P", "2s", "P", "4c", "P"}, gerberNoAsker, "P", ""},
        {"Step 3: an opponent on record as the Gerber asker: partner's 4C is no ask of ours",
         kTwoAces, {"1s", "P", "2h", "P", "2s", "P", "4c", "P"}, gerberOpponentAsker, "P", ""},
    });
}

// Partner's 4NT after our 3NT over their two-level bid: 6NT with a balanced 13 and an ace;
// partner's four-level major with six trumps, two aces and 20 combined: six.
TEST_F(FourthCallSlamDoubleTest, DirectSlams) {
    Marks sixNotrump;
    sixNotrump.savedA[0] = '3';
    sixNotrump.savedA[1] = 't';
    sixNotrump.savedA[2] = 'N';
    sixNotrump.sideMarkF = 1;
    Marks slam;
    slam.sideMarkF = 1;
    slam.combined = 22;
    Marks noSlam = slam;
    noSlam.combined = 19;
    const char* balanced = "AQ32.K32.KJ2.Q32 K54.AQJ985.54.K5 T98.T4.QT98.JT98 J76.76.A763.A764";
    const char* weaker = "AJ32.K32.Q32.Q32 K54.AQJ985.54.K5 QT98.T4.KT98.JT9 76.76.AJ76.A8764";
    const char* sixTrumps = "AKJ432.2.A32.K32 Q.AKQJ43.KQ4.Q54 T9.T9875.JT9.AJT 8765.6.8765.9876";
    check({
        {"Step 7: 15 HCP, an ace: 6NT", balanced,
         {"P", "2h", "X", "P", "3t", "P", "4t", "P"}, sixNotrump, "6t", "6tN"},
        {"Step 7: 12 HCP: no slam; step 13 passes partner's 4NT", weaker,
         {"P", "2h", "X", "P", "3t", "P", "4t", "P"}, sixNotrump, "P", ""},
        {"Step 12: six spades, two aces, a singleton heart, 22 combined: 6S", sixTrumps,
         {"1s", "2h", "4s", "P"}, slam, "6s", "6sN"},
        {"Step 12: 19 combined: step 13 passes partner's game", sixTrumps,
         {"1s", "2h", "4s", "P"}, noSlam, "P", ""},
    });
}

// Partner's bid of their suit: notrump below the four level with their suit stopped; without
// a stopper our suit, as in answer to a take-out double, answered again without it when it is
// our own first bid. Partner's new suit goes on to the answers to partner's new suit.
TEST_F(FourthCallSlamDoubleTest, PartnersCallInTheirSuit) {
    Marks cue;
    cue.charC = 'S';
    const char* stopper = "KQ3.A2.AQJ32.432 A2.KQ54.K54.AK65 JT9854.J3.T9.QJ7 76.T9876.876.T98";
    const char* noStopper = "43.A2.AQJ32.KQ32 AK.KQ54.K54.A765 QJT9852.J3.T9.J4 76.T9876.876.T98";
    Marks ownDiamonds = cue;
    ownDiamonds.savedA[0] = '1';
    ownDiamonds.savedA[1] = 'd';
    ownDiamonds.savedA[2] = 'N';
    check({
        {"Step 15: partner's 2S cue bid, KQx of spades: 2NT", stopper,
         {"1d", "1s", "2s", "P"}, cue, "2t", "2tN"},
        {"Step 16: no spade stopper: our five diamonds", noStopper, {"1d", "1s", "2s", "P"}, cue,
         "3d", "3dN"},
        {"Step 16: diamonds our own first bid: answered again without them, clubs", noStopper,
         {"1d", "1s", "2s", "P"}, ownDiamonds, "3c", "3cN"},
        {"Step 43: partner's new suit, ace-doubleton and 16 HCP: game in hearts", stopper,
         {"1d", "1s", "2h", "P"}, cue, "4h", "4hN"},
    });
}

// Partner's game or 3NT and our own long suit: our first strain again over partner's minor
// game (not when we have no first call to repeat), our five-card major over 3NT at the Advanced
// level, our six-card major over 3NT with some values; a good seven-card suit over partner's
// part score; seven spades over their hearts outside partner's game.
TEST_F(FourthCallSlamDoubleTest, OurLongSuitOverPartnersGame) {
    Marks minorGame;
    minorGame.charC = 'S';
    minorGame.savedA[0] = '1';
    minorGame.savedA[1] = 's';
    minorGame.savedA[2] = 'N';
    Marks noCallA = minorGame;
    noCallA.savedA[0] = noCallA.savedA[1] = noCallA.savedA[2] = ' ';
    Marks advanced;
    advanced.advanced = 1;
    advanced.combined = 12;
    advanced.savedA[0] = '3';
    advanced.savedA[1] = 'h';
    advanced.savedA[2] = 'N';
    Marks basic = advanced;
    basic.advanced = 0;
    const Marks none;
    Marks theirHearts;
    theirHearts.theirBid = "4hW";
    theirHearts.theirHighest = 'h';
    Marks theirDiamonds = theirHearts;
    theirDiamonds.theirBid = "4dW";
    theirDiamonds.theirHighest = 'd';
    const std::vector<std::string_view> threeNotrump = {"1c", "P", "1d", "P", "3h", "P", "3t", "P"};
    const std::vector<std::string_view> overTheirHearts = {"1s", "2h", "3c", "4h",
                                                           "P",  "P",  "5c", "P"};
    const std::vector<std::string_view> overTheirDiamonds = {"1s", "2h", "3c", "4d",
                                                             "P",  "P",  "5c", "P"};
    check({
        {"Step 1: partner's 5C, six spades, our 1S first: spades",
         "AKQ432.32.K32.32 J85.Q96.AT74.Q96 T7.AJ85.Q96.AJ85 96.KT74.J85.KT74",
         {"1s", "P", "2c", "P", "2s", "P", "5c", "P"}, minorGame, "5s", "5sN"},
        {"Step 1: no first call of ours to repeat: step 13 passes partner's game",
         "AKQ432.32.K32.32 J85.Q96.AT74.Q96 T7.AJ85.Q96.AJ85 96.KT74.J85.KT74",
         {"1s", "P", "2c", "P", "2s", "P", "5c", "P"}, noCallA, "P", ""},
        {"Step 4: Advanced, our 3H and five hearts opposite 3NT: 4H",
         "A32.AKJ32.32.432 KT74.96.AJ85.KT7 Q96.Q85.KT74.Q96 J85.T74.Q96.AJ85", threeNotrump,
         advanced, "4h", "4hN"},
        {"Step 4: not Advanced: step 13 passes 3NT",
         "A32.AKJ32.32.432 KT74.96.AJ85.KT7 Q96.Q85.KT74.Q96 J85.T74.Q96.AJ85", threeNotrump,
         basic, "P", ""},
        {"Step 6: six spades and 9 HCP opposite 3NT: 4S",
         "AQ8765.2.K32.432 K92.Q963.J85.KT7 J4.AJ85.AT74.Q96 T3.KT74.Q96.AJ85", threeNotrump,
         none, "4s", "4sN"},
        {"Step 6: six spades and 2 HCP, no void: step 13 passes 3NT",
         "Q98765.32.32.432 AT2.Q96.AJ85.KT7 K4.AJ85.KT74.Q96 J3.KT74.Q96.AJ85", threeNotrump,
         none, "P", ""},
        {"Step 8: seven spades to the ace-jack over partner's 3C: spades",
         "AJ98765.2.K32.32 K4.AJ85.AT74.Q96 Q3.KT74.Q96.AJ85 T2.Q963.J85.KT74",
         {"1s", "P", "3c", "P"}, none, "3s", "3sN"},
        {"Step 8: seven spades to the ace-ten, third card the nine: step 47.2 passes partner's suit",
         "AT98765.2.K32.32 K4.AJ85.AT74.Q96 Q3.KT74.Q96.AJ85 J2.Q963.J85.KT74",
         {"1s", "P", "3c", "P"}, none, "P", ""},
        {"Step 9: partner's 5C over their 4H, seven spades: 5S",
         "T987654.2.AK2.K2 AJ.AJ85.Q963.J85 K3.KT74.J85.AT74 Q2.Q963.T74.Q963", overTheirHearts,
         theirHearts, "5s", "5sN"},
        {"Step 9: over their 4D: step 13 passes partner's game",
         "T987654.2.AK2.K2 AJ.AJ85.Q963.J85 K3.KT74.J85.AT74 Q2.Q963.T74.Q963",
         overTheirDiamonds, theirDiamonds, "P", ""},
    });
}

// Partner's slam or five-level bid over their suit: 6NT for partner's six of a minor with
// their suit doubly stopped and no ace ask on the way; six of partner's major over their
// four-level minor with three trumps to the queen.
TEST_F(FourthCallSlamDoubleTest, OverPartnersSlamOrFiveLevelBid) {
    Marks sixMinor;
    sixMinor.ourBid = "6dS";
    sixMinor.theirBid = "1hE";
    sixMinor.theirHighest = 'h';
    Marks asked = sixMinor;
    asked.blackwood = 1;
    asked.aceAsker = 'S';
    Marks raise;
    raise.combined = 13;
    raise.overcall = 'E';
    raise.ourBid = "5hS";
    raise.theirBid = "4cW";
    raise.theirHighest = 'c';
    const std::vector<std::string_view> sixDiamonds = {"1d", "1h", "2c", "P",
                                                       "2d", "P",  "6d", "P"};
    const std::vector<std::string_view> fiveHearts = {"1s", "2c", "2h", "4c",
                                                      "P",  "P",  "5h", "P"};
    check({
        {"Step 10: partner's 6D, AKJ of their hearts, 18 HCP: 6NT",
         "K32.AKJ.AQJ32.32 AT74.963.T74.Q96 Q96.Q852.96.AJ85 J85.T74.K85.KT74", sixDiamonds,
         sixMinor, "6t", "6tN"},
        {"Step 10: an ace ask on the way: step 13 passes partner's slam",
         "K32.AKJ.AQJ32.32 AT74.963.T74.Q96 Q96.Q852.96.AJ85 J85.T74.K85.KT74", sixDiamonds,
         asked, "P", ""},
        {"Step 11: partner's 5H over their 4C, Qxx and an ace: 6H",
         "AKJ32.Q32.32.K32 Q85.K96.AJ85.Q96 T74.J85.KT74.J85 96.AT74.Q96.AT74", fiveHearts,
         raise, "6h", "6hN"},
        {"Step 11: Jxx of hearts: step 13 passes partner's game",
         "AKJ32.J32.32.K32 Q85.K96.AJ85.Q96 T74.Q85.KT74.J85 96.AT74.Q96.AT74", fiveHearts,
         raise, "P", ""},
    });
}

// Partner's new suit or notrump: notrump over partner's 1NT with a flat hand and a king or ace
// heading the doubleton, else a jump to 3NT; partner's jump shift raised with two cards or
// more and no long suit, while his plain new suit finds nothing to add.
TEST_F(FourthCallSlamDoubleTest, PartnersNewSuitOrNotrump) {
    const Marks none;
    Marks fit;
    fit.combined = 10;
    fit.partnerJumpShift = 1;
    Marks noJump = fit;
    noJump.partnerJumpShift = 0;
    check({
        {"Step 30: partner's 1NT, ace-doubleton of hearts, 10 HCP: notrump", "KJ32.A2.Q432.J32 A96.KT74.K96.K96 Q85.Q963.J85.Q85 T74.J85.AT7.AT74",
         {"1s", "P", "1t", "P"}, none, "2t", "2tN"},
        {"Step 30: queen-doubleton: step 35.6 jumps to 3NT over partner's 1NT",
         "KJ32.Q2.A432.J32 A96.AT74.Q96.K96 Q85.K963.J85.Q85 T74.J85.KT7.AT74",
         {"1s", "P", "1t", "P"}, none, "3t", "3tN"},
        {"Step 31: partner's jump shift to 3C, three clubs: 4C", "AK32.AK32.32.432 Q96.Q96.AJ85.KT7 J85.J85.KT74.Q96 T74.T74.Q96.AJ85",
         {"1h", "P", "3c", "P"}, fit, "4c", "4cN"},
        {"Step 31: no jump shift: step 47.2 finds nothing to add and passes",
         "AK32.AK32.32.432 Q96.Q96.AJ85.KT7 J85.J85.KT74.Q96 T74.T74.Q96.AJ85",
         {"1h", "P", "3c", "P"}, noJump, "P", ""},
    });
}

// Partner's notrump with a weak hand, and the Lebensohl relay: a flat 5 HCP passes partner's
// 1NT; after our 2NT over their two-level hearts and partner's forced 3C, a long club suit
// passes and long diamonds are named; without Lebensohl the clubs are raised.
TEST_F(FourthCallSlamDoubleTest, WeakHandsAndTheLebensohlRelay) {
    const Marks none;
    Marks relay;
    relay.savedA[0] = '2';
    relay.savedA[1] = 't';
    relay.savedA[2] = 'N';
    relay.lebensohl = 1;
    relay.bidRuleMark = 1;
    Marks noLebensohl = relay;
    noLebensohl.lebensohl = 0;
    const std::vector<std::string_view> lebensohl = {"P", "P", "1t", "2h", "2t", "P", "3c", "P"};
    check({
        {"Step 32: a flat 5 HCP, jack doubleton, opposite partner's 1NT: pass",
         "Q432.J2.J432.J32 AT7.854.KQ96.AT7 K96.AT7.85.KQ964 J85.KQ963.AT7.85",
         {"1s", "P", "1t", "P"}, none, "P", ""},
        {"Step 33: six diamonds after the relay: 3D",
         "32.432.KJ8765.32 A9.JT.Q.AK987654 KQ87654.A9.T3.QJ JT.KQ8765.A942.T", lebensohl, relay,
         "3d", "3dN"},
        {"Step 33: six clubs after the relay: pass",
         "32.432.32.KJ8765 A9.JT.KQ8765.A94 KQ87654.A9.JT.Q3 JT.KQ8765.A94.T2", lebensohl, relay,
         "P", ""},
        {"Step 36: no Lebensohl: partner's 3C is natural, six clubs after our 2NT raise it",
         "32.432.32.KJ8765 A9.JT.KQ8765.A94 KQ87654.A9.JT.Q3 JT.KQ8765.A94.T2", lebensohl,
         noLebensohl, "4c", "4cN"},
    });
}

// Partner's 1NT over our one-level suit: the jump to 3NT, a good six-card suit at the three
// level with 10 combined, and the other suit of an equal two-suiter.
TEST_F(FourthCallSlamDoubleTest, PartnersNotrump) {
    const Marks none;
    Marks tenCombined;
    tenCombined.combined = 10;
    const std::vector<std::string_view> oneNotrump = {"1s", "P", "1t", "P"};
    check({
        {"Step 35.6: 13 HCP, 4-4-3-2 with a queen doubleton: 3NT",
         "KJ32.Q2.A432.K32 A96.KT74.QJ85.96 85.A96.KT7.QJ854 QT74.J853.96.AT7", oneNotrump, none,
         "3t", "3tN"},
        {"Step 35.6: six spades to the ace-king, 10 combined: 3S",
         "AKJ432.Q2.432.32 QT7.AKJ854.96.T7 96.T7.AKQJ85.964 85.963.T7.AKQJ85", oneNotrump,
         tenCombined, "3s", "3sN"},
        {"Step 35.6: the same suit with 9 combined: 3NT",
         "AKJ432.Q2.432.32 QT7.AKJ854.96.T7 96.T7.AKQJ85.964 85.963.T7.AKQJ85", oneNotrump, none,
         "3t", "3tN"},
        {"Step 35.3: five spades and five hearts: hearts",
         "AQ432.KJ432.2.32 KJT7.AQ85.964.T7 96.T7.AKQJ85.964 85.96.T73.AKQJ85", oneNotrump, none,
         "2h", "2hN"},
    });
}

// Partner's suit after our notrump: a raise with three cards, 3NT with two and 18 HCP; partner's
// bid of their suit, answered with 3NT holding their suit stopped.
TEST_F(FourthCallSlamDoubleTest, PartnersSuitAfterOurNotrumpOrInTheirSuit) {
    Marks ourNotrump;
    ourNotrump.savedA[0] = '1';
    ourNotrump.savedA[1] = 't';
    ourNotrump.savedA[2] = 'N';
    const Marks none;
    const std::vector<std::string_view> twoSpades = {"1t", "P", "2s", "P"};
    check({
        {"Step 36: our 1NT, three spades: 3S",
         "K32.AQ2.KJ32.Q32 A85.K96.QT74.J85 JT74.85.A96.KT74 Q96.JT743.85.A96", twoSpades,
         ourNotrump, "3s", "3sN"},
        {"Step 36: our 1NT, two spades and 22 HCP: 3NT",
         "K2.AQ32.AKJ2.KQ2 AQ963.JT74.85.96 85.96.QT743.AJ85 JT74.K85.96.T743", twoSpades,
         ourNotrump, "3t", "3tN"},
        {"Step 38: partner's 2S in their spades, KQx and balanced: 3NT",
         "KQ3.A2.AQJ3.5432 A854.963.KT7.QJ8 JT72.854.96.AKT7 96.KQJT7.8542.96",
         {"1d", "1s", "2s", "P"}, none, "3t", "3tN"},
    });
}

// Our first call in their hearts: four spades raise partner's spades; partner's clubs are
// raised to the five level with five trumps and 17 combined, else to the four level.
TEST_F(FourthCallSlamDoubleTest, AfterOurCallInTheirSuit) {
    Marks cueBid;
    cueBid.savedA[0] = '2';
    cueBid.savedA[1] = 'h';
    cueBid.savedA[2] = 'N';
    Marks strong = cueBid;
    strong.combined = 17;
    Marks weaker = cueBid;
    weaker.combined = 16;
    Marks clubsCueBid;
    clubsCueBid.savedA[0] = '2';
    clubsCueBid.savedA[1] = 'c';
    clubsCueBid.savedA[2] = 'N';
    check({
        {"Step 41.3: five spades to the king-queen beside partner's hearts, not the raise with "
         "three to the queen: 2S",
         "KQ432.Q32.AQ43.2 J97.964.975.Q864 A65.AKT7.KJ.AKT9 T8.J85.T862.J753",
         {"P", "1c", "X", "P", "2c", "P", "2h", "P"}, clubsCueBid, "2s", "2sN"},
        {"Step 41.11: five spades beside partner's clubs: 3S",
         "KQ432.32.AQ432.2 J97.Q964.975.J64 A65.AT7.KJ.AKT98 T8.KJ85.T86.Q753",
         {"P", "1h", "X", "P", "2h", "P", "3c", "P"}, cueBid, "3s", "3sN"},
        {"Step 41.7: six clubs and 17 combined: 5C",
         "K3.32.A32.KQ5432 J975.KJ85.T86.A7 AQ4.AT7.KQJ4.JT9 T862.Q964.975.86",
         {"P", "1h", "X", "P", "2h", "P", "3c", "P"}, strong, "5c", "5cN"},
        {"Step 41.4: four spades to the king-jack: 3S",
         "KJ32.32.AQ32.K32 A96.KQT74.J85.96 85.A96.KT74.QJ85 QT74.J85.96.AT74",
         {"P", "1h", "X", "P", "2h", "P", "2s", "P"}, cueBid, "3s", "3sN"},
        {"Step 41.7: five clubs and 17 combined: 5C",
         "K32.32.A32.KQ543 AT7.KQJ854.96.T7 96.AT7.KQJ854.96 QJ854.96.T7.AJ82",
         {"P", "1h", "X", "P", "2h", "P", "3c", "P"}, strong, "5c", "5cN"},
        {"Step 41.7: 16 combined: 4C",
         "K32.32.A32.KQ543 AT7.KQJ854.96.T7 96.AT7.KQJ854.96 QJ854.96.T7.AJ82",
         {"P", "1h", "X", "P", "2h", "P", "3c", "P"}, weaker, "4c", "4cN"},
    });
}

// Partner's new suit over their overcall after our opening: game with three-card support and a
// support value of 9; the simple raise with less; a pass with a doubleton and nothing to add.
// Partner's jump shift in a minor with four trumps and a good losing-trick count: five.
TEST_F(FourthCallSlamDoubleTest, RaisesOfPartnersSuit) {
    Marks ourDiamonds;
    ourDiamonds.savedA[0] = '1';
    ourDiamonds.savedA[1] = 'd';
    ourDiamonds.savedA[2] = 'N';
    ourDiamonds.combined = 10;
    Marks jumpShift;
    jumpShift.partnerJumpShift = 1;
    jumpShift.combined = 14;
    const Marks none;
    const std::vector<std::string_view> overTheirHearts = {"1d", "1h", "1s", "P"};
    check({
        {"Step 43: Kxx of spades, 11 HCP and a doubleton: 4S",
         "K83.82.AQ754.Q32 AQT.KJ54.963.T87 9762.AQT.KJ.9654 J54.9763.T82.AKJ", overTheirHearts,
         ourDiamonds, "4s", "4sN"},
        {"Step 45.1: the support value 8: 2S",
         "K83.82.Q8754.Q32 AJ.954.T63.AKJ87 QT762.AKJ.9.T654 954.QT763.AKJ2.9", overTheirHearts,
         ourDiamonds, "2s", "2sN"},
        {"Step 47.2: two hearts opposite partner's 1H, nothing to add: pass",
         "K32.32.AQ432.K32 AT74.KQJ85.96.T7 96.AT74.KJ85.Q96 QJ85.96.T7.AJ854",
         {"1d", "P", "1h", "P"}, none, "P", ""},
        {"Step 48.2: partner's jump shift to 3C, four clubs, 14 combined: 5C",
         "A2.K3.AQ432.K432 96.AT74.KJ85.Q96 QJ853.96.T7.AJ85 KT74.QJ852.96.T7",
         {"1d", "P", "3c", "P"}, jumpShift, "5c", "5cN"},
    });
}

// "Holds k cards" is k cards or more: a longer holding meets every rule that names a length
// without "exactly". Each row's hand is one card longer than the length the rule names.
TEST_F(FourthCallSlamDoubleTest, LongerHoldingsCountAsTheLengthNamed) {
    Marks advanced;
    advanced.advanced = 1;
    advanced.combined = 12;
    advanced.savedA[0] = '3';
    advanced.savedA[1] = 'h';
    advanced.savedA[2] = 'N';
    Marks theirHearts;
    theirHearts.theirBid = "4hW";
    theirHearts.theirHighest = 'h';
    Marks raise;
    raise.combined = 13;
    raise.overcall = 'E';
    raise.ourBid = "5hS";
    raise.theirBid = "4cW";
    raise.theirHighest = 'c';
    Marks slam;
    slam.sideMarkF = 1;
    slam.combined = 22;
    Marks ourDiamonds;
    ourDiamonds.savedA[0] = '1';
    ourDiamonds.savedA[1] = 'd';
    ourDiamonds.savedA[2] = 'N';
    ourDiamonds.combined = 10;
    // Our strong-bid mark after partner's 1H.
    Marks partnersHearts;
    partnersHearts.savedA[0] = '1';
    partnersHearts.savedA[1] = 'h';
    partnersHearts.savedA[2] = 'S';
    partnersHearts.strongBidMark = 1;
    partnersHearts.combined = 12;
    // Our strong-bid mark after our 1S.
    Marks ourSpades;
    ourSpades.savedA[0] = '1';
    ourSpades.savedA[1] = 's';
    ourSpades.savedA[2] = 'N';
    ourSpades.strongBidMark = 1;
    ourSpades.combined = 12;
    const Marks none;
    // Our strong-bid mark after our 3H cue bid over their hearts, partner a passed hand.
    Marks ourCueBid;
    ourCueBid.savedA[0] = '3';
    ourCueBid.savedA[1] = 'h';
    ourCueBid.savedA[2] = 'N';
    ourCueBid.strongBidMark = 1;
    ourCueBid.combined = 14;
    ourCueBid.partnerPassed = 1;
    // Our strong-bid mark after our 2H with weak twos on, their 3H cue bid, at the Advanced
    // level.
    Marks ourWeakTwo;
    ourWeakTwo.savedA[0] = '2';
    ourWeakTwo.savedA[1] = 'h';
    ourWeakTwo.savedA[2] = 'N';
    ourWeakTwo.strongBidMark = 1;
    ourWeakTwo.advanced = 1;
    ourWeakTwo.weakTwos = 1;
    ourWeakTwo.combined = 12;
    check({
        {"Step 4: Advanced, our 3H and six hearts (six clubs beside) opposite 3NT: 4H",
         "2.AKJ432..AQ5432 AJ85.Q85.Q963.J8 KT74.T7.AJ852.T7 Q963.96.KT74.K96",
         {"1c", "P", "1d", "P", "3h", "P", "3t", "P"}, advanced, "4h", "4hN"},
        {"Step 9: partner's 5C over their 4H, eight spades: 5S",
         "T9876543.2.AK.K2 AKQ.QJT987.T9.T9 2.AK3.QJ5.AQJ543 J.654.876432.876",
         {"1s", "2h", "3c", "4h", "P", "P", "5c", "P"}, theirHearts, "5s", "5sN"},
        {"Step 11: partner's 5H over their 4C, Q-x-x-x and an ace: 6H",
         "AKJ2.Q432.32.K32 Q85.AT7.AJ85.Q96 T74.K96.KT74.J85 963.J85.Q96.AT74",
         {"1s", "2c", "2h", "4c", "P", "P", "5h", "P"}, raise, "6h", "6hN"},
        {"Step 12: seven spades, two aces, a singleton heart, 22 combined: 6S",
         "AKJ5432.2.A3.K32 Q8.AJ85.KT74.Q96 T7.KT74.Q962.J85 96.Q963.J85.AT74",
         {"1s", "2h", "4s", "P"}, slam, "6s", "6sN"},
        {"Step 43: K-x-x-x of spades, 11 HCP and a doubleton: 4S",
         "K832.82.AQ75.Q32 AT6.AJ74.J83.K96 Q95.KT63.T62.J85 J74.Q95.K94.AT74",
         {"1d", "1h", "1s", "P"}, ourDiamonds, "4s", "4sN"},
        {"Step 45.2: four hearts after partner's 1H and 2C: 2H",
         "32.Q432.KJ432.32 AJ85.K96.Q85.Q96 KT74.J85.T7.AJ85 Q96.AT7.A96.KT74",
         {"P", "P", "1h", "1s", "P", "P", "2c", "P"}, partnersHearts, "2h", "2hN"},
        {"Step 46.2: six spades and five hearts over their 1C: 4H",
         "AKJ432.KQ432.32. Q85.T7.AJ85.KT74 T7.A96.KT74.Q963 96.J85.Q96.AJ852",
         {"P", "1c", "1d", "P", "1s", "P", "2d", "P"}, ourSpades, "4h", "4hN"},
        {"Step 6: eight spades and 2 HCP, no void, opposite 3NT: 4S",
         "Q8765432.32.32.2 K9.Q96.AJ85.KT74 AJ.AK85.KT74.Q96 T.JT74.Q96.AJ853",
         {"1c", "P", "1d", "P", "3h", "P", "3t", "P"}, none, "4s", "4sN"},
        {"Step 45.2: five clubs opposite a passed partner's 4C after our cue bid: pass",
         "K32.2.KQ32.QJ432 AQ4.AKJT9.J98.97 JT98.4.AT76.AKT8 765.Q87653.54.65",
         {"P", "1h", "P", "2h", "3h", "P", "4c", "P"}, ourCueBid, "P", ""},
        {"Step 46.1: after our 2H, four spades to the king-jack over their hearts: 4S",
         "AKJ2.KQ87.AQ985. QT98.AJT.KJ76.54 4.96.T43.AKQJT98 7653.5432.2.7632",
         {"2h", "3h", "4c", "P"}, ourWeakTwo, "4s", "4sN"},
    });
}

// Step 4 (Advanced): 16 points, six diamonds and no notrump of our own opposite partner's
// 3NT. After our cue bid of their hearts (call A in their suit) the long diamonds go on; in an
// auction they left alone, where call A was never saved, the blank call A and their blank last
// bid make no cue-bid auction, and step 13 passes 3NT.
TEST_F(FourthCallSlamDoubleTest, LongSuitAfterOurCallInTheirSuitWantsTheirBid) {
    constexpr const char* kDeal =
        "A32.K2.AKQ432.32 T98.JT98.JT9.AJT KQJ5.AQ5.65.KQ54 764.7643.87.9876";
    Marks cueBid;
    cueBid.advanced = 1;
    cueBid.combined = 29;
    cueBid.savedA[0] = '2';
    cueBid.savedA[1] = 'h';
    cueBid.savedA[2] = 'N';
    cueBid.theirBid = "1hE";
    cueBid.theirHighest = 'h';
    Marks quiet;
    quiet.advanced = 1;
    quiet.combined = 29;
    check({
        {"our 2H cue bid of their 1H, partner's 3NT: 4D", kDeal,
         {"1d", "1h", "1s", "P", "2h", "P", "3t", "P"}, cueBid, "4d", "4dN"},
        {"a quiet auction, call A blank: step 13 passes 3NT", kDeal,
         {"1d", "P", "1s", "P", "3d", "P", "3t", "P"}, quiet, "P", ""},
    });
}

}  // namespace
