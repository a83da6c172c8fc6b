#include "game/buildings/FarmResume.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/king/ReLogin_ReOrder.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "tests/game/world/Node_Fixture.hpp"

namespace thornveil {
namespace {

using worker_group::Classes;

// Two farms of two plots each, every plot a third worked, each farm with its resume.
class FarmResumeTest : public testing::NodeScene {
 protected:
  FarmResumeTest() {
    data_ = Data({{10, 1}, {10, 1}, {1, 0}});
    for (int f = 0; f < 2; ++f) {
      auto* o = engine::GameObject::Create("Farm", nullptr, false);
      groups_[f] = o->AddComponent<Object_Resources_Group>();
      resumes_[f] = o->AddComponent<FarmResume>();
      resumes_[f]->objResGroup = groups_[f];
      for (int p = 0; p < 2; ++p) {
        Object_Resources* plot = Node(Classes::Farmer, data_, {4.0f * f, 0, 3.0f * p}, "farm");
        plot->Gathering(plot->MaxHp() / 3.0f, nullptr, false);
        groups_[f]->resources.emplace_back(plot);
      }
      o->SetActive(true);
    }
  }
  Object_Resources* Plot(int farm, int plot) { return groups_[farm]->resources[plot].Get(); }
  std::vector<float> Damages(int farm) { return {Plot(farm, 0)->Damage(), Plot(farm, 1)->Damage()}; }

  const Object_Resources_Data* data_ = nullptr;
  Object_Resources_Group* groups_[2] = {};
  FarmResume* resumes_[2] = {};
};

TEST_F(FarmResumeTest, TheFarmNamingThePlotResumesEveryPlotAtTheShareLeftAndTheOtherFarmKeepsItsGrowth) {
  struct Case {
    const char* name;
    float left;
    float worked;  // share of the hit points taken afterwards
  };
  const std::vector<Case> cases = {
      {"a quarter left", 0.25f, 0.75f},
      {"all left", 1.0f, 0.0f},
      {"a saved share above the whole starts unworked, never below zero", 3.0f, 0.0f},
      {"a share that is no number starts unworked", std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> other = Damages(1);
    ReLogin_ReOrder::onPercentageLeft.Raise(Plot(0, 1)->UID(), c.left);
    const float hp = Plot(0, 0)->MaxHp();
    EXPECT_EQ(Damages(0), (std::vector<float>{hp * c.worked, hp * c.worked}));
    EXPECT_EQ(Damages(1), other);
  }
}

TEST_F(FarmResumeTest, AnUnknownPlotAnEmptyFarmOrARemovedResumeChangesNothing) {
  const std::vector<float> before = Damages(0);
  ReLogin_ReOrder::onPercentageLeft.Raise("no_such_plot", 0.5f);
  ReLogin_ReOrder::onPercentageLeft.Raise("", 0.5f);
  EXPECT_EQ(Damages(0), before);

  Object_Resources* plot = Plot(1, 0);
  const float damage = plot->Damage();
  engine::Destroy(&resumes_[1]->gameObject());
  StepFrames(1);
  ReLogin_ReOrder::onPercentageLeft.Raise(plot->UID(), 0.5f);
  EXPECT_EQ(plot->Damage(), damage) << "a destroyed farm no longer listens";

  auto* empty = engine::GameObject::Create("Empty")->AddComponent<FarmResume>();
  empty->objResGroup = empty->gameObject().AddComponent<Object_Resources_Group>();
  empty->OnResumeFarmProgression(plot->UID(), 0.5f);  // nothing to resume, nothing to break
}

// A farm of two plots of three stages (1, 2 and 4 food) saved part grown, its game restarted and the
// plots spawned from the save, resumed at half their growth and then worked to the end. Against
// the same farm worked without a break (14 food), every plot pays each of its stages once.
class FarmReloadTest : public testing::NodeScene {
 protected:
  FarmReloadTest() {
    worker_ = engine::GameObject::Create("Farmer")->AddComponent<Worker>();
    subscriptions_ +=
        Object_Resources::onStageDropped().Subscribe([this](Object_Resources* n, Worker*, int k, int amount) {
          drops_.push_back({n, k, amount});
        });
  }
  struct Drop {
    Object_Resources* plot;
    int row, amount;
  };
  Worker* worker_ = nullptr;
  std::vector<Drop> drops_;
};

TEST_F(FarmReloadTest, AFarmResumedAtHalfItsGrowthPaysEachPlotsStagesOnce) {
  struct Plot {
    int dropped;   // stages paid before the save, live or by the time away
    int credited;  // of them, by the time away
    int paid;      // the food they were
    std::vector<int> liveRows;
  };
  struct Case {
    const char* name;
    Plot plots[2];
  } cases[] = {
      {"both plots half grown by hand", {{1, 0, 1, {1, 2}}, {1, 0, 1, {1, 2}}}},
      {"the time away paid the first stages", {{1, 1, 1, {1, 2}}, {1, 0, 1, {1, 2}}}},
      // The resume moves the second plot past a stage nobody paid: it drops at its next hit.
      {"the quit came before the second plot's first stage", {{1, 0, 1, {1, 2}}, {0, 0, 0, {0, 1, 2}}}},
      // Worked past half before the save: the resume does not pay its second stage again.
      {"a plot grown past the share resumed", {{2, 0, 3, {2}}, {1, 1, 1, {1, 2}}}},
  };
  // Three stages, one per look of a plot, then the stump.
  const Object_Resources_Data* data =
      Data({{4, 1}, {4, 2}, {4, 4}, {1, 0}}, Object_Resources_Data::BuildingsType::Farm);
  float z = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    holder_->SetSave(RunningGame(0));
    auto* farm = engine::GameObject::Create("Farm", nullptr, false);
    auto* group = farm->AddComponent<Object_Resources_Group>();
    farm->AddComponent<FarmResume>()->objResGroup = group;
    farm->SetActive(true);
    int paid = 0;
    for (const Plot& p : c.plots) {
      Object_Resources* plot = Node(Classes::Farmer, data, {0, 0, z += 3.0f}, "farm", false);
      Damaged().StoreDamagedResources(plot->UID(), 4.0f * static_cast<float>(p.dropped), 0, p.dropped, false);
      Damaged().GetData(plot->UID())->creditedStages = p.credited;
      group->resources.emplace_back(plot);
      paid += p.paid;
    }
    for (auto& h : group->resources) h->Spawn(false, 0);
    ReLogin_ReOrder::onPercentageLeft.Raise(group->resources.front()->UID(), 0.5f);

    drops_.clear();
    for (std::size_t i = 0; i < 2; ++i) {
      Object_Resources* plot = group->resources[i].Get();
      for (int hit = 0; hit < 40 && !plot->IsDead(); ++hit) plot->Gathering(1, worker_, false);
      EXPECT_TRUE(plot->IsDead());
      std::vector<int> rows;
      for (const Drop& d : drops_)
        if (d.plot == plot) {
          rows.push_back(d.row);
          paid += d.amount;
        }
      EXPECT_EQ(rows, c.plots[i].liveRows) << "plot " << i;
    }
    EXPECT_EQ(paid, 14);
  }
}

}  // namespace
}  // namespace thornveil
