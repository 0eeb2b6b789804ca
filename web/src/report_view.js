// Shows the report in #report: exactly its text, one element a line. Each
// error and warning the checker found is marked by its kind on its own
// report line, links to the lines of the file it is about, and offers its
// explanation; a line that only reads like one (a description or a name
// that begins "***** Error: ") is text like any other. The findings
// printed while a line of the file was read keep their link to that line
// (data-line).
(function (ns) {
  "use strict";

  const kShownLines = 4;  // line numbers a link names before "and N more"

  // Where a finding is: "line 5", "lines 9, 10", "lines 1, 2, 3, 4 and 6
  // more", counting all its lines, of which it holds the first.
  function whereOf({ lines, lineTotal }) {
    if (lineTotal === 1) return `line ${lines[0]}`;
    const shown = lines.slice(0, kShownLines).join(", ");
    const more = lineTotal - Math.min(kShownLines, lines.length);
    return `lines ${shown}${more > 0 ? ` and ${more.toLocaleString("en")} more` : ""}`;
  }

  // After a finding's text: where it links to, and its explain button.
  // They hold no text (the report's text stays the report's), and they keep
  // to the right edge of the view when the line runs past it, so that in a
  // narrow window each finding's link and button are in sight unscrolled.
  function findingTools(document, finding, index, href) {
    const tools = document.createElement("span");
    tools.className = "finding-tools";
    if (href) {
      // The pointer's way to the link; the keyboard's is the text's own link.
      const where = document.createElement("a");
      where.className = "where";
      where.href = href;
      where.dataset.where = whereOf(finding);
      where.title = `Show ${where.dataset.where} of the animal file`;
      where.tabIndex = -1;
      where.setAttribute("aria-hidden", "true");
      tools.append(where);
    }
    tools.append(ns.explanationView.explainButton(document, index, finding.code));
    return tools;
  }

  function findingLine(document, finding, index, atLine, body) {
    const line = document.createElement("span");
    line.className = `line ${finding.severity}`;
    line.dataset.finding = finding.code;
    line.dataset.lines = finding.lines.join(" ");
    line.dataset.index = String(index);
    if (finding.lines.length === 0) {
      ns.visibleText.appendVisible(line, body);
      line.append(findingTools(document, finding, index, null));
      return line;
    }
    // The line is a block; its text is the link inside it, so that what
    // follows the link stays on the link's row.
    const link = document.createElement("a");
    const first = atLine ?? finding.lines[0];
    link.href = `#line-${first}`;
    if (atLine !== null) link.dataset.line = String(atLine);
    link.title = `Show ${whereOf(finding)} of the animal file`;
    ns.visibleText.appendVisible(link, body);
    line.append(link, findingTools(document, finding, index, link.href));
    return line;
  }

  // report: the bytes; findings: the checker's, errors and warnings in
  // report order (then notes, which the report does not hold), or those of
  // a window of it, each with its index among all; decode: bytes to text.
  // Returns the set of file lines the per-line findings link to.
  function renderReport(pre, report, findings, decode) {
    const document = pre.ownerDocument;
    const fragment = document.createDocumentFragment();
    const atLine = new Map(ns.checker.marksOf(findings).map((mark) => [mark.start, mark.line]));
    const linkedLines = new Set(atLine.values());
    let next = 0;
    for (const [start, end] of ns.decoding.lineRanges(report)) {
      while (next < findings.length && findings[next].end > findings[next].start && findings[next].end <= start) next += 1;
      const finding = next < findings.length && findings[next].start <= start && start < findings[next].end
        ? findings[next] : null;
      const text = decode(report.subarray(start, end));
      const body = text.endsWith("\n") ? text.slice(0, -1) : text;
      let line;
      if (finding && finding.start === start) {
        line = findingLine(document, finding, finding.index ?? next, atLine.get(start) ?? null, body);
      } else {
        line = document.createElement("span");
        line.className = finding ? `line ${finding.severity}` : "line";
        ns.visibleText.appendVisible(line, body);
      }
      if (body !== text) line.append("\n");
      fragment.append(line);
    }
    pre.replaceChildren(fragment);
    return linkedLines;
  }

  ns.reportView = { renderReport, whereOf };
})((globalThis.AnimalCheck ??= {}));
