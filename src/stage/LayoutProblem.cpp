/*
 * Joins the file name and the filled-in parts of a problem into one colon-separated line, leaving
 * out empty parts and marking only warnings by severity.
 */
#include "src/stage/LayoutProblem.h"

namespace game {

std::string LayoutProblem::format(std::string_view fileName) const {
  std::string out(fileName);
  if (!stageId.empty()) out += ": s" + stageId;
  if (!element.empty() || index > 0) out += ": element " + std::to_string(index) + " \"" + element + "\"";
  if (!field.empty()) out += ": field \"" + field + "\"";
  out += ": ";
  if (severity == Severity::warning) out += "warning: ";
  out += message;
  return out;
}

}  // namespace game
