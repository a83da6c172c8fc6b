#pragma once
// A ring that fills with a timed action's progress, with a caption that can end in dots that
// cycle once per second of real time.
#include <array>
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class Action_Timer : public engine::Component {
 public:
  static constexpr int MAXIMUM_DOT_AMOUNT = 4;
  static constexpr const char* DEFAULT_DOT = ".";

  engine::Handle<engine::Text> _messageText;
  engine::Handle<engine::Image> imgFillAmount;
  bool _isUsingDot = false;
  std::string _text;
  std::array<std::string, MAXIMUM_DOT_AMOUNT> _dotTexts;
  int _dotAmount = 0;
  float _timer = 0.0f;

  void SetTimeLeft(float timeLeft);
  void SetText(const std::string& text, bool isUsingDot);

  void OnEnable() override;
  void Update() override;

 private:
  void ShowCaption();
};

}  // namespace thornveil
