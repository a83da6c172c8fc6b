#pragma once
// Paints the UI model into an SDL renderer: canvases in order, images in their colour, alpha and
// fill (a sprite as its picture, or as a framed placeholder rectangle while it has none, its name
// unshown), texts with SDL_ttf in a font that has the text's script, in the lines and size the text
// layout gives them.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/sdl/TtfTextMeasurer.hpp"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace thornveil::engine {

class Engine;
class TextureCache;
struct UiDrawItem;

class UiPainter {
 public:
  using Face = TtfTextMeasurer::Face;

  explicit UiPainter(SDL_Renderer* renderer);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  void Paint(const Engine& engine);
  // Where sprite pictures come from; null (the default) paints every sprite as its placeholder.
  void SetPictures(TextureCache* pictures) { pictures_ = pictures; }
  // A font that has the text's script, at a size in pixels; null when none was found.
  TTF_Font* FontFor(const std::string& utf8, int pixels) { return Font(FaceFor(utf8), pixels); }
  // One line of white text centred on a point, in a font that has its script.
  void DrawLabel(const std::string& text, float cx, float cy, int pixels, unsigned char alpha) {
    Label(text, cx, cy, pixels, alpha);
  }
  // The face that can show every letter of the text (Latin covers Cyrillic and Vietnamese).
  static Face FaceFor(const std::string& utf8) { return TtfTextMeasurer::FaceFor(utf8); }
  // True when a font file of the face was found.
  bool HasFace(Face face) const { return TtfTextMeasurer::HasFace(face); }
  // The characters of the text, each once in order, that the font it is drawn in cannot draw
  // (all of them when no font opens); drawing reports them through ReportMissingGlyphs.
  std::vector<char32_t> MissingCharacters(const std::string& utf8);

 private:
  TTF_Font* Font(Face face, int pixels) { return fonts_.Font(face, pixels); }
  void PaintImage(const UiDrawItem& item);
  void PaintText(const UiDrawItem& item);
  void Label(const std::string& text, float cx, float cy, int pixels, unsigned char alpha);
  // Logs a warning "text drawer: no glyph for U+XXXX" once per character the font lacks, so a
  // screenshot run can fail on a text that would show boxes.
  void ReportMissingGlyphs(TTF_Font* font, const std::string& utf8);

  bool PaintPicture(const UiDrawItem& item);

  SDL_Renderer* renderer_;
  TextureCache* pictures_ = nullptr;
  std::set<char32_t> reportedMissing_;
  TtfTextMeasurer fonts_;
};

}  // namespace thornveil::engine
