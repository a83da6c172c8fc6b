/*
 * Feeds injected touches to the tap router under a simulated camera of 1000 by 2000 pixels and
 * checks which events come out, and in what order. The fixture subscribes to the router's static
 * events and writes each one it hears into one string log, so a test reads as touches in, log out.
 * Most behaviour sits in a table whose cases run on a fixture of their own. The tests after it
 * cover the world point handed to onAnyTap, UI that covers the map, and the press animation.
 */
#include "game/presentation/input/Touch_Tap.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/godpowers/GodModePowerPanel.hpp"
#include "game/king/NewWorker.hpp"
#include "game/presentation/panels/ButtonFeedback.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/presentation/input/Tap_Receiver.hpp"
#include "game/presentation/panels/TemplateHolder.hpp"
#include "game/visitors/ReviewUnit.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The screen centre (500, 1000) looks at the world origin; 0.01 world units per pixel.
constexpr glm::vec2 CENTRE{500.0f, 1000.0f};

class TouchTapTest : public testing::EngineTest {
 protected:
  TouchTapTest() {
    Physics::Attach(*engine_);
    // The canvas and the camera get the same pixel size, so one touch position means the same spot
    // to the UI and to the world.
    Canvas::SetScreenSize({1000, 2000});
    GameObject* camObj = engine_->CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({0, 50, 0});
    auto* cam = camObj->AddComponent<Camera>();
    // This is half the visible height: 2 * 10 units over 2000 pixels gives the 0.01 units per
    // pixel that the pixel offsets in the tests rely on.
    cam->orthographicSize = 10;
    cam->SetPixelSize(1000, 2000);
    router_ = engine_->CreateObject("TouchTap")->AddComponent<Touch_Tap>();
    Listen();
    // One frame runs before any touch is injected, so the new camera and router have already been
    // through an update when a test begins.
    StepFrames(1);
  }
  ~TouchTapTest() override { Physics::Detach(*engine_); }

  // The events are static while the handlers capture this fixture, so the subscriptions are kept
  // in subs_, a member that lives as long as the log they write to.
  void Listen() {
    struct Named {
      const char* name;
      Touch_Tap::OnTap* event;
    } events[] = {{"AutoBattler", &Touch_Tap::onAutoBattlerTap},  {"WorkerGroupBubble", &Touch_Tap::onWorkerGroupBubbleTap},
                  {"King", &Touch_Tap::onKingTap},                {"FakeRewardConfirm", &Touch_Tap::onFakeRewardConfirmTap},
                  {"Statue", &Touch_Tap::onStatueTap},            {"DinoEgg", &Touch_Tap::onDinoEggTap},
                  {"WorkerTap", &Touch_Tap::onWorkerTap},         {"DecorationBonusBubble", &Touch_Tap::onDecorationBonusBubbleTap},
                  {"Portal", &Touch_Tap::onPortalTap},            {"EntranceReward", &Touch_Tap::onEntranceRewardTap}};
    for (auto& e : events) {
      // The name is copied into the handler because the loop variable refers to a local array that
      // is gone when the event is raised.
      std::string name = e.name;
      subs_ += e.event->Subscribe([this, name](GameObject* o) { log_.push_back(name + ":" + o->Name()); });
    }
    subs_ += Touch_Tap::onAnyTap.Subscribe([this](glm::vec3 p) {
      log_.push_back("any");
      lastWorld_ = p;
    });
  }

  // Puts a sphere with the given tag on the map. Only x and z of the position are used; the height
  // argument supplies y, and a greater height means nearer to the camera at y = 50. A radius of 1
  // unit spans 100 pixels around the centre, so taps a little off the middle still hit.
  GameObject* Collider(const std::string& name, const std::string& tag, float height = 0.0f, glm::vec3 at = {0, 0, 0}) {
    GameObject* o = engine_->CreateObject(name);
    o->SetTag(tag);
    o->transform().SetPosition({at.x, height, at.z});
    o->AddComponent<SphereCollider>(1.0f);
    return o;
  }
  // The frame after the injection lets the router see the press by itself, before a release can
  // follow. A whole tap therefore takes two frames.
  void Press(glm::vec2 p = CENTRE, int finger = 0) {
    Input::InjectTouch(finger, p, TouchPhase::Began);
    StepFrames(1);
  }
  void Release(glm::vec2 p = CENTRE, int finger = 0) {
    Input::InjectTouch(finger, p, TouchPhase::Ended);
    StepFrames(1);
  }
  void Tap(glm::vec2 p = CENTRE) {
    Press(p);
    Release(p);
  }

