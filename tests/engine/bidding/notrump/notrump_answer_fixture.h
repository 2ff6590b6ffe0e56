// A fixture for the notrump auctions of North-South: a deal, the calls before South's turn
// (North's notrump noted as the side's notrump start), South's answer to partner's 1NT through
// the groups of the answer, and North's continuation after South's transfer.
//
// South's answer is entered the way the answer's frame enters it: the working values loaded
// (a 4-3-3-3 hand counted one point more), then the groups, then the common end that makes
// the chosen call. Any seat may also call through the stage dispatch. Hands in PBN
// (spades.hearts.diamonds.clubs).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/bidding/notrump/one_notrump_response_context.h"
#include "engine/bidding/notrump/one_notrump_response_groups.h"
#include "engine/bidding/notrump/transfer_continuation.h"
#include "engine/bidding/notrump/uncontested_notrump_responses.h"
#include "engine/core/auction_passes.h"
#include "engine/core/auction_position.h"
#include "engine/core/auction_records.h"
#include "engine/core/hand_shape.h"
#include "engine/core/hand_strength.h"
#include "engine/core/side_flags.h"
#include "tests/engine/core/auction_fixture.h"

// North-South's switches for a row; every other convention is off. The range is 12, 15 or 16
// (for 12-14, 15-17, 16-18).
struct NotrumpSwitches {
    int range = 15;
    bool transfers = false;
    bool majorsOnly = false;
    bool advanced = false;
    bool basic = false;
    bool splinters = false;
    bool acol = false;
    bool blackwood = false;
};

// Where South's answer enters the groups: at the major-suit chain, or through the transfer
// block first (as the rules that send a hand to the transfers do).
enum class AnswerEntry { Groups, TransfersFirst };

class NotrumpAnswerTest : public AuctionTest {
protected:
    // Deals `deal` (PBN from North; "-" for hands left to the deal) with `dealer` to call first,
    // sets North-South's switches, and makes the calls from the dealer up to South's turn.
    // The first notrump bid of a side marks the side's notrump start.
    void auctionTo(std::string_view deal, Seat dealer,
                   std::initializer_list<std::string_view> calls, const NotrumpSwitches& on) {
        newBoard(dealer, deal);
        g.nsT12To14 = on.range == 12;
        g.nsT15To17 = on.range == 15;
        g.nsT16To18 = on.range == 16;
        g.nsJtb = on.transfers;
        g.nsMajOnly = on.majorsOnly;
        g.nsSplinter = on.splinters;
        g.nsAcol = on.acol;
        g.nsBlackwood = on.blackwood;
        g.levelAdvanced = on.advanced;
        g.levelBasic = on.basic;
        g.levelIntermediate = !on.advanced && !on.basic;
        g.alertTransfB = 1;
        g.alertStayman = 1;
        g.alertJumpShift = 1;
        g.alertConsultM = 1;
        Seat seat = dealer;
        for (std::string_view text : calls) {
            noteCall(seat, text);
            seat = seat % 4 + 1;
        }
    }

    // One call, a side's first notrump bid marking its notrump start.
    void noteCall(Seat seat, std::string_view text) {
        const bool firstBid = (isNorthSouth(seat) ? g.nsCallStage : g.ewCallStage) == 0;
        call(seat, text);
        if (firstBid && text.size() == 2 && text[1] == 't') {
            actAs(seat);
            setOurSideFlagC();
        }
    }

    // South answers partner's notrump: the working values as the frame loads them, the groups
    // from `entry`, and the common end. Answers South's call.
    std::string southAnswers(AnswerEntry entry = AnswerEntry::Groups) {
        actAs(kSouth);
        ctx = enterAnswer();
        if (entry == AnswerEntry::TransfersFirst) notrumpTransferBlock(ctx);
        uncontestedNotrumpResponseGroups(ctx);
        commonEnd();
        return g.auctionHistory.back();
    }

    // The seat calls through the stage dispatch; answers its call.
    std::string dispatch(Seat seat) {
        actAs(seat);
        const std::size_t before = g.auctionHistory.size();
        if (isNorthSouth(seat)) {
            chooseCallNorthSouth();
        } else {
            chooseCallEastWest();
        }
        EXPECT_EQ(g.auctionHistory.size(), before + 1) << "exactly one call: " << history();
        return g.auctionHistory.back();
    }

    // North's call while South's transfer stands: the continuation after the transfer.
    std::string northContinues() {
        actAs(kNorth);
        continueNotrumpSequence();
        return g.auctionHistory.back();
    }

    // The working values of the answer, loaded at its entry.
    static OneNotrumpResponseContext enterAnswer() {
        OneNotrumpResponseContext c;
        enterOneNotrumpResponse(c);
        return c;
    }

    // The common end of the answer, as the answer itself ends.
    void commonEnd() {
        if (ctx.returnAtOnce) return;
        finishOneNotrumpResponse(ctx);
    }

    OneNotrumpResponseContext ctx;
};
