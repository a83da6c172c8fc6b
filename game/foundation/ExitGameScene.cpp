/*
 * Schedules the quit when the scene starts, TIME_TO_QUIT seconds ahead.
 */
#include "game/foundation/ExitGameScene.hpp"

#include "engine/device/Device.hpp"

namespace thornveil {

void ExitGameScene::Start() {
  Invoke("Quit", TIME_TO_QUIT, [] { engine::Device::Quit(); });
}

}  // namespace thornveil
