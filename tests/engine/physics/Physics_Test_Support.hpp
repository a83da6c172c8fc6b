#pragma once
// What the physics and trigger contact tests share: an engine with the physics attached, objects
// placed at a point, and a listener that logs what it hears as "self+other" and "self-other".
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/physics/Physics.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine::testing {

inline constexpr int BUBBLE_LAYER = 10, UNIT_LAYER = 11;

class Heard : public Component, public TriggerListener {
 public:
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter(Collider& other) override {
    log->push_back(gameObject().Name() + "+" + other.gameObject().Name());
  }
  void OnTriggerExit(Collider& other) override {
    log->push_back(gameObject().Name() + "-" + other.gameObject().Name());
  }
};

class PhysicsEngineTest : public thornveil::testing::EngineTest {
 protected:
  PhysicsEngineTest() { Physics::Attach(*engine_); }
  ~PhysicsEngineTest() override { Physics::Detach(*engine_); }

  GameObject* Place(const std::string& name, glm::vec3 at) {
    GameObject* o = engine_->CreateObject(name);
    o->transform().SetPosition(at);
    return o;
  }
  template <class C, class... A>
  C* Place(const std::string& name, glm::vec3 at, A&&... args) {
    return Place(name, at)->AddComponent<C>(std::forward<A>(args)...);
  }
};

}  // namespace thornveil::engine::testing
