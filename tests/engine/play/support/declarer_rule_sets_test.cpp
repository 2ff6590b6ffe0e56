// The declaring side's rule sets, on positions worked out by hand that reach their main rules:
// the cash-or-lead rule, North's switch rules, the establishment rules, the rules for the
// chosen suit, the plan and the trumps, the noted notrump suit and the lead plan.
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/play/card_choice/side_winner_count.h"
#include "engine/play/support/cash_or_lead.h"
#include "engine/play/support/declarer_switch_rules.h"
#include "engine/play/support/declaring_side_rules.h"
#include "engine/play/support/establishment_rules.h"
#include "engine/play/support/lead_plan.h"
#include "engine/play/support/notrump_suit_rules.h"
#include "tests/support/auction_state.h"
#include "tests/support/holdings.h"
#include "tests/support/partnership_position.h"
#include "tests/support/record_fixture.h"

namespace {

class DeclarerRuleSetsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        setPlayContract(kSouth, kNoSuit);  // South declares, North is dummy
        g.callLevel = '3';
        g.trickPosition = 1;
        g.leadPlanSuit = -1;
    }

    void position(const char* south, const char* north, const char* east = "-.-.-.-",
                  const char* west = "-.-.-.-") {
        holdHand(kSouth, south);
        holdHand(kNorth, north);
        holdHand(kEast, east);
        holdHand(kWest, west);
        askFor(kSouth);
        g.savedLeadSeat = kSouth;
    }

    Flag decided = 0;
};

TEST_F(DeclarerRuleSetsTest, CashOrLeadDecidesWhenTheLeaderHoldsTheSuit) {
    // Our A-K of spades from the leader: the closing steps play the king, the lower of the
    // two touching top cards.
    position("AK2.432.432.5432", "543.AK5.AK5.AK6");
    g.curSuit = kSpades;
    playCashOrLeadRule(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 2);
    EXPECT_EQ(g.curSeat, kSouth);

    // A suit the leader does not hold (the suit of a plan it has run out of) has no card to
    // play from the leader: the rule ends undecided, leaving no card of another suit's slot
    // as its answer, and the spade plan is forgotten as the closing steps forget it.
    decided = 0;
    position("-.432.432.AK5432", "543.AK5.AK5.-");
    g.curSuit = kSpades;
    g.chosenSuit = kClubs;
    g.chosenCardIndex = 6;
    g.planSuit = kSpades;
    g.planSeat = kSouth;
    playCashOrLeadRule(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.planSuit, 0);
    EXPECT_EQ(g.planSeat, 0);
}

TEST_F(DeclarerRuleSetsTest, CashOrLeadAceOverPartnersTenOnlyInTheSuitToPlay) {
    // After one trick, with the king and queen of hearts gone: our A-x-x of hearts faces
    // partner's T-x-x. Playing hearts, South first turns to the diamonds, all ours, from the
    // lowest card.
    const auto setUp = [&](Suit suit) {
        decided = 0;
        position("AK2.A32.AK2.5432", "543.T54.QJ.876");
        setPlayed(kHearts, "KQ");
        setPlayed(kDiamonds, "T9876543");
        g.tricksPlayed = 1;
        g.curSuit = suit;
        g.chosenSuit = suit;
    };
    setUp(kHearts);
    playCashOrLeadRule(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 3);
    // Playing spades, the ace-ten in hearts is no reason to switch: the spades are cashed
    // from the leader, the king under the ace.
    setUp(kSpades);
    playCashOrLeadRule(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 2);
}

TEST_F(DeclarerRuleSetsTest, SwitchRulesPlayThePlanSuitWhenAsked) {
    position("AK2.432.432.5432", "543.AK5.AK5.AK6");
    g.planSuit = kSpades;
    g.playRuleFlagD = 1;
    northDeclarerSwitchRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.playRuleFlagD, 0);
    EXPECT_EQ(g.curSuit, kSpades);
}

