/*
 * Checks which gradient a runner's trail gives its particle system and what showing or hiding the
 * trail switches. The fixture gives the trail four distinct gradients, so a wrong choice cannot
 * compare equal by chance. Each test makes its particles as children of the unit and hands them to
 * Setup, and the trail keeps the last one given for later calls.
 */
#include "game/presentation/effects/RunTrailParticle.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Type = RunTrailParticle::Type;

class RunTrailParticleTest : public testing::EngineTest {
 protected:
  RunTrailParticleTest() {
    unit_ = engine_->CreateObject("Unit");
    trail_ = unit_->AddComponent<RunTrailParticle>();
    trail_->_pinkBeanColor = Gradient::Solid({1, 0.4f, 0.7f, 1});
    trail_->_buffCasterColor = Gradient::Solid({0.3f, 0.5f, 1, 1});
    trail_->_burningColor = Gradient::Solid({1, 0.4f, 0, 1});
    trail_->_zombieColor = Gradient::Solid({0.3f, 0.8f, 0.2f, 1});
  }
  ParticleSystem* Particle(const char* name) {
    return engine_->CreateObject(name, unit_)->AddComponent<ParticleSystem>();
  }
  GameObject* unit_;
  RunTrailParticle* trail_;
};

TEST_F(RunTrailParticleTest, EachKindOfRunnerGetsItsColoursAndAPlainOneTheZombies) {
  ParticleSystem* dust = Particle("Dust");
  struct Case {
    Type type;
    // A pointer to member, so the expected gradient is read from the trail itself and the table
    // holds no copy of the colours.
    Gradient RunTrailParticle::*colour;
  } cases[] = {{Type::PinkBean, &RunTrailParticle::_pinkBeanColor},
               {Type::BuffCaster, &RunTrailParticle::_buffCasterColor},
               {Type::Burning, &RunTrailParticle::_burningColor},
               {Type::Zombie, &RunTrailParticle::_zombieColor},
               {Type::None, &RunTrailParticle::_zombieColor}};
  // The particle is handed over here alone; the calls in the loop omit it and can recolour it
  // because the trail stored it.
  trail_->Setup(Type::PinkBean, dust);
  for (const Case& c : cases) {
    trail_->Setup(c.type);
    EXPECT_EQ(dust->colorOverLifetime, trail_->*c.colour) << static_cast<int>(c.type);
  }
}

TEST_F(RunTrailParticleTest, AGivenParticleTakesOverAndShowingSwitchesOnlyTheParticle) {
  trail_->Setup(Type::Burning);  // nothing stored yet: nothing to colour, no fault
  ParticleSystem* first = Particle("First");
  ParticleSystem* second = Particle("Second");
  trail_->Setup(Type::Burning, first);
  trail_->Setup(Type::PinkBean, second);
  // The first particle keeps its burning colour, since the second Setup touches the particle it
  // was given and not the one it replaces.
  EXPECT_EQ(first->colorOverLifetime, trail_->_burningColor);
  EXPECT_EQ(second->colorOverLifetime, trail_->_pinkBeanColor);
  trail_->Show(false);
  EXPECT_FALSE(second->gameObject().ActiveSelf());
  EXPECT_TRUE(first->gameObject().ActiveSelf());
  EXPECT_TRUE(unit_->ActiveSelf()) << "the runner itself stays";
  trail_->Show(true);
  EXPECT_TRUE(second->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace thornveil
