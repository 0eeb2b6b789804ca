// Turns one line of an animal file into the text the editor shows, and an
// edited line back into bytes of the file's own encoding.
//
// A text area turns a carriage return into a line break and shows a NUL or
// another control character as nothing, so each of them is shown as its
// symbol from the Control Pictures block and written back as its byte. The
// line feed is never in a line, and a tab shows as a tab.
//
// A C1 control shows nothing either, and a character that orders text (a
// right-to-left override) reorders the line around it, so that the editor
// would show a line other than the one the checker reads. Each of those is
// shown as a stand-in of its own from the Private Use Area, which the file
// view marks (file_view.js) and which is written back as the character it
// stands for.
//
// The browser's encoder writes only UTF-8, so Windows-1252 is written with a
// table of its own for 0x80 to 0x9F. The browser's decoder maps the five
// bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the
// characters of the same number, so the table takes those back too and every
// byte survives a round trip.
(function (ns) {
  "use strict";

  const kPictures = 0x2400;
  const kDeletePicture = 0x2421;
  const controls = /[\u0000-\u0008\u000b-\u001f\u007f]/g;
  const pictures = /[\u2400-\u2408\u240b-\u241f\u2421]/g;

  // The characters shown by stand-ins, and the first stand-in: the i-th
  // character's is kStandIns + i.
  const hiddenCodes = [
    ...Array.from({ length: 32 }, (_, i) => 0x80 + i), 0x061c, 0x200b, 0x200e, 0x200f,
    0x202a, 0x202b, 0x202c, 0x202d, 0x202e, 0x2060, 0x2061, 0x2062, 0x2063, 0x2064, 0x2066, 0x2067, 0x2068, 0x2069,
  ];
  const kStandIns = 0xe000;
  const hidden = /[\u0080-\u009f\u061c\u200b\u200e\u200f\u202a-\u202e\u2060-\u2064\u2066-\u2069]/g;
  const standIns = new RegExp(`[\\u${kStandIns.toString(16)}-\\u${(kStandIns + hiddenCodes.length - 1).toString(16)}]`, "g");
  const standInOf = new Map(hiddenCodes.map((code, i) => [String.fromCharCode(code), String.fromCharCode(kStandIns + i)]));
  const toStandIn = (c) => standInOf.get(c);
  const fromStandIn = (c) => String.fromCharCode(hiddenCodes[c.charCodeAt(0) - kStandIns]);
  // The editor's text with each stand-in back as the character it stands
  // for, as the report shows text (and visible_text.js marks it).
  const realText = (text) => text.replace(standIns, fromStandIn);

  // The symbol of a C0 control or DEL in the Control Pictures block.
  const toPicture = (c) => String.fromCharCode(c === "\u007f" ? kDeletePicture : kPictures + c.charCodeAt(0));
  const fromPicture = (p) => (p.charCodeAt(0) === kDeletePicture ? "\u007f" : String.fromCharCode(p.charCodeAt(0) - kPictures));

  // Windows-1252 0x80..0x9F, as the WHATWG encoding standard maps them.
  const high1252 = [
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008d, 0x017d, 0x008f,
    0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
  ];
  const byteOf1252 = new Map(high1252.map((code, i) => [code, 0x80 + i]));

  // Decoded here rather than by the browser, so that the two directions
  // come from one table (and Node, which tests it, reads 0x80..0x9F as
  // Latin-1).
  function decode1252(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x2000) {
      const codes = Array.from(bytes.subarray(i, i + 0x2000), (b) => (b >= 0x80 && b < 0xa0 ? high1252[b - 0x80] : b));
      text += String.fromCharCode(...codes);
    }
    return text;
  }

  // Whether a UTF-8 file holds one of those symbols itself: the editor
  // cannot tell it from the control character it stands for, and writes
  // an edited line's symbol as the control character, so the page says so.
  // (A megabyte at a time: a large file is not held twice over as text.)
  function holdsPictures(bytes) {
    const decoder = new TextDecoder();
    const picture = new RegExp(`${pictures.source}|${standIns.source}`);
    for (let at = 0; at < bytes.length; at += 1 << 20) {
      if (picture.test(decoder.decode(bytes.subarray(at, at + (1 << 20)), { stream: true }))) return true;
    }
    return false;
  }

  // The length of the text bytes decode to in encoding, as the editor's
  // decoder gives it (each symbol and stand-in is one character for one),
  // a megabyte at a time: a line of 64 MiB is never held as text.
  function lengthOf(bytes, encoding) {
    if (encoding !== "utf-8") return bytes.length;
    const utf8 = new TextDecoder("utf-8", { ignoreBOM: true });
    let length = 0;
    for (let at = 0; at < bytes.length; at += 1 << 20) {
      length += utf8.decode(bytes.subarray(at, at + (1 << 20)), { stream: true }).length;
    }
    return length + utf8.decode().length;
  }

  function decoder(encoding) {
    const utf8 = new TextDecoder("utf-8", { ignoreBOM: true });
    const decode = encoding === "utf-8" ? (bytes) => utf8.decode(bytes) : decode1252;
    return (bytes) => decode(bytes).replace(/\r/g, "\u240d").replace(controls, toPicture).replace(hidden, toStandIn);
  }

  // The byte a character of the editor's text is written as in
  // Windows-1252, or -1 when it has none.
  function byte1252(code) {
    if (code >= kStandIns && code < kStandIns + hiddenCodes.length) return byte1252(hiddenCodes[code - kStandIns]);
    if (code >= 0x2400 && code <= 0x2421) {
      const real = code === kDeletePicture ? 0x7f : code - kPictures;
      if (real < 0x20 && real !== 0x09 && real !== 0x0a || real === 0x7f) return real;
    }
    if (code < 0x80 || (code >= 0xa0 && code <= 0xff)) return code;
    return byteOf1252.get(code) ?? -1;
  }

  // The first character of text that the encoding cannot hold, or null.
  function refusedIn(text, encoding) {
    if (encoding === "utf-8") {
      const lone = text.match(/[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/);
      return lone ? lone[0] : null;
    }
    for (const character of text) {
      if (character.length > 1 || byte1252(character.charCodeAt(0)) < 0) return character;
    }
    return null;
  }

  // The bytes of one line's text (no line feed in it); null when a
  // character cannot be written in the encoding (see refusedIn).
  function encoder(encoding) {
    if (encoding === "utf-8") {
      const encode = new TextEncoder();
      return (text) => (refusedIn(text, encoding) === null
        ? encode.encode(text.replace(pictures, fromPicture).replace(standIns, fromStandIn)) : null);
    }
    return (text) => {
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; i += 1) {
        const byte = byte1252(text.charCodeAt(i));
        if (byte < 0) return null;
        bytes[i] = byte;
      }
      return bytes;
    };
  }

  // "✓ (U+2713)" for a message about a character; one that shows nothing
  // or reorders text is written as its symbol ("<RLO> (U+202E)").
  function nameOf(character) {
    const real = realText(character);
    const code = real.codePointAt(0);
    return `${ns.visibleText.plainVisible(real)} (U+${code.toString(16).toUpperCase().padStart(4, "0")})`;
  }

  // The stand-ins in line text of the editor: [{ column (in the text), character }].
  function standInsIn(text) {
    return Array.from(text.matchAll(standIns), (match) => ({ column: match.index, character: fromStandIn(match[0]) }));
  }

  ns.textCodec = { high1252, decoder, lengthOf, encoder, refusedIn, holdsPictures, nameOf, toPicture, realText, standInsIn };
})((globalThis.AnimalCheck ??= {}));
