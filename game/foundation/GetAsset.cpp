/*
 * Loads templates, sprites, atlases and sprite lists and caches them by the address of the
 * reference. The single-asset Load overloads wrap their target in a deliver callback and hand it
 * to Request, which checks the cache entry and then starts LoadRoutine, starts WaitRoutine,
 * delivers at once or drops the request. LoadRoutine fills the entry from a Pending slot that the
 * platform's callback sets. Sprite lists take their own path through ArrayRoutine. While a load
 * runs, its reference is listed in AddressableLoading if that instance exists.
 */
#include "game/foundation/GetAsset.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/AddressableLoading.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<GetAsset> GetAsset::Instance;

void GetAsset::Awake() { Instance.Claim(this); }
void GetAsset::OnDestroy() { Instance.Release(this); }

void GetAsset::BlockVisible() {
  if (_blockObject) _blockObject->SetActive(true);
}

// Asks each of the three single-asset caches, since one reference can be requested as more than
// one kind. Sprite lists are not covered.
bool GetAsset::IsFailed(const AssetReference* r) const {
  auto t = _loadedTemplates.map.find(r);
  if (t != _loadedTemplates.map.end() && t->second.failed) return true;
  auto s = _loadedSprites.map.find(r);
  if (s != _loadedSprites.map.end() && s->second.failed) return true;
  auto a = _loadedSpriteAtlas.map.find(r);
  return a != _loadedSpriteAtlas.map.end() && a->second.failed;
}

namespace {
void Register(const AssetReference* r) {
  if (AddressableLoading::Instance && !AddressableLoading::Instance->Contains(r)) AddressableLoading::Instance->Add(r);
}
void Unregister(const AssetReference* r) {
  if (AddressableLoading::Instance && AddressableLoading::Instance->Contains(r)) AddressableLoading::Instance->Remove(r);
}

// One platform call per kind; each fills a slot the load routine polls.
template <class T>
struct Pending {
  // Kept apart from value because a load that ends with an empty value is also finished;
  // LoadRoutine counts it as failed.
  bool done = false;
  std::shared_ptr<T> value;
};
void PlatformLoad(const AssetReference& r, const std::shared_ptr<Pending<Template>>& p) {
  // The lambda holds its own share of the slot, so the slot outlives the routine if the answer
  // comes after that is gone.
  AssetService::LoadTemplate(r, [p](TemplatePtr t) {
    p->value = std::move(t);
    p->done = true;
  });
}
void PlatformLoad(const AssetReference& r, const std::shared_ptr<Pending<Sprite>>& p) {
  AssetService::LoadSprite(r, [p](SpritePtr s) {
    p->value = std::move(s);
    p->done = true;
  });
}
void PlatformLoad(const AssetReference& r, const std::shared_ptr<Pending<SpriteAtlas>>& p) {
  AssetService::LoadAtlas(r, [p](std::shared_ptr<SpriteAtlas> a) {
    p->value = std::move(a);
    p->done = true;
  });
}
}  // namespace

// A failed entry counts as absent, which is what makes the next request load again. An entry with
// neither a value nor a failure is still in flight.
template <class T>
GetAsset::Found GetAsset::Lookup(const Cache<T>& cache, const void* key) {
  auto it = cache.map.find(key);
  if (it == cache.map.end() || it->second.failed) return Found::Absent;
  return it->second.value ? Found::Loaded : Found::Loading;
}

// A null reference ends here without any callback. With waitWhenLoading false, a request that
// meets a running load is dropped and its deliver never runs.
template <class T>
void GetAsset::Request(Cache<T>& cache, const AssetReference* reference, bool waitWhenLoading,
                       std::function<void()> placeholder, std::function<void(std::shared_ptr<T>)> deliver) {
  if (!reference) return;
  switch (Lookup(cache, reference)) {
    case Found::Absent: {
      // The entry must be in this state before the routine starts, because later requests
      // recognise a running load by it. The failures count is deliberately left alone: waiters
      // compare it.
      auto& e = cache.map[reference];
      e.value = nullptr;
      e.failed = false;
      StartRoutine(LoadRoutine<T>(&cache, reference, std::move(placeholder), std::move(deliver)));
      break;
    }
    case Found::Loading:
      if (waitWhenLoading) {
        if (placeholder) placeholder();
        StartRoutine(WaitRoutine<T>(&cache, reference, std::move(deliver)));
      }
      break;
    case Found::Loaded: deliver(cache.map[reference].value); break;
  }
}

template <class T>
Routine GetAsset::LoadRoutine(Cache<T>* cache, const AssetReference* reference, std::function<void()> placeholder,
                              std::function<void(std::shared_ptr<T>)> deliver) {
  Register(reference);
  auto pending = std::make_shared<Pending<T>>();
  PlatformLoad(*reference, pending);
  // Set before the wait, so that the delivered asset replaces the placeholder and not the other
  // way round, even if the platform answered at once.
  if (placeholder) placeholder();
  // A named awaiter: g++ 12 mishandles lambda temporaries awaited inside coroutine templates.
  WaitUntil arrived{[pending] { return pending->done; }};
  co_await arrived;
  auto& e = cache->map[reference];
  e.value = pending->value;
  if (!e.value) {
    e.failed = true;
    ++e.failures;
  }
  Unregister(reference);
  // The hooks are taken out before any callback runs. A callback may request a failed reference
  // again, and hooks queued for that new load must not run with this one.
  auto onEnd = std::move(e.onEnd);
  e.onEnd.clear();
  deliver(e.value);
  for (auto& f : onEnd) f();
}

