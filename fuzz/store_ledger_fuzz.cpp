// The sandbox store's ledger (store_ledger.json in the data folder): the bytes are written as the
// ledger of a scratch data folder and read by SandboxStore::PendingTransactions, as the shop does
// at its start. A ledger that is not one, or has malformed transactions, is kept aside and said
// so; what is returned is well formed, reads back the same once rewritten, and acknowledging a
// transaction removes exactly it.
#include <cstdlib>
#include <string>

#include "engine/sdk/SandboxStore.hpp"
#include "engine/storage/Storage.hpp"
#include "fuzz/fuzz_support.hpp"

using namespace thornveil;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  if (!engine::Storage::SetDataFolder(fuzz::Scratch())) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EmptyFolder(fuzz::Scratch());
  engine::SandboxStore::Reset();
  if (!fuzz::WriteFile(engine::SandboxStore::LedgerPath(), fuzz::Text(data, size))) std::abort();
  std::string error;
  const auto pending = engine::SandboxStore::PendingTransactions(&error);
  for (const auto& t : pending)
    if (t.id.empty()) std::abort();
  // The second read finds the ledger the first one left: whole, or gone aside.
  std::string again;
  const auto reread = engine::SandboxStore::PendingTransactions(&again);
  if (!again.empty() || reread.size() != pending.size()) std::abort();
  for (std::size_t i = 0; i < pending.size(); ++i)
    if (reread[i].id != pending[i].id || reread[i].sku != pending[i].sku) std::abort();
  if (!pending.empty()) {
    const std::string id = pending.front().id;
    std::size_t same = 0;
    for (const auto& t : pending) same += t.id == id;
    if (!engine::SandboxStore::Acknowledge(id)) std::abort();
    if (engine::SandboxStore::PendingTransactions(nullptr).size() + same != pending.size()) std::abort();
  }
  return 0;
}
