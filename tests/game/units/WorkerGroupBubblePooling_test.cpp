/*
 * Checks how worker groups borrow bubbles from a shared pool and give them back. A group that
 * takes a bubble gets the object placed on it and following it, and its hover, ads and skin
 * components receive the bubble's parts; on return those links are cleared and the object is
 * hidden for the next group. The not-enough bubble and the thumbs-up are pooled in the same
 * manner. The pools and templates have to exist before a group is made. Further tests cover
 * drawing by layer, the limit on objects made, and a scene with no pool.
 */
#include "game/units/WorkerGroupBubblePooling.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/data/Game_Layers.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/king/Worker_Group_Templates.hpp"
#include "game/presentation/bubbles/Bubble_Height.hpp"
#include "game/presentation/hud/Hider.hpp"
#include "game/presentation/bubbles/NotEnoughCostBubblePooling.hpp"
#include "game/presentation/effects/ThumbsUpPooling.hpp"
#include "game/units/WorkerGroupBubbleSetup.hpp"
#include "game/units/WorkerGroupBubbleSkin.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Ads.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Group_Request_Accept_Hover.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Groups from the worker-group template beside the scene's bubble pool and plain thumbs-up and
// not-enough pools.
class BubblePoolTest : public testing::EngineTest {
 protected:
  BubblePoolTest() {
    GameObject* pools = GameObject::Create("Pools");
    bubbles_ = WorkerGroupBubblePooling::Create(*pools);
    TemplateLibrary::Register("plain_thumbs_up", [](GameObject& o) { o.SetName("ThumbsUp"); });
    TemplateLibrary::Register("plain_not_enough", [](GameObject& o) { o.SetName("NotEnough"); });
    thumbs_ = MakePool<ThumbsUpPooling>(*pools, "plain_thumbs_up");
    notEnough_ = MakePool<NotEnoughCostBubblePooling>(*pools, "plain_not_enough");
    // MakeGroup instantiates from these templates, so they are registered before a test makes its
    // first group.
    Worker_Group_Templates::RegisterTemplates();
    StepFrames(1);
  }

  template <class P>
  static P* MakePool(GameObject& parent, const char* key) {
    // Created inactive so that the template can be set before the pool wakes; it is switched on
    // only once it knows what to make.
    auto* object = GameObject::Create(key, &parent, false);
    auto* pool = object->AddComponent<P>();
    pool->_template = std::make_shared<Template>(Template{key, nullptr});
    object->SetActive(true);
    return pool;
  }
  static Worker_Group* MakeGroup(const char* name) {
    const Template group{Worker_Group_Templates::WORKER_GROUP_TEMPLATE, nullptr};
    GameObject* o = TemplateLibrary::Instantiate(&group, nullptr);
    o->SetName(name);
    return o->GetComponent<Worker_Group>();
  }
  // Free and used objects together, which is how many the pool has made as long as none was
  // destroyed. Reuse keeps this number still, while a bubble that is lost or made needlessly
  // raises it.
  static std::size_t Made(const Pooling& pool) { return pool.UnusedObjects().size() + pool.UsingObjects().size(); }

  WorkerGroupBubblePooling* bubbles_ = nullptr;
  ThumbsUpPooling* thumbs_ = nullptr;
  NotEnoughCostBubblePooling* notEnough_ = nullptr;
};

