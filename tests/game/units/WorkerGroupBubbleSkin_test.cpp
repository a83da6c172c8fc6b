/*
 * Checks how a bubble is dressed for a normal or a hero group. The skin's Setup moves and resizes
 * the background picture and picks the sprite for both the picture and the tail, working on the
 * bubble the group holds at that moment. Bubbles are pooled, so the look left by one group stays
 * on the object until the next Setup. The order of taking a bubble and setting up therefore
 * decides what is seen.
 */
#include "game/units/WorkerGroupBubbleSkin.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/king/Worker_Group_Templates.hpp"
#include "game/units/WorkerGroupBubblePooling.hpp"
#include "game/units/WorkerGroupBubbleSetup.hpp"
#include "game/units/Worker_Group.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Classes = worker_group::Classes;

class BubbleSkinTest : public testing::EngineTest {
 protected:
  // The pool is made here but not kept, since the groups find it themselves.
  BubbleSkinTest() {
    WorkerGroupBubblePooling::Create(*GameObject::Create("Pools"));
    Worker_Group_Templates::RegisterTemplates();
  }
  static Worker_Group* MakeGroup() {
    const Template group{Worker_Group_Templates::WORKER_GROUP_TEMPLATE, nullptr};
    return TemplateLibrary::Instantiate(&group, nullptr)->GetComponent<Worker_Group>();
  }
  // Reads through the group's current bubble, so the group must hold one; the same goes for Tail.
  static const Image& Background(const Worker_Group& g) {
    return *g.BubbleObject()->GetComponent<WorkerGroupBubbleSetup>()->_bubbleImages.front();
  }
  static const SpriteRenderer& Tail(const Worker_Group& g) {
    return *g.BubbleObject()->GetComponent<WorkerGroupBubbleSetup>()->_bubbleSpriteRenderers.front();
  }
};

// The order normal, hero, normal matters: the object is reused, so the last case shows that a
// hero's offset, size and sprite are fully undone and not merely left unset.
TEST_F(BubbleSkinTest, AHeroBubblesPictureSitsLowerAndSmallerInItsOwnSprite) {
  struct Case {
    bool isHero;
    float y, size;
    const char* sprite;
  };
  for (const Case& c : {Case{false, 0.0f, 5.0f, WorkerGroupBubbleSkin::NORMAL_BUBBLE_SPRITE},
                        Case{true, -0.675f, 4.75f, WorkerGroupBubbleSkin::HERO_BUBBLE_SPRITE},
                        Case{false, 0.0f, 5.0f, WorkerGroupBubbleSkin::NORMAL_BUBBLE_SPRITE}}) {
    SCOPED_TRACE(c.isHero ? "hero" : "normal");
    Worker_Group* group = MakeGroup();
    group->GetBubbleObjectFromPool();
    group->_workerGroupBubbleSkin->Setup(c.isHero);
    const Image& image = Background(*group);
    const RectTransform* rect = image.gameObject().GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, c.y);
    EXPECT_EQ(rect->sizeDelta, glm::vec2(c.size, c.size));
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->key, c.sprite);
    EXPECT_EQ(Tail(*group).spriteKey, c.sprite);
    // Back to the pool and out again: the next group's set-up redresses the reused object.
    group->ReturnBubbleObjectToPool();
    // Destroyed after the return, so the object is free in the pool when the next case asks for
    // one.
    Destroy(&group->gameObject());
    StepFrames(1);
  }
}

// Initialize counts a dino group as a hero group, while IsHero does not, so the same bubble is
// 4.75 wide after the first and 5 after a Setup that goes by the second.
TEST_F(BubbleSkinTest, ADinoGroupIsSetUpAsAHeroButAnOfferedRequestRedressesItByTheHeroFlagAlone) {
  auto size = [](const Worker_Group& g) {
    return Background(g).gameObject().GetComponent<RectTransform>()->sizeDelta.x;
  };
  // Set up first, bubble second: the skin remembers isHero, but taking a bubble does not apply it,
  // so the object keeps its plain size of 5.
  Worker_Group* idle = MakeGroup();
  idle->Initialize(Classes::DinoGatherer, worker_group::SubClasses::None, false, true);
  EXPECT_TRUE(idle->_workerGroupBubbleSkin->isHero);
  idle->GetBubbleObjectFromPool();
  EXPECT_FLOAT_EQ(size(*idle), 5.0f) << "an object taken after the set-up waits for the next one";

  // Bubble first, set-up second: now there is an object to dress, and Initialize shrinks it to
  // 4.75 at once.
  Worker_Group* holding = MakeGroup();
  holding->GetBubbleObjectFromPool();
  holding->Initialize(Classes::DinoGatherer, worker_group::SubClasses::None, false, true);
  EXPECT_FLOAT_EQ(size(*holding), 4.75f) << "dressed as a hero group at its set-up";
  holding->_workerGroupBubbleSkin->Setup(holding->IsHero());
  EXPECT_FLOAT_EQ(size(*holding), 5.0f) << "the step runner's re-dress goes by the hero flag";
}

}  // namespace
}  // namespace thornveil
