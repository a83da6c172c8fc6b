/*
 * Runs workers frame by frame and checks how they walk, claim and carry dropped piles, and how
 * they work out action time, damage and status. A bare fixture serves movement and claims, a
 * second adds a save, a king, pop-ups and a tree for whole carrying trips, and a third adds
 * settings, a database and a save for computed values. On a trip a claimed pile has a unit
 * reserved as the walk starts; the unit is then picked up, taken to the unload point and added to
 * the floor amount and the pile counters. Some of this state is global: the carrying fixture
 * clears the save pointer when it ends, and the third clears the animator graphs and the reorder
 * flag.
 */
#include "game/units/Worker.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/BossDebuff.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/Pooling.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/hunting/Hunter.hpp"
#include "game/king/King.hpp"
#include "game/museum/BossPieceInventory.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/panels/Unload_Pop_Up.hpp"
#include "game/presentation/bubbles/XActionBubble.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Animation.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Movement.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/ResourceDropPile.hpp"
#include "game/world/ResourceDropPilePooling.hpp"
#include "game/world/ResourceDropPooling.hpp"
#include "game/world/ResourceDropSpawner.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using DataPtr = ResourceDropController::DataPtr;

class WorkerTest : public testing::EngineTest {
 protected:
  // The speed of 2 units a second is what the times in these tests are worked out from: half a
  // second of walking covers one unit.
  Worker* MakeWorker(glm::vec3 at) {
    auto* o = GameObject::Create("Worker");
    o->transform().SetPosition(at);
    o->AddComponent<Object_Movement>()->moveSpeed = 2.0f;
    return o->AddComponent<Worker>();
  }
};

// The hand-in point lies dropOffDistance short of the king on the line toward the worker (to
// the next 1 % of the way); a worker already closer hands in at the world origin.
TEST_F(WorkerTest, TheUnloadPointLiesDropOffDistanceShortOfTheKingElseAtTheOrigin) {
  auto* holder = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
  auto settings = std::make_shared<Game_Settings>();
  settings->dropOffDistance = 3.0f;
  holder->GameSetting = settings;
  StepFrames(1);
  Worker* worker = MakeWorker({6, 0, 12});
  EXPECT_EQ(worker->GetUnloadPosition(), glm::vec3(0.0f)) << "no king: the world origin";
  GameObject::Create("King")->AddComponent<King>()->transform().SetPosition({2, 0, 4});

  // The first three points are 10 units from the king at (2, 0, 4), the third of them on a
  // diagonal of 6 and 8. The last two are 1 unit away, inside the distance of 3, and so give the
  // origin.
  struct Case {
    glm::vec3 at;
    bool atOrigin;
  } cases[] = {{{12, 0, 4}, false}, {{2, 0, -6}, false}, {{8, 0, 12}, false}, {{3, 0, 4}, true}, {{2, 0, 5}, true}};
  for (const auto& c : cases) {
    worker->transform().SetPosition(c.at);
    glm::vec3 unload = worker->GetUnloadPosition();
    if (c.atOrigin) {
      EXPECT_EQ(unload, glm::vec3(0.0f)) << c.at.x << "," << c.at.z;
      continue;
    }
    const glm::vec3 king(2, 0, 4);
    float d = glm::distance(unload, king);
    EXPECT_GE(d, 3.0f) << c.at.x << "," << c.at.z;
    // The point is found in steps of 1 % of the way, so it can overshoot by one step at most: from
    // 10 units away that is 0.1, and the result lies between 3.0 and 3.1 from the king. The last
    // term is room for float rounding.
    EXPECT_LE(d, 3.0f + 0.01f * glm::distance(c.at, king) + 1e-4f) << c.at.x << "," << c.at.z;
    // On the segment between the worker and the king.
    EXPECT_NEAR(glm::distance(c.at, unload) + d, glm::distance(c.at, king), 1e-3f);
  }
  worker->transform().SetPosition({12, 0, 4});
  glm::vec3 unload = worker->GetUnloadPosition();
  EXPECT_GE(unload.x - 2.0f, 3.0f);
  EXPECT_LE(unload.x - 2.0f, 3.1f);
}

TEST_F(WorkerTest, AMoveStopsShortOfItsPointAndCallsBackWithTheWorkerOnce) {
  Worker* worker = MakeWorker({0, 0, 0});
  std::vector<Worker*> arrivals;
  // Stopping 0.5 short of 4 leaves 3.5 units to walk, which takes 1.75 s at 2 units a second.
  // After 1.5 s the worker is at about 3.0 and nothing has been called; after 1.8 s it has
  // arrived.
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
  // The callback does not run from inside the order itself, even when the worker is already close
  // enough. The caller can finish its own work before the arrival is reported.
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
  // Half a second at 2 units a second is 1 unit, and the three seconds after the stop add nothing
  // to it.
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
  // Lays one unit for the given node at (x, 0, 1). The piles differ in node and in x, so the claim
  // can be checked by node and by order alone.
  auto lay = [&](Object_Resources* node, float x) {
    return ResourceDropSpawner::Spawn(1, 1, &wood, nullptr, node, spots, nullptr, nullptr, {}, {x, 0, 1}, nullptr,
                                      false);
  };
  auto first = lay(tree, 1);
  auto other = lay(bush, 2);
  auto second = lay(tree, 3);
  auto taken = lay(tree, 4);
  // Setting the pile's worker by hand is all it takes to mark it as claimed; the mate itself has
  // no part in the drop.
  taken->worker = mate;

  worker->ObjectCommand()->Move({0, 0, 10}, nullptr, 0.1f);
  StepSeconds(0.5);
  worker->OnResourceDropped(tree, true);
  // By now the worker has walked about 1 unit along z, and the piles also lie at z = 1. Walking to
  // the first pile therefore changes x and leaves z as it is, while going on with the old order
  // would add about 0.4 to z.
  const float stoppedAt = worker->transform().Position().z;
  StepSeconds(0.2);
  // Off to its first pile, level with it: no farther along its old walk.
  EXPECT_NEAR(worker->transform().Position().z, stoppedAt, 1e-3f) << "it leaves its walk to carry";
  EXPECT_EQ(worker->PickupDatas(), (std::vector<ResourceDropController::DataPtr>{first, second}));
  EXPECT_EQ(first->worker.Get(), worker);
  EXPECT_EQ(taken->worker.Get(), mate);
  EXPECT_FALSE(other->worker);
  worker->OnResourceDropped(tree, false);
  EXPECT_EQ(worker->PickupDatas().size(), 2u) << "a pile is claimed once";
  // The second argument is the worker that made the kill. It is the mate here, so this worker's
  // list stays as it was although the last flag is the one that made it claim before.
  worker->OnBeastDropped(nullptr, mate, true);
  EXPECT_EQ(worker->PickupDatas().size(), 2u) << "a beast's piles go to the worker that killed it";

  // Fully reserved piles leave the list once nobody is on the way to them.
  worker->StopAllWork();
  EXPECT_EQ(first->pickupAmount, 0) << "a stopped walk gives its unit back";
  // A pile whose reserved amount equals its quantity has nothing left to take. Both piles are
  // brought to that state, but the second has a worker on its way, so the first leaves the list
  // and the second stays.
  first->pickupAmount = first->quantity;
  second->pickupAmount = second->quantity;
  second->workers.emplace_back(mate);
  worker->CheckPickUpStatus();
  EXPECT_EQ(worker->PickupDatas(), (std::vector<ResourceDropController::DataPtr>{second}));
}

