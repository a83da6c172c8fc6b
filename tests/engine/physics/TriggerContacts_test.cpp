#include "engine/physics/TriggerContacts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Physics.hpp"
#include "tests/engine/physics/Physics_Test_Support.hpp"

namespace thornveil::engine {
namespace {

using testing::BUBBLE_LAYER;
using testing::Heard;
using testing::UNIT_LAYER;

class TriggerContactsTest : public testing::PhysicsEngineTest {
 protected:
  GameObject* Make(const std::string& name, glm::vec3 at) {
    GameObject* o = Place(name, at);
    o->AddComponent<Heard>()->log = &log_;
    return o;
  }

  // A change made at the start of a frame, before its trigger pass, and what that frame must tell.
  struct Change {
    const char* change;
    std::function<void()> apply;
    std::vector<std::string> heard;
  };
  // Each change is heard in the frame it is made and not again in the next.
  template <std::size_t N>
  void ExpectEachHeardInItsOwnFrame(const Change (&changes)[N]) {
    for (const Change& c : changes) {
      SCOPED_TRACE(c.change);
      log_.clear();
      engine_->Post(c.apply);
      StepFrames(1);
      EXPECT_EQ(log_, c.heard);
      log_.clear();
      StepFrames(1);
      EXPECT_TRUE(log_.empty());
    }
  }

