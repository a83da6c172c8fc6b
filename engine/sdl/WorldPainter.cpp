#include "engine/sdl/WorldPainter.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/sdl/TextureCache.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/NineSlice.hpp"

namespace thornveil::engine {

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

WorldPainter::WorldPainter(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

WorldPainter::~WorldPainter() {
  for (auto& [picture, mask] : masks_)
    if (mask.texture) SDL_DestroyTexture(mask.texture);
}

bool WorldPainter::Paint(const Engine& engine) {
  Camera* cam = nullptr;
  for (auto* c : engine.FindObjectsOfType<Camera>()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) {
      cam = c;
      break;
    }
    if (!cam) cam = c;
  }
  if (!cam) return false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(renderer_, &w, &h);
  if (w <= 0 || h <= 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
  viewSize_ = {static_cast<float>(w), static_cast<float>(h)};
  for (auto& [picture, mask] : masks_) mask.used = false;
  for (const auto& item : DrawList::Build(engine, *cam)) PaintItem(item);
  // Textures of masks no longer drawn go (their pictures may be gone).
  for (auto it = masks_.begin(); it != masks_.end();) {
    if (it->second.used) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = masks_.erase(it);
  }
  walkablePainted_ = 0;
  if (drawWalkable_) PaintWalkable(*cam);
  return true;
}

// A translucent wash over every walkable triangle the camera sees, with its outline, so the cut
// of each obstacle shows.
void WorldPainter::PaintWalkable(const Camera& camera) {
  nav::NavMesh* mesh = nav::NavMesh::Active();
  if (!mesh) return;
  if (mesh->BakeCount() != walkableBake_ || mesh->Revision() != walkableRevision_) {
    walkable_ = mesh->WalkableTriangles();
    walkableBake_ = mesh->BakeCount();
    walkableRevision_ = mesh->Revision();
  }
  glm::vec2 vmin, vmax;
  camera.ViewRect(vmin, vmax);
  std::vector<SDL_Vertex> fill;
  std::vector<SDL_FPoint> outline;
  const SDL_Color wash{0x40, 0xC8, 0xF0, 0x50};
  for (size_t i = 0; i + 2 < walkable_.size(); i += 3) {
    const glm::vec3* t = &walkable_[i];
    float minX = std::min({t[0].x, t[1].x, t[2].x}), maxX = std::max({t[0].x, t[1].x, t[2].x});
    float minZ = std::min({t[0].z, t[1].z, t[2].z}), maxZ = std::max({t[0].z, t[1].z, t[2].z});
    if (maxX < vmin.x || minX > vmax.x || maxZ < vmin.y || minZ > vmax.y) continue;
    SDL_FPoint p[3];
    for (int k = 0; k < 3; ++k) {
      glm::vec3 s = camera.WorldToScreenPoint(t[k]);
      p[k] = {s.x, s.y};
      fill.push_back(SDL_Vertex{p[k], wash, {0, 0}});
    }
    outline.insert(outline.end(), {p[0], p[1], p[1], p[2], p[2], p[0]});
    ++walkablePainted_;
  }
  if (fill.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, fill.data(), static_cast<int>(fill.size()), nullptr, 0);
  SDL_SetRenderDrawColor(renderer_, 0x40, 0xC8, 0xF0, 0x90);
  for (size_t i = 0; i + 1 < outline.size(); i += 2)
    SDL_RenderDrawLineF(renderer_, outline[i].x, outline[i].y, outline[i + 1].x, outline[i + 1].y);
}

void WorldPainter::PaintItem(const DrawItem& item) {
  if (item.size.x <= 0.5f || item.size.y <= 0.5f) return;
  SDL_FRect r{item.center.x - item.size.x / 2, item.center.y - item.size.y / 2, item.size.x, item.size.y};
  if (item.renderer && item.renderer->ShownTextureSprite() && item.renderer->ShownTextureSprite()->texture) {
    PaintMask(item, *item.renderer->ShownTextureSprite()->texture, r);
    return;
  }
  TextureCache::Shown shown = pictures_ ? pictures_->Find(item.atlas, item.spriteKey) : TextureCache::Shown{};
  if (!shown.texture) {
    PaintBox(item, r);
    return;
  }
  if (!shown.slice.Empty() && !shown.flat) {
    PaintSliced(item, shown, r);
    return;
  }
  // Only the part on screen is drawn: the software renderer works a scaled or mirrored copy at
  // its full drawn size, and a ground piece spans the whole map.
  float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
  float x1 = std::min(r.x + r.w, viewSize_.x), y1 = std::min(r.y + r.h, viewSize_.y);
  if (x1 <= x0 || y1 <= y0) return;
  float sx = static_cast<float>(shown.width) / r.w, sy = static_cast<float>(shown.height) / r.h;
  // A mirrored sprite takes its on-screen part from the other side of its picture.
  float left = item.flipX ? r.x + r.w - x1 : x0 - r.x, top = item.flipY ? r.y + r.h - y1 : y0 - r.y;
  SDL_Rect src{static_cast<int>(left * sx), static_cast<int>(top * sy), 0, 0};
  src.w = std::clamp(static_cast<int>(std::ceil((x1 - x0) * sx)), 1, shown.width - src.x);
  src.h = std::clamp(static_cast<int>(std::ceil((y1 - y0) * sy)), 1, shown.height - src.y);
  SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  if (shown.flat) {
    // The same pixels as the picture, without scaling it: a whole-map ground piece is one colour.
    const unsigned char* f = shown.flatColor;
    SDL_SetRenderDrawColor(renderer_, Channel(f[0] / 255.0f * item.color.x), Channel(f[1] / 255.0f * item.color.y),
                           Channel(f[2] / 255.0f * item.color.z), Channel(f[3] / 255.0f * item.color.w));
    SDL_RenderFillRectF(renderer_, &dst);
  } else {
    Uint8 red = Channel(item.color.x), green = Channel(item.color.y), blue = Channel(item.color.z);
    // The software renderer stretches a colour-modded picture through two screen-sized scratch
    // copies; one that covers much of the screen (the map's ground) is drawn from a copy tinted
    // once instead.
    if (dst.w * dst.h * 4.0f >= viewSize_.x * viewSize_.y) {
      shown = pictures_->Tinted(item.atlas, item.spriteKey, red, green, blue);
      red = green = blue = 255;
    }
    SDL_SetTextureColorMod(shown.texture, red, green, blue);
    SDL_SetTextureAlphaMod(shown.texture, Channel(item.color.w));
    bool blend = !shown.opaque || item.color.w < 1.0f;
    SDL_SetTextureBlendMode(shown.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0)
      SDL_RenderCopyF(renderer_, shown.texture, &src, &dst);
    else
      SDL_RenderCopyExF(renderer_, shown.texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  if (!shown.art && !item.label.empty()) PaintLabel(item, r, Channel(item.color.w));
}

// A stretched picture with border insets: its borders keep the size they have when the picture is
// fitted whole into the sprite's shorter side, the middle takes up the rest. Mirroring flips each
// piece and its place. Pieces are small, so only those wholly off screen are skipped.
void WorldPainter::PaintSliced(const DrawItem& item, const TextureCache::Shown& shown, const SDL_FRect& r) {
  const auto w = static_cast<float>(shown.width), h = static_cast<float>(shown.height);
  const Rect box{r.x, r.y, r.w, r.h};
  auto pieces = NineSlice::Pieces(w, h, shown.slice, box, std::min(r.w / w, r.h / h));
  SDL_SetTextureColorMod(shown.texture, Channel(item.color.x), Channel(item.color.y), Channel(item.color.z));
  SDL_SetTextureAlphaMod(shown.texture, Channel(item.color.w));
  SDL_SetTextureBlendMode(shown.texture, SDL_BLENDMODE_BLEND);
  int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
  for (NineSlice::Piece& p : pieces) {
    if (item.flipX) p.dst.x = r.x + r.x + r.w - (p.dst.x + p.dst.width);
    if (item.flipY) p.dst.y = r.y + r.y + r.h - (p.dst.y + p.dst.height);
    if (p.dst.x >= viewSize_.x || p.dst.y >= viewSize_.y || p.dst.x + p.dst.width <= 0 || p.dst.y + p.dst.height <= 0)
      continue;
    int x0 = static_cast<int>(std::lround(p.src.x)), y0 = static_cast<int>(std::lround(p.src.y));
    int x1 = static_cast<int>(std::lround(p.src.x + p.src.width));
    int y1 = static_cast<int>(std::lround(p.src.y + p.src.height));
    SDL_Rect src{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    // Neighbouring pieces meet on whole pixels, so no seam of the ground shows between them.
    float dx = std::round(p.dst.x), dy = std::round(p.dst.y);
    SDL_FRect dst{dx, dy, std::round(p.dst.x + p.dst.width) - dx, std::round(p.dst.y + p.dst.height) - dy};
    if (dst.w <= 0 || dst.h <= 0) continue;
    if (flip == 0)
      SDL_RenderCopyF(renderer_, shown.texture, &src, &dst);
    else
      SDL_RenderCopyExF(renderer_, shown.texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  if (!shown.art && !item.label.empty()) PaintLabel(item, r, Channel(item.color.w));
}

void WorldPainter::PaintMask(const DrawItem& item, const Texture2D& mask, const SDL_FRect& r) {
  MaskTexture& m = masks_[&mask];
  m.used = true;
  const int w = mask.width(), h = mask.height();
  if (w <= 0 || h <= 0) return;
  if (!m.texture) {
    m.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!m.texture) return;
    SDL_SetTextureBlendMode(m.texture, SDL_BLENDMODE_BLEND);
    m.revision = mask.Revision() + 1;
  }
  if (m.revision != mask.Revision()) {
    // The fog's colour is the outline's dark plum; the mask's rows run up the world, the
    // texture's down the screen.
    std::vector<Uint32> argb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const auto& alpha = mask.GetPixels();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Uint32 fog = 255u - alpha[static_cast<std::size_t>(h - 1 - y) * w + x];
        argb[static_cast<std::size_t>(y) * w + x] = (fog << 24) | 0x2b2133u;
      }
    SDL_UpdateTexture(m.texture, nullptr, argb.data(), w * static_cast<int>(sizeof(Uint32)));
    m.revision = mask.Revision();
  }
  SDL_SetTextureAlphaMod(m.texture, Channel(item.color.w));
  // Edges on whole pixels, rounded outwards: fog tiles side by side leave no seam of land between,
  // and the fog is opaque, so the pixel where two tiles overlap shows no darker line either.
  const float left = std::floor(r.x), top = std::floor(r.y);
  const SDL_FRect snapped{left, top, std::ceil(r.x + r.w) - left, std::ceil(r.y + r.h) - top};
  SDL_RenderCopyF(renderer_, m.texture, nullptr, &snapped);
}

void WorldPainter::PaintBox(const DrawItem& item, const SDL_FRect& r) {
  Color base = Image::PlaceholderColor(item.spriteKey);
  glm::vec4 c{base.r * item.color.x, base.g * item.color.y, base.b * item.color.z, item.color.w};
  SDL_SetRenderDrawColor(renderer_, Channel(c.x), Channel(c.y), Channel(c.z), Channel(c.w));
  SDL_RenderFillRectF(renderer_, &r);
  SDL_SetRenderDrawColor(renderer_, 255, 255, 255, Channel(c.w * 0.7f));
  SDL_RenderDrawRectF(renderer_, &r);
  // The facing notch: right (left when flipped in x), on the upper half (lower when flipped in y).
  float nw = std::max(4.0f, item.size.x * 0.12f), nh = std::max(4.0f, item.size.y * 0.25f);
  SDL_FRect notch{item.flipX ? r.x - nw : r.x + r.w, item.flipY ? r.y + r.h - nh - r.h * 0.1f : r.y + r.h * 0.1f, nw,
                  nh};
  SDL_RenderFillRectF(renderer_, &notch);
  if (!item.label.empty()) PaintLabel(item, r, Channel(c.w));
}

// The label sits on a dark tag just under the placeholder, at a size that reads on any zoom; a
// long name widens its tag rather than spilling over the box.
void WorldPainter::PaintLabel(const DrawItem& item, const SDL_FRect& box, unsigned char alpha) {
  constexpr float MIN_PIXELS = 28.0f, MAX_PIXELS = 36.0f, PAD = 5.0f;
  int pixels = static_cast<int>(std::clamp(item.size.y * 0.3f, MIN_PIXELS, MAX_PIXELS));
  TTF_Font* font = text_.FontFor(item.label, pixels);
  int w = 0, h = 0;
  if (!font || TTF_SizeUTF8(font, item.label.c_str(), &w, &h) != 0) return;
  SDL_FRect tag{box.x + box.w / 2.0f - w / 2.0f - PAD, box.y + box.h + 2.0f, w + 2 * PAD, h + PAD};
  SDL_SetRenderDrawColor(renderer_, 20, 18, 16, static_cast<Uint8>(alpha * 0.8f));
  SDL_RenderFillRectF(renderer_, &tag);
  text_.DrawLabel(item.label, tag.x + tag.w / 2.0f, tag.y + tag.h / 2.0f, pixels, alpha);
}

}  // namespace thornveil::engine
