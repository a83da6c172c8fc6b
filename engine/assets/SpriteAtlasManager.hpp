#pragma once
// The engine's run-time request for a sprite atlas by tag: raised when a sprite packed in an
// atlas that is not bound at build time is first shown. A listener answers through the callback.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"

namespace thornveil::engine {

using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;

class SpriteAtlasManager {
 public:
  static Event<std::string, AtlasCallback>& atlasRequested() {
    static Event<std::string, AtlasCallback> e;
    return e;
  }
  static void RequestAtlas(const std::string& tag, AtlasCallback callback) { atlasRequested().Raise(tag, std::move(callback)); }
};

}  // namespace thornveil::engine
