#include "game/autobattler/LineAttack.hpp"

#include "game/units/Base_Object.hpp"

namespace thornveil {

void LineAttack::Fire(Base_Object* from, glm::vec3 start, glm::vec3 end, float speed, bool spIncrease,
                      std::optional<float> turn) {
  attacker = engine::Handle<Base_Object>(from);
  startPosition = start;
  endPosition = end;
  power = speed;
  isSpIncrease = spIncrease;
  angle = turn;
  ++fireCount;
  transform().SetPosition(start);
}

}  // namespace thornveil
