/*
 * Runs a scripted scene from a private copy of its data and records in the save that it was seen.
 * Play_Scene_Controller's init event starts it, or ends it at once when the save already lists it.
 * From there NextCut raises the cut index and RunCut starts a CutRoutine, which applies the cut
 * through ActAll and Act, polls IsActingDone until the actors finish, and calls NextCut again.
 * StopCutscene is the shared exit for the last cut, the skip button and a scene already watched.
 * Camera moves leave as events, while hooks reach beasts, attacks and fog revealers.
 */
#include "game/presentation/cutscenes/Cutscene.hpp"

#include <algorithm>
#include <cstdio>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/device/Device.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/camera/Camera_Shake.hpp"
#include "game/presentation/cutscenes/Cutscene_Drop_Taker.hpp"
#include "game/presentation/cutscenes/Cutscene_Facing.hpp"
#include "game/presentation/cutscenes/Cutscene_Mover.hpp"
#include "game/presentation/cutscenes/Cutscene_Walk_Speed.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/effects/Fade_Animation.hpp"
#include "game/presentation/bubbles/Message_Bubble.hpp"
#include "game/presentation/flow/One_Second_Coroutine.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Cutscene> Cutscene::Instance;

Event<int, bool, int, std::string>& Cutscene::onIntroFunnel() {
  static Event<int, bool, int, std::string> e;
  return e;
}
Event<>& Cutscene::onEndCutscene() {
  static Event<> e;
  return e;
}
Event<GameObject*, glm::vec3, float, float>& Cutscene::onCameraLerp() {
  static Event<GameObject*, glm::vec3, float, float> e;
  return e;
}
Event<GameObject*, glm::vec3, float, float>& Cutscene::onCameraTrack() {
  static Event<GameObject*, glm::vec3, float, float> e;
  return e;
}
Event<float, float, float, bool>& Cutscene::onCameraZoom() {
  static Event<float, float, float, bool> e;
  return e;
}

namespace {
// Ties a cut index to the progress step raised when that cut begins. Step 7 is not listed, since
// NextCut raises it on leaving cut 0.
struct FunnelStep {
  int cut;
  int step;
  const char* name;
};
constexpr FunnelStep FUNNEL[] = {
    {1, 8, "introCutsceneIngameTalking"},        {4, 9, "introCutsceneIngameToTheGround"},
    {14, 10, "introCutsceneIngameGoGetPurpleBox"}, {28, 11, "introCutsceneIngameChickenAppear"},
    {32, 12, "introCutsceneIngameChickenDie"},     {39, 13, "introCutsceneIngameKingThinking"},
    {44, 14, "introCutsceneIngameEnd"},
};
constexpr float REACH_DISTANCE = 0.1f;

void SetAllActive(const std::vector<Cutscene::ObjectRef>& objects, bool active, bool onlyInactive = false) {
  for (auto& o : objects)
    if (o && (!onlyInactive || !o->ActiveSelf())) o->SetActive(active);
}
}  // namespace

void Cutscene::Awake() {
  Instance.ClaimIfEmpty(this);
  // These flags are static and outlast the scene, so each new cutscene object clears what an
  // earlier one left.
  isUsing = false;
  isScreenFadeInNow = false;
  subs_ += Play_Scene_Controller::onInit().Subscribe([this] { OnPlaySceneInit(); });
  SetAllActive(objsCutsceneRelatedOnlyDevelopment, false);
  if (btnSkip) subs_ += btnSkip->AddListener([this] { OnSkipButtonTap(); });
}

void Cutscene::OnDestroy() {
  subs_.Clear();
  ReleaseHold();
  Instance.Release(this);
}

Cutscene::~Cutscene() { ReleaseHold(); }

void Cutscene::ReleaseHold() {
  // Leaving the scene mid-way must not leave the rest of the game or the loading screen held back.
  if (!running_) return;
  // Nothing is written to the save here, so a scene broken off this way is not marked as watched.
  // Clearing running_ also makes the destructor's call after OnDestroy do nothing.
  running_ = false;
  isUsing = false;
  isScreenFadeInNow = true;
}

bool Cutscene::IsFirstSession() {
  return !Prefs::HasKey("sessionCount") || Prefs::GetInt("sessionCount") == 1;
}

