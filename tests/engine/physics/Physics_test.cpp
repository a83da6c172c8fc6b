/*
 * Checks ray and overlap queries, cached world boxes and trigger contacts against shapes placed so
 * that each expected number can be worked out by hand. The query tests ask as soon as the objects
 * are placed, while the contact tests move something, step frames and then compare the whole log,
 * order included. Tables of cases run on one shared scene, so each case starts from where the one
 * before it left things; reordering or dropping a case changes what the later ones must expect.
 */
#include "engine/physics/Physics.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "tests/engine/physics/Physics_Test_Support.hpp"

namespace thornveil::engine {
namespace {

using testing::BUBBLE_LAYER;
using testing::UNIT_LAYER;
using Recorder = testing::Heard;

class PhysicsTest : public testing::PhysicsEngineTest {
 protected:
  // The base constructor has already attached the physics. The names are registered here because
  // some tests build their masks from them with GetMask rather than from the layer numbers.
  PhysicsTest() { Layers::Register({{BUBBLE_LAYER, "WorldBubble"}, {UNIT_LAYER, "WorldUnit"}}); }

  template <class C, class... A>
  C* Make(const char* name, glm::vec3 at, A&&... args) {
    return Place<C>(name, at, std::forward<A>(args)...);
  }
  // Starting at height 100 and pointing straight down makes a hit's distance 100 minus the height
  // of the surface it meets.
  static Ray Down(float x, float z) { return Ray{{x, 100.0f, z}, {0.0f, -1.0f, 0.0f}}; }
};

TEST_F(PhysicsTest, RayHitsEveryShapeSortedByDistanceThenObjectId) {
  // All four shapes on the ray are created in a different order from the one they are hit in, so
  // creation order alone can't give the expected result.
  auto* low = Make<SphereCollider>("low", {0, 0, 0}, 1.0f);
  auto* boxB = Make<BoxCollider>("boxB", {0, 5, 0}, glm::vec3(2, 2, 2));
  // Same place and size as boxB, which makes their distances tie. The names run against the
  // creation order, so sorting by name would fail here.
  auto* boxA = Make<BoxCollider>("boxA", {0, 5, 0}, glm::vec3(2, 2, 2));
  auto* cap = Make<CapsuleCollider>("cap", {0, 10, 0}, 0.5f, 4.0f, CapsuleCollider::Axis::X);
  Make<SphereCollider>("aside", {5, 0, 0}, 1.0f);
  auto hits = Physics::RaycastAll(Down(0, 0));
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].collider, cap);
  // Lying along x, the capsule's top is its radius above its centre: 10 + 0.5 = 10.5, and 100 -
  // 10.5 = 89.5. Standing upright it would reach 12 and give 88.
  EXPECT_NEAR(hits[0].distance, 89.5f, 1e-4f);
  // Equal distances: the older object (lower id) comes first whatever the creation of the query.
  EXPECT_EQ(hits[1].collider, boxB);
  EXPECT_EQ(hits[2].collider, boxA);
  EXPECT_NEAR(hits[1].distance, 94.0f, 1e-4f);
  EXPECT_EQ(hits[3].collider, low);
  EXPECT_NEAR(hits[3].point.y, 1.0f, 1e-4f);
  // A limit of 90 keeps the capsule at 89.5 and drops the boxes at 94 and the sphere at 99.
  EXPECT_EQ(Physics::RaycastAll(Down(0, 0), 90.0f).size(), 1u);
}

