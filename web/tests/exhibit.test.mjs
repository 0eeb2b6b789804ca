// The exhibit at a glance: the checker module hands over the summary's own
// figures, and the page draws them (terrains, plants, rocks, elevated
// squares), redraws them on every check, says why when there is no exhibit,
// saves the picture as SVG, and reads wide, narrow and dark.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";

import { afterTyping, choose, cursorAfter, launchBrowser, oneCheck, savedReport } from "./support/browser.mjs";
import { loadChecker } from "./support/checker_module.mjs";
import { generatedAnimal } from "./support/generated_files.mjs";
import { buildDir, goldenCases, scratchFolder } from "./support/project.mjs";

const kGeneratedFiles = 300;

let chromium;
let scratch;
before(async () => {
  chromium = await launchBrowser();
  scratch = scratchFolder("animal-check-exhibit-");
});
after(async () => {
  await chromium?.close();
  scratch?.remove();
});

const redPanda = () => goldenCases().find((c) => c.name === "red_panda");

// The exhibit's figures as the report's summary lines give them:
// { animals, squares, terrains: [[squares, name]], plants: null or
// { count, name, filled }, rocks: [[count, name]], elevated: null or n }.
function summaryFigures(report) {
  const lines = Buffer.from(report).toString("latin1").split("\n");
  const at = lines.findLastIndex((line) => line.startsWith("A suitable exhibit for "));
  const [, animals, squares] = lines[at].match(/^A suitable exhibit for (-?\d+) of this animal has (-?\d+) squares/);
  let next = at + 1;
  const pieces = [];
  // The terrain line comes wrapped: each piece after one blank, broken after ", ".
  while (!lines[next].startsWith("using ")) pieces.push(lines[next++].slice(1));
  const terrains = pieces.join(", ").split(", ").map((entry) => {
    const blank = entry.indexOf(" ");
    return [Number(entry.slice(0, blank)), entry.slice(blank + 1)];
  });
  const plantLine = lines[next];
  const filled = plantLine.match(/^using (-?\d+) grid squares filled with 4 (.*) most liked plant$/);
  const plain = plantLine.match(/^using (-?\d+) (.*) most liked plant$/);
  const plantMatch = filled ?? plain;
  assert.ok(plantMatch || plantLine === "using no foliage", plantLine);
  const rockLine = lines[next + 1];
  const two = rockLine.match(/^and using (-?\d+) (.*?) and (-?\d+) (.*) most liked rock\.$/);
  const one = rockLine.match(/^and using (-?\d+) (.*) most liked rock\.$/);
  assert.ok(two || one || rockLine === "and using no rocks.", rockLine);
  const rocks = two ? [[Number(two[1]), two[2]], [Number(two[3]), two[4]]] : one ? [[Number(one[1]), one[2]]] : [];
  const elevation = lines[next + 2].match(/^Of the -?\d+ squares, (-?\d+) nonadjacent squares should be elevated\.$/);
  return {
    animals: Number(animals),
    squares: Number(squares),
    terrains,
    plants: plantMatch ? { count: Number(plantMatch[1]), name: plantMatch[2], filled: Boolean(filled) } : null,
    rocks,
    elevated: elevation ? Number(elevation[1]) : null,
  };
}

// The same figures from what the module hands over.
function planFigures(plan) {
  const rocks = plan.rocks.form === "none" ? [] : [[plan.rocks.count, plan.rocks.name]];
  if (plan.rocks.form === "large-and-small") rocks.push([plan.rocks.smallCount, plan.rocks.smallName]);
  return {
    animals: plan.animals,
    squares: plan.squares,
    terrains: plan.terrains.map((t) => [t.squares, t.name]),
    plants: plan.plants.form === "none" ? null
      : { count: plan.plants.count, name: plan.plants.name, filled: plan.plants.form === "filled-squares" },
    rocks,
    elevated: plan.elevated,
  };
}

