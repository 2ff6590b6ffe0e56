// Saved hands at the record's level: the deal read out for a slot and dealt back, the check
// that refuses a deal no table could have dealt (and leaves the record alone), the slot in
// focus, the part scores kept per slot, and the typed opening lead.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/deal.h"
#include "engine/core/global.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/record_fixture.h"
#include "ui/logic/saved_hand.h"

namespace {

// North holds the spades, East the clubs, South the diamonds, West the hearts (solid).
using ui_logic::SavedHand;

class SavedHandTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        ASSERT_TRUE(dealFromPbn(kFourSolidSuits, kEast));
        g.nsVulnerable = 1;
        g.ewVulnerable = 0;
    }
};

TEST_F(SavedHandTest, EverySlotRoundTripsTheDealDealerAndVulnerability) {
    const DealTable dealt = g.dealtHands;
    for (int slot = 1; slot <= ui_logic::kSavedHandSlots; ++slot) {
        const SavedHand hand = ui_logic::savedHandFromRecord("Slam try", slot);
        EXPECT_EQ(hand.name, "Slam try");
        EXPECT_EQ(hand.focus, slot);
        EXPECT_EQ(g.savedHandFocus, slot);
        EXPECT_EQ(hand.dealer, kEast);
        EXPECT_TRUE(hand.vulNs);
        EXPECT_FALSE(hand.vulEw);
        EXPECT_FALSE(ui_logic::savedHandFault(hand)) << *ui_logic::savedHandFault(hand);

        // Another deal in between, then the saved one dealt back.
        ASSERT_TRUE(dealFromPbn("N:AKQJ.T98.765.432 765.432.AKQJ.T98 T98.765.432.AKQJ "
                                "432.AKQJ.T98.765",
                                kSouth));
        g.nsVulnerable = 0;
        g.ewVulnerable = 1;
        ASSERT_TRUE(ui_logic::dealSavedHandIntoRecord(hand, slot));
        EXPECT_EQ(g.dealerSeat, kEast);
        EXPECT_EQ(g.nsVulnerable, 1);
        EXPECT_EQ(g.ewVulnerable, 0);
        EXPECT_EQ(g.savedHandFocus, slot);
        EXPECT_EQ(g.newDealReady, 1);
        EXPECT_EQ(g.freshHandMark, 1);
        EXPECT_TRUE(dealIsWhole());
        for (int seat = 1; seat <= 4; ++seat) {
            for (int k = 1; k <= 13; ++k) {
                EXPECT_EQ(g.dealtHands[seat][k].rank, dealt[seat][k].rank) << seat << "/" << k;
                EXPECT_EQ(g.dealtHands[seat][k].suit, dealt[seat][k].suit) << seat << "/" << k;
            }
        }
        // The rebuilt deck deals every seat its saved hand again.
        dealDeckIntoHands();
        sortAllHands();
        EXPECT_EQ(dealAsPbn(), std::string(kFourSolidSuits)) << "slot " << slot;
    }
}

