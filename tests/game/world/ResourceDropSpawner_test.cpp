/*
 * Drives ResourceDropSpawner in a small scene with a node, a worker, object pools and a save.
 * DropPiles splits an amount into piles and asks a ground predicate about spots; each pile then
 * appears as a registry record, a saved floor row and a pooled object, and in the worker's pickup
 * list when a worker made the drop. Other tests call Spawn for a single pile or RandomDropPosition
 * for a spot alone. The fixture installs the save before building the controller and withdraws it
 * when the test ends.
 */
#include "game/world/ResourceDropSpawner.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/bubbles/XActionBubble.hpp"
#include "game/units/Worker.hpp"
#include "game/world/BonusDropParticlePooling.hpp"
#include "game/world/FloorDropHelper.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/ResourceDropPile.hpp"
#include "game/world/ResourceDropPileNoBubblePooling.hpp"
#include "game/world/ResourceDropPilePooling.hpp"
#include "game/world/ResourceDropPooling.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using DataPtr = ResourceDropController::DataPtr;

// Both fields get the same name, so a renderer's spriteKey can be compared with it directly.
engine::SpritePtr Sprite(const char* name) { return std::make_shared<engine::Sprite>(engine::Sprite{name, name}); }

// Looks only at objects the pool lists as in use and compares addresses, which tells from which
// pool a drop was taken.
bool Holds(const Pooling* pool, const GameObject* object) {
  const auto& using_ = pool->UsingObjects();
  return std::any_of(using_.begin(), using_.end(), [&](const Handle<GameObject>& h) { return h.Get() == object; });
}

class ResourceDropSpawnerTest : public testing::EngineTest {
 protected:
  ResourceDropSpawnerTest() {
    save_.InitializeWorldData(0, 0);
    SaveStatic::SetSave(&save_);
    ResourceDropController::Build();
    wood_.uid = "DROP_WOOD";
    wood_.currency_Type = CurrencyType::Wood;
    wood_.drop_Type = Resources_Drop_Data::Drop_Type::wood;
    wood_.icons.icon30px = Sprite("wood_30px");
    wood_.largePileSprite = Sprite("wood_pile_large");
    wood_.extraLargePileSprite = Sprite("wood_pile_extra_large");
    auto* tree = GameObject::Create("Tree");
    tree->transform().SetPosition(NODE);
    node_ = tree->AddComponent<Object_Resources>();
    worker_ = GameObject::Create("Woodcutter")->AddComponent<Worker>();
    StepFrames(1);
  }
  // SaveStatic holds a pointer to the member save_, so it is cleared here, before the members are
  // destroyed and while the base fixture has yet to shut down.
  ~ResourceDropSpawnerTest() override { SaveStatic::SetSave(nullptr); }

  // DropPiles is given no floor helper, so its rows are read back from world 0 of the save. Direct
  // Spawn calls are handed this same helper.
  FloorDropHelper& Floor() { return save_.GetWorldData(0)->floorDropHelper; }
  // The live list, which keeps growing during a test; a second drop has to be read from the size
  // noted before it.
  const std::vector<DataPtr>& Registry() { return ResourceDropController::Instance->Datas(); }
  // Every spot on the ground is free.
  static bool Free(glm::vec3) { return true; }

  static constexpr glm::vec3 NODE{4.0f, 0.0f, 6.0f};
  Save save_;
  Resources_Drop_Data wood_;
  Object_Resources* node_ = nullptr;
  Worker* worker_ = nullptr;
  // Spawn appends each landing spot here, so a test with several separate drops clears it in
  // between.
  std::vector<glm::vec3> dropPositions_;
};

