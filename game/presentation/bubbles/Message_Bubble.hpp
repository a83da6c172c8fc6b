#pragma once
// A speech bubble with one line of text; a timed one hides itself, counting plain frame time.
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class Message_Bubble : public engine::Component {
 public:
  engine::Handle<engine::GameObject> objBubblePointLeft;
  std::vector<engine::Handle<engine::Text>> _messageTexts;
  float _showTimer = 0.0f;

  bool IsUsing() const { return _showTimer > 0.0f; }
  void SetMessageBubble(bool isActive, const std::string& text, float showTimer);

  void Update() override;

 private:
  bool isTimed_ = false;
};

}  // namespace thornveil
