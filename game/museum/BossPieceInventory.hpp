#pragma once
// Boss chests waiting, trophy pieces the museum owns and completed trophy rooms.
// thornveil:record
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/json/Json.hpp"

namespace thornveil {

struct BossPieceInventory {
  struct DeliveryData {
    std::string uid;
    bool isDeliveried = false;
    int worldIndex = 0;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("isDeliveried", isDeliveried).Field("worldIndex", worldIndex);
    }
  };
  struct MuseumData {
    std::string uid;
    bool isRevealed = false;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("isRevealed", isRevealed);
    }
  };
  struct BossCompleteData {
    std::string uid;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid);
    }
  };
  std::vector<DeliveryData> deliveryDatas;
  std::vector<MuseumData> museumDatas;
  std::vector<BossCompleteData> bossCompleteDatas;
  // A boss chest reached the museum.
  static inline engine::Event<> onBossChestAdd;

  // A piece on its way to the museum of a world; a piece may come more than once.
  void AddDeliveryData(const std::string& bossPieceUID, int worldIndex) {
    deliveryDatas.push_back({bossPieceUID, false, worldIndex});
  }
  // Marks the delivery row of the piece delivered (a piece without a row changes none) and
  // tells the museum.
  void Deliveried(const std::string& bossPieceUID) {
    for (auto& d : deliveryDatas)
      if (d.uid == bossPieceUID) {
        d.isDeliveried = true;
        break;
      }
    onBossChestAdd.Raise();
  }
  // After a login every delivery counts as delivered and every museum piece as revealed.
  void ReloginHelper() {
    for (auto& d : deliveryDatas) d.isDeliveried = true;
    for (auto& m : museumDatas) m.isRevealed = true;
  }
  template <class V>
  void Fields(V& v) {
    v.Field("deliveryDatas", deliveryDatas)
        .Field("museumDatas", museumDatas)
        .Field("bossCompleteDatas", bossCompleteDatas);
  }
};

}  // namespace thornveil