TEST_F(PhysicsTest, RayRespectsLayersTriggersRotationAndScale) {
  auto* bubble = Make<SphereCollider>("bubble", {0, 0, 0}, 1.0f);
  bubble->gameObject().SetLayer(BUBBLE_LAYER);
  bubble->SetTrigger(true);
  auto* ignored = Make<SphereCollider>("ignored", {0, 2, 0}, 1.0f);
  ignored->gameObject().SetLayer(Layers::IGNORE_RAYCAST);
  auto* box = Make<BoxCollider>("box", {10, 0, 0}, glm::vec3(1, 1, 4));
  box->transform().SetEulerAngles({0, 90, 0});  // the long side now runs along x
  box->transform().SetLocalScale({1, 1, 2});

  // The one hit is the bubble: the default mask leaves out the ignored sphere, while triggers
  // count unless the last argument is false, as in the next check.
  EXPECT_EQ(Physics::RaycastAll(Down(0, 0)).size(), 1u);
  EXPECT_TRUE(Physics::RaycastAll(Down(0, 0), Physics::INFINITE, Layers::DEFAULT_RAYCAST, false).empty());
  EXPECT_TRUE(Physics::RaycastAll(Down(0, 0), Physics::INFINITE, Layers::GetMask({"WorldUnit"})).empty());
  EXPECT_EQ(Physics::RaycastAll(Down(0, 0), Physics::INFINITE, Layers::EVERYTHING).size(), 2u);
  // The box is 4 * 2 = 8 long after scaling and runs along x from 6 to 14, so 13.5 hits. Without
  // the scale it would end at 12, and without the turn at 10.5.
  EXPECT_EQ(Physics::RaycastAll(Down(13.5f, 0)).size(), 1u);
  // Across its length the turned box reaches only 0.5 from its centre, so a ray at z = 1 passes
  // beside it.
  EXPECT_TRUE(Physics::RaycastAll(Down(10, 1)).empty());
  bubble->SetEnabled(false);
  // The ignored sphere is still there, but the default mask skips it, so disabling the bubble
  // leaves nothing to hit.
  EXPECT_TRUE(Physics::RaycastAll(Down(0, 0)).empty());
}

TEST_F(PhysicsTest, RayFromCameraGoesThroughTheScreenPoint) {
  GameObject* camObj = engine_->CreateObject("Camera");
  camObj->transform().SetPosition({0, 50, 0});
  auto* cam = camObj->AddComponent<Camera>();
  // Half the view's height is 10 units; at 1000 by 2000 pixels half its width is 5. The point
  // (750, 1500) lies halfway from the middle to the edge on both axes, which is 2.5 units across
  // and 5 along z, where the sphere stands.
  cam->orthographicSize = 10;
  cam->SetPixelSize(1000, 2000);
  auto* s = Make<SphereCollider>("s", {2.5f, 0, -5}, 0.5f);
  auto hits = Physics::RaycastAll(*cam, {750.0f, 1500.0f});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].collider, s);
}

TEST_F(PhysicsTest, OverlapsTakeMasksAndSortByDistance) {
  // Its nearest point is at 2.5 - 0.5 = 2.0, exactly the query's radius, so touching counts as
  // overlapping. It is created before the nearer box to show that the result is sorted by
  // distance.
  auto* far = Make<SphereCollider>("far", {2.5f, 0, 0}, 0.5f);
  auto* near = Make<BoxCollider>("near", {1, 0, 0}, glm::vec3(1, 1, 1));
  auto* unit = Make<CapsuleCollider>("unit", {0, 0, 3}, 0.5f, 2.0f);
  unit->gameObject().SetLayer(UNIT_LAYER);
  auto hits = Physics::OverlapSphere({0, 0, 0}, 2.0f);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0], near);
  EXPECT_EQ(hits[1], far);
  // The unit's surface starts at z = 3 - 0.5 = 2.5, so 1.99 falls short and the next query, with
  // 2.5, just touches it.
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.99f, Layers::GetMask({"WorldUnit"})).empty());
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.5f, Layers::GetMask({"WorldUnit"})).size(), 1u);
  // A capsule from the origin towards the unit reaches it; a sphere of its radius does not.
  auto along = Physics::OverlapCapsule({0, 0, 0}, {0, 0, 2}, 0.6f, Layers::Mask(UNIT_LAYER));
  // The query capsule's end at z = 2 is 1 away from the unit's axis, less than the radii's sum of
  // 0.6 + 0.5 = 1.1.
  ASSERT_EQ(along.size(), 1u);
  EXPECT_EQ(along[0], unit);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.6f, Layers::Mask(UNIT_LAYER)).empty());
}