// Follows one bubble through a full loan: the parts are lent to the group's components, a second
// request changes nothing, and after the return no component still points into the bubble.
TEST_F(BubblePoolTest, ATakenBubbleLendsItsPartsToTheGroupUntilItGoesBack) {
  Worker_Group* group = MakeGroup("Woodcutters");
  group->transform().SetPosition({7, 0, 3});
  group->GetBubbleObjectFromPool();
  GameObject* bubble = group->BubbleObject();
  ASSERT_NE(bubble, nullptr);
  auto* setup = bubble->GetComponent<WorkerGroupBubbleSetup>();
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(bubble->GetComponent<FollowObject>()->FollowTarget(), &group->gameObject());
  EXPECT_EQ(bubble->transform().Position(), glm::vec3(7, 0, 3)) << "placed on the group, not at the pool";
  // The pivot's height goes up the screen (+z), so the bubble stands over its group.
  setup->_bubbleHeight->SetHeight(4.25f);
  // The group stands at z 3, so a height of 4.25 puts the pivot at z 7.25, and y stays on the
  // ground plane.
  const glm::vec3 pivot = setup->_pivotHover->transform().Position();
  EXPECT_NEAR(pivot.z - 3.0f, 4.25f, 1e-4f);
  EXPECT_NEAR(pivot.y, 0.0f, 1e-4f);

  const Worker_Group_Hover* hover = group->_workerGroupHover.Get();
  EXPECT_EQ(hover->_workImage.Get(), setup->_workImage.Get());
  EXPECT_EQ(hover->_tapListenerObject.Get(), setup->_tapListenerObject.Get());
  EXPECT_EQ(hover->_tapListenerObject->Tag(), "WorkerGroupBubble") << "the tap router finds the bubble";
  EXPECT_EQ(hover->_bubbleHeight.Get(), setup->_bubbleHeight.Get());
  ASSERT_EQ(hover->_pivotHover.Get(), setup->_pivotHover.Get());
  EXPECT_FALSE(hover->_pivotHover->ActiveSelf()) << "hidden until the bubble shows";
  const Worker_Group_Ads* ads = group->_workerGroupAds.Get();
  EXPECT_EQ(ads->adFillBarObject.Get(), setup->_adFillBarObject.Get());
  EXPECT_FALSE(ads->adFillBarObject->ActiveSelf());
  // Taking a bubble only links the fill bar; the ads part stays off until something makes an ad
  // usable.
  EXPECT_FALSE(ads->Enabled());
  EXPECT_FALSE(ads->isAdUsable);
  const WorkerGroupBubbleSkin* skin = group->_workerGroupBubbleSkin.Get();
  EXPECT_EQ(skin->_bubbleImages.size(), setup->_bubbleImages.size());
  EXPECT_EQ(skin->_bubbleSpriteRenderers.size(), setup->_bubbleSpriteRenderers.size());

  group->GetBubbleObjectFromPool();
  EXPECT_EQ(group->BubbleObject(), bubble) << "offered twice without hiding: the same object";
  EXPECT_EQ(Made(*bubbles_), 1u);

  group->ReturnBubbleObjectToPool();
  EXPECT_EQ(group->BubbleObject(), nullptr);
  EXPECT_FALSE(bubble->ActiveSelf());
  // The hidden object soon belongs to another group, so a link left here would let this group
  // change someone else's bubble.
  EXPECT_FALSE(hover->_workImage || hover->_tapListenerObject || hover->_pivotHover || hover->_bubbleHeight);
  EXPECT_FALSE(ads->adFillBarObject || ads->adFillAmountImage);
  EXPECT_TRUE(skin->_bubbleImages.empty() && skin->_bubbleSpriteRenderers.empty());
  // Either is enough: the follower is switched off, or it has another target.
  EXPECT_FALSE(bubble->GetComponent<FollowObject>()->Enabled() &&
               bubble->GetComponent<FollowObject>()->FollowTarget() == &group->gameObject())
      << "a returned bubble no longer rides on the group";
}

// The speech hides the bubbles through the camera: with the bubble layer off, none of a shown
// bubble's parts, its sprite tail nor its canvas, is drawn; with it back, both are.
TEST_F(BubblePoolTest, AShownBubbleIsDrawnOnlyWhileTheCameraDrawsTheBubbleLayer) {
  Game_Layers::Register();
  Camera* cam = CreateMainCamera(10.0f, 1080, 1920);
  cam->transform().SetPosition({0, 30, 0});
  auto* hider = GameObject::Create("Hider")->AddComponent<Hider>();
  hider->gameCamera = cam;
  Worker_Group* group = MakeGroup("Woodcutters");
  group->GetBubbleObjectFromPool();
  GameObject* bubble = group->BubbleObject();
  ASSERT_NE(bubble, nullptr);
  // The pivot is hidden when a bubble is taken, so without this nothing would be drawn and the
  // hidden case would prove nothing.
  bubble->GetComponent<WorkerGroupBubbleSetup>()->_pivotHover->SetActive(true);
  StepFrames(1);
  // Counts what is drawn under root by climbing from a drawn object through its parents. Sprites
  // come from the camera's draw list and graphics from the canvases, because the bubble has parts
  // in both. An item without a renderer is skipped.
  auto drawn = [&](GameObject* root) {
    int sprites = 0, graphics = 0;
    for (const DrawItem& d : DrawList::Build(*engine_, *cam))
      for (const GameObject* o = d.renderer ? &d.renderer->gameObject() : nullptr; o; o = o->Parent())
        if (o == root) {
          ++sprites;
          break;
        }
    for (Graphic* g : Canvas::GraphicsInDrawOrder(*engine_))
      for (const GameObject* o = &g->gameObject(); o; o = o->Parent())
        if (o == root) {
          ++graphics;
          break;
        }
    return std::pair{sprites, graphics};
  };
  auto [sprites, graphics] = drawn(bubble);
  EXPECT_GT(sprites, 0);
  EXPECT_GT(graphics, 0);
  hider->HideBubble();
  EXPECT_EQ(drawn(bubble), (std::pair{0, 0}));
  hider->ShowBubble();
  // The counts must match those before hiding, so a part that fails to come back is noticed too.
  EXPECT_EQ(drawn(bubble), (std::pair{sprites, graphics}));
}