TEST_F(WorkerTest, ACutsceneWorkerStartsEmptyIdleAndAtItsSpeed) {
  Worker* worker = MakeWorker({0, 0, 0});
  // The worker is given a load and a busy state first, so that the checks below show the set-up
  // clearing them and not just the values of a new worker.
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
  // A delivery returns the whole load, 1 + 2 = 3, and empties the inventory in the same call, so a
  // second one returns 0 and cannot count the load twice.
  EXPECT_EQ(worker->ObjectInventory()->Delivery(), 3);
  EXPECT_EQ(worker->ObjectInventory()->Delivery(), 0);
}

// ---- carrying ----

// A world scene's drops, a king at the origin, an unload pop-up pool and a fast woodcutter near
// a tree; dropOffDistance 0 unless a test sets it.
class WorkerCarryTest : public testing::EngineTest {
 protected:
  // The save is set before the holder and the other objects are made, and set again after the
  // first frame. Everything the tests read afterwards, such as floor amounts, counters and rows,
  // comes from save_.
  WorkerCarryTest() {
    save_.InitializeWorldData(0, 0);
    SaveStatic::SetSave(&save_);
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    // A multiplier of 1 keeps a loaded worker at its normal speed, so the time limits in the tests
    // hold for both ways of a trip.
    holder_->GameSetting->gameSettingData.workerCarrySpeedMultiplier = 1.0f;
    ResourceDropController::Build();
    king_ = GameObject::Create("King")->AddComponent<King>();
    // The pop-up copies get a real text object, because the tests tell a minus-one from other
    // pop-ups by reading its text.
    TemplateLibrary::Register("carry_popup", [](GameObject& o) {
      auto* content = o.AddComponent<World_Pop_Up_Content>();
      content->_amountText = GameObject::Create("Text", &o)->AddComponent<Text>();
    });
    popUps_ = GameObject::Create("UnloadPopUp")->AddComponent<Unload_Pop_Up>();
    popUps_->popUpTemplate = std::make_shared<Template>(Template{"carry_popup", nullptr});
    wood_ = Record(Resources_Drop_Data::Drop_Type::wood, CurrencyType::Wood);
    auto* tree = GameObject::Create("Tree");
    tree->transform().SetPosition(TREE);
    tree_ = tree->AddComponent<Object_Resources>();
    worker_ = MakeCarrier({4, 0, 5});
    StepFrames(1);
    // The holder starts with a save of its own; the tests read theirs.
    SaveStatic::SetSave(&save_);
  }
  // The static pointer refers to a member of this fixture, so it has to be cleared before the save
  // is destroyed; otherwise the next test would start with a dangling pointer.
  ~WorkerCarryTest() override { SaveStatic::SetSave(nullptr); }

  // Piles are given plain pointers to these records. Each record has its own allocation, so a
  // pointer stays valid when the vector grows, and the records live as long as the fixture.
  Resources_Drop_Data* Record(Resources_Drop_Data::Drop_Type type, CurrencyType currency) {
    auto& record = records_.emplace_back(std::make_unique<Resources_Drop_Data>());
    record->uid = "DROP";
    record->drop_Type = type;
    record->currency_Type = currency;
    return record.get();
  }
  Worker* MakeCarrier(glm::vec3 at) {
    auto* o = GameObject::Create("Carrier");
    o->transform().SetPosition(at);
    o->AddComponent<Object_Movement>()->moveSpeed = 8.0f;
    // The plate starts switched off and hangs under the carrier, so a plate seen showing later was
    // switched on by the carrying itself.
    auto* plateObject = GameObject::Create("Plate", o, false);
    auto* plate = o->AddComponent<Object_Plate>();
    plate->objPlate = plateObject;
    plate->spriteRenderer = GameObject::Create("Sprite", plateObject)->AddComponent<SpriteRenderer>("");
    auto* worker = o->AddComponent<Worker>();
    // Room for one unit makes every trip carry exactly one, which is what the tests count: six
    // units are six trips and six steps of the floor amount.
    worker->ObjectInventory()->ResetInventory(1);
    return worker;
  }
  // The node's stage drop of amount, hit by worker, on free ground beside the tree.
  int Drop(int amount, Worker* hitter, const Resources_Drop_Data* record = nullptr) {
    // Returns the number of piles laid, not the units: an amount of 6 gives 2, a pile of five and
    // a single. The last argument accepts every spot, so the ground never turns a pile away.
    return ResourceDropSpawner::DropPiles(tree_, TREE, amount, record ? record : wood_, hitter, spots_, {}, false,
                                          [](glm::vec3) { return true; });
  }
  DataPtr Pile(int amount, glm::vec3 at, const Resources_Drop_Data* record = nullptr,
               const BossPieceData::Data* bossPiece = nullptr) {
    // Lays one pile at an exact point, with the world's floor drop helper so that an ordinary drop
    // also gets its row in the save. Nobody is told of it: the test has to set the pile's worker
    // and call AddPickUpNode before anyone walks to it.
    return ResourceDropSpawner::Spawn(0, amount, record ? record : wood_, nullptr, tree_, spots_, nullptr,
                                      ResourceDropSpawner::CurrentFloorDropHelper(), at, at, bossPiece, false);
  }
  Save::Data& World() { return *save_.GetWorldData(0); }
  int Floor(CurrencyType currency) { return World().inventory.Store(currency)->onTheFloorAmount; }
  const std::vector<DataPtr>& Registry() { return ResourceDropController::Instance->Datas(); }
  // Reads the pop-ups in use at this moment, leaving out empty handles. A pop-up that has gone
  // back is no longer in the result, so the number of texts can fall as well as rise.
  std::vector<std::string> PopUpTexts() {
    std::vector<std::string> out;
    for (const auto& h : popUps_->UsingPopUps())
      if (h) out.push_back(h->_amountText->text());
    return out;
  }
  bool Idle(Worker* w) {
    // All three conditions are needed. Between two trips the hands are empty while the list still
    // holds piles, and on the way to the king the load is what shows that the worker is busy.
    return w->PickupDatas().empty() && !w->PickupData() && w->ObjectInventory()->currentResources == 0;
  }
  // Steps until every worker has its hands free, at most limit seconds.
  void StepUntilDone(std::initializer_list<Worker*> workers, double limit = 30.0) {
    // A frame is a sixtieth of a second, so the limit of 30 means 1800 frames. Running into the
    // limit is not reported here; the tests have to check the result themselves.
    for (int frame = 0; frame < limit * 60; ++frame) {
      // The step comes before the check, so at least one frame runs even if every worker is idle
      // at the start.
      StepFrames(1);
      if (std::all_of(workers.begin(), workers.end(), [&](Worker* w) { return Idle(w); })) return;
    }
  }

