/*
 * Turns SVG art into pictures with keys and border insets, using a small tag scanner rather than a
 * full XML parser. Read loads the text, lets Groups walk its tags once to check nesting, refuse
 * forbidden content and collect the pic_ groups, then builds the keys and scales the insets to
 * pixels. Errors travel as text: empty means success, and a file with an error leaves Read without
 * pictures. Groups also records offsets into the text, which ShowingOnly uses to edit it in place
 * of writing the document anew.
 */
#include "engine/assets/ArtSource.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace thornveil::engine {

namespace {

// The offsets leave out the quotes, so a new value can be put in that range and the quotes stay.
struct Attribute {
  std::string name, value;
  std::size_t valueBegin = 0, valueEnd = 0;  // offsets of the value in the text
};

struct Tag {
  std::string name;
  std::vector<Attribute> attributes;
  std::size_t nameEnd = 0;  // offset just after the element's name
  bool closing = false, selfClosing = false;

  const Attribute* Find(const std::string& n) const {
    for (auto& a : attributes)
      if (a.name == n) return &a;
    return nullptr;
  }
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads the tag that opens at text[at] == '<'; false when it never ends or its attributes do not
// read. at moves past the tag.
bool ReadTag(const std::string& text, std::size_t& at, Tag& tag) {
  // Works on a local index, so a failed read leaves at on the '<'.
  std::size_t i = at + 1;
  if (i < text.size() && text[i] == '/') {
    tag.closing = true;
    ++i;
  }
  std::size_t begin = i;
  while (i < text.size() && !IsSpace(text[i]) && text[i] != '>' && text[i] != '/') ++i;
  tag.name = text.substr(begin, i - begin);
  tag.nameEnd = i;
  if (tag.name.empty()) return false;
  for (;;) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i >= text.size()) return false;
    if (text[i] == '>') break;
    if (text[i] == '/') {
      // A slash must stand directly before the '>'; "/ >" does not read.
      if (i + 1 >= text.size() || text[i + 1] != '>') return false;
      tag.selfClosing = true;
      ++i;
      break;
    }
    std::size_t nameBegin = i;
    while (i < text.size() && !IsSpace(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '/') ++i;
    Attribute a;
    a.name = text.substr(nameBegin, i - nameBegin);
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (a.name.empty() || i >= text.size() || text[i] != '=') return false;
    ++i;
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
    char quote = text[i++];
    // The value runs to the next quote of the same kind, so a '>' or the other quote inside it
    // does not end the tag.
    std::size_t end = text.find(quote, i);
    if (end == std::string::npos) return false;
    a.value = text.substr(i, end - i);
    a.valueBegin = i;
    a.valueEnd = end;
    tag.attributes.push_back(std::move(a));
    i = end + 1;
  }
  at = i + 1;
  return true;
}

std::string Lower(std::string s) {
  // The cast to unsigned char is needed: std::tolower is undefined for negative values, which a
  // plain char can hold for bytes of UTF-8 text.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Why an element breaks the self-contained, plain rule; empty when it does not.
std::string Breach(const Tag& tag) {
  static const char* const kForbidden[] = {"image",  "text",   "tspan",         "textPath", "font",  "font-face",
                                           "filter", "script", "foreignObject", "iframe",   "video", "audio"};
  // Drops a namespace prefix, so "svg:image" is refused like "image".
  std::string local = tag.name.substr(tag.name.find(':') == std::string::npos ? 0 : tag.name.find(':') + 1);
  for (const char* f : kForbidden)
    if (local == f) return "holds a <" + local + "> element";
  for (auto& a : tag.attributes) {
    std::string value = Lower(a.value);
    // The attribute is refused whatever its value, "none" included.
    if (a.name == "filter") return "uses a filter";
    // A reference must start with '#', as "#shade" does; an empty one is refused too.
    if ((a.name == "href" || a.name == "xlink:href") && (value.empty() || value[0] != '#'))
      return "refers outside the file (" + a.name + "=\"" + a.value + "\")";
    // One value may hold several url( references, so each is looked at. Spaces and quotes before
    // the '#' are passed over: "url( '#shade')" is accepted.
    for (std::size_t at = value.find("url("); at != std::string::npos; at = value.find("url(", at + 4)) {
      std::size_t v = at + 4;
      while (v < value.size() && (IsSpace(value[v]) || value[v] == '\'' || value[v] == '"')) ++v;
      if (v >= value.size() || value[v] != '#') return "refers outside the file (" + a.name + ")";
    }
    if (a.name == "style" && value.find("filter") != std::string::npos) return "uses a filter";
    if (a.name == "style" && value.find("@import") != std::string::npos) return "imports a style sheet";
  }
  return {};
}

// The offsets point into the text that was given to Groups and are good only while that text stays
// unchanged. displayBegin and displayEnd mean nothing unless hasDisplay is set.
struct Group {
  std::string name;     // after "pic_"
  std::size_t nameEnd;  // where an attribute can be added
  std::size_t displayBegin = 0, displayEnd = 0;
  bool hasDisplay = false;
  std::string slice;  // its data-slice, when it has one
};

// What the root <svg> says about the size the file is drawn at and its border insets.
struct Root {
  std::string width, height, viewBox, slice;
};

// The top-level pic_ groups of the file, in order; error set when the file does not read.
std::vector<Group> Groups(const std::string& text, std::string& error, Root* root = nullptr) {
  std::vector<Group> groups;
  // The number of elements open around the current tag: the root is met at 0, its direct children
  // at 1.
  int depth = 0;
  bool rootSeen = false;
  std::size_t at = 0;
  auto skipTo = [&](const char* end) {
    std::size_t e = text.find(end, at);
    if (e == std::string::npos) return false;
    at = e + std::char_traits<char>::length(end);
    return true;
  };
  while ((at = text.find('<', at)) != std::string::npos) {
    // Comments, CDATA and processing instructions are passed over whole, so a '<' inside them is
    // not taken for a tag.
    if (text.compare(at, 4, "<!--") == 0) {
      // The comma operator sets error first, then returns the groups collected so far.
      if (!skipTo("-->")) return error = "a comment never ends", groups;
      continue;
    }
    if (text.compare(at, 9, "<![CDATA[") == 0) {
      if (!skipTo("]]>")) return error = "a CDATA section never ends", groups;
      continue;
    }
    if (text.compare(at, 2, "<?") == 0) {
      if (!skipTo("?>")) return error = "a processing instruction never ends", groups;
      continue;
    }
    // Tested after comments and CDATA, which begin with "<!" as well but have other end marks.
    if (text.compare(at, 2, "<!") == 0) {
      if (text.compare(at, 9, "<!DOCTYPE") == 0 && text.find("ENTITY", at) < text.find('>', at))
        return error = "declares entities", groups;
      if (!skipTo(">")) return error = "a declaration never ends", groups;
      continue;
    }
    Tag tag;
    std::size_t start = at;
    if (!ReadTag(text, at, tag)) {
      std::size_t line =
          1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(start), '\n'));
      return error = "a tag on line " + std::to_string(line) + " does not read", groups;
    }
    if (tag.closing) {
      // Depth alone is tracked; the name of a closing tag is not compared with the one that
      // opened.
      if (--depth < 0) return error = "closes an element it never opened", groups;
      continue;
    }
    if (depth == 0) {
      if (rootSeen) return error = "has more than one root element", groups;
      rootSeen = true;
      if (tag.name != "svg") return error = "its root is <" + tag.name + ">, not <svg>", groups;
      for (const char* a : {"width", "height", "viewBox"})
        if (!tag.Find(a)) return error = "its root <svg> has no " + std::string(a), groups;
      if (root) {
        // The loop above has made sure that these three attributes exist, so Find does not return
        // null here. data-slice is optional and is tested.
        root->width = tag.Find("width")->value;
        root->height = tag.Find("height")->value;
        root->viewBox = tag.Find("viewBox")->value;
        if (const Attribute* s = tag.Find("data-slice")) root->slice = s->value;
      }
    }
    if (auto why = Breach(tag); !why.empty()) return error = why, groups;
    // Direct children of the root make pictures; a pic_ group nested deeper is just part of the
    // drawing around it.
    if (depth == 1 && tag.name == "g") {
      const Attribute* id = tag.Find("id");
      // rfind with position 0 tests whether the id starts with "pic_".
      if (id && id->value.rfind("pic_", 0) == 0) {
        Group g;
        g.name = id->value.substr(4);
        g.nameEnd = tag.nameEnd;
        if (const Attribute* d = tag.Find("display")) {
          g.hasDisplay = true;
          g.displayBegin = d->valueBegin;
          g.displayEnd = d->valueEnd;
        }
        if (const Attribute* s = tag.Find("data-slice")) g.slice = s->value;
        if (g.name.empty()) return error = "a group is named \"pic_\" with no picture name", groups;
        // Names must differ because each becomes the end of a sprite key, and ShowingOnly picks
        // its group by name.
        for (auto& other : groups)
          if (other.name == g.name) return error = "two groups are named \"pic_" + g.name + "\"", groups;
        groups.push_back(std::move(g));
      }
    }
    // A self-closing element opens and closes at once, so depth stays as it is.
    if (!tag.selfClosing) ++depth;
  }
  if (!rootSeen)
    error = "holds no <svg> element";
  else if (depth != 0)
    error = "an element is never closed";
  return groups;
}

