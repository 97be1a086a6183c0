// Sections: text order - summary rows - players - scorer and table rows - clubs, managers, staff
// and youth players - transfers - fixtures and list entries - reserve squad rows
#include "model/listSorting.h"

#include "model/dataFil.h"
#include "model/fixtures.h"
#include "model/lag.h"
#include "model/lagstats.h"
#include "model/manager.h"
#include "model/nationTable.h"
#include "model/qvAction.h"
#include "model/reserves.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/staff.h"
#include "model/stats.h"
#include "model/youthPlayer.h"

namespace {

const char* nationCode(int32_t nation)
{
    return nationText(nation, 2);
}

// The order of a column whose key needs a record that may be missing on either side: a missing
// left record goes first, then a missing right one; otherwise the column's own test decides.
template <class Test>
bool withRecords(bool leftPresent, bool rightPresent, Test test)
{
    if (!leftPresent)
        return true;
    if (!rightPresent)
        return false;
    return test();
}

// Truncated thousandths of a rating total per rated match, as the pages show it.
int64_t thousandths(float average)
{
    return static_cast<int64_t>(average * 1000.0f);
}

} // namespace

// ---------------------------------------------------------------- text order

bool textSortsFirst(const char* left, const char* right)
{
    if (!left)
        return false;
    if (!right)
        return true;
    for (;; ++left, ++right) {
        const signed char l = static_cast<signed char>(*left);
        const signed char r = static_cast<signed char>(*right);
        if (l == 0)
            return true;
        if (r == 0)
            return false;
        if (l != r)
            return l < r;
    }
}

// ---------------------------------------------------------------- summary rows

lsSpiller::lsSpiller(const spiller& player)
    : playerId(player.getId()), goals(player.getGoals(1)), appearances(player.getAppearances(1)),
      averageMatchRating(static_cast<int32_t>(thousandths(player.getAverageMatchRating(1)))),
      firstName(player.getFirstName()), lastName(player.getLastName())
{
}

lsSpiller* freeScorerRows(lsSpiller* head)
{
    while (head) {
        lsSpiller* following = head->next;
        delete head;
        head = following;
    }
    return nullptr;
}

lsLag::lsLag(const lag& club)
    : clubId(club.getId()), name(club.getName()), leagueId(club.getLeagueId()), position(club.getLeaguePosition())
{
    if (const lagstats* s = club.getCurrentStats()) {
        setSides({s->getHomeWon(), s->getHomeDrawn(), s->getHomeLost(), s->getHomeGoalsFor(), s->getHomeGoalsAgainst()},
                 {s->getAwayWon(), s->getAwayDrawn(), s->getAwayLost(), s->getAwayGoalsFor(), s->getAwayGoalsAgainst()},
                 s->getHomePlayed(), s->getAwayPlayed());
    }
}

lsLag::lsLag(int32_t id, const lag* club, const lagstats& row) : clubId(id), position(row.getPosition())
{
    if (club) {
        name = club->getName();
        leagueId = club->getLeagueId();
    }
    setSides({row.getHomeWon(), row.getHomeDrawn(), row.getHomeLost(), row.getHomeGoalsFor(), row.getHomeGoalsAgainst()},
             {row.getAwayWon(), row.getAwayDrawn(), row.getAwayLost(), row.getAwayGoalsFor(), row.getAwayGoalsAgainst()},
             row.getHomePlayed(), row.getAwayPlayed());
}

void lsLag::setSides(const side& homeSide, const side& awaySide, int32_t homePlayed, int32_t awayPlayed)
{
    home = homeSide;
    away = awaySide;
    played = homePlayed + awayPlayed;
    won = home.won + away.won;
    drawn = home.drawn + away.drawn;
    goalsFor = home.goalsFor + away.goalsFor;
    goalsAgainst = home.goalsAgainst + away.goalsAgainst;
}

// ---------------------------------------------------------------- players

