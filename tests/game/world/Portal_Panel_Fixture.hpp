/*
 * Builds by hand the objects that the world map's tests tap, and records what a world switch does.
 * SetUp loads the texts and registers the loading scene, opens the save, then wires the fog tile,
 * toast, panel and items, and ends with one frame. The fog tile and the loading scene both write
 * to log_, so the order of a switch's steps reads as one list. Portals and items share an index,
 * which is also the world index. A class that overrides SetUp has to call this one first, as
 * PortalPanelTest does.
 */
#pragma once
// The world map over a running play scene on world 0: an item per world (three worlds and a
// fourth to come), the map and unlock pages, a toast, the texts of the map and the loading
// scene registered so the switch's last step can be seen arriving.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/loc/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Portal_Data.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/world/Portal_Item.hpp"
#include "game/world/Portal_Panel.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil::testing {

// A fog tile that stores a new one-byte mask each time it is asked, and notes the world that
// was current then.
class Noting_Fog_Tile : public Fog_Texture_Holder {
 public:
  std::vector<std::string>* log = nullptr;
  std::uint8_t stamp = 0;
  // The stamp goes up before it is stored, so the first mask is {1} and the next {2}, which tells
  // one save from another. The mask goes under this object's name into the record that
  // GetWorldData(-1) returns; without a record the call is still logged but nothing is stored.
  void SaveTexture2D() override {
    Save* save = SaveStatic::Save();
    if (log) log->push_back("fog of world " + std::to_string(save->currentWorld));
    if (Save::Data* w = save->GetWorldData(-1))
      w->fog_Of_War_Inventory.UpdateFoWSaveData(gameObject().Name(), {++stamp});
  }
};

class PortalMap : public PlayScene {
 protected:
  static constexpr int WORLDS = 4;

  void SetUp() override {
    for (const char* table : {"world_map.csv", "terms.csv"})
      engine::Localization::LoadTable(std::filesystem::path(TEST_SOURCE_ROOT) / "assets/localization" / table);
    for (int i = 0; i < WORLDS; ++i) {
      portals_[i].worldIndex = i;
      portals_[i].title = "world_title_" + std::to_string(i);
    }
    // The builder only counts and logs: a rise in loadingBuilds_ tells a test that the scene was
    // built, and the logged world is the current one at that moment.
    engine_->RegisterScene(static_cast<int>(BuildIndex::Loading), "Loading", [this](engine::Engine&) {
      const Save* save = SaveStatic::Save();
      ++loadingBuilds_;
      log_.push_back("load of the loading scene, world " + std::to_string(save->currentWorld));
    });
    Save s = RunningGame(0);
    s.portal_Inventory.AddData(0);
    s.portal_Inventory.Unlock(0);
    // World 0 needs a worker as well as the unlock: an unlocked world without workers shows as
    // new, not as unlocked, once another world is chosen.
    AddWorker(*s.GetWorldData(0));
    Open(std::move(s));
    fog_ = engine::GameObject::Create("FOW_0_0_0")->AddComponent<Noting_Fog_Tile>();
    fog_->log = &log_;
    // Set after Open, since play_ is needed here. With this as the scene's one tile, storing the
    // fog once adds one log line.
    play_->fows = {engine::Handle<Fog_Texture_Holder>(fog_)};

    toast_ = engine::GameObject::Create("Toast", nullptr, false)->AddComponent<ToastMessage>();
    toast_->_objMain = engine::GameObject::Create("ToastMain", &toast_->gameObject());
    toast_->_messageText =
        engine::GameObject::Create("ToastText", toast_->_objMain.Get())->AddComponent<engine::Text>();
    toast_->gameObject().SetActive(true);

    auto* root = engine::GameObject::Create("Portal_Panel", nullptr, false);
    auto* body = engine::GameObject::Create("Body", root);
    panel_ = root->AddComponent<Portal_Panel>();
    panel_->objsPanel = {engine::Handle<engine::GameObject>(body)};
    panel_->objsPanelToHide = {engine::Handle<engine::GameObject>(body)};
    panel_->objMiniMapPanel = engine::GameObject::Create("MiniMap", body);
    panel_->objUnlockPanel = engine::GameObject::Create("Unlock", body);
    panel_->objUnlockNotEnough = engine::GameObject::Create("NotEnough", panel_->objUnlockPanel.Get());
    panel_->_worldNameToUnlockText =
        engine::GameObject::Create("Detail", panel_->objUnlockPanel.Get())->AddComponent<engine::Text>();
    auto button = [](const char* name, engine::GameObject* parent) {
      return engine::Handle<engine::Button>(engine::GameObject::Create(name, parent)->AddComponent<engine::Button>());
    };
    panel_->btnMinimapClose = button("Close", panel_->objMiniMapPanel.Get());
    panel_->btnUnlock = button("UnlockButton", panel_->objUnlockPanel.Get());
    panel_->btnUnlockClose = button("UnlockClose", panel_->objUnlockPanel.Get());
    for (int i = 0; i < WORLDS; ++i) {
      auto* o = engine::GameObject::Create("Item_" + std::to_string(i), panel_->objMiniMapPanel.Get());
      auto* item = o->AddComponent<Portal_Item>();
      item->portalData = &portals_[i];
      item->objCurrentWorld = engine::GameObject::Create("Current", o);
      item->objLocked = engine::GameObject::Create("Locked", o);
      item->objNew = engine::GameObject::Create("New", o);
      item->objUnlocked = engine::GameObject::Create("Unlocked", o);
      item->_discoveryPercentageTexts = {engine::Handle<engine::Text>(
          engine::GameObject::Create("Percentage", item->objUnlocked.Get())->AddComponent<engine::Text>())};
      item->btn = button("Button", o);
      items_[i] = item;
      panel_->portal_Items.push_back(engine::Handle<Portal_Item>(item));
    }
    root->SetActive(true);
    StepFrames(1);
  }

  static void AddWorker(Save::Data& world) {
    // The second argument is the count so far, so three calls on a world without workers pass "0",
    // "1" and "2".
    world.save_Workers.AddWorker(worker_group::Classes::Miner, std::to_string(world.save_Workers.datas.size()), "",
                                 false, "", false, false, worker_group::SubClasses::None);
  }

  // The state object an item shows, or "none"/"several".
  static std::string ShownState(const Portal_Item& item) {
    // Looks at each object's own flag, not its parents', so a state can be read while the map page
    // is closed. An item with two states on gives "several", which matches no expected name.
    std::string shown = "none";
    int count = 0;
    for (auto [object, name] :
         {std::pair{item.objCurrentWorld.Get(), "current"}, std::pair{item.objLocked.Get(), "locked"},
          std::pair{item.objNew.Get(), "new"}, std::pair{item.objUnlocked.Get(), "unlocked"}})
      if (object->ActiveSelf()) {
        shown = name;
        ++count;
      }
    return count > 1 ? "several" : shown;
  }

  // Opens the map as its button does; the items start with the frame after.
  void OpenMap() {
    panel_->Portal_UI_onWorldButtonTap();
    StepFrames(1);
  }

  // Gives the label's text whether or not the toast is showing, so a test that expects none clears
  // the label first.
  std::string Toasted() const { return toast_->_messageText->text(); }
  static std::string Tr(const char* key) { return engine::Localization::GetTranslation(key); }

  Portal_Data portals_[WORLDS];
  Portal_Item* items_[WORLDS] = {};
  Portal_Panel* panel_ = nullptr;
  ToastMessage* toast_ = nullptr;
  Noting_Fog_Tile* fog_ = nullptr;
  std::vector<std::string> log_;
  int loadingBuilds_ = 0;
};

}  // namespace thornveil::testing
