// The season table's rows of contracts and loans: what a man's contract, his demands and the market
// say of his future agree with his retiring at the end of the season, and every loan fits the
// man's contract, the season it was made in and the loan dialog. Rows of their own subject (see
// seasonTable.h), read over the served games and the worlds of every size as generated.
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "model/gameInfo.h"
#include "model/qvAction.h"
#include "model/stats.h"
#include "model/turnSheet.h"
#include "seasonTable.h"

namespace {

using namespace seasonTable;
namespace at = actionType;

// The weeks of the season after the current one (the current one in its last week): what a contract
// that ends with the season has left, as the contract dialog reckons an end season's weeks, and the
// longest loan the loan dialog offers.
int32_t weeksLeft(const loadedWorld& w) { return std::max(1, w.weeksPerSeason - w.week); }

// The loan dialog's periods: whole months of four weeks, "One Month" to "Ten Months".
constexpr int32_t weeksAMonth = 4;
constexpr int32_t longestLoan = 40;

// Every action a manager of the world may read or has pending: the market (general, auction and
// listing actions) and each club's turn sheet, with where it stands.
void forEveryAction(const loadedWorld& w, const std::function<void(const qvAction&, const std::string&)>& each)
{
    for (const qvAction* list : {w.store.generalActions, w.store.auctionActions, w.store.listingActions})
        for (const qvAction* a = list; a; a = a->next) each(*a, actionText(w, *a));
    for (const lag* c : w.clubs) {
        turnSheet sheet;
        sheet.setKeepActions(false);
        if (!sheet.load(w.store.gameInfo->buildTurnSheetPath(c->getId()))) continue;
        for (const qvAction* a = sheet.getActions(); a; a = a->next)
            each(*a, w.clubName(c->getId()) + "'s turn sheet: " + actionText(w, *a));
    }
}

// A man who "will retire at the end of the season" has no contract past it ("Expires:" no more
// weeks than the season has left) and asks for no contract of two years or more (the contract
// dialog's "wants a ... year contract" and its default expiry, the season plus the years asked).
std::string retiringMenLeaveWithTheSeason(const loadedWorld& w)
{
    offences out;
    int32_t retiring = 0;
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || !p->isRetiring()) continue;
        ++retiring;
        if (p->getContractWeeks() > weeksLeft(w))
            out.add(w.playerName(id), " of ", w.clubName(p->getClubId()), " retires with the season, ", weeksLeft(w),
                    " weeks from now; his contract expires in ", p->getContractWeeks(), " weeks");
        if (p->getContractYearsDemand() > 1)
            out.add(w.playerName(id), " of ", w.clubName(p->getClubId()), " retires with the season and wants a ",
                    p->getContractYearsDemand(), " year contract");
    }
    if (retiring == 0) out.add("no player retires at the end of the season");
    return out.text();
}

// A man who retires at the end of the season sees it out at his club: he stands on no transfer list
// (for a fee or for loan) and in no auction, no club bids for him or offers him in exchange, his club
// does not release him, and no contract offered to him ends after this season.
std::string retiringMenSeeTheirSeasonOut(const loadedWorld& w)
{
    offences out;
    auto retiring = [&](int32_t id) {
        const spiller* p = w.player(id);
        return p && p->isRetiring();
    };
    forEveryAction(w, [&](const qvAction& a, const std::string& what) {
        const int32_t id = a.getPlayerId();
        switch (a.getType()) {
        case at::setTransferStatus:
            if (retiring(id) && (a.getTransferStatus() == 1 || a.getTransferStatus() == 2))
                out.add(what, " lists ", w.playerName(id), " (status ", a.getTransferStatus(), "), who retires with the season");
            break;
        case at::putUpForAuction:
        case at::auctionBid:
        case at::approachToBuy:
            if (retiring(id)) out.add(what, " sells or bids for ", w.playerName(id), ", who retires with the season");
            break;
        case at::releasePlayer:
            if (retiring(id)) out.add(what, " releases ", w.playerName(id), ", who retires with the season");
            break;
        case at::offerOwnPlayerContract:
            if (retiring(id) && a.getContractEndSeason(0) > w.season)
                out.add(what, " offers ", w.playerName(id), ", who retires with the season, a contract to the end of season ",
                        a.getContractEndSeason(0));
            break;
        default:
            break;
        }
        if (a.getType() == at::approachToBuy || a.getType() == at::answerApproachToBuy)
            for (int32_t slot = 0; slot < 3; ++slot)
                if (retiring(a.getExchangePlayerId(slot)))
                    out.add(what, " offers in exchange ", w.playerName(a.getExchangePlayerId(slot)),
                            ", who retires with the season");
        if (const qvActionResponse* r = a.getType() == at::answerApproachToBuy ? a.getResponse() : nullptr)
            for (int32_t slot = 0; slot < qvActionResponse::contractSlots; ++slot)
                if (const qvOfferPlayerContract* c = r->getContract(slot))
                    if (retiring(c->getPlayerId()) && c->getContract().getEndSeason() > w.season)
                        out.add(what, " offers ", w.playerName(c->getPlayerId()),
                                ", who retires with the season, a contract to the end of season ",
                                c->getContract().getEndSeason());
    });
    return out.text();
}

