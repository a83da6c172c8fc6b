// A node reaches its building's components as building parts: found on an object by kind, in the
// order a lookup by component type meets them, and held by handles that forget a destroyed part.
#include "game/world/Building_Node_Part.hpp"

#include <gtest/gtest.h>

#include "game/presentation/input/Tap_Receiver.hpp"
#include "game/world/Building_Part_Handle.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

class Plain : public engine::Component {};

// A second base ahead of the part, so the part does not start where the component does.
class Level_Part : public engine::Component, public Tap_Receiver, public Building_Node_Part {
 public:
  explicit Level_Part(int level = 0) : level_(level) {}
  Kind PartKind() const override { return Kind::Upgrade; }
  int BuildingLevel() const override { return level_; }
  void TapMe() override {}

 private:
  int level_;
};

class Site_Part : public engine::Component, public Building_Node_Part {
 public:
  Kind PartKind() const override { return Kind::Built; }
};

class BuildingNodePartTest : public testing::EngineTest {};

TEST_F(BuildingNodePartTest, FindAnswersTheFirstPartOfTheKindAmongTheComponents) {
  auto* o = engine::GameObject::Create("site");
  o->AddComponent<Plain>();
  auto* site = o->AddComponent<Site_Part>();
  auto* first = o->AddComponent<Level_Part>(1);
  o->AddComponent<Level_Part>(2);

  const struct {
    Building_Node_Part::Kind kind;
    const Building_Node_Part* expected;
  } cases[] = {
      {Building_Node_Part::Kind::Built, site},
      {Building_Node_Part::Kind::Upgrade, first},
      {Building_Node_Part::Kind::Beds, nullptr},
      {Building_Node_Part::Kind::Hotspring, nullptr},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Building_Node_Part::Find(*o, c.kind), c.expected) << static_cast<int>(c.kind);
  EXPECT_EQ(Building_Node_Part::Find(*o, Building_Node_Part::Kind::Upgrade)->BuildingLevel(), 1);
}

TEST_F(BuildingNodePartTest, AHandleAnswersThePartOfItsComponentUntilTheComponentIsDestroyed) {
  auto* o = engine::GameObject::Create("house");
  auto* level = o->AddComponent<Level_Part>(2);
  Building_Part_Handle<Level_Part> handle = level;
  Building_Part_Handle<Level_Part> copied = engine::Handle<Level_Part>(level);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle.Get(), level);
  EXPECT_EQ(handle.Part(), static_cast<Building_Node_Part*>(level));
  EXPECT_EQ(copied.Part()->BuildingLevel(), 2);

  engine::Destroy(o);
  StepFrames(1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.Part(), nullptr);
  EXPECT_EQ(copied.Part(), nullptr);
  EXPECT_EQ(Building_Part_Handle<Level_Part>().Part(), nullptr);
}

}  // namespace
}  // namespace thornveil
