/*
 * Checks how a unit's HP bar is borrowed from a pool and given back, at what height it sits and
 * what it draws. The fixture makes one pool per bar component from a shared template; a test then
 * creates a holder, sets its bar type by hand, and shows or hides it while watching the pool's
 * using and unused lists. Destroying a holder takes effect at the end of the frame, so a test
 * steps one frame before looking for the bar that came back.
 */
#include "game/units/Base_HP_HUD.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/beasts/Beast_HUD.hpp"
#include "game/presentation/bubbles/Bubble_Height.hpp"
#include "game/units/AutoBattlerHealthBarPooling.hpp"
#include "game/units/BossHealthBarPooling.hpp"
#include "game/units/ChickenHealthBarPooling.hpp"
#include "game/units/HealthBar.hpp"
#include "game/units/WorkerHealthBarPooling.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Type = Base_HP_HUD::Type;

// The four bar pools over one bar template with a text, a fill and a height.
class BarTest : public testing::EngineTest {
 protected:
  BarTest() {
    // The pools find this template through the name in Pool(), so both strings have to stay the
    // same.
    TemplateLibrary::Register("test_bar", [](GameObject& o) {
      auto* bar = o.AddComponent<HealthBar>();
      bar->_text = GameObject::Create("Text", &o)->AddComponent<Text>();
      bar->_hpFillImage = GameObject::Create("Fill", &o)->AddComponent<Image>();
      auto* height = o.AddComponent<Bubble_Height>();
      // The height acts on the bar's root object, of which the text and the fill are children.
      height->_transform = Handle<GameObject>(&o);
      bar->_bubbleHeight = height;
    });
    worker_ = Pool<WorkerHealthBarPooling>("WorkerBars");
    chicken_ = Pool<ChickenHealthBarPooling>("ChickenBars");
    boss_ = Pool<BossHealthBarPooling>("BossBars");
    fighter_ = Pool<AutoBattlerHealthBarPooling>("FighterBars");
  }
  template <class P>
  P* Pool(const char* name) {
    auto* pool = GameObject::Create(name)->AddComponent<P>();
    pool->_template = std::make_shared<Template>(Template{"test_bar", nullptr});
    return pool;
  }
  // Holds no bar yet: the type only decides which pool a later Show or ShowHPBar borrows from.
  static Beast_HUD* Holder(Type type) {
    auto* hud = GameObject::Create("Unit")->AddComponent<Beast_HUD>();
    hud->_hpBarType = type;
    return hud;
  }
  // Adds lent and waiting bars, so handing out a used bar leaves the sum alone and creating
  // another one raises it.
  static int Held(const Pooling* pool) {
    return static_cast<int>(pool->UsingObjects().size() + pool->UnusedObjects().size());
  }

 public:
  // Public because the tests form pointers such as &BarTest::worker_; for a protected member the
  // language allows that only when it is named through the derived test class.
  Pooling *worker_ = nullptr, *chicken_ = nullptr, *boss_ = nullptr, *fighter_ = nullptr;
};

