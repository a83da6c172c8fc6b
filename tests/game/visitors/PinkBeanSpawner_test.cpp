#include "game/visitors/PinkBeanSpawner.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Resources_State_Data.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/visitors/PinkBean.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Portal_Panel.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

constexpr float SPAWN_TIMER = 500.0f;
constexpr int CAP = 3;
constexpr int BEANS_PER_NODE = 6;

class PinkBeanSpawnerTest : public testing::EngineTest {
 public:
  PinkBeanSpawnerTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    auto& s = holder_->GameSetting->gameSettingData;
    s.timeToSpawnPinkBean = SPAWN_TIMER;
    s.maxPinkBeanPerWorld = CAP;
    // Two states of three beans each: the node's whole drop is six.
    states_.resource_State_Datas.resize(2);
    for (auto& st : states_.resource_State_Datas) {
      st.hitCount = 1;
      st.dropQuantity = BEANS_PER_NODE / 2;
    }
    node_.uid = PinkBeanSpawner::NODE_ROW;
    node_.resources_State_Data.Set(&states_);
    StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    save.InitializeWorldData(1, 0);
    save.currentWorld = 0;
    holder_->SetSave(std::move(save));
    Unlock(true);
    GameObject::Create("Assets")->AddComponent<GetAsset>();
    GameObject* panel = GameObject::Create("Request_Panel", nullptr, false);
    panel_ = panel->AddComponent<Request_Panel>();
    panel->SetActive(true);
    spawner_ = PinkBeanSpawner::Build(&node_);
    spawner_->spotSource = [this]() -> std::optional<glm::vec3> {
      ++draws_;
      if (spots_.empty()) return std::nullopt;
      glm::vec3 at = spots_.front();
      spots_.pop_front();
      return at;
    };
    StepFrames(1);
  }
  ~PinkBeanSpawnerTest() override { SaveStatic::SetSave(nullptr); }

  Save& S() { return *SaveStatic::Save(); }
  PinkBeanSpawnInventory& Beans(int world) { return S().datas[static_cast<std::size_t>(world)].pinkBeanSpawnInventory; }
  void Unlock(bool on) {
    const std::string key(Unlock_List::KeyOf(Unlock_List::UnlockType::Bean));
    auto& u = S().unlockedFeatures;
    u.erase(std::remove(u.begin(), u.end(), key), u.end());
    if (on) u.push_back(key);
  }
  void Spots(std::vector<glm::vec3> spots) { spots_.assign(spots.begin(), spots.end()); }
  // Spots apart, each its own uid; a fill before the object has loaded draws all its 30.
  void ManySpots(int n = 100) {
    spots_.clear();
    for (int i = 0; i < n; ++i) spots_.push_back({15.0f + 3.0f * static_cast<float>(i), 0.0f, 20.0f});
  }
  // The world's zones stand: the spawner restores what was saved and starts its checks.
  void ZonesSpawned() {
    World_Controller::onZoneSpawnDone().Raise();
    StepFrames(5);
  }
  std::vector<PinkBean*> Shown() {
    std::vector<PinkBean*> out;
    for (GameObject* c : spawner_->gameObject().Children())
      if (auto* b = c->GetComponent<PinkBean>(); b && !c->IsDestroyPending()) out.push_back(b);
    return out;
  }
  GameObject* TapTarget(PinkBean* bean) { return bean->gameObject().FindChild("Collider"); }

  Scriptable_Object_Holder* holder_ = nullptr;
  Resources_State_Data states_;
  Object_Resources_Data node_;
  Request_Panel* panel_ = nullptr;
  PinkBeanSpawner* spawner_ = nullptr;
  std::deque<glm::vec3> spots_;
  int draws_ = 0;
};

// The bean's object is not loaded before the first fill: that fill brings one bean, the next
// one the rest of the cap.
TEST_F(PinkBeanSpawnerTest, ANewWorldGetsOneBeanThenTheRestAtItsNextFill) {
  ManySpots();
  ZonesSpawned();
  EXPECT_EQ(Beans(0).datas.size(), 1u);
  EXPECT_EQ(Beans(0).timeToSpawnPinkBean, SPAWN_TIMER);
  S().DayChanged();
  StepFrames(5);
  EXPECT_EQ(static_cast<int>(Beans(0).datas.size()), CAP);
  EXPECT_EQ(static_cast<int>(Shown().size()), CAP);
  EXPECT_TRUE(Beans(1).datas.empty());
}

TEST_F(PinkBeanSpawnerTest, AtTheCapTheTimerIsResetAndNothingIsMade) {
  ManySpots();
  ZonesSpawned();
  S().DayChanged();
  StepFrames(5);
  ASSERT_EQ(static_cast<int>(Beans(0).datas.size()), CAP);
  draws_ = 0;
  Beans(0).timeToSpawnPinkBean = 0.0f;
  spawner_->TrySpawn();
  StepFrames(5);
  EXPECT_EQ(Beans(0).timeToSpawnPinkBean, SPAWN_TIMER);
  EXPECT_EQ(static_cast<int>(Beans(0).datas.size()), CAP);
  EXPECT_EQ(draws_, 0);
}

