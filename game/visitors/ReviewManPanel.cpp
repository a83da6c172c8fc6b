/*
 * Runs a panel with two pages, one asking for a rating and one offering a support mail, and opens
 * the store page or the mail for them. The five-star button starts two things side by side: the
 * in-app review request, and a delayed check that opens the store page if the app did not lose
 * focus for long enough. Focus changes supply the two times that check compares. Closing goes
 * through ClosePanel, whose event lets others react to the end of the dialogue.
 */
#include "game/visitors/ReviewManPanel.hpp"

#include <chrono>
#include <ctime>

#include "engine/core/Engine.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/InstallId.hpp"
#include "engine/device/LinkOpener.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/InAppReview.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<ReviewManPanel> ReviewManPanel::Instance;

namespace {
constexpr const char* KEEP_LINE = "--------DO NOT DELETE!--------";

double RealNow() { return Game_Clock::RealtimeSinceStartup(); }
}  // namespace

void ReviewManPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

// Each button is optional. The listeners are kept in buttons_, so they last until OnDestroy
// empties it.
void ReviewManPanel::Start() {
  Base_Panel::Start();
  if (btnClose) buttons_ += btnClose->AddListener([this] { OnCloseTap(); });
  if (btnOkayFeedback) buttons_ += btnOkayFeedback->AddListener([this] { OnCloseTap(); });
  if (btnNo5Star) buttons_ += btnNo5Star->AddListener([this] { OnNo5StarTap(); });
  if (btnSendFeedback) buttons_ += btnSendFeedback->AddListener([this] { OnSendFeedbackTap(); });
  if (btn5Star) buttons_ += btn5Star->AddListener([this] { On5StarTap(); });
}

void ReviewManPanel::OnDestroy() {
  // The listeners hold a bare this and are dropped before the base class tears down.
  buttons_ = {};
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void ReviewManPanel::OnApplicationFocus(bool focused) {
  if (focused)
    _onResumeTime = RealNow();
  else
    _onPauseTime = RealNow();
}

// The panel opens on the rating page, whichever page was showing last.
void ReviewManPanel::OnRateUsTap() {
  ShowPanel(0, false, false);
  ShowRateUsPage();
}

void ReviewManPanel::ShowRateUsPage() {
  page_ = Page::RateUs;
  if (objRateUsPanel) objRateUsPanel->SetActive(true);
  if (objEmailUsPanel) objEmailUsPanel->SetActive(false);
}

void ReviewManPanel::ShowEmailUsPage() {
  page_ = Page::EmailUs;
  if (objRateUsPanel) objRateUsPanel->SetActive(false);
  if (objEmailUsPanel) objEmailUsPanel->SetActive(true);
  // The animation is played just when the page is really showing, which also needs its parents to
  // be active.
  if (animEmailUsPanel && animEmailUsPanel->gameObject().ActiveInHierarchy()) animEmailUsPanel->Play("Show");
}

void ReviewManPanel::OnCloseTap() { ClosePanel(); }

void ReviewManPanel::OnNo5StarTap() { ShowEmailUsPage(); }

void ReviewManPanel::OnSendFeedbackTap() {
  OpenSupportMail();
  ClosePanel();
}

void ReviewManPanel::On5StarTap() { RunReviewSequence(); }

void ReviewManPanel::ClosePanel() {
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestDecline();
  HidePanel(false, false, 0.5f, false, true);
  // Raised last, once hiding has been ordered. ReviewManController answers it by sending the
  // visitor away.
  onPanelClosed.Raise();
}

// A check still waiting is stopped first, so two quick taps do not open the store page twice.
void ReviewManPanel::StartInGameCheck() {
  if (inGameCheckRoutine_) StopRoutine(inGameCheckRoutine_);
  inGameCheckRoutine_ = StartRoutine(InGameCheckRoutine());
}

void ReviewManPanel::RunReviewSequence() {
  StartInGameCheck();
  // A newer five-star tap replaces this sequence: its late answers find another number.
  const int sequence = ++reviewSequence_;
  Handle<ReviewManPanel> self(this);
  InAppReview::RequestReviewFlow([self, sequence](const InAppReview::ReviewInfo& info) {
    if (!self || self->reviewSequence_ != sequence) return;
    InAppReview::LaunchReviewFlow(info, [self, sequence] {
      if (!self || self->reviewSequence_ != sequence) return;
      // Set when the review flow reports back. The callback carries no rating, so the flag records
      // that the flow ended.
      if (Save* save = SaveStatic::Save()) save->isReview5Star = true;
      // The player may have closed the panel meanwhile; closing again would raise onPanelClosed a
      // second time.
      if (self->IsAnyPanelOpen()) self->ClosePanel();
    });
  });
}

Routine ReviewManPanel::InGameCheckRoutine() {
  co_await WaitRealSeconds{IN_GAME_CHECK_DELAY};
  // The difference is the length of the last spell out of focus: paused at 100 s and resumed at
  // 104 s gives 4 s. Below the minimum, the store page opens; in the editor it opens regardless.
  if (Device::Facts().isEditor || _onResumeTime - _onPauseTime < MIN_UNFOCUS_SECOND) OpenStorePage();
}

// Percent-encodes byte by byte: a space becomes %20, a line feed %0A, and a two-byte UTF-8 letter
// two such groups. The loop variable is unsigned because a negative char would index outside HEX.
std::string ReviewManPanel::EscapeUrl(std::string_view text) {
  static const char HEX[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    out.push_back('%');
    out.push_back(HEX[c >> 4]);
    out.push_back(HEX[c & 0xf]);
  }
  return out;
}

// An empty result means no host is set; OpenStorePage takes it as a reason to skip.
std::string ReviewManPanel::StorePageUrl() {
  const std::string& host = storeHost.Get();
  if (host.empty()) return {};
  return "https://" + host + STORE_PAGE_PATH + "?id=" + EscapeUrl(Setting_Links::PLAY_STORE_APP_BUNDLE_ID);
}

std::string ReviewManPanel::CurrentUtcTime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  // Fills the local struct, so no shared static buffer is involved. The text is 19 characters long
  // and fits in buf with its terminator.
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &utc);
  return buf;
}

