#pragma once
// The authored form of cut-scenes (assets/cutscenes/*.json): actors, goals and clips named by
// text, resolved against the scene's objects when the scene is built.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/Audio.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"

namespace thornveil {

class Beast_Data;
class Resources_Drop_Data;

struct Cutscene_Script {
  struct ActingRecord {
    float actingTimer = 0.0f;
    std::string msg;
    float msgShowTimer = 0.0f;
    std::string lookAtTransform;
    glm::vec3 lookAt{0.0f};
    float moveSpeed = 0.0f;
    bool disableWalkAnimation = false;
    std::vector<glm::vec3> moveTargets;
    std::vector<std::string> moveTargetsTransform;
    std::string actingAnimationName;
    float actingAnimationSpeed = 1.0f;
    // An effect template key, and where it plays (the actor when empty).
    std::string cutsceneParticle;
    std::string particleTransform;
    std::string targetToAttack;
    float delayBeforeFade = 0.0f;
    int sortingGroupLayer = -1;
    template <class V>
    void Fields(V& v) {
      v.Field("actingTimer", actingTimer)
          .Field("msg", msg)
          .Field("msgShowTimer", msgShowTimer)
          .Field("lookAtTransform", lookAtTransform)
          .Field("lookAt", lookAt)
          .Field("moveSpeed", moveSpeed)
          .Field("disableWalkAnimation", disableWalkAnimation)
          .Field("moveTargets", moveTargets)
          .Field("moveTargetsTransform", moveTargetsTransform)
          .Field("actingAnimationName", actingAnimationName)
          .Field("actingAnimationSpeed", actingAnimationSpeed)
          .Field("cutsceneParticle", cutsceneParticle)
          .Field("particleTransform", particleTransform)
          .Field("targetToAttack", targetToAttack)
          .Field("delayBeforeFade", delayBeforeFade)
          .Field("sortingGroupLayer", sortingGroupLayer);
    }
  };
  struct ActorRecord {
    std::string actor;
    bool isUsingInThisCut = true;
    bool isTurnOnTemporaryFoW = false;
    bool isTurnOffTemporaryFoW = false;
    ActingRecord acting;
    template <class V>
    void Fields(V& v) {
      v.Field("actor", actor).Field("isUsingInThisCut", isUsingInThisCut)
          .Field("isTurnOnTemporaryFoW", isTurnOnTemporaryFoW).Field("isTurnOffTemporaryFoW", isTurnOffTemporaryFoW)
          .Field("acting", acting);
    }
  };
  struct CutRecord {
    std::string cutNotes;
    std::string audioClip;
    bool stopPrevAudio = true;
    float hangingTimer = 0.0f;
    std::vector<ActorRecord> actors;
    bool isTracking = false;
    float cameraDelayTimer = 0.0f;
    std::string cameraLerpTo;
    glm::vec3 cameraOffset{0.0f};
    float cameraLerpTimer = 0.0f;
    float cameraZoom = 0.0f;
    float zoomLerpTimer = 0.0f;
    float cameraShakeTimer = 0.0f;
    float cameraShakePower = 0.0f;
    int cameraShakeType = 0;
    template <class V>
    void Fields(V& v) {
      v.Field("cutNotes", cutNotes).Field("audioClip", audioClip).Field("stopPrevAudio", stopPrevAudio)
          .Field("hangingTimer", hangingTimer).Field("actors", actors).Field("isTracking", isTracking)
          .Field("cameraDelayTimer", cameraDelayTimer).Field("cameraLerpTo", cameraLerpTo)
          .Field("cameraOffset", cameraOffset).Field("cameraLerpTimer", cameraLerpTimer)
          .Field("cameraZoom", cameraZoom).Field("zoomLerpTimer", zoomLerpTimer)
          .Field("cameraShakeTimer", cameraShakeTimer).Field("cameraShakePower", cameraShakePower)
          .Field("cameraShakeType", cameraShakeType);
    }
  };
  struct DataRecord {
    std::vector<CutRecord> cuts;
    template <class V>
    void Fields(V& v) {
      v.Field("cuts", cuts);
    }
  };
  // An object the scene places for the script: "king", "worker", "beast", "drop", or a bare point.
  // A drop may name its drop record ("drop"), which a worker walking onto it carries home; a
  // beast its beast record ("beast"). A unit plays the states of its animation controller
  // ("animator"); "label" is the text key of the name shown on its placeholder. A "hidden" actor
  // stays off until a cut uses it.
  struct Placed {
    std::string name;
    std::string kind;
    glm::vec3 position{0.0f};
    std::string drop;
    std::string beast;
    std::string animator;
    std::string label;
    bool hidden = false;
    template <class V>
    void Fields(V& v) {
      v.Field("name", name)
          .Field("kind", kind)
          .Field("position", position)
          .Field("drop", drop)
          .Field("beast", beast)
          .Field("animator", animator)
          .Field("label", label)
          .Field("hidden", hidden);
    }
  };

  static constexpr const char* INTRO_PATH = "assets/cutscenes/intro.json";
  using ClipLookup = std::function<engine::AudioClipRef(const std::string& name)>;
  using DropLookup = std::function<const Resources_Drop_Data*(const std::string& uid)>;
  using BeastLookup = std::function<const Beast_Data*(const std::string& uid)>;
  // The fade of a beast actor's death.
  static constexpr float ACTOR_FADE_TIMER = 0.6f;
  // The speech bubble in canvas units (a hundredth of a world unit): wide enough for two or
  // three lines of a long line, narrow enough to sit beside the screen's edge.
  static constexpr float BUBBLE_WIDTH = 800.0f;
  static constexpr float BUBBLE_HEIGHT = 250.0f;
  static constexpr float BUBBLE_FONT_SIZE = 54.0f;
  // The puff a cut may play ("cutsceneParticle"): one short burst that clears as it grows old.
  static constexpr const char* PUFF_TEMPLATE = "CutscenePuff";

  int cutsceneIndex = 0;
  std::string scene;
  std::vector<Placed> actors;
  std::vector<Placed> points;
  std::vector<DataRecord> cutsceneDatas;
  // The placed points where the first job seekers wait once the story ends, left spot first.
  std::vector<std::string> objWorkers;

  template <class V>
  void Fields(V& v) {
    v.Field("cutsceneIndex", cutsceneIndex)
        .Field("scene", scene)
        .Field("actors", actors)
        .Field("points", points)
        .Field("cutsceneDatas", cutsceneDatas)
        .Field("objWorkers", objWorkers);
  }

  // False with a message on unreadable text or a name that nothing places.
  static bool Read(std::string_view text, Cutscene_Script& out, std::string& error);
  static bool ReadFile(const std::string& path, Cutscene_Script& out, std::string& error);
  // Creates the placed actors and points under root: a labelled placeholder sprite on each actor;
  // on units a mover, facing, fade, sorting group, speech bubble and their animator; the king's
  // component, a carrier's plate and delivery on workers, a beast's record (from the game's
  // database without a lookup) and a drop's record when the lookup knows it.
  void BuildActors(engine::GameObject* root, const DropLookup& drops = {}, const BeastLookup& beasts = {}) const;
  // Registers the effects that scripts may name (before Resolve, which knows only built ones).
  static void RegisterEffects();
  // Fills the player's script from objects under root; a clip that the lookup does not know plays nothing.
  bool Resolve(engine::GameObject* root, const ClipLookup& clips, std::vector<Cutscene::CutsceneData>& out,
               std::string& error) const;
};

}  // namespace thornveil
