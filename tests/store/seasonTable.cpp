// The season table's world loaded, and the helpers its rows of every subject share.
#include "seasonTable.h"

#include <algorithm>

#include "model/dataFil.h"
#include "model/gameInfo.h"
#include "model/listLoaders.h"
#include "model/termListe.h"
#include "model/utility.h"

namespace seasonTable {

// ---- Loading ------------------------------------------------------------------------------------

void loadWorld(loadedWorld& w, const std::string& folder)
{
    static int32_t loads = 0;
    w.serial = ++loads;
    w.folder = folder;
    w.store.loadGame(w.accountClub, folder);
    const gameInfo& info = *w.store.gameInfo;
    w.season = info.getSeason();
    w.week = info.getWeek();
    w.weeksPerSeason = info.getWeeksPerSeason();

    for (lag* c = w.store.clubs.get(); c; c = c->next) {
        w.clubs.push_back(c);
        w.clubById[c->getId()] = c;
    }
    for (turnering* t = w.store.competitions.get(); t; t = t->next) {
        w.competitionById[t->getId()] = t;
        if (!t->isCup() && !w.clubsOf(*t).empty()) w.leagues.push_back(t);
    }

    readRecordsFiltered<spiller>(
        info.getPlayerFilePath(), [](spiller& p, recordReader& in) { return p.read(in); },
        [&](spiller* p) {
            w.players[p->getId()].reset(p);
            return true;
        });
    readRecordsFiltered<manager>(
        info.getManagerFilePath(), [](manager& m, recordReader& in) { return m.read(in); },
        [&](manager* m) {
            w.managers.emplace_back(m);
            return true;
        });

    for (int file = 0; file < 2; ++file) {
        const std::string path = file == 0 ? info.getLeagueFixturesPath() : info.getCupFixturesPath();
        readRecordsFiltered<fixtures>(
            path, [](fixtures& f, recordReader& in) { return f.read(in, true); },
            [&](fixtures* f) {
                (file == 0 ? w.leagueFixtures : w.cupFixtures).emplace_back(f);
                return true;
            });
    }

    // Each club's season as its fixture list (the club pages' list, dated by the schedule) gives it.
    for (lag* c : w.clubs) {
        termListe list(w.store.gameInfo.get(), c, w.store.clubs.get(), w.store.competitions.get(), false, false);
        std::vector<clubMatch>& matches = w.matchesOf[c->getId()];
        for (const fixtures* f = list.getFirst(); f; f = f->next) {
            if (!f->isFriendly()) w.matchWeeksOf[c->getId()].push_back(f->getWeek());
            auto competition = w.competitionById.find(f->getCompetitionId());
            if (competition != w.competitionById.end() && !competition->second->isCup()) {
                w.leagueWeeksOf[c->getId()].push_back(f->getWeek());
                if (f->getRound() <= 90) w.roundWeeksOf[f->getCompetitionId()].insert(f->getWeek());
            }
            if (!f->isPlayed() || f->isFriendly()) continue;
            clubMatch m;
            m.number = f->getMatchNumber();
            m.competition = f->getCompetitionId();
            m.week = f->getWeek();
            m.home = f->getHomeClubId() == c->getId();
            m.goalsFor = m.home ? f->getHomeGoals() : f->getAwayGoals();
            m.goalsAgainst = m.home ? f->getAwayGoals() : f->getHomeGoals();
            m.neutral = f->isNeutralVenue();
            m.shootOut = f->wentToPenalties();
            auto comp = w.competitionById.find(f->getCompetitionId());
            m.league = comp != w.competitionById.end() && !comp->second->isCup();
            matches.push_back(m);
            (m.league ? w.leagueTally : w.otherTally)[c->getId()].count(m.goalsFor, m.goalsAgainst, m.shootOut);
        }
        // The list holds the league's matches before the cups'; a week's matches in match order.
        std::stable_sort(matches.begin(), matches.end(), [](const clubMatch& a, const clubMatch& b) {
            return std::make_pair(a.week, a.number) < std::make_pair(b.week, b.number);
        });
    }

    for (lag* c : w.clubs) {
        auto reader = std::make_unique<newsReader>();
        reader->load(c->getId(), folder);
        w.newsOf[c->getId()] = std::move(reader);
    }
    for (lag* c : w.clubs) {
        auto details = std::make_unique<teamDetails>();
        if (details->load(c->getId(), w.folder))
            w.details[c->getId()] = std::move(details);
        else
            w.withoutDetails.push_back(c->getId());
    }

    for (const transferHeader* h = w.store.dataFile ? w.store.dataFile->getTransferSections() : nullptr; h;
         h = static_cast<const transferHeader*>(h->next))
        if (h->getSeason() == w.season)
            for (const transfers* t = h->getTransfers(); t; t = static_cast<const transfers*>(t->next))
                w.movedThisSeason.insert(t->getPlayerId());
}

// Each club's details file, as the finance pages read it (read once, when the world is loaded);
// a club without one is an offence of the invariant that asks.
const std::map<int32_t, std::unique_ptr<teamDetails>>& detailsOfClubs(const loadedWorld& w, offences& out)
{
    for (int32_t id : w.withoutDetails) out.add(w.clubName(id), ": no details file");
    return w.details;
}

std::string competitionText(const loadedWorld& w, int32_t id)
{
    if (id == 0) return "the reserve league";
    auto it = w.competitionById.find(id);
    return it == w.competitionById.end() ? "competition " + std::to_string(id) : it->second->getName();
}

// The game's clock: the opening of the week's turn, a game week before its deadline (where the
// local server's start stands; it moves the deadline and the market with it).
int64_t gameClock(const loadedWorld& w) { return w.store.gameInfo->getDeadline(false) - 7 * 86400; }

std::string actionText(const loadedWorld& w, const qvAction& a)
{
    return "action " + std::to_string(a.getType()) + " " + std::to_string(a.getId()) + " by " +
           w.clubName(a.getClubId()) + " (" + stampText(a.getTurnStamp()) + ")";
}

void forEachListedTransfer(const loadedWorld& w, const std::function<void(const transfers&, int32_t)>& each)
{
    for (const transferHeader* h = w.store.dataFile ? w.store.dataFile->getTransferSections() : nullptr; h;
         h = static_cast<const transferHeader*>(h->next))
        for (const transfers* t = h->getTransfers(); t; t = static_cast<const transfers*>(t->next))
            each(*t, h->getSeason() * 100 + h->getWeek());
}

// This season's transfers as the transfer list shows them: (player, seller, buyer), the seller -1 for
// a man who came from no club.
std::set<std::tuple<int32_t, int32_t, int32_t>> thisSeasonsTransfers(const loadedWorld& w)
{
    std::set<std::tuple<int32_t, int32_t, int32_t>> moves;
    forEachListedTransfer(w, [&](const transfers& t, int32_t stamp) {
        if (stamp / 100 == w.season)
            moves.insert({t.getPlayerId(), std::max(t.getSellingClubId(), int32_t(-1)), t.getBuyingClubId()});
    });
    return moves;
}

namespace {
std::vector<invariant>& registered()
{
    static std::vector<invariant> rows;
    return rows;
}
}  // namespace

subjectRows::subjectRows(std::initializer_list<invariant> rows)
{
    registered().insert(registered().end(), rows.begin(), rows.end());
}

const std::vector<invariant>& subjectInvariants() { return registered(); }

}  // namespace seasonTable
