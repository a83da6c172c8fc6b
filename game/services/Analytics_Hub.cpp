/*
 * Turns shop events into named analytics events and keeps the newest 256 in memory, oldest first.
 * AwakeSetup has to run before shop events are heard, while OnFireEvent can be called directly
 * without it.
 */
#include "game/services/Analytics_Hub.hpp"

#include "game/shop/ShopInformationPanel.hpp"

namespace thornveil {

engine::InstanceSlot<Analytics_Hub> Analytics_Hub::Instance;

void Analytics_Hub::AwakeSetup() {
  Instance.Claim(this);
  ++awakeSetupCount;
  // Keeps a repeated set-up from subscribing twice, which would record each shop event double.
  subscriptions_.Clear();
  subscriptions_ += ShopInformationPanel::onAnalyticsEvent().Subscribe(
      [this](const std::string& eventName, const std::string& iapId, const std::string& packageName) {
        OnFireEvent(eventName, {{"iapId", iapId}, {"packageName", packageName}});
      });
}

const Analytics_Hub::Value* Analytics_Hub::FiredEvent::Find(const std::string& header) const {
  for (const Param& p : params)
    if (p.first == header) return &p.second;
  return nullptr;
}

std::string Analytics_Hub::FiredEvent::GetString(const std::string& header) const {
  const Value* v = Find(header);
  if (!v) return {};
  if (const auto* s = std::get_if<std::string>(v)) return *s;
  if (const auto* i = std::get_if<std::int64_t>(v)) return std::to_string(*i);
  return std::get<bool>(*v) ? "true" : "false";
}

void Analytics_Hub::OnFireEvent(const std::string& eventName, std::vector<Param> params) {
  if (params.size() > MAX_PARAMS) params.resize(MAX_PARAMS);
  // Also counts events that are dropped later: after 300 events it reads 300 while 256 are kept.
  ++firedEventCount;
  firedEvents_.push_back({eventName, std::move(params)});
  while (firedEvents_.size() > MAX_KEPT_EVENTS) firedEvents_.pop_front();
}

const Analytics_Hub::FiredEvent* Analytics_Hub::LastEvent(const std::string& eventName) const {
  // Searched from the back, so the newest of several events with the same name is found. The
  // pointer refers into the deque and dies when that event is popped.
  for (auto it = firedEvents_.rbegin(); it != firedEvents_.rend(); ++it)
    if (it->eventName == eventName) return &*it;
  return nullptr;
}

}  // namespace thornveil
