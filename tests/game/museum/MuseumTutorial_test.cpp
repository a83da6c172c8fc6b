/*
 * Raises the two events that can start the museum tutorial, the world's spawn and a worker trade,
 * and checks whether a world hint follows. The fixture supplies the hint owner, a fogged museum
 * and a save without an explorer; a test changes those conditions, raises an event and calls
 * Pointed(), which waits before it asks the hint owner.
 */
#include "game/museum/MuseumTutorial.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using HintType = HintTutorial::HintType;
using Trade = NewWorkerPanel::TradeType;

class MuseumTutorialTest : public testing::EngineTest {
 protected:
  MuseumTutorialTest() {
    Tutorial::Instance.Reset();
    TemplateLibrary::Register("hint_world", [](GameObject& root) { root.AddComponent<SpriteRenderer>("hint_hand"); });
    hints_ = GameObject::Create("Hints")->AddComponent<HintTutorial>();
    hints_->worldHintTemplate = std::make_shared<Template>(Template{"hint_world", nullptr});
    // The world's data has to exist before AddExplorer() runs, since that writes through the
    // pointer GetWorldData(-1) returns.
    save_.InitializeWorldData(save_.currentWorld, 0);
    SaveStatic::SetSave(&save_);
    GameObject::Create("Tutorial")->AddComponent<Tutorial>();
    auto* museumObject = GameObject::Create("Museum");
    museum_ = museumObject->AddComponent<Museum>();
    fog_ = GameObject::Create("Sprite", museumObject)->AddComponent<Fog_Of_War_Object_SetActive>();
    museum_->fog_Of_War_Object_SetActive = fog_;
    GameObject::Create("MuseumTutorial")->AddComponent<MuseumTutorial>();
  }
  // The static pointer refers to the save_ member, so it is cleared before the fixture's members
  // are destroyed.
  ~MuseumTutorialTest() override { SaveStatic::SetSave(nullptr); }
  void AddExplorer() {
    save_.GetWorldData(-1)->explorerWorkers.AddWorker(worker_group::Classes::Explorer, "1", "", false, "", false, false,
                                                      worker_group::SubClasses::None);
  }
  bool Pointed() {
    // The wait runs just past five seconds, so a false answer means that no hint came up in that
    // time.
    StepSeconds(5.1);
    return hints_->IsAlreadyHadSameHintType(HintType::Any);
  }

  Save save_;
  HintTutorial* hints_ = nullptr;
  Museum* museum_ = nullptr;
  Fog_Of_War_Object_SetActive* fog_ = nullptr;
};

TEST_F(MuseumTutorialTest, TheWorldsSpawnAsksForThePointerOnceThereIsAnExplorer) {
  World_Controller::onZoneSpawnDone().Raise();
  EXPECT_FALSE(Pointed());
  EXPECT_FALSE(fog_->IsRevealed());
  AddExplorer();
  // The same event is raised again with an explorer hired: the first, fruitless raise must not use
  // up the request.
  World_Controller::onZoneSpawnDone().Raise();
  EXPECT_TRUE(Pointed());
  EXPECT_EQ(save_.museumTutorial, 1);
}

TEST_F(MuseumTutorialTest, OnlyAnExplorerHireAsksForIt) {
  AddExplorer();
  // The explorer is already there, so the trade type alone decides that these two raises ask for
  // nothing.
  NewWorkerPanel::onSuccessTrade.Raise(Trade::Normal);
  NewWorkerPanel::onSuccessTrade.Raise(Trade::Special);
  EXPECT_FALSE(Pointed());
  NewWorkerPanel::onSuccessTrade.Raise(Trade::Explorer);
  EXPECT_TRUE(Pointed());
}

TEST_F(MuseumTutorialTest, ARevealedMuseumOrAMissingTutorialAsksNothing) {
  AddExplorer();
  fog_->SetRendererActive(true, true);
  World_Controller::onZoneSpawnDone().Raise();
  EXPECT_FALSE(Pointed());
  EXPECT_EQ(save_.museumTutorial, 0);

  fog_->ReviveFromDead();
  Destroy(&Tutorial::Instance->gameObject());
  StepFrames(1);
  World_Controller::onZoneSpawnDone().Raise();
  EXPECT_FALSE(Pointed());
}

}  // namespace
}  // namespace thornveil
