#pragma once
// Where a value being read from data comes from, for error messages, and how
// names in it (object paths, templates, assets) are turned into objects.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

class Object;
class GameObject;

// A data file is wrong: names the file, the place inside it and the problem.
class DataError : public std::runtime_error {
public:
  DataError(std::string file, std::string where, std::string problem);
  const std::string& file() const { return file_; }
  const std::string& where() const { return where_; }
  const std::string& problem() const { return problem_; }

private:
  std::string file_, where_, problem_;
};

class LoadContext {
public:
  std::string file = "<runtime>";
  // The object whose component is being read (a binding without a target
  // calls into it).
  GameObject* currentObject = nullptr;
  // Object paths: absolute in a scene file, relative to the root in a template.
  std::function<GameObject*(std::string_view)> resolveObject;
  // While loading a file, references are resolved once every object exists.
  bool deferReferences = false;
  std::vector<std::function<void()>> deferred;

  void push(std::string key) { path_.push_back(std::move(key)); }
  void push(size_t index) { path_.push_back(std::to_string(index)); }
  void pop() { path_.pop_back(); }
  std::string where() const;
  [[noreturn]] void fail(const std::string& problem) const;

  // Runs `fn` now, or after the whole file is built when deferring; errors
  // raised later still name the place they came from.
  void resolveLater(std::function<void()> fn);
  void runDeferred();

  GameObject* objectAt(std::string_view path) const;

  // The context for values coming from scripts and bindings at run time:
  // paths are looked up in the active scene.
  static LoadContext runtime();

  struct Scope {
    LoadContext& ctx;
    Scope(LoadContext& c, std::string key) : ctx(c) { ctx.push(std::move(key)); }
    Scope(LoadContext& c, size_t index) : ctx(c) { ctx.push(index); }
    ~Scope() { ctx.pop(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

private:
  std::vector<std::string> path_;
};

// Old object -> its copy, used to point a clone's references at the clone.
class RemapTable {
public:
  void add(const Object* from, Object* to) { map_[from] = to; }
  Object* lookup(const Object* from) const {
    auto it = map_.find(from);
    return it == map_.end() ? nullptr : it->second;
  }

private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace eng