  Touch_Tap* router_;
  Subscriptions subs_;
  std::vector<std::string> log_;
  glm::vec3 lastWorld_{0.0f};
};

// A building's own tap answer, counted.
struct Counted_Receiver : engine::Component, Tap_Receiver {
  int taps = 0;
  void TapMe() override { ++taps; }
};

// One row of the table: act drives the touches and expected is the complete log, compared in
// order, so an extra event fails the case just as a missing one does.
struct TapCase {
  const char* name;
  std::function<void(TouchTapTest&)> act;
  std::vector<std::string> expected;
};

// Opens the fixture's protected helpers to the lambdas of the table, which are not members. The
// cases receive the base type and cast it back, which is valid because the loop below passes them
// nothing but a TouchTapTable.
class TouchTapTable : public TouchTapTest {
 public:
  using TouchTapTest::Collider;
  using TouchTapTest::Press;
  using TouchTapTest::Release;
  using TouchTapTest::Tap;
  std::vector<std::string>& Log() { return log_; }
  void Wait(double s) { StepSeconds(s); }
  Touch_Tap* Router() { return router_; }
  Engine& E() { return *engine_; }
  // The base test class leaves TestBody pure virtual; this empty body lets the loop create the
  // fixture as a plain local object.
  void TestBody() override {}
};

