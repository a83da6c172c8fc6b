#pragma once
// A running game with the village screen's speed toggle, its offer hint, the speed object and a
// panel spawner that knows both double-speed panels and the shop's offer panels, over a save
// with enough workers.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/ui/Ui.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Shop_Offer_Templates.hpp"
#include "game/scenes/Speed_Templates.hpp"
#include "game/shop/DoubleSpeedOffer.hpp"
#include "game/shop/FreeDoubleSpeedBoostPanel.hpp"
#include "game/shop/FreeDoubleSpeedBoostStackPanel.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/shop/IAP_Speed_Toggle.hpp"
#include "game/shop/Speed.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil::testing {

class SpeedScene : public PlayScene {
 protected:
  static constexpr int WORKERS_FOR_OFFER = 3;
  static constexpr const char* OFFER = SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID;
  static constexpr const char* NORMAL = SettingConst::DOUBLE_SPEED_NORMAL_PRICE_UID;

  SpeedScene() {
    GameSettingData& s = holder_->GameSetting->gameSettingData;
    s.iapSpeedBoostMultiplier = 2.0f;
    s.wisemanSuperSpeedMultiplier = 2.0f;
    s.wisemanSuperSpeedTimer = 600.0f;
    s.workerAmountToSpawnDoubleSpeedMan = WORKERS_FOR_OFFER;
    auto db = std::make_shared<Game_Database>();
    auto product = [&](const char* uid, const char* sku, int gems) {
      IAP_Other_Data d;
      d.uid = uid;
      d.sku = sku;
      IAP_Pack_Data::Data reward;
      reward.currency = CurrencyType::Gem;
      reward.costOrReward = gems;
      d.datas = {reward};
      db->iap_Other_Datas.push_back(d);
    };
    product(OFFER, SettingConst::DOUBLE_SPEED_OFFER_PRICE_SKU, 100);
    product(NORMAL, SettingConst::DOUBLE_SPEED_NORMAL_PRICE_SKU, 250);
    holder_->GameDatabase = db;
    hints_ += IAP_Speed_Toggle::onDoubleSpeedHint.Subscribe([this](bool show) { hints.push_back(show); });
  }

  // A game whose player left secondsAway ago, with that many workers in the world.
  static Save Game(int workers, double secondsAway = 0.0) {
    Save s = RunningGame(secondsAway);
    s.GetWorldData(0)->save_Workers.datas.assign(static_cast<std::size_t>(workers), Save_Workers::Data{});
    for (auto& d : s.GetWorldData(0)->save_Workers.datas) d.worker_Group_Type = worker_group::Classes::Woodcutter;
    return s;
  }
  static void TimeOutOffer(Save& s) {
    s.iap_Inventory.AddTimeOut(OFFER, 1.0f, false, false, false);
    s.iap_Inventory.OnTimePass(5.0f);
  }

  // The scene as a world scene has it; the world's start runs once everything is awake.
  void Start(Save save) {
    Open(std::move(save));
    engine::GameObject::Create("Loader")->AddComponent<GetAsset>();
    BuildScreen();
    WorldStart();
  }
  void BuildScreen() {
    engine::TemplateLibrary::Reset();
    Speed_Templates::RegisterTemplates();
    Shop_Offer_Templates::RegisterTemplates();
    canvas = engine::GameObject::Create("HudCanvas", nullptr, false);
    engine::RectTransform::Of(*canvas)->Stretch();
    canvas->AddComponent<engine::Canvas>();
    auto* spawner = canvas->AddComponent<PanelSpawner>();
    Speed_Templates::AddSpawnerEntries(*spawner);
    Shop_Offer_Templates::AddSpawnerEntries(*spawner);
    Speed_Templates::BuildToggle(*canvas);
    canvas->SetActive(true);
    speedObject = engine::GameObject::Create("Speed");
    speedObject->AddComponent<Speed>();
    StepFrames(1);
    toggle = IAP_Speed_Toggle::Instance.Get();
    offer = engine::Engine::Current().FindObjectsOfType<DoubleSpeedOffer>(true).front();
  }
  void WorldStart() {
    hints.clear();
    World_Controller::onInit().Raise();
    StepFrames(1);
  }
  // A restart: the village screen goes and comes back over the same save, the speed set anew.
  void Restart() {
    engine::Destroy(canvas);
    engine::Destroy(speedObject);
    StepFrames(1);
    Debugger::SetSpeedMultiplier(3.0f);  // whatever ran before
    BuildScreen();
    WorldStart();
  }

  static bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->ActiveInHierarchy(); }
  bool ToggleShown() const { return Shown(toggle->objsToggle.front()); }
  bool AdShown() const { return toggle->_adButton && toggle->_adButton->gameObject().ActiveInHierarchy(); }
  bool TimerShown() const { return Shown(toggle->_freeSpeedBoostTimerObject); }
  bool OnShown() const { return Shown(toggle->objsToggleOn.front()); }
  bool OffShown() const { return Shown(toggle->objsToggleOff.front()); }
  std::string TimerText() const { return toggle->_freeSpeedBoostTimerText->text(); }
  static float ClockSpeed() { return Game_Clock::Speed(); }

  static bool PanelOpen(Base_Panel* p) { return p && p->IsAnyPanelOpen() && !p->IsHidePending(); }
  // The panel spawner loads a template in a later frame.
  void LetPanelsLoad() { StepFrames(4); }

  engine::GameObject* canvas = nullptr;
  engine::GameObject* speedObject = nullptr;
  IAP_Speed_Toggle* toggle = nullptr;
  DoubleSpeedOffer* offer = nullptr;
  std::vector<bool> hints;
  engine::Subscriptions hints_;
};

}  // namespace thornveil::testing
