#pragma once
// The loaded save document, set by the holder when the load ends (not owned here).
#include "engine/core/RunValue.hpp"

namespace thornveil {

class Save;

class SaveStatic {
 public:
  static thornveil::Save* Save() { return save_; }
  static void SetSave(thornveil::Save* save) { save_ = save; }

 private:
  static inline engine::RunValue<thornveil::Save*> save_ = nullptr;
};

}  // namespace thornveil