TEST_F(TouchTapTable, EveryCaseRaisesExactlyItsEvents) {
  const TapCase cases[] = {
      {"empty ground raises only onAnyTap", [](TouchTapTest& t) { static_cast<TouchTapTable&>(t).Tap(); }, {"any"}},
      {"highest priority wins over a nearer collider",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         // The top of the king's sphere is at y = 6, 44 units from the camera, and the bubble's at
         // y = 1 is 49 away, so distance alone would choose the king.
         f.Collider("king", "King", 5);
         f.Collider("bubble", "WorkerGroupBubble", 0);
         f.Tap();
       },
       {"WorkerGroupBubble:bubble", "any"}},
      {"equal tags: the nearer collider wins",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         f.Collider("lowKing", "King", 0);
         f.Collider("highKing", "King", 3);
         f.Tap();
       },
       {"King:highKing", "any"}},
      {"equal tags at equal distance: the older object wins",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         f.Collider("first", "Portal", 1);
         // Same place, height and tag as the first, which leaves the order of creation as the
         // tie-breaker.
         f.Collider("second", "Portal", 1);
         f.Tap();
       },
       {"Portal:first", "any"}},
      {"negative priorities still beat untagged ground",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         f.Collider("ground", "Untagged", 4);
         f.Collider("worker", "WorkerTap", 0);
         // The reward shares its place with the worker and was created later, so it can win only
         // by its tag's priority, not by distance or age.
         f.Collider("reward", "EntranceReward", 0);
         f.Tap();
       },
       {"EntranceReward:reward", "any"}},
      {"a release 50 pixels from the press is a tap",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         f.Collider("egg", "DinoEgg", 0);
         f.Press(CENTRE);
         // A move of (30, 40) is exactly 50 pixels long, which shows that the limit is inclusive.
         // The finger is then 0.5 units from the centre, still over the egg.
         f.Release(CENTRE + glm::vec2(30, 40));
       },
       {"DinoEgg:egg", "any"}},
      {"51 pixels is a drag: nothing, and the cooldown stays free",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         f.Collider("egg", "DinoEgg", 0);
         f.Press(CENTRE);
         f.Release(CENTRE + glm::vec2(51, 0));
         // The drag must leave the cooldown at zero, otherwise the tap that follows at once would
         // be swallowed and the log would stay empty.
         EXPECT_EQ(f.Router()->TapCooldown(), 0.0f);
         f.Tap();
       },
       {"DinoEgg:egg", "any"}},
      {"a second tap within 0.4 s is ignored; after it, taps work again",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         f.Collider("egg", "DinoEgg", 0);
         f.Tap();
         f.Wait(0.2);
         f.Tap();
         // The third tap comes about 0.45 s after the first but only about 0.25 s after the
         // ignored one. It gets through only if an ignored tap does not restart the cooldown.
         f.Wait(0.25);
         f.Tap();
       },
       {"DinoEgg:egg", "any", "DinoEgg:egg", "any"}},
      {"\"Statue\" clears the cooldown",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         f.Collider("statue", "Statue", 0);
         f.Tap();
         f.Tap();
       },
       {"Statue:statue", "any", "Statue:statue", "any"}},
      {"a press never tests or starts the cooldown",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         f.Collider("board", "AutoBattler", 0);
         f.Press();
         EXPECT_EQ(f.Router()->TapCooldown(), 0.0f);
         // The bar separates what the press raised from what the release raised. The last press
         // falls inside the cooldown started by that release and still reaches the board.
         f.Log().push_back("|");
         f.Release();
         f.Press();
       },
       {"AutoBattler:board", "|", "any", "AutoBattler:board"}},
      {"\"AutoBattler\" counts only on a press",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         f.Collider("board", "AutoBattler", 2);
         // The king lies below the board. The release skips the nearer board, whose tag does not
         // answer to releases, and finds the king.
         f.Collider("king", "King", 0);
         f.Press();
         f.Log().push_back("|");
         f.Release();
       },
       {"AutoBattler:board", "|", "King:king", "any"}},
      {"\"FakeRewardConfirm\" raises its event and no onAnyTap",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         f.Collider("fake", "FakeRewardConfirm", 0);
         f.Tap();
       },
       {"FakeRewardConfirm:fake"}},
      {"a god power being cast gates everything, onAnyTap too",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         f.Collider("king", "King", 0);
         GodModePowerPanel::isUsing = true;
         f.Tap();
         // The tap raised nothing, yet it has used up the cooldown, unlike a drag.
         EXPECT_GT(f.Router()->TapCooldown(), 0.0f);
       },
       {}},
      {"a cut-scene or the rapid-tap block raises nothing but starts the cooldown",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         f.Collider("king", "King", 0);
         Cutscene::isUsing = true;
         f.Tap();
         Cutscene::isUsing = false;
         f.Tap();  // inside the cooldown
         // The wait outlasts the 0.4 s cooldown, so only the block timer can silence the third
         // tap, and the cooldown found running at the end must have been started by that tap.
         f.Wait(0.5);
         RapidTapFix::tapBlockTimer = 1.0f;
         f.Tap();
         RapidTapFix::tapBlockTimer = 0.0f;
         EXPECT_GT(f.Router()->TapCooldown(), 0.0f);
       },
       {}},
      {"a second finger lifted while the first stays down: no tap, but the cooldown starts",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         f.Collider("king", "King", 0);
         f.Press(CENTRE, 0);
         f.Press(CENTRE + glm::vec2(10, 0), 1);
         f.Release(CENTRE + glm::vec2(10, 0), 1);
         // Lifting the second finger starts the cooldown while finger 0 is still down, and that
         // cooldown then swallows the first finger's own release.
         EXPECT_GT(f.Router()->TapCooldown(), 0.0f);
         f.Release(CENTRE, 0);  // inside the cooldown
       },
       {}},
      {"handler tags reach their owner through Tap_Parent_Object, or nothing",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         GameObject* owner = f.E().CreateObject("reviewman");
         auto* review = owner->AddComponent<ReviewUnit>();
         GameObject* bubble = f.Collider("bubble", "ReviewmanBubble", 0);
         bubble->AddComponent<Tap_Parent_Object>(owner);
         f.Collider("orphan", "NewWorker", 0, {3, 0, 0});
         f.Tap();
         // No logged event belongs to this tag, so the disabled ReviewUnit on the owner is the
         // proof that the tap travelled from the bubble through its link.
         EXPECT_FALSE(review->Enabled());
         f.Wait(0.5);
         f.Tap(CENTRE + glm::vec2(600, 0));  // over the orphan recruit: nothing but onAnyTap
       },
       {"any", "any"}},
      {"the upgrade tag reaches the building from the building itself and from its bubble",
       [](TouchTapTest& t) {
         auto& f = static_cast<TouchTapTable&>(t);
         GameObject* house = f.Collider("house", "HouseHealingUpgradeBubble", 0);
         // The house has no Tap_Parent_Object, so here the receiver has to be found on the tapped
         // object itself.
         auto* answer = house->AddComponent<Counted_Receiver>();
         f.Tap();
         EXPECT_EQ(answer->taps, 1) << "the building itself";
         f.Wait(0.5);
         GameObject* bubble = f.Collider("bubble", "HouseHealingUpgradeBubble", 0, {6, 0, 0});
         bubble->AddComponent<Tap_Parent_Object>(house);
         // 600 pixels are 6 units, well clear of the house's sphere. The count can reach 2 only
         // through the bubble's link to the same receiver.
         f.Tap(CENTRE + glm::vec2(600, 0));
         EXPECT_EQ(answer->taps, 2);
       },
       {"any", "any"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own engine, camera and router.
    TouchTapTable fresh;
    c.act(fresh);
    // Only the log of the case's own fixture is compared; whatever the surrounding fixture hears
    // goes into its separate log.
    EXPECT_EQ(fresh.Log(), c.expected);
  }
}

