/*
 * Asks once, in Start, whether the screen is tall and switches every listed object on or off to
 * match; empty handles are skipped, and a later change of screen shape is not followed.
 */
#pragma once
// Objects shown only on tall screens.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/data/SettingConst.hpp"

namespace thornveil {

class TallScreenHelper : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> _tallScreenObjects;

  void Start() override {
    bool tall = SettingConst::IsTallScreen();
    for (auto& o : _tallScreenObjects)
      if (o) o->SetActive(tall);
  }
};

}  // namespace thornveil
