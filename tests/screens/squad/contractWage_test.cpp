// The contract dialogs' first wage: the player's demand, which the player record holds in euro a
// week, while the wage entry and the queued action hold tens of euro.
#include <gtest/gtest.h>

#include <string>

#include "app/mainLoop.h"
#include "gfx/numberEditor.h"
#include "harness/harness.h"
#include "harness/storeWorld.h"
#include "model/qvAction.h"
#include "model/spiller.h"
#include "screens/squad/gfkSpActions.h"
#include "store/minne.h"
#include "store/pageCodes.h"

namespace {

namespace pc = pageCode;
namespace at = actionType;

TEST(contractWage, theDialogStartsAtThePlayersDemandInTensOfEuro)
{
    const std::string folder = storeWorld::copy("squad-contract-wage");
    ASSERT_FALSE(folder.empty());
    // The world's third club has money to spend.
    ASSERT_TRUE(harness::loadWorld(folder, 3));
    minne* store = appState.store;
    freeActions(store->uploadActions);
    store->uploadActions = nullptr;
    spiller* free = store->loadPlayers(nullptr, true);
    ASSERT_NE(free, nullptr) << "the world has free agents";
    const int32_t freeId = free->getId();
    store->freePlayers(free);
    ASSERT_NE(store->ownPlayers, nullptr);

    const struct {
        const char* name;
        int32_t player;
        int page;
        int32_t type;
    } cases[] = {
        {"an own player's new contract", store->ownPlayers->getId(), pc::newContract, at::offerOwnPlayerContract},
        {"a free agent", freeId, pc::freeAgentContract, at::offerFreePlayerContract},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store->showPlayer(c.player);
        store->selectedActionStamp = 0;
        store->selectedActionId = 0;
        ASSERT_NE(store->shownPlayer, nullptr);
        const int32_t demand = store->shownPlayer->getWageDemand();
        ASSERT_GE(demand, 10) << "euro a week";
        appState.pageCode = -1;
        harness::openPage(c.page);
        harness::frame();
        auto* page = dynamic_cast<gfkSpActions*>(appState.page);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->getWageEditor(0), nullptr);
        EXPECT_EQ(page->getWageEditor(0)->value, demand / 10);

        // Offered as it stands: the action carries the demand in tens of euro.
        ASSERT_TRUE(harness::clickText("Make Offer"));
        const qvAction* offer = nullptr;
        for (const qvAction* a = store->uploadActions; a; a = a->next)
            if (a->getType() == c.type && a->getPlayerId() == c.player) offer = a;
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->getContractWage(0), demand / 10);
    }
    harness::installPage(nullptr, -1, true);
}

}  // namespace
