/*
 * Finds the nodes standing on a site's ground with a sphere overlap and tracks them until their
 * stumps are cleaned. Zone events rerun the ground test until one pass completes, which leaves the
 * site either clean or holding a list of stumps. The onClean events of those stumps then set the
 * clean flag, and the state queries read the same list and flags. The world-started event works on
 * that list too, so it relies on an earlier zone event having filled it.
 */
#include "game/world/Object_Resources_Clean_Detector.hpp"

#include <algorithm>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/world/Building_Node_Part.hpp"
#include "game/world/Map_Marker.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Resource_Fire.hpp"
#include "game/world/World_Controller.hpp"
#include "game/world/Zone.hpp"

namespace thornveil {

using namespace engine;
using worker_group::Classes;

namespace {

constexpr LayerMask DETECT_MASK = 512;
constexpr float HOTSPRING_KILL = 99999.0f;
constexpr float BUILT_KILL = 9999999.0f;

// The node a ground collider belongs to: through its fire sense, else on its object or parent.
Object_Resources* NodeOf(Collider* c) {
  GameObject& o = c->gameObject();
  // The fire sense's link wins over a node on the same object; a sense with an empty link falls
  // through to the next lookups.
  if (auto* sense = o.GetComponent<Resource_Fire>(); sense && sense->objectResource) return sense->objectResource.Get();
  if (auto* node = o.GetComponent<Object_Resources>()) return node;
  // Just one level up is searched, so a collider nested deeper finds no node and the scans skip
  // it.
  GameObject* parent = o.Parent();
  return parent ? parent->GetComponent<Object_Resources>() : nullptr;
}

}  // namespace

void Object_Resources_Clean_Detector::Awake() {
  _isInitialized = false;
  _stumps.clear();
  _subscriptions += Zone::onZoneInitialized().Subscribe([this] { OnZoneInit(); });
  _subscriptions += World_Controller::onZoneSpawnDone().Subscribe([this] { OnMigrateNewResourcesWorld1(); });
}

void Object_Resources_Clean_Detector::OnDestroy() {
  _cleanSubscriptions.Clear();
  _subscriptions.Clear();
}

glm::vec3 Object_Resources_Clean_Detector::StumpDetectionPosition() const {
  return transform().Position() + glm::vec3(0.0f, _heightOffset, 0.0f);
}

bool Object_Resources_Clean_Detector::IsCleaned() const {
  if (_isCleaned) return true;
  // Before the ground test completes, an empty list proves nothing, hence the check on
  // _isInitialized. Empty handles count as cleaned, so a node that is gone cannot block the site.
  return _isInitialized && !GetUncleanStump();
}

bool Object_Resources_Clean_Detector::IsReadyToClean() const {
  if (!_isInitialized || IsCleaned()) return false;
  // An empty list would pass this test, but IsCleaned has already answered true for it above. With
  // three listed nodes, one still standing gives false; all three felled with one stump left gives
  // true.
  return std::all_of(_stumps.begin(), _stumps.end(),
                     [](const Handle<Object_Resources>& h) { return !h || h->IsDead(); });
}

Object_Resources* Object_Resources_Clean_Detector::GetUncleanStump() const {
  for (const auto& h : _stumps)
    if (h && !h->IsCleaned()) return h.Get();
  return nullptr;
}

std::vector<Object_Resources*> Object_Resources_Clean_Detector::GetAllUncleanStump() const {
  std::vector<Object_Resources*> out;
  for (const auto& h : _stumps)
    if (h && !h->IsCleaned()) out.push_back(h.Get());
  return out;
}

bool Object_Resources_Clean_Detector::IsListed(const Object_Resources* node) const {
  return std::any_of(_stumps.begin(), _stumps.end(), [node](const Handle<Object_Resources>& h) { return h == node; });
}

bool Object_Resources_Clean_Detector::IsOwn(const Object_Resources* node) const {
  // The site can be on this very object or linked from elsewhere, so both are compared. Without
  // this the overlap could list the site as an obstacle to itself.
  return &node->gameObject() == &gameObject() || (object_Resources && object_Resources.Get() == node);
}

bool Object_Resources_Clean_Detector::IsSkippedClass(const Object_Resources* node) {
  const Classes c = node->worker_Group_Type;
  return c == Classes::Builder || c == Classes::Farmer || c == Classes::Explorer;
}

void Object_Resources_Clean_Detector::OnZoneInit() {
  if (_isInitialized) return;
  Object_Resources* site = object_Resources.Get();

  if (Building_Node_Part::Find(gameObject(), Building_Node_Part::Kind::Hotspring) ||
      (site && site->worker_Group_Type == Classes::Explorer)) {
    // Here the ground is cleared during the scan and nothing is listed. A marker is flagged in
    // advance instead of postponing the test, as the listing scan further down does.
    for (Collider* c : Physics::OverlapSphere(StumpDetectionPosition(), detectRange, DETECT_MASK)) {
      if (auto* marker = c->gameObject().GetComponent<Map_Marker>()) {
        marker->SetAsDeadAndCleanBeforeItSpawn();
        continue;
      }
      Object_Resources* node = NodeOf(c);
      if (!node || IsOwn(node) || node->IsCleaned() || IsSkippedClass(node)) continue;
      // No worker: the ground is cleared without drops.
      node->Gathering(HOTSPRING_KILL, nullptr, false);
      node->Cleaning(HOTSPRING_KILL, nullptr, false);
    }
    // Without the kill flag the site is not marked clean, yet IsCleaned still answers true through
    // its empty list. With the flag set, control goes on: an explorer site returns at the next
    // check, a hotspring with no site node reaches the listing scan.
    if (!isKillResourceOnInit) {
      _isInitialized = true;
      return;
    }
    _isCleaned = true;
    _isInitialized = true;
  }

  // Sites of any class but Builder need no cleared ground and are clean at once. A detector with
  // no site node is still tested.
  if (site && site->worker_Group_Type != Classes::Builder) {
    _isCleaned = true;
    _isInitialized = true;
    return;
  }

  // When the scan is skipped, the list stays as it is; if empty, the site counts as clean just
  // below.
  if (!isNotStoreStump) {
    const bool isDecoration = site && site->IsDecoration();
    for (Collider* c : Physics::OverlapSphere(StumpDetectionPosition(), detectRange, DETECT_MASK)) {
      // A node still to come on this ground: try again at the next zone, keeping what is listed.
      if (c->gameObject().GetComponent<Map_Marker>()) return;
      Object_Resources* node = NodeOf(c);
      if (!node || IsOwn(node) || node->IsCleaned() || IsSkippedClass(node)) continue;
      // An earlier pass may have listed this node before stopping at a marker, and one node can
      // own several colliders, so duplicates are refused.
      if (!IsListed(node)) _stumps.emplace_back(node);
      if (site && !isDecoration) node->IsCannotBeAttack(false);
    }
  }

  if (_stumps.empty()) {
    _isCleaned = true;
    _isInitialized = true;
    return;
  }
  _cleanSubscriptions.Clear();
  for (const auto& h : _stumps) {
    if (!h) continue;
    // The node is felled but not cleaned, so its stump stays listed and the site still waits for
    // it.
    if (isKillResourceOnInit) h->Gathering(BUILT_KILL, nullptr, false);
    // Reached only once a scan met no marker. A node cleaned between two passes raises no event
    // here, but IsCleaned still notices because it rereads the list.
    _cleanSubscriptions += h->onClean.Subscribe([this](Object_Resources* n) { OnResourceCleaned(n); });
  }
  _isInitialized = true;
}

void Object_Resources_Clean_Detector::OnResourceCleaned(Object_Resources* /*node*/) {
  // With three stumps, the first two events change nothing and the third sets the flag. From then
  // on IsCleaned no longer looks at the list.
  if (!GetUncleanStump()) _isCleaned = true;
}

void Object_Resources_Clean_Detector::OnMigrateNewResourcesWorld1() {
  Object_Resources* site = object_Resources.Get();
  if (!site || !site->IsDead() || site->worker_Group_Type != Classes::Builder) return;
  for (const auto& h : _stumps) {
    if (!h) continue;
    // A null worker is passed so that nobody is credited with the work, as in the hotspring scan.
    h->Gathering(BUILT_KILL, nullptr, false);
    h->Cleaning(BUILT_KILL, nullptr, false);
  }
  // Set directly, so the result does not depend on the onClean subscriptions, which are absent if
  // the ground test never completed.
  _isCleaned = true;
}

std::string Object_Resources_Clean_Detector::SummaryJson(const GameObject& root) {
  std::string out = "[";
  for (auto* d : root.GetComponentsInChildren<Object_Resources_Clean_Detector>(true)) {
    if (d->IsDestroyPending()) continue;
    // The text is just the opening bracket until the first site is written, so a comma goes before
    // every later entry. Sites skipped above leave no stray comma.
    if (out.size() > 1) out += ",";
    const Object_Resources* site = d->ObjectResource();
    auto flag = [](bool b) { return b ? "true" : "false"; };
    // The listed count includes empty handles while the unclean count leaves them out, so the two
    // may differ without any stump having been cleaned.
    out += std::string("{\"site\":\"") + (site ? site->UID() : d->gameObject().Name()) +
           "\",\"listed\":" + std::to_string(d->_stumps.size()) +
           ",\"unclean\":" + std::to_string(d->GetAllUncleanStump().size()) +
           ",\"initialized\":" + flag(d->_isInitialized) + ",\"ready\":" + flag(d->IsReadyToClean()) +
           ",\"clean\":" + flag(d->IsCleaned()) + "}";
  }
  return out + "]";
}

}  // namespace thornveil