// Null before the first cut, when _cut is -1, and once _cut has passed the last one.
const Cutscene::Cut* Cutscene::currentCut() const {
  if (_cut < 0 || _cut >= static_cast<int>(playing_.cuts.size())) return nullptr;
  return &playing_.cuts[static_cast<std::size_t>(_cut)];
}

void Cutscene::OnPlaySceneInit() {
  isScreenFadeInNow = false;
  Save* save = SaveStatic::Save();
  bool watched = save && std::find(save->cutSceneWatched.begin(), save->cutSceneWatched.end(), cutsceneIndex) !=
                             save->cutSceneWatched.end();
  // A watched scene still goes through StopCutscene, because that is where the scene's objects are
  // hidden, the fade flag is set and onEndCutscene is raised. With no save the scene counts as
  // unwatched and plays.
  if (watched) {
    StopCutscene();
  } else {
    StartCutscene();
  }
}

void Cutscene::StartCutscene() {
  if (running_ || stopped_) return;
  running_ = true;
  isUsing = true;
  if (_objToTurnOff) _objToTurnOff->SetActive(false);
  if (_canvasToTurnOff) _canvasToTurnOff->transform().SetLocalScale(glm::vec3(0.0f));
  // An index outside the list leaves playing_ empty; NextCut then moves _cut from -1 to 0, finds 0
  // cuts and ends the scene at once.
  if (cutsceneIndex >= 0 && cutsceneIndex < static_cast<int>(cutsceneDatas.size()))
    playing_ = cutsceneDatas[static_cast<std::size_t>(cutsceneIndex)];
  _cut = -1;
  NextCut();
}

void Cutscene::NextCut() {
  if (!running_) return;
  // Tested before the increment, so this runs on leaving the first cut: the related objects are
  // switched on for cut 1 and later.
  if (_cut == 0) {
    onIntroFunnel().Raise(One_Second_Coroutine::sessionTime, IsFirstSession(), 7, "introCutsceneIngameStart");
    if (Device::Facts().isDebugBuild) SetAllActive(objsCutsceneRelatedOnlyDevelopment, true, true);
    SetAllActive(objsCutsceneRelated, true, true);
  }
  ++_cut;
  if (_cut < static_cast<int>(playing_.cuts.size())) {
    RunCut();
  } else {
    StopCutscene();
  }
}

void Cutscene::RunCut() {
  // A call from outside the routine must stop the cut in progress, or two routines would both
  // advance _cut.
  if (!insideRoutine_ && cutRoutine_) StopRoutine(cutRoutine_);
  cutRoutine_ = StartRoutine(CutRoutine(_cut));
}

Routine Cutscene::CutRoutine(int cutIndex) {
  for (const FunnelStep& f : FUNNEL)
    if (f.cut == cutIndex) onIntroFunnel().Raise(One_Second_Coroutine::sessionTime, IsFirstSession(), f.step, f.name);
  co_await WaitFrame{};
  if (cutIndex >= static_cast<int>(playing_.cuts.size())) co_return;
  ActAll(playing_.cuts[static_cast<std::size_t>(cutIndex)]);
  co_await WaitFrame{};
  // Timers of all actors fall together, so the slowest one sets the length: timers of 1 and 3 s
  // hold the cut for about 3 s, and a hangingTimer of 0.5 s is then added to that.
  while (true) {
    auto& actors = playing_.cuts[static_cast<std::size_t>(cutIndex)].actors;
    bool allDone = true;
    for (auto& a : actors)
      if (!IsActingDone(a.acting)) {
        allDone = false;
        break;
      }
    if (allDone) break;
    const float dt = Game_Clock::FrameDelta();
    for (auto& a : actors)
      if (a.acting.actingTimer > 0.0f) a.acting.actingTimer -= dt;
    co_await WaitFrame{};
  }
  while (playing_.cuts[static_cast<std::size_t>(cutIndex)].hangingTimer > 0.0f) {
    playing_.cuts[static_cast<std::size_t>(cutIndex)].hangingTimer -= Game_Clock::FrameDelta();
    co_await WaitFrame{};
  }
  // The next cut's routine replaces this one; it must not stop the frame that is running it.
  insideRoutine_ = true;
  NextCut();
  insideRoutine_ = false;
  // OnPlaySceneInit cleared this flag, so the loading overlay gets its leave to blend out from
  // here only after cut 0 has played.
  isScreenFadeInNow = true;
}

