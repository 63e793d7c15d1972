#include "csv/csv_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace aimchart::csv {
namespace {

// What a reader yields, one entry a step: "L1-1 a|b" for a record of fields
// a and b on line 1, "E3 what" for an error on line 3.
std::vector<std::string> steps(CsvReader& reader) {
  std::vector<std::string> out;
  CsvRecord record;
  for (CsvStep step = reader.next(record); step.status != CsvStatus::End;
       step = reader.next(record)) {
    if (step.status == CsvStatus::Error) {
      out.push_back("E" + std::to_string(step.line) + " " + step.what);
      continue;
    }
    std::string text =
        "L" + std::to_string(record.firstLine) + "-" + std::to_string(record.lastLine) + " ";
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
      text += (i == 0 ? "" : "|") + record.fields[i];
    }
    out.push_back(text);
  }
  return out;
}

std::vector<std::string> steps(std::string_view text, CsvLimits limits = {}) {
  CsvReader reader(text, limits);
  return steps(reader);
}

struct Case {
  const char* title;
  std::string input;
  std::vector<std::string> expected;
};

TEST(CsvReader, RecordsFieldsAndLines) {
  const Case cases[] = {
      {"plain LF", "a,b\nc,d\n", {"L1-1 a|b", "L2-2 c|d"}},
      {"CR LF and no final line end", "a,b\r\nc,d", {"L1-1 a|b", "L2-2 c|d"}},
      {"lone CR", "a\rb\r", {"L1-1 a", "L2-2 b"}},
      {"empty fields", ",,\n", {"L1-1 ||"}},
      {"blank line is one empty field", "a\n\nb\n", {"L1-1 a", "L2-2 ", "L3-3 b"}},
      {"quoted comma", "\"Astra, 1KR\",19.2E\n", {"L1-1 Astra, 1KR|19.2E"}},
      {"doubled quote", "\"say \"\"hi\"\"\",x\n", {"L1-1 say \"hi\"|x"}},
      {"empty quoted field", "\"\",x\n", {"L1-1 |x"}},
      {"line end inside quotes", "\"two\r\nlines\",x\ny\n", {"L1-2 two\nlines|x", "L3-3 y"}},
      {"blanks are kept", " a , b \n", {"L1-1  a | b "}},
      {"empty input", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(steps(c.input), c.expected);
  }
}

TEST(CsvReader, ErrorsNameTheLineAndTheReadingGoesOn) {
  const Case cases[] = {
      {"NUL byte",
       std::string("a,b\nc,\0d\ne\n", 11),
       {"L1-1 a|b", "E2 a NUL byte in the line", "L3-3 e"}},
      {"NUL inside quotes",
       std::string("\"c\0\"\ne\n", 7),
       {"E1 a NUL byte in the line", "L2-2 e"}},
      {"unterminated quote runs to the end",
       "a\n\"open,\nmore\n",
       {"L1-1 a", "E2 a quoted field is not closed before the end"}},
      {"character after the closing quote",
       "\"a\"b,c\nd\n",
       {"E1 a character after the closing quote of a field", "L2-2 d"}},
      {"quote inside an unquoted field",
       "ab\"c\nd\n",
       {"E1 a quote inside a field that does not start with one", "L2-2 d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(steps(c.input), c.expected);
  }
}

TEST(CsvReader, LinesAndRecordsAreBounded) {
  CsvLimits limits;
  limits.maxLineBytes = 8;
  limits.maxRecordBytes = 12;
  EXPECT_EQ(
      steps("12345678\n123456789,x\nok\n", limits),
      (std::vector<std::string>{"L1-1 12345678", "E2 the line is longer than 8 bytes", "L3-3 ok"}));
  // A quoted field over several short lines still counts for the record.
  EXPECT_EQ(steps("\"1234567\n1234567\n1\"\nok\n", limits),
            (std::vector<std::string>{"E3 the record is longer than 12 bytes", "L4-4 ok"}));
}

// A stream is read in blocks: records that straddle a block give the same
// fields and lines as from one buffer.
TEST(CsvReader, StreamGivesTheSameRecordsAsABuffer) {
  std::string text;
  for (int i = 0; i < 3000; ++i) {
    text += "\"name " + std::to_string(i) + ", \"\"quoted\"\"\r\nsecond line\"," +
            std::to_string(i) + "W\r\n";
  }
  std::istringstream stream(text);
  CsvReader fromStream(stream);
  const std::vector<std::string> streamed = steps(fromStream);
  ASSERT_EQ(streamed.size(), 3000u);
  EXPECT_EQ(streamed, steps(text));
  EXPECT_EQ(streamed.back(), "L5999-6000 name 2999, \"quoted\"\nsecond line|2999W");
}

}  // namespace
}  // namespace aimchart::csv