namespace {

bool isPlayerTextColumn(int32_t column)
{
    return column == 100 || column == 110 || column == 111 || column == 150 || column == 156;
}

const char* playerText(const spiller& p, int32_t column)
{
    switch (column) {
    case 100: return p.getLastName().c_str();
    case 110: return p.listClubName.c_str();
    case 111: return nationCode(p.getNationality());
    case 150: return p.otherClubName.c_str();
    case 156: return p.pendingAction->getMessage();
    default: return "";
    }
}

// An auction's end: the listing's time and its length in days.
int64_t auctionEnd(const qvAction* action)
{
    if (!action || !action->getAuctionListing())
        return 0;
    return static_cast<int64_t>(action->getTime()) + 86400LL * action->getAuctionListing()->getDays();
}

int64_t playerKey(const spiller& p, int32_t column)
{
    if (column >= 1 && column <= 27)
        return p.getSkill(column);
    switch (column) {
    case 50: return p.getSkill(0);
    case 70: return p.getTemperament();
    case 71: return p.getKeeperGeneralRating();
    case 72: return p.getPhysicalMentalRating();
    case 73: return p.getDefensiveRating();
    case 74: return p.getOffensiveRating();
    case 75: return p.getGoalkeepingRating();
    case 76: return p.getFitness();
    case 77: return p.getMorale();
    case 78: return p.getAdaptation();
    case 79: return p.getAverageRating();
    // The potential byte itself: a player retiring at the season's end holds -2.
    case 80: return p.isRetiring() ? spiller::retiringPotential : p.getPotential();
    case 101: return -static_cast<int64_t>(p.getPositionCategory());
    case 102: return p.getAge();
    case 103: return static_cast<int64_t>(p.getAppearances(1)) * 1000 + p.getSubAppearances(1);
    case 104: return p.getGoals(1);
    case 105: return p.getAssists(1);
    case 106: return p.getManOfTheMatch(1);
    case 107: return p.getBookings(1);
    case 108: return p.getSendingsOff(1);
    case 109: return thousandths(p.getAverageMatchRating(1));
    case 112: return p.getTransferStatus() == 2 ? -100 : p.getValuation();
    case 120: return p.getClubId();
    case 121: return p.listValues[0];
    case 122: return p.getEstimatedValue();
    case 123: return p.getTransferStatusSortKey();
    case 124: return p.getWage();
    case 125: return p.getContractWeeks();
    case 126: return p.listValues[1];
    case 127: return p.listValues[2];
    case 128: return p.getMarkCount();
    case 151: return p.getCurrentBid();
    case 152: return auctionEnd(p.pendingAction);
    case 153: return p.pendingAction ? p.pendingAction->getTime() : 0;
    case 154: return p.getWageDemand();
    case 155: return p.getLoanWeeksLeft();
    default: return 0;
    }
}

} // namespace

spiller* sortPlayers(spiller* head, int32_t code)
{
    if (code == 0)
        code = 50;
    const int32_t column = code < 0 ? -code : code;
    if (column == 156)
        return mergeSortChain<ownNextLink>(head, [=](const spiller* l, const spiller* r) {
            return withRecords(l->pendingAction != nullptr, r->pendingAction != nullptr,
                               [&] { return textColumnFirst(playerText(*l, column), playerText(*r, column), code); });
        });
    if (isPlayerTextColumn(column))
        return mergeSortChain<ownNextLink>(head, [=](const spiller* l, const spiller* r) {
            return textColumnFirst(playerText(*l, column), playerText(*r, column), code);
        });
    return mergeSortChain<ownNextLink>(head, [=](const spiller* l, const spiller* r) {
        return numericColumnFirst(playerKey(*l, column), playerKey(*r, column), code);
    });
}

// ---------------------------------------------------------------- scorer and table rows

lsSpiller* sortScorerRows(lsSpiller* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    auto key = [column](const lsSpiller* row) -> int64_t {
        switch (column) {
        case 1: return row->getGoals();
        case 2: return row->getAppearances();
        case 3: return row->getAverageMatchRating();
        default: return 0;
        }
    };
    return mergeSortChain<ownNextLink>(head, [=](const lsSpiller* l, const lsSpiller* r) {
        return numericColumnFirst(key(l), key(r), code);
    });
}

