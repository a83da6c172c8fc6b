#pragma once
// Links a freshly read database: resolves the references between records by uid, checks the
// uids that rows name as text, and the lists that rules need to be long enough. The first fault
// is reported with the JSON path of the field that holds it.
#include <string>
#include <string_view>
#include <vector>

namespace thornveil {

class Game_Database;

class DataLinker {
 public:
  explicit DataLinker(Game_Database& db) : db_(db) {}
  // False with error "<origin>: <JSON path>: <what>" on the first fault.
  bool Run(std::string_view origin, std::string& error);

  // The visitor of a record's Fields(); public for the templates that walk records.
  template <class T>
  DataLinker& Field(std::string_view name, T& value);
  template <class T>
  DataLinker& Named(std::string_view name, T& value);

 private:
  template <class T>
  void Visit(T& value);
  template <class T>
  T* Find(const std::string& uid);
  void Fail(std::string what);
  std::string Path() const;
  bool Failed() const { return !what_.empty(); }
  void CheckUids();
  void CheckLengths();
  void RequireDrop(const std::string& uid, const std::string& path);
  void RequireBeast(const std::string& uid, const std::string& path);
  void RequireRows(std::size_t have, std::size_t need, const std::string& path);

  Game_Database& db_;
  std::vector<std::string> path_;
  std::string what_;
  std::string failPath_;
};

}  // namespace thornveil
