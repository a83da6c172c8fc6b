/*
 * Checks how a Transform combines its local placement with its parents', and how it keeps the
 * result. The world matrix and its inverse are held between reads, so several tests read first to
 * fill them, then change something at or above the object, and read again. WorldRevision tells a
 * reader that the matrix has changed, and a TransformWatcher is told when it becomes stale. The
 * tables of cases run in order on the same objects, so each case starts from the placement the one
 * before it left.
 */
#include "engine/core/Transform.hpp"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/TransformWatcher.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class TransformTest : public testing::EngineTest {};

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  // The tolerance is absolute and per axis, which suits the small coordinates used here.
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, ChildFollowsItsParentsPositionRotationAndScale) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  parent->transform().SetLocalPosition({10.0f, 0.0f, 5.0f});
  parent->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // a turn about the height axis
  parent->transform().SetLocalScale(glm::vec3(2.0f));
  child->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  // Scale comes first, then the turn, then the move: (1, 0, 0) doubles to (2, 0, 0), turns to (0,
  // 0, -2), and adding (10, 0, 5) gives (10, 0, 3).
  ExpectNear(child->transform().Position(), {10.0f, 0.0f, 3.0f});
  ExpectNear(child->transform().LossyScale(), glm::vec3(2.0f));
  glm::quat turn = child->transform().Rotation();
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(turn, glm::quat(glm::radians(glm::vec3(0.0f, 90.0f, 0.0f))))), 1.0f, 1e-5f);
  parent->transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
  ExpectNear(child->transform().EulerAngles(), {0.0f, 30.0f, 0.0f});
  parent->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});

  // Given in world space, so the setter has to undo the parent's move, turn and scale to find the
  // local position.
  child->transform().SetPosition({0.0f, 1.0f, 0.0f});
  ExpectNear(child->transform().Position(), {0.0f, 1.0f, 0.0f});
  glm::vec3 p{3.0f, -2.0f, 7.0f};
  ExpectNear(child->transform().InverseTransformPoint(child->transform().TransformPoint(p)), p);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* item = GameObject::Create("item");
  a->transform().SetLocalPosition({5.0f, 0.0f, 0.0f});
  b->transform().SetLocalPosition({0.0f, 0.0f, 8.0f});
  b->transform().SetLocalScale(glm::vec3(4.0f));
  item->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});

  item->SetParent(a);
  ExpectNear(item->transform().Position(), {1.0f, 2.0f, 3.0f});
  item->SetParent(b);
  // To stay in place under b, the local position becomes (0.25, 0.5, -1.25), as in (3 - 8) / 4 for
  // z, and the local scale becomes a quarter.
  ExpectNear(item->transform().Position(), {1.0f, 2.0f, 3.0f});
  ExpectNear(item->transform().LossyScale(), glm::vec3(1.0f));
  glm::vec3 local = item->transform().LocalPosition();
  // With false the local values are kept instead, so the item jumps to (5.25, 0.5, -1.25) in the
  // world.
  item->SetParent(a, false);
  ExpectNear(item->transform().LocalPosition(), local);
  ExpectNear(item->transform().Position(), a->transform().Position() + local);
  // Without the second argument the world placement is kept, so the item stays where the last step
  // put it.
  item->SetParent(nullptr);
  EXPECT_EQ(item->Parent(), nullptr);
  ExpectNear(item->transform().Position(), a->transform().Position() + local);
}

TEST_F(TransformTest, TranslateMovesInWorldSpace) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetLocalScale(glm::vec3(0.5f));
  GameObject* child = GameObject::Create("child", parent);
  child->transform().Translate({2.0f, 0.0f, 0.0f});
  ExpectNear(child->transform().Position(), {2.0f, 0.0f, 0.0f});
  // A world move of 2 under a parent scaled by 0.5 is a local move of 2 / 0.5 = 4.
  ExpectNear(child->transform().LocalPosition(), {4.0f, 0.0f, 0.0f});
}

