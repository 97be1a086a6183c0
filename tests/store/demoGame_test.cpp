// The game the run command serves (the local server's game 1: seed 1, the small world, the same
// world the build makes as "small-1"), as the server serves it to the demo account (after its
// rewrite of the managers and clubs files and the account's first download: the build's
// "small-1-served") and read as the client reads it, must be one that a season could have
// produced: its files agree with each other and no figure lies outside what football allows. One
// row per invariant: its name and a check that returns the offending records as text (empty when
// the world keeps it), so a failure says which invariant broke and where. The world's loader and
// the rows of a subject of their own (each in a file of its subject beside this one) are in
// seasonTable.h.
//
// The figures are read through the store's load and the model's loaders, the way the pages read
// them: money in thousands of euro, averages and ratings in thousandths, stamps season x 100 + week.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "gfx/fbPitchGraphic.h"
#include "gfx/fonts.h"
#include "gfx/formatting.h"
#include "gfx/panels.h"
#include "match/kampFakta.h"
#include "match/match.h"
#include "match/matchPlayer.h"
#include "match/matchReport.h"
#include "model/dataFil.h"
#include "model/facility.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/kampOppsett.h"
#include "model/lag.h"
#include "model/lagstats.h"
#include "model/listLoaders.h"
#include "model/manager.h"
#include "model/nationTable.h"
#include "model/news.h"
#include "model/prizeMoney.h"
#include "model/qvAction.h"
#include "model/reserves.h"
#include "model/smallRecords.h"
#include "model/spiller.h"
#include "model/staff.h"
#include "model/stats.h"
#include "model/teamDetails.h"
#include "model/turnSheet.h"
#include "model/termListe.h"
#include "model/turnering.h"
#include "model/utility.h"
#include "model/youthPlayer.h"
#include "store/minne.h"
#include "screens/viewer/gfkMatchView2D.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "seasonTable.h"

namespace {

using namespace seasonTable;

// Whether the mean of n values (sum: their sum) is football's: within football's range of a
// season's mean, or, for a sample too small to pin its mean that closely, within three and a half
// standard errors of the range's middle (spread: one value's standard deviation in football). A
// season's hundreds of matches keep to the range itself; a few weeks' matches stray from any
// season's mean, but around football's figure, not beyond the edges of its range.
bool meanInRange(double sum, int64_t n, double low, double high, double spread)
{
    if (n <= 0) return true;
    const double mean = sum / double(n), middle = (low + high) / 2;
    const double reach = std::max((high - low) / 2, 3.5 * spread / std::sqrt(double(n)));
    return std::abs(mean - middle) <= reach;
}

// Whether the median of n values lies in football's range, the same way: the median of a sample
// strays about a quarter more than its mean would (a standard error of sqrt(pi / 2) times the
// mean's for values spread normally).
bool medianInRange(double median, int64_t n, double low, double high, double spread)
{
    return meanInRange(median * double(n), n, low, high, spread * 1.2533);
}

// The points of a club's last five matches (league ones only, or every competitive one).
int32_t formPoints(const std::vector<clubMatch>& matches, bool leagueOnly)
{
    int32_t points = 0, counted = 0;
    for (auto m = matches.rbegin(); m != matches.rend() && counted < 5; ++m) {
        if (leagueOnly && !m->league) continue;
        ++counted;
        points += m->goalsFor > m->goalsAgainst ? 3 : m->goalsFor == m->goalsAgainst ? 1 : 0;
    }
    return points;
}

// ---- Competition statistics lists ----------------------------------------------------------------

// Every list from its largest value down.
std::string listsSorted(const loadedWorld& w)
{
    static const char* const names[] = {"highest goal average", "most clean sheets", "form table",
                                        "leading scorers", "highest average rating", "all-time top scorers"};
    offences out;
    for (const auto& [id, t] : w.competitionById)
        for (int32_t kind = 0; kind < turnering::statsListCount; ++kind) {
            const tStats* e = t->getStatsList(kind);
            for (int32_t n = 1; e && e->next; e = e->next, ++n)
                if (e->next->getValue() > e->getValue())
                    out.add(t->getName(), " ", names[kind], ": entry ", n + 1, " (", e->next->getValue(),
                            ") above entry ", n, " (", e->getValue(), ")");
        }
    return out.text();
}

// The league's goal average of a club is the club's own: its goals per match in thousandths, over
// every match (as the club overview shows it) or over the league's own matches.
std::string goalAverageIsTheClubs(const loadedWorld& w)
{
    offences out;
    for (const turnering* l : w.leagues)
        for (const tStats* e = l->getStatsList(turnering::highestGoalAverage); e; e = e->next) {
            const lag* c = w.club(e->getId());
            if (!c || !isClubInLeague(c, l)) {
                out.add(l->getName(), ": ", w.clubName(e->getId()), " is no club of the league");
                continue;
            }
            auto it = w.leagueTally.find(c->getId());
            const tally league = it == w.leagueTally.end() ? tally() : it->second;
            const int32_t leagueAverage = league.played ? league.goalsFor * 1000 / league.played : 0;
            if (e->getValue() != c->getGoalsForAverage() && e->getValue() != leagueAverage)
                out.add(l->getName(), ": ", w.clubName(e->getId()), " goal average ", e->getValue(),
                        ", its own ", c->getGoalsForAverage(), " (league matches ", leagueAverage, ")");
        }
    return out.text();
}

// Clean sheets: no more than the club's league matches; as many as its matches without a goal
// against (league ones, or every competitive one).
std::string cleanSheetsWithinMatches(const loadedWorld& w)
{
    offences out;
    for (const turnering* l : w.leagues)
        for (const tStats* e = l->getStatsList(turnering::mostCleanSheets); e; e = e->next) {
            const lag* c = w.club(e->getId());
            if (!c || !isClubInLeague(c, l)) {
                out.add(l->getName(), ": ", w.clubName(e->getId()), " is no club of the league");
                continue;
            }
            auto lt = w.leagueTally.find(c->getId());
            auto ot = w.otherTally.find(c->getId());
            const tally league = lt == w.leagueTally.end() ? tally() : lt->second;
            const int32_t all = league.cleanSheets + (ot == w.otherTally.end() ? 0 : ot->second.cleanSheets);
            if (e->getValue() > league.played || (e->getValue() != league.cleanSheets && e->getValue() != all))
                out.add(l->getName(), ": ", w.clubName(e->getId()), " ", e->getValue(), " clean sheets in ",
                        league.played, " league matches (its fixtures: ", league.cleanSheets, ")");
        }
    return out.text();
}

// The form table: the league's clubs, each once (all of them once the league has begun), with
// the points of their last five matches.
std::string formTableOverFiveMatches(const loadedWorld& w)
{
    offences out;
    for (const turnering* l : w.leagues) {
        std::set<int32_t> seen;
        int32_t entries = 0;
        for (const tStats* e = l->getStatsList(turnering::formTable); e; e = e->next) {
            ++entries;
            const lag* c = w.club(e->getId());
            if (!c || !isClubInLeague(c, l)) {
                out.add(l->getName(), ": ", w.clubName(e->getId()), " is no club of the league");
                continue;
            }
            if (!seen.insert(c->getId()).second) out.add(l->getName(), ": ", w.clubName(c->getId()), " twice");
            const std::vector<clubMatch>& matches = w.matchesOf.at(c->getId());
            const int32_t league = formPoints(matches, true), all = formPoints(matches, false);
            if (e->getValue() < 0 || e->getValue() > 15 || (e->getValue() != league && e->getValue() != all))
                out.add(l->getName(), ": ", w.clubName(c->getId()), " ", e->getValue(),
                        " points in five matches (its last five league matches: ", league, ", last five: ", all, ")");
        }
        int32_t played = 0;
        for (const lag* c : w.clubsOf(*l)) {
            auto it = w.leagueTally.find(c->getId());
            played += it == w.leagueTally.end() ? 0 : it->second.played;
        }
        if (entries > l->getTeamCount() || (played > 0 && int32_t(seen.size()) != l->getTeamCount()))
            out.add(l->getName(), ": ", entries, " entries, ", seen.size(), " of its ", l->getTeamCount(), " clubs");
    }
    return out.text();
}

// Leading scorers: players of the league's clubs, with their own league goals, no more than
// their club scored, and no player of the league left out who scored more than the last one
// listed. All-time scorers hold at least a listed player's goals of this season, and no more
// than the seasons played could bring.
std::string scorersWithinMatches(const loadedWorld& w)
{
    offences out;
    int32_t mostClubGoals = 0;
    for (const auto& [id, t] : w.leagueTally) mostClubGoals = std::max(mostClubGoals, t.goalsFor);
    for (const turnering* l : w.leagues) {
        std::set<int32_t> listed;
        int32_t fewest = -1;
        for (const tStats* e = l->getStatsList(turnering::leadingScorers); e; e = e->next) {
            listed.insert(e->getId());
            fewest = e->getValue();
        }
        if (fewest >= 0)
            for (const lag* c : w.clubsOf(*l))
                for (const auto& [id, p] : w.players)
                    if (p->getClubId() == c->getId() && !listed.count(id) && p->getGoals(2) > fewest)
                        out.add(l->getName(), ": ", w.playerName(id), " scored ", p->getGoals(2),
                                " league goals, more than the last leading scorer listed (", fewest, "), and is not listed");
        for (const tStats* e = l->getStatsList(turnering::allTimeTopScorers); e; e = e->next) {
            const spiller* p = w.player(e->getId());
            const int32_t season = listed.count(e->getId()) && p ? p->getGoals(2) : 0;
            if (!p || e->getValue() < season || e->getValue() > mostGoalsOfASide * w.seasonMatches() * w.season)
                out.add(l->getName(), ": all-time scorer ", w.playerName(e->getId()), " ", e->getValue(),
                        " goals (this season ", season, ")");
        }
        for (const tStats* e = l->getStatsList(turnering::leadingScorers); e; e = e->next) {
            const spiller* p = w.player(e->getId());
            const lag* c = p ? w.club(p->getClubId()) : nullptr;
            if (!p) {
                out.add(l->getName(), ": ", w.playerName(e->getId()), " is not in the players file");
                continue;
            }
            const bool moved = w.movedThisSeason.count(p->getId()) || p->isOnLoan();
            if (!moved && (!c || !isClubInLeague(c, l))) {
                out.add(l->getName(), ": ", w.playerName(p->getId()), " plays for ", w.clubName(p->getClubId()),
                        ", no club of the league");
                continue;
            }
            auto it = c ? w.leagueTally.find(c->getId()) : w.leagueTally.end();
            const int32_t clubGoals = moved ? mostClubGoals : it == w.leagueTally.end() ? 0 : it->second.goalsFor;
            if (e->getValue() < 1 || e->getValue() > clubGoals || e->getValue() != p->getGoals(2))
                out.add(l->getName(), ": ", w.playerName(p->getId()), " ", e->getValue(), " goals; his league goals ",
                        p->getGoals(2), ", his club's ", clubGoals);
        }
    }
    return out.text();
}

// Average ratings on the game's scale of 1 to 10 (thousandths), of players of the league.
std::string ratingsOnTheScale(const loadedWorld& w)
{
    offences out;
    for (const turnering* l : w.leagues)
        for (const tStats* e = l->getStatsList(turnering::highestAverageRating); e; e = e->next) {
            const spiller* p = w.player(e->getId());
            if (!p || e->getValue() < 1000 || e->getValue() > 10000)
                out.add(l->getName(), ": ", w.playerName(e->getId()), " average rating ", e->getValue() / 1000.0);
        }
    return out.text();
}

// ---- Clubs' season figures -------------------------------------------------------------------------

// The four result blocks and the season counters are what the club's fixtures give. A cup match
// settled on penalties may count as a draw (its score) or as the shoot-out's result.
std::string seasonCountersFromFixtures(const loadedWorld& w)
{
    offences out;
    for (const lag* c : w.clubs) {
        const lagstats* s = c->getCurrentStats();
        if (!s) continue;
        for (int league = 1; league >= 0; --league) {
            tally home, away;
            for (const clubMatch& m : w.matchesOf.at(c->getId()))
                if (m.league == bool(league)) (m.home ? home : away).count(m.goalsFor, m.goalsAgainst, m.shootOut);
            const lagstats::block blocks[2] = {league ? lagstats::leagueHome : lagstats::otherHome,
                                               league ? lagstats::leagueAway : lagstats::otherAway};
            const tally* fromFixtures[2] = {&home, &away};
            for (int side = 0; side < 2; ++side) {
                const lagstats::resultBlock& b = s->getBlock(blocks[side]);
                const tally& t = *fromFixtures[side];
                const bool fits = b.played == t.played && b.goalsFor == t.goalsFor &&
                                  b.goalsAgainst == t.goalsAgainst && b.won >= t.won &&
                                  b.won <= t.won + t.shootOuts && b.drawn <= t.drawn &&
                                  b.drawn >= t.drawn - t.shootOuts && b.won + b.drawn <= b.played;
                if (!fits)
                    out.add(w.clubName(c->getId()), " ", league ? "league" : "other", side ? " away" : " home",
                            ": P", int(b.played), " W", int(b.won), " D", int(b.drawn), " F", b.goalsFor, " A",
                            b.goalsAgainst, "; its fixtures P", t.played, " W", t.won, " D", t.drawn, " F",
                            t.goalsFor, " A", t.goalsAgainst);
            }
        }
        auto it = w.leagueTally.find(c->getId());
        const tally league = it == w.leagueTally.end() ? tally() : it->second;
        int32_t scoring = 0, conceding = 0;
        for (const clubMatch& m : w.matchesOf.at(c->getId()))
            if (m.league) {
                scoring += m.goalsFor > 0;
                conceding += m.goalsAgainst > 0;
            }
        if (c->getCleanSheets() != league.cleanSheets || c->getFailedToScore() != league.failedToScore ||
            c->getScoredFirst() < 0 || c->getScoredFirst() > scoring || c->getOpponentScoredFirst() < 0 ||
            c->getOpponentScoredFirst() > conceding ||
            c->getScoredFirst() + c->getOpponentScoredFirst() > league.played)
            out.add(w.clubName(c->getId()), ": clean sheets ", c->getCleanSheets(), ", failed to score ",
                    c->getFailedToScore(), ", scored first ", c->getScoredFirst(), ", opponent first ",
                    c->getOpponentScoredFirst(), "; its ", league.played, " league matches give ", league.cleanSheets,
                    " clean sheets, ", league.failedToScore, " without a goal, ", scoring, " with one");
    }
    return out.text();
}

// Current, highest and lowest league position within the league's size; the current one fits the
// table of the league's results, the highest and lowest of this season enclose it.
std::string positionsWithinLeague(const loadedWorld& w)
{
    offences out;
    for (const lag* c : w.clubs) {
        const turnering* l = w.leagueOf(*c);
        if (!l) {
            out.add(w.clubName(c->getId()), ": no league ", c->getLeagueId(), "/", c->getLeagueDivision());
            continue;
        }
        const int32_t teams = l->getTeamCount();
        const int32_t position = c->getLeaguePosition();
        const int32_t highest = c->getHighestLeaguePosition(), lowest = c->getLowestLeaguePosition();
        const auto within = [&](int32_t p) { return p >= 1 && p <= teams; };
        const bool unset = highest == 255 && lowest == 255;
        if (!within(position) || (!unset && (!within(highest) || !within(lowest) || highest > position ||
                                             position > lowest)))
            out.add(w.clubName(c->getId()), " in ", l->getName(), " (", teams, " clubs): position ", position,
                    ", highest ", highest, ", lowest ", lowest);
        // The table by points, goal difference and goals: the clubs strictly ahead stand above, the
        // clubs level with it may stand either side.
        auto key = [&](int32_t id) {
            auto it = w.leagueTally.find(id);
            const tally t = it == w.leagueTally.end() ? tally() : it->second;
            return std::make_tuple(t.points(), t.goalsFor - t.goalsAgainst, t.goalsFor);
        };
        int32_t ahead = 0, level = 0;
        for (const lag* o : w.clubsOf(*l)) {
            if (o == c) continue;
            ahead += key(o->getId()) > key(c->getId());
            level += key(o->getId()) == key(c->getId());
        }
        if (position < ahead + 1 || position > ahead + 1 + level)
            out.add(w.clubName(c->getId()), ": position ", position, " with ", std::get<0>(key(c->getId())),
                    " points, where its league's results place it ", ahead + 1,
                    level ? "-" + std::to_string(ahead + 1 + level) : std::string());
    }
    return out.text();
}

// Attendances no larger than the ground; a club's average one of its home crowds' average.
std::string attendancesWithinCapacity(const loadedWorld& w)
{
    offences out;
    auto checkFixture = [&](const fixtures* f, const char* kind) {
        if (!f->isPlayed()) return;
        const lag* home = w.club(f->getHomeClubId());
        const int32_t room = f->isNeutralVenue() || !home ? largestCrowd : home->getStadiumCapacity();
        if (f->getAttendance() < 0 || f->getAttendance() > room)
            out.add(kind, " match ", f->getMatchNumber(), " at ", f->isNeutralVenue() ? "a neutral ground" :
                    w.clubName(f->getHomeClubId()), ": ", f->getAttendance(), " for ", room, " seats");
    };
    for (const auto& f : w.leagueFixtures) checkFixture(f.get(), "league");
    for (const auto& f : w.cupFixtures) checkFixture(f.get(), "cup");
    for (const fixtures* f = w.store.friendlies ? w.store.friendlies->getList() : nullptr; f; f = f->next)
        checkFixture(f, "friendly");
    for (const lag* c : w.clubs) {
        int32_t least = -1, most = -1;
        for (const auto* file : {&w.leagueFixtures, &w.cupFixtures})
            for (const auto& f : *file)
                if (f->isPlayed() && !f->isNeutralVenue() && f->getHomeClubId() == c->getId()) {
                    least = least < 0 ? f->getAttendance() : std::min(least, f->getAttendance());
                    most = std::max(most, f->getAttendance());
                }
        const int32_t average = c->getAverageAttendance();
        if (average < 0 || average > c->getStadiumCapacity() || (most >= 0 && (average < least || average > most)))
            out.add(w.clubName(c->getId()), ": average attendance ", average, " for ", c->getStadiumCapacity(),
                    " seats, its home crowds ", least, "-", most);
    }
    return out.text();
}

// Balances a club could have, on the scale of its wage bill (the players file's wages, euro a week):
// wages take some 50-70 % of a football club's turnover, so a season's turnover is some 80 weeks of
// its wage bill. No club is in debt by more than that and this season's transfer spending, and none
// keeps more than two seasons' turnover in the bank besides this season's transfer income and prize
// money (a small club that sells its best man or has a cup run may bank seasons' wages at once). The account's club can
// bid a typical player's fee.
std::string balancesPossible(const loadedWorld& w)
{
    offences out;
    constexpr int64_t seasonTurnoverWeeks = 80;
    std::map<int32_t, int64_t> bills;
    for (const auto& [id, p] : w.players)
        if (id > 0 && w.club(p->getClubId())) bills[p->getClubId()] += p->getWage();
    for (const lag* c : w.clubs) {
        const int64_t bill = bills[c->getId()] / 1000, balance = c->getBalance();
        auto details = w.details.find(c->getId());
        const int64_t prizes = details == w.details.end() ? 0 : details->second->getThisSeason().getPrizeMoney();
        if (balance < -seasonTurnoverWeeks * bill - c->getTransferSpending() ||
            balance > 2 * seasonTurnoverWeeks * bill + c->getTransferIncome() + prizes)
            out.add(w.clubName(c->getId()), ": balance ", balance, " 000 euro, a wage bill of ", bill,
                    " 000 a week, transfers this season ", c->getTransferSpending(), " 000 out and ",
                    c->getTransferIncome(), " 000 in, prize money ", prizes, " 000");
    }
    // A typical fee: the median value of the other clubs' players, as the game values them (the
    // client's own estimate where the record gives none).
    std::vector<int32_t> fees, estimates;
    for (const auto& [id, p] : w.players)
        if (id > 0 && p->getClubId() > 0 && p->getClubId() != w.ownClub() && w.club(p->getClubId())) {
            fees.push_back(p->getValuation() > 0 ? p->getValuation() : p->getEstimatedValue());
            estimates.push_back(p->getEstimatedValue());
        }
    std::sort(fees.begin(), fees.end());
    std::sort(estimates.begin(), estimates.end());
    const int32_t typical = fees.empty() ? 0 : fees[fees.size() / 2];
    if (w.store.getAvailableFunds() < typical)
        out.add("the account's club ", w.clubName(w.ownClub()), " has ", w.store.getAvailableFunds(),
                " 000 euro available (balance ", w.club(w.ownClub()) ? w.club(w.ownClub())->getBalance() : 0,
                " 000) for a typical fee of ", typical, " 000 euro (the median estimate ",
                estimates.empty() ? 0 : estimates[estimates.size() / 2], " 000)");
    return out.text();
}

// A player's league and cup appearances (starts and substitute appearances) and goals no more than
// his club's matches give; a player who moved this season against the busiest club's.
std::string appearancesWithinMatches(const loadedWorld& w)
{
    offences out;
    tally busiestLeague, busiestOther;
    for (const auto& [id, t] : w.leagueTally) {
        busiestLeague.played = std::max(busiestLeague.played, t.played);
        busiestLeague.goalsFor = std::max(busiestLeague.goalsFor, t.goalsFor);
    }
    for (const auto& [id, t] : w.otherTally) {
        busiestOther.played = std::max(busiestOther.played, t.played);
        busiestOther.goalsFor = std::max(busiestOther.goalsFor, t.goalsFor);
    }
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || !p->getLeagueStats()) continue;
        const lag* c = w.club(p->getClubId());
        const bool moved = !c || w.movedThisSeason.count(id) || p->isOnLoan();
        auto lt = c ? w.leagueTally.find(c->getId()) : w.leagueTally.end();
        auto ot = c ? w.otherTally.find(c->getId()) : w.otherTally.end();
        const tally league = moved ? busiestLeague : lt == w.leagueTally.end() ? tally() : lt->second;
        const tally other = moved ? busiestOther : ot == w.otherTally.end() ? tally() : ot->second;
        const int32_t leagueApps = p->getAppearances(2) + p->getSubAppearances(2);
        const int32_t cupApps = p->getAppearances(3) + p->getSubAppearances(3);
        if (leagueApps > league.played || p->getGoals(2) > league.goalsFor || cupApps > other.played ||
            p->getGoals(3) > other.goalsFor)
            out.add(w.playerName(id), " of ", w.clubName(p->getClubId()), ": league ", p->getAppearances(2), "(",
                    p->getSubAppearances(2), ") apps ", p->getGoals(2), " goals in ", league.played, " matches with ",
                    league.goalsFor, " goals; cup ", p->getAppearances(3), "(", p->getSubAppearances(3), ") apps ",
                    p->getGoals(3), " goals in ", other.played, " with ", other.goalsFor);
    }
    // A player's own season: the total of his league, cup and other matches; wins, draws and rated
    // matches within his appearances; his average match rating on the game's scale of 1 to 10.
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || !p->getLeagueStats()) continue;
        const std::string name = w.playerName(id);
        int32_t apps = 0, subs = 0, goals = 0;
        for (int32_t kind = 2; kind <= 4; ++kind) {
            apps += p->getAppearances(kind);
            subs += p->getSubAppearances(kind);
            goals += p->getGoals(kind);
        }
        if (p->getAppearances(1) != apps || p->getSubAppearances(1) != subs || p->getGoals(1) != goals)
            out.add(name, ": season ", p->getAppearances(1), "(", p->getSubAppearances(1), ") apps ", p->getGoals(1),
                    " goals, its league, cup and other matches ", apps, "(", subs, ") apps ", goals, " goals");
        const stats* slots[3] = {p->getLeagueStats(), p->getCupStats(), p->getNonCompetitiveStats()};
        for (int32_t k = 0; k < 3; ++k) {
            const stats* s = slots[k];
            if (!s) continue;
            const int32_t played = s->getAppearances() + s->getSubAppearances();
            const double average = s->getRatedMatches() ? double(s->getRatingTotal()) / s->getRatedMatches() : 0.0;
            if (s->getWins() + s->getDraws() > played || s->getRatedMatches() > played ||
                (s->getRatedMatches() > 0 && (average < 1.0 || average > 10.0)))
                out.add(name, " ", k == 0 ? "league" : k == 1 ? "cup" : "other", ": ", played, " apps, ", s->getWins(),
                        " won, ", s->getDraws(), " drawn, ", s->getRatedMatches(), " rated, average ", average);
        }
    }
    // A squad together: no more league goals than the club scored (own goals make it fewer), no
    // more starts than eleven a match and no more substitutes than five.
    for (const lag* c : w.clubs) {
        int32_t goals = 0, starts = 0, substitutes = 0;
        for (const auto& [id, p] : w.players)
            if (id > 0 && p->getClubId() == c->getId() && !w.movedThisSeason.count(id) && !p->isOnLoan()) {
                goals += p->getGoals(2);
                starts += p->getAppearances(2);
                substitutes += p->getSubAppearances(2);
            }
        auto it = w.leagueTally.find(c->getId());
        const tally league = it == w.leagueTally.end() ? tally() : it->second;
        if (goals > league.goalsFor || starts > 11 * league.played || substitutes > 5 * league.played)
            out.add(w.clubName(c->getId()), "'s players: ", goals, " league goals, ", starts, " starts, ", substitutes,
                    " substitute appearances in ", league.played, " league matches with ", league.goalsFor, " goals");
    }
    return out.text();
}

// ---- Records, honours and histories ----------------------------------------------------------------

// Every record, honour, history row, appointment and transfer dated no later than the current turn.
std::string datedNoLaterThanNow(const loadedWorld& w)
{
    offences out;
    const int32_t now = w.turn();
    auto stamp = [&](const std::string& what, int32_t s) {
        if (s > now || s / 100 < 1 || s % 100 < 1 || s % 100 > w.weeksPerSeason)
            out.add(what, " dated ", stampText(s), " (now ", stampText(now), ")");
    };
    auto seasonOf = [&](const std::string& what, int32_t s, bool pastOnly) {
        if (s < 1 || s > w.season || (pastOnly && s == w.season))
            out.add(what, " dated season ", s, " (now season ", w.season, ")");
    };
    for (const lag* c : w.clubs) {
        const std::string name = w.clubName(c->getId());
        for (int32_t kind = lag::biggestHomeWin; kind <= lag::highestAggregate; ++kind)
            if (c->getRecordValue(kind, 3) >= 0) stamp(name + " record match " + std::to_string(kind), c->getRecordValue(kind, 4));
        for (int32_t kind = 0; kind < 2; ++kind)
            if (c->getRecordTransferPlayer(kind) >= 0)
                stamp(name + (kind == 1 ? " record sale" : " record purchase"), c->getRecordTransferStamp(kind));
        if (c->getMostGoalsMatchPlayer() >= 0) stamp(name + " most goals in a match", c->getMostGoalsMatchStamp());
        if (c->getMostGoalsSeasonPlayer() >= 0) seasonOf(name + " most goals in a season", c->getMostGoalsSeasonNumber(), false);
        for (int32_t kind = lag::runWin; kind <= lag::runCleanSheet; ++kind) {
            if (c->getRunRecord(kind, 1) <= 0) continue;
            const int32_t from = c->getRunRecord(kind, 2) * 100 + c->getRunRecord(kind, 3);
            const int32_t to = c->getRunRecord(kind, 4) * 100 + c->getRunRecord(kind, 5);
            stamp(name + " sequence record " + std::to_string(kind) + " end", to);
            if (from > to) out.add(name, " sequence record ", kind, " runs from ", stampText(from), " to ", stampText(to));
        }
        for (const honours* h = c->getHonours(); h; h = h->next)
            seasonOf(name + " honour of competition " + std::to_string(h->getCompetitionId()), h->getSeason(), false);
        for (const lagstats* h = c->getHistory(); h; h = static_cast<const lagstats*>(h->next))
            seasonOf(name + " history row", h->getHistorySeason(), true);
    }
    for (const auto& [id, t] : w.competitionById) {
        const std::string name = t->getName();
        if (t->getBiggestWinHomeClub() >= 0) stamp(name + " biggest win", t->getBiggestWinStamp());
        if (t->getHighestAggregateHomeClub() >= 0) stamp(name + " highest aggregate", t->getHighestAggregateStamp());
        if (t->getMostGoalsPlayer() >= 0) stamp(name + " most goals in a match", t->getMostGoalsStamp());
        if (!t->isCup()) {
            const int32_t clubs[5] = {t->getMostPointsClub(), t->getFewestPointsClub(), t->getMostGoalsScoredClub(),
                                      t->getMostGoalsConcededClub(), t->getFewestGoalsConcededClub()};
            const int32_t seasons[5] = {t->getMostPointsSeason(), t->getFewestPointsSeason(), t->getMostGoalsScoredSeason(),
                                        t->getMostGoalsConcededSeason(), t->getFewestGoalsConcededSeason()};
            for (int k = 0; k < 5; ++k)
                if (clubs[k] >= 0) seasonOf(name + " season record " + std::to_string(k + 1), seasons[k], false);
        }
        for (const tHistory* h = t->getHistory(); h; h = h->next) seasonOf(name + " history", h->getSeason(), true);
    }
    for (const auto& m : w.managers) {
        if (m->getClubId() > 0)
            stamp("manager " + m->getName() + " appointed", m->getAppointedSeason() * 100 + m->getAppointedWeek());
        for (const honours* h = m->getHonours(); h; h = h->next)
            seasonOf("manager " + m->getName() + " honour", h->getSeason(), false);
    }
    for (const auto& [id, p] : w.players)
        for (const stats* h = p->getHistory(); h; h = h->next)
            if (h->getSeason() > w.season)
                out.add(w.playerName(id), " career row dated season ", h->getSeason(), " (now season ", w.season, ")");
    for (const transferHeader* h = w.store.dataFile ? w.store.dataFile->getTransferSections() : nullptr; h;
         h = static_cast<const transferHeader*>(h->next))
        stamp("transfers", h->getSeason() * 100 + h->getWeek());
    return out.text();
}

// The club's row of a past season in its history, or none.
const lagstats* historyRow(const lag* c, int32_t season)
{
    for (const lagstats* h = c ? c->getHistory() : nullptr; h; h = static_cast<const lagstats*>(h->next))
        if (h->getHistorySeason() == season) return h;
    return nullptr;
}

// Match records no larger than a match produces, of the kind they name, and no smaller than this
// season's results; season records within a season's matches and agreeing with the club's history; a
// player's most goals in a season no more than his club scored that season (in the league, for a
// past season: the league rounds are what the club's history row holds).
std::string recordsAMatchCouldProduce(const loadedWorld& w)
{
    offences out;
    const int32_t seasonGoals = mostGoalsOfASide * w.seasonMatches();
    for (const lag* c : w.clubs) {
        const std::string name = w.clubName(c->getId());
        int32_t bestMargin[5] = {0, 0, 0, 0, 0};
        for (const clubMatch& m : w.matchesOf.at(c->getId())) {
            const int32_t margin = m.goalsFor - m.goalsAgainst;
            bestMargin[4] = std::max(bestMargin[4], m.goalsFor + m.goalsAgainst);
            if (m.neutral) continue;
            if (m.home && margin > 0) bestMargin[0] = std::max(bestMargin[0], margin);
            if (m.home && margin < 0) bestMargin[1] = std::max(bestMargin[1], -margin);
            if (!m.home && margin > 0) bestMargin[2] = std::max(bestMargin[2], margin);
            if (!m.home && margin < 0) bestMargin[3] = std::max(bestMargin[3], -margin);
        }
        int32_t highestTotal = -1;
        for (int32_t kind = lag::biggestHomeWin; kind <= lag::highestAggregate; ++kind) {
            if (c->getRecordValue(kind, 3) < 0) continue;
            const int32_t own = c->getRecordValue(kind, 1), theirs = c->getRecordValue(kind, 2);
            const int32_t value = kind == lag::highestAggregate ? own + theirs : std::abs(own - theirs);
            const bool rightKind = kind == lag::biggestHomeWin || kind == lag::biggestAwayWin ? own > theirs
                                   : kind == lag::highestAggregate                            ? true
                                                                                              : own < theirs;
            if (kind != lag::highestAggregate) highestTotal = std::max(highestTotal, own + theirs);
            if (own > mostGoalsOfASide || theirs > mostGoalsOfASide || !rightKind || value < bestMargin[kind - 1] ||
                (kind == lag::highestAggregate && value < highestTotal))
                out.add(name, " record match ", kind, ": ", own, "-", theirs, " (this season's best ",
                        bestMargin[kind - 1], ")");
        }
        const lagstats* recordSeason = historyRow(c, c->getMostGoalsSeasonNumber());
        auto lt = w.leagueTally.find(c->getId());
        auto ot = w.otherTally.find(c->getId());
        const int32_t thisSeason = (lt == w.leagueTally.end() ? 0 : lt->second.goalsFor) +
                                   (ot == w.otherTally.end() ? 0 : ot->second.goalsFor);
        const int32_t perSeason = c->getMostGoalsSeasonNumber() == w.season ? thisSeason
                                  : recordSeason                            ? recordSeason->getHistoryGoalsFor()
                                                                            : seasonGoals;
        const int32_t overall = seasonGoals * w.season;
        const int32_t appearancesOverall = w.seasonMatches() * w.season;
        const int32_t limits[6] = {overall, perSeason, mostGoalsOfASide, appearancesOverall, appearancesOverall,
                                   appearancesOverall};
        for (int32_t kind = lag::mostGoalsOverall; kind <= lag::mostConsecutiveScoring; ++kind) {
            const int32_t holders[6] = {c->getMostGoalsOverallPlayer(), c->getMostGoalsSeasonPlayer(),
                                        c->getMostGoalsMatchPlayer(), c->getMostAppearancesPlayer(),
                                        c->getMostConsecutiveAppearancesPlayer(), c->getMostConsecutiveScoringPlayer()};
            if (holders[kind - 1] < 0) continue;
            const int32_t count = c->getRecordHolderCount(kind);
            if (count < 1 || count > limits[kind - 1] || !w.player(holders[kind - 1]))
                out.add(name, " player record ", kind, ": ", count, " by ", w.playerName(holders[kind - 1]));
        }
    }
    for (const auto& [id, t] : w.competitionById) {
        int32_t margin = 0, total = 0;
        for (const auto* file : {&w.leagueFixtures, &w.cupFixtures})
            for (const auto& f : *file)
                if (f->isPlayed() && f->getCompetitionId() == id) {
                    margin = std::max(margin, std::abs(f->getHomeGoals() - f->getAwayGoals()));
                    total = std::max(total, f->getHomeGoals() + f->getAwayGoals());
                }
        if (t->getBiggestWinHomeClub() >= 0) {
            const int32_t h = t->getBiggestWinHomeGoals(), a = t->getBiggestWinAwayGoals();
            if (h > mostGoalsOfASide || a > mostGoalsOfASide || std::abs(h - a) < margin || h == a)
                out.add(t->getName(), " biggest win ", h, "-", a, " (this season's biggest margin ", margin, ")");
        }
        if (t->getHighestAggregateHomeClub() >= 0) {
            const int32_t h = t->getHighestAggregateHomeGoals(), a = t->getHighestAggregateAwayGoals();
            if (h > mostGoalsOfASide || a > mostGoalsOfASide || h + a < total)
                out.add(t->getName(), " highest aggregate ", h, "-", a, " (this season's highest ", total, ")");
        }
        if (t->getMostGoalsPlayer() >= 0 &&
            (t->getMostGoalsCount() < 1 || t->getMostGoalsCount() > mostGoalsOfASide || !w.player(t->getMostGoalsPlayer()) ||
             !w.club(t->getMostGoalsClub()) || !w.club(t->getMostGoalsOpponent()) ||
             t->getMostGoalsClub() == t->getMostGoalsOpponent()))
            out.add(t->getName(), " most goals in a match ", t->getMostGoalsCount(), " by ",
                    w.playerName(t->getMostGoalsPlayer()), " of ", w.clubName(t->getMostGoalsClub()), " against ",
                    w.clubName(t->getMostGoalsOpponent()));
        if (t->isCup()) continue;
        const int32_t rounds = t->getLeagueRoundCount();
        struct seasonRecord {
            const char* name;
            int32_t club, value, season, limit;
            std::function<int32_t(const lagstats&)> of;
        };
        const seasonRecord records[5] = {
            {"most points", t->getMostPointsClub(), t->getMostPointsValue(), t->getMostPointsSeason(), 3 * rounds,
             [](const lagstats& h) { return 3 * h.getHistoryWon() + h.getHistoryDrawn(); }},
            {"fewest points", t->getFewestPointsClub(), t->getFewestPointsValue(), t->getFewestPointsSeason(), 3 * rounds,
             [](const lagstats& h) { return 3 * h.getHistoryWon() + h.getHistoryDrawn(); }},
            {"most goals scored", t->getMostGoalsScoredClub(), t->getMostGoalsScoredValue(),
             t->getMostGoalsScoredSeason(), mostGoalsOfASide * rounds, [](const lagstats& h) { return h.getHistoryGoalsFor(); }},
            {"most goals conceded", t->getMostGoalsConcededClub(), t->getMostGoalsConcededValue(),
             t->getMostGoalsConcededSeason(), mostGoalsOfASide * rounds,
             [](const lagstats& h) { return h.getHistoryGoalsAgainst(); }},
            {"fewest goals conceded", t->getFewestGoalsConcededClub(), t->getFewestGoalsConcededValue(),
             t->getFewestGoalsConcededSeason(), mostGoalsOfASide * rounds,
             [](const lagstats& h) { return h.getHistoryGoalsAgainst(); }},
        };
        for (const seasonRecord& r : records) {
            if (r.club < 0) continue;
            const lag* c = w.club(r.club);
            const lagstats* row = nullptr;
            for (const lagstats* h = c ? c->getHistory() : nullptr; h; h = static_cast<const lagstats*>(h->next))
                if (h->getHistorySeason() == r.season) row = h;
            const bool agrees = r.season == w.season || (row && r.of(*row) == r.value);
            if (!c || r.value < 0 || r.value > r.limit || !agrees)
                out.add(t->getName(), " ", r.name, " ", r.value, " by ", w.clubName(r.club), " in season ", r.season,
                        row ? "; its history row says " + std::to_string(r.of(*row)) : std::string("; no history row"));
        }
    }
    return out.text();
}

// History rows add up: wins and draws within the matches played, the matches within a season's
// rounds, goals a season could bring, a league of the club's nation and a position that fits its
// points. In a league of n clubs meeting each other legs times, a club that finished k-th has at
// least legs x (n - k) points (the n - k + 1 clubs from it down share at least 2 points a match)
// and at most 3P - 1.5 x legs x (k - 1) (the k clubs from the top take at most 3 points a match).
std::string historyRowsAddUp(const loadedWorld& w)
{
    offences out;
    for (const lag* c : w.clubs) {
        std::set<int32_t> seasons;
        for (const lagstats* h = c->getHistory(); h; h = static_cast<const lagstats*>(h->next)) {
            const std::string row = w.clubName(c->getId()) + " season " + std::to_string(h->getHistorySeason());
            if (!seasons.insert(h->getHistorySeason()).second) out.add(row, " twice");
            const turnering* l = w.leagueAt(c->getLeagueId(), h->getHistoryLevel());
            if (!l) {
                out.add(row, ": level ", h->getHistoryLevel(), " is no league of its nation");
                continue;
            }
            const int32_t p = h->getHistoryPlayed(), won = h->getHistoryWon(), drawn = h->getHistoryDrawn();
            const int32_t n = l->getTeamCount(), legs = l->getLegs(), k = h->getPosition();
            const int32_t points = 3 * won + drawn;
            bool fits = p >= 1 && p <= l->getLeagueRoundCount() && won + drawn <= p && k >= 1 && k <= n &&
                        h->getHistoryGoalsFor() <= mostGoalsOfASide * p &&
                        h->getHistoryGoalsAgainst() <= mostGoalsOfASide * p;
            if (fits && p == l->getLeagueRoundCount())
                fits = points >= legs * (n - k) && 2 * points <= 6 * p - 3 * legs * (k - 1);
            if (!fits)
                out.add(row, " in ", l->getName(), " (", n, " clubs, ", l->getLeagueRoundCount(), " rounds): P", p,
                        " W", won, " D", drawn, " L", p - won - drawn, " F", h->getHistoryGoalsFor(), " A",
                        h->getHistoryGoalsAgainst(), " ", points, " points, position ", k);
        }
    }
    return out.text();
}

bool holdsHonour(const lag* c, int32_t season, int32_t competition)
{
    for (const honours* h = c ? c->getHonours() : nullptr; h; h = h->next)
        if (h->getSeason() == season && h->getCompetitionId() == competition && h->isWon()) return true;
    return false;
}

// A competition's history names one winner and one runner-up a season; a league's champion and
// runner-up were first and second in their own club histories, and every winner holds the honour.
// Each honour won and each league title of a club history stands in the competition's history.
std::string historiesAgree(const loadedWorld& w)
{
    offences out;
    for (const auto& [id, t] : w.competitionById) {
        std::set<int32_t> seasons;
        for (const tHistory* h = t->getHistory(); h; h = h->next) {
            const std::string row = t->getName() + " season " + std::to_string(h->getSeason());
            if (!seasons.insert(h->getSeason()).second) out.add(row, ": a second entry");
            const lag* winner = w.club(h->getWinner());
            const lag* runnerUp = w.club(h->getRunnerUp());
            if (!winner || !runnerUp || winner == runnerUp) {
                out.add(row, ": winner ", w.clubName(h->getWinner()), ", runner-up ", w.clubName(h->getRunnerUp()));
                continue;
            }
            if (!holdsHonour(winner, h->getSeason(), id))
                out.add(row, ": the winner ", w.clubName(winner->getId()), " holds no honour for it");
            if (t->isCup()) continue;
            if (h->getTopScorerId() >= 0 &&
                (!w.player(h->getTopScorerId()) || h->getCount() > mostGoalsOfASide * t->getLeagueRoundCount()))
                out.add(row, ": top scorer ", w.playerName(h->getTopScorerId()), " with ", h->getCount(), " goals");
            const lagstats* first = historyRow(winner, h->getSeason());
            const lagstats* second = historyRow(runnerUp, h->getSeason());
            if (!first || first->getPosition() != 1 || first->getHistoryLevel() != t->getLevel())
                out.add(row, ": the champion ", w.clubName(winner->getId()), " finished ",
                        first ? std::to_string(first->getPosition()) + " at level " + std::to_string(first->getHistoryLevel())
                              : std::string("nowhere"),
                        " in its own history");
            if (!second || second->getPosition() != 2 || second->getHistoryLevel() != t->getLevel())
                out.add(row, ": the runner-up ", w.clubName(runnerUp->getId()), " finished ",
                        second ? std::to_string(second->getPosition()) + " at level " + std::to_string(second->getHistoryLevel())
                               : std::string("nowhere"),
                        " in its own history");
        }
    }
    auto winnerOf = [&](const turnering* t, int32_t season) {
        for (const tHistory* h = t ? t->getHistory() : nullptr; h; h = h->next)
            if (h->getSeason() == season) return h->getWinner();
        return -2;   // the history does not reach that season
    };
    for (const lag* c : w.clubs) {
        for (const honours* h = c->getHonours(); h; h = h->next) {
            if (!h->isWon()) continue;
            auto t = w.competitionById.find(h->getCompetitionId());
            const int32_t winner = t == w.competitionById.end() ? -1 : winnerOf(t->second, h->getSeason());
            if (winner != c->getId() && !(winner == -2 && h->getSeason() == w.season))
                out.add(w.clubName(c->getId()), " honour of ", t == w.competitionById.end() ? "no competition" : t->second->getName(),
                        " (", h->getCompetitionId(), ") season ", h->getSeason(), ": its history names ", w.clubName(winner));
        }
        for (const lagstats* h = c->getHistory(); h; h = static_cast<const lagstats*>(h->next)) {
            if (h->getPosition() != 1) continue;
            const turnering* l = w.leagueAt(c->getLeagueId(), h->getHistoryLevel());
            const int32_t winner = winnerOf(l, h->getHistorySeason());
            if (l && winner != c->getId() && winner != -2)
                out.add(w.clubName(c->getId()), " first in ", l->getName(), " season ", h->getHistorySeason(),
                        ", the league's history names ", w.clubName(winner));
        }
    }
    return out.text();
}

// ---- Promotion and relegation --------------------------------------------------------------------

// Each nation's leagues that hold clubs, from the top division down.
std::map<int32_t, std::vector<const turnering*>> laddersOf(const loadedWorld& w)
{
    std::map<int32_t, std::vector<const turnering*>> out;
    for (const turnering* l : w.leagues) out[l->getNation()].push_back(l);
    for (auto& [nation, divisions] : out)
        std::stable_sort(divisions.begin(), divisions.end(),
                         [](const turnering* a, const turnering* b) { return a->getLevel() < b->getLevel(); });
    return out;
}

// Whether the league fixtures hold a play-off of the competition: matches after its league rounds
// (stored from round 91).
bool playsOff(const loadedWorld& w, int32_t competition)
{
    for (const auto& f : w.leagueFixtures)
        if (f->getCompetitionId() == competition && f->getRound() > 90) return true;
    return false;
}

// Each nation's divisions make one ladder, as the league pages give their places: the divisions
// stand at levels 1, 2, ... without a gap; the lowest division (a nation's only one too) relegates
// no club (the pages read no promotion places in a top division); a division sends down as many as
// the one below it sends up, some club at least: its direct relegation places are the lower one's
// direct promotion places and one more for the winner of a play-off among the lower one's promotion
// play-off places (two sides at least), or its relegation play-off places meet as many promotion
// play-off places of the lower one; play-off places only where the league fixtures hold that
// play-off; and no division moves more than half its clubs (in football most play for neither
// zone).
std::string eachNationOneLadder(const loadedWorld& w)
{
    offences out;
    for (const auto& [nation, divisions] : laddersOf(w)) {
        for (std::size_t k = 0; k < divisions.size(); ++k) {
            const turnering& l = *divisions[k];
            const int32_t p = l.getPromotionPlaces(), pp = l.getPromotionPlayOffPlaces();
            const int32_t r = l.getRelegationPlaces(), rp = l.getRelegationPlayOffPlaces();
            if (l.getLevel() != int32_t(k))
                out.add(l.getName(), ": level ", l.getLevel() + 1, " of a nation's division ", k + 1);
            if (k + 1 == divisions.size() && r + rp > 0)
                out.add(l.getName(), ", its nation's lowest division: relegation ", r, " and ", rp, " by play-off");
            if (2 * (p + pp + r + rp) > l.getTeamCount())
                out.add(l.getName(), ": ", p, " + ", pp, " promotion and ", r, " + ", rp, " relegation places of ",
                        l.getTeamCount(), " clubs");
        }
        for (std::size_t k = 0; k + 1 < divisions.size(); ++k) {
            const turnering& upper = *divisions[k];
            const turnering& lower = *divisions[k + 1];
            const int32_t down = upper.getRelegationPlaces(), downPlayOff = upper.getRelegationPlayOffPlaces();
            const int32_t up = lower.getPromotionPlaces(), upPlayOff = lower.getPromotionPlayOffPlaces();
            const std::string pair = upper.getName() + " over " + lower.getName() + ": relegation " +
                                     std::to_string(down) + " and " + std::to_string(downPlayOff) + " by play-off, promotion " +
                                     std::to_string(up) + " and " + std::to_string(upPlayOff) + " by play-off";
            if (down + downPlayOff == 0) out.add(pair, "; no club goes down");
            if (downPlayOff > 0) {
                if (downPlayOff != upPlayOff || down != up) out.add(pair);
                if (!playsOff(w, upper.getId())) out.add(pair, "; no relegation play-off in the fixtures");
            } else if (upPlayOff > 0) {
                if (down != up + 1 || upPlayOff < 2) out.add(pair);
                if (!playsOff(w, lower.getId())) out.add(pair, "; no promotion play-off in the fixtures");
            } else if (down != up) {
                out.add(pair);
            }
        }
    }
    return out.text();
}

// Every past season moved clubs by those places, as the clubs' history rows tell it: of a past
// season's table (the rows of that season at that level of the nation), the clubs in the direct
// promotion places played a division higher the next season (their row of the next season, or
// the league they play in now), those in the direct relegation places a division lower and those
// in neither zone where they were; of the places of a promotion play-off exactly one club went up;
// a relegation play-off's upper and lower place swapped divisions both or neither. A row of a
// level no league of the nation has, or a club whose next season no row tells, is passed over.
std::string pastSeasonsMoveClubsByTheirPlaces(const loadedWorld& w)
{
    offences out;
    int32_t read = 0, nations = 0;
    for (const auto& [nation, divisions] : laddersOf(w)) {
        if (divisions.size() < 2) continue;
        ++nations;
        // A lambda takes no structured binding before C++20.
        const int32_t levels = int32_t(divisions.size()), of = nation;
        auto levelIn = [&](const lag& c, int32_t season) {
            const turnering* l = w.leagueIn(c, season);
            return l && l->getNation() == of ? l->getLevel() : -1;
        };
        // (season, level, position) -> the club whose row it is.
        std::map<std::tuple<int32_t, int32_t, int32_t>, const lag*> rowOf;
        // (season, level) -> the clubs of its promotion play-off places that went up, and those seen.
        std::map<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>> playOff;
        for (const lag* c : w.clubs) {
            if (c->getLeagueId() != nation) continue;
            for (const lagstats* h = c->getHistory(); h; h = static_cast<const lagstats*>(h->next)) {
                const int32_t season = h->getHistorySeason(), level = h->getHistoryLevel(), k = h->getPosition();
                if (season >= w.season || level < 0 || level >= levels) continue;
                rowOf[{season, level, k}] = c;
                const int32_t next = levelIn(*c, season + 1);
                if (next < 0) continue;
                ++read;
                const turnering& l = *divisions[level];
                const int32_t teams = l.getTeamCount();
                const int32_t p = l.getPromotionPlaces(), pp = l.getPromotionPlayOffPlaces();
                const int32_t r = l.getRelegationPlaces(), rp = l.getRelegationPlayOffPlaces();
                std::set<int32_t> may;
                if (k <= p) {
                    may = {level - 1};
                } else if (k <= p + pp) {
                    may = {level - 1, level};
                    if (level > 0 && divisions[level - 1]->getRelegationPlayOffPlaces() == 0) {
                        ++playOff[{season, level}].second;
                        playOff[{season, level}].first += next == level - 1;
                    }
                } else if (k > teams - r) {
                    may = {level + 1};
                } else if (k > teams - r - rp) {
                    may = {level, level + 1};
                } else {
                    may = {level};
                }
                if (!may.count(next))
                    out.add(w.clubName(c->getId()), ": ", ordinalText(k), " of ", l.getName(), " (", p, " + ", pp,
                            " promotion, ", r, " + ", rp, " relegation places) in season ", season,
                            ", the next season at level ", next + 1);
            }
        }
        for (const auto& [key, count] : playOff)
            if (count.second == divisions[key.second]->getPromotionPlayOffPlaces() && count.first != 1)
                out.add(divisions[key.second]->getName(), " season ", key.first, ": ", count.first, " clubs of its ",
                        count.second, " promotion play-off places went up");
        for (int32_t level = 0; level + 1 < levels; ++level) {
            const turnering& upper = *divisions[level];
            const turnering& lower = *divisions[level + 1];
            const int32_t ties = upper.getRelegationPlayOffPlaces();
            for (int32_t season = 1; season < w.season; ++season)
                for (int32_t t = 0; t < ties; ++t) {
                    auto high = rowOf.find({season, level, upper.getTeamCount() - upper.getRelegationPlaces() - ties + 1 + t});
                    auto low = rowOf.find({season, level + 1, lower.getPromotionPlaces() + 1 + t});
                    if (high == rowOf.end() || low == rowOf.end()) continue;
                    const int32_t highNext = levelIn(*high->second, season + 1), lowNext = levelIn(*low->second, season + 1);
                    if (highNext < 0 || lowNext < 0) continue;
                    if ((highNext == level + 1) != (lowNext == level))
                        out.add(upper.getName(), " season ", season, ": the relegation play-off's ",
                                w.clubName(high->second->getId()), " played at level ", highNext + 1, " the next season, ",
                                w.clubName(low->second->getId()), " at level ", lowNext + 1);
                }
        }
    }
    if (nations > 0 && w.season > 1 && read == 0) out.add("no past season's history row to read");
    return out.text();
}

// ---- Managers ----------------------------------------------------------------------------------------

// Each club's manager is the one the managers file says runs it, and no manager runs a club that
// names another; careers add up.
std::string managersAsInTheFile(const loadedWorld& w)
{
    offences out;
    std::map<int32_t, std::vector<const manager*>> runs;
    std::map<int32_t, const manager*> byId;
    for (const auto& m : w.managers) {
        byId[m->getId()] = m.get();
        if (m->getClubId() > 0) runs[m->getClubId()].push_back(m.get());
        if (m->getGames() < m->getWins() + m->getDraws() || m->getWins() < 0 || m->getDraws() < 0)
            out.add("manager ", m->getName(), " (", m->getId(), "): ", m->getGames(), " games, ", m->getWins(),
                    " won, ", m->getDraws(), " drawn");
    }
    for (const lag* c : w.clubs) {
        const auto& claimed = runs[c->getId()];
        auto m = byId.find(c->getManagerId());
        if (c->getManagerId() != -1 && (m == byId.end() || m->second->getClubId() != c->getId()))
            out.add(w.clubName(c->getId()), " names manager ", c->getManagerId(), ", whom the managers file ",
                    m == byId.end() ? std::string("does not hold") : "has at " + w.clubName(m->second->getClubId()));
        for (const manager* other : claimed)
            if (other->getId() != c->getManagerId())
                out.add(w.clubName(c->getId()), " names manager ", c->getManagerId(), ", the managers file has ",
                        other->getName(), " (", other->getId(), ") running it");
    }
    for (const auto& [club, claimed] : runs)
        if (!w.club(club))
            for (const manager* m : claimed) out.add("manager ", m->getName(), " runs ", club, ", no club of the world");
    return out.text();
}

// ---- News ----------------------------------------------------------------------------------------------

// The sentences of a story as shown: the link markup and line breaks taken out.
std::vector<std::string> sentencesOf(const std::string& story)
{
    std::string shown = stripLinkMarkup(story.c_str());
    for (std::size_t at; (at = shown.find("-NL-")) != std::string::npos;) shown.replace(at, 4, " ");
    std::vector<std::string> out;
    std::string current;
    auto flush = [&] {
        const std::size_t first = current.find_first_not_of(' ');
        if (first != std::string::npos) out.push_back(current.substr(first, current.find_last_not_of(' ') - first + 1));
        current.clear();
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const char ch = shown[i];
        if (ch == ' ' && !current.empty() && current.back() == ' ') continue;
        current += ch;
        if ((ch == '.' || ch == '!' || ch == '?') && (i + 1 == shown.size() || shown[i + 1] == ' ')) flush();
    }
    flush();
    return out;
}

// The links of a story: key and shown text.
std::vector<std::pair<std::string, std::string>> linksOf(const std::string& story)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t at = story.find("(=("); at != std::string::npos; at = story.find("(=(", at + 3)) {
        const std::size_t keyEnd = story.find(')', at + 3);
        const std::size_t textEnd = keyEnd == std::string::npos ? keyEnd : story.find(')', keyEnd + 1);
        if (textEnd == std::string::npos) {
            out.emplace_back(story.substr(at + 3, keyEnd == std::string::npos ? std::string::npos : keyEnd - at - 3), "");
            break;
        }
        out.emplace_back(story.substr(at + 3, keyEnd - at - 3), story.substr(keyEnd + 1, textEnd - keyEnd - 1));
    }
    return out;
}

std::string newsWhere(const loadedWorld& w, int32_t club, const news& item)
{
    return "news " + std::to_string(item.getId()) + " of " + w.clubName(club) + " \"" + item.getHeadline() + "\"";
}

std::string storiesRepeatNoSentence(const loadedWorld& w)
{
    offences out;
    for (const auto& [club, reader] : w.newsOf)
        for (const news* item = reader->getFirst(); item; item = static_cast<const news*>(item->next)) {
            std::map<std::string, int> seen;
            for (const std::string& s : sentencesOf(item->getStory())) ++seen[s];
            for (const auto& [sentence, times] : seen)
                if (times > 1) out.add(newsWhere(w, club, *item), ": \"", sentence.substr(0, 80), "\" ", times, " times");
        }
    return out.text();
}

// A story tells of the world's clubs and players: every link opens the club, player or manager it
// shows by name, and each story names at least one club or player of the world.
std::string storiesAboutRealClubsAndPlayers(const loadedWorld& w)
{
    offences out;
    std::map<int32_t, const manager*> managers;
    for (const auto& m : w.managers) managers[m->getId()] = m.get();
    for (const auto& [club, reader] : w.newsOf)
        for (const news* item = reader->getFirst(); item; item = static_cast<const news*>(item->next)) {
            const std::string where = newsWhere(w, club, *item);
            bool namesSomebody = false;
            for (const std::string& text : {item->getHeadline(), item->getStory()})
                for (const auto& [key, shown] : linksOf(text)) {
                    int64_t id = key.size() > 1 && key.size() <= 11 ? 0 : -1;
                    for (std::size_t i = 1; id >= 0 && i < key.size(); ++i)
                        id = key[i] >= '0' && key[i] <= '9' ? id * 10 + (key[i] - '0') : -1;
                    std::string name;
                    bool known = false;
                    if (id > 0 && id <= INT32_MAX && !key.empty()) {
                        if (key[0] == 'L' && w.club(int32_t(id))) {
                            known = true;
                            name = w.club(int32_t(id))->getName();
                        } else if (key[0] == 'S' && w.player(int32_t(id))) {
                            const spiller* p = w.player(int32_t(id));
                            known = true;
                            name = p->getFirstName() + " " + p->getLastName();
                            if (shown == p->getLastName() || shown == p->formatDisplayName(true)) name = shown;
                        } else if (key[0] == 'M' && managers.count(int32_t(id))) {
                            known = true;
                            name = managers[int32_t(id)]->getName();
                        }
                    }
                    if (!known || shown != name)
                        out.add(where, ": the link (", key, ") \"", shown, "\" opens ", known ? "\"" + name + "\"" : "nothing");
                    else
                        namesSomebody = true;
                }
            if (!namesSomebody) {
                const std::string shown = stripLinkMarkup(item->getStory().c_str());
                for (const lag* c : w.clubs) namesSomebody = namesSomebody || shown.find(c->getName()) != std::string::npos;
                for (auto p = w.players.begin(); !namesSomebody && p != w.players.end(); ++p)
                    namesSomebody = shown.find(p->second->getFirstName() + " " + p->second->getLastName()) != std::string::npos;
            }
            if (!namesSomebody) out.add(where, ": names no club or player of the world");
        }
    return out.text();
}

// News reads like news: stories of several kinds (transfers, injuries, results, the board, the
// youth academy), not one sentence with the names swapped. With every name and number blanked the
// world's stories take at least five forms, and no form makes up most of them.
std::string storiesOfSeveralKinds(const loadedWorld& w)
{
    std::map<std::string, int> forms;
    int stories = 0;
    std::vector<std::string> names;
    for (const lag* c : w.clubs) names.push_back(c->getName());
    for (const auto& [id, p] : w.players) names.push_back(p->getFirstName() + " " + p->getLastName());
    for (const auto& m : w.managers)
        if (!m->getName().empty()) names.push_back(m->getName());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const auto& [club, reader] : w.newsOf)
        for (const news* item = reader->getFirst(); item; item = static_cast<const news*>(item->next)) {
            std::string form = stripLinkMarkup(item->getStory().c_str());
            for (const std::string& name : names)
                for (std::size_t at; !name.empty() && (at = form.find(name)) != std::string::npos;) form.replace(at, name.size(), "_");
            std::string blanked;
            for (char ch : form)
                if (!(ch >= '0' && ch <= '9') || blanked.empty() || blanked.back() != '#') blanked += ch >= '0' && ch <= '9' ? '#' : ch;
            ++forms[blanked];
            ++stories;
        }
    int most = 0;
    std::string mostCommon;
    for (const auto& [form, count] : forms)
        if (count > most) most = count, mostCommon = form;
    if (forms.size() >= 5 && 2 * most <= stories) return std::string();
    std::ostringstream out;
    out << stories << " stories take " << forms.size() << " forms; " << most << " read \"" << mostCommon.substr(0, 100) << "\"";
    return out.str();
}

// Whether a word is said with a vowel first, and so takes "an": one that starts with a vowel
// letter, but for those said with a "y" or "w" first (European, one, unit, useful, usual), and
// those with a silent "h" (hour, honest); a number said with a vowel first (8, 11, 18, 80-89,
// 800-899, 11 000-11 999, 18 000-18 999, ...).
bool saidWithAVowel(const std::string& word)
{
    std::string lower;
    for (char ch : word) lower += char(std::tolower(static_cast<unsigned char>(ch)));
    if (lower.empty()) return false;
    if (std::isdigit(static_cast<unsigned char>(lower[0]))) {
        std::size_t digits = 0;
        while (digits < lower.size() && std::isdigit(static_cast<unsigned char>(lower[digits]))) ++digits;
        const std::string number = lower.substr(0, digits);
        return number[0] == '8' || (digits % 3 == 2 && (number.compare(0, 2, "11") == 0 || number.compare(0, 2, "18") == 0));
    }
    for (const char* sound : {"eu", "one", "once", "uni", "use", "usu", "uti"})
        if (lower.compare(0, std::strlen(sound), sound) == 0) return false;
    for (const char* sound : {"hour", "honest", "honour", "heir"})
        if (lower.compare(0, std::strlen(sound), sound) == 0) return true;
    return std::strchr("aeiou", lower[0]) != nullptr;
}

// News reads as English: no "a" stands before a word said with a vowel first ("a ankle sprain"),
// in a headline or a story as the page shows it.
std::string noABeforeAVowel(const loadedWorld& w)
{
    offences out;
    for (const auto& [club, reader] : w.newsOf)
        for (const news* item = reader->getFirst(); item; item = static_cast<const news*>(item->next))
            for (const std::string& text : {stripLinkMarkup(item->getHeadline().c_str()), stripLinkMarkup(item->getStory().c_str())}) {
                std::istringstream words(text);
                std::string word, before;
                for (; words >> word; before = word)
                    if ((before == "a" || before == "A") && saidWithAVowel(word))
                        out.add(newsWhere(w, club, *item), ": \"", before, " ", word, "\"");
            }
    return out.text();
}

// ---- Careers, sequences and player records ------------------------------------------------------

// One row of a player's career as the career page shows it: the history's entries as stored, and
// this season's league and cup games in a row of their own or, for a player back from a loan this
// season, in the latest spell at his club.
struct careerRow {
    int32_t season = 0, club = -1, apps = 0, subs = 0, goals = 0;
};

std::vector<careerRow> careerRowsOf(const spiller& p, int32_t season)
{
    std::vector<careerRow> rows;
    for (const stats* e = p.getHistory(); e; e = e->next)
        rows.push_back({e->getSeason(), e->getClubId(), e->getAppearances(), e->getSubAppearances(), e->getGoals()});
    const careerRow now{season, p.getClubId(), p.getAppearances(5), p.getSubAppearances(5), p.getGoals(5)};
    if (!p.isOnLoan() && p.wasLoanedInSeason(season)) {
        for (auto r = rows.rbegin(); r != rows.rend(); ++r)
            if (r->club == p.getClubId()) {
                r->apps = now.apps, r->subs = now.subs, r->goals = now.goals;
                break;
            }
    } else {
        rows.push_back(now);
    }
    return rows;
}

// A player's figures at one club over the career rows: appearances (starts and substitute
// appearances), goals, and goals by season.
struct atClub {
    int32_t apps = 0, goals = 0;
    std::map<int32_t, int32_t> goalsIn;
};

// club id -> player id -> his figures there, over every career of the players file.
std::map<int32_t, std::map<int32_t, atClub>> careersByClub(const loadedWorld& w)
{
    std::map<int32_t, std::map<int32_t, atClub>> out;
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || p->isRetired()) continue;
        for (const careerRow& r : careerRowsOf(*p, w.season)) {
            if (r.club <= 0) continue;
            atClub& a = out[r.club][id];
            a.apps += r.apps + r.subs;
            a.goals += r.goals;
            a.goalsIn[r.season] += r.goals;
        }
    }
    return out;
}

// This season's career rows add up to the season's league and cup line (the career page's rows
// against the season's figures on the player page), with this season at his club in one row (a
// player lent out and back this season has two: the one he was lent from, and his return's, which
// holds the season's games).
std::string careerRowsAddUpToTheSeason(const loadedWorld& w)
{
    offences out;
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || p->isRetired() || p->getClubId() <= 0) continue;
        int32_t apps = 0, subs = 0, goals = 0, atHisClub = 0;
        for (const careerRow& r : careerRowsOf(*p, w.season)) {
            if (r.season != w.season) continue;
            apps += r.apps, subs += r.subs, goals += r.goals;
            atHisClub += r.club == p->getClubId();
        }
        const int32_t rowsThere = !p->isOnLoan() && p->wasLoanedInSeason(w.season) ? 2 : 1;
        if (apps != p->getAppearances(5) || subs != p->getSubAppearances(5) || goals != p->getGoals(5) ||
            atHisClub != rowsThere)
            out.add(w.playerName(id), " of ", w.clubName(p->getClubId()), ": this season's career rows ", apps, "(", subs,
                    ") apps ", goals, " goals in ", atHisClub, " rows at his club; the season's league and cup ",
                    p->getAppearances(5), "(", p->getSubAppearances(5), ") apps ", p->getGoals(5), " goals");
    }
    return out.text();
}

// A past season's career rows fit the club's season as its history row tells it: a player's
// appearances that season within the league's rounds and a cup run, and the goals of all the
// file's players at a club that season no more than the club scored in the league.
std::string pastCareerRowsWithinTheirSeasons(const loadedWorld& w)
{
    offences out;
    std::map<std::pair<int32_t, int32_t>, int32_t> goalsAt;   // (club, season) -> goals of the rows
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || p->isRetired()) continue;
        std::map<int32_t, int32_t> appsIn;
        for (const careerRow& r : careerRowsOf(*p, w.season)) {
            if (r.season >= w.season) continue;
            appsIn[r.season] += r.apps + r.subs;
            goalsAt[{r.club, r.season}] += r.goals;
            if (r.apps < 0 || r.subs < 0 || r.goals < 0 || r.goals > mostGoalsOfASide * (r.apps + r.subs))
                out.add(w.playerName(id), " season ", r.season, " at ", w.clubName(r.club), ": ", r.apps, "(", r.subs,
                        ") apps ", r.goals, " goals");
        }
        for (const auto& [season, apps] : appsIn)
            if (apps > w.leagueRounds() + mostCupMatches)
                out.add(w.playerName(id), " season ", season, ": ", apps, " appearances in his career rows");
    }
    for (const auto& [key, goals] : goalsAt) {
        const lagstats* row = historyRow(w.club(key.first), key.second);
        if (row && goals > row->getHistoryGoalsFor())
            out.add(w.clubName(key.first), " season ", key.second, ": its players' career rows hold ", goals,
                    " goals, the club scored ", row->getHistoryGoalsFor(), " in the league");
    }
    return out.text();
}

// A league history's top scorer has his goals in his own career: his rows of that season at the
// league's clubs (the clubs whose history rows place them in it that season) hold them (one of them
// at the club the history names), and no player's rows of that season at the league's clubs hold
// more.
std::string topScorersInTheirOwnCareers(const loadedWorld& w)
{
    offences out;
    // (season, league id) -> player id -> goals of his rows that season at the league's clubs.
    std::map<std::pair<int32_t, int32_t>, std::map<int32_t, int32_t>> goalsIn;
    std::set<std::tuple<int32_t, int32_t, int32_t>> rowsAt;   // (player, club, season)
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || p->isRetired()) continue;
        for (const careerRow& r : careerRowsOf(*p, w.season)) {
            const lag* c = w.club(r.club);
            const turnering* l = c && r.season < w.season ? w.leagueIn(*c, r.season) : nullptr;
            if (!l) continue;
            goalsIn[{r.season, l->getId()}][id] += r.goals;
            rowsAt.insert({id, r.club, r.season});
        }
    }
    for (const turnering* l : w.leagues)
        for (const tHistory* h = l->getHistory(); h; h = h->next) {
            if (h->getTopScorerId() < 0) continue;
            const std::string row = l->getName() + " season " + std::to_string(h->getSeason());
            const std::map<int32_t, int32_t>& goals = goalsIn[{h->getSeason(), l->getId()}];
            auto his = goals.find(h->getTopScorerId());
            const int32_t own = his == goals.end() ? 0 : his->second;
            if (own != h->getCount() || !rowsAt.count({h->getTopScorerId(), h->getSecondValue(), h->getSeason()}))
                out.add(row, ": top scorer ", w.playerName(h->getTopScorerId()), " of ", w.clubName(h->getSecondValue()),
                        " with ", h->getCount(), " goals; his career rows of the season at the league's clubs hold ", own,
                        rowsAt.count({h->getTopScorerId(), h->getSecondValue(), h->getSeason()}) ? "" : ", none at that club");
            for (const auto& [id, scored] : goals)
                if (scored > h->getCount())
                    out.add(row, ": ", w.playerName(id), "'s career rows hold ", scored, " goals, more than the top scorer's ",
                            h->getCount());
        }
    return out.text();
}

// A club's player records are held by careers that hold them: goals overall, in a season and
// appearances are the holder's own figures at the club and no career at the club holds more;
// goals in a match, consecutive appearances and consecutive scoring lie within the holder's
// figures at the club, and no current run of the squad is longer.
std::string playerRecordsHeldByCareers(const loadedWorld& w)
{
    offences out;
    const auto careers = careersByClub(w);
    for (const lag* c : w.clubs) {
        const std::string name = w.clubName(c->getId());
        auto found = careers.find(c->getId());
        static const std::map<int32_t, atClub> none;
        const std::map<int32_t, atClub>& at = found == careers.end() ? none : found->second;
        auto of = [&](int32_t player) {
            auto it = at.find(player);
            return it == at.end() ? atClub() : it->second;
        };
        int32_t mostGoals = 0, mostApps = 0, mostInASeason = 0;
        for (const auto& [id, a] : at) {
            mostGoals = std::max(mostGoals, a.goals);
            mostApps = std::max(mostApps, a.apps);
            for (const auto& [season, goals] : a.goalsIn) mostInASeason = std::max(mostInASeason, goals);
        }
        const int32_t overall = c->getRecordHolderCount(lag::mostGoalsOverall);
        const int32_t inSeason = c->getRecordHolderCount(lag::mostGoalsSeason);
        const int32_t apps = c->getRecordHolderCount(lag::mostAppearances);
        const int32_t holderGoals = of(c->getMostGoalsOverallPlayer()).goals;
        if (overall != mostGoals || (mostGoals > 0 && holderGoals != overall))
            out.add(name, ": most goals overall ", overall, " by ", w.playerName(c->getMostGoalsOverallPlayer()),
                    " (his career here ", holderGoals, "); the most any career here holds ", mostGoals);
        auto seasonGoals = of(c->getMostGoalsSeasonPlayer()).goalsIn;
        const int32_t holderSeason = seasonGoals[c->getMostGoalsSeasonNumber()];
        if (inSeason != mostInASeason || (mostInASeason > 0 && holderSeason != inSeason))
            out.add(name, ": most goals in a season ", inSeason, " by ", w.playerName(c->getMostGoalsSeasonPlayer()),
                    " in season ", c->getMostGoalsSeasonNumber(), " (his career there ", holderSeason,
                    "); the most any career here holds in a season ", mostInASeason);
        const int32_t holderApps = of(c->getMostAppearancesPlayer()).apps;
        if (apps != mostApps || (mostApps > 0 && holderApps != apps))
            out.add(name, ": most appearances ", apps, " by ", w.playerName(c->getMostAppearancesPlayer()),
                    " (his career here ", holderApps, "); the most any career here holds ", mostApps);
        if (c->getMostGoalsMatchPlayer() >= 0) {
            const int32_t season = c->getMostGoalsMatchStamp() / 100;
            const int32_t held = of(c->getMostGoalsMatchPlayer()).goalsIn[season];
            if (c->getRecordHolderCount(lag::mostGoalsMatch) > held)
                out.add(name, ": most goals in a match ", c->getRecordHolderCount(lag::mostGoalsMatch), " by ",
                        w.playerName(c->getMostGoalsMatchPlayer()), " in season ", season, ", whose career here holds ",
                        held, " that season");
        }
        int32_t longestStarts = 0, longestScoring = 0;
        for (const auto& [id, p] : w.players)
            if (id > 0 && p->getClubId() == c->getId()) {
                longestStarts = std::max(longestStarts, p->getConsecutiveStarts(true));
                if (!p->isGoalkeeper()) longestScoring = std::max(longestScoring, p->getScoringRun());
            }
        const int32_t consecutive = c->getRecordHolderCount(lag::mostConsecutiveAppearances);
        const int32_t scoring = c->getRecordHolderCount(lag::mostConsecutiveScoring);
        if ((c->getMostConsecutiveAppearancesPlayer() >= 0 &&
             consecutive > of(c->getMostConsecutiveAppearancesPlayer()).apps) || consecutive < longestStarts)
            out.add(name, ": most consecutive appearances ", consecutive, " by ",
                    w.playerName(c->getMostConsecutiveAppearancesPlayer()), " (his career here ",
                    of(c->getMostConsecutiveAppearancesPlayer()).apps, " appearances); a current run of ", longestStarts,
                    " starts");
        if ((c->getMostConsecutiveScoringPlayer() >= 0 && scoring > of(c->getMostConsecutiveScoringPlayer()).goals) ||
            scoring < longestScoring)
            out.add(name, ": most consecutive matches scoring ", scoring, " by ",
                    w.playerName(c->getMostConsecutiveScoringPlayer()), " (his career here ",
                    of(c->getMostConsecutiveScoringPlayer()).goals, " goals); a current scoring run of ", longestScoring);
    }
    return out.text();
}

// The kinds of sequence in file order: whether a result continues it.
bool continuesRun(int32_t kind, int32_t gf, int32_t ga)
{
    switch (kind) {
    case lag::runWin: return gf > ga;
    case lag::runDraw: return gf == ga;
    case lag::runLosing: return gf < ga;
    case lag::runUnbeaten: return gf >= ga;
    case lag::runWinless: return gf <= ga;
    case lag::runGoalscoring: return gf > 0;
    case lag::runWithoutScoring: return gf == 0;
    default: return ga == 0;
    }
}

// The current sequences are the runs the season's matches end with; a sequence record is no
// shorter than any run of this season, and a record of one past season fits that season: no
// longer than its results allow (a winless run within its draws and defeats) and run in weeks in
// which the club plays as many matches, starting and ending in a week it plays (of a past season
// the weeks of the rounds of the league its history row places it in: every season has the same
// calendar).
std::string sequenceRecordsFitTheResults(const loadedWorld& w)
{
    static const char* const names[] = {"", "win", "draw", "losing", "unbeaten", "winless", "goalscoring",
                                        "without scoring", "clean sheet"};
    offences out;
    for (const lag* c : w.clubs) {
        const std::string name = w.clubName(c->getId());
        const std::vector<clubMatch>& matches = w.matchesOf.at(c->getId());
        const std::vector<int32_t>& weeks = w.matchWeeksOf.count(c->getId()) ? w.matchWeeksOf.at(c->getId())
                                                                             : std::vector<int32_t>();
        for (int32_t kind = lag::runWin; kind <= lag::runCleanSheet; ++kind) {
            int32_t run = 0, longest = 0;
            for (const clubMatch& m : matches) {
                run = continuesRun(kind, m.goalsFor, m.goalsAgainst) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            const int32_t length = c->getRunRecord(kind, 1);
            if (c->getRunLength(kind, 0) != run || length < longest)
                out.add(name, " ", names[kind], ": current run ", c->getRunLength(kind, 0), ", record ", length,
                        "; this season's matches end with a run of ", run, ", the longest ", longest);
            if (length <= 0) continue;
            const int32_t fromSeason = c->getRunRecord(kind, 2), fromWeek = c->getRunRecord(kind, 3);
            const int32_t toSeason = c->getRunRecord(kind, 4), toWeek = c->getRunRecord(kind, 5);
            if (fromSeason != toSeason) continue;
            const std::string what = name + " longest " + names[kind] + " run " + std::to_string(length) + " (weeks " +
                                     std::to_string(fromWeek) + "-" + std::to_string(toWeek) + ", season " +
                                     std::to_string(fromSeason) + ")";
            const turnering* then = fromSeason < w.season && historyRow(c, fromSeason) ? w.leagueIn(*c, fromSeason) : nullptr;
            const auto rounds = then ? w.roundWeeksOf.find(then->getId()) : w.roundWeeksOf.end();
            const std::vector<int32_t>& played =
                rounds == w.roundWeeksOf.end() ? weeks : std::vector<int32_t>(rounds->second.begin(), rounds->second.end());
            const int32_t inSpan = int32_t(std::count_if(played.begin(), played.end(),
                                                         [&](int32_t wk) { return wk >= fromWeek && wk <= toWeek; }));
            const bool edges =
                std::count(played.begin(), played.end(), fromWeek) && std::count(played.begin(), played.end(), toWeek);
            if (inSpan < length || !edges)
                out.add(what, ": the club plays ", inSpan, " matches in those weeks",
                        edges ? std::string() : ", and none in its first or last week");
            const lagstats* row = historyRow(c, fromSeason);
            if (fromSeason >= w.season || !row) continue;
            const int32_t p = row->getHistoryPlayed(), won = row->getHistoryWon(), drawn = row->getHistoryDrawn();
            const int32_t lost = p - won - drawn;
            const int32_t most[9] = {0, won, drawn, lost, won + drawn, drawn + lost, p, p, p};
            if (length > most[kind])
                out.add(what, ": that season it played ", p, " (W", won, " D", drawn, " L", lost, ")");
        }
    }
    return out.text();
}

// This season's highest and lowest league positions are the club's best and worst place in the
// table after each round it has played (clubs level on points, goal difference and goals may
// stand either way round).
std::string positionsOfThisSeasonFromTheTable(const loadedWorld& w)
{
    offences out;
    for (const turnering* l : w.leagues) {
        std::map<int32_t, std::vector<const fixtures*>> byRound;
        for (const auto& f : w.leagueFixtures)
            if (f->isPlayed() && f->getCompetitionId() == l->getId() && f->getRound() <= 90)
                byRound[f->getRound()].push_back(f.get());
        const std::vector<const lag*> clubs = w.clubsOf(*l);
        std::map<int32_t, tally> table;
        // club -> (best, worst) of the places it may hold after each round, each a range.
        std::map<int32_t, std::pair<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>>> range;
        for (const auto& [round, played] : byRound) {
            for (const fixtures* f : played) {
                table[f->getHomeClubId()].count(f->getHomeGoals(), f->getAwayGoals(), false);
                table[f->getAwayClubId()].count(f->getAwayGoals(), f->getHomeGoals(), false);
            }
            auto key = [&](int32_t id) {
                const tally& t = table[id];
                return std::make_tuple(t.points(), t.goalsFor - t.goalsAgainst, t.goalsFor);
            };
            for (const lag* c : clubs) {
                if (table[c->getId()].played == 0) continue;
                int32_t ahead = 0, level = 0;
                for (const lag* o : clubs) {
                    if (o == c) continue;
                    ahead += key(o->getId()) > key(c->getId());
                    level += key(o->getId()) == key(c->getId());
                }
                auto it = range.find(c->getId());
                if (it == range.end()) {
                    range[c->getId()] = {{ahead + 1, ahead + 1 + level}, {ahead + 1, ahead + 1 + level}};
                    continue;
                }
                auto& [best, worst] = it->second;
                best = {std::min(best.first, ahead + 1), std::min(best.second, ahead + 1 + level)};
                worst = {std::max(worst.first, ahead + 1), std::max(worst.second, ahead + 1 + level)};
            }
        }
        for (const lag* c : clubs) {
            const int32_t highest = c->getHighestLeaguePosition(), lowest = c->getLowestLeaguePosition();
            auto it = range.find(c->getId());
            if (it == range.end()) {
                if (highest != 255 || lowest != 255)
                    out.add(w.clubName(c->getId()), ": highest ", highest, ", lowest ", lowest,
                            " this season before its first league match");
                continue;
            }
            const auto& [best, worst] = it->second;
            if (highest < best.first || highest > best.second || lowest < worst.first || lowest > worst.second)
                out.add(w.clubName(c->getId()), ": highest league position this season ", highest, ", lowest ", lowest,
                        "; the table after each round it played gives ", best.first, "-", best.second, " and ",
                        worst.first, "-", worst.second);
        }
    }
    return out.text();
}

// A player's current sequences are those of his club's league and cup matches as the match files
// hold them: his run of starts back from the club's latest match, and back from his latest
// appearance his run of appearances with a goal or without one (a keeper's without a goal
// against or with one).
std::string currentSequencesFromTheMatchesPlayed(const loadedWorld& w)
{
    struct played {
        std::set<int32_t> started[2], cameOn[2];
        std::map<int32_t, int32_t> goals;   // scorer -> goals
    };
    std::map<int32_t, played> byNumber;
    std::set<int32_t> competitions;
    for (const auto& [club, matches] : w.matchesOf)
        for (const clubMatch& m : matches) competitions.insert(m.competition);
    for (int32_t competition : competitions) {
        match m;
        m.setGameInfo(w.store.gameInfo.get());
        if (!openMatchFile(m, competition)) continue;
        while (readMatch(m)) {
            played& p = byNumber[m.getMatchNumber()];
            for (int side = 0; side < 2; ++side)
                for (const rfc_lineUp* e = m.getLineUp(side == 0 ? 1 : 2); e; e = static_cast<const rfc_lineUp*>(e->next)) {
                    if (e->getShirtNumber() <= 11) p.started[side].insert(e->getPlayerId());
                    else if (e->getMinuteOn() > 0) p.cameOn[side].insert(e->getPlayerId());
                }
            for (const rfc_maal* g = m.getGoals(); g; g = g->nextGoal()) ++p.goals[g->getScorerId()];
        }
    }
    offences out;
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || !w.club(p->getClubId())) continue;
        int32_t starts = 0, runs[2] = {0, 0};
        int32_t which = -1;   // the run the latest appearance counts in: 0 the first, 1 the second
        bool open[2] = {true, true};
        const std::vector<clubMatch>& matches = w.matchesOf.at(p->getClubId());
        bool startsOpen = true, missing = false;
        for (auto m = matches.rbegin(); m != matches.rend(); ++m) {
            auto it = byNumber.find(m->number);
            if (it == byNumber.end()) {
                missing = true;
                break;
            }
            const played& game = it->second;
            const int side = m->home ? 0 : 1;
            const bool started = game.started[side].count(id) > 0;
            if (startsOpen && started) ++starts;
            else startsOpen = false;
            if (!started && !game.cameOn[side].count(id)) continue;
            const bool mark = p->isGoalkeeper() ? m->goalsAgainst == 0 : game.goals.count(id) > 0;
            const int32_t run = mark ? 0 : 1;
            if (which < 0) which = run;
            if (run == which && open[which]) ++runs[which];
            else open[which] = false;
        }
        if (missing) {
            out.add(w.playerName(id), ": a match of ", w.clubName(p->getClubId()), " is not in its match file");
            continue;
        }
        if (p->getScoringRun() != runs[0] || p->getBlankRun() != runs[1] || p->getConsecutiveStarts(false) != starts)
            out.add(w.playerName(id), p->isGoalkeeper() ? " (keeper)" : "", " of ", w.clubName(p->getClubId()),
                    ": sequences ", p->getScoringRun(), ", ", p->getBlankRun(), ", consecutive starts ",
                    p->getConsecutiveStarts(false), "; his club's matches give ", runs[0], ", ", runs[1], ", ", starts);
    }
    return out.text();
}

// The league's highest average ratings are the players' own league averages (thousandths), of
// players rated in at least half their club's league matches, and no such player of the league
// with a higher average is left out.
std::string averageRatingsAreThePlayersOwn(const loadedWorld& w)
{
    offences out;
    auto averageOf = [](const spiller& p) {
        const stats* s = p.getLeagueStats();
        return s && s->getRatedMatches() > 0 ? s->getRatingTotal() * 1000 / s->getRatedMatches() : -1;
    };
    for (const turnering* l : w.leagues) {
        std::set<int32_t> listed;
        int32_t entries = 0, lowest = -1;
        for (const tStats* e = l->getStatsList(turnering::highestAverageRating); e; e = e->next) {
            ++entries;
            listed.insert(e->getId());
            lowest = e->getValue();
            const spiller* p = w.player(e->getId());
            const int32_t own = p ? averageOf(*p) : -1;
            if (e->getValue() != own)
                out.add(l->getName(), ": ", w.playerName(e->getId()), " average rating ", e->getValue(), ", his own ", own);
        }
        for (const lag* c : w.clubsOf(*l)) {
            auto it = w.leagueTally.find(c->getId());
            const int32_t played = it == w.leagueTally.end() ? 0 : it->second.played;
            for (const auto& [id, p] : w.players) {
                if (id <= 0 || p->getClubId() != c->getId() || listed.count(id) || p->isOnLoan() ||
                    w.movedThisSeason.count(id))
                    continue;
                const int32_t own = averageOf(*p);
                const bool regular = 2 * p->getAppearances(2) >= played;
                if (own > 0 && regular && (entries < 10 || own > lowest))
                    out.add(l->getName(), ": ", w.playerName(id), " average rating ", own, " in ", p->getAppearances(2),
                            " of ", played, " league matches is not listed (the last listed ", lowest, ")");
            }
        }
    }
    return out.text();
}

// ---- Money ---------------------------------------------------------------------------------------------

// Allocate Finances shows each facility's weekly maintenance (whole euro, the stadium's by its
// seats); Income and Expenses this week's maintenance costs (thousands): the same money.
std::string oneMaintenanceFigure(const loadedWorld& w)
{
    offences out;
    for (const auto& [id, details] : detailsOfClubs(w, out)) {
        const lag* c = w.club(id);
        int64_t facilitiesCost = facilityMaintenanceCost(1, c->getStadiumCapacity());
        for (int32_t type = 2; type <= 5; ++type) {
            const facility* f = details->getFacilities().findByType(type);
            if (f) facilitiesCost += facilityMaintenanceCost(type, f->getLevel());
        }
        const int64_t expense = int64_t(details->getThisWeek().getMaintenanceCosts()) * 1000;
        if (w.week > 1 && (expense < facilitiesCost - 500 || expense > facilitiesCost + 500))
            out.add(w.clubName(id), ": this week's maintenance costs ", expense, ", its facilities' maintenance ",
                    facilitiesCost, " a week");
    }
    return out.text();
}

// The overview's broadcast panel shows the league's match fee and the live TV appearances; the
// season's broadcast revenue is the one times the other, and this week's a whole number of fees.
std::string broadcastRevenueFromLiveTv(const loadedWorld& w)
{
    offences out;
    for (const auto& [id, details] : detailsOfClubs(w, out)) {
        const lag* c = w.club(id);
        const turnering* league = w.leagueOf(*c);
        if (!league) continue;
        const int64_t fee = leagueMatchFee(*league) / 1000;
        const int32_t appearances = details->getFinance().getLiveTvAppearances();
        auto it = w.leagueTally.find(id);
        const int32_t played = it == w.leagueTally.end() ? 0 : it->second.played;
        const int64_t season = details->getThisSeason().getBroadcastRevenue();
        const int64_t week = details->getThisWeek().getBroadcastRevenue();
        if (appearances < 0 || appearances > played || season != fee * appearances || (fee > 0 && week % fee != 0) ||
            week > season)
            out.add(w.clubName(id), ": broadcast revenue ", season, " 000 this season and ", week,
                    " 000 this week from ", appearances, " live TV appearances in ", played,
                    " league matches at a match fee of ", fee, " 000");
    }
    return out.text();
}

// The transfer page's list and the season's totals: a club's transfer spending and income this
// season are the fees of this season's transfers the data file lists for it; a player who came
// from no club (shown as a free transfer) cost nothing.
std::string transferTotalsAreTheListedTransfers(const loadedWorld& w)
{
    offences out;
    std::map<int32_t, int64_t> spent, received;
    for (const transferHeader* h = w.store.dataFile ? w.store.dataFile->getTransferSections() : nullptr; h;
         h = static_cast<const transferHeader*>(h->next))
        for (const transfers* t = h->getTransfers(); t; t = static_cast<const transfers*>(t->next)) {
            if (t->getSellingClubId() == -1 && t->getFee() > 0)
                out.add(w.playerName(t->getPlayerId()), " came from no club for a fee of ", t->getFee(), " 000 (",
                        stampText(h->getSeason() * 100 + h->getWeek()), ")");
            if (h->getSeason() != w.season || t->getFee() <= 0) continue;
            spent[t->getBuyingClubId()] += t->getFee();
            received[t->getSellingClubId()] += t->getFee();
        }
    for (const lag* c : w.clubs)
        if (c->getTransferSpending() != spent[c->getId()] || c->getTransferIncome() != received[c->getId()])
            out.add(w.clubName(c->getId()), ": transfer spending ", c->getTransferSpending(), " 000 and income ",
                    c->getTransferIncome(), " 000 this season; its listed transfers of the season ", spent[c->getId()],
                    " 000 and ", received[c->getId()], " 000");
    return out.text();
}

// Fees on the scale of the players' estimated values (as the player pages show them): this
// season's listed transfers and the clubs' record fees within a factor of three of the player's
// value, an add-on fee no more than his value.
std::string feesNearEstimatedValues(const loadedWorld& w)
{
    offences out;
    constexpr int32_t factor = 3;
    auto check = [&](const std::string& what, int32_t playerId, int32_t fee) {
        const spiller* p = w.player(playerId);
        if (!p || p->getClubId() == -5) return;
        const int32_t value = p->getEstimatedValue();
        if (fee * factor < value || fee > value * factor)
            out.add(what, " of ", w.playerName(playerId), ": ", fee, " 000, his estimated value ", value, " 000");
    };
    for (const transferHeader* h = w.store.dataFile ? w.store.dataFile->getTransferSections() : nullptr; h;
         h = static_cast<const transferHeader*>(h->next))
        for (const transfers* t = h->getTransfers(); t; t = static_cast<const transfers*>(t->next))
            if (h->getSeason() == w.season && t->getFee() > 0)
                check("the transfer in " + stampText(h->getSeason() * 100 + h->getWeek()), t->getPlayerId(), t->getFee());
    for (const lag* c : w.clubs)
        for (int32_t kind : {1, 2})
            if (c->getRecordTransferPlayer(kind) >= 0)
                check(w.clubName(c->getId()) + (kind == 1 ? "'s record sale" : "'s record purchase"),
                      c->getRecordTransferPlayer(kind), c->getRecordTransferFee(kind));
    offences none;
    for (const auto& [id, details] : detailsOfClubs(w, none))
        for (const qvFuturePayments* list : {details->getIncomingPayments(), details->getOutgoingPayments()})
            for (const qvFuturePayments* f = list; f; f = static_cast<const qvFuturePayments*>(f->next)) {
                const spiller* p = w.player(f->getPlayerId());
                if (f->getKind() == 2 && p && (f->getAmount() <= 0 || f->getAmount() > p->getEstimatedValue()))
                    out.add(w.clubName(id), ": an add-on fee of ", f->getAmount(), " 000 for ",
                            w.playerName(f->getPlayerId()), ", estimated value ", p->getEstimatedValue(), " 000");
            }
    return out.text();
}

// Wages rise with ability: no player earns (or, without a club, asks) more than one whose
// average rating is at least four pips higher.
std::string wagesRiseWithAbility(const loadedWorld& w)
{
    offences out;
    constexpr int32_t fourPips = 8000;
    struct pay {
        int32_t id, rating, wage;
    };
    std::vector<pay> all;
    for (const auto& [id, p] : w.players) {
        if (id <= 0) continue;
        if (p->getClubId() > 0 && w.club(p->getClubId()))
            all.push_back({id, p->getAverageRating(), p->getWage()});
        else if (p->getClubId() == -1)
            all.push_back({id, p->getAverageRating(), p->getWageDemand()});
    }
    std::sort(all.begin(), all.end(), [](const pay& a, const pay& b) { return a.rating < b.rating; });
    // The best paid of those at least four pips below each player.
    std::size_t below = 0;
    const pay* bestBelow = nullptr;
    for (const pay& q : all) {
        for (; below < all.size() && all[below].rating + fourPips <= q.rating; ++below)
            if (!bestBelow || all[below].wage > bestBelow->wage) bestBelow = &all[below];
        if (bestBelow && bestBelow->wage > q.wage)
            out.add(w.playerName(bestBelow->id), " rated ", bestBelow->rating / 1000, " earns ", bestBelow->wage,
                    " a week, ", w.playerName(q.id), " rated ", q.rating / 1000, " ", q.wage);
    }
    return out.text();
}

// A scout's wage is about what a scout of his rating asks (the wage demand the hiring pages show).
std::string scoutWagesByRating(const loadedWorld& w)
{
    offences out;
    for (const auto& [id, details] : detailsOfClubs(w, out))
        for (const staff* s = details->getScouts(); s; s = static_cast<const staff*>(s->next)) {
            const int32_t demand = s->getWageDemand();
            if (s->getWage() * 5 < demand * 4 || s->getWage() * 4 > demand * 5)
                out.add(w.clubName(id), ": scout ", s->getFullName(), " rated ", s->getRating(), " earns ", s->getWage(),
                        ", a scout of his rating asks ", demand);
        }
    return out.text();
}

// Skills on the scale the rating pips show (one pip at 12, twenty at 48): the players' pips take
// many values, few players fill the bar, few skills pass its end; within each squad the best
// player shows more pips than the weakest, and a top division's squads are better than the
// division's below; youth players are rated on the same scale.
std::string skillsAcrossThePipScale(const loadedWorld& w)
{
    offences out;
    std::set<int> pipCounts;
    int32_t players = 0, fullBars = 0, skills = 0, pastTheEnd = 0;
    std::map<int32_t, std::pair<int, int>> squadPips;   // club id -> fewest, most
    std::map<int32_t, std::pair<int64_t, int32_t>> byLevel;   // division -> rating sum, players
    for (const auto& [id, p] : w.players) {
        const lag* c = w.club(p->getClubId());
        if (id <= 0 || !c) continue;
        const int pips = ratingPipCount(p->getAverageRating(), 1);
        pipCounts.insert(pips);
        ++players;
        fullBars += pips == 20;
        for (int32_t skill = 0; skill <= 27; ++skill)
            if (p->getSkill(skill) > 0) {
                ++skills;
                pastTheEnd += p->getSkill(skill) > 48;
            }
        auto& range = squadPips.try_emplace(c->getId(), pips, pips).first->second;
        range = {std::min(range.first, pips), std::max(range.second, pips)};
        auto& level = byLevel[c->getLeagueDivision()];
        level.first += p->getAverageRating();
        ++level.second;
    }
    if (pipCounts.size() < 8 || fullBars * 20 > players || pastTheEnd * 20 > skills)
        out.add(players, " players show ", pipCounts.size(), " different pip counts, ", fullBars, " a full bar; ",
                pastTheEnd, " of ", skills, " skills past the bar's end (48)");
    for (const auto& [club, range] : squadPips)
        if (range.second - range.first < 3)
            out.add(w.clubName(club), ": its players show ", range.first, " to ", range.second, " pips");
    // Youth players rated on the same scale: no more than the bar holds, their potential above it.
    offences none;
    for (const auto& [id, details] : detailsOfClubs(w, none))
        for (const youthPlayer* y = details->getYouthPlayers(); y; y = static_cast<const youthPlayer*>(y->next))
            if (y->getCurrentRating() > 48 || y->getPotential() < y->getCurrentRating())
                out.add(w.clubName(id), ": youth player ", y->getFirstName(), " ", y->getLastName(), " rated ",
                        y->getCurrentRating(), ", potential ", y->getPotential());
    for (auto level = byLevel.begin(); level != byLevel.end() && std::next(level) != byLevel.end(); ++level) {
        const auto& lower = std::next(level)->second;
        if (level->second.first / level->second.second <= lower.first / lower.second)
            out.add("division ", level->first, " averages ", level->second.first / level->second.second,
                    ", the division below ", lower.first / lower.second);
    }
    return out.text();
}

// ---- The table -------------------------------------------------------------------------------------------

// A club's money as its details file tells it (thousands of euro): this week's wages are its
// squad's wage bill, this season's transfers are the club's transfer totals, and the balance at
// the start of each week of the season steps by that week's profit: the history ends at the
// club's balance, the last step is this week's profit and the steps add up to the season's.
std::string financesAddUp(const loadedWorld& w)
{
    offences out;
    for (const auto& [clubId, own] : detailsOfClubs(w, out)) {
        const lag* c = w.club(clubId);
        const std::string name = w.clubName(clubId);
        const teamDetails& details = *own;
        int64_t bill = 0;
        for (const auto& [id, p] : w.players)
            if (p->getClubId() == c->getId()) bill += p->getWage();
        const int64_t wages = details.getThisWeek().getPlayerWages();
        if (wages < bill / 1000 - 1 || wages > bill / 1000 + 1)
            out.add(name, ": this week's wages ", wages, " 000 against a wage bill of ", bill, " euro");
        const incomeExpenses& season = details.getThisSeason();
        if (season.getTransfersOut() != c->getTransferSpending() || season.getTransfersIn() != c->getTransferIncome())
            out.add(name, ": this season's transfers ", season.getTransfersOut(), " out and ", season.getTransfersIn(),
                    " in, the club's totals ", c->getTransferSpending(), " and ", c->getTransferIncome());
        std::vector<int32_t> balances;
        for (const balanceHistory* b = details.getFinance().getBalanceHistory(); b;
             b = static_cast<const balanceHistory*>(b->next)) {
            if (b->getPeriod() != int32_t(balances.size()) + 1)
                out.add(name, ": the balance history's point ", balances.size() + 1, " is of week ", b->getPeriod());
            balances.push_back(b->getBalance());
        }
        if (int32_t(balances.size()) != w.week)
            out.add(name, ": ", balances.size(), " balance points in week ", w.week);
        if (balances.empty()) continue;
        if (balances.back() != c->getBalance())
            out.add(name, ": the balance history ends at ", balances.back(), " 000, the balance is ", c->getBalance(),
                    " 000");
        if (balances.size() > 1 && balances.back() - balances[balances.size() - 2] != details.getThisWeek().getProfit())
            out.add(name, ": last week's balance step ", balances.back() - balances[balances.size() - 2],
                    " 000, this week's profit ", details.getThisWeek().getProfit(), " 000");
        if (int64_t(balances.back()) - balances.front() != details.getThisSeason().getProfit())
            out.add(name, ": the balance went from ", balances.front(), " 000 to ", balances.back(),
                    " 000 over the season, the season's profit is ", details.getThisSeason().getProfit(), " 000");
    }
    return out.text();
}

// Scores a real season has: 2.3 to 3.2 goals a league match on average, as football's leagues
// score (give or take a sample's spread: a match's goals vary by some 1.7), and no club's own
// record of goals in a match above its league's record.
std::string scoresOfARealSeason(const loadedWorld& w)
{
    offences out;
    int64_t goals = 0, matches = 0;
    for (const auto& [id, list] : w.matchesOf)
        for (const clubMatch& m : list)
            if (m.league) {
                goals += m.goalsFor;
                ++matches;
            }
    // Each match is counted from both sides.
    if (!meanInRange(double(goals), matches / 2, 2.3, 3.2, 1.7))
        out.add(goals, " goals in ", matches / 2, " league matches");
    for (const turnering* l : w.leagues)
        for (const lag* c : w.clubsOf(*l))
            if (c->getRecordHolderCount(lag::mostGoalsMatch) > l->getMostGoalsCount())
                out.add(w.clubName(c->getId()), ": most goals in a match ", c->getRecordHolderCount(lag::mostGoalsMatch),
                        ", the league's record ", l->getMostGoalsCount());
    return out.text();
}

// ---- Cups, training, youth and managers ----------------------------------------------------------

// A cup's statistics lists come from the cup's own matches: each club's goal average and clean
// sheets as its played matches of the cup give them, and no club left out of the clean sheets
// with more than the last one listed.
std::string cupListsFromTheCupsMatches(const loadedWorld& w)
{
    offences out;
    for (const auto& [id, t] : w.competitionById) {
        if (!t->isCup()) continue;
        std::map<int32_t, tally> cup;
        for (const auto& f : w.cupFixtures)
            if (f->isPlayed() && f->getCompetitionId() == id) {
                cup[f->getHomeClubId()].count(f->getHomeGoals(), f->getAwayGoals(), false);
                cup[f->getAwayClubId()].count(f->getAwayGoals(), f->getHomeGoals(), false);
            }
        for (const tStats* e = t->getStatsList(turnering::highestGoalAverage); e; e = e->next) {
            auto it = cup.find(e->getId());
            const int32_t average = it == cup.end() ? -1 : it->second.goalsFor * 1000 / it->second.played;
            if (e->getValue() != average)
                out.add(t->getName(), " goal average of ", w.clubName(e->getId()), " ", e->getValue(),
                        ", its cup matches give ", average);
        }
        std::set<int32_t> listed;
        int32_t fewest = 0, entries = 0;
        for (const tStats* e = t->getStatsList(turnering::mostCleanSheets); e; e = e->next) {
            listed.insert(e->getId());
            fewest = e->getValue();
            ++entries;
            auto it = cup.find(e->getId());
            const int32_t clean = it == cup.end() ? 0 : it->second.cleanSheets;
            if (e->getValue() != clean || clean < 1)
                out.add(t->getName(), " clean sheets of ", w.clubName(e->getId()), " ", e->getValue(),
                        ", its cup matches give ", clean);
        }
        for (const auto& [club, tally] : cup)
            if (!listed.count(club) && tally.cleanSheets > 0 && (entries < 20 || tally.cleanSheets > fewest))
                out.add(t->getName(), ": ", w.clubName(club), " kept ", tally.cleanSheets,
                        " clean sheets in the cup and is not in its list of ", entries);
    }
    return out.text();
}

// The training pages read one record of changes: each rise or fall of a rating or a potential
// lies in a week already trained (one week ago or more, never "- weeks ago"), and within the eight
// weeks the rating changes page lists, the player's own skill changes of those weeks go the same
// way on the player development page. The home page's development by week is the squad's net
// skill changes of each week of this season.
std::string trainingPagesFromOneRecordOfChanges(const loadedWorld& w)
{
    offences out;
    const gameInfo& info = *w.store.gameInfo;
    int32_t listed = 0;
    for (const auto& [clubId, own] : detailsOfClubs(w, out)) {
        const lag* c = w.club(clubId);
        const std::string name = w.clubName(clubId);
        const teamDetails& details = *own;
        std::vector<int32_t> development(std::max(0, w.week - 1), 0);
        for (const qvRatingChange* r = details.getRatingChanges(); r; r = static_cast<const qvRatingChange*>(r->next)) {
            const int32_t age = weeksBetween(r->getWeek(), r->getSeason(), w.week, w.season, w.weeksPerSeason);
            const int32_t magnitude = std::abs(r->getChangeCode());
            if (magnitude != 10 && magnitude != 11) {
                if (r->getSeason() == w.season && r->getWeek() >= 1 && r->getWeek() < w.week)
                    development[r->getWeek() - 1] += r->getChangeCode() > 0 ? 1 : -1;
                continue;
            }
            const spiller* p = w.player(r->getPlayerId());
            if (age < 1)
                out.add(name, ": ", magnitude == 10 ? "rating" : "potential", " change of ", w.playerName(r->getPlayerId()),
                        " ", age, " weeks ago");
            if (age > 8 || !p || p->getClubId() != c->getId()) continue;
            ++listed;
            const int32_t skills = details.countSkillChanges(info, r->getPlayerId(), 8);
            if (skills == 0 || (skills > 0) != (r->getChangeCode() > 0))
                out.add(name, ": ", w.playerName(r->getPlayerId()), "'s ", magnitude == 10 ? "rating" : "potential",
                        r->getChangeCode() > 0 ? " rose " : " fell ", age, " weeks ago, his skill changes of eight weeks ",
                        skills);
        }
        std::vector<int32_t> shown;
        for (const qvBaseObject* e = details.getByteListB(); e; e = e->next)
            shown.push_back(int8_t(static_cast<const qvSmallIntList*>(e)->getValue()));
        if (shown != development) {
            std::ostringstream weeks;
            for (std::size_t k = 0; k < std::max(shown.size(), development.size()); ++k)
                weeks << " " << (k < shown.size() ? std::to_string(shown[k]) : "_") << "/"
                      << (k < development.size() ? std::to_string(development[k]) : "_");
            out.add(name, ": development by week (shown/skill changes):", weeks.str());
        }
    }
    if (listed == 0) out.add("no club lists a rating change of the last eight weeks");
    return out.text();
}

// A youth player's key skills are skills of his position: goalkeeping ones (17-27, and those
// both kinds share) for a goalkeeper, outfield ones (0-16) for everyone else.
std::string youthKeySkillsFitThePosition(const loadedWorld& w)
{
    offences out;
    auto shared = [](int32_t skill) { return skill == 6 || skill == 7 || skill == 12 || skill == 14; };
    offences none;
    for (const auto& [clubId, details] : detailsOfClubs(w, none)) {
        const lag* c = w.club(clubId);
        for (const youthPlayer* y = details->getYouthPlayers(); y; y = static_cast<const youthPlayer*>(y->next)) {
            if (y->getKeySkill(1) == youthPlayer::noSkill)
                out.add(w.clubName(c->getId()), " youth ", y->getFullName(), ": no key skill");
            for (int32_t n = 1; n <= 3; ++n) {
                const int32_t skill = y->getKeySkill(n);
                if (skill == youthPlayer::noSkill) continue;
                const bool fits = y->isGoalkeeper() ? skill >= 17 || shared(skill) : skill <= 16;
                if (!fits)
                    out.add(w.clubName(c->getId()), " youth ", y->getFullName(), y->isGoalkeeper() ? " (goalkeeper)" : "",
                            ": key skills ", y->getKeySkillsText());
            }
        }
    }
    return out.text();
}

// An academy brings on boys of its own country above all: over the world's academies at least half
// of the youth players are of their club's nation (an academy drawing from every nation alike has
// about one in two hundred).
std::string academiesAreMostlyLocal(const loadedWorld& w)
{
    offences out;
    offences none;
    int32_t youth = 0, local = 0;
    std::map<int32_t, int32_t> foreignByNation;
    for (const auto& [clubId, details] : detailsOfClubs(w, none)) {
        const lag* c = w.club(clubId);
        const turnering* league = c ? w.leagueOf(*c) : nullptr;
        if (!league) continue;
        for (const youthPlayer* y = details->getYouthPlayers(); y; y = static_cast<const youthPlayer*>(y->next)) {
            ++youth;
            if (y->getNationality() == league->getNation())
                ++local;
            else
                ++foreignByNation[y->getNationality()];
        }
    }
    if (youth == 0) out.add("no academy holds a youth player");
    if (2 * local < youth)
        out.add(local, " of ", youth, " youth players are of their club's nation; the others come from ",
                foreignByNation.size(), " nations");
    return out.text();
}

// Every manager has a name; every club's manager is in the managers file, at that club, under the
// name the clubs file stores for him.
std::string everyManagerNamed(const loadedWorld& w)
{
    offences out;
    std::map<int32_t, const manager*> byId;
    for (const auto& m : w.managers) {
        byId[m->getId()] = m.get();
        if (m->getName().empty()) out.add("manager ", m->getId(), " of ", w.clubName(m->getClubId()), " has no name");
    }
    for (const lag* c : w.clubs) {
        if (!c->hasManager()) continue;
        auto m = byId.find(c->getManagerId());
        if (m == byId.end() || m->second->getClubId() != c->getId() || m->second->getName() != c->getStoredManagerName())
            out.add(w.clubName(c->getId()), " names manager ", c->getManagerId(), " \"", c->getStoredManagerName(),
                    "\", the managers file ", m == byId.end() ? std::string("does not hold him")
                                                 : "has \"" + m->second->getName() + "\" at " + w.clubName(m->second->getClubId()));
    }
    return out.text();
}

// The game as the server serves the account: its club's manager is the account's manager by name
// ("Demo Manager" for the demo account), with his own record in the managers file (the club's,
// appointed no later than now; a newcomer who signed up appointed this week, with no games yet),
// and the clubs file names him.
std::string clubRunByTheAccountsManager(const loadedWorld& w)
{
    offences out;
    const lag* own = w.club(w.ownClub());
    if (!own) return "no club of the account (" + std::to_string(w.ownClub()) + ")";
    const manager* his = nullptr;
    for (const auto& m : w.managers)
        if (m->getId() == own->getManagerId()) his = m.get();
    const int32_t appointed = his ? his->getAppointedSeason() * 100 + his->getAppointedWeek() : 0;
    if (!his || his->getName() != w.accountManager || own->getStoredManagerName() != w.accountManager)
        out.add(w.clubName(own->getId()), " names manager ", own->getManagerId(), " \"", own->getStoredManagerName(),
                "\", his record ", his ? "\"" + his->getName() + "\"" : std::string("missing"));
    else if (his->getClubId() != own->getId() || appointed > w.turn() || his->getAppointedSeason() < 1 ||
             (w.newcomer && (appointed != w.turn() || his->getGames() != 0)))
        out.add(w.accountManager, " runs ", w.clubName(his->getClubId()), ", appointed ", stampText(appointed), " with ",
                his->getGames(), " games");
    int32_t named = 0;
    for (const auto& m : w.managers) named += m->getName() == w.accountManager;
    if (named != 1) out.add(named, " managers named ", w.accountManager);
    return out.text();
}

// A manager's games fit his seasons: an earlier career elsewhere over the seasons before the one
// he came in, each no more matches than a season holds; then his club's matches since his
// appointment: of each past season its league matches from his week on (its history row's, no
// more than the rounds after his week of the league it played in, as this season's schedule dates
// them: every season has the same calendar) and the cup finals it played, and this season its matches from his week
// on (the most any club played, when he has no club). His goals within what those games allow.
std::string managerGamesWithinHisSeasons(const loadedWorld& w)
{
    offences out;
    int32_t busiest = 0;
    for (const auto& [id, matches] : w.matchesOf) busiest = std::max(busiest, int32_t(matches.size()));
    for (const auto& m : w.managers) {
        const int32_t season = std::max(1, std::min(m->getAppointedSeason(), w.season)), week = m->getAppointedWeek();
        int32_t most = w.seasonMatches() * (season - 1);
        const lag* club = w.club(m->getClubId());
        if (!club) {
            most += w.seasonMatches() * (w.season - season) + busiest;
        } else {
            for (int32_t past = season; past < w.season; ++past) {
                const lagstats* row = historyRow(club, past);
                int32_t league = row ? row->getHistoryPlayed() : 0;
                if (past == season) {
                    int32_t after = 0;
                    const turnering* then = row ? w.leagueIn(*club, past) : nullptr;
                    auto rounds = then ? w.roundWeeksOf.find(then->getId()) : w.roundWeeksOf.end();
                    auto weeks = w.leagueWeeksOf.find(club->getId());
                    if (rounds != w.roundWeeksOf.end())
                        for (int32_t at : rounds->second) after += at >= week;
                    else
                        for (int32_t at : weeks == w.leagueWeeksOf.end() ? std::vector<int32_t>() : weeks->second)
                            after += at >= week;
                    league = std::min(league, after);
                }
                most += league;
                for (const auto& [id, t] : w.competitionById)
                    for (const tHistory* h = t->isCup() ? t->getHistory() : nullptr; h; h = h->next)
                        most += h->getSeason() == past && (h->getWinner() == club->getId() || h->getRunnerUp() == club->getId());
            }
            for (const clubMatch& played : w.matchesOf.at(club->getId())) most += season < w.season || played.week >= week;
        }
        if (m->getGames() < 0 || m->getGames() > most || m->getGoalsFor() > mostGoalsOfASide * m->getGames() ||
            m->getGoalsAgainst() > mostGoalsOfASide * m->getGames())
            out.add("manager ", m->getName(), " (", m->getId(), ") of ", w.clubName(m->getClubId()), " appointed ",
                    stampText(m->getAppointedSeason() * 100 + m->getAppointedWeek()), ": ", m->getGames(), " games (",
                    m->getGoalsFor(), "-", m->getGoalsAgainst(), "), at most ", most);
    }
    return out.text();
}

// ---- Fixtures ----------------------------------------------------------------------------------------

// The matches of a round robin in a club's list: a league's own rounds (not its play-offs, stored
// from round 91), a European cup's group rounds (1 to 6) and the reserve league's rounds; the
// competition of each (0 for the reserve league), or -1 for any other match.
int32_t roundRobinOf(const loadedWorld& w, const fixtures& f, bool reserves)
{
    if (reserves) return 0;
    if (f.isFriendly() || f.isNeutralVenue()) return -1;
    auto it = w.competitionById.find(f.getCompetitionId());
    if (it == w.competitionById.end()) return -1;
    turnering* t = it->second;
    if (!t->isCup()) return f.getRound() <= 90 ? t->getId() : -1;
    const bool european = findEuropeanCup(w.store.competitions.get(), t->getCupFormat()) == t;
    return european && f.getRound() <= 6 ? t->getId() : -1;
}

// The venues of every club's round-robin matches, competition by competition, in the order its
// fixture list (the club pages' list, dated by the schedule) plays them, 'H' or 'A': the whole
// season's, played or still to come.
std::map<std::pair<int32_t, int32_t>, std::string> venueSequences(const loadedWorld& w)
{
    std::map<std::pair<int32_t, int32_t>, std::string> out;
    for (lag* c : w.clubs)
        for (bool reserves : {false, true}) {
            termListe list(w.store.gameInfo.get(), c, w.store.clubs.get(), w.store.competitions.get(), false, reserves);
            for (const fixtures* f = list.getFirst(); f; f = f->next) {
                const int32_t competition = roundRobinOf(w, *f, reserves);
                if (competition < 0) continue;
                out[{c->getId(), competition}] += f->getHomeClubId() == c->getId() ? 'H' : 'A';
            }
        }
    return out;
}

// A league's clubs take turns at home as a real fixture list has them: after every round a club's
// home and away matches differ by two at most (of every league, cup group and reserve group).
std::string homeAndAwayWithinTwo(const loadedWorld& w)
{
    offences out;
    for (const auto& [key, venues] : venueSequences(w)) {
        int32_t home = 0, away = 0;
        for (std::size_t n = 0; n < venues.size(); ++n) {
            (venues[n] == 'H' ? home : away) += 1;
            if (std::abs(home - away) > 2) {
                out.add(w.clubName(key.first), " in ", competitionText(w, key.second), ": ", home, " home and ", away,
                        " away after its match ", n + 1, " (", venues, ")");
                break;
            }
        }
    }
    return out.text();
}

// No club plays more than three round-robin matches in a row at one venue, the turn of a double
// round robin included.
std::string noLongRunAtOneVenue(const loadedWorld& w)
{
    offences out;
    for (const auto& [key, venues] : venueSequences(w)) {
        std::size_t run = 0;
        for (std::size_t n = 0; n < venues.size(); ++n) {
            run = n > 0 && venues[n] == venues[n - 1] ? run + 1 : 1;
            if (run > 3) {
                out.add(w.clubName(key.first), " in ", competitionText(w, key.second), ": ", run, " ",
                        venues[n] == 'H' ? "home" : "away", " matches in a row to its match ", n + 1, " (", venues, ")");
                break;
            }
        }
    }
    return out.text();
}

// Every round of a competition has its week: no club plays two matches of one competition
// (friendlies and the reserve league counted as one each) in a week, and every fixture of a club
// in the files stands dated in its list.
std::string oneMatchOfACompetitionAWeek(const loadedWorld& w)
{
    offences out;
    std::map<int32_t, int32_t> filed;   // club id -> its league and cup fixtures in the files
    for (const auto* file : {&w.leagueFixtures, &w.cupFixtures})
        for (const auto& f : *file) {
            if (f->getHomeClubId() >= 0) ++filed[f->getHomeClubId()];
            if (f->getAwayClubId() >= 0) ++filed[f->getAwayClubId()];
        }
    for (lag* c : w.clubs)
        for (bool reserves : {false, true}) {
            termListe list(w.store.gameInfo.get(), c, w.store.clubs.get(), w.store.competitions.get(), !reserves,
                           reserves);
            std::map<std::pair<int32_t, int32_t>, int32_t> seen;   // (competition, week) -> matches
            int32_t dated = 0;
            for (const fixtures* f = list.getFirst(); f; f = f->next) {
                // The friendlies count as one competition of their own, apart from the reserve league's.
                const int32_t competition = reserves ? 0 : f->isFriendly() ? -1 : f->getCompetitionId();
                dated += !reserves && !f->isFriendly();
                if (f->getWeek() < 1 || f->getWeek() > w.weeksPerSeason)
                    out.add(w.clubName(c->getId()), ": match ", f->getMatchNumber(), " of ", competitionText(w, competition),
                            " dated week ", f->getWeek(), " of ", w.weeksPerSeason);
                else if (++seen[{competition, f->getWeek()}] == 2)
                    out.add(w.clubName(c->getId()), ": two matches of ",
                            competition == -1 ? std::string("friendlies") : competitionText(w, competition), " in week ",
                            f->getWeek());
            }
            if (!reserves && dated != filed[c->getId()])
                out.add(w.clubName(c->getId()), ": ", filed[c->getId()], " league and cup fixtures in the files, ", dated,
                        " dated by the schedule");
        }
    return out.text();
}

// A club's fixture list (the club pages', the next match's and the week's match sheets') runs in
// calendar order: the schedule lists the rounds by week, so no match of a later week stands
// before one of an earlier week, the reserve league's list as well.
std::string fixtureListsInCalendarOrder(const loadedWorld& w)
{
    offences out;
    for (lag* c : w.clubs)
        for (bool reserves : {false, true}) {
            termListe list(w.store.gameInfo.get(), c, w.store.clubs.get(), w.store.competitions.get(), !reserves,
                           reserves);
            for (const fixtures* f = list.getFirst(); f && f->next; f = f->next)
                if (f->next->getWeek() < f->getWeek()) {
                    out.add(w.clubName(c->getId()), reserves ? "'s reserves" : "", ": match ", f->next->getMatchNumber(),
                            " of week ", f->next->getWeek(), " listed after match ", f->getMatchNumber(), " of week ",
                            f->getWeek());
                    break;
                }
        }
    return out.text();
}

// A league's results and fixtures pages list, round by round, its own matches and those of another
// competition's round that a schedule entry names the league beside (a promotion/relegation
// play-off, in which the lower division's promotion place plays): every match listed has a side of
// the league, a club of it or a place of its table still to be decided. Read as the pages read
// them: the league fixtures of the league, then for each entry naming the league as its second
// competition those of that round of the entry's competition.
std::string leagueRoundsListTheirOwnClubs(const loadedWorld& w)
{
    offences out;
    std::map<std::pair<int32_t, int32_t>, std::vector<const fixtures*>> rounds;   // (competition, round)
    for (const auto& f : w.leagueFixtures) rounds[{f->getCompetitionId(), f->getRound()}].push_back(f.get());
    for (const turnering* league : w.leagues) {
        // A side not yet known stands for a place of a table of the match's nation (level x 100 +
        // place, negated) or for the winner of a semi-final of the match's own competition.
        auto ofLeague = [&](const fixtures& f, int32_t side) {
            if (side >= 0) {
                const lag* c = w.club(side);
                return c && isClubInLeague(c, league);
            }
            const int32_t level = -side / 100;
            if (level > 9) return f.getCompetitionId() == league->getId();
            auto competition = w.competitionById.find(f.getCompetitionId());
            return competition != w.competitionById.end() && level == league->getLevel() &&
                   competition->second->getNation() == league->getNation();
        };
        auto check = [&](const std::vector<const fixtures*>& listed) {
            for (const fixtures* f : listed)
                if (!ofLeague(*f, f->getHomeClubId()) && !ofLeague(*f, f->getAwayClubId()))
                    out.add(league->getName(), " round ", f->getRound(), ": ", w.clubName(f->getHomeClubId()), " v ",
                            w.clubName(f->getAwayClubId()), " of ", competitionText(w, f->getCompetitionId()));
        };
        for (const auto& [key, listed] : rounds)
            if (key.first == league->getId()) check(listed);
        for (const qvBaseObject* o = w.store.schedule.get(); o; o = o->next) {
            const kampOppsett& entry = *static_cast<const kampOppsett*>(o);
            auto hosted = rounds.find({entry.getCompetitionId(), entry.getRound()});
            if (entry.getCompetitionId() != league->getId() && entry.getSecondCompetitionId() == league->getId() &&
                hosted != rounds.end())
                check(hosted->second);
        }
    }
    return out.text();
}

// A club's friendly (its fixture list's, as the club pages show it) is against a club it does not
// meet in the league or a cup that week.
std::string friendliesAgainstClubsNotMetThatWeek(const loadedWorld& w)
{
    offences out;
    for (lag* c : w.clubs) {
        termListe list(w.store.gameInfo.get(), c, w.store.clubs.get(), w.store.competitions.get(), true, false);
        std::set<std::tuple<int32_t, int32_t>> met;   // (week, opponent)
        for (const fixtures* f = list.getFirst(); f; f = f->next)
            if (!f->isFriendly())
                met.insert({f->getWeek(), f->getHomeClubId() == c->getId() ? f->getAwayClubId() : f->getHomeClubId()});
        for (const fixtures* f = list.getFirst(); f; f = f->next)
            if (f->isFriendly() && f->getHomeClubId() == c->getId() && met.count({f->getWeek(), f->getAwayClubId()}))
                out.add(w.clubName(c->getId()), " plays ", w.clubName(f->getAwayClubId()), " in a friendly of week ",
                        f->getWeek(), " and in the league or a cup that week");
    }
    return out.text();
}

// A club plays a friendly only in a week that holds one league or cup match of its own at most,
// as its fixture list (the club pages') shows its season.
std::string friendliesInWeeksOfOneMatchAtMost(const loadedWorld& w)
{
    offences out;
    for (lag* c : w.clubs) {
        termListe list(w.store.gameInfo.get(), c, w.store.clubs.get(), w.store.competitions.get(), true, false);
        std::map<int32_t, int32_t> competitive;   // week -> league and cup matches
        for (const fixtures* f = list.getFirst(); f; f = f->next)
            if (!f->isFriendly()) ++competitive[f->getWeek()];
        for (const fixtures* f = list.getFirst(); f; f = f->next)
            if (f->isFriendly() && competitive[f->getWeek()] >= 2)
                out.add(w.clubName(c->getId()), " plays a friendly against ",
                        w.clubName(f->getHomeClubId() == c->getId() ? f->getAwayClubId() : f->getHomeClubId()),
                        " in week ", f->getWeek(), " beside ", competitive[f->getWeek()], " league and cup matches");
    }
    return out.text();
}

// Competition 1 is the friendlies': the client opens it as their results and reads their played
// matches from its file, so no league or cup takes it, in the competitions file or in the numbers
// of its matches.
std::string noCompetitionTakesTheFriendliesId(const loadedWorld& w)
{
    offences out;
    auto found = w.competitionById.find(friendliesCompetition);
    if (found != w.competitionById.end())
        out.add(found->second->getName(), " takes id ", friendliesCompetition);
    for (const auto* file : {&w.leagueFixtures, &w.cupFixtures})
        for (const auto& f : *file)
            if (f->getMatchNumber() / 10000 == friendliesCompetition)
                out.add(file == &w.leagueFixtures ? "league" : "cup", " match ", f->getMatchNumber(), ": ",
                        w.clubName(f->getHomeClubId()), " v ", w.clubName(f->getAwayClubId()));
    return out.text();
}

// ---- Played matches -------------------------------------------------------------------------------

// One played match as its played-match file holds it: every match of the competitions' files and the
// friendlies' ("MF<c>.RFC"), and each club's last reserve match ("LRM<club>.RFC").
struct lineUpEntry {
    int32_t player = 0, shirt = 0, position = 0, minuteOn = 0, minuteOff = 0;
    int32_t rating = 0;   // 255 for a substitute who did not come on
    bool sentOff = false;
};
struct playedSide {
    int32_t club = 0, goals = 0;
    int32_t shotsOn = 0, shotsOff = 0, corners = 0, freeKicks = 0, penalties = 0, possession = 0;
    std::vector<lineUpEntry> lineUp;
    std::vector<std::pair<int32_t, int32_t>> scorers;   // player, minute
};
struct playedMatchFile {
    int32_t number = 0;
    bool reserve = false;
    std::string file;
    kampFakta facts;
    playedSide sides[2];
    int32_t territory[3] = {0, 0, 0};   // home third, middle, away third
};

std::vector<std::unique_ptr<playedMatchFile>> readPlayedMatches(const loadedWorld& w)
{
    std::vector<std::unique_ptr<playedMatchFile>> out;
    auto readAll = [&](bool reserve, int32_t id) {
        match m;
        m.setGameInfo(w.store.gameInfo.get());
        if (!(reserve ? openReserveMatchFile(m, id) : openMatchFile(m, id))) return;
        while (readMatch(m)) {
            auto p = std::make_unique<playedMatchFile>();
            p->number = m.getMatchNumber();
            p->reserve = reserve;
            p->file = reserve ? match::reserveFileName(id) : match::matchFileName(id);
            if (const kampFakta* f = m.getFacts()) p->facts = *f;
            const kampFakta& f = p->facts;
            for (int side = 0; side < 2; ++side) {
                playedSide& s = p->sides[side];
                s.club = m.getClubId(side + 1);
                s.goals = m.getScore(side + 1, 1);
                s.shotsOn = f.getShotsOnTarget(side + 1);
                s.shotsOff = f.getShotsOffTarget(side + 1);
                s.corners = f.getCorners(side + 1);
                s.freeKicks = f.getFreeKicks(side + 1);
                s.penalties = f.getPenalties(side + 1);
                s.possession = f.getPossession(side + 1);
                for (const rfc_lineUp* e = m.getLineUp(side + 1); e; e = static_cast<const rfc_lineUp*>(e->next))
                    s.lineUp.push_back({e->getPlayerId(), e->getShirtNumber(), e->getPosition(), e->getMinuteOn(),
                                        e->getMinuteOff(), e->getRating(), e->isSentOff()});
            }
            for (const rfc_maal* g = m.getGoals(); g; g = g->nextGoal())
                if (g->getSide() == 0 || g->getSide() == 1)
                    p->sides[g->getSide()].scorers.push_back({g->getScorerId(), g->getMinute()});
            p->territory[0] = f.getTerritory(1);
            p->territory[1] = f.getTerritory(3);
            p->territory[2] = f.getTerritory(2);
            out.push_back(std::move(p));
        }
    };
    readAll(false, friendliesCompetition);
    for (const auto& [id, t] : w.competitionById) readAll(false, id);
    for (const lag* c : w.clubs) readAll(true, c->getId());
    return out;
}

const std::vector<std::unique_ptr<playedMatchFile>>& playedMatches(const loadedWorld& w)
{
    static int32_t readFor = 0;
    static std::vector<std::unique_ptr<playedMatchFile>> matches;
    if (readFor != w.serial) {
        matches = readPlayedMatches(w);
        readFor = w.serial;
    }
    return matches;
}

// The played first-team matches (league, cup and friendly) by match number.
std::map<int32_t, const playedMatchFile*> firstTeamMatchesByNumber(const loadedWorld& w)
{
    std::map<int32_t, const playedMatchFile*> byNumber;
    for (const auto& m : playedMatches(w))
        if (!m->reserve) byNumber[m->number] = m.get();
    return byNumber;
}

std::string matchName(const loadedWorld& w, const playedMatchFile& m)
{
    return m.file + " match " + std::to_string(m.number) + " (" + w.clubName(m.sides[0].club) + " v " +
           w.clubName(m.sides[1].club) + ")";
}

// The line (0 goalkeeper, 1 defence, 2 midfield, 3 attack) and side (0 left, 1 centre, 2 right) of a
// position code; false for a code that is neither.
bool placeOf(int32_t code, int& line, int& side)
{
    static const std::map<int32_t, std::pair<int, int>> places = {
        {1, {0, 1}},  {2, {1, 2}},  {3, {1, 1}},  {4, {1, 0}},  {5, {1, 1}},  {12, {2, 2}},
        {13, {2, 1}}, {14, {2, 0}}, {22, {3, 2}}, {23, {3, 1}}, {24, {3, 0}},
    };
    auto it = places.find(code);
    if (it == places.end()) return false;
    line = it->second.first;
    side = it->second.second;
    return true;
}

// Whether the player's position flags (the squad list's "D C", "M R", ...) fit a place: a
// goalkeeper's place a goalkeeper's only; another place a player of its line, or of the line next
// to it on its side of the pitch.
bool fitsPlace(const spiller& p, int32_t code)
{
    int line = 0, side = 0;
    if (!placeOf(code, line, side)) return false;
    if (line == 0) return p.isGoalkeeper();
    if (p.isGoalkeeper()) return false;
    const bool lines[4] = {false, p.isDefender(), p.isMidfielder(), p.isAttacker()};
    const bool sides[3] = {p.isLeftSided(), p.isCentral(), p.isRightSided()};
    return lines[line] || ((lines[line - 1] || (line < 3 && lines[line + 1])) && sides[side]);
}

std::string positionText(const spiller& p)
{
    return formatPositionText(p.isGoalkeeper(), p.isDefender(), p.isMidfielder(), p.isAttacker(), p.isRightSided(),
                              p.isCentral(), p.isLeftSided(), false);
}

// Every side a manager would put out: his goalkeeper in goal, each other place of the first eleven
// a player of its position or a neighbouring one (as the squad list shows them), a substitute goalkeeper
// on the bench whenever the club has a second one, and each substitute on in a place that fits
// him (the one of the player who went off in his minute).
std::string lineUpsByPosition(const loadedWorld& w)
{
    offences out;
    // A club's goalkeepers for a match: a goalkeeper on loan from the other club does not play it.
    // Real players only: the players file's placeholder records (negative ids) are nobody's.
    std::map<std::pair<int32_t, int32_t>, int32_t> keepersOf;   // (club, lending club or -1) -> goalkeepers
    for (const auto& [id, p] : w.players)
        if (id > 0 && p->isGoalkeeper()) ++keepersOf[{p->getClubId(), p->isOnLoan() ? p->getLoanParentClubId() : -1}];
    auto keepersFor = [&](int32_t club, int32_t other) {
        int32_t n = 0;
        for (const auto& [key, count] : keepersOf)
            if (key.first == club && key.second != other) n += count;
        return n;
    };
    int32_t sides = 0;
    for (const auto& m : playedMatches(w)) {
        for (const playedSide& s : m->sides) {
            if (s.lineUp.empty()) continue;
            ++sides;
            const int32_t other = (&s == &m->sides[0] ? m->sides[1] : m->sides[0]).club;
            bool benchKeeper = false;
            for (const lineUpEntry& e : s.lineUp) {
                const spiller* p = e.player > 0 ? w.player(e.player) : nullptr;
                if (!p) continue;   // a youth player of a reserve side: no record of his own
                if (e.shirt > 11) {
                    benchKeeper = benchKeeper || p->isGoalkeeper();
                    continue;
                }
                if ((e.shirt == 1) != (e.position == 1) || !fitsPlace(*p, e.position))
                    out.add(matchName(w, *m), ": ", w.playerName(p->getId()), " (", positionText(*p), ") in place ",
                            e.shirt, " of position code ", e.position);
            }
            if (!m->reserve && !benchKeeper && keepersFor(s.club, other) >= 2)
                out.add(matchName(w, *m), ": no goalkeeper on ", w.clubName(s.club), "'s bench");
            for (const lineUpEntry& on : s.lineUp) {
                const spiller* p = on.minuteOn > 0 && on.player > 0 ? w.player(on.player) : nullptr;
                for (const lineUpEntry& off : s.lineUp)
                    if (p && off.minuteOff == on.minuteOn && !fitsPlace(*p, off.position))
                        out.add(matchName(w, *m), ": ", w.playerName(p->getId()), " (", positionText(*p),
                                ") came on in place of position code ", off.position);
            }
        }
    }
    if (sides == 0) out.add("no line-ups in the played-match files");
    return out.text();
}

// A man plays his own place: a manager moves a man out of his line into a place whose own man (of
// its line and side, as the squad list shows them) sits on the bench only now and then, in one
// place of ten at most of the outfield places of the first teams' matches, give or take a sample's
// spread.
std::string naturalsKeepTheirPlaces(const loadedWorld& w)
{
    auto ownPlace = [](const spiller& p, int32_t code) {
        int line = 0, side = 0;
        if (!placeOf(code, line, side) || line == 0) return false;
        const bool lines[4] = {false, p.isDefender(), p.isMidfielder(), p.isAttacker()};
        const bool sides[3] = {p.isLeftSided(), p.isCentral(), p.isRightSided()};
        return lines[line] && sides[side];
    };
    auto ofTheLine = [](const spiller& p, int32_t code) {
        int line = 0, side = 0;
        const bool lines[4] = {p.isGoalkeeper(), p.isDefender(), p.isMidfielder(), p.isAttacker()};
        return placeOf(code, line, side) && lines[line];
    };
    offences out;
    std::vector<std::string> examples;
    int64_t places = 0, passedOver = 0;
    for (const auto& m : playedMatches(w)) {
        if (m->reserve) continue;
        for (const playedSide& s : m->sides)
            for (const lineUpEntry& e : s.lineUp) {
                const spiller* p = e.shirt >= 2 && e.shirt <= 11 && e.player > 0 ? w.player(e.player) : nullptr;
                if (!p) continue;
                ++places;
                if (ofTheLine(*p, e.position)) continue;
                for (const lineUpEntry& b : s.lineUp) {
                    const spiller* own = b.shirt > 11 && b.player > 0 ? w.player(b.player) : nullptr;
                    if (own && ownPlace(*own, e.position)) {
                        if (++passedOver <= 5)
                            examples.push_back(matchName(w, *m) + ": " + w.playerName(p->getId()) + " (" +
                                               positionText(*p) + ") in place of position code " +
                                               std::to_string(e.position) + ", " + w.playerName(own->getId()) + " (" +
                                               positionText(*own) + ") on the bench");
                        break;
                    }
                }
            }
    }
    // A share's spread: sqrt(p (1 - p)), some three tenths for a share near a tenth.
    if (meanInRange(passedOver, places, 0, 0.1, 0.3)) return std::string();
    out.add(passedOver, " of ", places, " outfield places taken by a man of another line with the place's own man on the bench");
    for (const std::string& line : examples) out.add(line);
    return out.text();
}

// Goalkeepers do not score: no goal of a played match is a goalkeeper's, nor does a goalkeeper
// hold goals in this season's league, cup or other matches, or in a reserve squad's figures.
std::string noGoalkeeperScores(const loadedWorld& w)
{
    offences out;
    for (const auto& m : playedMatches(w))
        for (const playedSide& s : m->sides)
            for (const auto& [scorer, minute] : s.scorers) {
                const spiller* p = w.player(scorer);
                if (p && p->isGoalkeeper())
                    out.add(matchName(w, *m), ": goal in minute ", minute, " by goalkeeper ", w.playerName(scorer));
            }
    for (const auto& [id, p] : w.players)
        if (p->isGoalkeeper() && p->getGoals(1) > 0)
            out.add(w.playerName(id), " (", w.clubName(p->getClubId()), "), a goalkeeper: ", p->getGoals(1),
                    " goals this season");
    for (const lag* c : w.clubs) {
        reserves squad;
        squad.load(c->getId(), w.store.gameInfo->getFolder());
        for (const qvReservesPlayer* e = squad.getPlayers(); e; e = static_cast<const qvReservesPlayer*>(e->next)) {
            const spiller* p = w.player(e->getPlayerId());
            if (p && p->isGoalkeeper() && e->getStats() && e->getStats()->getGoals() > 0)
                out.add(w.clubName(c->getId()), " reserves: goalkeeper ", w.playerName(p->getId()), " with ",
                        e->getStats()->getGoals(), " goals");
        }
    }
    return out.text();
}

// The facts page of every played match in the ranges of real football. A side's match: 2-35 shots
// (the extremes of a season of any top league), on target at least its goals and no more than its
// shots, 0-20 corners, 4-30 free kicks, no more penalties than goals, possession 25-75 % and the
// three thirds of the pitch 10-75 %, each pair of shares making 100. Over all the matches, as a
// league's season averages run: 9-16 shots a side, 28-45 % of them on target, 3.5-6.5 corners and
// 9-16 free kicks (give or take a sample's spread: a side's shots vary by some 5 a match, its
// corners by 3, its free kicks by 3.5), and sides that differ (some under 8 shots and some over 18,
// possession under 40 % and over 60 %, as in any season).
std::string matchFactsInFootballRanges(const loadedWorld& w)
{
    offences out;
    int64_t sides = 0, shots = 0, onTarget = 0, corners = 0, freeKicks = 0;
    int64_t fewShots = 0, manyShots = 0, littleBall = 0, muchBall = 0;
    for (const auto& m : playedMatches(w)) {
        const std::string name = matchName(w, *m);
        for (const playedSide& s : m->sides) {
            const int32_t taken = s.shotsOn + s.shotsOff;
            ++sides;
            shots += taken;
            onTarget += s.shotsOn;
            corners += s.corners;
            freeKicks += s.freeKicks;
            fewShots += taken < 8;
            manyShots += taken > 18;
            littleBall += s.possession < 40;
            muchBall += s.possession > 60;
            if (taken < 2 || taken > 35) out.add(name, ": ", w.clubName(s.club), " ", taken, " shots");
            if (s.shotsOn < s.goals || s.shotsOff < 0)
                out.add(name, ": ", w.clubName(s.club), " ", s.shotsOn, " of ", taken, " shots on target with ", s.goals,
                        " goals");
            if (s.corners < 0 || s.corners > 20) out.add(name, ": ", w.clubName(s.club), " ", s.corners, " corners");
            if (s.freeKicks < 4 || s.freeKicks > 30)
                out.add(name, ": ", w.clubName(s.club), " ", s.freeKicks, " free kicks");
            if (s.penalties > s.goals)
                out.add(name, ": ", w.clubName(s.club), " ", s.penalties, " penalties, ", s.goals, " goals");
            if (s.possession < 25 || s.possession > 75)
                out.add(name, ": ", w.clubName(s.club), " ", s.possession, " % possession");
        }
        if (m->sides[0].possession + m->sides[1].possession != 100)
            out.add(name, ": possession ", m->sides[0].possession, " + ", m->sides[1].possession);
        if (m->territory[0] + m->territory[1] + m->territory[2] != 100 ||
            *std::min_element(m->territory, m->territory + 3) < 10 || *std::max_element(m->territory, m->territory + 3) > 75)
            out.add(name, ": thirds ", m->territory[0], " / ", m->territory[1], " / ", m->territory[2]);
    }
    if (sides == 0) return "no played match";
    if (!meanInRange(shots, sides, 9, 16, 5) || !meanInRange(onTarget, shots, 0.28, 0.45, 0.5) ||
        !meanInRange(corners, sides, 3.5, 6.5, 3) || !meanInRange(freeKicks, sides, 9, 16, 3.5))
        out.add(sides, " sides take ", shots, " shots (", onTarget, " on target), ", corners, " corners and ", freeKicks,
                " free kicks");
    if (sides >= 100 && (fewShots == 0 || manyShots == 0 || littleBall == 0 || muchBall == 0))
        out.add("of ", sides, " sides ", fewShots, " take under 8 shots and ", manyShots, " over 18; ", littleBall,
                " have under 40 % of the ball and ", muchBall, " over 60 %");
    return out.text();
}

// The match the viewer replays (each "MM<n>.TQV" of the folder) shows what its facts page shows:
// its statistics are the played-match file's facts, its player table's shots on and off target
// add up to them, and every player's figures are a footballer's: no goalkeeper shoots, a defender
// takes three shots at most and nobody more than eight, nobody passes more than 70 times and every
// outfield player who played the whole match at least 15 times where his side had half of the ball
// or more, fewer as it had less (a man passes as often as his side has the ball: a wide midfielder
// of a side with 38 % of it may pass 14 times), yet never fewer than a forward's 10 (a striker of a
// side with a third of the ball passes a dozen times; a goalkeeper at most 40), and each side makes
// 15-40 tackles (its fouls among them: the viewer counts a foul as a tackle lost).
std::string replaysAgreeWithTheFactsPage(const loadedWorld& w)
{
    offences out;
    const std::string folder = w.store.gameInfo->getFolder();
    int32_t replays = 0;
    for (int32_t n = 1; n <= 20; ++n) {
        const std::string file = "MM" + std::to_string(n) + ".TQV";
        std::ifstream in(folder + file, std::ios::binary);
        unsigned char head[5] = {};
        if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[0] != 120) continue;
        const int32_t number = int32_t(uint32_t(head[1]) | uint32_t(head[2]) << 8 | uint32_t(head[3]) << 16 |
                                       uint32_t(head[4]) << 24);
        ++replays;
        const playedMatchFile* page = nullptr;
        for (const auto& m : playedMatches(w))
            if (!m->reserve && m->number == number) page = m.get();
        if (!page) {
            out.add(file, ": match ", number, " is in no played-match file");
            continue;
        }
        matchReport replay;
        if (!replay.openFile(folder + file, true) || !replay.readToHeader()) {
            out.add(file, ": does not open");
            continue;
        }
        replay.loadPlayers(w.store.gameInfo->getPlayerFilePath());
        replay.readOpeningEvents();
        int32_t subStep = 0;
        for (int64_t steps = 0; replay.getPhase() != matchReport::ended && steps < 1000000; ++steps) {
            replay.step(subStep, 25, true);
            if (subStep >= 25) subStep = 0;
        }
        const std::string name = file + " (" + matchName(w, *page) + ")";
        const kampFakta& seen = replay.getMatchFacts();
        const kampFakta* shown = &page->facts;
        for (int side = 1; side <= 2 && shown; ++side) {
            const int32_t pairs[][2] = {
                {seen.getShotsOnTarget(side), shown->getShotsOnTarget(side)},
                {seen.getShotsOffTarget(side), shown->getShotsOffTarget(side)},
                {seen.getWoodwork(side), shown->getWoodwork(side)},
                {seen.getCorners(side), shown->getCorners(side)},
                {seen.getFreeKicks(side), shown->getFreeKicks(side)},
                {seen.getPenalties(side), shown->getPenalties(side)},
                {seen.getPossession(side), shown->getPossession(side)},
                {seen.getBookings(side), shown->getBookings(side)},
                {seen.getSendingsOff(side), shown->getSendingsOff(side)},
                {seen.getTerritory(side), shown->getTerritory(side)},
            };
            static const char* const labels[] = {"shots on target", "shots off target", "woodwork", "corners",
                                                 "free kicks", "penalties", "possession", "bookings",
                                                 "sendings-off", "third"};
            for (std::size_t k = 0; k < std::size(pairs); ++k)
                if (pairs[k][0] != pairs[k][1])
                    out.add(name, ": side ", side, " ", labels[k], " ", pairs[k][0], " in the replay, ", pairs[k][1],
                            " on the facts page");
        }
        for (int side = 0; side < 2; ++side) {
            int32_t on = 0, off = 0, tackles = 0;
            const int32_t fewestPasses = std::clamp(15 * seen.getPossession(side + 1) / 50, 10, 15);
            for (int32_t slot = 20 * side + 1; slot <= 20 * side + 16; ++slot) {
                const matchPlayer* p = replay.getPlayer(slot);
                if (!p || p->getPlayerId() == 0) continue;
                const spiller* record = w.player(p->getPlayerId());
                on += p->getShots(1);
                off += p->getShots(2);
                tackles += p->getTackles();
                const std::string who = name + ": " + w.playerName(p->getPlayerId()) +
                                        (record ? " (" + positionText(*record) + ")" : std::string());
                const bool keeper = record && record->isGoalkeeper();
                const bool defender = record && record->isDefender() && !record->isMidfielder() && !record->isAttacker();
                const int32_t shots = p->getShots(4);
                if ((keeper && shots > 0) || (defender && shots > 3) || shots > 8) out.add(who, ": ", shots, " shots");
                const bool wholeMatch = p->getStartSlot() <= 11 && !p->wentOff() && !p->isSentOff();
                int line = 0, place = 0;
                const bool forward = placeOf(p->getPositionCode(true), line, place) && line == 3;
                if (p->getPasses() > (keeper ? 40 : 70) || (wholeMatch && !keeper && p->getPasses() < (forward ? 10 : fewestPasses)))
                    out.add(who, ": ", p->getPasses(), " passes");
            }
            if (shown && (on != shown->getShotsOnTarget(side + 1) || off != shown->getShotsOffTarget(side + 1)))
                out.add(name, ": the player table's shots ", on, " on and ", off, " off target, the facts page's ",
                        shown->getShotsOnTarget(side + 1), " and ", shown->getShotsOffTarget(side + 1));
            if (tackles < 15 || tackles > 40) out.add(name, ": side ", side + 1, " ", tackles, " tackles");
        }
        replay.closeFile();
    }
    if (replays == 0) out.add("no replay in ", folder);
    return out.text();
}

// Every match a club played (its played-match files), with its club: the club of each side is the
// opponent of the other.
int32_t opponentOf(const playedMatchFile& m, const playedSide& s)
{
    return (&s == &m.sides[0] ? m.sides[1] : m.sides[0]).club;
}

bool playedIn(const lineUpEntry& e)
{
    return e.shirt <= 11 || e.minuteOn > 0;
}

// A player on loan does not play against the club that lent him: no line-up of a played match (a
// reserve match's too) holds a player on loan from the other side's club.
std::string loaneesNeverFaceTheirParentClub(const loadedWorld& w)
{
    offences out;
    int32_t loanees = 0;
    for (const auto& [id, p] : w.players) loanees += p->isOnLoan();
    for (const auto& m : playedMatches(w))
        for (const playedSide& s : m->sides)
            for (const lineUpEntry& e : s.lineUp) {
                const spiller* p = e.player > 0 ? w.player(e.player) : nullptr;
                if (p && p->isOnLoan() && playedIn(e) && p->getLoanParentClubId() == opponentOf(*m, s))
                    out.add(matchName(w, *m), ": ", w.playerName(e.player), ", on loan at ", w.clubName(s.club),
                            ", played against ", w.clubName(p->getLoanParentClubId()), ", the club that lent him");
            }
    if (loanees == 0) out.add("no player on loan in the world");
    return out.text();
}

// The club whose last reserve match a reserve match file ("LRM<club>.RFC") holds.
int32_t clubOfReserveFile(const playedMatchFile& m)
{
    return std::atoi(m.file.c_str() + 3);
}

// A club's facts page of its last reserve match names every player in it: a senior player of the
// players file, or one of the club's own youth players (the only ones its details file names); no
// row or scorer reads "Player No. n". Before the reserves' first match there is no such file, no
// reserve fixture played and nobody with a reserve appearance.
std::string reserveLineUpsNameTheirPlayers(const loadedWorld& w)
{
    offences out;
    int32_t files = 0;
    for (const auto& m : playedMatches(w)) {
        if (!m->reserve) continue;
        ++files;
        const int32_t own = clubOfReserveFile(*m);
        auto details = w.details.find(own);
        for (const playedSide& s : m->sides)
            for (const lineUpEntry& e : s.lineUp) {
                const bool named = e.player > 0 ? w.player(e.player) != nullptr
                                                : s.club == own && details != w.details.end() &&
                                                      details->second->findYouthPlayer(e.player);
                if (!named)
                    out.add(matchName(w, *m), ": ", w.clubName(s.club), "'s shirt ", e.shirt, " (player ", e.player,
                            ") reads \"Player No. ", e.shirt, "\" on ", w.clubName(own), "'s pages");
            }
    }
    if (files > 0) return out.text();
    // Before the reserves' first round nobody has played for them: every reserve list's figures are
    // empty, and no reserve fixture is played.
    int32_t reserveMatches = 0;
    readRecordsFiltered<fixtures>(
        w.store.gameInfo->getReserveFixturesPath(), [](fixtures& f, recordReader& in) { return f.read(in, true); },
        [&](fixtures* f) {
            reserveMatches += f->isPlayed();
            delete f;
            return true;
        });
    if (reserveMatches > 0) out.add(reserveMatches, " reserve matches played and no reserve match file");
    for (const lag* c : w.clubs) {
        reserves squad;
        squad.load(c->getId(), w.folder);
        for (const qvReservesPlayer* e = squad.getPlayers(); e; e = static_cast<const qvReservesPlayer*>(e->next))
            if (e->getStats() && e->getStats()->getAppearances() + e->getStats()->getSubAppearances() > 0)
                out.add(w.clubName(c->getId()), " reserves: player ", e->getPlayerId(), " with appearances and no reserve match played");
    }
    return out.text();
}

// A club's reserve goals scored, as its reserve league table counts them; -1 without a table row.
int32_t reserveGoalsFor(const loadedWorld& w, const lag& c)
{
    reserveLeague league;
    if (!league.load(c.getLeagueId(), w.folder).ok()) return -1;
    const int32_t table = league.findTableOfClub(c.getId());
    for (int32_t column = 0; table >= 0 && column < reserveLeague::clubsPerTable; ++column)
        if (league.getClubId(table, column) == c.getId())
            if (const lagstats* row = league.getRowStats(table, column)) return row->getGoalsForTotal();
    return -1;
}

// A club's reserve statistics list, as its reserves page resolves it (its own players and its youth
// players), counts everybody who played for its reserves: every player of its side in its last
// reserve match is on the list, and the list's goals are the reserve side's goals scored.
std::string reserveListsCountEveryReservePlayer(const loadedWorld& w)
{
    offences out;
    std::map<int32_t, const playedMatchFile*> lastOf;
    for (const auto& m : playedMatches(w))
        if (m->reserve) lastOf[clubOfReserveFile(*m)] = m.get();
    for (const lag* c : w.clubs) {
        auto details = w.details.find(c->getId());
        if (details == w.details.end()) continue;
        reserves squad;
        squad.load(c->getId(), w.folder);
        spiller* own = readClubPlayers(w.store.gameInfo->getPlayerFilePath(), c->getId(), false, false);
        squad.resolvePlayers(own, details->second->getYouthPlayers());
        std::set<int32_t> listed;
        int32_t goals = 0;
        for (const qvReservesPlayer* e = squad.getPlayers(); e; e = static_cast<const qvReservesPlayer*>(e->next)) {
            listed.insert(e->getPlayerId());
            if (e->getStats()) goals += e->getStats()->getGoals();
        }
        freePlayerList(own, false);
        const int32_t scored = reserveGoalsFor(w, *c);
        if (scored != goals)
            out.add(w.clubName(c->getId()), " reserves: the list's goals add up to ", goals, ", the side scored ", scored);
        auto last = lastOf.find(c->getId());
        if (last == lastOf.end()) continue;
        for (const playedSide& s : last->second->sides)
            if (s.club == c->getId())
                for (const lineUpEntry& e : s.lineUp)
                    if (playedIn(e) && !listed.count(e.player))
                        out.add(w.clubName(c->getId()), " reserves: player ", e.player, " (shirt ", e.shirt,
                                ") played in ", matchName(w, *last->second), " and is not on the list");
    }
    return out.text();
}

// The reserves are the club's fringe and its youth: an outfield first-team regular (three quarters
// of the club's league matches started, eight at least) plays for the reserves in weeks he played
// for the first team (45 minutes or more of a league or cup match) in at most a third of the club's
// reserve matches. The weeks are counted as the files allow: his reserve appearances less the
// club's reserve weeks in which he did not play so for the first team. (A club without a second
// goalkeeper lends its reserves the first team's.) A reserve side is where a club's academy plays,
// as football's are mostly their academy's: over four reserve matches or more, the youth players of
// the reserves' list make one appearance a match at least.
std::string reservesFromTheFringe(const loadedWorld& w)
{
    offences out;
    const std::map<int32_t, const playedMatchFile*> byNumber = firstTeamMatchesByNumber(w);
    for (const lag* c : w.clubs) {
        // Player -> weeks he played 45 minutes or more for the first team; player -> league starts.
        std::map<int32_t, std::set<int32_t>> busy;
        std::map<int32_t, int32_t> starts;
        int32_t leagueMatches = 0;
        for (const clubMatch& cm : w.matchesOf.at(c->getId())) {
            auto found = byNumber.find(cm.number);
            if (found == byNumber.end()) continue;
            leagueMatches += cm.league;
            for (const playedSide& s : found->second->sides) {
                if (s.club != c->getId()) continue;
                for (const lineUpEntry& e : s.lineUp) {
                    if (!playedIn(e) || e.sentOff) continue;
                    const int32_t minutes = (e.minuteOff > 0 ? e.minuteOff : 90) - e.minuteOn;
                    if (minutes >= 45) busy[e.player].insert(cm.week);
                    if (cm.league && e.shirt <= 11) ++starts[e.player];
                }
            }
        }
        termListe list(w.store.gameInfo.get(), const_cast<lag*>(c), w.store.clubs.get(), w.store.competitions.get(),
                       false, true);
        std::vector<int32_t> reserveWeeks;
        for (const fixtures* f = list.getFirst(); f; f = f->next)
            if (f->isPlayed()) reserveWeeks.push_back(f->getWeek());
        reserves squad;
        squad.load(c->getId(), w.folder);
        int32_t youthAppearances = 0;
        for (const qvReservesPlayer* e = squad.getPlayers(); e; e = static_cast<const qvReservesPlayer*>(e->next))
            if (e->getPlayerId() < 0 && e->getStats())
                youthAppearances += e->getStats()->getAppearances() + e->getStats()->getSubAppearances();
        const int32_t reserveMatches = int32_t(reserveWeeks.size());
        if (reserveMatches >= 4 && youthAppearances < reserveMatches)
            out.add(w.clubName(c->getId()), " reserves: the youth players made ", youthAppearances, " appearances in ",
                    reserveMatches, " matches");
        for (const qvReservesPlayer* e = squad.getPlayers(); e; e = static_cast<const qvReservesPlayer*>(e->next)) {
            const int32_t pid = e->getPlayerId();
            const spiller* p = w.player(pid);
            if (!p || p->isGoalkeeper() || p->getClubId() != c->getId() || !e->getStats()) continue;
            if (starts[pid] < 8 || 4 * starts[pid] < 3 * leagueMatches) continue;
            int32_t free = 0;
            for (int32_t week : reserveWeeks) free += !busy[pid].count(week);
            const int32_t alongside = e->getStats()->getAppearances() + e->getStats()->getSubAppearances() - free;
            if (3 * alongside > static_cast<int32_t>(reserveWeeks.size()))
                out.add(w.clubName(c->getId()), ": ", w.playerName(pid), ", ", starts[pid], " league starts of ",
                        leagueMatches, ", played ", alongside, " or more of ", reserveWeeks.size(),
                        " reserve matches in weeks he played for the first team");
        }
    }
    return out.text();
}

// Match ratings follow the match: in every played match a goalkeeper who kept a clean sheet and
// made saves is rated 6 or more, one who let in four or more in a defeat 5 or less, a player who
// scored twice 7 or more, and the side that won is rated above the side that lost on average.
std::string ratingsFromTheMatch(const loadedWorld& w)
{
    offences out;
    for (const auto& m : playedMatches(w)) {
        const std::string name = matchName(w, *m);
        double mean[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            const playedSide& s = m->sides[side];
            const playedSide& other = m->sides[1 - side];
            const int32_t saves = other.shotsOn - other.goals - m->facts.getWoodwork(2 - side);
            std::map<int32_t, int32_t> scored;
            for (const auto& [scorer, minute] : s.scorers) ++scored[scorer];
            int32_t rated = 0, total = 0;
            for (const lineUpEntry& e : s.lineUp) {
                if (!playedIn(e)) continue;
                ++rated;
                total += e.rating;
                const std::string who = name + ": " + w.playerName(e.player);
                if (e.shirt == 1 && other.goals == 0 && saves > 0 && e.rating < 6)
                    out.add(who, ", goalkeeper, rated ", e.rating, " for a clean sheet with ", saves, " saves");
                if (e.shirt == 1 && other.goals >= 4 && s.goals < other.goals && e.rating > 5)
                    out.add(who, ", goalkeeper, rated ", e.rating, " letting in ", other.goals, " in a defeat");
                if (scored[e.player] >= 2 && e.rating < 7)
                    out.add(who, " rated ", e.rating, " for ", scored[e.player], " goals");
            }
            mean[side] = rated ? double(total) / rated : 0;
        }
        const int32_t h = m->sides[0].goals, a = m->sides[1].goals;
        if ((h > a && mean[0] <= mean[1]) || (a > h && mean[1] <= mean[0]))
            out.add(name, ": ", h, "-", a, " with the sides rated ", mean[0], " and ", mean[1], " on average");
    }
    return out.text();
}

// A player injured now (the news of this week tells his injury) played none of his club's matches
// of last week, the week the replay shows: he was not hurt in a match its report leaves unhurt.
std::string injuredPlayedNoMatchOfLastWeek(const loadedWorld& w)
{
    offences out;
    const std::map<int32_t, const playedMatchFile*> byNumber = firstTeamMatchesByNumber(w);
    int32_t injured = 0;
    for (const auto& [id, p] : w.players) {
        if (p->getInjuryDays() <= 0 || !w.club(p->getClubId())) continue;
        ++injured;
        auto matches = w.matchesOf.find(p->getClubId());
        if (matches == w.matchesOf.end()) continue;
        for (const clubMatch& cm : matches->second) {
            auto m = byNumber.find(cm.number);
            if (cm.week != w.week - 1 || m == byNumber.end()) continue;
            for (const playedSide& side : m->second->sides)
                for (const lineUpEntry& e : side.lineUp)
                    if (e.player == id && e.rating != 255)
                        out.add(w.playerName(id), ": injured for ", p->getInjuryDays(), " days, yet played ",
                                matchName(w, *m->second), " in week ", cm.week);
        }
    }
    if (injured == 0) out.add("no injured player");
    return out.text();
}

// ---- The viewer's player table ------------------------------------------------------------------

// A replay of the folder ("MM<n>.TQV") played to its end as the viewer plays it: the players put on
// their formation cells whenever a kick-off asks for it, 25 sub-steps a match second.
struct viewedReplay {
    std::string file;
    std::unique_ptr<matchReport> replay;
};

const std::vector<viewedReplay>& viewedReplays(const loadedWorld& w)
{
    static int32_t readFor = 0;
    static std::vector<viewedReplay> out;
    if (readFor == w.serial) return out;
    readFor = w.serial;
    out.clear();
    for (int32_t n = 1; n <= 20; ++n) {
        viewedReplay v;
        v.file = "MM" + std::to_string(n) + ".TQV";
        v.replay = std::make_unique<matchReport>();
        matchReport& r = *v.replay;
        if (!r.openFile(w.folder + v.file, true) || !r.readToHeader()) continue;
        r.loadPlayers(w.store.gameInfo->getPlayerFilePath());
        r.readOpeningEvents();
        int32_t subStep = 0;
        for (int64_t steps = 0; r.getPhase() != matchReport::ended && steps < 2000000; ++steps) {
            if (r.formationResetPending) r.snapPlayersToFormation();
            r.step(subStep, 25, true);
            if (subStep >= 25) subStep = 0;
        }
        out.push_back(std::move(v));
    }
    return out;
}

std::string tablePlayer(const loadedWorld& w, const viewedReplay& v, const matchPlayer& p)
{
    return v.file + ": " + w.playerName(p.getPlayerId());
}

// The minutes a player of the replay spent on the pitch: the viewer counts every minute for the man
// in a field slot, one sent off too, whose minutes on the pitch end with his sending-off.
int32_t minutesOnThePitch(const matchPlayer& p)
{
    if (!p.isSentOff()) return p.getMinutesPlayed();
    return std::max(0, p.getSendingOffMinute() - (p.cameOn() ? p.getOnMinute() : 0));
}

// The distance each player runs in the viewer's player table (from the replay's positions and its
// distance events) is a footballer's: per 90 minutes 9-12.5 km for an outfield player, 4-6.5 km for
// a goalkeeper, for everybody who was on the pitch half an hour or more.
std::string distancesOfFootballers(const loadedWorld& w)
{
    offences out;
    int32_t players = 0;
    for (const viewedReplay& v : viewedReplays(w))
        for (int32_t slot = 0; slot < matchReport::slotCount; ++slot) {
            const matchPlayer* p = v.replay->getPlayer(slot);
            if (!p || p->getPlayerId() == 0 || minutesOnThePitch(*p) < 30) continue;
            ++players;
            const bool keeper = p->getStartSlot() == 1;
            const int64_t perNinety = int64_t(p->getDistanceMetres()) * 90 / minutesOnThePitch(*p);
            if (keeper ? perNinety < 4000 || perNinety > 6500 : perNinety < 9000 || perNinety > 12500)
                out.add(tablePlayer(w, v, *p), keeper ? " (goalkeeper)" : "", ": ", p->getDistanceMetres(), " m in ",
                        minutesOnThePitch(*p), " minutes");
        }
    if (players == 0) out.add("no replayed player");
    return out.text();
}

// The player table's tackles and passes are football's: each side wins 50-70 % of its tackles (a
// foul is a tackle lost) and completes 65-90 % of its passes, and in each match the forwards
// complete a smaller share of theirs than the defenders.
std::string tacklesAndPassesOfFootball(const loadedWorld& w)
{
    offences out;
    for (const viewedReplay& v : viewedReplays(w)) {
        int32_t byLine[4][2] = {};   // line of the place -> completed, passes
        for (int side = 0; side < 2; ++side) {
            int32_t won = 0, tackles = 0, completed = 0, passes = 0;
            for (int32_t n = 1; n <= 16; ++n) {
                const matchPlayer* p = v.replay->getPlayer(20 * side + n);
                if (!p || p->getPlayerId() == 0) continue;
                won += p->getTacklesBy(true);
                tackles += p->getTackles();
                completed += p->getPassesBy(true);
                passes += p->getPasses();
                int line = 0, place = 0;
                if (placeOf(p->getPositionCode(true), line, place)) {
                    byLine[line][0] += p->getPassesBy(true);
                    byLine[line][1] += p->getPasses();
                }
            }
            if (tackles == 0 || 100 * won < 50 * tackles || 100 * won > 70 * tackles)
                out.add(v.file, ": side ", side + 1, " won ", won, " of ", tackles, " tackles");
            if (passes == 0 || 100 * completed < 65 * passes || 100 * completed > 90 * passes)
                out.add(v.file, ": side ", side + 1, " completed ", completed, " of ", passes, " passes");
        }
        if (int64_t(byLine[3][0]) * byLine[1][1] >= int64_t(byLine[1][0]) * byLine[3][1])
            out.add(v.file, ": forwards completed ", byLine[3][0], " of ", byLine[3][1], " passes, defenders ",
                    byLine[1][0], " of ", byLine[1][1]);
    }
    if (viewedReplays(w).empty()) out.add("no replay in ", w.folder);
    return out.text();
}

// The player table's interceptions are football's: a side cuts out 5-25 passes a match, nobody more
// than a dozen (football's most of a man in a match).
std::string interceptionsOfFootball(const loadedWorld& w)
{
    offences out;
    for (const viewedReplay& v : viewedReplays(w))
        for (int side = 0; side < 2; ++side) {
            int32_t total = 0;
            for (int32_t n = 1; n <= 16; ++n) {
                const matchPlayer* p = v.replay->getPlayer(20 * side + n);
                if (!p || p->getPlayerId() == 0) continue;
                total += p->getInterceptions();
                if (p->getInterceptions() > 12)
                    out.add(tablePlayer(w, v, *p), ": ", p->getInterceptions(), " interceptions");
            }
            if (total < 5 || total > 25) out.add(v.file, ": side ", side + 1, " made ", total, " interceptions");
        }
    if (viewedReplays(w).empty()) out.add("no replay in ", w.folder);
    return out.text();
}

// A player booked or sent off in the viewer's player table committed a foul in the match: the
// card's foul is his in the table.
std::string cardsFollowFouls(const loadedWorld& w)
{
    offences out;
    int32_t cards = 0;
    for (const viewedReplay& v : viewedReplays(w))
        for (int32_t slot = 0; slot < matchReport::slotCount; ++slot) {
            const matchPlayer* p = v.replay->getPlayer(slot);
            if (!p || p->getPlayerId() == 0 || !(p->isBooked() || p->isSentOff())) continue;
            ++cards;
            if (p->getFouls() == 0)
                out.add(tablePlayer(w, v, *p), p->isSentOff() ? ": sent off" : ": booked", " with no foul");
        }
    if (cards > 0) return out.text();
    // Replays without a card (a clean match or two): then every played match's cards follow fouls
    // as its facts page counts them, no side carded more often than it gave away free kicks, and the
    // season has cards.
    int32_t carded = 0;
    for (const auto& m : playedMatches(w))
        for (int side = 1; side <= 2; ++side) {
            const int32_t given = m->facts.getBookings(side) + m->facts.getSendingsOff(side);
            carded += given;
            if (given > m->facts.getFreeKicks(3 - side))
                out.add(matchName(w, *m), ": side ", side, " carded ", given, " times for ", m->facts.getFreeKicks(3 - side),
                        " free kicks given away");
        }
    if (carded == 0) out.add("no card in the replays or the played matches of ", w.folder);
    return out.text();
}

// Each player's condition in the player table starts from the fitness his player page shows (his
// club's details) and falls with the minutes he was on the pitch: by a seventh to a third of a point a minute
// for an outfield player, a twentieth to a sixth for a goalkeeper; a substitute who did not come
// on keeps his fitness.
std::string conditionFromFitness(const loadedWorld& w)
{
    offences out;
    for (const viewedReplay& v : viewedReplays(w))
        for (int32_t slot = 0; slot < matchReport::slotCount; ++slot) {
            const matchPlayer* p = v.replay->getPlayer(slot);
            if (!p || p->getPlayerId() == 0) continue;
            auto details = w.details.find(v.replay->getClubId(p->getSide()));
            const plAddRatings* fit =
                details == w.details.end() ? nullptr : details->second->findAddedRatings(p->getPlayerId());
            if (!fit) {
                out.add(tablePlayer(w, v, *p), ": no fitness in his club's details");
                continue;
            }
            const int32_t minutes = minutesOnThePitch(*p), drop = fit->getFitness() - p->getCondition();
            const bool keeper = p->getStartSlot() == 1 || p->getPositionCode(true) == 1;
            const double low = minutes * (keeper ? 1.0 / 20 : 1.0 / 7) - 1, high = minutes * (keeper ? 1.0 / 6 : 0.35) + 1;
            const bool unused = p->getStartSlot() > 11 && !p->cameOn();
            if (unused ? drop != 0 : drop < low || drop > high)
                out.add(tablePlayer(w, v, *p), ": fitness ", fit->getFitness(), ", condition ", p->getCondition(),
                        " after ", minutes, " minutes", unused ? " on the bench" : "");
        }
    if (viewedReplays(w).empty()) out.add("no replay in ", w.folder);
    return out.text();
}

// ---- Transfers, careers and offers ----------------------------------------------------------------

// The career page's rows as the player sees them, newest first: this season's row (unless he came
// back from a loan this season) and the history's entries; each history row shows the fee of the
// entry before it, this season's row the last entry's.
struct careerPageRow {
    int32_t season = 0, club = -1, fee = stats::noTransferFee;
};

std::vector<careerPageRow> careerPageRowsOf(const spiller& p, int32_t season)
{
    std::vector<careerPageRow> rows;
    int32_t fee = stats::noTransferFee;
    for (const stats* e = p.getHistory(); e; e = e->next) {
        rows.push_back({e->getSeason(), e->getClubId(), fee});
        fee = e->getTransferFee();
    }
    if (p.isOnLoan() || !p.wasLoanedInSeason(season)) rows.push_back({season, p.getClubId(), fee});
    std::reverse(rows.begin(), rows.end());
    return rows;
}

std::string feeText(int32_t fee)
{
    return fee == stats::loanFee ? std::string("loan") : fee == 0 ? std::string("free") : std::to_string(fee) + " 000";
}

// The transfer list and the careers tell the same moves. A player is listed once, from one club to
// another; he plays for the buying club now (on loan from the seller, for a loan); his career
// page's row at that club shows the listed fee ("Free", "Loan" or the amount), the row before it is
// his spell at the seller ending in the season of the move (a player who came from no club: the
// spell of the club that let him go), and the player page's "Signed From", "Fee Paid" and
// "Season Signed" name the seller, the fee and that season.
std::string listedTransfersInTheCareers(const loadedWorld& w)
{
    offences out;
    std::map<int32_t, int32_t> listings;
    for (const transferHeader* h = w.store.dataFile ? w.store.dataFile->getTransferSections() : nullptr; h;
         h = static_cast<const transferHeader*>(h->next))
        for (const transfers* t = h->getTransfers(); t; t = static_cast<const transfers*>(t->next)) {
            const int32_t id = t->getPlayerId(), seller = t->getSellingClubId(), buyer = t->getBuyingClubId();
            const int32_t fee = t->getFee();
            const std::string move = w.playerName(id) + " from " + w.clubName(seller) + " to " + w.clubName(buyer) +
                                     " for " + feeText(fee) + " (" + stampText(h->getSeason() * 100 + h->getWeek()) + ")";
            if (++listings[id] == 2) out.add(move, ": listed more than once");
            const spiller* p = w.player(id);
            if (seller == buyer || !p || p->getClubId() != buyer) {
                out.add(move, ": ", p ? "he plays for " + w.clubName(p->getClubId()) : std::string("no such player"),
                        seller == buyer ? ", the seller is the buyer" : "");
                continue;
            }
            if (fee == stats::loanFee && (!p->isOnLoan() || p->getLoanParentClubId() != seller))
                out.add(move, ": on loan ", p->isOnLoan() ? "from " + w.clubName(p->getLoanParentClubId()) : std::string("no"));
            const std::vector<careerPageRow> rows = careerPageRowsOf(*p, w.season);
            if (rows.size() < 2 || rows[0].club != buyer || rows[0].season != w.season || rows[0].fee != fee ||
                (seller >= 0 && rows[1].club != seller) || rows[1].season != h->getSeason()) {
                std::ostringstream career;
                for (const careerPageRow& r : rows) career << " | season " << r.season << " " << w.clubName(r.club) << " " << r.fee;
                out.add(move, ": his career page reads", career.str());
                continue;
            }
            const int32_t signedFrom = p->getTransferHistoryInfo(1), feePaid = p->getTransferHistoryInfo(2);
            const int32_t seasonSigned = p->getTransferHistoryInfo(3);
            if ((seller >= 0 && signedFrom != seller) || feePaid != fee || seasonSigned != h->getSeason())
                out.add(move, ": his player page reads signed from ", w.clubName(signedFrom), " in season ", seasonSigned,
                        " for ", feeText(feePaid));
        }
    return out.text();
}

// An exchange is two moves: a listed transfer marked as an exchange has one of the buyer's players
// going to the seller in the same week.
std::string exchangesGoBothWays(const loadedWorld& w)
{
    offences out;
    std::set<std::tuple<int32_t, int32_t, int32_t>> moves;   // (stamp, seller, buyer)
    for (const transferHeader* h = w.store.dataFile ? w.store.dataFile->getTransferSections() : nullptr; h;
         h = static_cast<const transferHeader*>(h->next))
        for (const transfers* t = h->getTransfers(); t; t = static_cast<const transfers*>(t->next))
            moves.insert({h->getSeason() * 100 + h->getWeek(), t->getSellingClubId(), t->getBuyingClubId()});
    for (const transferHeader* h = w.store.dataFile ? w.store.dataFile->getTransferSections() : nullptr; h;
         h = static_cast<const transferHeader*>(h->next))
        for (const transfers* t = h->getTransfers(); t; t = static_cast<const transfers*>(t->next))
            if (t->isExchange() && !moves.count({h->getSeason() * 100 + h->getWeek(), t->getBuyingClubId(), t->getSellingClubId()}))
                out.add(w.playerName(t->getPlayerId()), " from ", w.clubName(t->getSellingClubId()), " to ",
                        w.clubName(t->getBuyingClubId()), " (", stampText(h->getSeason() * 100 + h->getWeek()),
                        ") is an exchange, and nobody went the other way");
    return out.text();
}

// A club's record purchase and record sale are deals that happened: a transfer the data file lists
// (player, clubs, fee and week), or a move the player's career holds, his entry at the selling club
// in the record's season carrying the record's fee (the fee the career page shows on the next row)
// and the next entry at the buying club (the club he plays for, after his last entry).
std::string recordTransfersThatHappened(const loadedWorld& w)
{
    offences out;
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>> listed;   // player, seller, buyer, fee, stamp
    for (const transferHeader* h = w.store.dataFile ? w.store.dataFile->getTransferSections() : nullptr; h;
         h = static_cast<const transferHeader*>(h->next))
        for (const transfers* t = h->getTransfers(); t; t = static_cast<const transfers*>(t->next))
            listed.insert({t->getPlayerId(), t->getSellingClubId(), t->getBuyingClubId(), t->getFee(),
                           h->getSeason() * 100 + h->getWeek()});
    for (const lag* c : w.clubs)
        for (int32_t kind : {1, 2}) {
            const int32_t id = c->getRecordTransferPlayer(kind);
            if (id < 0) continue;
            const int32_t seller = kind == 1 ? c->getId() : c->getRecordTransferClub(kind);
            const int32_t buyer = kind == 1 ? c->getRecordTransferClub(kind) : c->getId();
            const int32_t fee = c->getRecordTransferFee(kind), stamp = c->getRecordTransferStamp(kind);
            if (listed.count({id, seller, buyer, fee, stamp})) continue;
            bool held = false;
            const spiller* p = w.player(id);
            for (const stats* e = p ? p->getHistory() : nullptr; e && !held; e = e->next)
                held = e->getClubId() == seller && (e->next ? e->next->getClubId() : p->getClubId()) == buyer &&
                       e->getTransferFee() == fee && e->getSeason() == stamp / 100;
            if (!held)
                out.add(w.clubName(c->getId()), "'s record ", kind == 1 ? "sale" : "purchase", ": ", w.playerName(id),
                        " from ", w.clubName(seller), " to ", w.clubName(buyer), " for ", fee, " 000 in ", stampText(stamp),
                        ", neither listed nor in his career");
        }
    return out.text();
}

// A club's add-on payments and next-sale clauses are for moves that happened: one due to it is
// for a player it sold, who plays for the club that owes it and joined that club from it; one it
// owes is for one of its players, owed to the club he joined it from (his player page's "Signed
// From").
std::string futurePaymentsForMovesThatHappened(const loadedWorld& w)
{
    offences out;
    offences none;
    for (const auto& [id, details] : detailsOfClubs(w, none))
        for (bool incoming : {true, false})
            for (const qvFuturePayments* f = incoming ? details->getIncomingPayments() : details->getOutgoingPayments(); f;
                 f = static_cast<const qvFuturePayments*>(f->next)) {
                const spiller* p = w.player(f->getPlayerId());
                const int32_t at = incoming ? f->getClubId() : id, from = incoming ? id : f->getClubId();
                if (!p || p->getClubId() != at || p->getTransferHistoryInfo(1) != from)
                    out.add(w.clubName(id), ": a payment of kind ", f->getKind(), incoming ? " due from " : " owed to ",
                            w.clubName(f->getClubId()), " for ", w.playerName(f->getPlayerId()), ", who plays for ",
                            p ? w.clubName(p->getClubId()) : std::string("no club"), " and joined it from ",
                            p ? w.clubName(p->getTransferHistoryInfo(1)) : std::string("nowhere"));
            }
    return out.text();
}

// What age adds to or takes from a player's estimated value, per cent (the client's table).
int32_t valueAgeShare(int32_t age)
{
    return age > 35 ? -70 : age >= 34 ? -30 : age >= 31 ? -15 : age >= 28 ? -5 : age >= 23 ? 0 : age >= 21 ? 5
                                                                                               : age >= 19 ? 15 : 25;
}

// A career's fees on the scale of the estimated values: every fee paid within a factor of three of
// what the player was worth in the season of the move (his estimated value at his age then).
std::string careerFeesNearTheValues(const loadedWorld& w)
{
    offences out;
    constexpr int64_t factor = 3;
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || p->isRetired()) continue;
        const int64_t value = p->getEstimatedValue();
        for (const stats* e = p->getHistory(); e; e = e->next) {
            if (e->getTransferFee() <= 0) continue;
            const int32_t then = p->getAge() - (w.season - e->getSeason());
            const int64_t worth = std::max<int64_t>(1, value * (100 + valueAgeShare(then)) / (100 + valueAgeShare(p->getAge())));
            if (e->getTransferFee() * factor < worth || e->getTransferFee() > worth * factor)
                out.add(w.playerName(id), ": a fee of ", e->getTransferFee(), " 000 in season ", e->getSeason(), " at ",
                        w.clubName(e->getClubId()), ", worth ", worth, " 000 at ", then, " (", value, " 000 now)");
        }
    }
    return out.text();
}

// The offers the turn sheets and the pending actions hold are on the world's money scale: a bid,
// an auction's minimum and bids and an asking price within a factor of two of the player's
// estimated value (a counter-offer of three), a wage offered within 0.8 to 1.5 times the wage the
// player (or scout) asks, an add-on payment within what the purchase dialog allows; a club's
// bids and signing-on fees, with its facility work, within its funds, and the demo club's funds
// left to spend after all it has pending not below nothing.
std::string offersWithinMeansAndNearValues(const loadedWorld& w)
{
    offences out;
    auto balance = [&](int32_t club) {
        const lag* c = w.club(club);
        return c ? int64_t(c->getBalance()) : int64_t(0);
    };
    auto nearValue = [&](const std::string& what, int32_t playerId, int64_t amount, int64_t factor) {
        const spiller* p = w.player(playerId);
        if (!p) return;
        const int64_t value = p->getEstimatedValue();
        if (amount * factor < value || amount > value * factor)
            out.add(what, " for ", w.playerName(playerId), ": ", amount, " 000, his estimated value ", value, " 000");
    };
    auto nearDemand = [&](const std::string& what, int64_t wageTens, int64_t demand) {
        if (wageTens * 10 * 5 < demand * 4 || wageTens * 10 * 2 > demand * 3)
            out.add(what, ": a wage of ", wageTens * 10, " a week offered, ", demand, " asked");
    };
    auto demandOf = [&](int32_t playerId) {
        const spiller* p = w.player(playerId);
        return p ? int64_t(p->getWageDemand()) : int64_t(0);
    };
    // One action's terms (where: whose file it is in); returns what it commits the club to (thousands).
    auto terms = [&](const std::string& where, const qvAction& a) -> int64_t {
        const std::string what = where + ", action " + std::to_string(a.getType()) + " by " + w.clubName(a.getClubId());
        switch (a.getType()) {
        case actionType::approachToBuy: {
            const int64_t fee = a.getBidFee();
            nearValue(what + ", a bid", a.getPlayerId(), fee, 2);
            nearDemand(what + " for " + w.playerName(a.getPlayerId()), a.getContractWage(0), demandOf(a.getPlayerId()));
            if (a.getAddOnFee() > (fee <= 2000 ? 1000 : fee / 2))
                out.add(what, ": an add-on fee of ", a.getAddOnFee(), " 000 to a bid of ", fee, " 000");
            if (fee + a.getContractSigningFee(0) > balance(a.getClubId()))
                out.add(what, ": a bid of ", fee, " 000 and a signing-on fee of ", a.getContractSigningFee(0),
                        " 000 from funds of ", balance(a.getClubId()), " 000");
            return fee + a.getContractSigningFee(0);
        }
        case actionType::answerApproachToBuy:
            if (a.getResponseKind() == 3) nearValue(what + ", a counter-offer", a.getPlayerId(), a.getBidFee(), 3);
            for (int32_t slot = 0; slot < 3; ++slot)
                if (const qvOfferPlayerContract* c = a.getResponse() ? a.getResponse()->getContract(slot) : nullptr)
                    nearDemand(what + " for " + w.playerName(c->getPlayerId()), c->getContract().getWage(),
                               demandOf(c->getPlayerId()));
            return 0;
        case actionType::offerOwnPlayerContract:
        case actionType::offerFreePlayerContract:
            nearDemand(what + " for " + w.playerName(a.getPlayerId()), a.getContractWage(0), demandOf(a.getPlayerId()));
            return a.getContractSigningFee(0);
        case actionType::hireScout: {
            const staff* scout = findStaffById(w.store.staff.get(), a.getScoutId());
            if (!scout)
                out.add(what, ": scout ", a.getScoutId(), " is not offered for hire");
            else
                nearDemand(what + " for scout " + scout->getFullName(), a.getContractWage(0), scout->getWageDemand());
            return a.getContractSigningFee(0);
        }
        case actionType::setTransferStatus:
            if (a.getAskingPrice() > 0) nearValue(what + ", an asking price", a.getPlayerId(), a.getAskingPrice(), 2);
            return 0;
        case actionType::putUpForAuction:
            nearValue(what + ", a minimum bid", a.getPlayerId(), a.getAuctionAmount(), 2);
            return 0;
        case actionType::auctionBid: {
            nearValue(what + ", an auction bid", a.getPlayerId(), a.getAuctionAmount(), 2);
            const int64_t cost = int64_t(a.getAuctionAmount()) * (100 + (a.getBid() ? a.getBid()->getLateFeePercent() : 0)) / 100;
            if (cost > balance(a.getClubId()))
                out.add(what, ": an auction bid of ", a.getAuctionAmount(), " 000 from funds of ", balance(a.getClubId()), " 000");
            return 0;
        }
        default:
            return 0;
        }
    };

    // Every club's turn sheet: its offers, and what they and its facility work cost against its funds.
    offences none;
    const auto& details = detailsOfClubs(w, none);
    for (const lag* c : w.clubs) {
        turnSheet sheet;
        sheet.setKeepActions(false);
        if (!sheet.load(w.store.gameInfo->buildTurnSheetPath(c->getId()))) continue;
        int64_t committed = 0, works = 0;
        for (const qvAction* a = sheet.getActions(); a; a = a->next) {
            committed += terms(w.clubName(c->getId()) + "'s turn sheet", *a);
            if (a->getType() == actionType::raiseFacility) {
                auto d = details.find(c->getId());
                const facility* f = d == details.end() ? nullptr : d->second->getFacilities().findByType(a->getFacility());
                works += facilityIncreaseCost(a->getFacility(), f ? f->getLevel() : 1) / 1000;
            }
        }
        if (committed > 0 && committed + works > std::max<int64_t>(0, balance(c->getId())))
            out.add(w.clubName(c->getId()), "'s turn sheet commits ", committed, " 000 to offers and ", works,
                    " 000 to facility work from funds of ", balance(c->getId()), " 000");
    }
    // The demo club's pending actions, and its funds after everything it has pending.
    for (const qvAction* list : {w.store.generalActions, w.store.auctionActions, w.store.listingActions})
        for (const qvAction* a = list; a; a = a->next) terms("the pending actions", *a);
    // The client's own count of the commitments (kept in the store, which the checks share).
    minne& store = const_cast<minne&>(w.store);
    store.updateCommitments();
    if (store.getAvailableFunds() < 0)
        out.add(w.clubName(store.ownClub ? store.ownClub->getId() : -1), ": available funds ", store.getAvailableFunds(),
                " 000 after its pending bids and offers (balance ", store.ownClub ? store.ownClub->getBalance() : 0, " 000)");
    return out.text();
}

// ---- Money on one scale -----------------------------------------------------------------------------

// The European competitions' area; their rounds 1-6 are the group stage.
constexpr int32_t europeanArea = 2009;
constexpr int32_t europeanGroupRounds = 6;

// A season's income before transfers (thousands).
int64_t incomeBeforeTransfers(const incomeExpenses& m)
{
    return int64_t(m.getGateReceipts()) + m.getBroadcastRevenue() + m.getSponsorshipRevenue() +
           m.getCommercialRevenue() + m.getPrizeMoney();
}

// The weekly wage bill (thousands, as last week's wages give it) of the middle club of a nation's
// top division; 0 when none is known.
int64_t middleTopDivisionBill(const loadedWorld& w, int32_t nation)
{
    const turnering* top = w.leagueAt(nation, 0);
    std::vector<int64_t> bills;
    for (const lag* c : top ? w.clubsOf(*top) : std::vector<const lag*>()) {
        auto it = w.details.find(c->getId());
        if (it != w.details.end() && it->second->getThisWeek().getPlayerWages() > 0)
            bills.push_back(it->second->getThisWeek().getPlayerWages());
    }
    if (bills.empty()) return 0;
    std::nth_element(bills.begin(), bills.begin() + bills.size() / 2, bills.end());
    return bills[bills.size() / 2];
}

// The prize-money pages on one scale: a national cup pays its winner less than any European cup
// pays its own and a televised tie less than a European television bonus; a league pays its
// champion less than the richest European cup pays its winner, a top division more than its
// nation's cup does and more than the division below it, whose match fee is smaller too. A
// national cup's run is a windfall on its clubs' scale: football's cups pay their winner one to
// five weeks of the wages of a middle top-division club in a year of 52, so no more than a tenth
// of such a club's wage bill over the season.
std::string prizeMoneyOnOneScale(const loadedWorld& w)
{
    offences out;
    int64_t leastEuropeanWinner = INT64_MAX, mostEuropeanWinner = 0, leastEuropeanTv = INT64_MAX;
    for (const auto& [id, t] : w.competitionById)
        if (t->isCup() && t->getNation() == europeanArea && t->hasDetails()) {
            leastEuropeanWinner = std::min<int64_t>(leastEuropeanWinner, europeanCupPrize(*t, 1));
            mostEuropeanWinner = std::max<int64_t>(mostEuropeanWinner, europeanCupPrize(*t, 1));
            leastEuropeanTv = std::min<int64_t>(leastEuropeanTv, int64_t(europeanMatchBonus(*t)) * 1000);
        }
    std::map<int32_t, int64_t> cupWinnerOf;   // nation -> its cup's winner's prize (thousands)
    for (const auto& [id, t] : w.competitionById) {
        if (!t->isCup() || t->getNation() == europeanArea || !t->hasDetails()) continue;
        const int64_t winner = cupRoundPrize(*t, cupFinalRound(t->getCupFormat()), false);
        cupWinnerOf[t->getNation()] = winner;
        if (winner <= 0 || winner >= leastEuropeanWinner)
            out.add(t->getName(), " pays its winner ", winner, " 000, a European cup's winner ", leastEuropeanWinner, " 000");
        if (cupTvFee(*t) <= 0 || cupTvFee(*t) >= leastEuropeanTv)
            out.add(t->getName(), " pays ", cupTvFee(*t), " for a televised tie, a European cup ", leastEuropeanTv);
        const int64_t seasonBill = middleTopDivisionBill(w, t->getNation()) * w.weeksPerSeason;
        if (winner * 10 > seasonBill && seasonBill > 0)
            out.add(t->getName(), " pays its winner ", winner, " 000, its nation's middle top-division club pays its players ",
                    seasonBill, " 000 over the season");
    }
    for (const turnering* l : w.leagues) {
        const int64_t champion = leaguePlacePrize(*l, 1);
        // The game's place prizes are for leagues of 10-24 clubs, an even number; a smaller league
        // pays none (a tiny world's four clubs), and its match fee is what the scale checks.
        const int32_t teams = l->getTeamCount();
        if (teams < 10 || teams > 24 || teams % 2 != 0) {
            const turnering* above = l->getLevel() > 0 ? w.leagueAt(l->getNation(), l->getLevel() - 1) : nullptr;
            if (champion != 0 || leagueMatchFee(*l) <= 0 || (above && leagueMatchFee(*above) <= leagueMatchFee(*l)))
                out.add(l->getName(), " of ", teams, " clubs pays its champion ", champion, " 000 and ",
                        leagueMatchFee(*l), " a live match");
            continue;
        }
        if (champion <= 0 || champion >= mostEuropeanWinner)
            out.add(l->getName(), " pays its champion ", champion, " 000, the richest European cup its winner ",
                    mostEuropeanWinner, " 000");
        auto cup = cupWinnerOf.find(l->getNation());
        if (l->getLevel() == 0 && cup != cupWinnerOf.end() && champion <= cup->second)
            out.add(l->getName(), " pays its champion ", champion, " 000, its nation's cup its winner ", cup->second, " 000");
        const turnering* above = l->getLevel() > 0 ? w.leagueAt(l->getNation(), l->getLevel() - 1) : nullptr;
        if (above && (leaguePlacePrize(*above, 1) <= champion || leagueMatchFee(*above) <= leagueMatchFee(*l)))
            out.add(l->getName(), " pays its champion ", champion, " 000 and ", leagueMatchFee(*l), " a live match, ",
                    above->getName(), " above it ", leaguePlacePrize(*above, 1), " 000 and ", leagueMatchFee(*above));
    }
    return out.text();
}

// This season's prize money is what the cups' prize tables give for the club's matches so far: a
// national cup's prize for each round played (the winner's or the runner-up's for the final) and
// its fee for each televised tie (which ties were shown the files do not say); a European cup's
// group-stage prize with its first group match, its bonus for each group win and draw, its
// television bonus for every match, and each knockout stage's prize with the stage's first match
// (the winner's or the runner-up's with the final). This week's is the last played week's.
std::string prizeMoneyPaidThisSeason(const loadedWorld& w)
{
    offences out;
    std::map<int32_t, const fixtures*> cupFixture;
    for (const auto& f : w.cupFixtures) cupFixture[f->getMatchNumber()] = f.get();
    for (const auto& [clubId, details] : detailsOfClubs(w, out)) {
        int64_t least = 0, most = 0, weekLeast = 0, weekMost = 0;
        std::set<int32_t> groupStages;
        for (const clubMatch& m : w.matchesOf.at(clubId)) {
            auto comp = w.competitionById.find(m.competition);
            if (m.league || comp == w.competitionById.end() || !comp->second->isCup()) continue;
            const turnering& cup = *comp->second;
            const int32_t round = m.number / 100 % 100, final = cupFinalRound(cup.getCupFormat());
            auto f = cupFixture.find(m.number);
            const bool won = f != cupFixture.end() && fixtureWinner(*f->second) == clubId;
            int64_t sure = 0, maybe = 0;
            if (cup.getNation() != europeanArea) {
                sure = cupRoundPrize(cup, round, round == final && !won);
                maybe = cupTvFee(cup) / 1000;
            } else {
                sure = europeanMatchBonus(cup);
                if (round <= europeanGroupRounds) {
                    if (groupStages.insert(cup.getId()).second) sure += europeanCupPrize(cup, 8);
                    if (m.goalsFor >= m.goalsAgainst)
                        sure += europeanPerformanceBonus(cup, m.goalsFor > m.goalsAgainst ? 1 : 2);
                } else if (round == final) {
                    sure += europeanCupPrize(cup, won ? 1 : 2);
                } else if ((round - europeanGroupRounds) % 2 == 1) {
                    sure += europeanCupPrize(cup, round >= final - 2 ? 4 : round >= final - 4 ? 5 : (round - 5) / 2 == 1 ? 7 : 6);
                }
            }
            least += sure;
            most += sure + maybe;
            if (m.week == w.week - 1) {
                weekLeast += sure;
                weekMost += sure + maybe;
            }
        }
        const int64_t season = details->getThisSeason().getPrizeMoney(), week = details->getThisWeek().getPrizeMoney();
        if (season < least || season > most || week < weekLeast || week > weekMost)
            out.add(w.clubName(clubId), ": prize money ", season, " 000 this season and ", week,
                    " 000 this week; its cup matches earn ", least, "-", most, " 000 and ", weekLeast, "-", weekMost, " 000");
    }
    return out.text();
}

// The league and cup fixtures of the files by match number.
std::map<int32_t, const fixtures*> leagueAndCupFixturesByNumber(const loadedWorld& w)
{
    std::map<int32_t, const fixtures*> byNumber;
    for (const auto* file : {&w.leagueFixtures, &w.cupFixtures})
        for (const auto& f : *file) byNumber[f->getMatchNumber()] = f.get();
    return byNumber;
}

// A club's revenue this season besides its prize money (thousands): gate, broadcast, sponsorship and
// commercial revenue. A season's gate comes in with its home matches, which the first weeks deal out
// unevenly (four home matches in four weeks, or one): a club's gate counts as its gate per home match
// over the home matches its kind of club has played on average, the European cups' clubs (who play
// their cup's home matches besides) or the others.
struct clubRevenue {
    int64_t besidesPrizes = 0;
    int32_t homeGates = 0;
};
std::map<int32_t, clubRevenue> revenuesBesidesPrizes(const loadedWorld& w)
{
    std::map<int32_t, clubRevenue> out;
    std::map<int32_t, bool> european;
    double homeGates[2] = {0, 0}, clubs[2] = {0, 0};
    for (const auto& [clubId, matches] : w.matchesOf) {
        for (const clubMatch& m : matches) {
            out[clubId].homeGates += m.home && !m.neutral;
            auto comp = w.competitionById.find(m.competition);
            european[clubId] = european[clubId] || (comp != w.competitionById.end() && comp->second->isCup() &&
                                                    comp->second->getNation() == europeanArea);
        }
        homeGates[european[clubId]] += out[clubId].homeGates;
        ++clubs[european[clubId]];
    }
    offences none;
    for (const auto& [clubId, details] : detailsOfClubs(w, none)) {
        const incomeExpenses& season = details->getThisSeason();
        clubRevenue& r = out[clubId];
        const double average = homeGates[european[clubId]] / std::max(1.0, clubs[european[clubId]]);
        r.besidesPrizes = incomeBeforeTransfers(season) - season.getPrizeMoney() - season.getGateReceipts() +
                          (r.homeGates > 0 ? int64_t(season.getGateReceipts() * average / r.homeGates) : 0);
    }
    return out;
}

// A cup pays its prizes in lumps as its rounds and stages come (a European group's prize with the
// club's first group match): the weeks played bear their share of the season's prize money paid so
// far, the weeks played over the season's.
int64_t prizeMoneyOfTheWeeksPlayed(const loadedWorld& w, const incomeExpenses& season)
{
    return w.weeksPerSeason > 0 ? season.getPrizeMoney() * std::max(0, w.week - 1) / w.weeksPerSeason : 0;
}

// Income and costs on one scale (this season, thousands): a club pays its players no more than a
// fifth above its revenue, more than a third of it besides prize money and a quarter with it (a
// cup's prizes are a windfall: a small club that wins its national cup pays its players less than a
// third of that season's revenue, as football's do), the median club half to two thirds of its
// revenue, prize money counted (give or take the spread of a median of that many clubs); its
// maintenance costs less than its wages, its gate receipts are its home crowds (friendlies' too,
// half a neutral ground's) at a ticket price of 10-60 euro, its sponsorship the current sponsor's
// weekly payment for each week played with his bonuses for its league wins and goals, and its funds
// at the start of the season between twenty weeks of its wage bill in debt and 120 weeks' worth in
// the bank. The wages are set against the revenue of a club with four home gates at least, the
// median over the clubs once half have them.
std::string incomeAndCostsOnOneScale(const loadedWorld& w)
{
    offences out;
    const std::map<int32_t, const fixtures*> byNumber = leagueAndCupFixturesByNumber(w);
    const std::map<int32_t, clubRevenue> revenues = revenuesBesidesPrizes(w);
    std::vector<std::pair<double, int32_t>> shares;
    for (const auto& [clubId, details] : detailsOfClubs(w, out)) {
        const std::string name = w.clubName(clubId);
        const incomeExpenses& season = details->getThisSeason();
        const int64_t wages = season.getPlayerWages(), upkeep = season.getMaintenanceCosts();
        if (wages > 0 && upkeep >= wages)
            out.add(name, ": maintenance costs ", upkeep, " 000 this season, wages ", wages, " 000");
        // In the season's first weeks a club that played away has no home gate at all.
        const clubRevenue& revenue = revenues.at(clubId);
        const int64_t prizes = prizeMoneyOfTheWeeksPlayed(w, season), income = revenue.besidesPrizes + prizes;
        if (revenue.homeGates >= 4 && (wages * 3 < revenue.besidesPrizes || wages * 4 < income || wages * 5 > income * 6))
            out.add(name, ": wages ", wages, " 000 this season against ", income, " 000 of revenue (",
                    season.getGateReceipts(), " 000 of gate from ", revenue.homeGates, " home matches, prize money ",
                    prizes, " 000 of the season's ", season.getPrizeMoney(), " 000)");
        if (revenue.homeGates >= 4 && income > 0) shares.push_back({double(wages) / income, clubId});

        int64_t heads = 0;
        for (const clubMatch& m : w.matchesOf.at(clubId)) {
            auto f = byNumber.find(m.number);
            if (f != byNumber.end() && (m.home || m.neutral)) heads += f->second->getAttendance() / (m.neutral ? 2 : 1);
        }
        for (const fixtures* f = w.store.friendlies ? w.store.friendlies->getList() : nullptr; f; f = f->next)
            if (f->isPlayed() && f->getHomeClubId() == clubId && f->getSeason() == w.season) heads += f->getAttendance();
        const int64_t gate = int64_t(season.getGateReceipts()) * 1000;
        if (gate < heads * 10 || gate > heads * 60)
            out.add(name, ": gate receipts ", gate / 1000, " 000 this season from home crowds of ", heads, " in all");

        int64_t sponsorship = 0;
        if (const shirtSponsor* sponsor = details->getShirtSponsor()) {
            auto it = w.leagueTally.find(clubId);
            const tally league = it == w.leagueTally.end() ? tally() : it->second;
            sponsorship = int64_t(sponsor->getWeeklyPayment()) * (w.week - 1) + int64_t(sponsor->getWinBonus()) * league.won +
                          int64_t(sponsor->getGoalBonus()) * league.goalsFor;
        }
        if (season.getSponsorshipRevenue() != sponsorship)
            out.add(name, ": sponsorship revenue ", season.getSponsorshipRevenue(), " 000 this season, its sponsor's terms ",
                    sponsorship, " 000");

        const balanceHistory* first = details->getFinance().getBalanceHistory();
        const int64_t bill = details->getThisWeek().getPlayerWages();
        if (first && (first->getBalance() < -20 * bill || first->getBalance() > 120 * bill))
            out.add(name, ": ", first->getBalance(), " 000 at the start of the season, a wage bill of ", bill, " 000 a week");
    }
    // A league's clubs' wage shares spread widely, some twenty points of revenue either way of the
    // middle (a club between shirt sponsors pays its players a larger share): the median of a tiny
    // world's four or five clubs strays far from a league's.
    constexpr double wageShareSpread = 0.2;
    if (2 * shares.size() >= w.clubs.size()) {
        std::sort(shares.begin(), shares.end());
        const auto& [median, club] = shares[shares.size() / 2];
        if (!medianInRange(median, int64_t(shares.size()), 0.5, 0.67, wageShareSpread))
            out.add("the median club, ", w.clubName(club), ", pays its players ", int(median * 100), "% of its revenue");
    }
    return out.text();
}

// A cup run is a windfall, never a club's living: a club's prize money is less than half of a
// season's revenue. Football's European cups bring a big club a tenth to a third of its season's
// revenue, and a small nation's club in a group stage up to two fifths; no club living on its own
// means takes most of its revenue from them. The cups pay in lumps as their stages come (a European
// group's prize with the club's first group match), so the prize money paid so far is set against a
// season's revenue: its other revenue over the weeks played, taken over all the season's weeks, and
// the prize money.
std::string prizeMoneyAWindfall(const loadedWorld& w)
{
    offences out;
    const int32_t played = w.week - 1;
    const std::map<int32_t, clubRevenue> revenues = revenuesBesidesPrizes(w);
    for (const auto& [clubId, details] : detailsOfClubs(w, out)) {
        const int64_t prizes = details->getThisSeason().getPrizeMoney();
        const int64_t besides = played > 0 ? revenues.at(clubId).besidesPrizes * w.weeksPerSeason / played : 0;
        if (prizes > 0 && prizes * 2 >= prizes + besides)
            out.add(w.clubName(clubId), ": prize money ", prizes, " 000 this season, ", besides,
                    " 000 of other revenue over a season at the rate of its ", played, " weeks");
    }
    return out.text();
}

// Facility changes (rises and falls under way in the details, pending in the turn sheets) fit the
// club's means: a club with a million in the bank that makes a profit before transfers cuts
// none, a club in debt or making a loss builds none, nobody changes more than two at once, and a
// pending rise is one the club can pay for.
std::string facilityChangesFitTheMeans(const loadedWorld& w)
{
    offences out;
    for (const auto& [clubId, details] : detailsOfClubs(w, out)) {
        const lag* c = w.club(clubId);
        const incomeExpenses& season = details->getThisSeason();
        const int64_t profit = incomeBeforeTransfers(season) - season.getPlayerWages() - season.getMaintenanceCosts();
        std::string rises, falls;
        int32_t changes = 0;
        auto note = [&](std::string& list, int32_t type, const char* how) {
            list += std::string(list.empty() ? "" : ", ") + facilityTypeName(type) + " (" + how + ")";
            ++changes;
        };
        for (int32_t type = 1; type <= 5; ++type)
            if (const facility* f = details->getFacilities().findByType(type)) {
                if (f->getWorkWeeks() > 0) note(rises, type, "under way");
                if (f->getWorkWeeks() < 0) note(falls, type, "under way");
            }
        turnSheet sheet;
        sheet.setKeepActions(false);
        if (sheet.load(w.store.gameInfo->buildTurnSheetPath(clubId)))
            for (const qvAction* a = sheet.getActions(); a; a = a->next) {
                if (a->getType() == actionType::lowerFacility) note(falls, a->getFacility(), "ordered");
                if (a->getType() != actionType::raiseFacility) continue;
                note(rises, a->getFacility(), "ordered");
                const facility* f = details->getFacilities().findByType(a->getFacility());
                const int64_t cost = facilityIncreaseCost(a->getFacility(), f ? f->getLevel() : 1) / 1000;
                if (cost > c->getBalance())
                    out.add(w.clubName(clubId), ": a rise of its ", facilityTypeName(a->getFacility()), " costing ", cost,
                            " 000 from a balance of ", c->getBalance(), " 000");
            }
        const std::string means = " (balance " + std::to_string(c->getBalance()) + " 000, " +
                                  std::to_string(profit) + " 000 this season before transfers)";
        if (c->getBalance() >= 1000 && profit >= 0 && !falls.empty())
            out.add(w.clubName(clubId), means, " cuts ", falls);
        if ((c->getBalance() < 0 || profit < 0) && !rises.empty())
            out.add(w.clubName(clubId), means, " builds ", rises);
        if (changes > 2) out.add(w.clubName(clubId), means, " changes ", changes, " facilities: ", rises, "; ", falls);
    }
    return out.text();
}

// A friendly or a reserve match draws fewer than the home club's league crowds do on average.
std::string friendlyGatesBelowLeagueCrowds(const loadedWorld& w)
{
    offences out;
    auto check = [&](const fixtures& f, const std::string& what) {
        const lag* home = w.club(f.getHomeClubId());
        if (f.isPlayed() && home && !f.isNeutralVenue() && f.getAttendance() >= home->getAverageAttendance())
            out.add(what, " ", w.clubName(home->getId()), " v ", w.clubName(f.getAwayClubId()), ": ", f.getAttendance(),
                    ", the club's league home average ", home->getAverageAttendance());
    };
    for (const fixtures* f = w.store.friendlies ? w.store.friendlies->getList() : nullptr; f; f = f->next)
        check(*f, "the friendly of week " + std::to_string(f->getWeek()));
    readRecordsFiltered<fixtures>(
        w.store.gameInfo->getReserveFixturesPath(), [](fixtures& f, recordReader& in) { return f.read(in, true); },
        [&](fixtures* f) {
            check(*f, "the reserve match " + std::to_string(f->getMatchNumber()));
            delete f;
            return true;
        });
    return out.text();
}

// The home crowds of a club's matches of last week, a friendly's as any other's (half a neutral
// ground's), pay at the gate: this week's gate receipts, the last week played, are those crowds at
// a ticket price of 10-60 euro (the receipts in whole thousands, the rest dropped).
std::string homeFriendliesPayAtTheGate(const loadedWorld& w)
{
    offences out;
    const int32_t last = w.week - 1;
    std::map<int32_t, int64_t> crowds;     // club id -> last week's home crowds
    std::map<int32_t, std::string> seen;   // club id -> what they were
    auto count = [&](int32_t club, int64_t heads, const std::string& what) {
        crowds[club] += heads;
        seen[club] += (seen[club].empty() ? "" : ", ") + what + " " + std::to_string(heads);
    };
    const std::map<int32_t, const fixtures*> byNumber = leagueAndCupFixturesByNumber(w);
    for (const auto& [clubId, matches] : w.matchesOf)
        for (const clubMatch& m : matches) {
            auto f = byNumber.find(m.number);
            if (m.week == last && (m.home || m.neutral) && f != byNumber.end())
                count(clubId, f->second->getAttendance() / (m.neutral ? 2 : 1), m.neutral ? "a final's half" : "a match");
        }
    for (const fixtures* f = w.store.friendlies ? w.store.friendlies->getList() : nullptr; f; f = f->next)
        if (f->isPlayed() && f->getWeek() == last && f->getSeason() == w.season)
            count(f->getHomeClubId(), f->getAttendance(), "a friendly");
    for (const auto& [clubId, details] : detailsOfClubs(w, out)) {
        const int64_t heads = crowds[clubId], gate = details->getThisWeek().getGateReceipts();
        if ((gate + 1) * 1000 <= heads * 10 || gate * 1000 > heads * 60)
            out.add(w.clubName(clubId), ": gate receipts ", gate, " 000 in week ", last, " from home crowds of ", heads,
                    seen[clubId].empty() ? std::string() : " (" + seen[clubId] + ")");
    }
    return out.text();
}

// Scouts rated across the scale as a market has them (10-95), a club's best at least an
// ordinary 30, the hiring list's best no more than ten above the best a top-division club
// employs; and a scout rated three or more above another earns more.
std::string scoutsRatedAndPaidByRating(const loadedWorld& w)
{
    offences out;
    struct paid {
        int32_t rating, wage;
        std::string who;
    };
    std::vector<paid> employed;
    int32_t bestInTheTop = 0;
    auto inRange = [&](const staff& s, const std::string& where) {
        if (s.getRating() < 10 || s.getRating() > 95) out.add(where, ": scout ", s.getFullName(), " rated ", s.getRating());
    };
    for (const auto& [clubId, details] : detailsOfClubs(w, out)) {
        int32_t best = -1;
        for (const staff* s = details->getScouts(); s; s = static_cast<const staff*>(s->next)) {
            inRange(*s, w.clubName(clubId));
            best = std::max(best, s->getRating());
            employed.push_back({s->getRating(), s->getWage(), w.clubName(clubId) + "'s " + s->getFullName()});
        }
        if (best >= 0 && best < 30) out.add(w.clubName(clubId), ": its best scout is rated ", best);
        const lag* c = w.club(clubId);
        if (c && c->getLeagueDivision() == 0) bestInTheTop = std::max(bestInTheTop, best);
    }
    int32_t bestForHire = 0;
    for (const staff* s = w.store.staff.get(); s; s = static_cast<const staff*>(s->next)) {
        inRange(*s, "the hiring list");
        bestForHire = std::max(bestForHire, s->getRating());
    }
    if (bestForHire > bestInTheTop + 10)
        out.add("the hiring list offers a scout rated ", bestForHire, ", the best a top-division club employs is rated ",
                bestInTheTop);
    std::sort(employed.begin(), employed.end(), [](const paid& a, const paid& b) { return a.rating < b.rating; });
    std::size_t below = 0;
    const paid* bestPaidBelow = nullptr;
    for (const paid& s : employed) {
        for (; below < employed.size() && employed[below].rating + 3 <= s.rating; ++below)
            if (!bestPaidBelow || employed[below].wage > bestPaidBelow->wage) bestPaidBelow = &employed[below];
        if (bestPaidBelow && bestPaidBelow->wage > s.wage)
            out.add(bestPaidBelow->who, " rated ", bestPaidBelow->rating, " earns ", bestPaidBelow->wage, ", ", s.who,
                    " rated ", s.rating, " ", s.wage);
    }
    return out.text();
}

// ---- The market ----------------------------------------------------------------------------------

std::string hoursText(int64_t seconds)
{
    return (seconds < 0 ? "-" : "") + std::to_string(std::llabs(seconds) / 3600) + " h";
}

// The market's actions happened before the game's clock, in this week's turn or the one before
// (nine days at most); an auction without a closing record (a sale, a close, its player's end
// notice) runs past the clock, one with it has ended; a bid lies between its auction's listing
// and the auction's end.
std::string marketOnTheGamesClock(const loadedWorld& w)
{
    offences out;
    constexpr int64_t day = 86400;
    const int64_t now = gameClock(w);
    for (qvAction* list : {w.store.generalActions, w.store.auctionActions, w.store.listingActions})
        for (qvAction* a = list; a; a = a->next) {
            const int64_t at = a->getTime();
            if (at >= now || at < now - 9 * day)
                out.add(actionText(w, *a), ": at ", hoursText(at - now), " from the clock");
            if (a->getType() == actionType::putUpForAuction) {
                int32_t state = 0;
                a->getAuctionState(state, w.store.auctionActions);
                const int64_t end = at + day * a->getAuctionDays();
                if ((state == 0) != (end > now))
                    out.add(actionText(w, *a), ": ends at ", hoursText(end - now), " from the clock, ",
                            state == 0 ? "open" : "closed by " + std::to_string(state));
            }
            if (a->getType() == actionType::auctionBid && a->getBid()) {
                const qvAction* listing = w.store.findAuctionAction(a->getBid()->getAuctionStamp(), a->getBid()->getAuctionId());
                const int64_t start = listing ? listing->getTime() : 0;
                if (!listing || at <= start || at > start + day * listing->getAuctionDays())
                    out.add(actionText(w, *a), ": a bid at ", hoursText(at - now), " on an auction from ",
                            hoursText(start - now), listing ? "" : " (none)");
            }
        }
    return out.text();
}

// The market of a real season at its week: players on the transfer list at one club in ten or
// more, each offered once (listed or at auction) by the club he plays for and not on loan there;
// auctions running with bids; moves of the week before among the latest transfers; and transfer
// restrictions that name a club.
std::string aLiveMarket(const loadedWorld& w)
{
    offences out;
    int32_t listed = 0, biddenAuctions = 0;
    std::map<int32_t, int32_t> offers;
    auto offered = [&](const qvAction& a) {
        const spiller* p = w.player(a.getPlayerId());
        if (++offers[a.getPlayerId()] == 2) out.add(w.playerName(a.getPlayerId()), ": offered twice");
        if (!p || p->getClubId() != a.getClubId() || p->isOnLoan())
            out.add(actionText(w, a), " offers ", w.playerName(a.getPlayerId()), p && p->isOnLoan() ? ", on loan" : "",
                    " of ", p ? w.clubName(p->getClubId()) : std::string("no club"));
    };
    for (const qvAction* a = w.store.listingActions; a; a = a->next)
        if (a->getType() == actionType::setTransferStatus && (a->getTransferStatus() == 1 || a->getTransferStatus() == 2)) {
            ++listed;
            offered(*a);
        }
    for (qvAction* a = w.store.auctionActions; a; a = a->next) {
        if (a->getType() != actionType::putUpForAuction) continue;
        offered(*a);
        int32_t state = 0;
        const qvAction* last = a->getAuctionState(state, w.store.auctionActions);
        biddenAuctions += state == 0 && last && last->getType() == actionType::auctionBid;
    }
    if (listed * 10 < int32_t(w.clubs.size()))
        out.add("the transfer list holds ", listed, " players of ", w.clubs.size(), " clubs");
    if (biddenAuctions == 0) out.add("no auction runs with a bid");
    int32_t latest = 0;
    for (const qvBaseObject* t = w.store.lastRoundTransfers; t; t = t->next) ++latest;
    if (latest == 0) out.add("no transfers in the week before the current one");
    // A club notice bars the manager from negotiating with a club his transfer restrictions name.
    const int32_t own = w.store.ownClub ? w.store.ownClub->getId() : -1;
    for (const qvAction* a = w.store.generalActions; a; a = a->next)
        if (a->getType() == actionType::clubNotice && !w.club(a->getClubId() == own ? a->getValue() : a->getClubId()))
            out.add(actionText(w, *a), ": a transfer restriction with no club");
    return out.text();
}

// The manager's club offers none of its regulars: a player it puts up for auction or on the transfer
// list started no more league and cup matches this season than the middle man of its squad did.
std::string ownClubOffersItsFringe(const loadedWorld& w)
{
    offences out;
    const int32_t own = w.store.ownClub ? w.store.ownClub->getId() : -1;
    std::vector<int32_t> starts;
    for (const auto& [id, p] : w.players)
        if (id > 0 && p->getClubId() == own && !p->isOnLoan()) starts.push_back(p->getAppearances(5));
    if (starts.empty()) return "the manager's club has no squad";
    std::sort(starts.begin(), starts.end());
    const int32_t middle = starts[starts.size() / 2];
    auto check = [&](const qvAction& a) {
        const spiller* p = w.player(a.getPlayerId());
        if (a.getClubId() == own && p && p->getAppearances(5) > middle)
            out.add(actionText(w, a), " offers ", w.playerName(a.getPlayerId()), ", ", p->getAppearances(5),
                    " starts this season; the squad's middle man ", middle);
    };
    for (const qvAction* a = w.store.listingActions; a; a = a->next)
        if (a->getType() == actionType::setTransferStatus && (a->getTransferStatus() == 1 || a->getTransferStatus() == 2))
            check(*a);
    for (const qvAction* a = w.store.auctionActions; a; a = a->next)
        if (a->getType() == actionType::putUpForAuction) check(*a);
    return out.text();
}

// A club does not offer a player it bought this season: nobody it put on its transfer list or up
// for auction came to it in a transfer of this season (the latest transfers).
std::string noneOfferedRightAfterBuying(const loadedWorld& w)
{
    offences out;
    std::map<int32_t, std::pair<int32_t, int32_t>> bought;   // player -> buyer, week
    for (const transferHeader* h = w.store.dataFile ? w.store.dataFile->getTransferSections() : nullptr; h;
         h = static_cast<const transferHeader*>(h->next))
        if (h->getSeason() == w.season)
            for (const transfers* t = h->getTransfers(); t; t = static_cast<const transfers*>(t->next))
                if (t->getFee() != stats::loanFee) bought[t->getPlayerId()] = {t->getBuyingClubId(), h->getWeek()};
    auto check = [&](const qvAction& a) {
        auto it = bought.find(a.getPlayerId());
        if (it != bought.end() && it->second.first == a.getClubId())
            out.add(actionText(w, a), " offers ", w.playerName(a.getPlayerId()), ", bought by ", w.clubName(a.getClubId()),
                    " in week ", it->second.second);
    };
    for (const qvAction* a = w.store.listingActions; a; a = a->next)
        if (a->getType() == actionType::setTransferStatus && (a->getTransferStatus() == 1 || a->getTransferStatus() == 2))
            check(*a);
    for (const qvAction* a = w.store.auctionActions; a; a = a->next)
        if (a->getType() == actionType::putUpForAuction) check(*a);
    if (bought.empty()) out.add("no transfer this season");
    return out.text();
}

// A player another club bids for is not also at auction or on the transfer list at his club.
std::string noneBothOfferedAndSought(const loadedWorld& w)
{
    offences out;
    std::set<int32_t> sought;
    for (const qvAction* a = w.store.generalActions; a; a = a->next)
        if (a->getType() == actionType::approachToBuy) sought.insert(a->getPlayerId());
    auto check = [&](const qvAction& a) {
        if (sought.count(a.getPlayerId()))
            out.add(actionText(w, a), " offers ", w.playerName(a.getPlayerId()), ", whom another club bids for");
    };
    for (const qvAction* a = w.store.listingActions; a; a = a->next)
        if (a->getType() == actionType::setTransferStatus && (a->getTransferStatus() == 1 || a->getTransferStatus() == 2))
            check(*a);
    for (const qvAction* a = w.store.auctionActions; a; a = a->next)
        if (a->getType() == actionType::putUpForAuction) check(*a);
    return out.text();
}

// Only a veteran retires: a player who will retire at the end of the season is 33 or older, and no
// club loses more than one that way.
std::string onlyVeteransRetire(const loadedWorld& w)
{
    offences out;
    std::map<int32_t, int32_t> retiringAt;
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || !p->isRetiring()) continue;
        if (p->getAge() < 33) out.add(w.playerName(id), " of ", w.clubName(p->getClubId()), " retires at ", p->getAge());
        if (++retiringAt[p->getClubId()] == 2) out.add(w.clubName(p->getClubId()), ": two players retire");
    }
    return out.text();
}

// The loans as every page tells them: a club's "Players loaned out" (its details' list) names the
// players on loan from it, with weeks of the loan to run, and each loan is a move of the data file
// from the parent club to the club he plays for.
std::string loanListsAgree(const loadedWorld& w)
{
    offences out;
    std::map<int32_t, std::set<int32_t>> lent;   // parent club -> players on loan from it
    std::set<int32_t> loanMoves;                  // players a listed loan moved from their parent
    for (const transferHeader* h = w.store.dataFile ? w.store.dataFile->getTransferSections() : nullptr; h;
         h = static_cast<const transferHeader*>(h->next))
        for (const transfers* t = h->getTransfers(); t; t = static_cast<const transfers*>(t->next)) {
            const spiller* p = w.player(t->getPlayerId());
            if (t->getFee() == stats::loanFee && p && p->isOnLoan() && p->getLoanParentClubId() == t->getSellingClubId() &&
                p->getClubId() == t->getBuyingClubId())
                loanMoves.insert(t->getPlayerId());
        }
    for (const auto& [id, p] : w.players) {
        if (!p->isOnLoan()) continue;
        lent[p->getLoanParentClubId()].insert(id);
        if (p->getLoanWeeksLeft() <= 0) out.add(w.playerName(id), ": on loan with ", p->getLoanWeeksLeft(), " weeks to run");
        if (!loanMoves.count(id))
            out.add(w.playerName(id), " on loan at ", w.clubName(p->getClubId()), " from ",
                    w.clubName(p->getLoanParentClubId()), ": no such loan among the transfers");
    }
    for (const auto& [id, details] : detailsOfClubs(w, out)) {
        std::set<int32_t> named;
        for (const qvBaseObject* e = details->getIdList(); e; e = e->next)
            named.insert(static_cast<const qvIntegerList*>(e)->getValue());
        if (named == lent[id]) continue;
        std::ostringstream says, is;
        for (int32_t p : named) says << " " << w.playerName(p);
        for (int32_t p : lent[id]) is << " " << w.playerName(p);
        out.add(w.clubName(id), ": players loaned out", says.str(), "; on loan from it", is.str());
    }
    return out.text();
}

// ---- The market's pending actions, as a fan reads them -------------------------------------------

using auctionKey = std::pair<int32_t, int32_t>;   // the listing's turn stamp and id

// The bids and results of each auction, bids in the order they were made.
void auctionRecords(const loadedWorld& w, std::map<auctionKey, std::vector<const qvAction*>>& bids,
                    std::map<auctionKey, std::vector<const qvAction*>>& results)
{
    for (const qvAction* a = w.store.auctionActions; a; a = a->next) {
        const qvAuctionBid* b = a->getBid();
        if (!b) continue;
        const auctionKey key{b->getAuctionStamp(), b->getAuctionId()};
        if (a->getType() == actionType::auctionBid) bids[key].push_back(a);
        if (a->getType() == actionType::auctionSold || a->getType() == actionType::auctionClosed)
            results[key].push_back(a);
    }
    for (auto& [key, list] : bids)
        std::sort(list.begin(), list.end(), [](const qvAction* a, const qvAction* b) {
            return std::make_pair(a->getTime(), a->getId()) < std::make_pair(b->getTime(), b->getId());
        });
}

// An auction as its page and the transfer news tell it: the first bid at least the minimum, each
// later one above the one before, each by a club other than the seller and the highest bidder so
// far, naming the club it outbids (the first names none: the news would have it outbid the seller);
// a sale goes from the seller to the highest bidder, and an auction without a bid sells to nobody.
std::string auctionBidsClimbAndSellToTheHighest(const loadedWorld& w)
{
    offences out;
    std::map<auctionKey, std::vector<const qvAction*>> bidsOf, resultsOf;
    auctionRecords(w, bidsOf, resultsOf);
    int32_t auctions = 0;
    for (const qvAction* listing = w.store.auctionActions; listing; listing = listing->next) {
        if (listing->getType() != actionType::putUpForAuction) continue;
        ++auctions;
        const auctionKey key{listing->getTurnStamp(), listing->getId()};
        const int32_t seller = listing->getClubId();
        const std::string where = "the auction " + std::to_string(listing->getId()) + " of " +
                                  w.playerName(listing->getPlayerId()) + " by " + w.clubName(seller);
        const qvAction* highest = nullptr;
        for (const qvAction* bid : bidsOf[key]) {
            const int32_t amount = bid->getAuctionAmount(), bidder = bid->getClubId();
            const int32_t outbid = bid->getBid()->getOtherClub();
            const std::string what = where + ": bid " + std::to_string(bid->getId()) + " of " + std::to_string(amount) +
                                     " by " + w.clubName(bidder);
            if (highest ? amount <= highest->getAuctionAmount() : amount < listing->getAuctionAmount())
                out.add(what, " after ", highest ? "the highest bid of " : "a minimum bid of ",
                        highest ? highest->getAuctionAmount() : listing->getAuctionAmount());
            if (bidder == seller) out.add(what, ", the seller's own");
            if (highest && bidder == highest->getClubId()) out.add(what, " over its own highest bid");
            if (highest ? outbid != highest->getClubId() : outbid > 0)
                out.add(what, " outbids ", outbid > 0 ? w.clubName(outbid) : std::string("no club"), ", the highest bid ",
                        highest ? "being " + w.clubName(highest->getClubId()) + "'s" : std::string("none"));
            highest = bid;
        }
        for (const qvAction* result : resultsOf[key]) {
            if (result->getType() != actionType::auctionSold) continue;
            if (!highest)
                out.add(where, ": sold to ", w.clubName(result->getClubId()), " without a bid");
            else if (result->getClubId() != highest->getClubId())
                out.add(where, ": sold to ", w.clubName(result->getClubId()), ", the highest bidder ",
                        w.clubName(highest->getClubId()));
            if (result->getBid()->getOtherClub() != seller)
                out.add(where, ": the sale names ", w.clubName(result->getBid()->getOtherClub()), " as the seller");
        }
    }
    if (auctions == 0) out.add("no auction");
    return out.text();
}

// An approach and its answers as the negotiation dialogs and the bids pages read them: the man
// sought plays for the club the approach names and is that club's own, not one it has on loan; an
// offer to buy fills its exchange slots from the first with the bidder's own men (none on loan at
// it, none twice); the seller's answer carries, slot for slot, the contract of each exchange player
// who would join it (accepting or countering) and none for another man; and no man is accepted
// for two clubs.
std::string bidsAndAnswersAgree(const loadedWorld& w)
{
    offences out;
    std::map<auctionKey, const qvAction*> approaches;
    std::map<int32_t, std::set<int32_t>> acceptedFor;   // player -> clubs whose approach was accepted
    int32_t answered = 0;
    for (const qvAction* a = w.store.generalActions; a; a = a->next) {
        if (a->getType() != actionType::approachToBuy && a->getType() != actionType::approachToLoan) continue;
        approaches[{a->getTurnStamp(), a->getId()}] = a;
        const spiller* p = w.player(a->getPlayerId());
        const int32_t club = a->getPlayerClubId();
        if (!p || p->getClubId() != club)
            out.add(actionText(w, *a), " seeks ", w.playerName(a->getPlayerId()), " of ", w.clubName(club),
                    ", who plays for ", p ? w.clubName(p->getClubId()) : std::string("no club"));
        else if (p->isOnLoan())
            out.add(actionText(w, *a), " seeks ", w.playerName(a->getPlayerId()), ", only on loan at ", w.clubName(club),
                    " from ", w.clubName(p->getLoanParentClubId()));
        if (a->getClubId() == club) out.add(actionText(w, *a), " seeks its own ", w.playerName(a->getPlayerId()));
        if (a->getType() != actionType::approachToBuy) continue;
        std::set<int32_t> given;
        for (int32_t slot = 0, empty = -1; slot < 3; ++slot) {
            const int32_t x = a->getExchangePlayerId(slot);
            if (x == 0) {
                if (empty < 0) empty = slot;
                continue;
            }
            const spiller* q = w.player(x);
            if (empty >= 0)
                out.add(actionText(w, *a), ": exchange player ", w.playerName(x), " in slot ", slot,
                        " after the empty slot ", empty);
            if (!q || q->getClubId() != a->getClubId())
                out.add(actionText(w, *a), " offers in exchange ", w.playerName(x), " of ",
                        q ? w.clubName(q->getClubId()) : std::string("no club"));
            else if (q->isOnLoan())
                out.add(actionText(w, *a), " offers in exchange ", w.playerName(x), ", on loan at it from ",
                        w.clubName(q->getLoanParentClubId()));
            if (x == a->getPlayerId() || !given.insert(x).second)
                out.add(actionText(w, *a), " offers ", w.playerName(x), " in exchange twice or for himself");
        }
    }
    for (const qvAction* a = w.store.generalActions; a; a = a->next) {
        const qvActionResponse* r = a->getResponse();
        if (!r || (a->getType() != actionType::answerApproachToBuy && a->getType() != actionType::answerApproachToLoan))
            continue;
        auto found = approaches.find({r->getApproachStamp(), r->getApproachId()});
        if (found == approaches.end()) continue;
        const qvAction& approach = *found->second;
        ++answered;
        if (r->getKind() == 1) acceptedFor[approach.getPlayerId()].insert(approach.getClubId());
        if (a->getType() != actionType::answerApproachToBuy || a->getClubId() != approach.getPlayerClubId()) continue;
        for (int32_t slot = 0; slot < qvActionResponse::contractSlots; ++slot) {
            const int32_t x = approach.getExchangePlayerId(slot);
            const qvOfferPlayerContract* c = r->getContract(slot);
            if (c && c->getPlayerId() != x)
                out.add(actionText(w, *a), " (kind ", r->getKind(), ") offers ", w.playerName(c->getPlayerId()),
                        " a contract in slot ", slot, ", where the exchange is ", x ? w.playerName(x) : std::string("none"));
            else if (!c && x != 0 && r->getKind() != 2)
                out.add(actionText(w, *a), " (kind ", r->getKind(), ") offers no contract to ", w.playerName(x),
                        ", given in exchange");
        }
    }
    for (const auto& [player, clubs] : acceptedFor)
        if (clubs.size() > 1) {
            std::ostringstream named;
            for (int32_t c : clubs) named << " " << w.clubName(c);
            out.add(w.playerName(player), " accepted for", named.str());
        }
    // The first club's market holds a negotiation of its own answered while the season has a month
    // to run, the shortest loan the loan dialog offers; in its last weeks there may be none.
    constexpr int32_t shortestLoan = 4;
    if (answered == 0 && w.holdsTheWholeMarket() && w.weeksPerSeason - w.week >= shortestLoan)
        out.add("no answer to an approach");
    return out.text();
}

// A club decides a man's future once a week: a man it releases is its own (not one on loan at it),
// is not offered a new contract that week, nor on its transfer list or at auction, nor sought by
// another club; a man it offers a new contract is its own as well (a loanee's contract is his
// parent club's).
std::string oneFateAManAWeek(const loadedWorld& w)
{
    offences out;
    std::set<std::pair<int32_t, int32_t>> offeredAContract, sought;   // (stamp, player)
    std::set<int32_t> listed;
    int32_t releases = 0;
    for (const qvAction* a = w.store.generalActions; a; a = a->next) {
        if (a->getType() == actionType::offerOwnPlayerContract)
            offeredAContract.insert({a->getTurnStamp(), a->getPlayerId()});
        if (a->getType() == actionType::approachToBuy || a->getType() == actionType::approachToLoan)
            sought.insert({a->getTurnStamp(), a->getPlayerId()});
    }
    for (const qvAction* a = w.store.listingActions; a; a = a->next)
        if (a->getType() == actionType::setTransferStatus && (a->getTransferStatus() == 1 || a->getTransferStatus() == 2))
            listed.insert(a->getPlayerId());
    for (const qvAction* a = w.store.auctionActions; a; a = a->next)
        if (a->getType() == actionType::putUpForAuction) listed.insert(a->getPlayerId());
    for (const qvAction* a = w.store.generalActions; a; a = a->next) {
        const int32_t type = a->getType(), id = a->getPlayerId();
        if (type != actionType::releasePlayer && type != actionType::offerOwnPlayerContract) continue;
        const spiller* p = w.player(id);
        const std::string what = actionText(w, *a) +
                                 (type == actionType::releasePlayer ? " releases " : " offers a new contract to ") +
                                 w.playerName(id);
        if (!p || p->getClubId() != a->getClubId())
            out.add(what, " of ", p ? w.clubName(p->getClubId()) : std::string("no club"));
        else if (p->isOnLoan())
            out.add(what, ", on loan at it from ", w.clubName(p->getLoanParentClubId()));
        if (type != actionType::releasePlayer) continue;
        ++releases;
        if (offeredAContract.count({a->getTurnStamp(), id})) out.add(what, " and offers him a new contract that week");
        if (listed.count(id)) out.add(what, ", who stands on the transfer list or at auction");
        if (sought.count({a->getTurnStamp(), id})) out.add(what, ", whom a club seeks that week");
    }
    if (releases == 0 && w.holdsTheWholeMarket()) out.add("no release");
    return out.text();
}

// A notice that closes a club's listings (119) or a man's (121, 126) stands beside none of them
// still open: no transfer or loan listing of that club or man, no auction of theirs without a
// closing record.
std::string noticesCloseTheirListings(const loadedWorld& w)
{
    offences out;
    std::vector<const qvAction*> open;
    for (const qvAction* a = w.store.listingActions; a; a = a->next)
        if (a->getType() == actionType::setTransferStatus && (a->getTransferStatus() == 1 || a->getTransferStatus() == 2))
            open.push_back(a);
    for (qvAction* a = w.store.auctionActions; a; a = a->next) {
        int32_t state = 0;
        if (a->getType() == actionType::putUpForAuction) a->getAuctionState(state, w.store.auctionActions);
        if (a->getType() == actionType::putUpForAuction && state == 0) open.push_back(a);
    }
    int32_t notices = 0;
    for (const qvAction* n = w.store.generalActions; n; n = n->next) {
        const int32_t type = n->getType();
        const bool ofClub = type == actionType::clubClosingNotice;
        if (!ofClub && type != actionType::playerNotice && type != actionType::playerNoticeB) continue;
        ++notices;
        for (const qvAction* l : open)
            if (ofClub ? l->getClubId() == n->getValue() : l->getPlayerId() == n->getValue())
                out.add(actionText(w, *n), " closes the listings of ",
                        ofClub ? w.clubName(n->getValue()) : w.playerName(n->getValue()), "; still open: ", actionText(w, *l),
                        " of ", w.playerName(l->getPlayerId()));
    }
    if (notices == 0) out.add("no notice that closes listings");
    return out.text();
}

// A cheating report names a transfer of this season between two other clubs, as the transfers file
// lists it: the player, the selling club first, the buying club second.
std::string cheatingReportNamesARealTransfer(const loadedWorld& w)
{
    offences out;
    const std::set<std::tuple<int32_t, int32_t, int32_t>> moves = thisSeasonsTransfers(w);
    for (const qvAction* a = w.store.generalActions; a; a = a->next) {
        const qvActReportCheating* r = a->getType() == actionType::reportCheating ? a->getCheatingReport() : nullptr;
        if (!r) continue;
        const std::string what = actionText(w, *a) + " reports " + w.playerName(r->getPlayerId()) + " from " +
                                 w.clubName(r->getFirstClub()) + " to " + w.clubName(r->getSecondClub());
        if (r->getFirstClub() == r->getSecondClub() || r->getFirstClub() == a->getClubId() ||
            r->getSecondClub() == a->getClubId())
            out.add(what, ": not between two other clubs");
        if (!moves.count({r->getPlayerId(), r->getFirstClub(), r->getSecondClub()}))
            out.add(what, ": no such transfer this season");
    }
    return out.text();
}

// A friendly request is for a week the arrange page offered when it was made (three to thirteen
// weeks ahead of the request's week, before the season's last), and an accepted one for a week in
// which both clubs have room, as their friendlies keep it: neither plays two league or cup matches
// that week nor a friendly against a third club, and they do not meet in the league or a cup.
std::string friendlyRequestsInWeeksWithRoom(const loadedWorld& w)
{
    constexpr int32_t firstWeekAhead = 3, lastWeekAhead = 13;
    offences out;
    std::map<int32_t, std::unique_ptr<termListe>> listOf;
    auto fixturesOf = [&](int32_t club) -> const fixtures* {
        auto& list = listOf[club];
        lag* c = w.clubById.count(club) ? w.clubById.at(club) : nullptr;
        if (!list && c)
            list = std::make_unique<termListe>(w.store.gameInfo.get(), c, w.store.clubs.get(), w.store.competitions.get(),
                                               true, false);
        return list ? list->getFirst() : nullptr;
    };
    int32_t requests = 0;
    for (const qvAction* a = w.store.generalActions; a; a = a->next) {
        if (a->getType() != actionType::requestFriendly) continue;
        ++requests;
        const int32_t week = a->getFriendlyWeek(), made = a->getTurnStamp() % 100;
        const std::string what = actionText(w, *a) + " asks " + w.clubName(a->getFriendlyOpponent()) +
                                 " for a friendly in season " + std::to_string(a->getFriendlySeason()) + " week " +
                                 std::to_string(week);
        if (a->getFriendlySeason() != a->getTurnStamp() / 100 || week < made + firstWeekAhead ||
            week > made + lastWeekAhead || week >= w.weeksPerSeason)
            out.add(what, ", a week the arrange page does not offer in week ", made, " of ", w.weeksPerSeason);
        const qvAction* answer = w.store.findResponse(actionType::answerFriendlyRequest, a->getId(), a->getTurnStamp());
        if (!answer || answer->getResponseKind() != 1) continue;
        const int32_t sides[2] = {a->getClubId(),
                                  a->getFriendlyOpponent() > 0 ? a->getFriendlyOpponent() : answer->getClubId()};
        for (int side = 0; side < 2; ++side) {
            int32_t competitive = 0;
            for (const fixtures* f = fixturesOf(sides[side]); f; f = f->next) {
                if (f->getWeek() != week) continue;
                const int32_t opponent = f->getHomeClubId() == sides[side] ? f->getAwayClubId() : f->getHomeClubId();
                if (!f->isFriendly()) ++competitive;
                if (f->isFriendly() && opponent != sides[1 - side])
                    out.add(what, ", accepted: ", w.clubName(sides[side]), " plays a friendly against ",
                            w.clubName(opponent), " that week");
                if (!f->isFriendly() && opponent == sides[1 - side] && side == 0)
                    out.add(what, ", accepted: the clubs meet in ", competitionText(w, f->getCompetitionId()), " that week");
            }
            if (competitive >= 2)
                out.add(what, ", accepted: ", w.clubName(sides[side]), " plays ", competitive,
                        " league and cup matches that week");
        }
    }
    // Late in a season the page offers no week at all, and nobody asks.
    if (requests == 0 && w.week + firstWeekAhead < w.weeksPerSeason) out.add("no friendly request");
    return out.text();
}

// ---- Competition records, continental entrants, the board, home advantage and training ----------

// The biggest win and highest aggregate of a competition as its statistics page shows them: the
// margin and the goals of the match, or -1 without a record.
int32_t competitionMargin(const turnering& t)
{
    return t.getBiggestWinHomeClub() < 0 ? -1 : std::abs(t.getBiggestWinHomeGoals() - t.getBiggestWinAwayGoals());
}
int32_t competitionAggregate(const turnering& t)
{
    return t.getHighestAggregateHomeClub() < 0 ? -1 : t.getHighestAggregateHomeGoals() + t.getHighestAggregateAwayGoals();
}

// A club's record matches are matches of its competitions: each biggest win, heaviest defeat and
// highest aggregate of the club's history page lies within the biggest win (the highest aggregate)
// of the competition it was played in, as that competition's statistics page shows them over its
// seasons: a past season's in the league the club played in that season (its history row's level;
// the league it plays in now when it has no row of the season), this season's in the league or cup
// of that week's match with that score (for the highest aggregate, a match on neutral ground too: it
// is no home or away match, yet its goals count).
std::string clubRecordsWithinTheirCompetitions(const loadedWorld& w)
{
    static const char* const labels[] = {"", "biggest home win", "heaviest home defeat", "biggest away win",
                                         "heaviest away defeat", "highest aggregate"};
    offences out;
    for (const lag* c : w.clubs) {
        for (int32_t kind = lag::biggestHomeWin; kind <= lag::highestAggregate; ++kind) {
            if (c->getRecordValue(kind, 3) < 0) continue;
            const int32_t own = c->getRecordValue(kind, 1), theirs = c->getRecordValue(kind, 2);
            const int32_t stamp = c->getRecordValue(kind, 4);
            std::vector<const turnering*> where;
            if (stamp / 100 < w.season) {
                const turnering* league = historyRow(c, stamp / 100) ? w.leagueIn(*c, stamp / 100) : w.leagueOf(*c);
                if (league) where.push_back(league);
            } else {
                for (const clubMatch& m : w.matchesOf.at(c->getId())) {
                    auto it = w.competitionById.find(m.competition);
                    if (m.week == stamp % 100 && m.goalsFor == own && m.goalsAgainst == theirs &&
                        (!m.neutral || kind == lag::highestAggregate) && it != w.competitionById.end())
                        where.push_back(it->second);
                }
            }
            bool within = false;
            std::string records;
            for (const turnering* t : where) {
                const int32_t margin = competitionMargin(*t), aggregate = competitionAggregate(*t);
                within = within || (kind == lag::highestAggregate ? own + theirs <= aggregate
                                                                  : std::abs(own - theirs) <= margin);
                records += " " + t->getName() + " (biggest margin " + std::to_string(margin) + ", highest aggregate " +
                           std::to_string(aggregate) + ")";
            }
            if (!within)
                out.add(w.clubName(c->getId()), " ", labels[kind], " ", own, "-", theirs, " in ", stampText(stamp), ":",
                        where.empty() ? std::string(" no match of its competitions") : records);
        }
    }
    return out.text();
}

// A cup's records are matches it played: a past season's (the records page's "(Season n)") that
// season's final as the cup's history holds it, the finalists with the final's score (the most
// goals in a match by one of them against the other); this season's a match of its fixtures.
std::string cupRecordsFromTheCupsMatches(const loadedWorld& w)
{
    offences out;
    for (const auto& [id, t] : w.competitionById) {
        if (!t->isCup()) continue;
        struct record {
            const char* name;
            int32_t home, away, homeGoals, awayGoals, stamp;
            bool scored;    // the score is the match's (not a player's goals)
        };
        const record records[3] = {
            {"biggest win", t->getBiggestWinHomeClub(), t->getBiggestWinAwayClub(), t->getBiggestWinHomeGoals(),
             t->getBiggestWinAwayGoals(), t->getBiggestWinStamp(), true},
            {"highest aggregate", t->getHighestAggregateHomeClub(), t->getHighestAggregateAwayClub(),
             t->getHighestAggregateHomeGoals(), t->getHighestAggregateAwayGoals(), t->getHighestAggregateStamp(), true},
            {"most goals in a match", t->getMostGoalsPlayer() >= 0 ? t->getMostGoalsClub() : -1,
             t->getMostGoalsOpponent(), 0, 0, t->getMostGoalsStamp(), false},
        };
        for (const record& r : records) {
            if (r.home < 0) continue;
            const std::set<int32_t> clubs = {r.home, r.away};
            const std::multiset<int32_t> score = {r.homeGoals, r.awayGoals};
            bool played = false;
            if (r.stamp / 100 < w.season) {
                for (const tHistory* h = t->getHistory(); h; h = h->next)
                    played = played || (h->getSeason() == r.stamp / 100 && clubs == std::set<int32_t>{h->getWinner(), h->getRunnerUp()} &&
                                         (!r.scored || score == std::multiset<int32_t>{h->getSecondValue(), h->getCount()}));
            } else {
                for (const auto& f : w.cupFixtures)
                    played = played || (f->isPlayed() && f->getCompetitionId() == id &&
                                        clubs == std::set<int32_t>{f->getHomeClubId(), f->getAwayClubId()} &&
                                        (!r.scored || (f->getHomeClubId() == r.home && f->getHomeGoals() == r.homeGoals &&
                                                       f->getAwayGoals() == r.awayGoals)));
            }
            if (!played)
                out.add(t->getName(), " ", r.name, ": ", w.clubName(r.home), " v ", w.clubName(r.away),
                        r.scored ? " " + std::to_string(r.homeGoals) + "-" + std::to_string(r.awayGoals) : std::string(),
                        " in ", stampText(r.stamp), ", no match of the cup");
        }
    }
    return out.text();
}

// A league's records of a past season (its statistics page's biggest win, highest aggregate and
// most goals in a match, "(Season n)") are matches it played that season: both clubs of the match
// played in the league that season, as their history rows of the season tell it. A club without a
// row of that season is passed over.
std::string leagueRecordsFromItsOwnSeasons(const loadedWorld& w)
{
    offences out;
    for (const turnering* t : w.leagues) {
        struct record {
            const char* name;
            int32_t club, other, stamp;
        };
        const record records[3] = {
            {"biggest win", t->getBiggestWinHomeClub(), t->getBiggestWinAwayClub(), t->getBiggestWinStamp()},
            {"highest aggregate", t->getHighestAggregateHomeClub(), t->getHighestAggregateAwayClub(),
             t->getHighestAggregateStamp()},
            {"most goals in a match", t->getMostGoalsPlayer() >= 0 ? t->getMostGoalsClub() : -1, t->getMostGoalsOpponent(),
             t->getMostGoalsStamp()},
        };
        for (const record& r : records) {
            const int32_t season = r.stamp / 100;
            if (r.club < 0 || season >= w.season) continue;
            for (int32_t id : {r.club, r.other}) {
                const lag* c = w.club(id);
                if (!c || !historyRow(c, season)) continue;
                const turnering* played = w.leagueIn(*c, season);
                if (played != t)
                    out.add(t->getName(), " ", r.name, ": ", w.clubName(r.club), " v ", w.clubName(r.other), " of season ",
                            season, ", when ", w.clubName(id), " played in ", played ? played->getName() : std::string("no league"));
            }
        }
    }
    return out.text();
}

// The clubs of each continental cup (the Champions Cup of cup format 4, the Shield of format 5) as
// its group matches (rounds 1-6) name them, each group the clubs that meet in it.
std::map<int32_t, std::vector<std::set<int32_t>>> continentalGroups(const loadedWorld& w)
{
    std::map<int32_t, std::map<int32_t, int32_t>> groupOf;    // cup format -> club -> group key
    std::map<int32_t, std::vector<std::set<int32_t>>> out;
    for (const auto& f : w.cupFixtures) {
        auto it = w.competitionById.find(f->getCompetitionId());
        if (it == w.competitionById.end() || (it->second->getCupFormat() != 4 && it->second->getCupFormat() != 5) ||
            f->getRound() > 6 || f->getHomeClubId() < 0 || f->getAwayClubId() < 0)
            continue;
        std::map<int32_t, int32_t>& group = groupOf[it->second->getCupFormat()];
        const int32_t home = f->getHomeClubId(), away = f->getAwayClubId();
        const int32_t key = group.count(home) ? group[home] : group.count(away) ? group[away] : home;
        const int32_t merged = group.count(away) ? group[away] : key;
        for (auto& [club, g] : group)
            if (g == merged) g = key;
        group[home] = group[away] = key;
    }
    for (const auto& [format, group] : groupOf) {
        std::map<int32_t, std::set<int32_t>> byKey;
        for (const auto& [club, key] : group) byKey[key].insert(club);
        for (auto& [key, clubs] : byKey) out[format].push_back(clubs);
    }
    return out;
}

// The continental cups take their clubs from last season's final tables (the clubs' history rows):
// every top division's champions play in the first cup of the world, the Champions Cup where a
// nation's top division holds ten clubs at least (football's smallest leagues whose champions go
// straight into its groups), else the Shield; of one nation, the Champions Cup's clubs finished
// above its Shield's, and the clubs in neither cup below both (the holders of a cup, who defend it,
// excepted); and the group draw keeps the clubs of one league apart as far as the cup's clubs allow
// (no more pairs of one league in a group than spreading each league evenly over the groups leaves).
std::string continentalEntrantsFromLastSeasonsTables(const loadedWorld& w)
{
    offences out;
    const std::map<int32_t, std::vector<std::set<int32_t>>> groups = continentalGroups(w);
    std::map<int32_t, int32_t> cupOf;       // club -> cup format
    for (const auto& [format, list] : groups)
        for (const std::set<int32_t>& g : list)
            for (int32_t club : g) cupOf[club] = format;
    int32_t largestTopDivision = 0;
    for (const turnering* l : w.leagues)
        if (l->getLevel() == 0) largestTopDivision = std::max(largestTopDivision, l->getTeamCount());
    const int32_t championsGoTo = largestTopDivision >= 10 ? 4 : 5;
    if (!groups.count(championsGoTo) || (championsGoTo == 5 && groups.count(4)))
        out.add("the cup fixtures hold ", groups.count(4) ? "" : "no ", "Champions Cup groups and ", groups.count(5) ? "" : "no ",
                "Shield groups; the largest top division holds ", largestTopDivision, " clubs");
    std::set<int32_t> holders;
    for (const auto& [id, t] : w.competitionById)
        if (t->isCup() && (t->getCupFormat() == 4 || t->getCupFormat() == 5))
            for (const tHistory* h = t->getHistory(); h; h = h->next)
                if (h->getSeason() == w.season - 1) holders.insert(h->getWinner());
    auto lastPlace = [&](const lag* c) {
        const lagstats* row = historyRow(c, w.season - 1);
        return row && row->getHistoryLevel() == 0 ? row->getPosition() : -1;
    };
    // rank: 0 Champions Cup, 1 Shield, 2 neither; every nation's top division.
    for (const turnering* l : w.leagues) {
        if (l->getLevel() != 0) continue;
        std::vector<std::pair<int32_t, const lag*>> ranked[3];
        for (const lag* c : w.clubsOf(*l)) {
            if (lastPlace(c) < 0) continue;
            auto it = cupOf.find(c->getId());
            const int32_t rank = it == cupOf.end() ? 2 : it->second == 4 ? 0 : 1;
            ranked[rank].push_back({lastPlace(c), c});
            if (lastPlace(c) == 1 && (it == cupOf.end() || it->second != championsGoTo))
                out.add(l->getName(), ": last season's champions ", w.clubName(c->getId()), " are not in the ",
                        championsGoTo == 4 ? "Champions Cup" : "Shield");
        }
        for (int32_t upper = 0; upper < 3; ++upper)
            for (int32_t lower = upper + 1; lower < 3; ++lower)
                for (const auto& [high, a] : ranked[upper])
                    for (const auto& [low, b] : ranked[lower])
                        if (high > low && !holders.count(a->getId()) && (upper != 1 || !holders.count(b->getId())))
                            out.add(l->getName(), ": ", w.clubName(a->getId()), " (", high, " last season) in ",
                                    upper == 0 ? "the Champions Cup" : "the Shield", ", ", w.clubName(b->getId()), " (",
                                    low, ") in ", lower == 1 ? "the Shield" : "neither cup");
    }
    for (const auto& [format, list] : groups) {
        std::map<int32_t, int32_t> perLeague;
        int32_t pairs = 0;
        for (const std::set<int32_t>& g : list) {
            std::map<int32_t, int32_t> inGroup;
            for (int32_t club : g) {
                const turnering* l = w.club(club) ? w.leagueOf(*w.club(club)) : nullptr;
                const int32_t key = l ? l->getId() : -club;
                pairs += inGroup[key]++;
                ++perLeague[key];
            }
        }
        const int32_t count = int32_t(list.size());
        int32_t fewest = 0;
        for (const auto& [league, n] : perLeague) {
            const int32_t q = n / count, rest = n % count;
            fewest += rest * (q + 1) * q / 2 + (count - rest) * q * (q - 1) / 2;
        }
        if (pairs > fewest)
            out.add(format == 4 ? "Champions Cup" : "Shield", ": ", pairs, " pairs of clubs of one league share a group, ",
                    fewest, " would do");
    }
    return out.text();
}

// A continental cup's past finalists had entered it: a club enters through its place in the final
// table of a top division the season before (the holders, who defend the cup, qualified the same
// way), so both clubs of a past final (the cup's history) played in their nation's top division the
// season before, by their history rows; in the first season the rows tell, with no table before it,
// in that season. A club without the row is passed over. A club plays in one continental cup a
// season, so it is a finalist of one of them at most.
std::string continentalFinalistsHadEntered(const loadedWorld& w)
{
    offences out;
    std::map<std::pair<int32_t, int32_t>, const turnering*> finalIn;   // (season, club) -> the cup
    int32_t first = w.season;
    for (const lag* c : w.clubs)
        for (const lagstats* h = c->getHistory(); h; h = static_cast<const lagstats*>(h->next))
            first = std::min(first, h->getHistorySeason());
    for (const auto& [id, t] : w.competitionById) {
        if (!t->isCup() || (t->getCupFormat() != 4 && t->getCupFormat() != 5)) continue;
        for (const tHistory* h = t->getHistory(); h; h = h->next) {
            if (h->getSeason() >= w.season) continue;
            const int32_t qualified = h->getSeason() > first ? h->getSeason() - 1 : h->getSeason();
            for (int32_t club : {h->getWinner(), h->getRunnerUp()}) {
                const turnering* other = finalIn.insert({{h->getSeason(), club}, t}).first->second;
                if (other != t)
                    out.add(w.clubName(club), " played the finals of the ", other->getName(), " and the ", t->getName(),
                            " in season ", h->getSeason());
                const lagstats* row = historyRow(w.club(club), qualified);
                if (row && row->getHistoryLevel() != 0) {
                    const turnering* l = w.leagueIn(*w.club(club), qualified);
                    out.add(t->getName(), " season ", h->getSeason(), ": ", club == h->getWinner() ? "won" : "runner-up",
                            " by ", w.clubName(club), ", ", ordinalText(row->getPosition()), " of ",
                            l ? l->getName() : "level " + std::to_string(row->getHistoryLevel() + 1), " in season ", qualified);
                }
            }
        }
    }
    return out.text();
}

// The board judges the season as a board would: it is not pleased (delighted or satisfied) with a
// place more than a quarter of the table below last season's after three league defeats in a row,
// nor displeased (concerned or worried) while the club leads its league or stands more than a
// quarter of the table above last season's place; its headline names the club's place, and its
// warning (the board-warning kind) is the worried board's.
std::string boardMoodFitsTheSeason(const loadedWorld& w)
{
    offences out;
    int32_t told = 0;
    for (const auto& [clubId, reader] : w.newsOf) {
        const lag* c = w.club(clubId);
        const turnering* league = c ? w.leagueOf(*c) : nullptr;
        if (!league) continue;
        for (const news* item = reader->getFirst(); item; item = static_cast<const news*>(item->next)) {
            const std::string& headline = item->getHeadline();
            if (headline.compare(0, 6, "Board ") != 0) continue;
            ++told;
            const bool pleased = headline.find("delighted") != std::string::npos ||
                                 headline.find("satisfied") != std::string::npos;
            const bool worried = headline.find("worried") != std::string::npos;
            const int32_t place = c->getLeaguePosition(), size = league->getTeamCount();
            const lagstats* row = historyRow(c, w.season - 1);
            const int32_t last = row && row->getHistoryLevel() == league->getLevel() ? row->getPosition() : -1;
            int32_t defeats = 0;
            const std::vector<clubMatch>& matches = w.matchesOf.at(clubId);
            for (auto m = matches.rbegin(); m != matches.rend(); ++m) {
                if (!m->league) continue;
                if (m->goalsFor >= m->goalsAgainst) break;
                ++defeats;
            }
            const std::string where = newsWhere(w, clubId, *item);
            if (headline.find(" " + std::string(ordinalText(place)) + " place") == std::string::npos)
                out.add(where, ": the club stands ", place);
            if (pleased && last > 0 && 4 * (place - last) > size && defeats >= 3)
                out.add(where, ": ", last, " last season, ", defeats, " league defeats in a row");
            if (!pleased && (place == 1 || (last > 0 && 4 * (last - place) > size)))
                out.add(where, ": ", place, " of ", size, ", ", last, " last season");
            if (worried != (item->getKind() == 95))
                out.add(where, ": kind ", item->getKind());
        }
    }
    if (told == 0) out.add("no club's news tells the board's view");
    return out.text();
}

// The board's story tells last season as the club's history row has it: "were champions" for the
// first place, "finished 4th" for the fourth; and a club that plays in another division than last
// season says so, naming last season's league and the way it went: "won promotion" to a division
// above (a smaller level), "were relegated" to one below. A club that stayed tells of no move.
std::string boardStoriesTellLastSeasonsMove(const loadedWorld& w)
{
    static const std::string opening = "Last season they ";
    offences out;
    int32_t read = 0;
    for (const auto& [clubId, reader] : w.newsOf) {
        const lag* c = w.club(clubId);
        const turnering* now = c ? w.leagueOf(*c) : nullptr;
        const lagstats* row = historyRow(c, w.season - 1);
        const turnering* last = c ? w.leagueIn(*c, w.season - 1) : nullptr;
        if (!now || !row || !last) continue;
        for (const news* item = reader->getFirst(); item; item = static_cast<const news*>(item->next)) {
            if (item->getHeadline().compare(0, 6, "Board ") != 0) continue;
            const std::string story = stripLinkMarkup(item->getStory().c_str());
            const std::size_t at = story.find(opening);
            if (at == std::string::npos) {
                out.add(newsWhere(w, clubId, *item), ": tells nothing of last season");
                continue;
            }
            ++read;
            const std::string told = story.substr(at + opening.size(), story.find('.', at) - at - opening.size());
            const std::string where = newsWhere(w, clubId, *item) + ": \"" + told + "\"";
            const std::string place =
                row->getPosition() == 1 ? "were champions" : std::string("finished ") + ordinalText(row->getPosition());
            if (told.compare(0, place.size(), place) != 0)
                out.add(where, "; its history row: position ", row->getPosition(), " in ", last->getName());
            const bool up = told.find(" and won promotion") != std::string::npos;
            const bool down = told.find(" and were relegated") != std::string::npos;
            if (last == now) {
                if (up || down) out.add(where, "; it played in ", now->getName(), " last season too");
                continue;
            }
            const bool wentUp = last->getLevel() > now->getLevel();
            if (up != wentUp || down == wentUp || told.find(" the " + last->getName() + " and ") == std::string::npos)
                out.add(where, "; it played in ", last->getName(), " (level ", last->getLevel() + 1, ") last season and in ",
                        now->getName(), " (level ", now->getLevel() + 1, ") now");
        }
    }
    if (read == 0 && w.season > 1) out.add("no board story tells last season");
    return out.text();
}

// Home sides win more often than away sides, as in every real league (some 45 home wins, 27 draws
// and 28 away wins in a hundred): over the season's league matches not on neutral ground, home wins
// 38-55 %, away wins 20-36 % and draws 18-34 % (give or take a sample's spread), and the home sides
// score more than the away sides (over a hundred matches or more; in fewer, not far less).
std::string homeSidesWinMoreThanAwaySides(const loadedWorld& w)
{
    offences out;
    int64_t homeWins = 0, draws = 0, awayWins = 0, homeGoals = 0, awayGoals = 0;
    for (const auto& f : w.leagueFixtures) {
        if (!f->isPlayed() || f->isNeutralVenue()) continue;
        homeWins += f->getHomeGoals() > f->getAwayGoals();
        draws += f->getHomeGoals() == f->getAwayGoals();
        awayWins += f->getHomeGoals() < f->getAwayGoals();
        homeGoals += f->getHomeGoals();
        awayGoals += f->getAwayGoals();
    }
    const int64_t played = homeWins + draws + awayWins;
    if (played == 0) return "no league match played";
    // A season of few matches is a small sample: each share may stray from football's by three
    // times its spread in such a sample (at twice it, one honest season in twenty strays past one of
    // the three shares: a tiny world's sixteen matches with nine draws), and the home sides' goals
    // fall short of the away sides' by twice the spread of their count.
    auto within = [&](int64_t count, double low, double high) {
        const double mid = (low + high) / 200, spread = 3 * std::sqrt(mid * (1 - mid) / double(played));
        return count >= (low / 100 - spread) * double(played) && count <= (high / 100 + spread) * double(played);
    };
    const double goalSpread = 2 * std::sqrt(double(homeGoals + awayGoals));
    if (!within(homeWins, 38, 55) || !within(awayWins, 20, 36) || !within(draws, 18, 34) ||
        double(homeGoals) <= double(awayGoals) - goalSpread + (played >= 100 ? goalSpread : 0))
        out.add(played, " league matches: ", homeWins, " home wins, ", draws, " draws, ", awayWins, " away wins; goals ",
                homeGoals, " at home, ", awayGoals, " away");
    return out.text();
}

// Training moves a player by his age and development: a player under 24 with six or more
// development marks (the player development page's DEVELOP. RATING) has no skill, rating or
// potential fall in his club's rating changes, and over the world the young (under 24) who change
// mostly rise and those of 30 and over mostly fall.
std::string trainingDirectionByAge(const loadedWorld& w)
{
    offences out;
    offences none;
    int32_t youngUp = 0, youngDown = 0, oldUp = 0, oldDown = 0;
    for (const auto& [clubId, details] : detailsOfClubs(w, none)) {
        std::map<int32_t, std::pair<int32_t, int32_t>> directions;     // player -> rises, falls
        for (const qvRatingChange* r = details->getRatingChanges(); r; r = static_cast<const qvRatingChange*>(r->next))
            (r->getChangeCode() > 0 ? directions[r->getPlayerId()].first : directions[r->getPlayerId()].second) += 1;
        for (const auto& [pid, moves] : directions) {
            const spiller* p = w.player(pid);
            if (!p || p->getClubId() != clubId) continue;
            const plAddRatings* added = details->findAddedRatings(pid);
            const int32_t marks = added ? added->getMarkCount() : 0;
            const bool up = moves.first > moves.second;
            if (p->getAge() < 24) {
                (up ? youngUp : youngDown) += 1;
                if (marks >= 6 && moves.second > 0)
                    out.add(w.clubName(clubId), ": ", w.playerName(pid), ", ", p->getAge(), " with development ", marks,
                            ", ", moves.second, " falls in his rating changes");
            } else if (p->getAge() >= 30) {
                (up ? oldUp : oldDown) += 1;
            }
        }
    }
    if (youngUp <= youngDown || oldDown <= oldUp)
        out.add("players under 24: ", youngUp, " rise, ", youngDown, " fall; of 30 and over: ", oldUp, " rise, ", oldDown, " fall");
    return out.text();
}

// Development marks follow a player's prospects: a player whose potential is above his rating has
// some, one whose potential is not has none; and a player under 24 with marks does not fall in
// his club's rating changes.
std::string developmentFollowsProspects(const loadedWorld& w)
{
    offences out;
    offences none;
    for (const auto& [clubId, details] : detailsOfClubs(w, none)) {
        std::set<int32_t> fell;
        for (const qvRatingChange* r = details->getRatingChanges(); r; r = static_cast<const qvRatingChange*>(r->next))
            if (r->getChangeCode() < 0) fell.insert(r->getPlayerId());
        for (const auto& [pid, p] : w.players) {
            if (p->getClubId() != clubId || p->isOnLoan()) continue;
            const plAddRatings* added = details->findAddedRatings(pid);
            if (!added) continue;
            const int32_t marks = added->getMarkCount(), rating = p->getAverageRating() / 1000;
            if ((p->getPotential() > rating) != (marks > 0))
                out.add(w.playerName(pid), ": rating ", rating, ", potential ", p->getPotential(), ", development ", marks);
            if (p->getAge() < 24 && marks > 0 && fell.count(pid))
                out.add(w.playerName(pid), ", ", p->getAge(), " with development ", marks, ", falls in his rating changes");
        }
    }
    return out.text();
}

// ---- Bans, career moves, names and managers ---------------------------------------------------------

// The game's rule: a red card bans a player from his club's next three league and cup matches.
constexpr int32_t banForARedCard = 3;

// A ban is for a sending-off of the matches played: a player sent off in one of his club's last
// league and cup matches is banned for those of the three it has not played since (a player sent off
// last week for all three), no other player is banned, and a player sent off sits out the club's
// next three matches; the players' red cards of the league are the club's.
std::string bansFromSendingsOff(const loadedWorld& w)
{
    offences out;
    const std::map<int32_t, const playedMatchFile*> byNumber = firstTeamMatchesByNumber(w);
    for (const lag* c : w.clubs) {
        const int32_t club = c->getId();
        const std::vector<clubMatch>& matches = w.matchesOf.at(club);
        std::map<int32_t, int32_t> banOf;
        std::map<int32_t, size_t> sentOffIn;   // player -> index of the match of his latest red
        for (size_t k = 0; k < matches.size(); ++k) {
            auto m = byNumber.find(matches[k].number);
            if (m == byNumber.end()) continue;
            const playedSide& side = m->second->sides[m->second->sides[0].club == club ? 0 : 1];
            for (const lineUpEntry& e : side.lineUp) {
                auto red = sentOffIn.find(e.player);
                if (red != sentOffIn.end() && k > red->second && k <= red->second + banForARedCard)
                    out.add(w.clubName(club), ": ", w.playerName(e.player), " in match ", matches[k].number, " (",
                            stampText(w.season * 100 + matches[k].week), "), ", k - red->second,
                            " matches after his sending-off");
            }
            for (const lineUpEntry& e : side.lineUp)
                if (e.sentOff) {
                    sentOffIn[e.player] = k;
                    const int32_t left = banForARedCard - int32_t(matches.size() - 1 - k);
                    if (left > 0) banOf[e.player] = left;
                }
        }
        int32_t reds = 0;
        for (const auto& [id, p] : w.players) {
            if (id <= 0 || p->getClubId() != club) continue;
            reds += p->getSendingsOff(2);
            auto expected = banOf.find(id);
            const int32_t ban = expected == banOf.end() ? 0 : expected->second;
            if (p->getBanMatches() != ban)
                out.add(w.clubName(club), ": ", w.playerName(id), " banned for ", p->getBanMatches(), " matches, ",
                        ban ? "his sending-off bans him for " + std::to_string(ban) : std::string("not sent off lately"));
        }
        const lagstats* season = c->getCurrentStats();
        const int32_t teamReds = season ? season->getBlock(lagstats::leagueHome).redCards +
                                              season->getBlock(lagstats::leagueAway).redCards
                                        : 0;
        if (reds != teamReds)
            out.add(w.clubName(club), ": its players hold ", reds, " league red cards, the club ", teamReds);
    }
    return out.text();
}

// The career page's rows oldest first with the fee and markers each shows (the entry before it's),
// this season's row last unless he came back from a loan this season.
struct shownCareerRow {
    int32_t season = 0, club = -1, fee = stats::noTransferFee;
    bool exchange = false, auction = false;
    bool move() const { return fee >= 0 || fee == stats::loanFee; }
};

std::vector<shownCareerRow> shownCareerRowsOf(const spiller& p, int32_t season)
{
    std::vector<shownCareerRow> rows;
    shownCareerRow next;
    for (const stats* e = p.getHistory(); e; e = e->next) {
        next.season = e->getSeason();
        next.club = e->getClubId();
        rows.push_back(next);
        next.fee = e->getTransferFee();
        next.exchange = e->getFirstMarker();
        next.auction = e->getSecondMarker();
    }
    if (p.isOnLoan() || !p.wasLoanedInSeason(season)) {
        next.season = season;
        next.club = p.getClubId();
        rows.push_back(next);
    }
    return rows;
}

std::string careerText(const loadedWorld& w, const std::vector<shownCareerRow>& rows)
{
    std::ostringstream text;
    for (const shownCareerRow& r : rows)
        text << " | s" << r.season << " " << w.clubName(r.club) << (r.move() ? " " + feeText(r.fee) : std::string())
             << (r.exchange ? " (exchange)" : "") << (r.auction ? " (auction)" : "");
    return text.str();
}

// Each move of a career shows on the row of the club he moved to: a row that shows a fee, "Free",
// "Loan" or a marker is at another club than the row before it, a row at another club shows how he
// came (a return from a loan or a release to no club shows nothing), and a marker stands beside a
// fee. The player page's "Signed From", "Fee Paid" and "Season Signed" are the move that shows on
// the row of the club he plays for: the club and season of the row before it, and its fee.
std::string careerMovesOnTheirRows(const loadedWorld& w)
{
    offences out;
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || p->isRetired()) continue;
        const std::vector<shownCareerRow> rows = shownCareerRowsOf(*p, w.season);
        for (size_t k = 1; k < rows.size(); ++k) {
            const shownCareerRow &row = rows[k], &before = rows[k - 1];
            const bool moved = row.club != before.club;
            const bool back = before.fee == stats::loanFee || row.club <= 0;
            if ((row.move() || row.exchange || row.auction) && !moved)
                out.add(w.playerName(id), ": season ", row.season, " at ", w.clubName(row.club),
                        " shows a move from the same club:", careerText(w, rows));
            else if (moved && !row.move() && !back)
                out.add(w.playerName(id), ": season ", row.season, " at ", w.clubName(row.club),
                        " shows no move from ", w.clubName(before.club), ":", careerText(w, rows));
            else if ((row.exchange || row.auction) && row.fee <= 0)
                out.add(w.playerName(id), ": season ", row.season, " a marker beside ", feeText(row.fee), ":",
                        careerText(w, rows));
        }
        const int32_t feePaid = p->getTransferHistoryInfo(2);
        if (p->getClubId() <= 0 || feePaid == -1) continue;
        const int32_t signedFrom = p->getTransferHistoryInfo(1), seasonSigned = p->getTransferHistoryInfo(3);
        bool shown = false;
        for (size_t k = 1; k < rows.size() && !shown; ++k)
            shown = rows[k].club == p->getClubId() && rows[k].fee == feePaid && rows[k - 1].club == signedFrom &&
                    rows[k - 1].season == seasonSigned;
        if (!shown)
            out.add(w.playerName(id), ": signed from ", w.clubName(signedFrom), " in season ", seasonSigned, " for ",
                    feeText(feePaid), ", his career:", careerText(w, rows));
    }
    return out.text();
}

// No season of a career holds more than two clubs: a move's seller and buyer (the season of a move
// is the season of the row before the one it shows on), a loan's parent club and borrower.
std::string noSeasonAtThreeClubs(const loadedWorld& w)
{
    offences out;
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || p->isRetired()) continue;
        const std::vector<shownCareerRow> rows = shownCareerRowsOf(*p, w.season);
        std::map<int32_t, std::set<int32_t>> clubsIn;
        for (size_t k = 0; k < rows.size(); ++k) {
            if (rows[k].club > 0) clubsIn[rows[k].season].insert(rows[k].club);
            if (k > 0 && rows[k].move() && rows[k].club > 0) clubsIn[rows[k - 1].season].insert(rows[k].club);
        }
        for (const auto& [season, clubs] : clubsIn)
            if (clubs.size() > 2)
                out.add(w.playerName(id), ": ", clubs.size(), " clubs in season ", season, ":", careerText(w, rows));
    }
    return out.text();
}

// The all-time scorer lists hold the goals of the players' careers: a player's goals in the lists of
// all the leagues and cups together are no more than his career holds, and a list names a player
// (as the lists show him, first initial and last name) once.
std::string allTimeScorersWithinCareers(const loadedWorld& w)
{
    offences out;
    constexpr int32_t allTime = 5;
    std::map<int32_t, int32_t> listed;
    std::map<int32_t, std::string> where;
    for (const auto& [cid, t] : w.competitionById) {
        std::set<int32_t> ids;
        std::set<std::string> names;
        for (const tStats* e = t->getStatsList(allTime); e; e = e->next) {
            const spiller* p = w.player(e->getId());
            const std::string shown = p ? p->getFirstName().substr(0, 1) + "." + p->getLastName() : std::to_string(e->getId());
            if (!ids.insert(e->getId()).second || !names.insert(shown).second)
                out.add(t->getName(), ": ", shown, " twice in the all-time scorers");
            listed[e->getId()] += e->getValue();
            where[e->getId()] += " " + t->getName() + " " + std::to_string(e->getValue());
        }
    }
    for (const auto& [id, goals] : listed) {
        const spiller* p = w.player(id);
        if (!p) continue;
        int32_t career = p->getGoals(5);
        for (const stats* e = p->getHistory(); e; e = e->next) career += e->getGoals();
        if (goals > career)
            out.add(w.playerName(id), ": ", goals, " goals in the all-time lists (", where[id].substr(1), "), ", career,
                    " in his career");
    }
    return out.text();
}

// Every competition with seasons behind it (league, national cup and European cup alike) has an
// all-time top scorer list that reaches back past this season: some player in it has more goals
// than he scored in it this season. A player scored no more in it this season than this season's
// list gives him, than its last one when a full list leaves him out, and than his season's league
// (or cup) goals on his player page. A cup's past seasons are its finals: one whose every past
// final ended goalless, won on penalties, may have no past goal to reach back with, as the rounds
// before a final can end goalless too (tiny seed 107: the Salkel Cup's only final, 0-0).
std::string allTimeScorersReachPastSeasons(const loadedWorld& w)
{
    offences out;
    constexpr int32_t leading = 3, allTime = 5, fullList = 10, leagueKind = 2, cupKind = 3;
    for (const auto& [cid, t] : w.competitionById) {
        if (t->getHistoryCount() == 0 || !t->getStatsList(allTime)) continue;
        bool goalless = t->isCup();
        for (const tHistory* h = t->getHistory(); h && goalless; h = h->next)
            goalless = h->getSecondValue() == 0 && h->getCount() == 0;
        if (goalless) continue;
        std::map<int32_t, int32_t> season;
        int32_t last = 0, count = 0;
        for (const tStats* e = t->getStatsList(leading); e; e = e->next, ++count) {
            season[e->getId()] = e->getValue();
            last = e->getValue();
        }
        bool past = false;
        for (const tStats* e = t->getStatsList(allTime); e && !past; e = e->next) {
            const auto it = season.find(e->getId());
            int32_t most = it != season.end() ? it->second : count >= fullList ? last : 0;
            if (const spiller* p = w.player(e->getId())) most = std::min(most, p->getGoals(t->isCup() ? cupKind : leagueKind));
            past = e->getValue() > most;
        }
        if (!past)
            out.add(t->getName(), ": ", t->getHistoryCount(), " past seasons, yet every all-time top scorer holds only this season's goals");
    }
    return out.text();
}

// A career reaches back as far as the player's adult years and the world's seasons go: a player
// seventeen or older in the earliest season a career page shows (five before this one, or the
// first) has a career row of that season. A past season's man-of-the-match awards follow its
// figures: none beyond the row's starts, and at least one for a season of eight goals or more.
std::string careersReachBackToTheirAdultYears(const loadedWorld& w)
{
    offences out;
    const int32_t earliest = std::max(1, w.season - 5);
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || p->isRetired()) continue;
        const stats* first = p->getHistory();
        if (p->getAge() - (w.season - earliest) >= 17 && (!first || first->getSeason() > earliest))
            out.add(w.playerName(id), ", ", p->getAge(), ": his career begins in season ",
                    first ? first->getSeason() : w.season, ", not ", earliest);
        for (const stats* e = first; e; e = e->next) {
            if (e->getSeason() >= w.season) continue;
            if (e->getManOfTheMatch() > e->getAppearances() || (e->getGoals() >= 8 && e->getManOfTheMatch() == 0))
                out.add(w.playerName(id), ", season ", e->getSeason(), ": man of the match ", e->getManOfTheMatch(),
                        " times in ", e->getAppearances(), " starts with ", e->getGoals(), " goals");
        }
    }
    return out.text();
}

// A manager's transfer spending and income since his appointment are his club's deals since then:
// the listed transfers of the weeks from his own on, and the moves for a fee the careers hold of
// the seasons after it (those of his first season may fall either side of his week).
std::string managerTransfersAreHisClubsDeals(const loadedWorld& w)
{
    offences out;
    struct deal {
        int32_t player, seller, buyer, fee, season;
    };
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>> listedMoves;
    std::vector<std::pair<int32_t, deal>> listed;   // stamp, deal
    for (const transferHeader* h = w.store.dataFile ? w.store.dataFile->getTransferSections() : nullptr; h;
         h = static_cast<const transferHeader*>(h->next))
        for (const transfers* t = h->getTransfers(); t; t = static_cast<const transfers*>(t->next)) {
            listed.push_back({h->getSeason() * 100 + h->getWeek(), {t->getPlayerId(), t->getSellingClubId(),
                                                                    t->getBuyingClubId(), t->getFee(), h->getSeason()}});
            listedMoves.insert({t->getPlayerId(), t->getSellingClubId(), t->getBuyingClubId(), t->getFee(), h->getSeason()});
        }
    std::vector<deal> careerDeals;
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || p->isRetired()) continue;
        for (const stats* e = p->getHistory(); e; e = e->next) {
            const int32_t buyer = e->next ? e->next->getClubId() : p->getClubId();
            if (e->getTransferFee() > 0 && buyer != e->getClubId() &&
                !listedMoves.count({id, e->getClubId(), buyer, e->getTransferFee(), e->getSeason()}))
                careerDeals.push_back({id, e->getClubId(), buyer, e->getTransferFee(), e->getSeason()});
        }
    }
    for (const auto& m : w.managers) {
        const int32_t club = m->getClubId();
        if (!w.club(club)) continue;
        const int32_t since = m->getAppointedSeason() * 100 + m->getAppointedWeek();
        int64_t spent = 0, earned = 0, spentMaybe = 0, earnedMaybe = 0;
        for (const auto& [stamp, d] : listed)
            if (stamp >= since && d.fee > 0) {
                spent += d.buyer == club ? d.fee : 0;
                earned += d.seller == club ? d.fee : 0;
            }
        for (const deal& d : careerDeals) {
            if (d.season < m->getAppointedSeason()) continue;
            const bool sure = d.season > m->getAppointedSeason();
            (sure ? spent : spentMaybe) += d.buyer == club ? d.fee : 0;
            (sure ? earned : earnedMaybe) += d.seller == club ? d.fee : 0;
        }
        if (m->getTransferSpending() < spent || m->getTransferSpending() > spent + spentMaybe ||
            m->getTransferIncome() < earned || m->getTransferIncome() > earned + earnedMaybe)
            out.add(m->getName(), " of ", w.clubName(club), ", appointed ", stampText(since), ": spending ",
                    m->getTransferSpending(), " 000 and income ", m->getTransferIncome(), " 000; his club's deals since ",
                    spent, " (", spent + spentMaybe, ") and ", earned, " (", earned + earnedMaybe, ")");
    }
    return out.text();
}

// A player's form is his ratings in the last five league and cup matches he played for his club,
// the latest in the first byte, and empty (255) for each match short of five; a player without a
// club has none.
std::string formFromTheLastMatches(const loadedWorld& w)
{
    offences out;
    const std::map<int32_t, const playedMatchFile*> byNumber = firstTeamMatchesByNumber(w);
    std::map<int32_t, std::vector<int32_t>> ratings;   // player -> ratings, latest first
    for (const lag* c : w.clubs) {
        const std::vector<clubMatch>& matches = w.matchesOf.at(c->getId());
        for (auto k = matches.rbegin(); k != matches.rend(); ++k) {
            auto m = byNumber.find(k->number);
            if (m == byNumber.end()) continue;
            const playedSide& side = m->second->sides[m->second->sides[0].club == c->getId() ? 0 : 1];
            for (const lineUpEntry& e : side.lineUp) {
                const spiller* p = w.player(e.player);
                if (p && p->getClubId() == c->getId() && e.rating >= 1 && e.rating <= 10) ratings[e.player].push_back(e.rating);
            }
        }
    }
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || p->isRetired()) continue;
        const std::vector<int32_t>& played = ratings[id];
        for (int32_t n = 0; n < 5; ++n) {
            const int32_t expected = n < int32_t(played.size()) ? played[n] : 255;
            if (p->getFormRating(n) != expected) {
                out.add(w.playerName(id), " of ", w.clubName(p->getClubId()), ": form byte ", n, " is ", p->getFormRating(n),
                        ", his match ", n + 1, " back ", expected == 255 ? std::string("not played") : "rated " + std::to_string(expected));
                break;
            }
        }
    }
    return out.text();
}

// A goalkeeper comes on only for the one in goal hurt or sent off: at most once in a season of his
// career and this season.
std::string goalkeepersRarelyComeOn(const loadedWorld& w)
{
    offences out;
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || p->isRetired() || !p->isGoalkeeper()) continue;
        std::map<int32_t, int32_t> on;
        for (const stats* e = p->getHistory(); e; e = e->next) on[e->getSeason()] += e->getSubAppearances();
        on[w.season] += p->getSubAppearances(5);
        for (const auto& [season, subs] : on)
            if (subs > 1) out.add(w.playerName(id), ": ", subs, " substitute appearances in season ", season);
    }
    return out.text();
}

// A past club-season as the careers' rows hold it: the players' starts, its goalkeepers' among
// them, how many players and goalkeepers have rows there, and how many of the players were there
// all season (no row of theirs that season at another club).
struct pastClubSeason {
    int32_t keeperStarts = 0, starts = 0, players = 0, keepers = 0, wholeSeason = 0;
};

// (club, season) -> its past club-season, of every club-season before this one.
std::map<std::pair<int32_t, int32_t>, pastClubSeason> pastClubSeasons(const loadedWorld& w)
{
    std::map<std::pair<int32_t, int32_t>, pastClubSeason> seasons;
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || p->isRetired()) continue;
        const std::vector<careerRow> rows = careerRowsOf(*p, w.season);
        std::map<int32_t, std::set<int32_t>> clubsIn;   // season -> his clubs
        for (const careerRow& r : rows) clubsIn[r.season].insert(r.club);
        std::set<std::pair<int32_t, int32_t>> counted;
        for (const careerRow& r : rows) {
            if (r.season >= w.season || r.club <= 0) continue;
            pastClubSeason& c = seasons[{r.club, r.season}];
            (p->isGoalkeeper() ? c.keeperStarts : c.starts) += r.apps;
            if (counted.insert({r.club, r.season}).second) {
                ++c.players;
                c.keepers += p->isGoalkeeper();
                c.wholeSeason += clubsIn[r.season].size() == 1;
            }
        }
    }
    return seasons;
}

// A past season's starts at a club as a squad makes them: the goalkeepers' starts in their career
// rows there together no more than the club's matches that season (one in goal a match), and all
// its players' starts no more than eleven a match; a club-season whose rows hold a squad (sixteen
// players or more who were there all season) has at least nine starts a league round. A player
// who moved within the season (his rows of it at two clubs) was there for part of it and started
// only the matches of that part: sixteen rows half of which are such spells hold no season's squad
// (small seed 88: Yorven City's season 1, ten of its sixteen players there for part of it). The
// club's matches: its history row's league rounds and, at most, a national cup run and a European
// cup's group, semi-final and final.
std::string pastSquadsStartElevenAMatch(const loadedWorld& w)
{
    constexpr int32_t pastCupMatches = 4 + 6 + 3;
    offences out;
    for (const auto& [key, c] : pastClubSeasons(w)) {
        const lagstats* row = historyRow(w.club(key.first), key.second);
        if (!row) continue;
        const int32_t rounds = row->getHistoryPlayed(), matches = rounds + pastCupMatches;
        const int32_t starts = c.starts + c.keeperStarts;
        if (c.keeperStarts > matches || starts > 11 * matches || (c.wholeSeason >= 16 && starts < 9 * rounds))
            out.add(w.clubName(key.first), " season ", key.second, ": ", c.players, " players (", c.wholeSeason,
                    " there all season) start ", starts, " times, its goalkeepers ", c.keeperStarts, ", in ", rounds,
                    " league rounds and a cup run");
    }
    return out.text();
}

// A club has two or three goalkeepers in a season, another out on loan now and then, and one more
// when one comes or goes within it: no past club-season's career rows hold more than five.
std::string pastSquadsHoldFewGoalkeepers(const loadedWorld& w)
{
    offences out;
    for (const auto& [key, c] : pastClubSeasons(w))
        if (c.keepers > 5)
            out.add(w.clubName(key.first), " season ", key.second, ": ", c.keepers, " goalkeepers of ", c.players,
                    " players");
    return out.text();
}

// A player who has been at his club since the season before last (his career's rows of the last
// two seasons all there, this season's too) is at home there: fully adapted.
std::string adaptedAtHisClub(const loadedWorld& w)
{
    offences out;
    for (const auto& [club, details] : w.details)
        for (const plAddRatings* a = details->getAddedRatings(); a; a = static_cast<const plAddRatings*>(a->next)) {
            const spiller* p = w.player(a->getPlayerId());
            if (!p || p->getClubId() != club || p->isOnLoan() || !p->getHistory()) continue;
            std::set<int32_t> seasons;
            bool elsewhere = false;
            for (const stats* e = p->getHistory(); e; e = e->next)
                if (e->getSeason() >= w.season - 2) {
                    seasons.insert(e->getSeason());
                    elsewhere = elsewhere || e->getClubId() != club;
                }
            if (!elsewhere && seasons.count(w.season - 2) && seasons.count(w.season - 1) && a->getAdaptation() < 100)
                out.add(w.playerName(p->getId()), " of ", w.clubName(club), ", there since season ", w.season - 2,
                        ": adapted ", a->getAdaptation(), "%");
        }
    return out.text();
}

// Every manager has a nationality the game knows (the manager list's column, his profile's line).
std::string everyManagerOfANation(const loadedWorld& w)
{
    offences out;
    for (const auto& m : w.managers)
        if (*nationText(m->getNation(), 1) == '\0')
            out.add("manager ", m->getName(), " (", m->getId(), "): nation ", m->getNation());
    return out.text();
}

// Every player of a club has a name no other player of the world has, as the lists show it (the
// first name's initial and the last name): no squad list, statistics list or league's scorers name
// two players alike.
std::string noTwoPlayersOfOneName(const loadedWorld& w)
{
    offences out;
    std::map<std::string, int32_t> named;
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || p->getClubId() <= 0) continue;
        const std::string shown = p->getFirstName().substr(0, 1) + "." + p->getLastName();
        auto [it, fresh] = named.insert({shown, id});
        if (!fresh)
            out.add(w.playerName(id), " of ", w.clubName(p->getClubId()), " and ", w.playerName(it->second), " of ",
                    w.clubName(w.player(it->second)->getClubId()), ": both ", shown);
    }
    return out.text();
}

// No two clubs of the world share a name, nor two of its leagues and cups: a table, a fixture list, a
// chooser or a story names each club and competition apart from every other.
std::string noTwoClubsOrCompetitionsOfOneName(const loadedWorld& w)
{
    offences out;
    std::map<std::string, int32_t> clubs, competitions;
    for (const lag* c : w.clubs) {
        auto [it, fresh] = clubs.insert({c->getName(), c->getId()});
        if (!fresh) out.add("clubs ", it->second, " and ", c->getId(), ": both ", c->getName());
    }
    for (const auto& [id, t] : w.competitionById) {
        if (!t->isCup() && std::find(w.leagues.begin(), w.leagues.end(), t) == w.leagues.end()) continue;
        auto [it, fresh] = competitions.insert({t->getName(), id});
        if (!fresh) out.add("competitions ", it->second, " and ", id, ": both ", t->getName());
    }
    return out.text();
}

// An injury keeps a player out as long as football knows it to for its kind (the player page's
// name of it): a virus days, a strain a few weeks, a fracture one to a few months, a broken leg or a
// torn knee ligament most of a season. A club's injured man is this week's injury (the news tells
// of it), so the world's injured men are a sample of the injuries that befall footballers: about
// half of them are out longer than football's usual lay-off of their kind (its median: a strain
// two weeks, a virus five days) and half no longer, and long injuries are rare, no more than six
// in a hundred out for more than three months; each give or take a sample's spread.
std::string injuriesLastAsTheirKind(const loadedWorld& w)
{
    struct kind {
        const char* name;
        int32_t shortest, usual, longest;   // days
    };
    static const kind kinds[] = {
        {"groin strain", 3, 14, 56},       {"thigh strain", 3, 14, 56},      {"hamstring strain", 5, 17, 84},
        {"calf strain", 3, 14, 56},        {"ankle sprain", 3, 14, 70},      {"ankle fracture", 42, 77, 180},
        {"foot fracture", 28, 63, 150},    {"Achilles tendonitis", 7, 21, 120}, {"virus", 1, 5, 21},
        {"knee injury", 3, 21, 300},       {"broken leg", 60, 150, 365},     {"fractured finger", 5, 14, 42},
        {"fractured thumb", 7, 21, 56},    {"fractured hand", 14, 28, 70},   {"dislocated shoulder", 14, 49, 112},
        {"shoulder injury", 5, 14, 84},    {"back injury", 3, 10, 84},       {"broken toe", 10, 21, 56},
    };
    constexpr int32_t firstKind = 110, threeMonths = 90;
    // Eight injured men (a tiny world's) hold no long injury or one at a few in a hundred: too few
    // to tell such a share.
    constexpr int32_t fewestForTheLongShare = 20;
    offences out;
    int32_t injured = 0, longOnes = 0, pastTheUsual = 0;
    for (const auto& [id, p] : w.players) {
        const int32_t days = p->getInjuryDays();
        if (id <= 0 || days <= 0) continue;
        ++injured;
        longOnes += days > threeMonths;
        const int32_t k = p->getInjuryKind() - firstKind;
        if (k < 0 || k >= int32_t(std::size(kinds))) {
            out.add(w.playerName(id), ": out ", days, " days with injury kind ", p->getInjuryKind());
            continue;
        }
        pastTheUsual += days > kinds[k].usual;
        if (days < kinds[k].shortest || days > kinds[k].longest)
            out.add(w.playerName(id), " (", p->getAge(), ", ", positionText(*p), "): ", kinds[k].name, ", out ", days,
                    " days");
    }
    // A share's spread: sqrt(p (1 - p)), half for a share near a half, a quarter for six in a hundred.
    if (!meanInRange(pastTheUsual, injured, 0.25, 0.75, 0.5))
        out.add(pastTheUsual, " of the ", injured, " injured men out longer than football's usual lay-off of their injury");
    if (injured >= fewestForTheLongShare && !meanInRange(longOnes, injured, 0, 0.06, 0.24))
        out.add(longOnes, " of the ", injured, " injured men out for more than three months");
    return out.text();
}

// The pending actions the server gives are the market's and the club's own of the last weeks, so
// the client keeps every one when it tidies its lists at the first submit (the managed club's own
// contract offers and releases live only in the week they were made): nothing the manager sees
// vanishes once he submits.
std::string pendingActionsOutliveTheFirstSubmit(const loadedWorld& w)
{
    offences out;
    minne fresh;
    if (!fresh.loadGame(1, w.folder)) return "the game would not load again";
    int32_t kept = 0;
    for (qvAction** list : {&fresh.generalActions, &fresh.auctionActions}) {
        std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> before;   // type, stamp, id, club
        for (const qvAction* a = *list; a; a = a->next)
            before.emplace_back(a->getType(), a->getTurnStamp(), a->getId(), a->getClubId());
        *list = pruneActions(*list, w.week, w.season, w.weeksPerSeason);
        std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> after;
        for (const qvAction* a = *list; a; a = a->next)
            after.emplace(a->getType(), a->getTurnStamp(), a->getId(), a->getClubId());
        kept += int32_t(after.size());
        for (const auto& [type, stamp, id, club] : before)
            if (!after.count({type, stamp, id, club}))
                out.add("action ", id, " of type ", type, " by ", w.clubName(club), ", ", stampText(stamp),
                        ": dropped at the first submit");
    }
    if (kept == 0) out.add("no pending action");
    return out.text();
}

// The sides line up facing each other: at the kick-off of each replay a side's left-sided men
// (position codes 4, 14 and 24) stand on its left as it attacks the other goal and its right-sided
// ones (2, 12, 22) on its right, so the two sides' left-backs are on opposite touchlines. As the
// Formations tab draws the pitch (x along it, y down the screen), a side attacking towards the
// larger x has its left at the smaller y.
std::string sidesFaceEachOther(const loadedWorld& w)
{
    offences out;
    int32_t replays = 0;
    for (int32_t n = 1; n <= 20; ++n) {
        const std::string file = "MM" + std::to_string(n) + ".TQV";
        matchReport r;
        if (!r.openFile(w.folder + file, true) || !r.readToHeader()) continue;
        r.loadPlayers(w.store.gameInfo->getPlayerFilePath());
        r.readOpeningEvents();
        ++replays;
        for (int side = 0; side < 2; ++side) {
            const matchPlayer* keeper = r.getPlayer(20 * side + 1);
            const matchPlayer* other = r.getPlayer(20 * (1 - side) + 1);
            if (!keeper || !other) continue;
            const bool towardsLargerX = keeper->getMotion().getHomeCellX() < other->getMotion().getHomeCellX();
            for (int32_t slot = 2; slot <= 11; ++slot) {
                const matchPlayer* p = r.getPlayer(20 * side + slot);
                int line = 0, place = 1;
                if (!p || !placeOf(p->getPositionCode(true), line, place) || place == 1) continue;
                const int32_t y = p->getMotion().getHomeCellY(), middle = r.getPitch().centreY;
                const bool onTheSmallerY = y < middle;
                if (y == middle || onTheSmallerY != ((place == 0) == towardsLargerX))
                    out.add(file, ": side ", side + 1, "'s ", place == 0 ? "left" : "right", "-sided man in slot ", slot,
                            " (position code ", p->getPositionCode(true), ") at y ", y, ", attacking towards the ",
                            towardsLargerX ? "larger" : "smaller", " x");
            }
        }
    }
    if (replays == 0) out.add("no replay in ", w.folder);
    return out.text();
}

// A text's width in pixels in one of the client's fonts; -1 without a display. The fonts are made
// with the window (their glyphs go to textures), so the first call opens it, under the display the
// tests run with (xvfb-run); the working folder stays the table's.
float textWidth(const std::string& text, int font)
{
    if (!platform::windowIsOpen()) {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return -1.0f;
        const std::filesystem::path here = std::filesystem::current_path();
        harness::openWindow();
        std::filesystem::current_path(here);
    }
    return measureText(text.c_str(), font);
}

// The Formations tab as the viewer shows a replay at any moment, each side's players on the field
// at their home cells: every side stands in the half it defends (the ends as the replay's last
// kick-off set them: the side whose goalkeeper has the smaller x attacks the far goal), and no two
// players' discs or last names print over each other, same side or not, whoever of the world
// stands there: every name as wide as the world's widest last name. The tab's own layout places
// disc and name (gfkMatchView2D::placeOf); a disc's ink lies within its size square from 2 px
// above its corner, a name's letters within 10 px above its baseline and 3 below (font 3 is a
// 10-pixel font). A frame shows what a second's events left, so the shape is taken each time the
// event time moves on.
std::string formationsApartInTheirOwnHalves(const loadedWorld& w)
{
    offences out;
    float widest = 0.0f;
    for (const auto& [id, p] : w.players) widest = std::max(widest, textWidth(p->getLastName(), gfkMatchView2D::nameFont));
    if (widest <= 0.0f) return "no last name measured (the fonts need a display: run the table under xvfb-run)";
    struct box {
        float left, top, right, bottom;
        bool meets(const box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    };
    int32_t shapes = 0;
    for (int32_t n = 1; n <= 20; ++n) {
        const std::string file = "MM" + std::to_string(n) + ".TQV";
        matchReport r;
        if (!r.openFile(w.folder + file, false) || !r.readToHeader()) continue;
        fbPitchGraphic pitch;
        pitch.setPitch(r.getPitch());
        const int32_t halfway = r.getPitch().length / 2;
        std::vector<int64_t> last;
        for (int64_t time = -1;;) {
            const bool ended = r.readEvent(false) == -1;
            const int64_t now = int64_t(r.getEventMinute()) * 60 + r.getEventSecond();
            if (!ended && now == time) continue;
            time = now;
            std::vector<const matchPlayer*> onField;
            std::vector<int64_t> shape{r.getOrientation()};
            for (int32_t slot = 1; slot < 32 && r.getOrientation() >= 0; ++slot) {
                const matchPlayer* p = slot % 20 >= 1 && slot % 20 <= 11 ? r.getPlayer(slot) : nullptr;
                if (!p || p->isSentOff() || p->isInjured()) continue;
                onField.push_back(p);
                shape.insert(shape.end(), {p->getPlayerId(), p->getMotion().getHomeCellX(), p->getMotion().getHomeCellY()});
            }
            if (shape != last) {
                last = shape;
                ++shapes;
                char clock[16];
                std::snprintf(clock, sizeof clock, "%d:%02d", r.getEventMinute(), r.getEventSecond());
                const std::string when = file + " by " + clock + " (phase " + std::to_string(r.getPhase()) + ")";
                auto who = [&](const matchPlayer& p) {
                    return w.playerName(p.getPlayerId()) + " (side " + std::to_string(p.getSide() + 1) + ", cell " +
                           std::to_string(p.getMotion().getHomeCellX()) + "," +
                           std::to_string(p.getMotion().getHomeCellY()) + ")";
                };
                std::vector<std::pair<box, box>> drawn;   // disc, name
                for (const matchPlayer* p : onField) {
                    const int32_t x = p->getMotion().getHomeCellX();
                    if (p->getSide() == r.getOrientation() ? x > halfway : x < halfway)
                        out.add(when, ": ", who(*p), " outside the half his side defends");
                    const auto at = gfkMatchView2D::placeOf(pitch, x, p->getMotion().getHomeCellY(), p->getSide(),
                                                            p->getSlot() == 1,
                                                            gfkMatchView2D::defendsLeftEnd(r.getOrientation(), p->getSide()));
                    const float size = float(gfkMatchView2D::discSize);
                    drawn.push_back({{float(at.discX), at.discY - 2.0f, at.discX + size, at.discY - 2.0f + size},
                                     {at.nameX - widest / 2, at.nameY - 10.0f, at.nameX + widest / 2, at.nameY + 3.0f}});
                }
                for (std::size_t i = 0; i < drawn.size(); ++i)
                    for (std::size_t k = i + 1; k < drawn.size(); ++k) {
                        const auto& [disc, name] = drawn[i];
                        const auto& [otherDisc, otherName] = drawn[k];
                        if (disc.meets(otherDisc) || disc.meets(otherName) || name.meets(otherDisc) || name.meets(otherName))
                            out.add(when, ": ", who(*onField[i]), " and ", who(*onField[k]),
                                    " overprint on the Formations tab with names ", widest, " px wide");
                    }
            }
            if (ended) break;
        }
    }
    if (shapes == 0) out.add("no replay shape in ", w.folder);
    return out.text();
}

// Every move of this season a career page shows is one the transfer list shows (it lists every week
// of the season so far): a row at another club than the row before it, that row of this season, is
// a listed transfer of this season of that player from the one club to the other (from no club when
// the club before let him go). A return from a loan within the season is no such move: the list
// shows a loan only while the player is away.
std::string thisSeasonsCareerMovesListed(const loadedWorld& w)
{
    offences out;
    const std::set<std::tuple<int32_t, int32_t, int32_t>> listed = thisSeasonsTransfers(w);
    for (const auto& [id, p] : w.players) {
        if (id <= 0 || p->isRetired()) continue;
        const std::vector<shownCareerRow> rows = shownCareerRowsOf(*p, w.season);
        for (size_t k = 1; k < rows.size(); ++k)
            if (rows[k - 1].season == w.season && rows[k].club != rows[k - 1].club &&
                !listed.count({id, rows[k - 1].club, rows[k].club}) && !listed.count({id, -1, rows[k].club}))
                out.add(w.playerName(id), ": a move from ", w.clubName(rows[k - 1].club), " to ", w.clubName(rows[k].club),
                        " in season ", w.season, " that no transfer list shows:", careerText(w, rows));
    }
    return out.text();
}

// Ranks from 0 of values, ties sharing their mean rank.
std::vector<double> ranksOf(const std::vector<double>& values)
{
    std::vector<std::size_t> order(values.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t first = 0; first < order.size();) {
        std::size_t last = first;
        while (last + 1 < order.size() && values[order[last + 1]] == values[order[first]]) ++last;
        for (std::size_t k = first; k <= last; ++k) ranks[order[k]] = (first + last) / 2.0;
        first = last + 1;
    }
    return ranks;
}

// A manager plays his better men: over a league's players, the share of his club's league and cup
// matches of this season a player started ranks with how far his average rating stands above or
// below his club's (a rank correlation of at least 0.3), yet rotation, injuries, form and the odd
// youngster keep it well short of a strict order (at most 0.9). A man is measured against his own
// club, since a manager picks from his own squad: a strong club's reserve starts less than a weak
// club's best, which in a league of four clubs would say more about how the four differ than about
// whom their managers pick; and against his club's matches, since in the first weeks one club has
// played two where another has played three. Men who joined their club this season, on loan or
// not, are left out; so is a league that has played no match yet, with no starts to rank.
std::string startsRankWithAbility(const loadedWorld& w)
{
    constexpr double least = 0.3, most = 0.9;
    offences out;
    std::map<int32_t, std::vector<const spiller*>> menOf;   // league id -> its clubs' men
    for (const auto& [id, p] : w.players) {
        const lag* c = w.club(p->getClubId());
        const turnering* league = c ? w.leagueOf(*c) : nullptr;
        if (id > 0 && league && !p->isOnLoan() && !w.movedThisSeason.count(id)) menOf[league->getId()].push_back(p.get());
    }
    int32_t ranked = 0;
    for (const turnering* league : w.leagues) {
        std::map<int32_t, std::pair<double, int32_t>> clubRating;   // club id -> its men's ratings' sum and count
        for (const spiller* p : menOf[league->getId()]) {
            auto& [sum, count] = clubRating[p->getClubId()];
            sum += p->getAverageRating();
            ++count;
        }
        std::vector<double> started, rating;
        for (const spiller* p : menOf[league->getId()]) {
            const auto matches = w.matchesOf.find(p->getClubId());
            const std::size_t played = matches == w.matchesOf.end() ? 0 : matches->second.size();
            const auto& [sum, count] = clubRating[p->getClubId()];
            started.push_back(played ? double(p->getAppearances(5)) / double(played) : 0.0);
            rating.push_back(p->getAverageRating() - sum / count);
        }
        const std::vector<double> a = ranksOf(started), b = ranksOf(rating);
        const double middle = (a.size() - 1) / 2.0;
        double both = 0, starts = 0, ratings = 0;   // sums of the centred ranks' products and squares
        for (std::size_t k = 0; k < a.size(); ++k) {
            both += (a[k] - middle) * (b[k] - middle);
            starts += (a[k] - middle) * (a[k] - middle);
            ratings += (b[k] - middle) * (b[k] - middle);
        }
        if (starts == 0 || ratings == 0) continue;
        ++ranked;
        const double correlation = both / std::sqrt(starts * ratings);
        if (correlation < least || correlation > most)
            out.add(league->getName(), ": shares of starts and ratings against the club's rank together at ", correlation);
    }
    if (ranked == 0 && w.week > 1) out.add("no league's starts to rank");
    return out.text();
}

const invariant invariants[] = {
    {"statisticsListsSortedFromTheLargest", listsSorted},
    {"goalAverageIsTheClubsOwn", goalAverageIsTheClubs},
    {"cleanSheetsWithinMatchesPlayed", cleanSheetsWithinMatches},
    {"formTableOverFiveMatchesEachClubOnce", formTableOverFiveMatches},
    {"leadingScorersWithinMatchesPlayed", scorersWithinMatches},
    {"averageRatingsOnTheOneToTenScale", ratingsOnTheScale},
    {"clubSeasonCountersFromFixtures", seasonCountersFromFixtures},
    {"positionsWithinTheLeague", positionsWithinLeague},
    {"datedNoLaterThanTheCurrentTurn", datedNoLaterThanNow},
    {"historyRowsAddUp", historyRowsAddUp},
    {"historiesAgreeWithHonours", historiesAgree},
    {"eachNationOneLadder", eachNationOneLadder},
    {"pastSeasonsMoveClubsByTheirPlaces", pastSeasonsMoveClubsByTheirPlaces},
    {"recordsAMatchCouldProduce", recordsAMatchCouldProduce},
    {"appearancesWithinClubMatches", appearancesWithinMatches},
    {"attendancesWithinCapacity", attendancesWithinCapacity},
    {"balancesAClubCouldHave", balancesPossible},
    {"storiesRepeatNoSentence", storiesRepeatNoSentence},
    {"storiesAboutRealClubsAndPlayers", storiesAboutRealClubsAndPlayers},
    {"storiesOfSeveralKinds", storiesOfSeveralKinds},
    {"noABeforeAVowelInTheNews", noABeforeAVowel},
    {"clubManagersAsInTheManagersFile", managersAsInTheFile},
    {"financesAddUp", financesAddUp},
    {"oneMaintenanceFigure", oneMaintenanceFigure},
    {"broadcastRevenueFromLiveTvAppearances", broadcastRevenueFromLiveTv},
    {"transferTotalsAreTheListedTransfers", transferTotalsAreTheListedTransfers},
    {"feesNearEstimatedValues", feesNearEstimatedValues},
    {"wagesRiseWithAbility", wagesRiseWithAbility},
    {"scoutWagesByRating", scoutWagesByRating},
    {"skillsAcrossThePipScale", skillsAcrossThePipScale},
    {"scoresOfARealSeason", scoresOfARealSeason},
    {"homeAndAwayWithinTwoAtEveryRound", homeAndAwayWithinTwo},
    {"neverMoreThanThreeInARowAtOneVenue", noLongRunAtOneVenue},
    {"oneMatchOfACompetitionAWeek", oneMatchOfACompetitionAWeek},
    {"fixtureListsInCalendarOrder", fixtureListsInCalendarOrder},
    {"leagueRoundsListTheirOwnClubs", leagueRoundsListTheirOwnClubs},
    {"lineUpsByPosition", lineUpsByPosition},
    {"naturalsKeepTheirPlaces", naturalsKeepTheirPlaces},
    {"noGoalkeeperScores", noGoalkeeperScores},
    {"matchFactsInFootballRanges", matchFactsInFootballRanges},
    {"replaysAgreeWithTheFactsPage", replaysAgreeWithTheFactsPage},
    {"cupListsFromTheCupsMatches", cupListsFromTheCupsMatches},
    {"trainingPagesFromOneRecordOfChanges", trainingPagesFromOneRecordOfChanges},
    {"youthKeySkillsFitThePosition", youthKeySkillsFitThePosition},
    {"academiesAreMostlyLocal", academiesAreMostlyLocal},
    {"everyManagerNamed", everyManagerNamed},
    {"clubRunByTheAccountsManager", clubRunByTheAccountsManager},
    {"managerGamesWithinHisSeasons", managerGamesWithinHisSeasons},
    {"careerRowsAddUpToTheSeason", careerRowsAddUpToTheSeason},
    {"pastCareerRowsWithinTheirSeasons", pastCareerRowsWithinTheirSeasons},
    {"topScorersInTheirOwnCareers", topScorersInTheirOwnCareers},
    {"playerRecordsHeldByCareers", playerRecordsHeldByCareers},
    {"sequenceRecordsFitTheResults", sequenceRecordsFitTheResults},
    {"positionsOfThisSeasonFromTheTable", positionsOfThisSeasonFromTheTable},
    {"currentSequencesFromTheMatchesPlayed", currentSequencesFromTheMatchesPlayed},
    {"averageRatingsAreThePlayersOwn", averageRatingsAreThePlayersOwn},
    {"listedTransfersInTheCareers", listedTransfersInTheCareers},
    {"recordTransfersThatHappened", recordTransfersThatHappened},
    {"futurePaymentsForMovesThatHappened", futurePaymentsForMovesThatHappened},
    {"careerFeesNearTheValues", careerFeesNearTheValues},
    {"offersWithinMeansAndNearValues", offersWithinMeansAndNearValues},
    {"loaneesNeverFaceTheirParentClub", loaneesNeverFaceTheirParentClub},
    {"reserveLineUpsNameTheirPlayers", reserveLineUpsNameTheirPlayers},
    {"reserveListsCountEveryReservePlayer", reserveListsCountEveryReservePlayer},
    {"reservesFromTheFringe", reservesFromTheFringe},
    {"ratingsFromTheMatch", ratingsFromTheMatch},
    {"distancesOfFootballers", distancesOfFootballers},
    {"tacklesAndPassesOfFootball", tacklesAndPassesOfFootball},
    {"conditionFromFitness", conditionFromFitness},
    {"prizeMoneyOnOneScale", prizeMoneyOnOneScale},
    {"prizeMoneyPaidThisSeason", prizeMoneyPaidThisSeason},
    {"incomeAndCostsOnOneScale", incomeAndCostsOnOneScale},
    {"prizeMoneyAWindfall", prizeMoneyAWindfall},
    {"facilityChangesFitTheMeans", facilityChangesFitTheMeans},
    {"friendlyGatesBelowLeagueCrowds", friendlyGatesBelowLeagueCrowds},
    {"homeFriendliesPayAtTheGate", homeFriendliesPayAtTheGate},
    {"friendliesAgainstClubsNotMetThatWeek", friendliesAgainstClubsNotMetThatWeek},
    {"noCompetitionTakesTheFriendliesId", noCompetitionTakesTheFriendliesId},
    {"friendliesInWeeksOfOneMatchAtMost", friendliesInWeeksOfOneMatchAtMost},
    {"scoutsRatedAndPaidByRating", scoutsRatedAndPaidByRating},
    {"marketOnTheGamesClock", marketOnTheGamesClock},
    {"aLiveMarket", aLiveMarket},
    {"loanListsAgree", loanListsAgree},
    {"auctionBidsClimbAndSellToTheHighest", auctionBidsClimbAndSellToTheHighest},
    {"bidsAndAnswersAgree", bidsAndAnswersAgree},
    {"oneFateAManAWeek", oneFateAManAWeek},
    {"noticesCloseTheirListings", noticesCloseTheirListings},
    {"cheatingReportNamesARealTransfer", cheatingReportNamesARealTransfer},
    {"friendlyRequestsInWeeksWithRoom", friendlyRequestsInWeeksWithRoom},
    {"clubRecordsWithinTheirCompetitions", clubRecordsWithinTheirCompetitions},
    {"cupRecordsFromTheCupsMatches", cupRecordsFromTheCupsMatches},
    {"leagueRecordsFromItsOwnSeasons", leagueRecordsFromItsOwnSeasons},
    {"continentalEntrantsFromLastSeasonsTables", continentalEntrantsFromLastSeasonsTables},
    {"continentalFinalistsHadEntered", continentalFinalistsHadEntered},
    {"boardMoodFitsTheSeason", boardMoodFitsTheSeason},
    {"boardStoriesTellLastSeasonsMove", boardStoriesTellLastSeasonsMove},
    {"homeSidesWinMoreThanAwaySides", homeSidesWinMoreThanAwaySides},
    {"trainingDirectionByAge", trainingDirectionByAge},
    {"bansFromSendingsOff", bansFromSendingsOff},
    {"careerMovesOnTheirRows", careerMovesOnTheirRows},
    {"noSeasonAtThreeClubs", noSeasonAtThreeClubs},
    {"allTimeScorersWithinCareers", allTimeScorersWithinCareers},
    {"allTimeScorersReachPastSeasons", allTimeScorersReachPastSeasons},
    {"interceptionsOfFootball", interceptionsOfFootball},
    {"cardsFollowFouls", cardsFollowFouls},
    {"injuredPlayedNoMatchOfLastWeek", injuredPlayedNoMatchOfLastWeek},
    {"noneOfferedRightAfterBuying", noneOfferedRightAfterBuying},
    {"careersReachBackToTheirAdultYears", careersReachBackToTheirAdultYears},
    {"developmentFollowsProspects", developmentFollowsProspects},
    {"managerTransfersAreHisClubsDeals", managerTransfersAreHisClubsDeals},
    {"goalkeepersRarelyComeOn", goalkeepersRarelyComeOn},
    {"pastSquadsStartElevenAMatch", pastSquadsStartElevenAMatch},
    {"pastSquadsHoldFewGoalkeepers", pastSquadsHoldFewGoalkeepers},
    {"formFromTheLastMatches", formFromTheLastMatches},
    {"ownClubOffersItsFringe", ownClubOffersItsFringe},
    {"noneBothOfferedAndSought", noneBothOfferedAndSought},
    {"exchangesGoBothWays", exchangesGoBothWays},
    {"onlyVeteransRetire", onlyVeteransRetire},
    {"adaptedAtHisClub", adaptedAtHisClub},
    {"everyManagerOfANation", everyManagerOfANation},
    {"noTwoPlayersOfOneName", noTwoPlayersOfOneName},
    {"noTwoClubsOrCompetitionsOfOneName", noTwoClubsOrCompetitionsOfOneName},
    {"startsRankWithAbility", startsRankWithAbility},
    {"injuriesLastAsTheirKind", injuriesLastAsTheirKind},
    {"pendingActionsOutliveTheFirstSubmit", pendingActionsOutliveTheFirstSubmit},
    {"sidesFaceEachOther", sidesFaceEachOther},
    {"formationsApartInTheirOwnHalves", formationsApartInTheirOwnHalves},
    {"thisSeasonsCareerMovesListed", thisSeasonsCareerMovesListed},
};

// The table's rows and those the files of their own subject add.
std::vector<invariant> everyInvariant()
{
    std::vector<invariant> rows(std::begin(invariants), std::end(invariants));
    rows.insert(rows.end(), subjectInvariants().begin(), subjectInvariants().end());
    return rows;
}

// One row of the table on one world: the world's folder name under the build's worlds (or a
// folder given whole), the account that downloaded it and its club, and the invariant.
struct tableRow {
    std::string world;
    std::string manager;
    bool newcomer;
    int32_t club;
    invariant check;
};

void PrintTo(const tableRow& row, std::ostream* out) { *out << row.world << " " << row.check.name; }

std::vector<tableRow> rowsOn(const std::string& world, const std::string& manager = "Demo Manager", bool newcomer = false,
                             int32_t club = 1)
{
    std::vector<tableRow> rows;
    for (const invariant& check : everyInvariant()) rows.push_back({world, manager, newcomer, club, check});
    return rows;
}

// The world a row reads, loaded once and kept while the rows of the same world run (a test
// program runs one world's rows together).
const loadedWorld* worldOf(const tableRow& row)
{
    static std::unique_ptr<loadedWorld> loaded;
    static std::string loadedName;
    if (loaded && loadedName == row.world) return loaded.get();
    loaded.reset();
    loadedName = row.world;
    const std::string folder = row.world.find('/') != std::string::npos ? row.world : storeWorld::named(row.world);
    if (folder.empty()) return nullptr;
    loaded = std::make_unique<loadedWorld>();
    loaded->accountManager = row.manager;
    loaded->newcomer = row.newcomer;
    loaded->accountClub = row.club;
    loadWorld(*loaded, folder.back() == '/' ? folder : folder + "/");
    return loaded.get();
}

class seasonInvariants : public testing::TestWithParam<tableRow> {};

TEST_P(seasonInvariants, holds)
{
    const tableRow& row = GetParam();
    const loadedWorld* world = worldOf(row);
    ASSERT_TRUE(world) << "the world " << row.world << " was not made";
    ASSERT_GT(world->clubs.size(), 1u);
    ASSERT_FALSE(world->leagues.empty());
    ASSERT_FALSE(world->players.empty());
    const std::string offending = row.check.check(*world);
    EXPECT_TRUE(offending.empty()) << row.world << ", " << row.check.name << ": " << offending;
}

std::string rowName(const testing::TestParamInfo<tableRow>& info) { return info.param.check.name; }

// Each a game as the local server serves it, made by the build (tests/CMakeLists.txt): to the demo
// account the run command's game (small-1), other small seeds served the same way (seed 7 in its
// second week), a world in its second season (seed 24) and a medium world; the server's tiny game
// to a newcomer who signed up for its first club.
INSTANTIATE_TEST_SUITE_P(small1, seasonInvariants, testing::ValuesIn(rowsOn("small-1-served")), rowName);
INSTANTIATE_TEST_SUITE_P(small2, seasonInvariants, testing::ValuesIn(rowsOn("small-2-served")), rowName);
INSTANTIATE_TEST_SUITE_P(small3, seasonInvariants, testing::ValuesIn(rowsOn("small-3-served")), rowName);
INSTANTIATE_TEST_SUITE_P(small7, seasonInvariants, testing::ValuesIn(rowsOn("small-7-served")), rowName);
INSTANTIATE_TEST_SUITE_P(small24, seasonInvariants, testing::ValuesIn(rowsOn("small-24-served")), rowName);
INSTANTIATE_TEST_SUITE_P(medium12, seasonInvariants, testing::ValuesIn(rowsOn("medium-12-served")), rowName);
INSTANTIATE_TEST_SUITE_P(tiny2signup, seasonInvariants,
                         testing::ValuesIn(rowsOn("tiny-2-signup", "New Manager", true)), rowName);
// Newcomers at other clubs than the first, whose downloads hold only what concerns their clubs:
// Kelyor United in the run command's game, Isdal Sporting in the tiny game.
INSTANTIATE_TEST_SUITE_P(small1signup41, seasonInvariants,
                         testing::ValuesIn(rowsOn("small-1-signup-41", "New Manager", true, 41)), rowName);
INSTANTIATE_TEST_SUITE_P(tiny2signup2, seasonInvariants,
                         testing::ValuesIn(rowsOn("tiny-2-signup-2", "New Manager", true, 2)), rowName);
// Games in which the first club meets, in the week of one of its own friendlies, the club first in
// line for that friendly (the agreed one of tiny seed 34, the played one of small seed 12).
INSTANTIATE_TEST_SUITE_P(tiny34, seasonInvariants, testing::ValuesIn(rowsOn("tiny-34-served")), rowName);
INSTANTIATE_TEST_SUITE_P(small12, seasonInvariants, testing::ValuesIn(rowsOn("small-12-served")), rowName);

// The rows of the ladder and of the past seasons over worlds of every size besides (tiny, small and
// medium ones with the edge values, whose clubs without history rows the rows pass over; a plain and
// an edge large world), each world a suite of its own.
std::vector<tableRow> pastSeasonRowsOn(const std::string& world)
{
    std::vector<tableRow> rows;
    for (const invariant& check : invariants)
        if (check.check == eachNationOneLadder || check.check == pastSeasonsMoveClubsByTheirPlaces ||
            check.check == leagueRecordsFromItsOwnSeasons || check.check == continentalFinalistsHadEntered ||
            check.check == boardStoriesTellLastSeasonsMove)
            rows.push_back({world, "Demo Manager", false, 1, check});
    return rows;
}
INSTANTIATE_TEST_SUITE_P(tiny3, seasonInvariants, testing::ValuesIn(pastSeasonRowsOn("tiny-3")), rowName);
INSTANTIATE_TEST_SUITE_P(small4, seasonInvariants, testing::ValuesIn(pastSeasonRowsOn("small-4")), rowName);
INSTANTIATE_TEST_SUITE_P(medium1, seasonInvariants, testing::ValuesIn(pastSeasonRowsOn("medium-1")), rowName);
INSTANTIATE_TEST_SUITE_P(large3, seasonInvariants, testing::ValuesIn(pastSeasonRowsOn("large-3")), rowName);
INSTANTIATE_TEST_SUITE_P(large5, seasonInvariants, testing::ValuesIn(pastSeasonRowsOn("large-5")), rowName);

// The rows that read replays over a large world as served besides: its players' last names (nine
// letters and more) are the longest a world gives, and crowd the Formations tab most.
std::vector<tableRow> replayRowsOn(const std::string& world)
{
    std::vector<tableRow> rows;
    for (const invariant& check : invariants)
        if (check.check == formationsApartInTheirOwnHalves || check.check == sidesFaceEachOther)
            rows.push_back({world, "Demo Manager", false, 1, check});
    return rows;
}
INSTANTIATE_TEST_SUITE_P(large3served, seasonInvariants, testing::ValuesIn(replayRowsOn("large-3-served")), rowName);

// The rows that read the worlds of every size as generated besides (the files of a subject of their
// own mark them: the scouts' findings, a large world's thousands of scouts, among them).
std::vector<tableRow> generatedRowsOn(const std::string& world)
{
    std::vector<tableRow> rows;
    for (const invariant& check : everyInvariant())
        if (check.asGenerated) rows.push_back({world, "Demo Manager", false, 1, check});
    return rows;
}
INSTANTIATE_TEST_SUITE_P(tiny3generated, seasonInvariants, testing::ValuesIn(generatedRowsOn("tiny-3")), rowName);
INSTANTIATE_TEST_SUITE_P(small4generated, seasonInvariants, testing::ValuesIn(generatedRowsOn("small-4")), rowName);
INSTANTIATE_TEST_SUITE_P(medium1generated, seasonInvariants, testing::ValuesIn(generatedRowsOn("medium-1")), rowName);
INSTANTIATE_TEST_SUITE_P(large3generated, seasonInvariants, testing::ValuesIn(generatedRowsOn("large-3")), rowName);

// Any served game's folder, named by QV_SEASON_WORLD, for a world checked by hand or swept (the
// demo account's download, or with QV_SEASON_NEWCOMER=1 the sign-up's of served.py --sign-up;
// QV_SEASON_CLUB names the account's club when it is not club 1; without a display, under xvfb-run -a,
// for the fonts the Formations row measures names in):
//   QV_SEASON_WORLD=/path/to/served test_store --gtest_filter='given/*'
std::vector<tableRow> givenRows()
{
    const char* folder = std::getenv("QV_SEASON_WORLD");
    const char* newcomer = std::getenv("QV_SEASON_NEWCOMER");
    const char* clubText = std::getenv("QV_SEASON_CLUB");
    if (!folder || !*folder) return std::vector<tableRow>();
    const std::string path = std::string(folder) + (std::string(folder).back() == '/' ? "" : "/");
    const int32_t club = clubText && *clubText ? std::atoi(clubText) : 1;
    const bool signedUp = newcomer && *newcomer == '1';
    return rowsOn(path, signedUp ? "New Manager" : "Demo Manager", signedUp, club > 0 ? club : 1);
}
INSTANTIATE_TEST_SUITE_P(given, seasonInvariants, testing::ValuesIn(givenRows()), rowName);

}  // namespace