  static constexpr glm::vec3 TREE{6.0f, 0.0f, 6.0f};
  Save save_;
  Scriptable_Object_Holder* holder_ = nullptr;
  King* king_ = nullptr;
  Unload_Pop_Up* popUps_ = nullptr;
  std::vector<std::unique_ptr<Resources_Drop_Data>> records_;
  Resources_Drop_Data* wood_ = nullptr;
  Object_Resources* tree_ = nullptr;
  Worker* worker_ = nullptr;
  std::vector<glm::vec3> spots_;
};

// Six wood are a pile of five with its bubble and one single drop: six trips of one unit,
// the bubble counting down, the pile gone at its fifth pickup, the floor and the wood counter
// six higher and no floor row left.
TEST_F(WorkerCarryTest, AStageOfSixWoodIsCarriedOneUnitATripToTheFloorAtTheThrone) {
  ASSERT_EQ(Drop(6, worker_), 2);
  const DataPtr pile = Registry()[0];
  ASSERT_EQ(pile->quantity, 5);
  auto* heap = dynamic_cast<ResourceDropPile*>(pile->resourceDrop.Get());
  ASSERT_NE(heap, nullptr);
  ASSERT_TRUE(heap->_xActionBubble);
  GameObject* heapObject = &heap->gameObject();
  EXPECT_EQ(pile->pickupAmount, 1) << "the walk reserves its unit as it sets out";

  std::vector<std::string> bubble{heap->_xActionBubble->ProgressionText()->text()};
  std::vector<int> floorSteps;
  int lastFloor = 0, carriedFrames = 0;
  bool pileLeftRegistryAtFifth = false;
  // Watches the whole job frame by frame and ends when the worker is idle and no pile is
  // registered. The 40 seconds are an upper limit, so a worker that gets stuck fails the checks
  // below and does not hang the test.
  for (int frame = 0; frame < 60 * 40 && !(Idle(worker_) && Registry().empty()); ++frame) {
    StepFrames(1);
    const std::string shown = heap->_xActionBubble->ProgressionText()->text();
    // A new text is noted just when it differs from the last one and while the pile is still
    // showing. What the bubble says after the pile is switched off is not part of the countdown
    // from 5 to 1.
    if (heapObject->ActiveSelf() && shown != bubble.back()) bubble.push_back(shown);
    const int floor = Floor(CurrencyType::Wood);
    // Keeps the size of each rise, not just the total, so that two units handed in at once would
    // show as a 2 in the list.
    if (floor != lastFloor) floorSteps.push_back(floor - lastFloor);
    lastFloor = floor;
    if (worker_->ObjectInventory()->currentResources > 0) {
      ++carriedFrames;
      EXPECT_LE(worker_->ObjectInventory()->currentResources, 1);
      EXPECT_TRUE(worker_->ObjectPlate()->IsPlateShowing());
    }
    // Four hand-ins and a unit in the hands mean that the fifth pickup has just happened. The one
    // pile still registered is then the single drop, since the worker empties the pile of five
    // before going to it.
    if (floorSteps.size() == 4 && worker_->ObjectInventory()->currentResources == 1)
      pileLeftRegistryAtFifth = Registry().size() == 1 && !heapObject->ActiveSelf();
  }
  EXPECT_EQ(bubble, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_EQ(floorSteps, std::vector<int>(6, 1)) << "one unit a trip";
  EXPECT_GT(carriedFrames, 0);
  EXPECT_TRUE(pileLeftRegistryAtFifth) << "the fifth pickup switches the pile off and lists it no more";
  EXPECT_EQ(Floor(CurrencyType::Wood), 6);
  EXPECT_EQ(World().save_Piles.wood, 6);
  EXPECT_TRUE(World().floorDropHelper.datas.empty());
  EXPECT_TRUE(Registry().empty());
  EXPECT_TRUE(Idle(worker_));
  EXPECT_FALSE(worker_->ObjectPlate()->IsPlateShowing());
  // Back in their pools, the records cleaned up.
  EXPECT_FALSE(heapObject->ActiveSelf());
  // The test's own shared pointer keeps the record readable after the registry has let go of it,
  // so its reset quantity can still be checked.
  EXPECT_EQ(pile->quantity, 0);
  for (auto* pool :
       std::initializer_list<Pooling*>{ResourceDropPilePooling::Instance.Get(), ResourceDropPooling::Instance.Get()})
    EXPECT_TRUE(pool->UsingObjects().empty());
}

// The minus-one shows over a pile of several units each time one is taken, never over a single.
TEST_F(WorkerCarryTest, OnlyAPileOfSeveralShowsTheMinusOne) {
  struct Case {
    int amount;
    int minusOnes;
  };
  // The loop below ends at the first pickup, so the pile of three is expected to show one
  // minus-one and not three.
  for (Case c : {Case{1, 0}, Case{3, 1}}) {
    SCOPED_TRACE(c.amount);
    const DataPtr pile = Pile(c.amount, {4, 0, 4});
    pile->worker = worker_;
    worker_->AddPickUpNode(pile);
    int minusOnes = 0;
    std::size_t seen = 0;
    for (int frame = 0; frame < 60 * 3 && worker_->ObjectInventory()->currentResources == 0; ++frame) {
      StepFrames(1);
      const auto texts = PopUpTexts();
      // Looks at the texts added since the last frame, because a pop-up stays in use for several
      // frames and would otherwise be counted again on each of them.
      for (std::size_t i = seen; i < texts.size(); ++i) minusOnes += texts[i] == "-1";
      seen = texts.size();
    }
    EXPECT_EQ(worker_->ObjectInventory()->currentResources, 1);
    EXPECT_EQ(minusOnes, c.minusOnes);
    if (c.amount == 1) {
      EXPECT_FALSE(pile->resourceDrop->gameObject().ActiveSelf()) << "a single goes at its pickup";
    }
    // The rest of the pile is carried and the pop-ups get time to run out before the next case.
    // That case counts from zero again, so a minus-one left over from this one would be added to
    // it.
    StepUntilDone({worker_});
    worker_->TransferDelivery(true);
    StepSeconds(1.5);
  }
}

// Two workers on one pile of three each reserve a unit as they set out; the pile is switched
// off only when the last of them arrives, and every unit reaches the floor.
TEST_F(WorkerCarryTest, TwoWorkersOnAPileOfThreeReserveAUnitEachAndThePileGoesWithTheLast) {
  // The mate starts about 15 units from the pile and the other worker 1 unit from it. At 8 units a
  // second the mate needs nearly two seconds, so the first worker reaches the pile well before it.
  Worker* mate = MakeCarrier({-10, 0, 6});
  StepFrames(1);
  const DataPtr pile = Pile(3, {5, 0, 5});
  GameObject* pileObject = &pile->resourceDrop->gameObject();
  pile->worker = worker_;
  worker_->AddPickUpNode(pile);
  EXPECT_EQ(pile->pickupAmount, 1);
  // The pile is claimed by the first worker, yet the mate may join it. The claim is a single
  // worker, while the list of walkers and the reserved amount grow with each one that sets out.
  mate->AddPickUpNode(pile);
  EXPECT_EQ(pile->pickupAmount, 2);
  EXPECT_EQ(pile->workers.size(), 2u);

  bool offBeforeLast = false;
  for (int frame = 0; frame < 60 * 20 && !(Idle(worker_) && Idle(mate)); ++frame) {
    StepFrames(1);
    // Checked after every frame, since the state at the end cannot tell whether the pile was
    // switched off too early.
    if (!pileObject->ActiveSelf() && !pile->workers.empty()) offBeforeLast = true;
  }
  EXPECT_FALSE(offBeforeLast) << "the pile stays while a worker is on the way to it";
  EXPECT_FALSE(pileObject->ActiveSelf());
  EXPECT_EQ(Floor(CurrencyType::Wood), 3);
  EXPECT_TRUE(World().floorDropHelper.datas.empty());
  EXPECT_TRUE(Registry().empty());
  EXPECT_TRUE(ResourceDropPooling::Instance->UsingObjects().empty());
}

// The unload point lies on the line to the king, dropOffDistance (to the next 1 %) short of him;
// a worker already that close hands in at the world origin.
TEST_F(WorkerCarryTest, TheUnloadPointStopsDropOffDistanceShortOfTheKing) {
  king_->transform().SetPosition({2, 0, 2});
  holder_->GameSetting->dropOffDistance = 3.0f;
  struct Case {
    glm::vec3 worker;
    float minDistance, maxDistance;
    bool atOrigin;
  };
  // The first two workers stand 10 units from the king, where a step of 1 % is 0.1 and the point
  // lies 3.0 to 3.1 short of him. The third stands 1 unit away.
  for (Case c :
       {Case{{12, 0, 2}, 3.0f, 3.1f, false}, Case{{2, 0, -8}, 3.0f, 3.1f, false}, Case{{3, 0, 2}, 0, 0, true}}) {
    worker_->transform().SetPosition(c.worker);
    const glm::vec3 unload = worker_->GetUnloadPosition();
    if (c.atOrigin) {
      EXPECT_EQ(unload, glm::vec3(0.0f));
      continue;
    }
    const glm::vec3 king = king_->transform().Position();
    EXPECT_GE(glm::distance(unload, king), c.minDistance);
    EXPECT_LE(glm::distance(unload, king), c.maxDistance);
    // On the segment between the two.
    EXPECT_NEAR(glm::distance(c.worker, unload) + glm::distance(unload, king), glm::distance(c.worker, king), 1e-3f);
  }
}

// What one hand-in counts: the pile counter of the kind (pumpkins count as carrots), none for
// gems and chests; the floor takes every currency the inventory stores.
TEST_F(WorkerCarryTest, AHandInRaisesThePileCounterOfItsKind) {
  using T = Resources_Drop_Data::Drop_Type;
  struct Case {
    T type;
    CurrencyType currency;
    // A pointer to the counter that should rise by one. Null stands for a kind that has no
    // counter, and then all the counters are expected to stay as they were.
    int Save_Piles::*counter;
  };
  const Case cases[] = {
      {T::pumpkin, CurrencyType::Food, &Save_Piles::carrot}, {T::carrot, CurrencyType::Food, &Save_Piles::carrot},
      {T::tomato, CurrencyType::Food, &Save_Piles::tomato},  {T::meat, CurrencyType::Food, &Save_Piles::meat},
      {T::stone, CurrencyType::Stone, &Save_Piles::stone},   {T::copper, CurrencyType::Marble, &Save_Piles::copper},
      {T::bean, CurrencyType::Bean, &Save_Piles::bean},      {T::gem, CurrencyType::Gem, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The cases run one after another in the same world and the counters add up, so each case
    // compares with a copy taken just before its own hand-in.
    const Save_Piles before = World().save_Piles;
    auto floorOf = [&] {
      const auto* store = World().inventory.Store(c.currency);
      // A currency without a store in the inventory gives -1, and the floor check below is then
      // skipped. An amount of 0 is a real value and is still checked.
      return store ? store->onTheFloorAmount : -1;
    };
    const int floorBefore = floorOf();
    const DataPtr pile = Pile(1, {4, 0, 4}, Record(c.type, c.currency));
    pile->worker = worker_;
    worker_->AddPickUpNode(pile);
    StepUntilDone({worker_}, 10.0);
    ASSERT_TRUE(Idle(worker_));
    Save_Piles expected = before;
    // Raises the one expected counter. Comparing all seven afterwards also catches a unit that was
    // counted under a second kind as well.
    if (c.counter) expected.*(c.counter) += 1;
    const Save_Piles& after = World().save_Piles;
    EXPECT_EQ(after.tomato, expected.tomato);
    EXPECT_EQ(after.carrot, expected.carrot);
    EXPECT_EQ(after.meat, expected.meat);
    EXPECT_EQ(after.stone, expected.stone);
    EXPECT_EQ(after.wood, expected.wood);
    EXPECT_EQ(after.copper, expected.copper);
    EXPECT_EQ(after.bean, expected.bean);
    if (floorBefore >= 0) {
      EXPECT_EQ(floorOf(), floorBefore + 1);
    }
  }
}

// A boss-piece chest has no floor row; its carrier takes it to the museum's door and the piece
// is reported delivered.
TEST_F(WorkerCarryTest, ABossPieceChestGoesToTheMuseumsDoorAndIsReportedDelivered) {
  auto* museum = GameObject::Create("Museum")->AddComponent<Museum>();
  GameObject* door = GameObject::Create("Door");
  door->transform().SetPosition({-6, 0, 9});
  museum->deliveryPosition = door;
  // The piece's row is put into the save first with the same uid as the chest's piece; the hand-in
  // is expected to mark this row as delivered.
  save_.bossPieceInventory.deliveryDatas.push_back({"BOSS_PIECE_1", false, 0});
  int chestsAdded = 0;
  auto added = BossPieceInventory::onBossChestAdd.Subscribe([&] { ++chestsAdded; });
  BossPieceData::Data piece;
  piece.uid = "BOSS_PIECE_1";
  const DataPtr chest =
      Pile(1, {4, 0, 4}, Record(Resources_Drop_Data::Drop_Type::bossChest, CurrencyType::None), &piece);
  EXPECT_TRUE(World().floorDropHelper.datas.empty());
  chest->worker = worker_;
  worker_->AddPickUpNode(chest);
  StepUntilDone({worker_}, 10.0);
  ASSERT_TRUE(Idle(worker_));
  // The king stands at the origin, well away from this door, so the carrier's last position shows
  // which of the two places it handed in at.
  EXPECT_LE(glm::distance(worker_->transform().Position(), door->transform().Position()), 0.2f);
  EXPECT_TRUE(save_.bossPieceInventory.deliveryDatas[0].isDeliveried);
  EXPECT_EQ(chestsAdded, 1);
  const auto texts = PopUpTexts();
  EXPECT_TRUE(texts.empty()) << "a chest shows no pop-up";
}

// A hunter still fighting gives its reserved unit back and leaves the pile until its group's
// job ends; a carrier whose walk a new order stopped gives it back too. Both carry every unit
// later and every pile returns to its pool.
TEST_F(WorkerCarryTest, AWalkEndedShortOfItsPileGivesItsUnitBack) {
  auto* o = GameObject::Create("Hunter");
  o->transform().SetPosition({3, 0, 3});
  o->AddComponent<Object_Movement>()->moveSpeed = 8.0f;
  auto* hunter = o->AddComponent<Worker>();
  hunter->classes = worker_group::Classes::Hunter;
  hunter->ObjectInventory()->ResetInventory(1);
  // Its fighting unit is still on a live boar.
  Beast_Data boarData;
  // Ten hit points let the boar stay alive through the first half of the test and fall to a single
  // blow of 10 later.
  boarData.hp = 10.0f;
  auto* body = GameObject::Create("Body", o)->AddComponent<Hunter>();
  body->Initialize(&boarData);
  hunter->worker_Hunter = body;
  auto* boar = GameObject::Create("Boar")->AddComponent<Beast>();
  boar->Initialize(&boarData);
  body->TargetEnemy = boar;
  StepFrames(1);
  const DataPtr meat = Pile(2, {5, 0, 3}, Record(Resources_Drop_Data::Drop_Type::meat, CurrencyType::Food));
  meat->worker = hunter;
  hunter->AddPickUpNode(meat);
  // The pile is 2 units away, a walk of a quarter of a second at 8 units a second. After two
  // seconds an untouched position means that the walk was held back, not that it was still under
  // way.
  StepSeconds(2.0);
  EXPECT_EQ(meat->pickupAmount, 0) << "the hunt still on: the unit is given back";
  EXPECT_TRUE(meat->workers.empty());
  EXPECT_EQ(hunter->transform().Position(), glm::vec3(3, 0, 3));

  // A new order stops the other's walk to its pile half way.
  const DataPtr wood = Pile(2, {-6, 0, 5});
  wood->worker = worker_;
  worker_->AddPickUpNode(wood);
  // The pile is 10 units away and 0.3 s covers about 2.4 of them, so the new order reaches the
  // worker while its unit is still reserved.
  StepSeconds(0.3);
  EXPECT_EQ(wood->pickupAmount, 1);
  worker_->ObjectCommand()->Move({4, 0, -4}, nullptr, 0.1f);
  StepFrames(1);
  EXPECT_EQ(wood->pickupAmount, 0) << "the order takes the walk and the unit goes back";
  EXPECT_TRUE(wood->workers.empty());
  // The unit has already gone back with the order. Stopping again must not give it back a second
  // time, which would take the reserved amount below zero.
  worker_->StopAllWork();
  EXPECT_EQ(wood->pickupAmount, 0);

  // The boar falls, and the job's end sends both to their piles again.
  boar->TakeDamage(nullptr, 10.0f, nullptr, nullptr, 0);
  // Neither worker goes back to its pile by itself after the walk was broken off. The piles are
  // still in their lists, and this call starts the walks again from there.
  hunter->WalkToDropItems();
  worker_->WalkToDropItems();
  StepUntilDone({hunter, worker_});
  EXPECT_TRUE(Idle(hunter));
  EXPECT_TRUE(Idle(worker_));
  EXPECT_EQ(Floor(CurrencyType::Food), 2);
  EXPECT_EQ(Floor(CurrencyType::Wood), 2);
  EXPECT_TRUE(Registry().empty());
  EXPECT_TRUE(World().floorDropHelper.datas.empty());
  EXPECT_TRUE(ResourceDropPooling::Instance->UsingObjects().empty());
}

// Hurt while carrying from a pile of five with a single claimed too: the unit reaches the floor at
// once, the list empties, the pile's row keeps the four still lying there and the single's row
// stays; the next drop of the node claims them again.
TEST_F(WorkerCarryTest, AHurtCarrierHandsInAtOnceAndLeavesTheRestOnTheirRows) {
  ASSERT_EQ(Drop(6, worker_), 2);
  const DataPtr pile = Registry()[0];
  const DataPtr single = Registry()[1];
  // Runs up to the first pickup and no further, so the worker is hurt with one unit in its hands
  // and four still in the pile.
  for (int frame = 0; frame < 60 * 5 && worker_->ObjectInventory()->currentResources == 0; ++frame) StepFrames(1);
  ASSERT_EQ(worker_->ObjectInventory()->currentResources, 1);
  EXPECT_EQ(worker_->PickupDatas().size(), 2u);

  worker_->TransferDelivery(true);
  EXPECT_EQ(Floor(CurrencyType::Wood), 1);
  EXPECT_TRUE(worker_->PickupDatas().empty());
  EXPECT_EQ(worker_->ObjectInventory()->currentResources, 0);
  // A reference to the live list, so the checks after later steps see the current rows. The first
  // row is down to 5 - 1 = 4, because the unit in the hands has left the ground, and the single
  // still has its 1.
  auto& rows = World().floorDropHelper.datas;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].uid, pile->UID());
  EXPECT_EQ(rows[0].amount, 4);
  EXPECT_EQ(rows[1].amount, 1);
  EXPECT_FALSE(pile->worker);
  EXPECT_FALSE(single->worker);
  StepSeconds(2.0);
  EXPECT_EQ(rows[0].amount, 4) << "nothing more leaves the pile while nobody carries";

  // The node's next drop claims the lying units with the new pile.
  Drop(1, worker_);
  // The two piles left lying and the new one make three. Their units are 4 + 1 + 1 = 6, and with
  // the one handed in earlier the floor reaches 7.
  EXPECT_EQ(worker_->PickupDatas().size(), 3u);
  StepUntilDone({worker_});
  EXPECT_EQ(Floor(CurrencyType::Wood), 7);
  EXPECT_TRUE(rows.empty());
  EXPECT_TRUE(Registry().empty());
}

