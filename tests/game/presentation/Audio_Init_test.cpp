#include "game/presentation/audio/Audio_Init.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/Audio.hpp"
#include "engine/core/RunSummary.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A headless session of hours lets the recorder drop its oldest plays: the exit summary still
// counts every one of them, and lists the clips in the order they first played.
TEST(AudioInitSummary, CountsThePlaysTheRecorderLetGo) {
  auto recorder = std::make_shared<RecordingAudioBackend>();
  struct Restore {
    std::shared_ptr<AudioBackend> previous;
    ~Restore() {
      Audio::SetBackend(previous);
      RunSummary::Remove("audio");
    }
  } restore{Audio::SetBackend(recorder)};
  Audio_Init::RegisterSummary();
  const std::size_t plays = 3 * RecordingAudioBackend::RECORDS_KEPT;
  for (std::size_t i = 0; i < plays; ++i) {
    PlayRecord r;
    // One clip only among the oldest plays, one only among the latest.
    r.clip = i == 0           ? "sfx_first"
             : i == plays - 1 ? "sfx_last"
             : i % 100 == 0   ? "bgm_village"
             : i % 2          ? "sfx_chop"
                              : "sfx_drop";
    recorder->Play(r);
  }
  ASSERT_FALSE(recorder->LetGo().empty()) << "the test means to reach past the records kept";
  const auto audio = nlohmann::json::parse(RunSummary::Value("audio"));
  const int music = static_cast<int>((plays - 1) / 100);  // i = 100, 200, ... below plays - 1
  EXPECT_EQ(audio["music"], music);
  EXPECT_EQ(audio["effects"], static_cast<int>(plays) - music);
  EXPECT_EQ(audio["effectClips"], nlohmann::json::parse(R"(["sfx_first","sfx_chop","sfx_drop","sfx_last"])"));
}

}  // namespace
}  // namespace thornveil
