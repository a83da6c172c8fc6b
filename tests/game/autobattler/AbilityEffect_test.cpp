/*
 * Checks which contacts with a unit's triggers lead an ability effect to that unit's sense. One
 * parameterized test builds a unit with three sphere triggers, registers some of them on the
 * sense, picks the touched one and compares two look-ups: one that also demands a worker or
 * fighter tag and one that ignores the tag.
 */
#include "game/autobattler/AbilityEffect.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/Collider.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

enum class Contact { Body, Probe, Other };

struct ContactCase {
  const char* name;
  std::string tag;
  bool hasBody;
  Contact contact;
  bool isTaggedReached;
  bool isSenseReached;
};

// GoogleTest finds this overload by argument type and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }

// A unit whose object carries its body trigger (when it has one yet), its movement probe and one
// unrelated trigger, tagged as the case says.
class AbilityEffectContactTest : public testing::EngineTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(AbilityEffectContactTest, OnlyTheBodyOfAWorkerOrFighterIsReached) {
  const ContactCase& c = GetParam();
  GameObject* object = GameObject::Create("Unit");
  object->SetTag(c.tag);
  auto* sense = object->AddComponent<WorkerSense>();
  auto* body = object->AddComponent<SphereCollider>(0.5f);
  auto* probe = object->AddComponent<SphereCollider>(0.2f);
  auto* other = object->AddComponent<SphereCollider>(1.0f);
  // Without a body the sense's handle stays unset. A contact through the unrelated trigger then
  // reaches the unit, but one through the movement probe still does not.
  if (c.hasBody) sense->myCollider = Handle<Collider>(body);
  sense->myMovementDetectCollider = Handle<Collider>(probe);
  // The colliders share one object, so the look-ups can tell them apart only by comparing with the
  // handles on the sense.
  Collider& touched = c.contact == Contact::Body ? *body : c.contact == Contact::Probe ? *probe : *other;

  EXPECT_EQ(AbilityEffect::TaggedSense(touched), c.isTaggedReached ? sense : nullptr);
  EXPECT_EQ(AbilityEffect::SenseOf(touched), c.isSenseReached ? sense : nullptr);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Contacts, AbilityEffectContactTest,
    ::testing::Values(ContactCase{"FighterBody", WorkerSense::FIGHTER_TAG, true, Contact::Body, true, true},
                      ContactCase{"WorkerBody", "Worker", true, Contact::Body, true, true},
                      ContactCase{"UntaggedBody", "Untagged", true, Contact::Body, false, true},
                      ContactCase{"FighterProbe", WorkerSense::FIGHTER_TAG, true, Contact::Probe, false, false},
                      ContactCase{"FighterOtherTrigger", WorkerSense::FIGHTER_TAG, true, Contact::Other, false, false},
                      ContactCase{"BodilessUnitThroughOther", "Worker", false, Contact::Other, true, true},
                      ContactCase{"BodilessUnitThroughProbe", "Worker", false, Contact::Probe, false, false}),
    [](const ::testing::TestParamInfo<ContactCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornveil
