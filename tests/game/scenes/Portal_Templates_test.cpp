// The portal's entrance panel and world map as the scenes build them.
#include "game/scenes/Portal_Templates.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/AssetFolder.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/ui/Ui.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/world/Portal_Entrance_Panel.hpp"
#include "game/world/Portal_Item.hpp"
#include "game/world/Portal_Panel.hpp"
#include "game/world/Portal_UI.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The terms of the labels under an object, the object's own included.
std::set<std::string> Terms(const GameObject& o) {
  std::set<std::string> out;
  for (const Localize* l : o.GetComponentsInChildren<Localize>(true)) out.insert(l->Term());
  return out;
}

// The templates over design data whose portal rows are not in world order, with the shipped
// animation controllers.
class PortalTemplatesTest : public testing::EngineTest {
 protected:
  PortalTemplatesTest() {
    AssetFolder::Register(std::filesystem::path(TEST_SOURCE_ROOT) / "assets");
    auto db = std::make_shared<Game_Database>();
    for (int world : {2, 0, 1}) {
      Portal_Data p;
      p.uid = "PORTAL_" + std::to_string(world + 1);
      p.title = "portal_name_world_" + std::to_string(world + 1);
      p.worldIndex = world;
      db->portal_Datas.push_back(p);
    }
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameDatabase = db;
    holder_->GameSetting = std::make_shared<Game_Settings>();
    DataHolder::SetData(holder_);
    TemplateLibrary::Reset();
    Portal_Templates::RegisterTemplates();
    canvas_ = GameObject::Create("HudCanvas");
    canvas_->AddComponent<Canvas>();
    RectTransform::Of(*canvas_)->sizeDelta = {1080, 1920};
  }
  ~PortalTemplatesTest() override {
    TemplateLibrary::Reset();
    DataHolder::SetData(nullptr);
  }
  template <class Panel>
  Panel* Spawn(const char* key) {
    const Template t{key, nullptr};
    GameObject* root = TemplateLibrary::Instantiate(&t, canvas_);
    StepFrames(1);
    return root ? root->GetComponent<Panel>() : nullptr;
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  GameObject* canvas_ = nullptr;
};

// The panel spawner finds both windows under their panel types.
TEST_F(PortalTemplatesTest, TheSpawnerKnowsBothPanelTypes) {
  auto* spawner = GameObject::Create("Spawner", nullptr, false)->AddComponent<PanelSpawner>();
  Portal_Templates::AddSpawnerEntries(*spawner);
  for (auto [type, key] : {std::pair{PanelSpawner::PanelType::PortalEntrance, Portal_Templates::ENTRANCE_PANEL},
                           std::pair{PanelSpawner::PanelType::Portal, Portal_Templates::WORLD_MAP_PANEL}}) {
    const AssetReference* path = spawner->GetPath(type);
    ASSERT_NE(path, nullptr) << static_cast<int>(type);
    EXPECT_EQ(path->runtimeKey, key);
    EXPECT_TRUE(TemplateLibrary::Has(key)) << key;
  }
}

// The entrance panel holds its title, the price's icons and amounts and its four buttons; only
// No shows until the price decides which accept button does, and the back key declines.
TEST_F(PortalTemplatesTest, TheEntrancePanelIsWiredToItsPriceAndButtons) {
  auto* panel = Spawn<Portal_Entrance_Panel>(Portal_Templates::ENTRANCE_PANEL);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Portal_Entrance_Panel::Instance.Get(), panel);
  ASSERT_TRUE(panel->_titleText);
  ASSERT_FALSE(panel->imgsCurrencyCost.empty());
  ASSERT_EQ(panel->imgsCurrencyCost.size(), panel->_costTexts.size());
  for (std::size_t i = 0; i < panel->_costTexts.size(); ++i) {
    EXPECT_TRUE(panel->imgsCurrencyCost[i]);
    EXPECT_TRUE(panel->_costTexts[i]);
  }
  // One price shows on the accept button when the storage is short of it.
  bool onShortButton = false;
  for (auto& t : panel->_costTexts)
    for (const GameObject* o = &t->gameObject(); o; o = o->Parent())
      onShortButton |= o == &panel->btnYesNotEnough->gameObject();
  EXPECT_TRUE(onShortButton);
  struct Case {
    Button* button;
    const char* caption;  // empty: no caption of its own
    bool shown;
  } cases[] = {{panel->btnNo.Get(), "request_panel_no", true},
               {panel->btnYes.Get(), "request_panel_yes", false},
               {panel->btnYesFree.Get(), "free_btn", false},
               {panel->btnYesNotEnough.Get(), "", false}};
  std::set<const Button*> distinct;
  for (const Case& c : cases) {
    ASSERT_NE(c.button, nullptr) << c.caption;
    distinct.insert(c.button);
    EXPECT_EQ(c.button->gameObject().ActiveSelf(), c.shown) << c.caption;
    if (*c.caption) {
      EXPECT_TRUE(Terms(c.button->gameObject()).count(c.caption)) << c.caption;
    }
  }
  EXPECT_EQ(distinct.size(), 4u);
  ASSERT_TRUE(panel->btnsClose);
  ASSERT_EQ(panel->btnsClose->size(), 1u);
  EXPECT_EQ(panel->btnsClose->front().Get(), panel->btnNo.Get());
  EXPECT_TRUE(panel->MainPanelAnimator());
  EXPECT_TRUE(panel->BackPanelAnimator());
  EXPECT_FALSE(panel->IsShown()) << "created, never shown";
}