  std::vector<std::string> log_;
};

// A resting collider keeps its box and its contacts until something about it changes: each change
// below, to the resting trigger or to the resting box beside it, must show in the next frame.
TEST_F(TriggerContactsTest, ARestingPairHearsEveryChangeThatMovesOrReshapesEither) {
  auto* zone = Make("zone", {0, 0, 0})->AddComponent<SphereCollider>(1.0f);
  zone->SetTrigger(true);
  GameObject* cart = engine_->CreateObject("cart");
  cart->transform().SetPosition({50, 0, 0});
  GameObject* postObject = Make("post", {5, 0, 0});
  auto* post = postObject->AddComponent<BoxCollider>(glm::vec3(0.6f));
  StepFrames(2);
  ASSERT_TRUE(log_.empty());
  struct Case {
    const char* change;
    std::function<void()> apply;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"the box moved into reach",
       [&] {
         postObject->transform().SetPosition({1.2f, 0, 0});
       },
       {"zone+post", "post+zone"}},
      {"the box resting", [] {}, {}},
      {"the trigger scaled down",
       [&] { zone->transform().SetLocalScale(glm::vec3(0.5f)); },
       {"zone-post", "post-zone"}},
      {"the trigger scaled back",
       [&] { zone->transform().SetLocalScale(glm::vec3(1.0f)); },
       {"zone+post", "post+zone"}},
      {"the box's size shrank", [&] { post->SetSize(glm::vec3(0.2f)); }, {"zone-post", "post-zone"}},
      {"the box's size grew", [&] { post->SetSize(glm::vec3(0.6f)); }, {"zone+post", "post+zone"}},
      {"the box's center moved",
       [&] {
         post->SetCenter({2, 0, 0});
       },
       {"zone-post", "post-zone"}},
      {"the center back",
       [&] {
         post->SetCenter({0, 0, 0});
       },
       {"zone+post", "post+zone"}},
      {"the box put under a far parent", [&] { postObject->SetParent(cart, false); }, {"zone-post", "post-zone"}},
      {"the parent brought back",
       [&] {
         cart->transform().SetPosition({0, 0, 0});
       },
       {"zone+post", "post+zone"}},
      {"the box disabled", [&] { post->SetEnabled(false); }, {"zone-post", "post-zone"}},
      {"the box enabled", [&] { post->SetEnabled(true); }, {"zone+post", "post+zone"}},
      // An inactive object's listeners hear nothing; the trigger still learns that it left.
      {"the box's object deactivated", [&] { postObject->SetActive(false); }, {"zone-post"}},
      {"the box's object activated", [&] { postObject->SetActive(true); }, {"zone+post", "post+zone"}},
      {"the trigger disabled", [&] { zone->SetEnabled(false); }, {"zone-post", "post-zone"}},
      {"the trigger enabled", [&] { zone->SetEnabled(true); }, {"zone+post", "post+zone"}},
      // Two triggers: the older object keeps the pair, so nothing changes for the listeners.
      {"the box became a trigger", [&] { post->SetTrigger(true); }, {}},
      // The pair moves to the box: the zone (first in the list) ends it, then the box begins it.
      {"the zone stopped being a trigger",
       [&] { zone->SetTrigger(false); },
       {"zone-post", "post-zone", "post+zone", "zone+post"}},
      {"the zone a trigger again",
       [&] { zone->SetTrigger(true); },
       {"zone+post", "post+zone", "post-zone", "zone-post"}},
      {"the box's layer ignores the zone's",
       [&] {
         Physics::IgnoreLayerCollision(UNIT_LAYER, Layers::DEFAULT);
         postObject->SetLayer(UNIT_LAYER);
       },
       {"zone-post", "post-zone"}},
      {"the box back on the zone's layer", [&] { postObject->SetLayer(Layers::DEFAULT); }, {"zone+post", "post+zone"}},
      {"the box's collider destroyed", [&] { Destroy(post); }, {"zone-post", "post-zone"}},
      {"a new collider on the box's object",
       [&] { post = postObject->AddComponent<BoxCollider>(glm::vec3(0.6f)); },
       {"zone+post", "post+zone"}},
      // The object on its way out is still told; once gone, nobody hears of it.
      {"the box's object destroyed", [&] { Destroy(postObject); }, {"zone-post", "post-zone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    log_.clear();
    c.apply();
    StepFrames(2);
    EXPECT_EQ(log_, c.heard);
  }
}

// Resting colliders are looked at again only when they tell the pass of a change. Each change
// below is made at the start of a frame, before its trigger pass, and must show in that frame:
// the setters of every shape, a layer change under a matrix that stays the same, a deactivation
// through a parent, and a destroy asked for while resting.
TEST_F(TriggerContactsTest, EveryChangeToARestingColliderIsHeardInTheFrameItIsMade) {
  Physics::IgnoreLayerCollision(UNIT_LAYER, Layers::DEFAULT);
  auto* zone = Make("zone", {0, 0, 0})->AddComponent<SphereCollider>(1.0f);
  zone->SetTrigger(true);
  GameObject* holder = engine_->CreateObject("holder");
  GameObject* poleObject = Make("pole", {1.4f, 0, 0});
  poleObject->SetParent(holder, true);
  auto* pole = poleObject->AddComponent<CapsuleCollider>(0.5f, 2.0f, CapsuleCollider::Axis::Y);
  GameObject* ballObject = Make("ball", {0, 0, 1.4f});
  auto* ball = ballObject->AddComponent<SphereCollider>(0.5f);
  StepFrames(2);
  ASSERT_EQ(log_, (std::vector<std::string>{"zone+pole", "pole+zone", "zone+ball", "ball+zone"}));
  const Change cases[] = {
      {"the capsule's radius shrank", [&] { pole->SetRadius(0.3f); }, {"zone-pole", "pole-zone"}},
      {"the capsule's radius back", [&] { pole->SetRadius(0.5f); }, {"zone+pole", "pole+zone"}},
      // Laid along x, its near end reaches the zone however thin it is.
      {"the capsule laid along x and thinned",
       [&] {
         pole->SetDirection(CapsuleCollider::Axis::X);
         pole->SetRadius(0.1f);
       },
       {}},
      {"the capsule shortened", [&] { pole->SetHeight(0.5f); }, {"zone-pole", "pole-zone"}},
      {"the capsule upright again",
       [&] {
         pole->SetHeight(2.0f);
         pole->SetDirection(CapsuleCollider::Axis::Y);
         pole->SetRadius(0.5f);
       },
       {"zone+pole", "pole+zone"}},
      // Two triggers: the older object keeps the pair, so nothing changes for the listeners.
      {"the ball made a trigger too", [&] { ball->SetTrigger(true); }, {}},
      {"the ball plain again", [&] { ball->SetTrigger(false); }, {}},
      {"the ball re-centred away",
       [&] {
         ball->SetCenter({0, 0, 2});
       },
       {"zone-ball", "ball-zone"}},
      {"the ball re-centred back",
       [&] {
         ball->SetCenter({0, 0, 0});
       },
       {"zone+ball", "ball+zone"}},
      {"the ball moved to a layer the zone ignores",
       [&] { ballObject->SetLayer(UNIT_LAYER); },
       {"zone-ball", "ball-zone"}},
      {"the ball back on the zone's layer", [&] { ballObject->SetLayer(Layers::DEFAULT); }, {"zone+ball", "ball+zone"}},
      {"the capsule's parent deactivated", [&] { holder->SetActive(false); }, {"zone-pole"}},
      {"the capsule's parent activated", [&] { holder->SetActive(true); }, {"zone+pole", "pole+zone"}},
      {"the capsule destroyed", [&] { Destroy(pole); }, {"zone-pole", "pole-zone"}},
      {"the ball's object destroyed", [&] { Destroy(ballObject); }, {"zone-ball", "ball-zone"}},
  };
  ExpectEachHeardInItsOwnFrame(cases);
}

// A collider that comes near a resting one measures it as it is now: each change below reshapes or
// moves the resting ball through its parent or its own fields while nothing is near, then a walker
// steps to where only the ball's new shape reaches it (or where only its old one did). Either may
// keep the pair: the walker as the trigger, or the ball.
TEST_F(TriggerContactsTest, AWalkerMeetsARestingShapeAsItIsAfterItsLastChange) {
  for (const bool ballKeeps : {false, true}) {
    SCOPED_TRACE(ballKeeps ? "the ball keeps the pair" : "the walker keeps the pair");
    GameObject* walkerObject = Make("walker", {-30, 0, 0});
    auto* walker = walkerObject->AddComponent<SphereCollider>(0.5f);
    walker->SetTrigger(!ballKeeps);
    GameObject* holder = engine_->CreateObject("holder");
    holder->transform().SetPosition({10, 0, 0});
    GameObject* far = engine_->CreateObject("far");
    far->transform().SetPosition({40, 0, 0});
    far->transform().SetLocalScale(glm::vec3(2.0f));
    GameObject* ballObject = Make("ball", {10, 0, 0});
    ballObject->SetParent(holder, true);
    auto* ball = ballObject->AddComponent<SphereCollider>(0.5f);
    ball->SetTrigger(ballKeeps);
    StepFrames(2);
    ASSERT_TRUE(log_.empty());
    struct Case {
      const char* change;
      std::function<void()> apply;
      float walkerX;
      bool touches;
    };
    const Case cases[] = {
        {"the parent scaled up", [&] { holder->transform().SetLocalScale(glm::vec3(3.0f)); }, 11.9f, true},
        {"the parent scaled back", [&] { holder->transform().SetLocalScale(glm::vec3(1.0f)); }, 11.9f, false},
        {"the parent moved",
         [&] {
           holder->transform().SetPosition({14, 0, 0});
         },
         13.2f, true},
        {"the parent moved back",
         [&] {
           holder->transform().SetPosition({10, 0, 0});
         },
         13.2f, false},
        {"the ball under a far, larger parent", [&] { ballObject->SetParent(far, false); }, 41.4f, true},
        {"the ball back under its parent", [&] { ballObject->SetParent(holder, false); }, 41.4f, false},
        {"the ball's radius grew", [&] { ball->SetRadius(1.5f); }, 11.9f, true},
        {"the ball's center moved",
         [&] {
           ball->SetCenter({-3, 0, 0});
         },
         11.9f, false},
        {"the ball's center back",
         [&] {
           ball->SetCenter({0, 0, 0});
         },
         11.9f, true},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.change);
      c.apply();
      StepFrames(2);
      log_.clear();
      walkerObject->transform().SetPosition({c.walkerX, 0, 0});
      StepFrames(1);
      const std::vector<std::string> met = ballKeeps ? std::vector<std::string>{"ball+walker", "walker+ball"}
                                                     : std::vector<std::string>{"walker+ball", "ball+walker"};
      EXPECT_EQ(log_, c.touches ? met : std::vector<std::string>{});
      walkerObject->transform().SetPosition({-30, 0, 0});
      StepFrames(2);
      log_.clear();
    }
    Destroy(walkerObject);
    Destroy(holder);
    Destroy(far);
    StepFrames(1);
    log_.clear();
  }
}

// A pass that replaces another (the physics detached and attached again) starts from every
// collider of the engine, and then hears of changes like the first.
TEST_F(TriggerContactsTest, AReattachedPassMeetsTheRestingCollidersAndHearsTheirChanges) {
  auto* zone = Make("zone", {0, 0, 0})->AddComponent<SphereCollider>(1.0f);
  zone->SetTrigger(true);
  auto* post = Make("post", {1.2f, 0, 0})->AddComponent<BoxCollider>(glm::vec3(0.6f));
  StepFrames(1);
  Physics::Detach(*engine_);
  Physics::Attach(*engine_);
  log_.clear();
  StepFrames(1);
  EXPECT_TRUE(log_.empty());
  post->SetSize(glm::vec3(0.2f));
  StepFrames(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"zone-post", "post-zone"}));
  log_.clear();
  post->SetEnabled(false);
  StepFrames(1);
  post->SetSize(glm::vec3(0.6f));
  post->SetEnabled(true);
  StepFrames(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"zone+post", "post+zone"}));
}

