// The fixture files: league, cup and reserve fixtures ("MLF.RFC", "MCF.RFC", "MRF.RFC", with
// scores) and the friendlies "MFF.RFC" (each fixture behind its week and season). The first byte
// picks the file; the rest is its content.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzzSupport.h"
#include "model/fixtures.h"
#include "model/gameInfo.h"
#include "model/listLoaders.h"

namespace {

void exercise(const fixtures& f)
{
    fuzz::use(f.getRound());
    fuzz::use(f.getCompetitionId());
    fuzz::use(fixtureWinner(f));
    fuzz::use(f.isHomeWinner());
    std::string text;
    if (aggregateText(f, text))
        fuzz::use(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const gameInfo& game = fuzz::scratchGame();
    const uint8_t kind = data[0] % 4;
    ++data;
    --size;
    if (kind == 3) {
        fuzz::writeScratchFile("MFF.RFC", data, size);
        friendlies list;
        list.setGameInfo(&game);
        list.load();
        for (fixtures* f = list.getList(); f; f = f->next)
            exercise(*f);
        fuzz::use(list.find(1, 5, 1) != nullptr);
        return 0;
    }
    const char* names[3] = {"MLF.RFC", "MCF.RFC", "MRF.RFC"};
    fuzz::writeScratchFile(names[kind], data, size);
    const std::string paths[3] = {game.getLeagueFixturesPath(), game.getCupFixturesPath(),
                                  game.getReserveFixturesPath()};
    if (kind < 2) {
        // A competition's fixtures, every round and one round, as the league and cup pages load them.
        for (int32_t round : {-1, 2}) {
            fixtures* list = readCompetitionFixtures(game, kind == 1, kind == 1 ? 100 : 1, round);
            for (fixtures* f = list; f; f = f->next)
                exercise(*f);
            freeFixtureList(list);
        }
    }
    recordReader in;
    in.open(paths[kind]);
    readRecordsToEnd<fixtures>(
        in, [](fixtures& f, recordReader& src) { return f.read(src, true); },
        [](fixtures* f) {
            exercise(*f);
            delete f;
        });
    return 0;
}