void Cutscene::ActAll(Cut& cut) {
  if (AudioSource* source = audioSource.Get()) {
    if (cut.stopPrevAudio) source->Stop();
    if (cut.audioClip) {
      source->loop = false;
      source->clip = cut.audioClip;
      source->Play();
    }
  }
  for (auto& a : cut.actors) Act(a);
  // A cut without a target raises neither event. Tracking passes 0 as its delay, so
  // cameraDelayTimer delays only the lerp and the shake below.
  if (cut.cameraLerpTo) {
    if (cut.isTracking) {
      onCameraTrack().Raise(cut.cameraLerpTo.Get(), cut.cameraOffset, cut.cameraLerpTimer, 0.0f);
    } else {
      onCameraLerp().Raise(cut.cameraLerpTo.Get(), cut.cameraOffset, cut.cameraLerpTimer, cut.cameraDelayTimer);
    }
  }
  if (cut.cameraZoom != 0.0f) onCameraZoom().Raise(cut.cameraZoom, cut.zoomLerpTimer, 0.0f, false);
  if (cut.cameraShakeTimer > 0.0f)
    Camera_Shake::Shake(cut.cameraShakeTimer, cut.cameraShakePower, cut.cameraShakeType, cut.cameraDelayTimer, false);
}

// Puts one actor into its part for the cut. An actor not used here is switched off and gets no
// orders, but its actingTimer still counts in IsActingDone and can hold the cut.
void Cutscene::Act(Actor& a) {
  GameObject* actor = a.actor.Get();
  if (!actor) return;
  actor->SetActive(a.isUsingInThisCut);
  if (!a.isUsingInThisCut) {
    SwitchTemporaryRevealer(a);
    return;
  }
  Acting& acting = a.acting;
  const bool isBeast = hooks.setUpBeast && hooks.setUpBeast(*actor);
  if (auto* walker = actor->GetComponent<Cutscene_Walk_Speed>()) walker->InitializeByCutscene(acting.moveSpeed);
  // IsActingDone sees only the acting, so the handles it needs are resolved into it here. A handle
  // set on the Actor wins over a component found on the object.
  acting.actor = a.actor;
  acting.actorAnimator = a.actorAnimator ? a.actorAnimator : Handle<Animator>(actor->GetComponent<Animator>());
  acting.message_Bubble =
      a.message_Bubble ? a.message_Bubble : Handle<Message_Bubble>(actor->GetComponentInChildren<Message_Bubble>(true));

  if (Message_Bubble* bubble = acting.message_Bubble.Get()) {
    if (!acting.msg.empty()) {
      // The script names the line's text key; the bubble shows it in the player's language.
      bubble->SetMessageBubble(true, engine::Localization::GetTranslation(acting.msg), acting.msgShowTimer);
    } else {
      // An empty line closes a bubble left open by an earlier cut.
      bubble->SetMessageBubble(false, "", 0.0f);
    }
  }
  if (auto* facing = actor->GetComponent<Cutscene_Facing>()) {
    // An object to look at wins over the fixed lookAt, and a zero lookAt keeps the present facing.
    if (acting.lookAtTransform) {
      glm::vec3 p = acting.lookAtTransform->transform().Position();
      facing->FacingToDirection({p.x, p.z});
    } else if (glm::dot(acting.lookAt, acting.lookAt) > 0.0f) {
      facing->FacingToDirection({acting.lookAt.x, acting.lookAt.z});
    }
  }
  if (acting.cutsceneParticle) SpawnParticle(acting, *actor);
  if (auto* movement = actor->GetComponent<Cutscene_Mover>()) {
    // Fixed points win over target objects. The objects' positions are read once, now, and those
    // already gone are left out.
    std::vector<glm::vec3> points = acting.moveTargets;
    if (points.empty())
      for (auto& t : acting.moveTargetsTransform)
        if (t) points.push_back(t->transform().Position());
    if (!points.empty()) movement->MoveCutscene(std::move(points), acting.moveSpeed, acting.disableWalkAnimation);
  }
  if (Animator* animator = acting.actorAnimator.Get()) {
    animator->SetInteger("key", 9999);
    animator->speed = acting.actingAnimationSpeed;
    if (!acting.actingAnimationName.empty()) animator->Play(acting.actingAnimationName, 0, 0.0f);
  }
  if (acting.targetToAttack && isBeast && hooks.attack) hooks.attack(*actor, *acting.targetToAttack);
  if (acting.delayBeforeFade > 0.0f)
    if (auto* fade = actor->GetComponent<Fade_Animation>()) fade->PlayAuto(acting.delayBeforeFade);
  // The default of -1 keeps the present order; 0 is a real order and is written.
  if (acting.sortingGroupLayer >= 0)
    if (auto* group = actor->GetComponentInChildren<SortingGroup>(true)) group->sortingOrder = acting.sortingGroupLayer;
  SwitchTemporaryRevealer(a);
}

