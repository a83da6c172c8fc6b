#include "engine/sdl/UiPainter.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdl/TextureCache.hpp"
#include "engine/ui/NineSlice.hpp"
#include "engine/ui/TextLayout.hpp"
#include "engine/ui/UiDrawList.hpp"

namespace thornveil::engine {

namespace {

// The code points of a UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<char32_t> CodePoints(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      unsigned char next = static_cast<unsigned char>(s[i + k]);
      ok = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? static_cast<std::size_t>(len) : 1;
  }
  return out;
}

std::string Hex(char32_t cp) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
  return buffer;
}

// The characters of a text, each once in order, that the font has no glyph for (all of them
// without a font). Line breaks and joiners are layout, not letters.
std::vector<char32_t> MissingIn(TTF_Font* font, const std::string& s) {
  std::vector<char32_t> missing;
  for (char32_t cp : CodePoints(s)) {
    if (cp < 0x20 || cp == 0x200B || cp == 0x200C || cp == 0x200D || cp == 0xFEFF) continue;
    if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) continue;
    if (std::find(missing.begin(), missing.end(), cp) == missing.end()) missing.push_back(cp);
  }
  return missing;
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// What a radial fill shows of its rectangle: a fan from the centre, clockwise from twelve o'clock
// through the filled share of the turn, its rim on the rectangle's border (so a full fill is the
// whole rectangle). The centre comes first, then the rim in order.
std::vector<SDL_FPoint> RadialFan(const Rect& r, float fill) {
  constexpr float TURN = 6.28318531f;
  const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
  const float hw = r.width * 0.5f, hh = r.height * 0.5f;
  const float end = std::clamp(fill, 0.0f, 1.0f) * TURN;
  std::vector<float> angles;
  for (float a = 0.0f; a < end; a += TURN / 72.0f) angles.push_back(a);
  // The corners, so the rim follows the border round them.
  const float corner = std::atan2(hw, hh);
  for (float a : {corner, TURN * 0.5f - corner, TURN * 0.5f + corner, TURN - corner})
    if (a < end) angles.push_back(a);
  angles.push_back(end);
  std::sort(angles.begin(), angles.end());
  std::vector<SDL_FPoint> out{{cx, cy}};
  if (end <= 0.0f) return out;
  for (float a : angles) {
    const float dx = std::sin(a), dy = -std::cos(a);
    const float t =
        std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f, std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f);
    out.push_back({cx + dx * t, cy + dy * t});
  }
  return out;
}

// The fan as triangles, each vertex in the colour and at its place in the picture (0..1 over
// the rectangle).
std::vector<SDL_Vertex> FanTriangles(const std::vector<SDL_FPoint>& fan, const Rect& r, SDL_Color colour) {
  std::vector<SDL_Vertex> out;
  // The renderer refuses a place in the picture a rounding error outside 0..1.
  auto along = [](float at, float from, float length) {
    return length > 0 ? std::clamp((at - from) / length, 0.0f, 1.0f) : 0.0f;
  };
  auto vertex = [&](SDL_FPoint p) {
    return SDL_Vertex{p, colour, {along(p.x, r.x, r.width), along(p.y, r.y, r.height)}};
  };
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    out.push_back(vertex(fan[0]));
    out.push_back(vertex(fan[i]));
    out.push_back(vertex(fan[i + 1]));
  }
  return out;
}

// A rectangle with its edges on whole pixels: two rectangles that share an edge still share it.
SDL_FRect Snapped(const Rect& r) {
  float x0 = std::round(r.x), y0 = std::round(r.y);
  return {x0, y0, std::round(r.x + r.width) - x0, std::round(r.y + r.height) - y0};
}

}  // namespace

UiPainter::UiPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

UiPainter::~UiPainter() = default;

std::vector<char32_t> UiPainter::MissingCharacters(const std::string& utf8) {
  return MissingIn(Font(FaceFor(utf8), 32), utf8);
}

