#pragma once
// The fonts texts are drawn in, opened through SDL_ttf once per face and size, and what the text
// layout measures with them. The painter draws with the same fonts, so a text measured to fit
// is drawn as measured.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/TextMeasurer.hpp"

typedef struct _TTF_Font TTF_Font;

namespace thornveil::engine {

class TtfTextMeasurer : public TextMeasurer {
 public:
  enum class Face { Latin, Cjk, Thai };

  TtfTextMeasurer();
  ~TtfTextMeasurer() override;
  TtfTextMeasurer(const TtfTextMeasurer&) = delete;
  TtfTextMeasurer& operator=(const TtfTextMeasurer&) = delete;

  // The face that can show every letter of the text (Latin covers Cyrillic and Vietnamese).
  static Face FaceFor(const std::string& utf8);
  // True when a font file of the face was found.
  static bool HasFace(Face face);
  // The face's font at a size in pixels (the CJK face in the current language's regional
  // shapes); the Latin one when the face has no file, null when no font opens at all.
  TTF_Font* Font(Face face, int pixels);
  TTF_Font* FontFor(const TextRun& run, int pixels) { return Font(FaceFor(run.text), pixels); }

  float Width(const TextRun& run, std::string_view piece, int pixels) override;
  float LineHeight(const TextRun& run, int pixels) override;
  float LineSkip(const TextRun& run, int pixels) override;

 private:
  std::map<std::pair<Face, int>, TTF_Font*> fonts_;
};

}  // namespace thornveil::engine
