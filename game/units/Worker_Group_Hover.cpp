/*
 * Runs the order bubble over a worker group from offer to tap. OnActionOrderRequested stores the
 * request, borrows the pooled bubble object, lets ReadyToOrder choose icon and follow target, then
 * shows and tints the bubble; OnTap checks that the order can still be done and passes the request
 * to the openRequest hook. The stored request, proposed cost, current sprite and red flag are
 * shared state that later steps read to tell what the bubble stands for. World events, such as a
 * stored resource or another group's order, make the group decide again through
 * CheckIsReadyToOrder. The image, pivot and tap object are held only between SetupFromPooling and
 * CleanFromPooling.
 */
#include "game/units/Worker_Group_Hover.hpp"

#include <algorithm>

#include "engine/json/Json.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/bubbles/Bubble_Height.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/units/ClassChecker.hpp"
#include "game/units/Idle_Position.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Ads.hpp"
#include "game/units/Worker_Group_Hover_Tap_From_Worker.hpp"
#include "game/units/Worker_Group_Stamina.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/units/Worker_Temporary_Group.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/StumpController.hpp"

namespace thornveil {

namespace {

using C = worker_group::Classes;
using hint_tutorial::HintType;

// Key of the delayed show. Invoke and CancelInvoke have to use the same one, or a cancel would
// miss the pending call.
constexpr const char* WAIT_PORTAL_CUT_SCENE = "WaitPortalCutScene";
// The camera glides to a white bubble's group before its request opens.
constexpr float TAP_GLIDE_SECONDS = 1.0f;
constexpr float TAP_GLIDE_HEIGHT = 1.0f;
// Compared with a squared distance, so colours match when they lie less than 0.00001 apart. One
// channel off by 0.00002 gives 4e-10 and no longer counts as red.
constexpr float RED_MATCH_SQUARED = 1e-10f;

// Each call makes a separate sprite object, while IsIcon compares pointers. The sprites made in
// the constructor therefore have to be reused: a second one with the same atlas and name would not
// match.
engine::SpritePtr Icon(const char* atlas, const char* name) {
  return std::make_shared<engine::Sprite>(engine::Sprite{atlas, name});
}

Save::Data* World() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}

int WorldWorkerCount() {
  const Save::Data* world = World();
  return world ? world->save_Workers.GetWorkerCount() : 0;
}

float ColorDistanceSquared(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da;
}

bool IsHintDone(HintType type) {
  const Save* save = SaveStatic::Save();
  // Without a save a hint counts as done, so no hint is shown whose completion could not be
  // recorded.
  if (!save) return true;
  const auto& done = save->hintTutorialInventory.doneHintTypes;
  return std::find(done.begin(), done.end(), type) != done.end();
}

}  // namespace

Worker_Group_Hover::Worker_Group_Hover() {
  _spriteHunter = Icon("icons", "icon_class_hunter");
  _spriteHarvester = Icon("icons", "icon_class_harvester");
  _spriteWoodcutter = Icon("icons", "icon_class_woodcutter");
  _spriteBuilder = Icon("icons", "icon_class_builder");
  _spriteFarmer = Icon("icons", "icon_class_farmer");
  _spriteMiner = Icon("icons", "icon_class_miner");
  _spriteBuffCasterSpeed = Icon("icons", "icon_class_buff_caster_speed");
  _spriteBuffCasterDamage = Icon("icons", "icon_class_buff_caster_damage");
  _spriteDinoGathererStyle1 = Icon("icons", "icon_class_dino_gatherer_style_1");
  _spriteDinoHarvesterStyle1 = Icon("icons", "icon_class_dino_harvester_style_1");
  _spriteDinoFighterStyle2 = Icon("icons", "icon_class_dino_fighter_style_2");
  _spriteDinoGathererStyle2 = Icon("icons", "icon_class_dino_gatherer_style_2");
  _spriteDinoFighterStyle3 = Icon("icons", "icon_class_dino_fighter_style_3");
  _spriteDinoHarvesterStyle3 = Icon("icons", "icon_class_dino_harvester_style_3");
  _spriteRest = Icon("icons", "icon_unlock_stamina");
  _spriteHeal = Icon("emoji", "emoji_healer");
}