// A worker on a holder with tuning values, a database and a save of world 0; its action clip
// length is chosen per worker.
class WorkerFigureTest : public testing::EngineTest {
 protected:
  // The holder and the fixture share the settings and the database, so a test can change a value
  // after the set-up and the workers read the new one.
  WorkerFigureTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    settings_ = std::make_shared<Game_Settings>();
    holder_->GameSetting = settings_;
    db_ = std::make_shared<Game_Database>();
    holder_->GameDatabase = db_;
    testing::GiveNewSave(*holder_, [this] { StepFrames(1); });
  }
  Save& save() { return holder_->Save(); }
  // The registered graphs and the reorder flag are global. Without the reset, a later test would
  // find this one's clips and could take busy workers as free.
  ~WorkerFigureTest() override {
    AnimatorGraph::Reset();
    Scene_Modes::isReorderNow = false;
  }

  Worker* MakeWorker(float actionClip, worker_group::Classes c = worker_group::Classes::Woodcutter) {
    // Each worker registers its own graph under a new key, so workers with different clip lengths
    // can live in the same test without replacing each other's clips.
    std::string key = "clip_" + std::to_string(++graphs_);
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Idle", 1.0f, true);
    graph->AddState("Walk", 1.0f, true);
    graph->AddState("Action", actionClip);
    AnimatorGraph::Register(key, graph);
    auto* o = GameObject::Create("Worker");
    auto* worker = o->AddComponent<Worker>();
    o->AddComponent<Worker_Movement>();
    auto* animation = o->AddComponent<Worker_Animation>();
    animation->animator = o->AddComponent<Animator>();
    // The animation gets its animator and its worker before the controller is set up, so both
    // links are in place when the set-up runs.
    animation->worker = worker;
    animation->Setup(std::make_shared<AnimatorController>(AnimatorController{key}));
    worker->classes = c;
    return worker;
  }
  Save_Workers::Data Record(bool isAdvanced, bool isHero) {
    Save_Workers::Data d;
    d.isAdvanced = isAdvanced;
    d.isHero = isHero;
    return d;
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  std::shared_ptr<Game_Settings> settings_;
  std::shared_ptr<Game_Database> db_;
  int graphs_ = 0;
};

