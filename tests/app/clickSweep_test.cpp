// The click sweep: every page the router builds, opened on the medium world with the menu shown,
// and on it every kind of target clicked, on the page built anew for each click: each button, each
// press area the page draws itself (small tiled buttons, boxes and cells it answers in its own press
// handler) and each column of links (texts the page lights under the mouse). The rows of a list
// repeat their targets: of those one more is clicked, within 40 clicks a page (see "The targets of
// a page" below); what is left out is reported. The answer page opens on a proposal waiting for the
// answer; the submit and update pages are swept against the local game server. A click must show
// something: another page, a dialog (a child page, a message box, a link opened), or a change in
// what the page draws. The clicks for which nothing is right, and those not made at all, stand in
// one table with their reasons.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <GL/gl.h>

#include "app/frame.h"
#include "app/mainLoop.h"
#include "gfx/drawPass.h"
#include "gfx/fonts.h"
#include "gfx/geometry.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/gameInfo.h"
#include "model/lag.h"
#include "model/qvAction.h"
#include "model/spiller.h"
#include "screens/club/gfkTransferSummary.h"
#include "screens/shell/gfkMeny.h"
#include "store/actionSync.h"
#include "store/minne.h"
#include "store/pageCodes.h"
#include "../store/mprLocalServer.h"
#include "ui/grafikkObj.h"
#include "ui/pageForm.h"

#include "everyPage.h"