// 47 gives two piles of 20 and leaves 7, which becomes a 5 and two singles. Registry, rows, told
// flags and pickup list must all keep this order, since the checks match them by index.
TEST_F(ResourceDropSpawnerTest, ADropOfFortySevenLaysTwoBigPilesAFiveAndTwoFallingSingles) {
  std::vector<bool> told;
  auto workerOwn = ResourceDropSpawner::onResourceDropped.Get();
  // The wrapper passes the call on to the handler it replaces; without that the worker would not
  // hear of the drop and the checks on its reserved unit and pickup list would lose their ground.
  ResourceDropSpawner::onResourceDropped = [&](Worker* w, Object_Resources* n, bool first) {
    EXPECT_EQ(w, worker_);
    EXPECT_EQ(n, node_);
    told.push_back(first);
    workerOwn(w, n, first);
  };
  std::vector<glm::vec3> spots;
  // Records every spot offered. Accepting all of them gives one call per pile, so spots[i] belongs
  // to pile i, and the size check must hold before the loop relies on it.
  auto ground = [&](glm::vec3 p) {
    spots.push_back(p);
    return true;
  };

  const int piles = ResourceDropSpawner::DropPiles(node_, NODE, 47, &wood_, worker_, dropPositions_, {}, false, ground);

  EXPECT_EQ(piles, 5);
  ASSERT_EQ(Registry().size(), 5u);
  ASSERT_EQ(spots.size(), 5u) << "a free mesh takes each pile's first candidate";
  const int quantities[] = {20, 20, 5, 1, 1};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const DataPtr& data = Registry()[i];
    EXPECT_EQ(data->quantity, quantities[i]);
    EXPECT_EQ(data->pickupAmount, i == 0 ? 1 : 0) << "the worker sets out for its first pile, one unit reserved";
    EXPECT_EQ(data->droppedPosition, spots[i]);
    EXPECT_EQ(data->objectResource.Get(), node_);
    EXPECT_EQ(data->worker.Get(), worker_) << "the hitting worker claims every pile";
    ASSERT_TRUE(data->resourceDrop);
    EXPECT_EQ(data->resourceDrop->DropPosition(), spots[i]);
    // True of heaps as well, although they already stand on their spots: they too become Idle only
    // as time passes.
    EXPECT_EQ(data->resourceDrop->DropState(), Resources_Drop::State::Dropping);
    EXPECT_EQ(data->resourceDrop->ResourcesDropData(), &wood_);
    // Compares each spot with all earlier ones, so every pair of piles is covered once.
    for (int j = 0; j < i; ++j) EXPECT_GE(glm::distance(spots[i], spots[j]), 1.0f) << j;
    // Each pile's saved row, in drop order.
    ASSERT_EQ(Floor().datas.size(), 5u);
    EXPECT_EQ(Floor().datas[i].uid, data->UID());
    EXPECT_EQ(Floor().datas[i].amount, quantities[i]);
    EXPECT_EQ(Floor().datas[i].currencyType, CurrencyType::Wood);
  }
  EXPECT_EQ(told, (std::vector<bool>{true, false, false, false, false}));
  ASSERT_EQ(worker_->PickupDatas().size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(worker_->PickupDatas()[i], Registry()[i]);

  // The first pile carries the amount bubble and the extra-large heap; the others none.
  auto* first = dynamic_cast<ResourceDropPile*>(Registry()[0]->resourceDrop.Get());
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Holds(ResourceDropPilePooling::Instance.Get(), &first->gameObject()));
  EXPECT_TRUE(first->IsUsingPile());
  EXPECT_FALSE(first->IsUsingPileNoBubble());
  // The bubble shows what this pile holds, not the 47 of the whole drop.
  EXPECT_EQ(first->_xActionBubble->ProgressionText()->text(), "20");
  EXPECT_EQ(first->_xActionBubble->ImgCostType()->sprite, wood_.icons.icon30px);
  EXPECT_EQ(first->_pileSpriteRenderer->spriteKey, "wood_pile_extra_large");
  EXPECT_EQ(first->transform().Position(), spots[0]) << "a pile appears where it lies";
  // The sprite follows the quantity: extra large for the second 20, large for the 5.
  const char* heaps[] = {"wood_pile_extra_large", "wood_pile_large"};
  for (int i : {1, 2}) {
    auto* pile = dynamic_cast<ResourceDropPile*>(Registry()[i]->resourceDrop.Get());
    ASSERT_NE(pile, nullptr);
    EXPECT_TRUE(Holds(ResourceDropPileNoBubblePooling::Instance.Get(), &pile->gameObject()));
    EXPECT_TRUE(pile->IsUsingPileNoBubble());
    EXPECT_EQ(pile->_pileSpriteRenderer->spriteKey, heaps[i - 1]);
  }
  // The singles leave the node and land on their spots, collectable once down.
  for (int i : {3, 4}) {
    Resources_Drop* single = Registry()[i]->resourceDrop.Get();
    EXPECT_EQ(dynamic_cast<ResourceDropPile*>(single), nullptr);
    EXPECT_TRUE(Holds(ResourceDropPooling::Instance.Get(), &single->gameObject()));
    EXPECT_FALSE(single->IsUsingPile());
    EXPECT_EQ(single->transform().Position(), NODE);
    EXPECT_EQ(single->spriteRenderer->spriteKey, "wood_30px");
  }
  // Halfway through the fall a single is at neither end. The further 0.6 seconds bring the total
  // to 1.1, by which time all five must be down.
  StepSeconds(0.5);
  Resources_Drop* falling = Registry()[3]->resourceDrop.Get();
  EXPECT_GT(glm::distance(falling->transform().Position(), NODE), 0.01f);
  EXPECT_GT(glm::distance(falling->transform().Position(), spots[3]), 0.01f);
  EXPECT_EQ(falling->DropState(), Resources_Drop::State::Dropping);
  StepSeconds(0.6);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    Resources_Drop* drop = Registry()[i]->resourceDrop.Get();
    EXPECT_EQ(drop->DropState(), Resources_Drop::State::Idle);
    // The singles arrive by movement, so a small tolerance is allowed here, while a heap's
    // position was compared exactly.
    EXPECT_NEAR(glm::distance(drop->transform().Position(), spots[i]), 0.0f, 1e-4f);
  }
}