// The map holds one item per world in world order, each with the world's own record (the one
// still to come a bare one of its index), its four states hidden and its discovery texts; the
// unlock page waits hidden with its text, marker and buttons.
TEST_F(PortalTemplatesTest, TheWorldMapHoldsAnItemPerWorldAndItsUnlockPage) {
  auto* panel = Spawn<Portal_Panel>(Portal_Templates::WORLD_MAP_PANEL);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Portal_Panel::Instance.Get(), panel);
  ASSERT_EQ(panel->portal_Items.size(), static_cast<std::size_t>(Portal_Templates::MAP_ITEMS));
  const auto& rows = holder_->GameDatabase->portal_Datas;
  for (int world = 0; world < Portal_Templates::MAP_ITEMS; ++world) {
    SCOPED_TRACE("world " + std::to_string(world));
    Portal_Item* item = panel->portal_Items[static_cast<std::size_t>(world)].Get();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->portalData, nullptr);
    EXPECT_EQ(item->portalData->worldIndex, world);
    if (world < 3) {
      EXPECT_GE(item->portalData, rows.data()) << "the design record itself";
      EXPECT_LT(item->portalData, rows.data() + rows.size());
    }
    EXPECT_TRUE(Terms(item->gameObject()).count(item->portalData->title)) << "its title shows";
    EXPECT_TRUE(item->MainButton());
    EXPECT_EQ(item->Obj(), &item->gameObject());
    std::set<const GameObject*> states;
    for (auto* state :
         {item->objCurrentWorld.Get(), item->objLocked.Get(), item->objNew.Get(), item->objUnlocked.Get()}) {
      ASSERT_NE(state, nullptr);
      EXPECT_FALSE(state->ActiveSelf()) << state->Name();
      states.insert(state);
    }
    EXPECT_EQ(states.size(), 4u);
    // The share shows with the current world and with an open one.
    std::set<const GameObject*> shownWith;
    for (auto& text : item->_discoveryPercentageTexts) {
      ASSERT_TRUE(text);
      for (const GameObject* o = &text->gameObject(); o; o = o->Parent())
        if (o == item->objCurrentWorld.Get() || o == item->objUnlocked.Get()) shownWith.insert(o);
    }
    EXPECT_EQ(shownWith, (std::set<const GameObject*>{item->objCurrentWorld.Get(), item->objUnlocked.Get()}));
  }

  ASSERT_TRUE(panel->objMiniMapPanel);
  ASSERT_TRUE(panel->objUnlockPanel);
  EXPECT_TRUE(panel->objMiniMapPanel->ActiveSelf());
  EXPECT_FALSE(panel->objUnlockPanel->ActiveSelf());
  ASSERT_TRUE(panel->objUnlockNotEnough);
  ASSERT_TRUE(panel->_worldNameToUnlockText);
  for (const GameObject* part : {panel->objUnlockNotEnough.Get(), &panel->_worldNameToUnlockText->gameObject(),
                                 &panel->btnUnlock->gameObject(), &panel->btnUnlockClose->gameObject()}) {
    bool onUnlockPage = false;
    for (const GameObject* o = part; o; o = o->Parent()) onUnlockPage |= o == panel->objUnlockPanel.Get();
    EXPECT_TRUE(onUnlockPage) << part->Name();
  }
  ASSERT_TRUE(panel->btnMinimapClose);
  EXPECT_NE(panel->btnUnlock.Get(), panel->btnUnlockClose.Get());
  EXPECT_TRUE(Terms(panel->btnUnlock->gameObject()).count("portal_panel_unlock_button"));
  EXPECT_TRUE(Terms(panel->btnUnlockClose->gameObject()).count("portal_panel_back"));
  ASSERT_TRUE(panel->btnsClose);
  EXPECT_EQ(panel->btnsClose->front().Get(), panel->btnMinimapClose.Get());
  EXPECT_FALSE(panel->IsShown()) << "created, never shown";
}

