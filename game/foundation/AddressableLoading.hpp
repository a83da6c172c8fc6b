#pragma once
// The registry of loads by key still in flight, and the gate that holds a caller until none is.
#include <functional>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class AddressableLoading : public engine::Component {
 public:
  static engine::InstanceSlot<AddressableLoading> Instance;

  // Full-screen tap blocker shown while WaitForLoad waits.
  engine::Handle<engine::GameObject> _superTapBlock;

  const std::vector<const engine::AssetReference*>& LoadingAssets() const { return _loadingAssets; }
  void Add(const engine::AssetReference* reference);
  void Remove(const engine::AssetReference* reference);
  bool Contains(const engine::AssetReference* reference) const;

  void WaitForLoad(std::function<void()> callback);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine WaitRoutine(std::function<void()> callback);
  std::vector<const engine::AssetReference*> _loadingAssets;
};

}  // namespace thornveil
