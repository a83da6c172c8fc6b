#pragma once
// Creates one instance of a template loaded by key as a child of its own object.
#include "engine/assets/Assets.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class TemplateLoader : public engine::Component {
 public:
  bool _isSkipLoadOnStart = false;
  engine::AssetReference templateAA;

  void Start() override;
  void LoadNow();
  bool IsLoaded() const { return _isLoaded; }

 private:
  bool _isLoaded = false;
};

}  // namespace thornveil