namespace {

namespace pc = pageCode;

// ---- The table -------------------------------------------------------------------------------

enum class expected {
    quiet,    // the click is made and nothing is right
    notMade,  // the click is not made
};

// code 0: on every page. text: the item's text, alternatives parted by '|'; "(a number)" any
// number. Besides these, one tab of a tab strip may show nothing: the tab of the page shown.
struct knownClick {
    int32_t code;
    const char* text;
    expected what;
    const char* reason;
};

// clang-format off
const knownClick knownClicks[] = {
    {0,   "To be released", expected::quiet, "a release waiting for the submit: its status opens nothing (the chooser takes it back)"},
    {pc::arrangeFriendly, "Any available opponent", expected::quiet, "the opponent is any available club already"},
    {pc::answerFriendly, "Week (a number)|Home|Away", expected::quiet, "an answer takes the proposal's week and venue: both choosers are shut"},
    {pc::scoutOverview, "(a number)", expected::quiet, "the RATING cells light but open nothing"},
    // Lists of no row or one: a sort shows no change (the transfer summary lists: summaryOrder).
    {pc::scoutResultsFirst + 1, "RECOMMENDED PLAYERS|TEAM|POS|AGE|NAT|RATING|RECOMMENDATION", expected::quiet, "one row"},
};
// The clicks the sweep must make, so that a world without their case cannot let them go
// unclicked: the buttons and boxes a page draws itself, the answer to a waiting proposal and the
// server's pages.
const std::pair<int32_t, const char*> mustClick[] = {
    {pc::scoutOverview, "Release"}, {pc::scoutOverview, "Cancel Release"}, {pc::scoutOverview, "Edit Offer"},
    {pc::scoutOverview, "Hire Scout"}, {pc::bidsMade, "Edit offer"}, {pc::bidsMade, "View"},
    {pc::youthAcademy, "Promote"}, {pc::youthAcademy, "Release"}, {pc::youthAcademy, "Cancel release"},
    {pc::youthAcademy, "Click here to allocate funds"}, {pc::trainingSchedule, "Stamina"},
    {pc::financeAllocate, "Increase to level (a number)"}, {pc::financeAllocate, "Decrease to level (a number)"},
    {pc::scoutHireFirst, "(no caption)"}, {pc::sponsorOffers, "(no caption)"}, {pc::answerFriendly, "Accept"},
    {pc::answerFriendly, "Reject"}, {pc::submit, "Submit"}, {pc::update, "Update"},
};
// clang-format on

bool readsAs(const std::string& pattern, const std::string& text)
{
    static const std::string number = "(a number)";
    for (std::size_t from = 0;;) {
        const std::size_t bar = pattern.find('|', from);
        const std::string one = pattern.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        // "(a number)" at an alternative's end: any number after the text before it.
        const std::size_t lead = one.size() >= number.size() && one.compare(one.size() - number.size(), number.size(),
                                                                            number) == 0
                                     ? one.size() - number.size()
                                     : std::string::npos;
        if (lead == std::string::npos ? one == text
                                      : text.size() > lead && text.compare(0, lead, one, 0, lead) == 0 &&
                                            text.find_first_not_of("0123456789 .,-", lead) == std::string::npos)
            return true;
        if (bar == std::string::npos) return false;
        from = bar + 1;
    }
}

const knownClick* findKnown(int32_t code, const std::string& text)
{
    for (const knownClick& k : knownClicks)
        if ((k.code == 0 || k.code == code) && readsAs(k.text, text)) return &k;
    return nullptr;
}

// The players of the transfer summary list shown, in its order (none on another page): a column
// title that moves none of them (a list of no row or one, or rows alike in that column) sorts
// nothing the page would show changed.
std::vector<int32_t> summaryOrder()
{
    std::vector<int32_t> ids;
    if (const auto* list = dynamic_cast<const gfkPlayerList*>(appState.page))
        for (const spiller* p = list->getPlayers(); p; p = p->next) ids.push_back(p->getId());
    return ids;
}
// The column titles of the transfer summary lists.
const char* const summaryTitles =
    "NAME|TEAM|POS|AGE|NAT|RATING|TRANSFER FEE|LATE BID FEE|ADD ON FEE|AFTER APP|NEXT SALE PCT|WEEKS REMAINING|"
    "CURRENT BID|BIDDER|TIME LEFT";

// ---- What a page shows -------------------------------------------------------------------------

struct pageRect {
    int x, top, width, height;
    bool holds(int px, int py) const { return px > x && px < x + width && py > top && py < top + height; }
};

// A click target: its text and the page point clicked (x from the page area's left, y below the
// window top).
struct target {
    std::string text;
    int x = 0, y = 0;
    pageRect area{};
    bool tab = false;      // a tab of a tab strip
    bool chooser = false;  // a drop-down list, which opens from its arrow, at either end
};

// What a frame shows: the texts with where they start, and the controls' captions.
using shownState = std::vector<std::tuple<std::string, int, int>>;

struct shownFrame {
    std::vector<formItemView> items;
    std::vector<drawnText> texts;
    std::size_t firstDrawn = 0;  // items from here on are the press areas a page drew itself
};

// The controls and texts of a frame; the press areas a page drew itself count as its controls.
shownFrame recordFrame()
{
    formRecord::start();
    textRecord::start();
    hoverRecord::start();
    harness::frame();
    hoverRecord::stop();
    textRecord::stop();
    formRecord::stop();
    shownFrame out{formRecord::entries(), textRecord::entries()};
    out.firstDrawn = out.items.size();
    for (const hoverRecord::drawnButton& b : hoverRecord::buttons()) {
        formItemView v{b.caption, -1, b.x, b.top, b.width, b.height};
        v.kind = formKind::button;
        out.items.push_back(v);
    }
    return out;
}

// The pixels of a page rectangle of the last frame (a little wider, for marks beside it).
std::vector<uint8_t> pixelsAround(const pageRect& r)
{
    const int margin = 4;
    const int x = std::max(0, r.x + appState.pageLeft - margin);
    const int width = std::min(appState.windowWidth - x, r.width + 2 * margin);
    const int bottom = std::max(0, appState.windowHeight - (r.top + r.height) - margin);
    const int height = std::min(appState.windowHeight - bottom, r.height + 2 * margin);
    std::vector<uint8_t> out(size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4);
    if (out.empty()) return out;
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

shownState stateOf(const shownFrame& f)
{
    shownState out;
    for (const drawnText& t : f.texts) out.emplace_back(t.text, int(std::lround(t.windowX)), int(std::lround(t.windowY)));
    for (const formItemView& i : f.items) out.emplace_back(i.caption, i.x, i.top);
    return out;
}

bool isClickable(formKind kind)
{
    switch (kind) {
    case formKind::roundButton:
    case formKind::plainButton:
    case formKind::button:
    case formKind::smallButton:
    case formKind::link:
    case formKind::tabs:
    case formKind::chooser:
    case formKind::icon:
        return true;
    default:
        return false;
    }
}

// The rectangle the page lights with the mouse at the page point, if any (hover passes only).
bool litAt(int x, int y, pageRect& lit)
{
    harness::mouseMove(x, y);
    harness::pump();
    hoverRecord::start();
    runHoverPass(hoverPass::tint);
    runHoverPass(hoverPass::neutral);
    runHoverPass(hoverPass::club);
    hoverRecord::stop();
    for (const hoverRecord::lit& l : hoverRecord::entries()) {
        const pageRect r{l.x, appState.windowHeight - l.y - l.height, l.width, l.height};
        if (r.holds(x, y)) {
            lit = r;
            return true;
        }
    }
    return false;
}

// ---- The targets of a page ------------------------------------------------------------------
//
// Every kind of target a page shows is clicked. A kind is a control of the page's form (a link
// among them), or a press area the page drew itself, of one place, size and caption (the numbers in
// a caption aside: the "Increase to level 3" of one row and the "Increase to level 4" of the next
// are one kind), or a column of texts lit alike under the mouse (a list's names, each leading to
// its own row's matter). The rows of a list repeat their kinds: of a kind's repeats one more is
// clicked, while the page has room, at most 40 clicks a page; the first of every kind is clicked
// whatever the count, so the press areas a page draws itself, found after its form's controls, are
// never cut. Every text is probed for a link. What is left out is counted and reported with the
// sweep's figures.
constexpr int repeatsClicked = 1;
constexpr int perPage = 40;

struct pageTargets {
    std::vector<target> targets;  // the kinds' firsts, then their repeats
    int kinds = 0;
    int repeatsCut = 0;       // beyond the one repeat a kind has clicked
    int repeatsPastRoom = 0;  // past the page's 40 clicks
};

// A caption with its runs of digits as one '#'.
std::string withoutNumbers(const std::string& caption)
{
    std::string out;
    for (const char c : caption)
        if (c < '0' || c > '9')
            out += c;
        else if (out.empty() || out.back() != '#')
            out += '#';
    return out;
}

pageTargets targetsOf(const shownFrame& shown)
{
    pageTargets out;
    std::vector<target> repeats;
    std::map<std::string, int> met;  // by kind
    const auto add = [&](const target& t, const std::string& kind) {
        const int n = met[kind]++;
        if (n == 0)
            out.targets.push_back(t);
        else if (n <= repeatsClicked)
            repeats.push_back(t);
        else
            ++out.repeatsCut;
    };
    const auto place = [](const pageRect& r) {
        return std::to_string(r.x) + ',' + std::to_string(r.width) + ',' + std::to_string(r.height);
    };
    std::vector<pageRect> taken;
    for (std::size_t n = 0; n < shown.items.size(); ++n) {
        const formItemView& i = shown.items[n];
        if (!isClickable(i.kind) || i.x < 0 || i.width <= 0 || i.height <= 0) continue;
        if (i.top >= appState.windowHeight) continue;
        const pageRect r{i.x, i.top, i.width, i.height};
        // A form's button is drawn by the same widget a page draws itself: one target.
        if (std::any_of(taken.begin(), taken.end(), [&](const pageRect& t) {
                return t.holds(i.x + i.width / 2, i.top + i.height / 2);
            }))
            continue;
        taken.push_back(r);
        const bool drawnByPage = n >= shown.firstDrawn;
        const std::string name = !i.caption.empty() ? i.caption
                                 : drawnByPage      ? std::string("(no caption)")
                                                    : "#" + std::to_string(i.id);
        const std::string kind = (drawnByPage ? "area " : "item ") + place(r) + ' ' + withoutNumbers(i.caption);
        add({name, i.x + i.width / 2, i.top + i.height / 2, r, i.kind == formKind::tabs, i.kind == formKind::chooser},
            kind);
    }
    for (const drawnText& t : shown.texts) {
        const int x = int(std::lround(t.windowX)) - appState.pageLeft + int(measureText(t.text.c_str(), t.font) / 2);
        const int y = appState.windowHeight - int(std::lround(t.windowY)) - 5;
        if (x < 0 || y < 0 || y >= appState.windowHeight || t.text.find_first_not_of(' ') == std::string::npos) continue;
        if (std::any_of(taken.begin(), taken.end(), [&](const pageRect& r) { return r.holds(x, y); })) continue;
        pageRect lit{};
        if (!litAt(x, y, lit)) continue;
        taken.push_back(lit);
        add({t.text, x, y, lit}, "link " + place(lit));
    }
    out.kinds = int(out.targets.size());
    const int room = std::max(0, perPage - out.kinds);
    out.repeatsPastRoom = std::max(0, int(repeats.size()) - room);
    repeats.resize(repeats.size() - size_t(out.repeatsPastRoom));
    out.targets.insert(out.targets.end(), repeats.begin(), repeats.end());
    return out;
}

// ---- The world and the pages -----------------------------------------------------------------

enum class outcome { page, dialog, changed, drawn, nothing, notMade, count };
const char* const outcomeNames[] = {"another page", "a dialog or outside link", "a text change", "a mark drawn",
                                    "nothing", "not made"};

// The world the pages are opened in, with another club's friendly proposal waiting for the own
// club's answer, on a free week that stays free while the sweep proposes a friendly of its own (in
// the first free week the arrange page offers): the answer page shows its Accept and Reject. A
// world whose proposals wait on no such week gets one, from the first other club, on the next
// free week.
everyPage::world makeWorld(minne* store)
{
    everyPage::world world = everyPage::worldOf(store);
    const gameInfo* info = store->gameInfo.get();
    const int32_t week = info ? info->getWeek() : 0, season = info ? info->getSeason() : 0;
    const int32_t lastWeek = info ? info->getWeeksPerSeason() : 0;
    std::vector<int32_t> free;
    for (int32_t w = week + 3; w <= week + 13 && w < lastWeek; ++w)
        if (store->isFriendlyDateFree(w, season)) free.push_back(w);
    for (const qvAction* a = store->generalActions; a && !world.proposalId; a = a->next) {
        if (a->getType() != actionType::requestFriendly || a->getFriendlyOpponent() != world.ownClub) continue;
        if (store->findResponse(actionType::answerFriendlyRequest, a->getId(), a->getTurnStamp())) continue;
        if (std::find(free.begin() + (free.empty() ? 0 : 1), free.end(), a->getFriendlyWeek()) == free.end() ||
            a->getFriendlySeason() != season)
            continue;
        world.proposalId = a->getId();
        world.proposalStamp = a->getTurnStamp();
    }
    const lag* other = nullptr;
    for (const lag* c = store->clubs.get(); c && !other; c = c->next)
        if (c->getId() != world.ownClub) other = c;
    if (!world.proposalId && free.size() > 1 && other) {
        qvAction* theirs = newFriendlyRequest(other->getId(), free[1], season, 1, world.ownClub);
        theirs->setTurnStamp(season * 100 + week);
        theirs->setId(900001);
        theirs->setSubmitted(true);
        store->generalActions = appendAction(store->generalActions, theirs);
        world.proposalId = theirs->getId();
        world.proposalStamp = theirs->getTurnStamp();
    }
    return world;
}

// Clicks the page point and tells what came of it; a click that shows nothing is made once more
// (a sort shows only when it turns the order round; a toggle may need two).
outcome clickAndSee(int32_t code, int x, int y, const pageRect& area, const int& linksOpened)
{
    harness::mouseMove(x, y);
    const shownState before = stateOf(recordFrame());
    const std::vector<uint8_t> pixelsBefore = pixelsAround(area);
    grafikkObj* page = appState.page;
    grafikkObj* child = page->getChild();
    const int linksBefore = linksOpened;
    for (int n = 0; n < 2; ++n) {
        harness::click(x, y);
        if (appState.page != page || appState.pageCode != code) return outcome::page;
        if (page->getChild() != child || !harness::takeBoxes().empty() || linksOpened != linksBefore)
            return outcome::dialog;
        if (stateOf(recordFrame()) != before) return outcome::changed;
        if (pixelsAround(area) != pixelsBefore) return outcome::drawn;
    }
    return outcome::nothing;
}

// What a sweep met: the outcomes counted and the table's rows used.
struct sweepTally {
    int counted[int(outcome::count)] = {};
    int kinds = 0, repeatsCut = 0, repeatsPastRoom = 0;
    std::vector<int32_t> pagesPastRoom;
    std::set<const knownClick*> used;
    std::vector<std::pair<int32_t, std::string>> clicked;
    int linksOpened = 0;
};

// The target as the page opened anew draws it: a click before may have reordered its rows (a sort
// orders the store's lists, and the order stays), so its text where the page draws it now, nearest
// to where it was (else where it was).
target redrawn(const target& t)
{
    harness::mouseMove(-100, 0);
    const pageTargets now = targetsOf(recordFrame());
    const target* nearest = nullptr;
    long least = 0;
    for (const target& n : now.targets) {
        const long distance = long(n.x - t.x) * (n.x - t.x) + long(n.y - t.y) * (n.y - t.y);
        if (n.text == t.text && (!nearest || distance < least)) {
            nearest = &n;
            least = distance;
        }
    }
    return nearest ? *nearest : t;
}

// Every target of the page of the code clicked once, on the page opened anew for each.
void sweepPage(const everyPage::world& world, int32_t code, sweepTally& tally)
{
    if (!everyPage::openFresh(world, code)) {
        ADD_FAILURE() << "page " << code << " did not open (" << appState.pageCode << " came up)";
        return;
    }
    harness::mouseMove(-100, 0);
    const pageTargets found = targetsOf(recordFrame());
    const std::vector<target>& targets = found.targets;
    tally.kinds += found.kinds;
    tally.repeatsCut += found.repeatsCut;
    tally.repeatsPastRoom += found.repeatsPastRoom;
    if (found.repeatsPastRoom > 0) tally.pagesPastRoom.push_back(code);
    if (targets.empty()) harness::saveScreenshot("clickSweep-" + std::to_string(code) + "-nothingToClick");
    const bool summary = dynamic_cast<const gfkPlayerList*>(appState.page) != nullptr;
    bool fresh = true, ownTabSeen = false;
    for (const target& t : targets) {
        const knownClick* known = findKnown(code, t.text);
        if (known) tally.used.insert(known);
        if (known && known->what == expected::notMade) {
            ++tally.counted[int(outcome::notMade)];
            continue;
        }
        // A drop-down list opens from its arrow: its right end, else its left.
        std::vector<int> xs{t.x};
        if (t.chooser) xs = {t.area.x + t.area.width - 10, t.area.x + 10};
        outcome result = outcome::nothing;
        bool unmoved = false;
        for (const int x : xs) {
            if (!fresh && !everyPage::openFresh(world, code)) {
                ADD_FAILURE() << "page " << code << " did not open again";
                break;
            }
            const target at = fresh ? t : redrawn(t);
            fresh = false;
            const std::vector<int32_t> order = summaryOrder();
            result = clickAndSee(code, x + at.x - t.x, at.y, at.area, tally.linksOpened);
            unmoved = summary && summaryOrder() == order;
            if (result != outcome::nothing) break;
        }
        ++tally.counted[int(result)];
        tally.clicked.emplace_back(code, t.text);
        // The tab of the page shown is there already.
        const bool ownTab = t.tab && !ownTabSeen && result == outcome::nothing;
        ownTabSeen = ownTabSeen || ownTab;
        if (result == outcome::nothing && !known && !ownTab && !(unmoved && readsAs(summaryTitles, t.text))) {
            ADD_FAILURE() << "page " << code << ": a click on \"" << t.text << "\" at (" << t.x << ", " << t.y
                          << ") shows nothing";
            harness::saveScreenshot("clickSweep-" + std::to_string(code) + "-dead");
        }
        if (result != outcome::nothing && known)
            ADD_FAILURE() << "page " << code << ": \"" << t.text << "\" is listed as quiet, but shows "
                          << outcomeNames[int(result)];
    }
}

// The pages of the codes swept; the table's rows for these codes (and, when everyCode, for every
// page) must all have been met.
void sweepPages(const everyPage::world& world, const std::vector<int32_t>& codes, bool everyCode, const char* name)
{
    const auto started = std::chrono::steady_clock::now();
    sweepTally tally;
    platform::setOpenLinkHandler([&](const std::string&) {
        ++tally.linksOpened;
        return true;
    });
    for (const int32_t code : codes) sweepPage(world, code, tally);
    platform::setOpenLinkHandler(nullptr);
    for (const knownClick& k : knownClicks)
        if (!tally.used.count(&k) && ((k.code == 0 && everyCode) ||
                                      std::find(codes.begin(), codes.end(), k.code) != codes.end()))
            ADD_FAILURE() << "the sweep met no \"" << k.text << "\" on page " << k.code;
    for (const auto& [code, text] : mustClick)
        if (std::find(codes.begin(), codes.end(), code) != codes.end() &&
            std::none_of(tally.clicked.begin(), tally.clicked.end(),
                         [&, code = code, text = text](const std::pair<int32_t, std::string>& c) {
                             return c.first == code && readsAs(text, c.second);
                         }))
            ADD_FAILURE() << "the sweep clicked no \"" << text << "\" on page " << code;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s: %.1f s;", name, seconds);
    for (int o = 0; o < int(outcome::count); ++o) std::printf(" %s %d;", outcomeNames[o], tally.counted[o]);
    std::printf("\n  %d kinds of target clicked; left out: %d repeats beyond a kind's second, %d repeats past a "
                "page's %d clicks",
                tally.kinds, tally.repeatsCut, tally.repeatsPastRoom, perPage);
    for (std::size_t n = 0; n < tally.pagesPastRoom.size(); ++n)
        std::printf("%s%d", n == 0 ? " (pages " : " ", tally.pagesPastRoom[n]);
    std::printf("%s\n", tally.pagesPastRoom.empty() ? "" : ")");
}

// The submit and update pages, which need the game server, are swept against the local one below.
bool needsServer(int32_t code) { return code == pc::submit || code == pc::update; }

TEST(clickSweep, everyLinkAndButtonOfEveryPageShowsSomething)
{
    const std::string folder = storeWorld::copy("click-sweep", "medium", 1);
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(harness::logIn(folder));
    const everyPage::world world = makeWorld(appState.store);
    ASSERT_GT(world.ownPlayer, 0);
    ASSERT_GT(world.otherPlayer, 0);
    ASSERT_GT(world.freeAgent, 0);
    ASSERT_GT(world.proposalId, 0) << "the world has no friendly proposal waiting for an answer";
    std::vector<int32_t> codes = everyPage::builtCodes();
    codes.erase(std::remove_if(codes.begin(), codes.end(), needsServer), codes.end());
    sweepPages(world, codes, true, "click sweep");
    harness::logOut();
}

// The submit and update pages against the local game server, on a copy of its game: the submit
// page offers its button; the update page, with new data waiting, offers the update, which hands
// the game over (the sweep loads it again for the next click).
TEST(clickSweep, submitAndUpdateAgainstTheLocalServer)
{
    mprTest::serverSettings settings;
    settings.accountsJson =
        R"({"users": [{"user": "manager", "password": "manager1", "name": "Demo Manager",
            "email": "manager@example.org", "nationality": 55,
            "games": [{"game": 1, "club": 1, "value": 1, "kind": "P", "code": "", "expires": 0}]}],
            "reservations": []})";
    settings.games = {"1:1:tiny"};
    mprTest::localGameServer server("click-sweep", settings);
    ASSERT_TRUE(server.isReady());
    const std::string folder = harness::scratchDir("click-sweep-server") + "/";
    for (const auto& entry : std::filesystem::directory_iterator(server.stateFolder() + "/games/G1"))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), folder + entry.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
    bool dataWaiting = false;
    const auto logIn = [&] {
        minne* store = harness::loadWorldSynced(folder);
        if (!store || !store->ownClub) return false;
        if (dataWaiting) {
            store->syncEnabled = false;
            store->syncResult.store(syncCode::newDataWaiting);
        }
        delete appState.menu;
        appState.menu = new gfkMeny(store);
        return true;
    };
    ASSERT_TRUE(logIn());
    everyPage::world world = makeWorld(appState.store);
    world.logInAgain = logIn;
    sweepPages(world, {pc::submit}, false, "click sweep of the submit page");
    dataWaiting = true;
    ASSERT_TRUE(logIn());
    world.store = appState.store;
    sweepPages(world, {pc::update}, false, "click sweep of the update page");
    harness::logOut();
}

}  // namespace