// The numbers of an attribute, split on spaces and commas; false when one does not read.
bool Numbers(const std::string& text, std::vector<float>& out) {
  // Blank text reads as true with no numbers, so callers check the count themselves.
  out.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (IsSpace(text[i]) || text[i] == ',')) ++i;
    if (i >= text.size()) break;
    const char* begin = text.c_str() + i;
    char* end = nullptr;
    float v = std::strtof(begin, &end);
    // strtof also accepts "inf" and "nan", which would pass into the scale sums, so they are
    // refused here.
    if (end == begin || !std::isfinite(v)) return false;
    i += static_cast<std::size_t>(end - begin);
    // "128px" reads as 128, while "50%" fails at the next test because a number must be followed
    // by a space, a comma or the end.
    if (text.compare(i, 2, "px") == 0) i += 2;
    if (i < text.size() && !IsSpace(text[i]) && text[i] != ',') return false;
    out.push_back(v);
  }
  return true;
}

// The insets "left top right bottom" (one number: all four; two: sides and ends) in the file's
// own units, turned into the raster's pixels. Empty text: no insets.
std::string ReadSlice(const std::string& text, const Root& root, ArtSource::Picture& picture) {
  // A picture without insets keeps its defaults and needs no plain numbers on the root, so a width
  // of "100%" is accepted for it.
  if (text.empty()) return {};
  std::vector<float> v, box, w, h;
  if (!Numbers(text, v) || v.empty() || v.size() == 3 || v.size() > 4)
    return "its data-slice \"" + text + "\" is not one, two or four numbers";
  if (v.size() == 1) v = {v[0], v[0], v[0], v[0]};
  // "8 4" becomes 8 4 8 4: left and right 8, top and bottom 4.
  if (v.size() == 2) v = {v[0], v[1], v[0], v[1]};
  if (!Numbers(root.viewBox, box) || box.size() != 4 || box[2] <= 0 || box[3] <= 0 || !Numbers(root.width, w) ||
      w.size() != 1 || w[0] <= 0 || !Numbers(root.height, h) || h.size() != 1 || h[0] <= 0)
    return "its data-slice needs a root with a plain width, height and viewBox";
  for (float x : v)
    if (x < 0) return "its data-slice \"" + text + "\" has a negative inset";
  // A middle is left to stretch, or there is nothing to slice.
  if (v[0] + v[2] >= box[2] || v[1] + v[3] >= box[3])
    return "its data-slice \"" + text + "\" leaves no middle in the " + root.viewBox + " view box";
  // A root 200 wide and 100 high over a view box of 100 by 50 gives a scale of 2 both ways, so an
  // inset of 8 becomes 16 pixels.
  float sx = w[0] / box[2], sy = h[0] / box[3];
  picture.slice = {v[0] * sx, v[1] * sy, v[2] * sx, v[3] * sy};
  // Taken from the width; it is the vertical scale as well when the root keeps the proportions of
  // its view box.
  picture.pixelsPerUnit = sx;
  return {};
}

}  // namespace