// Looks at the entry once per frame until it has a value or its failure count has risen. The
// failed flag alone would not do: if another request restarts the load before this routine runs
// again, the flag is cleared, but the count has gone from 0 to 1, so the waiter is still released
// with an empty result.
template <class T>
Routine GetAsset::WaitRoutine(Cache<T>* cache, const void* key, std::function<void(std::shared_ptr<T>)> deliver) {
  const int failuresAtStart = cache->map[key].failures;
  for (;;) {
    auto& e = cache->map[key];
    if (!e.failed && e.value) {
      deliver(e.value);
      co_return;
    }
    if (e.failures != failuresAtStart) {
      deliver(nullptr);
      co_return;
    }
    co_await WaitFrame{};
  }
}

void GetAsset::Load(std::function<void(TemplatePtr)> callback, const AssetReference* reference, Notification callback2,
                    bool isWaitable) {
  Request<Template>(_loadedTemplates, reference, isWaitable, {}, [callback, callback2](TemplatePtr t) {
    if (callback) callback(t);
    if (callback2) callback2();
  });
}

// Does not wait: a second request made while the sprite is still loading gets neither callback.
void GetAsset::Load(std::function<void(SpritePtr)> callback, const AssetReference* reference, Notification callback2) {
  Request<Sprite>(_loadedSprites, reference, false, {}, [callback, callback2](SpritePtr s) {
    if (callback) callback(s);
    if (callback2) callback2();
  });
}

// The handle is tested at delivery, because the load may outlast the renderer. If it is empty the
// sprite is skipped, but the notification still runs.
void GetAsset::Load(SpriteRenderer* renderer, const AssetReference* reference, Notification callback2) {
  Handle<SpriteRenderer> typed(renderer);
  auto placeholder = [this, typed] {
    if (typed) typed->ShowSprite(_loadingSprite.get());
  };
  Request<Sprite>(_loadedSprites, reference, true, placeholder, [typed, callback2](SpritePtr s) {
    if (typed) typed->ShowSprite(s.get());
    if (callback2) callback2();
  });
}

void GetAsset::Load(Image* image, const AssetReference* reference, Notification callback2) {
  Handle<Image> target(image);
  auto placeholder = [this, target] {
    if (target) target->sprite = _loadingSprite;
  };
  Request<Sprite>(_loadedSprites, reference, true, placeholder, [target, callback2](SpritePtr s) {
    // After a failed load this assigns an empty sprite, which takes the loading picture off the
    // image.
    if (target) target->sprite = s;
    if (callback2) callback2();
  });
}

void GetAsset::Load(Animator* animator, const AssetReference* reference, Notification callback2) {
  Handle<Animator> target(animator);
  Request<Template>(_loadedTemplates, reference, true, {}, [target, callback2](TemplatePtr t) {
    // A failed template leaves the animator as it was.
    if (target && t) target->runtimeAnimatorController = t->animator;
    if (callback2) callback2();
  });
}

void GetAsset::Load(std::function<void(AtlasPtr)> callback, const AssetReference* reference, Notification callback2,
                    bool isBlockVisible) {
  // Raised before the request, because an atlas already in the cache is delivered within this same
  // call and hide must come after the overlay is shown.
  if (isBlockVisible) BlockVisible();
  auto hide = [this, isBlockVisible] {
    if (isBlockVisible && _blockObject) _blockObject->SetActive(false);
  };
  if (isBlockVisible && reference && Lookup(_loadedSpriteAtlas, reference) == Found::Loading) {
    // The request is dropped, but the overlay it raised must not outlive the load it met.
    _loadedSpriteAtlas.map[reference].onEnd.push_back(hide);
    return;
  }
  Request<SpriteAtlas>(_loadedSpriteAtlas, reference, false, {}, [callback, callback2, hide](AtlasPtr a) {
    if (callback) callback(a);
    if (callback2) callback2();
    hide();
  });
}

void GetAsset::Load(std::function<void(std::shared_ptr<SpriteArray>)> callback, const std::vector<AssetReference>* references,
                    Notification callback2) {
  if (!references) return;
  auto it = _loadedArraySprites.map.find(references);
  if (it == _loadedArraySprites.map.end()) {
    // The empty entry marks the list as loading, so a second request for the same vector does not
    // start a second routine.
    _loadedArraySprites.map[references] = {};
    StartRoutine(ArrayRoutine(references, std::move(callback), std::move(callback2)));
    return;
  }
  if (!it->second.value) return;  // loading: dropped
  if (callback) callback(it->second.value);
  if (callback2) callback2();
}

// Loads the sprites one after another so that positions match the references: with an unusable
// second reference, three references give a sprite, null and a sprite. A failed load also leaves
// null in its place, and the list still counts as loaded. The routine walks the caller's vector
// across waits, so the vector must stay alive and unchanged until the end.
Routine GetAsset::ArrayRoutine(const std::vector<AssetReference>* references,
                               std::function<void(std::shared_ptr<SpriteArray>)> callback, Notification callback2) {
  auto list = std::make_shared<SpriteArray>();
  for (const auto& r : *references) {
    if (!r.RuntimeKeyIsValid() || r.subObjectName.empty()) {
      list->push_back(nullptr);
      continue;
    }
    Register(&r);
    auto pending = std::make_shared<Pending<Sprite>>();
    PlatformLoad(r, pending);
    WaitUntil arrived{[pending] { return pending->done; }};
    co_await arrived;
    Unregister(&r);
    list->push_back(pending->value);
  }
  auto& e = _loadedArraySprites.map[references];
  e.value = list;
  if (callback) callback(e.value);
  if (callback2) callback2();
}

}  // namespace thornveil
