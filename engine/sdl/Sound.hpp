#pragma once
// Sound through the sound device: each clip plays as a generated placeholder tone until real
// sounds exist. Null when no device can be opened.
#include <memory>

#include "engine/audio/Audio.hpp"

namespace thornveil::engine {

std::shared_ptr<AudioBackend> OpenDeviceAudio();

}  // namespace thornveil::engine
