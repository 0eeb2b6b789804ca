// The list of a pack: every animal file dropped together, with its counts
// of errors, warnings and notes, in the order given (worst first); each one a
// button that opens it. The file open now is marked as the current one.
(function (ns) {
  "use strict";

  function fillCounts(item, entry) {
    item.dataset.errors = String(entry.errors);
    item.dataset.warnings = String(entry.warnings);
    item.dataset.notes = String(entry.notes);
    const counts = item.querySelector(".pack-counts");
    if (entry.tooBig) {
      counts.textContent = "over 64 MiB: not checked";
      return;
    }
    ns.counts.fillChips(counts, entry);
    const { name, said } = ns.names;
    ns.names.fill(item.querySelector(".pack-edited"), entry.edited ? " (edited, not saved)"
      : entry.animal?.savedAs ? said` (saved as ${name(entry.animal.savedAs)})` : "");
  }

  // entries: [{ path, description, errors, warnings, notes }]; onChoose(index).
  function renderPack(list, entries, onChoose) {
    const document = list.ownerDocument;
    const fragment = document.createDocumentFragment();
    entries.forEach((entry, index) => {
      const item = document.createElement("li");
      item.dataset.path = entry.path;
      const button = document.createElement("button");
      button.type = "button";
      button.className = "pack-entry";
      button.dataset.index = String(index);
      const name = document.createElement("span");
      name.className = "pack-name";
      ns.names.appendName(name, entry.path);
      const described = document.createElement("span");
      described.className = "pack-description";
      if (entry.description) ns.names.fill(described, [" with ", ns.names.name(entry.description.name)]);
      const edited = document.createElement("span");
      edited.className = "pack-edited";
      const counts = document.createElement("span");
      counts.className = "pack-counts";
      button.append(name, described, edited, counts);
      item.append(button);
      fillCounts(item, entry);
      fragment.append(item);
    });
    list.replaceChildren(fragment);
    const window = list.ownerDocument.defaultView;
    window.requestAnimationFrame(() => fitRows(list));
    if (!watched.has(list)) window.addEventListener("resize", () => fitRows(list));
    watched.add(list);
    list.onclick = (event) => {
      const button = event.target.closest("button.pack-entry");
      if (button) onChoose(Number(button.dataset.index));
    };
  }

  const watched = new WeakSet();

  // The list shows whole rows: its height is cut at the last row that
  // fits in the height the style allows it (a row cut in half reads as a
  // fault, and hides that row's counts).
  function fitRows(list) {
    list.style.maxHeight = "";
    const limit = list.clientHeight;
    if (list.scrollHeight <= limit) return;
    let height = 0;
    for (const item of list.children) {
      const bottom = item.offsetTop + item.offsetHeight;
      if (bottom > limit) break;
      height = bottom;
    }
    if (height > 0) list.style.maxHeight = `${height + list.offsetHeight - list.clientHeight}px`;
  }

  function showEntry(list, index, entry) {
    fillCounts(list.children[index], entry);
    fitRows(list);
  }

  function markCurrent(list, index) {
    for (const item of list.children) item.querySelector("button").removeAttribute("aria-current");
    if (index !== null) list.children[index].querySelector("button").setAttribute("aria-current", "true");
  }

  ns.packView = { renderPack, showEntry, markCurrent, fitRows };
})((globalThis.AnimalCheck ??= {}));