ArtSource::File ArtSource::Read(const std::filesystem::path& artFolder, const std::filesystem::path& svg) {
  File f;
  f.path = svg;
  std::ifstream in(svg, std::ios::binary);
  if (!in) {
    f.error = "cannot be read";
    return f;
  }
  f.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  Root root;
  auto groups = Groups(f.text, f.error, &root);
  // Later steps rely on groups and root being complete, which holds only when the whole text was
  // read.
  if (!f.error.empty()) return f;
  // Style sheets are text between tags: the same rule over the whole file.
  std::string lower = Lower(f.text);
  if (lower.find("@import") != std::string::npos) {
    f.error = "imports a style sheet";
    return f;
  }
  // The search covers the whole text, comments included, so an outside url( there is refused as
  // well.
  for (std::size_t at = lower.find("url("); at != std::string::npos; at = lower.find("url(", at + 4)) {
    std::size_t v = at + 4;
    while (v < lower.size() && (IsSpace(lower[v]) || lower[v] == '\'' || lower[v] == '"')) ++v;
    if (v >= lower.size() || lower[v] != '#') {
      f.error = "refers outside the file (url)";
      return f;
    }
  }
  // Compares the paths as written, without asking the disk: "assets/art/nodes/bush.svg" under
  // "assets/art" gives "nodes/bush.svg". A path elsewhere starts with "..", or comes out empty
  // when one path is absolute and the other is not.
  auto rel = svg.lexically_relative(artFolder);
  if (rel.empty() || *rel.begin() == "..") {
    f.error = "is not under the art folder " + artFolder.string();
    return f;
  }
  // Takes off the last extension alone, so "units/miner.family.svg" keeps the ".family" that is
  // tested below.
  rel.replace_extension();
  // generic_string writes forward slashes on every platform, so keys come out the same everywhere.
  std::string key = rel.generic_string();
  if (groups.empty()) {
    f.pictures.emplace_back().key = key;
    if (auto why = ReadSlice(root.slice, root, f.pictures.back()); !why.empty()) {
      f.error = why;
      f.pictures.clear();
    }
    return f;
  }
  const std::string family = ".family";
  std::string prefix = key;
  if (prefix.size() > family.size() && prefix.compare(prefix.size() - family.size(), family.size(), family) == 0) {
    auto slash = prefix.find_last_of('/');
    // "units/miner.family" leaves the prefix "units" and makes "units/NAME"; plain "units/miner"
    // stays whole and makes "units/miner/NAME". A family file directly in the art folder has no
    // prefix, so its keys are the bare names.
    prefix = slash == std::string::npos ? std::string() : prefix.substr(0, slash);
  }
  for (auto& g : groups) {
    ArtSource::Picture& picture = f.pictures.emplace_back();
    picture.key = (prefix.empty() ? "" : prefix + "/") + g.name;
    picture.group = "pic_" + g.name;
    // A picture's own insets win over the file's.
    if (auto why = ReadSlice(g.slice.empty() ? root.slice : g.slice, root, picture); !why.empty()) {
      f.error = "pic_" + g.name + ": " + why;
      // One bad inset drops all pictures of the file, also those already built.
      f.pictures.clear();
      return f;
    }
  }
  return f;
}

