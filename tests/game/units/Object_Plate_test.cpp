/*
 * Exercises how a unit's plate shows, hides and restores its sprite, on a small unit built by
 * hand. The sprite hangs under the plate object and the plate object under the unit, so scale and
 * offset land on the sprite while the plate object stays put. Facing and plate sit on the same
 * unit, and turning the unit mirrors the sprite's offset.
 */
#include "game/units/Object_Plate.hpp"

#include <gtest/gtest.h>

#include "game/data/Resources_Drop_Data.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Facing.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class ObjectPlateTest : public testing::EngineTest {
 protected:
  ObjectPlateTest() {
    auto* o = GameObject::Create("Unit");
    o->AddComponent<Base_Object>();
    facing_ = o->AddComponent<Object_Facing>();
    facing_->spriteRenderer = o->AddComponent<SpriteRenderer>("body");
    plateObject_ = GameObject::Create("Plate", o);
    plate_ = o->AddComponent<Object_Plate>();
    // Both references are set before the first frame runs, so the plate already has its object and
    // sprite when it starts.
    plate_->objPlate = plateObject_;
    sprite_ = GameObject::Create("Sprite", plateObject_)->AddComponent<SpriteRenderer>("");
    plate_->spriteRenderer = sprite_;
    StepFrames(1);
  }
  static SpritePtr Sprite(const std::string& key) { return std::make_shared<engine::Sprite>(engine::Sprite{key, key}); }

  Object_Facing* facing_ = nullptr;
  GameObject* plateObject_ = nullptr;
  Object_Plate* plate_ = nullptr;
  SpriteRenderer* sprite_ = nullptr;
};

TEST_F(ObjectPlateTest, APlateStartsHiddenAndTurnsOnWithItsSpriteScaleAndPlace) {
  EXPECT_FALSE(plate_->IsPlateShowing());
  EXPECT_FALSE(plateObject_->ActiveSelf());
  // Faded on purpose: the later check for 1.0 passes only if TurnOn writes the opacity itself.
  sprite_->color.w = 0.2f;
  plate_->TurnOn(Sprite("icon_wood"), glm::vec3(0.3f), 0.5f, 1.2f);
  EXPECT_TRUE(plate_->IsPlateShowing());
  EXPECT_EQ(sprite_->spriteKey, "icon_wood");
  EXPECT_FLOAT_EQ(sprite_->color.w, 1.0f);
  EXPECT_EQ(sprite_->transform().LocalPosition(), glm::vec3(0.5f, 0.0f, 1.2f));
  EXPECT_EQ(plateObject_->transform().LocalPosition(), glm::vec3(0.0f)) << "the plate's own object stays put";
  plate_->TurnOff();
  EXPECT_FALSE(plate_->IsPlateShowing());
  EXPECT_TRUE(sprite_->spriteKey.empty());
}

TEST_F(ObjectPlateTest, TheLastNormalPlateComesBackExactlyAfterAReactionsSprite) {
  plate_->TurnOn(Sprite("icon_wood"), glm::vec3(0.3f), 0.5f, 1.2f);
  plate_->SaveNormalPlate();
  plate_->SenseSprite = Sprite("water_bucket");
  // Scale and both offsets differ from the saved ones, so leftovers of this call would show up in
  // the checks after the restore.
  plate_->TurnOn(plate_->SenseSprite, glm::vec3(1.0f), -2.0f, 3.0f);
  plate_->Shocking();
  EXPECT_FALSE(plate_->IsPlateShowing());

  facing_->FacingToDirection({-10, 0});
  plate_->TurnOnLastNormalPlate();
  EXPECT_EQ(sprite_->spriteKey, "icon_wood");
  EXPECT_EQ(sprite_->transform().LocalScale(), glm::vec3(0.3f));
  EXPECT_EQ(sprite_->transform().LocalPosition(), glm::vec3(-0.5f, 0.0f, 1.2f)) << "mirrored with the facing";
  // No second TurnOn here: a plate that is already on follows the turn, its x going from -0.5 back
  // to 0.5.
  facing_->FacingToDirection({10, 0});
  EXPECT_EQ(sprite_->transform().LocalPosition(), glm::vec3(0.5f, 0.0f, 1.2f));

  // NormalSprite holds what SaveNormalPlate kept, so emptying it stands for a unit with nothing
  // saved.
  plate_->NormalSprite.reset();
  plate_->TurnOnLastNormalPlate();
  EXPECT_FALSE(plate_->IsPlateShowing()) << "nothing saved: the plate goes off";
}

TEST_F(ObjectPlateTest, AReactionsSpriteCountsAsShowingWhileThePlateIsHidden) {
  plate_->SenseSprite = Sprite("water_bucket");
  EXPECT_FALSE(plateObject_->ActiveSelf());
  EXPECT_TRUE(plate_->IsPlateShowing());
  plate_->Shocking();
  EXPECT_FALSE(plate_->IsPlateShowing());
  plate_->_isAlwaysShow = true;
  EXPECT_TRUE(plate_->IsPlateShowing());
}

TEST_F(ObjectPlateTest, ADropsPlateTakesItsLargerSmallIconAtFullOpacityAndStaysHidden) {
  Resources_Drop_Data meat;
  meat.icons.icon20px = Sprite("meat_20");
  meat.icons.icon30px = Sprite("meat_30");
  sprite_->color.w = 0.2f;
  plate_->Parse(&meat);
  EXPECT_EQ(sprite_->spriteKey, "meat_30");
  EXPECT_FLOAT_EQ(sprite_->color.w, 1.0f);
  EXPECT_FALSE(plate_->IsPlateShowing()) << "its callers show it";
  // A null drop is accepted and leaves the previous icon in place.
  plate_->Parse(nullptr);
  EXPECT_EQ(sprite_->spriteKey, "meat_30");
}

}  // namespace
}  // namespace thornveil
