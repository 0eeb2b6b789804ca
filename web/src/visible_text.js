// Puts text into the page with its control characters made visible.
//
// A NUL, a lone carriage return or a C1 control in a file shows nothing on
// screen, yet it is often the very thing a warning is about. Each one is
// wrapped in an element whose real character stays in the text (copying
// and textContent keep it) while a symbol stands in for it on screen.
(function (ns) {
  "use strict";

  const controls = /[\u0000-\u0008\u000b-\u001f\u007f-\u009f\ufeff]/g;

  function glyphOf(character) {
    const code = character.charCodeAt(0);
    if (code < 0x20) return String.fromCharCode(0x2400 + code);  // the Control Pictures block
    if (code === 0x7f) return "\u2421";
    if (code === 0xfeff) return "BOM";
    return "<" + code.toString(16).toUpperCase().padStart(2, "0") + ">";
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

  ns.visibleText = { appendVisible, glyphOf };
})((globalThis.AnimalCheck ??= {}));
