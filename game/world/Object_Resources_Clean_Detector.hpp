#pragma once
// On a building site: the nodes standing on its ground, which must be felled and their stumps
// cleaned before the site can be built. The ground is looked at when a zone has spawned, again
// at each zone until no marker (a node still to come) lies on it. The hotspring and explorer
// camp clear their ground at once instead.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources;

class Object_Resources_Clean_Detector : public engine::Component {
 public:
  float _heightOffset = 0.0f;
  bool isKillResourceOnInit = false;
  engine::Handle<Object_Resources> object_Resources;
  bool isNotStoreStump = false;
  float detectRange = 1.0f;

  Object_Resources* ObjectResource() const { return object_Resources.Get(); }
  bool IsSkipStumpDetection() const { return isNotStoreStump; }
  float DetectionRange() const { return detectRange; }
  const std::vector<engine::Handle<Object_Resources>>& Stumps() const { return _stumps; }
  bool IsInitialized() const { return _isInitialized; }
  glm::vec3 StumpDetectionPosition() const;

  // Clean once set, or once the ground test has completed and every listed node is cleaned. A
  // list still waiting for nodes of an unspawned zone is not clean, however empty it is.
  bool IsCleaned() const;
  void IsCleaned(bool value) { _isCleaned = value; }
  // The ground test has completed, it is not clean, and every listed node is felled.
  bool IsReadyToClean() const;
  Object_Resources* GetUncleanStump() const;
  std::vector<Object_Resources*> GetAllUncleanStump() const;

  // Zone event: the ground test, until it has completed.
  void OnZoneInit();
  // World started: a site already built fells and cleans what still stands on its ground.
  void OnMigrateNewResourcesWorld1();
  void OnResourceCleaned(Object_Resources* node);

  // The run summary's view of the sites under root, in child order: each site's uid, nodes listed,
  // nodes still uncleaned, and whether its ground test has completed, is ready to clean and is
  // clean.
  static std::string SummaryJson(const engine::GameObject& root);

  void Awake() override;
  void OnDestroy() override;

  std::vector<engine::Handle<Object_Resources>> _stumps;
  bool _isCleaned = false;
  bool _isInitialized = false;

 private:
  bool IsListed(const Object_Resources* node) const;
  bool IsOwn(const Object_Resources* node) const;
  static bool IsSkippedClass(const Object_Resources* node);

  engine::Subscriptions _subscriptions;
  engine::Subscriptions _cleanSubscriptions;
};

}  // namespace thornveil
