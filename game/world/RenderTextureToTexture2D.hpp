#pragma once
// One fog tile. Its camera draws the fog holes over the tile into a 64 x 64 render texture;
// while the tile is awake that picture is read back once a game second and merged into a mask
// that only grows, so land once uncovered stays uncovered. The mask is shown through the tile's
// sprite and sprite mask and saved as PNG under the tile's key, which comes from its position.
// A tile wakes for the first worker that walks in (and sleeps when that worker leaves unseen) or
// while a camera sees it, and reads back only once a worker has walked in.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/TransformWatcher.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "game/presentation/flow/Fog_Texture_Holder.hpp"

namespace thornveil {

namespace engine {
class TextureCamera;
}

class RenderTextureToTexture2D : public Fog_Texture_Holder,
                                 public engine::TriggerListener,
                                 public engine::VisibilityListener,
                                 public engine::TransformWatcher {
 public:
  static constexpr float ONE_SECOND = 1.0f;
  static constexpr int RENDER_TEXTURE_SIZE = 64;

  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  std::shared_ptr<engine::RenderTexture> renderTexture;
  engine::Handle<engine::SpriteMask> spriteMask;
  engine::Handle<engine::GameObject> objCamera;
  std::shared_ptr<engine::Texture2D> lastTex2D;

  // "FOW_x_y_z" of the position, each truncated toward zero.
  static std::string KeyOf(const glm::vec3& position, const char* prefix = "FOW_");
  const std::string& UID();

  void SaveTexture2D() override;
  void SetActiveThisFog(bool isEnable);
  // Reads the render texture back and merges it into the mask (clears the mask with isReset).
  void ReadBackAndMerge(bool isReset);

  // Whether the mask of the tile over the ground point is uncovered there; false off every tile
  // and for a tile without a mask yet.
  bool IsUncoveredAt(const glm::vec3& position) const;
  // The same over the scene's tiles: what the player sees of that point.
  static bool IsGroundUncovered(const glm::vec3& position);
  // A place revealed for good draws its hole at once into the tiles it touches that already took
  // their starting mask: without a worker walking in, a sleeping tile would never read it back.
  static void UncoverAround(const glm::vec3& position, float radius);

  // Adds the "fog" member: revealed entries, discovery, farthest distance, saved masks and the
  // scene's tiles, awake and in all.
  static void RegisterSummary();

  bool IsUpdatable() const { return isUpdatable; }
  bool IsEnableNow() const { return isEnableNow; }
  int ReadBackCount() const { return readBacks_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnWorldStale(engine::Transform& transform) override;

  ~RenderTextureToTexture2D() override;

 private:
  void OnWorldInit();
  void OnResetFog();
  void TileUpdate();
  // The camera on objCamera, looked up again only when that object or its components change.
  const engine::TextureCamera* TileCamera() const;
  // Where the tile lies, kept until its transform tells of a change: a reveal asks every tile.
  glm::vec3 Centre() const;

  engine::RectInt _rect{0, 0, RENDER_TEXTURE_SIZE, RENDER_TEXTURE_SIZE};
  std::string _uid;
  bool isUpdatable = false;
  bool isEnableNow = false;
  bool _isCameraFocusing = false;
  std::vector<engine::Handle<engine::GameObject>> _workersInside;
  float _timer = ONE_SECOND;
  int readBacks_ = 0;
  std::vector<std::uint8_t> encoded_;
  std::uint64_t encodedRevision_ = 0;
  engine::Subscriptions subs_;
  mutable std::shared_ptr<engine::Liveness> cameraObject_;
  mutable std::uint32_t cameraRevision_ = 0;
  mutable engine::Handle<engine::TextureCamera> camera_;
  bool watching_ = false;
  mutable bool centreStale_ = true;
  mutable glm::vec3 centre_{0.0f};
};

}  // namespace thornveil
