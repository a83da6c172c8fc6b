#pragma once
// Plays one scripted scene with the village's own units, cut by cut, once per saved game.
// While it runs, isUsing keeps taps, HUD, hints and visitors quiet.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "game/foundation/Scene_Modes.hpp"

namespace thornveil {

class Message_Bubble;
class Emoji_Bubble;

class Cutscene : public engine::Component {
 public:
  // Where the intro stands: playing, which cut, watched in the save, and the tutorial step it led to.
  static void RegisterSummary();
  using ObjectRef = engine::Handle<engine::GameObject>;

  struct Acting {
    ObjectRef actor;
    engine::Handle<engine::Animator> actorAnimator;
    engine::Handle<Message_Bubble> message_Bubble;
    engine::Handle<Emoji_Bubble> emoji_Bubble;
    float actingTimer = 0.0f;
    std::string msg;
    float msgShowTimer = 0.0f;
    ObjectRef lookAtTransform;
    glm::vec3 lookAt{0.0f};
    float moveSpeed = 0.0f;
    bool disableWalkAnimation = false;
    std::vector<glm::vec3> moveTargets;
    std::vector<ObjectRef> moveTargetsTransform;
    std::string actingAnimationName;
    float actingAnimationSpeed = 1.0f;
    // The effect copied for this acting, at particleTransform (the actor when none).
    engine::TemplatePtr cutsceneParticle;
    ObjectRef particleTransform;
    ObjectRef targetToAttack;
    float delayBeforeFade = 0.0f;
    int sortingGroupLayer = -1;
    // Set once the actor has picked up the drop it walked to: that drop leaves the map, so it
    // no longer counts as a place to reach.
    bool isDelivered = false;
  };
  struct Actor {
    ObjectRef actor;
    bool isUsingInThisCut = true;
    bool isTurnOnTemporaryFoW = false;
    bool isTurnOffTemporaryFoW = false;
    engine::Handle<engine::Animator> actorAnimator;
    engine::Handle<Message_Bubble> message_Bubble;
    Acting acting;
  };
  struct Cut {
    std::string cutNotes;
    engine::AudioClipRef audioClip;
    bool stopPrevAudio = true;
    float hangingTimer = 0.0f;
    std::vector<Actor> actors;
    bool isTracking = false;
    float cameraDelayTimer = 0.0f;
    ObjectRef cameraLerpTo;
    glm::vec3 cameraOffset{0.0f};
    float cameraLerpTimer = 0.0f;
    float cameraZoom = 0.0f;
    float zoomLerpTimer = 0.0f;
    float cameraShakeTimer = 0.0f;
    float cameraShakePower = 0.0f;
    int cameraShakeType = 0;
  };
  struct CutsceneData {
    std::vector<Cut> cuts;
  };

  // What later subsystems lend the acting; their registration sets these when the game's scenes
  // are registered, and an unset one skips its step. setUpBeast answers whether the actor is a
  // beast (set up then from its own record); attack orders a beast actor at its target;
  // switchTemporaryRevealer turns an actor's temporary fog revealer on or off;
  // returnTemporaryRevealers hands every one held under an object (inactive ones too) back.
  struct Hooks {
    std::function<bool(engine::GameObject& actor)> setUpBeast;
    std::function<void(engine::GameObject& beast, engine::GameObject& target)> attack;
    std::function<void(engine::GameObject& actor, bool isOn)> switchTemporaryRevealer;
    std::function<void(engine::GameObject& root)> returnTemporaryRevealers;
  };
  static inline Hooks hooks;

  static engine::InstanceSlot<Cutscene> Instance;
  static inline auto& isUsing = Scene_Modes::isCutsceneUsing;
  // The loading overlay may blend out once the screen fade-in runs.
  static inline auto& isScreenFadeInNow = Scene_Modes::isScreenFadeInNow;

  static engine::Event<int, bool, int, std::string>& onIntroFunnel();
  static engine::Event<>& onEndCutscene();
  static engine::Event<engine::GameObject*, glm::vec3, float, float>& onCameraLerp();
  static engine::Event<engine::GameObject*, glm::vec3, float, float>& onCameraTrack();
  static engine::Event<float, float, float, bool>& onCameraZoom();

  std::vector<CutsceneData> cutsceneDatas;
  int cutsceneIndex = 0;
  std::vector<ObjectRef> objWorkers;
  engine::Handle<engine::Button> btnSkip;
  engine::Handle<engine::AudioSource> audioSource;
  std::vector<ObjectRef> objsCutsceneRelated;
  std::vector<ObjectRef> objsCutsceneRelatedTurnOffWhenDone;
  std::vector<ObjectRef> objsCutsceneRelatedOnlyDevelopment;
  ObjectRef _objToTurnOff;
  ObjectRef _canvasToTurnOff;

  ~Cutscene() override;
  void Awake() override;
  void OnDestroy() override;

  void StartCutscene();
  void StopCutscene();
  void NextCut();
  void RunCut();
  void OnSkipButtonTap();
  void OnPlaySceneInit();

  int CurrentCutIndex() const { return _cut; }
  const Cut* currentCut() const;
  bool IsRunning() const { return running_; }
  static bool IsFirstSession();
  // The run summary's view of the acting: each actor of the first cut-scene object with its
  // animator's last state (null without one), its sprite's alpha and facing.
  static std::string ActingSummaryJson();

 private:
  engine::Routine CutRoutine(int cutIndex);
  void ActAll(Cut& cut);
  void Act(Actor& actor);
  static bool IsActingDone(Acting& acting);
  void SpawnParticle(const Acting& acting, engine::GameObject& actor);
  void SwitchTemporaryRevealer(const Actor& a);
  void ReturnTemporaryRevealers();
  void GiveIntroGift();
  void ReleaseHold();

  int _cut = -1;
  bool running_ = false;
  bool stopped_ = false;
  // The script of the running scene: timers count down here, never in the authored one.
  CutsceneData playing_;
  engine::RoutineHandle cutRoutine_;
  bool insideRoutine_ = false;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