TEST_F(WorkerFigureTest, ActionSpeedFollowsTheClipTheFightersAttackSpeedAndTheGroupsPenaltyRow) {
  EXPECT_FLOAT_EQ(MakeWorker(2.0f)->ActionSpeed(), 2.0f) << "a plain worker swings its clip";

  struct Case {
    // For a clip of one second, an aspd of 2 gives half a second and 0.5 gives three. Zero and
    // negative values are not used at all, and the clip keeps its one second.
    float aspd, seconds;
  } cases[] = {{0.5f, 3.0f}, {2.0f, 0.5f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {-1.0f, 1.0f}};
  for (const auto& c : cases) {
    Worker* fighter = MakeWorker(1.0f);
    auto* sense = fighter->gameObject().AddComponent<WorkerSense>();
    sense->isAutoBattler = true;
    sense->aspd = c.aspd;
    fighter->_workerSense = sense;
    EXPECT_FLOAT_EQ(fighter->ActionSpeed(), c.seconds) << "aspd " << c.aspd;
  }

  // The penalty comes from the row a step above the group's fill, not the row at it.
  Stamina_List table;
  Stamina_List::Data spent, fresh;
  spent.percent = 0.5f;
  spent.attackSpeedPenalty = 0.9f;
  fresh.percent = 1.0f;
  fresh.attackSpeedPenalty = 0.5f;
  table.datas = {fresh, spent};  // full first, as the sheet lists them
  auto* group = GameObject::Create("Group")->AddComponent<Worker_Group>();
  // A fill of 0.4 falls in the row that reaches up to 0.5, and the row above it has a penalty of
  // 0.5. The 2 s clip then takes 2 * (1 + 0.5) = 3 s; the penalty of 0.9 in the row itself would
  // give 3.8 s. The group keeps pointers into this table, so the table has to stay in place while
  // the group uses it.
  group->RefreshStaminaData(table, 0.4f);
  Worker* tired = MakeWorker(2.0f);
  tired->workerGroup = group;
  ASSERT_EQ(group->_staminaData, &table.datas[1]);
  ASSERT_EQ(group->_staminaDataPreviously, &table.datas[0]);
  EXPECT_FLOAT_EQ(tired->ActionSpeed(), 3.0f);
}

TEST_F(WorkerFigureTest, TheHeroTierValueRisesOnlyForAClassWithItsRapidAttackOn) {
  auto& g = settings_->gameSettingData;
  // The rapid attack raises the hero value by its own share: 0.4 * 1.5 = 0.6, so the woodcutter's
  // 2 s clip takes 2 / 1.6 = 1.25 s. The farmer's switch is off and it stays at 0.4. A record that
  // is both advanced and hero counts as advanced and gets 0.2.
  g.heroWorkerAttackSpeedIncreasePercent = 0.4f;
  g.heroWorkerRapidAttackAttackSpeedIncreasePercent = 0.5f;
  g.advancedWorkerAttackSpeedIncreasePercent = 0.2f;
  g.isHeroWoodcutterRapidAttack = true;
  g.isHeroFarmerRapidAttack = false;
  using C = worker_group::Classes;
  struct Case {
    C classes;
    bool advanced, hero;
    float tier;
  } cases[] = {
      {C::Woodcutter, false, true, 0.4f * 1.5f},
      {C::Farmer, false, true, 0.4f},
      {C::Woodcutter, true, true, 0.2f},
      {C::Woodcutter, false, false, 0.0f},
  };
  for (const auto& c : cases) {
    Worker* w = MakeWorker(2.0f, c.classes);
    w->SaveData(Record(c.advanced, c.hero));
    EXPECT_FLOAT_EQ(w->GetAttackSpeedWorkerTierBuffValue(), c.tier) << static_cast<int>(c.classes);
    EXPECT_FLOAT_EQ(w->ActionSpeed(), 2.0f / (1.0f + c.tier)) << static_cast<int>(c.classes);
  }
}

TEST_F(WorkerFigureTest, DamageTakesTheHeroChargeRaiseTheMapRateAndTheBossCutButNeverHeals) {
  auto& g = settings_->gameSettingData;
  // The hero share and the charge share multiply: the miner deals 1 * (1 + 1) * (1 + 0.5) = 3. The
  // farmer stays at 2 even with its switch on.
  g.heroWorkerDamageIncreasePercent = 1.0f;
  g.heroWorkerChargeAttackDamageIncreasePercent = 0.5f;
  g.isHeroFarmerChargeAttack = true;
  g.isHeroMinerChargeAttack = true;
  using C = worker_group::Classes;
  struct Case {
    C classes;
    bool hero;
    float mapRate, bossCut, damage;
  } cases[] = {
      {C::Farmer, true, 0.0f, 0.0f, 2.0f},  // farmers have no charge raise
      {C::Miner, true, 0.0f, 0.0f, 3.0f},       {C::Woodcutter, false, 0.2f, 0.0f, 0.8f},
      {C::Woodcutter, false, 0.9f, 0.3f, 0.0f}, {C::Woodcutter, false, 0.5f, 0.25f, 0.25f},
  };
  for (const auto& c : cases) {
    // The rate is set before the worker is made, because a worker keeps the first rate it reads.
    // The map rate and the boss cut are added up before they are taken off: 0.5 and 0.25 leave
    // 0.25, and 0.9 and 0.3 would leave less than nothing, so the damage stops at 0.
    db_->mapDamageRates = {c.mapRate};
    Worker* w = MakeWorker(1.0f, c.classes);
    w->SaveData(Record(false, c.hero));
    auto* zone = GameObject::Create("Zone")->AddComponent<BossDebuff>();
    zone->Setup({BossDebuffType::damageReduction}, {c.bossCut});
    zone->OnWorkerEnter(w);
    EXPECT_FLOAT_EQ(w->Damage(), c.damage) << static_cast<int>(c.classes) << " rate " << c.mapRate;
  }

  // A world the rate table does not reach takes no cut, and the rate is read once.
  db_->mapDamageRates = {0.2f};
  // World 2 needs a third entry and the table has one, so no cut applies. When the table grows to
  // reach it with 0.5, this worker still deals 1.0, because the earlier read is kept.
  save().currentWorld = 2;
  Worker* far = MakeWorker(1.0f);
  EXPECT_FLOAT_EQ(far->Damage(), 1.0f);
  db_->mapDamageRates = {0.2f, 0.2f, 0.5f};
  EXPECT_FLOAT_EQ(far->Damage(), 1.0f);
  EXPECT_EQ(far->mapDamageAdjustmentReads, 1);
}

TEST_F(WorkerFigureTest, ADinoGathererWorksAsItsOverlayClassButStaysItsOwnClass) {
  using C = worker_group::Classes;
  // The overlay counts when it is switched on and names a class. A Null overlay falls back to the
  // worker's own class, and an overlay that is switched off is ignored whatever it names.
  struct Case {
    bool isUsing;
    C overlay, classes;
  } cases[] = {
      {true, C::Woodcutter, C::Woodcutter}, {true, C::Null, C::DinoGatherer}, {false, C::Miner, C::DinoGatherer}};
  for (const auto& c : cases) {
    Worker* dino = MakeWorker(1.0f, C::DinoGatherer);
    Save_Workers::Data d;
    d.worker_Group_Type = C::DinoGatherer;
    d.isUsingOverlayClasses = c.isUsing;
    d.overlayClasses = c.overlay;
    dino->SaveData(d);
    EXPECT_EQ(dino->Classes(), c.classes);
    EXPECT_EQ(dino->PureClasses(), C::DinoGatherer);
    EXPECT_TRUE(dino->IsDinoWorkers());
  }
}

// The worker follows its record in the save by uid, so a list that grows never leaves it reading
// a moved row.
TEST_F(WorkerFigureTest, AnAttachedRecordIsTheSavesRowEvenAfterTheListGrows) {
  // A reference to the list itself and not to a row: it stays valid when the rows move, so list[0]
  // can still be used after the growth.
  auto& list = save().GetWorldData(0)->save_Workers.datas;
  Save_Workers::Data d = Record(false, false);
  d.uid = "WORKER_1";
  list.push_back(d);
  Worker* w = MakeWorker(1.0f);
  w->SaveData(d);
  // Adding 38 rows makes the list move its storage, which would leave a pointer taken at the time
  // of attaching pointing at freed memory.
  for (int i = 2; i < 40; ++i) {
    Save_Workers::Data more;
    more.uid = "WORKER_" + std::to_string(i);
    list.push_back(more);
  }
  // Checked in both directions: a change to the row shows on the worker, and a change made through
  // the worker lands in the row. A private copy would fail one or the other.
  list[0].isHero = true;
  EXPECT_TRUE(w->IsHero());
  w->SaveData()->isHurt = true;
  EXPECT_TRUE(list[0].isHurt);
}

TEST_F(WorkerFigureTest, BossZonesHandTheirListsOverAndLeavingClearsThem) {
  Worker* w = MakeWorker(1.0f);
  auto* movement = w->gameObject().GetComponent<Worker_Movement>();
  auto* a = GameObject::Create("ZoneA")->AddComponent<BossDebuff>();
  // Types and values are matched by position: the move speed cut is 0.3 and the damage cut is 0.2,
  // which gives the damage of 0.8 below.
  a->Setup({BossDebuffType::moveSpeedReduction, BossDebuffType::damageReduction}, {0.3f, 0.2f});
  auto* b = GameObject::Create("ZoneB")->AddComponent<BossDebuff>();
  b->Setup({BossDebuffType::attackSpeedReduction}, {0.5f});

  a->OnWorkerEnter(w);
  EXPECT_TRUE(w->IsDebuff());
  EXPECT_FLOAT_EQ(w->GetMovementSpeedBossDebuffValue(), 0.3f);
  EXPECT_TRUE(movement->IsBossDebuffed());
  EXPECT_FLOAT_EQ(w->Damage(), 0.8f);
  a->OnWorkerExit(w);
  EXPECT_TRUE(w->BossDebuffTypes().empty());
  EXPECT_TRUE(w->BossDebuffValues().empty());
  EXPECT_FALSE(movement->IsBossDebuffed());
  EXPECT_FLOAT_EQ(w->GetMovementSpeedBossDebuffValue(), 0.0f);

  a->OnWorkerEnter(w);
  // Entering a second zone replaces the worker's lists and does not add to them, so the move speed
  // cut of the first zone is gone although the worker has not left it.
  b->OnWorkerEnter(w);
  EXPECT_EQ(w->BossDebuffTypes(), (std::vector<BossDebuffType>{BossDebuffType::attackSpeedReduction}));
  EXPECT_FLOAT_EQ(w->GetAttackSpeedBossDebuffValue(), 0.5f);
  EXPECT_FLOAT_EQ(w->GetMovementSpeedBossDebuffValue(), 0.0f);
  a->OnWorkerExit(w);
  EXPECT_FALSE(w->IsDebuff()) << "leaving either zone clears both";

  // The boss goes while the worker stands in its zone.
  b->OnWorkerEnter(w);
  // No exit is reported when a zone is destroyed with a worker inside, so its end has to clear the
  // lists by itself. Damage and action time are then back to the plain 1.0.
  engine::Destroy(&b->gameObject());
  StepFrames(1);
  EXPECT_FALSE(w->IsDebuff());
  EXPECT_FLOAT_EQ(w->Damage(), 1.0f);
  EXPECT_FLOAT_EQ(w->ActionSpeed(), 1.0f);
}

TEST_F(WorkerFigureTest, AWorkerIsFinishedOnlyIdleEmptyStillAndOutOfTheHouse) {
  Worker* w = MakeWorker(1.0f);
  auto* hurt = w->gameObject().AddComponent<Worker_Hurt>();
  EXPECT_TRUE(w->IsOrderFinished());
  hurt->temporaryHealTimer = 5.0f;
  EXPECT_FALSE(w->IsOrderFinished()) << "resting in a house";
  // Leaving out the movement check does not leave out the rest: a worker resting in a house still
  // counts as busy.
  EXPECT_FALSE(w->IsOrderFinishedWithoutMoveCheck(false));
  hurt->temporaryHealTimer = 0.0f;
  w->ObjectState()->CurrentState(Object_State::State::Action);
  EXPECT_FALSE(w->IsOrderFinished());

  // The worker is still in its Action state here. With the flag on, the call with false skips that
  // state and reports the worker as free, while the call with true still looks at it. The
  // fixture's end switches the flag off again.
  Scene_Modes::isReorderNow = true;
  EXPECT_TRUE(w->IsOrderFinishedWithoutMoveCheck(false)) << "the after-load replay takes every worker as free";
  EXPECT_FALSE(w->IsOrderFinishedWithoutMoveCheck(true));
}

TEST_F(WorkerFigureTest, AnInitialiseDelayKeepsTheWorkerOffTheUnitLayerUntilItEnds) {
  // Two different layer numbers, so that the checks can tell a worker still waiting from one that
  // has been released.
  holder_->DefaultLayer = 1;
  holder_->WorldUnitLayer = 9;
  Worker* w = MakeWorker(1.0f);
  auto* body = GameObject::Create("Body", &w->gameObject())->AddComponent<SpriteRenderer>();
  auto* shadow = GameObject::Create("Shadow", &w->gameObject())->AddComponent<SpriteRenderer>();
  w->spriteRenderer = body;
  w->spriteRendererShadow = shadow;
  // The delay is the 3.0 in this call. The checks after 2.9 s and 3.1 s stand on either side of
  // it, and the body and its shadow have to change together.
  w->Initialize(nullptr, worker_group::Classes::Woodcutter, 2.0f, nullptr, worker_group::SubClasses::None, 3.0f,
                nullptr);
  EXPECT_EQ(w->ObjectInventory()->maxInventory, Worker::MAX_INVENTORY);
  StepSeconds(2.9);
  EXPECT_EQ(body->gameObject().Layer(), 1);
  EXPECT_EQ(shadow->gameObject().Layer(), 1);
  StepSeconds(0.2);
  EXPECT_EQ(body->gameObject().Layer(), 9);
  EXPECT_EQ(shadow->gameObject().Layer(), 9);
}

TEST_F(WorkerFigureTest, ReachingTheTargetRunsTheWalkToTheKingFirstThenTheWalkAwayAndClearsBoth) {
  Worker* w = MakeWorker(1.0f);
  Worker* partner = MakeWorker(1.0f);
  std::vector<std::string> calls;
  // The call just stores the action with its partner; it runs when the worker reaches its target,
  // and the partner is handed to it then. The walk away is stored separately, so both can be
  // waiting at once.
  w->WanderingToKing([&](Worker* self, Worker* mate) { calls.push_back(self == w && mate == partner ? "king" : "?"); },
                     Deck_Data::Step{}, partner, nullptr);
  w->WanderingToNowhere([&](Worker* self) { calls.push_back(self == w ? "away" : "?"); }, glm::vec3(0.05f, 0, 0));
  w->ReachTarget(w);
  EXPECT_EQ(calls, (std::vector<std::string>{"king", "away"}));
  // Both actions are cleared when they run, so a second arrival calls nothing and the list stays
  // at two.
  w->ReachTarget(w);
  EXPECT_EQ(calls.size(), 2u) << "each action runs once";
}
// The caster buffs kept on the record run down on the worker even when no other effect wakes it,
// and the visual goes off only once neither kind is left.
TEST_F(WorkerFigureTest, SavedCasterBuffsRunDownAndTheVisualGoesOffWhenNoneIsLeft) {
  using B = WorkerBuffsInventory::BuffType;
  Worker* w = MakeWorker(1.0f);
  Save_Workers::Data d;
  // The two buffs end a second apart. At 1.1 s the speed buff is over and the damage buff holds
  // the visual on; at 2.1 s both are gone and the visual goes off once.
  d.workerBuffsInventory.datas = {{B::BuffCasterSpeed, 1.0f}, {B::BuffCasterDamage, 2.0f}};
  w->SaveData(d);
  w->SetEnabled(true);
  // Asking with None means a buff of either kind, so it holds until the last one ends.
  EXPECT_TRUE(w->IsBuffCasterBuffed(B::None));
  StepSeconds(1.1);
  EXPECT_FALSE(w->IsBuffCasterBuffed(B::BuffCasterSpeed));
  EXPECT_TRUE(w->IsBuffCasterBuffed(B::BuffCasterDamage));
  EXPECT_EQ(w->buffCasterVisualOffCount, 0);
  StepSeconds(1.0);
  EXPECT_FALSE(w->IsBuffCasterBuffed(B::None));
  EXPECT_EQ(w->buffCasterVisualOffCount, 1);
}

TEST_F(WorkerFigureTest, AWorkerTiresWithItsGroupsColouredBandUnlessItIsAWanderer) {
  Stamina_List table;
  Stamina_List::Data spent, fresh;
  spent.percent = 0.3f;
  spent.isColorChange = true;
  fresh.percent = 1.0f;
  table.datas = {fresh, spent};
  auto* group = GameObject::Create("Group")->AddComponent<Worker_Group>();
  Worker* w = MakeWorker(1.0f);
  w->workerGroup = group;
  // A fill of 0.9 falls in the upper row, which has no colour change, so the worker does not tire.
  // The later fill of 0.2 falls in the row up to 0.3, which has one.
  group->RefreshStaminaData(table, 0.9f);
  w->TiredStatusChecking();
  // No record was attached to this worker, yet it has one of its own to write the tired mark to.
  EXPECT_FALSE(w->SaveData()->isTire);
  group->RefreshStaminaData(table, 0.2f);
  // The wanderer is tried with the low fill already in place, so it is the flag alone that keeps
  // it from tiring. Clearing the flag and checking again with the same fill tires it.
  w->isWanderingWorker = true;
  w->TiredStatusChecking();
  EXPECT_FALSE(w->SaveData()->isTire);
  w->isWanderingWorker = false;
  w->TiredStatusChecking();
  EXPECT_TRUE(w->SaveData()->isTire);
}

}  // namespace
}  // namespace thornveil
