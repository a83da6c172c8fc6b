#include "game/museum/Dungeon.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loc/Localization.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/museum/DungeonTakedown.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Museum_Unlocked.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A world-0 save with the museum feature unlocked and a revealed dungeon "D1" of four floors
// (the third one empty), with its record and its take-down.
class DungeonTest : public testing::EngineTest {
 protected:
  DungeonTest() {
    Localization::Reset();
    Localization::LoadTableText("Key,English\nCode,en\nmusuem_not_available,no museum yet\n");
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    Save save;
    save.InitializeWorldData(0, 0);
    testing::UnlockMuseum(*holder_->GameDatabase, save);
    StepFrames(1);
    save.dungeon_Inventory.datas.push_back({"D1", 0, 0.0f, false, 0.0f, false, false});
    holder_->SetSave(std::move(save));
    SaveStatic::SetSave(&holder_->Save());

    toast_ = GameObject::Create("Toast", nullptr, false)->AddComponent<ToastMessage>();
    toast_->_objMain = GameObject::Create("ToastMain", &toast_->gameObject());
    toast_->_messageText = GameObject::Create("ToastText", toast_->_objMain.Get())->AddComponent<Text>();
    toast_->gameObject().SetActive(true);

    GameObject* o = GameObject::Create("Dungeon");
    dungeon_ = o->AddComponent<Dungeon>();
    dungeon_->uid = "D1";
    dungeon_->_id = 3;
    auto* node = o->AddComponent<Object_Resources>();
    dungeon_->object_Resources = node;
    GameObject* sprite = GameObject::Create("Sprite", o);
    fog_ = sprite->AddComponent<Fog_Of_War_Object_SetActive>();
    fog_->spriteRenderers.push_back(sprite->AddComponent<SpriteRenderer>("dungeon"));
    node->fog_Of_War_Object_SetActive = fog_;
    dungeon_->_dungeonTakedown = o->AddComponent<DungeonTakedown>();
    for (const char* uid : {"A1", "A2", "", "A4"}) {
      if (!*uid) {
        dungeon_->artifact_Datas.push_back(nullptr);
        continue;
      }
      auto a = std::make_unique<Artifact_Data>();
      a->uid = uid;
      dungeon_->artifact_Datas.push_back(a.get());
      artifacts_.push_back(std::move(a));
    }
  }
  ~DungeonTest() override {
    SaveStatic::SetSave(nullptr);
    Localization::Reset();
  }
  Museum_Inventory& Held() { return holder_->Save().GetWorldData(0)->museum_Inventory; }
  Dungeon_Inventory::Data& Record() { return holder_->Save().dungeon_Inventory.datas.front(); }
  std::string Toast() const { return toast_->IsShown() ? toast_->_messageText->text() : ""; }

  Scriptable_Object_Holder* holder_ = nullptr;
  ToastMessage* toast_ = nullptr;
  Dungeon* dungeon_ = nullptr;
  Fog_Of_War_Object_SetActive* fog_ = nullptr;
  std::vector<std::unique_ptr<Artifact_Data>> artifacts_;
};

