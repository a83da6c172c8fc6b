/*
 * Implements clip lookup, mixers, sources and the recorder that stands in when no other back-end
 * is set. A source's Play takes a snapshot of its clip, position, volume and mixer level and
 * passes it to the current back-end; later Stop and SetVolume calls refer to that sound by the
 * source's id. The back-end, the clip library and the listener volume are process-wide, while the
 * playing state belongs to each source.
 */
#include "engine/audio/Audio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"

namespace thornveil::engine {

namespace {
std::shared_ptr<AudioBackend>& BackendSlot() {
  static std::shared_ptr<AudioBackend> b = std::make_shared<RecordingAudioBackend>();
  return b;
}
std::map<std::string, AudioClipRef, std::less<>>& ClipsByKey() {
  static std::map<std::string, AudioClipRef, std::less<>> clips;
  return clips;
}
}  // namespace

void AudioClipLibrary::Register(AudioClipRef clip) {
  // std::move is only a cast here; the pointer is emptied inside the assignment, after Name() has
  // supplied the key. A clip of the same name is replaced.
  if (clip) ClipsByKey()[clip->Name()] = std::move(clip);
}

AudioClipRef AudioClipLibrary::Find(const std::string& key) {
  auto it = ClipsByKey().find(key);
  return it == ClipsByKey().end() ? nullptr : it->second;
}

void AudioClipLibrary::Reset() { ClipsByKey().clear(); }

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name) {
  // Groups are held by unique_ptr so the returned pointer stays valid as the vector grows. The
  // mixer owns the group, and the group points back at the mixer, which must therefore stay at its
  // address.
  groups_.push_back(std::make_unique<AudioMixerGroup>(*this, name));
  return groups_.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& text) const {
  std::vector<AudioMixerGroup*> out;
  for (auto& g : groups_)
    if (g->Name().find(text) != std::string::npos) out.push_back(g.get());
  return out;
}

void AudioMixer::ExposeParameter(const std::string& name, float value) { parameters_[name] = value; }

bool AudioMixer::SetFloat(const std::string& name, float value) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second = value;
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  value = it->second;
  return true;
}

void RecordingAudioBackend::Play(const PlayRecord& record) {
  // Trimming runs in batches to keep the erase rare: when 8192 plays are held, the oldest 4096 are
  // counted into letGo_ and erased, and the new one makes 4097.
  if (played.size() >= 2 * RECORDS_KEPT) {
    const auto end = played.end() - static_cast<std::ptrdiff_t>(RECORDS_KEPT);
    for (auto it = played.begin(); it != end; ++it) {
      // A linear search over a vector, not a map, because the rows must stay in the order the
      // clips first played.
      auto same = std::find_if(letGo_.begin(), letGo_.end(), [&](const auto& row) { return row.first == it->clip; });
      if (same == letGo_.end())
        letGo_.emplace_back(it->clip, 1);
      else
        ++same->second;
    }
    played.erase(played.begin(), end);
  }
  played.push_back(record);
}

void RecordingAudioBackend::Stop(std::uint64_t sourceId) {
  // The same batch trimming as for plays, but dropped stops are not counted.
  if (stopped.size() >= 2 * RECORDS_KEPT)
    stopped.erase(stopped.begin(), stopped.end() - static_cast<std::ptrdiff_t>(RECORDS_KEPT));
  stopped.push_back(sourceId);
}

std::size_t RecordingAudioBackend::CountOf(const std::string& clip) const {
  std::size_t n = 0;
  for (auto& row : letGo_)
    if (row.first == clip) n += row.second;
  for (auto& p : played)
    if (p.clip == clip) ++n;
  return n;
}

AudioBackend& Audio::Backend() { return *BackendSlot(); }
std::shared_ptr<AudioBackend> Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
  auto prev = BackendSlot();
  // The slot is never left null, which lets Backend() dereference it without a check.
  BackendSlot() = backend ? std::move(backend) : std::make_shared<RecordingAudioBackend>();
  return prev;
}
// 0 dB gives 1, -20 dB gives 0.1, and -80 dB or lower is exact silence.
float Audio::DbToLinear(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }

std::uint64_t AudioSource::NextId() {
  static std::uint64_t next = 1;
  return next++;
}

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  // A restart reuses the same id, so the back-end must hear Stop for the old sound before Play for
  // the new one.
  if (playing_) Audio::Backend().Stop(id_);
  playing_ = true;
  startedAt_ = Owner().UnscaledTime();
  PlayRecord r;
  r.clip = clip->Name();
  r.time = startedAt_;
  r.position = transform().Position();
  r.volume = volume;
  r.loop = loop;
  r.sourceId = id_;
  if (outputAudioMixerGroup) {
    r.mixer = outputAudioMixerGroup->Mixer().Name();
    // When the mixer does not expose "Volume", GetFloat leaves mixerDb at its default of 0 dB.
    outputAudioMixerGroup->Mixer().GetFloat("Volume", r.mixerDb);
  }
  Audio::Backend().Play(r);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  Audio::Backend().Stop(id_);
}

bool AudioSource::IsPlaying() const { return playing_; }

// Writing the volume field directly reaches the back-end only at the next Play; this call also
// changes a sound that is already playing.
void AudioSource::SetVolume(float v) {
  volume = v;
  if (playing_) Audio::Backend().SetVolume(id_, v);
}

// Only the flag is cleared when a clip runs out: the back-end gets no Stop, and a later Stop() on
// this source does nothing.
void AudioSource::Update() {
  // A clip that is not looping ends after its length of real time.
  if (playing_ && !loop && clip && Owner().UnscaledTime() - startedAt_ >= clip->Length()) playing_ = false;
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace thornveil::engine

namespace thornveil::engine {

namespace {
float& ListenerVolume() {
  static float volume = 1.0f;
  // The reset hook is registered once, on the first use of the volume; before that the volume is
  // still 1 and needs no reset.
  static const bool registered = (RunState::OnReset([] { volume = 1.0f; }), true);
  (void)registered;
  return volume;
}
}  // namespace

float AudioListener::volume() { return ListenerVolume(); }
void AudioListener::setVolume(float v) { ListenerVolume() = v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace thornveil::engine