void Worker_Group_Hover::Awake() {
  // A group linked beforehand is kept; otherwise the one on the same game object is taken.
  if (!_workerGroup) _workerGroup = engine::Handle<Worker_Group>(gameObject().GetComponent<Worker_Group>());
  subscriptions_ += Touch_Tap::onWorkerGroupBubbleTap.Subscribe(
      [this](engine::GameObject* tapped) { OnWorkerGroupBubbleTap(tapped); });
  subscriptions_ +=
      Worker_Group_Hover_Tap_From_Worker::onWorkerTap.Subscribe([this](Worker_Group* g) { OnWorkerTap(g); });
  subscriptions_ += Object_Resources::onDead().Subscribe([this](Object_Resources* node) { OnResourceDead(node); });
  subscriptions_ +=
      Object_Resources::onCleaned().Subscribe([this](Object_Resources* node) { OnResourceCleaned(node); });
  subscriptions_ += Inventory::onStoreResource.Subscribe([this] { OnResourceStored(); });
  subscriptions_ += Scene_Events::onOrderOnResources.Subscribe(
      [this](Worker_Group* g, const std::vector<Object_Resources*>&, bool, bool, int, int, bool, bool,
             const std::vector<Object_Resources*>&, float, bool) { OnWorkOrdered(g); });
  subscriptions_ += Scene_Events::onOrderOnBeasts.Subscribe(
      [this](Worker_Group* g, const std::vector<Fight_Target*>&, float) { OnHuntOrdered(g); });
  subscriptions_ += Scene_Events::onHealing.Subscribe(
      [this](Worker_Group* g, const std::vector<Object_Resources*>&, bool, bool, int, int, bool, bool,
             const std::vector<Object_Resources*>&, float, bool) { OnHealOrdered(g); });
  subscriptions_ += Scene_Events::onWorkerCapacityChange.Subscribe([this] { OnWorkerAmountChanged(); });
  subscriptions_ += Scene_Events::onBuildingUpgrade.Subscribe([this] { OnBuildingUpgraded(); });
  // Starts hidden, with no bubble object borrowed; the first offer fetches one.
  TurnOffHover();
}

void Worker_Group_Hover::OnDestroy() {
  // The callbacks capture this object by raw pointer, so they have to be gone before it is. The
  // delayed show captures it too and is cancelled for the same reason.
  subscriptions_.Clear();
  CancelInvoke(WAIT_PORTAL_CUT_SCENE);
}

// Falls back to a component lookup when the handle is empty. The result can still be null, so
// callers test it before use.
Worker_Group* Worker_Group_Hover::WorkerGroup() const {
  if (Worker_Group* g = _workerGroup.Get()) return g;
  return gameObject().GetComponent<Worker_Group>();
}

// The flag remembers the last OnTap, so it counts only while the reorder mode is on; afterwards a
// leftover true has no effect.
bool Worker_Group_Hover::IsFromLogin() const { return Scene_Modes::isReorderNow && _isFromLogin; }

// ---------------------------------------------------------------- offering

void Worker_Group_Hover::OnActionOrderRequested(const Deck_Data::Step& step, int tier, bool isCleanUpStump,
                                                int farmTier, bool isHealing, int beastLv, const std::string& hint,
                                                bool isUpgrade, bool isMarble) {
  // The whole request is replaced, so no field of an earlier one survives. It is stored even if
  // the group turns out to be busy below, in which case no bubble appears.
  request = ReLogin_ReOrder_Data{step, tier, isCleanUpStump, farmTier, isHealing, beastLv, hint, isUpgrade, isMarble};
  hasRequest = true;
  // A price proposed for the request before belongs to it: the panel must not settle this one at it.
  _proposeCost.reset();
  Worker_Group* group = WorkerGroup();
  if (!group || !group->IsAllWorkersIdle()) return;
  // Has to come before ReadyToOrder, which looks for the follower on the borrowed object and
  // writes the icon into its image.
  group->GetBubbleObjectFromPool();
  ReadyToOrder();
  if (Play_Scene_Controller::isCameraZoomWorldSwitching) {
    // At most one delayed show may be pending, so a second request during the camera switch
    // replaces the first one's timer. WaitPortalCutScene checks again when it fires.
    CancelInvoke(WAIT_PORTAL_CUT_SCENE);
    Invoke(WAIT_PORTAL_CUT_SCENE, START_GAME_WAIT_TO_ENABLE_BUBBLE, [this] { WaitPortalCutScene(); });
  } else {
    TurnOnHover();
  }

  bool isRed = false;
  if (!request.hint.empty()) {
    // Red stands for a hint that money would not solve. A harvester with a hint and an affordable
    // price turns red; if the price is out of reach, the hint becomes FORCE_NOT_ENOUGH and the
    // bubble stays white, which lets OnResourceStored offer the order again later. IsCostEnough
    // also refreshes the proposed cost, but is not called when farmTier is 99.
    if (request.farmTier == 99 || IsCostEnough()) {
      isRed = true;
    } else if (group->GetClasses() != C::Builder) {
      // For a builder a lack of money is the obstacle only if there is something to pay for: a
      // build target, a statue or an upgrade. With none of these the builder ends up red although
      // the price is also out of reach.
      request.hint = FORCE_NOT_ENOUGH;
    } else if (Worker* first = group->FirstWorker(); getTargetToBuilt.Get() && first && getTargetToBuilt(first, true)) {
      request.hint = FORCE_NOT_ENOUGH;
    } else if ((getReadyToOrderStatue.Get() && getReadyToOrderStatue(group, false)) || request.isUpgrade) {
      request.hint = FORCE_NOT_ENOUGH;
    } else {
      isRed = true;
    }
  }
  ApplyTint(isRed);

  const bool isLoginReplay = IsFromLogin();
  if (!isLoginReplay) RaiseRequestEvent(onRequestBubbleShow);
  onActionAutoOrder.Raise();
  // The cost can still be empty here: it was reset above and only IsCostEnough fills it, which has
  // not run when the show was delayed or TurnOnHover left early and no hint called for a price
  // check.
  if (!isLoginReplay && _proposeCost && _proposeCost->costAmount > 0 && tryToTurnToRewardedRequestBubble.Get())
    tryToTurnToRewardedRequestBubble(group);
}

