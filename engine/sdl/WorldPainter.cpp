#include "engine/sdl/WorldPainter.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil::engine {

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

WorldPainter::WorldPainter(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

WorldPainter::~WorldPainter() = default;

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
  for (const auto& item : DrawList::Build(engine, *cam)) PaintItem(item);
  return true;
}

void WorldPainter::PaintItem(const DrawItem& item) {
  if (item.size.x <= 0.5f || item.size.y <= 0.5f) return;
  Color base = Image::PlaceholderColor(item.spriteKey);
  glm::vec4 c{base.r * item.color.x, base.g * item.color.y, base.b * item.color.z, item.color.w};
  SDL_FRect r{item.center.x - item.size.x / 2, item.center.y - item.size.y / 2, item.size.x, item.size.y};
  SDL_SetRenderDrawColor(renderer_, Channel(c.x), Channel(c.y), Channel(c.z), Channel(c.w));
  SDL_RenderFillRectF(renderer_, &r);
  SDL_SetRenderDrawColor(renderer_, 255, 255, 255, Channel(c.w * 0.7f));
  SDL_RenderDrawRectF(renderer_, &r);
  // The facing notch: right (left when flipped in x), on the upper half (lower when flipped in y).
  float nw = std::max(4.0f, item.size.x * 0.12f), nh = std::max(4.0f, item.size.y * 0.25f);
  SDL_FRect notch{item.flipX ? r.x - nw : r.x + r.w, item.flipY ? r.y + r.h - nh - r.h * 0.1f : r.y + r.h * 0.1f, nw, nh};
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
