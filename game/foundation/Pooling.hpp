#pragma once
// The base of every object pool: one template, idle copies handed out oldest first, new copies
// made one at a time on demand, copies taken back by Return. Nothing is created in advance and
// nothing is ever destroyed by the pool.
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Pooling : public engine::Component {
 public:
  using ObjectList = std::vector<engine::Handle<engine::GameObject>>;

  static constexpr float TOO_CLOSE_DISTANCE = 1.5f;

  engine::TemplatePtr _template;

  const ObjectList& UnusedObjects() const { return _unusedObjects; }
  const ObjectList& UsingObjects() const { return _usingObjects; }
  ObjectList& TemporaryObjects() { return _temporaryObjects; }
  void SetTemporaryObjects(ObjectList list) { _temporaryObjects = std::move(list); }

  void Awake() override;
  virtual void Spawn(glm::vec3 position, float scale);
  virtual engine::GameObject* SpawnAndReturnObject(glm::vec3 position, float scale);
  virtual engine::GameObject* GetObjectFromPool();
  virtual engine::GameObject* SpawnMore();
  virtual engine::GameObject* Parent();
  virtual bool IsUsingObjectOverload() const { return false; }

  void Return(engine::GameObject* poolObject);
  // Copies handed out, and copies in use taken back, since the pool woke.
  int TakenCount() const { return _takenCount; }
  int ReturnedCount() const { return _returnedCount; }
  bool IsCloseToAnyUsingPooling(glm::vec3 worldPosition) const;

 private:
  void Arm(engine::GameObject& copy);
  void MarkUsing(engine::GameObject* copy);

  ObjectList _unusedObjects;
  ObjectList _usingObjects;
  ObjectList _temporaryObjects;
  int _takenCount = 0;
  int _returnedCount = 0;
};

}  // namespace thornveil
