#pragma once
// Named shared resources (materials, clips, sprites, ...). Each kind
// registers a loader; an asset is loaded the first time it is named and then
// shared, and may be changed at run time (later users see the change).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Object.h"

namespace eng {

class Asset : public Object {
public:
  const std::string& assetName() const { return assetName_; }
  void setAssetName(std::string n) { assetName_ = std::move(n); }

private:
  std::string assetName_;
};

class Assets {
public:
  using Loader = std::function<std::unique_ptr<Asset>(std::string_view name)>;
  static void registerLoader(std::type_index type, Loader loader);
  // Null when no loader knows the name (the loader logs why).
  static Asset* find(std::type_index type, std::string_view name);
  template <class T> static T* get(std::string_view name) { return static_cast<T*>(find(typeid(T), name)); }
  // Keeps an asset made by code under a name.
  static Asset* add(std::type_index type, std::string name, std::unique_ptr<Asset> asset);
  template <class T> static T* add(std::string name, std::unique_ptr<T> asset) {
    return static_cast<T*>(add(typeid(T), std::move(name), std::move(asset)));
  }
  static void clear();
};

}  // namespace eng
