/*
 * Spawns workers and visitors from their registered templates and checks that the assembled parts
 * work together. A move order drives the movement, which sets the animation key, which picks the
 * animator state and in the end the frames in the draw list. The animator graphs are registered by
 * name before a unit is given a controller that names one. Time advances only through the frame
 * and second steps, so each check reads the state reached by then.
 */
#include "game/units/Unit_Templates.hpp"

#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Visibility.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerCollider.hpp"
#include "game/units/Worker_Explorer.hpp"
#include "game/units/Worker_Movement.hpp"
#include "game/units/Worker_Tick.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class UnitTemplatesTest : public testing::EngineTest {
 protected:
  UnitTemplatesTest() {
    // The workers' culling draws and animates what the main camera sees.
    Visibility::Attach(*engine_);
    CreateMainCamera(10, 1000, 2000);
    Unit_Templates::RegisterTemplates();
    // Two looping states are enough here: key 0 leads to Idle and key 1 to Walk. They carry no
    // frames, so this graph serves checks on state names, not on drawn sprites.
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Idle", 1.0f, true);
    graph->AddState("Walk", 0.8f, true);
    graph->AddTransition({"key", 0, "Idle"});
    graph->AddTransition({"key", 1, "Walk"});
    AnimatorGraph::Register("test_unit", graph);
  }
  ~UnitTemplatesTest() override {
    // Undoes the constructor's registration and attachment, so the next test starts without them.
    TemplateLibrary::Reset();
    Visibility::Detach(*engine_);
  }

  // A unit of the template at the origin, its state machine given the test controller.
  Base_Object* Spawn(const char* key) {
    // Only the key is filled in, so the unit has to come from what RegisterTemplates put into the
    // library.
    Template t{key, nullptr};
    GameObject* o = TemplateLibrary::Instantiate(&t);
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and callers get null to check.
    EXPECT_NE(o, nullptr) << key;
    if (!o) return nullptr;
    auto* unit = o->GetComponent<Base_Object>();
    // The controller is set before the first frame, so the unit never steps without its state
    // machine.
    unit->ObjectAnimation()->Setup(std::make_shared<AnimatorController>(AnimatorController{"test_unit"}));
    StepFrames(1);
    return unit;
  }
};

TEST_F(UnitTemplatesTest, EachUnitWalksToItsTargetFacingItsWayAndShowingItsWalk) {
  for (const char* key : {Unit_Templates::WORKER_TEMPLATE, Unit_Templates::VISITOR_TEMPLATE}) {
    SCOPED_TRACE(key);
    Base_Object* unit = Spawn(key);
    ASSERT_NE(unit, nullptr);
    Object_Movement* movement = unit->ObjectMovement();
    ASSERT_NE(movement, nullptr);
    ASSERT_NE(unit->ObjectFacing(), nullptr);
    ASSERT_NE(unit->ObjectPlate(), nullptr);
    EXPECT_FALSE(unit->ObjectPlate()->IsPlateShowing()) << "the plate starts hidden";

    bool arrived = false;
    // Four units at speed 2 take about two seconds. Ten frames in, the unit is still walking, and
    // the 2.5 seconds after that are enough to arrive.
    movement->moveSpeed = 2.0f;
    movement->Move(
        {-4, 0, 0}, [&](Worker*) { arrived = true; }, 0.1f);
    StepFrames(10);
    EXPECT_EQ(unit->ObjectAnimation()->Key(), 1);
    EXPECT_EQ(unit->ObjectAnimation()->GetAnimator()->CurrentState(), "Walk");
    EXPECT_EQ(unit->ObjectFacing()->IsFlipX(), true) << "a body drawn facing right turns to the left";
    StepSeconds(2.5);
    EXPECT_TRUE(arrived);
    // The move may end up to 0.1 short of the target, as its last argument allows; the extra 0.01
    // absorbs rounding.
    EXPECT_NEAR(unit->transform().Position().x, -4.0f, 0.11f);
    EXPECT_EQ(unit->ObjectAnimation()->Key(), 0);
    EXPECT_EQ(unit->ObjectState()->CurrentState(), Object_State::State::Idle);
    // The unit is removed and a frame stepped so that the visitor's pass begins without the worker
    // at the origin.
    Destroy(&unit->gameObject());
    StepFrames(1);
  }
}