void Worker_Group_Hover::ApplyTint(bool isRed) {
  _isRedIconUsing = isRed;
  // The colour is stored even when no image is bound. IsRedNow compares this stored value, so its
  // answer does not depend on the pooled image.
  _currentIconColor = isRed ? _redTint : engine::Color::White();
  if (engine::Image* image = _workImage.Get()) image->color = _currentIconColor;
}

// True when the stamina that counts for this group is used up, that is, its fill is zero or less.
// A group without a stamina component or without stamina save data never asks for rest.
bool Worker_Group_Hover::IsRestIconWanted() const {
  const Worker_Group* group = WorkerGroup();
  if (!group) return false;
  const Worker_Group* tested = group;
  if (group->IsTemporaryGroup()) {
    // A split-off member rests on its main group's stamina; without the link nothing is tested.
    const Worker* first = group->FirstWorker();
    const Worker_Temporary_Group* split = first ? first->worker_Temporary_Group.Get() : nullptr;
    tested = split ? split->MainWorkerGroup() : nullptr;
    if (!tested) return false;
  }
  const Worker_Group_Stamina* stamina = tested->_stamina.Get();
  if (!stamina) stamina = tested->gameObject().GetComponent<Worker_Group_Stamina>();
  return stamina && stamina->HasSaveData() && stamina->GetStaminaLeftFillAmount() <= 0.0f;
}

// Points the follower at the right members and picks the icon. While a scene reloads or a portal
// warp runs it returns at once, and the sprite and follow target stay those of the previous offer.
void Worker_Group_Hover::ReadyToOrder() {
  if (Debugger::isReloadingScene || Scene_Modes::isPortalPanelWarping) return;
  Worker_Group* group = WorkerGroup();
  if (!group) return;

  // The follower rides on the pivot or on the bubble object that carries it.
  FollowObject* follower = nullptr;
  if (engine::GameObject* pivot = _pivotHover.Get()) follower = pivot->GetComponent<FollowObject>();
  if (!follower && group->BubbleObject()) follower = group->BubbleObject()->GetComponent<FollowObject>();
  if (_pivotHover)
    if (FollowObject* follow = follower) {
      Worker* first = group->FirstWorker();
      const auto& members = group->Workers();
      // One hurt member is enough to pin the bubble to the first worker, whatever the group's
      // size. Only a healthy group of several is followed as a set.
      if (group->IsAnyWorkerHurt() && first) {
        follow->SetFollowTarget(&first->gameObject());
      } else if (members.size() == 1 && first) {
        follow->SetFollowTarget(&first->gameObject());
      } else if (members.size() > 1) {
        FollowObject::Members rested;
        for (const auto& h : members)
          if (Worker* w = h.Get()) {
            const Save_Workers::Data* saved = w->SaveData();
            // A member without save data counts as rested. With three members of whom one has 12
            // left on its heal timer and the others 0, the bubble follows the other two.
            if (!saved || saved->healTimer <= 0.0f) rested.emplace_back(w);
          }
        // Every member waiting out a heal timer: follow the first, not the centre of nobody.
        if (rested.empty() && first)
          follow->SetFollowTarget(&first->gameObject());
        else
          follow->SetFollowBaseObjects(std::move(rested));
      }
      // During the tutorial the point 3 units above the followed object is remembered, but only
      // while at most one base object is followed, since a larger set has no single target.
      if (!Tutorial::isDone)
        if (engine::GameObject* target = follow->FollowTarget(); target && follow->FollowBaseObjects().size() <= 1)
          Tutorial::lastHintPosition = target->transform().Position() + glm::vec3(0.0f, 0.0f, 3.0f);
    }

  const C classes = group->GetClasses();
  const worker_group::SubClasses sub = group->_subClasses;
  // The order of these tests is a priority: healing beats rest, and rest beats the class icon, so
  // a tired miner shows the rest icon. GetParam2 and OnTap read the sprite back, which means this
  // choice also decides the reported name and which checks a tap has to pass. If no branch
  // matches, the previous sprite stays.
  if (request.isHealing) {
    _currentIconSprite = _spriteHeal;
  } else if (IsRestIconWanted()) {
    _currentIconSprite = _spriteRest;
  } else if (ClassChecker::IsHarvester(classes)) {
    _currentIconSprite = _spriteHarvester;
  } else if (ClassChecker::IsMiner(classes)) {
    _currentIconSprite = _spriteMiner;
  } else if (ClassChecker::IsWoodcutter(classes)) {
    _currentIconSprite = _spriteWoodcutter;
  } else if (ClassChecker::IsBuilder(classes)) {
    _currentIconSprite = _spriteBuilder;
  } else if (ClassChecker::IsFarmer(classes)) {
    _currentIconSprite = _spriteFarmer;
  } else if (ClassChecker::IsHunter(classes)) {
    _currentIconSprite = _spriteHunter;
  } else if (ClassChecker::IsBuffCaster(classes)) {
    // Any buff caster that is not the speed kind gets the damage icon.
    _currentIconSprite = ClassChecker::IsBuffCasterSpeed(sub) ? _spriteBuffCasterSpeed : _spriteBuffCasterDamage;
  } else if (ClassChecker::IsDinoGathererStyle1(classes, sub)) {
    _currentIconSprite = _spriteDinoGathererStyle1;
  } else if (ClassChecker::IsDinoHarvesterStyle1(classes, sub)) {
    _currentIconSprite = _spriteDinoHarvesterStyle1;
  } else if (ClassChecker::IsDinoFighterStyle2(classes, sub)) {
    _currentIconSprite = _spriteDinoFighterStyle2;
  } else if (ClassChecker::IsDinoGathererStyle2(classes, sub)) {
    _currentIconSprite = _spriteDinoGathererStyle2;
  } else if (ClassChecker::IsDinoFighterStyle3(classes, sub)) {
    _currentIconSprite = _spriteDinoFighterStyle3;
  } else if (ClassChecker::IsDinoHarvesterStyle3(classes, sub)) {
    _currentIconSprite = _spriteDinoHarvesterStyle3;
  }
  if (engine::Image* image = _workImage.Get()) image->sprite = _currentIconSprite;
}

