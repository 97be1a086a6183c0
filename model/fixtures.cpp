// Sections: reading - getters - winner and aggregate - names, venues and labels - friendlies
#include "model/fixtures.h"

#include "model/dataFil.h"
#include "model/gameInfo.h"
#include "model/gameText.h"
#include "model/lag.h"
#include "model/turnering.h"

namespace {

// Negative club ids stand for sides not yet known. These two are semi-final winners; sideName
// decodes other negative ids as a level and a place.
const int32_t semiFinalOneWinner = -10001;
const int32_t semiFinalTwoWinner = -10002;
// The European competitions share one nation code; their stadium keys add the cup format to it.
const int32_t europeanNation = 2009;
// League play-off rounds are numbered from 91 in the match numbers.
const int32_t playOffRoundBase = 90;

// Matching by id as well as by pointer lets two distinct objects of the same club count as one.
bool sameClub(const lag* a, const lag* b)
{
    return a && b && (a == b || a->getId() == b->getId());
}

} // namespace

// ---------------------------------------------------------------- reading

bool fixtures::read(recordReader& in, bool withScores)
{
    // The score, penalty and aggregate bytes appear only in some records, so they are zeroed
    // first. Otherwise a reused fixture would keep the previous record's values.
    homeGoals = awayGoals = 0;
    homePenalties = awayPenalties = 0;
    homeAggregate = awayAggregate = 0;
    matchNumber = in.i32();
    homeClubId = in.i16();
    awayClubId = in.i16();
    if (withScores) {
        homeGoals = in.u8();
        awayGoals = in.u8();
    }
    // Only the first three flags are used; bit 0 decides whether the aggregate bytes follow.
    bool flags[8];
    readFlagByte(in, flags);
    twoLegged = flags[0];
    neutralVenue = flags[1];
    marker = flags[2];
    resultKind = in.u8();
    // The record's length varies: penalty bytes follow only for result kind 4, and aggregate bytes
    // only for a two-legged tie. Both are read in this order, before the attendance.
    if (resultKind == 4) {
        homePenalties = in.u8();
        awayPenalties = in.u8();
    }
    if (twoLegged) {
        homeAggregate = in.u8();
        awayAggregate = in.u8();
    }
    attendance = in.i32();
    return !in.failed();
}

// ---------------------------------------------------------------- getters

int32_t fixtures::getRound() const
{
    // -1 marks the override as unset; friendlies set it to their week.
    return roundOverride != -1 ? roundOverride : roundOfMatch(matchNumber);
}

int32_t fixtures::getCompetitionId() const
{
    return competitionOfMatch(matchNumber, friendly);
}

int32_t fixtures::getOpponentId(int32_t clubId) const
{
    if (homeClubId == clubId)
        return awayClubId;
    if (awayClubId == clubId)
        return homeClubId;
    return -1;
}

void fixtures::setScore(int32_t home, int32_t away)
{
    // The conversion to uint8_t keeps the value modulo 256, so a score of 300 is stored as 44.
    homeGoals = static_cast<uint8_t>(home);
    awayGoals = static_cast<uint8_t>(away);
}

bool fixtures::isHomeWinner() const
{
    // A winner of -1 (no winner) is excluded, so a home id of -1 cannot count as a win.
    int32_t winner = fixtureWinner(*this);
    return winner != -1 && winner == homeClubId;
}

// ---------------------------------------------------------------- winner and aggregate

int32_t fixtureWinner(const fixtures& f)
{
    // Penalties count only when the result kind is 4, and they are added to the goals. A 1-1 draw
    // won 4-3 on penalties becomes 5-4 to the home side.
    const int32_t homePenalties = f.wentToPenalties() ? f.getHomePenalties() : 0;
    const int32_t awayPenalties = f.wentToPenalties() ? f.getAwayPenalties() : 0;
    int32_t home, away;
    if (f.hasAggregate()) {
        home = f.getHomeAggregate() + homePenalties;
        away = f.getAwayAggregate() + awayPenalties;
    } else {
        home = f.getHomeGoals() + homePenalties;
        away = f.getAwayGoals() + awayPenalties;
    }
    if (home > away)
        return f.getHomeClubId();
    if (away > home)
        return f.getAwayClubId();
    // A level total is resolved only for a tie marked as decided on away goals; otherwise there is
    // no winner.
    if (!f.hasAggregate() || !f.isAwayGoalsDecision())
        return -1;
    // The home club of this leg played the first leg away.
    const int32_t homeAwayGoals = f.getHomeAggregate() - f.getHomeGoals();
    const int32_t awayAwayGoals = f.getAwayGoals();
    if (homeAwayGoals > awayAwayGoals)
        return f.getHomeClubId();
    if (awayAwayGoals > homeAwayGoals)
        return f.getAwayClubId();
    return -1;
}

bool aggregateText(const fixtures& f, std::string& text)
{
    if (!f.hasAggregate())
        return false;
    const int32_t winner = fixtureWinner(f);
    // A star is shown only when away goals actually decided the tie.
    const bool awayGoals = f.isAwayGoalsDecision() && winner != -1;
    text = " (Agg: ";
    if (awayGoals && winner == f.getHomeClubId())
        text += "*";
    text += std::to_string(f.getHomeAggregate()) + "-" + std::to_string(f.getAwayAggregate());
    // Checking against the home id keeps a fixture whose two ids are equal from getting two stars.
    if (awayGoals && winner == f.getAwayClubId() && winner != f.getHomeClubId())
        text += "*";
    text += ")";
    return true;
}

