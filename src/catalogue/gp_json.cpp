#include "catalogue/gp_json.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "catalogue/omm_record.h"

namespace aimchart::catalogue {

namespace {

using Json = nlohmann::json;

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

// The members of one element of the top-level array, as text.
struct Element {
  bool isObject = false;
  std::vector<std::pair<std::string, std::string>> members;
};

// Collects the elements of the top-level array without building the whole
// document: only the scalar members of each object are kept, numbers in the
// text they were written with. A member whose value is an array or object
// is kept as "{...}", which no keyword accepts as a number.
class ElementCollector final : public nlohmann::json_sax<Json> {
 public:
  std::vector<Element> elements;
  bool topIsArray = false;
  bool failed = false;
  std::size_t errorByte = 0;
  std::string errorKind;

  bool null() override { return scalar({}, true); }
  bool boolean(bool value) override { return scalar(value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override { return scalar(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return scalar(std::to_string(value)); }
  bool number_float(number_float_t /*value*/, const string_t& text) override {
    return scalar(text);
  }
  bool string(string_t& value) override { return scalar(std::move(value)); }
  bool binary(binary_t& /*value*/) override { return scalar("{...}"); }
  bool start_object(std::size_t /*elements*/) override { return open(true); }
  bool key(string_t& value) override {
    if (depth_ == 2) key_ = std::move(value);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t /*elements*/) override { return open(false); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t position, const std::string& /*last_token*/,
                   const nlohmann::detail::exception& error) override {
    failed = true;
    errorByte = position;
    errorKind = error.id == 406 ? "a number out of range" : "at byte " + std::to_string(position);
    return false;
  }

 private:
  bool scalar(std::string text, bool isNull = false) {
    if (depth_ == 0) return true;  // a document that is one scalar
    if (depth_ == 1) {
      elements.emplace_back();
    } else if (depth_ == 2 && elements.back().isObject && !isNull) {
      elements.back().members.emplace_back(std::move(key_), std::move(text));
    }
    return true;
  }

  bool open(bool object) {
    if (depth_ == 0) topIsArray = !object;
    if (depth_ == 1) elements.push_back({object, {}});
    if (depth_ == 2) scalar("{...}");
    ++depth_;
    return true;
  }

  bool close() {
    --depth_;
    return true;
  }

  int depth_ = 0;
  std::string key_;
};

}  // namespace

std::vector<ElementSet> readGpJson(std::string_view text, Problems& problems) {
  std::vector<ElementSet> sets;
  ElementCollector collector;
  Json::sax_parse(text.begin(), text.end(), &collector);
  if (collector.failed) {
    problems.add(lineAt(text, collector.errorByte == 0 ? 0 : collector.errorByte - 1),
                 "not valid JSON (" + collector.errorKind + ")");
    return sets;
  }
  if (!collector.topIsArray) {
    problems.add(1, "the JSON is not an array of element sets");
    return sets;
  }
  const std::vector<long> lines = elementLines(text);
  for (std::size_t i = 0; i < collector.elements.size(); ++i) {
    const Element& element = collector.elements[i];
    const long line = i < lines.size() ? lines[i] : 1;
    if (!element.isObject) {
      problems.add(line, "an array element that is not an object");
      continue;
    }
    auto field = [&](std::string_view keyword) -> std::optional<std::string> {
      for (const auto& [name, value] : element.members) {
        if (name == keyword) return value;
      }
      return std::nullopt;
    };
    if (auto elements = ommElements(field, line, problems)) sets.push_back(std::move(*elements));
  }
  return sets;
}

}  // namespace aimchart::catalogue
