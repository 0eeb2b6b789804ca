// The report in #report, shown through renderReport (report_view.js); a
// long report a window of lines at a time. Its lines are not wrapped again,
// so each is one row, and only the lines in sight and those about them are
// elements: the rest is room above and below, so that the work and the
// memory follow what is on screen.
//
// Line n sits n - 1 rows down while the room fits in what a browser lays
// out (Chromium: no box over some 33 million pixels). A taller report (one
// of millions of warnings) gets room of kRoomPixels: the scroll bar then
// goes through the report in proportion, and a move of less than a few
// screens (a wheel, a key) moves it line for line from where it was.
(function (ns) {
  "use strict";

  const kWhole = 3000;   // a report of up to this many lines is shown whole
  const kWindow = 600;   // else this many lines around what is in sight
  const kMargin = 150;   // put in again when the view comes this near its edge
  const kRoomPixels = 15e6;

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

  // The rows of room a report of lines takes: one a line while they fit.
  const roomsOf = (lines, row) => (lines * row > kRoomPixels ? kRoomPixels / row : lines);

  function create(pre) {
    // { report, inReport, decode, whole, from, to, top, scrolled, row, rooms }:
    // the window is lines [from, to); top is the line at the top of the
    // view, scrolled where the view was then, in rows; row the height of
    // one in pixels, rooms the rows of room the whole report takes.
    let shown = null;

    // Rows are whole pixels, set here: a row of 1.5em is laid out to a
    // 64th of a pixel, room counted in ems then drifts from the rows it
    // stands for, and far down a report the browser tells positions to
    // half a pixel only. The report may be hidden, but its style is known.
    function rowHeight() {
      const fontSize = parseFloat(pre.ownerDocument.defaultView.getComputedStyle(pre).fontSize) || 14;
      const row = Math.max(1, Math.round(1.5 * fontSize));
      if (pre.style.getPropertyValue("--report-row") !== `${row}px`) pre.style.setProperty("--report-row", `${row}px`);
      return row;
    }

    // Shows lines [from, to) so that line top is at the top of the view
    // when it is scrolled to row, once the checker has handed them over; a
    // later window asked for meanwhile, or another report, wins.
    let asked = 0;
    async function render(from, to, top, row) {
      const showing = shown;
      const ask = (asked += 1);
      const { report, inReport, decode } = showing;
      const { start, bytes } = await report.slice(from, to);
      if (ask !== asked || shown !== showing) return;
      const end = start + bytes.length;
      // The findings of the lines in the window, where they lie in it; each
      // keeps its index among all the findings, which its controls name.
      const inWindow = [];
      for (let i = firstFinding(inReport, start); i < inReport.length && inReport[i].start < end; i += 1) {
        inWindow.push({ ...inReport[i], start: inReport[i].start - start, end: inReport[i].end - start });
      }
      ns.reportView.renderReport(pre, bytes, inWindow, decode);
      Object.assign(shown, { from, to, top, scrolled: row });
      const before = shown.rooms === report.lines ? from : row - (top - from);
      pre.style.setProperty("--before", String(before));
      pre.style.setProperty("--after", String(shown.rooms - before - (to - from)));
    }

    function renderAround(top, row) {
      const { lines } = shown.report;
      const inView = Math.ceil(pre.clientHeight / shown.row);
      const from = Math.max(0, Math.min(Math.floor(top + inView / 2) - kWindow / 2, lines - kWindow));
      return render(from, Math.min(lines, from + kWindow), top, row);
    }

    // The line at the top of the view once it has scrolled to row.
    function topAt(row) {
      const { lines } = shown.report;
      const inView = pre.clientHeight / shown.row;
      const last = Math.max(0, lines - inView);
      if (shown.rooms === lines) return row;
      if (row <= 0) return 0;
      if (row >= shown.rooms - inView - 0.5) return last;
      const moved = row - shown.scrolled;
      const top = Math.abs(moved) < 3 * inView ? shown.top + moved : (row / (shown.rooms - inView)) * last;
      return Math.max(0, Math.min(top, last));
    }

    function follow() {
      // Not while the first window of a report is on its way.
      if (!shown || shown.whole || shown.from === undefined) return;
      // A window made narrow or wide may change the font, and the rows with it.
      const height = rowHeight();
      if (height !== shown.row) {
        Object.assign(shown, { row: height, rooms: roomsOf(shown.report.lines, height) });
        renderAround(shown.top, pre.scrollTop / height);
        return;
      }
      const row = pre.scrollTop / height;
      const top = topAt(row);
      const jumped = Math.abs(top - (shown.top + row - shown.scrolled)) > 0.5;
      shown.top = top;
      shown.scrolled = row;
      const last = top + pre.clientHeight / height;
      const { lines } = shown.report;
      if (jumped || (top < shown.from + kMargin && shown.from > 0) || (last > shown.to - kMargin && shown.to < lines)) {
        renderAround(top, row);
      }
    }
    let following = false;
    pre.addEventListener("scroll", () => {
      if (following) return;
      following = true;
      pre.ownerDocument.defaultView.requestAnimationFrame(() => { following = false; follow(); });
    });

    // report: the checker's (its lines and slices); findings: the
    // checker's (see renderReport), which may stop short of the report's
    // end; decode: bytes to text. Resolves, once the report is shown, to
    // the set of file lines that the findings printed at a line link to.
    // The view stays where it was (a re-check after a key is the same
    // report, mostly).
    async function show(report, findings, decode) {
      const { lines } = report;
      const { scrollTop } = pre;
      const row = rowHeight();
      const scrolled = scrollTop / row;
      const top = shown && !shown.whole ? shown.top : scrolled;
      if (lines <= kWhole) {
        const showing = (shown = { whole: true });
        const bytes = await report.bytes();
        if (shown !== showing) return new Set();
        pre.style.removeProperty("--before");
        pre.style.removeProperty("--after");
        return ns.reportView.renderReport(pre, bytes, findings, decode);
      }
      const inReport = findings.map((finding, index) => ({ ...finding, index })).filter((f) => f.end > f.start);
      shown = { report, inReport, decode, whole: false, row, rooms: roomsOf(lines, row), top: Math.min(top, lines) };
      await renderAround(shown.top, scrolled);
      pre.scrollTop = scrollTop;
      return new Set(ns.checker.marksOf(findings).map((mark) => mark.line));
    }

    return { show };
  }

  ns.reportWindow = { create };
})((globalThis.AnimalCheck ??= {}));
