// Runs inside the game's module, before it starts: the writable directory ("/save") is kept in
// the browser's storage (IndexedDB). The stored files are read in before main() runs; after each
// save the game asks for a write-through (Module.persistWritableDir). Write-throughs never
// overlap: one asked for while another runs follows it and carries every write made meanwhile,
// so the stored files are always a whole save, in order.
(function () {
  const dir = '/save';
  let running = false;
  let again = false;
  let waiters = [];
  let toldFailure = false;

  function failed(what, err) {
    if (toldFailure) return;
    toldFailure = true;  // said once: the game goes on with the save in memory
    console.warn('tovrel: the browser\'s storage ' + what + ' (' + err + '); progress is kept ' +
                 'for this visit only');
  }

  function writeThrough() {
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) failed('refused the save', err);
      if (again) {
        again = false;
        writeThrough();
        return;
      }
      const done = waiters;
      waiters = [];
      done.forEach(function (resolve) { resolve(); });
    });
  }

  Module.persistWritableDir = function () {
    if (running) {
      again = true;
    } else {
      writeThrough();
    }
  };

  // Resolves once every write asked for so far has reached the storage.
  Module.whenSaved = function () {
    if (!running) return Promise.resolve();
    return new Promise(function (resolve) { waiters.push(resolve); });
  };

  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir(dir);
    FS.mount(IDBFS, {}, dir);
    addRunDependency('tovrel-save');
    FS.syncfs(true, function (err) {
      if (err) failed('could not be read', err);
      removeRunDependency('tovrel-save');
    });
  });
})();
