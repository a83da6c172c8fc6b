/*
 * Loads icons, animators and templates on first demand and picks the icon for a world and size.
 * The three Lazy functions return the field as it stands and fill it from a callback, so a caller
 * that gets null has to ask again later. SkinFor decides between a world's skin and the base
 * icons, and the icon getters and ParseIcon build on it. The remaining methods walk the icon sets
 * to preload, name, clear or copy the cached sprites.
 */
#include "game/data/Base_Scriptable_Object.hpp"

#include "engine/log/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/AddressableParser.hpp"
#include "game/foundation/GetAsset.hpp"

namespace thornveil {

using icon_element::IconWeight;

// The callback writes through a reference to the field, so it must not do so once the record is
// gone. It holds the life token weakly and checks it first: if the record is destroyed during the
// load, the token is expired or marked dead and the sprite is dropped. The field must therefore
// belong to the same record as life.
engine::SpritePtr LazySprite(engine::SpritePtr& field, const engine::AssetReference& reference,
                             const RecordLife& life) {
  // A reference with no sub-object name is not requested, so its field stays null until something
  // else sets it.
  if (!field && GetAsset::Instance && reference.RuntimeKeyIsValid() && !reference.subObjectName.empty()) {
    std::weak_ptr<engine::Liveness> alive = life.Token();
    GetAsset::Instance->Load(
        [&field, alive](engine::SpritePtr sprite) {
          auto token = alive.lock();
          if (token && token->alive) field = std::move(sprite);
        },
        &reference);
  }
  return field;
}

engine::AnimatorControllerPtr LazyController(engine::AnimatorControllerPtr& field,
                                             const engine::AssetReference& reference, const RecordLife& life) {
  if (!field && GetAsset::Instance && reference.RuntimeKeyIsValid()) {
    std::weak_ptr<engine::Liveness> alive = life.Token();
    GetAsset::Instance->Load(
        [&field, alive](engine::TemplatePtr t) {
          auto token = alive.lock();
          // Only the template's animator is kept, and an empty template leaves the field null so a
          // later call can ask again.
          if (token && token->alive && t) field = t->animator;
        },
        &reference);
  }
  return field;
}

engine::TemplatePtr LazyTemplate(engine::TemplatePtr& field, const engine::AssetReference& reference,
                                 const RecordLife& life) {
  if (!field && GetAsset::Instance && reference.RuntimeKeyIsValid()) {
    std::weak_ptr<engine::Liveness> alive = life.Token();
    GetAsset::Instance->Load(
        [&field, alive](engine::TemplatePtr t) {
          auto token = alive.lock();
          if (token && token->alive) field = std::move(t);
        },
        &reference);
  }
  return field;
}

// Worlds count from 1: with three skins, world 3 uses index 2, while 0, negatives and 4 give null
// and callers fall back to the base icons. The test for a positive world keeps 0 from reaching
// index -1.
const Base_Scriptable_Object::SkinData* Base_Scriptable_Object::SkinFor(int world) const {
  if (world > 0 && static_cast<std::size_t>(world) <= skinDatas.size()) return &skinDatas[world - 1];
  return nullptr;
}

engine::SpritePtr Base_Scriptable_Object::GetIcon(int world, IconWeight weight) const {
  if (const SkinData* skin = SkinFor(world)) {
    switch (weight) {
      case IconWeight::icon_20px:
        return skin->GetIcon20px();
      case IconWeight::icon_25px:
        return skin->GetIcon25px();
      case IconWeight::icon_30px:
        return skin->GetIcon30px();
      case IconWeight::iconIAPShop:
        return skin->GetIconIAPShop();
      default:
        return skin->GetIconMain();
    }
  }
  switch (weight) {
    case IconWeight::icon_20px:
      return GetIcon20px();
    case IconWeight::icon_25px:
      return GetIcon25px();
    case IconWeight::icon_30px:
      return GetIcon30px();
    case IconWeight::iconIAPShop:
      return GetIconIAPShop();
    default:
      return GetIconMain();
  }
}

const engine::AssetReference& Base_Scriptable_Object::GetIconAA(int world, IconWeight weight) const {
  const IconSet& set = SkinFor(world) ? SkinFor(world)->icons : icons;
  switch (weight) {
    case IconWeight::icon_20px:
      return set.icon20pxAA;
    case IconWeight::icon_25px:
      return set.icon25pxAA;
    case IconWeight::icon_30px:
      return set.icon30pxAA;
    case IconWeight::iconIAPShop:
      return set.iconIAPShopAA;
    default:
      return set.iconAA;
  }
}

// Reads the cached sprite without starting a load, which lets ParseIcon send the reference
// straight to the target instead.
const engine::SpritePtr& Base_Scriptable_Object::IconField(int world, IconWeight weight) const {
  const IconSet& set = SkinFor(world) ? SkinFor(world)->icons : icons;
  switch (weight) {
    case IconWeight::icon_20px:
      return set.icon20px;
    case IconWeight::icon_25px:
      return set.icon25px;
    case IconWeight::icon_30px:
      return set.icon30px;
    case IconWeight::iconIAPShop:
      return set.iconIAPShop;
    default:
      return set.icon;
  }
}

void Base_Scriptable_Object::ParseIcon(engine::SpriteRenderer* target, int world, IconWeight weight) const {
  if (!target) return;
  if (const auto& sprite = IconField(world, weight))
    target->ShowSprite(sprite.get());
  else
    AddressableParser::Parse(target, &GetIconAA(world, weight));
}

void Base_Scriptable_Object::ParseIcon(engine::Image* target, int world, IconWeight weight) const {
  if (!target) return;
  if (const auto& sprite = IconField(world, weight))
    target->sprite = sprite;
  else
    AddressableParser::Parse(target, &GetIconAA(world, weight));
}

void Base_Scriptable_Object::LoadAddressableNow(int world, bool, bool) {
  if (world == 0) {
    GetIconMain();
    GetIcon20px();
    GetIcon25px();
    GetIcon30px();
    GetIconIAPShop();
    return;
  }
  // A world without a skin preloads nothing here; its base icons load when a getter asks for them.
  if (const SkinData* skin = SkinFor(world)) {
    skin->GetIconMain();
    skin->GetIcon20px();
    skin->GetIcon25px();
    skin->GetIcon30px();
    skin->GetIconIAPShop();
  }
}

namespace {
template <class F>
void EachIcon(Base_Scriptable_Object::IconSet& s, F&& f) {
  f(s.icon, s.iconAA);
  f(s.icon20px, s.icon20pxAA);
  f(s.icon25px, s.icon25pxAA);
  f(s.icon30px, s.icon30pxAA);
  f(s.iconIAPShop, s.iconIAPShopAA);
}
}  // namespace

void Base_Scriptable_Object::FetchSpritePath() {
  engine::Log::Info(uid + " >> Fetch sprite path");
  // LazySprite refuses a reference without a sub-object name, so the name is taken while the
  // sprite is still set; this has to run before the sprites are cleared.
  auto fetch = [](engine::SpritePtr& sprite, engine::AssetReference& ref) {
    if (sprite && ref.RuntimeKeyIsValid()) ref.subObjectName = sprite->name;
  };
  EachIcon(icons, fetch);
  for (auto& skin : skinDatas) EachIcon(skin.icons, fetch);
}

void Base_Scriptable_Object::SetNullForAddressable() {
  engine::Log::Info(uid + " >> Set null for addressable");
  // Sprites without a valid reference are kept, because LazySprite could not load them again.
  auto clear = [](engine::SpritePtr& sprite, engine::AssetReference& ref) {
    if (ref.RuntimeKeyIsValid()) sprite.reset();
  };
  EachIcon(icons, clear);
  for (auto& skin : skinDatas) EachIcon(skin.icons, clear);
}

void Base_Scriptable_Object::ForceSetNull() {
  engine::Log::Info(uid + " >> Force set null");
  auto clear = [](engine::SpritePtr& sprite, engine::AssetReference&) { sprite.reset(); };
  EachIcon(icons, clear);
  for (auto& skin : skinDatas) EachIcon(skin.icons, clear);
}

// Copies only the sprite, not its reference, and an empty main icon leaves the other sizes
// untouched.
void Base_Scriptable_Object::CopyIconToAllIconType() {
  if (!icons.icon) return;
  icons.icon20px = icons.icon25px = icons.icon30px = icons.iconIAPShop = icons.icon;
}

// Each size is copied on its own, so a size missing from the base keeps the skin's own sprite.
void Base_Scriptable_Object::CopyBaseIconToAllSkinIcon() {
  for (auto& skin : skinDatas) {
    if (icons.icon) skin.icons.icon = icons.icon;
    if (icons.icon20px) skin.icons.icon20px = icons.icon20px;
    if (icons.icon25px) skin.icons.icon25px = icons.icon25px;
    if (icons.icon30px) skin.icons.icon30px = icons.icon30px;
    if (icons.iconIAPShop) skin.icons.iconIAPShop = icons.iconIAPShop;
  }
}

}  // namespace thornveil
