#pragma once
// The one JSON line the runner prints at exit. Subsystems contribute members by name; each
// contributor returns the member's value as JSON text.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace thornveil::engine {

class RunSummary {
 public:
  static void Contribute(const std::string& key, std::function<std::string()> valueJson);
  static void Remove(const std::string& key);
  // One contributor's value as JSON text now; "null" when nothing contributes that key.
  static std::string Value(const std::string& key);
  // Builds {"k":v,...}: first the given members (already JSON text), then the contributors.
  static std::string Build(const std::vector<std::pair<std::string, std::string>>& members);
};

}  // namespace thornveil::engine
