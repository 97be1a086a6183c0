// The action digit stream between the client's code and the local game server, whose encoder and
// decoder are written independently: actions the client encodes are uploaded (request 21), the
// server decodes and registers them, and downloads them again (request 20) in its own encoding
// with stamp markers, tails and the checksum, which the client decodes back to the same actions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "store/dataTransfer.h"
#include "model/actionDigitStream.h"
#include "model/qvAction.h"
#include "../model/sampleActions.h"
#include "mprLocalServer.h"

namespace {

constexpr int32_t game = 1;
constexpr int32_t club = 3;

struct gameWeek {
    int32_t week = 0;
    int32_t season = 0;
};

// The current week of a hosted game, from the world generator's facts about it.
gameWeek weekOf(const mprTest::localGameServer& server, int32_t number)
{
    std::ifstream facts(server.stateFolder() + "/games/G" + std::to_string(number) + "/expect.txt");
    gameWeek w;
    std::string key;
    while (facts >> key) {
        if (key == "QVGI.RFC.week")
            facts >> w.week;
        else if (key == "QVGI.RFC.season")
            facts >> w.season;
        facts.ignore(1 << 20, '\n');
    }
    return w;
}

std::string syncRequest(int32_t code, gameWeek w, int32_t clubId, int32_t gameNumber)
{
    std::string text;
    buildRequestHeader(text, code);
    char weekSeason[16];
    std::snprintf(weekSeason, sizeof weekSeason, "%02d%03d", w.week, w.season);
    text += weekSeason;
    appendCountedInt(text, clubId);
    appendCountedInt(text, gameNumber);
    return text;
}

// Sends the request and reads the reply header and the status letter (consumed when 'A').
int statusOf(dataTransfer& link, const std::string& request)
{
    std::string error;
    if (link.sendText(request) < 0 || receiveReplyHeader(link, "RecvComp", &error) != 3)
        return -1;
    int letter = receiveStatusLetter(link, "RecvCompSubmit", &error);
    if (letter == 'A')
        link.consume(1);
    return letter;
}

// Request 21 with the encoded texts; returns the status letter. After the texts it waits for the
// server to close, so that what it registered is there for the next request.
int upload(const std::vector<std::string>& texts, gameWeek w, int32_t gameNumber = game)
{
    dataTransfer link;
    if (link.connect(syncPort) != stageConnected)
        return -1;
    char count[8];
    std::snprintf(count, sizeof count, "%03d", static_cast<int>(texts.size()));
    int letter = statusOf(link, syncRequest(21, w, club, gameNumber) + count);
    if (letter == 'A') {
        std::string all;
        for (const std::string& t : texts)
            all += t;
        EXPECT_EQ(link.sendText(all), static_cast<int>(all.size()));
        while (link.receive("closing", nullptr))
            link.clearBuffer();
    }
    link.close(stageConnected);
    return letter;
}

struct download {
    int letter = 0;
    int32_t texts = 0;
    int32_t checksum = 0;
    int64_t serverTime = 0;
    std::vector<int32_t> markers;
    std::vector<std::unique_ptr<qvAction>> actions;
};

// Request 20: decodes the reply as the sync does, giving each action the stamp of its marker.
download fetch(gameWeek w, int32_t lastId, int32_t lastStamp, int32_t gameNumber = game)
{
    download d;
    dataTransfer link;
    if (link.connect(syncPort) != stageConnected)
        return d;
    std::string request = syncRequest(20, w, club, gameNumber);
    appendCountedInt(request, lastId);
    appendCountedInt(request, lastStamp);
    request += "2";
    d.letter = statusOf(link, request);
    if (d.letter == 'A') {
        d.texts = link.readCountedInt(2);
        d.checksum = link.readCountedInt(2);
        d.serverTime = link.readTenDigits();
        int32_t stamp = 0;
        for (int32_t i = 0; i < d.texts; ++i) {
            int32_t status = actionNeedsMoreBytes;
            std::string error;
            qvAction* a = nullptr;
            while (!a) {
                a = decodeAction(link.received(), -1, true, status, &error);
                if (status == actionNeedsMoreBytes && !link.receive("actions", &error))
                    break;
                if (status == actionMalformed)
                    break;
            }
            EXPECT_EQ(status, actionDecoded) << "text " << i << ": " << error;
            if (!a)
                break;
            if (a->getType() == actionType::downloadMarker) {
                stamp = a->getTurnStamp();
                d.markers.push_back(stamp);
                delete a;
                continue;
            }
            a->setTurnStamp(stamp);
            d.actions.emplace_back(a);
        }
        EXPECT_EQ(link.getFill(), 0);
    }
    link.close(stageConnected);
    return d;
}

class actionStreamServer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::error_code ignored;
        std::filesystem::remove_all(std::string(QV_TEST_WORK_DIR) + "/gameserver/action-stream/actions", ignored);
        // Only the uploaded actions: no world market before them.
        mprTest::serverSettings settings;
        settings.options = {"--no-market"};
        server = new mprTest::localGameServer("action-stream", settings);
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(server->isReady()); }

    static mprTest::localGameServer* server;
};