// Each contact is told to the listeners the object holds at that moment: one added since the last
// contact hears the next, one destroyed or disabled does not.
TEST_F(TriggerContactsTest, ContactsAreToldToTheListenersTheObjectHoldsNow) {
  auto* zone = Make("zone", {0, 0, 0})->AddComponent<SphereCollider>(1.0f);
  zone->SetTrigger(true);
  GameObject* walker = Place("walker", {5, 0, 0});
  walker->AddComponent<SphereCollider>(0.5f);
  std::vector<std::string> later;
  struct Case {
    const char* change;
    std::function<void()> apply;
    std::vector<std::string> heard, heardLater;
  };
  Heard* added = nullptr;
  const Case cases[] = {
      {"no listener on the walker",
       [&] {
         walker->transform().SetPosition({1, 0, 0});
       },
       {"zone+walker"},
       {}},
      {"a listener added to the walker",
       [&] {
         walker->AddComponent<Heard>()->log = &log_;
         walker->transform().SetPosition({5, 0, 0});
       },
       {"zone-walker", "walker-zone"},
       {}},
      {"a second listener added",
       [&] {
         added = walker->AddComponent<Heard>();
         added->log = &later;
         walker->transform().SetPosition({1, 0, 0});
       },
       {"zone+walker", "walker+zone"},
       {"walker+zone"}},
      {"the second listener disabled",
       [&] {
         added->SetEnabled(false);
         walker->transform().SetPosition({5, 0, 0});
       },
       {"zone-walker", "walker-zone"},
       {}},
      {"the second listener destroyed and a third added",
       [&] {
         Destroy(added);
         walker->AddComponent<Heard>()->log = &later;
         walker->transform().SetPosition({1, 0, 0});
       },
       {"zone+walker", "walker+zone"},
       {"walker+zone"}},
      {"the zone's listener destroyed",
       [&] {
         Destroy(zone->gameObject().GetComponent<Heard>());
         StepFrames(1);  // destroyed at the end of the frame
         walker->transform().SetPosition({5, 0, 0});
       },
       {"walker-zone"},
       {"walker-zone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    log_.clear();
    later.clear();
    c.apply();
    StepFrames(2);
    EXPECT_EQ(log_, c.heard);
    EXPECT_EQ(later, c.heardLater);
  }
}

// A destroyed trigger tells nothing of what it touched (it is going), while its partners that keep
// pairs with it hear it leave.
TEST_F(TriggerContactsTest, ADestroyedTriggerIsHeardLeavingOnlyWhereAPartnerKeptThePair) {
  auto* older = Make("older", {0, 0, 0})->AddComponent<SphereCollider>(1.0f);
  older->SetTrigger(true);
  GameObject* middle = Make("middle", {1, 0, 0});
  middle->AddComponent<SphereCollider>(1.0f)->SetTrigger(true);
  auto* younger = Make("younger", {2, 0, 0})->AddComponent<SphereCollider>(1.0f);
  younger->SetTrigger(true);
  StepFrames(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"older+middle", "middle+older", "older+younger", "younger+older",
                                            "middle+younger", "younger+middle"}));
  log_.clear();
  Destroy(middle);
  StepFrames(2);
  // The older one kept its pair with the middle one and ends it; the middle one kept the pair with
  // the younger one, and being destroyed tells nothing of it.
  EXPECT_EQ(log_, (std::vector<std::string>{"older-middle", "middle-older"}));
}

