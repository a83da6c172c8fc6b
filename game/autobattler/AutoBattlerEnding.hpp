#pragma once
// The short scene that plays when a round is decided, before it is counted: the game slows, the
// camera dives onto the fighter whose fall decided it, a copy of that fighter stays bright while
// the screen darkens, the camera returns and the screen clears (or stays dark once the match is
// over), the stage-clear banner plays after a won stage, and the callback counts the round.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil {

class WorkerSense;

class AutoBattlerEnding : public engine::Component {
 public:
  static constexpr float Z_OFFSET = 1.5f;
  static constexpr float DIVIDER = 2.0f;
  static inline engine::InstanceSlot<AutoBattlerEnding> Instance;
  using Callback = std::function<void(bool isPlayerLose, bool isForceClear, bool isStopBattle)>;

  AutoBattlerEnding() { Instance.Claim(this); }
  ~AutoBattlerEnding() override { Instance.Release(this); }

  // Scene data; the timings may be set otherwise by the scene.
  float _delayToShow = 0.25f;
  float _cameraHeight = 7.0f;
  float _cameraLerpTimer = 1.0f;
  glm::vec4 _startFadeColor{0.0f, 0.0f, 0.0f, 0.0f};
  glm::vec4 _endFadeColor{0.0f, 0.0f, 0.0f, 0.85f};
  float _screenFadeTimer = 2.0f;
  engine::Handle<engine::SpriteRenderer> _screenFadeRenderer;
  engine::Handle<engine::GameObject> _unitObject;
  engine::Handle<engine::SpriteRenderer> _unitRenderer;
  float _timeScaleZoomInPhase = 0.5f;
  float _timeScaleZoomOutPhase = 1.0f;

  // Restarts the cinematic; the callback gets the three flags back at its end.
  void ShowCinematic(WorkerSense* lastDeadUnit, Callback callback, bool isPlayerLose, bool isForceClear,
                     bool isStopBattle, bool isAlwayBlack);
  // Zoom and glide together; a missing mover is skipped.
  static void LerpAndZoom(float zoomHeight, float zoomLerpTimer, glm::vec3 lerpPosition, float positionLerpTimer);
  bool IsPlaying() const { return IsRunning(_cinematicCoroutine); }

  // A scene switch (its destruction disables first) or a switched-off object mid-dive must not
  // leave the next scene slowed.
  void OnDisable() override { RestoreTimeScale(); }

 private:
  engine::Routine CinematicCoroutine(engine::Handle<WorkerSense> lastDeadUnit, Callback callback, bool isPlayerLose,
                                     bool isForceClear, bool isStopBattle, bool isAlwayBlack);
  void SetTimeScale(float scale);
  void RestoreTimeScale();
  void SetFadeColor(const glm::vec4& from, const glm::vec4& to, float t);
  engine::RoutineHandle _cinematicCoroutine;
  // This cinematic slowed the engine and has not yet brought it back.
  bool _isSlowed = false;
};

}  // namespace thornveil
