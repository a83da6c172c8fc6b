#include "app/Script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/SandboxStore.hpp"

namespace thornveil::app {

namespace {
// Finite numbers only: from_chars also reads "nan" and "inf".
bool ParseNumber(const std::string& s, double& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

std::string Whole(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}
std::string Limit() { return Whole(MAX_SECONDS); }

// What one numeric argument must be: its range, whether it is a whole number, and what is
// named when it is past the top.
struct NumberRule {
  double low, high;
  bool whole;
  const char* what;
  const char* unit;
};

constexpr NumberRule DURATION{0, MAX_SECONDS, false, "a duration", " seconds"};
constexpr NumberRule POINT{0, MAX_PIXELS, false, "a screen point", " pixels"};
constexpr NumberRule DRAG{-MAX_PIXELS, MAX_PIXELS, false, "a drag", " pixels either way"};
constexpr NumberRule WHEEL{-MAX_SCROLL_STEPS, MAX_SCROLL_STEPS, false, "a scroll", " steps either way"};
constexpr NumberRule FINGER{0, MAX_FINGER_ID, true, "a finger id", ""};

// The rules of a command's leading arguments, in order; none for a command that takes no number.
std::vector<NumberRule> Rules(const std::string& command) {
  if (command == "pause" || command == "unfocus") return {DURATION};
  if (command == "tap") return {POINT, POINT};
  if (command == "touch") return {FINGER, POINT, POINT};
  if (command == "scroll") return {WHEEL};
  if (command == "pan") return {DRAG, DRAG};
  return {};
}

// What a non-number, a fraction where a whole number is asked for, or a number under the range
// is told.
std::string Expected(const NumberRule& rule) {
  if (rule.whole) return std::string("expected ") + rule.what + " from " + Whole(rule.low) + " to " + Whole(rule.high);
  if (rule.low == 0) return "expected a non-negative number";
  return "expected a number from " + Whole(rule.low) + " to " + Whole(rule.high);
}
}  // namespace

const std::set<std::string>& Script::Commands() {
  static const std::set<std::string> known = {"click", "tap",    "key",      "pause",      "unfocus",
                                              "touch", "scroll", "pan",      "tapobject",  "ad",
                                              "store", "watch",  "scrollto", "screenshot", "focus", "close"};
  return known;
}

std::optional<Script> Script::Parse(const std::string& text, std::string& error) {
  const std::set<std::string>& known = Commands();
  Script script;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A scene path may hold spaces and '#' (group names do): the rest of a tapobject line is the
    // path, with no comment after it.
    std::string objectPath;
    {
      std::istringstream raw(line);
      std::string at, command;
      if (raw >> at >> command && at[0] != '#' && (command == "tapobject" || command == "focus")) {
        std::getline(raw, objectPath);
        const auto first = objectPath.find_first_not_of(" \t");
        const auto last = objectPath.find_last_not_of(" \t");
        objectPath = first == std::string::npos ? std::string() : objectPath.substr(first, last - first + 1);
        line = at + " " + command;
      }
    }
    // A '#' starts a comment, at the start of a line or after a step.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> parts;
    for (std::string w; words >> w;) parts.push_back(w);
    if (parts.empty()) continue;
    ScriptStep step;
    step.line = number;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    if (!ParseNumber(parts[0], step.at) || step.at < 0)
      return fail("expected a time in seconds, got '" + parts[0] + "'");
    if (step.at > MAX_SECONDS) return fail("a time is at most " + Limit() + " seconds, got '" + parts[0] + "'");
    if (parts.size() < 2) return fail("missing command");
    step.command = parts[1];
    if (!known.count(step.command)) return fail("unknown command '" + step.command + "'");
    step.args.assign(parts.begin() + 2, parts.end());
    if (step.command == "tapobject" || step.command == "focus") {
      if (objectPath.empty()) return fail(step.command + " takes a scene path");
      step.args = {objectPath};
    }
    std::size_t need = step.command == "touch"                                                       ? 4
                       : (step.command == "tap" || step.command == "pan" || step.command == "watch") ? 2
                       : (step.command == "store" && !step.args.empty() && step.args[0] == "buy")    ? 2
                       : step.command == "close"                                                     ? 0
                                                                                                     : 1;
    if (step.args.size() != need) return fail(step.command + " takes " + std::to_string(need) + " argument(s)");
    // Each number is read here, whole and finite, and held to its bound, so a step runs
    // without converting anything again.
    const std::vector<NumberRule> rules = Rules(step.command);
    for (std::size_t i = 0; i < rules.size(); ++i) {
      const NumberRule& rule = rules[i];
      const std::string& a = step.args[i];
      double v;
      if (!ParseNumber(a, v) || (rule.whole && v != std::trunc(v)) || v < rule.low)
        return fail(Expected(rule) + ", got '" + a + "'");
      if (v > rule.high)
        return fail(std::string(rule.what) + " is at most " + Whole(rule.high) + rule.unit + ", got '" + a + "'");
      step.numbers.push_back(v);
    }
    if (step.command == "touch") {
      const std::string& phase = step.args[3];
      if (phase != "down" && phase != "move" && phase != "up")
        return fail("touch phase is down, move or up, got '" + phase + "'");
    }
    if (step.command == "watch" && step.args[0] != "tag" && step.args[0] != "click")
      return fail("watch takes tag TAG or click PATH, got '" + step.args[0] + "'");
    if (step.command == "ad" && !engine::AdNetwork::ParseToken(step.args[0]))
      return fail("unknown ad token '" + step.args[0] + "' (rewarded, closed, failed or nofill)");
    if (step.command == "store" && step.args[0] != "buy" && !engine::SandboxStore::ParseAnswer(step.args[0]))
      return fail("unknown store answer '" + step.args[0] + "' (confirm, cancel, fail or buy SKU)");
    script.steps.push_back(std::move(step));
  }
  std::stable_sort(script.steps.begin(), script.steps.end(),
                   [](const ScriptStep& a, const ScriptStep& b) { return a.at < b.at; });
  return script;
}

}  // namespace thornveil::app