// Each collider is filed under the grid of its layer's set (the layers that meet the same ones) and
// a query walks only the grids it meets: a collider re-layered while resting, moved outside the
// named layers (where it meets every layer), or resting on a layer the matrix moved to another set,
// must be met through the grid it belongs to now.
TEST_F(TriggerContactsTest, AColliderIsMetThroughTheLayerItIsOnNow) {
  constexpr int WALKER_LAYER = 12;
  Physics::IgnoreLayerCollision(UNIT_LAYER, BUBBLE_LAYER);
  Physics::IgnoreLayerCollision(WALKER_LAYER, Layers::DEFAULT);
  GameObject* zone = Make("zone", {0, 0, 0});
  zone->SetLayer(BUBBLE_LAYER);
  zone->AddComponent<SphereCollider>(1.0f)->SetTrigger(true);
  GameObject* unit = Make("unit", {1, 0, 0});
  unit->AddComponent<SphereCollider>(0.5f);
  GameObject* stray = Make("stray", {0, 0, 1});
  stray->SetLayer(Layers::COUNT + 8);
  stray->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
  GameObject* walker = Make("walker", {6, 0, 0});
  walker->SetLayer(WALKER_LAYER);
  walker->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
  GameObject* post = Make("post", {0, 0, -4});
  post->AddComponent<SphereCollider>(0.5f);
  StepFrames(1);
  ASSERT_EQ(log_, (std::vector<std::string>{"zone+unit", "unit+zone", "zone+stray", "stray+zone"}));
  const Change cases[] = {
      {"the resting unit re-layered to one the zone ignores",
       [&] { unit->SetLayer(UNIT_LAYER); },
       {"zone-unit", "unit-zone"}},
      {"a walker that ignores the unit's old layer walks onto it",
       [&] {
         walker->transform().SetPosition({1.6f, 0, -0.4f});
       },
       {"walker+unit", "unit+walker"}},
      {"the stray, outside the named layers, walks onto the unit",
       [&] {
         stray->transform().SetPosition({1, 0, 0.5f});
       },
       {"stray+unit", "unit+stray"}},
      {"the resting zone moved outside the named layers meets the unit again",
       [&] { zone->SetLayer(-1); },
       {"zone+unit", "unit+zone"}},
      {"the resting stray re-layered to one that ignores the unit's",
       [&] { stray->SetLayer(BUBBLE_LAYER); },
       {"stray-unit", "unit-stray"}},
      {"the walker leaves the unit for the zone, resting outside the named layers",
       [&] {
         walker->transform().SetPosition({0, 0, -1.2f});
       },
       {"zone+walker", "walker+zone", "walker-unit", "unit-walker"}},
      // The walker's layer now meets what the default layer meets: its resting trigger joins that
      // layer's grid, where the next walk must find it.
      {"the walker's layer allowed to meet the default one",
       [] { Physics::IgnoreLayerCollision(WALKER_LAYER, Layers::DEFAULT, false); },
       {}},
      {"a plain collider walks onto the resting walker",
       [&] {
         post->transform().SetPosition({0, 0, -1.8f});
       },
       {"walker+post", "post+walker"}},
  };
  ExpectEachHeardInItsOwnFrame(cases);
}

