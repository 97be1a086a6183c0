/*
 * Builds a set of sample actions, one per known type plus an unknown type, and prints everything
 * an action reports as one line, for the action and turn sheet tests. encode runs any writer
 * callback on a fresh buffer and checks the writer did not fail; actionBytes uses it for an
 * action's binary form. sampleActions gives each action distinct terms, then stamps the shared
 * fields in one pass. describe prints a fixed list of accessors, then the sections of only the
 * sub-objects present, so two actions with the same terms print the same string. The functions are
 * inline so several test files can include the header without duplicate definitions.
 */
#pragma once
// One action of every type with distinct terms, and a one-line print of everything an action
// answers, for the action and turn sheet tests.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/qvAction.h"
#include "modelTestFiles.h"

namespace actionTest {

using modelTest::bytes;

// The writer's failure flag is checked as well as the callback, so a write that overran or failed
// still shows up even when the callback returned normally.
inline bytes encode(const std::function<void(recordWriter&)>& write)
{
    bytes out;
    recordWriter w(out);
    write(w);
    EXPECT_FALSE(w.failed());
    return out;
}

// The extended flag is passed straight to writeBinary, so tests can get either binary form of the
// same action.
inline bytes actionBytes(const qvAction& a, bool extended)
{
    return encode([&](recordWriter& w) { EXPECT_TRUE(a.writeBinary(w, extended)); });
}

// Every type code the actions know, then one they do not.
inline std::vector<std::unique_ptr<qvAction>> sampleActions()
{
    std::vector<std::unique_ptr<qvAction>> out;
    // The vector takes ownership of each raw action, so callers free nothing by hand.
    auto add = [&out](qvAction* a) { out.emplace_back(a); };

    add(newPurchaseApproach(42, 1001, 7, 850, 20, 5015, 0, 5017, 12, 100, 950, 40, 5, "Good offer"));
    add(newLoanApproach(42, 1002, 8, 12, "Loan him?"));
    add(newTransferListing(42, 1003, 1, 500, "For sale"));
    add(newValueAction(actionType::releasePlayer, 42, 1004));
    add(newContractOffer(actionType::offerOwnPlayerContract, 42, 1005, 700, 30, 6));
    add(newContractOffer(actionType::offerFreePlayerContract, 42, 1006, 400, 0, 5));
    add(newAuctionListing(42, 1007, 300, 5, "Auction"));
    add(newAuctionBid(42, 1008, 77, 305, 9, 320, 320, 10, 1));

    // The response has contract slots 0 and 1 filled and slot 2 left empty, so describe prints
    // contracts for two slots only.
    qvAction* accept = newActionResponse(42, actionType::answerApproachToBuy, 55, 304, 9, 1, 2, "Accepted");
    accept->setResponseContract(0, 1001, 900, 35, 6);
    accept->setResponseContract(1, 5017, 300, 0, 4);
    accept->setResponsePlayer(1001, 42);
    add(accept);
    // A null message, printed as "(none)" by describe; the counter offer also carries an attached
    // approach to buy.
    qvAction* counter = newActionResponse(9, actionType::answerApproachToBuy, 56, 304, 42, 3, 1, nullptr);
    counter->setResponseContract(0, 1009, 500, 20, 7);
    counter->setResponsePlayer(1009, 9);
    counter->attachApproachToBuy(1009, 9, 1200, 15, 0, 4001, 0, 20, 250);
    add(counter);
    qvAction* loanCounter = newActionResponse(9, actionType::answerApproachToLoan, 57, 303, 42, 3, 0, "Longer");
    loanCounter->setResponsePlayer(1010, 9);
    loanCounter->attachApproachToLoan(20);
    add(loanCounter);
    add(newActionResponse(9, actionType::answerFriendlyRequest, 60, 304, 42, 2, 0, "No thanks"));

    // Types with no factory function are built by hand from a default action and given the one
    // field they use.
    qvAction* sponsor = new qvAction();
    sponsor->setType(actionType::acceptSponsorOffer);
    sponsor->setValue16(3);
    add(sponsor);
    add(newActionUpdate(42, actionType::withdrawApproach, 304, 55, 9, 1001));
    add(newFacilityAction(actionType::raiseFacility, 2));
    add(newFacilityAction(actionType::lowerFacility, 4));
    add(newYouthPlayerAction(actionType::releaseYouthPlayer, 880001));
    add(newYouthPlayerAction(actionType::promoteYouthPlayer, 880002));
    add(newScoutHireAction(700001, 2, 350, 10, 6));
    add(newScoutReleaseAction(700002, 3));
    qvAction* assignment = newScoutAssignmentAction(700003, 4, 6);
    // Position flags 3 and 6 and age flag 1 lie within the 8 pairs describe prints, and skill
    // flags 4 and 27 within its 32.
    qvScoutAssignment* what = assignment->getScoutAct()->getAssignment();
    what->setPositionFlag(3, true);
    what->setPositionFlag(6, true);
    what->setAgeFlag(1, true);
    what->setSkillFlag(4, true);
    what->setSkillFlag(27, true);
    add(assignment);
    add(newPurchaseDraft(640, 10, 0, 0, 0, 0, 0, "Draft"));
    qvAction* marker = new qvAction();
    marker->setType(actionType::downloadMarker);
    add(marker);
    add(newFriendlyRequest(42, 3, 2, 1, 12));
    qvAction* tracker = new qvAction();
    tracker->setType(actionType::changeTracker);
    tracker->setTrackerChange(new qvPlTrackerChange());
    tracker->getTrackerChange()->addPlayer(1011);
    tracker->getTrackerChange()->addPlayer(1012);
    tracker->getTrackerChange()->removePlayer(1013);
    add(tracker);
    add(newCheatingReport(42, 1014, 9, 11, "Suspicious fee"));
    for (int32_t type : {actionType::clubClosingNotice, actionType::clubNotice, actionType::playerNotice,
                         actionType::playerAuctionEndNotice, actionType::playerNoticeB})
        add(newValueAction(type, 1, 2000 + type));
    add(newAuctionResult(actionType::auctionSold, 11, 1007, 77, 305, 9));
    add(newAuctionResult(actionType::auctionClosed, 42, 1015, 78, 305, 0));
    add(newActionUpdate(1, actionType::serverApproachUpdate, 304, 55, 9, 1001));
    qvAction* unknown = new qvAction();
    unknown->setType(77);
    add(unknown);

    // Shared fields are set after all actions exist. Turn stamps cycle 305, 306, 307, ids count
    // from 100, times step one hour, and odd positions are marked read. E.g. the fifth action (n =
    // 4) gets stamp 306, id 104 and time 1250014400.
    int32_t n = 0;
    for (auto& a : out) {
        a->setTurnStamp(305 + n % 3);
        a->setId(100 + n);
        // Only actions built without a club get 42, so the clubs given to the factories above are
        // kept.
        if (a->getClubId() == 0)
            a->setClubId(42);
        a->setTime(1250000000 + 3600 * n);
        a->setRead(n % 2 == 1);
        ++n;
    }
    return out;
}

// Everything the action answers through its accessors and terms.
inline std::string describe(const qvAction& a)
{
    std::ostringstream o;
    o << "type " << a.getType() << " stamp " << a.getTurnStamp() << " id " << a.getId() << " club "
      << a.getClubId() << " time " << a.getTime() << " value " << a.getValue() << " value16 " << a.getValue16()
      << " youth " << a.getYouthPlayerId() << " facility " << a.getFacility() << " scout " << a.getScoutId()
      << "/" << a.getScoutSlot() << " response " << a.getResponseKind() << "/" << a.getResponseStamp() << "/"
      << a.getResponseApproachId() << "/" << a.getResponseRound() << " friendly " << a.getFriendlyOpponent()
      << "/" << a.getFriendlyWeek() << "/" << a.getFriendlySeason() << "/" << a.getFriendlyVenue() << " fee "
      << a.getBidFee() << " nextSale " << a.getNextSalePercent() << " addOn " << a.getAddOnAppearances() << "/"
      << a.getAddOnFee() << " loan " << a.getLoanWeeks() << " status " << a.getTransferStatus() << "/"
      << a.getAskingPrice() << " auction " << a.getAuctionAmount() << "/" << a.getAuctionDays() << " player "
      << a.getPlayerId() << "/" << a.getPlayerClubId() << " message "
      << (a.getMessage() ? a.getMessage() : "(none)");
    // All three exchange and contract slots are printed, empty ones included, so a slot lost in a
    // round trip changes the string.
    for (int32_t i = 0; i < 3; ++i)
        o << " exchange" << i << " " << a.getExchangePlayerId(i) << " contract" << i << " "
          << a.getContractWage(i) << "/" << a.getContractSigningFee(i) << "/" << a.getContractEndSeason(i);
    // Sub-object sections are added only when present; an action without them prints just the
    // fixed fields.
    if (const qvActionResponse* r = a.getResponse()) {
        o << " other " << r->getOtherClub() << " contracts";
        for (int32_t i = 0; i < 3; ++i)
            if (const qvOfferPlayerContract* c = r->getContract(i))
                o << " " << i << ":" << c->getPlayerId();
    }
    if (const qvAuctionBid* b = a.getBid())
        o << " bid " << b->getAuctionStamp() << "/" << b->getAuctionId() << "/" << b->getOtherClub() << "/"
          << b->getFirstAmount() << "/" << b->getLateFeePercent() << "/" << b->getBidFlag();
    if (const qvActionUpdate* u = a.getUpdate())
        o << " update " << u->getApproachStamp() << "/" << u->getApproachId() << "/" << u->getOtherClub();
    if (const qvActReportCheating* c = a.getCheatingReport())
        o << " report " << c->getPlayerId() << "/" << c->getFirstClub() << "/" << c->getSecondClub() << "/"
          << (c->getMessage() ? c->getMessage() : "(none)");
    // An assignment prints its region, then eight position and age flag pairs interleaved, then 32
    // skill flags, all as 0 or 1.
    if (const qvScoutAct* s = a.getScoutAct(); s && s->getAssignment()) {
        const qvScoutAssignment* w = s->getAssignment();
        o << " assignment " << w->getRegion() << " ";
        for (int32_t i = 0; i < 8; ++i)
            o << w->getPositionFlag(i) << w->getAgeFlag(i);
        for (int32_t i = 0; i < 32; ++i)
            o << w->getSkillFlag(i);
    }
    if (const qvPlTrackerChange* t = a.getTrackerChange()) {
        o << " added";
        for (const qvListClass* n = t->getAdded(); n; n = n->next)
            o << " " << n->id;
        o << " removed";
        for (const qvListClass* n = t->getRemoved(); n; n = n->next)
            o << " " << n->id;
    }
    return o.str();
}

} // namespace actionTest
