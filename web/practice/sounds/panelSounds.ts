import closeSound from "@/assets/sounds/Close.wav";
import openSound from "@/assets/sounds/Open.wav";
import { playSound } from "./soundPlayer";

export function playPanelOpenSound(): void {
  playSound(openSound);
}

export function playPanelCloseSound(): void {
  playSound(closeSound);
}