// ---------------------------------------------------------------- showing

bool Worker_Group_Hover::IsBubbleEnable() const {
  const engine::GameObject* pivot = _pivotHover.Get();
  return pivot && pivot->ActiveSelf();
}

// Toggles only the pivot. Unlike TurnOffHover it keeps the borrowed bubble object and any delayed
// show, so the same offer can be brought back; without a borrowed object it does nothing.
void Worker_Group_Hover::OnlySetBubbleActive(bool isShow) {
  engine::GameObject* pivot = _pivotHover.Get();
  const Worker_Group* group = WorkerGroup();
  if (pivot && group && group->BubbleObject()) pivot->SetActive(isShow);
}

void Worker_Group_Hover::TurnOnHover() {
  Worker_Group* group = WorkerGroup();
  if (!group) return;
  Worker* first = group->FirstWorker();
  if (!first) return;
  // A snoozed group shows its bubble only while it is listed at the centre idle position. If there
  // is no Idle_Position instance, the test is skipped and the bubble appears.
  if (Idle_Position::IsSnoozed(group))
    if (const Idle_Position* area = Idle_Position::Instance.Get()) {
      const auto& centre = area->WorkerGroupsInCenterIdlePosition();
      const bool atCentre = std::any_of(centre.begin(), centre.end(),
                                        [&](const engine::Handle<Worker_Group>& h) { return h.Raw() == group; });
      if (!atCentre) return;
    }
  engine::GameObject* pivot = _pivotHover.Get();
  if (pivot) {
    pivot->SetActive(true);
    if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayBubbleShow(pivot->transform().Position());
  }
  // Called for its side effect: it fills the proposed cost that IsRewardedRequestAble and the end
  // of OnActionOrderRequested read. The answer itself is not needed here.
  IsCostEnough();
  if (Bubble_Height* height = _bubbleHeight.Get())
    height->SetHeight(first->IsDinoWorkers() ? BUBBLE_HEIGHT_DINO_WORKERS : BUBBLE_HEIGHT);
  group->ReturnNotEnoughCostBubble();
  // Each of the two hints tests for its own icon, so at most one of them shows for a bubble.
  ShowRestHint();
  ShowHealHint();
}

void Worker_Group_Hover::TurnOffHover() {
  // The pivot is hidden while its handle is still bound, and the return to the pool comes last.
  // The pending show is cancelled as well, or it would reopen a bubble that was just put away.
  // Both steps work without a group.
  if (engine::GameObject* pivot = _pivotHover.Get()) pivot->SetActive(false);
  CancelInvoke(WAIT_PORTAL_CUT_SCENE);
  Worker_Group* group = WorkerGroup();
  if (!group) return;
  group->ReturnNotEnoughCostBubble();
  group->ReturnBubbleObjectToPool();
}