mprTest::localGameServer* actionStreamServer::server = nullptr;

TEST_F(actionStreamServer, everyTypeTravelsToTheServerAndBack)
{
    const gameWeek w = weekOf(*server, game);
    ASSERT_GT(w.week, 0);
    const int32_t stamp = w.season * 100 + w.week;

    std::vector<std::unique_ptr<qvAction>> sent;
    std::vector<std::string> texts;
    for (auto& a : actionTest::sampleActions())
        if (hasDigitStreamForm(a->getType()) && a->getType() != actionType::downloadMarker) {
            texts.push_back(a->encode(false).value_or(""));
            sent.push_back(std::move(a));
        }
    ASSERT_EQ(upload(texts, w), 'A');

    const std::time_t before = std::time(nullptr);
    download d = fetch(w, 0, 0);
    ASSERT_EQ(d.letter, 'A');
    ASSERT_EQ(d.actions.size(), sent.size());
    EXPECT_EQ(d.markers, std::vector<int32_t>{stamp});
    EXPECT_EQ(d.texts, static_cast<int32_t>(sent.size()) + 1);
    EXPECT_LE(std::llabs(static_cast<long long>(d.serverTime - before)), 60);

    int32_t checksum = 0;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        qvAction& back = *d.actions[i];
        SCOPED_TRACE(actionTest::describe(*sent[i]));
        EXPECT_EQ(back.getTurnStamp(), stamp);
        EXPECT_EQ(back.getClubId(), club);
        EXPECT_GT(back.getId(), i > 0 ? d.actions[i - 1]->getId() : 0);
        // The server registers the action: its id, the uploading club, the week and its clock.
        qvAction& original = *sent[i];
        original.setId(back.getId());
        original.setClubId(club);
        original.setTurnStamp(stamp);
        original.setTime(back.getTime());
        original.setRead(back.isRead());
        EXPECT_EQ(actionTest::describe(back), actionTest::describe(original));
        EXPECT_EQ(actionTest::actionBytes(back, true), actionTest::actionBytes(original, true));
        checksum = addChecksum(checksum, back.getChecksum());
    }
    // No two listings of one player among them, so every action counts once.
    EXPECT_EQ(d.checksum, checksum);

    // The server read the fields by their own names, not just back into the same places: the
    // purchase approach it keeps has its terms where the field table puts them.
    std::ifstream kept(server->stateFolder() + "/actions/G1.json");
    const std::string stored((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    for (const char* field : {"\"exchange1\": 5015", "\"exchange3\": 5017", "\"next_sale\": 20",
                              "\"add_on_appearances\": 12", "\"end_season\": 5", "\"message\": \"Good offer\""})
        EXPECT_NE(stored.find(field), std::string::npos) << field;

    // Only what is newer than the last action held comes again.
    const qvAction& held = *d.actions[sent.size() - 3];
    download later = fetch(w, held.getId(), held.getTurnStamp());
    ASSERT_EQ(later.letter, 'A');
    ASSERT_EQ(later.actions.size(), 2u);
    EXPECT_EQ(later.actions[0]->getId(), d.actions[sent.size() - 2]->getId());
    EXPECT_EQ(later.checksum, d.checksum);
}

TEST_F(actionStreamServer, wrongWeekUnknownGameAndHostileUploads)
{
    const gameWeek w = weekOf(*server, game);
    gameWeek stale = w;
    stale.week = w.week == 1 ? 2 : w.week - 1;
    EXPECT_EQ(fetch(stale, 0, 0).letter, 'N');
    EXPECT_EQ(upload({"004041234"}, stale), 'N');
    EXPECT_EQ(fetch(w, 0, 0, 77).letter, 'E');
    EXPECT_EQ(upload({"004041234"}, w, 77), 'E');

    // A hostile record (a byte of 300) spoils the whole upload: nothing of it is registered.
    const std::size_t held = fetch(w, 0, 0).actions.size();
    EXPECT_EQ(upload({"004041234", "003" "015" "300" "03200" "000"}, w), 'A');
    download after = fetch(w, 0, 0);
    ASSERT_EQ(after.letter, 'A');
    EXPECT_EQ(after.actions.size(), held);
}

}  // namespace
