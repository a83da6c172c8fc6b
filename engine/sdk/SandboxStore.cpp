#include "engine/sdk/SandboxStore.hpp"

#include <cstdint>
#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil::engine {

namespace {

struct StoreState {
  SandboxStore::Presenter presenter;
  std::vector<StoreProduct> products;
  bool ready = false;
  std::uint64_t generation = 0;  // a later start or reset drops an earlier start's ready call
  bool open = false;
  std::string openSku;
  std::function<void(const StorePurchaseResult&)> openDone;
  std::optional<StoreAnswer> standing;
  bool failNextLedgerWrite = false;
  SandboxStore::Stats stats;
};

StoreState& S() {
  static StoreState state;
  static const bool registered = (RunState::OnReset([] { state = StoreState{}; }), true);
  (void)registered;
  return state;
}

void PostOrRun(std::function<void()> fn) {
  if (auto* engine = Engine::CurrentOrNull())
    engine->Post(std::move(fn));
  else
    fn();
}

// Ids must never repeat across runs: the game keeps the ids it granted, and a repeated id would
// be taken for a purchase already granted.
std::string NewTransactionId() {
  static std::random_device device;
  static std::mt19937_64 mix((static_cast<std::uint64_t>(device()) << 32) ^ device());
  char buf[40];
  std::snprintf(buf, sizeof buf, "sandbox-%016llx", static_cast<unsigned long long>(mix()));
  return buf;
}

std::string LedgerText(const std::vector<StoreTransaction>& transactions) {
  nlohmann::ordered_json doc;
  doc["transactions"] = nlohmann::ordered_json::array();
  for (const auto& t : transactions) doc["transactions"].push_back({{"id", t.id}, {"sku", t.sku}});
  return doc.dump();
}

IoResult WriteLedger(const std::vector<StoreTransaction>& transactions);

// Keeps a ledger's bytes for a look under a name no earlier copy has, and says why.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, const std::string& text, bool rename,
                                               const std::string& why, std::string* error) {
  std::optional<std::filesystem::path> aside;
  if (rename) {
    aside = Storage::SetAside(path, SandboxStore::ASIDE_MARK);
  } else if (auto name = Storage::AsideName(path, SandboxStore::ASIDE_MARK);
             !name.empty() && Storage::WriteDurable(name, text)) {
    aside = name;
  }
  ++S().stats.ledgersSetAside;
  const std::string line =
      aside ? "SandboxStore >> The ledger was set aside as " + aside->filename().string() + ": " + why + "."
            : "SandboxStore >> The ledger could not be set aside: " + why + ".";
  Log::Error(line);
  if (error) *error = line;
  return aside;
}

// Reads the ledger. A missing file is an empty ledger. A file that does not parse as a ledger is
// renamed aside so it is kept for a look and never blocks later purchases. A malformed
// transaction costs only itself: the file is copied aside whole and the ledger keeps the
// well-formed ones, so every paid purchase in it is still granted.
std::vector<StoreTransaction> ReadLedger(std::string* error) {
  const auto path = SandboxStore::LedgerPath();
  std::vector<StoreTransaction> out;
  if (!Storage::Exists(path)) return out;
  auto text = Storage::Read(path);
  if (!text) {
    KeepAside(path, {}, true, "it could not be read", error);
    return out;
  }
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("transactions") || !doc["transactions"].is_array()) {
    KeepAside(path, *text, true, "it is not a ledger", error);
    return out;
  }
  int malformed = 0;
  for (const auto& row : doc["transactions"]) {
    if (!row.is_object() || !row.contains("id") || !row["id"].is_string() || !row.contains("sku") ||
        !row["sku"].is_string() || row["id"].get<std::string>().empty()) {
      ++malformed;
      continue;
    }
    out.push_back({row["id"].get<std::string>(), row["sku"].get<std::string>()});
  }
  if (malformed == 0) return out;
  const std::string why = std::to_string(malformed) +
                          (malformed == 1 ? " transaction in it is" : " transactions in it are") + " malformed; the " +
                          std::to_string(out.size()) + " others stay";
  // The copy first: a cut-off rewrite then leaves the whole ledger in one place or the other.
  if (KeepAside(path, *text, false, why, error)) {
    if (auto written = WriteLedger(out); !written)
      Log::Warning("SandboxStore >> The ledger keeps its malformed transactions: " + written.message);
  }
  return out;
}

IoResult WriteLedger(const std::vector<StoreTransaction>& transactions) {
  if (S().failNextLedgerWrite) {
    S().failNextLedgerWrite = false;
    return IoResult::Fail(28, "no space left on device");
  }
  return Storage::WriteDurable(SandboxStore::LedgerPath(), LedgerText(transactions));
}

