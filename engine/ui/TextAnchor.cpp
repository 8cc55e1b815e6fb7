/*
 * Converts text anchors to and from JSON through one table, which the shared enum helpers search
 * in both directions.
 */
#include "engine/ui/TextAnchor.h"

#include "engine/core/EnumNames.h"

namespace eng {
namespace {
// An anchor with no entry here would be written as its number and then refused on reading.
constexpr detail::EnumName<TextAnchor> kNames[] = {
    {TextAnchor::UpperLeft, "UpperLeft"},     {TextAnchor::UpperCenter, "UpperCenter"},
    {TextAnchor::UpperRight, "UpperRight"},   {TextAnchor::MiddleLeft, "MiddleLeft"},
    {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
    {TextAnchor::LowerLeft, "LowerLeft"},     {TextAnchor::LowerCenter, "LowerCenter"},
    {TextAnchor::LowerRight, "LowerRight"},
};
}  // namespace

Json Codec<TextAnchor>::toJson(TextAnchor a) { return detail::enumToJson<TextAnchor>(a, kNames); }

void Codec<TextAnchor>::fromJson(TextAnchor& a, const Json& j, LoadContext& ctx) {
  detail::enumFromJson<TextAnchor>(a, j, ctx, kNames);
}

}  // namespace eng
