#pragma once
// The base of the design records: uid, title, an icon at five sizes with optional per-world
// skins. Pictures are not held until asked for: a getter answers what is loaded and, while
// nothing is, asks the loader once per call; the arriving sprite is then kept for the run.
// thornveil:record
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "game/data/IconWeight.hpp"

namespace thornveil::engine {
class Image;
class SpriteRenderer;
}  // namespace thornveil::engine

namespace thornveil {

// Liveness of a record for load callbacks that may arrive after it is gone. A copy is a new record.
class RecordLife {
 public:
  RecordLife() = default;
  RecordLife(const RecordLife&) {}
  RecordLife& operator=(const RecordLife&) { return *this; }
  ~RecordLife() { token_->alive = false; }
  const std::shared_ptr<engine::Liveness>& Token() const { return token_; }

 private:
  std::shared_ptr<engine::Liveness> token_ = std::make_shared<engine::Liveness>();
};

// Starts the load of a lazily held sprite when it can be requested; answers the field as it is.
engine::SpritePtr LazySprite(engine::SpritePtr& field, const engine::AssetReference& reference, const RecordLife& life);
// The same for an animation controller taken from a template's animator, and for a template.
engine::AnimatorControllerPtr LazyController(engine::AnimatorControllerPtr& field,
                                             const engine::AssetReference& reference, const RecordLife& life);
engine::TemplatePtr LazyTemplate(engine::TemplatePtr& field, const engine::AssetReference& reference,
                                 const RecordLife& life);

class Base_Scriptable_Object {
 public:
  // The five icon pictures with their references; the sprites are run-time caches.
  struct IconSet {
    mutable engine::SpritePtr icon, icon20px, icon25px, icon30px, iconIAPShop;
    engine::AssetReference iconAA, icon20pxAA, icon25pxAA, icon30pxAA, iconIAPShopAA;
  };

  class SkinData {
   public:
    engine::SpritePtr GetIconMain() const { return LazySprite(icons.icon, icons.iconAA, life_); }
    engine::SpritePtr GetIcon20px() const { return LazySprite(icons.icon20px, icons.icon20pxAA, life_); }
    engine::SpritePtr GetIcon25px() const { return LazySprite(icons.icon25px, icons.icon25pxAA, life_); }
    engine::SpritePtr GetIcon30px() const { return LazySprite(icons.icon30px, icons.icon30pxAA, life_); }
    engine::SpritePtr GetIconIAPShop() const { return LazySprite(icons.iconIAPShop, icons.iconIAPShopAA, life_); }

    IconSet icons;

    template <class V>
    void Fields(V& v) {
      v.Field("iconAA", icons.iconAA)
          .Field("icon20pxAA", icons.icon20pxAA)
          .Field("icon25pxAA", icons.icon25pxAA)
          .Field("icon30pxAA", icons.icon30pxAA)
          .Field("iconIAPShopAA", icons.iconIAPShopAA);
    }

   private:
    RecordLife life_;
  };

  Base_Scriptable_Object() = default;
  virtual ~Base_Scriptable_Object() = default;
  Base_Scriptable_Object(const Base_Scriptable_Object&) = default;
  Base_Scriptable_Object& operator=(const Base_Scriptable_Object&) = default;

  bool isLoadOnGameStart = true;
  std::string uid;
  std::string title;
  IconSet icons;
  std::vector<SkinData> skinDatas;

  engine::SpritePtr GetIconMain() const { return LazySprite(icons.icon, icons.iconAA, life_); }
  engine::SpritePtr GetIcon20px() const { return LazySprite(icons.icon20px, icons.icon20pxAA, life_); }
  engine::SpritePtr GetIcon25px() const { return LazySprite(icons.icon25px, icons.icon25pxAA, life_); }
  engine::SpritePtr GetIcon30px() const { return LazySprite(icons.icon30px, icons.icon30pxAA, life_); }
  engine::SpritePtr GetIconIAPShop() const { return LazySprite(icons.iconIAPShop, icons.iconIAPShopAA, life_); }

  engine::SpritePtr GetIcon(int world, icon_element::IconWeight weight) const;
  const engine::AssetReference& GetIconAA(int world, icon_element::IconWeight weight) const;
  // Shows the loaded icon at once, else loads the reference into the target (the record's own
  // field stays empty then). An empty target does nothing.
  void ParseIcon(engine::SpriteRenderer* target, int world, icon_element::IconWeight weight) const;
  void ParseIcon(engine::Image* target, int world, icon_element::IconWeight weight) const;

  // Edit-time commands of the data editor; no game code calls them.
  virtual void FetchSpritePath();
  virtual void SetNullForAddressable();
  virtual void ForceSetNull();
  // Starts the icon loads that a world needs.
  virtual void LoadAddressableNow(int world, bool isAdvanceHad, bool isHeroHad);
  void CopyIconToAllIconType();
  void CopyBaseIconToAllSkinIcon();

  template <class V>
  void BaseFields(V& v) {
    v.Field("isLoadOnGameStart", isLoadOnGameStart)
        .Field("uid", uid)
        .Field("title", title)
        .Field("iconAA", icons.iconAA)
        .Field("icon20pxAA", icons.icon20pxAA)
        .Field("icon25pxAA", icons.icon25pxAA)
        .Field("icon30pxAA", icons.icon30pxAA)
        .Field("iconIAPShopAA", icons.iconIAPShopAA)
        .Field("skinDatas", skinDatas);
  }
  template <class V>
  void Fields(V& v) {
    BaseFields(v);
  }

 protected:
  const RecordLife& Life() const { return life_; }

 private:
  // The skin for a world, or null for the base icons.
  const SkinData* SkinFor(int world) const;
  const engine::SpritePtr& IconField(int world, icon_element::IconWeight weight) const;
  RecordLife life_;
};

}  // namespace thornveil
