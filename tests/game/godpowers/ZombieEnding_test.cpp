/*
 * Checks what an outbreak's closing announcement does over game time, by stepping the engine and
 * reading the results between steps. The fixture wires one card, a tap blocker and a camera by
 * hand, and each test walks a table of cases through that same card, so whatever a case changes
 * has to be over or put back before the next begins. The first test follows banner, text, tap
 * block and clear-up along the clock; the second follows where the camera ends up.
 */
#include "game/godpowers/ZombieEnding.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/loc/Localization.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/ui/Image.hpp"
#include "game/godpowers/Zombie.hpp"
#include "game/king/King.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

constexpr float CAMERA_START_SIZE = 20.0f;
constexpr const char* KINGDOM_TERM = "zombie_human_won";
constexpr const char* ZOMBIES_TERM = "zombie_zombie_won";

// A card as the scenes lay it out, with the screen's tap blocker and the camera's glide and zoom.
class ZombieEndingTest : public testing::EngineTest {
 protected:
  // The card's root is created inactive and switched on last, after panel, banners, texts and
  // fader have been assigned, so that activation meets a fully wired card. The single frame at the
  // end runs before a test announces anything.
  ZombieEndingTest() {
    camera_ = CreateMainCamera(CAMERA_START_SIZE, 1080, 1920);
    camera_->gameObject().AddComponent<Camera_Lerp_To_Target>();
    camera_->gameObject().AddComponent<Camera_Lerp_Zoom>()->m_Camera = camera_;
    GameObject* blockerRoot = GameObject::Create("Tap_Blocker");
    blocker_ = blockerRoot->AddComponent<Tap_Blocker>();
    block_ = GameObject::Create("Block", blockerRoot, false);
    blocker_->objTapBlock = block_;

    GameObject* root = GameObject::Create("ZombieEnding", nullptr, false);
    card_ = root->AddComponent<ZombieEnding>();
    shown_ = GameObject::Create("Card", root);
    card_->objsPanel = {shown_};
    card_->objsPanelToHide = {shown_};
    // Veil and banners begin inactive, so finding one active in a test means the announcement
    // switched it on.
    fade_ = GameObject::Create("Fade", shown_, false);
    card_->_fadeAnimationObject = fade_;
    kingdom_ = GameObject::Create("KingdomWins", shown_, false);
    zombies_ = GameObject::Create("ZombiesWin", shown_, false);
    card_->_kingdomWinsObject = kingdom_;
    card_->_zombiesWinObject = zombies_;
    card_->_kingdomWinText = Localize::Attach(GameObject::Create("Text", kingdom_)->AddComponent<Text>(), KINGDOM_TERM);
    card_->_zombieWinText = Localize::Attach(GameObject::Create("Text", zombies_)->AddComponent<Text>(), ZOMBIES_TERM);
    auto* fader = shown_->AddComponent<Fade_Animation>();
    fader->_images = {Handle<Image>(fade_->AddComponent<Image>())};
    card_->_zombieEndingFadeAnimation = fader;
    root->SetActive(true);
    StepFrames(1);
  }
  // Both signs have to agree, the blocker's own answer and the active state of the object it was
  // given. A false result means at least one of them let go.
  bool Blocked() const { return blocker_->IsTapBlocking() && block_->ActiveSelf(); }
  glm::vec3 CameraAt() const { return camera_->transform().Position(); }

  Camera* camera_ = nullptr;
  Tap_Blocker* blocker_ = nullptr;
  GameObject* block_ = nullptr;
  ZombieEnding* card_ = nullptr;
  GameObject* shown_ = nullptr;
  GameObject* fade_ = nullptr;
  GameObject* kingdom_ = nullptr;
  GameObject* zombies_ = nullptr;
};

