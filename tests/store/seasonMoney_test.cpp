// The season table's rows of a club's money as its own pages show it: the sponsor offers and the
// future payments of its details agree with themselves and with the men they name, and a club
// without a shirt sponsor has offers to take.
#include <cstdint>
#include <map>
#include <string>

#include "model/spiller.h"
#include "model/stats.h"
#include "model/teamDetails.h"
#include "seasonTable.h"

namespace {

using namespace seasonTable;

// A company deals with a club on one set of terms: it stands once in the club's sponsor list (its
// current shirt sponsor and the offers on the sponsor offers page).
std::string sponsorsEachOnce(const loadedWorld& w)
{
    offences out;
    offences none;
    for (const auto& [clubId, details] : detailsOfClubs(w, none)) {
        std::map<int32_t, const shirtSponsor*> seen;
        for (const shirtSponsor* s = details->getFinance().getSponsors(); s;
             s = static_cast<const shirtSponsor*>(s->next)) {
            auto [first, isNew] = seen.emplace(s->getSponsorId(), s);
            if (!isNew)
                out.add(w.clubName(clubId), ": sponsor ", s->getSponsorId(), " (", s->getName(),
                        ") at a signing fee of ", first->second->getSigningFee(), " 000 and of ", s->getSigningFee(),
                        " 000");
        }
    }
    return out.text();
}

// A club between shirt sponsors has offers to take: its home page tells its manager "New sponsor
// offers available" and leads him to its sponsor offers page, as its finance overview's sponsor row
// does, so every club without a sponsor (whichever a newcomer takes) holds an offer at least, and
// none of them a deal that ended with a season gone.
std::string sponsorOffersWhereNoSponsor(const loadedWorld& w)
{
    offences out;
    offences none;
    for (const auto& [clubId, details] : detailsOfClubs(w, none)) {
        const financeDetails& finance = details->getFinance();
        if (finance.hasSponsor()) continue;
        const std::string whose = clubId == w.ownClub() ? " (the account's club)" : "";
        if (!finance.getSponsors()) out.add(w.clubName(clubId), whose, ": no shirt sponsor and no offer");
        for (const shirtSponsor* s = finance.getSponsors(); s; s = static_cast<const shirtSponsor*>(s->next))
            if (s->getExpirySeason() < w.season)
                out.add(w.clubName(clubId), whose, ": an offer of ", s->getName(), " for a deal to the end of season ",
                        s->getExpirySeason(), ", in season ", w.season);
    }
    return out.text();
}

// An add-on fee is paid once the man has made the league appearances it waits for at the club he
// joined: while it stands among a club's future payments (due to the club that sold him or owed by
// the club that bought him) he has made fewer there, this season's alone (his player page's league
// appearances and substitute appearances) fewer still.
std::string addOnFeesAwaitTheirAppearances(const loadedWorld& w)
{
    offences out;
    offences none;
    constexpr int32_t addOnFee = 2;
    for (const auto& [clubId, details] : detailsOfClubs(w, none))
        for (bool incoming : {true, false})
            for (const qvFuturePayments* f = incoming ? details->getIncomingPayments()
                                                      : details->getOutgoingPayments();
                 f; f = static_cast<const qvFuturePayments*>(f->next)) {
                const spiller* p = w.player(f->getPlayerId());
                const int32_t joined = incoming ? f->getClubId() : clubId;
                if (f->getKind() != addOnFee || !p || p->getClubId() != joined || !p->getLeagueStats()) continue;
                const stats& league = *p->getLeagueStats();
                const int32_t made = league.getAppearances() + league.getSubAppearances();
                if (made >= f->getValueByte())
                    out.add(w.clubName(clubId), ": an add-on fee of ", f->getAmount(), " 000 ",
                            incoming ? "due from " : "owed to ", w.clubName(f->getClubId()), " for ",
                            w.playerName(f->getPlayerId()), " after ", f->getValueByte(),
                            " league appearances; he has made ", made, " this season at ", w.clubName(joined));
            }
    return out.text();
}

const subjectRows moneyRows{{"sponsorsEachOnce", sponsorsEachOnce, true},
                            {"sponsorOffersWhereNoSponsor", sponsorOffersWhereNoSponsor, true},
                            {"addOnFeesAwaitTheirAppearances", addOnFeesAwaitTheirAppearances, true}};

}  // namespace