TEST_F(DeclarerRuleSetsTest, SwitchRulesKeepTheRuffingSuitCardWhenPartnersKingSavesIt) {
    // Six spades by South, one trick lost, trumps out. Hearts are the plan, North void in the
    // remembered diamonds: rule 10 leads South's king of diamonds. One more loser sets the
    // contract, but North's king of hearts over South's Q-x-x-x with the ace unseen keeps the
    // decision, and the card stays the diamond king, not the heart queen at the same slot.
    setPlayContract(kSouth, kSpades);
    g.callLevel = '6';
    position("AT987.Q543.K.2", "3.K76.-.AKQJT98", "QJ6.AJ.AQJ654.-", "54.T98.T987.54");
    setWorkHolding(kSpades, "AT987");
    setPlayed(kSpades, "K2");
    g.tricksPlayed = 2;
    g.nsTricksWon = 1;
    g.planSuit = kHearts;
    g.planFlag = 1;
    g.planTrickTarget = 8;
    g.chosenSuitMemo = kDiamonds;
    g.suitChoiceFlags[1] = 1;
    northDeclarerSwitchRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(DeclarerRuleSetsTest, SwitchRulesEndWithoutTheClosingChecksWhenNothingRuns) {
    // Hearts are trumps, all of them played: the trumps are drawn. South's low singleton spade
    // is the plan; no suit has a master between the hands.
    setPlayContract(kSouth, kHearts);
    g.callLevel = '4';
    position("2.-.5432.5432", "-.-.6543.6543", "AKQJ.-.AK.AK", "T987.-.QJ.QJ");
    setPlayed(kHearts, "AKQJT98765432");
    g.nsTrumpsPlayed = 6;
    g.ewTrumpsPlayed = 7;
    g.planSuit = kSpades;
    g.planSeat = kSouth;
    northDeclarerSwitchRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.planSuit, kSpades);  // the closing checks did not run
    EXPECT_EQ(g.planSeat, kSouth);

    // With trumps still out the fallback commits the plan suit, and the closing checks drop a
    // plan whose leading hand is down to one card.
    setPlayed(kHearts, "");
    g.nsTrumpsPlayed = 0;
    g.ewTrumpsPlayed = 0;
    holdHand(kEast, "AKQJ.AKQJT98.AK.AK");
    holdHand(kWest, "T987.765432.QJ.QJ");
    northDeclarerSwitchRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.planSuit, 0);
    EXPECT_EQ(g.planSeat, 0);
}

