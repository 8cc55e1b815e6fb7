/*
 * Tracks the position inside a data file as a stack of keys, turns it into error text, and can
 * hold reference lookups back until runDeferred.
 */
#include "engine/core/LoadContext.h"

#include "engine/core/Scene.h"

namespace eng {

// The base is initialised before the members, so the message is built before the strings are moved
// away.
DataError::DataError(std::string file, std::string where, std::string problem)
    : std::runtime_error(file + ": " + (where.empty() ? "" : where + ": ") + problem),
      file_(std::move(file)),
      where_(std::move(where)),
      problem_(std::move(problem)) {}

std::string LoadContext::where() const {
  std::string s;
  for (const auto& p : path_) s += "/" + p;
  return s;
}

void LoadContext::fail(const std::string& problem) const { throw DataError(file, where(), problem); }

void LoadContext::resolveLater(std::function<void()> fn) {
  if (!deferReferences) {
    fn();
    return;
  }
  // Keep the place so errors found later still point at it.
  deferred.push_back([this, saved = path_, fn = std::move(fn)] {
    auto current = std::exchange(path_, saved);
    fn();
    path_ = std::move(current);
  });
}

void LoadContext::runDeferred() {
  // The list is taken out first because a running function may call resolveLater, and appending to
  // the vector being looped over would invalidate the loop.
  auto list = std::move(deferred);
  deferred.clear();
  for (auto& fn : list) fn();
}

GameObject* LoadContext::objectAt(std::string_view path) const {
  return resolveObject ? resolveObject(path) : Scene::active().find(path);
}

LoadContext LoadContext::runtime() {
  LoadContext ctx;
  ctx.resolveObject = [](std::string_view p) { return Scene::active().find(p); };
  return ctx;
}

}  // namespace eng