TEST_F(TouchTapTest, OnAnyTapCarriesTheWorldPointUnderTheFinger) {
  // At 0.01 units per pixel, 100 pixels right is x = 1 and 200 pixels less in y is z = 2: screen y
  // runs against world z.
  Tap(CENTRE + glm::vec2(100, -200));
  ASSERT_EQ(log_, (std::vector<std::string>{"any"}));
  EXPECT_NEAR(lastWorld_.x, 1.0f, 1e-4f);
  EXPECT_NEAR(lastWorld_.z, 2.0f, 1e-4f);
}

TEST_F(TouchTapTest, ATapUnderAnOpenPanelReachesNothing) {
  GameObject* canvas = engine_->CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* surface = engine_->CreateObject("MapSurface", canvas);
  RectTransform::Of(*surface)->Stretch();
  // The image is invisible, yet it still takes touches for the map, as the second tap shows.
  surface->AddComponent<Image>()->color.a = 0.0f;
  auto* router = surface->AddComponent<Touch_Tap>();
  // Two routers would both raise the same static events. After this router_ must not be used, so
  // the test reads the local router instead.
  Destroy(&router_->gameObject());  // the surface's router replaces the bare one
  GameObject* panel = engine_->CreateObject("Panel", canvas);
  // The panel is 400 pixels square around the screen centre and is created after the surface, so
  // it lies between the finger and the map.
  RectTransform::Of(*panel)->Place({0.5f, 0.5f}, {0, 0}, {400, 400});
  panel->AddComponent<Image>();
  Collider("king", "King");
  StepFrames(1);
  Tap();
  EXPECT_TRUE(log_.empty());
  // A cooldown of zero shows that the covered tap was not counted at all, which is why the next
  // tap works without a wait.
  EXPECT_EQ(router->TapCooldown(), 0.0f);
  panel->SetActive(false);
  Tap();
  EXPECT_EQ(log_, (std::vector<std::string>{"King:king", "any"}));
}

TEST_F(TouchTapTest, PressFeedbackPlaysForOneFingerOnly) {
  engine_->CreateObject("TemplateHolder")->AddComponent<TemplateHolder>();
  GameObject* board = Collider("board", "AutoBattler");
  StepFrames(1);
  auto* feedback = board->AddComponent<ButtonFeedback>();
  Press();
  ASSERT_NE(feedback->Animator(), nullptr);
  EXPECT_TRUE(feedback->Animator()->GetBool("onButton"));
  EXPECT_TRUE(feedback->Animator()->Enabled());
  Release();  // the template holder lets the pressed button go
  EXPECT_FALSE(feedback->Animator()->GetBool("onButton"));
  StepSeconds(0.4);
  EXPECT_FALSE(feedback->Animator()->Enabled());
  // 300 pixels are 3 units, outside the board's radius of 1, so this finger presses nothing and
  // merely counts as being down.
  Press(CENTRE + glm::vec2(300, 0), 1);
  Press(CENTRE, 0);  // a second finger is already down
  EXPECT_FALSE(feedback->Animator()->GetBool("onButton"));
}

}  // namespace
}  // namespace thornveil
