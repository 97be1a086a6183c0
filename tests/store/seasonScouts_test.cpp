// The season table's rows of the scouts: whom a club's scouts recommend on the Scout 1-5 tabs of
// the scouting area, and the stars they give them, as a manager reads them against the players file.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/actionRecords.h"
#include "model/nationTable.h"
#include "model/spiller.h"
#include "model/staff.h"
#include "model/teamDetails.h"
#include "seasonTable.h"

namespace {

using namespace seasonTable;

// The band of an assignment's age flags a man of that age is in: under 20, 20-22, 23-25, 26-28,
// 29-31, 32-34, over 34.
int32_t ageBandOf(int32_t age)
{
    return age < 20 ? 0 : age > 34 ? 6 : (age - 20) / 3 + 1;
}

// Whether the man plays one of the lines the assignment ticks (when it ticks any) and one of its
// sides (when it ticks any): "Attacker" and "Left" ask for a left-sided attacker. A goalkeeper plays
// no wing: he answers "Goalkeeper" whatever sides are ticked beside it.
bool fitsAskedPositions(const qvScoutAssignment& a, const spiller& p)
{
    const bool lines[4] = {p.isGoalkeeper(), p.isDefender(), p.isMidfielder(), p.isAttacker()};
    const bool sides[3] = {p.isRightSided(), p.isCentral(), p.isLeftSided()};
    bool anyLine = false, onALine = false, anySide = false, onASide = false;
    for (int32_t k = 0; k < 4; ++k) {
        anyLine = anyLine || a.getPositionFlag(k);
        onALine = onALine || (a.getPositionFlag(k) && lines[k]);
    }
    for (int32_t k = 0; k < 3; ++k) {
        anySide = anySide || a.getPositionFlag(4 + k);
        onASide = onASide || (a.getPositionFlag(4 + k) && sides[k]);
    }
    const bool askedKeeper = p.isGoalkeeper() && a.getPositionFlag(0);
    return (!anyLine || onALine) && (!anySide || onASide || askedKeeper);
}

// Whether a nation is of the assignment's region (region 0 the club's own nation, home).
bool inAskedRegion(const qvScoutAssignment& a, int32_t home, int32_t nation)
{
    return a.getRegion() == 0 ? nation == home : nationFlagInfo(1, nation) == a.getRegion();
}

// Whether the man is of one of the assignment's age bands, when it ticks any.
bool ofAskedAge(const qvScoutAssignment& a, const spiller& p)
{
    bool anyAge = false;
    for (int32_t k = 0; k < 7; ++k) anyAge = anyAge || a.getAgeFlag(k);
    return !anyAge || a.getAgeFlag(ageBandOf(p.getAge()));
}

// A man's rating at what his scout looks for, on the skills' scale: the mean of the skills the
// assignment ticks that his layout has (a goalkeeper has no tackling, an outfield player no
// reflexes), or his average rating where it ticks none of them or the scout has no assignment.
double ratingAtAskedSkills(const qvScoutAssignment* a, const spiller& p)
{
    constexpr int32_t skills = 28;
    int32_t sum = 0, count = 0;
    for (int32_t k = 0; a && k < skills; ++k)
        if (a->getSkillFlag(k) && spiller::slotOfSkill(k, p.isGoalkeeper()) >= 0) {
            sum += p.getSkill(k);
            ++count;
        }
    return count ? double(sum) / count : p.getAverageRating() / 1000.0;
}

// The players a club's scout recommends (the Scout 1-5 tabs of the scouting area) are men of other
// clubs, each once; under an assignment they are of its region (region 0 the club's own nation, as
// the assignment form's first row names it), of one of its positions and of one of its age bands
// when it ticks any, and the best of those at the skills it ticks: no man who fits is passed over
// for a worse one. A scout grades the men he found by their rating at what he looks for (the
// average rating of one without an assignment): of two, the better rated never has fewer stars.
std::string scoutsFindWhatTheyWereSentFor(const loadedWorld& w)
{
    offences out;
    // The men of the clubs by nation: where an assigned scout looks.
    std::map<int32_t, std::vector<const spiller*>> menOf;
    for (const auto& [id, p] : w.players)
        if (id > 0 && p->getClubId() > 0 && !p->isRetired()) menOf[p->getNationality()].push_back(p.get());
    for (const auto& [clubId, details] : detailsOfClubs(w, out)) {
        const lag* c = w.club(clubId);
        const int32_t home = c ? c->getLeagueId() : 0;
        auto ownMan = [club = clubId](const spiller& p) {
            return p.getClubId() == club || (p.isOnLoan() && p.getLoanParentClubId() == club);
        };
        for (const staff* s = details->getScouts(); s; s = static_cast<const staff*>(s->next)) {
            const qvScoutAssignment* a = s->getAssignment();
            const std::string scout = w.clubName(clubId) + "'s scout " + s->getFullName() + " (" +
                                      std::to_string(s->getId()) + ")" +
                                      (!a                    ? ", with no assignment"
                                       : a->getRegion() == 0 ? std::string(", sent to ") + nationText(home, 1)
                                                             : std::string(", sent to ") + regionName(a->getRegion()));
            std::set<int32_t> seen;
            std::vector<std::pair<double, const qvScoutSearchResult*>> graded;   // rating at his skills, finding
            for (const qvScoutSearchResult* r = s->getSearchResults(); r;
                 r = static_cast<const qvScoutSearchResult*>(r->next)) {
                const int32_t id = r->getPlayerId();
                if (!seen.insert(id).second) out.add(scout, ": ", w.playerName(id), " twice");
                const spiller* p = w.player(id);
                if (!p || p->getClubId() <= 0) {
                    out.add(scout, ": ", w.playerName(id), ", no club's man");
                    continue;
                }
                graded.push_back({ratingAtAskedSkills(a, *p), r});
                if (ownMan(*p)) out.add(scout, ": ", w.playerName(id), ", the club's own man");
                if (!a) continue;
                if (!inAskedRegion(*a, home, p->getNationality()))
                    out.add(scout, ": ", w.playerName(id), " of ", nationText(p->getNationality(), 1), ", outside the region");
                if (!fitsAskedPositions(*a, *p)) out.add(scout, ": ", w.playerName(id), ", of another position");
                if (!ofAskedAge(*a, *p))
                    out.add(scout, ": ", w.playerName(id), " aged ", p->getAge(), ", of another age band");
            }
            // A scout finds six men at most: every pair is read.
            for (const auto& [rated, better] : graded)
                for (const auto& [lower, worse] : graded)
                    if (lower < rated && worse->getGrade() > better->getGrade())
                        out.add(scout, ": ", w.playerName(worse->getPlayerId()), " (rated ", lower, ") graded ",
                                worse->getGrade(), " above ", w.playerName(better->getPlayerId()), " (rated ", rated,
                                ") graded ", better->getGrade());
            if (!a || graded.empty()) continue;
            const auto weakest = std::min_element(graded.begin(), graded.end());
            for (const auto& [nation, men] : menOf) {
                if (!inAskedRegion(*a, home, nation)) continue;
                for (const spiller* p : men)
                    if (!seen.count(p->getId()) && !ownMan(*p) && fitsAskedPositions(*a, *p) && ofAskedAge(*a, *p) &&
                        ratingAtAskedSkills(a, *p) > weakest->first)
                        out.add(scout, ": ", w.playerName(p->getId()), " (rated ", ratingAtAskedSkills(a, *p),
                                ") fits and is passed over for ", w.playerName(weakest->second->getPlayerId()),
                                " (rated ", weakest->first, ")");
            }
        }
    }
    return out.text();
}

// Every world's scouts, a large one's thousands among them.
const subjectRows scoutRows{{"scoutsFindWhatTheyWereSentFor", scoutsFindWhatTheyWereSentFor, true}};

}  // namespace
