#pragma once
// The static way to the holder of data and save.
#include "engine/core/RunValue.hpp"

namespace thornveil {

class Scriptable_Object_Holder;

class DataHolder {
 public:
  static Scriptable_Object_Holder* Data() { return data_; }
  static void SetData(Scriptable_Object_Holder* holder) { data_ = holder; }

 private:
  static inline engine::RunValue<Scriptable_Object_Holder*> data_ = nullptr;
};

}  // namespace thornveil
