/*
 * Records what the latest Setup asked for and has the shared loader put the picture into the
 * image. A null picture is recorded as an empty reference; null or without a valid key, it leaves
 * the image as it was.
 */
#include "game/shop/ShopContentDisplay.hpp"

#include "game/foundation/GetAsset.hpp"

namespace thornveil {

void ShopContentDisplay::Setup(int /*rewardAmount*/, int /*rewardIndex*/, InformationType type,
                               const engine::AssetReference* picture,
                               const engine::AssetReference* /*runtimeAnimatorController*/, bool rare, Style look) {
  ++setupCount;
  informationType = type;
  sprite = picture ? *picture : engine::AssetReference{};
  isRare = rare;
  style = look;
  if (engine::Image* image = _image.Get(); image && picture && picture->RuntimeKeyIsValid())
    if (GetAsset* loader = GetAsset::Instance.Get()) loader->Load(image, picture);
}

}  // namespace thornveil
