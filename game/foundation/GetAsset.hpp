#pragma once
// The one door to loading assets by key. Each reference record (compared by identity) is
// loaded once, kept for the life of the loader and shared by every requester. Deliveries run on
// the main thread: the target or typed callback first, the notification second, the overlay last.
//
// A failed load marks its entry failed: every request waiting on it is released with an empty
// result, and the next request of that reference loads it again.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil::engine {
class Image;
class SpriteRenderer;
class Animator;
}  // namespace thornveil::engine

namespace thornveil {

class GetAsset : public engine::Component {
 public:
  using SpritePtr = engine::SpritePtr;
  using SpriteArray = std::vector<SpritePtr>;
  using TemplatePtr = engine::TemplatePtr;
  using AtlasPtr = std::shared_ptr<engine::SpriteAtlas>;
  using Notification = std::function<void()>;
  using AssetReference = engine::AssetReference;

  static engine::InstanceSlot<GetAsset> Instance;

  // Shown in an image or renderer while its sprite loads.
  SpritePtr _loadingSprite;
  // Overlay shown while an atlas load that asked for it runs.
  engine::Handle<engine::GameObject> _blockObject;

  void Load(std::function<void(TemplatePtr)> callback, const AssetReference* reference, Notification callback2 = {},
            bool isWaitable = false);
  void Load(std::function<void(SpritePtr)> callback, const AssetReference* reference, Notification callback2 = {});
  void Load(std::function<void(std::shared_ptr<SpriteArray>)> callback, const std::vector<AssetReference>* references,
            Notification callback2 = {});
  void Load(engine::SpriteRenderer* renderer, const AssetReference* reference, Notification callback2 = {});
  void Load(engine::Image* image, const AssetReference* reference, Notification callback2 = {});
  void Load(engine::Animator* animator, const AssetReference* reference, Notification callback2 = {});
  void Load(std::function<void(AtlasPtr)> callback, const AssetReference* reference, Notification callback2,
            bool isBlockVisible);

  void BlockVisible();

  // Cache views for tests and tools.
  bool HasTemplateEntry(const AssetReference* r) const { return _loadedTemplates.map.count(r) != 0; }
  bool HasSpriteEntry(const AssetReference* r) const { return _loadedSprites.map.count(r) != 0; }
  std::size_t SpriteEntryCount() const { return _loadedSprites.map.size(); }
  bool IsFailed(const AssetReference* r) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  template <class T>
  struct Cache {
    struct Entry {
      std::shared_ptr<T> value;
      bool failed = false;
      int failures = 0;  // lets a waiter see that the load it met has failed
      std::vector<std::function<void()>> onEnd;
    };
    std::map<const void*, Entry> map;
  };
  enum class Found { Absent, Loading, Loaded };

  template <class T>
  static Found Lookup(const Cache<T>& cache, const void* key);
  template <class T>
  void Request(Cache<T>& cache, const AssetReference* reference, bool waitWhenLoading, std::function<void()> placeholder,
               std::function<void(std::shared_ptr<T>)> deliver);
  template <class T>
  engine::Routine LoadRoutine(Cache<T>* cache, const AssetReference* reference, std::function<void()> placeholder,
                              std::function<void(std::shared_ptr<T>)> deliver);
  template <class T>
  engine::Routine WaitRoutine(Cache<T>* cache, const void* key, std::function<void(std::shared_ptr<T>)> deliver);
  engine::Routine ArrayRoutine(const std::vector<AssetReference>* references,
                               std::function<void(std::shared_ptr<SpriteArray>)> callback, Notification callback2);

  Cache<engine::Template> _loadedTemplates;
  Cache<engine::Sprite> _loadedSprites;
  Cache<SpriteArray> _loadedArraySprites;
  Cache<engine::SpriteAtlas> _loadedSpriteAtlas;
};

}  // namespace thornveil
