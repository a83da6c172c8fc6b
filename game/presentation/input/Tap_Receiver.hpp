#pragma once
// An object's own answer to a map tap, for the tags whose tap the router hands straight to the
// tapped object instead of raising the tag's event (the review visitor, a visiting recruit). The
// owner's component implements it, so the router needs no header of the later subsystems.
namespace thornveil {

class Tap_Receiver {
 public:
  virtual ~Tap_Receiver() = default;
  virtual void TapMe() = 0;
};

}  // namespace thornveil
