/*
 * Drives the scripted tutorial as a step number that events move on, and starts the visitors'
 * pointers. Step 1 waits for a tap on the hire bubble, 2 for an order bubble to appear, 3 for a
 * tap on it and 4 for an accepted request or trade; -1 means done. Nothing advances until
 * OnEndCutscene sets id to 1 and loads the saved step. Step hints and visitor pointers share the
 * hint kind Any, so only one of them stands at a time and deleting that kind removes whichever it
 * is.
 */
#include "game/presentation/tutorial/Tutorial.hpp"

#include "game/foundation/IAP_Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/tutorial/Museum_Landmark.hpp"
#include "game/presentation/flow/One_Second_Coroutine.hpp"
#include "game/presentation/tutorial/Tutorial_Inventory.hpp"
#include "game/units/WorkerHolder.hpp"

namespace thornveil {

using namespace engine;
using hint_tutorial::HintType;

InstanceSlot<Tutorial> Tutorial::Instance;

Event<>& Tutorial::onTapHintHide() {
  static Event<> e;
  return e;
}
Event<>& Tutorial::onShowNewWorkerTutorialInPanel() {
  static Event<> e;
  return e;
}
Event<>& Tutorial::onShowActionTutorialInPanel() {
  static Event<> e;
  return e;
}
Event<>& Tutorial::onTutorialDone() {
  static Event<> e;
  return e;
}
Event<glm::vec3, glm::vec3>& Tutorial::onTapHintRequest() {
  static Event<glm::vec3, glm::vec3> e;
  return e;
}

namespace {
constexpr glm::vec3 FORWARD{0.0f, 0.0f, 1.0f};

// A set worldWorkerCount replaces the roster count. Otherwise the live handles in the holder's six
// lists are counted, and a missing holder counts as 0.
int CountWorldWorkers() {
  if (Tutorial::worldWorkerCount) return Tutorial::worldWorkerCount();
  WorkerHolder* holder = WorkerHolder::Instance.Get();
  if (!holder) return 0;
  int n = 0;
  for (auto* list : {&holder->_hunters, &holder->_harvesters, &holder->_woodcutters, &holder->_builders,
                     &holder->_farmers, &holder->_miners})
    for (auto& w : *list)
      if (w) ++n;
  return n;
}

// The pointer leads into the datas vector, so adding a row can make it invalid; fetch it again
// after UpdateData.
Tutorial_Inventory::Data* Row() {
  Save* save = SaveStatic::Save();
  if (!save) return nullptr;
  for (auto& d : save->tutorial_Inventory.datas)
    if (d.id == 1) return &d;
  return nullptr;
}

void UpdateData(int tutorialId, int progress, bool done) {
  Save* save = SaveStatic::Save();
  if (!save) return;
  for (auto& d : save->tutorial_Inventory.datas)
    if (d.id == tutorialId) {
      d.progress = progress;
      d.isDone = done;
      return;
    }
  save->tutorial_Inventory.datas.push_back({tutorialId, progress, false});
}
}  // namespace

void Tutorial::Awake() {
  Instance.ClaimIfEmpty(this);
  // These values are static and outlive the component, so each Awake resets them. While id is 0
  // the step handlers ignore their events.
  id = 0;
  tutorialProgress = 0;
  isDone = false;
  subs_ += Cutscene::onEndCutscene().Subscribe([this] { OnEndCutscene(); });
  subs_ += One_Second_Coroutine::onOneSecondPass().Subscribe([this] { OnOneSecondPass(); });
  using Request = std::function<void(std::string, std::string, int, int)>;
  subs_ += Scene_Events::onWanderingRequestBubbleShow.Subscribe(
      Request([this](auto, auto, int, int) { OnHireBubbleShow(); }));
  subs_ += Scene_Events::onWanderingRequestBubbleTap.Subscribe(
      Request([this](auto, auto, int, int) { OnHireBubbleTap(); }));
  subs_ +=
      Scene_Events::onWorkerGroupRequestBubbleShow.Subscribe(Request([this](auto, auto, int, int) { OnOrderBubbleShow(); }));
  subs_ +=
      Scene_Events::onWorkerGroupRequestBubbleTap.Subscribe(Request([this](auto, auto, int, int) { OnOrderBubbleTap(); }));
  subs_ += Scene_Events::onRequestPanelAccept.Subscribe(
      Request([this](auto, auto, int, int currentWorkerAmount) { OnRequestPanelAccept(currentWorkerAmount); }));
  subs_ += Scene_Events::onSuccessTrade.Subscribe([this](new_worker_panel::TradeType) { OnSuccessTrade(); });
  subs_ += IAP_Inventory::onTimeOut.Subscribe([this](Base_Timer_Inventory::Data data) { OnIAPTimeOut(data.uid); });
}

void Tutorial::OnDestroy() {
  // The handlers capture this, so they must be gone before the component is.
  subs_.Clear();
  Instance.Release(this);
}

// Runs after every cut-scene and rebuilds the running state from the save. A finished row leaves
// the step at 0, which no handler acts on; a missing row is created at step 1.
void Tutorial::OnEndCutscene() {
  isDone = false;
  id = 1;
  tutorialProgress = 0;
  Tutorial_Inventory::Data* row = Row();
  if (row && row->isDone) {
    isDone = true;
    return;
  }
  if (!row) {
    UpdateData(1, 1, false);
    row = Row();
  }
  int progress = row ? row->progress : 1;
  // The panel step restarts from the bubble that opens the panel.
  tutorialProgress = progress == 4 ? 3 : progress;
}

void Tutorial::SetProgress(int progress) {
  tutorialProgress = progress;
  UpdateData(1, progress, false);
}

// The step, the save and isDone are all set before the event goes out, so a listener already finds
// the tutorial finished.
void Tutorial::Done() {
  tutorialProgress = -1;
  UpdateData(1, -1, true);
  isDone = true;
  if (HintTutorial::Instance) HintTutorial::Instance->DeleteHint(HintType::Any);
  onTutorialDone().Raise();
}

// Restarts the wait for the hint whatever the step, so a fresh bubble gets the full five seconds
// before the hand points at it.
void Tutorial::OnHireBubbleShow() {
  if (id == 1) _secondStack = 0.0f;
}

void Tutorial::OnHireBubbleTap() {
  if (id != 1 || tutorialProgress != 1) return;
  SetProgress(2);
  HideStepHint();
  onShowNewWorkerTutorialInPanel().Raise();
}

// Counts only at step 2; order bubbles that show before the hire bubble was tapped do not move the
// tutorial.
void Tutorial::OnOrderBubbleShow() {
  if (id != 1 || tutorialProgress != 2) return;
  SetProgress(3);
  _secondStack = 0.0f;
}

void Tutorial::OnOrderBubbleTap() {
  if (id != 1 || tutorialProgress != 3) return;
  SetProgress(4);
  HideStepHint();
  onShowActionTutorialInPanel().Raise();
}

// Ends the tutorial from an earlier step once the player has two workers: at step 2 with a count
// of 2 it is done, with 1 it goes on. Without a saved row nothing happens.
void Tutorial::CatchUp(int workerAmount) {
  Tutorial_Inventory::Data* row = Row();
  if (workerAmount >= 2 && row && !row->isDone) Done();
}

void Tutorial::OnRequestPanelAccept(int currentWorkerAmount) {
  if (id != 1 || isDone) return;
  if (tutorialProgress == 4) {
    Done();
  } else {
    CatchUp(currentWorkerAmount);
  }
}

// A trade brings no worker count with it, unlike an accepted request, so the workers are counted
// here.
void Tutorial::OnSuccessTrade() {
  if (id != 1 || isDone) return;
  if (tutorialProgress == 4) {
    Done();
  } else {
    CatchUp(CountWorldWorkers());
  }
}

void Tutorial::ShowStepHint(float heightOffset) {
  glm::vec3 point = lastHintPosition.Get() + FORWARD * heightOffset;
  bool isOtherFocus = false;
  if (HintTutorial* hints = HintTutorial::Instance.Get()) {
    // OnOneSecondPass calls this again each second once the wait is over, so the hand is spawned
    // only if none is there, while the camera glide below repeats.
    if (!hints->IsAlreadyHadSameHintType(HintType::Any)) hints->ShowInWorld(point, HintType::Any);
    // Another feature's hint (a new invader group, the first boss) has taken the camera to its
    // object: the step hint's repeated glide would take it straight back every second.
    for (const HintTutorial::Data& d : hints->Datas())
      if (d.hint && d.hintType != HintType::Any) isOtherFocus = true;
  }
  if (isOtherFocus) return;
  if (Camera_Lerp_To_Target::Instance) Camera_Lerp_To_Target::Instance->LerpTo(point, 1.0f, nullptr, false);
}

void Tutorial::HideStepHint() {
  if (HintTutorial::Instance) HintTutorial::Instance->DeleteHint(HintType::Any);
  onTapHintHide().Raise();
}

void Tutorial::OnOneSecondPass() {
  // Steps 1 and 3 are the ones that wait for a tap on a bubble in the world.
  if (id != 1 || (tutorialProgress != 1 && tutorialProgress != 3)) return;
  // The king's speech has the camera: the step hint's glide waits until it is over.
  if (Save* save = SaveStatic::Save(); save && !save->dailyman_Text_Inventory.datas.empty()) return;
  _secondStack += 1.0f;
  // The count is not reset on reaching the limit: passes one to four only add up, the fifth shows
  // the hint, and each later pass calls ShowStepHint again until the step changes or a new bubble
  // restarts the wait.
  if (_secondStack >= WAIT_TIMER_TO_SHOW_HINT)
    ShowStepHint(tutorialProgress == 1 ? HIRE_WORKER_HINT_HEIGHT_OFFSET : ORDER_WORKER_HINT_HEIGHT_OFFSET);
}

// Points at a visitor after a delay. The type numbers are not those of TutorialType: 2 checks
// wisemanTutorial here, while TutorialType::Wiseman is 3. A type without a check, such as the
// merchant's 3, is always pointed at.
Routine Tutorial::PointerRoutine(glm::vec3 pos, int type) {
  co_await WaitSeconds{3.0f};
  // Checked after the wait, so a visitor whose tutorial moved past 1 in those three seconds gets
  // no pointer.
  if (Save* save = SaveStatic::Save()) {
    if (type == 5 && save->wisemanHealerTutorial > 1) co_return;
    if (type == 2 && save->wisemanTutorial > 1) co_return;
    if (type == 1 && save->explorerTutorial > 1) co_return;
  }
  while (Scene_Modes::isMuseumUsing) co_await WaitFrame{};
  if (HintTutorial::Instance) HintTutorial::Instance->ShowInWorld(pos, HintType::Any);
  if (Camera_Lerp_To_Target::Instance) Camera_Lerp_To_Target::Instance->LerpTo(pos, 1.0f, nullptr, false);
}

void Tutorial::OnTutorialWorker(glm::vec3 pos, int type) { StartRoutine(PointerRoutine(pos, type)); }

// iapMerchantTutorial goes from 0, not yet pointed at, to 1, pointer started, to 2, finished. It
// becomes 1 at once, not when the hand appears, so a second call during the routine's wait starts
// nothing.
void Tutorial::OnIAPMerchantTutorial(glm::vec3 tutPos) {
  Save* save = SaveStatic::Save();
  if (!save || save->iapMerchantTutorial != 0) return;
  StartRoutine(PointerRoutine(tutPos + FORWARD * 3.0f, 3));
  save->iapMerchantTutorial = 1;
}

// Opening the panel finishes the pointer from 0 as well as from 1, so a player who finds the panel
// unaided is not pointed to it later.
void Tutorial::OnOpenIAPStarterPanel() {
  Save* save = SaveStatic::Save();
  if (!save || save->iapMerchantTutorial == 2) return;
  if (HintTutorial::Instance) HintTutorial::Instance->DeleteHint(HintType::Any);
  save->iapMerchantTutorial = 2;
}

void Tutorial::OnIAPTimeOut(const std::string& sku) {
  Save* save = SaveStatic::Save();
  // Only a started pointer is closed by the time-out; at 0 the state stays, and the pointer can
  // still be shown another time.
  if (!save || sku != "IAP_001" || save->iapMerchantTutorial != 1) return;
  save->iapMerchantTutorial = 2;
  if (HintTutorial::Instance) HintTutorial::Instance->DeleteHint(HintType::Any);
}

void Tutorial::OnExplorerHired() {
  Save* save = SaveStatic::Save();
  // museumTutorial stays 0 during the routine's five-second wait, so the running check is what
  // keeps a second hire from starting another routine.
  if (!save || save->museumTutorial > 0 || IsRunning(museumPointer_)) return;
  museumPointer_ = StartRoutine(MuseumPointerRoutine());
}

Routine Tutorial::MuseumPointerRoutine() {
  co_await WaitSeconds{5.0f};
  Museum_Landmark* museum = Museum_Landmark::Current.Get();
  if (!museum) co_return;
  // The fog lifts before the checks below, so it goes even when no pointer follows.
  museum->RevealFogOfWar();
  // Asked once: a pointer held back by a running cut-scene is not shown later.
  Save* save = SaveStatic::Save();
  if (Cutscene::isUsing || !save || save->museumTutorial > 0) co_return;
  save->museumTutorial = 1;
  glm::vec3 point = museum->TakeDownBubblePosition() + FORWARD * 4.0f;
  if (HintTutorial::Instance) HintTutorial::Instance->ShowInWorld(point, HintType::Any);
  if (Camera_Lerp_To_Target::Instance) Camera_Lerp_To_Target::Instance->LerpTo(point, 1.0f, nullptr, false);
}

void Tutorial::OnMuseumReady() {
  if (Save* save = SaveStatic::Save())
    if (save->explorerTutorial <= 2) save->explorerTutorial = 3;
}

void Tutorial::OnTutorialPanelClose() {
  if (HintTutorial::Instance) HintTutorial::Instance->DeleteHint(HintType::Any);
}

// Takes the panel step back to the bubble that opens the panel. Unlike OnEndCutscene it saves the
// 3 too.
void Tutorial::RunTutorial(int tutorialId) {
  if (tutorialId == 1 && tutorialProgress == 4) SetProgress(3);
}

// Only Wiseman and Explorer can be shown; the other types give false even when the condition is
// met, as does a missing save.
bool Tutorial::IsTutorialCanShow(bool conditionMet, TutorialType tutorialType) const {
  if (!conditionMet) return false;
  Save* save = SaveStatic::Save();
  if (!save) return false;
  if (tutorialType == TutorialType::Wiseman) return save->wisemanTutorial != 2;
  if (tutorialType == TutorialType::Explorer) return save->explorerTutorial < 2;
  return false;
}

}  // namespace thornveil