// Either announcement: its banner over the veil with the given text (else its own translated
// line), taps blocked for the card's 3.5 s, the card closed once it has faded out, and the
// outbreak's actors cleared 2 s after that.
TEST_F(ZombieEndingTest, AnAnnouncementBlocksTapsWhileItsBannerShowsAndClearsTheOutbreakAfter) {
  struct Case {
    const char* name;
    bool isKingdom;
    // Empty asks for the banner's own translated line. The expected text is then looked up by the
    // same term instead of being spelled out, so the case does not depend on the wording.
    std::optional<std::string> text;
    std::string shown;
  } cases[] = {
      {"the kingdom wins", true, "Hurrah", "Hurrah"},
      {"the zombies win", false, "Braaains", "Braaains"},
      {"the kingdom wins in its own words", true, std::nullopt, Localization::GetTranslation(KINGDOM_TERM)},
      {"the zombies win in their own words", false, std::nullopt, Localization::GetTranslation(ZOMBIES_TERM)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* outbreak = GameObject::Create("Zombie")->AddComponent<Zombie>();
    // One actor is enough to tell before from after: the list holds 1 until the clear-up and 0
    // once it has run.
    outbreak->AddZombieWorkerActor(GameObject::Create("Actor")->AddComponent<WorkerSense>());
    if (c.isKingdom)
      card_->KingdomWins(glm::vec3(2, 0, 2), c.text);
    else
      card_->ZombiesWin(glm::vec3(2, 0, 2), c.text);
    EXPECT_TRUE(card_->IsShown());
    EXPECT_TRUE(fade_->ActiveSelf());
    EXPECT_EQ(kingdom_->ActiveSelf(), c.isKingdom);
    EXPECT_EQ(zombies_->ActiveSelf(), !c.isKingdom);
    const Text* text = c.isKingdom ? card_->_kingdomWinText.Get() : card_->_zombieWinText.Get();
    EXPECT_EQ(text->text(), c.shown);
    StepFrames(1);
    EXPECT_EQ(text->text(), c.shown) << "the banner keeps its line while it shows";
    EXPECT_TRUE(Blocked());
    // The frame already stepped is taken off, which puts these checks at 3.4 s, between the end of
    // the fade at 3 s and the release of taps at 3.5 s. The later steps land at 3.6 s, 4.9 s and
    // 5.1 s, the last two on either side of the clear-up at 3 + 2 = 5 s.
    StepSeconds(3.4 - STEP);
    EXPECT_TRUE(Blocked());
    EXPECT_FALSE(fade_->ActiveSelf()) << "the fade-out ended at 3 s";
    StepSeconds(0.2);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(card_->IsShown()) << "hidden half a second after the fade-out";
    EXPECT_FALSE(kingdom_->ActiveSelf() || zombies_->ActiveSelf());
    StepSeconds(1.3);
    EXPECT_EQ(outbreak->actors.size(), 1u);
    StepSeconds(0.2);
    EXPECT_TRUE(outbreak->actors.empty()) << "2 s after the fade-out the actors are themselves again";
    // The next case makes an outbreak of its own, so this one goes first, and the frame lets the
    // destruction take effect.
    Destroy(&outbreak->gameObject());
    StepFrames(1);
  }
}

// Where the card takes the camera: the given point, else the walking king, else the king on his
// throne; with none of them the camera stays where it is, zoom and all.
TEST_F(ZombieEndingTest, TheCameraGoesToTheGivenPointElseTheKingWorkerElseTheKing) {
  // The three points lie whole units apart, so a camera sent to the wrong one misses the 0.01
  // tolerance by far.
  const glm::vec3 given{5, 0, 6};
  const glm::vec3 walking{3, 0, -2};
  const glm::vec3 throne{-4, 0, 1};
  struct Case {
    const char* name;
    std::optional<glm::vec3> overridePosition;
    bool hasKing;
    bool hasKingWorker;
    std::optional<glm::vec3> target;
  } cases[] = {
      {"the given point first", given, true, true, given},
      {"else the king worker", std::nullopt, true, true, walking},
      {"else the king", std::nullopt, true, false, throne},
      {"without a king the camera stays", std::nullopt, false, false, std::nullopt},
  };
  const glm::vec3 start = CameraAt();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* kingObject = nullptr;
    if (c.hasKing) {
      // Left asleep: only its place and its walking self are read.
      kingObject = GameObject::Create("King", nullptr, false);
      kingObject->transform().SetPosition(throne);
      King* king = kingObject->AddComponent<King>();
      if (c.hasKingWorker) {
        GameObject* worker = GameObject::Create("KingWorker", nullptr, false);
        worker->transform().SetPosition(walking);
        king->_kingWorker = worker->AddComponent<Worker>();
      }
    }
    // The choice of target is checked on its own first, so a failure here separates a wrong choice
    // from a camera that did not arrive.
    EXPECT_EQ(ZombieEnding::CameraTarget(c.overridePosition), c.target);
    card_->KingdomWins(c.overridePosition, std::nullopt);
    StepSeconds(1.2);
    if (c.target) {
      EXPECT_NEAR(CameraAt().x, c.target->x, 0.01f);
      EXPECT_NEAR(CameraAt().z, c.target->z, 0.01f);
      EXPECT_LT(camera_->orthographicSize, CAMERA_START_SIZE) << "zoomed in";
    } else {
      // Exact equality is meant here: with no target the camera must not be moved at all, so no
      // tolerance is needed.
      EXPECT_EQ(CameraAt(), start);
      EXPECT_EQ(camera_->orthographicSize, CAMERA_START_SIZE);
    }
    // Together with the 1.2 s above this makes 7.2 s, past the 5 s an announcement takes up to its
    // clear-up, so nothing of this case runs on into the next.
    StepSeconds(6.0);
    if (kingObject) {
      // The walking king is a root object of its own and would outlive the king, so it is
      // destroyed first, while the king can still lead to it.
      if (King* king = kingObject->GetComponent<King>(); king && king->KingWorker())
        Destroy(&king->KingWorker()->gameObject());
      Destroy(kingObject);
    }
    camera_->transform().SetPosition(start);
    camera_->orthographicSize = CAMERA_START_SIZE;
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
