// The exhibit at a glance: the exhibit the summary describes, drawn as SVG
// from the plan the checker hands over (checker.js, exhibit()), never from
// the report's text. A grid of the exhibit's squares, each terrain's share
// in a colour and a pattern of its own, the squares of the liked plants and
// rocks and the elevated ones marked by shape, and a legend and a text
// alternative that give the summary's own figures. Hooks: svg#exhibit, a
// g[data-terrain][data-squares] a terrain, g[data-plants], g[data-rocks]
// (one per kind of rock), g[data-elevated], and data-none when there is no
// exhibit to draw.
(function (ns) {
  "use strict";

  const svgNs = "http://www.w3.org/2000/svg";
  const kWidth = 360;       // the picture's own units, about its width on a phone; it is scaled to its box
  const kMargin = 12;
  const kMaxCells = 400;    // beyond this a cell stands for several squares
  const kMaxColumns = 20;
  const kMaxCell = 28;
  const kLegendRow = 22;
  const kLegendLine = 44;   // characters of a legend row before its name goes to a line of its own
  const kNoteLine = 50;     // characters of a line of a note, which starts further left

  // Each terrain's colour and pattern: a pattern tells them apart where a
  // colour alone would not. ink is the pattern's strokes.
  const dark = "rgba(0,0,0,0.38)";
  const light = "rgba(255,255,255,0.55)";
  const kLooks = {
    "Grass": { fill: "#7cb55a", ink: dark, pattern: "tufts" },
    "Savannah Grass": { fill: "#c9b458", ink: dark, pattern: "slashes" },
    "Sand": { fill: "#ecd9a0", ink: dark, pattern: "dots" },
    "Dirt": { fill: "#9c7450", ink: dark, pattern: "sparse" },
    "Rainforest Floor": { fill: "#3f7d4a", ink: light, pattern: "hatch" },
    "Brown Stone": { fill: "#8a6f5a", ink: light, pattern: "bricks" },
    "Gray Stone": { fill: "#9aa0a6", ink: dark, pattern: "tiles" },
    "Gravel": { fill: "#c4c0b8", ink: dark, pattern: "rings" },
    "Snow": { fill: "#eef4fa", ink: "rgba(40,80,130,0.45)", pattern: "stars" },
    "Fresh Water": { fill: "#5b9bd5", ink: light, pattern: "waves" },
    "Salt Water": { fill: "#2f5f98", ink: light, pattern: "swell" },
    "Deciduous Floor": { fill: "#c98a3c", ink: dark, pattern: "leaves" },
    "Waterfall": { fill: "#9fd0ea", ink: "rgba(20,60,110,0.5)", pattern: "falls" },
    "Coniferous Floor": { fill: "#5e6b3a", ink: light, pattern: "needles" },
    "Concrete": { fill: "#d6d6d2", ink: dark, pattern: "plain" },
    "Asphalt": { fill: "#4a4d52", ink: light, pattern: "speckle" },
    "Trampled": { fill: "#b99b78", ink: dark, pattern: "dashes" },
  };
  // A terrain id the catalogue does not know is listed as "?": each such
  // entry of the terrain line gets a look of its own (it may be another id),
  // all with the question mark.
  const kUnknownName = "?";
  const kUnknownLooks = [
    { fill: "#c77dba", ink: dark, pattern: "query" },
    { fill: "#e0884f", ink: dark, pattern: "query" },
    { fill: "#4fb0a8", ink: dark, pattern: "query" },
    { fill: "#8f86d9", ink: dark, pattern: "query" },
  ];
  const isWater = (name) => name === "Fresh Water" || name === "Salt Water" || name === "Waterfall";

  // The strokes of each pattern in a tile of 8 units.
  const kPatternShapes = {
    tufts: [["path", { d: "M2 7V4M4 7V3M6 7V4" }]],
    slashes: [["path", { d: "M0 8L8 0M-2 2L2 -2M6 10L10 6" }]],
    dots: [["circle", { cx: 2, cy: 2, r: 0.9 }], ["circle", { cx: 6, cy: 6, r: 0.9 }]],
    sparse: [["circle", { cx: 3, cy: 5, r: 1.1 }]],
    hatch: [["path", { d: "M0 0L8 8M8 0L0 8" }]],
    bricks: [["path", { d: "M0 0.5H8M0 4.5H8M2 0.5V4.5M6 4.5V8.5" }]],
    tiles: [["path", { d: "M0 0.5H8M0.5 0V8" }]],
    rings: [["circle", { cx: 4, cy: 4, r: 1.8, fill: "none" }]],
    stars: [["path", { d: "M4 1.5V6.5M1.8 2.8L6.2 5.2M6.2 2.8L1.8 5.2" }]],
    waves: [["path", { d: "M0 3Q2 1 4 3T8 3M0 7Q2 5 4 7T8 7", fill: "none" }]],
    swell: [["path", { d: "M0 3Q2 1 4 3T8 3", fill: "none" }], ["circle", { cx: 2, cy: 6.5, r: 0.8 }],
            ["circle", { cx: 6, cy: 6.5, r: 0.8 }]],
    leaves: [["path", { d: "M1 6Q3 2 6 2Q5 5 1 6Z" }]],
    falls: [["path", { d: "M2 0V8M6 0V8" }]],
    needles: [["path", { d: "M1 6L4 3L7 6", fill: "none" }]],
    plain: [],
    speckle: [["circle", { cx: 1, cy: 1, r: 0.5 }], ["circle", { cx: 5, cy: 3, r: 0.5 }],
              ["circle", { cx: 3, cy: 6, r: 0.5 }]],
    dashes: [["path", { d: "M1 2H5M3 6H7" }]],
    query: [["path", { d: "M2.5 3Q2.5 1 4 1Q5.5 1 5.5 2.5Q5.5 3.5 4 4V5.2M4 6.6V7.2", fill: "none" }]],
  };

  // Lines of at most limit characters, broken between words.
  function wrapped(text, limit) {
    const lines = [];
    for (const word of text.split(" ")) {
      if (lines.length > 0 && lines.at(-1).length + 1 + word.length <= limit) lines[lines.length - 1] += ` ${word}`;
      else lines.push(word);
    }
    return lines;
  }

  function element(name, attributes = {}, text = null) {
    const node = document.createElementNS(svgNs, name);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
    if (text !== null) node.textContent = text;
    return node;
  }

  // ---- what the summary says, as the legend and the text alternative give it ----

  // The plant line's figure, which the name follows.
  function plantFigure(plants) {
    return plants.form === "filled-squares" ? `${plants.count} grid squares filled with 4` : String(plants.count);
  }
  const plantLine = (plants) => `${plantFigure(plants)} ${plants.name}`;

  function rockKinds(rocks) {
    if (rocks.form === "none") return [];
    const kinds = [{ count: rocks.count, name: rocks.name, footprint: rocks.footprint }];
    if (rocks.form === "large-and-small") kinds.push({ count: rocks.smallCount, name: rocks.smallName, footprint: 1 });
    return kinds;
  }

  // Each terrain of the plan with the key of its look and what the legend
  // calls it: a known terrain by its name (a name listed twice is one
  // terrain), each unknown one apart, as an unknown id.
  function terrainEntries(plan) {
    const unknown = plan.terrains.filter((t) => t.name === kUnknownName).length;
    let seen = 0;
    return plan.terrains.map((t) => {
      if (t.name !== kUnknownName) return { ...t, key: `name:${t.name}`, label: t.name, look: kLooks[t.name] ?? kUnknownLooks[0] };
      seen += 1;
      const label = unknown === 1 ? "? (an unknown terrain id)" : `?${seen} (an unknown terrain id)`;
      return { ...t, key: `unknown:${seen}`, label, look: kUnknownLooks[(seen - 1) % kUnknownLooks.length], unknown: true };
    });
  }

  // The sentences of the text alternative, with the summary's figures.
  function describe(plan) {
    const terrains = terrainEntries(plan).map((t) => `${t.squares} ${t.label}`).join(", ");
    const parts = [`An exhibit for ${plan.animals} of this animal: ${plan.squares} squares of ${terrains}.`];
    parts.push(plan.plants.form === "none" ? "No foliage." : `Plants: ${plantLine(plan.plants)}.`);
    const rocks = rockKinds(plan.rocks);
    parts.push(rocks.length === 0 ? "No rocks." : `Rocks: ${rocks.map((r) => `${r.count} ${r.name}`).join(" and ")}.`);
    if (plan.elevated !== null) parts.push(`${plan.elevated} nonadjacent squares elevated.`);
    return parts.join(" ");
  }

  // Why there is nothing to draw, or null when there is an exhibit.
  function whyNone(plan) {
    if (!plan.terrainLiked) {
      return ["no-terrain",
              "No exhibit to draw: the file likes no terrain ([cCompatibleTerrain] has no pair above 0)."];
    }
    if (plan.squares <= 0) return ["no-squares", `No exhibit to draw: it has ${plan.squares} squares.`];
    return null;
  }

  // ---- the grid ----

  // Cells in reading order, each terrain's share after the one before, as
  // the summary lists them; a cell stands for scale squares.
  function layOut(plan) {
    const shares = plan.terrains.map((t) => Math.max(0, t.squares));
    const listed = shares.reduce((a, b) => a + b, 0);
    const total = Math.max(plan.squares, listed);
    const scale = Math.max(1, Math.ceil(total / kMaxCells));
    const cellCount = Math.ceil(total / scale);
    const owner = new Array(cellCount).fill(-1);  // -1: squares counted but not listed
    let sum = 0;
    shares.forEach((share, index) => {
      const from = Math.round(sum / scale);
      sum += share;
      for (let cell = from; cell < Math.min(cellCount, Math.round(sum / scale)); cell += 1) owner[cell] = index;
    });
    const columns = columnsFor(cellCount);
    const size = Math.min(kMaxCell, Math.floor((kWidth - 2 * kMargin) / columns));
    return { scale, owner, columns, rows: Math.ceil(cellCount / columns), size };
  }

  // About twice as wide as high, with as few empty cells in the last row
  // as a few columns more or less allow; the nearer and then the wider wins.
  function columnsFor(cellCount) {
    const target = Math.min(kMaxColumns, Math.max(1, Math.ceil(Math.sqrt(cellCount * 2))));
    let best = target;
    const empty = (columns) => Math.ceil(cellCount / columns) * columns - cellCount;
    for (let distance = 1; distance <= 3; distance += 1) {
      for (const columns of [target + distance, target - distance]) {
        if (columns >= 1 && columns <= kMaxColumns && empty(columns) < empty(best)) best = columns;
      }
    }
    return best;
  }

  const cellAt = (grid, cell) => ({
    x: kMargin + (cell % grid.columns) * grid.size,
    y: kMargin + Math.floor(cell / grid.columns) * grid.size,
  });

  // A list in an order that spreads over it rather than bunching at its
  // start: a stride near the golden section of its length, prime to that
  // length, visits every item once.
  function spread(list) {
    const n = list.length;
    let stride = Math.max(1, Math.round(n * 0.618));
    while (gcd(stride, n) > 1) stride += 1;
    return list.map((_, i) => list[(i * stride) % n]);
  }
  const gcd = (a, b) => (b === 0 ? a : gcd(b, a % b));

  // Cells for plants and rocks, spread; water last, for they stand on land
  // where there is any.
  function spreadOrder(grid, plan) {
    const order = spread(Array.from(grid.owner.keys()));
    const wet = (cell) => grid.owner[cell] >= 0 && isWater(plan.terrains[grid.owner[cell]].name);
    return [...order.filter((c) => !wet(c)), ...order.filter(wet)];
  }

  // Squares no two of which share a side: cells of every other column of
  // every other row first, then the rest of a checkerboard, each list
  // spread as the marks are.
  function raisedCells(grid, count) {
    const cells = Array.from(grid.owner.keys());
    const row = (cell) => Math.floor(cell / grid.columns);
    const column = (cell) => cell % grid.columns;
    const first = cells.filter((c) => row(c) % 2 === 0 && column(c) % 2 === 0);
    const second = cells.filter((c) => row(c) % 2 === 1 && column(c) % 2 === 1);
    return [...spread(first), ...spread(second)].slice(0, Math.max(0, count));
  }

  // The pattern of each look, by the key of its terrain entry.
  function patternDefs(entries, defs) {
    const ids = new Map();
    for (const { key, look } of entries) {
      if (ids.has(key)) continue;
      const id = `exhibit-pattern-${ids.size}`;
      ids.set(key, id);
      const pattern = element("pattern", { id, width: 8, height: 8, patternUnits: "userSpaceOnUse" });
      pattern.append(element("rect", { width: 8, height: 8, fill: look.fill }));
      for (const [shape, attributes] of kPatternShapes[look.pattern]) {
        pattern.append(element(shape, { fill: look.ink, stroke: look.ink, "stroke-width": 0.9, ...attributes }));
      }
      defs.append(pattern);
    }
    return ids;
  }

  // A plant: a crown on a trunk, at its centre x, y and width w.
  function plantShape(x, y, w) {
    const group = element("g", { class: "exhibit-plant" });
    group.append(element("rect", { x: x - w * 0.07, y: y + w * 0.1, width: w * 0.14, height: w * 0.32 }));
    group.append(element("circle", { cx: x, cy: y - w * 0.06, r: w * 0.3 }));
    return group;
  }

  // A rock at its centre x, y, w wide (and h high, by default as wide).
  function rockShape(x, y, w, h = w) {
    const [rx, ry] = [w * 0.38, h * 0.38];
    const corners = [[-1, 0.45], [-0.7, -0.35], [-0.1, -0.7], [0.65, -0.45], [1, 0.2], [0.6, 0.6], [-0.5, 0.65]];
    const points = corners.map(([dx, dy]) => `${(x + dx * rx).toFixed(1)},${(y + dy * ry).toFixed(1)}`);
    return element("polygon", { class: "exhibit-rock", points: points.join(" ") });
  }

  // n shapes in one cell: one in the middle, or up to four in its quarters.
  function fillCell(group, shape, grid, cell, n) {
    const { x, y } = cellAt(grid, cell);
    const s = grid.size;
    if (n === 1) { group.append(shape(x + s / 2, y + s / 2, s * 0.9)); return; }
    const spots = [[0.27, 0.27], [0.73, 0.27], [0.27, 0.73], [0.73, 0.73]].slice(0, n);
    for (const [fx, fy] of spots) group.append(shape(x + s * fx, y + s * fy, s * 0.48));
  }

  // Marks the first cells of free (taking them from it) with glyphs(i)
  // shapes in the i-th; cells is how many squares the things take.
  // False when free ran out first.
  function markCells(group, shape, grid, free, cells, glyphs) {
    const wanted = Math.ceil(Math.max(0, cells) / grid.scale);
    const taken = free.splice(0, Math.min(free.length, wanted));
    taken.forEach((cell, i) => fillCell(group, shape, grid, cell, grid.scale > 1 ? glyphs(0) : glyphs(i)));
    return taken.length === wanted;
  }

  // A plant of the "filled with 4" kind takes a quarter square: four to a
  // square. Any other is drawn one to a square.
  function markPlants(group, grid, free, plants) {
    const four = plants.form === "filled-squares";
    return markCells(group, plantShape, grid, free, plants.count, () => (four ? 4 : 1));
  }

  // A rock takes footprint quarter squares: small ones share a square,
  // one larger than a square is drawn once over a block of squares (where
  // a cell stands for several squares, once in each cell it takes).
  function markRocks(group, grid, free, { count, footprint }) {
    const quarters = Math.max(1, footprint);
    const squares = Math.ceil(quarters / 4);
    if (quarters > 4 && grid.scale > 1) return markCells(group, rockShape, grid, free, count * squares, () => 1);
    if (quarters > 4) return markLargeRocks(group, grid, free, Math.max(0, count), squares);
    const perSquare = Math.floor(4 / quarters);
    return markCells(group, rockShape, grid, free, Math.ceil(count / perSquare),
                     (i) => Math.max(1, Math.min(perSquare, count - i * perSquare)));
  }

  // The shape of a rock of squares: as near a square as they allow, two
  // side by side, four in two rows, six in two rows of three.
  function blockOf(squares) {
    const columns = Math.ceil(Math.sqrt(squares));
    return { columns, rows: Math.ceil(squares / columns) };
  }

  // The cells of a block of squares cells whose top left cell is corner, in
  // reading order, or null when one of them is not free or off the grid.
  function blockAt(grid, taken, corner, squares) {
    const { columns } = blockOf(squares);
    if ((corner % grid.columns) + columns > grid.columns) return null;
    const cells = [];
    for (let i = 0; i < squares; i += 1) {
      const cell = corner + Math.floor(i / columns) * grid.columns + (i % columns);
      if (cell >= grid.owner.length || !taken.has(cell)) return null;
      cells.push(cell);
    }
    return cells;
  }

  // Each rock one shape over a block of free cells, found in the order of
  // free (spread), which loses those cells. False when not all found room.
  function markLargeRocks(group, grid, free, count, squares) {
    const open = new Set(free);
    let placed = 0;
    for (const corner of free) {
      if (placed === count) break;
      const cells = open.has(corner) ? blockAt(grid, open, corner, squares) : null;
      if (!cells) continue;
      for (const cell of cells) open.delete(cell);
      const { columns, rows } = blockOf(squares);
      const { x, y } = cellAt(grid, corner);
      const [width, height] = [columns * grid.size, rows * grid.size];
      group.append(rockShape(x + width / 2, y + height / 2, width * 0.95, height * 1.1));
      placed += 1;
    }
    const left = free.filter((cell) => open.has(cell));
    free.splice(0, free.length, ...left);
    return placed === count;
  }

  // A legend row: a swatch, then the figure and the name, the name on a
  // line of its own when the two would not fit on one.
  function legendRow(legend, y, swatch, figure, name) {
    const row = element("g", { class: "exhibit-legend-row" });
    row.append(swatch);
    const x = kMargin + 26;
    const lines = figure.length + 1 + name.length > kLegendLine ? [figure, name] : [`${figure} ${name}`];
    lines.forEach((line, i) => row.append(element("text", { x, y: y + 14 + i * 15, class: "exhibit-text" }, line)));
    legend.append(row);
    return y + kLegendRow + (lines.length - 1) * 15;
  }

  // A raised square: a dark edge with a light rim inside, to stand out on
  // light and dark terrains alike.
  function raisedFrame(x, y, size) {
    const frame = element("g", { class: "exhibit-raised-square" });
    const edge = { x: x + 1.5, y: y + 1.5, width: size - 3, height: size - 3, class: "exhibit-raised-edge" };
    const rim = { x: x + 3.5, y: y + 3.5, width: size - 7, height: size - 7, class: "exhibit-raised-rim" };
    frame.append(element("rect", edge), element("rect", rim));
    return frame;
  }

  const swatchAt = (y, attributes) =>
    element("rect", { x: kMargin, y: y + 2, width: 18, height: 16, rx: 2, ...attributes });

  function miniMark(y, shape) {
    const group = element("g", {});
    group.append(swatchAt(y, { class: "exhibit-swatch-blank" }), shape(kMargin + 9, y + 10, 17));
    return group;
  }

  // The picture's one line, wrapped, when there is no exhibit.
  function drawNone(svg, why) {
    const lines = wrapped(why, kNoteLine);
    lines.forEach((line, i) => {
      svg.append(element("text", { x: kMargin, y: 26 + i * 17, class: "exhibit-text" }, line));
    });
    svg.setAttribute("viewBox", `0 0 ${kWidth} ${26 + lines.length * 17}`);
  }

  // Each terrain's cells in a group of its own, in the order of the plan.
  function drawTerrains(svg, entries, grid, ids) {
    const cells = element("g", { class: "exhibit-cells" });
    const unlisted = element("g", { "data-unlisted": "" });
    const groups = entries.map((t) => element("g", { "data-terrain": t.name, "data-squares": t.squares,
                                                      ...(t.unknown ? { "data-unknown": "" } : {}) }));
    grid.owner.forEach((owner, cell) => {
      const square = { ...cellAt(grid, cell), width: grid.size, height: grid.size };
      if (owner < 0) {
        unlisted.append(element("rect", { ...square, class: "exhibit-unlisted" }));
      } else {
        const fill = `url(#${ids.get(entries[owner].key)})`;
        groups[owner].append(element("rect", { ...square, fill, class: "exhibit-cell" }));
      }
    });
    cells.append(...groups, unlisted);
    svg.append(cells);
  }

  // The plants and rocks on cells of their own, then the raised squares;
  // says whether each found room.
  function drawMarks(svg, plan, grid) {
    const free = spreadOrder(grid, plan);
    let allFit = true;
    if (plan.plants.form !== "none") {
      const plants = element("g", { "data-plants": plan.plants.count, "data-name": plan.plants.name,
                                    "data-form": plan.plants.form });
      plants.append(element("title", {}, plantLine(plan.plants)));
      allFit = markPlants(plants, grid, free, plan.plants) && allFit;
      svg.append(plants);
    }
    for (const kind of rockKinds(plan.rocks)) {
      const rocks = element("g", { "data-rocks": kind.count, "data-name": kind.name });
      rocks.append(element("title", {}, `${kind.count} ${kind.name}`));
      allFit = markRocks(rocks, grid, free, kind) && allFit;
      svg.append(rocks);
    }
    if (plan.elevated === null) return { allFit, raisedFit: true };
    const raised = element("g", { "data-elevated": plan.elevated });
    raised.append(element("title", {}, `${plan.elevated} nonadjacent squares elevated`));
    const wanted = Math.ceil(Math.max(0, plan.elevated) / grid.scale);
    const cells = raisedCells(grid, wanted);
    for (const cell of cells) {
      const { x, y } = cellAt(grid, cell);
      raised.append(raisedFrame(x, y, grid.size));
    }
    svg.append(raised);
    return { allFit, raisedFit: cells.length === wanted };
  }

  // The legend below the grid, with the summary's figures, and a note for
  // each thing the summary asks for that the squares cannot hold; returns
  // where it ends.
  function drawLegend(svg, plan, entries, grid, ids, { allFit, raisedFit }) {
    const legend = element("g", { class: "exhibit-legend" });
    let y = kMargin + grid.rows * grid.size + 10;
    const note = (text) => {
      for (const line of wrapped(text, kNoteLine)) {
        legend.append(element("text", { x: kMargin, y: y + 14, class: "exhibit-text exhibit-note" }, line));
        y += 17;
      }
    };
    if (grid.scale > 1) note(`Each cell stands for ${grid.scale} squares.`);
    for (const t of entries) {
      const swatch = swatchAt(y, { fill: `url(#${ids.get(t.key)})`, class: "exhibit-cell" });
      y = legendRow(legend, y, swatch, String(t.squares), t.label);
    }
    const listed = plan.terrains.reduce((sum, t) => sum + Math.max(0, t.squares), 0);
    if (listed < plan.squares) {
      const swatch = swatchAt(y, { class: "exhibit-unlisted" });
      y = legendRow(legend, y, swatch, String(plan.squares - listed), "squares not listed");
    }
    if (plan.plants.form !== "none") {
      y = legendRow(legend, y, miniMark(y, plantShape), plantFigure(plan.plants), plan.plants.name);
    }
    for (const kind of rockKinds(plan.rocks)) {
      y = legendRow(legend, y, miniMark(y, rockShape), String(kind.count), kind.name);
    }
    if (plan.elevated !== null) {
      y = legendRow(legend, y, raisedFrame(kMargin, y + 1, 18), String(plan.elevated), "nonadjacent squares elevated");
    }
    if (entries.some((t) => t.unknown)) {
      note("? is a terrain id the catalogue does not know: the editor names each one \u201cunknown terrain id\u201d " +
           "beside its line.");
    }
    if (listed > plan.squares) {
      note(`The terrains take ${listed} squares, more than the ${plan.squares} of the exhibit; ` +
           "a share below 0 is not drawn.");
    }
    if (!allFit) note("The plants and rocks need more squares than there are: as many as fit are drawn.");
    if (!raisedFit) note("Not that many squares fit apart from each other: as many as fit are raised.");
    svg.append(legend);
    return y;
  }

  // The picture of plan, or of why there is none, titled after label.
  function draw(plan, label) {
    const svg = element("svg", { id: "exhibit", role: "img", "aria-labelledby": "exhibit-title exhibit-desc" });
    const desc = element("desc", { id: "exhibit-desc" });
    svg.append(element("title", { id: "exhibit-title" }, `The exhibit for ${label}`), desc);
    const none = whyNone(plan);
    if (none) {
      svg.dataset.none = none[0];
      desc.textContent = none[1];
      drawNone(svg, none[1]);
      return svg;
    }
    desc.textContent = describe(plan);
    const defs = element("defs");
    svg.append(defs, element("rect", { class: "exhibit-back", width: kWidth, height: "100%" }));
    const entries = terrainEntries(plan);
    const ids = patternDefs(entries, defs);
    const grid = layOut(plan);
    drawTerrains(svg, entries, grid, ids);
    const end = drawLegend(svg, plan, entries, grid, ids, drawMarks(svg, plan, grid));
    svg.setAttribute("viewBox", `0 0 ${kWidth} ${end + kMargin - 4}`);
    return svg;
  }

  // The picture as a file of its own: the page's colours written in, as
  // they are in a light page, since the file has no page around it.
  const kFileStyle = [
    ".exhibit-back{fill:#ffffff}",
    ".exhibit-text{fill:#1b1f24;font:12.5px system-ui,sans-serif}",
    ".exhibit-note{fill:#59636e}",
    ".exhibit-cell{stroke:#ffffff;stroke-width:1}",
    ".exhibit-unlisted{fill:#f5f6f8;stroke:#59636e;stroke-dasharray:2 2}",
    ".exhibit-swatch-blank{fill:#f5f6f8;stroke:#d4d8dd}",
    ".exhibit-plant rect{fill:#6b4423}",
    ".exhibit-plant circle{fill:#1f5c2e;stroke:#ffffff;stroke-width:1}",
    ".exhibit-rock{fill:#8e8e8e;stroke:#222222;stroke-width:1}",
    ".exhibit-raised-edge{fill:none;stroke:#111111;stroke-width:3}",
    ".exhibit-raised-rim{fill:none;stroke:#ffffff;stroke-width:1.2}",
  ].join("");

  function fileOf(svg) {
    const copy = svg.cloneNode(true);
    copy.removeAttribute("id");
    // A viewer without a box to fit it in shows it at its own size.
    const [, , width, height] = copy.getAttribute("viewBox").split(" ");
    copy.setAttribute("width", width);
    copy.setAttribute("height", height);
    copy.querySelector("desc").after(element("style", {}, kFileStyle));
    const text = new XMLSerializer().serializeToString(copy);
    return new TextEncoder().encode(`<?xml version="1.0" encoding="UTF-8"?>\n${text}\n`);
  }

  // Draws plan (null when the run stopped before its summary) into
  // container, for the animal file of that name, and offers it to save.
  function show(container, plan, fileName) {
    const document = container.ownerDocument;
    if (!container.querySelector("#save-exhibit")) {
      const bar = document.createElement("div");
      bar.className = "exhibit-bar";
      const heading = document.createElement("h3");
      heading.textContent = "The exhibit at a glance";
      const save = document.createElement("a");
      save.id = "save-exhibit";
      save.className = "button";
      save.textContent = "Save picture";
      bar.append(heading, save);
      container.append(bar);
    }
    const svg = draw(plan, fileName);
    const old = container.querySelector("#exhibit");
    if (old) old.replaceWith(svg);
    else container.append(svg);
    const save = container.querySelector("#save-exhibit");
    const name = `${ns.pairing.stemOf(fileName)}-exhibit.svg`;
    if (svg.dataset.none) ns.reportActions.withdrawDownload(save);
    else {
      ns.reportActions.offerDownload(save, fileOf(svg), name,
                                     { fallback: "exhibit.svg", ending: "-exhibit.svg", type: "image/svg+xml" });
    }
  }

  ns.exhibitView = { show };
})((globalThis.AnimalCheck ??= {}));
