// Counts as the page writes them: "1 error", "3 warnings", and the chips of
// the errors, warnings and notes of a file, at the top of the page and in
// the pack's list alike.
(function (ns) {
  "use strict";

  // Thousands grouped, as a file dense with warnings has millions.
  const number = (count) => count.toLocaleString("en");
  const plural = (count, word) => `${number(count)} ${word}${count === 1 ? "" : "s"}`;

  // Fills container with one chip for each kind: "N kinds", the number in
  // bold when bold is set; a kind of none is marked so.
  function fillChips(container, { errors, warnings, notes }, { bold = false } = {}) {
    const document = container.ownerDocument;
    container.replaceChildren();
    for (const [kind, count] of [["error", errors], ["warning", warnings], ["note", notes]]) {
      const chip = document.createElement("span");
      chip.className = `count ${kind}${count === 0 ? " none" : ""}`;
      if (bold) {
        const figure = document.createElement("strong");
        figure.textContent = number(count);
        chip.append(figure, ` ${kind}${count === 1 ? "" : "s"}`);
      } else {
        chip.textContent = plural(count, kind);
      }
      container.append(chip);
    }
  }

  ns.counts = { plural, fillChips };
})((globalThis.AnimalCheck ??= {}));