std::string ReviewManPanel::SupportMailBody(const std::string& utcTime) {
  const DeviceFacts& facts = Device::Facts();
  std::string body;
  body += "\n";
  body += std::string(KEEP_LINE) + "\n";
  body += " \n";
  body += "UTC Time: " + utcTime + "\n";
  body += std::string("Game: ") + PRODUCT_NAME + "\n";
  body += "Version: " + facts.appVersion + "\n";
  body += "Reference ID: " + InstallId::Get() + "\n";
  body += facts.deviceModel + "\n";
  body += " \n";
  body += std::string(KEEP_LINE) + "\n";
  return body;
}

// Subject and body are escaped because a raw line feed or ampersand in them would break up the
// link.
std::string ReviewManPanel::SupportMailUrl(const std::string& utcTime) {
  return std::string("mailto:") + Setting_Links::SUPPORT_EMAIL +
         "?subject=" + EscapeUrl(std::string("Support: ") + PRODUCT_NAME) +
         "&body=" + EscapeUrl(SupportMailBody(utcTime));
}

bool ReviewManPanel::OpenStorePage() {
  const std::string url = StorePageUrl();
  if (url.empty()) {
    Log::Info("ReviewManPanel >> OpenStorePage: SKIP. No store host is set, no store page opened.");
    return false;
  }
  if (LinkOpener::Open(url)) return true;
  Log::Warning("ReviewManPanel >> OpenStorePage: FAIL. The store page did not open.");
  return false;
}

// A failure is logged and returned; OnSendFeedbackTap closes the panel either way.
bool ReviewManPanel::OpenSupportMail() {
  if (LinkOpener::Open(SupportMailUrl(CurrentUtcTime()))) return true;
  Log::Warning("ReviewManPanel >> OpenSupportMail: FAIL. The support mail did not open.");
  return false;
}

}  // namespace thornveil
