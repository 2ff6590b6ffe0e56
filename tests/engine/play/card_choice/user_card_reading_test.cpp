// What the user's cards record: the opening lead, attitude under North's ace (normal and
// reversed), attitude discards, the notrump discouraging discard, and the suits South's
// cards ask for or show; the cursor is kept. Whole deals played up to South's card show the
// suit it shows, the defence plan and target it leaves, the signal cards and notes it adds.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/user_card_reading.h"
#include "engine/play/support/play_memory.h"
#include "tests/support/auction_state.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/holdings.h"
#include "tests/support/play_fixture.h"
#include "tests/support/record_fixture.h"

namespace {

class UserCardReadingTest : public RecordTest {
protected:
    // East declares (West dummy); South defends with North.
    void southDefends(Suit trumps, bool reversed) {
        setPlayContract(kEast, trumps);
        g.callLevel = '3';
        g.nsRevSign = reversed ? 1 : 0;
        g.levelBasic = 0;
        setHolding(kSouth, kSpades, "Q86");
        setHolding(kSouth, kHearts, "K9832");
        setHolding(kSouth, kDiamonds, "73");
        setHolding(kSouth, kClubs, "T52");
        setHolding(kWest, kSpades, "KJ4");
    }
    // South's card at the cursor.
    void southPlays(std::string_view text) {
        const TestCard card = testCard(text);
        g.curSeat = kSouth;
        g.curSuit = card.suit;
        g.curCardIndex = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.handCards[kSouth][card.suit][slot].rank == card.rank) g.curCardIndex = slot;
        }
    }
    std::int32_t southRecordedSuit() {
        g.curSeat = kSouth;
        return seatRecordedSuit();
    }
    // South's dealt hand, loaded for the play, against East's contract (the call, "4hE"), at
    // the Standard level or above.
    void southDealtAgainst(std::string_view southHand, Suit trumps, std::string_view contract) {
        ASSERT_TRUE(dealHandTo(kSouth, southHand));
        loadHandsForPlay();
        setPlayContract(kEast, trumps);
        setCurrentCall(contract);
        g.levelBasic = 0;
    }
    // The first trick so far: North led the card and East followed with the rank; South is
    // third to play.
    void northLedEastFollowed(Rank north, Suit suit, Rank east) {
        g.leaderLetter = 'N';
        g.ledCardSuit = suit;
        g.ledCardRank = north;
        g.currentTrick[1] = {north, suit, 0, kNorth};
        g.currentTrick[2] = {east, suit, 0, kEast};
        g.trickWinningCard = g.currentTrick[1];
        g.suitCardsOut[suit][1] = g.currentTrick[1];
        g.suitCardsOut[suit][2] = g.currentTrick[2];
        g.trickPosition = 3;
    }
    // The first trick played out, its cards from the leader's, and won by the card at the
    // index (1 to 4); South leads to the second trick.
    void firstTrickWon(const std::array<TheDeckRec, 4>& cards, int winner) {
        g.tricksPlayed = 1;
        g.trickPosition = 1;
        g.leaderLetter = seatLetter(cards[0].seat);
        g.ledCardSuit = cards[0].suit;
        g.ledCardRank = cards[0].rank;
        for (std::size_t k = 0; k < cards.size(); ++k) g.lastTrick[k + 1] = cards[k];
        g.lastTrickWinner = g.lastTrick[winner];
    }
    // The suit South's card shows, none shown before it; the cursor stays on the card.
    Suit suitShownBy(std::string_view card) {
        g.signalSuit = 0;
        southPlays(card);
        const Suit suit = g.curSuit;
        const std::int32_t slot = g.curCardIndex;
        readUserCardPlay();
        EXPECT_EQ(g.curSuit, suit) << "the cursor is kept";
        EXPECT_EQ(g.curCardIndex, slot) << "the cursor is kept";
        return g.signalSuit;
    }
};

TEST_F(UserCardReadingTest, OpeningLeadIsRecordedOnce) {
    southDefends(kNoSuit, false);
    g.trickPosition = 1;
    southPlays("H8");
    readUserCardPlay();
    EXPECT_EQ(g.leaderLetter, 'S');
    EXPECT_EQ(g.ledCardSuit, kHearts);
    EXPECT_EQ(g.ledCardRank, 7);
    EXPECT_EQ(g.curSuit, kHearts);  // the cursor is kept
    EXPECT_EQ(g.curCardIndex, 3);

    g.tricksPlayed = 3;
    southPlays("S6");
    readUserCardPlay();
    EXPECT_EQ(g.ledCardSuit, kHearts);  // a later lead changes nothing
    EXPECT_EQ(g.ledCardRank, 7);
}