void Worker_Group_Hover::WaitPortalCutScene() {
  const Worker_Group* group = WorkerGroup();
  const Worker_Group_Work_Holder* holder = group ? group->WorkerGroupWorkHolder() : nullptr;
  // The group may have been given work during the wait, and then the bubble stays hidden. A
  // missing group or work holder counts as no work, and TurnOnHover makes its own test for the
  // group.
  if (!holder || holder->GetCurrentWorkCount() <= 0) TurnOnHover();
}

bool Worker_Group_Hover::IsCostEnough() {
  Worker_Group* group = WorkerGroup();
  if (!group) return false;
  // Prices the current request anew on each call and keeps the result, so this is more than a
  // query. With no hook bound a default cost is stored, which keeps the dereference below valid.
  _proposeCost = calculateCost.Get() ? calculateCost(*this) : Deck_Data::Cost{};
  const Save::Data* world = World();
  return world && world->inventory.CanSpend(_proposeCost->costAmount, _proposeCost->currencyType);
}

// ---------------------------------------------------------------- what it shows

bool Worker_Group_Hover::IsIcon(const engine::SpritePtr& sprite) const {
  // Both pointers must be set. Two empty ones would compare equal, and an unset sprite would then
  // pass for any icon that is missing.
  return _currentIconSprite && sprite && _currentIconSprite == sprite;
}

bool Worker_Group_Hover::IsHealOrRestBubbleUsing() const { return IsIcon(_spriteHeal) || IsIcon(_spriteRest); }

// True for a visible white bubble whose last proposed cost is beyond the inventory. It uses the
// stored cost and does not price again, so it is false until IsCostEnough has run for this
// request.
bool Worker_Group_Hover::IsRewardedRequestAble() const {
  if (!IsBubbleEnable() || _isRedIconUsing || !_proposeCost) return false;
  const Save::Data* world = World();
  return world && !world->inventory.CanSpend(_proposeCost->costAmount, _proposeCost->currencyType);
}

// Names the offer for the request events. Healing is read from the request and the rest from the
// sprite, refined by request fields: a miner icon gives "mineMarble" when isMarble is set and
// "mineStone" otherwise.
std::string Worker_Group_Hover::GetParam2() const {
  if (request.isHealing) return "heal";
  if (IsIcon(_spriteHunter)) return request.beastLv == 99 ? "fightBoss" : "hunt";
  if (IsIcon(_spriteHarvester)) return request.isCleanUpStump ? "cleanStump" : "harvest";
  if (IsIcon(_spriteWoodcutter)) return "cutWood";
  if (IsIcon(_spriteBuilder) && !request.isUpgrade) return "build";
  if (IsIcon(_spriteFarmer)) return "farm";
  if (IsIcon(_spriteMiner)) return request.isMarble ? "mineMarble" : "mineStone";
  if (IsIcon(_spriteBuffCasterSpeed)) return "speedBuff";
  if (IsIcon(_spriteBuffCasterDamage)) return "damageBuff";
  if (IsIcon(_spriteDinoGathererStyle1)) return "dinoGathererStyle1";
  if (IsIcon(_spriteDinoHarvesterStyle1)) return "dinoHarvesterStyle1";
  if (IsIcon(_spriteDinoFighterStyle2)) return "dinoFighterStyle2";
  if (IsIcon(_spriteDinoGathererStyle2)) return "dinoGathererStyle2";
  if (IsIcon(_spriteDinoFighterStyle3)) return "dinoFighterStyle3";
  if (IsIcon(_spriteDinoHarvesterStyle3)) return "dinoHarvesterStyle3";
  // Reached with the rest icon, with a builder's upgrade and when no sprite has been chosen yet.
  return "null";
}

void Worker_Group_Hover::RaiseRequestEvent(Scene_Events::OnRequest& event) const {
  // Missing data does not stop the event: without a group the type is empty, and without a save
  // the order number is 0.
  const Worker_Group* group = WorkerGroup();
  const Save* save = SaveStatic::Save();
  const std::string type = group ? std::string(engine::json::EnumToName(group->GetClasses())) : std::string();
  event.Raise(type, GetParam2(), save ? save->requestOrder : 0, WorldWorkerCount());
}

// ---------------------------------------------------------------- taps

bool Worker_Group_Hover::IsRedNow() const {
  return ColorDistanceSquared(_currentIconColor, _redTint) < RED_MATCH_SQUARED;
}

