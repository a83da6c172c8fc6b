/*
 * Checks that ability looks are read from JSON and found by ability, including the defaults for
 * fields a row leaves out.
 */
#include "game/autobattler/AbilitySkinData.hpp"

#include <gtest/gtest.h>

#include "engine/json/Json.hpp"

namespace thornveil {
namespace {

using A = autobattler_data::Ability;

// The scene's rows as written beside the battlefield: the first row of an ability is its look.
TEST(AbilitySkinDataTest, TheFirstRowOfAnAbilityIsItsLookAndAnAbilityWithoutOneHasNone) {
  AbilitySkinData skins;
  auto r = engine::json::FromJson(R"({"_datas": [
      {"ability": "Carrot", "skinSprite": {"runtimeKey": "effects", "subObjectName": "carrot"},
       "startColor": {"r": 1, "g": 0.5, "b": 0, "a": 1},
       "colorOverLifetime": [{"time": 0, "color": {"r": 1, "g": 1, "b": 1, "a": 1}},
                             {"time": 1, "color": {"r": 1, "g": 1, "b": 1, "a": 0}}],
       "position": {"x": 0, "y": 0.5, "z": 0}, "rotation": [0, 0, 0.7071, 0.7071], "scale": {"x": 2, "y": 2, "z": 1}},
      {"ability": "Egg"},
      {"ability": "Carrot", "scale": {"x": 9, "y": 9, "z": 9}}]})",
                                  skins);
  ASSERT_TRUE(r) << r.ToString();
  const AbilitySkinData::Data* carrot = skins.GetData(A::Carrot);
  // The third row is also for Carrot, with a scale of 9; it must be passed over, which the scale
  // of 2 below confirms as well.
  ASSERT_EQ(carrot, &skins._datas[0]);
  EXPECT_EQ(carrot->skinSpriteAA.subObjectName, "carrot");
  EXPECT_FLOAT_EQ(carrot->startColor.g, 0.5f);
  EXPECT_FLOAT_EQ(carrot->scale.x, 2.0f);
  EXPECT_FLOAT_EQ(carrot->rotation[3], 0.7071f);
  // Alpha falls from 1 at time 0 to 0 at time 1, so halfway it is 0.5.
  EXPECT_FLOAT_EQ(carrot->ColorOverLifetime().Evaluate(0.5f).w, 0.5f);

  const AbilitySkinData::Data* egg = skins.GetData(A::Egg);
  ASSERT_NE(egg, nullptr);
  // The Egg row names only its ability, so the rest comes from the defaults: scale 1, the identity
  // rotation with its fourth component 1, and a colour that stays white over the lifetime.
  EXPECT_FLOAT_EQ(egg->scale.z, 1.0f);
  EXPECT_FLOAT_EQ(egg->rotation[3], 1.0f);
  EXPECT_EQ(egg->ColorOverLifetime().Evaluate(0.5f), glm::vec4(1.0f));
  EXPECT_EQ(skins.GetData(A::FireBolt), nullptr);
}

}  // namespace
}  // namespace thornveil