// A loan runs no longer than the man's contract with the club that lent him: the weeks of the loan
// to run ("... weeks remaining)") are no more than his contract's ("Expires: ...").
std::string loansEndWithTheirContracts(const loadedWorld& w)
{
    offences out;
    int32_t loans = 0;
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || !p->isOnLoan()) continue;
        ++loans;
        if (p->getLoanWeeksLeft() > p->getContractWeeks())
            out.add(w.playerName(id), " on loan at ", w.clubName(p->getClubId()), " from ",
                    w.clubName(p->getLoanParentClubId()), ": ", p->getLoanWeeksLeft(), " weeks of the loan to run, ",
                    p->getContractWeeks(), " of his contract");
    }
    if (loans == 0) out.add("no player on loan in the world");
    return out.text();
}

// A loan runs no longer than the season it was made in: the loan dialog offered a period from a
// month (or the season's weeks left then, when fewer) to those weeks left, so a man on loan has no
// more weeks of it to run (the loaned players' list, his player page) than the season has left, his
// loan from his parent club on the transfer list is of this season, and its weeks to run are no
// fewer than the dialog's least period less the weeks since, but where his contract ends first.
std::string loansEndWithTheSeason(const loadedWorld& w)
{
    offences out;
    // player -> the stamp (season x 100 + week) of his latest loan from his parent to his club.
    std::map<int32_t, int32_t> made;
    forEachListedTransfer(w, [&](const transfers& t, int32_t stamp) {
        const spiller* p = w.player(t.getPlayerId());
        if (t.getFee() == stats::loanFee && p && p->isOnLoan() && p->getLoanParentClubId() == t.getSellingClubId() &&
            p->getClubId() == t.getBuyingClubId())
            made[t.getPlayerId()] = std::max(made[t.getPlayerId()], stamp);
    });
    int32_t loans = 0;
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || !p->isOnLoan()) continue;
        ++loans;
        const std::string loan = w.playerName(id) + " on loan at " + w.clubName(p->getClubId()) + " from " +
                                 w.clubName(p->getLoanParentClubId()) + ": ";
        const int32_t toRun = p->getLoanWeeksLeft();
        if (toRun > weeksLeft(w))
            out.add(loan, toRun, " weeks of the loan to run, ", weeksLeft(w), " of the season");
        auto it = made.find(id);
        if (it == made.end()) continue;   // the loans' lists row names a loan the transfer list lacks
        const int32_t season = it->second / 100, week = it->second % 100;
        if (season != w.season) {
            out.add(loan, "made in ", stampText(it->second), ", ", toRun, " weeks still to run in ",
                    stampText(w.turn()), "; the loan dialog offered no period past that season");
            continue;
        }
        const int32_t seasonLeftThen = std::max(1, w.weeksPerSeason - week);
        const int32_t least = std::min(weeksAMonth, seasonLeftThen);
        const int32_t since = w.week - week;
        if (toRun + since < least && toRun != p->getContractWeeks())
            out.add(loan, "made in week ", week, " for ", toRun + since, " weeks (", toRun,
                    " to run), shorter than the loan dialog's least period then, ", least, " weeks, with ",
                    p->getContractWeeks(), " weeks of his contract to run");
    }
    if (loans == 0) out.add("no player on loan in the world");
    return out.text();
}

// Every loan period of the market, an approach's or a counter-offer's, is one the loan dialog
// offers and shows as it is: whole months, one to ten, none past the season (the dialog's longest
// is the weeks left), and none past the end of the man's contract.
std::string loanPeriodsAsTheDialogOffers(const loadedWorld& w)
{
    offences out;
    const int32_t longest = std::min(longestLoan, weeksLeft(w));
    forEveryAction(w, [&](const qvAction& a, const std::string& what) {
        const bool counter = a.getType() == at::answerApproachToLoan && a.getResponseKind() == 3;
        if (a.getType() != at::approachToLoan && !counter) return;
        const int32_t weeks = a.getLoanWeeks();
        const spiller* p = w.player(a.getPlayerId());
        if (weeks % weeksAMonth != 0 || weeks < weeksAMonth || weeks > longest)
            out.add(what, " asks a loan of ", weeks, " weeks for ", w.playerName(a.getPlayerId()), ", ", weeksLeft(w),
                    " weeks before the season's end; the loan dialog offers whole months up to ", longest, " weeks");
        if (p && weeks > p->getContractWeeks())
            out.add(what, " asks a loan of ", weeks, " weeks for ", w.playerName(a.getPlayerId()), ", whose contract has ",
                    p->getContractWeeks(), " weeks to run");
    });
    return out.text();
}

const subjectRows contractRows{
    {"retiringMenLeaveWithTheSeason", retiringMenLeaveWithTheSeason, true},
    {"retiringMenSeeTheirSeasonOut", retiringMenSeeTheirSeasonOut, true},
    {"loansEndWithTheirContracts", loansEndWithTheirContracts, true},
    {"loansEndWithTheSeason", loansEndWithTheSeason, true},
    {"loanPeriodsAsTheDialogOffers", loanPeriodsAsTheDialogOffers, true},
};

}  // namespace