void Worker_Group_Hover::Refuse(bool isFromLogin, const char* toastKey) {
  // A login replay fails silently and leaves the group where it is. For a real tap a null key
  // means no message, but the group still goes back to its idle position.
  if (isFromLogin) return;
  if (toastKey)
    if (ToastMessage* toast = ToastMessage::Instance.Get()) toast->Show(engine::Localization::GetTranslation(toastKey));
  if (Worker_Group* group = WorkerGroup()) group->ReturnIdlePosition(true, false);
}

void Worker_Group_Hover::OnTap(bool isAutoTap, bool isFromLogin, bool isBypassTemporaryIdlePos,
                               const std::string& bossUID) {
  // Stored before any early return, because the next OnActionOrderRequested reads it through
  // IsFromLogin. A tap that is refused below still changes it.
  _isFromLogin = isFromLogin;
  BossUID = bossUID;
  Worker_Group* group = WorkerGroup();
  if (!group) return;
  // One member with isSenseUsing set blocks the order for the whole group, replays included. The
  // group is not sent back to idle as it is in Refuse.
  for (const auto& h : group->Workers())
    if (const Worker* w = h.Get(); w && w->isSenseUsing) {
      if (ToastMessage* toast = ToastMessage::Instance.Get())
        toast->Show(engine::Localization::GetTranslation(SENSE_BUSY_KEY));
      return;
    }

  bool isRed = false;
  // These tests concern live taps only. A replay skips them and keeps isRed false, so the land
  // check for red builders further down cannot stop it.
  if (!isFromLogin) {
    if (isRequestPanelActive.Get() && isRequestPanelActive()) return;
    if (isAnyPanelOpen.Get() && isAnyPanelOpen()) return;
    const King_Idle_Positions* held = group->IdlePositions();
    const bool isQueued = held && held->IsTemporary() && group->IsLineUp();
    // A group lined up at a temporary idle position ignores a tap by hand unless the caller
    // bypasses this; an automatic tap goes through.
    if (!isAutoTap && !isBypassTemporaryIdlePos && isQueued) return;
    isRed = IsRedNow();
    if (isAutoTap) {
      if (!IsBubbleEnable()) return;
    } else if (!isRed) {
      if (Camera_Lerp_To_Target* glide = Camera_Lerp_To_Target::Instance.Get())
        if (const Worker* first = group->FirstWorker())
          glide->LerpTo(first->transform().Position() + glm::vec3(0.0f, 0.0f, TAP_GLIDE_HEIGHT), TAP_GLIDE_SECONDS);
    }
  }
  // Runs before the refusals, so tapping a rest or heal bubble completes its hint even when the
  // order is then turned down.
  DoneRestHint();
  DoneHealHint();

  const C classes = group->GetClasses();
  const bool isHealOrRest = IsHealOrRestBubbleUsing();
  Worker* first = group->FirstWorker();
  // From here on each refusal returns before TurnOffHover and openRequest, so a refused tap opens
  // nothing and is not counted. The house test applies to rest and heal offers and is skipped when
  // its hook is not bound.
  if (isHealOrRest && Worker_Group::getNearestHouse.Get() &&
      !Worker_Group::getNearestHouse(first, std::vector<Object_Resources*>{})) {
    Refuse(isFromLogin, "warning_need_more_house");
    return;
  }
  if (classes == C::Builder && request.isUpgrade && isAnyBuilderUpgradingTarget.Get() &&
      isAnyBuilderUpgradingTarget(group)) {
    Refuse(isFromLogin, nullptr);
    return;
  }
  // A red builder bubble is refused unless something else gives the builder work: a place in the
  // list, an upgrade, a rest or heal offer, or a statue. An unbound list or statue hook counts as
  // a no, so the refusal then stands.
  if (classes == C::Builder && isRed && getTargetToBuilt.Get() && !(isBuilderInList.Get() && isBuilderInList(first)) &&
      !request.isUpgrade && !isHealOrRest && !(getReadyToOrderStatue.Get() && getReadyToOrderStatue(group, false))) {
    Refuse(isFromLogin, NEED_MORE_LAND);
    return;
  }
  // Only stump clean-ups are tested here; the next check covers ordinary cutting and mining. Rest
  // and heal offers are exempt from both, as they need no resource to work on.
  if (classes == C::Harvester && request.isCleanUpStump && !isHealOrRest)
    if (const StumpController* stumps = StumpController::Instance.Get(); stumps && !stumps->IsHadStump(true)) {
      Refuse(isFromLogin, "warning_out_of_stump");
      return;
    }
  if ((classes == C::Harvester || classes == C::Woodcutter || classes == C::Miner) && !request.isCleanUpStump &&
      !isHealOrRest && isHadAvailableCutterResource.Get() && !isHadAvailableCutterResource(classes)) {
    Refuse(isFromLogin, "warning_out_of_work");
    return;
  }

  // Read before TurnOffHover, since giving the bubble back to the pool clears the ad state. A
  // usable offer with 7.5 left passes 7.5 on; an unusable or expired one passes 0.
  const Worker_Group_Ads* ads = group->_workerGroupAds.Get();
  const float adTime = ads && ads->isAdUsable && ads->timeLeft > 0.0f ? ads->timeLeft : 0.0f;
  TurnOffHover();
  // A replay opens at beast level 1 whatever the stored request held, and the stored value is
  // overwritten.
  if (isFromLogin) request.beastLv = 1;
  ++requestsOpened;
  if (openRequest.Get())
    openRequest(isFromLogin, isAutoTap, group, request.step, request.tier, request.isCleanUpStump, request.farmTier,
                request.isHealing, request.beastLv, request.hint, request.isMarble, adTime);
  if (!isFromLogin) RaiseRequestEvent(onRequestBubbleTap);
}

