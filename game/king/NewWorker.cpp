#include "game/king/NewWorker.hpp"

#include "game/presentation/Camera_Lerp_To_Target.hpp"

namespace thornveil {

void NewWorker::TapMe() {
  SetEnabled(false);
  if (auto* lerp = Camera_Lerp_To_Target::Instance.Get()) lerp->LerpTo(transform().Position(), TAP_GLIDE_SECONDS);
}

}  // namespace thornveil