lsLag* sortClubRowsByPosition(lsLag* head, int32_t)
{
    return mergeSortChain<baseNextLink>(head, [](const lsLag* l, const lsLag* r) {
        return l->position <= r->position;
    });
}

// ---------------------------------------------------------------- clubs, managers, staff and youth players

lag* sortClubs(lag* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    if (column == 2)
        return mergeSortChain<ownNextLink>(head, [=](const lag* l, const lag* r) {
            return numericColumnFirst(-static_cast<int64_t>(l->getLeaguePosition()),
                                      -static_cast<int64_t>(r->getLeaguePosition()), code);
        });
    return mergeSortChain<ownNextLink>(head, [=](const lag* l, const lag* r) {
        const std::string& left = column == 3 ? l->getListText() : l->getName();
        const std::string& right = column == 3 ? r->getListText() : r->getName();
        return textColumnFirst(left.c_str(), right.c_str(), code);
    });
}

manager* sortManagers(manager* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    if (column == 4)
        return mergeSortChain<ownNextLink>(head, [=](const manager* l, const manager* r) {
            return numericColumnFirst(l->getWinPercentage(), r->getWinPercentage(), code);
        });
    auto text = [column](const manager* m) -> const char* {
        switch (column) {
        case 2: return m->listClubName.c_str();
        case 3: return m->listLeagueName.c_str();
        case 5: return nationCode(m->getNation());
        default: return m->getName().c_str();
        }
    };
    return mergeSortChain<ownNextLink>(head, [=](const manager* l, const manager* r) {
        return textColumnFirst(text(l), text(r), code);
    });
}

staff* sortStaff(staff* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    if (column == 1 || column == 3)
        return mergeSortChain<baseNextLink>(head, [=](const staff* l, const staff* r) {
            if (column == 1)
                return textColumnFirst(l->getLastName().c_str(), r->getLastName().c_str(), code);
            return textColumnFirst(nationCode(l->getNationality()), nationCode(r->getNationality()), code);
        });
    auto key = [column](const staff* s) -> int64_t {
        switch (column) {
        case 2: return s->getAge();
        case 4: return s->getRating();
        case 5: return s->getExtraByte();
        default: return 0;
        }
    };
    return mergeSortChain<baseNextLink>(head, [=](const staff* l, const staff* r) {
        return numericColumnFirst(key(l), key(r), code);
    });
}

youthPlayer* sortYouthPlayers(youthPlayer* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    if (column == 1 || column == 3 || column == 7)
        return mergeSortChain<baseNextLink>(head, [=](const youthPlayer* l, const youthPlayer* r) {
            switch (column) {
            case 1: return textColumnFirst(l->getFullName().c_str(), r->getFullName().c_str(), code);
            case 3:
                return textColumnFirst(nationCode(l->getNationality()), nationCode(r->getNationality()), code);
            default: return textColumnFirst(l->getKeySkillsText().c_str(), r->getKeySkillsText().c_str(), code);
            }
        });
    auto key = [column](const youthPlayer* y) -> int64_t {
        switch (column) {
        case 2: return y->getAge();
        case 4: return y->getCurrentRating();
        case 5: return -static_cast<int64_t>(y->getPositionCategory());
        case 6: return y->getPotential();
        default: return 0;
        }
    };
    return mergeSortChain<baseNextLink>(head, [=](const youthPlayer* l, const youthPlayer* r) {
        return numericColumnFirst(key(l), key(r), code);
    });
}

// ---------------------------------------------------------------- transfers

