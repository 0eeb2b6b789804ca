// Puts text into the page with its control characters made visible.
//
// A NUL, a lone carriage return or a C1 control in a file shows nothing on
// screen, yet it is often the very thing a warning is about; a
// right-to-left override shows nothing either, and reorders what follows
// it (a name "evil\u202etxt.uca" reads "evilacu.txt"). Each one is wrapped
// in an element whose real character stays in the text (copying and
// textContent keep it) while a symbol stands in for it on screen, and
// which the style isolates, so that it reorders nothing.
(function (ns) {
  "use strict";

  const controls = /[\u0000-\u0008\u000b-\u001f\u007f-\u009f\u061c\u200b\u200e\u200f\u202a-\u202e\u2060-\u2064\u2066-\u2069\ufeff]/g;

  // The invisible characters that order or join text, by their short names.
  const formatNames = new Map([
    [0x061c, "ALM"], [0x200b, "ZWSP"], [0x200e, "LRM"], [0x200f, "RLM"], [0x202a, "LRE"], [0x202b, "RLE"],
    [0x202c, "PDF"], [0x202d, "LRO"], [0x202e, "RLO"], [0x2060, "WJ"], [0x2066, "LRI"], [0x2067, "RLI"],
    [0x2068, "FSI"], [0x2069, "PDI"], [0xfeff, "BOM"],
  ]);

  function glyphOf(character) {
    const code = character.charCodeAt(0);
    if (code < 0x20 || code === 0x7f) return ns.textCodec.toPicture(character);
    return formatNames.get(code) ?? "<" + code.toString(16).toUpperCase().padStart(2, "0") + ">";
  }

  function describe(character) {
    const code = character.charCodeAt(0);
    return "character " + code.toString(16).toUpperCase().padStart(code > 0xff ? 4 : 2, "0") + " (hex)";
  }

  // Appends text to parent; returns how many control characters it held.
  function appendVisible(parent, text) {
    let shown = 0;
    let count = 0;
    const document = parent.ownerDocument;
    for (const match of text.matchAll(controls)) {
      if (match.index > shown) parent.append(text.slice(shown, match.index));
      const mark = document.createElement("span");
      mark.className = "control";
      mark.dataset.glyph = glyphOf(match[0]);
      mark.title = describe(match[0]);
      mark.textContent = match[0];
      parent.append(mark);
      shown = match.index + 1;
      count += 1;
    }
    if (shown < text.length) parent.append(text.slice(shown));
    return count;
  }

  // For plain text (a dialog): each such character written as <RLO>, <␀>.
  const plainVisible = (text) => text.replace(controls, (c) => `<${glyphOf(c)}>`);

  ns.visibleText = { appendVisible, glyphOf, plainVisible };
})((globalThis.AnimalCheck ??= {}));