TEST_F(PhysicsTest, TriggersTellEnterAndExitOnceToBothSides) {
  std::vector<std::string> log;
  auto* zone = Make<SphereCollider>("zone", {0, 0, 0}, 2.0f);
  zone->SetTrigger(true);
  // The log pointer starts null and the listener writes through it unchecked, so it must be set
  // before a frame can tell of a contact.
  zone->gameObject().AddComponent<Recorder>()->log = &log;
  auto* unit = Make<CapsuleCollider>("unit", {5, 0, 0}, 0.5f, 2.0f);
  unit->gameObject().AddComponent<Recorder>()->log = &log;
  StepFrames(1);
  EXPECT_TRUE(log.empty());
  // The radii add up to 2 + 0.5 = 2.5, so a distance of 2.4 is a contact. Three frames follow to
  // show that a lasting contact is told just once.
  unit->transform().SetPosition({2.4f, 0, 0});
  StepFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"zone+unit", "unit+zone"}));
  log.clear();
  unit->gameObject().SetActive(false);
  StepFrames(1);
  // An inactive object hears nothing; the trigger still learns that it left.
  EXPECT_EQ(log, (std::vector<std::string>{"zone-unit"}));
}

TEST_F(PhysicsTest, AWalkerAmongManyRestingTriggersMeetsExactlyThoseItTouches) {
  // A row of resting triggers of every shape: the walker hears just those it touches, enters
  // before exits, as a full scan of every pair would tell them.
  std::vector<std::string> log;
  auto* walker = Make<SphereCollider>("walker", {-20, 0, 0}, 1.0f);
  walker->SetTrigger(true);
  // Only the walker listens, so each contact shows up once in the log, from its side.
  walker->gameObject().AddComponent<Recorder>()->log = &log;
  for (int i = 0; i < 30; ++i) {
    float x = -15.0f + static_cast<float>(i);
    auto name = "n" + std::to_string(i);
    Collider* c = nullptr;
    if (i % 3 == 0)
      c = Make<SphereCollider>(name.c_str(), {x, 0, 1.55f}, 0.6f);
    else if (i % 3 == 1)
      c = Make<BoxCollider>(name.c_str(), {x, 0, 1.5f}, glm::vec3(0.4f, 1.0f, 1.0f));
    else
      c = Make<CapsuleCollider>(name.c_str(), {x, 0, 3.0f}, 0.3f, 1.0f);  // out of reach
    c->SetTrigger(true);
  }
  StepFrames(1);
  EXPECT_TRUE(log.empty());
  // n0 is 1.55 away against radii of 1 + 0.6 = 1.6. The box n1 is 0.8 away in x and 1.0 in z,
  // about 1.28, beyond the walker's radius of 1.
  walker->transform().SetPosition({-15.0f, 0, 0});  // reaches the sphere n0 only
  StepFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"walker+n0"}));
  log.clear();
  // n1's near face is at z = 1.0, now 0.9 away. n0 is 1 away in x and 1.45 in z, about 1.76, more
  // than 1.6.
  walker->transform().SetPosition({-14.0f, 0, 0.1f});  // leaves n0, meets the box n1 only
  StepFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"walker+n1", "walker-n0"}));
}

