#include "engine/core/Transform.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class TransformTest : public testing::EngineTest {};

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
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
  ExpectNear(child->transform().Position(), {10.0f, 0.0f, 3.0f});
  ExpectNear(child->transform().LossyScale(), glm::vec3(2.0f));
  glm::quat turn = child->transform().Rotation();
  EXPECT_NEAR(std::abs(glm::dot(turn, glm::quat(glm::radians(glm::vec3(0.0f, 90.0f, 0.0f))))), 1.0f, 1e-5f);
  parent->transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
  ExpectNear(child->transform().EulerAngles(), {0.0f, 30.0f, 0.0f});
  parent->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});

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
  ExpectNear(item->transform().Position(), {1.0f, 2.0f, 3.0f});
  ExpectNear(item->transform().LossyScale(), glm::vec3(1.0f));
  glm::vec3 local = item->transform().LocalPosition();
  item->SetParent(a, false);
  ExpectNear(item->transform().LocalPosition(), local);
  ExpectNear(item->transform().Position(), a->transform().Position() + local);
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
  ExpectNear(child->transform().LocalPosition(), {4.0f, 0.0f, 0.0f});
}

}  // namespace
}  // namespace thornveil::engine
