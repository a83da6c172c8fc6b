/*
 * Checks that obstacles cut holes in the active mesh and that the holes keep up with them.
 * Switching an obstacle on or off shows at the next query, while a move or a changed box is picked
 * up in the next frame, or at once through Refresh. The tests look at the ground by sampling
 * points and at the mesh's revision to tell whether it was cut again.
 */
#include "engine/nav/NavMeshObstacle.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/nav/NavTestWorld.hpp"

namespace thornveil::engine::nav {
namespace {

using NavMeshObstacleTest = NavWorldTest;

// True when there is ground within 0.3 of the point. A point counts as cut only if the hole
// reaches further than that around it, so the tests probe well inside a box. It needs an active
// mesh.
bool Open(glm::vec3 at) {
  glm::vec3 hit;
  return NavMesh::Active()->SamplePosition(at, 0.3f, AllAreas, hit);
}

TEST_F(NavMeshObstacleTest, CutsWhileOnAndSwitchingOffRemovesTheCutAtOnce) {
  GameObject* rock = engine_->CreateObject("Rock");
  rock->transform().SetPosition({5, 0, 5});
  // The second vector is the full size, not half of it: this box covers 4 to 6 in both x and z.
  auto* obstacle = rock->AddComponent<NavMeshObstacle>(glm::vec3(0, 0.5f, 0), glm::vec3(2, 1, 2));
  EXPECT_TRUE(obstacle->IsCarving());
  EXPECT_FALSE(Open({5, 0, 5}));
  // Each way of switching it off frees the ground for the very next query.
  obstacle->SetEnabled(false);
  EXPECT_TRUE(Open({5, 0, 5}));
  obstacle->SetEnabled(true);
  EXPECT_FALSE(Open({5, 0, 5}));
  rock->SetActive(false);
  EXPECT_TRUE(Open({5, 0, 5}));
  rock->SetActive(true);
  EXPECT_FALSE(Open({5, 0, 5}));
  engine_->Destroy(rock);
  StepFrames(1);
  EXPECT_TRUE(Open({5, 0, 5}));
  // The ground being open is not enough; the destroyed obstacle must also give its entry back.
  EXPECT_EQ(NavMesh::Active()->ObstacleCount(), 0);
}

TEST_F(NavMeshObstacleTest, BoxFollowsTheObjectsScaleAndTurn) {
  GameObject* log = engine_->CreateObject("Log");
  log->transform().SetPosition({-5, 0, -5});
  log->transform().SetEulerAngles({0, 90, 0});
  log->transform().SetLocalScale({2, 1, 1});
  log->AddComponent<NavMeshObstacle>(glm::vec3(0), glm::vec3(3, 1, 0.5f));
  // Six long after scaling, turned to lie along z.
  EXPECT_FALSE(Open({-5, 0, -7.5f}));
  EXPECT_TRUE(Open({-7.5f, 0, -5}));
}

TEST_F(NavMeshObstacleTest, AMovedObstacleCutsWhereItStandsFromTheNextFrame) {
  struct Case {
    const char* name;
    std::function<void(GameObject& parent, GameObject& cart, NavMeshObstacle& obstacle)> change;
    glm::vec3 freed, cut;
  };
  // Each case starts from a box 1 wide and 2.5 long at (5, 5), covering 4.5 to 5.5 in x and 3.75
  // to 6.25 in z. After the change, freed must be open and cut must be closed.
  const Case cases[] = {
      {"object moved",
       [](GameObject&, GameObject& c, NavMeshObstacle&) {
         c.transform().SetPosition({-5, 0, 5});
       },
       {5, 0, 5},
       {-5, 0, 5}},
      {"parent moved",
       [](GameObject& p, GameObject&, NavMeshObstacle&) {
         // The cart itself is not touched; it is carried from z 5 to z -5 by its parent.
         p.transform().SetPosition({0, 0, -10});
       },
       {5, 0, 5},
       {5, 0, -5}},
      {"object turned",
       [](GameObject&, GameObject& c, NavMeshObstacle&) {
         // The long side now lies along x, from 3.75 to 6.25, so x 6 is cut and z 6 is free.
         c.transform().SetEulerAngles({0, 90, 0});
       },
       {5, 0, 6},
       {6, 0, 5}},
      {"object scaled",
       [](GameObject&, GameObject& c, NavMeshObstacle&) {
         // The box becomes 4 wide and 0.5 long, so it reaches x 7 but only z 5.25.
         c.transform().SetLocalScale({4, 1, 0.2f});
       },
       {5, 0, 6},
       {6.5f, 0, 5}},
      {"reparented",
       [](GameObject& p, GameObject& c, NavMeshObstacle&) {
         GameObject* dock = GameObject::Create("Dock", &p);
         dock->transform().SetPosition({0, 0, -10});
         // With false the cart keeps its local place (5, 5), so under the dock at z -10 it ends at
         // z -5.
         c.SetParent(dock, false);
       },
       {5, 0, 5},
       {5, 0, -5}},
      {"box moved",
       [](GameObject&, GameObject&, NavMeshObstacle& o) {
         o.center = {0, 0, 3};
       },
       {5, 0, 5},
       {5, 0, 8}},
      {"box widened",
       [](GameObject&, GameObject&, NavMeshObstacle& o) {
         o.size = {7, 1, 1};
       },
       {5, 0, 6.5f},
       {8, 0, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = engine_->CreateObject("Zone");
    GameObject* cart = engine_->CreateObject("Cart", parent);
    cart->transform().SetPosition({5, 0, 5});
    auto* obstacle = cart->AddComponent<NavMeshObstacle>(glm::vec3(0), glm::vec3(1, 1, 2.5f));
    EXPECT_FALSE(Open({5, 0, 5}));
    c.change(*parent, *cart, *obstacle);
    StepFrames(1);
    EXPECT_TRUE(Open(c.freed));
    EXPECT_FALSE(Open(c.cut));
    // One obstacle, not two: the new cut replaces the old one.
    EXPECT_EQ(NavMesh::Active()->ObstacleCount(), 1);
    // Takes the cart along with its parent, so the next case starts on uncut ground.
    engine_->Destroy(parent);
    StepFrames(1);
  }
}

// A resting obstacle skips measuring its place until something changes: steps too small to cut
// again on their own still add up from where it was cut, and a changed box counts at any time.
TEST_F(NavMeshObstacleTest, ARestingObstacleCutsAgainWhenSmallStepsAddUpOrItsBoxChanges) {
  GameObject* parent = engine_->CreateObject("Zone");
  GameObject* cart = engine_->CreateObject("Cart", parent);
  cart->transform().SetPosition({5, 0, 5});
  auto* obstacle = cart->AddComponent<NavMeshObstacle>(glm::vec3(0), glm::vec3(1, 1, 2.5f));
  StepFrames(3);
  // Applies what is pending, so that the revision read next is a settled one to compare with.
  NavMesh::Active()->Update();
  const long long carved = NavMesh::Active()->Revision();
  // 0.06 a frame: the first step stays under the threshold, the second passes it.
  parent->transform().Translate({0.06f, 0, 0});
  StepFrames(2);
  NavMesh::Active()->Update();
  EXPECT_EQ(NavMesh::Active()->Revision(), carved);
  parent->transform().Translate({0.06f, 0, 0});
  StepFrames(1);
  NavMesh::Active()->Update();
  const long long crept = NavMesh::Active()->Revision();
  // Now 0.12 from where it was cut, although neither step was enough alone.
  EXPECT_NE(crept, carved);
  StepFrames(3);
  NavMesh::Active()->Update();
  EXPECT_EQ(NavMesh::Active()->Revision(), crept);
  EXPECT_TRUE(Open({5.12f, 0, 7.0f}));
  // The box reached z 6.25 before, short of the probe at 7; with a length of 6 it reaches z 8.
  obstacle->size = {1, 1, 6};
  StepFrames(1);
  EXPECT_FALSE(Open({5.12f, 0, 7.0f}));
  EXPECT_EQ(NavMesh::Active()->ObstacleCount(), 1);
}

// A refresh cuts again at once wherever the object now stands, however small the step, and
// leaves the mesh alone while it stands where it was cut.
TEST_F(NavMeshObstacleTest, ARefreshCutsAgainOnlyWhenTheObjectOrBoxIsNotWhereItWasCut) {
  GameObject* cart = engine_->CreateObject("Cart");
  cart->transform().SetPosition({5, 0, 5});
  auto* obstacle = cart->AddComponent<NavMeshObstacle>(glm::vec3(0), glm::vec3(1, 1, 1));
  StepFrames(1);
  NavMesh& mesh = *NavMesh::Active();
  mesh.Update();
  const long long carved = mesh.Revision();
  obstacle->Refresh();
  EXPECT_FALSE(mesh.HasPendingChanges());
  mesh.Update();
  EXPECT_EQ(mesh.Revision(), carved);
  // Smaller than the 0.06 step that the frame check lets pass in the test above, so the new cut
  // comes from Refresh.
  cart->transform().Translate({0.05f, 0, 0});
  obstacle->Refresh();
  EXPECT_TRUE(mesh.HasPendingChanges());
  mesh.Update();
  EXPECT_NE(mesh.Revision(), carved);
  EXPECT_EQ(mesh.ObstacleCount(), 1);
  EXPECT_FALSE(Open({5.05f, 0, 5}));
}

TEST_F(NavMeshObstacleTest, AnObstacleMadeBeforeTheBakeCutsTheNewMesh) {
  GameObject* rock = engine_->CreateObject("Rock");
  rock->transform().SetPosition({5, 0, 5});
  rock->AddComponent<NavMeshObstacle>();
  NavBakeInput input;
  input.walkable.push_back(NavPolygon{{{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}, {}});
  input.mapRadius = 32;
  std::string error;
  // Baking again replaces the ground, and the rock's earlier cut goes with it.
  ASSERT_TRUE(surface_->Bake(input, error));
  EXPECT_TRUE(Open({5, 0, 5}));
  // The obstacle puts itself into the new mesh during the frame, without being touched.
  StepFrames(1);
  EXPECT_FALSE(Open({5, 0, 5}));
}

}  // namespace
}  // namespace thornveil::engine::nav