void UiPainter::ReportMissingGlyphs(TTF_Font* font, const std::string& s) {
  for (char32_t cp : MissingIn(font, s))
    if (reportedMissing_.insert(cp).second)
      Log::Warning("text drawer: no glyph for " + Hex(cp) + " in \"" + s + "\"");
}

void UiPainter::Paint(const Engine& engine) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  bool clipping = false;
  for (const auto& item : UiDrawList::Build(engine)) {
    if (item.clipped) {
      // Outward to whole pixels, so a tile's edge at the viewport's edge is not shaved off.
      const int x0 = static_cast<int>(std::floor(item.clip.x)), y0 = static_cast<int>(std::floor(item.clip.y));
      const SDL_Rect clip{x0, y0, static_cast<int>(std::ceil(item.clip.x + item.clip.width)) - x0,
                          static_cast<int>(std::ceil(item.clip.y + item.clip.height)) - y0};
      SDL_RenderSetClipRect(renderer_, &clip);
      clipping = true;
    } else if (clipping) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipping = false;
    }
    if (item.kind == UiDrawItem::Kind::Image) PaintImage(item);
    else PaintText(item);
  }
  if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
}

// A sprite's picture, cut to its fill the way the gauge empties: the part left of the amount for a
// horizontal fill, the part from the bottom up otherwise. A picture with border insets is drawn in
// nine pieces, its borders at the canvas's scale, so a frame's corners stay crisp at any size.
// False when the sprite has no picture.
bool UiPainter::PaintPicture(const UiDrawItem& item) {
  if (!pictures_ || item.spriteName.empty()) return false;
  TextureCache::Shown shown = pictures_->Find(item.spriteAtlas, item.spriteName);
  if (!shown.texture) return false;
  const auto w = static_cast<float>(shown.width), h = static_cast<float>(shown.height);
  std::vector<NineSlice::Piece> pieces =
      NineSlice::Pieces(w, h, shown.slice, item.rect, item.scale / std::max(shown.pixelsPerUnit, 1e-6f));
  const Color& c = item.color;
  // A radial fill of a whole picture (a ring, a clock face) is cut as a fan; a sliced one still
  // reads as a gauge rising from the bottom.
  if (item.filled && item.fillMethod == FillMethod::Radial && pieces.size() == 1) {
    SDL_SetTextureColorMod(shown.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(shown.texture, 255);
    SDL_SetTextureBlendMode(shown.texture, SDL_BLENDMODE_BLEND);
    const std::vector<SDL_Vertex> triangles =
        FanTriangles(RadialFan(item.rect, item.fillAmount), item.rect,
                     SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)});
    if (!triangles.empty())
      SDL_RenderGeometry(renderer_, shown.texture, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
    return true;
  }
  if (item.filled) {
    float f = std::clamp(item.fillAmount, 0.0f, 1.0f);
    Rect window = item.rect;
    if (item.fillMethod == FillMethod::Horizontal) {
      window.width *= f;
    } else {
      window.y += window.height * (1.0f - f);
      window.height *= f;
    }
    pieces = NineSlice::Clip(pieces, window);
  }
  if (pieces.empty()) return true;
  SDL_SetTextureColorMod(shown.texture, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(shown.texture, Channel(c.a));
  // The world painter may have drawn the same picture unblended.
  SDL_SetTextureBlendMode(shown.texture, SDL_BLENDMODE_BLEND);
  for (const NineSlice::Piece& p : pieces) {
    int x0 = static_cast<int>(std::lround(p.src.x)), y0 = static_cast<int>(std::lround(p.src.y));
    int x1 = static_cast<int>(std::lround(p.src.x + p.src.width));
    int y1 = static_cast<int>(std::lround(p.src.y + p.src.height));
    SDL_Rect src{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_FRect dst = ToSdl(p.dst);
    // Neighbouring pieces meet on whole pixels, so no seam of the ground shows between them.
    if (pieces.size() > 1) dst = Snapped(p.dst);
    if (dst.w <= 0 || dst.h <= 0) continue;
    SDL_RenderCopyF(renderer_, shown.texture, &src, &dst);
  }
  return true;
}

void UiPainter::PaintImage(const UiDrawItem& item) {
  if (PaintPicture(item)) return;
  Rect r = item.rect;
  if (item.filled && item.fillMethod == FillMethod::Radial) {
    Color c = item.color;
    if (!item.spriteName.empty())
      c = {c.r * item.spriteColor.r, c.g * item.spriteColor.g, c.b * item.spriteColor.b, c.a};
    const std::vector<SDL_Vertex> triangles = FanTriangles(
        RadialFan(r, item.fillAmount), r, SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)});
    if (!triangles.empty())
      SDL_RenderGeometry(renderer_, nullptr, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
    return;
  }
  if (item.filled) {
    float f = std::clamp(item.fillAmount, 0.0f, 1.0f);
    if (item.fillMethod == FillMethod::Horizontal) {
      r.width *= f;
    } else {
      r.y += r.height * (1.0f - f);
      r.height *= f;
    }
  }
  if (r.width <= 0 || r.height <= 0) return;
  Color c = item.color;
  if (!item.spriteName.empty()) {
    c = {c.r * item.spriteColor.r, c.g * item.spriteColor.g, c.b * item.spriteColor.b, c.a};
  }
  SDL_FRect fr = ToSdl(r);
  SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
  SDL_RenderFillRectF(renderer_, &fr);
  if (!item.spriteName.empty()) {
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, Channel(c.a * 0.6f));
    SDL_RenderDrawRectF(renderer_, &fr);
  }
}

