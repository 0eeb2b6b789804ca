// How the page turns the bytes of a report or an animal file into text.
//
// Modders' editors write UTF-8 or Windows-1252, so a text is read as UTF-8
// when it is valid UTF-8 and as Windows-1252 otherwise. A byte order mark is
// kept as a character: the text shown must be exactly the bytes' text.
(function (ns) {
  "use strict";

  // Checked a megabyte at a time, so that a large file is not held twice
  // over as text just to learn how to read it.
  function encodingOf(bytes) {
    const decoder = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true });
    try {
      for (let at = 0; at < bytes.length; at += 1 << 20) {
        decoder.decode(bytes.subarray(at, at + (1 << 20)), { stream: true });
      }
      decoder.decode();
      return "utf-8";
    } catch {
      return "windows-1252";
    }
  }

  // A decoder for one encoding; decoding a text line by line gives the
  // same characters as decoding it whole, as a line feed is one byte in both.
  function decoderFor(encoding) {
    const decoder = new TextDecoder(encoding, { ignoreBOM: true });
    return (bytes) => decoder.decode(bytes);
  }

  // The byte ranges of the lines of bytes, split after each line feed; the
  // line feed belongs to its line. A last line without one counts too.
  function lineRanges(bytes) {
    const ranges = [];
    let start = 0;
    for (let i = bytes.indexOf(10); i !== -1; i = bytes.indexOf(10, start)) {
      ranges.push([start, i + 1]);
      start = i + 1;
    }
    if (start < bytes.length) ranges.push([start, bytes.length]);
    return ranges;
  }

  const label = { "utf-8": "UTF-8", "windows-1252": "Windows-1252" };

  ns.decoding = { encodingOf, decoderFor, lineRanges, label };
})((globalThis.AnimalCheck ??= {}));
