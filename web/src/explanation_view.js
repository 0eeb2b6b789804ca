// The explanation of one finding, shown beside the report in #explanation:
// its id and kind, its message and lines, the fixes the page can make for
// it, then from the checker's catalogue what it means, why it matters and
// how to mend it, with an example. Each text of the
// catalogue stands in an element of its own (data-field), shown only when
// the catalogue has something to say.
(function (ns) {
  "use strict";

  const kHeadings = [["meaning", "What it means"], ["why", "Why it matters"], ["fix", "How to mend it"]];

  function element(document, tag, className, text) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  // A fix's button and what it does to its lines, the characters that show
  // nothing or reorder text shown as the report shows them (the fix's texts
  // are the editor's, which holds stand-ins for them).
  function fixControl(document, fix, index, fixIndex) {
    const item = element(document, "div", "fix");
    const button = element(document, "button", "button fix-button");
    ns.visibleText.appendVisible(button, ns.textCodec.realText(fix.label));
    button.type = "button";
    button.dataset.fix = fix.code;
    button.dataset.index = String(index);
    button.dataset.fixIndex = String(fixIndex);
    button.dataset.line = String(fix.line);
    const preview = element(document, "span", "fix-preview");
    fix.lines.forEach(({ line, before, after }, i) => {
      preview.append(`${i > 0 ? "; " : ""}line ${line}: `);
      const was = element(document, "del");
      ns.visibleText.appendVisible(was, ns.textCodec.realText(before));
      preview.append(was, " \u2192 ");
      if (after === null) {
        preview.append(element(document, "em", "", "removed"));
      } else {
        const becomes = element(document, "ins");
        ns.visibleText.appendVisible(becomes, ns.textCodec.realText(after));
        preview.append(becomes);
      }
    });
    item.append(button, preview);
    return item;
  }

  // The fixes of a finding, for a list of its own (the notes use them too).
  // The control that opens the explanation of finding index (of id code);
  // it holds no text, so the report's text stays exactly the report's.
  function explainButton(document, index, code) {
    const explain = document.createElement("button");
    explain.type = "button";
    explain.className = "explain";
    explain.dataset.explain = String(index);
    explain.setAttribute("aria-label", `Explain ${code}`);
    explain.title = "What this means, and how to mend it";
    return explain;
  }

  function fixControls(document, fixes, index) {
    const list = element(document, "div", "fixes");
    fixes.forEach((fix, fixIndex) => list.append(fixControl(document, fix, index, fixIndex)));
    return list;
  }

  // The notes on the finding's lines, each named with its line (a link to
  // it) and message, and offering its fixes.
  function noteControls(document, notes) {
    return notes.map((note) => {
      const item = element(document, "div", "explanation-note");
      item.dataset.relatedNote = String(note.index);
      const said = element(document, "p", "explanation-note-text");
      const line = element(document, "button", "link-button", `line ${note.finding.lines[0]}`);
      line.type = "button";
      line.dataset.showLines = String(note.index);
      const text = element(document, "span", "explanation-note-message");
      ns.visibleText.appendVisible(text, note.message);
      said.append("The note on ", line, " tells what the checker read there: ", text);
      item.append(said);
      if (note.fixes.length > 0) item.append(fixControls(document, note.fixes, note.index));
      return item;
    });
  }

  // shown: { index, finding, entry (the catalogue's), message, suggestion
  // (texts), fixes, notes (those on its lines, as shown is) }. Opens the
  // panel on it.
  function show(panel, shown) {
    const document = panel.ownerDocument;
    const { index, finding, entry, message, suggestion, fixes, notes = [] } = shown;
    panel.dataset.code = finding.code;
    panel.dataset.index = String(index);
    delete panel.dataset.state;
    const head = element(document, "div", "explanation-head");
    head.append(element(document, "span", `explanation-kind ${finding.severity}`, finding.severity),
                element(document, "code", "explanation-code", finding.code));
    head.lastChild.dataset.field = "code";
    const close = element(document, "button", "explanation-close");
    close.type = "button";
    close.dataset.close = "";
    close.setAttribute("aria-label", "Close the explanation");
    close.textContent = "\u00d7";
    head.append(close);
    const title = element(document, "h3", "explanation-title", entry.title);
    title.dataset.field = "title";
    title.hidden = entry.title === "";
    const said = element(document, "p", "explanation-message");
    said.dataset.field = "message";
    ns.visibleText.appendVisible(said, message);
    if (suggestion) {
      said.append(" ");
      said.append(element(document, "span", "explanation-suggestion", `Suggestion: ${suggestion}`));
    }
    const where = element(document, "p", "explanation-lines");
    if (finding.lines.length > 0) {
      const link = element(document, "button", "link-button", `Show ${ns.reportView.whereOf(finding)}`);
      link.type = "button";
      link.dataset.showLines = String(index);
      where.append(link);
    } else {
      where.textContent = "It is about the file as a whole, not a line of it.";
    }
    const texts = element(document, "dl", "explanation-texts");
    for (const [field, heading] of kHeadings) {
      const term = element(document, "dt", "", heading);
      const text = element(document, "dd", "", entry[field]);
      text.dataset.field = field;
      term.hidden = text.hidden = entry[field] === "";
      texts.append(term, text);
    }
    const example = element(document, "div", "explanation-example");
    for (const [field, heading] of [["before", "Before"], ["after", "After"]]) {
      const figure = element(document, "figure");
      const code = element(document, "pre", "", entry[field]);
      code.dataset.field = field;
      figure.append(element(document, "figcaption", "", heading), code);
      example.append(figure);
    }
    example.hidden = entry.before === "" && entry.after === "";
    const nothing = element(document, "p", "explanation-none",
                            "The checker's catalogue has no explanation for this finding yet.");
    nothing.hidden = kHeadings.some(([field]) => entry[field] !== "") || !example.hidden;
    const noted = noteControls(document, notes);
    const noteFixes = notes.some((note) => note.fixes.length > 0);
    const mend = fixes.length > 0 ? fixControls(document, fixes, index)
      : noteFixes ? "" : element(document, "p", "explanation-nofix",
                                 "The page has no fix for this one: the mend needs a choice only you can make.");
    // The fix first: it is what most come for, and the texts can be long;
    // a note on its lines before that, as it is most likely the cause.
    panel.replaceChildren(head, title, said, where, ...noted, mend, texts, example, nothing);
    panel.hidden = false;
  }

  // After a re-check that no longer finds what the panel explained.
  function showGone(panel, code) {
    const document = panel.ownerDocument;
    panel.dataset.state = "gone";
    const head = element(document, "div", "explanation-head");
    const codeText = element(document, "code", "explanation-code", code);
    codeText.dataset.field = "code";
    const close = element(document, "button", "explanation-close", "\u00d7");
    close.type = "button";
    close.dataset.close = "";
    close.setAttribute("aria-label", "Close the explanation");
    head.append(codeText, close);
    panel.replaceChildren(head, element(document, "p", "explanation-gone", `Checked again: the file no longer draws ${code}.`));
  }

  function hide(panel) {
    panel.hidden = true;
    panel.replaceChildren();
    delete panel.dataset.code;
    delete panel.dataset.index;
  }

  ns.explanationView = { show, showGone, hide, fixControls, explainButton };
})((globalThis.AnimalCheck ??= {}));
