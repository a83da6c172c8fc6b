#pragma once
// The read-only record of one worker class (or class and look).
// thornveil:record
#include <array>
#include <string>
#include <vector>

#include "game/data/Base_Scriptable_Object.hpp"
#include "game/king/NewWorkerClasses_Types.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Worker_Data : public Base_Scriptable_Object {
 public:
  struct SubClassAnimatorData {
    worker_group::SubClasses subClasses = worker_group::SubClasses::None;
    mutable engine::AnimatorControllerPtr animatorController;
    engine::AssetReference animatorControllerAA;
    // The loaded controller; asks for it while it is missing.
    engine::AnimatorControllerPtr GetAnimatorController() const;
    template <class V>
    void Fields(V& v) {
      v.Named("subClasses", subClasses).Field("animatorControllerAA", animatorControllerAA);
    }

   private:
    RecordLife life_;
  };

  engine::AnimatorControllerPtr GetAnimatorController() const;
  engine::AnimatorControllerPtr GetAnimatorControllerAdvanced() const;
  engine::AnimatorControllerPtr GetAnimatorControllerHero() const;
  // The controller of the first entry of that sub-class; none when there is no such entry.
  engine::AnimatorControllerPtr GetSubClassAnimator(worker_group::SubClasses subClasses) const;
  // The hiring illustration of a hire type; null for a type without one.
  const engine::AssetReference* GetAtlasSprite(new_worker_classes::Type type) const;
  // The class icon into an image: the loaded icon at once, else a load of iconClassAA.
  void ParseIconClass(engine::Image* image) const;
  // One of the attack sounds, uniformly at random; null for none.
  const engine::AssetReference* AttackSfxs() const;
  // Base icons, then the controllers: the advanced one only when isAdvanceHad, the hero one
  // only when isHeroHad, and every sub-class variant.
  void LoadAddressableNow(int world, bool isAdvanceHad, bool isHeroHad) override;

  engine::SpritePtr iconClass;
  engine::AssetReference iconClassAA;
  engine::AssetReference illustrationClassAA;
  engine::AssetReference illustrationClassAdvancedAA;
  engine::AssetReference illustrationClassHeroAA;
  std::vector<engine::AssetReference> illustrationClassStyleAAs;
  mutable engine::AnimatorControllerPtr animatorController;
  engine::AssetReference animatorControllerAA;
  mutable engine::AnimatorControllerPtr animatorControllerAdvanced;
  engine::AssetReference animatorControllerAdvancedAA;
  mutable engine::AnimatorControllerPtr animatorControllerHero;
  engine::AssetReference animatorControllerHeroAA;
  std::vector<SubClassAnimatorData> subClassAnimatorDatas;
  std::vector<std::string> rewardTitles;
  bool isAttackSfxPlayOnAnimationEvent = false;
  std::vector<engine::AssetReference> attackSfxs;
  float xPlatePosition = 0.0f;
  std::array<float, 3> attackPosition = {};
  float randomTakeDamagePosition = 0.0f;
  float actSmartNormalizeTime = 0.0f;
  bool isMoveLoveActSmart = false;
  float chargeAttackFixer = 0.0f;
  float overrideMoveSpeed = 0.0f;

  template <class V>
  void Fields(V& v) {
    BaseFields(v);
    v.Field("iconClassAA", iconClassAA);
    v.Field("illustrationClassAA", illustrationClassAA);
    v.Field("illustrationClassAdvancedAA", illustrationClassAdvancedAA);
    v.Field("illustrationClassHeroAA", illustrationClassHeroAA);
    v.Field("illustrationClassStyleAAs", illustrationClassStyleAAs);
    v.Field("animatorControllerAA", animatorControllerAA);
    v.Field("animatorControllerAdvancedAA", animatorControllerAdvancedAA);
    v.Field("animatorControllerHeroAA", animatorControllerHeroAA);
    v.Field("subClassAnimatorDatas", subClassAnimatorDatas);
    v.Field("rewardTitles", rewardTitles);
    v.Field("isAttackSfxPlayOnAnimationEvent", isAttackSfxPlayOnAnimationEvent);
    v.Field("attackSfxs", attackSfxs);
    v.Field("xPlatePosition", xPlatePosition);
    v.Field("attackPosition", attackPosition);
    v.Field("randomTakeDamagePosition", randomTakeDamagePosition);
    v.Field("actSmartNormalizeTime", actSmartNormalizeTime);
    v.Field("isMoveLoveActSmart", isMoveLoveActSmart);
    v.Field("chargeAttackFixer", chargeAttackFixer);
    v.Field("overrideMoveSpeed", overrideMoveSpeed);
  }
};

}  // namespace thornveil
