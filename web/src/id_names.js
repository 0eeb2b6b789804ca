// Names beside the ids of the file, from the checker's own catalogue: an
// object or a habitat in [cSuitableObjects], a terrain in
// [cCompatibleTerrain], cHabitat and cPrefIconID, on the lines where the
// checker's module finds them as it reads lines. They are drawn after each
// line's text, in a layer of their own over the editor that takes no
// clicks, so the text itself is never changed; only the rows in view (and
// a margin) are drawn, so a long file costs no more than a short one.
(function (ns) {
  "use strict";

  const kMargin = 40;  // rows drawn above and below the view
  const kHabitatPlants = 2;  // plants and rocks named for a habitat
  const kTabSize = 8;
  const kLiveChars = 1 << 18;  // files up to this size are named again at each key

  // names: { terrains, objects: [[id, name, category, habitat]] } from the
  // checker. Returns (kind, id) => { text, title, known } or null, kind
  // one of checker.idKinds.
  function namer(names) {
    const objects = new Map(names.objects.map(([id, name, category, habitat]) => [id, { name, category, habitat }]));
    const grows = new Map();
    for (const [, name, category, habitat] of names.objects) {
      if (habitat) grows.set(habitat, [...(grows.get(habitat) ?? []), `${name} (${category})`]);
    }
    function habitat(id) {
      const inIt = grows.get(id) ?? [];
      const shown = inIt.slice(0, kHabitatPlants).map((n) => n.replace(/ \((foliage|rock)\)$/, ""));
      const more = inIt.length - shown.length;
      return {
        text: inIt.length === 0 ? "habitat; no plant or rock of the catalogue is of it"
          : `habitat of ${shown.join(", ")}${more > 0 ? ` and ${more} more` : ""}`,
        title: inIt.length === 0 ? `habitat ${id}` : `habitat ${id}, the habitat of: ${inIt.join(", ")}`,
        known: true,
      };
    }
    function object(id) {
      if (id >= 9400 && id <= 9414) return habitat(id);
      const entry = objects.get(id);
      if (!entry) return { text: "not in the catalogue", title: `The checker's catalogue has no object ${id}`, known: false };
      const of = entry.habitat ? `, of habitat ${entry.habitat}` : "";
      return { text: `${entry.name} (${entry.category})`, title: `${id}: ${entry.name}, ${entry.category}${of}`, known: true };
    }
    function terrain(index) {
      const name = names.terrains[index];
      if (name === undefined) {
        return { text: "unknown terrain id", title: `Terrains are numbered 0 to ${names.terrains.length - 1}`, known: false };
      }
      return { text: name, title: `terrain ${index}: ${name}`, known: true };
    }
    return (kind, id) => {
      if (kind === "object") return object(id);
      if (kind === "terrain") return terrain(id);
      return id >= 9400 && id <= 9414 ? habitat(id) : null;
    };
  }

  // The display columns of a line's text, tabs stopping every kTabSize.
  function columns(text) {
    let column = 0;
    for (const character of text) column = character === "\t" ? (Math.floor(column / kTabSize) + 1) * kTabSize : column + 1;
    return column;
  }

  // [{ line, column, text, title, known }] for ids, the checker's (line,
  // kind, id) triples of the file whose editor's text is text, in line
  // order: each name after its line's text.
  function namesOf(ids, text, name) {
    const lines = text.split("\n");
    const found = [];
    for (let i = 0; i < ids.length; i += 3) {
      const [line, kind, id] = [ids[i], ns.checker.idKinds[ids[i + 1]], ids[i + 2]];
      const named = line <= lines.length ? name(kind, id) : null;
      if (named) found.push({ line, column: columns(lines[line - 1]) + 3, ...named });
    }
    return found;
  }

  // container: #file-view; names: the checker's catalogue of names; file:
  // { holdsWhole() (whether the editor holds the whole file, so that its
  // rows are the file's lines: a long file's window is not named),
  // bytesNow() (the file's bytes as edited, or null when they cannot be
  // written), idLines(bytes) (a promise of the checker's id triples) }.
  function create(container, names, file) {
    const name = namer(names);
    const layer = container.ownerDocument.createElement("div");
    layer.className = "id-names";
    layer.setAttribute("aria-hidden", "true");
    container.querySelector(".file-lines").append(layer);
    const editor = container.querySelector("#editor");
    let found = [];
    let drawn = "";
    let frame = 0;
    let columnPx = 0;

    function measureColumn() {
      const probe = container.ownerDocument.createElement("span");
      probe.className = "id-name-probe";
      probe.textContent = "0".repeat(40);
      layer.append(probe);
      columnPx = probe.getBoundingClientRect().width / 40;
      probe.remove();
    }

    function draw() {
      frame = 0;
      const rows = Number(container.dataset.lines) || 1;
      const rowPx = editor.offsetHeight / rows;
      if (!columnPx) measureColumn();
      if (!rowPx || !columnPx) return;
      const first = Math.max(1, Math.floor(container.scrollTop / rowPx) - kMargin);
      const last = Math.ceil((container.scrollTop + container.clientHeight) / rowPx) + kMargin;
      const shown = found.filter((n) => n.line >= first && n.line <= last);
      const key = `${first}:${last}:${found.length}:${shown.map((n) => `${n.line}.${n.column}`).join()}`;
      if (key === drawn) return;
      drawn = key;
      const left = editor.offsetLeft + parseFloat(getComputedStyle(editor).paddingLeft);
      layer.replaceChildren(...shown.map((n) => {
        const element = container.ownerDocument.createElement("span");
        element.className = n.known ? "id-name" : "id-name unknown";
        element.dataset.idName = String(n.line);
        element.style.setProperty("--line", String(n.line));
        element.style.left = `${left + n.column * columnPx}px`;
        element.textContent = n.text;
        element.title = n.title;
        return element;
      }));
    }

    const later = () => { if (!frame) frame = requestAnimationFrame(draw); };
    container.addEventListener("scroll", later, { passive: true });

    // The names of the text as the editor holds it now, drawn with the
    // next frame, once the browser lays the new text out anyway; a promise
    // kept once they are found. What an earlier call finds after a later
    // one began is dropped.
    let asked = 0;
    async function update() {
      asked += 1;
      const mine = asked;
      const bytes = file.holdsWhole() ? file.bytesNow() : null;
      const text = editor.value;
      const ids = bytes ? await file.idLines(bytes) : [];
      if (mine !== asked) return;
      found = namesOf(ids, text, name);
      drawn = "";
      later();
    }

    // A short file's names follow each key at once; a long one's wait for
    // the check after the pause, as the report does.
    let typed = 0;
    editor.addEventListener("input", () => {
      if (editor.value.length > kLiveChars || typed || !file.holdsWhole()) return;
      typed = requestAnimationFrame(() => { typed = 0; update(); });
    });

    return { update };
  }

  ns.idNames = { create, namesOf, namer };
})((globalThis.AnimalCheck ??= {}));
