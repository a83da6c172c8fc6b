#pragma once
// The install-attribution service. No attribution back-end is configured: events are kept in
// order (and logged) so the run summary and tests can see what would have been sent.
#include <map>
#include <string>
#include <vector>

namespace thornveil {

class Attribution {
 public:
  struct SentEvent {
    std::string name;
    std::map<std::string, std::string> values;
  };
  static void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& values = {});
  static const std::vector<SentEvent>& SentEvents();
  static int Count(const std::string& eventName);
  static void Reset();
};

}  // namespace thornveil
