#pragma once
// The coloured trail behind a running unit: pink-bean, buff-caster, burning or zombie colours.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Gradient.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace thornveil {

class RunTrailParticle : public engine::Component {
 public:
  enum class Type { None = 0, PinkBean = 1, BuffCaster = 2, Burning = 3, Zombie = 4 };

  engine::Handle<engine::ParticleSystem> _runParticle;
  engine::Gradient _pinkBeanColor, _buffCasterColor, _burningColor, _zombieColor;

  void Setup(Type type, engine::ParticleSystem* runParticle = nullptr);
  void Show(bool isShow);
};

}  // namespace thornveil
