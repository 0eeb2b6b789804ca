/*
 * Runs the message framing over text held in memory, so no pipe or client is needed. TextSource
 * hands a string to a MessageReader in pieces, and readAll turns what comes out into a list of
 * strings that the table of cases can be compared with. The other tests call the reader,
 * replaceLoneSurrogates and writeMessage directly and compare exact bytes.
 */
#include "lint/lsp_transport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temp_stream.h"

namespace {

// Bytes handed out at most step at a time, as a pipe may hand them out.
class TextSource : public ByteSource {
 public:
  TextSource(std::string text, std::size_t step) : text_(std::move(text)), step_(step) {}
  std::ptrdiff_t read(char* bytes, std::size_t size) override {
    // At the end of the text the last term is 0, so the count is 0, which is how a ByteSource
    // reports its end. With 10 bytes left and a step of 3, the reads give 3, 3, 3, 1 and then 0.
    const std::size_t count = std::min({size, step_, text_.size() - at_});
    std::copy_n(text_.data() + at_, count, bytes);
    at_ += count;
    return static_cast<std::ptrdiff_t>(count);
  }

 private:
  std::string text_;
  std::size_t step_;
  std::size_t at_ = 0;
};

// The length counts the bytes of body alone, without the empty line before it: "[]" is sent with a
// length of 2.
std::string framed(const std::string& body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// What the reader makes of input: a message's body, or "?" for a header it
// could not read.
std::vector<std::string> readAll(const std::string& input, std::size_t step) {
  TextSource source(input, step);
  MessageReader reader(source);
  std::vector<std::string> read;
  std::string body;
  std::string problem;
  // A bad header does not stop the loop, so the list also shows whether the reader finds the next
  // good message. Only End leaves it.
  for (;;) {
    const FrameStatus status = reader.next(body, problem);
    if (status == FrameStatus::End) return read;
    read.push_back(status == FrameStatus::Message ? body : "?");
  }
}

struct FrameCase {
  const char* note;
  std::string input;
  // Empty when the input yields no message and no bad header, as for a body that promises 10 bytes
  // and has 2: that counts as the end, not as "?".
  std::vector<std::string> read;
};

const FrameCase kFrameCases[] = {
    {"two messages back to back", framed("{\"a\":1}") + framed("[]"), {"{\"a\":1}", "[]"}},
    {"other headers, any case, and blank lines between messages",
     "\r\ncontent-type: application/vscode-jsonrpc; charset=utf-8\r\nCONTENT-LENGTH:  2 \r\n\r\n{}\r\n" + framed("[]"),
     {"{}", "[]"}},
    {"a header line without ':' is passed over up to the next message",
     "Content-Length 7\r\n\r\n{\"a\":1}" + framed("[]"),
     {"?", "[]"}},
    {"a length that is no number", "Content-Length: 7x\r\n\r\n{\"a\":1}" + framed("[]"), {"?", "[]"}},
    {"no length at all", "Content-Type: x\r\n\r\n{\"a\":1}" + framed("[]"), {"?", "[]"}},
    {"a body cut short by the end of the input", "Content-Length: 10\r\n\r\n{}", {}},
    {"a message longer than the server reads is passed over",
     "Content-Length: " + std::to_string(kMaxMessageBytes + 1) + "\r\n\r\n",
     {"?"}},
};

TEST(MessageReader, FramesMessagesAndReadsOnAfterABadHeader) {
  for (const FrameCase& c : kFrameCases) {
    // One byte a read splits every header, line break and body; three bytes make the reads
    // straddle those borders; the last step is larger than any input here, so the source sets no
    // smaller limit. The result must not depend on the step.
    for (const std::size_t step : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 20}) {
      EXPECT_EQ(readAll(c.input, step), c.read) << c.note << ", " << step << " bytes a read";
    }
  }
}

TEST(MessageReader, KnowsWhenTheNextMessageIsReadAlready) {
  // The source offers both messages in one read, so the second can already be in the reader's
  // buffer when the first is returned.
  TextSource source(framed("{}") + framed("[]"), 1 << 20);
  MessageReader reader(source);
  std::string body;
  std::string problem;
  ASSERT_EQ(reader.next(body, problem), FrameStatus::Message);
  EXPECT_TRUE(reader.holdsBytes());
  ASSERT_EQ(reader.next(body, problem), FrameStatus::Message);
  EXPECT_FALSE(reader.holdsBytes());
}

TEST(ReplaceLoneSurrogates, OnlyHalvesWithoutTheirOtherHalfBecomeTheReplacementCharacter) {
  const struct {
    std::string json;
    std::string replaced;
  } cases[] = {
      {R"(["\ud83d\ude00"])", R"(["\ud83d\ude00"])"},      // a whole pair stays
      {R"(["a\ud83d"])", R"(["a\ufffd"])"},                // a first half alone
      {R"(["\uDE00b"])", R"(["\ufffdb"])"},                // a second half alone
      {R"(["\ud83d\u0041"])", R"(["\ufffd\u0041"])"},      // a first half before no second
      {R"(["\\ud83d"])", R"(["\\ud83d"])"},                // an escaped backslash, then letters
      {R"(["\u00e9\"\ud800"])", R"(["\u00e9\"\ufffd"])"},  // after other escapes
  };
  for (const auto& c : cases) {
    std::string json = c.json;
    // Works in place, hence the copy: the case's own text is still needed for the failure message.
    replaceLoneSurrogates(json);
    EXPECT_EQ(json, c.replaced) << c.json;
    // The parser refuses a lone surrogate escape; with false as its third argument it reports that
    // by a discarded value instead of an exception.
    EXPECT_FALSE(nlohmann::json::parse(json, nullptr, false).is_discarded()) << c.json;
  }
}

TEST(WriteMessage, WritesTheHeaderThenTheBody) {
  TempStream out;
  ASSERT_TRUE(writeMessage(out.get(), {{"id", 1}}));
  // The body is written without spaces, and its 8 bytes are the length in the header.
  EXPECT_EQ(out.contents(), "Content-Length: 8\r\n\r\n{\"id\":1}");
}

}  // namespace
