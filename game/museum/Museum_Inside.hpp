#pragma once
// The museum interior scene. So far only whether its view may be dragged.
namespace thornveil {

class Museum_Inside {
 public:
  static inline bool isDragable = false;
};

}  // namespace thornveil
