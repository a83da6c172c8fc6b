/*
 * Defines the shared instance slot and switches the indicator object if one is set.
 */
#include "game/presentation/flow/Loading.hpp"

namespace thornveil {

engine::InstanceSlot<Loading> Loading::Instance;

void Loading::SetLoadingActive(bool isActive) {
  if (objLoading) objLoading->SetActive(isActive);
}

}  // namespace thornveil