// What the picture shows, read from its hooks, and how it drew it.
const pictureOf = (page) => page.$eval("#exhibit", (svg) => {
  const plants = svg.querySelector("[data-plants]");
  const elevated = svg.querySelector("[data-elevated]");
  const cellOf = (rect) => [Number(rect.getAttribute("x")), Number(rect.getAttribute("y"))];
  return {
    none: svg.dataset.none ?? null,
    title: svg.querySelector("title#exhibit-title")?.textContent ?? "",
    desc: svg.querySelector("desc#exhibit-desc")?.textContent ?? "",
    labelledBy: svg.getAttribute("aria-labelledby"),
    text: [...svg.querySelectorAll(":scope > text")].map((t) => t.textContent),
    legend: [...svg.querySelectorAll(".exhibit-legend text")].map((t) => t.textContent),
    terrains: [...svg.querySelectorAll("[data-terrain]")].map((g) => [Number(g.dataset.squares), g.dataset.terrain]),
    terrainCells: [...svg.querySelectorAll("[data-terrain]")].map((g) => g.querySelectorAll("rect").length),
    plants: plants && { count: Number(plants.dataset.plants), name: plants.dataset.name,
                        filled: plants.dataset.form === "filled-squares" },
    plantShapes: plants ? plants.querySelectorAll(".exhibit-plant").length : 0,
    rocks: [...svg.querySelectorAll("[data-rocks]")].map((g) => [Number(g.dataset.rocks), g.dataset.name]),
    rockShapes: [...svg.querySelectorAll("[data-rocks]")].map((g) => g.querySelectorAll(".exhibit-rock").length),
    elevated: elevated ? Number(elevated.dataset.elevated) : null,
    raisedCells: elevated ? [...elevated.querySelectorAll(".exhibit-raised-edge")].map(cellOf) : [],
    cellSize: Number(svg.querySelector(".exhibit-cells rect")?.getAttribute("width") ?? 0),
  };
});

const figuresOfPicture = ({ terrains, plants, rocks, elevated }) => ({ terrains, plants, rocks, elevated });

// The summary's figures, and a drawing that shows them: a cell a square,
// four plants to a filled square, a shape a rock, raised squares apart.
function expectPicture(picture, report, label) {
  const figures = summaryFigures(report);
  if (figures.terrains.length === 1 && figures.terrains[0][1] === "") {
    assert.equal(picture.none, "no-terrain", `${label}: no terrain is liked`);
    assert.deepEqual(picture.terrains, [], `${label}: nothing drawn`);
    assert.match(picture.text.join(" "), /likes no terrain/, `${label}: the line that says why`);
    return;
  }
  assert.equal(picture.none, null, label);
  const { animals, squares, ...shown } = figures;
  assert.deepEqual(figuresOfPicture(picture), shown, `${label}: the picture's figures`);
  assert.deepEqual(picture.terrainCells, figures.terrains.map(([n]) => Math.max(0, n)), `${label}: a cell a square`);
  if (figures.plants) {
    assert.equal(picture.plantShapes, figures.plants.count * (figures.plants.filled ? 4 : 1), `${label}: plants drawn`);
  }
  assert.deepEqual(picture.rockShapes, figures.rocks.map(([n]) => n), `${label}: rocks drawn`);
  assert.equal(picture.raisedCells.length, figures.elevated ?? 0, `${label}: raised squares drawn`);
  for (const [i, [x, y]] of picture.raisedCells.entries()) {
    for (const [u, v] of picture.raisedCells.slice(i + 1)) {
      assert.notEqual(Math.abs(x - u) + Math.abs(y - v), picture.cellSize, `${label}: raised squares side by side`);
    }
  }
  // The text alternative and the legend give the same figures.
  assert.equal(picture.labelledBy, "exhibit-title exhibit-desc", label);
  assert.ok(picture.title.length > 0, `${label}: a title`);
  const named = ([n, name]) => `${n} ${name}`;
  const pieces = [`${animals} of this animal`, `${squares} squares`, ...figures.terrains.map(named),
                  ...figures.rocks.map(named)];
  if (figures.plants) pieces.push(figures.plants.name);
  if (figures.elevated !== null) pieces.push(`${figures.elevated} nonadjacent squares elevated`);
  for (const piece of pieces) assert.ok(picture.desc.includes(piece), `${label}: the text alternative lacks ${piece}`);
  const legend = picture.legend.join(" ");
  for (const piece of pieces.slice(2)) assert.ok(legend.includes(piece), `${label}: the legend lacks ${piece}`);
}

