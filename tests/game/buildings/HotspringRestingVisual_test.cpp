/*
 * Checks how a batch of bathers is spread over a fixed set of figures in the hotspring. Enter
 * gives the next free figure to a worker and dresses it by class, and ResetAll frees the figures,
 * so a test alternates the two as batches come and go. The visual is wired on an inactive root and
 * starts working when the root is activated.
 */
#include "game/buildings/HotspringRestingVisual.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.hpp"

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
  // Activation comes after the figures and steam are assigned, because it is what hides them: the
  // checks below run without a frame step in between.
  root->SetActive(true);
  for (const auto& f : visual->objWorkers) EXPECT_FALSE(f->ActiveSelf()) << "hidden from the start";
  EXPECT_FALSE(visual->ParticleObject()->ActiveSelf());
  const Classes batch[] = {Classes::Woodcutter, Classes::Miner, Classes::Builder, Classes::Farmer};
  for (Classes c : batch) visual->Enter(c, SubClasses::None);
  int shown = 0;
  for (const auto& f : visual->objWorkers) shown += f->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3);
  ASSERT_EQ(visual->Figures().size(), 3u);
  // Figures are recorded in order of entry, so index 2 is the Builder and the Farmer, entering
  // fourth, leaves no record.
  EXPECT_EQ(visual->Figures()[2].classes, Classes::Builder);
  // Nothing above switched the steam on, so it is lit by hand; otherwise the check after ResetAll
  // would hold even if ResetAll ignored it.
  visual->_objParticle->SetActive(true);
  visual->ResetAll();
  for (const auto& f : visual->objWorkers) EXPECT_FALSE(f->ActiveSelf());
  EXPECT_FALSE(visual->ParticleObject()->ActiveSelf());
  EXPECT_TRUE(visual->Figures().empty());
}

// Each figure takes the look of the class that sits in it; a freed figure is dressed again by
// the next bather, and a class without a look keeps the figure's own picture.
TEST_F(HotspringRestingVisualTest, EachFigureWearsTheLookOfItsBathersClass) {
  GameObject* root = GameObject::Create("Hotspring", nullptr, false);
  auto* visual = root->AddComponent<HotspringRestingVisual>();
  for (int i = 0; i < 2; ++i) {
    GameObject* figure = GameObject::Create("Figure", root);
    visual->objWorkers.emplace_back(figure);
    visual->lookWorkers.emplace_back(figure->AddComponent<SpriteRenderer>("plain"));
  }
  // The miner's look is listed first although the woodcutter enters first below, so a look picked
  // by position instead of by class would fail.
  for (const char* name : {"bather_miner", "bather_woodcutter"})
    visual->classLooks.push_back(std::make_shared<Sprite>(Sprite{"bathers", name}));
  root->SetActive(true);
  struct Case {
    const char* name;
    std::vector<Classes> batch;
    std::vector<std::string> looks;
  };
  // The order of the cases matters. Only figure 0 is set back to "plain" before a batch, so in the
  // last case figure 1, which nobody enters, still wears "bather_miner" from the batch before.
  const std::vector<Case> cases = {
      {"two classes", {Classes::Woodcutter, Classes::Miner}, {"bather_woodcutter", "bather_miner"}},
      {"the next batch redresses", {Classes::Miner, Classes::Miner}, {"bather_miner", "bather_miner"}},
      {"a class without a look", {Classes::Hunter}, {"plain", "bather_miner"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    visual->ResetAll();
    visual->lookWorkers[0]->spriteKey = "plain";
    for (Classes cls : c.batch) visual->Enter(cls, SubClasses::None);
    for (std::size_t i = 0; i < c.looks.size(); ++i) EXPECT_EQ(visual->lookWorkers[i]->spriteKey, c.looks[i]) << i;
  }
}

}  // namespace
}  // namespace thornveil
