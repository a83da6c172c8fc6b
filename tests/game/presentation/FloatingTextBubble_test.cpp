/*
 * Checks what becomes of a pooled text bubble when it is hidden: while its pool lives it goes back
 * there for reuse, and once the pool is gone it is destroyed instead. The fixture registers a
 * template with a follower, a bubble and its text, and gives it to a pool, so the tests get their
 * bubbles by spawning rather than by building them.
 */
#include "game/presentation/bubbles/FloatingTextBubble.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/presentation/bubbles/FloatingTextBubblePooling.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class FloatingTextBubbleTest : public testing::EngineTest {
 protected:
  FloatingTextBubbleTest() {
    TemplateLibrary::Register("test_floating_text", [](GameObject& root) {
      root.AddComponent<FollowObject>();
      auto* bubble = root.AddComponent<FloatingTextBubble>();
      bubble->_text = root.AddComponent<Text>();
    });
    // The pool starts inactive so that its template is already set when SetActive(true) wakes it.
    GameObject* poolObject = engine_->CreateObject("Pool", nullptr, false);
    pool_ = poolObject->AddComponent<FloatingTextBubblePooling>();
    pool_->_template = std::make_shared<Template>(Template{"test_floating_text", nullptr});
    poolObject->SetActive(true);
    unit_ = engine_->CreateObject("Unit");
    StepFrames(1);
  }
  FloatingTextBubblePooling* pool_;
  GameObject* unit_;
};

// A hidden bubble goes back to its pool and no longer rides on the unit it followed, so the
// next unit that takes it does not see it jump back to the first.
TEST_F(FloatingTextBubbleTest, HidingReturnsTheBubbleToItsPoolAndStopsTheFollow) {
  GameObject* copy = pool_->SpawnAndReturnObject({0, 0, 0}, 1.0f);
  ASSERT_NE(copy, nullptr);
  auto* bubble = copy->GetComponent<FloatingTextBubble>();
  bubble->Text()->SetText("Hungry!");
  auto* follow = copy->GetComponent<FollowObject>();
  follow->SetFollowTarget(unit_);
  ASSERT_EQ(pool_->UsingObjects().size(), 1u);

  bubble->Hide();
  StepFrames(1);
  EXPECT_TRUE(pool_->UsingObjects().empty());
  ASSERT_EQ(pool_->UnusedObjects().size(), 1u);
  EXPECT_EQ(pool_->UnusedObjects().front().Get(), copy);
  EXPECT_FALSE(copy->IsDestroyPending());
  // The unit moves after the hide, because a follow still in force would now carry the copy to (5,
  // 0, 5).
  unit_->transform().SetPosition({5, 0, 5});
  StepFrames(2);
  EXPECT_NE(copy->transform().Position(), glm::vec3(5, 0, 5));

  EXPECT_EQ(pool_->SpawnAndReturnObject({1, 0, 1}, 1.0f), copy) << "the same bubble is handed out again";
}

TEST_F(FloatingTextBubbleTest, ABubbleWhosePoolIsGoneIsDestroyed) {
  GameObject* copy = pool_->SpawnAndReturnObject({0, 0, 0}, 1.0f);
  ASSERT_NE(copy, nullptr);
  // Detaching the copy keeps it out of the pool object's hierarchy, so the pending destroy checked
  // below comes from Hide and not from a destroyed parent.
  copy->SetParent(nullptr, true);
  Destroy(&pool_->gameObject());
  copy->GetComponent<FloatingTextBubble>()->Hide();
  EXPECT_TRUE(copy->IsDestroyPending());
}

}  // namespace
}  // namespace thornveil
