#pragma once
// The one scripted tutorial (hire a worker, then give a group its first order), its saved
// progress, and the first-time pointers of visitors.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Tutorial : public engine::Component {
 public:
  enum class TutorialType : int { None = 0, Explorer = 1, TreasureHole = 2, Wiseman = 3 };

  static constexpr float WAIT_TIMER_TO_SHOW_HINT = 5.0f;
  static constexpr float HIRE_WORKER_HINT_HEIGHT_OFFSET = 3.0f;
  static constexpr float ORDER_WORKER_HINT_HEIGHT_OFFSET = 2.0f;

  static engine::InstanceSlot<Tutorial> Instance;
  static inline engine::RunValue<int> id = 0;
  static inline engine::RunValue<int> tutorialProgress = 0;
  static inline engine::RunValue<bool> isDone = false;
  static inline engine::RunValue<glm::vec3> lastHintPosition{glm::vec3(0.0f)};

  static engine::Event<>& onTapHintHide();
  static engine::Event<>& onShowNewWorkerTutorialInPanel();
  static engine::Event<>& onShowActionTutorialInPanel();
  static engine::Event<>& onTutorialDone();
  static engine::Event<glm::vec3, glm::vec3>& onTapHintRequest();

  void Awake() override;
  void OnDestroy() override;

  void OnEndCutscene();
  void OnHireBubbleShow();
  void OnHireBubbleTap();
  void OnOrderBubbleShow();
  void OnOrderBubbleTap();
  void OnRequestPanelAccept(int currentWorkerAmount);
  void OnSuccessTrade();
  void OnOneSecondPass();

  void OnTutorialWorker(glm::vec3 pos, int type);
  void OnIAPMerchantTutorial(glm::vec3 tutPos);
  void OnOpenIAPStarterPanel();
  void OnIAPTimeOut(const std::string& sku);
  void OnExplorerHired();
  void OnMuseumReady();
  void OnTutorialPanelClose();
  void RunTutorial(int tutorialId);
  bool IsTutorialCanShow(bool conditionMet, TutorialType tutorialType) const;

  float SecondStack() const { return _secondStack; }
  // Workers in the current world; the roster's count unless a test sets its own.
  static inline engine::RunValue<std::function<int()>> worldWorkerCount;

 private:
  void SetProgress(int progress);
  void Done();
  void CatchUp(int workerAmount);
  void ShowStepHint(float heightOffset);
  // The step's world pointer goes once its bubble is tapped, so the panel can show its own.
  void HideStepHint();
  engine::Routine PointerRoutine(glm::vec3 pos, int type);
  engine::Routine MuseumPointerRoutine();
  float _secondStack = 0.0f;
  engine::RoutineHandle museumPointer_;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
