#pragma once
// Audio: clips with lengths, sources on scene objects (loop, volume, position, output group),
// mixers with exposed parameters in decibels and named groups, and one listener. What plays
// goes to a back-end: a recorder headless (what played, when, where, how loud) or the window's
// sound device.
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"

namespace thornveil::engine {

class AudioMixer;

class AudioClip {
 public:
  AudioClip(std::string name, float lengthSeconds) : name_(std::move(name)), length_(lengthSeconds) {}
  const std::string& Name() const { return name_; }
  float Length() const { return length_; }

 private:
  std::string name_;
  float length_;
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

// Clips by their asset key, for records that name a sound rather than hold it. Loaded clips
// stay for the run; an unknown key answers an empty clip.
class AudioClipLibrary {
 public:
  static void Register(AudioClipRef clip);
  static AudioClipRef Find(const std::string& key);
  static void Reset();
};

class AudioMixerGroup {
 public:
  AudioMixerGroup(AudioMixer& mixer, std::string name) : mixer_(&mixer), name_(std::move(name)) {}
  AudioMixer& Mixer() const { return *mixer_; }
  const std::string& Name() const { return name_; }

 private:
  AudioMixer* mixer_;
  std::string name_;
};

// A mixer with named groups and exposed float parameters ("Volume" in decibels).
class AudioMixer {
 public:
  explicit AudioMixer(std::string name);
  const std::string& Name() const { return name_; }
  AudioMixerGroup* AddGroup(const std::string& name);
  // Groups whose path contains the text, in creation order.
  std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& text) const;
  void ExposeParameter(const std::string& name, float value);
  bool SetFloat(const std::string& name, float value);  // false for a parameter not exposed
  bool GetFloat(const std::string& name, float& value) const;

 private:
  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, float, std::less<>> parameters_;
};

struct PlayRecord {
  std::string clip;
  double time = 0;          // engine unscaled time when it started
  glm::vec3 position{0.0f};
  float volume = 1;         // source volume
  float mixerDb = 0;        // the output mixer's "Volume" when it started
  std::string mixer;        // output mixer name, empty when none
  bool loop = false;
  std::uint64_t sourceId = 0;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(const PlayRecord& record) = 0;
  virtual void Stop(std::uint64_t sourceId) = 0;
  virtual void SetVolume(std::uint64_t sourceId, float linearVolume) = 0;
};

// Keeps what played for tests and the headless summary. A headless session plays for hours, so
// the lists hold at least the latest RECORDS_KEPT entries; the plays let go are still counted
// by clip, in the order each clip first played.
class RecordingAudioBackend : public AudioBackend {
 public:
  static constexpr std::size_t RECORDS_KEPT = 4096;

  void Play(const PlayRecord& record) override;
  void Stop(std::uint64_t sourceId) override;
  void SetVolume(std::uint64_t, float) override {}
  // Every play of the clip, those let go included.
  std::size_t CountOf(const std::string& clip) const;
  // The plays let go from the front of played: per clip, clips in the order they first played.
  const std::vector<std::pair<std::string, std::size_t>>& LetGo() const { return letGo_; }
  std::vector<PlayRecord> played;
  std::vector<std::uint64_t> stopped;

 private:
  std::vector<std::pair<std::string, std::size_t>> letGo_;
};

class Audio {
 public:
  // The back-end that sources play through; a recorder when none is set.
  static AudioBackend& Backend();
  static std::shared_ptr<AudioBackend> SetBackend(std::shared_ptr<AudioBackend> backend);
  static float DbToLinear(float db);
};

class AudioSource : public Component {
 public:
  AudioClipRef clip;
  bool loop = false;
  float volume = 1.0f;
  AudioMixerGroup* outputAudioMixerGroup = nullptr;

  void Play();
  void Stop();
  bool IsPlaying() const;
  void SetVolume(float v);
  std::uint64_t SourceId() const { return id_; }

  void Update() override;
  void OnDisable() override;

 private:
  std::uint64_t id_ = NextId();
  bool playing_ = false;
  double startedAt_ = 0;
  static std::uint64_t NextId();
};

class AudioListener : public Component {
 public:
  // The global volume every source is heard at (an advert silences the game with 0).
  static float volume();
  static void setVolume(float v);
};

}  // namespace thornveil::engine