// What the pass tells, frame by frame, against a full scan of every pair in the collider list's
// order: a seeded field of every shape with parents and two layers, where each frame moves, turns,
// scales, reshapes, re-parents, disables, deactivates, re-layers, destroys and adds colliders.
class FullScan {
 public:
  // What the pass will tell in the coming frame, in its order.
  std::vector<std::string> Expect(Engine& engine) {
    std::vector<std::string> out;
    const std::vector<Collider*> all = engine.FindObjectsOfType<Collider>(true);
    std::vector<bool> alive;
    for (Collider* c : all) alive.push_back(c->IsActiveAndEnabled() && !c->IsDestroyPending());
    for (std::size_t t = 0; t < all.size(); ++t) {
      std::vector<Handle<Collider>> now;
      for (std::size_t o = 0; alive[t] && all[t]->IsTrigger() && o < all.size(); ++o)
        if (o != t && alive[o] && Meet(*all[t], *all[o])) now.emplace_back(all[o]);
      std::vector<Handle<Collider>>& was = Touching(all[t]);
      for (auto& h : now)
        if (std::find(was.begin(), was.end(), h) == was.end()) Tell(out, *all[t], *h, '+');
      for (auto& h : was)
        if (h && std::find(now.begin(), now.end(), h) == now.end()) Tell(out, *all[t], *h, '-');
      was = now;
    }
    return out;
  }

