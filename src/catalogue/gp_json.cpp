#include "catalogue/gp_json.h"

#include <nlohmann/json.hpp>
#include <string>

#include "catalogue/omm_record.h"

namespace aimchart::catalogue {

namespace {

// The line each element of the top-level array starts on. The text is valid
// JSON by now, so tracking strings and nesting is enough.
std::vector<long> elementLines(std::string_view text) {
  std::vector<long> lines;
  long line = 1;
  int depth = 0;
  bool inString = false;
  bool expectElement = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (depth == 1 && expectElement) {
      lines.push_back(line);
      expectElement = false;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      ++depth;
      if (depth == 1) expectElement = true;
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == ',' && depth == 1) {
      expectElement = true;
    }
  }
  return lines;
}

long lineAt(std::string_view text, std::size_t position) {
  long line = 1;
  for (std::size_t i = 0; i < position && i < text.size(); ++i) {
    if (text[i] == '\n') ++line;
  }
  return line;
}

}  // namespace

std::vector<ElementSet> readGpJson(std::string_view text, Problems& problems) {
  std::vector<ElementSet> sets;
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    problems.add(lineAt(text, error.byte == 0 ? 0 : error.byte - 1),
                 "not valid JSON (at byte " + std::to_string(error.byte) + ")");
    return sets;
  } catch (const nlohmann::json::exception&) {
    // A number beyond the range of a double.
    problems.add(0, "not valid JSON (a number out of range)");
    return sets;
  }
  if (!document.is_array()) {
    problems.add(1, "the JSON is not an array of element sets");
    return sets;
  }
  const std::vector<long> lines = elementLines(text);
  for (std::size_t i = 0; i < document.size(); ++i) {
    const nlohmann::json& object = document[i];
    const long line = i < lines.size() ? lines[i] : 1;
    if (!object.is_object()) {
      problems.add(line, "an array element that is not an object");
      continue;
    }
    auto field = [&](std::string_view keyword) -> std::optional<std::string> {
      const auto member = object.find(keyword);
      if (member == object.end() || member->is_null()) return std::nullopt;
      if (member->is_string()) return member->get<std::string>();
      return member->dump();
    };
    if (auto elements = ommElements(field, line, problems)) sets.push_back(std::move(*elements));
  }
  return sets;
}

}  // namespace aimchart::catalogue
