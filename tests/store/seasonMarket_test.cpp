// The season table's rows of what the manager's own club did in the market measured against what the
// client let him do when he did it: the clubs he is barred from dealing with.
#include <string>

#include "model/actionRecords.h"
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

const subjectRows marketRows{
    {"barredClubsDealNoMoreAfterTheirNotice", barredClubsDealNoMoreAfterTheirNotice, true},
};

}  // namespace