// World boxes are kept between frames: each change above the collider, of its object or of its
// shape's fields must show in the next read.
TEST_F(PhysicsTest, KeptWorldBoundsFollowTheParentTheObjectAndTheShape) {
  GameObject* cart = engine_->CreateObject("cart");
  GameObject* body = engine_->CreateObject("body", cart);
  body->transform().SetLocalPosition({1, 0, 0});
  auto* box = body->AddComponent<BoxCollider>(glm::vec3(4, 2, 2));
  struct Case {
    const char* change;
    std::function<void()> apply;
    glm::vec3 min, max;
  };
  // The changes add up. After the parent moves to 10 and doubles in scale, the body stands at 10 +
  // 2 * 1 = 12 with a half length of 4, hence 8 to 16 in x.
  const Case cases[] = {
      {"parent moved",
       [&] {
         cart->transform().SetPosition({10, 0, 0});
       },
       {9, -1, -1},
       {13, 1, 1}},
      {"parent scaled", [&] { cart->transform().SetLocalScale(glm::vec3(2)); }, {8, -2, -2}, {16, 2, 2}},
      {"object turned",
       [&] {
         body->transform().SetLocalEulerAngles({0, 90, 0});
       },
       {10, -2, -4},
       {14, 2, 4}},
      {"center moved",
       [&] {
         box->SetCenter({0, 1, 0});
       },
       {10, 0, -4},
       {14, 4, 4}},
      {"size changed",
       [&] {
         box->SetSize({2, 2, 2});
       },
       {10, 0, -2},
       {14, 4, 2}},
      {"taken from the parent", [&] { body->SetParent(nullptr, false); }, {0, 0, -1}, {2, 2, 1}},
  };
  for (const Case& c : cases) {
    glm::vec3 min, max;
    // Read before the change so that a box is already kept; otherwise the read after it would be
    // computed afresh and could not show a stale one.
    box->WorldBounds(min, max);
    c.apply();
    SCOPED_TRACE(c.change);
    box->WorldBounds(min, max);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(min[i], c.min[i], 1e-4f);
      EXPECT_NEAR(max[i], c.max[i], 1e-4f);
    }
  }
  // The round shapes' own fields: a sphere's radius, a capsule's axis.
  auto* ball = body->AddComponent<SphereCollider>(0.5f);
  // Shares the body, which by now stands at (1, 0, 0), unscaled and still turned by 90 degrees, so
  // the capsule's own x axis lies along world z.
  auto* pole = body->AddComponent<CapsuleCollider>(0.5f, 4.0f, CapsuleCollider::Axis::Y);
  glm::vec3 min, max;
  ball->WorldBounds(min, max);
  ball->SetRadius(2.0f);
  ball->WorldBounds(min, max);
  EXPECT_NEAR(min.x, -1.0f, 1e-4f);
  EXPECT_NEAR(max.z, 2.0f, 1e-4f);
  pole->WorldBounds(min, max);
  EXPECT_NEAR(max.y, 2.0f, 1e-4f);
  pole->SetDirection(CapsuleCollider::Axis::X);  // along world z once turned
  pole->WorldBounds(min, max);
  EXPECT_NEAR(max.y, 0.5f, 1e-4f);
  EXPECT_NEAR(max.z, 2.0f, 1e-4f);
}

