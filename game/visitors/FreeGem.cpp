/*
 * Runs a built totem through its cycle of offering, paying and resting. Refresh is the hub: the
 * start, a change of the site's sprite, a paid claim, the end of a snooze and the end of a
 * cooldown all lead to it, and it works out the visible parts afresh from the site and the save. A
 * tap opens the gem panel or, when nothing can be claimed, the shop. OnRewardGranted spends the
 * claim and sets the cooldown, which FreeGemInventory counts down until its event brings the totem
 * back here. The upgrade purchase has its own path, which ends the rest at once.
 */
#include "game/visitors/FreeGem.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/json/Json.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/log/Log.hpp"
#include "game/buildings/Hotspring.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/visitors/FreeGemInventory.hpp"
#include "game/visitors/FreeGemPanel.hpp"
#include "game/visitors/GemTotemUpgradeSpawner.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

namespace {
using Reduction = BubbleReductionInventory::ReductionType;
using HintType = hint_tutorial::HintType;

bool IsHintDone(const Save& save) {
  const auto& done = save.hintTutorialInventory.doneHintTypes;
  return std::find(done.begin(), done.end(), HintType::FreeGemTotem) != done.end();
}

// A null sprite leaves the renderer's present look in place.
void ShowLook(const engine::Handle<engine::SpriteRenderer>& renderer, const engine::SpritePtr& sprite) {
  if (engine::SpriteRenderer* r = renderer.Get(); r && sprite) r->ShowSprite(sprite.get());
}

void GlideTo(glm::vec3 at) {
  if (Camera_Lerp_To_Target* cam = Camera_Lerp_To_Target::Instance.Get()) cam->LerpTo(at, 1.0f);
}

Save::Data* CurrentWorld() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

// Start runs Sanitize, which cuts saved cooldowns to LONGEST_COOLDOWN. If the rest without the
// upgrade were longer than that, each load would shorten it, so the two constants must change
// together.
static_assert(FreeGem::NOT_BOUGHT_IAP_CD == FreeGemInventory::LONGEST_COOLDOWN);

std::string FreeGem::SiteUid() const {
  const Object_Resources* site = _objectResource.Get();
  return site ? site->UID() : std::string();
}

FreeGemData* FreeGem::SaveDatabase() {
  Save::Data* world = CurrentWorld();
  const std::string uid = SiteUid();
  if (!world || uid.empty()) return nullptr;
  if (FreeGemData* data = world->freeGemInventory.GetData(uid)) return data;
  return &world->freeGemInventory.AddData(uid, _maxAdWatchAmount);
}

bool FreeGem::IsReady() const {
  const Object_Resources* site = _objectResource.Get();
  // The building site being dead is what counts as the totem being built.
  return site && site->IsDead();
}

bool FreeGem::IsReachMaximumAdPerDay() { return Ads::IsMaximumAdWatchToday || IsClaimUsedUp(); }

bool FreeGem::IsClaimUsedUp() {
  // Asking can itself add the record. A new one holds 0 claims, below the maximum of 1, so a new
  // totem starts with its claim open.
  const FreeGemData* data = SaveDatabase();
  return !data || data->adWatchAmount >= GetMaximumAdPerDay();
}

bool FreeGem::IsBoughtIAP() {
  const Save* save = SaveStatic::Save();
  // Ownership is looked up by the upgrade's uid constant, while OnIAPBought matches the granted
  // product against its sku constant.
  return save && save->iap_Inventory.IsBought(SettingConst::GEM_TOTEM_UPGRADE_UID());
}

std::string FreeGem::GetLocalizeHeader() const {
  if (_freeGemType != FreeGemType::Totem) return {};
  return engine::Localization::GetTranslation("totem_free_gem_header");
}

std::string FreeGem::GetLocalizeDescription() const {
  if (_freeGemType != FreeGemType::Totem) return {};
  const std::string gemName =
      "<color=#FF99FF>" + engine::Localization::GetTranslation("inventory_resource_name_gem") + "</color>";
  // The amount follows the upgrade: 100 gems with it, 10 without.
  return engine::Localization::Format(engine::Localization::GetTranslation("totem_free_gem_desc"),
                                      {std::to_string(GetGemsAmount()), gemName});
}

void FreeGem::Start() {
  // Mends the whole world's list, not just this totem's record, and does so before the first
  // Refresh decides anything from it.
  if (Save::Data* world = CurrentWorld()) world->freeGemInventory.Sanitize();
  subs_ += Touch_Tap::onFreeGemBubbleTap.Subscribe([this](engine::GameObject* o) { OnFreeGemBubbleTap(o); });
  subs_ += BubbleReductionInventory::onTimeOutUID.Subscribe(
      [this](const std::string& uid, Reduction type) { OnBubbleReductionTimeOutUID(uid, type); });
  subs_ += onProductGranted.Subscribe([this](const std::string& sku) { OnIAPBought(sku); });
  subs_ += FreeGemInventory::onCooldownEnd().Subscribe(
      [this](const std::string& uid) { FreeGemInventory_onCooldownEnd(uid); });
  if (Object_Resources* site = _objectResource.Get())
    subs_ += site->onSpriteChange.Subscribe([this](engine::SpritePtr, int) { Refresh(); });
  // Covers a site that was already built before the sprite subscription above was made.
  Refresh();
}

// The handlers capture `this`, so they must be dropped before the totem goes away.
void FreeGem::OnDestroy() { subs_ = {}; }

void FreeGem::Refresh() {
  const bool ready = IsReady();
  SetShown(_tapListenerObject, ready);
  Save::Data* world = CurrentWorld();
  const bool snoozed = world && world->bubbleReductionInventory.GetData(SiteUid(), Reduction::FreeGemTotem);
  // The order of the tests matters: on an unbuilt site the claim is never asked for, so Refresh
  // adds no save record for it.
  SetShown(_bubbleObject, !snoozed && ready && !IsReachMaximumAdPerDay());
  // Called before the early return because an unbuilt site still needs its shadow hidden.
  SpriteUpdate(false);
  if (!ready) return;
  ShowFirstTimeHint();
  onGemTotemHad.Raise(transform().Position());
}

void FreeGem::ShowFirstTimeHint() {
  Save* save = SaveStatic::Save();
  HintTutorial* hints = HintTutorial::Instance.Get();
  // Refresh comes here again and again, so a hint of this type that is already up stops a second
  // one and keeps the camera from being pulled back. Showing the hint does not mark it done; the
  // tap does.
  if (!save || !hints || IsHintDone(*save) || hints->IsAlreadyHadSameHintType(HintType::FreeGemTotem)) return;
  const glm::vec3 at = transform().Position() + glm::vec3(0.0f, 0.0f, HEIGHT_OFFSET);
  hints->ShowInWorld(at, HintType::FreeGemTotem);
  GlideTo(at);
  if (Camera_Lerp_Zoom* zoom = Camera_Lerp_Zoom::Instance.Get()) zoom->Zoom(HINT_ZOOM, HINT_ZOOM_LERP_TIMER);
}

// Sets the looks from two questions: is the totem upgraded, and is its claim used up.
// `isFromUpgrade` is true just for the call made at the moment of purchase, when the totem must
// look gilded and awake.
void FreeGem::SpriteUpdate(bool isFromUpgrade) {
  const bool ready = IsReady();
  SetShown(_shadowObject, ready);
  if (!ready) return;
  const bool bought = IsBoughtIAP();
  // The flag forces the gilded look even if the purchase record does not yet say bought.
  upgradedLook_ = isFromUpgrade || bought;
  const bool usedUp = IsReachMaximumAdPerDay();
  ShowLook(_baseRenderer, upgradedLook_ ? _baseSprite : _baseFreeSprite);
  // A resting totem without the upgrade keeps its plain sprite; with the upgrade it takes the
  // cooldown sprite.
  ShowLook(_totemRenderer, usedUp && bought ? _totemCooldownSprite : upgradedLook_ ? _totemSprite : _totemFreeSprite);
  if (engine::Animator* anim = _totemAnimation.Get()) anim->SetEnabled(upgradedLook_);
  if (engine::GameObject* effect = _particleObject.Get()) {
    glm::vec3 p = effect->transform().LocalPosition();
    // The effect sits at 6.75 on an upgraded totem and at 5.5 on a plain one. Just y changes, so
    // its x and z stay as placed.
    p.y = upgradedLook_ ? BOUGHT_FIRE_Y : NOT_BOUGHT_FIRE_Y;
    effect->transform().SetLocalPosition(p);
    // The effect marks a resting totem, so it stays off during the purchase call.
    effect->SetActive(!isFromUpgrade && usedUp);
  }
  SetShown(_firePulseObject, !isFromUpgrade && bought && usedUp);
}

void FreeGem::OnRewardGranted() {
  SetShown(_bubbleObject, false);
  if (FreeGemData* data = SaveDatabase()) {
    data->adWatchAmount += 1;
    // With a maximum of 1, the first claim takes the count from 0 to 1 and starts the rest: 36000
    // with the upgrade, 86400 without. The cooldown must be set together with the count, because
    // OnTimePass frees a counted claim as soon as it finds no time left.
    if (data->adWatchAmount >= GetMaximumAdPerDay()) data->cooldown = IsBoughtIAP() ? BOUGHT_IAP_CD : NOT_BOUGHT_IAP_CD;
  }
  Refresh();
}

void FreeGem::BubbleReduction() {
  // The snooze is stored under the site's uid, so Refresh keeps the bubble hidden until the
  // timeout event for that uid. The tap area stays on, and the totem can still be tapped
  // meanwhile.
  if (Save::Data* world = CurrentWorld()) world->bubbleReductionInventory.Add(SiteUid(), Reduction::FreeGemTotem, 0.0f);
  SetShown(_bubbleObject, false);
}

void FreeGem::OnFreeGemBubbleTap(engine::GameObject* tapObject) {
  // Every totem hears every tap, so each one answers for its own tap object alone.
  if (!tapObject || tapObject != _tapListenerObject.Get() || !tapObject->ActiveInHierarchy()) return;
  if (HintTutorial* hints = HintTutorial::Instance.Get()) {
    Save* save = SaveStatic::Save();
    // Marked done if the hint was really up, and at most once, so the saved list gets no
    // duplicate.
    if (save && hints->IsAlreadyHadSameHintType(HintType::FreeGemTotem) && !IsHintDone(*save))
      save->hintTutorialInventory.doneHintTypes.push_back(HintType::FreeGemTotem);
    hints->DeleteHint(HintType::FreeGemTotem);
  }
  GlideTo(transform().Position() + glm::vec3(0.0f, 0.0f, _tapFocusOffset));
  if (IsReachMaximumAdPerDay()) {
    const FreeGemData* data = SaveDatabase();
    if (ToastMessage::Instance)
      ToastMessage::Instance->Show(
          engine::Localization::Format(engine::Localization::GetTranslation("available_in"),
                                       {Get_Timer_By_Second::GetTimerText(data ? data->cooldown : 0.0f, false)}));
    OpenShopOnGemSection();
    return;
  }
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  // The callback holds a handle instead of `this`, so a totem destroyed before the panel is ready
  // is simply skipped.
  spawner->Spawn(PanelSpawner::PanelType::FreeGem, [handle = engine::Handle<FreeGem>(this)] {
    FreeGem* self = handle.Get();
    FreeGemPanel* panel = FreeGemPanel::Instance.Get();
    if (!self || !panel) return;
    panel->Setup(self->GetLocalizeHeader(), self->GetLocalizeDescription(), self);
    panel->ShowPanel();
  });
}

void FreeGem::OpenShopOnGemSection() {
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::Shop, [] {
    // With a loader present the scroll request waits until loading is done; without one it is
    // raised at once.
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad([] { onGoToGemSection.Raise(); });
    else
      onGoToGemSection.Raise();
  });
}

