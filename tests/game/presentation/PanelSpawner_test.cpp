/*
 * Checks how panels are created on demand from templates and when the caller's callback is run.
 * SetUp builds a loader and a spawner whose entries link a panel type to a template key; Spawn
 * then loads over some frames, or answers at once when nothing can be loaded. Tests count
 * callbacks and marked panels to tell these paths apart.
 */
#include "game/presentation/panels/PanelSpawner.hpp"

#include "engine/assets/TemplateLibrary.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Type = PanelSpawner::PanelType;

// Put on the root of each template made here, so PanelCount finds the panels that were really
// created.
class MarkerPanel : public Component {};

class PanelSpawnerTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    GameObject::Create("Loader")->AddComponent<GetAsset>();
    spawner_ = GameObject::Create("Spawner")->AddComponent<PanelSpawner>();
    spawner_->_editorDatas.push_back({Type::Setting, AssetReference{"panel_setting", ""}});
    // This god panel has an entry and a template, so its absence in the god panel test comes from
    // the refusal and not from a missing asset.
    spawner_->_editorDatas.push_back({Type::GodPanel, AssetReference{"panel_god", ""}});
    RegisterTemplate("panel_setting");
    RegisterTemplate("panel_god");
  }
  void TearDown() override {
    // The engine's teardown runs no destroy hooks, so singletons would outlive it.
    GetAsset::Instance.Reset();
    AddressableLoading::Instance.Reset();
    // Templates are registered in shared state. The failed-load test needs panel_language to be
    // unknown at its start and registers it later, so no key may live on into another test.
    TemplateLibrary::Reset();
    AssetService::Reset();
  }
  static void RegisterTemplate(const std::string& key) {
    TemplateLibrary::Register(key, [](GameObject& root) { root.AddComponent<MarkerPanel>(); });
  }
  int PanelCount() const { return static_cast<int>(engine_->FindObjectsOfType<MarkerPanel>(true).size()); }

  PanelSpawner* spawner_ = nullptr;
};

TEST_F(PanelSpawnerTest, CreatesOnceAndAnswersEveryRequest) {
  int first = 0, second = 0, third = 0;
  spawner_->Spawn(Type::Setting, [&] { ++first; });
  EXPECT_EQ(first, 0);  // the template arrives in a later frame
  EXPECT_TRUE(RapidTapFix::IsTapBlockingNow());
  spawner_->Spawn(Type::Setting, [&] { ++second; });
  StepFrames(3);
  EXPECT_EQ(PanelCount(), 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);  // asked while loading: answered when the panel arrived
  spawner_->Spawn(Type::Setting, [&] { ++third; });
  EXPECT_EQ(third, 1);  // the panel exists: answered within the call
  // Further frames give a wrongly started second load the time to show up as a second panel.
  StepFrames(3);
  EXPECT_EQ(PanelCount(), 1);
  EXPECT_EQ(first + second + third, 3);
  ASSERT_NE(spawner_->SpawnedPanel(Type::Setting), nullptr);
  EXPECT_EQ(spawner_->SpawnedPanel(Type::Setting)->Parent(), &spawner_->gameObject());
}

TEST_F(PanelSpawnerTest, GodPowerPanelsAreNeverCreatedNorAnswered) {
  int calls = 0;
  for (Type t : {Type::GodPowersPanel, Type::GodPowersCutscene, Type::GodPanel}) {
    EXPECT_TRUE(PanelSpawner::IsGodModePanel(t));
    // Two of these types have no entry, and a type without one is otherwise answered within the
    // call. Zero calls therefore show that god panels are turned away before the entry is looked
    // up.
    spawner_->Spawn(t, [&] { ++calls; });
  }
  StepFrames(5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(PanelCount(), 0);
  EXPECT_FALSE(PanelSpawner::IsGodModePanel(Type::Setting));
}

TEST_F(PanelSpawnerTest, TypeWithoutTemplateOrWithoutLoaderAnswersWithinTheCall) {
  int calls = 0;
  spawner_->Spawn(Type::FoodOfferPanel, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  // Setting does have an entry, so with the loader gone the second answer can come only from the
  // missing loader.
  Destroy(&GetAsset::Instance->gameObject());
  StepFrames(1);
  spawner_->Spawn(Type::Setting, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(PanelCount(), 0);
}

TEST_F(PanelSpawnerTest, FailedTemplateLoadAnswersAndCanBeRetried) {
  spawner_->_editorDatas.push_back({Type::Language, AssetReference{"panel_language", ""}});
  int calls = 0;
  // The key is not registered yet, so the load fails. The caller is still answered, and the type
  // must not stay marked as loading or spawned, or the second request would create nothing. A
  // total of 2 shows the first callback is not run again.
  spawner_->Spawn(Type::Language, [&] { ++calls; });
  StepFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(spawner_->IsAlreadySpawned(Type::Language));
  RegisterTemplate("panel_language");
  spawner_->Spawn(Type::Language, [&] { ++calls; });
  StepFrames(3);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(spawner_->IsAlreadySpawned(Type::Language));
  EXPECT_EQ(PanelCount(), 1);
}

}  // namespace
}  // namespace thornveil
