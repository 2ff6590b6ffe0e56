// Small services of the notrump auctions that later stages ask: the reading of the user's
// answer to an ask (the call interpretation), and a long-suit rebid and a test of our three
// recorded strains (the late auction).
#pragma once

#include "engine/core/types.h"

// The user's answer to our inverted-minor key-card ask, by our agreed minor: the count goes
// into slamAskState.keyCardAnswer (agreed diamonds: hearts 0, spades 1, notrump 2, clubs 2
// with slamAskFlag; agreed clubs: diamonds 0, hearts 1, spades 2, notrump 2 with
// slamAskFlag). Our side's slam-ask state is reset in every case.
void recordUserMinorAskReply();

// The step of the user's call over the contract's strain: 0 the next strain up, 1 the one
// after (over spades and notrump the steps are six-level bids), 2 anything else.
int userReplyStep();

// A long suit rebid: seven cards headed by A-K-Q, or by the king second above the current
// strain, worth ten tricks with its length and at most two honour tricks: the suit, at five
// in a minor of eight cards worth eleven. Or partner's 3NT taken out into our six-card major
// with two voids. Makes the call and sets decided when it bids.
void longSuitRebidRules(Flag& decided);

// The strains of our saved call A, our saved call E and our first bid are all other than
// notrump and differ from one another.
bool ourThreeSuitsDiffer();