void Worker_Group_Hover::OnWorkerGroupBubbleTap(engine::GameObject* tapObject) {
  if (Tutorial::id == 1 && Tutorial::tutorialProgress <= 2 && !Tutorial::isDone) return;
  // Every group's component hears every bubble tap, so each one reacts only to its own listener
  // object. An unset listener matches nothing, because a null tap is rejected first.
  if (!tapObject || tapObject != _tapListenerObject.Get()) return;
  const Worker_Group* group = WorkerGroup();
  if (Worker_Group::isCommanderCommanding.Get() && Worker_Group::isCommanderCommanding(group)) return;
  OnTap(false, false, false, std::string());
}

void Worker_Group_Hover::OnWorkerTap(Worker_Group* group) {
  // A tap on a worker stands in for a tap on the bubble, but only while this group's bubble is
  // visible.
  if (group && group == WorkerGroup() && IsBubbleEnable()) OnTap(false, false, false, std::string());
}

// ---------------------------------------------------------------- asking again

void Worker_Group_Hover::ReAsk() {
  // The old hint is dropped so that it cannot colour the new answer. The bubble is not hidden
  // here; callers that need it gone call TurnOffHover first.
  request.hint.clear();
  if (Worker_Group* group = WorkerGroup()) group->CheckIsReadyToOrder(true, false, nullptr);
}

void Worker_Group_Hover::BuilderRecheckRedIcon() {
  Worker_Group* group = WorkerGroup();
  if (!group || group->GetClasses() != C::Builder) return;
  request.hint.clear();
  TurnOffHover();
  ReAsk();
}

void Worker_Group_Hover::OnResourceDead(Object_Resources* node) {
  // Only a red bubble can be out of date here: a node's death may remove what blocked a builder.
  // Farmers ask again only if the dead node was marked object_Resources_Invisible_Built.
  if (!IsBubbleEnable() || !_isRedIconUsing) return;
  Worker_Group* group = WorkerGroup();
  if (!group) return;
  if (group->GetClasses() == C::Builder) {
    BuilderRecheckRedIcon();
  } else if (group->GetClasses() == C::Farmer && node && node->object_Resources_Invisible_Built) {
    request.hint.clear();
    TurnOffHover();
    ReAsk();
  }
}

void Worker_Group_Hover::OnResourceCleaned(Object_Resources*) {
  if (IsBubbleEnable() && _isRedIconUsing) BuilderRecheckRedIcon();
}

void Worker_Group_Hover::OnResourceStored() {
  // Only an offer held back by its price is retried. The hint is compared first, so stored
  // resources cause no price calculation for other offers.
  if (request.hint != FORCE_NOT_ENOUGH || !IsCostEnough()) return;
  request.hint.clear();
  TurnOffHover();
  if (Worker_Group* group = WorkerGroup()) group->CheckIsReadyToOrder(false, false, nullptr);
}

void Worker_Group_Hover::OnWorkOrdered(Worker_Group* ordered) {
  Worker_Group* group = WorkerGroup();
  // The event also arrives for this group's own order, which must not restart its offer. Otherwise
  // only a matching pair counts: a builder bubble asks again after another builder group's order,
  // but not after a farmer group's.
  if (!group || !ordered || ordered == group || !IsBubbleEnable()) return;
  const C mine = group->GetClasses(), theirs = ordered->GetClasses();
  if ((mine == C::Builder && theirs == C::Builder) || (mine == C::Farmer && theirs == C::Farmer)) ReAsk();
}

void Worker_Group_Hover::OnHuntOrdered(Worker_Group* ordered) {
  Worker_Group* group = WorkerGroup();
  // Unlike in OnWorkOrdered the other group's class is not compared; any other group's hunt makes
  // a visible hunter bubble ask again.
  if (group && ordered && ordered != group && IsBubbleEnable() && group->GetClasses() == C::Hunter) ReAsk();
}

void Worker_Group_Hover::OnHealOrdered(Worker_Group* ordered) {
  Worker_Group* group = WorkerGroup();
  if (group && ordered && ordered != group && request.isHealing && IsBubbleEnable()) ReAsk();
}

