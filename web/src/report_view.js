// Shows the report in #report: exactly its text, one element a line, each
// error and warning marked by its kind, and every line printed while a line
// of the animal file was being read a link to that line (data-line).
(function (ns) {
  "use strict";

  const kinds = [["***** Error: ", "error"], ["*** Warning: ", "warning"]];

  const kindOf = (text) => kinds.find(([prefix]) => text.startsWith(prefix))?.[1] ?? "";

  // report: the bytes; marks: { start, end, line } in report order; decode:
  // bytes to text. Returns the counts and the set of linked file lines.
  function renderReport(pre, report, marks, decode) {
    const document = pre.ownerDocument;
    const fragment = document.createDocumentFragment();
    const counts = { error: 0, warning: 0 };
    const linkedLines = new Set();
    let next = 0;
    for (const [start, end] of ns.decoding.lineRanges(report)) {
      while (next < marks.length && marks[next].end <= start) next += 1;
      const mark = next < marks.length && marks[next].start <= start ? marks[next] : null;
      const text = decode(report.subarray(start, end));
      const kind = kindOf(text);
      // The line is a block; a linked line's text is the link inside it,
      // so that what follows the link stays on the link's row.
      const line = document.createElement("span");
      line.className = kind ? `line ${kind}` : "line";
      if (kind) counts[kind] += 1;
      const body = text.endsWith("\n") ? text.slice(0, -1) : text;
      if (mark) {
        const link = document.createElement("a");
        link.href = `#line-${mark.line}`;
        link.dataset.line = String(mark.line);
        link.title = `Show line ${mark.line} of the animal file`;
        ns.visibleText.appendVisible(link, body);
        line.append(link);
        linkedLines.add(mark.line);
      } else {
        ns.visibleText.appendVisible(line, body);
      }
      if (body !== text) line.append("\n");
      fragment.append(line);
    }
    pre.replaceChildren(fragment);
    return { errors: counts.error, warnings: counts.warning, linkedLines };
  }

  // The counts renderReport would find, from the bytes alone: a pack of
  // many files is counted without being shown.
  const prefixes = kinds.map(([prefix, kind]) => [Uint8Array.from(prefix, (c) => c.charCodeAt(0)), kind]);
  function countFindings(report) {
    const counts = { error: 0, warning: 0 };
    for (const [start] of ns.decoding.lineRanges(report)) {
      for (const [prefix, kind] of prefixes) {
        let i = 0;
        while (i < prefix.length && report[start + i] === prefix[i]) i += 1;
        if (i === prefix.length) counts[kind] += 1;
      }
    }
    return { errors: counts.error, warnings: counts.warning };
  }

  ns.reportView = { renderReport, countFindings, kindOf };
})((globalThis.AnimalCheck ??= {}));
