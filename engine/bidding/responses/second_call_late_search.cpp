/*
 * Drives the later groups as a small state machine: a resume value is turned into a stage, the
 * stage's group runs, and its answer picks the next stage. The groups share their findings through
 * the one context passed to each. Stages only move forward, so the loop ends either at End or as
 * soon as a call has been made.
 */
#include "engine/bidding/responses/second_call_late_search.h"

#include "engine/bidding/responses/second_call_late_groups.h"

namespace {

// The groups in the order the search runs them. AfterStrongHandJoin enters the four-level-major
// group at its join, with the pass mark the strong hand left.
enum class Stage {
    // The search compares these values with >, so their order is part of the logic: a new group
    // must stand at its place in the running order.
    CompetitiveNewSuit,
    StrongHandInCompetition,
    OverTheirFourLevelMajor,
    AfterStrongHandJoin,
    MarkedSeatLongSuits,
    MarkedPartnerRaises,
    MarkedSeatAdvances,
    AfterOurRedouble,
    End,
};

// Where a resume value enters the search.
Stage stageOf(SecondCallResume resume) {
    switch (resume) {
        case SecondCallResume::NextGroup:
            // Right only for entry from outside; within the loop NextGroup means the following
            // stage and is never passed to stageOf.
            return Stage::CompetitiveNewSuit;
        case SecondCallResume::StrongHandInCompetition:
            return Stage::StrongHandInCompetition;
        case SecondCallResume::OverTheirFourLevelMajor:
            return Stage::OverTheirFourLevelMajor;
        case SecondCallResume::AfterStrongHandJoin:
            return Stage::AfterStrongHandJoin;
        case SecondCallResume::MarkedSeatAdvances:
            return Stage::MarkedSeatAdvances;
        case SecondCallResume::AfterOurRedouble:
            return Stage::AfterOurRedouble;
        case SecondCallResume::CallMade:
            return Stage::End;
    }
    return Stage::End;
}

// Runs one group; `following` receives the group after it in order.
SecondCallResume runStage(Stage stage, SecondCallContext& c, Stage& following) {
    switch (stage) {
        case Stage::CompetitiveNewSuit:
            following = Stage::StrongHandInCompetition;
            return competitiveNewSuitRules(c);
        case Stage::StrongHandInCompetition:
            following = Stage::OverTheirFourLevelMajor;
            return strongHandInCompetitionGroup(c);
        case Stage::OverTheirFourLevelMajor:
            // Skips AfterStrongHandJoin, which is the same group entered part-way; going there
            // next would run its later rules twice.
            following = Stage::MarkedSeatLongSuits;
            return overTheirFourLevelMajorRules(c, false);
        case Stage::AfterStrongHandJoin:
            following = Stage::MarkedSeatLongSuits;
            return overTheirFourLevelMajorRules(c, true);
        case Stage::MarkedSeatLongSuits:
            following = Stage::MarkedPartnerRaises;
            return markedSeatLongSuitRules(c);
        case Stage::MarkedPartnerRaises:
            following = Stage::MarkedSeatAdvances;
            return markedPartnerRaiseRules(c);
        case Stage::MarkedSeatAdvances:
            following = Stage::AfterOurRedouble;
            return markedSeatAdvanceRules(c);
        case Stage::AfterOurRedouble:
            following = Stage::End;
            return afterOurRedoubleRules(c);
        case Stage::End:
            break;
    }
    following = Stage::End;
    return SecondCallResume::NextGroup;
}

}  // namespace

SecondCallResume searchLateSecondCallGroups(SecondCallContext& c, SecondCallResume from) {
    if (from == SecondCallResume::CallMade || c.callMade) return SecondCallResume::CallMade;
    Stage stage = stageOf(from);
    while (stage != Stage::End) {
        Stage following = Stage::End;
        const SecondCallResume resume = runStage(stage, c, following);
        // The flag is tested beside the answer, so a group that set callMade but returned another
        // value still stops the search.
        if (resume == SecondCallResume::CallMade || c.callMade) return SecondCallResume::CallMade;
        // For example, MarkedSeatAdvances answering StrongHandInCompetition points backwards, so
        // the search goes on to AfterOurRedouble; the same answer from CompetitiveNewSuit is
        // followed.
        const Stage jump = resume == SecondCallResume::NextGroup ? following : stageOf(resume);
        // The search only ever moves on: a jump back would repeat a group.
        stage = jump > stage ? jump : following;
    }
    return SecondCallResume::NextGroup;
}