void Settle(StoreAnswer answer) {
  StoreState& s = S();
  if (!s.open) return;
  StorePurchaseResult result;
  result.answer = answer;
  if (answer == StoreAnswer::Confirm) {
    // The id is on disk before the game hears of it: a crash after this point still finds it.
    StoreTransaction t{NewTransactionId(), s.openSku};
    auto ledger = ReadLedger(nullptr);
    ledger.push_back(t);
    if (auto written = WriteLedger(ledger); !written) {
      result.answer = StoreAnswer::Fail;
      result.error = "the ledger could not be written (" + written.message + ")";
    } else {
      result.transaction = std::move(t);
    }
  } else if (answer == StoreAnswer::Fail) {
    result.error = "the store reported a failure";
  }
  result.transaction.sku = s.openSku;
  switch (result.answer) {
    case StoreAnswer::Confirm:
      ++s.stats.confirmed;
      break;
    case StoreAnswer::Cancel:
      ++s.stats.cancelled;
      break;
    case StoreAnswer::Fail:
      ++s.stats.failed;
      break;
  }
  auto done = std::move(s.openDone);
  s.open = false;
  s.openSku.clear();
  s.openDone = nullptr;
  const std::uint64_t generation = s.generation;
  PostOrRun([done = std::move(done), result = std::move(result), generation] {
    if (done && S().generation == generation) done(result);
  });
}

}  // namespace

void SandboxStore::SetPresenter(Presenter presenter) { S().presenter = std::move(presenter); }

void SandboxStore::Initialize(std::vector<StoreProduct> products, std::function<void()> ready) {
  StoreState& s = S();
  // Ledger writes are made on this thread: a temporary beside it now is a cut-off one.
  if (!Storage::DataFolder().empty()) Storage::RemoveTemporaries(LedgerPath());
  s.products = std::move(products);
  s.ready = false;
  const std::uint64_t generation = ++s.generation;
  PostOrRun([ready = std::move(ready), generation] {
    if (S().generation != generation) return;
    S().ready = true;
    if (ready) ready();
  });
}

bool SandboxStore::IsReady() { return S().ready; }

const StoreProduct* SandboxStore::FindProduct(std::string_view sku) {
  for (const auto& p : S().products)
    if (p.sku == sku) return &p;
  return nullptr;
}

bool SandboxStore::Purchase(std::string_view sku, std::function<void(const StorePurchaseResult&)> done) {
  StoreState& s = S();
  const StoreProduct* product = FindProduct(sku);
  if (!s.ready || s.open || !product) return false;
  s.open = true;
  s.openSku = std::string(sku);
  s.openDone = std::move(done);
  ++s.stats.purchasesOpened;
  if (s.standing) {
    Settle(*s.standing);
  } else if (s.presenter) {
    const std::uint64_t generation = s.generation;
    s.presenter(*product, [generation](StoreAnswer answer) {
      if (S().generation == generation) Settle(answer);
    });
  }
  return true;
}

bool SandboxStore::IsPurchaseOpen() { return S().open; }
std::string SandboxStore::OpenPurchaseSku() { return S().openSku; }

std::optional<StoreAnswer> SandboxStore::ParseAnswer(std::string_view word) {
  if (word == "confirm") return StoreAnswer::Confirm;
  if (word == "cancel") return StoreAnswer::Cancel;
  if (word == "fail") return StoreAnswer::Fail;
  return std::nullopt;
}

bool SandboxStore::Answer(StoreAnswer answer) {
  if (!S().open) return false;
  Settle(answer);
  return true;
}

void SandboxStore::SetStandingAnswer(std::optional<StoreAnswer> answer) { S().standing = answer; }

std::filesystem::path SandboxStore::LedgerPath() { return Storage::DataFolder() / LEDGER_FILE; }

std::vector<StoreTransaction> SandboxStore::PendingTransactions(std::string* error) { return ReadLedger(error); }

bool SandboxStore::Acknowledge(std::string_view transactionId) {
  auto ledger = ReadLedger(nullptr);
  const auto before = ledger.size();
  std::erase_if(ledger, [&](const StoreTransaction& t) { return t.id == transactionId; });
  if (ledger.size() == before) return false;
  if (auto written = WriteLedger(ledger); !written) {
    Log::Warning("SandboxStore >> Acknowledge: FAIL. The ledger could not be written (" + written.message + ").");
    return false;
  }
  ++S().stats.acknowledged;
  return true;
}

const SandboxStore::Stats& SandboxStore::Recorded() { return S().stats; }
void SandboxStore::FailNextLedgerWrite() { S().failNextLedgerWrite = true; }
void SandboxStore::Reset() { S() = StoreState{}; }

}  // namespace thornveil::engine
