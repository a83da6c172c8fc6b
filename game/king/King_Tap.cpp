/*
 * Answers a tap on the king by moving the goods on the floor into storage. OnKingTap glides the
 * camera, opens waiting offline income, and then either offers a doubled collection through a
 * panel or calls OnTap, which moves the goods, sends icons flying and raises onTapEvent. Panels
 * are reached through callbacks that may run later, so these hold a handle to the king and look
 * the panel up again. A debug build can also collect by itself on a one-second tick.
 */
#include "game/king/King_Tap.hpp"

#include <array>

#include "engine/device/Device.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/IsPassMinimumResource.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/DoublePileResourcesPanel.hpp"
#include "game/king/Passive_Income_Panel.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/panels/Lower_Panel.hpp"
#include "game/presentation/flow/One_Second_Coroutine.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/hud/Resource_Bar.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Touch_Tap.hpp"

namespace thornveil {

using namespace engine;
using PanelType = PanelSpawner::PanelType;

Event<>& King_Tap::onKingTapNoPiles() {
  static Event<> e;
  return e;
}
Event<>& King_Tap::onTapEvent() {
  static Event<> e;
  return e;
}

namespace {

Save::Data* World() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}

// Runs after pending asset loads; at once when nothing tracks them.
void AfterLoads(std::function<void()> callback) {
  if (AddressableLoading::Instance)
    AddressableLoading::Instance->WaitForLoad(std::move(callback));
  else
    callback();
}

// An index past the end gives null, so a short list costs an icon its picture instead of causing a
// read out of range.
SpritePtr FlyingSprite(const std::vector<SpritePtr>& sprites, std::size_t index) {
  return index < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace

void King_Tap::Awake() {
  subs_ += Touch_Tap::onKingTap.Subscribe([this](GameObject* tapped) { OnKingTap(tapped); });
  subs_ += Scene_Events::onWhatNewAutoOpenPassiveIncomePanel.Subscribe([this] { OnAutoOpenPassiveIncomePanel(); });
  subs_ += Scene_Events::onMoreGamesAutoOpenPassiveIncomePanel.Subscribe([this] { OnAutoOpenPassiveIncomePanel(); });
  if (Device::Facts().isDebugBuild)
    subs_ += One_Second_Coroutine::onOneSecondPass().Subscribe([this] { OnOneSecondPass(); });
}

void King_Tap::OnDestroy() { subs_.Clear(); }

// With isWholeTap the callback replays a full king tap; that tap calls back here with false, which
// opens the panel, so the recursion ends after one round.
void King_Tap::OpenPassiveIncomeWhenWaiting(bool isWholeTap) {
  if (!PanelSpawner::Instance) return;
  Handle<King_Tap> self(this);
  PanelSpawner::Instance->Spawn(PanelType::PassiveIncome, [self, isWholeTap] {
    Passive_Income_Panel* panel = Passive_Income_Panel::Instance.Get();
    if (!self || !panel || !panel->IsShowSpecialKingPiles()) return;
    // The wait for loads may outlast the king or the panel, so both are checked again inside.
    AfterLoads([self, isWholeTap] {
      if (!self) return;
      if (isWholeTap) {
        self->OnKingTap(nullptr);
      } else if (Passive_Income_Panel* p = Passive_Income_Panel::Instance.Get()) {
        p->OpenPassiveIncomePanel();
      }
    });
  });
}

void King_Tap::OnKingTap(GameObject* /*tapped*/) {
  const glm::vec3 at = transform().Position();
  if (Camera_Lerp_To_Target::Instance) Camera_Lerp_To_Target::Instance->LerpTo(at, 1.0f);
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayWorkerResponse(at);
  // Comes before the floor is read, so waiting offline income opens even when no goods lie at the
  // throne.
  OpenPassiveIncomeWhenWaiting(false);

  Save::Data* w = World();
  if (!w) return;
  Inventory& inventory = w->inventory;
  const int marble = inventory.copper_Inventory.FloorAmount();
  const int food = inventory.food_Inventory.FloorAmount();
  const int gem = inventory.gem_Inventory.FloorAmount();
  const int stone = inventory.stone_Inventory.FloorAmount();
  const int wood = inventory.wood_Inventory.FloorAmount();
  const int bean = inventory.bean_Inventory.FloorAmount();
  // Food and wood are left out: on their own they do not bring up the additional currency bars.
  if (Resource_Bar::Instance && (marble > 0 || gem > 0 || stone > 0 || bean > 0))
    Resource_Bar::Instance->OnAdditionalCurrencyBarGain();
  // An empty floor ends the tap here with its own event; OnTap is not reached and onTapEvent is
  // not raised.
  if (marble <= 0 && food <= 0 && gem <= 0 && stone <= 0 && wood <= 0 && bean <= 0) {
    onKingTapNoPiles().Raise();
    return;
  }
  const int workers = w->save_Workers.GetWorkerCount();
  if (Lower_Panel::Instance) Lower_Panel::Instance->ShowUpperBarForFirstTime();
  // Without a spawner, or an offer that cannot be made or does not apply, the floor is
  // collected at once: a tap never leaves the piles at the throne.
  if (!PanelSpawner::Instance) {
    OnTap(false);
    return;
  }
  Handle<King_Tap> self(this);
  // The amounts are copied at the moment of the tap and serve only the offer. OnTap takes what
  // lies on the floor when it runs, so goods that arrive in between are collected too.
  PanelSpawner::Instance->Spawn(PanelType::DoublePileResources, [self, food, wood, stone, marble, gem, bean, workers] {
    if (!self) return;
    DoublePileResourcesPanel* offer = DoublePileResourcesPanel::Instance.Get();
    if (offer && IsPassMinimumResource::IsDoublePileResourcePass(food, wood, stone, marble, gem, bean, workers)) {
      offer->SetupKingTap(self.Get());
      AfterLoads([self, food, wood, stone, marble, gem, bean] {
        DoublePileResourcesPanel* p = DoublePileResourcesPanel::Instance.Get();
        if (p) {
          p->Open(food, wood, stone, marble, gem, bean);
        } else if (self) {
          self->OnTap(false);
        }
      });
      return;
    }
    self->OnTap(false);
  });
}

void King_Tap::OnTap(bool isDouble) {
  Save::Data* w = World();
  if (!w) return;
  Scriptable_Object_Holder* holder = DataHolder::Data();
  int multiplier = 1;
  // With a rewarded-ad multiplier of 3 a doubled collection uses 2 × 3 = 6; without the holder it
  // uses 2.
  if (isDouble) multiplier = 2 * (holder ? holder->RewardedAdMultiplier() : 1);
  Inventory& inventory = w->inventory;
  // Every currency is moved before an effect starts; the returned amounts later decide whether the
  // sound plays and whether gems fly.
  const int marble = inventory.FloorToStorage(multiplier, CurrencyType::Marble);
  const int food = inventory.FloorToStorage(multiplier, CurrencyType::Food);
  const int gem = inventory.FloorToStorage(multiplier, CurrencyType::Gem);
  const int stone = inventory.FloorToStorage(multiplier, CurrencyType::Stone);
  const int wood = inventory.FloorToStorage(multiplier, CurrencyType::Wood);
  const int bean = inventory.FloorToStorage(multiplier, CurrencyType::Bean);

  glm::vec3 start = transform().Position();
  // Icons start at the king's place on the screen; without a camera the world position is passed
  // on unchanged.
  if (Camera* camera = holder ? holder->Camera() : nullptr) start = camera->WorldToScreenPoint(start);

  // A copy of the saved pile counts, which are kept apart from the floor amounts just moved and
  // set the count passed with each pile's icon.
  const Save_Piles piles = w->save_Piles;
  if (FlyEffectController* fly = FlyEffectController::Instance.Get()) {
    const std::vector<SpritePtr> sprites = holder ? holder->FlyingSprites() : std::vector<SpritePtr>{};
    // The first argument is an index into the flying sprites, and a count below 1 sends nothing: 4
    // carrots and no meat fire index 0 with 4 and skip index 1.
    auto specific = [&](std::size_t icon, int count, CurrencyType currency) {
      if (count >= 1) fly->FireSpecificIcon(FlyingSprite(sprites, icon), start, static_cast<float>(count), currency);
    };
    if (piles.copper >= 1) fly->FireParticle(start, static_cast<float>(piles.copper), CurrencyType::Marble);
    specific(0, piles.carrot, CurrencyType::Food);
    specific(1, piles.meat, CurrencyType::Food);
    specific(2, piles.tomato, CurrencyType::Food);
    // Gems have no pile count here, so the amount returned by the move is used instead.
    if (gem >= 1) fly->FireParticle(start, static_cast<float>(gem), CurrencyType::Gem);
    specific(3, piles.stone, CurrencyType::Stone);
    specific(4, piles.wood, CurrencyType::Wood);
    specific(7, piles.bean, CurrencyType::Bean);
  }
  if ((marble > 0 || food > 0 || gem > 0 || stone > 0 || wood > 0 || bean > 0) && SFX_Controller::Instance)
    SFX_Controller::Instance->PlayKingTap();
  // Raised after the move, so listeners read the new floor, and raised even when nothing was
  // moved. Listeners run before the pile counts are emptied, and the save is fetched afresh after
  // them.
  onTapEvent().Raise();
  // Emptied whether or not icons flew, so the next tap never flies stale counts.
  if (Save::Data* again = World()) again->save_Piles = Save_Piles{};
}

void King_Tap::OnAutoOpenPassiveIncomePanel() { OpenPassiveIncomeWhenWaiting(true); }

// Subscribed in debug builds only. It counts ticks while automatic ordering is on and collects on
// the tick that reaches the hint time: with 15, on the fifteenth. Calling OnTap directly skips the
// camera glide, the offer and the offline income. A tap by hand does not reset the count.
void King_Tap::OnOneSecondPass() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Game_Settings* settings = holder ? holder->GameSetting.get() : nullptr;
  if (!settings || !settings->gameSettingData.isAutomaticOrder) return;
  ++_delayCount;
  if (settings->kingTapHintTimer <= static_cast<float>(_delayCount)) {
    OnTap(false);
    _delayCount = 0;
  }
}

}  // namespace thornveil
