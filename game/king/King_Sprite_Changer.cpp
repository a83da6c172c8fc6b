/*
 * Keeps the pile picture, the king's animation and the collect bubble in step with the floor total
 * and with waiting offline income. Events subscribed in Awake lead to OnResourceChanged, which
 * turns the total into a tier; a tier of 1 or more excites the king and starts a countdown that
 * Update ends by showing the bubble. The offline income display uses the same bubble with another
 * icon, and while that icon is on, an empty floor leaves bubble and animation alone.
 */
#include "game/king/King_Sprite_Changer.hpp"

#include <algorithm>

#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Save_Work_Lists.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/king/King_Tap.hpp"
#include "game/king/Passive_Income_Panel.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using namespace engine;

Event<>& King_Sprite_Changer::onResourceChanged() {
  static Event<> e;
  return e;
}
Event<>& King_Sprite_Changer::onPassiveIncomePopUp() {
  static Event<> e;
  return e;
}

namespace {

Save::Data* World() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}

void SetActive(const Handle<GameObject>& o, bool active) {
  if (GameObject* g = o.Get()) g->SetActive(active);
}

}  // namespace

void King_Sprite_Changer::Awake() {
  SetActive(objPassiveIncomeHintIcon, false);
  subs_ += Inventory::onStoreResource.Subscribe([this] { OnResourceChanged(); });
  subs_ += Save::onResetSave.Subscribe([this] { OnResourceChanged(); });
  subs_ += King_Tap::onTapEvent().Subscribe([this] { OnKingTap(); });
  subs_ += Passive_Income_Panel::onPileChange().Subscribe([this](bool isShow) { OnPassiveIncomePileChanged(isShow); });
  subs_ += Cutscene::onEndCutscene().Subscribe([this] { OnEndCutscene(); });
  subs_ += Dailyman_Text_Hint::onKingSpeechDone().Subscribe([this] { OnKingSpeechDone(); });
  subs_ += World_Controller::onInit().Subscribe([this] { OnGameStart(); });
}

void King_Sprite_Changer::OnDestroy() { subs_.Clear(); }

// A key asked for during a world switch is dropped, not kept for later.
void King_Sprite_Changer::SetKey(int key) {
  if (Play_Scene_Controller::isCameraZoomWorldSwitching) return;
  if (Animator* a = kingAnim.Get()) a->SetInteger("key", key);
}

// An unset bubble or animator is no obstacle; a visible bubble or a key above 0 is.
bool King_Sprite_Changer::IsReadyToShowVIP() const {
  if (const GameObject* bubble = objCollectBubble.Get(); bubble && bubble->ActiveInHierarchy()) return false;
  if (const Animator* a = kingAnim.Get(); a && a->GetInteger("key") > 0) return false;
  return true;
}

void King_Sprite_Changer::OnResourceChanged() {
  currentTier_ = 0;
  Scriptable_Object_Holder* holder = DataHolder::Data();
  Save::Data* w = World();
  if (!holder || !w) return;
  const int total = w->inventory.GetOnTheFloorResource();
  if (holder->GameSetting) {
    const std::vector<int>& tiers = holder->GameSetting->gameSettingData.totalResourcesAmountTiers;
    // Counts the thresholds reached and stops at the first one missed, so they must ascend: with
    // 1, 10, 50 and a total of 12 the tier becomes 2 and picks sprites[2]. A null picture is
    // passed over without being counted.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      if (!sprites[i]) continue;
      if (i >= tiers.size() || total < tiers[i]) break;
      ++currentTier_;
    }
  }
  // No pictures: nothing to show, and the tier stays 0 rather than indexing an empty list.
  if (sprites.empty()) {
    currentTier_ = 0;
    if (SpriteRenderer* r = spriteRenderer.Get()) r->spriteKey.clear();
  } else {
    // With every threshold reached the count is one past the last index: 6 pictures and 6
    // thresholds give 6, clamped to 5.
    currentTier_ = std::clamp(currentTier_, 0, static_cast<int>(sprites.size()) - 1);
    if (SpriteRenderer* r = spriteRenderer.Get()) {
      const SpritePtr& s = sprites[currentTier_];
      r->spriteKey = s ? (s->name.empty() ? s->key : s->name) : std::string();
    }
  }
  if (currentTier_ >= 1) {
    SetKey(2);
    // A running countdown is left alone; restarting it here would put the bubble off again with
    // each delivery.
    if (!hintRunning_) StartHint();
  } else if (GameObject* icon = objPassiveIncomeHintIcon.Get(); icon && !icon->ActiveSelf()) {
    // Reached only while the offline income icon's own flag is off, so an empty floor cannot hide
    // a bubble that announces offline income.
    SetActive(objCollectBubble, false);
    SetKey(0);
  }
  onResourceChanged().Raise();
}

