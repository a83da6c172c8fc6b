#include "game/buildings/HotspringRestingVisual.hpp"

#include <gtest/gtest.h>

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using worker_group::Classes;
using worker_group::SubClasses;

class HotspringRestingVisualTest : public testing::EngineTest {};

// Three figures and the steam: a fourth bather in the same batch shows no further figure.
TEST_F(HotspringRestingVisualTest, EachWorkerTakesOneFigureUntilTheyRunOutAndResetHidesThemAll) {
  GameObject* root = GameObject::Create("Hotspring", nullptr, false);
  auto* visual = root->AddComponent<HotspringRestingVisual>();
  for (int i = 0; i < 3; ++i) visual->objWorkers.emplace_back(GameObject::Create("Figure", root));
  visual->_objParticle = GameObject::Create("Steam", root);
  root->SetActive(true);
  for (const auto& f : visual->objWorkers) EXPECT_FALSE(f->ActiveSelf()) << "hidden from the start";
  EXPECT_FALSE(visual->ParticleObject()->ActiveSelf());
  const Classes batch[] = {Classes::Woodcutter, Classes::Miner, Classes::Builder, Classes::Farmer};
  for (Classes c : batch) visual->Enter(c, SubClasses::None);
  int shown = 0;
  for (const auto& f : visual->objWorkers) shown += f->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3);
  ASSERT_EQ(visual->Figures().size(), 3u);
  EXPECT_EQ(visual->Figures()[2].classes, Classes::Builder);
  visual->_objParticle->SetActive(true);
  visual->ResetAll();
  for (const auto& f : visual->objWorkers) EXPECT_FALSE(f->ActiveSelf());
  EXPECT_FALSE(visual->ParticleObject()->ActiveSelf());
  EXPECT_TRUE(visual->Figures().empty());
}

}  // namespace
}  // namespace thornveil
