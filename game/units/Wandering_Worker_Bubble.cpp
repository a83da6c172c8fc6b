/*
 * Runs one pooled bubble through repeated lives: Initialize ties it to a step and a unit,
 * RefreshNewWorkerBubble picks a face, Update counts a timed face down, LateUpdate follows the
 * unit, and ReturnToPool ends the life. Leave does more than ReturnToPool, since it also sends the
 * unit away. The tap subscriptions last from Awake to OnDestroy, also while the object sits in the
 * pool, so the tap handlers test _isReturned before they act. Hiring and the wiseman panels are
 * reached through events and optional callbacks.
 */
#include "game/units/Wandering_Worker_Bubble.hpp"

#include "engine/json/Json.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/units/Wandering_Worker.hpp"
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Explorer.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Group_Hover_Tap_From_Worker.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Container.hpp"

namespace thornveil {

using namespace engine;

namespace {
const Scriptable_Object_Holder* Holder() { return Scriptable_Object_Holder::Instance.Get(); }

// Without settings the result is 0, and Update treats a zero timer as no countdown, so the face
// then never runs out.
float WisemanTimeOut() {
  const Scriptable_Object_Holder* h = Holder();
  return h && h->GameSetting ? h->GameSetting->gameSettingData.wisemanTimeOut : 0.0f;
}

float WisemanTimerPerSpawn() {
  const Scriptable_Object_Holder* h = Holder();
  return h && h->GameDatabase ? h->GameDatabase->StaminaList().wisemanTimerPerSpawn : 0.0f;
}

void GlideTo(glm::vec3 at) {
  if (Camera_Lerp_To_Target* glide = Camera_Lerp_To_Target::Instance.Get())
    glide->LerpTo(at, Wandering_Worker_Bubble::TAP_GLIDE_SECONDS);
}

// The automatic-order list shows the request panel: taps wait.
bool IsRequestPanelBusy() {
  const auto& busy = Worker_Group_Hover::isRequestPanelActive.Get();
  return busy && busy();
}

void DeleteAnyHint() {
  if (HintTutorial* hints = HintTutorial::Instance.Get()) hints->DeleteHint(HintTutorial::HintType::Any);
}
}  // namespace

// Each bubble hears the taps on all bubbles; the handlers pick out their own by comparing the
// tapped object or unit.
void Wandering_Worker_Bubble::Awake() {
  subscriptions_ +=
      Touch_Tap::onWanderingWorkerBubbleTap.Subscribe([this](GameObject* o) { OnWanderingWorkerBubbleTap(o); });
  subscriptions_ +=
      Touch_Tap::onExplorerWorkerBubbleTap.Subscribe([this](GameObject* o) { OnWanderingWorkerBubbleTap(o); });
  subscriptions_ +=
      Touch_Tap::onWisemanWorkerBubbleTap.Subscribe([this](GameObject* o) { OnWanderingWorkerBubbleTap(o); });
  subscriptions_ +=
      Touch_Tap::onWisemanHealBubbleTap.Subscribe([this](GameObject* o) { OnWanderingWorkerBubbleTap(o); });
  subscriptions_ +=
      Worker_Group_Hover_Tap_From_Worker::onNewWorkerTap.Subscribe([this](Worker* w) { OnWanderingWorkerTap(w); });
}

void Wandering_Worker_Bubble::OnDestroy() { subscriptions_.Clear(); }

GameObject* Wandering_Worker_Bubble::PoolingReturner() { return &gameObject(); }

bool Wandering_Worker_Bubble::IsShowing() const { return !_isReturned && IsActive(objBubble); }

bool Wandering_Worker_Bubble::IsWisemanInUse() const {
  const Worker* w = _worker.Get();
  const auto& ask = getWiseman.Get();
  return w && ask && ask(w).isUsing;
}

void Wandering_Worker_Bubble::Initialize(const Deck_Data::Step& step, Worker* worker) {
  _step = step;
  _worker = Handle<Worker>(worker);
  _isReturned = false;
  const glm::vec3 at = transform().Position();
  // The pool has to place the object before this runs: a bubble at (3, 0, 7) over a unit at (3, 0,
  // 5) stores (0, 0, 2), which LateUpdate adds to the unit's position.
  _offsetFromWorker = worker ? at - worker->transform().Position() : glm::vec3(0.0f);
  // Tells a bubble that lost its unit, which LateUpdate returns, from one that was given none,
  // which stays.
  _hadWorker = worker != nullptr;
  RefreshNewWorkerBubble(true);
  Tutorial::lastHintPosition = at;
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayBubbleShow(at);
}

void Wandering_Worker_Bubble::RaiseRequest(Scene_Events::OnRequest& event) const {
  const Worker* w = _worker.Get();
  const std::string workerType = w ? std::string(json::EnumToName(w->Classes())) : std::string();
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  event.Raise(workerType, HIRE_CONTENTS, save ? save->requestOrder : 0,
              world ? world->save_Workers.GetWorkerCount() : 0);
}

// Picks one face in a fixed order: explorer in use, healer, speed wiseman, other wiseman, and hire
// for the rest. Each branch raises its show event after the face and timer are set.
void Wandering_Worker_Bubble::RefreshNewWorkerBubble(bool isSetActive) {
  // Zero means no countdown; a former wiseman's time must not carry over to a hire face.
  _selfTimer = 0.0f;
  if (isSetActive) {
    // During the world-switch zoom the whole bubble stays hidden for 6 seconds, while its face is
    // still chosen below. Cancelling first keeps a single pending call when this runs again.
    if (Play_Scene_Controller::isCameraZoomWorldSwitching) {
      SetActive(objBubble, false);
      CancelInvoke(WAIT_PORTAL_CUT_SCENE);
      Invoke(WAIT_PORTAL_CUT_SCENE, WAIT_PORTAL_CUT_SCENE_SECONDS, [this] { WaitPortalCutScene(); });
    } else {
      SetActive(objBubble, true);
    }
  }
  // A reused object may still have the face of its last visitor on.
  SetActive(objNewWorkerNormalBubble, false);
  SetActive(objWisemanBubble, false);
  SetActive(objWisemanHealBubble, false);

  Worker* w = _worker.Get();
  Save* save = SaveStatic::Save();
  Tutorial* tutorial = Tutorial::Instance.Get();
  const glm::vec3 hintAt = transform().Position() + glm::vec3(0.0f, 0.0f, TUTORIAL_HINT_HEIGHT);
  // A flag of 0 gives the hint once and becomes 1, even with no Tutorial present; a value above 0
  // skips it. Without a save no hint is given.
  auto firstTime = [&](int& flag, int hint) {
    if (!save || flag > 0) return;
    if (tutorial) tutorial->OnTutorialWorker(hintAt, hint);
    flag = 1;
  };
  const Worker_Explorer* explorer = w ? w->worker_Explorer.Get() : nullptr;
  if (explorer && explorer->IsUsing()) {
    if (save) firstTime(save->explorerTutorial, EXPLORER_HINT);
    SetActive(objNewWorkerNormalBubble, true);
    RaiseRequest(onRequestBubbleShow);
    return;
  }
  if (IsWisemanInUse()) {
    if (_step.actionCode == "heal") {
      if (save) firstTime(save->wisemanHealerTutorial, WISEMAN_HEALER_HINT);
      SetActive(objWisemanHealBubble, true);
      _wisemanUID = WISEMAN_HEALER_UID;
      _selfTimer = WisemanTimerPerSpawn();
      onWisemanHealBubbleShow.Raise(_wisemanUID);
      return;
    }
    if (_step.actionCode == "speed") {
      SetActive(objWisemanBubble, true);
      _wisemanUID = WISEMAN_SPEED_UID;
      _selfTimer = WisemanTimeOut();
      onWisemanBubbleShow.Raise(_wisemanUID);
      return;
    }
    if (save) firstTime(save->wisemanTutorial, WISEMAN_HINT);
    SetActive(objWisemanBubble, true);
    if (Image* icon = imgWisemanReward.Get()) {
      // getWiseman can be called untested here, because IsWisemanInUse has just proved both it and
      // w.
      const CurrencyType reward = getWiseman.Get()(w).rewardCurrencyType;
      const Scriptable_Object_Holder* h = Holder();
      const Resources_Data* data =
          h && h->GameDatabase ? h->GameDatabase->GetResourcesDataByCurrencyType(reward) : nullptr;
      const int world = save ? save->currentWorld : 0;
      if (data) icon->sprite = data->GetIcon(world, icon_element::IconWeight::icon);
    }
    _wisemanUID = WISEMAN_UID;
    _selfTimer = WisemanTimeOut();
    onWisemanBubbleShow.Raise(_wisemanUID);
    return;
  }
  SetActive(objNewWorkerNormalBubble, true);
  RaiseRequest(onRequestBubbleShow);
}

void Wandering_Worker_Bubble::Update() {
  if (_isReturned || _selfTimer <= 0.0f) return;
  // Clamped so the last step lands on 0: 0.01 left minus a 0.02 frame gives 0, and Leave runs in
  // this same frame. With 15 of 60 left the fill is 0.25.
  _selfTimer = std::max(0.0f, _selfTimer - Game_Clock::Delta());
  if (IsActive(objWisemanHealBubble)) {
    const float whole = WisemanTimerPerSpawn();
    if (Image* fill = imgWisemanHealerFill.Get()) fill->SetFillAmount(whole > 0.0f ? _selfTimer / whole : 0.0f);
  } else if (IsActive(objWisemanBubble)) {
    const float whole = WisemanTimeOut();
    if (Image* fill = imgWisemanFill.Get()) fill->SetFillAmount(whole > 0.0f ? _selfTimer / whole : 0.0f);
  }
  if (_selfTimer <= 0.0f) Leave();
}

void Wandering_Worker_Bubble::LateUpdate() {
  if (_isReturned) return;
  const Worker* w = _worker.Get();
  // Its unit is gone (hired in its place, or removed): nobody is left to ask for.
  if (!w) {
    if (_hadWorker) ReturnToPool();
    return;
  }
  const glm::vec3 at = w->transform().Position() + _offsetFromWorker;
  if (at != transform().Position()) transform().SetPosition(at);
}

void Wandering_Worker_Bubble::Leave() {
  if (_isReturned) return;
  Worker* w = _worker.Get();
  if (w) {
    // Ends the stay-still reveal that OnReachWandererIdlePosition began and starts a new temporary
    // one with isStayStill cleared.
    if (auto* revealer = w->temporaryFogOfWarRevealer.Get()) {
      revealer->TurnOff();
      revealer->isStayStill = false;
      revealer->TemporaryReveal(&w->gameObject(), false);
    }
  }
  Save* save = SaveStatic::Save();
  if (IsActive(objWisemanHealBubble) && save && save->wisemanHealerTutorial < 2) {
    DeleteAnyHint();
  } else if (IsActive(objWisemanBubble)) {
    DeleteAnyHint();
    if (_step.actionCode != "speed") onWisemanTimeOut.Raise();
  }
  // The unit is sent off before the bubble goes back; ReturnToPool uses nothing of w, so the
  // callback is free to remove it.
  if (w)
    if (const auto& reject = Wandering_Worker::rejectWanderingWorker.Get()) reject(w);
  ReturnToPool();
}

void Wandering_Worker_Bubble::ReturnToPool() {
  if (_isReturned) return;
  // Set first, so that a nested or repeated call stops at the test above and the pool gets the
  // object once per life.
  _isReturned = true;
  _selfTimer = 0.0f;
  // A pending call would otherwise switch objBubble on in a pooled object or in its next life.
  CancelInvoke(WAIT_PORTAL_CUT_SCENE);
  // Forgotten here so that ReturnLatestTapWandererBubble cannot later pull this object away from
  // another visitor it has been given to.
  if (Wandering_Worker::latestTapWandererBubble.Get().Get() == &gameObject())
    Wandering_Worker::latestTapWandererBubble = engine::Handle<engine::GameObject>();
  if (Wandering_Worker_Bubble_Pooling* pool = Wandering_Worker_Bubble_Pooling::Instance.Get())
    pool->Return(&gameObject());
  else
    gameObject().SetActive(false);
}

void Wandering_Worker_Bubble::WaitPortalCutScene() { SetActive(objBubble, true); }

void Wandering_Worker_Bubble::OnWanderingWorkerBubbleTap(GameObject* obj) {
  if (!obj || _isReturned) return;
  if (obj == objNormalTapListener.Get())
    OnNewWorkerBtnTap(false, false);
  else if (obj == objWisemanTapListener.Get())
    OnWisemanBtnTap();
  else if (obj == objWisemanHealTapListener.Get())
    OnWisemanHealBtnTap();
}

void Wandering_Worker_Bubble::OnWanderingWorkerTap(Worker* worker) {
  // A tap on the unit counts only while the bubble is switched on, so not during the portal wait.
  if (!worker || _isReturned || worker != _worker.Get() || !IsActive(objBubble)) return;
  if (IsWisemanInUse())
    OnWisemanBtnTap();
  else
    OnNewWorkerBtnTap(false, false);
}

// An automatic order refuses explorers and hidden bubbles and never moves the camera. A tap glides
// at once if the unit exists, while the hiring board glides only on the way to the trade panel.
void Wandering_Worker_Bubble::OnNewWorkerBtnTap(bool isAutoOrder, bool isFromHiringBoard) {
  if (_isReturned) return;
  if (IsRequestPanelBusy()) return;
  Worker* w = _worker.Get();
  const glm::vec3 at = objBubble ? objBubble->transform().Position() : transform().Position();
  if (isAutoOrder) {
    const Worker_Explorer* explorer = w ? w->worker_Explorer.Get() : nullptr;
    if ((explorer && explorer->IsUsing()) || !IsActive(objBubble)) return;
  } else if (!isFromHiringBoard && w) {
    GlideTo(at);
  }
  RaiseRequest(onRequestBubbleTap);
  // The recalculation runs for an automatic order as well; its result only chooses the branch for
  // the others.
  const auto& recalc = recalculateHire.Get();
  const bool hasCalculator = recalc && recalc();
  if (isAutoOrder || !hasCalculator) {
    onNewWorkerTapEvent.Raise(isAutoOrder, _step, {}, false);
  } else {
    GlideTo(at);
    if (const auto& trade = showHireTrade.Get()) trade(at);
  }
  // Recorded on both routes, so whoever answers the hire can return this bubble through
  // ReturnLatestTapWandererBubble.
  Wandering_Worker::latestTapWandererBubble = Handle<GameObject>(&gameObject());
}

void Wandering_Worker_Bubble::OnWisemanBtnTap() {
  if (_isReturned) return;
  if (IsRequestPanelBusy()) return;
  GlideTo(objWisemanBubble ? objWisemanBubble->transform().Position() : transform().Position());
  onWisemanBubbleTap.Raise(_wisemanUID);
  const PanelSpawner::PanelType type =
      _step.actionCode == "speed" ? PanelSpawner::PanelType::WisemanSpeed : PanelSpawner::PanelType::Wiseman;
  if (PanelSpawner* spawner = PanelSpawner::Instance.Get()) {
    // The bubble may time out before the panel is ready, so the callback checks the handle and
    // _isReturned again and reads the unit only then.
    Handle<Wandering_Worker_Bubble> self(this);
    spawner->Spawn(type, [self, type] {
      if (self && !self->_isReturned) onWisemanPanelReady.Raise(type, self->_worker.Get(), self.Get());
    });
  }
}

// Works like OnWisemanBtnTap, but with a fixed panel type, its own tap event and the healer face
// as the glide target.
void Wandering_Worker_Bubble::OnWisemanHealBtnTap() {
  if (_isReturned) return;
  if (IsRequestPanelBusy()) return;
  GlideTo(objWisemanHealBubble ? objWisemanHealBubble->transform().Position() : transform().Position());
  onWisemanHealBubbleTap.Raise(_wisemanUID);
  if (PanelSpawner* spawner = PanelSpawner::Instance.Get()) {
    Handle<Wandering_Worker_Bubble> self(this);
    spawner->Spawn(PanelSpawner::PanelType::WisemanHealer, [self] {
      if (self && !self->_isReturned)
        onWisemanPanelReady.Raise(PanelSpawner::PanelType::WisemanHealer, self->_worker.Get(), self.Get());
    });
  }
}

}  // namespace thornveil
