/*
 * Colours a unit's run particles by the given type and shows or hides them.
 */
#include "game/presentation/effects/RunTrailParticle.hpp"

namespace thornveil {

void RunTrailParticle::Setup(Type type, engine::ParticleSystem* runParticle) {
  // A null argument keeps the particle system set earlier, so later calls can change just the
  // colour.
  if (runParticle) _runParticle = runParticle;
  if (!_runParticle) return;
  switch (type) {
    case Type::PinkBean: _runParticle->colorOverLifetime = _pinkBeanColor; break;
    case Type::BuffCaster: _runParticle->colorOverLifetime = _buffCasterColor; break;
    case Type::Burning: _runParticle->colorOverLifetime = _burningColor; break;
    // None falls through and gets the zombie colour.
    case Type::None:
    case Type::Zombie: _runParticle->colorOverLifetime = _zombieColor; break;
  }
}

void RunTrailParticle::Show(bool isShow) {
  if (_runParticle) _runParticle->gameObject().SetActive(isShow);
}

}  // namespace thornveil
