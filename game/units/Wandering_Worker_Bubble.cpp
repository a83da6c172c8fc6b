#include "game/units/Wandering_Worker_Bubble.hpp"

#include "game/units/Worker.hpp"

namespace thornveil {

void Wandering_Worker_Bubble::Initialize(const Deck_Data::Step& step, Worker* worker) {
  _step = step;
  _worker = engine::Handle<Worker>(worker);
  _isShowing = true;
}

}  // namespace thornveil
