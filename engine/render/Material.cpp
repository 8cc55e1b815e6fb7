/*
 * Stores a material's colours, numbers and keywords by name and flattens them into the
 * MaterialParams a frame uses. Loading runs from a name to a file, to parsed JSON, to a Material
 * whose constructor has already set the shader's defaults, so a file needs to state only what
 * differs. Problems in the data are thrown from the reading code and end in load, which logs them
 * and returns null.
 */
#include "engine/render/Material.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/core/EnumNames.h"

namespace eng {
namespace {

constexpr detail::EnumName<ShaderKind> kShaderNames[] = {
    {ShaderKind::Lit, "Lit"}, {ShaderKind::Unlit, "Unlit"}, {ShaderKind::Sky, "Sky"}};

constexpr const char* kNoHighlights = "_SPECULARHIGHLIGHTS_OFF";
constexpr float kDefaultSpecular = 0.2f;

// Makes a misspelt key an error instead of a setting that is silently ignored: "colour" beside
// "colors" fails the load.
void checkKeys(const Json& doc, std::initializer_list<const char*> known, LoadContext& ctx) {
  for (const auto& [key, value] : doc.items()) {
    bool ok = false;
    for (const char* k : known) ok = ok || key == k;
    if (!ok) ctx.fail("unknown key '" + key + "'");
  }
}

}  // namespace

Json Codec<ShaderKind>::toJson(ShaderKind k) { return detail::enumToJson<ShaderKind>(k, kShaderNames); }

void Codec<ShaderKind>::fromJson(ShaderKind& k, const Json& j, LoadContext& ctx) {
  detail::enumFromJson<ShaderKind>(k, j, ctx, kShaderNames, false);
}

// These defaults make hasProperty true before anything is set. Only Lit starts with "_Specular",
// so for the other kinds getFloat("_Specular") gives 0 until someone sets it.
Material::Material(ShaderKind shader) : shader_(shader) {
  colors_["_Color"] = Color{1, 1, 1, 1};
  colors_["_EmissionColor"] = Color{0, 0, 0, 1};
  if (shader == ShaderKind::Lit) floats_["_Specular"] = kDefaultSpecular;
  if (shader == ShaderKind::Sky) {
    colors_["_TopColor"] = Color{0.25f, 0.45f, 0.85f, 1};
    colors_["_HorizonColor"] = Color{0.75f, 0.85f, 0.95f, 1};
    colors_["_BottomColor"] = Color{0.35f, 0.35f, 0.38f, 1};
    floats_["_Exponent"] = 1.0f;
  }
}

// Looks at colours and floats but not at keywords; isKeywordEnabled answers for those.
bool Material::hasProperty(std::string_view name) const {
  return colors_.find(name) != colors_.end() || floats_.find(name) != floats_.end();
}

Color Material::getColor(std::string_view name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color{1, 1, 1, 1} : it->second;
}

// Adds the name when it is new, whatever the shader kind. Colours and floats live in separate
// maps, so one name can exist in both.
void Material::setColor(std::string_view name, Color c) { colors_.insert_or_assign(std::string(name), c); }

float Material::getFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::setFloat(std::string_view name, float v) { floats_.insert_or_assign(std::string(name), v); }

void Material::enableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }

