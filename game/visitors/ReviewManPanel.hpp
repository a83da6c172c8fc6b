#pragma once
// The review visitor's panel: a star page (five stars, or fewer) and a feedback page. Five stars
// start the store's in-app review and then open the app's store page unless a review dialog took
// the focus; fewer stars lead to the feedback page and its support mail. Every close sends the
// visitor away.
#include <string>
#include <string_view>

#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/presentation/panels/Setting_Links.hpp"

namespace thornveil {

class ReviewManPanel : public Base_Panel {
 public:
  static engine::InstanceSlot<ReviewManPanel> Instance;
  static inline engine::Event<> onPanelClosed;

  static constexpr const char* PRODUCT_NAME = "Thornveil";
  static constexpr const char* STORE_PAGE_PATH = "/store/apps/details";
  static constexpr float IN_GAME_CHECK_DELAY = 0.75f;
  // A focus loss shorter than this was no review dialog.
  static constexpr double MIN_UNFOCUS_SECOND = 0.7;

  engine::Handle<engine::Button> btnClose;
  engine::Handle<engine::Button> btn5Star;
  engine::Handle<engine::Button> btnNo5Star;
  engine::Handle<engine::Button> btnSendFeedback;
  engine::Handle<engine::Button> btnOkayFeedback;
  engine::Handle<engine::GameObject> objRateUsPanel;
  engine::Handle<engine::GameObject> objEmailUsPanel;
  engine::Handle<engine::Animator> animEmailUsPanel;

  // Real seconds since start-up at the last focus loss and gain.
  double _onPauseTime = 0.0;
  double _onResumeTime = 0.0;

  void OnRateUsTap();
  void ShowRateUsPage();
  void ShowEmailUsPage();
  // The page last switched to; neither before the first opening.
  bool IsOnRateUsPage() const { return page_ == Page::RateUs; }
  bool IsOnEmailUsPage() const { return page_ == Page::EmailUs; }

  void OnCloseTap();
  void On5StarTap();
  void OnNo5StarTap();
  void OnSendFeedbackTap();
  void ClosePanel();

  // Percent-encodes every byte outside the unreserved set (letters, digits, "-", "_", ".", "~"),
  // so a space is "%20" and a "+" is "%2B": nothing in a link is left for a mail program or
  // browser to read as its own.
  static std::string EscapeUrl(std::string_view text);
  // The store's app page; empty when no store host is set.
  static std::string StorePageUrl();
  // The support mail link, dated utcTime.
  static std::string SupportMailUrl(const std::string& utcTime);
  static std::string SupportMailBody(const std::string& utcTime);
  static std::string CurrentUtcTime();
  // False (with a log line) when no store host is set or the link was refused.
  static bool OpenStorePage();
  static bool OpenSupportMail();
  // The store's host: the build's setting, which tests may replace.
  static inline engine::RunValue<std::string> storeHost = std::string(Setting_Links::STORE_LINK_HOST);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  ~ReviewManPanel() override { Instance.Release(this); }

 private:
  void RunReviewSequence();
  engine::Routine InGameCheckRoutine();
  void StartInGameCheck();

  int reviewSequence_ = 0;
  enum class Page { None, RateUs, EmailUs };
  Page page_ = Page::None;
  engine::RoutineHandle inGameCheckRoutine_;
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
