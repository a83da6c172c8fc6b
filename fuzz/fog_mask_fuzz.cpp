// A fog tile's mask as the save keeps it (fowSaveDatas' texture2D bytes): the bytes go to
// engine::Texture2D::LoadImage on a tile-sized texture, as RenderTextureToTexture2D::OnWorldInit
// hands it the saved mask, through libpng. A refused mask says why and leaves the pixels as they
// were; an accepted one is written back as PNG and reads again to the same pixels.
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Texture2D.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/world/RenderTextureToTexture2D.hpp"

using namespace thornveil;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int SIDE = RenderTextureToTexture2D::RENDER_TEXTURE_SIZE;
  engine::Texture2D mask(SIDE, SIDE);
  const std::vector<std::uint8_t> before = mask.GetPixels();
  std::string error;
  if (!mask.LoadImage(std::span<const std::uint8_t>(data, size), &error)) {
    if (error.empty() || mask.GetPixels() != before) std::abort();
    return 0;
  }
  if (mask.GetPixels().size() != static_cast<std::size_t>(SIDE) * SIDE) std::abort();
  const std::vector<std::uint8_t> png = mask.EncodeToPNG();
  engine::Texture2D again(SIDE, SIDE);
  if (!again.LoadImage(png, &error) || again.GetPixels() != mask.GetPixels()) std::abort();
  return 0;
}