// Resting colliders keep their boxes and plain pairs are never swept: contacts must still follow
// a trigger carried by a moving parent, a plain collider crossing a resting trigger from either
// side of it, and a resting trigger that grows.
TEST_F(PhysicsTest, ContactsFollowAMovingParentAndAGrowingTrigger) {
  std::vector<std::string> log;
  GameObject* walker = engine_->CreateObject("walker");
  walker->transform().SetPosition({-10, 0, 0});
  GameObject* feet = engine_->CreateObject("feet", walker);
  auto* feetCollider = feet->AddComponent<SphereCollider>(0.5f);
  feetCollider->SetTrigger(true);
  feet->AddComponent<Recorder>()->log = &log;
  // A plain collider with a listener: it hears of contacts too, as long as the other side is a
  // trigger.
  Make<BoxCollider>("tree", {0, 0, 0}, glm::vec3(1))->gameObject().AddComponent<Recorder>()->log = &log;
  auto* pond = Make<SphereCollider>("pond", {10, 0, 0}, 1.0f);
  pond->SetTrigger(true);
  pond->gameObject().AddComponent<Recorder>()->log = &log;
  auto* barrow = Make<BoxCollider>("barrow", {20, 0, 0}, glm::vec3(1));
  barrow->gameObject().AddComponent<Recorder>()->log = &log;
  StepFrames(3);
  EXPECT_TRUE(log.empty());
  struct Case {
    const char* change;
    std::function<void()> apply;
    std::vector<std::string> heard;
  };
  // The feet reach 0.9 - 0.5 = 0.4, inside the tree's face at 0.5. The pond spans 9 to 11 and the
  // barrow half a unit either way, so at 11.2 and at 8.8 they overlap. At 3.9 the barrow ends at
  // 4.4, which the pond reaches only once its radius is 6.5, from 3.5; with its centre moved to 15
  // it starts at 8.5.
  const Case cases[] = {
      {"parent walks the trigger to the tree",
       [&] {
         walker->transform().SetPosition({0.9f, 0, 0});
       },
       {"feet+tree", "tree+feet"}},
      {"parent walks away",
       [&] {
         walker->transform().SetPosition({-10, 0, 0});
       },
       {"feet-tree", "tree-feet"}},
      {"plain box meets the pond from beyond it",
       [&] {
         barrow->transform().SetPosition({11.2f, 0, 0});
       },
       {"pond+barrow", "barrow+pond"}},
      {"plain box crosses to the near side, still touching",
       [&] {
         barrow->transform().SetPosition({8.8f, 0, 0});
       },
       {}},
      {"plain box leaves",
       [&] {
         barrow->transform().SetPosition({3.9f, 0, 0});
       },
       {"pond-barrow", "barrow-pond"}},
      {"resting pond grows to the resting box", [&] { pond->SetRadius(6.5f); }, {"pond+barrow", "barrow+pond"}},
      {"resting pond moves its center away",
       [&] {
         pond->SetCenter({5, 0, 0});
       },
       {"pond-barrow", "barrow-pond"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    log.clear();
    c.apply();
    StepFrames(2);
    EXPECT_EQ(log, c.heard);
  }
}

// A layer pair told to ignore each other makes no contact in the trigger pass, ends a contact it
// had, and meets again once allowed; other layers and the queries are untouched, and a run reset
// lets every pair meet.
TEST_F(PhysicsTest, IgnoredLayerPairsMakeNoTriggerContacts) {
  std::vector<std::string> log;
  auto* zone = Make<BoxCollider>("zone", {0, 0, 0}, glm::vec3(10.0f));
  zone->SetTrigger(true);
  zone->gameObject().SetLayer(BUBBLE_LAYER);
  zone->gameObject().AddComponent<Recorder>()->log = &log;
  auto* unit = Make<SphereCollider>("unit", {1, 0, 0}, 0.5f);
  unit->gameObject().SetLayer(UNIT_LAYER);
  Make<SphereCollider>("plain", {-1, 0, 0}, 0.5f);  // on the default layer throughout
  struct Case {
    const char* change;
    std::function<void()> apply;
    std::vector<std::string> heard;
  };
  // The pair is ignored in one order of layers and allowed in the other, so the order must not
  // matter. The plain sphere stays in the zone throughout and is heard only in the first case,
  // since its contact never ends.
  const Case cases[] = {
      {"both meet the zone", [] {}, {"zone+unit", "zone+plain"}},
      {"the zone's layer ignores the unit's",
       [] { Physics::IgnoreLayerCollision(UNIT_LAYER, BUBBLE_LAYER); },
       {"zone-unit"}},
      {"an ignored unit walking about stays unheard",
       [&] {
         unit->transform().SetPosition({2, 0, 2});
       },
       {}},
      {"allowed again", [] { Physics::IgnoreLayerCollision(BUBBLE_LAYER, UNIT_LAYER, false); }, {"zone+unit"}},
      {"layers out of range change nothing",
       [] {
         Physics::IgnoreLayerCollision(-1, BUBBLE_LAYER);
         Physics::IgnoreLayerCollision(BUBBLE_LAYER, Layers::COUNT);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    log.clear();
    c.apply();
    StepFrames(2);
    EXPECT_EQ(log, c.heard);
  }
  Physics::IgnoreLayerCollision(UNIT_LAYER, BUBBLE_LAYER);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(BUBBLE_LAYER, UNIT_LAYER));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(BUBBLE_LAYER, Layers::DEFAULT));
  // Queries name their own masks.
  EXPECT_EQ(Physics::OverlapSphere({2, 0, 2}, 0.1f, Layers::Mask(UNIT_LAYER)), (std::vector<Collider*>{unit}));
  // Ignored pairs belong to the run's state: the pair set just above must be forgotten here, or it
  // would carry over into the next run.
  RunState::ResetAll();
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(BUBBLE_LAYER, UNIT_LAYER));
}

}  // namespace
}  // namespace thornveil::engine
