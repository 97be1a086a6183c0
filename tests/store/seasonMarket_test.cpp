// The season table's rows of what the manager's own club did in the market and in its friendlies
// measured against what the client let him do when he did it: the clubs he is barred from dealing
// with, and the weeks the friendlies pages offered.
#include <string>

#include "model/actionRecords.h"
#include "model/fixtures.h"
#include "seasonTable.h"

namespace {

using namespace seasonTable;

// A club notice (120) bars the manager from dealing with a club: the transfer overview lists it
// among his restrictions and every dialog with it is refused ("You are not allowed to do any
// transfer negotiations with"). So after the notice nothing passes between his club and that one:
// no approach or answer either way, no withdrawal of his, no bid in the other's auction and no
// auction that sells a man from one to the other.
std::string barredClubsDealNoMoreAfterTheirNotice(const loadedWorld& w)
{
    offences out;
    const int32_t own = w.ownClub();
    // The club the own club deals with in the action, or 0.
    auto partner = [&](const qvAction& a) {
        const int32_t one = a.getClubId();
        int32_t other = 0;
        switch (a.getType()) {
        case actionType::approachToBuy:
        case actionType::approachToLoan:
            other = a.getPlayerClubId();
            break;
        case actionType::answerApproachToBuy:
        case actionType::answerApproachToLoan:
            other = a.getResponse() ? a.getResponse()->getOtherClub() : 0;
            break;
        case actionType::withdrawApproach:
            other = one == own && a.getUpdate() ? a.getUpdate()->getOtherClub() : 0;
            break;
        case actionType::auctionSold:
            other = a.getBid() ? a.getBid()->getOtherClub() : 0;
            break;
        case actionType::auctionBid:
            if (const qvAction* listing = a.getBid() ? w.store.findAuctionAction(a.getBid()->getAuctionStamp(),
                                                                                  a.getBid()->getAuctionId())
                                                     : nullptr)
                other = listing->getClubId();
            break;
        default:
            break;
        }
        return one == own ? other : other == own ? one : 0;
    };
    for (const qvAction* notice = w.store.generalActions; notice; notice = notice->next) {
        if (notice->getType() != actionType::clubNotice) continue;
        const int32_t barred = notice->getClubId() == own ? notice->getValue() : notice->getClubId();
        for (const qvAction* list : {w.store.generalActions, w.store.auctionActions})
            for (const qvAction* a = list; a; a = a->next)
                if (a->getTime() > notice->getTime() && barred > 0 && partner(*a) == barred)
                    out.add(actionText(w, *a), " about ", w.playerName(a->getPlayerId()), ": ", w.clubName(own),
                            " deals with ", w.clubName(barred), ", barred by notice ", notice->getId(), " (",
                            stampText(notice->getTurnStamp()), ") before it");
    }
    return out.text();
}

// The own club asked for each of its friendlies in a week its arrange page offered when it asked, and
// accepted another club's request only where its answer page let it (else it offers "Reject"
// alone): in a week free for it then, as the client judges a week free from what it held by then: no
// request for that week accepted by then, none of its own still unanswered then, and no friendly of
// its own that week in the friendlies file but one that an accepted request of the two clubs for
// that week stands for (agreed only when it was accepted). The page's three to thirteen weeks ahead
// are friendlyRequestsInWeeksWithRoom's.
std::string ownFriendlyRequestsInWeeksFreeWhenMade(const loadedWorld& w)
{
    offences out;
    const int32_t own = w.ownClub();
    auto answerTo = [&](const qvAction& request) {
        return w.store.findResponse(actionType::answerFriendlyRequest, request.getId(), request.getTurnStamp());
    };
    auto sameWeek = [](const qvAction& a, int32_t week, int32_t season) {
        return a.getFriendlyWeek() == week && a.getFriendlySeason() == season;
    };
    // Whether the own club agreed a friendly with the opponent for that week through a request.
    auto agreedThroughARequest = [&](int32_t opponent, int32_t week, int32_t season) {
        for (const qvAction* q = w.store.generalActions; q; q = q->next) {
            if (q->getType() != actionType::requestFriendly || !sameWeek(*q, week, season)) continue;
            const qvAction* answer = answerTo(*q);
            if (!answer || answer->getResponseKind() != 1) continue;
            const int32_t asked = q->getFriendlyOpponent() > 0 ? q->getFriendlyOpponent() : answer->getClubId();
            if ((q->getClubId() == own && asked == opponent) || (q->getClubId() == opponent && asked == own))
                return true;
        }
        return false;
    };
    // What held the week for the own club at that time (empty when it was free).
    auto heldThen = [&](int32_t week, int32_t season, int32_t at, const qvAction& request) -> std::string {
        if (const fixtures* f = w.store.friendlies ? w.store.friendlies->find(own, week, season) : nullptr) {
            const int32_t opponent = f->getHomeClubId() == own ? f->getAwayClubId() : f->getHomeClubId();
            if (!agreedThroughARequest(opponent, week, season)) return "its friendly against " + w.clubName(opponent);
        }
        for (const qvAction* q = w.store.generalActions; q; q = q->next) {
            if (q == &request || q->getType() != actionType::requestFriendly || q->getTime() >= at ||
                !sameWeek(*q, week, season))
                continue;
            const qvAction* answer = answerTo(*q);
            if (answer && answer->getTime() < at) {
                if (answer->getResponseKind() == 1)
                    return actionText(w, *q) + ", accepted by " + w.clubName(answer->getClubId()) + " (" +
                           std::to_string(answer->getId()) + ")";
            } else if (q->getClubId() == own) {
                return "its own " + actionText(w, *q) + ", unanswered then";
            }
        }
        return std::string();
    };
    for (const qvAction* a = w.store.generalActions; a; a = a->next) {
        if (a->getType() == actionType::requestFriendly && a->getClubId() == own) {
            const std::string held = heldThen(a->getFriendlyWeek(), a->getFriendlySeason(), a->getTime(), *a);
            if (!held.empty())
                out.add(actionText(w, *a), " asks ",
                        a->getFriendlyOpponent() > 0 ? w.clubName(a->getFriendlyOpponent()) : "any available opponent",
                        " for a friendly in week ", a->getFriendlyWeek(),
                        ", which its arrange page did not offer then: ", held);
        }
        if (a->getType() != actionType::answerFriendlyRequest || a->getClubId() != own || a->getResponseKind() != 1)
            continue;
        const qvAction* request = nullptr;
        for (const qvAction* q = w.store.generalActions; q && !request; q = q->next)
            if (q->getType() == actionType::requestFriendly && q->getId() == a->getResponseApproachId() &&
                uint16_t(q->getTurnStamp()) == uint16_t(a->getResponseStamp()))
                request = q;
        if (!request) continue;
        const std::string held =
            heldThen(request->getFriendlyWeek(), request->getFriendlySeason(), a->getTime(), *request);
        if (!held.empty())
            out.add(actionText(w, *a), " accepts ", w.clubName(request->getClubId()), "'s request ", request->getId(),
                    " for week ", request->getFriendlyWeek(), ", where its answer page offered only Reject: ", held);
    }
    return out.text();
}

const subjectRows marketRows{
    {"barredClubsDealNoMoreAfterTheirNotice", barredClubsDealNoMoreAfterTheirNotice, true},
    {"ownFriendlyRequestsInWeeksFreeWhenMade", ownFriendlyRequestsInWeeksFreeWhenMade, true},
};

}  // namespace
