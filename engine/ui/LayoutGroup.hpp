#pragma once
// Lines up the active children of an object one after another, down (vertical) or across
// (horizontal), with padding and spacing. Children keep their own sizes unless the group
// controls them. A group lays out again every frame before drawing and on Rebuild().
#include "engine/core/Object.hpp"

namespace thornveil::engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment { Start, Center, End };

class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0.0f;
  ChildAlignment childAlignment = ChildAlignment::Start;
  bool controlChildWidth = false;   // across a vertical group: children fill the width
  bool controlChildHeight = false;  // across a horizontal group: children fill the height
  bool reverseArrangement = false;  // the last child first
  // The group's own length along its axis follows what its shown children need, so a scroll
  // view's content ends at its last shown child (hidden ones take no room).
  bool fitLength = false;

  // Places the children now.
  void Rebuild();
  // The length the children need along the group's axis (padding and spacing included).
  float PreferredLength() const { return preferred_; }
  // Same as Rebuild; the name the game's layout refreshers call.
  void CalculateLayoutInput() { Rebuild(); }
  void LateUpdate() override { Rebuild(); }

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
  float preferred_ = 0.0f;
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace thornveil::engine
