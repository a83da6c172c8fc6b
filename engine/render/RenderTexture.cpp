/*
 * Asks the picture's camera to render, unless it is absent, inactive or now targets a different
 * picture.
 */
#include "engine/render/RenderTexture.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/TextureCamera.hpp"

namespace thornveil::engine {

void RenderTexture::Refresh() {
  TextureCamera* camera = camera_.Get();
  if (camera && camera->IsActiveAndEnabled() && camera->TargetTexture().get() == this) camera->Render();
}

}  // namespace thornveil::engine
