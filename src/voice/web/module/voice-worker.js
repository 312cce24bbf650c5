// The built-in voice's own thread in the browser: the voice module (voice.js) runs here, so
// that saying a word never takes a frame of the game's. The page posts { ticket, word };
// the worker answers { ready: true } once the voice is loaded and warmed up (or
// { failed: why }), then { ticket, rate, samples } for each word in the order posted, the
// samples an Int16Array handed over without a copy (empty when the voice gave nothing).
// Lines the module prints come as { print } and { printErr }.
"use strict";
importScripts("voice.js");

let voice = null;
const early = []; // words posted before the voice was ready

function say({ ticket, word }) {
  let samples = new Int16Array(0), rate = 0;
  try {
    const count = voice.ccall("zorva_voice_say", "number", ["string"], [word]);
    if (count > 0) {
      const from = voice._zorva_voice_samples() >> 1;
      samples = voice.HEAP16.slice(from, from + count);
      rate = voice._zorva_voice_rate();
    }
  } catch (e) {
    postMessage({ printErr: "zorva: voice: " + e });
  }
  postMessage({ ticket, rate, samples }, [samples.buffer]);
}

onmessage = (e) => {
  if (voice) say(e.data);
  else early.push(e.data);
};

ZorvaVoice({
  print: (line) => postMessage({ print: line }),
  printErr: (line) => postMessage({ printErr: line }),
}).then((module) => {
  if (!module._zorva_voice_load()) throw new Error("the voice did not load");
  // The voice's code run once through, so the first word is as quick as the others.
  for (let step = 0; module._zorva_voice_warm_up(step); step++);
  voice = module;
  postMessage({ ready: true });
  for (const word of early.splice(0)) say(word);
}).catch((e) => postMessage({ failed: String(e) }));
