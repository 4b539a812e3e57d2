// The game's progress folder kept in the browser's IndexedDB. The game's files live in the page's
// memory; before the game starts they are filled from IndexedDB, and after each change the game
// commits, the whole folder (a few tens of kilobytes) is copied back in one IndexedDB
// transaction, taken in the same call as the commit, so no later change can slip between the
// files. Transactions commit in the order they were made, so the last one always holds the last
// change. "strict" durability asks the browser to flush it to the disk before it reports it kept.
'use strict';

const ProgressStore = (() => {
  const DB_NAME = 'zombierun';
  const FILES = 'files';
  let db = null;
  let failed = false;
  // For the page's own checks: changes asked to be kept, changes kept, and how long they took.
  const figures = {asked: 0, kept: 0, fastestMs: Infinity, slowestMs: 0};

  function open() {
    return new Promise((resolve, reject) => {
      if (typeof indexedDB === 'undefined')
        return reject(new Error('this browser has no IndexedDB'));
      const req = indexedDB.open(DB_NAME, 1);
      req.onupgradeneeded = () => req.result.createObjectStore(FILES);
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
      req.onblocked = () => reject(new Error('IndexedDB is blocked by another tab'));
    });
  }

  // Fills `dir` with the kept files, in place of any there; resolves false (after a warning) when
  // the browser keeps nothing for this page (some private windows), and the game plays on without
  // keeping.
  async function load(FS, dir) {
    FS.mkdirTree(dir);
    try {
      db = await open();
      const files = await new Promise((resolve, reject) => {
        const t = db.transaction(FILES, 'readonly');
        const store = t.objectStore(FILES);
        const out = {};
        const cursor = store.openCursor();
        cursor.onsuccess = () => {
          const c = cursor.result;
          if (!c) return resolve(out);
          out[c.key] = c.value;
          c.continue();
        };
        t.onerror = () => reject(t.error);
      });
      for (const name of FS.readdir(dir))
        if (name !== '.' && name !== '..') FS.unlink(dir + '/' + name);
      for (const [name, data] of Object.entries(files)) FS.writeFile(dir + '/' + name, data);
      // Ask the browser not to clear the site's storage when the device runs short of room.
      if (navigator.storage && navigator.storage.persist)
        navigator.storage.persist().catch(() => {});
      return true;
    } catch (e) {
      db = null;
      console.warn('progress is kept only while the page is open: ' + e);
      return false;
    }
  }

  // Copies every file of `dir` into IndexedDB now, replacing what was kept.
  function keep(FS, dir) {
    if (!db) return;
    const names = FS.readdir(dir).filter((n) => n !== '.' && n !== '..');
    const files = names.filter((n) => FS.isFile(FS.stat(dir + '/' + n).mode))
                      .map((n) => [n, FS.readFile(dir + '/' + n)]);
    const asked = performance.now();
    ++figures.asked;
    let t;
    try {
      t = db.transaction(FILES, 'readwrite', {durability: 'strict'});
    } catch (e) {
      return report(e);
    }
    const store = t.objectStore(FILES);
    store.clear();
    for (const [name, data] of files) store.put(data, name);
    t.oncomplete = () => {
      ++figures.kept;
      const took = performance.now() - asked;
      figures.fastestMs = Math.min(figures.fastestMs, took);
      figures.slowestMs = Math.max(figures.slowestMs, took);
    };
    t.onerror = () => report(t.error);
    // Sent to the browser now rather than when this call returns to it.
    if (t.commit) t.commit();
  }

  // One line however many changes fail (a full disk fails them all).
  function report(e) {
    if (failed) return;
    failed = true;
    console.error('could not keep the progress in the browser\'s storage: ' + e);
  }

  return {load, keep, figures};
})();
