// What the page does with the checker's findings once the report is shown:
// each one, in the report or among the notes, leads to its lines (all of
// them highlighted, and each choice of it steps on to the next), opens its
// explanation, and offers its fixes. The editor marks the notes' lines.
(function (ns) {
  "use strict";

  const kListedNotes = 500;

  function bands(container, kind, lines) {
    const holder = container.querySelector(".file-lines");
    const numbers = holder.querySelector(".numbers");
    for (const old of holder.querySelectorAll(`.line-mark.${kind}`)) old.remove();
    const rows = Number(container.dataset.lines);
    // The line a fix is about to change is drawn over all; the others under the current line.
    const before = kind === "fixing" ? numbers : holder.querySelector(".line-mark.current") ?? numbers;
    for (const number of lines) {
      if (number < 1 || number > rows) continue;
      const band = container.ownerDocument.createElement("div");
      band.className = `line-mark ${kind}`;
      band.dataset.fileLine = String(number);
      band.style.setProperty("--line", String(number));
      before.before(band);
    }
  }

  // parts: { report, notes (the list), notesSection, explanation, container
  // (#file-view), view (the file view) }; actions: { status(text),
  // fileName(), applyFix(fix, its button) }.
  function create(parts, actions) {
    const { report, notes, notesSection, explanation, container, view } = parts;
    // Built when first asked for: a report may hold a million findings, of
    // which a modder opens a few.
    let entries = [];
    let entryOf = () => undefined;
    let findingsNow = [];
    let firstNote = 0;  // the notes come after the errors and warnings
    let stepped = { index: -1, at: 0 };

    // The checker's result for the file as it is now; file: the edited file
    // it was made from; decode: its bytes to text as the report shows them;
    // opened: the file is new here, so an explanation of the one before
    // goes. Returns the lines noted.
    function update(result, file, decode, catalogue, opened) {
      const byCode = new Map(catalogue.map((entry) => [entry.code, entry]));
      const { findings } = result;
      entries = new Array(findings.length);
      entryOf = (index) => {
        const finding = findings[index];
        if (!finding) return undefined;
        if (!entries[index]) {
          const message = decode(finding.message);
          const suggestion = decode(finding.suggestion);
          // The checker's fixes, placed in the editor's text, which they
          // compare and write as the editor shows it.
          const fixes = finding.fixes.map((fix) => ns.fixes.forEditor(fix, file.encoding))
            .filter((fix) => fix !== null).map((fix) => ({ ...fix, code: finding.code }));
          entries[index] = { index, finding, entry: byCode.get(finding.code), message, suggestion, fixes };
        }
        return entries[index];
      };
      // The notes come after the errors and warnings. A file may hold a
      // hundred thousand of them; the first kListedNotes are listed and
      // marked in the editor, and the rest counted.
      findingsNow = findings;
      firstNote = findings.length;
      while (firstNote > 0 && findings[firstNote - 1].severity === "note") firstNote -= 1;
      const noteEntries = [];
      for (let i = firstNote; i < findings.length && noteEntries.length < kListedNotes; i += 1) {
        noteEntries.push(entryOf(i));
      }
      ns.notesView.renderNotes(notes, noteEntries, findings.length - firstNote);
      notesSection.hidden = noteEntries.length === 0;
      const noted = new Set(noteEntries.flatMap((e) => e.finding.lines));
      bands(container, "note", [...noted]);
      view.showNotes(noted);
      bands(container, "chosen", []);
      bands(container, "fixing", []);
      stepped = { index: -1, at: 0 };
      if (opened) ns.explanationView.hide(explanation);
      else if (!explanation.hidden) reopen(findings);
      return noted;
    }

    // The explanation open before a check, for the same finding after it:
    // one of the same id on the same lines, or else the first of that id.
    function reopen(findings) {
      if (explanation.dataset.state === "gone") return;
      const code = explanation.dataset.code;
      const old = explanation.dataset.lines ?? "";
      const same = [];
      findings.forEach((finding, index) => { if (finding.code === code) same.push(index); });
      const index = same.find((i) => findings[i].lines.join(" ") === old) ?? same[0];
      const entry = index === undefined ? undefined : entryOf(index);
      if (entry) explain(entry.index, { scroll: false });
      else ns.explanationView.showGone(explanation, code);
    }

    // The notes on a finding's lines, which tell what the checker read there
    // instead (a misspelt cFamily for the missing cFamily): the explanation
    // names them and offers their fixes. None for a note itself.
    function notesOn(entry) {
      if (entry.finding.severity === "note") return [];
      const lines = new Set(entry.finding.lines);
      const found = [];
      for (let i = firstNote; i < entries.length; i += 1) {
        if (lines.has(findingsNow[i].lines[0])) found.push(entryOf(i));
      }
      return found;
    }

    function explain(index, { scroll = true } = {}) {
      const entry = entryOf(index);
      if (!entry) return;
      ns.explanationView.show(explanation, { ...entry, notes: notesOn(entry) });
      explanation.dataset.lines = entry.finding.lines.join(" ");
      if (scroll) explanation.scrollIntoView({ block: "nearest", behavior: "instant" });
    }

    // Highlights every line of the finding and shows the next one of them:
    // the first choice shows the line the report links to, each further
    // choice of the same finding the line after.
    function step(index, firstLine) {
      const entry = entryOf(index);
      if (!entry || entry.finding.lines.length === 0) return;
      const { lines, severity } = entry.finding;
      if (stepped.index === index) {
        stepped.at = (stepped.at + 1) % lines.length;
      } else {
        stepped = { index, at: Math.max(0, lines.indexOf(firstLine)) };
      }
      bands(container, "chosen", lines);
      const number = lines[stepped.at];
      if (!view.goToLine(number)) {
        actions.status(`The file has no line ${number}.`);
        return;
      }
      // Of a finding about more lines than it holds, the first are stepped through.
      const total = entry.finding.lineTotal;
      const counted = total > lines.length
        ? `first ${lines.length.toLocaleString("en")} of its ${total.toLocaleString("en")}` : `${lines.length}`;
      const of = lines.length > 1
        ? `: ${stepped.at + 1} of the ${counted} lines of this ${severity}; choose it again for the next.` : ".";
      actions.status(`Line ${number} of ${actions.fileName()} is highlighted${of}`);
    }

    function onClick(event) {
      const target = event.target;
      const fix = target.closest("[data-fix]");
      if (fix) {
        const entry = entryOf(Number(fix.dataset.index));
        const chosen = entry?.fixes[Number(fix.dataset.fixIndex)];
        if (chosen) actions.applyFix(chosen, fix);
        return;
      }
      const explainer = target.closest("[data-explain]");
      if (explainer) {
        explain(Number(explainer.dataset.explain));
        return;
      }
      if (target.closest("[data-close]")) {
        ns.explanationView.hide(explanation);
        return;
      }
      const shower = target.closest("[data-show-lines]");
      if (shower) {
        step(Number(shower.dataset.showLines), -1);
        return;
      }
      const link = target.closest("a");
      const holder = link?.closest("[data-index]");
      if (!link || !holder) return;
      event.preventDefault();
      // The line a finding printed at a line links to, from its text's link or the one beside it.
      const atLine = link.dataset.line ?? holder.querySelector("a[data-line]")?.dataset.line;
      step(Number(holder.dataset.index), atLine ? Number(atLine) : -1);
      // A report scrolled sideways to reach the link goes back to the start of its lines.
      if (report.contains(link)) report.scrollLeft = 0;
    }

    // A fix about to be made shows the line it changes.
    function onPoint(event) {
      const fix = event.type === "pointerout" || event.type === "focusout" ? null : event.target.closest("[data-fix]");
      bands(container, "fixing", fix ? [Number(fix.dataset.line)] : []);
    }

    for (const part of [report, notes, explanation]) {
      part.addEventListener("click", onClick);
      for (const type of ["pointerover", "pointerout", "focusin", "focusout"]) part.addEventListener(type, onPoint);
    }
    return { update };
  }

  ns.findingLinks = { create };
})((globalThis.AnimalCheck ??= {}));
