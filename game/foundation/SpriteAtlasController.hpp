#pragma once
// Answers the engine's run-time atlas requests by tag from a table of atlas references.
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/assets/SpriteAtlasManager.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class SpriteAtlasController : public engine::Component {
 public:
  struct Data {
    std::string tag;
    engine::AssetReference reference;
  };
  std::vector<Data> _data;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void RequestAtlas(const std::string& tag, engine::AtlasCallback callback);

 private:
  engine::Subscription subscription_;
};

}  // namespace thornveil
