/*
 * Plays clips through SDL_mixer, synthesising a clip's tone the first time it is asked for and
 * reusing it afterwards. OpenDeviceAudio brings up SDL audio, then the mixer, and returns a
 * backend whose destructor shuts both down. The backend maps source ids to mixer channels, which
 * is how Stop and SetVolume reach a sound that Play started.
 */
#include "engine/sdl/Sound.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace thornveil::engine {

namespace {

constexpr int RATE = 22050;

class DeviceAudio : public AudioBackend {
 public:
  ~DeviceAudio() override {
    // Channels stop first because they read from the chunks, and the chunks are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(const PlayRecord& r) override {
    Mix_Chunk* chunk = ChunkFor(r.clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, r.loop ? -1 : 0);
    if (channel < 0) return;
    float db = r.mixer.empty() ? 0.0f : r.mixerDb;
    Mix_Volume(channel, static_cast<int>(MIX_MAX_VOLUME * r.volume * Audio::DbToLinear(db) * AudioListener::volume()));
    channels_[r.sourceId] = channel;
  }
  void Stop(std::uint64_t id) override {
    auto it = channels_.find(id);
    if (it == channels_.end()) return;
    Mix_HaltChannel(it->second);
    channels_.erase(it);
  }
  void SetVolume(std::uint64_t id, float v) override {
    auto it = channels_.find(id);
    if (it != channels_.end()) Mix_Volume(it->second, static_cast<int>(MIX_MAX_VOLUME * v * AudioListener::volume()));
  }

 private:
  struct Tone {
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  // A short soft tone whose pitch comes from the clip's name.
  Mix_Chunk* ChunkFor(const std::string& name) {
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second.chunk;
    Tone& t = chunks_[name];
    double freq = 220.0 + static_cast<double>(std::hash<std::string>{}(name) % 660);
    int n = RATE / 5;
    t.samples.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      // Half a sine over the 4410 samples (0.2 s): zero at the start, loudest at sample 2205 and
      // almost zero at the end, so the tone does not click.
      double env = std::sin(M_PI * i / n);
      t.samples[static_cast<std::size_t>(i)] =
          static_cast<std::int16_t>(2500.0 * env * std::sin(2.0 * M_PI * freq * i / RATE));
    }
    // The chunk points at the samples without copying them, so the vector must not be resized, nor
    // its map entry erased, while the chunk is in use.
    t.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(t.samples.data()),
                                static_cast<Uint32>(t.samples.size() * sizeof(std::int16_t)));
    return t.chunk;
  }
  std::map<std::string, Tone> chunks_;
  std::map<std::uint64_t, int> channels_;
};

}  // namespace

std::shared_ptr<AudioBackend> OpenDeviceAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(RATE, AUDIO_S16SYS, 1, 1024) != 0) {
    // No DeviceAudio exists yet whose destructor would undo the init above.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(64);
  return std::make_shared<DeviceAudio>();
}

}  // namespace thornveil::engine