void Cutscene::SwitchTemporaryRevealer(const Actor& a) {
  // With both flags set, on wins, since only isTurnOnTemporaryFoW is passed.
  if ((a.isTurnOnTemporaryFoW || a.isTurnOffTemporaryFoW) && hooks.switchTemporaryRevealer && a.actor)
    hooks.switchTemporaryRevealer(*a.actor, a.isTurnOnTemporaryFoW);
}

void Cutscene::SpawnParticle(const Acting& acting, GameObject& actor) {
  GameObject* at = acting.particleTransform ? acting.particleTransform.Get() : &actor;
  GameObject* copy = TemplateLibrary::Instantiate(acting.cutsceneParticle.get(), nullptr, false);
  if (!copy) return;
  copy->transform().SetPosition(at->transform().Position());
  copy->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
  copy->SetActive(true);
  auto* effect = copy->GetComponentInChildren<ParticleSystem>(true);
  float duration = effect ? effect->duration : 0.0f;
  Handle<GameObject> h(copy);
  // The handle, not the pointer, is captured: the copy may be destroyed before the delay is over,
  // and the handle then tests empty.
  Invoke("RemoveCutsceneParticle", duration, [h] {
    if (h) Destroy(h.Get());
  });
}

// Polled while the cut runs, and not a pure test: on arrival it also hands over the drop. All
// conditions must hold at once: bubbles closed, last target reached, timer run out.
bool Cutscene::IsActingDone(Acting& acting) {
  if (Emoji_Bubble* emoji = acting.emoji_Bubble.Get())
    if (emoji->gameObject().ActiveInHierarchy()) return false;
  if (Message_Bubble* bubble = acting.message_Bubble.Get())
    if (bubble->gameObject().ActiveInHierarchy() && bubble->IsUsing()) return false;
  GameObject* actor = acting.actor.Get();
  if (actor && actor->ActiveInHierarchy()) {
    glm::vec3 at = actor->transform().Position();
    // Only the last point is measured, within 0.1: an actor 0.08 away has arrived, one 0.2 away
    // has not. An inactive actor skips this test and cannot hold the cut by distance.
    if (!acting.moveTargets.empty() && glm::distance(at, acting.moveTargets.back()) > REACH_DISTANCE) return false;
    // A target removed from the map (a delivered drop) counts as reached.
    GameObject* last = acting.moveTargetsTransform.empty() ? nullptr : acting.moveTargetsTransform.back().Get();
    if (last && !acting.isDelivered) {
      if (glm::distance(at, last->transform().Position()) > REACH_DISTANCE) return false;
      auto* delivery = actor->GetComponent<Cutscene_Drop_Taker>();
      if (delivery && delivery->IsCutsceneDrop(*last)) {
        // Set before the drop is taken, so the drop is handed over once and its distance is not
        // measured again.
        acting.isDelivered = true;
        delivery->TakeCutsceneDrop(*last);
      }
    }
  }
  return acting.actingTimer <= 0.0f;
}

