#include "engine/render/Visibility.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

using testing::EngineTest;

class Watcher : public Component, public VisibilityListener {
 public:
  std::vector<std::string> seen;
  void OnBecameVisible() override { seen.push_back("visible"); }
  void OnBecameInvisible() override { seen.push_back("invisible"); }
};

class VisibilityTest : public EngineTest {
 protected:
  VisibilityTest() {
    Visibility::Attach(*engine_);
    GameObject* o = engine_->CreateObject("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition({0, 30, 0});
    cam_ = o->AddComponent<Camera>();
    cam_->orthographicSize = 10;
    cam_->SetPixelSize(1000, 2000);  // sees x -5..5, z -10..10
  }
  ~VisibilityTest() override { Visibility::Detach(*engine_); }
  SpriteRenderer* Sprite(const char* key, glm::vec3 at, int order = 0) {
    GameObject* o = engine_->CreateObject(key);
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>(key);
    r->sortingOrder = order;
    return r;
  }
  Camera* cam_;
};

TEST_F(VisibilityTest, BecameVisibleAndInvisibleFollowViewLayerAndActivity) {
  SpriteRenderer* r = Sprite("tree", {20, 0, 0});
  auto* w = r->gameObject().AddComponent<Watcher>();
  int raised = 0;
  auto sub = r->onBecameVisible.Subscribe([&] { ++raised; });
  StepFrames(2);
  EXPECT_FALSE(r->IsVisible());
  EXPECT_TRUE(w->seen.empty());  // starting unseen raises nothing
  r->transform().SetPosition({5.4f, 0, 0});  // its half-width still reaches the edge
  StepFrames(2);
  EXPECT_TRUE(r->IsVisible());
  EXPECT_EQ(raised, 1);
  constexpr int HIDDEN_LAYER = 11;
  cam_->cullingMask &= ~Layers::Mask(HIDDEN_LAYER);
  r->gameObject().SetLayer(HIDDEN_LAYER);
  StepFrames(1);
  cam_->cullingMask = Layers::EVERYTHING;
  StepFrames(1);
  r->SetEnabled(false);
  StepFrames(1);
  EXPECT_EQ(w->seen, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

// A change is told to the listeners the object holds at that moment.
TEST_F(VisibilityTest, ChangesAreToldToTheListenersTheObjectHoldsNow) {
  SpriteRenderer* r = Sprite("tree", {20, 0, 0});
  StepFrames(1);
  auto* first = r->gameObject().AddComponent<Watcher>();
  r->transform().SetPosition({0, 0, 0});
  StepFrames(1);
  auto* second = r->gameObject().AddComponent<Watcher>();
  r->transform().SetPosition({20, 0, 0});
  StepFrames(1);
  Destroy(first);
  StepFrames(1);
  auto* third = r->gameObject().AddComponent<Watcher>();
  r->transform().SetPosition({0, 0, 0});
  StepFrames(1);
  EXPECT_EQ(second->seen, (std::vector<std::string>{"invisible", "visible"}));
  EXPECT_EQ(third->seen, (std::vector<std::string>{"visible"}));
}

TEST_F(VisibilityTest, PanningTheCameraChangesVisibilityWithoutAWindow) {
  SpriteRenderer* r = Sprite("rock", {0, 0, 0});
  StepFrames(1);
  EXPECT_TRUE(r->IsVisible());
  cam_->transform().SetPosition({0, 30, 30});
  StepFrames(1);
  EXPECT_FALSE(r->IsVisible());
}

TEST_F(VisibilityTest, DrawListSortsByOrderThenDepthAndPlacesInPixels) {
  SpriteRenderer* top = Sprite("bubble", {0, 0, 0}, 5);
  SpriteRenderer* low = Sprite("ground", {0, -1, 0}, 0);
  SpriteRenderer* high = Sprite("king", {1, 2, 0}, 0);
  SpriteRenderer* north = Sprite("tree_north", {0, 2, 3}, 0);
  Sprite("far_away", {50, 0, 0});
  high->transform().SetLocalScale({-2, 1, 3});
  high->color = {1, 0.5f, 0.5f, 0.8f};
  auto list = DrawList::Build(*engine_, *cam_);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].renderer, low);    // same order: farther from the camera first
  EXPECT_EQ(list[1].renderer, north);  // same depth: higher up the screen first
  EXPECT_EQ(list[2].renderer, high);
  EXPECT_EQ(list[3].renderer, top);    // higher order over everything
  EXPECT_NEAR(list[2].center.x, 600.0f, 1e-3f);
  EXPECT_NEAR(list[2].center.y, 1000.0f, 1e-3f);
  EXPECT_NEAR(list[2].size.x, 200.0f, 1e-3f);
  EXPECT_NEAR(list[2].size.y, 300.0f, 1e-3f);
  EXPECT_TRUE(list[2].flipX);
  EXPECT_FLOAT_EQ(list[2].color.w, 0.8f);
}

// Each case measures a renderer out of view (or in it), changes one thing the renderer's ground
// bounds or seen state hangs on, and checks the next pass sees the change: the pass keeps each
// renderer's place between frames, and must not keep a stale one.
using Change = void (*)(SpriteRenderer& r, GameObject& parent, GameObject& elsewhere);
void MoveIn(SpriteRenderer& r, GameObject&, GameObject&) { r.transform().SetPosition({0, 0, 2}); }
void MoveOut(SpriteRenderer& r, GameObject&, GameObject&) { r.transform().SetPosition({0, 0, 40}); }
void ScaleUp(SpriteRenderer& r, GameObject&, GameObject&) { r.transform().SetLocalScale({16, 1, 1}); }
void ScaleParent(SpriteRenderer&, GameObject& parent, GameObject&) { parent.transform().SetLocalScale({16, 1, 1}); }
void MoveParent(SpriteRenderer&, GameObject& parent, GameObject&) { parent.transform().SetPosition({-30, 0, 0}); }
// Keeps its local place, now under the other parent.
void Reparent(SpriteRenderer& r, GameObject&, GameObject& elsewhere) { r.gameObject().SetParent(&elsewhere, false); }
void Grow(SpriteRenderer& r, GameObject&, GameObject&) { r.SetSize({10, 1}); }
void Shrink(SpriteRenderer& r, GameObject&, GameObject&) { r.SetSize({0.2f, 1}); }
void Nudge(SpriteRenderer& r, GameObject&, GameObject&) { r.SetGroundOffset({-9, 0}); }
void SwapToWidePicture(SpriteRenderer& r, GameObject&, GameObject&) {
  auto sprite = std::make_shared<TextureSprite>();
  sprite->rect = {0, 0, 1000, 100};  // 10 x 1 units at 100 pixels a unit
  r.ShowTextureSprite(sprite);
}
void Disable(SpriteRenderer& r, GameObject&, GameObject&) { r.SetEnabled(false); }
void Deactivate(SpriteRenderer& r, GameObject&, GameObject&) { r.gameObject().SetActive(false); }
void DestroyRenderer(SpriteRenderer& r, GameObject&, GameObject&) { Destroy(&r); }

struct CacheCase {
  const char* name;
  glm::vec3 parentAt;
  glm::vec3 at;  // where the renderer starts, from its parent
  bool seenBefore;
  Change change;
  bool seenAfter;
};

TEST_F(VisibilityTest, APassSeesEveryChangeOfWhereARendererLies) {
  // The view is x -5..5, z -10..10; a sprite is 1 x 1 unless changed.
  const CacheCase cases[] = {
      {"moved into view", {0, 0, 0}, {30, 0, 0}, false, MoveIn, true},
      {"moved out of view", {0, 0, 0}, {0, 0, 0}, true, MoveOut, false},
      {"scaled until it reaches the view", {0, 0, 0}, {12, 0, 0}, false, ScaleUp, true},
      {"scaled with its parent", {12, 0, 0}, {0, 0, 0}, false, ScaleParent, true},
      {"its parent moved it into view", {0, 0, 0}, {30, 0, 0}, false, MoveParent, true},
      {"reparented into view", {0, 0, 0}, {30, 0, 0}, false, Reparent, true},
      {"its size reaches the view", {0, 0, 0}, {9, 0, 0}, false, Grow, true},
      {"its size no longer reaches the view", {0, 0, 0}, {5.4f, 0, 0}, true, Shrink, false},
      {"its ground offset nudges it into view", {0, 0, 0}, {9, 0, 0}, false, Nudge, true},
      {"a picture swap makes it wide", {0, 0, 0}, {9, 0, 0}, false, SwapToWidePicture, true},
      {"disabled", {0, 0, 0}, {0, 0, 0}, true, Disable, false},
      {"its object deactivated", {0, 0, 0}, {0, 0, 0}, true, Deactivate, false},
      {"destroyed alone", {0, 0, 0}, {0, 0, 0}, true, DestroyRenderer, false},
  };
  for (const CacheCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = engine_->CreateObject("parent");
    parent->transform().SetPosition(c.parentAt);
    GameObject* elsewhere = engine_->CreateObject("elsewhere");
    elsewhere->transform().SetPosition({-30, 0, 0});
    GameObject* o = engine_->CreateObject("sprite", parent);
    o->transform().SetLocalPosition(c.at);
    auto* r = o->AddComponent<SpriteRenderer>("sprite");
    Handle<SpriteRenderer> handle(r);
    std::vector<std::string> events;
    auto shown = r->onBecameVisible.Subscribe([&] { events.push_back("visible"); });
    auto hidden = r->onBecameInvisible.Subscribe([&] { events.push_back("invisible"); });
    StepFrames(2);
    ASSERT_EQ(r->IsVisible(), c.seenBefore);
    events.clear();
    c.change(*r, *parent, *elsewhere);
    StepFrames(1);
    if (handle) {
      EXPECT_EQ(r->IsVisible(), c.seenAfter);
    }
    EXPECT_EQ(events, (c.seenBefore == c.seenAfter ? std::vector<std::string>{}
                                                   : std::vector<std::string>{c.seenAfter ? "visible" : "invisible"}));
    // Nothing more happens once the change has been seen.
    events.clear();
    StepFrames(2);
    EXPECT_TRUE(events.empty());
    Destroy(parent);
    Destroy(elsewhere);
    StepFrames(1);
  }
}

TEST_F(VisibilityTest, ADestroyedRendererLeavesThePassAndItsPlaceServesTheNext) {
  SpriteRenderer* gone = Sprite("gone", {0, 0, 0});
  SpriteRenderer* away = Sprite("away", {30, 0, 0});
  StepFrames(1);
  ASSERT_TRUE(gone->IsVisible());
  int hidden = 0;
  auto sub = gone->onBecameInvisible.Subscribe([&] { ++hidden; });
  // Destroying the object (not the renderer alone) leaves it out of the pass: no event.
  Destroy(&gone->gameObject());
  away->transform().SetPosition({1, 0, 0});
  StepFrames(1);
  EXPECT_EQ(hidden, 0);
  EXPECT_TRUE(away->IsVisible());
  // A renderer made after the destruction, moved at once, is measured where it ends up.
  SpriteRenderer* next = Sprite("next", {40, 0, 0});
  next->transform().SetPosition({-1, 0, 3});
  StepFrames(1);
  EXPECT_TRUE(next->IsVisible());
  next->transform().SetPosition({-40, 0, 3});
  StepFrames(1);
  EXPECT_FALSE(next->IsVisible());
}

TEST_F(VisibilityTest, ARendererFirstEnabledWhereTheCameraLooksIsSeen) {
  // Made on an inactive object, moved while asleep, woken in view.
  GameObject* o = engine_->CreateObject("sleeper", nullptr, false);
  o->transform().SetPosition({50, 0, 0});
  auto* r = o->AddComponent<SpriteRenderer>("sleeper");
  StepFrames(1);
  o->transform().SetPosition({0, 0, 0});
  StepFrames(1);
  EXPECT_FALSE(r->IsVisible());
  o->SetActive(true);
  StepFrames(1);
  EXPECT_TRUE(r->IsVisible());
  // Moved while asleep again, and woken out of view.
  o->SetActive(false);
  StepFrames(1);
  EXPECT_FALSE(r->IsVisible());
  o->transform().SetPosition({60, 0, 0});
  o->SetActive(true);
  StepFrames(1);
  EXPECT_FALSE(r->IsVisible());
}

TEST_F(VisibilityTest, RenderersMadeBeforeThePassWasAttachedAreSeen) {
  Visibility::Detach(*engine_);
  SpriteRenderer* early = Sprite("early", {30, 0, 0});
  StepFrames(1);
  Visibility::Attach(*engine_);
  StepFrames(1);
  EXPECT_FALSE(early->IsVisible());
  early->transform().SetPosition({0, 0, 0});
  StepFrames(1);
  EXPECT_TRUE(early->IsVisible());
  // A pass attached again keeps what the renderer was last told.
  Visibility::Detach(*engine_);
  int hidden = 0;
  auto sub = early->onBecameInvisible.Subscribe([&] { ++hidden; });
  Visibility::Attach(*engine_);
  StepFrames(1);
  EXPECT_EQ(hidden, 0);
  early->SetEnabled(false);
  StepFrames(1);
  EXPECT_EQ(hidden, 1);
}

TEST_F(VisibilityTest, ChangesAreToldInTheEnginesOrderOfRenderersWhereverTheyLie) {
  std::vector<std::string> told;
  std::vector<Subscription> subs;
  auto watch = [&](SpriteRenderer* r, std::string name) {
    subs.push_back(r->onBecameVisible.Subscribe([&told, name] { told.push_back(name); }));
  };
  // Spread over far-apart cells, made in one order and brought into view in another.
  SpriteRenderer* a = Sprite("a", {-4, 0, 9});
  SpriteRenderer* b = Sprite("b", {4, 0, -9});
  auto* b2 = b->gameObject().AddComponent<SpriteRenderer>("b2");
  SpriteRenderer* c = Sprite("c", {0, 0, 0});
  auto* huge = Sprite("huge", {0, 0, -100});
  huge->SetSize({300, 300});
  watch(a, "a");
  watch(b, "b");
  watch(b2, "b2");
  watch(c, "c");
  watch(huge, "huge");
  cam_->transform().SetPosition({0, 30, 100});
  StepFrames(1);
  told.clear();
  c->transform().SetPosition({0, 0, 100});
  a->transform().SetPosition({-4, 0, 109});
  cam_->transform().SetPosition({0, 30, 0});
  StepFrames(1);
  cam_->transform().SetPosition({0, 30, 100});
  StepFrames(1);
  EXPECT_EQ(told, (std::vector<std::string>{"b", "b2", "huge", "a", "c"}));
}

// With the camera still, the pass decides only the renderers that moved or heard of a change: each
// change to a renderer at rest has to reach it, and a view changed or moved for one frame has to
// be read in full again.
TEST_F(VisibilityTest, WhileTheViewHoldsEveryChangeToARestingRendererIsSeen) {
  constexpr int HIDDEN_LAYER = 11;
  GameObject* parent = engine_->CreateObject("parent");
  GameObject* child = engine_->CreateObject("child", parent);
  child->transform().SetPosition({1, 0, 1});
  auto* r = child->AddComponent<SpriteRenderer>("child");
  auto* w = child->AddComponent<Watcher>();
  SpriteRenderer* far = Sprite("far", {30, 0, 0});
  cam_->cullingMask &= ~Layers::Mask(HIDDEN_LAYER);
  StepFrames(3);
  ASSERT_TRUE(r->IsVisible());
  struct Step {
    const char* what;
    std::function<void()> change;
    bool seen;
  };
  const std::vector<Step> steps = {
      {"renderer disabled", [&] { r->SetEnabled(false); }, false},
      {"held", [] {}, false},
      {"renderer enabled", [&] { r->SetEnabled(true); }, true},
      {"parent deactivated", [&] { parent->SetActive(false); }, false},
      {"held", [] {}, false},
      {"parent activated", [&] { parent->SetActive(true); }, true},
      {"object deactivated", [&] { child->SetActive(false); }, false},
      {"object activated", [&] { child->SetActive(true); }, true},
      {"hidden layer", [&] { child->SetLayer(HIDDEN_LAYER); }, false},
      {"held", [] {}, false},
      {"layer back", [&] { child->SetLayer(0); }, true},
      {"mask drops the layer", [&] { cam_->cullingMask &= ~Layers::Mask(0); }, false},
      {"held", [] {}, false},
      {"mask takes it back", [&] { cam_->cullingMask |= Layers::Mask(0); }, true},
      {"camera moved away",
       [&] {
         cam_->transform().SetPosition({100, 30, 0});
       },
       false},
      {"held away", [] {}, false},
      {"camera back",
       [&] {
         cam_->transform().SetPosition({0, 30, 0});
       },
       true},
      {"held back", [] {}, true},
      {"camera zoomed out of it", [&] { cam_->orthographicSize = 0.5f; }, false},
      {"zoomed back", [&] { cam_->orthographicSize = 10; }, true},
  };
  bool wasSeen = true;
  for (const Step& step : steps) {
    const std::size_t told = w->seen.size();
    step.change();
    StepFrames(1);
    EXPECT_EQ(r->IsVisible(), step.seen) << step.what;
    EXPECT_FALSE(far->IsVisible()) << step.what;
    // The listener hears each flip once, and nothing else.
    if (step.seen == wasSeen) {
      EXPECT_EQ(w->seen.size(), told) << step.what;
    } else {
      ASSERT_EQ(w->seen.size(), told + 1) << step.what;
      EXPECT_EQ(w->seen.back(), step.seen ? "visible" : "invisible") << step.what;
    }
    wasSeen = step.seen;
  }
  // A renderer asked to go is unseen by the next pass though nothing else changed.
  int hidden = 0;
  auto sub = r->onBecameInvisible.Subscribe([&] { ++hidden; });
  engine_->Destroy(static_cast<Component*>(r));
  StepFrames(1);
  EXPECT_EQ(hidden, 1);
  // The camera moving over a renderer at rest finds it, with the view held after.
  cam_->transform().SetPosition({30, 30, 0});
  StepFrames(1);
  EXPECT_TRUE(far->IsVisible());
  StepFrames(2);
  EXPECT_TRUE(far->IsVisible());
}

// The pass against the rule it keeps, every frame of a busy scene: renderers walking, growing,
// changing parents, layers and activity while the camera pans and zooms.
TEST_F(VisibilityTest, EveryFrameTheSeenRenderersAreThoseTheRuleSays) {
  Random::InitState(5);
  constexpr int HIDDEN_LAYER = 9;
  std::vector<GameObject*> holders;
  for (int i = 0; i < 6; ++i) {
    holders.push_back(engine_->CreateObject("holder"));
    holders.back()->transform().SetPosition({Random::Range(-30.0f, 30.0f), 0, Random::Range(-30.0f, 30.0f)});
  }
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < 300; ++i) {
    GameObject* parent = i % 5 == 0 ? holders[static_cast<std::size_t>(i) % holders.size()] : nullptr;
    GameObject* o = engine_->CreateObject("s", parent);
    o->transform().SetPosition({Random::Range(-60.0f, 60.0f), 0, Random::Range(-60.0f, 60.0f)});
    sprites.push_back(o->AddComponent<SpriteRenderer>("s", glm::vec2(Random::Range(0.2f, 6.0f))));
  }
  cam_->cullingMask &= ~Layers::Mask(HIDDEN_LAYER);
  for (int frame = 0; frame < 240; ++frame) {
    for (int k = 0; k < 12; ++k) {
      SpriteRenderer* s = sprites[static_cast<std::size_t>(Random::Range(0, static_cast<int>(sprites.size())))];
      GameObject& o = s->gameObject();
      switch (Random::Range(0, 8)) {
        case 0:
          o.transform().Translate({Random::Range(-8.0f, 8.0f), 0, Random::Range(-8.0f, 8.0f)});
          break;
        case 1:
          o.transform().SetLocalScale(glm::vec3(Random::Range(0.1f, 4.0f)));
          break;
        case 2:
          s->SetSize(glm::vec2(Random::Range(0.1f, 12.0f), Random::Range(0.1f, 12.0f)));
          break;
        case 3:
          s->SetGroundOffset({Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f)});
          break;
        case 4:
          o.SetParent(Random::Value() < 0.5f ? nullptr : holders[static_cast<std::size_t>(Random::Range(0, 6))]);
          break;
        case 5:
          o.SetActive(!o.ActiveSelf());
          break;
        case 6:
          s->SetEnabled(!s->Enabled());
          break;
        default:
          o.SetLayer(o.Layer() == HIDDEN_LAYER ? 0 : HIDDEN_LAYER);
          break;
      }
    }
    GameObject* h = holders[static_cast<std::size_t>(Random::Range(0, 6))];
    h->transform().Translate({Random::Range(-6.0f, 6.0f), 0, Random::Range(-6.0f, 6.0f)});
    // Stretches of a still camera between the pans and zooms.
    if (frame % 40 < 25) {
      cam_->transform().Translate({Random::Range(-3.0f, 3.0f), 0, Random::Range(-3.0f, 3.0f)});
      // Now and then a view too wide for the cells.
      cam_->orthographicSize = frame % 50 == 49 ? 3000.0f : Random::Range(6.0f, 40.0f);
    }
    StepFrames(1);
    glm::vec2 vmin, vmax;
    cam_->ViewRect(vmin, vmax);
    for (SpriteRenderer* s : sprites) {
      const glm::vec3 p = s->transform().Position();
      const glm::vec2 centre = glm::vec2(p.x, p.z) + s->GroundOffset(), half = s->WorldSize() * 0.5f;
      const glm::vec2 bmin = centre - half, bmax = centre + half;
      const bool rule = s->IsActiveAndEnabled() && cam_->DrawsLayer(s->gameObject().Layer()) && bmax.x >= vmin.x &&
                        bmin.x <= vmax.x && bmax.y >= vmin.y && bmin.y <= vmax.y;
      ASSERT_EQ(s->IsVisible(), rule) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace thornveil::engine
