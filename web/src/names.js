// File names in the page's messages and lists. A name is the user's, and
// may hold anything a file system allows: each one is isolated (<bdi>), so
// that a right-to-left name or an override in it cannot reorder the
// sentence around it, and its invisible characters are shown.
//
// A message is a string, or parts: strings and names, as said`Checked
// ${name(file.name)}.` writes them.
(function (ns) {
  "use strict";

  const name = (text) => ({ name: String(text) });

  function said(strings, ...values) {
    const parts = [];
    strings.forEach((text, i) => {
      parts.push(text);
      if (i < values.length) parts.push(typeof values[i] === "object" && values[i] !== null ? values[i] : String(values[i]));
    });
    return parts;
  }

  // "a, b and c" of names, as parts.
  function listOf(names) {
    const parts = [];
    names.forEach((text, i) => {
      if (i > 0) parts.push(", ");
      parts.push(name(text));
    });
    return parts;
  }

  function appendName(parent, text) {
    const isolate = parent.ownerDocument.createElement("bdi");
    isolate.className = "name";
    ns.visibleText.appendVisible(isolate, text);
    parent.append(isolate);
  }

  // element's content becomes the message (flattened: parts may nest).
  function fill(element, message) {
    element.replaceChildren();
    const put = (part) => {
      if (Array.isArray(part)) part.forEach(put);
      else if (typeof part === "string") element.append(part);
      else appendName(element, part.name);
    };
    put(message);
  }

  // A name in plain text (a dialog), isolated and its controls shown.
  const plainName = (text) => `\u2068${ns.visibleText.plainVisible(text)}\u2069`;

  ns.names = { name, said, listOf, fill, appendName, plainName };
})((globalThis.AnimalCheck ??= {}));
