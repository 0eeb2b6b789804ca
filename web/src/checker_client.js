// The page's side of the checker's worker (check_worker.js): it starts the
// worker from the page's own text of it, sends the files to check, makes the
// findings of what comes back (checker.js), and reads a report's lines a
// window at a time as the page shows them. The page's thread never runs a
// check, so a key pressed during one is taken at once.
(function (ns) {
  "use strict";

  // The report of one check, kept in the worker's module, read a range of
  // lines at a time. Another check replaces what the module holds; this
  // report then sends its files again, checked again to the same bytes,
  // before it reads. lines, encoding and size are known at once.
  class Report {
    constructor(client, files, { lines, encoding, size }) {
      this.client = client;
      this.files = files;
      this.lines = lines;
      this.encoding = encoding;
      this.size = size;
    }
    // Lines [from, to): a promise of { start, bytes }, where they begin in
    // the report and a copy of their bytes.
    slice(from, to) {
      return this.client.readLines(this, from, to);
    }
    // The whole report, for a short one.
    async bytes() {
      return (await this.slice(0, this.lines)).bytes;
    }
    // The whole report as a Blob, read a part at a time, so that even a
    // report of a gigabyte is never held whole in the page.
    async blob(type) {
      let blob = new Blob([], { type });
      for (let from = 0; from < this.lines; from += ns.checker.kBlobLines) {
        const { bytes } = await this.slice(from, Math.min(this.lines, from + ns.checker.kBlobLines));
        blob = new Blob([blob, bytes], { type });
      }
      return blob;
    }
  }

  // Resolves, once the worker has the module, to { check(animalBytes,
  // descriptionBytesOrNull), idLines(bytes), catalogue, names }: check
  // resolves to { report, findings, counts, marks, checkMs, exhibit }
  // (see checker.js; exhibit the plan of exhibitView), idLines to the ids
  // the page names on the lines of bytes (checker.js). source: the worker's
  // script.
  function start(source) {
    const worker = new Worker(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
    const waiting = new Map();
    let next = 0;
    worker.onmessage = ({ data }) => {
      const { id, error, ...reply } = data;
      const answer = waiting.get(id);
      waiting.delete(id);
      if (error) answer.reject(new Error(error));
      else answer.resolve(reply);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      for (const answer of waiting.values()) answer.reject(new Error(event.message || "the checker stopped"));
      waiting.clear();
    };
    const call = (message, transfer = []) => new Promise((resolve, reject) => {
      waiting.set(next, { resolve, reject });
      worker.postMessage({ id: next, ...message }, transfer);
      next += 1;
    });

    // Files go to the worker as copies handed over, not cloned: a clone of a
    // file of 64 MiB is two copies while it is made, this is one.
    const send = (op, files, message) => {
      const animal = files.animal.slice();
      const description = files.description ? files.description.slice() : null;
      return call({ op, ...message, files: { animal, description } },
                  description ? [animal.buffer, description.buffer] : [animal.buffer]);
    };

    // The report whose check the worker's module holds once it has done
    // what was sent so far: the worker takes messages in the order sent.
    let held = null;
    const client = {
      readLines(report, from, to) {
        const again = held !== report;
        held = report;
        return again ? send("lines", report.files, { from, to }) : call({ op: "lines", from, to, files: null });
      },
    };

    return call({ op: "load" }).then(({ catalogue, names }) => ({
      catalogue,
      names,
      async check(animal, description) {
        const files = { animal, description };
        const asked = send("check", files, {});
        const report = new Report(client, files, { lines: 0, encoding: "utf-8", size: 0 });
        held = report;
        const reply = await asked;
        Object.assign(report, { lines: reply.lines, encoding: reply.encoding, size: reply.size });
        const findings = ns.checker.findingsOf(reply.raw, catalogue);
        return { report, findings, counts: reply.counts, marks: ns.checker.marksOf(findings),
                 checkMs: reply.checkMs, exhibit: reply.exhibit };
      },
      async idLines(bytes) {
        const copy = bytes.slice();
        return (await call({ op: "ids", bytes: copy }, [copy.buffer])).ids;
      },
    }));
  }

  ns.checkerClient = { start };
})((globalThis.AnimalCheck ??= {}));
