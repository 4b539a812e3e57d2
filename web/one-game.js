// One game per site at a time, the browser's form of one game per data folder: two tabs would
// each play on the progress they read at their start, and the last to save would undo the
// other's. The first tab holds a Web Lock for as long as it is open (the browser lets it go
// when the tab closes or crashes); another tab is told a game is already running, starts
// nothing and writes nothing, and takes the game over once the first is closed.
// Web Locks exist only on a secure page (https, or localhost); a page served over plain http on
// a network asks the other tabs over a BroadcastChannel instead.
'use strict';

function claimTheGame(ours, elsewhere) {
  const name = 'zombierun-game';
  // A refused tab looks again now and then, so that it takes the game over once the other tab
  // has closed; a tab that is reloading asks at once and so keeps its own game.
  const lookAgainMs = 1000;
  if (navigator.locks) {
    let told = false;
    const ask = () => navigator.locks.request(name, {ifAvailable: true}, (lock) => {
      if (!lock) {
        if (!told) elsewhere();
        told = true;
        setTimeout(ask, lookAgainMs);
        return;
      }
      ours();
      return new Promise(() => {});  // held until the page goes
    });
    ask();
    return;
  }
  if (typeof BroadcastChannel === 'undefined') return ours();
  const channel = new BroadcastChannel(name);
  let answered = false, holding = false, told = false;
  channel.onmessage = (m) => {
    if (m.data === 'here') answered = true;
    if (m.data === 'who' && holding) channel.postMessage('here');
  };
  const ask = () => {
    answered = false;
    channel.postMessage('who');
    setTimeout(() => {
      if (answered) {
        if (!told) elsewhere();
        told = true;
        return setTimeout(ask, lookAgainMs);
      }
      holding = true;
      ours();
    }, 250);
  };
  ask();
}
