/*
 * Builds, frame by frame, the small scene in which visitors come to the king, and gives tests the
 * helpers to shape workers, build steps and wait for a bubble. The constructor first starts the
 * settings holder, then swaps in the fixture's own save, and only then makes the king, the pool
 * and the two spawners that read them. Tests send a step through the spawner, step frames while
 * the visitor walks, and read the result from the pool's used objects. The save is reached through
 * the static SaveStatic, so the destructor must take it back before the member goes.
 */
#pragma once
// A throne with its wandering spots, the king's holders, the bubble pool, the visitors' spawner
// and the wiseman controller over a first-world save; wisemen wait 30 s, healers 90 s.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Explorer_Worker_Holder.hpp"
#include "game/king/King_Wiseman_Worker_Holder.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/units/Wandering_Worker.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"
#include "game/units/Worker.hpp"
#include "game/visitors/Wiseman_Controller.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::testing {

// The object pointers refer to engine objects the fixture does not delete. A test that destroys
// one, as with the king, must not use its pointer afterwards.
class WanderingWorkerTest : public EngineTest {
 protected:
  static constexpr float TIME_OUT = 30.0f;
  static constexpr float HEALER_TIME = 90.0f;

  WanderingWorkerTest() {
    // The static Instance is cleared before the scene is built, so that a Tutorial from before
    // cannot stand in for the one made below.
    Tutorial::Instance.Reset();
    holder_ = engine::GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    GameSettingData& s = holder_->GameSetting->gameSettingData;
    s.wisemanTimeOut = TIME_OUT;
    s.wisemanCooldown = 500.0f;
    s.wisemanAdditionalCooldownMin = 100.0f;
    s.wisemanAdditionalCooldownMax = 200.0f;
    s.workerBaseSpeed = 4.0f;
    holder_->GameDatabase = std::make_shared<Game_Database>();
    holder_->GameDatabase->stamina_List.wisemanTimerPerSpawn = HEALER_TIME;
    StepFrames(1);  // the holder starts on a save of its own
    save_.InitializeWorldData(0, 0);
    // Must follow the frame above: the holder brings its own save when it starts, and this call
    // puts save_ in its place. World 0 is made first, so whatever reads the save from here on
    // finds a world.
    SaveStatic::SetSave(&save_);
    engine::TemplateLibrary::Register(
        "hint_world", [](engine::GameObject& root) { root.AddComponent<engine::SpriteRenderer>("hint_hand"); });
    hints_ = engine::GameObject::Create("Hints")->AddComponent<HintTutorial>();
    // The template is found by its key, so hint_world is registered before the hints refer to it.
    hints_->worldHintTemplate = std::make_shared<engine::Template>(engine::Template{"hint_world", nullptr});
    tutorial_ = engine::GameObject::Create("Tutorial")->AddComponent<Tutorial>();
    king_ = engine::GameObject::Create("King")->AddComponent<King>();
    king_->transform().SetPosition({0, 0, 4});
    king_->toParentWorkerGroup = engine::GameObject::Create("Groups");
    auto* spots = engine::GameObject::Create("King_Wandering_Worker_Positions", &king_->gameObject());
    king_->king_Wandering_Worker_Positions = Action_Positions::AddWithPoints<King_Wandering_Worker_Positions>(
        *spots, {{-3, 0, 2}, {-1, 0, 1}, {1, 0, 1}, {3, 0, 2}});
    king_->king_Explorer_Worker_Holder =
        engine::GameObject::Create("Explorers", &king_->gameObject())->AddComponent<King_Explorer_Worker_Holder>();
    king_->king_Wiseman_Worker_Holder =
        engine::GameObject::Create("Wisemen", &king_->gameObject())->AddComponent<King_Wiseman_Worker_Holder>();
    pool_ = Wandering_Worker_Bubble_Pooling::Build(nullptr);
    wisemen_ = engine::GameObject::Create("Wiseman_Controller")->AddComponent<Wiseman_Controller>();
    wanderers_ = engine::GameObject::Create("Wandering_Worker")->AddComponent<Wandering_Worker>();
    // Gives the components made above a frame to start before the test body runs.
    StepFrames(1);
  }
  // Both are static and would carry over into the next test. The save pointer would also be left
  // pointing at a member that is about to be destroyed.
  ~WanderingWorkerTest() override {
    Play_Scene_Controller::isCameraZoomWorldSwitching = false;
    SaveStatic::SetSave(nullptr);
  }

  // Goes to world 0 whatever currentWorld says, and relies on the constructor having made that
  // world.
  Save::Data& World() { return *save_.GetWorldData(0); }
  // Replaces the list instead of adding to it: SetWorkers(2) leaves workers "0" and "1", and
  // SetWorkers(0) leaves none.
  void SetWorkers(int n) {
    World().save_Workers.datas.clear();
    for (int i = 0; i < n; ++i)
      World().save_Workers.AddWorker(worker_group::Classes::Woodcutter, std::to_string(i), "G", false, "", false, false,
                                     worker_group::SubClasses::None);
  }
  static Deck_Data::Step WisemanStep(const char* code) {
    Deck_Data::Step step = Wiseman_Controller::WisemanStep();
    step.actionCode = code;
    return step;
  }
  static Deck_Data::Step HireStep(worker_group::Classes classes) {
    Deck_Data::Step step;
    step.action = Deck_Data::Action::NewWorker;
    step.classes = classes;
    return step;
  }
  // The bubbles in use that are still over a visitor.
  std::vector<Wandering_Worker_Bubble*> Bubbles() const {
    // The used list holds handles, which may be empty, and may still list a bubble already
    // returned, so both are left out. The result is a snapshot; ask again after stepping frames.
    std::vector<Wandering_Worker_Bubble*> out;
    for (const auto& h : pool_->UsingObjects())
      if (auto* b = h ? h->GetComponent<Wandering_Worker_Bubble>() : nullptr; b && !b->IsReturned()) out.push_back(b);
    return out;
  }
  // Spawns a visitor and lets it walk to its spot; its bubble, or null when none came in 60 s.
  Wandering_Worker_Bubble* Arrive(const Deck_Data::Step& step, worker_group::Classes classes) {
    // The count is compared with this one, so bubbles already up do not pass for the new one.
    const std::size_t before = Bubbles().size();
    wanderers_->OnSpawnWanderingWorker(step, false, classes);
    // 3600 frames are 60 s at 60 frames a second. The wait ends on a change either way: if a
    // bubble that was up goes first, the count falls below before and the result is null.
    for (int i = 0; i < 3600 && Bubbles().size() == before; ++i) StepFrames(1);
    return Bubbles().size() > before ? Bubbles().back() : nullptr;
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  // Lent to SaveStatic by address, so it has to outlive everything that reads the save during a
  // test.
  Save save_;
  HintTutorial* hints_ = nullptr;
  Tutorial* tutorial_ = nullptr;
  King* king_ = nullptr;
  Wandering_Worker_Bubble_Pooling* pool_ = nullptr;
  Wiseman_Controller* wisemen_ = nullptr;
  Wandering_Worker* wanderers_ = nullptr;
};

}  // namespace thornveil::testing
