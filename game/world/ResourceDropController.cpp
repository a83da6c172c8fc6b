/*
 * Lists the ground piles that workers can still reserve, mirrors them in floor rows keyed by
 * position, and builds the pools and templates that drops are spawned from. A record comes from
 * NewData, is filled in by the caller and is listed by AddDropData. Picked takes it off the list,
 * yet Delivery and DecreaseAmount still reach its floor row, because they work the key out again
 * from the record. The dropped position must therefore stay unchanged from listing to the last
 * delivery. Records remain in records_ throughout and are reused once nobody else holds them.
 */
#include "game/world/ResourceDropController.hpp"

#include <algorithm>
#include <charconv>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/presentation/effects/Move_By_Animation_Curve.hpp"
#include "game/presentation/bubbles/XActionBubble.hpp"
#include "game/world/BonusDropParticlePooling.hpp"
#include "game/world/FloorDropHelper.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/ResourceDropPile.hpp"
#include "game/world/ResourceDropPileNoBubblePooling.hpp"
#include "game/world/ResourceDropPilePooling.hpp"
#include "game/world/ResourceDropPooling.hpp"
#include "game/world/ResourceDropSetup.hpp"

namespace thornveil {

using namespace engine;
using DataPtr = ResourceDropController::DataPtr;

// ---- the pickup record ----

std::size_t ResourceDropController::Data::FormatUID(glm::vec3 position, char* out) {
  // to_chars ignores every locale, so the key of a spot reads the same in every language.
  char* at = out;
  // The longest float takes a sign, 39 digits, a point and two decimals, 43 characters; two of
  // them and the five fixed characters need 91 of the 128. The separators are written without a
  // check against end and rely on this.
  char* end = out + UID_CAPACITY;
  *at++ = 'X';
  *at++ = '_';
  // For x 3.14159 and z -2 the key reads X_3.14_Z_-2.00. The height is left out, so piles that
  // differ only in y share a key.
  at = std::to_chars(at, end, position.x, std::chars_format::fixed, 2).ptr;
  for (char c : {'_', 'Z', '_'}) *at++ = c;
  at = std::to_chars(at, end, position.z, std::chars_format::fixed, 2).ptr;
  // No terminating zero is written, so callers must use the returned length.
  return static_cast<std::size_t>(at - out);
}

std::size_t ResourceDropController::Data::UID(char* out) const { return FormatUID(droppedPosition, out); }

std::string ResourceDropController::Data::UID() const {
  char buffer[UID_CAPACITY];
  return std::string(buffer, UID(buffer));
}

std::string ResourceDropController::Data::GetSprite() const {
  const Resources_Drop* drop = resourceDrop.Get();
  return drop ? drop->GetSpriteFromSpriteRenderer() : std::string();
}

GameObject* ResourceDropController::Data::BonusDropObject() const {
  const Resources_Drop* drop = resourceDrop.Get();
  return drop ? drop->BonusDropParticle() : nullptr;
}

void ResourceDropController::Data::BonusDropObject(GameObject* particle) {
  if (Resources_Drop* drop = resourceDrop.Get()) drop->BonusDropParticle(particle);
}

// Resetting resourceDrop is what makes later Delivery and DecreaseAmount calls leave the floor
// rows alone. With both amounts at 0 the record also reads as IsResourceEmpty.
void ResourceDropController::Data::CleanUp() {
  quantity = 0;
  pickupAmount = 0;
  worker.Reset();
  workers.clear();
  resourceDrop.Reset();
  objectResource.Reset();
  beast = nullptr;
  droppedPosition = glm::vec3(0.0f);
}

// ---- the registry ----

void ResourceDropController::Awake() { Instance.Claim(this); }
void ResourceDropController::OnDestroy() { Instance.Release(this); }

// Hands out a record that only records_ still holds, which is a use count of 1; one that is listed
// in _datas or kept by a worker's task counts higher and is passed over. The search goes round
// from nextRecord_: with three records and nextRecord_ at 2 it tries 2, 0, 1.
DataPtr ResourceDropController::NewData() {
  for (std::size_t n = 0; n < records_.size(); ++n) {
    std::size_t i = (nextRecord_ + n) % records_.size();
    if (records_[i].use_count() == 1) {
      nextRecord_ = i + 1;
      records_[i]->CleanUp();
      return records_[i];
    }
  }
  // Every record is in use, so the list grows. The new one goes straight to the caller, and the
  // next search starts at the front with the older ones.
  records_.push_back(std::make_shared<Data>());
  nextRecord_ = 0;
  return records_.back();
}

// Position, quantity and resourceDrop must be filled in before the call, since the row is made
// from them here. A pile without a live drop object still gets a row, with CurrencyType::None;
// without a helper the pile is only listed. List a pile once, because Picked takes out a single
// entry.
void ResourceDropController::AddDropData(const DataPtr& data, FloorDropHelper* floorDropHelper) {
  if (!data) return;
  const Resources_Drop* drop = data->resourceDrop.Get();
  if (floorDropHelper && !(drop && drop->IsBossPiece())) {
    const Resources_Drop_Data* record = drop ? drop->ResourcesDropData() : nullptr;
    char uid[Data::UID_CAPACITY];
    floorDropHelper->AddFloorDropData(std::string_view(uid, data->UID(uid)),
                                      record ? record->currency_Type : CurrencyType::None, data->quantity);
  }
  _datas.push_back(data);
}

// Matches by address; a pile that isn't listed changes nothing. Erasing keeps the others in order,
// which GetDropData relies on to return the earliest.
void ResourceDropController::Picked(const Data* data) {
  if (!data) return;
  auto it = std::find_if(_datas.begin(), _datas.end(), [&](const DataPtr& d) { return d.get() == data; });
  if (it != _datas.end()) _datas.erase(it);
}

// A record cleaned up after its last unit has no pile any more: its zeroed spot names some other
// pile's row, so it leaves the rows alone.
void ResourceDropController::Delivery(const Data* data, FloorDropHelper* floorDropHelper) {
  if (!data || !floorDropHelper || !data->resourceDrop) return;
  char uid[Data::UID_CAPACITY];
  floorDropHelper->RemoveByUID(std::string_view(uid, data->UID(uid)));
}

// Lowers the floor row only; the quantity in the record is left as it is.
void ResourceDropController::DecreaseAmount(const Data* data, FloorDropHelper* floorDropHelper, int decreaseAmount) {
  if (!data || !floorDropHelper || !data->resourceDrop) return;
  char uid[Data::UID_CAPACITY];
  floorDropHelper->DecreaseAmount(std::string_view(uid, data->UID(uid)), decreaseAmount);
}

namespace {
// Has no body, so only the two key types specialised below can be looked up.
template <class Key>
bool IsUnclaimedOf(const ResourceDropController::Data& d, const Key* key);
template <>
bool IsUnclaimedOf(const ResourceDropController::Data& d, const Object_Resources* node) {
  // The same address isn't enough: the handle must also still test true, so a pile whose node is
  // gone can't be matched through a stale pointer.
  return !d.worker && node && d.objectResource.Raw() == node && d.objectResource;
}
template <>
bool IsUnclaimedOf(const ResourceDropController::Data& d, const Beast* beast) {
  // Without the null test, a null beast would match every unclaimed pile that came from no beast.
  return !d.worker && beast && d.beast == beast;
}
template <class Key>
DataPtr FirstOf(const std::vector<DataPtr>& datas, const Key* key) {
  for (const auto& d : datas)
    if (IsUnclaimedOf(*d, key)) return d;
  return nullptr;
}
// The returned pointers count as holders too, so NewData can't reuse these records while the
// caller keeps the vector.
template <class Key>
std::vector<DataPtr> AllOf(const std::vector<DataPtr>& datas, const Key* key) {
  std::vector<DataPtr> out;
  for (const auto& d : datas)
    if (IsUnclaimedOf(*d, key)) out.push_back(d);
  return out;
}
}  // namespace

DataPtr ResourceDropController::GetDropData(const Object_Resources* objectResource) const {
  return FirstOf(_datas, objectResource);
}
DataPtr ResourceDropController::GetDropData(const Beast* beast) const { return FirstOf(_datas, beast); }
std::vector<DataPtr> ResourceDropController::GetDropDatas(const Object_Resources* objectResource) const {
  return AllOf(_datas, objectResource);
}
std::vector<DataPtr> ResourceDropController::GetDropDatas(const Beast* beast) const { return AllOf(_datas, beast); }

// ---- the pools of a world scene ----

namespace {

constexpr const char* SINGLE_TEMPLATE = "drop_single";
constexpr const char* PILE_TEMPLATE = "drop_pile";
constexpr const char* PILE_NO_BUBBLE_TEMPLATE = "drop_pile_no_bubble";
constexpr const char* BONUS_TEMPLATE = "drop_bonus_particle";
// Drops lie over the ground and its sprites, under the units.
constexpr int DROP_SORTING_ORDER = 8;

// The look (the icon), its shadow and the size set-up that scales both.
void DressDrop(GameObject& root, Resources_Drop& drop) {
  auto* setup = root.AddComponent<ResourceDropSetup>();
  GameObject* shadow = GameObject::Create("Shadow", &root);
  auto* shadowSprite = shadow->AddComponent<SpriteRenderer>("drop_shadow", glm::vec2(0.5f, 0.5f));
  shadowSprite->color = {0.0f, 0.0f, 0.0f, 0.35f};
  // Draw order from the back: shadow 7, heap 8, icon 9, bonus sparkle 10.
  shadowSprite->sortingOrder = DROP_SORTING_ORDER - 1;
  GameObject* look = GameObject::Create("Look", &root);
  auto* icon = look->AddComponent<SpriteRenderer>("drop_icon", glm::vec2(2.0f, 2.0f));
  icon->sortingOrder = DROP_SORTING_ORDER + 1;
  setup->_object = look;
  setup->_shadow = shadow;
  drop._resourceDropSetup = setup;
  drop.spriteRenderer = icon;
}

void DressPile(GameObject& root, ResourceDropPile& pile, bool withBubble) {
  DressDrop(root, pile);
  // A pile appears where it lies: its mover only waits out the fall.
  pile.moveByAnimationCurve = root.AddComponent<Move_By_Animation_Curve>();
  GameObject* heap = GameObject::Create("Pile", &root);
  auto* heapSprite = heap->AddComponent<SpriteRenderer>("drop_pile", glm::vec2(1.2f, 1.2f));
  heapSprite->sortingOrder = DROP_SORTING_ORDER;
  pile._pileSpriteRenderer = heapSprite;
  // Leaving here keeps _xActionBubble empty, which is how IsUsingPileNoBubble tells the two kinds
  // apart and why RefreshBubble does nothing on this one.
  if (!withBubble) return;
  // The amount floats just above the pile on screen.
  GameObject* bubbleObject = GameObject::Create("Bubble", &root);
  bubbleObject->SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
  bubbleObject->transform().SetLocalPosition({0.0f, 0.0f, 1.1f});
  auto* canvas = bubbleObject->AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::WorldSpace;
  canvas->sortingOrder = 5;
  RectTransform::Of(*bubbleObject)->sizeDelta = {150.0f, 70.0f};
  auto* back = bubbleObject->AddComponent<Image>();
  back->color = {1.0f, 1.0f, 1.0f, 0.95f};
  back->sprite = std::make_shared<Sprite>(Sprite{"ui", "bubble_note"});
  auto* bubble = bubbleObject->AddComponent<XActionBubble>();
  GameObject* iconObject = GameObject::Create("Icon", bubbleObject);
  RectTransform::Of(*iconObject)->Place({0.5f, 0.5f}, {-38.0f, 0.0f}, {56.0f, 56.0f});
  bubble->_imgCostType = iconObject->AddComponent<Image>();
  GameObject* amountObject = GameObject::Create("Amount", bubbleObject);
  RectTransform::Of(*amountObject)->Place({0.5f, 0.5f}, {30.0f, 0.0f}, {80.0f, 60.0f});
  auto* text = amountObject->AddComponent<Text>();
  text->fontSize = 40.0f;
  text->color = {0.25f, 0.17f, 0.1f, 1.0f};
  bubble->_progressionText = text;
  pile._xActionBubble = bubble;
}

// Each key is registered only if it isn't there yet, so a further Build keeps the existing
// templates.
void RegisterTemplates() {
  if (!TemplateLibrary::Has(SINGLE_TEMPLATE))
    TemplateLibrary::Register(SINGLE_TEMPLATE, [](GameObject& root) {
      auto* drop = root.AddComponent<Resources_Drop>();
      DressDrop(root, *drop);
      drop->moveByAnimationCurve = root.AddComponent<Move_By_Animation_Curve>();
    });
  if (!TemplateLibrary::Has(PILE_TEMPLATE))
    TemplateLibrary::Register(PILE_TEMPLATE,
                              [](GameObject& root) { DressPile(root, *root.AddComponent<ResourceDropPile>(), true); });
  if (!TemplateLibrary::Has(PILE_NO_BUBBLE_TEMPLATE))
    TemplateLibrary::Register(PILE_NO_BUBBLE_TEMPLATE,
                              [](GameObject& root) { DressPile(root, *root.AddComponent<ResourceDropPile>(), false); });
  if (!TemplateLibrary::Has(BONUS_TEMPLATE))
    TemplateLibrary::Register(BONUS_TEMPLATE, [](GameObject& root) {
      auto* sparkle = root.AddComponent<SpriteRenderer>("drop_bonus_sparkle", glm::vec2(0.9f, 0.9f));
      sparkle->color = {1.0f, 0.9f, 0.35f, 0.8f};
      sparkle->sortingOrder = DROP_SORTING_ORDER + 2;
    });
}

// The object is created inactive and switched on only after _template is set, so the pool never
// becomes active without its template.
template <class Pool>
void AddPool(GameObject* parent, const char* name, const char* key) {
  GameObject* o = GameObject::Create(name, parent, false);
  o->AddComponent<Pool>()->_template = std::make_shared<Template>(Template{key, nullptr});
  o->SetActive(true);
}

}  // namespace

// Templates are registered before the pools that name them. The root stays inactive until the
// controller and the four pools are in place, so the whole group is switched on together.
GameObject* ResourceDropController::Build(GameObject* parent) {
  RegisterTemplates();
  GameObject* root = GameObject::Create("ResourceDropController", parent, false);
  root->AddComponent<ResourceDropController>();
  AddPool<ResourceDropPooling>(root, "ResourceDropPooling", SINGLE_TEMPLATE);
  AddPool<ResourceDropPilePooling>(root, "ResourceDropPilePooling", PILE_TEMPLATE);
  AddPool<ResourceDropPileNoBubblePooling>(root, "ResourceDropPileNoBubblePooling", PILE_NO_BUBBLE_TEMPLATE);
  AddPool<BonusDropParticlePooling>(root, "BonusDropParticlePooling", BONUS_TEMPLATE);
  root->SetActive(true);
  return root;
}

}  // namespace thornveil
