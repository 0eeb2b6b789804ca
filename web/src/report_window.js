// The report in #report, shown through renderReport (report_view.js); a
// long report a window of lines at a time. Its lines are not wrapped again,
// so each is one row, line n sits n - 1 rows down, and only the lines in
// sight and those about them are elements: the rest is room above and
// below, so that the work and the memory follow what is on screen.
(function (ns) {
  "use strict";

  const kWhole = 3000;   // a report of up to this many lines is shown whole
  const kWindow = 600;   // else this many lines around what is in sight
  const kMargin = 150;   // put in again when the view comes this near its edge

  // Where each line of bytes starts, and bytes.length after the last.
  function lineStarts(bytes) {
    let starts = new Int32Array(1024);
    let count = 0;
    const push = (at) => {
      if (count === starts.length) {
        const grown = new Int32Array(starts.length * 2);
        grown.set(starts);
        starts = grown;
      }
      starts[count++] = at;
    };
    push(0);
    for (let at = 0; at < bytes.length; at += 1) if (bytes[at] === 10 && at + 1 < bytes.length) push(at + 1);
    push(bytes.length);
    return bytes.length === 0 ? Int32Array.of(0) : starts.slice(0, count);
  }

  // The first index of findings (sorted by start) whose start is at least offset.
  function firstFinding(findings, offset) {
    let low = 0;
    let high = findings.length;
    while (low < high) {
      const middle = (low + high) >> 1;
      if (findings[middle].start < offset) low = middle + 1;
      else high = middle;
    }
    return low;
  }

  function create(pre) {
    let shown = null;  // { report, starts, inReport, decode, from, to }

    function render(from, to) {
      const { report, starts, inReport, decode } = shown;
      const start = starts[from];
      const end = starts[to];
      // The findings of the lines in the window, where they lie in it; each
      // keeps its index among all the findings, which its controls name.
      const inWindow = [];
      for (let i = firstFinding(inReport, start); i < inReport.length && inReport[i].start < end; i += 1) {
        inWindow.push({ ...inReport[i], start: inReport[i].start - start, end: inReport[i].end - start });
      }
      ns.reportView.renderReport(pre, report.subarray(start, end), inWindow, decode);
      shown.from = from;
      shown.to = to;
      const lines = starts.length - 1;
      pre.style.setProperty("--before", String(from));
      pre.style.setProperty("--after", String(lines - to));
    }

    function follow() {
      if (!shown || shown.whole) return;
      const row = pre.lastElementChild?.offsetHeight || 1;
      const first = Math.floor(pre.scrollTop / row);
      const last = first + Math.ceil(pre.clientHeight / row);
      const lines = shown.starts.length - 1;
      if ((first < shown.from + kMargin && shown.from > 0) || (last > shown.to - kMargin && shown.to < lines)) {
        const from = Math.max(0, Math.min(Math.floor((first + last) / 2) - kWindow / 2, lines - kWindow));
        render(from, Math.min(lines, from + kWindow));
      }
    }
    let following = false;
    pre.addEventListener("scroll", () => {
      if (following) return;
      following = true;
      pre.ownerDocument.defaultView.requestAnimationFrame(() => { following = false; follow(); });
    });

    // report: the bytes; findings: the checker's (see renderReport);
    // decode: bytes to text. Returns what renderReport returns for the
    // whole report: its counts and the set of linked file lines.
    // The view stays where it was (a re-check after a key is the same
    // report, mostly).
    function show(report, findings, decode) {
      const starts = lineStarts(report);
      const lines = starts.length - 1;
      const { scrollTop } = pre;
      const row = pre.lastElementChild?.offsetHeight || 1;
      pre.style.removeProperty("--before");
      pre.style.removeProperty("--after");
      if (lines <= kWhole) {
        shown = { whole: true };
        return ns.reportView.renderReport(pre, report, findings, decode);
      }
      const inReport = findings.map((finding, index) => ({ ...finding, index })).filter((f) => f.end > f.start);
      shown = { report, starts, inReport, decode, whole: false };
      const from = Math.max(0, Math.min(Math.floor(scrollTop / row) - kWindow / 2, lines - kWindow));
      render(from, Math.min(lines, from + kWindow));
      pre.scrollTop = scrollTop;
      const linkedLines = new Set(ns.checker.marksOf(findings).map((mark) => mark.line));
      return { ...ns.reportView.countFindings(findings), linkedLines };
    }

    return { show };
  }

  ns.reportWindow = { create, lineStarts };
})((globalThis.AnimalCheck ??= {}));
