#pragma once
// A recruit's animation: job seekers of a normal hire play the newcomer idle and walk; the
// merchant and the explorer play their own.
#include "engine/core/Handle.hpp"
#include "game/units/Object_Animation.hpp"

namespace thornveil {

class NewWorker;

class NewWorkerAnimation : public Object_Animation {
 public:
  engine::Handle<NewWorker> _newWorker;
  bool IsNewcomer() const override;
};

}  // namespace thornveil