 private:
  static bool Meet(const Collider& t, const Collider& o) {
    if (t.gameObject().Id() == o.gameObject().Id()) return false;
    if (o.IsTrigger() && o.gameObject().Id() < t.gameObject().Id()) return false;
    if (Physics::GetIgnoreLayerCollision(t.Layer(), o.Layer())) return false;
    glm::vec3 tmin, tmax, omin, omax;
    t.WorldBounds(tmin, tmax);
    o.WorldBounds(omin, omax);
    for (int i = 0; i < 3; ++i)
      if (omin[i] - 1e-4f > tmax[i] + 1e-4f || tmin[i] - 1e-4f > omax[i] + 1e-4f) return false;
    return t.DistanceTo(o) <= 0.0f;
  }
  static void Tell(std::vector<std::string>& out, const Collider& a, const Collider& b, char sign) {
    if (a.gameObject().ActiveInHierarchy()) out.push_back(a.gameObject().Name() + sign + b.gameObject().Name());
    if (b.gameObject().ActiveInHierarchy()) out.push_back(b.gameObject().Name() + sign + a.gameObject().Name());
  }
  std::vector<Handle<Collider>>& Touching(Collider* c) {
    for (auto& [key, list] : touching_)
      if (key == c) return list;
    touching_.emplace_back(Handle<Collider>(c), std::vector<Handle<Collider>>{});
    return touching_.back().second;
  }
  std::vector<std::pair<Handle<Collider>, std::vector<Handle<Collider>>>> touching_;
};

TEST_F(TriggerContactsTest, EveryFrameTellsWhatAFullScanOfEveryPairWould) {
  Physics::IgnoreLayerCollision(UNIT_LAYER, BUBBLE_LAYER);
  Random::InitState(11);
  FullScan scan;
  std::vector<GameObject*> parents;
  for (int i = 0; i < 4; ++i) {
    parents.push_back(engine_->CreateObject("parent" + std::to_string(i)));
    parents.back()->transform().SetPosition({Random::Range(-4.0f, 4.0f), 0, Random::Range(-4.0f, 4.0f)});
  }
  auto somewhere = [] {
    return glm::vec3(Random::Range(-6.0f, 6.0f), Random::Range(-0.5f, 0.5f), Random::Range(-6.0f, 6.0f));
  };
  auto addShape = [](GameObject& o) -> Collider* {
    Collider* c = nullptr;
    switch (Random::Range(0, 3)) {
      case 0:
        c = o.AddComponent<SphereCollider>(Random::Range(0.3f, 1.5f));
        break;
      case 1:
        c = o.AddComponent<BoxCollider>(glm::vec3(Random::Range(0.3f, 2.0f), 1.0f, Random::Range(0.3f, 2.0f)));
        break;
      default:
        c = o.AddComponent<CapsuleCollider>(Random::Range(0.2f, 0.8f), Random::Range(1.0f, 3.0f),
                                            static_cast<CapsuleCollider::Axis>(Random::Range(0, 3)));
    }
    c->SetTrigger(Random::Range(0, 3) != 0);
    return c;
  };
  int made = 0;
  std::vector<GameObject*> objects;
  auto makeObject = [&] {
    GameObject* o = Make("c" + std::to_string(made++), somewhere());
    const int layer = Random::Range(0, 3);
    o->SetLayer(layer == 0 ? Layers::DEFAULT : layer == 1 ? UNIT_LAYER : BUBBLE_LAYER);
    addShape(*o);
    objects.push_back(o);
  };
  for (int i = 0; i < 40; ++i) makeObject();
  for (int frame = 0; frame < 300; ++frame) {
    for (int k = 0; k < 4; ++k) {
      GameObject* o = objects[static_cast<std::size_t>(Random::Range(0, static_cast<int>(objects.size())))];
      Collider* c = o->GetComponent<Collider>();
      switch (Random::Range(0, 13)) {
        case 0:
          o->transform().SetPosition(somewhere());
          break;
        case 1:
          o->transform().SetEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
          break;
        case 2:
          o->transform().SetLocalScale(glm::vec3(Random::Range(0.5f, 2.0f)));
          break;
        case 3:
          if (auto* s = dynamic_cast<SphereCollider*>(c)) s->SetRadius(Random::Range(0.3f, 1.5f));
          if (auto* b = dynamic_cast<BoxCollider*>(c))
            b->SetSize({Random::Range(0.3f, 2.0f), b->Size().y, b->Size().z});
          if (auto* p = dynamic_cast<CapsuleCollider*>(c))
            p->SetDirection(static_cast<CapsuleCollider::Axis>(Random::Range(0, 3)));
          break;
        case 4:
          c->SetCenter({Random::Range(-1.0f, 1.0f), 0, 0});
          break;
        case 5:
          c->SetEnabled(!c->Enabled());
          break;
        case 6:
          o->SetActive(!o->ActiveSelf());
          break;
        case 7:
          c->SetTrigger(!c->IsTrigger());
          break;
        case 8:
          o->SetLayer(o->Layer() == UNIT_LAYER ? BUBBLE_LAYER : UNIT_LAYER);
          break;
        case 9:
          o->SetParent(Random::Range(0, 2) == 0 ? nullptr : parents[static_cast<std::size_t>(Random::Range(0, 4))],
                       Random::Range(0, 2) == 0);
          break;
        case 10:
          parents[static_cast<std::size_t>(Random::Range(0, 4))]->transform().SetPosition(
              {Random::Range(-4.0f, 4.0f), 0, Random::Range(-4.0f, 4.0f)});
          break;
        case 11:
          // A collider replaced on an older object joins the list in that object's place.
          Destroy(c);
          addShape(*o);
          break;
        default:
          Destroy(o);
          objects.erase(std::find(objects.begin(), objects.end(), o));
          makeObject();
      }
    }
    // Colliders destroyed with their object this frame are still listed until the frame's end.
    log_.clear();
    const std::vector<std::string> expected = scan.Expect(*engine_);
    StepFrames(1);
    ASSERT_EQ(log_, expected) << "frame " << frame;
  }
}