// Reuse is checked in two ways: by steady turns among five groups, and by temporary groups
// destroyed while their pooled objects are still showing.
TEST_F(BubblePoolTest, ThePoolsNeverHoldMoreObjectsThanWereShownAtOnce) {
  constexpr std::size_t SHOWN_AT_ONCE = 3;
  std::vector<Worker_Group*> groups;
  for (const char* name : {"A", "B", "C", "D", "E"}) groups.push_back(MakeGroup(name));
  // 1,000 offers and hides, never more than three bubbles up at a time.
  for (int i = 0; i < 1000; ++i) {
    Worker_Group* g = groups[static_cast<std::size_t>(i) % groups.size()];
    g->GetBubbleObjectFromPool();
    // Picks the group offered two turns earlier. At i = 2 this is (2 + 5 - 2) % 5 = 0, so A is
    // hidden just after C is shown; adding the size keeps the unsigned subtraction from going
    // below zero.
    Worker_Group* hide = groups[(static_cast<std::size_t>(i) + groups.size() - (SHOWN_AT_ONCE - 1)) % groups.size()];
    if (i >= static_cast<int>(SHOWN_AT_ONCE) - 1) hide->ReturnBubbleObjectToPool();
    ASSERT_LE(bubbles_->UsingObjects().size(), SHOWN_AT_ONCE);
  }
  // Only two groups still hold a bubble here; for the other three the return does nothing.
  for (Worker_Group* g : groups) g->ReturnBubbleObjectToPool();
  EXPECT_LE(Made(*bubbles_), SHOWN_AT_ONCE);

  // 100 temporary groups, each ended while its bubble, not-enough bubble and thumbs-up show.
  std::vector<Handle<GameObject>> shown;
  for (int i = 0; i < 100; ++i) {
    Worker_Group* split = MakeGroup("Tired Temporary Group for WORKER_1");
    split->_isTemporaryGroup = true;
    split->GetBubbleObjectFromPool();
    // Called for its effect: asking for the not-enough bubble is what takes it from its pool.
    split->NotEnoughCostBubbleObject();
    split->_acceptHover->Show(2.0f);
    // Handles are kept because the group is destroyed next; they tell whether the pooled objects
    // themselves are still there.
    shown = {split->BubbleObject(), split->NotEnoughCostBubbleObject(), split->_acceptHover->ThumbsUp()};
    // The group is ended without returning anything by hand, so its own teardown has to give the
    // three objects back.
    Destroy(&split->gameObject());
    StepFrames(1);
    for (const auto& h : shown) {
      ASSERT_TRUE(h) << "pooled objects outlive the group";
      EXPECT_FALSE(h->ActiveSelf()) << "nothing stale floats over the empty spot";
    }
  }
  EXPECT_TRUE(bubbles_->UsingObjects().empty());
  EXPECT_TRUE(notEnough_->UsingObjects().empty());
  EXPECT_TRUE(thumbs_->UsingObjects().empty());
  EXPECT_LE(Made(*bubbles_), SHOWN_AT_ONCE);
  // One object served all 100 groups in turn, which holds only if it was back in the pool before
  // the next group asked.
  EXPECT_EQ(Made(*notEnough_), 1u);
  EXPECT_EQ(Made(*thumbs_), 1u);
}

// Taking and returning must both cope with a missing pool. The pool is destroyed and a frame
// stepped before the group is made, so the group cannot find it.
TEST_F(BubblePoolTest, WithoutAPoolAGroupHoldsNoBubbleAndItsBubbleHasNoParts) {
  Destroy(&bubbles_->gameObject());
  StepFrames(1);
  Worker_Group* group = MakeGroup("Miners");
  group->GetBubbleObjectFromPool();
  EXPECT_EQ(group->BubbleObject(), nullptr);
  EXPECT_FALSE(group->_workerGroupHover->_pivotHover);
  group->ReturnBubbleObjectToPool();  // nothing to give back, nothing breaks
}

}  // namespace
}  // namespace thornveil