// The backdrop fades in and out, the scroll and the unlock page come and go with their "key":
// the shipped controller has every state the panel plays.
TEST_F(PortalTemplatesTest, TheWorldMapsAnimatorsPlayWhatThePanelAsks) {
  auto* panel = Spawn<Portal_Panel>(Portal_Templates::WORLD_MAP_PANEL);
  ASSERT_NE(panel, nullptr);
  std::set<const Animator*> animators;
  for (Animator* a : {panel->animBackground.Get(), panel->animScroll.Get(), panel->animBuyPanel.Get()}) {
    ASSERT_NE(a, nullptr);
    animators.insert(a);
    std::shared_ptr<const AnimatorGraph> graph = a->Graph();
    ASSERT_NE(graph, nullptr) << "the controller ships with the game";
    const bool isBackdrop = a == panel->animBackground.Get();
    for (const char* state : isBackdrop ? std::vector<const char*>{"Fade In", "Fade Out"}
                                        : std::vector<const char*>{"Show", "Hide", "Show Reverse"})
      EXPECT_NE(graph->FindState(state), nullptr) << state;
  }
  EXPECT_EQ(animators.size(), 3u);

  auto alpha = [](const Animator* a) { return a->gameObject().GetComponent<CanvasGroup>()->alpha; };
  panel->ShowPanel();
  StepFrames(1);
  panel->animBackground->Play("Fade Out");
  StepSeconds(1.0);
  EXPECT_LT(alpha(panel->animBackground.Get()), 0.01f) << "faded out";
  panel->animBackground->Play("Fade In");
  StepSeconds(1.0);
  EXPECT_GT(alpha(panel->animBackground.Get()), 0.99f) << "faded back in";

  Animator* scroll = panel->animScroll.Get();
  scroll->SetInteger("key", 1);
  StepSeconds(1.0);
  EXPECT_EQ(scroll->CurrentState(), "Hide");
  EXPECT_LT(alpha(scroll), 0.01f);
  scroll->SetInteger("key", 0);
  StepSeconds(1.0);
  EXPECT_EQ(scroll->CurrentState(), "Show");
  EXPECT_GT(alpha(scroll), 0.99f);
}

// The village as the game opens it: its spawner makes both windows from the shipped design data,
// and its HUD holds the world map's button, hidden.
class PortalPanelsInTheVillageTest : public testing::EngineTest {
 protected:
  void OpenNewVillage() {
    const auto fixture = std::filesystem::path(TEST_SOURCE_ROOT) / "tests/app/fixtures/saves/world0_new";
    for (const auto& e : std::filesystem::directory_iterator(fixture))
      std::filesystem::copy_file(e.path(), data_.Path() / e.path().filename());
    Scriptable_Object_Holder::designDataFolder = std::filesystem::path(TEST_BIN_DIR) / ".." / "data";
    RegisterGameScenes(*engine_);
    engine_->OpenFirstScene(0);
    StepSeconds(8);
  }
};

TEST_F(PortalPanelsInTheVillageTest, TheVillagesSpawnerMakesBothWindowsAndItsHudHoldsTheMapButton) {
  OpenNewVillage();
  ASSERT_EQ(engine_->ActiveSceneIndex(), static_cast<int>(BuildIndex::World1));
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  ASSERT_NE(spawner, nullptr);
  bool entranceDone = false, mapDone = false;
  spawner->Spawn(PanelSpawner::PanelType::PortalEntrance, [&] { entranceDone = true; });
  spawner->Spawn(PanelSpawner::PanelType::Portal, [&] { mapDone = true; });
  StepSeconds(1);
  ASSERT_TRUE(entranceDone);
  ASSERT_TRUE(mapDone);
  ASSERT_TRUE(Portal_Entrance_Panel::Instance);
  ASSERT_TRUE(Portal_Panel::Instance);
  // The shipped records of the three worlds, in world order.
  ASSERT_NE(DataHolder::Data(), nullptr);
  const Game_Database* db = DataHolder::Data()->GameDatabase.get();
  ASSERT_NE(db, nullptr);
  const auto& items = Portal_Panel::Instance->portal_Items;
  ASSERT_EQ(items.size(), static_cast<std::size_t>(Portal_Templates::MAP_ITEMS));
  for (int world = 0; world < 3; ++world) {
    const Portal_Data* record = items[static_cast<std::size_t>(world)]->portalData;
    ASSERT_NE(record, nullptr) << world;
    EXPECT_EQ(record->worldIndex, world);
    bool shipped = false;
    for (const Portal_Data& p : db->portal_Datas) shipped |= &p == record;
    EXPECT_TRUE(shipped) << world;
  }

  GameObject* hud = engine_->Find("HudCanvas");
  ASSERT_NE(hud, nullptr);
  GameObject* button = hud->FindChild("WorldMapButton");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->ActiveSelf()) << "the new village has no portal feature";
  EXPECT_NE(button->GetComponent<Portal_UI>(), nullptr);
}

}  // namespace
}  // namespace thornveil