TEST_F(BarTest, EachTypeTakesItsBarFromItsPoolAtItsHeight) {
  struct Case {
    Type type;
    Pooling* BarTest::*pool;
    float height;
  } cases[] = {
      {Type::Worker, &BarTest::worker_, 2.0f},
      {Type::ChickenLv1, &BarTest::chicken_, -0.3f},
      {Type::ChickenLv2, &BarTest::chicken_, -0.15f},
      {Type::ChickenLv5, &BarTest::chicken_, 1.0f},
      {Type::Boss, &BarTest::boss_, 6.0f},
      {Type::Boar, &BarTest::boss_, 2.75f},
      {Type::AutoBattler, &BarTest::fighter_, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Beast_HUD* hud = Holder(c.type);
    hud->Show(0);
    ASSERT_TRUE(hud->IsShown());
    Pooling* pool = this->*c.pool;
    ASSERT_EQ(pool->UsingObjects().size(), 1u);
    EXPECT_EQ(pool->UsingObjects()[0].Get(), hud->HpBar());
    EXPECT_FLOAT_EQ(hud->BarHeight(), c.height);
    // Each case gives its bar back, which lets the three chicken rows and the two boss pool rows
    // all expect exactly one bar in use.
    hud->Hide();
    EXPECT_TRUE(pool->UsingObjects().empty());
  }
  Beast_HUD* none = Holder(Type::None);
  none->ShowHPBar(1, 2, Color::White(), false, 10, 0, 0, 0, 0);
  EXPECT_FALSE(none->IsShown()) << "a None holder never shows a bar";
}

TEST_F(BarTest, AZeroOffsetKeepsABossBarWhereItIsAndAnyOtherMovesIt) {
  Beast_HUD* boss = Holder(Type::Boss);
  boss->Show(0);
  // An offset of 0 means no change, so the boss keeps its 6. Any other value replaces the height
  // instead of adding to it: 1.5 gives 1.5, not 7.5.
  boss->SetWorkerHeight(true, 0.0f);
  EXPECT_FLOAT_EQ(boss->BarHeight(), 6.0f);
  boss->SetWorkerHeight(false, 1.5f);
  EXPECT_FLOAT_EQ(boss->BarHeight(), 1.5f);

  Beast_HUD* empty = Holder(Type::Worker);
  // The call is not remembered for later either: the bar shown next sits at the worker's 2, not at
  // 4.
  empty->SetWorkerHeight(false, 4.0f);
  EXPECT_FALSE(empty->IsShown()) << "without a held bar nothing happens";
  empty->Show(0);
  EXPECT_FLOAT_EQ(empty->BarHeight(), 2.0f);
}

TEST_F(BarTest, TheBarReadsHpAndFillsByShareAndAnEmptyMaximumFillsNothing) {
  Beast_HUD* hud = Holder(Type::Worker);
  // 12.4 of 20 is a share of 0.62, while the text shows the whole number 12.
  hud->ShowHPBar(12.4f, 20.0f, Color{0, 1, 0, 1}, false, 10, 0.0f, 0.0f, 0.0f, 0.0f);
  const HealthBar* bar = hud->GetHealthBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->HpText()->text(), "<size=65%>HP</size> 12");
  EXPECT_FLOAT_EQ(bar->HpFillImage()->fillAmount, 0.62f);
  EXPECT_EQ(bar->HpFillImage()->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(hud->HpBar()->Layer(), 10);
  hud->UpdateHP(5.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(bar->HpFillImage()->fillAmount, 0.0f) << "a maximum of 0 is no fill, not 0 / 0";
}

// A bar goes back to the pool that gave it even after its holder turned fighter, and a holder
// that dies gives its bar back first.
TEST_F(BarTest, ABarReturnsToItsOwnPoolAfterATypeChangeAndSurvivesItsHolder) {
  Beast_HUD* hud = Holder(Type::Worker);
  hud->Show(0);
  GameObject* bar = hud->HpBar();
  // Hide has to remember the lending pool; choosing it again from the type would put a worker bar
  // among the fighter bars.
  hud->_hpBarType = Type::AutoBattler;
  hud->Hide();
  EXPECT_EQ(worker_->UnusedObjects().size(), 1u);
  EXPECT_TRUE(fighter_->UnusedObjects().empty());

  Beast_HUD* doomed = Holder(Type::Worker);
  doomed->Show(0);
  EXPECT_EQ(doomed->HpBar(), bar) << "the warm bar is handed out again";
  // If the bar were still attached to its holder, it would be destroyed along with it and the pool
  // would keep a dead handle.
  Destroy(&doomed->gameObject());
  StepFrames(1);
  ASSERT_EQ(worker_->UnusedObjects().size(), 1u);
  EXPECT_TRUE(worker_->UnusedObjects()[0]) << "the bar outlived its holder";
}

TEST_F(BarTest, ManyShowsHidesAndDeathsNeverGrowAPoolPastWhatWasShownAtOnce) {
  std::vector<Beast_HUD*> holders;
  for (int i = 0; i < 8; ++i) holders.push_back(Holder(Type::Worker));
  std::size_t mostAtOnce = 0;
  for (int round = 0; round < 1000; ++round) {
    // Sampled before the toggle, so a bar shown in one round is counted at the start of the next.
    mostAtOnce = std::max(mostAtOnce, worker_->UsingObjects().size());
    Beast_HUD* hud = holders[static_cast<std::size_t>(round % 8)];
    if (hud->IsShown())
      hud->Hide();
    else
      hud->Show(10);
    if (round % 20 == 19) {
      // The dying holder may still have its bar when the replacement shows one, which is why the
      // count is sampled again before the frame is stepped.
      Destroy(&holders[static_cast<std::size_t>(round % 8)]->gameObject());
      holders[static_cast<std::size_t>(round % 8)] = Holder(Type::Worker);
      holders[static_cast<std::size_t>(round % 8)]->Show(10);
      mostAtOnce = std::max(mostAtOnce, worker_->UsingObjects().size());
      StepFrames(1);
    }
  }
  // A pool that created a bar while a used one was waiting, or lost one with a dead holder and
  // replaced it, would climb past the peak over 1000 rounds.
  EXPECT_LE(static_cast<std::size_t>(Held(worker_)), mostAtOnce);
  EXPECT_LE(mostAtOnce, 9u) << "eight holders, and a dying one's bar until the frame's end";
}

}  // namespace
}  // namespace thornveil
