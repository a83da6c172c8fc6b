// thornveil-art: rasterises the source art into the sprite files the asset folder registers.
// Each picture of an SVG (see engine/assets/ArtSource.hpp) becomes "<out>/<key>.png" through
// rsvg-convert, run through an argument vector. A file that does not read or does not rasterise
// fails the run with a line that names it; nothing half-written is left behind.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/ArtSource.hpp"

extern char** environ;

namespace {

using thornveil::engine::ArtSource;

const char* const USAGE =
    "usage: thornveil-art --art DIR --out DIR [--stamp FILE] [--rsvg PROGRAM] FILE.svg...\n"
    "  Rasterises each picture of each FILE (under the art folder DIR) into DIR/<key>.png.\n"
    "  --stamp FILE   touched once every file is done (a build's record of the run)\n"
    "  --rsvg PROGRAM the rasteriser (default rsvg-convert)\n";

// The program's exit status, or -1 when it could not be started or did not exit.
int Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

bool Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

// Rasterises every picture of one file; prints why and returns false on the first failure.
bool Rasterise(const std::filesystem::path& art, const std::filesystem::path& svg, const std::filesystem::path& out,
               const std::string& rsvg) {
  ArtSource::File file = ArtSource::Read(art, svg);
  if (!file.error.empty()) {
    std::fprintf(stderr, "thornveil-art: %s: %s\n", svg.string().c_str(), file.error.c_str());
    return false;
  }
  std::error_code ec;
  for (auto& picture : file.pictures) {
    auto png = out / (picture.key + ".png");
    std::filesystem::create_directories(png.parent_path(), ec);
    auto input = svg;
    if (!picture.group.empty()) {
      // A copy of the file with every other picture hidden, beside its output.
      input = png.parent_path() / ("." + png.stem().string() + ".svg");
      if (!Write(input, ArtSource::ShowingOnly(file.text, picture.group))) {
        std::fprintf(stderr, "thornveil-art: %s: cannot write %s\n", svg.string().c_str(), input.string().c_str());
        return false;
      }
    }
    int status = Run({rsvg, "--format=png", "-o", png.string(), input.string()});
    if (input != svg) std::filesystem::remove(input, ec);
    if (status != 0) {
      std::filesystem::remove(png, ec);
      std::fprintf(stderr, "thornveil-art: %s: %s\n", svg.string().c_str(),
                   status < 0
                       ? ("cannot run " + rsvg).c_str()
                       : ("does not rasterise" + (picture.group.empty() ? "" : " (" + picture.group + ")")).c_str());
      return false;
    }
    // The insets go beside the picture; a picture that no longer stretches loses them.
    auto slice = out / (picture.key + ArtSource::SLICE_SUFFIX);
    if (picture.slice.Empty()) {
      std::filesystem::remove(slice, ec);
    } else if (!Write(slice, ArtSource::SliceText(picture.slice, picture.pixelsPerUnit))) {
      std::fprintf(stderr, "thornveil-art: %s: cannot write %s\n", svg.string().c_str(), slice.string().c_str());
      return false;
    }
  }
  // An atlas folder belongs to its one file: a picture since taken out of it goes too.
  const std::string family = ".family";
  const std::string stem = svg.stem().string();
  bool ownFolder =
      !file.pictures.empty() && !file.pictures.front().group.empty() &&
      !(stem.size() > family.size() && stem.compare(stem.size() - family.size(), family.size(), family) == 0);
  if (ownFolder) {
    auto folder = (out / file.pictures.front().key).parent_path();
    std::vector<std::filesystem::path> stale;
    for (auto& e : std::filesystem::directory_iterator(folder, ec)) {
      const std::string name = e.path().filename().string();
      const std::string suffix = name.ends_with(ArtSource::SLICE_SUFFIX) ? ArtSource::SLICE_SUFFIX : ".png";
      if (!name.ends_with(suffix) || name.size() == suffix.size()) continue;
      bool kept = false;
      for (auto& picture : file.pictures) kept = kept || out / (picture.key + suffix) == e.path();
      if (!kept) stale.push_back(e.path());
    }
    for (auto& s : stale) std::filesystem::remove(s, ec);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::filesystem::path art, out, stamp;
  std::string rsvg = "rsvg-convert";
  std::vector<std::filesystem::path> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::printf("%s", USAGE);
      return 0;
    }
    bool takesValue = a == "--art" || a == "--out" || a == "--stamp" || a == "--rsvg";
    if (takesValue && i + 1 < args.size()) {
      const std::string& v = args[++i];
      if (a == "--art")
        art = v;
      else if (a == "--out")
        out = v;
      else if (a == "--stamp")
        stamp = v;
      else
        rsvg = v;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "thornveil-art: unknown argument '%s'\n%s", a.c_str(), USAGE);
      return 2;
    } else {
      files.push_back(a);
    }
  }
  if (art.empty() || out.empty() || files.empty()) {
    std::fprintf(stderr, "%s", USAGE);
    return 2;
  }
  for (auto& f : files)
    if (!Rasterise(art, f, out, rsvg)) return 1;
  if (!stamp.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(stamp.parent_path(), ec);
    if (!Write(stamp, "")) {
      std::fprintf(stderr, "thornveil-art: cannot write %s\n", stamp.string().c_str());
      return 1;
    }
  }
  return 0;
}
