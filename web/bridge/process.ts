import { invoke } from "./invoke";

export function restart(): Promise<void> {
  return invoke("plugin:process|restart");
}