TEST_F(SavedHandTest, ImpossibleDealsAreRefusedAndTheRecordIsUntouched) {
    const SavedHand whole = ui_logic::savedHandFromRecord("Whole", 2);
    struct Case {
        const char* what;
        std::function<void(SavedHand&)> damage;
    };
    const Case cases[] = {
        {"no dealer", [](SavedHand& h) { h.dealer = 0; }},
        {"a fifth seat deals", [](SavedHand& h) { h.dealer = 5; }},
        {"a huge dealer", [](SavedHand& h) { h.dealer = 1LL << 40; }},
        {"slot 0", [](SavedHand& h) { h.focus = 0; }},
        {"slot 7", [](SavedHand& h) { h.focus = 7; }},
        {"rank 0", [](SavedHand& h) { h.hands[0][0].rank = 0; }},
        {"rank 14", [](SavedHand& h) { h.hands[1][5].rank = 14; }},
        {"suit 5", [](SavedHand& h) { h.hands[2][12].suit = 5; }},
        {"a negative suit", [](SavedHand& h) { h.hands[3][3].suit = -1; }},
        {"a card twice, another missing", [](SavedHand& h) { h.hands[3][0] = h.hands[0][0]; }},
        {"a card marked for another seat", [](SavedHand& h) { h.hands[0][4].seat = kWest; }},
        {"a seat mark out of range", [](SavedHand& h) { h.hands[2][4].seat = 9; }},
        {"a name of megabytes",
         [](SavedHand& h) { h.name.assign(ui_logic::kSavedHandNameMaxLength + 1, 'x'); }},
    };
    const DealTable dealt = g.dealtHands;
    const auto deck = g.deck;
    for (const Case& c : cases) {
        SavedHand hand = whole;
        c.damage(hand);
        EXPECT_TRUE(ui_logic::savedHandFault(hand)) << c.what;
        g.dealerSeat = kEast;
        g.savedHandFocus = 2;
        g.newDealReady = 0;
        EXPECT_FALSE(ui_logic::dealSavedHandIntoRecord(hand, 5)) << c.what;
        EXPECT_EQ(g.dealtHands, dealt) << c.what;
        EXPECT_EQ(g.deck, deck) << c.what;
        EXPECT_EQ(g.dealerSeat, kEast) << c.what;
        EXPECT_EQ(g.savedHandFocus, 2) << c.what;
        EXPECT_EQ(g.newDealReady, 0) << c.what;
    }
    // Cards a new deal leaves unmarked (seat 0) are a whole deal.
    SavedHand unmarked = whole;
    for (auto& seat : unmarked.hands) {
        for (auto& card : seat) card.seat = 0;
    }
    EXPECT_FALSE(ui_logic::savedHandFault(unmarked));
}

TEST_F(SavedHandTest, PartScoresAreKeptOnlyForASideBelowGame) {
    // First game: North-South stand at 60 below the line, East-West at 120 (a game).
    g.gameRowFlags = {};
    g.scoreRows[1][1] = 60;
    g.scoreRows[4][1] = 90;
    g.scoreRows[4][2] = 30;
    g.savedPartScoreNs[3] = 70;
    const SavedHand first = ui_logic::savedHandFromRecord("Part score", 3);
    EXPECT_EQ(g.scoreRows[1][6], 60);
    EXPECT_EQ(g.scoreRows[4][6], 120);
    ASSERT_TRUE(first.partScoreNs.has_value());
    EXPECT_EQ(*first.partScoreNs, 0);  // saving resets the slot's part score
    EXPECT_FALSE(first.partScoreEw.has_value());
    EXPECT_EQ(g.savedPartScoreNs[3], 0);

    // Third game under way: rows 3 and 6 count.
    g.gameRowFlags[2] = 1;
    g.gameRowFlags[3] = 1;
    g.scoreRows[3][2] = 100;
    const SavedHand third = ui_logic::savedHandFromRecord("Third game", 4);
    EXPECT_FALSE(third.partScoreNs.has_value());
    EXPECT_TRUE(third.partScoreEw.has_value());
}

TEST(SavedHandFocus, ADamagedSlotNumberBecomesTheFirstSlot) {
    EXPECT_EQ(ui_logic::clampSavedHandFocus(4), 4);
    EXPECT_EQ(ui_logic::clampSavedHandFocus(1), 1);
    EXPECT_EQ(ui_logic::clampSavedHandFocus(6), 6);
    EXPECT_EQ(ui_logic::clampSavedHandFocus(0), 1);
    EXPECT_EQ(ui_logic::clampSavedHandFocus(7), 1);
    EXPECT_EQ(ui_logic::clampSavedHandFocus(-3), 1);
    EXPECT_EQ(ui_logic::clampSavedHandFocus(1LL << 40), 1);
}

TEST(ForcedLeadText, ARankThenASuitLetter) {
    for (const char* good : {"AS", "10H", "2C", "KD", "9S", "JH", "QC"}) {
        EXPECT_TRUE(ui_logic::isForcedLeadText(good)) << good;
    }
    for (const char* bad : {"", "A", "S", "1S", "XS", "AX", "AS99", "10", "10X", "100H", "11H",
                            "as", "0S", "1OH", "10HS", "A S"}) {
        EXPECT_FALSE(ui_logic::isForcedLeadText(bad)) << bad;
    }
}

}  // namespace
