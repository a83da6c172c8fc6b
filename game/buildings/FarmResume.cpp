#include "game/buildings/FarmResume.hpp"

#include <algorithm>
#include <cmath>

#include "game/king/ReLogin_ReOrder.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Group.hpp"

namespace thornveil {

void FarmResume::Awake() {
  _onPercentageLeft = ReLogin_ReOrder::onPercentageLeft.Subscribe(
      [this](const std::string& uid, float left) { OnResumeFarmProgression(uid, left); });
}

void FarmResume::OnDestroy() { _onPercentageLeft.Reset(); }

void FarmResume::OnResumeFarmProgression(const std::string& uid, float workPercentageLeft) {
  const Object_Resources_Group* plots = objResGroup.Get();
  if (!plots || plots->Resources().empty() || uid.empty()) return;
  const auto& nodes = plots->Resources();
  const bool isOurs = std::any_of(nodes.begin(), nodes.end(), [&](const auto& h) { return h && h->UID() == uid; });
  if (isOurs) ResumePercentage(workPercentageLeft);
}

void FarmResume::ResumePercentage(float workPercentageLeft) {
  const Object_Resources_Group* plots = objResGroup.Get();
  if (!plots) return;
  // A share read back from a save may be anything: outside 0..1 it would leave a plot past its
  // end or with more work than it has.
  const float left = std::isfinite(workPercentageLeft) ? std::clamp(workPercentageLeft, 0.0f, 1.0f) : 1.0f;
  const auto nodes = plots->Resources();  // a plot's start may touch the group's list
  for (const auto& h : nodes)
    if (Object_Resources* plot = h.Get()) plot->Initialize(0.0f, nullptr, false, true, left);
}

}  // namespace thornveil