// A tap on a revealed bean pays the node's whole drop; once every bean is taken none comes back
// until the next day.
TEST_F(PinkBeanSpawnerTest, CollectedBeansComeBackOnlyAfterTheDailyReset) {
  ManySpots();
  ZonesSpawned();
  S().DayChanged();
  StepFrames(5);
  Save::Data& world = *S().GetWorldData(0);
  const int before = world.inventory.GetStorageAmount(CurrencyType::Bean);
  for (PinkBean* bean : Shown()) {
    ASSERT_TRUE(bean->IsBubbleShown());
    Touch_Tap::onPinkBeanTap.Raise(TapTarget(bean));
  }
  StepFrames(1);
  EXPECT_EQ(world.inventory.GetStorageAmount(CurrencyType::Bean), before + CAP * BEANS_PER_NODE);
  EXPECT_TRUE(Beans(0).datas.empty());
  EXPECT_TRUE(Shown().empty());
  StepFrames(120);
  EXPECT_TRUE(Beans(0).datas.empty());
  S().DayChanged();
  StepFrames(5);
  EXPECT_EQ(static_cast<int>(Beans(0).datas.size()), CAP);
}

TEST_F(PinkBeanSpawnerTest, ATapOnlyCollectsARevealedBean) {
  Fog_Of_War_Object_SetActive::isFogLaidOut = true;
  ManySpots(1);
  ZonesSpawned();
  ASSERT_EQ(Shown().size(), 1u);
  PinkBean* bean = Shown().front();
  EXPECT_FALSE(bean->IsBubbleShown());
  Save::Data& world = *S().GetWorldData(0);
  const int before = world.inventory.GetStorageAmount(CurrencyType::Bean);
  // A collider with the tag that belongs to no bean.
  GameObject* stray = GameObject::Create("Stray");
  stray->SetTag(PinkBeanSpawner::TAG);
  Touch_Tap::onPinkBeanTap.Raise(stray);
  // A bean the fog still covers.
  Touch_Tap::onPinkBeanTap.Raise(TapTarget(bean));
  StepFrames(1);
  EXPECT_EQ(world.inventory.GetStorageAmount(CurrencyType::Bean), before);
  EXPECT_EQ(Beans(0).datas.size(), 1u);
  EXPECT_EQ(Shown().size(), 1u);
  // The fog uncovers it: its bubble shows and the tap collects.
  bean->ObjectResource()->fog_Of_War_Object_SetActive->SetRendererActive(true, false);
  EXPECT_TRUE(bean->IsBubbleShown());
  Touch_Tap::onPinkBeanTap.Raise(TapTarget(bean));
  StepFrames(1);
  EXPECT_EQ(world.inventory.GetStorageAmount(CurrencyType::Bean), before + BEANS_PER_NODE);
  EXPECT_TRUE(Shown().empty());
}

// A bean seen before the game was closed comes back with its bubble: its node's reveal is on the
// world's fog record, read after the fog was laid out; an unseen one stays covered.
TEST_F(PinkBeanSpawnerTest, ABeanSeenBeforeARestartComesBackShown) {
  Fog_Of_War_Object_SetActive::isFogLaidOut = true;
  for (const glm::vec3 at : {glm::vec3(20.5f, 0.0f, -5.5f), glm::vec3(-30.2f, 0.0f, 8.8f)})
    Beans(0).Add(PinkBean::UIDOf(at), at);
  Beans(0).timeToSpawnPinkBean = SPAWN_TIMER;
  S().GetWorldData(0)->fog_Of_War_Inventory.datas.Set("RES_Explorer_20_0_-5", false);
  ZonesSpawned();
  std::vector<PinkBean*> shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->ObjectResource()->UID(), "RES_Explorer_20_0_-5");
  EXPECT_TRUE(shown[0]->IsBubbleShown());
  EXPECT_FALSE(shown[1]->IsBubbleShown());
}

