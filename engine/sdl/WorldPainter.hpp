#pragma once
// Paints the world under the UI: the main camera's draw list (sprites by sorting order, then
// depth), each as its picture times its tint and alpha, mirrored by its flips (a picture with border
// insets nine-sliced, its corners unstretched). A sprite with no
// picture is a placeholder shape in a colour of its key with a notch on the side it faces; it and
// a placeholder picture carry their label (never their key), so a gap in the art stays visible.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/sdl/TextureCache.hpp"
#include "engine/sdl/UiPainter.hpp"

struct SDL_Renderer;
struct SDL_FRect;
struct SDL_Texture;

namespace thornveil::engine {

class Engine;
class TextureCache;
class Texture2D;
struct DrawItem;

class WorldPainter {
 public:
  explicit WorldPainter(SDL_Renderer* renderer);
  ~WorldPainter();
  WorldPainter(const WorldPainter&) = delete;
  WorldPainter& operator=(const WorldPainter&) = delete;

  // False when there is no camera to look through (nothing painted).
  bool Paint(const Engine& engine);
  // Where sprite pictures come from; null (the default) paints every sprite as its placeholder.
  void SetPictures(TextureCache* pictures) { pictures_ = pictures; }

  // The walkable area of the active mesh, over the world (the window turns it on in debug builds).
  void SetDrawWalkable(bool on) { drawWalkable_ = on; }
  bool DrawsWalkable() const { return drawWalkable_; }
  // Triangles of the walkable area painted in the last frame.
  int WalkableTrianglesPainted() const { return walkablePainted_; }

 private:
  void PaintItem(const DrawItem& item);
  // A sprite made from a run-time mask (a fog tile): the fog is drawn where the mask is not.
  void PaintMask(const DrawItem& item, const Texture2D& mask, const SDL_FRect& r);
  void PaintBox(const DrawItem& item, const SDL_FRect& r);
  void PaintSliced(const DrawItem& item, const TextureCache::Shown& shown, const SDL_FRect& r);
  void PaintWalkable(const class Camera& camera);
  void PaintLabel(const DrawItem& item, const SDL_FRect& box, unsigned char alpha);

  SDL_Renderer* renderer_;
  TextureCache* pictures_ = nullptr;
  glm::vec2 viewSize_{0.0f};  // the drawing area, in the renderer's logical pixels
  // Labels take the UI's fonts, so a name in any language shows.
  UiPainter text_;
  bool drawWalkable_ = false;
  int walkablePainted_ = 0;
  // The mesh's triangles, fetched again only when the mesh changes.
  std::vector<glm::vec3> walkable_;
  int walkableBake_ = -1;
  long long walkableRevision_ = -1;
  // One texture per mask picture, uploaded again when the picture changes.
  struct MaskTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t revision = 0;
    bool used = false;
  };
  std::unordered_map<const Texture2D*, MaskTexture> masks_;
};

}  // namespace thornveil::engine