void Material::disableKeyword(std::string_view keyword) {
  // Erasing a set entry directly by string_view needs C++23, so the entry is found first and
  // erased by iterator.
  if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

bool Material::isKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

// Members are copied one by one, so a new member has to be added here or clones will lose it. The
// maps replace the defaults the constructor filled in; the texture's pixels stay shared with the
// original.
std::unique_ptr<Material> Material::clone() const {
  auto copy = std::make_unique<Material>(shader_);
  copy->transparent = transparent;
  copy->additive = additive;
  copy->fog = fog;
  copy->mainTexture = mainTexture;
  copy->colors_ = colors_;
  copy->floats_ = floats_;
  copy->keywords_ = keywords_;
  copy->setAssetName(assetName() + " (Instance)");
  return copy;
}

// A snapshot: later changes to the material show only in a new call. The emission's alpha is
// dropped.
MaterialParams Material::params() const {
  MaterialParams p;
  p.color = color().vec();
  p.emission = glm::vec3(getColor("_EmissionColor").vec());
  // The keyword wins over the stored number, so enabling it hides the highlights and disabling it
  // brings back the old "_Specular".
  p.specular = isKeywordEnabled(kNoHighlights) ? 0.0f : getFloat("_Specular");
  p.transparent = transparent;
  p.lit = shader_ == ShaderKind::Lit;
  p.fog = fog;
  p.texture = mainTexture;
  return p;
}

std::unique_ptr<Material> Material::fromJson(const nlohmann::json& doc, const std::string& file) {
  LoadContext ctx;
  ctx.file = file;
  if (!doc.is_object()) ctx.fail("a material is a JSON object");
  checkKeys(doc, {"shader", "transparent", "additive", "fog", "colors", "floats", "keywords"}, ctx);
  // The shader is read before the material is made because the constructor chooses defaults by it
  // and there is no setter for it afterwards.
  ShaderKind shader = ShaderKind::Lit;
  if (doc.contains("shader")) {
    // A Scope adds its key to the place an error message names for as long as the block lasts.
    LoadContext::Scope s(ctx, "shader");
    Codec<ShaderKind>::fromJson(shader, doc["shader"], ctx);
  }
  auto m = std::make_unique<Material>(shader);
  // A flag the file leaves out keeps its initial value: fog on, transparent and additive off.
  for (auto [key, flag] : {std::pair{"transparent", &m->transparent}, std::pair{"additive", &m->additive},
                           std::pair{"fog", &m->fog}})
    if (doc.contains(key)) {
      LoadContext::Scope s(ctx, key);
      Codec<bool>::fromJson(*flag, doc[key], ctx);
    }
  if (doc.contains("colors")) {
    LoadContext::Scope s(ctx, "colors");
    if (!doc["colors"].is_object()) ctx.fail("expected an object of named colours");
    // Entries overwrite the constructor's defaults one at a time: a Sky file naming only
    // "_TopColor" keeps the default horizon and bottom colours.
    for (const auto& [name, value] : doc["colors"].items()) {
      LoadContext::Scope n(ctx, name);
      Color c;
      Codec<Color>::fromJson(c, value, ctx);
      m->setColor(name, c);
    }
  }
  if (doc.contains("floats")) {
    LoadContext::Scope s(ctx, "floats");
    if (!doc["floats"].is_object()) ctx.fail("expected an object of named numbers");
    for (const auto& [name, value] : doc["floats"].items()) {
      LoadContext::Scope n(ctx, name);
      float f = 0;
      Codec<float>::fromJson(f, value, ctx);
      m->setFloat(name, f);
    }
  }
  if (doc.contains("keywords")) {
    LoadContext::Scope s(ctx, "keywords");
    std::vector<std::string> keywords;
    Codec<std::vector<std::string>>::fromJson(keywords, doc["keywords"], ctx);
    for (const std::string& k : keywords) m->enableKeyword(k);
  }
  return m;
}

std::unique_ptr<Asset> Material::load(std::string_view name) {
  // Made in code, so this name works without a file and a file called Default.json is not read.
  if (name == "Default") return std::make_unique<Material>(ShaderKind::Lit);
  const std::string file = "materials/" + std::string(name) + ".json";
  const std::optional<std::string> text = Resources::readFile(Resources::path(file));
  if (!text) {
    log::error("material '{}': no file {}", name, Resources::path(file).string());
    return nullptr;
  }
  // Text that is not JSON and JSON with wrong contents are caught apart so that each gets its own
  // message; both then fall through to the null return.
  try {
    return fromJson(nlohmann::json::parse(*text), file);
  } catch (const nlohmann::json::parse_error& e) {
    log::error("material '{}': {} is not JSON: {}", name, file, e.what());
  } catch (const DataError& e) {
    log::error("material '{}': {}", name, e.what());
  }
  return nullptr;
}

}  // namespace eng