describe("exhibit", () => {
  it("is handed over with the summary's figures, for the golden cases and generated files", async () => {
    const checker = await loadChecker();
    const files = [...goldenCases().map((c) => [c.name, readFileSync(c.animal)]),
                   ...Array.from({ length: kGeneratedFiles }, (_, i) => [`seed ${i + 1}`, generatedAnimal(i + 1)])];
    for (const [label, animal] of files) {
      const { report } = checker.check(animal, null);
      assert.deepEqual(planFigures(checker.exhibit()), summaryFigures(report.bytes()), label);
    }
  });

  it("draws every golden case as its summary gives it", async () => {
    const page = await chromium.open();
    for (const testCase of goldenCases()) {
      await oneCheck(page, () => choose(page, "input#animal", testCase.animal));
      expectPicture(await pictureOf(page), testCase.expected, testCase.name);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it("is drawn again at every re-check of the edited file, with a line when there is no exhibit", async () => {
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", redPanda().animal));
    const shownReport = () => page.$eval("#report", (report) => report.textContent);
    assert.equal((await pictureOf(page)).elevated, 3);
    await cursorAfter(page, "cElevationPref = 25");
    await afterTyping(page, async () => {
      await page.keyboard.press("Backspace");
      await page.keyboard.press("Backspace");
      await page.keyboard.type("200");
    });
    // Every other square: as many as can be raised apart from each other.
    const raised = await pictureOf(page);
    assert.equal(raised.elevated, 25);
    expectPicture(raised, await shownReport(), "elevation 200");
    // Without its terrain section the file likes no terrain.
    await cursorAfter(page, "[cCompatibleTerrain");
    await afterTyping(page, () => page.keyboard.type("X"));
    const none = await pictureOf(page);
    expectPicture(none, await shownReport(), "no terrain section");
    assert.match(none.desc, /likes no terrain/);
    assert.equal(await page.$eval("#save-exhibit", (link) => link.hasAttribute("href")), false, "nothing to save");
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it("tells unknown terrain ids apart, and draws a rock larger than a square once over its squares", async () => {
    // Terrains 45 and 99 are no terrains of the catalogue; a Rock Formation takes six squares.
    const rocky = ["cName = Rocky", "cFamily = 5300", "cRockPref = 40", "cNumberAnimalsMin = 2", "cAnimalDensity = 20",
                   "[cSuitableObjects]", "v = 9224", "v = 100", "[cCompatibleTerrain]", "v = 45", "v = 50", "v = 99",
                   "v = 30", "v = 0", "v = 20", ""].join("\n");
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", scratch.write("rocky.uca", rocky)));
    const picture = await pictureOf(page);
    expectPicture(picture, await page.$eval("#report", (report) => report.textContent), "rocky");
    const shown = await page.$eval("#exhibit", (svg) => {
      const fills = [...svg.querySelectorAll("[data-terrain]")].map((g) => g.querySelector("rect").getAttribute("fill"));
      const cell = Number(svg.querySelector(".exhibit-cells rect").getAttribute("width"));
      const rocks = [...svg.querySelectorAll("[data-rocks] .exhibit-rock")].map((rock) => {
        const box = rock.getBBox();
        return [box.width / cell, box.height / cell];
      });
      return { unknown: [...svg.querySelectorAll("[data-terrain]")].map((g) => g.hasAttribute("data-unknown")),
               fills, rocks, legend: [...svg.querySelectorAll(".exhibit-legend text")].map((t) => t.textContent) };
    });
    assert.deepEqual(picture.terrains, [[20, "?"], [12, "?"], [8, "Grass"]]);
    assert.deepEqual(shown.unknown, [true, true, false]);
    assert.equal(new Set(shown.fills).size, 3, "each unknown terrain has a look of its own");
    assert.deepEqual(shown.legend.slice(0, 3), ["20 ?1 (an unknown terrain id)", "12 ?2 (an unknown terrain id)", "8 Grass"]);
    assert.match(shown.legend.join(" "), /\? is a terrain id the catalogue does not know/);
    assert.match(picture.desc, /20 \?1 \(an unknown terrain id\), 12 \?2 \(an unknown terrain id\), 8 Grass/);
    // Three rocks, each one shape over a block of three squares by two (a
    // rock on one square is at most one square wide).
    assert.deepEqual(picture.rocks, [[3, "Rock Formation"]]);
    assert.equal(shown.rocks.length, 3);
    for (const [width, height] of shown.rocks) assert.ok(width > 2 && height > 1, `a rock ${width} by ${height} squares`);
    assert.deepEqual(await page.$$eval("#file-view .id-name.unknown", (names) => names.map((n) => n.textContent)),
                     ["unknown terrain id", "unknown terrain id"]);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it("saves the picture as an SVG file named after the animal that opens on its own", async () => {
    const page = await chromium.open();
    await oneCheck(page, () => choose(page, "input#animal", redPanda().animal));
    const saved = await savedReport(page, "a#save-exhibit");
    assert.equal(saved.download, "red_panda-exhibit.svg");
    const text = saved.bytes.toString("utf8");
    assert.match(text, /^<\?xml version="1.0" encoding="UTF-8"\?>\n<svg [^>]*xmlns="http:\/\/www.w3.org\/2000\/svg"/);
    // As an image of its own (a data: one: the page lets no other kind in).
    const opened = await page.evaluate(async (source) => {
      const parsed = new DOMParser().parseFromString(source, "image/svg+xml");
      const image = new Image();
      image.src = `data:image/svg+xml;base64,${btoa(source)}`;
      await image.decode();
      return { errors: parsed.getElementsByTagName("parsererror").length,
               styled: parsed.querySelector("style") !== null,
               terrains: [...parsed.querySelectorAll("[data-terrain]")].map((g) => g.dataset.terrain),
               width: image.naturalWidth };
    }, text);
    assert.deepEqual(opened.terrains, summaryFigures(redPanda().expected).terrains.map(([, name]) => name));
    assert.equal(opened.errors, 0);
    assert.ok(opened.styled, "the file carries its own colours");
    assert.ok(opened.width > 0, "the file opens as an image");
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it("looks right wide, narrow and dark (screenshots of the red panda's exhibit)", async () => {
    for (const [shot, options] of [["exhibit.png", {}], ["exhibit-narrow.png", { width: 390, height: 844 }],
                                   ["exhibit-dark.png", { dark: true }]]) {
      const page = await chromium.open(options);
      await oneCheck(page, () => choose(page, "input#animal", redPanda().animal));
      const fits = await page.$eval("#exhibit", (svg) => {
        const box = svg.getBoundingClientRect();
        const text = svg.querySelector(".exhibit-legend text").getBoundingClientRect();
        return { inside: box.left >= 0 && box.right <= document.documentElement.clientWidth, textHeight: text.height };
      });
      assert.ok(fits.inside, `${shot}: the picture fits the window`);
      assert.ok(fits.textHeight >= 12, `${shot}: the legend is readable (${fits.textHeight} px)`);
      const view = await page.$("#exhibit-view");
      await view.scrollIntoView();
      await view.screenshot({ path: join(buildDir, shot) });
      assert.deepEqual(page.errors, []);
      await page.close();
    }
  });
});
