/*
 * Sweeps the class predicates over every class and look and compares each answer with a written
 * set of the values it should accept. Tables of function pointers feed three loops, one for class
 * predicates, one for look predicates and one for predicates that take both. A last test ties the
 * dino style predicates to the database, where the enum pair and the text keys must lead to the
 * same worker record.
 */
#include "game/units/ClassChecker.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/data/Game_Database.hpp"

namespace thornveil {
namespace {

using C = worker_group::Classes;
using S = worker_group::SubClasses;
using Pair = std::pair<C, S>;

// The loops run from 0 through AnyDino, so a class placed after it in the enum would go unchecked
// until this line names the new last one.
constexpr int CLASS_COUNT = static_cast<int>(C::AnyDino) + 1;
// The same holds for looks, with PetDinoStyle3 as the last value.
constexpr int SUB_CLASS_COUNT = static_cast<int>(S::PetDinoStyle3) + 1;

// Every predicate with the exact set of arguments it answers true for; each is checked against
// every class and look, so an answer true for one value too many shows.
struct ClassRow {
  // Printed with the failing number, since the loops alone would not tell which predicate was
  // wrong.
  const char* name;
  bool (*predicate)(C);
  std::set<C> trueFor;
};

struct SubClassRow {
  const char* name;
  bool (*predicate)(S);
  std::set<S> trueFor;
};

struct PairRow {
  const char* name;
  bool (*predicate)(C, S);
  std::set<Pair> trueFor;
};

// Pairs one class with several looks, so a row that accepts all three dino looks need not spell
// out each pair.
std::set<Pair> WithLooks(C c, std::initializer_list<S> looks) {
  std::set<Pair> out;
  for (S s : looks) out.insert({c, s});
  return out;
}

// Builds the set from the enum order: every look numbered below PetDinoStyle1 counts as an
// ordinary pet. An ordinary look added after the dino styles would therefore be missing from the
// expected set.
std::set<Pair> PetWithoutDinoLook() {
  std::set<Pair> out;
  for (int s = 0; s < SUB_CLASS_COUNT; ++s)
    if (s < static_cast<int>(S::PetDinoStyle1)) out.insert({C::Pet, static_cast<S>(s)});
  return out;
}

TEST(ClassChecker, EveryPredicateAnswersTrueExactlyForItsClassesAndLooks) {
  // The last three rows are group predicates that overlap the single ones. DinoFighter, for
  // example, is accepted by IsDinoFighter, IsHunterPrefabUsing and IsDinoWorkers, and an answer
  // missing from any of the three rows fails on its own.
  const std::vector<ClassRow> classRows = {
      {"IsMiner", &ClassChecker::IsMiner, {C::Miner}},
      {"IsWoodcutter", &ClassChecker::IsWoodcutter, {C::Woodcutter}},
      {"IsHarvester", &ClassChecker::IsHarvester, {C::Harvester}},
      {"IsBuilder", &ClassChecker::IsBuilder, {C::Builder}},
      {"IsFarmer", &ClassChecker::IsFarmer, {C::Farmer}},
      {"IsHunter", &ClassChecker::IsHunter, {C::Hunter}},
      {"IsExplorer", &ClassChecker::IsExplorer, {C::Explorer}},
      {"IsKing", &ClassChecker::IsKing, {C::King}},
      {"IsCommander", &ClassChecker::IsCommander, {C::Commander}},
      {"IsBuffCaster", &ClassChecker::IsBuffCaster, {C::BuffCaster}},
      {"IsPet", &ClassChecker::IsPet, {C::Pet}},
      {"IsDinoFighter", &ClassChecker::IsDinoFighter, {C::DinoFighter}},
      {"IsDinoGatherer", &ClassChecker::IsDinoGatherer, {C::DinoGatherer}},
      {"IsDinoHarvester", &ClassChecker::IsDinoHarvester, {C::DinoHarvester}},
      {"IsGod", &ClassChecker::IsGod, {C::God}},
      {"IsInvader", &ClassChecker::IsInvader, {C::Invader}},
      {"IsResourceBasedClass", &ClassChecker::IsResourceBasedClass, {C::Miner, C::Woodcutter, C::Harvester}},
      {"IsHunterPrefabUsing", &ClassChecker::IsHunterPrefabUsing, {C::Hunter, C::DinoFighter}},
      {"IsDinoWorkers", &ClassChecker::IsDinoWorkers, {C::DinoFighter, C::DinoGatherer, C::DinoHarvester}},
  };
  const std::vector<SubClassRow> subClassRows = {
      {"IsBuffCasterSpeed", &ClassChecker::IsBuffCasterSpeed, {S::Speed}},
      {"IsBuffCasterDamage", &ClassChecker::IsBuffCasterDamage, {S::Damage}},
  };
  // With auto this becomes an initializer_list whose values live as long as the name does, so both
  // calls to WithLooks can read it.
  const auto dinoLooks = {S::PetDinoStyle1, S::PetDinoStyle2, S::PetDinoStyle3};
  // An egg is a dino look with the class Null, and a baby is the same look with the class Pet, so
  // neither argument settles the answer alone. In styles 2 and 3 the class in the pair can differ
  // from the role in the name: IsDinoGathererStyle2 accepts DinoHarvester.
  const std::vector<PairRow> pairRows = {
      {"IsBabyDino", &ClassChecker::IsBabyDino, WithLooks(C::Pet, dinoLooks)},
      {"IsDinoEgg", &ClassChecker::IsDinoEgg, WithLooks(C::Null, dinoLooks)},
      {"IsPetNonDino", &ClassChecker::IsPetNonDino, PetWithoutDinoLook()},
      {"IsDinoGathererStyle1", &ClassChecker::IsDinoGathererStyle1, {{C::DinoGatherer, S::PetDinoStyle1}}},
      {"IsDinoHarvesterStyle1", &ClassChecker::IsDinoHarvesterStyle1, {{C::DinoHarvester, S::PetDinoStyle1}}},
      {"IsDinoFighterStyle2", &ClassChecker::IsDinoFighterStyle2, {{C::DinoFighter, S::PetDinoStyle2}}},
      {"IsDinoGathererStyle2", &ClassChecker::IsDinoGathererStyle2, {{C::DinoHarvester, S::PetDinoStyle2}}},
      {"IsDinoFighterStyle3", &ClassChecker::IsDinoFighterStyle3, {{C::DinoFighter, S::PetDinoStyle3}}},
      {"IsDinoHarvesterStyle3", &ClassChecker::IsDinoHarvesterStyle3, {{C::DinoGatherer, S::PetDinoStyle3}}},
  };

  // count is 0 or 1 in a set, so comparing it with 1 turns membership into the expected answer.
  // Both mistakes show up: a listed value that is refused and an unlisted one that is accepted.
  for (const auto& row : classRows)
    for (int c = 0; c < CLASS_COUNT; ++c)
      EXPECT_EQ(row.predicate(static_cast<C>(c)), row.trueFor.count(static_cast<C>(c)) == 1)
          << row.name << " of class " << c;
  for (const auto& row : subClassRows)
    for (int s = 0; s < SUB_CLASS_COUNT; ++s)
      EXPECT_EQ(row.predicate(static_cast<S>(s)), row.trueFor.count(static_cast<S>(s)) == 1)
          << row.name << " of look " << s;
  for (const auto& row : pairRows)
    for (int c = 0; c < CLASS_COUNT; ++c)
      for (int s = 0; s < SUB_CLASS_COUNT; ++s) {
        // Each pair predicate sees the full grid of classes and looks, which also catches one that
        // tests the look and ignores the class.
        Pair p{static_cast<C>(c), static_cast<S>(s)};
        EXPECT_EQ(row.predicate(p.first, p.second), row.trueFor.count(p) == 1)
            << row.name << " of class " << c << " look " << s;
      }
}

// Asks all six style predicates at once, so a false result means that no named style covers the
// pair.
bool AnyStyle(C c, S s) {
  return ClassChecker::IsDinoGathererStyle1(c, s) || ClassChecker::IsDinoHarvesterStyle1(c, s) ||
         ClassChecker::IsDinoFighterStyle2(c, s) || ClassChecker::IsDinoGathererStyle2(c, s) ||
         ClassChecker::IsDinoFighterStyle3(c, s) || ClassChecker::IsDinoHarvesterStyle3(c, s);
}

TEST(ClassChecker, TheLookOfADinoNamesItsRoleNotItsClass) {
  // Style 2 has a gatherer whose class is DinoHarvester. The pair that looks more natural,
  // DinoGatherer with style 2, belongs to no style at all.
  EXPECT_TRUE(ClassChecker::IsDinoGathererStyle2(C::DinoHarvester, S::PetDinoStyle2));
  EXPECT_FALSE(AnyStyle(C::DinoGatherer, S::PetDinoStyle2));
  // A pet without a dino look is an ordinary pet, and the two pet predicates must not both accept
  // it.
  EXPECT_TRUE(ClassChecker::IsPetNonDino(C::Pet, S::None));
  EXPECT_FALSE(ClassChecker::IsBabyDino(C::Pet, S::None));
}

// The style a predicate names is the record the database gives for that class and look, found
// again by the record's own text keys.
TEST(ClassChecker, EachDinoStyleIsTheRecordItsTextKeysName) {
  struct Row {
    C classes;
    S look;
    bool (*predicate)(C, S);
    const char* classText;
    const char* lookText;
  };
  // The text keys follow the role in the predicate's name, not the enum class: the DinoHarvester
  // of style 2 is found under "dino_gatherer", and the DinoGatherer of style 3 under "harvester".
  const std::vector<Row> rows = {
      {C::DinoGatherer, S::PetDinoStyle1, &ClassChecker::IsDinoGathererStyle1, "dino_gatherer", "dino_style_1"},
      {C::DinoHarvester, S::PetDinoStyle1, &ClassChecker::IsDinoHarvesterStyle1, "harvester", "dino_style_1"},
      {C::DinoFighter, S::PetDinoStyle2, &ClassChecker::IsDinoFighterStyle2, "dino_fighter", "dino_style_2"},
      {C::DinoHarvester, S::PetDinoStyle2, &ClassChecker::IsDinoGathererStyle2, "dino_gatherer", "dino_style_2"},
      {C::DinoFighter, S::PetDinoStyle3, &ClassChecker::IsDinoFighterStyle3, "dino_fighter", "dino_style_3"},
      {C::DinoGatherer, S::PetDinoStyle3, &ClassChecker::IsDinoHarvesterStyle3, "harvester", "dino_style_3"},
  };
  Game_Database db;
  std::set<const Worker_Data*> seen;
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.classText) + " " + r.lookText);
    EXPECT_TRUE(r.predicate(r.classes, r.look));
    const Worker_Data* byType = db.GetWorkerByType(r.classes, r.look);
    ASSERT_NE(byType, nullptr);
    // Compares addresses, so both lookups must return the same record; two records with equal
    // contents would fail.
    EXPECT_EQ(byType, db.GetWorkerDataByString(r.classText, r.lookText));
    seen.insert(byType);
  }
  // Six different records are expected. If two rows led to one record, every check in the loop
  // could still pass, but the set would hold fewer than six.
  EXPECT_EQ(seen.size(), rows.size());
}

}  // namespace
}  // namespace thornveil