void King_Sprite_Changer::StartHint() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const float timer = holder && holder->GameSetting ? holder->GameSetting->kingTapHintTimer : DEFAULT_HINT_TIMER;
  // With the default of 15 this waits 15 once a cutscene has ended, and 15 + 15 + 5 = 35
  // otherwise.
  _hintTimer = _isCutsceneEnd ? timer : timer + (timer + CUTSCENE_PLUS_TIMING);
  hintRunning_ = true;
}

void King_Sprite_Changer::StopHint() { hintRunning_ = false; }

void King_Sprite_Changer::Update() {
  if (!hintRunning_) return;
  _hintTimer = TimerUpdate::Update(_hintTimer, 1.0f);
  if (_hintTimer > 0.0f) return;
  SetActive(objCollectBubble, true);
  SetActive(objNormalHintIcon, true);
  SetActive(objPassiveIncomeHintIcon, false);
  hintRunning_ = false;
}

void King_Sprite_Changer::OnPassiveIncomePileChanged(bool isShow) {
  if (SpriteRenderer* r = spriteRenderer.Get()) r->SetEnabled(!isShow);
  SetActive(objPassiveIncomePiles, isShow);
  if (isShow) {
    PassiveIncomeReady();
  } else {
    SetKey(0);
    SetActive(objCollectBubble, false);
    // Must be off before the refresh below, which leaves bubble and animation alone while this
    // icon is on.
    SetActive(objPassiveIncomeHintIcon, false);
    OnResourceChanged();
  }
  // Cleared last, so a countdown started by the refresh above still gets the wait chosen by the
  // old flag.
  _isCutsceneEnd = false;
}

void King_Sprite_Changer::PassiveIncomeReady() {
  // A countdown left running would end in Update by swapping the offline icon for the normal one.
  StopHint();
  SetKey(2);
  SetActive(objCollectBubble, true);
  SetActive(objNormalHintIcon, false);
  SetActive(objPassiveIncomeHintIcon, true);
  onPassiveIncomePopUp().Raise();
}

void King_Sprite_Changer::OnKingTap() { StopHint(); }

void King_Sprite_Changer::OnKingSpeechDone() {
  // Switched off and on so the bubble's appearance plays again after the speech bubble closed.
  GameObject* bubble = objCollectBubble.Get();
  if (!bubble || !bubble->ActiveInHierarchy()) return;
  bubble->SetActive(false);
  bubble->SetActive(true);
}

void King_Sprite_Changer::OnEndCutscene() {
  // Set before the refresh, so a countdown started there gets the short wait; one already running
  // keeps its time.
  _isCutsceneEnd = true;
  OnResourceChanged();
}

void King_Sprite_Changer::OnGameStart() {
  Save::Data* w = World();
  if (!DataHolder::Data() || !w) return;
  Inventory& inventory = w->inventory;
  Save_Piles& piles = w->save_Piles;
  // The sum is formed in long long before Saturate returns it to an int, so a large reward cannot
  // overflow the count.
  auto grow = [](int& count, int by) { count = Inventory::Saturate(static_cast<long long>(count) + by); };
  if (const int food = Save_Work_Lists::foodOfflineReward; food >= 1) {
    inventory.FloorStore(food, CurrencyType::Food);
    // Food is split evenly over three piles, with at least 1 each: 7 lays 7 on the floor and adds
    // 2 to each pile, while 1 still adds 1 to each. King_Tap uses the pile counts for its flying
    // icons, not for the amount stored.
    const int each = std::max(1, food / FOOD_PILE_TYPE_AMOUNT);
    grow(piles.tomato, each);
    grow(piles.carrot, each);
    grow(piles.meat, each);
  }
  if (const int wood = Save_Work_Lists::woodOfflineReward; wood >= 1) {
    inventory.FloorStore(wood, CurrencyType::Wood);
    grow(piles.wood, wood);
  }
  if (const int stone = Save_Work_Lists::stoneOfflineReward; stone >= 1) {
    inventory.FloorStore(stone, CurrencyType::Stone);
    grow(piles.stone, stone);
  }
  if (const int marble = Save_Work_Lists::marbleOfflineReward; marble >= 1) {
    inventory.FloorStore(marble, CurrencyType::Marble);
    grow(piles.copper, marble);
  }
  if (const int bean = Save_Work_Lists::beanOfflineReward; bean >= 1) {
    inventory.FloorStore(bean, CurrencyType::Bean);
    grow(piles.bean, bean);
  }
}

}  // namespace thornveil