// The window draws a unit's body with the frames of its state: standing, then walking, then
// standing again, as the draw list records them.
TEST_F(UnitTemplatesTest, TheDrawnBodyShowsTheFramesOfTheUnitsState) {
  // This graph has its own name and carries frames. The unit is built by hand below because Spawn
  // would give it the frameless one.
  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState("Idle", 1.0f, true).frames = {"units/test_framed/Idle_0"};
  graph->AddState("Walk", 0.8f, true).frames = {"units/test_framed/Walk_0", "units/test_framed/Walk_1"};
  graph->AddTransition({"key", 0, "Idle"});
  graph->AddTransition({"key", 1, "Walk"});
  AnimatorGraph::Register("test_framed", graph);
  Template t{Unit_Templates::WORKER_TEMPLATE, nullptr};
  GameObject* o = TemplateLibrary::Instantiate(&t);
  ASSERT_NE(o, nullptr);
  auto* unit = o->GetComponent<Base_Object>();
  unit->ObjectAnimation()->Setup(std::make_shared<AnimatorController>(AnimatorController{"test_framed"}));
  StepFrames(2);
  Camera* camera = engine_->FindObjectsOfType<Camera>().front();
  auto body = [&] {
    std::vector<std::pair<std::string, int>> shown;
    // Finding the prefix at position 0 means the key starts with it, which leaves out whatever
    // else the camera draws.
    for (auto& item : DrawList::Build(*engine_, *camera))
      if (item.spriteKey.rfind("units/test_framed/", 0) == 0) shown.emplace_back(item.spriteKey, item.frame);
    return shown;
  };
  using Shown = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(body(), (Shown{{"units/test_framed/Idle_0", 0}}));
  unit->ObjectMovement()->moveSpeed = 2.0f;
  // No callback is needed; the return to the Idle frame shows the arrival.
  unit->ObjectMovement()->Move({-3, 0, 0}, nullptr, 0.1f);
  StepFrames(6);
  EXPECT_EQ(body(), (Shown{{"units/test_framed/Walk_0", 0}}));
  // Walk spreads two frames over 0.8 seconds, 0.4 each. A few frames in, the first is shown, and
  // 0.4 seconds later the loop is in its second half.
  StepSeconds(0.4);
  EXPECT_EQ(body(), (Shown{{"units/test_framed/Walk_1", 1}}));
  StepSeconds(2.0);  // arrived, in sight
  EXPECT_EQ(body(), (Shown{{"units/test_framed/Idle_0", 0}}));
}

TEST_F(UnitTemplatesTest, AWorkerCarriesItsOwnPartsAndATriggerThatNamesIt) {
  // The cast gives null both for a failed spawn and for a unit that is not a Worker, so one check
  // covers the two.
  auto* worker = dynamic_cast<Worker*>(Spawn(Unit_Templates::WORKER_TEMPLATE));
  ASSERT_NE(worker, nullptr);
  EXPECT_NE(dynamic_cast<Worker_Movement*>(worker->ObjectMovement()), nullptr);
  ASSERT_NE(worker->worker_Tick.Get(), nullptr);
  EXPECT_EQ(worker->worker_Tick.Get(), worker->gameObject().GetComponent<Worker_Tick>());
  ASSERT_NE(worker->worker_Explorer.Get(), nullptr);
  EXPECT_FALSE(worker->worker_Explorer->IsUsing());
  EXPECT_NE(worker->GetAnimationSfxEvent(), nullptr);
  EXPECT_NE(worker->WorkerHurt(), nullptr);
  EXPECT_NE(worker->GetWorkerHitHelper(), nullptr);
  EXPECT_FALSE(worker->IsHurt());
  ASSERT_NE(worker->ScalerTransform(), nullptr);
  ASSERT_NE(worker->GetBouncyAttack(), nullptr);
  ASSERT_NE(worker->ObjectAnimation()->Pivot(), nullptr);
  // The chain is unit, scaler, pivot: scaling the middle object carries the pivot along, while
  // moving the pivot leaves the scaler alone.
  EXPECT_EQ(worker->ObjectAnimation()->Pivot()->Parent(), worker->ScalerTransform())
      << "a lunge and a bounce move different objects";
  EXPECT_EQ(worker->ScalerTransform()->Parent(), &worker->gameObject());

  // Passing true includes inactive children, so a second collider that is switched off would be
  // counted too.
  auto colliders = worker->gameObject().GetComponentsInChildren<WorkerCollider>(true);
  ASSERT_EQ(colliders.size(), 1u);
  EXPECT_EQ(colliders[0]->GetWorker(), worker);
  // The collider can name a worker or a beast; on a worker the beast side must stay null.
  EXPECT_EQ(colliders[0]->GetBeast(), nullptr);
  EXPECT_EQ(colliders[0]->gameObject().Layer(), Unit_Templates::COLLIDER_LAYER);
  auto* sphere = colliders[0]->gameObject().GetComponent<SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_TRUE(sphere->IsTrigger());

  Base_Object* visitor = Spawn(Unit_Templates::VISITOR_TEMPLATE);
  // Here null is the wanted result: a visitor has the shared unit parts but is no Worker, and so
  // carries no worker collider either.
  EXPECT_EQ(dynamic_cast<Worker*>(visitor), nullptr);
  EXPECT_TRUE(visitor->gameObject().GetComponentsInChildren<WorkerCollider>(true).empty());
}

}  // namespace
}  // namespace thornveil