// ---------------------------------------------------------------- names, venues and labels

const char* fixtures::sideName(int32_t id, const lag* club, std::string& placeholder, const turnering* competition,
                               const turnering* list)
{
    if (club)
        return club->getName().c_str();
    // A known club id that has no attached club yields null, not a placeholder.
    if (id >= 0 || !competition || !list)
        return nullptr;
    if (id == semiFinalOneWinner) {
        placeholder = "Winner Semi-Final 1";
    } else if (id == semiFinalTwoWinner) {
        placeholder = "Winner Semi-Final 2";
    } else {
        // For example, id -205 gives level 2 and place 5. The text becomes ordinalText(5), then "
        // place ", then the short name of the non-cup competition of the same nation at level 2.
        const int32_t level = -id / 100;
        const int32_t place = -id % 100;
        placeholder = "-";
        // When the id falls outside these ranges, or no league matches, the placeholder stays "-".
        if (level <= 9 && place >= 1 && place <= 30) {
            for (const turnering* t = list; t; t = t->next) {
                if (!t->isCup() && t->getNation() == competition->getNation() && t->getLevel() == level) {
                    placeholder = std::string(ordinalText(place)) + " place " + t->getShortName();
                    break;
                }
            }
        }
    }
    // The pointer points into a member string, so it is valid only until the next call for the
    // same side.
    return placeholder.c_str();
}

const char* fixtures::getHomeClubName(const turnering* competition, const turnering* list)
{
    return sideName(homeClubId, homeClub, homePlaceholder, competition, list);
}

const char* fixtures::getAwayClubName(const turnering* competition, const turnering* list)
{
    return sideName(awayClubId, awayClub, awayPlaceholder, competition, list);
}

const nationalStadiums* fixtures::findNationalStadium(const dataFil* data, const turnering* list) const
{
    if (!data)
        return nullptr;
    const int32_t competitionId = getCompetitionId();
    for (const turnering* t = list; t; t = t->next) {
        if (t->getId() != competitionId)
            continue;
        // The European competitions share nation 2009, so the cup format tells their stadiums
        // apart. Format 2 gives key 2011.
        int32_t key = t->getNation();
        if (key == europeanNation)
            key += t->getCupFormat();
        return data->findNationalStadium(key);
    }
    return nullptr;
}

const char* fixtures::getVenueName(const dataFil* data, const turnering* list, const lag* club) const
{
    if (neutralVenue) {
        const nationalStadiums* s = findNationalStadium(data, list);
        return s ? s->getName().c_str() : "-";
    }
    if (homeClub)
        return homeClub->getStadiumName().c_str();
    if (club)
        return club->getStadiumName().c_str();
    return "-";
}

const char* fixtures::getVenueMark(const lag* club, bool longForm) const
{
    if (neutralVenue)
        return longForm ? "(N)" : "N";
    if (!homeClub && !awayClub)
        return "-";
    // A side with no attached club is taken to be the given club's opponent: with no home club the
    // mark is "H", with no away club it is "A".
    if (!homeClub || sameClub(homeClub, club))
        return longForm ? "(H)" : "H";
    if (!awayClub || sameClub(awayClub, club))
        return longForm ? "(A)" : "A";
    return "-";
}

void fixtures::buildRoundLabel(const std::string& competitionName, int32_t nationKey, int32_t level, bool isCup,
                               int32_t cupKind, int32_t lastRegularRound, bool plain)
{
    roundLabel = competitionName;
    if (!friendly && !plain) {
        if (isCup) {
            appendCupRoundName(roundLabel, cupKind, getRound(), false);
        } else if (getRound() > lastRegularRound) {
            // Play-off rounds count from 91, so match round 92 becomes play-off round 2.
            const char* playOff = playOffRoundName(nationKey, level, getRound() - playOffRoundBase, false);
            if (playOff)
                roundLabel = playOff;
        }
    }
    // The limit applies whichever branch set the label, including a plain competition name.
    if (roundLabel.size() > roundLabelLimit)
        roundLabel.resize(roundLabelLimit);
}

// ---------------------------------------------------------------- friendlies

friendlies::~friendlies()
{
    release();
}

void friendlies::release()
{
    // Each friendly is owned by this chain and deleted node by node.
    while (list) {
        fixtures* next = list->next;
        delete list;
        list = next;
    }
}

loadReport friendlies::load()
{
    release();
    recordReader in;
    // Without game info the reader is never opened.
    if (game)
        in.open(game->getFriendliesFilePath());
    fixtures* tail = nullptr;
    return readRecordsToEnd<fixtures>(
        in,
        [](fixtures& f, recordReader& src) {
            // In "MFF.RFC" the week and season bytes come before each fixture record, so they are
            // read before f.read.
            const int32_t week = src.u8();
            const int32_t season = src.u8();
            if (!f.read(src, true))
                return false;
            f.setWeek(week);
            // Using the week as the round override makes getRound return the week for a friendly.
            f.setRoundOverride(week);
            f.setSeason(season);
            f.markFriendly();
            return true;
        },
        [&](fixtures* f) {
            (tail ? tail->next : list) = f;
            tail = f;
        });
}

fixtures* friendlies::find(int32_t clubId, int32_t week, int32_t season) const
{
    // If a club has two friendlies in the same week and season, the one earlier in the file is
    // returned.
    for (fixtures* f = list; f; f = f->next)
        if ((f->getHomeClubId() == clubId || f->getAwayClubId() == clubId) && f->getWeek() == week &&
            f->getSeason() == season)
            return f;
    return nullptr;
}
