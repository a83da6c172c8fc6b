#pragma once
// The king's side of hunting: the fighting body of each hunter or dino fighter he adds, and the
// dead beasts of a level he brings back when few of that level are left free.
namespace thornveil {

class Beast_Data;
class King;
class Worker;

class King_Hunt {
 public:
  // Gives the king these for the workers and beasts he keeps.
  static void Register();
  // The body the worker fights through, readied with the style record (null: the hunters' own);
  // a collider body stands in the worker's collider.
  static void GiveFightingBody(Worker& worker, const Beast_Data* style, bool isColliderBody);
  // With at most five beasts of the level free, brings back up to five ready dead ones at once.
  static void CheckToRespawnBeast(King& king, int lv);
};

}  // namespace thornveil