// North leads the ace of spades at the second trick and wins; South plays third.
TEST_F(UserCardReadingTest, AttitudeUnderPartnersAce) {
    const struct {
        const char* name;
        bool reversed;
        std::string_view card;
        Suit recorded;
    } cases[] = {
        {"normal: the eight encourages", false, "S8", kSpades},
        {"reversed: the eight does not", true, "S8", kNoSuit},
        {"reversed: the six does not either", true, "S6", kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        southDefends(kNoSuit, c.reversed);
        g.tricksPlayed = 1;
        g.currentTrick[1] = {13, kSpades, 0, kNorth};
        g.currentTrick[2] = {3, kSpades, 0, kEast};
        setPlayed(kSpades, "A4");
        g.trickWinningCard = g.currentTrick[1];
        g.trickPosition = 3;
        southPlays(c.card);
        readUserCardPlay();
        EXPECT_EQ(southRecordedSuit(), c.recorded);
    }
}

// South discards a club on a diamond trick East is winning. Under normal signals the ten
// records clubs as South's suit and the two, in notrump, marks clubs as a suit North should
// not return; reversed signals read the two cards the other way round.
TEST_F(UserCardReadingTest, AttitudeDiscards) {
    const struct {
        const char* name;
        bool reversed;
        std::string_view card;
        Suit recorded;
        bool markedNotWanted;
    } cases[] = {
        {"normal: the ten encourages", false, "CT", kClubs, false},
        {"normal: the two discourages", false, "C2", kNoSuit, true},
        {"reversed: the two encourages", true, "C2", kClubs, false},
        {"reversed: the ten discourages", true, "CT", kNoSuit, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSharedGlobalForTests();
        southDefends(kNoSuit, c.reversed);
        setHolding(kSouth, kDiamonds, "");
        g.tricksPlayed = 2;
        g.currentTrick[1] = {8, kDiamonds, 0, kWest};
        g.currentTrick[2] = {2, kDiamonds, 0, kNorth};
        g.currentTrick[3] = {12, kDiamonds, 0, kEast};
        g.trickWinningCard = g.currentTrick[3];
        g.trickPosition = 4;
        southPlays(c.card);
        readUserCardPlay();
        EXPECT_EQ(southRecordedSuit(), c.recorded);
        EXPECT_EQ(g.seatLedSuit[seatIndexNSWE(kSouth)][kClubs] != 0, c.markedNotWanted);
    }
}

// South would have North switch to its A-K-Q of clubs: the suit South asks for is clubs,
// not the suit of the opening lead that the switch signal is played in; the cursor is kept.
TEST_F(UserCardReadingTest, SuitSouthWouldLeadIsTheSwitchSuit) {
    southDefends(kNoSuit, false);
    setHolding(kSouth, kClubs, "AKQ");
    setHolding(kWest, kClubs, "J4");
    g.ledCardSuit = kHearts;
    southPlays("H3");
    const std::int32_t cursorIndex = g.curCardIndex;
    EXPECT_EQ(recordSuitSouthWouldLead(), kHearts);
    EXPECT_EQ(g.signalSuit, kClubs);
    EXPECT_EQ(g.curSuit, kHearts);
    EXPECT_EQ(g.curCardIndex, cursorIndex);
}

TEST_F(UserCardReadingTest, MasterLedAtTheSecondTrickAfterPartnersSignal) {
    // Four spades by East: North led a diamond and showed interest in clubs with a low card.
    // At the second trick South leads its heart ace, the master: the suit South would lead
    // (its A-K-Q of clubs) is shown. Once North is marked out of trumps, the lead shows nothing.
    const struct {
        const char* name;
        Flag northOutOfTrumps;
        bool shown;
    } cases[] = {
        {"north holds trumps", 0, true},
        {"north out of trumps", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        southDefends(kSpades, false);
        g.callLevel = '4';
        setHolding(kSouth, kHearts, "A983");
        setHolding(kSouth, kClubs, "AKQ");
        setHolding(kWest, kClubs, "J4");
        g.tricksPlayed = 1;
        g.trickPosition = 1;
        g.leaderLetter = 'N';
        g.ledCardSuit = kDiamonds;
        g.ledCardRank = 5;
        g.seatSuitSignalTable[seatIndexNSWE(kNorth)][suitIndexSHDC(kClubs)].first = 2;
        g.trickShownOut[seatIndexNSEW(kNorth)][kSpades] = c.northOutOfTrumps;
        EXPECT_EQ(suitShownBy("HA") == kClubs, c.shown);
    }
}

TEST_F(UserCardReadingTest, OpeningLeadAfterTheirOneLevelBidShowsAnAce) {
    // Four diamonds by East. East-West's first call and their later one were in clubs; their last
    // bid is a one-level bid. South leads a heart from four: a seven or higher shows the ace of
    // spades, a six or lower the ace of hearts.
    const struct {
        const char* name;
        std::string_view southHand;
        std::string_view theirLastBid;
        std::string_view lead;
        Suit shown;
    } cases[] = {
        {"the eight with the spade ace", "A86.K983.732.T52", "1hW", "H8", kSpades},
        {"the three without the heart ace", "A86.K983.732.T52", "1hW", "H3", kNoSuit},
        {"the eight without the spade ace", "Q86.K983.A32.T52", "1hW", "H8", kNoSuit},
        {"their last bid in their first suit", "A86.K983.732.T52", "1cW", "H8", kNoSuit},
        {"their last bid at the two level", "A86.K983.732.T52", "2hW", "H8", kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_NO_FATAL_FAILURE(southDealtAgainst(c.southHand, kDiamonds, "4dE"));
        setCall(g.ewSavedCallA, "1cE");
        setCall(g.ewSavedCallD, "2cE");
        setCall(g.ewLastBid, c.theirLastBid);
        g.trickPosition = 1;
        EXPECT_EQ(suitShownBy(c.lead), c.shown);
    }
}

// Four spades by East after North's club lead. East leads a trump and South, dealt five small
// trumps, follows with its third: when its first two noted trumps came up the line (the three,
// then the six; the third noted slot still empty), the trump order shows the suit South would
// ask North to lead, its diamond A-K-Q. High-low trumps show nothing, nor does the same order
// after South's own opening lead.
TEST_F(UserCardReadingTest, TrumpOrderShowsTheSuitSouthWouldAskFor) {
    const struct {
        const char* name;
        char leader;
        Rank firstTrump;
        Rank secondTrump;
        std::string_view card;
        Suit shown;
    } cases[] = {
        {"three, six, then the four", 'N', 2, 5, "S4", kDiamonds},
        {"six, three, then the four", 'N', 5, 2, "S4", kNoSuit},
        {"South made the opening lead", 'S', 2, 5, "S4", kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_TRUE(dealHandTo(kSouth, "T8643.92.AKQ.952"));
        loadHandsForPlay();
        setPlayContract(kEast, kSpades);
        g.callLevel = '4';
        g.levelBasic = 0;
        setHolding(kSouth, kSpades, "T84");
        setHolding(kWest, kSpades, "KJ9");
        setHolding(kWest, kDiamonds, "J74");
        g.tricksPlayed = 3;
        g.leaderLetter = c.leader;
        g.ledCardSuit = kClubs;
        g.ledCardRank = 11;
        g.playNoteTable[kSouth][kSpades][1] = {c.firstTrump, kSpades, 0, kSouth};
        g.playNoteTable[kSouth][kSpades][2] = {c.secondTrump, kSpades, 0, kSouth};
        g.currentTrick[1] = {12, kSpades, 0, kEast};
        g.trickWinningCard = g.currentTrick[1];
        g.trickPosition = 2;
        EXPECT_EQ(suitShownBy(c.card), c.shown);
    }
}

// Four spades by East. North leads the heart ace and South, third with three trumps, follows
// with a heart: void in diamonds, where dummy holds K-7-4 and no heart, South asks for the
// diamond ruff (the heart shows it as suit preference). Not under North's king, not with a
// single trump, and not when dummy's diamonds are headed by the ace.
TEST_F(UserCardReadingTest, ThirdHandUnderPartnersAceAsksForTheRuff) {
    const struct {
        const char* name;
        std::string_view southHand;
        Rank northCard;
        std::string_view dummyDiamonds;
        Suit shown;
    } cases[] = {
        {"under the ace, void in diamonds: diamonds", "T84.9832..T76542", 13, "K74", kDiamonds},
        {"under the king: nothing", "T84.9832..T76542", 12, "K74", kNoSuit},
        {"a single trump: nothing", "4.98532..T765432", 13, "K74", kNoSuit},
        {"dummy's diamond ace: nothing", "T84.9832..T76542", 13, "A74", kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_NO_FATAL_FAILURE(southDealtAgainst(c.southHand, kSpades, "4sE"));
        g.levelAdvanced = 1;
        setHolding(kWest, kSpades, "KJ9");
        setHolding(kWest, kHearts, "");
        setHolding(kWest, kDiamonds, c.dummyDiamonds);
        setHolding(kWest, kClubs, "AQ8");
        northLedEastFollowed(c.northCard, kHearts, 4);
        EXPECT_EQ(suitShownBy("H3"), c.shown);
        EXPECT_EQ(g.defenceTarget, 0);
    }
}

// Four hearts by East after East-West bid clubs first and again at their fourth call. South
// leads the spade king from five with two trumps: the lead shows the ace South holds in
// another side suit, the diamond ace. Not from four spades, not with four trumps, not after
// their second call in another suit, and not when clubs is also their highest suit.
TEST_F(UserCardReadingTest, LongSuitLeadAfterTheirRepeatedSuitShowsTheAce) {
    const struct {
        const char* name;
        std::string_view southHand;
        std::string_view theirSecondCall;
        char theirHighest;
        Suit shown;
    } cases[] = {
        {"five spades, two trumps: the diamond ace", "KQJ75.82.A64.932", "3cE", 'h', kDiamonds},
        {"four spades: nothing", "KQJ7.82.A654.932", "3cE", 'h', kNoSuit},
        {"four trumps: nothing", "KQJ75.8432.A6.93", "3cE", 'h', kNoSuit},
        {"their second call in diamonds: nothing", "KQJ75.82.A64.932", "2dE", 'h', kNoSuit},
        {"clubs their highest suit: nothing", "KQJ75.82.A64.932", "3cE", 'c', kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_NO_FATAL_FAILURE(southDealtAgainst(c.southHand, kHearts, "4hE"));
        setCall(g.ewSavedCallA, "1cE");
        setCall(g.ewSavedCallD, c.theirSecondCall);
        setCall(g.ewLastBid, "4hE");
        g.sideHighestSuitNamed[2] = c.theirHighest;
        g.trickPosition = 1;
        EXPECT_EQ(suitShownBy("SK"), c.shown);
    }
}

// Four spades by East after South's one-diamond bid. North leads the heart king and East
// follows; South, void in hearts, discards a club. The ten encourages clubs and ends the
// reading there; the three shows nothing, so the reading goes on to South's third-hand card
// after its own bid: the suit South would have North lead, its diamond A-K-Q, is shown.
TEST_F(UserCardReadingTest, LowDiscardAtTheFirstTrickAfterSouthsBid) {
    const struct {
        const char* name;
        std::string_view card;
        Suit shown;
    } cases[] = {
        {"the ten: clubs", "CT", kClubs},
        {"the three: the diamonds South would lead", "C3", kDiamonds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_NO_FATAL_FAILURE(southDealtAgainst("T84..AKQ3.JT9732", kSpades, "4sE"));
        setCall(g.nsLastBid, "1dS");
        setHolding(kWest, kSpades, "KJ9");
        setHolding(kWest, kHearts, "8765");
        setHolding(kWest, kDiamonds, "J74");
        setHolding(kWest, kClubs, "A8");
        northLedEastFollowed(kKing, kHearts, 3);
        EXPECT_EQ(suitShownBy(c.card), c.shown);
    }
}

// Four hearts by East after South's one-spade bid. South cashed the spade ace, North
// following with the two, and now leads the eight, its second spade, under dummy's seven:
// South was dealt no club, and its shape read from its own dealt hand shows the club void
// for the ruff. Not when South was dealt a club.
TEST_F(UserCardReadingTest, SecondSpadeAfterTheAceShowsTheVoid) {
    const struct {
        const char* name;
        std::string_view southHand;
        Suit shown;
    } cases[] = {
        {"void in clubs: clubs", "AJ853.8642.KQ64.", kClubs},
        {"a club dealt: nothing", "AJ853.842.KQ64.5", kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_NO_FATAL_FAILURE(southDealtAgainst(c.southHand, kHearts, "4hE"));
        setCall(g.nsLastBid, "1sS");
        setHolding(kSouth, kSpades, "J853");
        setHolding(kWest, kSpades, "7");
        firstTrickWon({{{kAce, kSpades, 0, kSouth},
                        {3, kSpades, 0, kWest},
                        {1, kSpades, 0, kNorth},
                        {5, kSpades, 0, kEast}}},
                      1);
        setPlayed(kSpades, "A642");
        EXPECT_EQ(suitShownBy("S8"), c.shown);
    }
}

// Four hearts by East. North, a passed hand, made the weak jump overcall; South won North's
// diamond lead with the ace and now leads the jack from A-J-T-5-3 of spades, its master on
// top: the card shows the ace South was dealt in another side suit, diamonds. Not with
// North unpassed, not after another seat's overcall, and not from the top card.
TEST_F(UserCardReadingTest, SecondCardLedAfterPassedPartnersOvercallShowsTheAce) {
    const struct {
        const char* name;
        bool northPassed;
        char overcaller;
        std::string_view card;
        Suit shown;
    } cases[] = {
        {"the jack: the diamond ace", true, 'N', "SJ", kDiamonds},
        {"North not a passed hand", false, 'N', "SJ", kNoSuit},
        {"East made the overcall", true, 'E', "SJ", kNoSuit},
        {"the ace led", true, 'N', "SA", kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_NO_FATAL_FAILURE(southDealtAgainst("AJT53.842.A6.973", kHearts, "4hE"));
        setHolding(kSouth, kDiamonds, "6");
        setHolding(kWest, kSpades, "864");
        g.seatFlagA[seatIndexNSWE(kNorth)] = c.northPassed ? 1 : 0;
        g.weakJumpOvercallLetter() = c.overcaller;
        firstTrickWon({{{3, kDiamonds, 0, kNorth},
                        {2, kDiamonds, 0, kEast},
                        {kAce, kDiamonds, 0, kSouth},
                        {1, kDiamonds, 0, kWest}}},
                      3);
        EXPECT_EQ(suitShownBy(c.card), c.shown);
    }
}

// Four hearts by East, the Advanced level. South, void in clubs after its overcall in spades,
// leads the two of its six spades: the lead shows the club void. Not without the overcall
// mark, not with the seven, and not below the Advanced level.
TEST_F(UserCardReadingTest, LowLeadOfTheOvercallSuitShowsTheVoid) {
    const struct {
        const char* name;
        char overcallMark;
        char weakJumpOvercaller;
        int playLevel;  // 1 Standard, 2 Advanced
        std::string_view card;
        Suit shown;
    } cases[] = {
        {"after South's overcall: clubs", 'S', ' ', 2, "S2", kClubs},
        {"after South's weak jump overcall: clubs", ' ', 'S', 2, "S2", kClubs},
        {"no overcall mark: nothing", ' ', ' ', 2, "S2", kNoSuit},
        {"the seven: nothing", 'S', ' ', 2, "S7", kNoSuit},
        {"the Standard level: nothing", 'S', ' ', 1, "S2", kNoSuit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_NO_FATAL_FAILURE(southDealtAgainst("KQ9872.843.AJ64.", kHearts, "4hE"));
        g.levelAdvanced = c.playLevel == 2 ? 1 : 0;
        setCall(g.nsLastBid, "2sS");
        setCall(g.ewSavedCallA, "1hE");
        setCall(g.ewLastBid, "4hE");
        g.sideHighestSuitNamed[2] = 'h';
        g.overcallMark = c.overcallMark;
        g.weakJumpOvercallLetter() = c.weakJumpOvercaller;
        setHolding(kWest, kSpades, "A4");
        setHolding(kWest, kClubs, "KQ854");
        g.trickPosition = 1;
        EXPECT_EQ(suitShownBy(c.card), c.shown);
    }
}

// Whole deals played card by card up to South's card, which is then read. The opening lead is
// recorded as the play records it (leader, suit, rank of the first card). Expected: the suit
// South's card shows (signalSuit), the defence plan and the defence target.
struct ReadingRow {
    const char* name;
    std::string_view deal;
    Seat declarer;
    Suit trumps;
    char level;
    int playLevel;  // 0 Basic, 1 Standard, 2 Advanced
    Suit northShown;
    std::vector<std::array<std::string_view, 4>> tricks;
    std::vector<std::string_view> before;  // the cards of the trick ahead of South's
    std::string_view card;
    Suit shown;
    Suit planSuit;
    Seat planSeat;
    Flag planFlag;
    Suit target;
    bool reversed = false;
    Suit notWanted = kNoSuit;  // the suit marked as one North should not return
    Suit countedLongest = kNoSuit;
};

class SouthsCardTest : public RecordTest {
protected:
    void readRow(const ReadingRow& row) {
        ASSERT_TRUE(dealFromPbn(row.deal));
        startPlayForTest(row.declarer, row.trumps, row.level);
        g.levelBasic = row.playLevel == 0 ? 1 : 0;
        g.levelAdvanced = row.playLevel == 2 ? 1 : 0;
        g.nsRevSign = row.reversed ? 1 : 0;
        g.countedLongestSuit = row.countedLongest;
        if (row.northShown != kNoSuit) {
            playAsSeat(kNorth);
            g.signalSuit = row.northShown;
            recordSeatSuit();
            g.signalSuit = 0;
        }
        for (const auto& trick : row.tricks) ASSERT_TRUE(playTrick(trick));
        for (std::string_view card : row.before) ASSERT_TRUE(playCard(card));
        const TheDeckRec& opening = row.tricks.empty() ? g.currentTrick[1] : g.trickHistory[1][1];
        if (opening.rank != kNoCard) {
            g.leaderLetter = seatLetter(opening.seat);
            g.ledCardSuit = opening.suit;
            g.ledCardRank = opening.rank;
        }
        ASSERT_EQ(seatToPlay(), kSouth);
        const TestCard card = testCard(row.card);
        playAsSeat(kSouth);
        g.curSuit = card.suit;
        g.curCardIndex = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.handCards[kSouth][card.suit][slot].rank == card.rank) g.curCardIndex = slot;
        }
        ASSERT_NE(g.curCardIndex, 0) << "South does not hold " << row.card;
        const std::int32_t slot = g.curCardIndex;
        g.signalSuit = 0;
        readUserCardPlay();
        EXPECT_EQ(g.curSuit, card.suit);  // the cursor is kept
        EXPECT_EQ(g.curCardIndex, slot);
    }
};

// 4S by West (East dummy), North leads; 3NT by West; 4H by East, South leads.
constexpr std::string_view kRuffDeal =
    "N:64.KQJ5.J873.A96 KQ8.A762.AQ4.KJ5 953..K9652.QT874 AJT72.T9843.T.32";
constexpr std::string_view kDummyRuffsDeal =
    "N:64.KQJ5.J87.A964 KQ8..AQ4.KQJ7532 A953..KT96532.T8 JT72.AT9876432..";
constexpr std::string_view kLongQueenDeal =
    "N:432.A54.KQ543.65 AKQ.KQJT.JT98.73 8765.9876..QJT98 JT9.32.A762.AK42";
constexpr std::string_view kSingletonDeal =
    "N:AKT3.87.QT98.QJT 6.QJT93.6532.972 98754.A62.7.AK53 QJ2.K54.AKJ4.864";
constexpr std::string_view kFiveLeadDeal =
    "N:97.QJ954.864.975 AQJT.2.AKQ.AKQJT K864.A3.9753.864 532.KT876.JT2.32";
constexpr std::string_view kSingletonAceDeal =
    "N:43.KQJ4.QJ98.AK2 KQJ.765.K762.QJT 652.A83.A.987543 AT987.T92.T543.6";
constexpr std::string_view kLongSpadeLeadDeal =
    "N:K85.KQJ.QT93.KQ5 AQT.T987.AKJ.JT2 J9742.A632..7643 63.54.876542.A98";
constexpr std::string_view kSingletonSwitchDeal =
    "N:532.Q42.KJT9.T97 T76.KJ3.A76.AKQJ 94.A8765.Q.86532 AKQJ8.T9.85432.4";
constexpr std::string_view kJackLeadDeal =
    "N:983.865.JT98.975 AQJ.AQJ.Q73.AKJT K65.K74.652.Q864 T742.T932.AK4.32";
constexpr std::string_view kJackLeadSouthKingDeal =
    "N:983.865.JT98.975 AQJ.AQJ.Q73.AKJT K65.K74.K52.Q864 T742.T932.A64.32";

TEST_F(SouthsCardTest, WhatSouthsCardShows) {
    // clang-format off
    const ReadingRow rows[] = {
        // A ruff takes the trick: it is no attitude discard, and shows nothing.
        {"a ruff under dummy's heart ace shows nothing", kRuffDeal, kWest, kSpades, '4', 2,
         kNoSuit, {}, {"HK", "HA"}, "S9", kNoSuit, kNoSuit, kNoSeat, 0, kNoSuit},
        {"a club eight discarded under dummy's ace encourages", kRuffDeal, kWest, kSpades, '4', 2,
         kNoSuit, {}, {"HK", "HA"}, "C8", kClubs, kNoSuit, kNoSeat, 0, kNoSuit},
        // Reversed signals: the eight discourages, in a trump contract too.
        {"reversed: the club eight is not wanted", kRuffDeal, kWest, kSpades, '4', 2, kNoSuit,
         {}, {"HK", "HA"}, "C8", kNoSuit, kNoSuit, kNoSeat, 0, kNoSuit, true, kClubs},
        // South's A-8-3 under North's winning king, with a singleton ace of diamonds where dummy
        // holds four: South asks for the diamond return. Not under North's queen.
        {"under North's king: the singleton ace's suit", kSingletonAceDeal, kWest, kSpades, '4',
         1, kNoSuit, {}, {"HK", "H5"}, "H3", kDiamonds, kNoSuit, kNoSeat, 0, kNoSuit},
        {"under North's queen: nothing", kSingletonAceDeal, kWest, kSpades, '4', 1, kNoSuit, {},
         {"HQ", "H5"}, "H3", kNoSuit, kNoSuit, kNoSeat, 0, kNoSuit},
        // Dummy ruffs North's lead; South, with the trump ace and two of North's clubs under
        // dummy's king, is no attitude signaller: North is to lead clubs again.
        {"dummy's ruff: North's clubs are the plan", kDummyRuffsDeal, kWest, kSpades, '4', 2,
         kClubs, {}, {"HK", "S8"}, "C8", kNoSuit, kClubs, kNorth, 0, kNoSuit},
        // 3NT: South's club nine from Q-J-T-9-8 with nothing else to run is a plan for North.
        {"3NT: the long queen-ten suit is the plan", kLongQueenDeal, kWest, kNoSuit, '3', 2,
         kNoSuit, {}, {"D4", "D8"}, "C9", kClubs, kClubs, kNorth, 0, kClubs},
        {"2NT: the nine only encourages", kLongQueenDeal, kWest, kNoSuit, '2', 2, kNoSuit, {},
         {"D4", "D8"}, "C9", kClubs, kNoSuit, kNoSeat, 0, kNoSuit},
        {"Basic level: nothing is read", kLongQueenDeal, kWest, kNoSuit, '3', 0, kNoSuit, {},
         {"D4", "D8"}, "C9", kNoSuit, kNoSuit, kNoSeat, 0, kNoSuit},
        // South cashed the club ace, North dropping the queen; South's singleton diamond under
        // dummy's A-K-J with the trump ace: North is to lead diamonds for the ruff.
        {"singleton after the ace drew partner's queen", kSingletonDeal, kEast, kHearts, '4', 1,
         kNoSuit, {{"CA", "C4", "CQ", "C2"}}, {}, "D7", kNoSuit, kDiamonds, kNorth, 1, kNoSuit},
        {"singleton after the ace drew partner's jack", kSingletonDeal, kEast, kHearts, '4', 1,
         kNoSuit, {{"CA", "C4", "CJ", "C2"}}, {}, "D7", kNoSuit, kNoSuit, kNoSeat, 0, kNoSuit},
        // South led the club king, then cashed the trump ace: North is to lead trumps.
        {"the ace switch after the opening king", kSingletonDeal, kEast, kHearts, '4', 2, kNoSuit,
         {{"CK", "C4", "CT", "C2"}, {"HA", "H4", "H7", "H3"}}, {}, "S4", kNoSuit, kHearts, kNorth,
         0, kNoSuit},
        {"the same below the Advanced level", kSingletonDeal, kEast, kHearts, '4', 1, kNoSuit,
         {{"CK", "C4", "CT", "C2"}, {"HA", "H4", "H7", "H3"}}, {}, "S4", kNoSuit, kNoSuit,
         kNoSeat, 0, kNoSuit},
        // 3NT: North's opening five, dummy's two and South's ace-three: after South's switch
        // the hearts stay the target.
        {"North's five stays the target after the switch", kFiveLeadDeal, kWest, kNoSuit, '3', 1,
         kNoSuit, {{"H5", "H2", "HA", "H6"}}, {}, "S4", kNoSuit, kNoSuit, kNoSeat, 0, kHearts},
        {"North's four does not", kFiveLeadDeal, kWest, kNoSuit, '3', 1, kNoSuit,
         {{"H4", "H2", "HA", "H6"}}, {}, "S4", kNoSuit, kNoSuit, kNoSeat, 0, kNoSuit},
        // 3NT: North's opening jack won by declarer's ace, the king not seen: diamonds are the
        // target for South without the king, not for South holding it.
        {"the jack lead won by the ace: diamonds the target", kJackLeadDeal, kWest, kNoSuit, '3',
         1, kNoSuit, {{"DJ", "D3", "D2", "DA"}}, {"S2", "S3", "SA"}, "S5", kNoSuit, kNoSuit,
         kNoSeat, 0, kDiamonds},
        {"the same with South's king: no target", kJackLeadSouthKingDeal, kWest, kNoSuit, '3', 1,
         kNoSuit, {{"DJ", "D3", "D2", "DA"}}, {"S2", "S3", "SA"}, "S5", kNoSuit, kNoSuit,
         kNoSeat, 0, kNoSuit},
        // 3NT by East after South's spade lead from J-9-7-4-2 with the heart ace to come in:
        // South's low spade discarded at the third trick makes spades the target, and is not
        // read as discouraging; a low club is.
        {"the long suit's discard makes it the target", kLongSpadeLeadDeal, kEast, kNoSuit, '3',
         1, kNoSuit, {{"S4", "S3", "SK", "SA"}, {"C2", "C3", "CA", "C5"}}, {"D2", "D3", "DA"},
         "S2", kNoSuit, kNoSuit, kNoSeat, 0, kSpades},
        // 4S by West: North's two of hearts won by South's ace from five; South's singleton
        // diamond switch, dummy still holding K-J of hearts: at the Advanced level it shows
        // diamonds; when diamonds are the counted long suit, North is to lead them.
        {"the singleton switch after partner's two", kSingletonSwitchDeal, kWest, kSpades, '4', 2,
         kNoSuit, {{"H2", "H3", "HA", "H9"}}, {}, "DQ", kDiamonds, kNoSuit, kNoSeat, 0, kNoSuit},
        {"the singleton of the counted long suit", kSingletonSwitchDeal, kWest, kSpades, '4', 1,
         kNoSuit, {{"H2", "H3", "HA", "H9"}}, {}, "DQ", kNoSuit, kDiamonds, kNorth, 1, kNoSuit,
         false, kNoSuit, kDiamonds},
        {"a low club discard is not wanted", kLongSpadeLeadDeal, kEast, kNoSuit, '3', 1, kNoSuit,
         {{"S4", "S3", "SK", "SA"}, {"C2", "C3", "CA", "C5"}}, {"D2", "D3", "DA"}, "C4", kNoSuit,
         kNoSuit, kNoSeat, 0, kNoSuit, false, kClubs},
    };
    // clang-format on
    for (const ReadingRow& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        readRow(row);
        for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
            EXPECT_EQ(g.seatLedSuit[seatIndexNSWE(kSouth)][suit] != 0, suit == row.notWanted);
        }
        EXPECT_EQ(g.signalSuit, row.shown);
        EXPECT_EQ(g.defencePlanSuit, row.planSuit);
        EXPECT_EQ(g.defencePlanSeat, row.planSeat);
        EXPECT_EQ(g.defencePlanFlag, row.planFlag);
        EXPECT_EQ(g.defenceTarget, row.target);
    }
}

// 3NT by West: South unblocks its heart ace under North's lead and returns the king, its last
// heart: both cards are noted as South's first two hearts, so North reads the holding.
TEST_F(SouthsCardTest, UnblockedKingIsNotedWithTheFirstTrick) {
    // clang-format off
    const ReadingRow row{"the king returned",
                         "N:AK2.JT94.6543.54 QJT.876.AKQ.AKQJ 8765.AK.987.9876 943.Q532.JT2.T32",
                         kWest, kNoSuit, '3', 1, kNoSuit, {{"H4", "H6", "HA", "H2"}}, {}, "HK",
                         kNoSuit, kNoSuit, kNoSeat, 0, kNoSuit};
    // clang-format on
    readRow(row);
    const TheDeckRec& first = g.playNoteTable[kSouth][kHearts][1];
    const TheDeckRec& second = g.playNoteTable[kSouth][kHearts][2];
    EXPECT_EQ(first.rank, kAce);
    EXPECT_EQ(first.suit, kHearts);
    EXPECT_EQ(first.seat, kSouth);
    EXPECT_EQ(second.rank, kKing);
    EXPECT_EQ(second.suit, kHearts);
    EXPECT_EQ(second.seat, kSouth);
}

// 3NT by West after North's diamond jack: West leads a club to dummy's king and South, fourth
// with the queen, cannot beat it: its four is registered as a signal card while the ace is
// out, not once the ace has been played.
TEST_F(SouthsCardTest, FourthHandSignalCardWhileTheAceIsOut) {
    const struct {
        const char* name;
        std::string_view dummyCard;
        Rank registered;
    } cases[] = {
        {"under dummy's king", "CK", 3},
        {"under dummy's ace", "CA", kNoCard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // clang-format off
        const ReadingRow row{c.name, kJackLeadDeal, kWest, kNoSuit, '3', 1, kNoSuit,
                             {{"DJ", "D3", "D2", "DA"}}, {"C2", "C5", c.dummyCard}, "C4", kNoSuit,
                             kNoSuit, kNoSeat, 0, kNoSuit};
        // clang-format on
        readRow(row);
        EXPECT_EQ(g.signalCardTable[kSouth][kClubs][1].rank, c.registered);
    }
}

// 3NT by West: declarer's jack won North's club lead, and South, void in diamonds, discards the
// eight from Q-8-6-5. The eight encourages, but at the Advanced level the queen left behind
// declarer's jack is no suit to ask for: the suit shown is dropped.
TEST_F(SouthsCardTest, QueenBehindDeclarersJackIsNotShown) {
    const struct {
        const char* name;
        int playLevel;
        Suit shown;
    } cases[] = {
        {"Advanced: nothing shown", 2, kNoSuit},
        {"Standard: the clubs shown", 1, kClubs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // clang-format off
        const ReadingRow row{c.name, "N:QJ9.QJT.JT98.AT3 86.87.765432.K72 K743.K962..Q8654 AT52.A543.AKQ.J9",
                             kWest, kNoSuit, '3', c.playLevel, kNoSuit, {{"C3", "C2", "C4", "CJ"}},
                             {"DA", "D8", "D2"}, "C8", kNoSuit, kNoSuit, kNoSeat, 0, kNoSuit};
        // clang-format on
        readRow(row);
        EXPECT_EQ(g.signalSuit, c.shown);
        g.curSeat = kSouth;
        EXPECT_EQ(seatRecordedSuit(), c.shown);  // the record South's clubs made is cleared too
    }
}

}  // namespace
