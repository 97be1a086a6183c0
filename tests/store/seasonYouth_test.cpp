// The season table's rows of the clubs' youth academies: what the youth academy page, the
// facilities page and the news tell a manager of his club's academy agrees with itself.
#include <cstdint>
#include <string>

#include "model/facility.h"
#include "model/news.h"
#include "model/teamDetails.h"
#include "model/youthPlayer.h"
#include "seasonTable.h"

namespace {

using namespace seasonTable;

// The headline of the news of a club's most promising youth player, his full name after it.
const std::string prospectHeadline = "Academy prospect: ";

// A club without a youth academy (the facility at level 0: "You currently have no youth academy")
// has no youth players, and its news praises no prospect of one; a club's academy prospect is one
// of its youth players.
std::string youthOnlyWithAnAcademy(const loadedWorld& w)
{
    offences out;
    offences none;
    for (const auto& [clubId, details] : detailsOfClubs(w, none)) {
        const facility* academy = details->getFacilities().findByType(4);
        const int32_t level = academy ? academy->getLevel() : 0;
        int32_t youth = 0;
        for (const youthPlayer* y = details->getYouthPlayers(); y; y = static_cast<const youthPlayer*>(y->next))
            ++youth;
        if (level <= 0 && youth > 0)
            out.add(w.clubName(clubId), ": no youth academy (level ", level, "), ", youth, " youth players");
        auto reader = w.newsOf.find(clubId);
        if (reader == w.newsOf.end()) continue;
        for (const news* item = reader->second->getFirst(); item; item = static_cast<const news*>(item->next)) {
            const std::string& headline = item->getHeadline();
            if (headline.compare(0, prospectHeadline.size(), prospectHeadline) != 0) continue;
            const std::string name = headline.substr(prospectHeadline.size());
            bool found = false;
            for (const youthPlayer* y = details->getYouthPlayers(); y && !found;
                 y = static_cast<const youthPlayer*>(y->next))
                found = y->getFullName() == name;
            if (level <= 0 || !found)
                out.add(w.clubName(clubId), ": news ", item->getId(), " \"", headline, "\" with ",
                        level <= 0 ? "no youth academy" : "no such youth player", " (academy level ", level, ", ",
                        youth, " youth players)");
        }
    }
    return out.text();
}

const subjectRows youthRows{{"youthOnlyWithAnAcademy", youthOnlyWithAnAcademy, true}};

}  // namespace
