#pragma once
// Loadable assets and the platform's loading by key. A reference names an asset by its runtime
// key and, for a sprite packed in an atlas, the sprite's name inside it. Loads complete on the
// main thread in a later frame (through Engine::Post), never inside the call; an unknown key
// completes with an empty result.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace thornveil::engine {

struct Sprite {
  std::string key;
  std::string name;
};

struct AnimatorController {
  std::string key;
};

// A ready-made scene-object template; animator is the controller of the template's own animator.
struct Template {
  std::string key;
  std::shared_ptr<AnimatorController> animator;
};

struct SpriteAtlas {
  std::string key;
  std::vector<std::shared_ptr<Sprite>> sprites;
};

// Loaded clips are the audio service's own (engine/audio/Audio.hpp).
class AudioClip;

using SpritePtr = std::shared_ptr<Sprite>;
using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;
using TemplatePtr = std::shared_ptr<Template>;
using AudioClipPtr = std::shared_ptr<AudioClip>;

struct AssetReference {
  std::string runtimeKey;
  std::string subObjectName;

  bool RuntimeKeyIsValid() const { return !runtimeKey.empty(); }
  template <class V>
  void Fields(V& v) {
    v.Field("runtimeKey", runtimeKey).Field("subObjectName", subObjectName);
  }
};

// The platform service. Keys resolve against a catalogue of known assets.
class AssetService {
 public:
  enum class Kind { Sprite, Template, Atlas, Audio };

  static void RegisterSprite(const std::string& key, const std::vector<std::string>& spriteNames);
  static void RegisterTemplate(const std::string& key, bool withAnimator = true);
  static void RegisterAudio(const std::string& key);
  static bool Has(const std::string& key);
  // Whether a load of this kind would deliver an asset: for a sprite, the atlas must hold the
  // sub-object name; withAnimator asks a template to carry an animation controller. Loads nothing.
  static bool Resolves(const AssetReference& ref, Kind kind, bool withAnimator = false);
  // Forgets the catalogue and the request count (tests, asset reloads).
  static void Reset();

  static void LoadSprite(const AssetReference& ref, std::function<void(SpritePtr)> done);
  static void LoadTemplate(const AssetReference& ref, std::function<void(TemplatePtr)> done);
  static void LoadAtlas(const AssetReference& ref, std::function<void(std::shared_ptr<SpriteAtlas>)> done);

  // Loads sent to the platform since the last reset.
  static std::size_t RequestCount();
};

}  // namespace thornveil::engine