void UiPainter::Label(const std::string& text, float cx, float cy, int pixels, unsigned char alpha) {
  TTF_Font* font = Font(FaceFor(text), pixels);
  if (!font) return;
  ReportMissingGlyphs(font, text);
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, alpha});
  if (!s) return;
  if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s)) {
    SDL_FRect dst{cx - s->w / 2.0f, cy - s->h / 2.0f, static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    SDL_DestroyTexture(t);
  }
  SDL_FreeSurface(s);
}

// The lines the layout breaks the text into, in the size it fits at: what the layout measured
// is what shows.
void UiPainter::PaintText(const UiDrawItem& item) {
  int col = static_cast<int>(item.alignment) % 3;  // 0 left, 1 centre, 2 right
  int row = static_cast<int>(item.alignment) / 3;  // 0 top, 1 middle, 2 bottom
  const TextLayout layout =
      TextLayout::Fit(item.runs, item.rect.width, item.rect.height, item.fontSize, item.minFontSize, fonts_);
  float y = item.rect.y + (row == 0   ? 0.0f
                           : row == 1 ? (item.rect.height - layout.height) / 2.0f
                                      : item.rect.height - layout.height);
  for (const TextLayout::Line& line : layout.lines) {
    float x = item.rect.x + (col == 0   ? 0.0f
                             : col == 1 ? (item.rect.width - line.width) / 2.0f
                                        : item.rect.width - line.width);
    for (const TextLayout::Piece& piece : line.pieces) {
      const TextRun& run = item.runs[piece.run];
      TTF_Font* font = fonts_.FontFor(run, TextLayout::PixelsOf(run, layout.fontSize));
      if (!font) continue;
      ReportMissingGlyphs(font, piece.text);
      SDL_Color colour{Channel(run.color.r), Channel(run.color.g), Channel(run.color.b), Channel(run.color.a)};
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, piece.text.c_str(), colour);
      if (!s) continue;
      // Spans of different sizes on one line share its bottom.
      if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s)) {
        SDL_FRect dst{x, y + (line.height - static_cast<float>(s->h)), static_cast<float>(s->w),
                      static_cast<float>(s->h)};
        SDL_RenderCopyF(renderer_, t, nullptr, &dst);
        SDL_DestroyTexture(t);
      }
      x += piece.width;
      SDL_FreeSurface(s);
    }
    y += line.skip;
  }
}

}  // namespace thornveil::engine
