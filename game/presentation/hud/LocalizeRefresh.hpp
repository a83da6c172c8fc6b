#pragma once
// Makes a translated text apply its translation again every frame it is drawn, even when the
// language did not change (for texts that other code overwrites).
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/loc/Localize.hpp"

namespace thornveil {

class LocalizeRefresh : public engine::Component {
 public:
  engine::Handle<engine::Localize> _localize;

  void ForceLocalize() {
    if (_localize) _localize->OnLocalize(true);
  }
  void LateUpdate() override { ForceLocalize(); }
};

}  // namespace thornveil
