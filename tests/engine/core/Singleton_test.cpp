/*
 * Tries the ways a component can claim a static InstanceSlot, and what happens to the slot when a
 * holder or a duplicate goes away. Three small components differ in when they claim (Awake or
 * Start) and in who wins. The slots are static and outlive each test's objects, so the fixture
 * empties them when it is torn down.
 */
#include "engine/core/Singleton.hpp"

#include "engine/core/Engine.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

// First wins: a later copy destroys its own object.
class Sound_Manager : public Component {
 public:
  static inline InstanceSlot<Sound_Manager> Instance;
  void Awake() override { Instance.ClaimFirst(this); }
  // Passing this matters: a duplicate's release must leave the slot alone while another object
  // holds it.
  void OnDestroy() override { Instance.Release(this); }
};

// Last created wins.
class Panel_Host : public Component {
 public:
  static inline InstanceSlot<Panel_Host> Instance;
  void Awake() override { Instance.Claim(this); }

 private:
  // Takes the place of an OnDestroy: when the host goes away, this member releases the slot if the
  // host still holds it.
  InstanceRegistration<Panel_Host> registration_{Instance, this};
};

// Last started wins.
class Camera_Rig : public Component {
 public:
  static inline InstanceSlot<Camera_Rig> Instance;
  // Start runs in a stepped frame and not during creation, so the slot stays empty until then.
  void Start() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
};

class SingletonTest : public testing::EngineTest {
 protected:
  ~SingletonTest() override {
    Sound_Manager::Instance.Reset();
    Panel_Host::Instance.Reset();
    Camera_Rig::Instance.Reset();
  }
  template <class T>
  T* Make(const char* name, bool active = true) {
    return GameObject::Create(name, nullptr, active)->AddComponent<T>();
  }
};

TEST_F(SingletonTest, FirstWinsAndTheDuplicateDestroysItself) {
  auto* first = Make<Sound_Manager>("first");
  auto* second = Make<Sound_Manager>("second");
  // The handle can be asked after the object is gone, when the raw pointer second may no longer be
  // used.
  Handle<GameObject> secondObject(&second->gameObject());
  EXPECT_EQ(Sound_Manager::Instance.Get(), first);
  StepFrames(1);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(Sound_Manager::Instance.Get(), first) << "the duplicate's destruction must not clear the slot";
  Destroy(&first->gameObject());
  StepFrames(1);
  EXPECT_EQ(Sound_Manager::Instance.Get(), nullptr);
  auto* third = Make<Sound_Manager>("third");
  EXPECT_EQ(Sound_Manager::Instance.Get(), third);
}

TEST_F(SingletonTest, LastCreatedWinsAndAnOlderOneLeavingKeepsIt) {
  auto* a = Make<Panel_Host>("a");
  auto* b = Make<Panel_Host>("b");
  EXPECT_EQ(Panel_Host::Instance.Get(), b);
  Destroy(&a->gameObject());
  StepFrames(1);
  EXPECT_EQ(Panel_Host::Instance.Get(), b);
  Destroy(&b->gameObject());
  StepFrames(1);
  EXPECT_EQ(Panel_Host::Instance.Get(), nullptr);
}

TEST_F(SingletonTest, LastStartedWinsEvenOverALaterCreatedOne) {
  // Created inactive, so its Start waits until it is activated, after late has already claimed the
  // slot.
  auto* early = Make<Camera_Rig>("early", false);
  auto* late = Make<Camera_Rig>("late");
  EXPECT_EQ(Camera_Rig::Instance.Get(), nullptr) << "nothing started yet";
  StepFrames(1);
  EXPECT_EQ(Camera_Rig::Instance.Get(), late);
  early->gameObject().SetActive(true);
  StepFrames(1);
  EXPECT_EQ(Camera_Rig::Instance.Get(), early);
  Destroy(&late->gameObject());
  StepFrames(1);
  EXPECT_EQ(Camera_Rig::Instance.Get(), early);
}

TEST_F(SingletonTest, ClaimIfEmptyLeavesTheDuplicateAlive) {
  // A slot of the test's own, apart from Camera_Rig::Instance, which both rigs claim in Start
  // during the step below.
  InstanceSlot<Camera_Rig> slot;
  auto* a = Make<Camera_Rig>("a");
  auto* b = Make<Camera_Rig>("b");
  EXPECT_TRUE(slot.ClaimIfEmpty(a));
  EXPECT_FALSE(slot.ClaimIfEmpty(b));
  // Claiming again succeeds for the component that already holds the slot.
  EXPECT_TRUE(slot.ClaimIfEmpty(a));
  Handle<GameObject> hb(&b->gameObject());
  StepFrames(1);
  EXPECT_TRUE(hb);
  EXPECT_EQ(slot.Get(), a);
}

}  // namespace
}  // namespace thornveil::engine
