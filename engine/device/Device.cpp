#include "engine/device/Device.hpp"

#include <sys/utsname.h>

#include "engine/core/Engine.hpp"

namespace thornveil::engine {

namespace {
DeviceFacts DefaultFacts() {
  DeviceFacts f;
#ifdef THORNVEIL_DEVELOPER_BUILD
  f.isDebugBuild = true;
#endif
  return f;
}
struct DeviceState {
  DeviceFacts facts = DefaultFacts();
  int width = 0, height = 0;
  bool sized = false;
  std::vector<ResolutionChange> history;
  int targetFrameRate = -1;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  bool quit = false;
};
DeviceState& D() {
  static DeviceState d;
  return d;
}
}  // namespace

std::string DeviceFacts::DefaultOperatingSystem() {
  utsname u{};
  if (::uname(&u) != 0) return "Linux";
  return std::string("Linux ") + u.release;
}

DeviceFacts& Device::Facts() { return D().facts; }
void Device::ResetFacts() { D() = DeviceState{}; }

void Device::SetResolution(int width, int height, bool fullScreen) {
  auto& d = D();
  d.width = width;
  d.height = height;
  d.sized = true;
  d.history.push_back({width, height, fullScreen});
}
int Device::ScreenWidth() { return D().sized ? D().width : D().facts.nativeWidth; }
int Device::ScreenHeight() { return D().sized ? D().height : D().facts.nativeHeight; }
const std::vector<ResolutionChange>& Device::ResolutionHistory() { return D().history; }
void Device::SetTargetFrameRate(int fps) { D().targetFrameRate = fps; }
int Device::TargetFrameRate() { return D().targetFrameRate; }
void Device::SetOrientation(ScreenOrientation o) { D().orientation = o; }
ScreenOrientation Device::Orientation() { return D().orientation; }

void Device::Quit() {
  D().quit = true;
  if (auto* e = Engine::CurrentOrNull()) e->RequestQuit();
}
bool Device::QuitRequested() { return D().quit; }

}  // namespace thornveil::engine