// The next artifact is the first floor the current world's museum lacks, empty floors skipped.
TEST_F(DungeonTest, TheUnownedArtifactIsTheFirstFloorTheMuseumLacks) {
  struct Row {
    std::vector<std::string> held;
    const char* next;  // "" for none
  };
  const Row rows[] = {
      {{}, "A1"}, {{"A1", "A2"}, "A4"}, {{"A1", "A4"}, "A2"}, {{"A4", "A2", "A1"}, ""}, {{"B9"}, "A1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.next);
    Held().artifactUIDs = row.held;
    const Artifact_Data* next = dungeon_->GetUnownedArtifact();
    EXPECT_EQ(next ? next->uid : std::string(), row.next);
    EXPECT_EQ(dungeon_->IsAllArtifactCollected(), !*row.next);
  }
}

// A tap opens a trip only on a revealed dungeon with floors left, once the museum is unlocked
// (else a toast says so), while the explorer is not inside; a resting dungeon still takes the tap
// for its skip offer.
TEST_F(DungeonTest, ATapIsTakenOnlyByARevealedDungeonWithFloorsLeftOnceTheMuseumIsUnlocked) {
  enum class State { Ready, Exhausted, UnderFog, MuseumLocked, ExplorerInside, Resting, NoRecord };
  struct Row {
    const char* name;
    State state;
    bool tapable;
    const char* toast;
  };
  const Row rows[] = {
      {"ready", State::Ready, true, ""},
      {"every artifact held", State::Exhausted, false, ""},
      {"under the fog", State::UnderFog, false, ""},
      {"museum locked", State::MuseumLocked, false, "no museum yet"},
      {"explorer inside", State::ExplorerInside, false, ""},
      {"resting", State::Resting, true, ""},
      {"no record yet", State::NoRecord, true, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Held().artifactUIDs =
        row.state == State::Exhausted ? std::vector<std::string>{"A1", "A2", "A4"} : std::vector<std::string>{};
    fog_->spriteRenderers.front()->SetEnabled(row.state != State::UnderFog);
    auto& features = holder_->Save().unlockedFeatures;
    features.clear();
    if (row.state != State::MuseumLocked) features.push_back(Unlock_List::MUSEUM);
    dungeon_->GetDungeonTakedown()->isWorking = row.state == State::ExplorerInside;
    auto& records = holder_->Save().dungeon_Inventory.datas;
    records.clear();
    if (row.state != State::NoRecord) records.push_back({"D1", 1, 0.0f, false, 0.0f, false, false});
    if (row.state == State::Resting) {
      Record().cooldown = 60.0f;
      Record().isCooldown = true;
    }
    toast_->_objMain->SetActive(false);
    EXPECT_EQ(dungeon_->IsTapable(), row.tapable);
    EXPECT_EQ(Toast(), row.toast);
  }
}

// The record is looked up by uid each time, so one added after a miss is found, and one moved by
// the list's growth is still the one answered.
TEST_F(DungeonTest, TheSavedRecordIsFoundByUidEvenAfterTheListGrows) {
  auto& records = holder_->Save().dungeon_Inventory.datas;
  records.clear();
  EXPECT_EQ(dungeon_->DungeonSaveData(), nullptr);
  records.push_back({"D0", 0, 0.0f, false, 0.0f, false, false});
  records.push_back({"D1", 2, 0.0f, true, 0.0f, false, false});
  ASSERT_NE(dungeon_->DungeonSaveData(), nullptr);
  for (int i = 0; i < 64; ++i) records.push_back({"X" + std::to_string(i), 0, 0.0f, false, 0.0f, false, false});
  ASSERT_NE(dungeon_->DungeonSaveData(), nullptr);
  EXPECT_EQ(dungeon_->DungeonSaveData(), &records[1]);
  EXPECT_EQ(dungeon_->DungeonSaveData()->deadCount, 2);
  EXPECT_EQ(dungeon_->Id(), 3);
  EXPECT_EQ(dungeon_->ObjectResource(), dungeon_->object_Resources.Get());
  dungeon_->StartTakedown();
  EXPECT_EQ(dungeon_->GetDungeonTakedown()->takedownCount, 1);
}

// Each world start makes the dungeon's saved entry on the first one and leaves an entry it finds
// as it is; a floor done counts on the entry, and a count for a dungeon without one only makes it.
TEST_F(DungeonTest, AWorldStartMakesTheMissingEntryOnceAndKeepsAnExistingOne) {
  auto& records = holder_->Save().dungeon_Inventory.datas;
  records.clear();
  World_Controller::onZoneSpawnDone().Raise();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].uid, "D1");
  EXPECT_EQ(records[0].deadCount, 0);
  EXPECT_FALSE(records[0].isBought);
  records[0].deadCount = 2;
  records[0].isCooldown = true;
  World_Controller::onZoneSpawnDone().Raise();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].deadCount, 2);
  EXPECT_TRUE(records[0].isCooldown);

  Dungeon_Inventory& inventory = holder_->Save().dungeon_Inventory;
  inventory.UpdateDungeon("D1", true);
  EXPECT_EQ(inventory.GetData("D1")->deadCount, 3);
  inventory.UpdateDungeon("D2", true);
  ASSERT_NE(inventory.GetData("D2"), nullptr);
  EXPECT_EQ(inventory.GetData("D2")->deadCount, 0);
  EXPECT_EQ(records.size(), 2u);
}

}  // namespace
}  // namespace thornveil