std::string ArtSource::SliceText(const SliceInsets& insets, float pixelsPerUnit) {
  char line[160];
  // %g keeps six significant digits, so numbers read back may differ slightly from those given.
  // Five of them fit well within the buffer.
  std::snprintf(line, sizeof line, "%g %g %g %g %g\n", insets.left, insets.top, insets.right, insets.bottom,
                pixelsPerUnit);
  return line;
}

bool ArtSource::ReadSliceText(const std::string& text, SliceInsets& insets, float& pixelsPerUnit) {
  std::vector<float> v;
  // Expects the order SliceText writes. The outputs are set after the last check, so they stay as
  // they were when this returns false.
  if (!Numbers(text, v) || v.size() != 5) return false;
  for (int i = 0; i < 4; ++i)
    if (v[i] < 0) return false;
  if (v[4] <= 0) return false;
  insets = {v[0], v[1], v[2], v[3]};
  pixelsPerUnit = v[4];
  return true;
}

std::vector<ArtSource::File> ArtSource::Scan(const std::filesystem::path& artFolder) {
  std::vector<std::filesystem::path> svgs;
  std::error_code ec;
  // With the error code, a missing folder gives an empty list instead of an exception, and a
  // failing step ends the walk with the files found so far.
  if (std::filesystem::is_directory(artFolder, ec))
    for (auto it = std::filesystem::recursive_directory_iterator(artFolder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->is_regular_file(ec) && it->path().extension() == ".svg") svgs.push_back(it->path());
  // The order of a directory walk is unspecified; sorting makes the result the same on each run.
  std::sort(svgs.begin(), svgs.end());
  std::vector<File> files;
  // A file that breaks the rules stays in the list with its error set, so callers must look at
  // error before using its pictures.
  for (auto& svg : svgs) files.push_back(Read(artFolder, svg));
  return files;
}

std::string ArtSource::ShowingOnly(const std::string& text, const std::string& group) {
  std::string error;
  // A reading error is not passed on, so give this text that Read accepted. A file without pic_
  // groups comes back unchanged.
  auto groups = Groups(text, error);
  std::string out = text;
  // From the end, so earlier offsets stay good.
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
    // The named group is left as written, its own display value included.
    if ("pic_" + it->name == group) continue;
    // An existing display value is replaced, since a second attribute of the same name would not
    // be well-formed XML.
    if (it->hasDisplay)
      out.replace(it->displayBegin, it->displayEnd - it->displayBegin, "none");
    else
      out.insert(it->nameEnd, " display=\"none\"");
  }
  return out;
}

}  // namespace thornveil::engine
