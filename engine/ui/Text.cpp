/*
 * Turns a text's markup into runs of one colour and size each. ParseRich scans once, gathering
 * characters until a known tag changes the style, with one stack for colours and one for sizes.
 * Shown joins the same runs, so it agrees with what is drawn.
 */
#include "engine/ui/Text.hpp"

#include <charconv>

namespace thornveil::engine {

std::vector<TextRun> Text::Runs() const {
  if (!richText) return text_.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text_, color, 1.0f}};
  return ParseRich(text_, color);
}

std::string Text::Shown() const {
  std::string out;
  for (auto& r : Runs()) out += r.text;
  return out;
}

std::vector<TextRun> Text::ParseRich(const std::string& s, Color base) {
  std::vector<TextRun> runs;
  std::vector<Color> colors{base};
  std::vector<float> sizes{1.0f};
  std::string current;
  // Must run before either stack changes, so that gathered text keeps the style it was read under.
  auto flush = [&] {
    if (current.empty()) return;
    Color c = colors.back();
    if (colors.size() > 1) c.a *= base.a;  // a tag sets the hue; the text's fade still applies
    // Neighbours of equal style merge: "a<size=100%>b" gives the single run "ab".
    if (!runs.empty() && runs.back().color == c && runs.back().sizeScale == sizes.back()) runs.back().text += current;
    else runs.push_back({current, c, sizes.back()});
    current.clear();
  };
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '<') {
      auto close = s.find('>', i);
      if (close != std::string::npos) {
        std::string_view tag(s.data() + i + 1, close - i - 1);
        bool known = false;
        if (tag.rfind("color=", 0) == 0) {
          Color c;
          if (Color::ParseHex(tag.substr(6), c)) {
            flush();
            colors.push_back(c);
            known = true;
          }
        } else if (tag == "/color" && colors.size() > 1) {
          flush();
          colors.pop_back();
          known = true;
        } else if (tag.rfind("size=", 0) == 0 && tag.size() > 6 && tag.back() == '%') {
          float pct = 0;
          // For "size=50%" the body is "50", giving scale 0.5; nested sizes replace each other
          // rather than multiply.
          auto body = tag.substr(5, tag.size() - 6);
          auto r = std::from_chars(body.data(), body.data() + body.size(), pct);
          if (r.ec == std::errc() && r.ptr == body.data() + body.size() && pct > 0) {
            flush();
            sizes.push_back(pct / 100.0f);
            known = true;
          }
        } else if (tag == "/size" && sizes.size() > 1) {
          flush();
          sizes.pop_back();
          known = true;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    // Only the '<' of an unknown tag is taken here, so a real tag further inside it is still
    // found.
    current += s[i++];
  }
  flush();
  return runs;
}

}  // namespace thornveil::engine
