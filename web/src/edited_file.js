// An animal file as the editor holds it: its lines, each with its own bytes
// and its own ending, changed one edit at a time as the user makes them, so
// that what the user did not touch is written back exactly as it was read.
//
// Lines are split at each line feed, as the checker and an editor count
// them; a carriage return before the line feed is part of the ending (CR LF),
// any other one is part of the line's text. The text after the last line
// feed is the last line, with no ending, even when it is empty: the editor
// shows that empty row too, and the file ends with a line ending exactly
// when the editor's text ends with a line break.
//
// The lines nobody touched are not kept one by one: they are runs of the
// lines as read ({ first, count }, by where each line starts in the bytes),
// so a file of millions of lines costs four bytes a line, and saving it
// copies each run at once. A line an edit touched is { text, bytes, ending }.
(function (ns) {
  "use strict";

  const LF = Uint8Array.of(10);
  const CRLF = Uint8Array.of(13, 10);
  const NONE = new Uint8Array(0);
  // Removals kept so that undo, redo and a paste can bring lines back with
  // the bytes and endings they had.
  const kRemembered = 200;
  const kSearched = 20;  // the latest of them, which a paste looks through
  // Edits that undo can take back.
  const kHistory = 5000;

  // file: { encoding, bytes (as read), starts (where each line as read
  // starts, and bytes.length after the last), segments, count (lines),
  // newLine, holdsPictures, refused (lines the encoding cannot hold) }
  function openFile(bytes) {
    const encoding = ns.decoding.encodingOf(bytes);
    // Two passes over the bytes, so that the table of where each line
    // starts is made once, at its size: the lines and those that end in
    // CR LF, then where they start and the longest (in bytes; the editor's
    // width goes by it).
    let count = 1;
    let crlf = 0;
    for (let at = 0; at < bytes.length; at += 1) {
      if (bytes[at] !== 10) continue;
      count += 1;
      if (at > 0 && bytes[at - 1] === 13) crlf += 1;
    }
    const starts = new Int32Array(count + 1);
    let longest = 0;
    let line = 1;
    for (let at = 0; at < bytes.length; at += 1) {
      if (bytes[at] !== 10) continue;
      longest = Math.max(longest, at - starts[line - 1]);
      starts[line++] = at + 1;
    }
    longest = Math.max(longest, bytes.length - starts[count - 1]);
    starts[count] = bytes.length;
    const endings = count - 1;
    // New lines take the ending most of the file's lines have; a file of
    // one line has none to go by and gets CR LF, as Windows editors write.
    const newLine = endings === 0 ? CRLF : crlf * 2 > endings ? CRLF : LF;
    return {
      encoding, bytes, starts, segments: [{ first: 0, count }], count, newLine, longest,
      holdsPictures: encoding === "utf-8" && ns.textCodec.holdsPictures(bytes),
      decode: ns.textCodec.decoder(encoding), encode: ns.textCodec.encoder(encoding),
      refused: 0, removed: [], found: { segment: 0, line: 0 }, undone: [], redone: [],
    };
  }

  // The bytes of line index of the file as read, without its ending, and its ending.
  function bodyOf(file, index) {
    const { bytes, starts } = file;
    const start = starts[index];
    const last = index === file.starts.length - 2;
    let end = last ? bytes.length : starts[index + 1] - 1;
    const hasCr = !last && end > start && bytes[end - 1] === 13;
    if (hasCr) end -= 1;
    return { body: bytes.subarray(start, end), ending: last ? NONE : hasCr ? CRLF : LF };
  }

  // Line index of the file as read, as the editor's line.
  function readLine(file, index) {
    const { body, ending } = bodyOf(file, index);
    return { text: file.decode(body), bytes: body, ending, read: index };
  }

  // The segment holding line, and the line its first line is; lookups go
  // mostly near the last one, so the search starts there.
  function locate(file, line) {
    let { segment, line: at } = file.found;
    if (segment >= file.segments.length || at > line) { segment = 0; at = 0; }
    while (at + sizeOf(file.segments[segment]) <= line) {
      at += sizeOf(file.segments[segment]);
      segment += 1;
    }
    file.found = { segment, line: at };
    return { segment, at };
  }
  const sizeOf = (segment) => (segment.lines ? segment.lines.length : segment.count);

  function lineAt(file, line) {
    const { segment, at } = locate(file, line);
    const found = file.segments[segment];
    return found.lines ? found.lines[line - at] : readLine(file, found.first + line - at);
  }

  const lineCount = (file) => file.count;

  // Whether line holds no character; a line as read is not decoded for it.
  function isEmpty(file, line) {
    const { segment, at } = locate(file, line);
    const found = file.segments[segment];
    return found.lines ? found.lines[line - at].text === "" : bodyOf(file, found.first + line - at).body.length === 0;
  }

  // The first limit characters of line's text, and whether more follow. Of
  // a line as read only the bytes they take are decoded, so that a line of
  // many megabytes (a file whose lines end in a carriage return alone) is
  // shown at the cost of a short one.
  function textStart(file, line, limit) {
    const { segment, at } = locate(file, line);
    const found = file.segments[segment];
    let text;
    if (found.lines) {
      text = found.lines[line - at].text;
    } else {
      // A character of the text takes at most three bytes (four bytes two).
      text = file.decode(bodyOf(file, found.first + line - at).body.subarray(0, 3 * limit + 3));
    }
    return { text: text.slice(0, limit), more: text.length > limit };
  }

  // The editor's text of lines [from, to), joined by line feeds.
  function linesText(file, from = 0, to = file.count) {
    const texts = [];
    for (let line = from; line < to; line += 1) texts.push(lineAt(file, line).text);
    return texts.join("\n");
  }
  const textOf = (file) => linesText(file);

  // The segments before line from, those of lines [from, to), and those
  // after, split where needed.
  function cut(file, from, to) {
    const before = [];
    const taken = [];
    const after = [];
    let at = 0;
    for (const segment of file.segments) {
      const size = sizeOf(segment);
      const end = at + size;
      if (end <= from) {
        before.push(segment);
      } else if (at >= to && at >= from) {
        after.push(segment);
      } else {
        if (from > at) before.push(part(segment, 0, from - at));
        const start = Math.max(from, at);
        const stop = Math.min(to, end);
        if (stop > start) taken.push(part(segment, start - at, stop - at));
        if (to < end) after.push(part(segment, Math.max(to, from) - at, size));
      }
      at = end;
    }
    return { before, taken, after };
  }
  const part = (segment, from, to) =>
    (segment.lines ? { lines: segment.lines.slice(from, to) } : { first: segment.first + from, count: to - from });

  // Every line of removed segments, as lines.
  function linesOf(file, segments) {
    const lines = [];
    for (const segment of segments) {
      if (segment.lines) for (const line of segment.lines) lines.push(line);
      else for (let i = 0; i < segment.count; i += 1) lines.push(readLine(file, segment.first + i));
    }
    return lines;
  }

  // Line k of segments.
  function lineIn(file, segments, k) {
    for (const segment of segments) {
      const size = sizeOf(segment);
      if (k < size) return segment.lines ? segment.lines[k] : readLine(file, segment.first + k);
      k -= size;
    }
    return null;
  }

  // Takes a removed line with the given text, the most recent removal first
  // and in order within it; each line at most once an edit.
  function recycler(file) {
    const used = new Set();
    return (text) => {
      for (let r = file.removed.length - 1; r >= Math.max(0, file.removed.length - kSearched); r -= 1) {
        const run = file.removed[r];
        if (!run.byText) {
          run.lines = linesOf(file, run.segments);
          run.byText = new Map();
          run.lines.forEach((line, i) => {
            if (!run.byText.has(line.text)) run.byText.set(line.text, []);
            run.byText.get(line.text).push(i);
          });
        }
        for (const i of run.byText.get(text) ?? []) {
          if (used.has(run.lines[i])) continue;
          used.add(run.lines[i]);
          return run.lines[i];
        }
      }
      return null;
    };
  }

  // The text from (fromLine, fromColumn) to (toLine, toColumn) replaced by
  // text: lines from 0, columns in the editor's text. Only the lines the
  // edit reaches change. Of those, the last is left alone when the edit ends
  // at its very start with a line feed (or a whole line) before it; the new
  // lines take the endings of the lines they replace in order, new lines
  // beyond them the file's usual one, and a line whose text is unchanged
  // keeps its bytes. restoring (undo, redo, a paste) gives a line that comes
  // back the bytes and ending it had when it was removed.
  // Returns { line, removed, added }: the lines that changed.
  function replace(file, { fromLine, fromColumn, toLine, toColumn, text }, restoring = false) {
    const first = lineAt(file, fromLine);
    const last = toLine === fromLine ? first : lineAt(file, toLine);
    const before = first.text.slice(0, fromColumn) + text;
    const keepsLast = toColumn === 0 && (before === "" || before.endsWith("\n"));
    const removed = toLine - fromLine + (keepsLast ? 0 : 1);
    const pieces = (keepsLast ? before : before + last.text.slice(toColumn)).split("\n");
    if (keepsLast) pieces.pop();
    const endsFile = !keepsLast && toLine === file.count - 1;
    const { before: head, taken, after } = cut(file, fromLine, fromLine + removed);
    const old = (k) => lineIn(file, taken, k);
    const recycled = restoring ? recycler(file) : null;
    const added = pieces.map((piece, k) => {
      let was = k < removed ? old(k) : null;
      if (recycled && (was === null || was.text !== piece)) was = recycled(piece) ?? was;
      const ending = endsFile && k === pieces.length - 1 ? NONE
        : was && was.ending.length > 0 ? was.ending : file.newLine;
      if (was && was.text === piece && was.ending === ending) return was;
      const bytes = was && was.text === piece ? was.bytes : file.encode(piece);
      return { text: piece, bytes, ending };
    });
    if (removed > 0) {
      file.removed.push({ segments: taken });
      if (file.removed.length > kRemembered) file.removed.shift();
    }
    // A line as read that comes out as it was goes back to being a run.
    const middle = added.map((line) => (line.read !== undefined ? { first: line.read, count: 1 } : { lines: [line] }));
    put(file, head, taken, middle, after);
    for (const line of added) file.longest = Math.max(file.longest, line.text.length);
    // Undo puts the very lines back, bytes and all.
    file.undone.push({ line: fromLine, count: added.length, segments: taken,
                       edit: { fromLine, fromColumn, toLine, toColumn, text } });
    if (file.undone.length > kHistory) file.undone.shift();
    file.redone = [];
    return { line: fromLine, removed, added: added.length };
  }

  // The file with segments middle in place of taken, between head and after.
  function put(file, head, taken, middle, after) {
    const refusedIn = (segments) => segments.reduce((sum, segment) =>
      sum + (segment.lines ? segment.lines.filter((line) => line.bytes === null).length : 0), 0);
    file.refused += refusedIn(middle) - refusedIn(taken);
    file.segments = merged(head.concat(middle, after));
    file.count += middle.reduce((sum, segment) => sum + sizeOf(segment), 0) - taken.reduce((sum, segment) => sum + sizeOf(segment), 0);
    file.found = { segment: 0, line: 0 };
  }

  // Takes back the last edit (undo) or the last edit taken back (redo).
  // Returns null when there is none, else where the text changed:
  // { from: { line, column }, to: { line, column } } of the text now there.
  function stepBack(file, undo) {
    const step = (undo ? file.undone : file.redone).pop();
    if (!step) return null;
    const { before, taken, after } = cut(file, step.line, step.line + step.count);
    put(file, before, taken, step.segments, after);
    const back = { line: step.line, count: step.segments.reduce((sum, segment) => sum + sizeOf(segment), 0),
                   segments: taken, edit: step.edit };
    (undo ? file.redone : file.undone).push(back);
    const { fromLine, fromColumn, toLine, toColumn, text } = step.edit;
    if (undo) return { from: { line: fromLine, column: fromColumn }, to: { line: toLine, column: toColumn } };
    const breaks = text.split("\n");
    const end = breaks.length === 1 ? { line: fromLine, column: fromColumn + text.length }
      : { line: fromLine + breaks.length - 1, column: breaks[breaks.length - 1].length };
    return { from: end, to: end };
  }
  const undo = (file) => stepBack(file, true);
  const redo = (file) => stepBack(file, false);

  // Neighbouring segments of changed lines become one, and empty ones go,
  // so that many edits in one place leave few segments.
  function merged(segments) {
    const out = [];
    for (const segment of segments) {
      if (sizeOf(segment) === 0) continue;
      const previous = out[out.length - 1];
      // Each run of changed lines gets an array of its own (a segment's may
      // be held by the history too), and the lines after it are added to it.
      if (previous?.lines && segment.lines) for (const line of segment.lines) previous.lines.push(line);
      else if (previous && !previous.lines && !segment.lines && previous.first + previous.count === segment.first) {
        previous.count += segment.count;
      } else {
        out.push(segment.lines ? { lines: segment.lines.slice() } : { ...segment });
      }
    }
    return out;
  }

  // The first line (from 1) longer than limit characters, with its length;
  // null when there is none.
  function longLine(file, limit) {
    let at = 0;
    for (const segment of file.segments) {
      if (segment.lines) {
        const index = segment.lines.findIndex((line) => line.text.length > limit);
        if (index !== -1) return { line: at + index + 1, length: segment.lines[index].text.length };
      } else {
        for (let i = segment.first; i < segment.first + segment.count; i += 1) {
          if (file.starts[i + 1] - file.starts[i] <= limit) continue;
          const length = ns.textCodec.lengthOf(bodyOf(file, i).body, file.encoding);
          if (length > limit) return { line: at + i - segment.first + 1, length };
        }
      }
      at += sizeOf(segment);
    }
    return null;
  }

  // The first line (from 1) holding a character the encoding cannot hold,
  // with that character; null when every line can be written.
  function firstRefused(file) {
    if (file.refused === 0) return null;
    let at = 0;
    for (const segment of file.segments) {
      const index = segment.lines ? segment.lines.findIndex((line) => line.bytes === null) : -1;
      if (index !== -1) {
        const { text } = segment.lines[index];
        return { line: at + index + 1, character: ns.textCodec.refusedIn(text, file.encoding) };
      }
      at += sizeOf(segment);
    }
    return null;
  }

  // The file's bytes; only when firstRefused is null.
  function bytesOf(file) {
    const { bytes, starts } = file;
    const spanOf = (segment) => [starts[segment.first], starts[segment.first + segment.count]];
    let size = 0;
    for (const segment of file.segments) {
      if (segment.lines) for (const line of segment.lines) size += line.bytes.length + line.ending.length;
      else size += spanOf(segment)[1] - spanOf(segment)[0];
    }
    const out = new Uint8Array(size);
    let at = 0;
    for (const segment of file.segments) {
      if (segment.lines) {
        for (const line of segment.lines) {
          out.set(line.bytes, at);
          out.set(line.ending, at + line.bytes.length);
          at += line.bytes.length + line.ending.length;
        }
      } else {
        const [start, end] = spanOf(segment);
        out.set(bytes.subarray(start, end), at);
        at += end - start;
      }
    }
    return out;
  }

  ns.editedFile = { openFile, lineCount, lineAt, isEmpty, textStart, linesText, textOf, replace, undo, redo, firstRefused,
                    longLine, bytesOf };
})((globalThis.AnimalCheck ??= {}));
