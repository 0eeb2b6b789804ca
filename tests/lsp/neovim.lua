-- Neovim's own LSP client on animal-lint --lsp, for tests/lsp/neovim.sh:
-- the buffer holds a red panda whose cFamily is misspelt cFamilly.
--   diagnostic  the misspelt line shows the note, as Neovim lists it
--   quickfix    applying the quick fix mends the buffer and the note goes
--               (waits for the core's fixes: SKIPPED until it gives one)
local out = assert(io.open(os.getenv("ANIMAL_OUT"), "w"))
local function say(line)
  out:write(line, "\n")
  out:flush()
end

local function finish()
  out:close()
  vim.cmd("qall!")
end

local ok, failure = pcall(function()
  local buffer = vim.api.nvim_get_current_buf()
  local client = vim.lsp.start_client({
    name = "animal-lint",
    cmd = { os.getenv("ANIMAL_LINT"), "--lsp" },
    root_dir = vim.fn.expand("%:p:h"),
  })
  assert(client, "the client did not start")
  vim.lsp.buf_attach_client(buffer, client)

  local misspelt = vim.fn.search("^cFamilly", "n") - 1
  local function notesOnLine()
    local found = {}
    for _, d in ipairs(vim.diagnostic.get(buffer, { lnum = misspelt })) do
      if d.code == "misspelt-key" then table.insert(found, d) end
    end
    return found
  end
  vim.wait(20000, function() return #notesOnLine() > 0 end, 50)
  local test = os.getenv("ANIMAL_TEST")

  if test == "diagnostic" then
    -- As :lua vim.diagnostic.setqflist() lists them, one a line.
    for _, d in ipairs(vim.diagnostic.get(buffer)) do
      say(string.format("  %d:%d %s %s [%s]", d.lnum + 1, d.col + 1,
        vim.diagnostic.severity[d.severity], d.message, d.code))
    end
    local notes = notesOnLine()
    if #notes == 1 and notes[1].severity == vim.diagnostic.severity.INFO and notes[1].col == 0 then
      say("PASS neovim (the misspelt key's note is on its line)")
    else
      say("FAIL neovim (the misspelt key's note is on its line): " .. vim.inspect(notes))
    end
    return
  end

  local params = vim.lsp.util.make_range_params()
  params.range = { start = { line = misspelt, character = 0 }, ["end"] = { line = misspelt, character = 0 } }
  params.context = { diagnostics = vim.lsp.diagnostic.get_line_diagnostics(buffer, misspelt) }
  local answers = vim.lsp.buf_request_sync(buffer, "textDocument/codeAction", params, 10000) or {}
  local actions = {}
  for _, answer in pairs(answers) do vim.list_extend(actions, answer.result or {}) end
  if #actions == 0 then
    say("SKIPPED neovim (the quick fix mends the buffer): the core gives no fixes yet")
    return
  end
  local chosen = actions[1]
  for _, action in ipairs(actions) do
    if action.isPreferred then chosen = action end
  end
  vim.lsp.util.apply_workspace_edit(chosen.edit, "utf-16")
  local mended = vim.api.nvim_buf_get_lines(buffer, misspelt, misspelt + 1, false)[1] == "cFamily = 5204"
  vim.wait(20000, function() return #notesOnLine() == 0 end, 50)
  if mended and #notesOnLine() == 0 then
    say("PASS neovim (the quick fix mends the buffer and the note goes)")
  else
    say("FAIL neovim (the quick fix mends the buffer and the note goes): line " ..
      vim.api.nvim_buf_get_lines(buffer, misspelt, misspelt + 1, false)[1])
  end
end)
if not ok then say("FAIL neovim: " .. tostring(failure)) end
finish()
