// A message shown where the user acted, rather than only in the status line
// at the top of the page, which may be out of sight: over the button that
// was chosen (a fix, a save) or at the point of a drop. It lies over that
// spot until the user acts again (a click or a key anywhere), so that what
// a re-check moves there is not clicked by a second click meant for the
// first: a click on the notice itself only takes it away.
(function (ns) {
  "use strict";

  const kGap = 8;  // pixels kept between the notice and the window's edges

  // document: the page's; returns { show(where, message, kind), hide(), element }.
  function create(document) {
    const window = document.defaultView;
    const notice = document.createElement("div");
    notice.id = "notice";
    notice.className = "notice";
    notice.hidden = true;
    // The status line says the same to a screen reader.
    notice.setAttribute("aria-hidden", "true");
    document.body.append(notice);

    function hide() {
      notice.hidden = true;
      notice.replaceChildren();
      delete notice.dataset.kind;
    }

    // where: an element (its box now, before anything moves), a box
    // { left, top, width, height } or a point { x, y }, in the window's
    // coordinates; message: a string or parts (names.js); kind: "done",
    // "refused" or "told"; over: the notice covers the box (whose content
    // a re-check may change), else it goes just below it.
    function show(where, message, kind = "told", { over = false } = {}) {
      const box = where instanceof window.Element ? where.getBoundingClientRect()
        : "x" in where ? { left: where.x, top: where.y, width: 0, height: 0 } : where;
      ns.names.fill(notice, message);
      notice.dataset.kind = kind;
      notice.hidden = false;
      notice.style.minWidth = over ? `${Math.max(0, box.width)}px` : "";
      notice.style.minHeight = over ? `${Math.max(0, box.height)}px` : "";
      const room = window.innerWidth - 2 * kGap;
      notice.style.maxWidth = `${Math.max(120, room)}px`;
      const width = notice.offsetWidth;
      const wanted = over ? box.top : box.top + box.height + 4;
      const left = Math.min(Math.max(kGap, box.left), Math.max(kGap, window.innerWidth - kGap - width));
      const top = Math.min(Math.max(kGap, wanted), Math.max(kGap, window.innerHeight - kGap - notice.offsetHeight));
      notice.style.left = `${left}px`;
      notice.style.top = `${top}px`;
    }

    // The act that showed the notice does not take it away: its pointer
    // and key events come before the notice is shown.
    const acted = (event) => {
      if (notice.hidden) return;
      if (event.type === "pointerdown" && notice.contains(event.target)) return;
      if (event.type === "keydown" && ["Shift", "Control", "Alt", "Meta"].includes(event.key)) return;
      hide();
    };
    document.addEventListener("pointerdown", acted, true);
    document.addEventListener("keydown", acted, true);
    notice.addEventListener("click", (event) => {
      event.preventDefault();
      event.stopPropagation();
      hide();
    });

    return { show, hide, element: notice };
  }

  ns.notice = { create };
})((globalThis.AnimalCheck ??= {}));