void Cutscene::StopCutscene() {
  if (stopped_) return;
  // Set first, so a second call, even from an onEndCutscene subscriber, returns at once.
  stopped_ = true;
  isScreenFadeInNow = true;
  if (!insideRoutine_ && cutRoutine_) StopRoutine(cutRoutine_);
  ReturnTemporaryRevealers();
  running_ = false;
  isUsing = false;
  if (_objToTurnOff) _objToTurnOff->SetActive(true);
  if (_canvasToTurnOff) _canvasToTurnOff->transform().SetLocalScale(glm::vec3(1.0f));
  SetAllActive(objsCutsceneRelated, false);
  SetAllActive(objsCutsceneRelatedTurnOffWhenDone, false);
  SetAllActive(objsCutsceneRelatedOnlyDevelopment, false);
  if (Save* save = SaveStatic::Save()) {
    auto& watched = save->cutSceneWatched;
    if (std::find(watched.begin(), watched.end(), cutsceneIndex) == watched.end()) {
      // Sits inside the not-yet-watched check, so the gift goes with the first viewing only, and
      // only for scene 0.
      if (cutsceneIndex == 0) GiveIntroGift();
      watched.push_back(cutsceneIndex);
    }
  }
  // Raised last, when isUsing is false and the save is updated, so subscribers see the finished
  // state.
  onEndCutscene().Raise();
}

void Cutscene::ReturnTemporaryRevealers() {
  if (!hooks.returnTemporaryRevealers) return;
  for (auto& o : objsCutsceneRelated)
    if (o) hooks.returnTemporaryRevealers(*o);
}

// Tops up rather than adds: with meat at 0 and tomato at 3, one meat is given and no tomato. Floor
// store and pile count rise together, to keep the stored food in step with the piles.
void Cutscene::GiveIntroGift() {
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (!world) return;
  if (world->save_Piles.meat <= 0) {
    world->inventory.FloorStore(1, CurrencyType::Food);
    world->save_Piles.meat += 1;
  }
  if (world->save_Piles.tomato <= 0) {
    world->inventory.FloorStore(1, CurrencyType::Food);
    world->save_Piles.tomato += 1;
  }
}

std::string Cutscene::ActingSummaryJson() {
  std::string actors = "{";
  std::vector<const GameObject*> seen;
  if (Cutscene* c = Instance.Get())
    for (const Cut& cut : c->playing_.cuts)
      for (const Actor& a : cut.actors) {
        const GameObject* o = a.actor.Get();
        // An actor that plays in several cuts is listed once, where it first appears.
        if (!o || std::find(seen.begin(), seen.end(), o) != seen.end()) continue;
        seen.push_back(o);
        auto* animator = o->GetComponent<Animator>();
        auto* sprite = o->GetComponent<SpriteRenderer>();
        char alpha[32];
        std::snprintf(alpha, sizeof alpha, "%.3f", sprite ? sprite->color.w : 1.0f);
        if (actors.size() > 1) actors += ",";
        actors += "\"" + o->Name() +
                  "\":{\"state\":" + (animator ? "\"" + animator->CurrentState() + "\"" : std::string("null")) +
                  ",\"alpha\":" + alpha + ",\"facesLeft\":" + (sprite && sprite->flipX ? "true" : "false") + "}";
      }
  actors += "}";
  return "{\"actors\":" + actors + "}";
}

void Cutscene::OnSkipButtonTap() {
  // Taps are blocked before StopCutscene clears isUsing, the flag that kept them quiet until now.
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(0.5f);
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  StopCutscene();
}

namespace {
std::string Bool(bool b) { return b ? "true" : "false"; }
}  // namespace

void Cutscene::RegisterSummary() {
  RunSummary::Contribute("intro", [] {
    Save* save = SaveStatic::Save();
    // Asks about scene 0 whatever index the current object carries.
    bool watched =
        save && std::find(save->cutSceneWatched.begin(), save->cutSceneWatched.end(), 0) != save->cutSceneWatched.end();
    int cut = Cutscene::Instance ? Cutscene::Instance->CurrentCutIndex() : -1;
    // The first tutorial as saved: its progress reads 0 again in a session after it was done.
    bool tutorialDone = false;
    if (save)
      for (const auto& row : save->tutorial_Inventory.datas) tutorialDone = tutorialDone || (row.id == 1 && row.isDone);
    return std::string("{\"isUsing\":") + Bool(Cutscene::isUsing) + ",\"cut\":" + std::to_string(cut) +
           ",\"watched\":" + Bool(watched) + ",\"tutorialProgress\":" + std::to_string(Tutorial::tutorialProgress) +
           ",\"tutorialDone\":" + Bool(tutorialDone) + "}";
  });
}

}  // namespace thornveil