// The world matrix is kept between reads: every way a placement can change above or at an object
// must show in the next read, however deep the object lies.
TEST_F(TransformTest, AKeptWorldMatrixFollowsEveryChangeAboveIt) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root);
  GameObject* leaf = GameObject::Create("leaf", mid);
  GameObject* other = GameObject::Create("other");
  other->transform().SetLocalPosition({0.0f, 0.0f, 100.0f});
  leaf->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  struct Case {
    const char* change;
    std::function<void()> apply;
    glm::vec3 expected;
  };
  // The expected positions build on each other: the leaf is at 10 + 1 = 11 after the first change,
  // at 10 + 3 * 1 = 13 once mid is scaled, and the turn then swings that 3 onto -z. Placing the
  // leaf at (-2, 0, 0) while other stands at z = 100 leaves an offset of -100 in z, which shows at
  // the end when mid loses its parent.
  const Case cases[] = {
      {"root moved",
       [&] {
         root->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
       },
       {11.0f, 0.0f, 0.0f}},
      {"mid scaled", [&] { mid->transform().SetLocalScale(glm::vec3(3.0f)); }, {13.0f, 0.0f, 0.0f}},
      {"root turned",
       [&] {
         root->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
       },
       {10.0f, 0.0f, -3.0f}},
      {"root placed in world", [&] { root->transform().SetRotation(glm::quat(1, 0, 0, 0)); }, {13.0f, 0.0f, 0.0f}},
      {"mid re-parented", [&] { mid->SetParent(other, false); }, {3.0f, 0.0f, 100.0f}},
      {"leaf placed in world",
       [&] {
         leaf->transform().SetPosition({-2.0f, 0.0f, 0.0f});
       },
       {-2.0f, 0.0f, 0.0f}},
      {"other moved",
       [&] {
         other->transform().Translate({0.0f, 0.0f, 1.0f});
       },
       {-2.0f, 0.0f, 1.0f}},
      {"mid back at the top", [&] { mid->SetParent(nullptr, false); }, {-2.0f, 0.0f, -100.0f}},
  };
  for (const Case& c : cases) {
    // Without a read before the change there would be no kept matrix, and a missed update could
    // not show.
    ExpectNear(leaf->transform().Position(), leaf->transform().TransformPoint(glm::vec3(0.0f)));  // caches
    c.apply();
    SCOPED_TRACE(c.change);
    ExpectNear(leaf->transform().TransformPoint(glm::vec3(0.0f)), c.expected);
    // The fourth column of the matrix is its translation, so both ways of reading must agree.
    ExpectNear(glm::vec3(leaf->transform().LocalToWorld()[3]), c.expected);
  }
}

// Readers keep what they derived from the world matrix while the revision stands: it must move
// with a change at or above the object, and only then, and the kept inverse must follow it.
TEST_F(TransformTest, TheWorldRevisionMovesWithTheMatrixAndOnlyThen) {
  GameObject* root = GameObject::Create("root");
  GameObject* leaf = GameObject::Create("leaf", root);
  GameObject* aside = GameObject::Create("aside");
  leaf->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool moves;
  };
  // The first four cases leave the leaf's world matrix as it was, even when its own setter is
  // called or its child moves; the others change it from above or at the leaf itself.
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"same place set again",
       [&] {
         leaf->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
       },
       false},
      {"another object moved",
       [&] {
         aside->transform().SetPosition({5.0f, 0.0f, 0.0f});
       },
       false},
      {"a child of its own moved",
       [&] {
         GameObject::Create("below", leaf)->transform().SetPosition({9, 9, 9});
       },
       false},
      {"parent moved",
       [&] {
         root->transform().SetPosition({0.0f, 0.0f, 4.0f});
       },
       true},
      {"parent turned",
       [&] {
         root->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
       },
       true},
      {"re-parented, then the new parent moved",
       [&] {
         leaf->SetParent(aside, true);
         aside->transform().Translate({0.0f, 2.0f, 0.0f});
       },
       true},
      {"scaled", [&] { leaf->transform().SetLocalScale(glm::vec3(2.0f)); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    const std::uint64_t before = leaf->transform().WorldRevision();
    leaf->transform().InverseTransformPoint(glm::vec3(0.0f));  // keeps the inverse
    c.apply();
    // Compared only for being different, as the size of the revision's step is not part of the
    // rule.
    EXPECT_EQ(leaf->transform().WorldRevision() != before, c.moves);
    const glm::vec3 world = leaf->transform().TransformPoint({0.5f, 0.25f, -1.0f});
    // The point goes out through the new matrix and back through the inverse; an inverse kept from
    // before the change would not bring it back.
    ExpectNear(leaf->transform().InverseTransformPoint(world), {0.5f, 0.25f, -1.0f});
  }
}

