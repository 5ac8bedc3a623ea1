// Writes the application's sounds into web/assets/sounds/. They are committed, so this is run only
// to change one: `node tools/generateSounds.mjs`, with the `lame` encoder installed.
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";

const SAMPLE_RATE = 22_050;
const ATTACK_SECONDS = 0.005;
const VOLUME = 0.3;

const [A3, C4, C5, E5, G5, A5, C6] = [220, 261.63, 523.25, 659.26, 783.99, 880, 1046.5];

// Short and soft, since the screen reader speaks over them. Rising is good news or an opening.
const SOUNDS = {
  "Open.wav": { notes: [C5, G5], apart: 0.09, ring: 0.22 },
  "Close.wav": { notes: [G5, C5], apart: 0.09, ring: 0.22 },
  "True_Fb.mp3": { notes: [E5, G5, C6], apart: 0.08, ring: 0.35 },
  "Wrong_Fb.mp3": { notes: [C4, A3], apart: 0.16, ring: 0.35 },
  "question_navigation.mp3": { notes: [E5], apart: 0, ring: 0.16 },
  "popup_notification.mp3": { notes: [A5, A5], apart: 0.1, ring: 0.18 },
  "Result_screen.mp3": { notes: [C5, E5, G5, C6, G5, C6], apart: 0.11, ring: 0.55 },
};

/** A struck note with one overtone, `time` seconds after its start. */
function chime(frequency, time, ring) {
  if (time < 0 || time > ring) return 0;
  const envelope = Math.min(time / ATTACK_SECONDS, 1) * (1 - time / ring) ** 3;
  const phase = 2 * Math.PI * frequency * time;
  return envelope * (Math.sin(phase) + 0.3 * Math.sin(2 * phase));
}

function samplesOf({ notes, apart, ring }) {
  const length = Math.ceil(((notes.length - 1) * apart + ring) * SAMPLE_RATE);
  return Int16Array.from({ length }, (_, index) => {
    const time = index / SAMPLE_RATE;
    const level = notes.reduce((sum, note, at) => sum + chime(note, time - at * apart, ring), 0);
    return level * VOLUME * 0x7fff;
  });
}

/** Mono, 16-bit PCM. */
function wavOf(samples) {
  const header = Buffer.from("RIFF....WAVEfmt ....................data....");
  header.writeUInt32LE(36 + samples.byteLength, 4);
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20);
  header.writeUInt16LE(1, 22);
  header.writeUInt32LE(SAMPLE_RATE, 24);
  header.writeUInt32LE(SAMPLE_RATE * 2, 28);
  header.writeUInt16LE(2, 32);
  header.writeUInt16LE(16, 34);
  header.writeUInt32LE(samples.byteLength, 40);
  return Buffer.concat([header, Buffer.from(samples.buffer)]);
}

for (const [name, sound] of Object.entries(SOUNDS)) {
  const wav = wavOf(samplesOf(sound));
  const content = name.endsWith(".mp3")
    ? execFileSync("lame", ["--quiet", "-b", "48", "-", "-"], { input: wav })
    : wav;
  writeFileSync(new URL(`../web/assets/sounds/${name}`, import.meta.url), content);
}
