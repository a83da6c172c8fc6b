#include "game/king/Bubble_Spacing.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/data/Game_Layers.hpp"
#include "game/king/King_Stage.hpp"
#include "game/king/Worker_Group_Templates.hpp"
#include "game/presentation/bubbles/Bubble_Height.hpp"
#include "game/units/WorkerGroupBubblePooling.hpp"
#include "game/units/WorkerGroupBubbleSetup.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The throne with its king at the origin, seen by the map camera, and a group on each of the
// village's centre sets with its bubble up.
class BubbleSpacingTest : public testing::EngineTest {
 protected:
  BubbleSpacingTest() {
    Game_Layers::Register();
    cam_ = CreateMainCamera(14.0f, 1080, 1920);
    cam_->transform().SetPosition({0, 30, -2});
    throne_ = King_Stage::BuildThrone();
    WorkerGroupBubblePooling::Create(*GameObject::Create("Pools"));
    Worker_Group_Templates::RegisterTemplates();
    StepFrames(1);
    // The village's centre sets in front of the throne: closer together than a bubble is wide, and
    // near enough that the middle ones' bubbles would stand on the king's piles.
    const glm::vec3 spots[] = {{-5.8f, 0, -3.91f}, {-4.5f, 0, -5.36f}, {-2.85f, 0, -6.39f}, {-0.97f, 0, -6.93f},
                               {0.97f, 0, -6.93f}, {2.85f, 0, -6.39f}, {4.5f, 0, -5.36f},   {5.8f, 0, -3.91f}};
    for (const glm::vec3& at : spots) {
      const Template t{Worker_Group_Templates::WORKER_GROUP_TEMPLATE, nullptr};
      Worker_Group* group = TemplateLibrary::Instantiate(&t, nullptr)->GetComponent<Worker_Group>();
      group->transform().SetPosition(at);
      group->GetBubbleObjectFromPool();
      auto* setup = group->BubbleObject()->GetComponent<WorkerGroupBubbleSetup>();
      setup->_pivotHover->SetActive(true);
      setup->_bubbleHeight->SetHeight(Worker_Group_Hover::BUBBLE_HEIGHT);
      setups_.push_back(setup);
    }
    StepFrames(3);
  }

  Rect Drawn(const WorkerGroupBubbleSetup* setup) const {
    return setup->_pivotHover->GetComponentInChildren<Canvas>()->ScreenRect();
  }
  // The king's own pictures as the camera draws them: the throne and what hangs right under it.
  std::vector<Rect> KingDrawn() const {
    std::vector<Rect> out;
    for (const DrawItem& d : DrawList::Build(*engine_, *cam_)) {
      const GameObject* o = d.renderer ? &d.renderer->gameObject() : nullptr;
      if (o && (o == throne_ || o->Parent() == throne_))
        out.push_back({d.center.x - d.size.x / 2, d.center.y - d.size.y / 2, d.size.x, d.size.y});
    }
    return out;
  }

  Camera* cam_ = nullptr;
  GameObject* throne_ = nullptr;
  std::vector<WorkerGroupBubbleSetup*> setups_;
};

TEST_F(BubbleSpacingTest, QueuedGroupsBubblesCoverNeitherEachOtherNorTheKing) {
  const std::vector<Rect> king = KingDrawn();
  ASSERT_FALSE(king.empty()) << "the throne is drawn";
  for (std::size_t i = 0; i < setups_.size(); ++i) {
    const Rect a = Drawn(setups_[i]);
    ASSERT_FALSE(a.Empty());
    for (std::size_t j = i + 1; j < setups_.size(); ++j)
      EXPECT_TRUE(a.Intersection(Drawn(setups_[j])).Empty()) << "bubbles " << i << " and " << j;
    for (const Rect& k : king) EXPECT_TRUE(a.Intersection(k).Empty()) << "bubble " << i << " on the king";
  }
}

// A tap where a bubble is drawn reaches that bubble and no other, and the spacing moves no
// object: each bubble's pivot still stands at its height over its group.
TEST_F(BubbleSpacingTest, ATapLandsOnTheBubbleWhereItIsDrawnAndNoObjectMoves) {
  for (const WorkerGroupBubbleSetup* setup : setups_) {
    const glm::vec2 centre = Drawn(setup).Center();
    std::vector<const GameObject*> bubbles;
    for (const RaycastHit& hit : Physics::RaycastAll(*cam_, centre, 100.0f))
      if (hit.gameObject->Tag() == "WorkerGroupBubble") bubbles.push_back(hit.gameObject);
    EXPECT_EQ(bubbles, (std::vector<const GameObject*>{setup->_tapListenerObject.Get()}));
    const glm::vec3 root = setup->gameObject().transform().Position();
    const glm::vec3 pivot = setup->_pivotHover->transform().Position();
    EXPECT_NEAR(pivot.x, root.x, 1e-4f);
    EXPECT_NEAR(pivot.z - root.z, Worker_Group_Hover::BUBBLE_HEIGHT, 1e-4f);
  }
}

// A still scene keeps its bubbles where they are drawn, frame after frame.
TEST_F(BubbleSpacingTest, BubblesOfAStillSceneStayPut) {
  std::vector<Rect> before;
  for (const WorkerGroupBubbleSetup* setup : setups_) before.push_back(Drawn(setup));
  StepFrames(10);
  for (std::size_t i = 0; i < setups_.size(); ++i) EXPECT_EQ(Drawn(setups_[i]), before[i]) << "bubble " << i;
}

}  // namespace
}  // namespace thornveil
