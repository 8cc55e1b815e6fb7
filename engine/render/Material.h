#pragma once
// How a surface is shaded: a shader kind and named properties. The main colour is
// "_Color" and the emission "_EmissionColor"; sky materials carry "_TopColor",
// "_HorizonColor", "_BottomColor", "_Exponent" and whichever tint their file names
// ("_Tint" or "_SkyTint"). Shared by every renderer that uses it, so a change shows
// everywhere; MeshRenderer::material() makes a renderer its own copy.
//
// File assets/materials/<name>.json:
//   {"shader": "Lit" | "Unlit" | "Sky", "transparent": false, "additive": false, "fog": true,
//    "colors": {"_Color": [r, g, b, a] or "#RRGGBB[AA]", ...}, "floats": {"_Specular": 0.2},
//    "keywords": ["_SPECULARHIGHLIGHTS_OFF"]}
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Codec.h"
#include "engine/core/Color.h"
#include "engine/render/ImageData.h"
#include "engine/render/RenderFrame.h"

namespace eng {

enum class ShaderKind { Lit, Unlit, Sky };

template <> struct Codec<ShaderKind> {
  static Json toJson(ShaderKind k);
  static void fromJson(ShaderKind& k, const Json& j, LoadContext& ctx);
};

class Material final : public Asset {
public:
  explicit Material(ShaderKind shader = ShaderKind::Lit);

  ShaderKind shader() const { return shader_; }
  bool transparent = false;
  bool additive = false;  // particles: light adds up instead of covering
  bool fog = true;
  std::shared_ptr<const ImageData> mainTexture;

  Color color() const { return getColor("_Color"); }
  void setColor(Color c) { setColor("_Color", c); }

  bool hasProperty(std::string_view name) const;
  // White / 0 for a property the material does not have.
  Color getColor(std::string_view name) const;
  void setColor(std::string_view name, Color c);
  float getFloat(std::string_view name) const;
  void setFloat(std::string_view name, float v);

  void enableKeyword(std::string_view keyword);
  void disableKeyword(std::string_view keyword);
  bool isKeywordEnabled(std::string_view keyword) const;

  // A copy under "<name> (Instance)".
  std::unique_ptr<Material> clone() const;
  MaterialParams params() const;

  // Reads the file format above; throws DataError naming the file and the place.
  static std::unique_ptr<Material> fromJson(const nlohmann::json& doc, const std::string& file);
  // The asset loader: "Default" (white, lit) or assets/materials/<name>.json.
  static std::unique_ptr<Asset> load(std::string_view name);

private:
  ShaderKind shader_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::set<std::string, std::less<>> keywords_;
};

}  // namespace eng
