/*
 * Keeps an ordered list of named callbacks and turns it into one JSON object. A callback runs only
 * when its value is asked for or the object is built, so it reports the state of that moment. It
 * runs while the list is being walked, so it must not contribute or remove members.
 */
#include "engine/core/RunSummary.hpp"

#include <map>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil::engine {

namespace {
std::vector<std::pair<std::string, std::function<std::string()>>>& Contributors() {
  static std::vector<std::pair<std::string, std::function<std::string()>>> c;
  return c;
}
}  // namespace

void RunSummary::Contribute(const std::string& key, std::function<std::string()> valueJson) {
  // Contributing a key again replaces the old entry and moves it to the end of the order.
  Remove(key);
  Contributors().emplace_back(key, std::move(valueJson));
}

void RunSummary::Remove(const std::string& key) {
  auto& c = Contributors();
  for (auto it = c.begin(); it != c.end(); ++it)
    if (it->first == key) {
      c.erase(it);
      return;
    }
}

std::string RunSummary::Value(const std::string& key) {
  for (auto& [k, fn] : Contributors())
    if (k == key) {
      std::string v = fn ? fn() : "null";
      return v.empty() ? "null" : v;
    }
  return "null";
}

std::string RunSummary::Build(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string out;
  json::Writer w(out);
  w.BeginObject();
  for (auto& [k, v] : members) {
    w.Key(k);
    w.Raw(v);
  }
  for (auto& [k, fn] : Contributors()) {
    std::string v = fn ? fn() : "null";
    w.Key(k);
    w.Raw(v.empty() ? "null" : v);
  }
  w.EndObject();
  return out;
}

}  // namespace thornveil::engine
