#include "game/units/Worker.hpp"

#include <gtest/gtest.h>

#include "game/data/Resources_Drop_Data.hpp"
#include "game/king/King.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/ResourceDropSpawner.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class WorkerTest : public testing::EngineTest {
 protected:
  Worker* MakeWorker(glm::vec3 at) {
    auto* o = GameObject::Create("Worker");
    o->transform().SetPosition(at);
    o->AddComponent<Object_Movement>()->moveSpeed = 2.0f;
    return o->AddComponent<Worker>();
  }
};

TEST_F(WorkerTest, TheUnloadPointLiesThreeShortOfTheKingOnTheWorkersSide) {
  Worker* worker = MakeWorker({6, 0, 12});
  EXPECT_EQ(worker->GetUnloadPosition(), glm::vec3(6, 0, 12)) << "no king: where it stands";
  GameObject::Create("King")->AddComponent<King>()->transform().SetPosition({0, 0, 4});
  glm::vec3 unload = worker->GetUnloadPosition();
  EXPECT_NEAR(glm::distance(unload, glm::vec3(0, 0, 4)), Worker::UNLOAD_DISTANCE_FROM_KING, 1e-4f);
  EXPECT_NEAR(unload.x, 1.8f, 1e-4f);
  EXPECT_NEAR(unload.z, 6.4f, 1e-4f);
  worker->transform().SetPosition({1, 0, 4});
  EXPECT_EQ(worker->GetUnloadPosition(), glm::vec3(1, 0, 4)) << "already that close";
}

TEST_F(WorkerTest, AMoveStopsShortOfItsPointAndCallsBackWithTheWorkerOnce) {
  Worker* worker = MakeWorker({0, 0, 0});
  std::vector<Worker*> arrivals;
  worker->ObjectCommand()->Move(
      {0, 0, 4}, [&](Worker* w) { arrivals.push_back(w); }, 0.5f);
  StepSeconds(1.5);
  EXPECT_TRUE(arrivals.empty());
  StepSeconds(0.3);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(arrivals[0], worker);
  // The walk ends on its first frame within the stop distance, at most one frame's step inside.
  const float oneFrame = 2.0f / 60.0f;
  EXPECT_LE(glm::distance(worker->transform().Position(), glm::vec3(0, 0, 4)), 0.5f);
  EXPECT_NEAR(worker->transform().Position().z, 3.5f, oneFrame + 1e-4f);
  const float stoppedAt = worker->transform().Position().z;
  StepSeconds(2.0);
  EXPECT_EQ(arrivals.size(), 1u);

  // Already within the stop distance: it arrives on its next frame without moving.
  worker->ObjectCommand()->Move(
      {0, 0, 3.6f}, [&](Worker* w) { arrivals.push_back(w); }, 0.5f);
  EXPECT_EQ(arrivals.size(), 1u);
  StepFrames(1);
  EXPECT_EQ(arrivals.size(), 2u);
  EXPECT_NEAR(worker->transform().Position().z, stoppedAt, 1e-4f);
}

TEST_F(WorkerTest, StoppingAllWorkDropsTheWalkAndItsCallback) {
  Worker* worker = MakeWorker({0, 0, 0});
  int arrivals = 0;
  worker->ObjectCommand()->Move(
      {0, 0, 4}, [&](Worker*) { ++arrivals; }, 0.1f);
  StepSeconds(0.5);
  worker->StopAllWork();
  StepSeconds(3.0);
  EXPECT_EQ(arrivals, 0);
  EXPECT_NEAR(worker->transform().Position().z, 1.0f, 0.05f);
}

// The hitting worker leaves its walk for the piles its node dropped and claims every one that
// nobody holds yet, in the order they fell; piles of other nodes and claimed ones stay.
TEST_F(WorkerTest, AWorkerClaimsTheUnclaimedPilesOfItsNodeInTheOrderTheyFell) {
  ResourceDropController::Build();
  Resources_Drop_Data wood;
  auto* tree = GameObject::Create("Tree")->AddComponent<Object_Resources>();
  auto* bush = GameObject::Create("Bush")->AddComponent<Object_Resources>();
  Worker* worker = MakeWorker({0, 0, 0});
  Worker* mate = MakeWorker({5, 0, 0});
  StepFrames(1);
  std::vector<glm::vec3> spots;
  auto lay = [&](Object_Resources* node, float x) {
    return ResourceDropSpawner::Spawn(1, 1, &wood, nullptr, node, spots, nullptr, nullptr, {}, {x, 0, 1}, nullptr,
                                      false);
  };
  auto first = lay(tree, 1);
  auto other = lay(bush, 2);
  auto second = lay(tree, 3);
  auto taken = lay(tree, 4);
  taken->worker = mate;

  worker->ObjectCommand()->Move({0, 0, 10}, nullptr, 0.1f);
  StepSeconds(0.5);
  worker->OnResourceDropped(tree, true);
  const float stoppedAt = worker->transform().Position().z;
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(worker->transform().Position().z, stoppedAt) << "it leaves its walk to carry";
  EXPECT_EQ(worker->PickupDatas(), (std::vector<ResourceDropController::DataPtr>{first, second}));
  EXPECT_EQ(first->worker.Get(), worker);
  EXPECT_EQ(taken->worker.Get(), mate);
  EXPECT_FALSE(other->worker);
  worker->OnResourceDropped(tree, false);
  EXPECT_EQ(worker->PickupDatas().size(), 2u) << "a pile is claimed once";
  worker->OnBeastDropped(nullptr, mate, true);
  EXPECT_EQ(worker->PickupDatas().size(), 2u) << "a beast's piles go to the worker that killed it";

  // Fully reserved piles leave the list once nobody is on the way to them.
  first->pickupAmount = first->quantity;
  second->pickupAmount = second->quantity;
  second->workers.emplace_back(mate);
  worker->CheckPickUpStatus();
  EXPECT_EQ(worker->PickupDatas(), (std::vector<ResourceDropController::DataPtr>{second}));
}

TEST_F(WorkerTest, ACutsceneWorkerStartsEmptyIdleAndAtItsSpeed) {
  Worker* worker = MakeWorker({0, 0, 0});
  worker->ObjectInventory()->StoreResource(4, CurrencyType::Wood);
  worker->ObjectState()->CurrentState(Object_State::State::Pick);
  worker->InitializeByCutscene(5.0f);
  EXPECT_EQ(worker->ObjectInventory()->currentResources, 0);
  EXPECT_EQ(worker->ObjectInventory()->maxInventory, Worker::CUTSCENE_CAPACITY);
  EXPECT_EQ(worker->ObjectState()->CurrentState(), Object_State::State::Idle);
  EXPECT_FLOAT_EQ(worker->gameObject().GetComponent<Object_Movement>()->moveSpeed, 5.0f);
  worker->InitializeByCutscene(0.0f);
  EXPECT_FLOAT_EQ(worker->gameObject().GetComponent<Object_Movement>()->moveSpeed, 5.0f) << "no speed keeps its own";

  worker->ObjectInventory()->StoreResource(1, CurrencyType::Food);
  worker->ObjectInventory()->StoreResource(2, CurrencyType::Food);
  EXPECT_EQ(worker->ObjectInventory()->Delivery(), 3);
  EXPECT_EQ(worker->ObjectInventory()->Delivery(), 0);
}

}  // namespace
}  // namespace thornveil
