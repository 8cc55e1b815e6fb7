/*
 * Connects physics to the engine's registries: the component types, the material loader and the
 * scene section for ignored layer pairs. The two loading functions are handed over as callbacks
 * and treat bad data differently. loadMaterial() turns a DataError into a log line and a null
 * asset, while loadLayerSection() lets it travel on to its caller.
 */
#include "engine/physics/PhysicsTypes.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng {
namespace {

std::unique_ptr<Asset> loadMaterial(std::string_view name) {
  const auto file = Resources::path("physics/" + std::string(name) + ".json");
  // Reading the file and checking its contents share one try, so a DataError from either ends the
  // same way. Other exception types pass through.
  try {
    LoadContext ctx;
    ctx.file = file.string();
    return PhysicMaterial::fromJson(SceneLoader::readJsonFile(file), ctx);
  } catch (const DataError& e) {
    log::error("physics material '{}': {}", name, e.what());
    return nullptr;
  }
}

void loadLayerSection(const nlohmann::json& pairs, LoadContext& ctx) {
  // The list is parsed before the world is looked up, so a malformed one raises its error even
  // with no world, and a failed parse leaves the current matrix in place.
  const LayerCollisionMatrix m = LayerCollisionMatrix::fromIgnoredPairs(pairs, ctx);
  if (PhysicsWorld* w = PhysicsWorld::active())
    w->setLayerMatrix(m);
  else
    log::error("{}: the scene sets layer collisions but no physics world exists yet", ctx.file);
}

}  // namespace

void registerPhysicsTypes() {
  TypeRegistry::get<Collider>();
  TypeRegistry::get<BoxCollider>();
  TypeRegistry::get<SphereCollider>();
  TypeRegistry::get<CapsuleCollider>();
  TypeRegistry::get<CylinderCollider>();
  TypeRegistry::get<MeshCollider>();
  TypeRegistry::get<Rigidbody>();
  Assets::registerLoader(typeid(PhysicMaterial), loadMaterial);
  SceneLoader::registerSection("ignoreLayerCollisions", loadLayerSection);
}

}  // namespace eng
