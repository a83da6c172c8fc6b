#pragma once
// The king of the village scene: registry and order receiver. So far only what the data
// tables and the saved work list read of him.
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

class King_Discovery;
class Object_Resources;

class King : public engine::Component {
 public:
  static engine::InstanceSlot<King> Instance;
  King();
  ~King() override { Instance.Release(this); }

  // Raised when a search for a free node of a gathering class finds none: the world opens a zone.
  static engine::Event<>& onNeedMoreZone() { return Scene_Events::onNeedMoreZone; }

  engine::Handle<King_Discovery> kingDiscovery;

  // The currency of the first state's drop of the node with this uid; None when the node or
  // its drop record is unknown. Farm plots are not looked at yet.
  CurrencyType GetCurrencyTypeFromResourceWithUID(const std::string& uid) const;

  // A farm plot of the world that can take a farmer's order: its group idle, its ground cleaned,
  // harvested and not taken.
  bool IsStillHadFarm() const;

  std::vector<engine::Handle<Object_Resources>> _cutterResources;
};

}  // namespace thornveil
