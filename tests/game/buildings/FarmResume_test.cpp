#include "game/buildings/FarmResume.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/king/ReLogin_ReOrder.hpp"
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

}  // namespace
}  // namespace thornveil
