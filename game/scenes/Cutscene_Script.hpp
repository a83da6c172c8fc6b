#pragma once
// The authored form of cut-scenes (assets/cutscenes/*.json): actors, goals and clips named by
// text, resolved against the scene's objects when the scene is built.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/Audio.hpp"
#include "game/presentation/Cutscene.hpp"

namespace thornveil {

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
    float delayBeforeFade = 0.0f;
    int sortingGroupLayer = -1;
    template <class V>
    void Fields(V& v) {
      v.Field("actingTimer", actingTimer).Field("msg", msg).Field("msgShowTimer", msgShowTimer)
          .Field("lookAtTransform", lookAtTransform).Field("lookAt", lookAt).Field("moveSpeed", moveSpeed)
          .Field("disableWalkAnimation", disableWalkAnimation).Field("moveTargets", moveTargets)
          .Field("moveTargetsTransform", moveTargetsTransform).Field("actingAnimationName", actingAnimationName)
          .Field("actingAnimationSpeed", actingAnimationSpeed).Field("delayBeforeFade", delayBeforeFade)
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
  // A drop may name its drop record ("drop"), which a worker walking onto it carries home.
  struct Placed {
    std::string name;
    std::string kind;
    glm::vec3 position{0.0f};
    std::string drop;
    template <class V>
    void Fields(V& v) {
      v.Field("name", name).Field("kind", kind).Field("position", position).Field("drop", drop);
    }
  };

  static constexpr const char* INTRO_PATH = "assets/cutscenes/intro.json";
  using ClipLookup = std::function<engine::AudioClipRef(const std::string& name)>;
  using DropLookup = std::function<const Resources_Drop_Data*(const std::string& uid)>;

  int cutsceneIndex = 0;
  std::string scene;
  std::vector<Placed> actors;
  std::vector<Placed> points;
  std::vector<DataRecord> cutsceneDatas;

  template <class V>
  void Fields(V& v) {
    v.Field("cutsceneIndex", cutsceneIndex).Field("scene", scene).Field("actors", actors).Field("points", points)
        .Field("cutsceneDatas", cutsceneDatas);
  }

  // False with a message on unreadable text or a name that nothing places.
  static bool Read(std::string_view text, Cutscene_Script& out, std::string& error);
  static bool ReadFile(const std::string& path, Cutscene_Script& out, std::string& error);
  // Creates the placed actors and points under root: a placeholder sprite on each actor, movers
  // and speech bubbles on units, the king's component, a carrier's plate and delivery on
  // workers, and on a drop its record when the lookup knows it.
  void BuildActors(engine::GameObject* root, const DropLookup& drops = {}) const;
  // Fills the player's script from objects under root; a clip that the lookup does not know plays nothing.
  bool Resolve(engine::GameObject* root, const ClipLookup& clips, std::vector<Cutscene::CutsceneData>& out,
               std::string& error) const;
};

}  // namespace thornveil