// The first bean of a fill loads the object; the draws after it that land on its uid are spots
// not found, so two beans never share one record.
TEST_F(PinkBeanSpawnerTest, ASpotWhoseUidIsTakenIsNoSpot) {
  ManySpots(1);
  ZonesSpawned();
  ASSERT_EQ(Beans(0).datas.size(), 1u);
  Spots({{15.9f, 0.0f, 20.4f}, {15.1f, 0.0f, 20.9f}, {40.0f, 0.0f, 40.0f}});
  S().DayChanged();
  StepFrames(5);
  ASSERT_EQ(Beans(0).datas.size(), 2u);
  EXPECT_EQ(Beans(0).datas[0].uid, "pink_bean_15_0_20");
  EXPECT_EQ(Beans(0).datas[1].uid, "pink_bean_40_0_40");
  EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(PinkBeanSpawnerTest, SavedBeansReturnWhereTheyLayAndOffMapOnesStayInTheSave) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  auto add = [&](const std::string& uid, glm::vec3 at, bool working, int left) {
    PinkBeanSpawnInventory::Data d;
    d.uid = uid;
    d.spawnPos = at;
    d.isWorking = working;
    d.dropRemain = left;
    Beans(0).datas.push_back(d);
  };
  add("pink_bean_20_0_-5", {20.5f, 0.0f, -5.5f}, true, 2);
  add("pink_bean_-30_0_8", {-30.2f, 0.0f, 8.8f}, false, 1);
  add("pink_bean_0_0_0", {nan, 0.0f, 0.0f}, false, 0);
  add("pink_bean_150_0_0", {150.0f, 0.0f, 0.0f}, false, 0);
  // No new beans today: only the saved ones.
  Beans(0).timeToSpawnPinkBean = SPAWN_TIMER;
  ZonesSpawned();
  std::vector<PinkBean*> shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->gameObject().Name(), "pink_bean_20_0_-5");
  EXPECT_LT(glm::length(shown[0]->transform().Position() - glm::vec3(20.5f, 0.0f, -5.5f)), 1e-4f);
  EXPECT_EQ(shown[1]->gameObject().Name(), "pink_bean_-30_0_8");
  ASSERT_EQ(Beans(0).datas.size(), 4u);
  EXPECT_EQ(Beans(0).datas[0].dropRemain, 2);               // worked on: kept
  EXPECT_EQ(Beans(0).datas[1].dropRemain, BEANS_PER_NODE);  // not yet: the whole drop
  EXPECT_TRUE(std::isnan(Beans(0).datas[2].spawnPos.x));
  EXPECT_EQ(Beans(0).datas[3].spawnPos.x, 150.0f);
}

TEST_F(PinkBeanSpawnerTest, TwoWorldsKeepTheirOwnBeansAndTheDailyResetRefillsBoth) {
  ManySpots();
  ZonesSpawned();
  S().DayChanged();
  StepFrames(5);
  ASSERT_EQ(static_cast<int>(Beans(0).datas.size()), CAP);
  // The player is in world 1 now; world 0's records wait for its own scene.
  S().currentWorld = 1;
  Beans(0).datas.pop_back();
  StepFrames(5);
  EXPECT_EQ(static_cast<int>(Beans(1).datas.size()), CAP);
  EXPECT_EQ(static_cast<int>(Beans(0).datas.size()), CAP - 1);
  EXPECT_EQ(Beans(0).timeToSpawnPinkBean, SPAWN_TIMER);
  EXPECT_EQ(Beans(1).timeToSpawnPinkBean, SPAWN_TIMER);
  S().DayChanged();
  EXPECT_EQ(Beans(0).timeToSpawnPinkBean, 0.0f);
  EXPECT_EQ(Beans(1).timeToSpawnPinkBean, 0.0f);
  S().currentWorld = 0;
  StepFrames(5);
  EXPECT_EQ(static_cast<int>(Beans(0).datas.size()), CAP);
  EXPECT_EQ(Beans(0).timeToSpawnPinkBean, SPAWN_TIMER);
}

// Without the feature, or during a world switch, an attempt still takes the day's turn.
TEST_F(PinkBeanSpawnerTest, ALockedFeatureOrAWarpUsesUpTheDaysTurn) {
  ManySpots();
  Unlock(false);
  ZonesSpawned();
  EXPECT_TRUE(Beans(0).datas.empty());
  EXPECT_EQ(Beans(0).timeToSpawnPinkBean, SPAWN_TIMER);
  Unlock(true);
  Portal_Panel::isWarping = true;
  Dailyman_Controller::onUnlockPinkBean().Raise();
  StepFrames(5);
  Portal_Panel::isWarping = false;
  StepFrames(60);
  EXPECT_TRUE(Beans(0).datas.empty());
  Dailyman_Controller::onUnlockPinkBean().Raise();
  StepFrames(5);
  EXPECT_EQ(Beans(0).datas.size(), 1u);
}

TEST_F(PinkBeanSpawnerTest, TheSummaryListsEachWorldsTimerRecordsAndShownBeans) {
  ManySpots(1);
  ZonesSpawned();
  const std::string json = PinkBeanSpawner::SummaryJson();
  EXPECT_NE(json.find("\"world\":0,\"timer\":5"), std::string::npos) << json;
  EXPECT_NE(json.find("\"uid\":\"pink_bean_15_0_20\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"shown\":1"), std::string::npos) << json;
  EXPECT_NE(json.find("\"records\":[],\"shown\":0"), std::string::npos) << json;
}

}  // namespace
}  // namespace thornveil