TEST_F(DeclarerRuleSetsTest, EstablishmentRulesDoNothingOnceDecided) {
    setPlayContract(kSouth, kHearts);
    position("AK2.AK2.432.5432", "543.QJ5.AK5.AK6");
    decided = 1;
    g.curSuit = kClubs;
    g.chosenSuit = kDiamonds;
    g.chosenCardIndex = 3;
    playEstablishSuitRule(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kClubs);
    EXPECT_EQ(g.chosenSuit, kDiamonds);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(DeclarerRuleSetsTest, EstablishmentRulesLateWithTrumpsOutTakeTheExitSuit) {
    // Hearts are trumps and the suit to establish; after seven tricks East still holds the ace
    // of trumps. South, with K-3 of trumps and A-K-Q-2 of clubs over North's void, is void in
    // spades and diamonds: the clubs are the exit suit, the trumps are marked as carrying the
    // contract and the suit decider cashes the ace of clubs. With a diamond left South is not
    // void beside the exit suit and the rule waits.
    struct Row {
        const char* what;
        const char* south;
        const char* east;
        bool exits;
    };
    const Row rows[] = {
        {"void in both other suits", "-.K3.-.AKQ2", "-.A.QJT98.-", true},
        {"a diamond left", "-.K3.4.AKQ", "-.A.QJT98.2", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setPlayContract(kSouth, kHearts);
        g.callLevel = '4';
        position(row.south, "765.Q2.5.-", row.east, "AKQ.-.-.JT9");
        g.tricksPlayed = 7;
        g.establishSuit = kHearts;
        g.playRuleFlagB = 0;
        g.curSuit = kClubs;
        decided = 0;
        playEstablishSuitRule(decided);
        EXPECT_EQ(g.playRuleFlagB == 1 && decided == 1 && g.chosenSuit == kClubs &&
                      g.chosenCardIndex == 1,
                  row.exits);
    }
}

TEST_F(DeclarerRuleSetsTest, EstablishmentRulesCashASuitOnlyTheSeatHolds) {
    // Hearts are trumps and all drawn; the clubs still out are all South's: at the Advanced
    // level South cashes them from the top.
    setPlayContract(kSouth, kHearts);
    g.levelAdvanced = 1;
    position("-.-.-.5432", "-.-.2.-", "-.-.K.-", "-.-.3.-");
    setPlayed(kClubs, "AKQJT9876");
    g.nsTrumpsPlayed = 6;
    g.ewTrumpsPlayed = 7;
    g.curSuit = kDiamonds;
    playEstablishSuitRule(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(DeclarerRuleSetsTest, EstablishmentRulesRuffBeforeExiting) {
    // Rules 7 and 8. Four hearts by South, six tricks gone, the trump ace still out. South,
    // on lead with A-5 of spades and K-Q-2 of trumps and void in the minors, has the spades as
    // its exit suit; dummy, void in spades, holds J-9-8 of trumps, all below South's king.
    // With eight spades gone:
    // 7: the opponents need one more trick to set the contract: trumps are noted as the suit
    //    to play and the trump plan leads the king to drive out the ace;
    // 8: they need two: South plays low in the exit suit, the five, for dummy to ruff.
    // With only seven spades gone the exit rule (11) cashes the spade ace.
    struct Row {
        const char* what;
        const char* spadesPlayed;
        std::int32_t nsTricks;
        Flag ruffFlag;      // playRuleFlagB, set by rule 7
        Suit memo;          // chosenSuitMemo
        Suit suit;          // the card
        std::int32_t index;
    };
    const Row rows[] = {
        {"7: the contract at risk: the trump king", "KQJT9876", 3, 1, kHearts, kHearts, 1},
        {"8: low in the exit suit", "KQJT9876", 4, 0, 0, kSpades, 2},
        {"seven spades gone: the exit rule cashes the ace", "KQJT987", 4, 0, 0, kSpades, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        setPlayContract(kSouth, kHearts);
        g.callLevel = '4';
        position("A5.KQ2.-.-", "-.J98.AK2.76", "43.A76.Q3.-", "2.543.-.KQ");
        setPlayed(kSpades, row.spadesPlayed);
        g.tricksPlayed = 6;
        g.nsTricksWon = row.nsTricks;
        g.curSuit = kHearts;
        decided = 0;
        playEstablishSuitRule(decided);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.playRuleFlagB, row.ruffFlag);
        EXPECT_EQ(g.chosenSuitMemo, row.memo);
        EXPECT_EQ(g.suitChoiceFlags[1], row.ruffFlag);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
        EXPECT_EQ(g.curSeat, kSouth);
    }
}

TEST_F(DeclarerRuleSetsTest, TrumpTargetsOutsideTheTable) {
    setPlayContract(kSouth, kSpades);
    position("AKQ2.2.2.2", "J543.3.3.3");
    g.curSuit = kHearts;
    g.planTrickTarget = 7;
    EXPECT_FALSE(trumpWinnersMakeContract());
    EXPECT_EQ(g.curSuit, kSpades);  // left on trumps
    g.planTrickTarget = 0;
    EXPECT_FALSE(trumpWinnersMakeContract());
}

TEST_F(DeclarerRuleSetsTest, ChosenSuitHonourRuleCountsTheHandsControls) {
    // Partner's bare king of clubs; our Q-T-9-8-7-6 of clubs, nothing played.
    const auto setUp = [&](const char* spades, const char* hearts, const char* diamonds) {
        position("-.-.-.QT9876", "-.-.-.K");
        setWorkHolding(kSpades, spades);
        setWorkHolding(kHearts, hearts);
        setWorkHolding(kDiamonds, diamonds);
        setWorkHolding(kClubs, "QT9876");
        g.curSuit = kSpades;
        g.chosenSuit = kClubs;
        decided = 0;
    };
    // Three aces and kings: the plan is recorded and the top card led.
    setUp("A2", "A2", "K2");
    EXPECT_TRUE(playChosenSuitHonourRule(decided));
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.chosenSuitMemo, kClubs);
    EXPECT_EQ(g.planSuit, kClubs);
    EXPECT_EQ(g.planSeat, kSouth);
    // Two: the lowest club.
    g.planSuit = 0;
    setUp("A2", "K2", "32");
    EXPECT_TRUE(playChosenSuitHonourRule(decided));
    EXPECT_EQ(g.chosenCardIndex, 6);
    EXPECT_EQ(g.planSuit, 0);
}

TEST_F(DeclarerRuleSetsTest, EntryRulesLeadTheLongSuitOverPartnersLowCards) {
    setPlayContract(kSouth, kHearts);
    position("A2.K2.432.AKQ543", "543.QJ5.AK5.T2");
    g.workSuitLengths = {0, 2, 2, 6, 3};  // the hand under evaluation: six clubs
    g.curSuit = kDiamonds;
    declarerEntryAndRuffRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

TEST_F(DeclarerRuleSetsTest, EntryRulesGoOnWhenNoLowTrumpCanBeLed) {
    // Hearts are trumps and drawn: partner's last trump is the only one left. South has no
    // trump to lead under it, so the rules go on and cash the spade ace beside partner's
    // singleton spade while partner keeps a trump.
    setPlayContract(kSouth, kHearts);
    position("A32.-.432.5432", "5.2.765.876", "KQJT.-.AKQ.AKQ", "9876.-.JT98.JT9");
    setPlayed(kHearts, "AKQJT9876543");
    g.nsTrumpsPlayed = 6;
    g.ewTrumpsPlayed = 6;
    g.curSuit = kDiamonds;
    declarerEntryAndRuffRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

TEST_F(DeclarerRuleSetsTest, EntryRulesLookForAnotherEntryWhenOurTrumpsAreHigher) {
    // Dummy (North) holds the last trumps, A-2; declarer has none, so no low trump gets
    // under partner's. Partner's diamond ace is an entry, but dummy's way across is its
    // losing singleton club.
    setPlayContract(kSouth, kHearts);
    position("543.-.A43.876", "-.A2.65.2", "AKQJ.-.KQJ.AKQJ", "T9876.-.T987.T9");
    setPlayed(kHearts, "KQJT9876543");
    g.nsTrumpsPlayed = 6;
    g.ewTrumpsPlayed = 5;
    askFor(kNorth);
    g.savedLeadSeat = kNorth;
    g.curSuit = kClubs;
    declarerEntryAndRuffRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kClubs);
    EXPECT_EQ(g.chosenCardIndex, 1);
    EXPECT_EQ(g.planSuit, kDiamonds);  // partner's entry suit is noted
    EXPECT_EQ(g.planSeat, kSouth);
}

TEST_F(DeclarerRuleSetsTest, FollowThePlanSuitThatRunsToTheContract) {
    // One notrump: seven spades that are all ours run to the contract.
    g.callLevel = '1';
    position("AKQJT98.2.2.2", "765432.3.3.3");
    g.curSuit = kSpades;
    g.solidSuitRunNsBySuit[kSpades].flag = 1;
    EXPECT_TRUE(followPlanSuitRule(decided));
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.chosenSuitMemo, kSpades);
}

TEST_F(DeclarerRuleSetsTest, NoNotedSuitBringsTheCursorToTheLastWinner) {
    position("AK2.432.432.5432", "543.AK5.AK5.AK6");
    g.notrumpLeadSuit = kNoSuit;
    g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
    g.curSuit = kSpades;
    playNotrumpLeadSuitRules(decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(g.curSuit, kDiamonds);
}

TEST_F(DeclarerRuleSetsTest, NotedSuitWithOurTopCardsIsPlayedFromTheSeat) {
    // The noted suit is spades, headed by our ace and king: the seat's lowest spade.
    position("AK2.432.432.5432", "543.AK5.AK5.AK6");
    g.notrumpLeadSuit = kSpades;
    g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
    playNotrumpLeadSuitRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.curSuit, kSpades);
    EXPECT_EQ(g.savedLeadSeat, kSouth);
}

TEST_F(DeclarerRuleSetsTest, NotedSuitStaysUnderTheCursorAfterPartnersMasterElsewhere) {
    // Spades are noted; the ace is gone, partner's K-T-x-x-x-x faces our J-3-2 with the queen
    // out. Partner's ace of hearts is a master elsewhere, so partner's king is not cashed
    // first; our top spades still lead: the seat's lowest spade.
    position("J32.432.432.5432", "KT9876.A5.65.76");
    setPlayed(kSpades, "A");
    g.notrumpLeadSuit = kSpades;
    g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kEast};
    playNotrumpLeadSuitRules(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kSpades);
    EXPECT_EQ(g.chosenCardIndex, 3);
}

TEST_F(DeclarerRuleSetsTest, LeadPlanAtTheBasicLevelWithoutMarks) {
    position("AK2.432.432.5432", "543.AK5.AK5.AK6");
    g.levelBasic = 1;
    g.leadPlanSuit = kSpades;
    Flag memoDecided = 0;
    Flag toMemoRules = 0;
    EXPECT_FALSE(planLeadSuitFromNotes(decided, memoDecided, toMemoRules));
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(memoDecided, 0);
    EXPECT_EQ(toMemoRules, 0);
}

TEST_F(DeclarerRuleSetsTest, LeadPlanLeadsNoMarkedSuitCardFromAVoid) {
    // North declares three notrump; South, dummy, has won the third spade with its ace, its
    // last spade, and North's king is the only spade left. Hearts are marked, not planned:
    // South's K-8 under North's Q-J-6-4, East the last of the opponents to bid. Rule 1 of the
    // marked-suit rules turns to the suit to cash, the spades, and finds no spade to lead;
    // rule 10 then leads the top card of the suit left chosen, which South no longer holds.
    setPlayContract(kNorth, kNoSuit);
    position("-.K8.A963.JT32", "K.QJ64.KQ.986", "-.AT973.54.AK4", "-.52.JT872.Q75");
    setPlayed(kSpades, "AQJT98765432");
    g.tricksPlayed = 3;
    g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kSouth};
    g.curSuit = kSpades;
    g.ledCardSuit = kSpades;
    g.ledCardRank = 3;
    g.levelAdvanced = 1;
    g.bestSuitMarks[kHearts] = 1;
    setCall(g.ewLastBid, "1sE");
    Flag memoDecided = 0;
    Flag toMemoRules = 0;
    planLeadSuitFromNotes(decided, memoDecided, toMemoRules);
    EXPECT_TRUE(decided == 0 || heldRank(kSouth, g.chosenSuit, g.chosenCardIndex) != kNoCard)
        << "suit " << g.chosenSuit << " card " << g.chosenCardIndex;
}

TEST_F(DeclarerRuleSetsTest, EstablishmentRulesDrawTrumpsWhileDrawing) {
    // Hearts are trumps and South is drawing them: East still holds K-7-6 and no side suit
    // gives an exit. Nobody bid last on South's left, so the draw-trumps rules lead a trump
    // from South's A-Q-J-2.
    setPlayContract(kSouth, kHearts);
    g.callLevel = '4';
    position("-.AQJ2.-.-", "-.543.2.-", "-.K76.-.2", "JT9.-.-.3");
    setPlayed(kHearts, "T98");
    g.tricksPlayed = 9;
    g.nsTricksWon = 8;
    g.drawTrumpsFlag = 1;
    g.curSuit = kDiamonds;
    playEstablishSuitRule(decided);
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(g.chosenSuit, kHearts);
    EXPECT_EQ(g.chosenCardIndex, 1);
}

TEST_F(DeclarerRuleSetsTest, LeadPlanInAPartScoreHandsTheLatePlanSuitToTheCardChoice) {
    // Two notrump, seven tricks played; the lead plan is clubs. Partner holds only diamonds
    // and clubs, and South holds no master card, so the suit is no longer safe to lead: the
    // clubs go to the declaring side's card choice (rule 1b), which leads the jack from J-3
    // towards partner's queen. At three notrump the rule does
    // not apply, and with partner out of clubs after two rounds the plan's second part
    // takes over (rule 1a).
    struct Row {
        const char* what;
        char level;
        const char* north;
        const char* played;
        bool handsOver;
    };
    const Row rows[] = {
        {"two notrump", '2', "-.-.876.Q54", "", true},
        {"three notrump", '3', "-.-.876.Q54", "", false},
        {"partner out of clubs", '2', "-.5.87654.-", "9876", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        g.callLevel = row.level;
        position("Q2.J.T9.J3", row.north, "AK.AKQ.AK.K", "JT9.T9.QJ.A");
        setPlayed(kClubs, row.played);
        g.tricksPlayed = 7;
        g.nsTricksWon = 4;
        g.leadPlanSuit = kClubs;
        g.lastTrickWinner = TheDeckRec{kAce, kHearts, 0, kSouth};
        decided = 0;
        Flag memoDecided = 0;
        Flag toMemoRules = 0;
        planLeadSuitFromNotes(decided, memoDecided, toMemoRules);
        EXPECT_EQ(g.chosenSuitMemo == kClubs, row.handsOver);
        if (row.handsOver) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kClubs);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(DeclarerRuleSetsTest, LeadPlanRunsTheTopClubsWhenTheOpponentsCanRunTheirSuit) {
    // Three notrump: South has A-K-Q of clubs, the suit to set up, untouched; the diamonds
    // K-Q-J opposite T-9-8 miss only the ace. Our last spade won the trick and neither hand
    // holds another. With five spades out the opponents would set the contract on the
    // diamond ace: the clubs go to the declaring side's card choice (rule 2c). That choice
    // has its own rule for a suit missing only the ace, tried before its default of the named
    // suit's top card: South's king is above dummy's ten, so the king drives out the ace. With
    // one spade out the diamonds are set up, the jack knocking out the ace (rule 2d). When the
    // diamonds are a noted solid run still missing the jack and the ten as well as the ace,
    // the card choice finds no suit missing only its ace and cashes the named clubs from the
    // top.
    struct Row {
        const char* what;
        const char* south;
        const char* north;
        const char* east;
        const char* spadesPlayed;
        const char* dealtDiamonds;
        bool solidDiamonds;
        bool handsOver;
        Suit suit;
        std::int32_t index;
    };
    const Row rows[] = {
        {"five spades out", "-.2.KQJ.AKQ", "-.43.T98.32", "QJ9.A5.A76.-", "AK876543", "KQJ",
         false, true, kDiamonds, 1},
        {"one spade out", "-.2.KQJ.AKQ", "-.43.T98.32", "Q.A5.A76.T9", "AKJT98765432", "KQJ",
         false, false, kDiamonds, 3},
        {"a solid run missing more than the ace", "-.2.KQ2.AKQ", "-.43.983.32", "QJ9.A5.AT7.-",
         "AK876543", "KQ2", true, true, kClubs, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        position(row.south, row.north, row.east);
        setPlayed(kSpades, row.spadesPlayed);
        setWorkHolding(kDiamonds, row.dealtDiamonds);
        g.dealtHands[kSouth][1] = TheDeckRec{kAce, kClubs, 0, kSouth};
        g.dealtHands[kSouth][2] = TheDeckRec{kKing, kClubs, 0, kSouth};
        g.dealtHands[kSouth][3] = TheDeckRec{kQueen, kClubs, 0, kSouth};
        g.solidSuitRunNsBySuit[kDiamonds].flag = row.solidDiamonds ? 1 : 0;
        g.tricksPlayed = 6;
        g.nsTricksWon = 4;
        g.leadPlanSuit = kClubs;
        g.establishSuit = kClubs;
        g.countedLongestSuit = kClubs;
        g.lastTrickWinner = TheDeckRec{kAce, kSpades, 0, kSouth};
        decided = 0;
        Flag memoDecided = 0;
        Flag toMemoRules = 0;
        planLeadSuitFromNotes(decided, memoDecided, toMemoRules);
        EXPECT_EQ(decided, 1);
        EXPECT_EQ(g.chosenSuitMemo == kClubs, row.handsOver);
        EXPECT_EQ(g.chosenSuit, row.suit);
        EXPECT_EQ(g.chosenCardIndex, row.index);
    }
}

TEST_F(DeclarerRuleSetsTest, MarkedSuitWaitsForTheMasterOverPartnersVoid) {
    // Three notrump after five tricks; spades are marked as our best suit and the lead plan
    // is hearts, where South's ace is the master and partner is void. South holds no other
    // master, and partner holds a single diamond: the hearts go to the declaring side's card
    // choice with the suit noted (rule 3a), which cashes the ace. After three tricks the rule
    // waits.
    struct Row {
        const char* what;
        int tricks;
        bool handsOver;
    };
    const Row rows[] = {
        {"five tricks played", 5, true},
        {"three tricks played", 3, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        position("Q32.A2.J2.J", "KJ4.-.T.T987", "A9.KQJ.AK.AK", "T8.T9.Q98.Q6");
        g.tricksPlayed = row.tricks;
        g.nsTricksWon = 2;
        g.leadPlanSuit = kHearts;
        g.bestSuitMarks[suitIndexSHDC(kSpades)] = 1;
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kEast};
        decided = 0;
        Flag memoDecided = 0;
        Flag toMemoRules = 0;
        planLeadSuitFromNotes(decided, memoDecided, toMemoRules);
        EXPECT_EQ(g.chosenSuitMemo == kHearts && g.suitChoiceFlags[1] == 1, row.handsOver);
        if (row.handsOver) {
            EXPECT_EQ(decided, 1);
            EXPECT_EQ(g.chosenSuit, kHearts);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

TEST_F(DeclarerRuleSetsTest, NotedLongSuitWithHonoursGoesToTheCardChoice) {
    // Three notrump; spades are noted, South's K-J-3-2 opposite partner's Q-T with the ace
    // out and nothing played. With four spades opposite, honours in both hands send the suit
    // to the declaring side's card choice (rule 9b), which knocks out the ace with the king.
    // With six spades opposite the seat plays on from the leader (rule 9a), also the king;
    // with no second honour nothing is decided.
    struct Row {
        const char* what;
        const char* south;
        const char* north;
        int decided;
        bool handsOver;
    };
    const Row rows[] = {
        {"honours in both hands", "KJ32.A32.A32.32", "QT54.54.54.AK54", 1, true},
        {"partner's six spades", "KJ32.A32.A32.32", "QT5432.54.54.A4", 1, false},
        {"no second honour", "K532.A32.A32.32", "T654.54.54.AK54", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        position(row.south, row.north);
        g.notrumpLeadSuit = kSpades;
        g.lastTrickWinner = TheDeckRec{kAce, kDiamonds, 0, kSouth};
        decided = 0;
        playNotrumpLeadSuitRules(decided);
        EXPECT_EQ(decided, row.decided);
        EXPECT_EQ(g.chosenSuitMemo == kSpades, row.handsOver);
        if (row.decided) {
            EXPECT_EQ(g.chosenSuit, kSpades);
            EXPECT_EQ(g.chosenCardIndex, 1);
        }
    }
}

}  // namespace

namespace {

TEST_F(DeclarerRuleSetsTest, SideWinnersCountedFromBothHands) {
    // Three notrump, nothing won yet: our A-K-Q-J of spades opposite four small run four
    // tricks; nothing else is ours. With five more the contract is made, with three not.
    position("AKQJ.432.432.432", "5432.765.765.765", "T98.AKQ.AKQ.AKQ", "76.JT98.JT98.JT98");
    g.curSuit = kHearts;
    EXPECT_TRUE(countWinnersWithPartner(5));
    EXPECT_FALSE(countWinnersWithPartner(3));
    EXPECT_EQ(g.curSeat, kSouth);
    EXPECT_EQ(g.bidderSeat, kSouth);
    EXPECT_EQ(g.curSuit, kHearts);
}

}  // namespace
