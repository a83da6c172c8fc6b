#pragma once
// The registry of the piles that lie on the ground of this world scene and are being picked up,
// and the saved floor row each pile keeps until its last unit reaches the throne. Not saved:
// after a restart only the floor rows remain.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Beast;
class Object_Resources;
class Resources_Drop;
class Worker;
struct FloorDropHelper;

class ResourceDropController : public engine::Component {
 public:
  // One pile on the ground, shared by the workers that pick it up.
  struct Data {
    // Room for any float with two decimals on both axes ("X_-3.4e38 in full.00_Z_…").
    static constexpr std::size_t UID_CAPACITY = 128;

    int quantity = 0;
    int pickupAmount = 0;  // units reserved by workers on their way
    engine::Handle<Worker> worker;
    std::vector<engine::Handle<Worker>> workers;
    engine::Handle<Resources_Drop> resourceDrop;
    engine::Handle<Object_Resources> objectResource;
    Beast* beast = nullptr;  // compared, never followed
    glm::vec3 droppedPosition{0.0f};

    // The key of the pile's floor row: its position to two decimals, always with a point.
    std::string UID() const;
    // The same into a buffer of UID_CAPACITY; returns its length.
    std::size_t UID(char* out) const;
    static std::size_t FormatUID(glm::vec3 position, char* out);
    bool IsResourceEmpty() const { return pickupAmount >= quantity; }
    std::string GetSprite() const;
    engine::GameObject* BonusDropObject() const;
    void BonusDropObject(engine::GameObject* particle);
    // Forgets the pile: nothing left, nobody on the way, no object, node or beast.
    void CleanUp();
  };
  using DataPtr = std::shared_ptr<Data>;

  static inline engine::InstanceSlot<ResourceDropController> Instance;
  // Food off beasts' piles that the carriers brought into storage, over the run.
  static inline engine::RunValue<int> huntFoodDelivered = 0;

  // Builds the controller and the drop, pile and bonus pools of a world scene under parent.
  static engine::GameObject* Build(engine::GameObject* parent = nullptr);

  void Awake() override;
  void OnDestroy() override;

  // A fresh record: one no pile and no worker holds any longer, or a new one.
  DataPtr NewData();
  // Lists the pile and, unless it carries a boss piece (the boss-piece record tracks those),
  // appends its floor row.
  void AddDropData(const DataPtr& data, FloorDropHelper* floorDropHelper);
  // The pile is fully reserved: it leaves the registry.
  void Picked(const Data* data);
  // A unit of a fully reserved pile reached the throne: its floor row goes.
  void Delivery(const Data* data, FloorDropHelper* floorDropHelper);
  // A unit reached the throne and more lie there: its floor row is lowered.
  void DecreaseAmount(const Data* data, FloorDropHelper* floorDropHelper, int decreaseAmount);

  // The first unclaimed pile of the node or beast, or null.
  DataPtr GetDropData(const Object_Resources* objectResource) const;
  DataPtr GetDropData(const Beast* beast) const;
  // Every unclaimed pile of the node or beast, in registry order.
  std::vector<DataPtr> GetDropDatas(const Object_Resources* objectResource) const;
  std::vector<DataPtr> GetDropDatas(const Beast* beast) const;

  const std::vector<DataPtr>& Datas() const { return _datas; }

 private:
  std::vector<DataPtr> _datas;
  // Every record this scene made; one held by nobody else is handed out again.
  std::vector<DataPtr> records_;
  std::size_t nextRecord_ = 0;
};

}  // namespace thornveil