TEST_F(ResourceDropSpawnerTest, SmallDropsFallAsSinglesAndAFirstPileOfFiveCarriesTheBubble) {
  struct Case {
    int amount;
    std::vector<int> quantities;
    std::vector<int> bubblePile;  // 1: from the bubble pool, 0: a single drop
  };
  // 6 yields a heap of 5 and a single, but exactly 5 falls as five singles with no heap at all.
  const Case cases[] = {
      {6, {5, 1}, {1, 0}},
      {5, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    // The first case leaves its two records registered, so the second case starts reading at index
    // 2.
    const std::size_t before = Registry().size();
    dropPositions_.clear();
    ResourceDropSpawner::DropPiles(node_, NODE, c.amount, &wood_, nullptr, dropPositions_, {}, false, Free);
    ASSERT_EQ(Registry().size() - before, c.quantities.size());
    for (std::size_t i = 0; i < c.quantities.size(); ++i) {
      const DataPtr& data = Registry()[before + i];
      EXPECT_EQ(data->quantity, c.quantities[i]);
      EXPECT_FALSE(data->worker) << "nobody claims a drop without a worker";
      GameObject* object = &data->resourceDrop->gameObject();
      // Both pools are checked, so a heap from the pool without bubbles would fail one of the two
      // lines whichever is expected.
      EXPECT_EQ(Holds(ResourceDropPilePooling::Instance.Get(), object), c.bubblePile[i] == 1);
      EXPECT_EQ(Holds(ResourceDropPooling::Instance.Get(), object), c.bubblePile[i] == 0);
    }
    if (c.amount == 6) {
      auto* pile = dynamic_cast<ResourceDropPile*>(Registry()[before]->resourceDrop.Get());
      EXPECT_EQ(pile->_xActionBubble->ProgressionText()->text(), "5");
      // With 5 units the first pile has a bubble but the large sprite, where a first pile of 20
      // has the extra-large one: the bubble goes with being first, the sprite with the quantity.
      EXPECT_EQ(pile->_pileSpriteRenderer->spriteKey, "wood_pile_large");
    }
  }
}

TEST_F(ResourceDropSpawnerTest, ABonusSingleCarriesTheSparkleAndAPoolThatGivesNothingLaysNothing) {
  DataPtr bonus = ResourceDropSpawner::Spawn(0, 1, &wood_, nullptr, node_, dropPositions_, nullptr, &Floor(), NODE,
                                             {5, 0, 6}, nullptr, true);
  ASSERT_NE(bonus, nullptr);
  GameObject* sparkle = bonus->BonusDropObject();
  ASSERT_NE(sparkle, nullptr);
  EXPECT_TRUE(Holds(BonusDropParticlePooling::Instance.Get(), sparkle));
  // As a child of the drop, the sparkle moves along with it.
  EXPECT_EQ(sparkle->Parent(), &bonus->resourceDrop->gameObject());
  // The landing spot is what gets recorded, not the node where the fall begins.
  EXPECT_EQ(dropPositions_, (std::vector<glm::vec3>{{5, 0, 6}}));

  // No pile pool in the scene: the pile is simply missing, with no record and no row.
  Destroy(&ResourceDropPilePooling::Instance->gameObject());
  StepFrames(1);
  const std::size_t rows = Floor().datas.size();
  // A heap of 20 cannot be made without its pool. The worker and floor are passed all the same, to
  // show that neither hears of a pile that failed: the registry keeps just the bonus drop.
  EXPECT_EQ(ResourceDropSpawner::Spawn(0, 20, &wood_, nullptr, node_, dropPositions_, worker_, &Floor(), NODE,
                                       {7, 0, 6}, nullptr, false),
            nullptr);
  EXPECT_EQ(Registry().size(), 1u);
  EXPECT_EQ(Floor().datas.size(), rows);
  EXPECT_TRUE(worker_->PickupDatas().empty());
}

TEST_F(ResourceDropSpawnerTest, AFreeGroundTakesTheFirstCandidateAndACrowdedOneWidensThenGivesUp) {
  // Without tuning data the offsets run from 0.15 to 0.5 on each axis.
  std::vector<glm::vec3> tried;
  const glm::vec3 center{10, 0, -3};
  // A fixed seed makes the draws the same on each run, including those of the crowded half below,
  // which continues the sequence.
  Random::InitState(7);
  glm::vec3 taken = ResourceDropSpawner::RandomDropPosition(center, {}, [&](glm::vec3 p) {
    tried.push_back(p);
    return true;
  });
  ASSERT_EQ(tried.size(), 1u);
  EXPECT_EQ(taken, tried[0]);
  EXPECT_EQ(taken.y, center.y);
  // The lower bound holds on each axis separately and on both sides, so x lies in 9.5 to 9.85 or
  // 10.15 to 10.5.
  for (float d : {taken.x - center.x, taken.z - center.z}) {
    EXPECT_GE(std::abs(d), 0.15f);
    EXPECT_LE(std::abs(d), 0.5f);
  }

  // Nowhere is ground: 30 tries, the range grows by half after the 1st, 11th and 21st
  // failures, and the candidate drawn after the last failure comes back untested.
  tried.clear();
  taken = ResourceDropSpawner::RandomDropPosition(center, {}, [&](glm::vec3 p) {
    tried.push_back(p);
    return false;
  });
  ASSERT_EQ(tried.size(), 30u);
  EXPECT_EQ(std::find(tried.begin(), tried.end(), taken), tried.end());
  // Upper limit for each draw, growing by half: 0.5, 0.75, 1.125, 1.6875. Draw 30 is the returned
  // candidate and falls in the last band.
  auto bandOf = [](int draw) { return draw == 0 ? 0.5f : draw <= 10 ? 0.75f : draw <= 20 ? 1.125f : 1.6875f; };
  float widest[4] = {0, 0, 0, 0};
  for (int i = 0; i <= 30; ++i) {
    const glm::vec3 p = i < 30 ? tried[i] : taken;
    const float reach = std::max(std::abs(p.x - center.x), std::abs(p.z - center.z));
    EXPECT_LE(reach, bandOf(i) + 1e-5f) << i;
    const int band = i == 0 ? 0 : i <= 10 ? 1 : i <= 20 ? 2 : 3;
    widest[band] = std::max(widest[band], reach);
  }
  // The upper limits alone would also pass if the range never grew. Some draw in each band has to
  // go beyond the limit of the band before it.
  EXPECT_GT(widest[1], 0.5f);
  EXPECT_GT(widest[2], 0.75f);
  EXPECT_GT(widest[3], 1.125f);
}

TEST_F(ResourceDropSpawnerTest, PilesLandOnTheSceneWalkableGround) {
  auto* surface = GameObject::Create("Nav")->AddComponent<nav::NavMeshSurface>();
  nav::NavBakeInput input;
  // A flat square from -20 to 20 on x and z, so the edge used below is at x = 20.
  input.walkable.push_back(nav::NavPolygon{{{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}, {}});
  input.mapRadius = 32;
  std::string error;
  ASSERT_TRUE(surface->Bake(input, error)) << error;

  // Well inside the ground the first candidate is taken, as on any free ground.
  Random::InitState(11);
  const glm::vec3 onMesh = ResourceDropSpawner::RandomDropPosition({2, 0, 3}, {});
  Random::InitState(11);
  // The same seed repeats the same draws, so equal results mean the mesh took the first candidate
  // and did not shift it.
  EXPECT_EQ(onMesh, ResourceDropSpawner::RandomDropPosition({2, 0, 3}, {}, Free));

  // At the edge of the ground the spots off it are passed over.
  for (int i = 0; i < 12; ++i) {
    // From 19.9, a first offset of 0.15 to 0.5 towards positive x lands at 20.05 to 20.4, past the
    // edge. The side is random, hence several tries, and a spot may overshoot by the sampling
    // distance at most.
    const glm::vec3 p = ResourceDropSpawner::RandomDropPosition({19.9f, 0, 0}, {});
    EXPECT_LE(p.x, 20.0f + ResourceDropSpawner::GROUND_SAMPLE_DISTANCE) << i;
  }
}

}  // namespace
}  // namespace thornveil
