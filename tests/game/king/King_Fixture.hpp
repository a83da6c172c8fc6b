#pragma once
// A throne for the king's tap and display tests: the sound rig, a loaded save with one world,
// tuning values, a canvas for panels and the king's object at (3, 0, 4).
#include <gtest/gtest.h>

#include <memory>

#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Passive_Income_Panel.hpp"
#include "tests/game/presentation/Panel_Builder.hpp"
#include "tests/game/presentation/Sound_Fixture.hpp"

namespace thornveil::testing {

class KingTest : public SoundTest {
 protected:
  KingTest() {
    Passive_Income_Panel::Instance.Reset();
    holder_ = engine::GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    settings_ = std::make_shared<Game_Settings>();
    settings_->kingTapHintTimer = 4.0f;
    settings_->gameSettingData.totalResourcesAmountTiers = {1, 100};
    holder_->GameSetting = settings_;
    for (int i = 0; i < 200 && (Scriptable_Object_Holder::isSaveLoading || !SaveStatic::Save()); ++i) StepFrames(1);
    Save save;
    save.InitializeWorldData(save.currentWorld, 0);
    holder_->SetSave(std::move(save));
    canvas_ = MakeCanvas();
    king_ = engine::GameObject::Create("king_throne");
    king_->transform().SetPosition({3, 0, 4});
  }

  Save& S() { return *SaveStatic::Save(); }
  Save::Data& World() { return *S().GetWorldData(-1); }
  Inventory& Inv() { return World().inventory; }
  void AddWorkers(worker_group::Classes classes, int count) {
    for (int i = 0; i < count; ++i)
      World().save_Workers.AddWorker(classes, "", "group", false, "", false, false, worker_group::SubClasses::None);
  }
  // The offline income panel as the spawner would make it, accruing the world's stack.
  Passive_Income_Panel* MakeIncomePanel() { return MakePanel<Passive_Income_Panel>(canvas_, "PassiveIncome"); }

  Scriptable_Object_Holder* holder_ = nullptr;
  std::shared_ptr<Game_Settings> settings_;
  engine::GameObject* canvas_ = nullptr;
  engine::GameObject* king_ = nullptr;
};

}  // namespace thornveil::testing
