/*
 * Turns run data into JSON text for the summary. SummaryLine renders each runner value as finished
 * JSON and passes the pairs to RunSummary::Build, while HourJson reads single members back through
 * RunSummary::Value. HourJson and JsonList join text without escaping it, so a raw string has to
 * go through JsonString or StringListJson first.
 */
#include "app/RunnerSummary.hpp"

#include <cmath>

#include "engine/core/RunSummary.hpp"
#include "engine/json/Json.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"

namespace thornveil::app {

using namespace thornveil::engine;

namespace {
std::string JsonNumber(double v) {
  std::string out;
  json::Writer w(out);
  w.Double(v);
  return out;
}
std::string JsonString(const std::string& s) {
  std::string out;
  json::Writer w(out);
  w.String(s);
  return out;
}

// The last frame's view: where the main camera looks, how much it shows and how many pictures
// it draws; null without a camera.
std::string CameraJson(const Engine& engine) {
  Camera* camera = Camera::Main();
  if (!camera) return "null";
  glm::vec3 at = camera->transform().Position();
  std::string out;
  json::Writer w(out);
  w.BeginObject();
  w.Key("x");
  w.Double(at.x);
  w.Key("z");
  w.Double(at.z);
  w.Key("size");
  w.Double(camera->orthographicSize);
  w.Key("drawn");
  // Builds a draw list for this camera only to count it, so each call costs one build.
  w.Int(static_cast<long long>(DrawList::Build(engine, *camera).size()));
  w.EndObject();
  return out;
}
}  // namespace

std::string SummaryLine(const Engine& engine, double gameSeconds, double wallMs, double slowestPlayFrameMs,
                        long long playFramesOverBudget) {
  // wallMs loses its fraction, so 1234.9 becomes 1234. slowestFrameMs keeps three decimals:
  // 7.12345 times 1000 rounds to 7123, which gives 7.123.
  return RunSummary::Build({{"scene", std::to_string(engine.ActiveSceneIndex())},
                            {"sceneName", JsonString(engine.ActiveSceneName())},
                            {"frames", std::to_string(engine.FrameCount())},
                            {"gameSeconds", JsonNumber(gameSeconds)},
                            {"wallMs", JsonNumber(static_cast<double>(static_cast<long long>(wallMs)))},
                            {"slowestFrameMs", JsonNumber(std::round(slowestPlayFrameMs * 1000.0) / 1000.0)},
                            {"framesOver8Ms", std::to_string(playFramesOverBudget)},
                            // What a script may click in the scene the run ended in.
                            {"clickable", StringListJson(engine.ClickablePaths())},
                            {"camera", CameraJson(engine)}});
}

std::string HourJson() {
  return "{\"storage\":" + RunSummary::Value("storage") + ",\"floor\":" + RunSummary::Value("floor") +
         ",\"requestOrder\":" + RunSummary::Value("requestOrder") + ",\"beasts\":" + RunSummary::Value("beasts") + "}";
}

std::string StringListJson(const std::vector<std::string>& texts) {
  std::string out;
  json::Writer w(out);
  w.BeginArray();
  for (const std::string& t : texts) w.String(t);
  w.EndArray();
  return out;
}

std::string JsonList(const std::vector<std::string>& members) {
  std::string out = "[";
  // out has size 1 while it holds only the bracket, so the first member gets no comma: 4 and 7
  // give [4,7], and no members give []. A member must not be empty text, or its place in the array
  // is lost.
  for (const std::string& m : members) out += (out.size() > 1 ? "," : "") + m;
  return out + "]";
}

std::string CountListJson(const std::vector<std::size_t>& counts) {
  std::string out = "[";
  for (std::size_t n : counts) out += (out.size() > 1 ? "," : "") + std::to_string(n);
  return out + "]";
}

// SceneDriver contributes the two hourly lists and autoplay as lambdas that capture its this
// pointer. Call this before the driver is destroyed, or a later summary would read through a
// dangling pointer, but after the SummaryLine that is to show them.
void RemoveRunMembers() {
  RunSummary::Remove("sceneObjectsByHour");
  RunSummary::Remove("hours");
  RunSummary::Remove("autoplay");
  RunSummary::Remove("links");
}

}  // namespace thornveil::app
