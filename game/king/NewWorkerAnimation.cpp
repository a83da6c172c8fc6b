/*
 * A recruit counts as a newcomer when its trade is Normal or its handle is empty.
 */
#include "game/king/NewWorkerAnimation.hpp"

#include "game/king/NewWorker.hpp"

namespace thornveil {

bool NewWorkerAnimation::IsNewcomer() const {
  const NewWorker* recruit = _newWorker.Get();
  return !recruit || recruit->GetTradeType() == NewWorker::TradeType::Normal;
}

}  // namespace thornveil
