#pragma once
// Units that must act at the throne one at a time queue here and are served one a second, with a
// pop; a fire that goes out serves the rest of its kind at once.
#include <functional>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class KingThroneCooldown : public engine::Component {
 public:
  enum class Type : int { None = 0, Thunder = 1, BuildPile = 2 };
  struct Data {
    Type type = Type::None;
    std::function<void()> callback;
    engine::Handle<engine::GameObject> requester;
    long long serial = 0;  // order of queueing, so a clean never serves what its callbacks queued
  };
  static constexpr float COOLDOWN = 1.0f;
  static engine::InstanceSlot<KingThroneCooldown> Instance;

  void AddWait(Type type, std::function<void()> callback, engine::GameObject* requester);
  // Serves every queued entry of the kind now, newest first.
  void Clean(Type type);
  std::size_t QueuedCount() const { return _datas.size(); }

  void Start() override;
  void Update() override;
  void OnDestroy() override { Instance.Release(this); }
  ~KingThroneCooldown() override { Instance.Release(this); }

 private:
  float _cooldown = COOLDOWN;
  long long _nextSerial = 0;
  std::vector<Data> _datas;
};

}  // namespace thornveil
