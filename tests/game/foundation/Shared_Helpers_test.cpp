/*
 * Checks the small helpers of the foundation folder: geometry, random placement and shuffling,
 * colour and text conversion, resource checks and a few components. Most are static functions that
 * are given a value and compared with a known result. The components act when a frame is stepped
 * or when their own method is called, so those tests set the objects up first and step afterwards.
 * Localization is shared static state, and the test that loads a table resets it before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/Random.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/foundation/Center_Point_Group.hpp"
#include "game/foundation/Color_By_Code.hpp"
#include "game/foundation/CurrencyTypeFromDecorationType.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/foundation/GetAmountS.hpp"
#include "game/foundation/GetCirclePoint.hpp"
#include "game/foundation/GetFloatFromPercentString.hpp"
#include "game/foundation/IsObjectOnLeftSide.hpp"
#include "game/foundation/IsPassMinimumResource.hpp"
#include "game/foundation/LookAtTarget.hpp"
#include "game/foundation/Randomize_Pos_In_Collider.hpp"
#include "game/foundation/Rotate_Helper.hpp"
#include "game/foundation/ShuffleList.hpp"
#include "game/foundation/StringHelper.hpp"
#include "game/foundation/Turn_Off.hpp"
#include "game/world/ObjectPositionFixer.hpp"
#include "game/world/Object_Resources.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using HelpersTest = testing::EngineTest;

// Compares each axis within 0.0001, so that rounding in rotations and averages does not fail a
// test.
void ExpectNear(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(HelpersTest, CenterPointAveragesOnlyMembersThatExist) {
  auto* a = engine_->CreateObject("A");
  auto* gone = engine_->CreateObject("Gone");
  auto* c = engine_->CreateObject("C");
  a->transform().SetPosition({3, 0, 0});
  c->transform().SetPosition({3, 0, 6});
  std::vector<Handle<GameObject>> group{a, gone, c};
  // The handle stays in the group, but its object is gone after the next frame. The mean is then
  // taken over two members, (3 + 3) / 2 = 3 for x and (0 + 6) / 2 = 3 for z; dividing by three
  // would give 2 for both.
  Destroy(gone);
  StepFrames(1);
  ExpectNear(Center_Point_Group::GetCenterPoint(&group), {3, 0, 3});

  std::vector<Handle<GameObject>> empty;
  ExpectNear(Center_Point_Group::GetCenterPoint(&empty), {0, 0, 0});
  // The cast picks the overload for points, since a bare nullptr would fit both. Null gives the
  // origin, just as an empty group does, with no division by zero.
  ExpectNear(Center_Point_Group::GetCenterPoint(static_cast<const std::vector<glm::vec3>*>(nullptr)), {0, 0, 0});
  std::vector<glm::vec3> points{{0, 0, 0}, {2, 4, 6}};
  ExpectNear(Center_Point_Group::GetCenterPoint(&points), {1, 2, 3});
}

TEST_F(HelpersTest, CirclePointsAndFacing) {
  // The angle is in degrees and runs from +z towards +x: with radius 2, 90 adds 2 to x and 0 adds
  // 2 to z. The centre's height is kept.
  ExpectNear(GetCirclePoint::GetCircle({0, 1, 0}, 2, 90), {2, 1, 0});
  ExpectNear(GetCirclePoint::GetCircle({0, 1, 0}, 2, 0), {0, 1, 2});
  // A sprite on the ground turned towards +z: its local x axis points along +z.
  glm::quat q = LookAtTarget::Look({0, 0, 1});
  ExpectNear(q * glm::vec3(1, 0, 0), glm::normalize(glm::vec3(0, 0, 1)) * 1.0f + glm::vec3(0));
  // A zero direction has no heading and cannot be normalised, so the x axis must come out
  // unchanged and not as NaN.
  glm::quat flat = LookAtTarget::Look({0, 0, 0});
  ExpectNear(flat * glm::vec3(1, 0, 0), {1, 0, 0});
}

TEST_F(HelpersTest, StraightAheadOrBehindCountsAsLeft) {
  auto* me = engine_->CreateObject("Me");
  auto* t = engine_->CreateObject("T");
  // The observer stands unrotated at the origin. Points straight along z lie on neither side and
  // are counted as left; only the one at +x is right.
  for (auto [pos, left] : std::vector<std::pair<glm::vec3, bool>>{
           {{0, 0, 5}, true}, {{0, 0, -5}, true}, {{-1, 0, 0}, true}, {{1, 0, 0}, false}}) {
    t->transform().SetPosition(pos);
    EXPECT_EQ(IsObjectOnLeftSide::IsLeft(me->transform(), t->transform()), left) << pos.x << "," << pos.z;
  }
}

TEST_F(HelpersTest, RandomPointStaysInsideTheBox) {
  auto* o = engine_->CreateObject("Box");
  o->transform().SetPosition({10, 0, 0});
  auto* box = o->AddComponent<BoxCollider>(glm::vec3(2, 0, 4));
  // The centre's offset has to count: x runs over 10 + 1 ± 1, so 10 to 12, where ignoring the
  // offset would give 9 to 11. The depth of 4 gives z from -2 to 2.
  box->SetCenter({1, 0, 0});
  for (int i = 0; i < 200; ++i) {
    glm::vec3 p = Randomize_Pos_In_Collider::GetRandomPointInsideBoxCollider(*box);
    EXPECT_GE(p.x, 10.0f);
    EXPECT_LE(p.x, 12.0f);
    EXPECT_GE(p.z, -2.0f);
    EXPECT_LE(p.z, 2.0f);
  }
}

TEST_F(HelpersTest, ShuffleKeepsElementsAndSwapsTwoAboutHalfTheTime) {
  std::vector<int> one{7};
  EXPECT_EQ(ShuffleList::Shuffle(one), std::vector<int>{7});
  int swapped = 0;
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> two{1, 2};
    if (ShuffleList::Shuffle(two)[0] == 2) ++swapped;
  }
  // A fair shuffle swaps about 1000 of 2000 pairs with a standard deviation near 22. The limits
  // lie more than six deviations away, so chance hardly ever fails this, while a shuffle that
  // favours one order does.
  EXPECT_GT(swapped, 850);
  EXPECT_LT(swapped, 1150);
  std::vector<int> many{1, 2, 3, 4, 5, 6};
  // The list is shuffled in place and the returned reference is the argument itself.
  auto& same = ShuffleList::Shuffle(many);
  EXPECT_EQ(&same, &many);
  // The order is random, so the list is sorted first; the comparison then shows that no element
  // was lost or doubled.
  std::sort(many.begin(), many.end());
  EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(HelpersTest, ColourCodes) {
  struct Case {
    const char* code;
    Color expected;
  };
  // Three and four digits are short forms in which each digit is doubled, so the 8 in F008 means
  // 0x88 = 136. Without alpha digits the colour is opaque. A wrong length or a character that is
  // not hexadecimal gives white.
  for (Case c :
       {Case{"FF000080", {1, 0, 0, 128 / 255.0f}}, Case{"00FF00", {0, 1, 0, 1}}, Case{"F00", {1, 0, 0, 1}},
        Case{"F008", {1, 0, 0, 136 / 255.0f}}, Case{"nothex", Color::White()}, Case{"", Color::White()},
        Case{"12345", Color::White()},
        // A leading "#" is accepted in every length, once and only at the front.
        Case{"#CB7417", {0xCB / 255.0f, 0x74 / 255.0f, 0x17 / 255.0f, 1}},
        Case{"#cb741780", {0xCB / 255.0f, 0x74 / 255.0f, 0x17 / 255.0f, 128 / 255.0f}}, Case{"#0F0", {0, 1, 0, 1}},
        Case{"#00F8", {0, 0, 1, 136 / 255.0f}}, Case{"#", Color::White()}, Case{"##CB7417", Color::White()},
        Case{"CB7417#", Color::White()}, Case{"#CB741", Color::White()}, Case{"#GG0000", Color::White()}}) {
    Color got = Color_By_Code::GetColor(c.code);
    EXPECT_NEAR(got.r, c.expected.r, 1e-4) << c.code;
    EXPECT_NEAR(got.g, c.expected.g, 1e-4) << c.code;
    EXPECT_NEAR(got.b, c.expected.b, 1e-4) << c.code;
    EXPECT_NEAR(got.a, c.expected.a, 1e-4) << c.code;
  }
}

TEST_F(HelpersTest, TextConversions) {
  EXPECT_FLOAT_EQ(GetFloatFromPercentString::Convert(""), 0.0f);
  // The number keeps its percent scale, 12.5 and not 0.125. Get100PercentString goes the other way
  // from a fraction, so 0.15 becomes "15%".
  EXPECT_FLOAT_EQ(GetFloatFromPercentString::Convert("12.5%"), 12.5f);
  EXPECT_FLOAT_EQ(GetFloatFromPercentString::Convert("%"), 0.0f);
  EXPECT_EQ(GetFloatFromPercentString::Get100PercentString(1.0f), "100%");
  EXPECT_EQ(GetFloatFromPercentString::Get100PercentString(0.15f), "15%");
  // The letters after the first are lowered as well, not just left as they were.
  EXPECT_EQ(StringHelper::UpperCaseFirstLetter("gOLD"), "Gold");
  EXPECT_EQ(StringHelper::UpperCaseFirstLetter("a"), "A");
  EXPECT_EQ(StringHelper::UpperCaseFirstLetter(""), "");
}

TEST_F(HelpersTest, ResourceTests) {
  EXPECT_FALSE(IsPassMinimumResource::IsPass(0, 0, 0, 0, 0, 0));
  // One amount above zero is enough to pass.
  EXPECT_TRUE(IsPassMinimumResource::IsPass(0, 0, 0, 0, 1, 0));
  EXPECT_FALSE(IsPassMinimumResource::IsPassiveIncomeResourcesPass(0, 0, 0, 0, 0, 0, 50));
  EXPECT_FALSE(IsPassMinimumResource::IsDoublePileResourcePass(1000, 1000, 1000, 1000, 1000, 1000, 1000));
  using D = Object_Resources_Data::DecorationType;
  // The mapping does not simply follow the names: Copper is paid in Marble, while Stone stays
  // Stone. A value it does not cover, here 9, gives None.
  EXPECT_EQ(CurrencyTypeFromDecorationType::GetCurrency(D::Copper), CurrencyType::Marble);
  EXPECT_EQ(CurrencyTypeFromDecorationType::GetCurrency(D::Stone), CurrencyType::Stone);
  EXPECT_EQ(CurrencyTypeFromDecorationType::GetCurrency(static_cast<D>(9)), CurrencyType::None);
}

TEST_F(HelpersTest, FollowerForgetsADestroyedTargetAndSwitchesOff) {
  auto* target = engine_->CreateObject("Target");
  target->transform().SetPosition({4, 0, 4});
  auto* bubble = engine_->CreateObject("Bubble");
  auto* follow = bubble->AddComponent<FollowObject>();
  follow->SetFollowTarget(target);
  StepFrames(1);
  ExpectNear(bubble->transform().Position(), {4, 0, 4});
  Destroy(target);
  // Two frames pass after Destroy: the first lets the target go, and by the second the follower
  // has found it missing, cleared it and disabled itself.
  StepFrames(1);
  StepFrames(1);
  EXPECT_FALSE(follow->Enabled());
  EXPECT_EQ(follow->FollowTarget(), nullptr);

  auto* unitA = engine_->CreateObject("UA");
  auto* unitB = engine_->CreateObject("UB");
  unitA->transform().SetPosition({0, 0, 0});
  unitB->transform().SetPosition({2, 0, 2});
  follow->SetFollowBaseObjects({unitA->AddComponent<Turn_Off>() ? Handle<Component>(unitA->GetComponent<Turn_Off>()) : nullptr,
                                Handle<Component>(unitB->AddComponent<Rotate_Helper>())});
  // Losing the target switched the follower off, so it must be switched on again. It then takes
  // the midpoint of its base objects, (0,0,0) and (2,0,2), which is (1,0,1), without having a
  // single target.
  follow->SetUpdate(true);
  EXPECT_EQ(follow->FollowTarget(), nullptr);
  StepFrames(1);
  ExpectNear(bubble->transform().Position(), {1, 0, 1});
}

TEST_F(HelpersTest, TurnOffAndRotateHelperActWhenStarted) {
  auto* o = engine_->CreateObject("Template");
  o->AddComponent<Turn_Off>();
  // Created inactive so that the quaternion is set before the component starts.
  auto* r = engine_->CreateObject("Rotated", nullptr, false);
  auto* h = r->AddComponent<Rotate_Helper>();
  h->quaternion = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  r->SetActive(true);
  StepFrames(1);
  EXPECT_FALSE(o->ActiveSelf());
  // The rotation is undone, so the check below can only succeed if Setup applies it again.
  r->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  h->Setup();
  // A quaternion and its negative are the same rotation, hence the absolute value of the dot
  // product.
  EXPECT_NEAR(std::abs(glm::dot(r->transform().LocalRotation(), h->quaternion)), 1.0f, 1e-5);
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

TEST_F(HelpersTest, PluralEndingsOnlyInEnglish) {
  engine::Localization::Reset();
  // The first row names the languages and the second gives their codes. The test brings its own
  // table, so it does not depend on the game's texts.
  engine::Localization::LoadTableText("Key,English,Thai\nCode,en,th\nhi,Hi,Sawasdee\n");
  engine::Localization::SetLanguageAndCode("English", "en");
  EXPECT_EQ(GetAmountS::GetS(), "s");
  EXPECT_EQ(GetAmountS::GetES(), "es");
  engine::Localization::SetLanguageAndCode("Thai", "th");
  EXPECT_EQ(GetAmountS::GetS(), "");
  EXPECT_EQ(GetAmountS::GetES(), "");
  engine::Localization::Reset();
}

TEST_F(HelpersTest, PositionFixerMovesOnlyDisplacedSprites) {
  auto* map = engine_->CreateObject("Map");
  // Builds a resource node with a sprite child and returns the child, because it is the child's
  // local offset that Fix clears. The active flag applies to the node.
  auto make = [&](const char* name, glm::vec3 local, bool active) {
    auto* node = engine_->CreateObject(name, map, active);
    node->AddComponent<Object_Resources>();
    auto* sprite = engine_->CreateObject("Sprite", node);
    sprite->AddComponent<engine::SpriteRenderer>();
    sprite->transform().SetLocalPosition(local);
    return sprite;
  };
  auto* off = make("Tree", {0.5f, 0, 0}, true);
  auto* hidden = make("Rock", {0, 0, 2}, false);
  auto* fine = make("Bush", {0, 0, 0}, true);
  auto* fixer = engine_->CreateObject("Fixer")->AddComponent<ObjectPositionFixer>();
  fixer->_fixObject = map;
  // Fix returns how many sprites it moved: Tree, 0.5 off in x, and Rock, 2 off in z and found
  // although its node is inactive. Bush is already at zero and is not counted.
  EXPECT_EQ(fixer->Fix(), 2);
  EXPECT_EQ(off->transform().LocalPosition(), glm::vec3(0));
  EXPECT_EQ(hidden->transform().LocalPosition(), glm::vec3(0));
  EXPECT_EQ(fine->transform().LocalPosition(), glm::vec3(0));
  // The log gives the node's name, since each child is just called "Sprite".
  EXPECT_TRUE(log_->Contains("Tree"));
  EXPECT_TRUE(log_->Contains("Rock"));
}

}  // namespace
}  // namespace thornveil
