/*
 * Chooses a font by the letters in a text and measures with it. FaceFor scans the UTF-8 for Thai
 * and CJK code points, Font opens the first installed file of that face at the wanted size and
 * remembers the result, and the measuring methods go through both. When no font opens they return
 * zero.
 */
#include "engine/sdl/TtfTextMeasurer.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/loc/Localization.hpp"

namespace thornveil::engine {

namespace {

struct FontFile {
  const char* path;
  int index;
};

const FontFile kLatin[] = {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0},
                           {"/usr/share/fonts/dejavu/DejaVuSans.ttf", 0}};
const FontFile kCjk[] = {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0}};
const FontFile kThai[] = {{"/usr/share/fonts/truetype/tlwg/Loma.ttf", 0},
                          {"/usr/share/fonts/truetype/tlwg/Garuda.ttf", 0}};

// Noto CJK holds one face per region; Han characters take the shapes of the chosen language.
int CjkFaceIndex() {
  std::string code = Localization::CurrentLanguageCode();
  if (code == "ko") return 1;
  if (code == "zh-CN") return 2;
  if (code == "zh-TW") return 3;
  return 0;
}

template <std::size_t N>
const FontFile* FirstExisting(const FontFile (&files)[N]) {
  for (auto& f : files)
    if (std::filesystem::exists(f.path)) return &f;
  return nullptr;
}

const FontFile* FileOf(TtfTextMeasurer::Face face) {
  switch (face) {
    case TtfTextMeasurer::Face::Cjk:
      return FirstExisting(kCjk);
    case TtfTextMeasurer::Face::Thai:
      return FirstExisting(kThai);
    default:
      return FirstExisting(kLatin);
  }
}

}  // namespace

TtfTextMeasurer::TtfTextMeasurer() {
  if (!TTF_WasInit()) TTF_Init();
}

TtfTextMeasurer::~TtfTextMeasurer() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

bool TtfTextMeasurer::HasFace(Face face) { return FileOf(face) != nullptr; }

// A Thai letter decides at once while CJK is only noted until the end, so a text with both gets
// Thai, and an empty one gets Latin. For example, the bytes E0 B8 81 build up 0, 0x38, then
// 0x0E01, which lies in the Thai range.
TtfTextMeasurer::Face TtfTextMeasurer::FaceFor(const std::string& s) {
  bool cjk = false;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    int len = 1;
    if (c >= 0xF0) {
      cp = c & 0x07;
      len = 4;
    } else if (c >= 0xE0) {
      cp = c & 0x0F;
      len = 3;
    } else if (c >= 0xC0) {
      cp = c & 0x1F;
      len = 2;
    }
    // The size check keeps a sequence cut off at the end from reading past the string.
    for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    if (cp >= 0x0E00 && cp <= 0x0E7F) return Face::Thai;
    if ((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
        (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x1100 && cp <= 0x11FF) || cp >= 0x20000)
      cjk = true;
  }
  return cjk ? Face::Cjk : Face::Latin;
}

TTF_Font* TtfTextMeasurer::Font(Face face, int pixels) {
  pixels = std::clamp(pixels, 6, 400);
  int index = face == Face::Cjk ? CjkFaceIndex() : 0;
  // The index is at most 3, so eight slots per size keep the keys apart: 24 pixels gives 192 for
  // index 0 and 194 for index 2, and 25 pixels starts at 200. After a language change the CJK key
  // differs, so the old regional shapes are not reused.
  auto key = std::make_pair(face, pixels * 8 + index);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  if (const FontFile* f = FileOf(face)) font = TTF_OpenFontIndex(f->path, pixels, index);
  if (!font && face != Face::Latin) font = Font(Face::Latin, pixels);
  fonts_[key] = font;
  return font;
}

// The font follows the whole run, not the piece, so a Latin word inside a run with Thai letters is
// measured in the Thai face.
float TtfTextMeasurer::Width(const TextRun& run, std::string_view piece, int pixels) {
  TTF_Font* font = FontFor(run, pixels);
  if (!font || piece.empty()) return 0.0f;
  int w = 0, h = 0;
  // The copy supplies the terminating zero that SDL_ttf needs and a string_view does not promise.
  if (TTF_SizeUTF8(font, std::string(piece).c_str(), &w, &h) != 0) return 0.0f;
  return static_cast<float>(w);
}

float TtfTextMeasurer::LineHeight(const TextRun& run, int pixels) {
  TTF_Font* font = FontFor(run, pixels);
  return font ? static_cast<float>(TTF_FontHeight(font)) : 0.0f;
}

float TtfTextMeasurer::LineSkip(const TextRun& run, int pixels) {
  TTF_Font* font = FontFor(run, pixels);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

}  // namespace thornveil::engine
