#pragma once
// A text filled from a term with fixed arguments each time it is enabled. It does not follow a
// later language change until it is enabled again.
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class TextLocalizeFormat : public engine::Component {
 public:
  std::string _localizeKey;
  engine::Handle<engine::Text> _text;
  std::vector<std::string> _strings;

  void OnEnable() override;
};

}  // namespace thornveil
