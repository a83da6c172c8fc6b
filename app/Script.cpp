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

std::string Limit() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", MAX_SECONDS);
  return buf;
}
}  // namespace

std::optional<Script> Script::Parse(const std::string& text, std::string& error) {
  static const std::set<std::string> known = {"click", "tap",    "key",      "pause",      "unfocus",
                                              "touch", "scroll", "pan",      "tapobject",  "ad",
                                              "store", "watch",  "scrollto", "screenshot", "focus", "close"};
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
    if (step.command == "tap" || step.command == "pause" || step.command == "unfocus") {
      for (auto& a : step.args) {
        double v;
        if (!ParseNumber(a, v) || v < 0) return fail("expected a non-negative number, got '" + a + "'");
        if (step.command != "tap" && v > MAX_SECONDS)
          return fail("a duration is at most " + Limit() + " seconds, got '" + a + "'");
      }
    }
    if (step.command == "touch") {
      double v;
      for (int i = 0; i < 3; ++i)
        if (!ParseNumber(step.args[i], v) || v < 0)
          return fail("expected a non-negative number, got '" + step.args[i] + "'");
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
    if (step.command == "scroll" || step.command == "pan") {
      for (auto& a : step.args) {
        double v;
        if (!ParseNumber(a, v)) return fail("expected a number, got '" + a + "'");
      }
    }
    script.steps.push_back(std::move(step));
  }
  std::stable_sort(script.steps.begin(), script.steps.end(),
                   [](const ScriptStep& a, const ScriptStep& b) { return a.at < b.at; });
  return script;
}

}  // namespace thornveil::app