void Worker_Group_Hover::OnWorkerAmountChanged() {
  // Showing the visible bubble again prices the offer anew. The show sound and a hint not yet
  // completed come along with it.
  if (IsBubbleEnable()) TurnOnHover();
}

void Worker_Group_Hover::OnBuildingUpgraded() {
  const Worker_Group* group = WorkerGroup();
  // Limited to red farmer bubbles, the one case where a building upgrade makes the group ask again
  // here.
  if (!group || !IsBubbleEnable() || !_isRedIconUsing || group->GetClasses() != C::Farmer) return;
  request.hint.clear();
  TurnOffHover();
  ReAsk();
}

// ---------------------------------------------------------------- the pooled parts

void Worker_Group_Hover::SetupFromPooling(engine::Image* workImage, engine::GameObject* tapListenerObject,
                                          engine::GameObject* pivotHover, Bubble_Height* bubbleHeight) {
  _workImage = engine::Handle<engine::Image>(workImage);
  _tapListenerObject = engine::Handle<engine::GameObject>(tapListenerObject);
  _pivotHover = engine::Handle<engine::GameObject>(pivotHover);
  _bubbleHeight = engine::Handle<Bubble_Height>(bubbleHeight);
  // Handed over hidden; it stays so until TurnOnHover or OnlySetBubbleActive shows it.
  if (pivotHover) pivotHover->SetActive(false);
}

void Worker_Group_Hover::CleanFromPooling() {
  // Only the links to the pooled parts are dropped. Request, sprite and tint stay, so OnTap can
  // still report the offer after TurnOffHover has returned the bubble.
  _workImage = {};
  _tapListenerObject = {};
  _pivotHover = {};
  _bubbleHeight = {};
}

// ---------------------------------------------------------------- tired and hurt hints

void Worker_Group_Hover::ShowRestHint() {
  // Shows until the hint is recorded as done, which happens on a tap and not on display. The hint
  // hangs above the borrowed bubble object, so nothing is shown without one.
  if (IsHintDone(HintType::Tired) || !IsIcon(_spriteRest)) return;
  HintTutorial* hints = HintTutorial::Instance.Get();
  const Worker_Group* group = WorkerGroup();
  engine::GameObject* bubble = group ? group->BubbleObject() : nullptr;
  if (!hints || !bubble) return;
  hints->ShowInWorld(bubble->transform().Position() + glm::vec3(0.0f, 0.0f, HINT_HEIGHT), HintType::Tired, bubble);
  if (Camera_Follow_Target* camera = Camera_Follow_Target::Instance.Get())
    if (Worker* first = group->FirstWorker())
      camera->Follow(&first->gameObject(), false, true, glm::vec3(0.0f, 0.0f, CAMERA_FOCUS_HEIGHT));
}

void Worker_Group_Hover::ShowHealHint() {
  if (IsHintDone(HintType::Hurted) || !IsIcon(_spriteHeal)) return;
  HintTutorial* hints = HintTutorial::Instance.Get();
  const Worker_Group* group = WorkerGroup();
  engine::GameObject* bubble = group ? group->BubbleObject() : nullptr;
  if (!hints || !bubble) return;
  hints->ShowInWorld(bubble->transform().Position() + glm::vec3(0.0f, 0.0f, HINT_HEIGHT), HintType::Hurted, bubble);
  if (Camera_Follow_Target* camera = Camera_Follow_Target::Instance.Get())
    if (Worker* first = group->FirstWorker())
      camera->Follow(&first->gameObject(), false, true, glm::vec3(0.0f, 0.0f, CAMERA_FOCUS_HEIGHT));
}

void Worker_Group_Hover::DoneRestHint() {
  // Only a tap on the rest icon completes this hint; tapping another offer leaves it open for
  // later.
  if (!IsIcon(_spriteRest)) return;
  if (HintTutorial* hints = HintTutorial::Instance.Get()) hints->DeleteHint(HintType::Tired);
  // Tested again before adding, so repeated taps do not put the same type into the saved list
  // twice.
  if (Save* save = SaveStatic::Save(); save && !IsHintDone(HintType::Tired))
    save->hintTutorialInventory.doneHintTypes.push_back(HintType::Tired);
}

void Worker_Group_Hover::DoneHealHint() {
  // Follows DoneRestHint for the heal icon; as one sprite is current at a time, a single tap
  // completes at most one of the two.
  if (!IsIcon(_spriteHeal)) return;
  if (HintTutorial* hints = HintTutorial::Instance.Get()) hints->DeleteHint(HintType::Hurted);
  if (Save* save = SaveStatic::Save(); save && !IsHintDone(HintType::Hurted))
    save->hintTutorialInventory.doneHintTypes.push_back(HintType::Hurted);
}

}  // namespace thornveil
