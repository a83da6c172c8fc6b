// A --script file of timed inputs: the bytes go to app::Script::Parse, which the runner hands the
// file's text. A script that parses keeps the bounds the runner relies on: finite times within
// MAX_SECONDS, and for tap, touch, scroll, pan, pause and unfocus the numbers read once, finite and
// within their bounds, so running a step converts nothing.
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/Script.hpp"
#include "fuzz/fuzz_support.hpp"

using namespace thornveil;

namespace {
void Within(double v, double low, double high) {
  if (!std::isfinite(v) || v < low || v > high) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto script = app::Script::Parse(std::string(fuzz::Text(data, size)), error);
  if (!script) {
    if (error.empty()) std::abort();
    return 0;
  }
  double at = 0.0;
  for (const auto& step : script->steps) {
    Within(step.at, 0, app::MAX_SECONDS);
    // In time order, each from a line of the text.
    if (step.at < at || step.line < 1 || step.command.empty()) std::abort();
    at = step.at;
    const auto& n = step.numbers;
    const std::string& c = step.command;
    if (c == "tap") {
      if (n.size() != 2) std::abort();
      for (double v : n) Within(v, 0, app::MAX_PIXELS);
    } else if (c == "pan") {
      if (n.size() != 2) std::abort();
      for (double v : n) Within(v, -app::MAX_PIXELS, app::MAX_PIXELS);
    } else if (c == "touch") {
      if (n.size() != 3) std::abort();
      Within(n[0], 0, app::MAX_FINGER_ID);
      if (n[0] != std::floor(n[0])) std::abort();
      Within(n[1], 0, app::MAX_PIXELS);
      Within(n[2], 0, app::MAX_PIXELS);
    } else if (c == "scroll") {
      if (n.size() != 1) std::abort();
      Within(n[0], -app::MAX_SCROLL_STEPS, app::MAX_SCROLL_STEPS);
    } else if (c == "pause" || c == "unfocus") {
      if (n.size() != 1) std::abort();
      Within(n[0], 0, app::MAX_SECONDS);
    }
  }
  return 0;
}
