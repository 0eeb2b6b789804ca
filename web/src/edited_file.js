// An animal file as the editor holds it: its lines, each with its own bytes
// and its own ending, so that what the user did not touch is written back
// exactly as it was read.
//
// Lines are split at each line feed, as the checker and an editor count
// them; a carriage return before the line feed is part of the ending (CR LF),
// any other one is part of the line's text. The text after the last line
// feed is the last line, with no ending, even when it is empty: the editor
// shows that empty row too, and the file ends with a line ending exactly
// when the editor's text ends with a line break.
(function (ns) {
  "use strict";

  const LF = Uint8Array.of(10);
  const CRLF = Uint8Array.of(13, 10);
  const NONE = new Uint8Array(0);

  // { encoding, lines: [{ text, bytes, ending }], newLine, holdsPictures }
  function openFile(bytes) {
    const encoding = ns.decoding.encodingOf(bytes);
    const decode = ns.textCodec.decoder(encoding);
    const lines = [];
    let start = 0;
    let crlf = 0;
    for (let end = bytes.indexOf(10); end !== -1; end = bytes.indexOf(10, start)) {
      const hasCr = end > start && bytes[end - 1] === 13;
      if (hasCr) crlf += 1;
      const body = bytes.subarray(start, hasCr ? end - 1 : end);
      lines.push({ text: decode(body), bytes: body, ending: hasCr ? CRLF : LF });
      start = end + 1;
    }
    const last = bytes.subarray(start);
    lines.push({ text: decode(last), bytes: last, ending: NONE });
    const endings = lines.length - 1;
    // New lines take the ending most of the file's lines have; a file of
    // one line has none to go by and gets CR LF, as Windows editors write.
    const newLine = endings === 0 ? CRLF : crlf * 2 > endings ? CRLF : LF;
    return { encoding, lines, newLine, holdsPictures: encoding === "utf-8" && ns.textCodec.holdsPictures(bytes) };
  }

  const textOf = (file) => file.lines.map((line) => line.text).join("\n");

  // The file after the editor's text became text. Lines are matched from
  // both ends; the lines between are paired in order, each new one taking
  // the ending of the old one in its place, and those beyond the old ones
  // taking the file's usual ending. A line whose text is unchanged keeps
  // its bytes. Returns { file } or { refused: character, line: number }.
  function edit(file, text) {
    const texts = text.split("\n");
    const old = file.lines;
    let head = 0;
    while (head < texts.length && head < old.length && texts[head] === old[head].text) head += 1;
    let tail = 0;
    while (tail < texts.length - head && tail < old.length - head &&
           texts[texts.length - 1 - tail] === old[old.length - 1 - tail].text) tail += 1;
    const encode = ns.textCodec.encoder(file.encoding);
    const lines = [];
    for (let i = 0; i < texts.length; i += 1) {
      let was = null;
      if (i < head) was = old[i];
      else if (i >= texts.length - tail) was = old[old.length - texts.length + i];
      else if (i < old.length - tail) was = old[i];
      const isLast = i === texts.length - 1;
      let ending = was && was.ending.length > 0 ? was.ending : file.newLine;
      if (isLast) ending = NONE;
      if (was && was.text === texts[i]) {
        lines.push({ text: was.text, bytes: was.bytes, ending });
        continue;
      }
      const bytes = encode(texts[i]);
      if (bytes === null) return { refused: ns.textCodec.refusedIn(texts[i], file.encoding), line: i + 1 };
      lines.push({ text: texts[i], bytes, ending });
    }
    return { file: { ...file, lines } };
  }

  function bytesOf(file) {
    let size = 0;
    for (const line of file.lines) size += line.bytes.length + line.ending.length;
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const line of file.lines) {
      bytes.set(line.bytes, at);
      bytes.set(line.ending, at + line.bytes.length);
      at += line.bytes.length + line.ending.length;
    }
    return bytes;
  }

  ns.editedFile = { openFile, textOf, edit, bytesOf };
})((globalThis.AnimalCheck ??= {}));