void FreeGem::OnBubbleReductionTimeOutUID(const std::string& uid, Reduction type) {
  if (type == Reduction::FreeGemTotem && uid == SiteUid()) Refresh();
}

void FreeGem::OnIAPBought(const std::string& sku) {
  // A totem still unbuilt at the purchase needs nothing here: once built, its Refresh reads the
  // purchase record and shows the upgraded look.
  if (sku != SettingConst::GEM_TOTEM_UPGRADE_SKU() || !IsReady()) return;
  if (FreeGemData* data = SaveDatabase()) {
    // The upgrade ends a rest in progress: a totem with 50000 left goes straight to 0 and can be
    // claimed again. This must precede SpriteUpdate, which reads the claim.
    data->cooldown = 0.0f;
    data->adWatchAmount = 0;
  }
  SpriteUpdate(true);
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayStateChange(transform().Position());
  // A snooze left in the save would hide the bubble again at the next Refresh.
  if (Save::Data* world = CurrentWorld())
    world->bubbleReductionInventory.Remove(SiteUid(), Reduction::FreeGemTotem, false);
  SetShown(_bubbleObject, true);
}

void FreeGem::WriteSummary(engine::json::Writer& w) {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  const Save* save = SaveStatic::Save();
  w.Key("hotspring");
  const Hotspring* spring = engine ? engine->FindObjectOfType<Hotspring>() : nullptr;
  if (!spring) {
    // The key is written even without a hotspring, so its value is null rather than absent.
    w.Null();
  } else {
    const House_Queue* queue = spring->gameObject().GetComponent<House_Queue>();
    w.BeginObject();
    w.Key("revealed");
    w.Bool(save && save->isHotspringReveal);
    w.Key("bought");
    w.Bool(spring->IsBought());
    w.Key("building");
    w.Bool(spring->isBoughtAnimationStillUsing);
    w.Key("queueUsers");
    w.Int(queue ? static_cast<long long>(queue->UsingWorkers().size()) : 0);
    w.EndObject();
  }
  w.Key("totems");
  w.BeginArray();
  if (engine)
    for (FreeGem* totem : engine->FindObjectsOfType<FreeGem>()) {
      if (!totem->_objectResource) continue;
      // Like any lookup through SaveDatabase, this adds a record for a totem that has none yet.
      const FreeGemData* data = totem->SaveDatabase();
      w.BeginObject();
      w.Key("built");
      w.Bool(totem->IsReady());
      w.Key("claims");
      w.Int(data ? data->adWatchAmount : 0);
      w.Key("cooldown");
      w.Double(data ? data->cooldown : 0.0);
      w.Key("upgraded");
      w.Bool(IsBoughtIAP());
      w.Key("bubble");
      w.Bool(totem->IsBubbleShown());
      w.EndObject();
    }
  w.EndArray();
  w.Key("merchant");
  const GemTotemUpgradeSpawner* spawner = GemTotemUpgradeSpawner::Instance.Get();
  // Without a spawner the merchant is reported as idle.
  const GemTotemUpgradeSpawner::State state = spawner ? spawner->GetState() : GemTotemUpgradeSpawner::State::Idle;
  w.BeginObject();
  w.Key("state");
  w.String(state == GemTotemUpgradeSpawner::State::Waiting   ? "waiting"
           : state == GemTotemUpgradeSpawner::State::Walking ? "walking"
                                                             : "idle");
  w.Key("dismissals");
  w.Int(GemTotemUpgradeSpawner::Dismissals());
  w.EndObject();
}

// The uid is not compared, so each totem refreshes when any totem's rest ends.
void FreeGem::FreeGemInventory_onCooldownEnd(const std::string&) { Refresh(); }

}  // namespace thornveil