// Counts how often it is told. A transform that is already stale does not tell again, so the count
// shows whether a change was heard, not how many setters ran.
class CountingWatcher : public TransformWatcher {
 public:
  void OnWorldStale(Transform& transform) override {
    ++told;
    transform.WorldRevision();  // up to date again, so the next change is heard too
  }
  int told = 0;
};

// A unit standing still is placed where it is every frame: that must tell no watcher (here or
// below) and keep the matrices, while any real change, however small, is heard.
TEST_F(TransformTest, SettingWhatIsAlreadyThereTellsNoWatcher) {
  GameObject* root = GameObject::Create("root");
  GameObject* unit = GameObject::Create("unit", root);
  GameObject* plate = GameObject::Create("plate", unit);
  root->transform().SetPosition({1.0f, 0.0f, 2.0f});
  // The turned parent and the scaled unit give the matrices values other than plain zeros and
  // ones.
  root->transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
  unit->transform().SetPosition({3.0f, 0.5f, -1.0f});
  unit->transform().SetLocalScale(glm::vec3(1.5f));
  CountingWatcher onUnit, onPlate;
  unit->transform().AddWatcher(onUnit);
  plate->transform().AddWatcher(onPlate);
  // Both start up to date, since a stale transform would not report the first change.
  unit->transform().WorldRevision();
  plate->transform().WorldRevision();
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool heard;
  };
  Transform& t = unit->transform();
  const Case cases[] = {
      {"local position again", [&] { t.SetLocalPosition(t.LocalPosition()); }, false},
      {"local rotation again", [&] { t.SetLocalRotation(t.LocalRotation()); }, false},
      {"local scale again", [&] { t.SetLocalScale(t.LocalScale()); }, false},
      {"parent's world position again", [&] { root->transform().SetPosition(root->transform().Position()); }, false},
      {"parent's world rotation again", [&] { root->transform().SetRotation(root->transform().Rotation()); }, false},
      {"a hair to the side",
       [&] {
         glm::vec3 p = t.LocalPosition();
         // Moves x to the next float towards 100, the smallest step there is; a comparison with a
         // tolerance would miss it.
         p.x = std::nextafter(p.x, 100.0f);
         t.SetLocalPosition(p);
       },
       true},
      {"zero height made minus zero",
       [&] {
         // Height is first set to plain zero and the counts cleared, so that only the change of
         // sign is measured. The two zeros compare equal with ==, so the setter must tell them
         // apart in some other way.
         t.SetLocalPosition({t.LocalPosition().x, 0.0f, t.LocalPosition().z});
         onUnit.told = onPlate.told = 0;
         t.SetLocalPosition({t.LocalPosition().x, -0.0f, t.LocalPosition().z});
       },
       true},
      {"world position moved", [&] { t.SetPosition(t.Position() + glm::vec3(0.0f, 0.0f, 1.0f)); }, true},
      {"parent moved",
       [&] {
         root->transform().Translate({0.5f, 0.0f, 0.0f});
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    onUnit.told = onPlate.told = 0;
    // A copy of the plate's matrix, and a read that brings it up to date before the change.
    const glm::mat4 before = plate->transform().LocalToWorld();
    c.apply();
    EXPECT_EQ(onUnit.told > 0, c.heard);
    // The plate is a child of the unit, so it must hear the same changes although none is made on
    // it directly.
    EXPECT_EQ(onPlate.told > 0, c.heard);
    if (!c.heard) {
      // Exact equality, with no tolerance: a setter that changes nothing must not even cause
      // rounding differences.
      EXPECT_EQ(plate->transform().LocalToWorld(), before);
    }
    plate->transform().WorldRevision();
  }
  // The watchers are locals of this test while the objects live on in the engine, so they are
  // taken off before they go out of scope.
  unit->transform().RemoveWatcher(onUnit);
  plate->transform().RemoveWatcher(onPlate);
}

// An unturned transform's matrix is set in place instead of multiplied out: it must be the product
// bit for bit (a negative zero read back into a position or saved would differ), whatever the
// signs, zeros and sizes of its position and scale, and under a parent.
TEST_F(TransformTest, AnUnturnedMatrixIsTheProductBitForBit) {
  const float inf = std::numeric_limits<float>::infinity();
  // Beside ordinary values these hold negative zeros, a number too small for a normal float, and
  // an infinity, which gives NaN when multiplied by the zeros of a matrix.
  const glm::vec3 positions[] = {{0.0f, 0.0f, 0.0f},    {-0.0f, -0.0f, -0.0f},   {3.5f, -2.0f, 0.0f},
                                 {-0.0f, 1.0f, -7.25f}, {-1e-40f, 1e30f, -0.0f}, {inf, 0.0f, 1.0f}};
  const glm::vec3 scales[] = {{1.0f, 1.0f, 1.0f},  {-1.0f, 1.0f, 1.0f},     {2.0f, -0.5f, -3.0f},
                              {-0.0f, 1.0f, 1.0f}, {1e-40f, -1e-40f, 1.0f}, {1.0f, inf, -1.0f}};
  // The arguments are w, x, y, z. The second turn has a negative zero in x: it equals the identity
  // under ==, yet its sign can reach the product.
  const glm::quat turns[] = {{1.0f, 0.0f, 0.0f, 0.0f}, {1.0f, -0.0f, 0.0f, 0.0f}};
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetLocalPosition({-4.0f, 0.0f, 2.0f});
  // The mirrored x axis flips signs in the child's matrix, so the signs of its zeros are tried
  // under a parent too.
  parent->transform().SetLocalScale({-1.0f, 1.0f, 2.0f});
  GameObject* top = GameObject::Create("top");
  GameObject* child = GameObject::Create("child", parent);
  for (const glm::vec3& p : positions)
    for (const glm::vec3& s : scales)
      for (const glm::quat& q : turns)
        for (GameObject* o : {top, child}) {
          o->transform().SetLocalPosition(p);
          o->transform().SetLocalScale(s);
          o->transform().SetLocalRotation(q);
          // Read from right to left: scale, then turn, then move. This is the full product that
          // the transform's result must match.
          glm::mat4 expected = glm::translate(glm::mat4(1.0f), p) * glm::toMat4(q) * glm::scale(glm::mat4(1.0f), s);
          if (o == child) expected = parent->transform().LocalToWorld() * expected;
          const glm::mat4 got = o->transform().LocalToWorld();
          // Compares bytes because == would take 0 and -0 as equal and NaN as different from
          // itself. The loops make 6 * 6 * 2 * 2 = 144 comparisons.
          EXPECT_EQ(std::memcmp(&got, &expected, sizeof(glm::mat4)), 0)
              << o->Name() << " at " << p.x << "," << p.y << "," << p.z << " scaled " << s.x << "," << s.y << "," << s.z
              << " turn x " << (std::signbit(q.x) ? "-0" : "0");
        }
}

}  // namespace
}  // namespace thornveil::engine
