/*
 * Covers two ways of pointing the player at something. The hint tests show, look up and delete
 * tutorial hints, of which there is at most one per kind, and drop a hint whose parent was
 * destroyed. The other test moves a node in and out of the camera's view and checks when its
 * marker turns on: on entering the view, unless the node is snoozed in the reduction list or an
 * extra condition refuses.
 */
#include "game/presentation/tutorial/HintTutorial.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Visibility.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/hud/OutOfScreenCondition.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/OutOfScreen.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using HintType = HintTutorial::HintType;

class HintTest : public testing::EngineTest {
 protected:
  HintTest() {
    TemplateLibrary::Register("hint_world", [](GameObject& root) { root.AddComponent<SpriteRenderer>("hint_hand"); });
    hints_ = engine_->CreateObject("Hints")->AddComponent<HintTutorial>();
    hints_->worldHintTemplate = std::make_shared<Template>(Template{"hint_world", nullptr});
    hints_->canvasHintTemplate = hints_->worldHintTemplate;
  }
  HintTutorial* hints_;
};

TEST_F(HintTest, OneHintPerKindAndDeleteRemovesItOnce) {
  GameObject* board = engine_->CreateObject("Board");
  hints_->ShowInWorld({1, 7, 2}, HintType::HiringBoard, board);
  // This kind is already showing, so the call is ignored: two hints are listed in the end, and the
  // position is still (1, 7, 2) rather than (9, 9, 9).
  hints_->ShowInWorld({9, 9, 9}, HintType::HiringBoard);
  hints_->ShowInCanvas({50, 50}, HintType::Any);
  ASSERT_EQ(hints_->Datas().size(), 2u);
  EXPECT_EQ(hints_->Datas()[0].hint->Parent(), board);
  EXPECT_EQ(hints_->GetWorldHintPosition(HintType::HiringBoard), glm::vec3(1, 7, 2));
  // Asking for a kind that is not showing gives the zero vector.
  EXPECT_EQ(hints_->GetWorldHintPosition(HintType::Boss), glm::vec3(0));
  hints_->DeleteHint(HintType::Any);
  // The second delete finds nothing of its kind and must leave the hiring board hint in place.
  hints_->DeleteHint(HintType::Any);
  EXPECT_FALSE(hints_->IsAlreadyHadSameHintType(HintType::Any));
  EXPECT_TRUE(hints_->IsHadHintTutorial());
  // A hint that went away with its parent is forgotten, so the kind can show again.
  Destroy(board);
  StepFrames(1);
  EXPECT_FALSE(hints_->IsHadHintTutorial());
}

// A condition that always refuses, used to show that it keeps the marker off even when no snooze
// is left.
class Never : public OutOfScreenCondition {
 public:
  bool IsShowable() override { return false; }
};

TEST_F(HintTest, OutOfScreenShowsItsMarkerInViewUnlessSnoozed) {
  using Type = BubbleReductionInventory::ReductionType;
  Visibility::Attach(*engine_);
  GameObject* camObj = engine_->CreateObject("Main Camera");
  camObj->transform().SetPosition({0, 30, 0});
  camObj->AddComponent<Camera>()->orthographicSize = 10;
  GameObject* node = engine_->CreateObject("Tree_3_4");  // nodes carry their uid as name
  auto* resource = node->AddComponent<Object_Resources>();
  GameObject* sprite = engine_->CreateObject("Sprite", node);
  sprite->AddComponent<SpriteRenderer>("tree");
  GameObject* marker = engine_->CreateObject("Marker", node, false);
  auto* oos = sprite->AddComponent<OutOfScreen>();
  BubbleReductionInventory list;
  oos->inventory = &list;
  oos->_pivot = marker;
  oos->_objectResource = resource;
  oos->reductionType = Type::Worker;
  // The snooze is stored under the node's name and lasts 100, so TimePass(100) below uses it up
  // entirely and the next entry may show the marker.
  list.Add("Tree_3_4", Type::Worker, 100);

  // The marker reacts to the change from unseen to seen. Moving the node out to x = 50 for a frame
  // first makes each call a fresh entry, even if the node was already in view.
  auto enterView = [&] {
    node->transform().SetPosition({50, 0, 0});
    StepFrames(1);
    node->transform().SetPosition({0, 0, 0});
    StepFrames(1);
  };
  enterView();
  EXPECT_FALSE(marker->ActiveSelf());  // snoozed for this node
  list.TimePass(100);
  enterView();
  EXPECT_TRUE(marker->ActiveSelf());
  node->transform().SetPosition({50, 0, 0});
  StepFrames(1);
  EXPECT_FALSE(marker->ActiveSelf());
  oos->_outOfScreenCondition = sprite->AddComponent<Never>();
  enterView();
  EXPECT_FALSE(marker->ActiveSelf());
  Visibility::Detach(*engine_);
}

}  // namespace
}  // namespace thornveil
