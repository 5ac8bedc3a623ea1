export interface TypingStep {
  type: "typing";
  /** Imported steps repeat their text here. */
  action?: { text: string };
  text: string;
}

export interface KeyStep {
  type: "press_key";
  key: string;
  instructionPreCommand?: string;
  instruction?: string;
}

export interface InstructionStep {
  type: "instruction";
  text?: string;
  instruction?: string;
}

/** A bare string such as "save_file" names a key step of the named-step tables. */
export type ActionStep = TypingStep | KeyStep | InstructionStep | string;
