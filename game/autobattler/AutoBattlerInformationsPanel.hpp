#pragma once
// The full-screen banner of a match of several stages: it presents the match (name,
// description, a marker per stage, the king's head on the current one, the round) before the
// first placement, and after each won stage walks the head on to the next marker. Its waits
// count frame time, which the game speed does not change.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class AutoBattlerInformationsPanel : public engine::Component {
 public:
  static inline engine::InstanceSlot<AutoBattlerInformationsPanel> Instance;
  // The head walks this far back before it sets off, and on past its marker.
  static constexpr float STAGGER_DISTANCE = 50.0f;
  // Past the last marker the head walks off the row.
  static constexpr float FINAL_WALK_DISTANCE = 500.0f;
  // From five stages on the line draws slowly.
  static constexpr int MANY_STAGES = 5;

  // Scene data; each may be missing. The marker and conquered lists need a row per stage.
  engine::Handle<engine::GameObject> _panelObject;
  engine::Handle<engine::Animator> _stageInformationAnimator;
  engine::Handle<engine::Animator> _backgroundAnimator;
  engine::Handle<engine::Animator> _lineAnimator;
  engine::Handle<engine::GameObject> _stageObject;
  std::vector<engine::Handle<engine::GameObject>> _stageObjects;
  engine::Handle<engine::RectTransform> _currentStageObject;
  engine::Handle<engine::Animator> _kingHeadAnimator;
  std::vector<engine::Handle<engine::GameObject>> _conqueredObjects;
  std::vector<engine::Handle<engine::RectTransform>> _conqueredAnimators;
  engine::Handle<engine::Image> _progressionImage;
  engine::Handle<engine::Text> _stageNameText;
  engine::Handle<engine::Text> _stageDescriptionText;
  engine::Handle<engine::Text> _roundText;

  float _delayToShowStage = 1.0f;
  float _delayToBetweenStage = 0.3f;
  float _delayToCurrentStage = 1.0f;
  float _delayToRoundHint = 1.0f;
  float _delayToClose = 2.0f;
  float _fadeOutTimer = 1.0f;
  float _delayToShowStageClear = 2.0f;
  float _moveStaggerTimer = 0.15f;
  float _moveTimer = 1.0f;
  float _delayToHide = 2.0f;

  void Start() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }

  // Presents the match, calls back when the placement may open, then closes.
  void ShowStage(const std::string& stageName, const std::string& stageDescription, int currentStage, int maxStage,
                 std::function<void()> callback);
  // Starts the stage-clear banner; the seconds its caller waits (the fade-out not included).
  float StageClear();
  bool IsShowing() const { return IsRunning(_showCoroutine) || IsRunning(_stageClearCoroutine); }

 private:
  engine::Routine ShowCoroutine(int maxStage, std::function<void()> callback);
  engine::Routine StageClearCoroutine();
  static std::string RoundText(int round);
  engine::RoutineHandle _showCoroutine;
  engine::RoutineHandle _stageClearCoroutine;
};

}  // namespace thornveil