transfers* sortTransferRows(transfers* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    switch (column) {
    case 1:
        return mergeSortChain<baseNextLink>(head, [=](const transfers* l, const transfers* r) {
            return withRecords(l->getPlayer() != nullptr, r->getPlayer() != nullptr, [&] {
                return textColumnFirst(l->getPlayer()->getLastName().c_str(),
                                       r->getPlayer()->getLastName().c_str(), code);
            });
        });
    case 2:
    case 3:
        return mergeSortChain<baseNextLink>(head, [=](const transfers* l, const transfers* r) {
            const std::string& left = column == 2 ? l->getFromClubName() : l->getToClubName();
            const std::string& right = column == 2 ? r->getFromClubName() : r->getToClubName();
            return textColumnFirst(left.c_str(), right.c_str(), code);
        });
    default:
        break;
    }
    auto key = [column](const transfers* t) -> int64_t {
        if (column == 4)
            return t->getFee() == 0 && !t->isExchange() ? -1 : t->getFee();
        const spiller* p = t->getPlayer();
        if (!p)
            return 0;
        switch (column) {
        case 5: return p->getAge();
        case 6: return p->getAverageRating();
        case 7: return -static_cast<int64_t>(p->getPositionCategory());
        default: return 0;
        }
    };
    return mergeSortChain<baseNextLink>(head, [=](const transfers* l, const transfers* r) {
        return numericColumnFirst(key(l), key(r), code);
    });
}

void dataFil::sortTransfers(int32_t column)
{
    clubTransfers = sortTransferRows(clubTransfers, column);
}

// ---------------------------------------------------------------- fixtures and list entries

fixtures* sortFixturesByRound(fixtures* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    return mergeSortChain<ownNextLink>(head, [=](const fixtures* l, const fixtures* r) {
        if (column == 2)
            return numericColumnFirst(l->getWeek(), r->getWeek(), code);
        return numericColumnFirst(l->getRound(), r->getRound(), code);
    });
}

rfc_liste* sortListEntries(rfc_liste* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    return mergeSortChain<ownNextLink>(head, [=](const rfc_liste* l, const rfc_liste* r) {
        switch (column) {
        case 1:
        case 3:
        case 5: {
            const int32_t n = (column + 1) / 2;
            return numericColumnFirst(-static_cast<int64_t>(l->getNumber(n)), -static_cast<int64_t>(r->getNumber(n)),
                                      code);
        }
        case 2: return textColumnFirst(l->getFirstText(), r->getFirstText(), code);
        case 4: return textColumnFirst(l->getSecondText(), r->getSecondText(), code);
        case 6: return textColumnFirst(l->getThirdText(), r->getThirdText(), code);
        case 7: {
            // The value compares like a text: "sorts first" when it is at most the other.
            const bool first = l->getValue() <= r->getValue();
            return code > 0 ? first : !first;
        }
        default: return true;
        }
    });
}

// ---------------------------------------------------------------- reserve squad rows

qvReservesPlayer* sortPlayerStats(qvReservesPlayer* head, int32_t code)
{
    const int32_t column = code < 0 ? -code : code;
    if (column == 100 || column == 111)
        return mergeSortChain<baseNextLink>(head, [=](const qvReservesPlayer* l, const qvReservesPlayer* r) {
            const spiller* lp = l->getPlayer();
            const spiller* rp = r->getPlayer();
            return withRecords(lp != nullptr, rp != nullptr, [&] {
                if (column == 100)
                    return textColumnFirst(lp->getLastName().c_str(), rp->getLastName().c_str(), code);
                return textColumnFirst(nationCode(lp->getNationality()), nationCode(rp->getNationality()), code);
            });
        });
    auto key = [column](const qvReservesPlayer* row) -> int64_t {
        const spiller* p = row->getPlayer();
        if (column == 79 || column == 101 || column == 102) {
            if (!p)
                return 0;
            if (column == 79)
                return p->getAverageRating();
            if (column == 101)
                return -static_cast<int64_t>(p->getPositionCategory());
            return p->getAge();
        }
        const stats* s = row->getStats();
        if (!s)
            return 0;
        switch (column) {
        case 103: return static_cast<int64_t>(s->getAppearances()) * 1000 + s->getSubAppearances();
        case 104: return s->getGoals();
        case 105: return s->getAssists();
        case 106: return s->getManOfTheMatch();
        case 107: return s->getBookings();
        case 108: return s->getSendingsOff();
        case 109: return thousandths(s->getAverageRating());
        default: return 0;
        }
    };
    return mergeSortChain<baseNextLink>(head, [=](const qvReservesPlayer* l, const qvReservesPlayer* r) {
        return numericColumnFirst(key(l), key(r), code);
    });
}
