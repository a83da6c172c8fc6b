#pragma once
// The analytics and attribution hub: its start-up steps, which the one-time initialiser runs
// once, and the sink every analytics event ends in. No analytics service is attached, so the sink
// keeps the latest events where the game's checks can read them.
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Analytics_Hub : public engine::Component {
 public:
  // A parameter value keeps its type up to the sink.
  using Value = std::variant<std::int64_t, bool, std::string>;
  using Param = std::pair<std::string, Value>;
  struct FiredEvent {
    std::string eventName;
    std::vector<Param> params;
    // The value under a header; none when the event has no such parameter.
    const Value* Find(const std::string& header) const;
    std::string GetString(const std::string& header) const;
  };
  // Only the newest events are kept, so a long session does not grow without bound.
  static constexpr std::size_t MAX_KEPT_EVENTS = 256;
  static constexpr std::size_t MAX_PARAMS = 6;

  static engine::InstanceSlot<Analytics_Hub> Instance;
  // Claims Instance and subscribes to the events the hub turns into analytics events.
  void AwakeSetup();
  void StartSetup() { ++startSetupCount; }
  int awakeSetupCount = 0;
  int startSetupCount = 0;

  // Up to six parameters; further ones are dropped.
  void OnFireEvent(const std::string& eventName, std::vector<Param> params = {});
  const std::deque<FiredEvent>& FiredEvents() const { return firedEvents_; }
  // The newest event of that name; none when it was never fired (or is no longer kept).
  const FiredEvent* LastEvent(const std::string& eventName) const;
  int firedEventCount = 0;

  void OnDestroy() override {
    subscriptions_.Clear();
    Instance.Release(this);
  }
  ~Analytics_Hub() override { Instance.Release(this); }

 private:
  std::deque<FiredEvent> firedEvents_;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
