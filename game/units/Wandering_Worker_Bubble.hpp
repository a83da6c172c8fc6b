#pragma once
// The bubble over a visitor at the throne. Its hire face asks to hire a job seeker (or sends an
// explorer out) and waits without limit; its wiseman and healer faces offer a wiseman's deal and
// count down, after which the wiseman leaves. A tap on a face, or on the job seeker itself,
// opens the hire or the wiseman's panel. The events tell the tutorial, analytics and the request
// panel (workerType, requestContents, requestOrder, currentWorkerAmount).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/ui/Image.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"

namespace thornveil {

class Worker;

class Wandering_Worker_Bubble : public engine::Component {
 public:
  static constexpr float WAIT_PORTAL_CUT_SCENE_SECONDS = 6.0f;
  static constexpr float TAP_GLIDE_SECONDS = 1.0f;
  static constexpr float TUTORIAL_HINT_HEIGHT = 3.0f;
  static constexpr const char* WAIT_PORTAL_CUT_SCENE = "WaitPortalCutScene";
  static constexpr const char* WISEMAN_UID = "wiseman";
  static constexpr const char* WISEMAN_SPEED_UID = "wisemanSpeed";
  static constexpr const char* WISEMAN_HEALER_UID = "wisemanHealer";
  static constexpr const char* HIRE_CONTENTS = "hire";
  // The first-time hints of the tutorial's worker pointer.
  static constexpr int EXPLORER_HINT = 1, WISEMAN_HINT = 2, WISEMAN_HEALER_HINT = 5;

  static inline Scene_Events::OnRequest& onRequestBubbleShow = Scene_Events::onWanderingRequestBubbleShow;
  static inline Scene_Events::OnRequest& onRequestBubbleTap = Scene_Events::onWanderingRequestBubbleTap;
  // (isAutoOrder, step, workers, isForceShow): the bubble was tapped with no hire calculator
  // present, or by an automatic order; the request panel opens the hire request.
  using OnNewWorkerTapEvent = engine::Event<bool, const Deck_Data::Step&, const std::vector<Worker*>&, bool>;
  static inline OnNewWorkerTapEvent onNewWorkerTapEvent;
  // (iapId): the wiseman's id, "wiseman", "wisemanSpeed" or "wisemanHealer".
  using OnIAPBubblePopUp = engine::Event<const std::string&>;
  static inline OnIAPBubblePopUp onWisemanBubbleShow, onWisemanBubbleTap, onWisemanHealBubbleShow,
      onWisemanHealBubbleTap;
  // A resource wiseman's bubble ran out; the wiseman controller re-arms its visit timer.
  static inline engine::Event<> onWisemanTimeOut;
  // The wiseman panel of the type is spawned for the unit and this bubble; the panel takes them.
  static inline engine::Event<PanelSpawner::PanelType, Worker*, Wandering_Worker_Bubble*> onWisemanPanelReady;

  // What the later parts answer; unset, there is nothing to ask.
  // A wiseman's own part: whether it is in use, and the resource it rewards.
  struct Wiseman {
    bool isUsing = false;
    CurrencyType rewardCurrencyType = CurrencyType::None;
  };
  static inline engine::RunValue<std::function<Wiseman(const Worker*)>> getWiseman;
  // The hire calculator recalculates its offer (not from a bubble) and its price; false when
  // there is no calculator.
  static inline engine::RunValue<std::function<bool()>> recalculateHire;
  // Opens the recruit trade panel on the saved normal offer at the position.
  static inline engine::RunValue<std::function<void(glm::vec3)>> showHireTrade;

  // Scene data: the whole bubble, the three faces and their tap targets, the wiseman's reward
  // icon and the two time fills.
  engine::Handle<engine::GameObject> objBubble;
  engine::Handle<engine::GameObject> objNormalTapListener, objWisemanTapListener, objWisemanHealTapListener;
  engine::Handle<engine::GameObject> objNewWorkerNormalBubble, objWisemanBubble, objWisemanHealBubble;
  engine::Handle<engine::Image> imgWisemanReward, imgWisemanFill, imgWisemanHealerFill;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  // Rides over its unit where it was put, should the unit be moved while it waits; goes back to
  // the pool once its unit is gone.
  void LateUpdate() override;

  // Takes the step and the unit it offers; the bubble shows.
  void Initialize(const Deck_Data::Step& step, Worker* worker);
  void RefreshNewWorkerBubble(bool isSetActive);
  // Sends the unit away and gives the bubble back to its pool.
  void Leave();
  void OnNewWorkerBtnTap(bool isAutoOrder, bool isFromHiringBoard);
  void OnWisemanBtnTap();
  void OnWisemanHealBtnTap();
  void WaitPortalCutScene();
  void OnWanderingWorkerBubbleTap(engine::GameObject* obj);
  void OnWanderingWorkerTap(Worker* worker);
  static std::string GetParam2() { return HIRE_CONTENTS; }

  const Deck_Data::Step& Step() const { return _step; }
  Worker* GetWorker() const { return _worker.Get(); }
  float SelfTimer() const { return _selfTimer; }
  const std::string& WisemanUID() const { return _wisemanUID; }
  // The bubble is over its unit and not waiting for the world-switch zoom.
  bool IsShowing() const;
  // Back in the pool (or never taken).
  bool IsReturned() const { return _isReturned; }
  // Back to the pool without sending the unit away (a hire was answered).
  void ReturnToPool();
  // The pool object this bubble rides on.
  engine::GameObject* PoolingReturner();

 private:
  // The request events' values for the unit under the bubble.
  void RaiseRequest(Scene_Events::OnRequest& event) const;
  bool IsWisemanInUse() const;
  static bool IsActive(const engine::Handle<engine::GameObject>& o) { return o && o->ActiveSelf(); }
  static void SetActive(const engine::Handle<engine::GameObject>& o, bool active) {
    if (o) o->SetActive(active);
  }

  std::string _wisemanUID;
  float _selfTimer = 0.0f;
  Deck_Data::Step _step;
  engine::Handle<Worker> _worker;
  bool _isReturned = true;
  glm::vec3 _offsetFromWorker{0.0f};
  bool _hadWorker = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
