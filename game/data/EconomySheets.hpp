#pragma once
// The economy and progression tables: costs, hiring and build orders, decorations, request
// steps, wiseman and invader rewards, the special hiring board, bubble snooze times and feature
// unlocks. Each rebuilds its list from the sheet's rows.
#include <vector>

#include "game/data/Costs.hpp"
#include "game/data/Decoration_List.hpp"
#include "game/data/GoogleSync_SyncData.hpp"
#include "game/data/ImportLog.hpp"
#include "game/data/New_Building_Order.hpp"
#include "game/data/New_Worker_Order.hpp"
#include "game/data/RequestProcessData.hpp"
#include "game/data/SheetFile.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/data/Wiseman_Request_List.hpp"
#include "game/presentation/bubbles/BubbleReductionData.hpp"
#include "game/visitors/HiringBoardList.hpp"

namespace thornveil {

class EconomySheets {
 public:
  static void Costs(const SheetFile& sheet, thornveil::Costs& costs, ImportLog& log, bool echo);
  static void NewWorkerOrder(const SheetFile& sheet, New_Worker_Order& order, ImportLog& log, bool echo);
  // world is 1, 2 or 3: only world 1 lets an empty "id" stand for 0. The caller clears the lists
  // of every world before the first sheet.
  static void NewBuildingOrder(const SheetFile& sheet, int world, New_Building_Order& order, ImportLog& log);
  static void DecorationList(const SheetFile& sheet, Decoration_List& list, ImportLog& log, bool echo);
  static void RequestProcess(const SheetFile& sheet, RequestProcessData& data, ImportLog& log, bool echo);
  static void WisemanRequestList(const SheetFile& sheet, std::vector<Wiseman_Request_List::Data>& datas, ImportLog& log,
                                 bool echo);
  static void InvaderRewardList(const SheetFile& sheet, std::vector<Wiseman_Request_List::Data>& datas, ImportLog& log,
                                bool echo);
  static void HiringBoardList(const SheetFile& sheet, thornveil::HiringBoardList& list, ImportLog& log, bool echo);
  static void BubbleReduction(const SheetFile& sheet, BubbleReductionData& data, ImportLog& log);
  static void UnlockList(const SheetFile& sheet, Unlock_List& list, std::vector<google_sync::SyncData>& syncDatas,
                         ImportLog& log, bool echo);
};

}  // namespace thornveil
