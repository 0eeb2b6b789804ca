#include "base/check_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct NumberCase {
  const char* note;
  std::string text;
  int number;
};

// Every way a setting of at most 8 characters can begin, end or break off.
const NumberCase kNumberCases[] = {
    {"empty", "", 0},
    {"plain digits", "5200", 5200},
    {"the largest 8 characters hold", "99999999", 99999999},
    {"the smallest", "-9999999", -9999999},
    {"leading zeros", "00000042", 42},
    {"minus zero", "-0", 0},
    {"plus sign", "+17", 17},
    {"sign alone", "-", 0},
    {"plus alone", "+", 0},
    {"two signs", "--5", 0},
    {"plus then minus", "+-5", 0},
    {"minus then plus", "-+5", 0},
    {"digits stop at a letter", "12x34", 12},
    {"a letter first", "x12", 0},
    {"a decimal point", "100.0", 100},
    {"no hex", "0x1A", 0},
    {"no exponent", "1e5", 1},
    {"white space the tokenizer keeps is skipped", "\v\f\r-12", -12},
    {"a carriage return after the digits", "5\r", 5},
    {"blank between sign and digits", "- 5", 0},
    {"white space between sign and digits", "-\v5", 0},
    {"space and tab are skipped too", " \t 7", 7},
    {"a line feed is white space", "\n9", 9},
    {"a byte from 128 up is not white space",
     "\xa0"
     "5",
     0},
    {"a byte from 128 up ends the digits",
     "5\xa0"
     "5",
     5},
    {"control characters beside the white space are not",
     "\x08"
     "5\x0e",
     0},
    {"white space only", "\v\v\v\v\v\v\v\v", 0},
    {"seven blanks and a digit", "\f\f\f\f\f\f\f8", 8},
    {"a NUL ends the text",
     std::string("12\0"
                 "34",
                 5),
     12},
};

TEST(NumberOf, ReadsSettingsAsAtoiDoes) {
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(c.note);
    const SettingText text(c.text);
    EXPECT_EQ(numberOf(text), c.number);
    EXPECT_EQ(numberOf(text), std::atoi(text.c_str()));
  }
}

// Every text of up to four characters drawn from the characters atoi treats
// differently, and their neighbours, at every position: white space, the
// bytes just outside it, signs, digits and their neighbours, letters, a high
// byte. Longer texts only repeat these cases.
TEST(NumberOf, AgreesWithAtoiOnEveryShortText) {
  const std::string alphabet = std::string(" \t\n\v\f\r\x08\x0e\x1f+-,./09:aZ\x80\xff", 21);
  for (std::size_t length = 0; length <= 4; ++length) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < length; ++i) count *= alphabet.size();
    for (std::size_t index = 0; index < count; ++index) {
      std::string text;
      for (std::size_t rest = index, i = 0; i < length; ++i, rest /= alphabet.size()) {
        text.push_back(alphabet[rest % alphabet.size()]);
      }
      const SettingText setting(text);
      ASSERT_EQ(numberOf(setting), std::atoi(setting.c_str())) << "on the text \"" << text << "\"";
    }
  }
}

}  // namespace
