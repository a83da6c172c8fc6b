#pragma once
// The world's stumps: gathering nodes felled and not yet cleaned, which the requests offer as
// cleaning work. Not saved: every dead node registers again when it is drawn after a load.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Object_Resources;

class StumpController : public engine::Component {
 public:
  static engine::InstanceSlot<StumpController> Instance;
  static engine::Event<Object_Resources*>& onAddStump();

  const std::vector<engine::Handle<Object_Resources>>& Stumps() const { return _stumps; }
  void AddStump(Object_Resources* stump);
  void DeleteStump(Object_Resources* stump);
  bool IsListed(const Object_Resources* stump) const;
  // Without isMarkCheck: any stump listed; with it: a listed stump nobody has taken.
  bool IsHadStump(bool isMarkCheck) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Handle<Object_Resources>> _stumps;
};

}  // namespace thornveil
