#pragma once
// The store the game sells through: a sandbox, no money moves. It sells the products it was
// started with; a purchase opens a confirmation that the player (window), a script line or a
// standing answer settles. A confirmed purchase gets a transaction id that is written with its
// sku to the store's own ledger in the data folder, durably, before the answer is delivered; it
// stays there until the game acknowledges it, so a purchase survives a crash at any point.
// Every answer arrives through the main-thread queue in a later frame.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace thornveil::engine {

enum class StoreAnswer { Confirm, Cancel, Fail };

struct StoreProduct {
  std::string sku;
  std::string title;
  std::string priceText;
};

struct StoreTransaction {
  std::string id;
  std::string sku;
  bool operator==(const StoreTransaction&) const = default;
};

struct StorePurchaseResult {
  StoreAnswer answer = StoreAnswer::Fail;
  StoreTransaction transaction;  // id empty unless confirmed
  std::string error;             // why a purchase failed
};

class SandboxStore {
 public:
  static constexpr const char* LEDGER_FILE = "store_ledger.json";
  static constexpr const char* ASIDE_MARK = ".unreadable-";

  // The window's confirmation dialog: shows the product and calls done once with the answer.
  using Presenter = std::function<void(const StoreProduct& product, std::function<void(StoreAnswer)> done)>;
  static void SetPresenter(Presenter presenter);

  // Starts the store over the products; ready is called a frame later. A second start replaces
  // the products.
  static void Initialize(std::vector<StoreProduct> products, std::function<void()> ready);
  static bool IsReady();
  static const StoreProduct* FindProduct(std::string_view sku);

  // Opens the confirmation. False (nothing opens, done is never called) when the store is not
  // ready, the sku is not sold or a purchase is already open.
  static bool Purchase(std::string_view sku, std::function<void(const StorePurchaseResult&)> done);
  static bool IsPurchaseOpen();
  static std::string OpenPurchaseSku();

  // Headless answers: Answer settles the open purchase (false when none is open); a standing
  // answer settles every purchase as it opens.
  static std::optional<StoreAnswer> ParseAnswer(std::string_view word);
  static bool Answer(StoreAnswer answer);
  static void SetStandingAnswer(std::optional<StoreAnswer> answer);

  // The ledger: where it lives (always inside the data folder), what it holds and the removal of
  // an acknowledged transaction. A ledger that does not read as one is renamed aside with an
  // error line and the store starts a new one; one with malformed transactions is copied aside
  // and keeps its well-formed ones. Aside copies are named "store_ledger.json.unreadable-<UTC
  // stamp>", never over an earlier one. error tells the caller. Temporaries a cut-off ledger
  // write left are removed when the store starts.
  static std::filesystem::path LedgerPath();
  static std::vector<StoreTransaction> PendingTransactions(std::string* error = nullptr);
  static bool Acknowledge(std::string_view transactionId);

  struct Stats {
    int purchasesOpened = 0;
    int confirmed = 0;
    int cancelled = 0;
    int failed = 0;
    int acknowledged = 0;
    int ledgersSetAside = 0;
  };
  static const Stats& Recorded();
  // Tests: the next ledger write fails, as a full disk would.
  static void FailNextLedgerWrite();
  static void Reset();
};

}  // namespace thornveil::engine