// A crowd that moves as one, every collider every frame, so each pair's both sides have moved:
// boxes over many cells, a wide trigger over the whole crowd, and a pair that walks out past the
// largest table (where the outer cells take everything beyond them) and back, growing the table
// while pairs are kept. Each frame must tell what a full scan tells, no pair twice.
TEST_F(TriggerContactsTest, ACrowdMovingAsOneTellsWhatAFullScanWould) {
  Random::InitState(5);
  FullScan scan;
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 24; ++i) {
    GameObject* o = Make("c" + std::to_string(i), {Random::Range(-3.0f, 3.0f), 0, Random::Range(-3.0f, 3.0f)});
    Collider* c = nullptr;
    if (i % 3 == 0)
      c = o->AddComponent<BoxCollider>(glm::vec3(Random::Range(4.0f, 14.0f), 1.0f, Random::Range(4.0f, 14.0f)));
    else
      c = o->AddComponent<SphereCollider>(Random::Range(0.5f, 2.5f));
    c->SetTrigger(i % 2 == 0);
    crowd.push_back(o);
  }
  Make("wide", {0, 0, 0})->AddComponent<BoxCollider>(glm::vec3(400.0f, 1.0f, 400.0f))->SetTrigger(true);
  GameObject* walker = Make("walker", {0, 0, 0});
  walker->AddComponent<SphereCollider>(1.0f)->SetTrigger(true);
  GameObject* follower = Make("follower", {0, 0, 0});
  follower->AddComponent<SphereCollider>(1.0f);
  const glm::vec3 away[] = {{0, 0, 0}, {3000, 0, 0}, {9000, 0, 9000}, {-9000, 0, -9000}};
  bool metBeyond = false;
  for (int frame = 0; frame < 160; ++frame) {
    const glm::vec3 drift(std::sin(frame * 0.1f) * 6.0f, 0, std::cos(frame * 0.07f) * 6.0f);
    for (GameObject* o : crowd)
      o->transform().SetPosition(drift + glm::vec3(Random::Range(-3.0f, 3.0f), 0, Random::Range(-3.0f, 3.0f)));
    const glm::vec3 at = away[(frame / 10) % 4] + glm::vec3(0, 0, static_cast<float>(frame % 7));
    walker->transform().SetPosition(at);
    // Touching, then apart but under the same outer cells.
    follower->transform().SetPosition(at + glm::vec3((frame / 5) % 2 == 0 ? 1.5f : 60.0f, 0, 0));
    log_.clear();
    const std::vector<std::string> expected = scan.Expect(*engine_);
    StepFrames(1);
    ASSERT_EQ(log_, expected) << "frame " << frame;
    if (std::abs(at.x) > 8000.0f && std::find(log_.begin(), log_.end(), "walker+follower") != log_.end())
      metBeyond = true;
  }
  EXPECT_TRUE(metBeyond);
}

}  // namespace
}  // namespace thornveil::engine
